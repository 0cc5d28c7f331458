#pragma once
// The base of every control: position, look, focus and the events every kind
// shares. Handlers are plain function objects that a window wires to its own
// member functions in its constructor:  Bok.Click = [this] { Bok_Click(); };
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/constants.h"

namespace forms {

class Form;
class Control;

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int16_t& KeyCode, int16_t Shift)>;
using KeyPressHandler = std::function<void(int16_t& KeyAscii)>;
using ValidateHandler = std::function<void(bool& Cancel)>;
using MouseHandler = std::function<void(int16_t Button, int16_t Shift, float X, float Y)>;

struct Font {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};

// What every control keeps so that a screen renderer can draw it later.
struct ControlLook {
    float Left = 0, Top = 0, Width = 1215, Height = 375;
    bool Visible = true;
    bool Enabled = true;
    bool TabStop = true;
    bool CausesValidation = true;
    int16_t TabIndex = 0;
    std::string Tag;
    std::string ToolTipText;
    int32_t BackColor = vbButtonFace;
    int32_t ForeColor = vbButtonText;
    forms::Font Font;
    int16_t MousePointer = 0;
    int16_t Appearance = 1;
    int16_t BorderStyle = 0;
    Control* Container = nullptr;  // nullptr: the form itself
};

class Control {
public:
    Control(Form* owner, std::string name, std::string typeName);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    int16_t Index() const { return index_; }  // -1 outside a control array
    const std::string& TypeName() const { return type_; }  // "TextBox", "ComboBox" ...
    Form* Parent() const { return form_; }

    Control* Container() const;
    void Container(Control* c);  // nullptr puts it on the form
    // A tabbed container keeps its children per tab (the tab they were placed on).
    int16_t ContainerTab() const { return containerTab_; }
    void Container(Control* c, int16_t tab);

    float Left() const;
    void Left(float v);
    float Top() const;
    void Top(float v);
    float Width() const;
    void Width(float v);
    float Height() const;
    void Height(float v);
    void Move(float left, float top = -1, float width = -1, float height = -1);

    bool Visible() const;
    void Visible(bool v);
    bool Enabled() const;
    void Enabled(bool v);
    int16_t TabIndex() const;
    void TabIndex(int16_t v);  // the others are renumbered as the toolkit does
    bool TabStop() const;
    void TabStop(bool v);
    bool CausesValidation() const;
    void CausesValidation(bool v);
    const std::string& Tag() const;
    void Tag(std::string v);
    const std::string& ToolTipText() const;
    void ToolTipText(std::string v);
    int32_t BackColor() const;
    void BackColor(int32_t v);
    int32_t ForeColor() const;
    void ForeColor(int32_t v);
    forms::Font& Font();
    int16_t MousePointer() const;
    void MousePointer(int16_t v);
    int16_t Appearance() const;
    void Appearance(int16_t v);
    int16_t BorderStyle() const;
    void BorderStyle(int16_t v);
    const ControlLook& Look() const { return look_; }

    // Whether a person could see it: it and every container up to the form visible.
    bool Shown() const;
    // Whether it can take the focus now: a focusable kind, shown, enabled along
    // its containers, on a loaded, visible, enabled window.
    bool CanFocus() const;
    bool HasFocus() const;
    // Error 5 when the control cannot take the focus (hidden, disabled, window hidden).
    void SetFocus();
    void ZOrder(int16_t position = 0);
    int32_t ZOrderRank() const { return z_; }
    void Refresh() {}

    // What the control shows, as a person reading the screen would read it.
    virtual std::string Displayed() const;
    // The kind may take the focus at all (labels, frames, timers may not).
    virtual bool Focusable() const { return false; }
    // The kind has a tab position (timers, image lists and menus do not).
    virtual bool HasTabIndex() const { return true; }

    // Events shared by the kinds (each kind fires those the toolkit fires for it).
    Handler Click;
    Handler DblClick;
    Handler GotFocus;
    Handler LostFocus;
    ValidateHandler Validate;
    KeyHandler KeyDown;
    KeyPressHandler KeyPress;
    KeyHandler KeyUp;
    MouseHandler MouseDown;
    MouseHandler MouseUp;
    MouseHandler MouseMove;

    // --- for the layer's own use (users, dispatch); windows do not call these ---
    // A person clicks the control (after the focus moved to it when it takes focus).
    virtual void UserClick();
    virtual void UserDblClick();
    // The default action of a key the handlers let through.
    virtual void DefaultKeyDown(int16_t keyCode, int16_t shift);
    virtual void DefaultChar(int16_t keyAscii);
    // What the kind does itself as the focus arrives or leaves, before the
    // window's GotFocus and LostFocus (composite controls override these).
    virtual void OnFocusIn() {}
    virtual void OnFocusOut() {}
    // Raise the key events to the window; a composite control may filter the
    // key first (a locked date box swallows it without raising KeyPress).
    virtual void RaiseKeyDown(int16_t& keyCode, int16_t shift);
    virtual void RaiseKeyPress(int16_t& keyAscii);
    // Design state: kept before the first load, put back when the window unloads.
    void SaveDesign();
    void RestoreDesign();
    void SetIndex(int16_t i) { index_ = i; }
    // The window goes before its control (a control declared outside it).
    void DetachFromForm() { form_ = nullptr; look_.Container = nullptr; }
    void CopyLookFrom(const Control& other);

protected:
    // Loads the window when a control of an unloaded window is touched.
    void Touch() const;
    void Fire(const Handler& h) const;
    // Each kind saves and restores its own state.
    virtual std::shared_ptr<void> SaveOwn() const { return nullptr; }
    virtual void RestoreOwn(const void*) {}

private:
    Form* form_;
    std::string name_;
    std::string type_;
    int16_t index_ = -1;
    int16_t containerTab_ = -1;
    int32_t z_ = 0;
    ControlLook look_;
    std::unique_ptr<ControlLook> designLook_;
    std::shared_ptr<void> designOwn_;
};

// Control arrays: elements by index (Opc[0]); handlers receive the index.
//   Opc.Wire([this](OptionButton& c, int16_t i) { c.Click = [this, i] { Opc_Click(i); }; });
class ControlArrayBase {
public:
    ControlArrayBase(Form* owner, std::string name);
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const std::string& Name() const;
    int16_t LBound() const;  // error 340 on an empty array
    int16_t UBound() const;
    int16_t Count() const;
    bool Exists(int16_t index) const;
    std::vector<int16_t> Indexes() const;
    // The Unload statement on an element loaded at run time (error 362 on a design element).
    void Unload(int16_t index);
    // Elements loaded at run time go when the window unloads.
    void DropRuntimeElements();
    void DetachFromForm();

protected:
    Control& At(int16_t index) const;  // error 340 when the element does not exist
    Control& Add(int16_t index, std::unique_ptr<Control> c, bool runtime);
    void SetWire(std::function<void(Control&, int16_t)> wire);
    Form* Owner() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    // Design elements 0 .. count-1.
    ControlArray(Form* owner, std::string name, int16_t count) : ControlArrayBase(owner, name) {
        for (int16_t i = 0; i < count; ++i) Add(i, std::make_unique<T>(owner, Name()), false);
    }
    // Design elements with the given indexes (arrays with gaps).
    ControlArray(Form* owner, std::string name, std::initializer_list<int16_t> indexes)
        : ControlArrayBase(owner, name) {
        for (int16_t i : indexes) Add(i, std::make_unique<T>(owner, Name()), false);
    }
    T& operator[](int16_t index) const { return static_cast<T&>(At(index)); }
    // The Load statement: a new element, hidden, placed and styled like the lowest one
    // (error 360 when it exists).
    T& Load(int16_t index) { return static_cast<T&>(Add(index, std::make_unique<T>(Owner(), Name()), true)); }
    void Wire(std::function<void(T&, int16_t)> fn) {
        SetWire([fn](Control& c, int16_t i) { fn(static_cast<T&>(c), i); });
    }
};

}  // namespace forms
