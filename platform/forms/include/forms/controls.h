#pragma once
// The plain controls: labels, text boxes, buttons, check and option boxes,
// frames and panels, pictures, timers, masked boxes, date pickers, menus.
// Setting a value from code fires Change or Click synchronously, and only when
// the value really changes.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/control.h"
#include "vb/date.h"

namespace forms {

class Label : public Control {
public:
    Label(Form* owner, std::string name);
    const std::string& Caption() const;
    void Caption(std::string v);
    int16_t Alignment() const;
    void Alignment(int16_t v);
    bool AutoSize() const;
    void AutoSize(bool v);
    int16_t BackStyle() const;  // 0 transparent, 1 opaque
    void BackStyle(int16_t v);
    bool WordWrap() const;
    void WordWrap(bool v);
    std::string Displayed() const override;
    // A label the layer made for a box has no tab position: moves by tab order pass it over.
    bool HasTabIndex() const override { return !made_; }
    // The box the label names: it reads just before it and shows only while the box does.
    const Control* LabelOf() const { return of_; }
    void LabelOf(const Control* box) { of_ = box; }
    Handler Change;

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    friend Label& LabelFor(Control& box, std::string caption);
    const Control* of_ = nullptr;
    bool made_ = false;
    struct S {
        std::string caption;
        int16_t alignment = 0;
        bool autoSize = false;
        int16_t backStyle = 1;
        bool wordWrap = false;
    } s_;
};

// A label for a box, made in the window's constructor where the window has no
// label control of its own for it: in the box's container and tab, read just
// before the box (beside or above it), drawn only while the box is visible,
// and without a tab position of its own.
Label& LabelFor(Control& box, std::string caption);
// A label of the window's own that names a box: laid out and shown with it.
void LabelFor(Label& label, const Control& box);
// Puts a control just before another in tab order (a label before its box).
void TabBefore(Control& c, const Control& next);
// Puts a control just after another in tab order.
void TabAfter(Control& c, const Control& previous);

class TextBox : public Control {
public:
    TextBox(Form* owner, std::string name);
    const std::string& Text() const;
    void Text(std::string v);  // Change when the text really changes; the caret goes to 0
    // Positions and lengths count characters, not bytes.
    int32_t SelStart() const;
    void SelStart(int32_t v);
    int32_t SelLength() const;
    void SelLength(int32_t v);
    std::string SelText() const;
    void SelText(std::string v);  // replaces the selection (Change)
    int32_t MaxLength() const;  // 0: no limit
    void MaxLength(int32_t v);
    bool Locked() const;
    void Locked(bool v);
    const std::string& PasswordChar() const;
    void PasswordChar(std::string v);
    bool MultiLine() const;
    void MultiLine(bool v);
    int16_t Alignment() const;
    void Alignment(int16_t v);
    std::string Displayed() const override;  // PasswordChar repeated for a password box
    bool Focusable() const override { return true; }
    void DefaultChar(int16_t keyAscii) override;
    void DefaultKeyDown(int16_t keyCode, int16_t shift) override;
    Handler Change;

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    void Replace(std::string text, int32_t caret);
    struct S {
        std::string text;
        int32_t selStart = 0, selLength = 0, maxLength = 0;
        bool locked = false, multiLine = false;
        std::string passwordChar;
        int16_t alignment = 0;
    } s_;
};

class CommandButton : public Control {
public:
    CommandButton(Form* owner, std::string name);
    const std::string& Caption() const;
    void Caption(std::string v);
    bool Default() const;
    void Default(bool v);  // at most one per window
    bool Cancel() const;
    void Cancel(bool v);
    // Value = True clicks the button from code.
    void Value(bool v);
    const std::string& Picture() const;
    void Picture(std::string v);
    int16_t Style() const;
    void Style(int16_t v);
    std::string Displayed() const override { return Caption(); }
    bool Focusable() const override { return true; }
    void UserClick() override;
    void DefaultChar(int16_t keyAscii) override;

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    struct S {
        std::string caption, picture;
        bool isDefault = false, isCancel = false;
        int16_t style = 0;
    } s_;
};

class CheckBox : public Control {
public:
    CheckBox(Form* owner, std::string name);
    const std::string& Caption() const;
    void Caption(std::string v);
    int16_t Value() const;
    void Value(int16_t v);  // 0, 1 or 2 (error 380 otherwise); Click when it changes
    int16_t Alignment() const;
    void Alignment(int16_t v);
    std::string Displayed() const override;
    bool Focusable() const override { return true; }
    void UserClick() override;
    void DefaultChar(int16_t keyAscii) override;

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    struct S {
        std::string caption;
        int16_t value = 0, alignment = 0;
    } s_;
};

// Exclusive within its container: setting one clears the others of the same container.
class OptionButton : public Control {
public:
    OptionButton(Form* owner, std::string name);
    const std::string& Caption() const;
    void Caption(std::string v);
    bool Value() const;
    void Value(bool v);  // True: Click when it was not set, the others of the container cleared
    std::string Displayed() const override;
    bool Focusable() const override { return true; }
    void UserClick() override;

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    struct S {
        std::string caption;
        bool value = false;
    } s_;
};

// Frames, panels with a caption and picture boxes hold other controls: their
// Visible and Enabled govern their children.
class Frame : public Control {
public:
    Frame(Form* owner, std::string name, std::string typeName = "Frame");
    const std::string& Caption() const;
    void Caption(std::string v);
    std::string Displayed() const override { return Caption(); }

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    std::string caption_;
};

// The three-dimensional panel.
class Panel : public Frame {
public:
    Panel(Form* owner, std::string name);
    int16_t Alignment() const;
    void Alignment(int16_t v);
    int16_t BevelOuter() const;
    void BevelOuter(int16_t v);
    int16_t BevelInner() const;
    void BevelInner(int16_t v);
    int16_t FloodPercent() const;
    void FloodPercent(int16_t v);

private:
    int16_t alignment_ = 2, bevelOuter_ = 2, bevelInner_ = 0, flood_ = 0;
};

class PictureBox : public Control {
public:
    PictureBox(Form* owner, std::string name);
    const std::string& Picture() const;
    void Picture(std::string v);  // a file name or an image list key; "" clears
    bool AutoRedraw() const;
    void AutoRedraw(bool v);
    void Cls();
    void Print(std::string text);  // one printed line
    const std::vector<std::string>& Printed() const;
    std::string Displayed() const override;
    bool Focusable() const override { return true; }

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    struct S {
        std::string picture;
        bool autoRedraw = false;
        std::vector<std::string> printed;
    } s_;
};

class Image : public Control {
public:
    Image(Form* owner, std::string name);
    const std::string& Picture() const;
    void Picture(std::string v);
    bool Stretch() const;
    void Stretch(bool v);
    bool HasTabIndex() const override { return false; }

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    std::string picture_;
    bool stretch_ = false;
};

// Ticks when the event loop is advanced (forms::AdvanceClock, the users' waits)
// while enabled with an interval above 0 on a loaded window. Its event is Tick
// (the toolkit's Timer event).
class Timer : public Control {
public:
    Timer(Form* owner, std::string name);
    ~Timer() override;
    int32_t Interval() const;
    void Interval(int32_t ms);  // restarts the count
    void Enabled(bool v);       // restarts the count
    bool Enabled() const { return Control::Enabled(); }
    bool HasTabIndex() const override { return false; }
    Handler Tick;
    // The layer's clock: when it is next due (ms), and firing it.
    int64_t DueAt() const { return due_; }
    void Elapse();

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    void Restart();
    int32_t interval_ = 0;
    int64_t due_ = -1;
};

// Masked edit box. Mask characters: # digit, 9 digit or blank, ? letter,
// A letter or digit, a letter, digit or blank, & any character, C any or blank,
// \ takes the next character as a literal; every other character is a literal.
class MaskEdBox : public Control {
public:
    MaskEdBox(Form* owner, std::string name);
    const std::string& Mask() const;
    void Mask(std::string v);  // the text becomes the empty mask
    const std::string& PromptChar() const;
    void PromptChar(std::string v);
    const std::string& Text() const;
    // Text must fit the mask (each position its kind or the prompt); error 380 otherwise.
    void Text(std::string v);
    std::string ClipText() const;  // the typed characters only, without literals and prompts
    std::string FormattedText() const { return Text(); }
    const std::string& Format() const;
    void Format(std::string v);
    int32_t SelStart() const;
    void SelStart(int32_t v);
    int32_t SelLength() const;
    void SelLength(int32_t v);
    int32_t MaxLength() const;
    void MaxLength(int32_t v);
    bool AutoTab() const;
    void AutoTab(bool v);
    bool PromptInclude() const;
    void PromptInclude(bool v);
    std::string EmptyMask() const;
    std::string Displayed() const override { return Text(); }
    bool Focusable() const override { return true; }
    void DefaultChar(int16_t keyAscii) override;
    void DefaultKeyDown(int16_t keyCode, int16_t shift) override;
    Handler Change;
    std::function<void(std::string InvalidText, int16_t StartPosition)> ValidationError;

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    void SetText(std::string v);
    struct S {
        std::string mask, prompt = "_", text, format;
        int32_t selStart = 0, selLength = 0, maxLength = 64;
        bool autoTab = false, promptInclude = true;
    } s_;
};

// Date picker. With CheckBox set the value may be Null (unchecked).
class DTPicker : public Control {
public:
    DTPicker(Form* owner, std::string name);
    vb::Date Value() const;
    // Error 380 outside MinDate..MaxDate; Change when the date changes.
    void Value(vb::Date v);
    bool IsNull() const;
    void SetNull();  // only with CheckBox set (error 380 otherwise)
    vb::Date MinDate() const;
    void MinDate(vb::Date v);
    vb::Date MaxDate() const;
    void MaxDate(vb::Date v);
    int16_t Format() const;  // 0 long, 1 short, 2 time, 3 custom
    void Format(int16_t v);
    const std::string& CustomFormat() const;
    void CustomFormat(std::string v);
    bool CheckBox() const;
    void CheckBox(bool v);
    int16_t Year() const;
    int16_t Month() const;
    int16_t Day() const;
    std::string Displayed() const override;  // DD/MM/YYYY, "" when Null
    bool Focusable() const override { return true; }
    Handler Change;
    Handler CloseUp;

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    struct S {
        vb::Date value, minDate, maxDate;
        bool isNull = false, checkBox = false;
        int16_t format = 1;
        std::string customFormat;
    } s_;
};

// A menu item; items loaded at run time are elements of a ControlArray<Menu>.
class Menu : public Control {
public:
    Menu(Form* owner, std::string name);
    const std::string& Caption() const;
    void Caption(std::string v);
    bool Checked() const;
    void Checked(bool v);
    std::string Displayed() const override { return Caption(); }
    bool HasTabIndex() const override { return false; }

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    std::string caption_;
    bool checked_ = false;
};

}  // namespace forms
