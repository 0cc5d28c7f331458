#pragma once
// Windows. A window is a class deriving from Form whose controls are members
// named as the system names them and whose handlers are member functions:
// the lifecycle handlers override the virtual Form_* functions below, the
// control handlers are wired in the constructor.
//
//   class Fgepais : public forms::Form {
//   public:
//       forms::TextBox Buscar{this, "Buscar"};
//       forms::ControlArray<forms::OptionButton> Opc{this, "Opc", 2};
//       std::string SelecIde;                       // public members stay plain members
//       Fgepais() : Form("Fgepais") {
//           Expose("SelecIde", SelecIde);           // readable by name by earlier windows
//           Buscar.Change = [this] { Buscar_Change(); };
//           Opc.Wire([this](forms::OptionButton& o, int16_t i) { o.Click = [this, i] { Opc_Click(i); }; });
//       }
//   protected:
//       void Form_Load() override;
//   private:
//       void Buscar_Change();
//       void Opc_Click(int16_t Index);
//   };
//   // in the area's registration function (static libraries drop unreferenced objects):
//   forms::Register<Fgepais>("Fgepais");
//
// Design values set in the constructor are what every load starts from: an
// unloaded window's controls go back to them.
//
// Lifecycle, in the original order: Initialize (first use of the instance),
// Load, Activate (each time it becomes the active window), Deactivate,
// QueryUnload(Cancel, UnloadMode), Unload(Cancel), Terminate (when the last
// reference to the instance is released).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "forms/constants.h"
#include "forms/control.h"
#include "vb/variant.h"

namespace forms {

class CommandButton;
struct FormState;

class Form : public std::enable_shared_from_this<Form> {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const;
    void Caption(std::string v);
    bool Visible() const;
    void Visible(bool v);  // true shows modeless, false hides
    bool Enabled() const;
    void Enabled(bool v);
    const std::string& Tag() const;
    void Tag(std::string v);
    bool KeyPreview() const;
    void KeyPreview(bool v);
    float Left() const;
    void Left(float v);
    float Top() const;
    void Top(float v);
    float Width() const;
    void Width(float v);
    float Height() const;
    void Height(float v);
    void Move(float left, float top = -1, float width = -1, float height = -1);
    int32_t BackColor() const;
    void BackColor(int32_t v);
    int16_t MousePointer() const;
    void MousePointer(int16_t v);
    const std::string& Icon() const;
    void Icon(std::string picture);
    int16_t WindowState() const;
    void WindowState(int16_t v);

    bool IsLoaded() const;
    bool IsModal() const;  // shown modally and not closed yet
    Control* ActiveControl() const;
    // Every control of the window in creation order (array elements included).
    const std::vector<Control*>& Controls() const;
    // The control of that name (and index for array elements), or nullptr.
    Control* FindControl(std::string_view name, int16_t index = -1) const;
    // The focusable controls in tab order (TabIndex), whether or not they can take focus now.
    std::vector<Control*> TabOrder() const;
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    // Show: loads when needed, shows and activates. A modal Show returns when the
    // window is hidden or unloaded; the current user acts in between. A modal
    // window still open once the user is done is error err::ModalLeftOpen (it is
    // hidden first); Show modal on a visible window is error 400.
    void Show(int16_t modal = vbModeless);
    void Hide();
    void SetFocus();
    void Refresh() {}
    void ZOrder(int16_t position = 0);
    // A person closing the window with its control box (QueryUnload mode 0).
    bool UserClose();

    // Public members by name, for callers built before this window (and the
    // picker protocol): error 438 for a name the window does not publish.
    vb::Variant Member(std::string_view name) const;
    void Member(std::string_view name, const vb::Variant& value);
    bool HasMember(std::string_view name) const;

    FormState& State() const { return *st_; }  // the layer's own bookkeeping

protected:
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int16_t& Cancel) { (void)Cancel; }
    virtual void Form_Terminate() {}
    virtual void Form_KeyDown(int16_t& KeyCode, int16_t Shift) { (void)KeyCode; (void)Shift; }
    virtual void Form_KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }
    virtual void Form_KeyUp(int16_t& KeyCode, int16_t Shift) { (void)KeyCode; (void)Shift; }
    virtual void Form_Resize() {}
    virtual void Form_Click() {}

    // Publishes a public member under its name.
    void Expose(std::string name, std::string& v);
    void Expose(std::string name, bool& v);
    void Expose(std::string name, int16_t& v);
    void Expose(std::string name, int32_t& v);
    void Expose(std::string name, double& v);
    void Expose(std::string name, vb::Variant& v);

private:
    friend struct FormOps;
    std::string name_;
    std::unique_ptr<FormState> st_;
};

// The Load and Unload statements. Unload answers false when QueryUnload or
// Unload cancelled it.
void Load(Form& f);
bool Unload(Form& f, int16_t unloadMode = vbFormCode);

// The open windows (loaded), oldest first.
std::vector<Form*> Forms();
// Unloads every open window, newest first (shutdown); a window that cancels is
// unloaded anyway with mode vbAppWindows asked once.
void UnloadAll();

// --- registry of window classes by name ---
using FormFactory = std::shared_ptr<Form> (*)();
void Register(std::string name, FormFactory factory, const std::type_info& type);
bool IsRegistered(std::string_view name);
// The names registered so far, in alphabetical order.
std::vector<std::string> RegisteredNames();
// A new instance (the New keyword); err::NoSuchWindow when nothing is registered under the name.
std::shared_ptr<Form> Create(std::string_view name);
// The default instance of the name (created on first use); it lives until Release.
Form& Default(std::string_view name);
// Set <window> = Nothing on the default instance: the next use starts fresh.
void Release(std::string_view name);
// Wraps a window made elsewhere so that its Terminate fires on release.
std::shared_ptr<Form> Adopt(Form* f);

template <class T>
std::shared_ptr<Form> MakeForm() { return Adopt(new T()); }

template <class T>
void Register(std::string name) { Register(std::move(name), &MakeForm<T>, typeid(T)); }

Form& DefaultOf(const std::type_info& type);
template <class T>
T& Default() { return static_cast<T&>(DefaultOf(typeid(T))); }

template <class T>
std::shared_ptr<T> New() { return std::static_pointer_cast<T>(MakeForm<T>()); }

// Resets the whole layer: unloads and releases every window, forgets the
// registry's default instances, timers, posted events and messages, puts back
// the nobody user. Registered classes stay.
void Reset();

}  // namespace forms
