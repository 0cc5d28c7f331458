#pragma once
// Who sits in front of the windows. Unattended runs have nobody: windows do
// their work in their own handlers, messages go to the message sink and are
// answered Yes. Tests install a scripted user that acts as a person does. A
// person at a screen is the Qt front end (platform/forms_qt), which turns what
// the person does into the scripted user's actions.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/dialogs.h"

namespace forms {

class Form;
class Control;
class ComboBox;
class ListBox;

class User {
public:
    virtual ~User();
    // A modal window was shown and activated: act in it until it closes. When it
    // is still open on return, its Show fails with err::ModalLeftOpen.
    virtual void RunModal(Form& f) = 0;
    virtual int16_t Answer(Message& m) = 0;
    virtual std::optional<std::string> Input(InputRequest& r) = 0;
    virtual std::optional<std::string> Dialog(DialogRequest& r) = 0;
};

// Installs the user (nullptr puts back nobody) and answers the current one.
void SetUser(std::shared_ptr<User> user);
User& CurrentUser();

// Unattended: nobody clicks. A modal window gets the event loop run and its
// timers advanced (at most a bounded number of ticks) to close itself.
class Nobody : public User {
public:
    void RunModal(Form& f) override;
    int16_t Answer(Message& m) override;  // the sink, then the first button
    std::optional<std::string> Input(InputRequest& r) override;  // the default text
    std::optional<std::string> Dialog(DialogRequest& r) override;  // cancel
};

// A test's user. Each action works as a person's would and then lets the event
// loop run. Actions on a control a person could not reach (hidden, disabled,
// on a closed window) throw ScriptError.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedUser : public User {
public:
    ScriptedUser();
    ~ScriptedUser() override;

    // Focus moves to the control as a click would (caret at the end), then per
    // character KeyDown, KeyPress, the character and Change, KeyUp.
    void type(Control& c, std::string_view text);
    // A key to the control that has the focus (KeyDown, KeyPress for keys that
    // give a character, KeyUp); Enter and Escape reach the Default and Cancel buttons.
    void press(int16_t keyCode, int16_t shift = 0);
    void click(Control& c);
    // A click on a flex grid's cell, a data grid's row (col aside) or a list
    // view's item (1-based, col aside): it becomes current, then Click.
    void click(Control& grid, int32_t row, int32_t col);
    void dblclick(Control& c);
    // A double click on a grid row (flex grid, data grid, list view; 1-based for
    // list views, as their items are), or on a status bar's panel (1-based).
    void dblclick(Control& grid, int32_t row);
    // The item with that text (blanks at the end and letter case aside), or the
    // only item that begins with it.
    // Tree views: the first node with that text.
    void choose(Control& listOrCombo, std::string_view itemText);
    // Lists and combos by index; tabbed dialogs by tab (0-based), tab strips by tab (1-based).
    void choose(Control& listOrCombo, int32_t index);
    // A toolbar button by key or index.
    void clickButton(Control& toolbar, std::string_view key);
    void clickButton(Control& toolbar, int16_t index);
    void tab(int16_t shift = 0);
    void close(Form& f);  // the control box (QueryUnload mode 0)
    void wait(int64_t ms);  // lets the clock run (timers)

    // The next questions are answered in this order. Plain OK messages are
    // acknowledged without taking a queued answer (unless it is vbOK); a question
    // with nothing queued, or answered with a button it does not have, throws ScriptError.
    void answer(int16_t reply);
    void answerInput(std::optional<std::string> text);
    void answerDialog(std::optional<std::string> fileName);
    // When a modal window of that name (or "*": any) opens, run the script in it.
    void whenShown(std::string formName, std::function<void(Form&)> script);

    std::string shows(const Control& c) const;
    const std::vector<Message>& messages() const;
    std::vector<std::string> messageTexts() const;
    std::size_t pendingAnswers() const;
    std::size_t pendingScripts() const;

    void RunModal(Form& f) override;
    int16_t Answer(Message& m) override;
    std::optional<std::string> Input(InputRequest& r) override;
    std::optional<std::string> Dialog(DialogRequest& r) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace forms
