#include "forms/form.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "forms/controls.h"
#include "forms/user.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

// ---------------------------------------------------------------- application state

namespace app {

State& Get() {
    static State s;
    return s;
}

void AddOpen(Form& f) {
    auto& s = Get();
    if (std::find(s.open.begin(), s.open.end(), &f) == s.open.end()) s.open.push_back(&f);
    if (auto sp = f.State().self.lock()) {
        if (std::find(s.keepOpen.begin(), s.keepOpen.end(), sp) == s.keepOpen.end()) s.keepOpen.push_back(sp);
    }
}

void RemoveOpen(Form& f) {
    auto& s = Get();
    s.open.erase(std::remove(s.open.begin(), s.open.end(), &f), s.open.end());
    for (auto it = s.keepOpen.begin(); it != s.keepOpen.end(); ++it) {
        if (it->get() == &f) {
            // The window's own handler may still be running (Unload Me): it is
            // released on the next turn of the event loop.
            s.releasing.push_back(*it);
            s.keepOpen.erase(it);
            break;
        }
    }
}

Busy::Busy() { ++Get().depth; }
Busy::~Busy() {
    if (--Get().depth == 0) FlushReleased();
}

void FlushReleased() {
    auto& s = Get();
    while (!s.releasing.empty()) {
        auto batch = std::move(s.releasing);
        s.releasing.clear();
        batch.clear();
    }
}

}  // namespace app

// ---------------------------------------------------------------- registry

namespace {

struct Registry {
    std::map<std::string, FormFactory, std::less<>> byName;
    std::map<std::type_index, std::string> byType;
};

Registry& Reg() {
    static Registry r;
    return r;
}

void TerminateAndDelete(Form* f) {
    try {
        if (f->State().initialized) FormOps::Terminate(*f);
    } catch (...) {
        // Terminate runs while the last reference goes; nothing can catch it there.
    }
    delete f;
}

}  // namespace

std::shared_ptr<Form> Adopt(Form* f) {
    std::shared_ptr<Form> sp(f, &TerminateAndDelete);
    f->State().self = sp;
    FormOps::FinishDesign(*f);
    return sp;
}

void Register(std::string name, FormFactory factory, const std::type_info& type) {
    Reg().byType[std::type_index(type)] = name;
    Reg().byName[std::move(name)] = factory;
}

bool IsRegistered(std::string_view name) { return Reg().byName.find(name) != Reg().byName.end(); }

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> out;
    for (const auto& [name, factory] : Reg().byName) out.push_back(name);
    return out;
}

std::shared_ptr<Form> Create(std::string_view name) {
    auto it = Reg().byName.find(name);
    if (it == Reg().byName.end())
        vb::Raise(err::NoSuchWindow, "La ventana '" + std::string(name) + "' no existe en este programa", "forms");
    return it->second();
}

Form& Default(std::string_view name) {
    auto& d = app::Get().defaults;
    auto it = d.find(name);
    if (it == d.end()) it = d.emplace(std::string(name), Create(name)).first;
    return *it->second;
}

Form& DefaultOf(const std::type_info& type) {
    auto it = Reg().byType.find(std::type_index(type));
    if (it == Reg().byType.end())
        vb::Raise(err::NoSuchWindow, std::string("La clase de ventana '") + type.name() + "' no está registrada", "forms");
    return Default(it->second);
}

void Release(std::string_view name) {
    auto& d = app::Get().defaults;
    auto it = d.find(name);
    if (it == d.end()) return;
    std::shared_ptr<Form> keep = std::move(it->second);
    d.erase(it);
    app::Get().releasing.push_back(std::move(keep));
    // A window may release itself from its own Unload: it goes once the events end.
    if (app::Get().depth == 0) app::FlushReleased();
}

// ---------------------------------------------------------------- Form

Form::Form(std::string name) : name_(std::move(name)), st_(std::make_unique<FormState>()) { st_->caption = name_; }

Form::~Form() {
    st_->owned.clear();
    // Controls living on past their window (declared outside it) forget it.
    for (ControlArrayBase* a : st_->arrays) a->DetachFromForm();
    for (Control* c : std::vector<Control*>(st_->controls)) c->DetachFromForm();
    auto& s = app::Get();
    s.open.erase(std::remove(s.open.begin(), s.open.end(), this), s.open.end());
    s.modalStack.erase(std::remove(s.modalStack.begin(), s.modalStack.end(), this), s.modalStack.end());
    if (s.active == this) s.active = nullptr;
}

void FormOps::FinishDesign(Form& f) {
    auto& st = *f.st_;
    if (!st.designing) return;
    st.designing = false;
    st.design = {st.caption, st.tag, st.icon, st.enabled, st.keyPreview, st.left, st.top,
                 st.width, st.height, st.backColor, st.windowState};
    for (Control* c : st.controls) c->SaveDesign();
}

void FormOps::Initialize(Form& f) {
    if (f.st_->initialized) return;
    f.st_->initialized = true;
    f.Form_Initialize();
}

void FormOps::Activate(Form& f) {
    auto& s = app::Get();
    if (s.active == &f) return;
    if (Form* prev = s.active) {
        s.active = nullptr;
        if (prev->IsLoaded()) FormOps::Deactivate(*prev);
    }
    s.active = &f;
    f.Form_Activate();
    // The first control in tab order takes the focus when nothing has it yet.
    if (s.active == &f && f.IsLoaded() && f.st_->visible && !f.st_->active) {
        if (Control* c = NextInTabOrder(f, nullptr, true)) MoveFocus(f, c);
    }
}

void FormOps::Deactivate(Form& f) { f.Form_Deactivate(); }

namespace {
void TouchForm(const Form& f) {
    auto& st = f.State();
    if (!st.loaded && !st.designing && !st.loading && !st.unloading) Load(const_cast<Form&>(f));
}
}  // namespace

const std::string& Form::Caption() const { TouchForm(*this); return st_->caption; }
void Form::Caption(std::string v) { TouchForm(*this); st_->caption = std::move(v); }
bool Form::Visible() const { return st_->loaded && st_->visible; }
void Form::Visible(bool v) {
    if (v) Show(vbModeless);
    else Hide();
}
bool Form::Enabled() const { return st_->enabled; }
void Form::Enabled(bool v) { TouchForm(*this); st_->enabled = v; }
const std::string& Form::Tag() const { TouchForm(*this); return st_->tag; }
void Form::Tag(std::string v) { TouchForm(*this); st_->tag = std::move(v); }
bool Form::KeyPreview() const { return st_->keyPreview; }
void Form::KeyPreview(bool v) { st_->keyPreview = v; }
float Form::Left() const { return st_->left; }
void Form::Left(float v) { TouchForm(*this); st_->left = v; }
float Form::Top() const { return st_->top; }
void Form::Top(float v) { TouchForm(*this); st_->top = v; }
float Form::Width() const { return st_->width; }
void Form::Width(float v) { TouchForm(*this); st_->width = v; }
float Form::Height() const { return st_->height; }
void Form::Height(float v) { TouchForm(*this); st_->height = v; }
void Form::Move(float left, float top, float width, float height) {
    Left(left);
    if (top >= 0) Top(top);
    if (width >= 0) Width(width);
    if (height >= 0) Height(height);
}
int32_t Form::BackColor() const { return st_->backColor; }
void Form::BackColor(int32_t v) { TouchForm(*this); st_->backColor = v; }
int16_t Form::MousePointer() const { return st_->mousePointer; }
void Form::MousePointer(int16_t v) { st_->mousePointer = v; }
const std::string& Form::Icon() const { return st_->icon; }
void Form::Icon(std::string picture) { st_->icon = std::move(picture); }
int16_t Form::WindowState() const { return st_->windowState; }
void Form::WindowState(int16_t v) { st_->windowState = v; }

bool Form::IsLoaded() const { return st_->loaded; }
bool Form::IsModal() const { return st_->modal; }
Control* Form::ActiveControl() const { return st_->loaded ? st_->active : nullptr; }
const std::vector<Control*>& Form::Controls() const { return st_->controls; }

Control* Form::FindControl(std::string_view name, int16_t index) const {
    for (Control* c : st_->controls) {
        if (c->Index() != index) continue;
        if (text::CompareNoCase(c->Name(), std::string(name)) == 0) return c;
    }
    return nullptr;
}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> out;
    for (Control* c : st_->controls)
        if (c->Focusable() && c->HasTabIndex()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return out;
}

CommandButton* Form::DefaultButton() const {
    for (Control* c : st_->controls)
        if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Default()) return b;
    return nullptr;
}

CommandButton* Form::CancelButton() const {
    for (Control* c : st_->controls)
        if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Cancel()) return b;
    return nullptr;
}

void Form::ZOrder(int16_t) {}

void Form::SetFocus() {
    if (!st_->loaded || !st_->visible || !st_->enabled)
        vb::Raise(vb::err::InvalidCall, "No se puede activar la ventana '" + name_ + "': está oculta o deshabilitada",
                  "forms");
    FormOps::Activate(*this);
}

void Load(Form& f) {
    auto& st = f.State();
    if (st.loaded || st.loading) return;
    app::Busy busy;
    FormOps::FinishDesign(f);
    FormOps::Initialize(f);
    st.loading = true;
    st.loaded = true;
    app::AddOpen(f);
    struct Done {
        FormState& st;
        ~Done() { st.loading = false; }
    } done{st};
    // Timers start counting when their window loads.
    for (Control* c : st.controls)
        if (auto* t = dynamic_cast<Timer*>(c)) t->Interval(t->Interval());
    FormOps::LoadHandler(f);
}

void Form::Show(int16_t modal) {
    auto& s = app::Get();
    app::Busy busy;
    if (modal && st_->loaded && st_->visible)
        vb::Raise(err::AlreadyShown, "La ventana '" + name_ + "' ya está visible; no se puede mostrar modal", "forms");
    std::shared_ptr<Form> keep = st_->self.lock();  // alive while shown, even if released meanwhile
    Load(*this);
    if (!st_->loaded) return;  // unloaded by its own Load
    st_->visible = true;
    if (!modal) {
        FormOps::Activate(*this);
        return;
    }
    Form* previous = s.active;
    st_->modal = true;
    s.modalStack.push_back(this);
    struct Pop {
        Form* f;
        ~Pop() {
            auto& ms = app::Get().modalStack;
            ms.erase(std::remove(ms.begin(), ms.end(), f), ms.end());
            f->State().modal = false;
        }
    } pop{this};
    FormOps::Activate(*this);
    bool open = st_->loaded && st_->visible;
    if (open) {
        CurrentUser().RunModal(*this);
        open = st_->loaded && st_->visible;
    }
    if (open) {
        st_->visible = false;
        if (s.active == this) s.active = nullptr;
        vb::Raise(err::ModalLeftOpen,
                  "La ventana modal '" + name_ + "' quedó abierta sin nadie que la cierre ni cierre propio", "forms");
    }
    if (s.active == this) s.active = nullptr;
    // The window that was active before the modal one becomes active again.
    if (previous && previous != this && previous->IsLoaded() && previous->State().visible)
        FormOps::Activate(*previous);
}

void Form::Hide() {
    Load(*this);
    st_->visible = false;
    auto& s = app::Get();
    if (s.active == this) s.active = nullptr;
}

bool Form::UserClose() { return Unload(*this, vbFormControlMenu); }

bool Unload(Form& f, int16_t unloadMode) {
    auto& st = f.State();
    if (!st.loaded || st.unloading) return true;
    app::Busy busy;
    int16_t cancel = 0;
    FormOps::QueryUnload(f, cancel, unloadMode);
    if (cancel != 0) return false;
    if (!st.loaded) return true;
    FormOps::UnloadHandler(f, cancel);
    if (cancel != 0) return false;
    if (!st.loaded) return true;
    st.unloading = true;
    st.visible = false;
    st.loaded = false;
    st.active = nullptr;
    auto& s = app::Get();
    if (s.active == &f) s.active = nullptr;
    // The controls go back to their design state, as a fresh load would create them.
    for (ControlArrayBase* a : st.arrays) a->DropRuntimeElements();
    for (Control* c : st.controls) c->RestoreDesign();
    const auto& d = st.design;
    st.caption = d.caption;
    st.tag = d.tag;
    st.icon = d.icon;
    st.enabled = d.enabled;
    st.keyPreview = d.keyPreview;
    st.left = d.left;
    st.top = d.top;
    st.width = d.width;
    st.height = d.height;
    st.backColor = d.backColor;
    st.windowState = d.windowState;
    st.unloading = false;
    app::RemoveOpen(f);
    return true;
}

std::vector<Form*> Forms() { return app::Get().open; }

void UnloadAll() {
    auto open = app::Get().open;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (std::find(app::Get().open.begin(), app::Get().open.end(), *it) == app::Get().open.end()) continue;
        if (!(*it)->IsLoaded()) continue;
        try {
            Unload(**it, vbAppWindows);
        } catch (...) {
            // Shutdown goes on whatever one window's handler does.
        }
    }
    // A window that refused is closed without asking again.
    for (Form* f : app::Get().open) {
        auto& st = f->State();
        st.loaded = false;
        st.visible = false;
        st.active = nullptr;
    }
    auto& s = app::Get();
    s.open.clear();
    s.active = nullptr;
    for (auto& k : s.keepOpen) s.releasing.push_back(k);
    s.keepOpen.clear();
    app::FlushReleased();
}

// ---------------------------------------------------------------- members by name

vb::Variant Form::Member(std::string_view name) const {
    auto it = st_->members.find(name);
    if (it == st_->members.end())
        vb::Raise(err::NoSuchMember, "La ventana '" + name_ + "' no tiene el miembro '" + std::string(name) + "'",
                  "forms");
    return it->second.get();
}

void Form::Member(std::string_view name, const vb::Variant& value) {
    auto it = st_->members.find(name);
    if (it == st_->members.end())
        vb::Raise(err::NoSuchMember, "La ventana '" + name_ + "' no tiene el miembro '" + std::string(name) + "'",
                  "forms");
    it->second.set(value);
}

bool Form::HasMember(std::string_view name) const { return st_->members.count(name) != 0; }

void Form::Expose(std::string name, std::string& v) {
    st_->members[std::move(name)] = {[&v] { return vb::Variant(v); }, [&v](const vb::Variant& x) { v = x.ToString(); }};
}
void Form::Expose(std::string name, bool& v) {
    st_->members[std::move(name)] = {[&v] { return vb::Variant(v); }, [&v](const vb::Variant& x) { v = x.ToBool(); }};
}
void Form::Expose(std::string name, int16_t& v) {
    st_->members[std::move(name)] = {[&v] { return vb::Variant(v); },
                                     [&v](const vb::Variant& x) { v = x.ToInteger(); }};
}
void Form::Expose(std::string name, int32_t& v) {
    st_->members[std::move(name)] = {[&v] { return vb::Variant(v); }, [&v](const vb::Variant& x) { v = x.ToLong(); }};
}
void Form::Expose(std::string name, double& v) {
    st_->members[std::move(name)] = {[&v] { return vb::Variant(v); },
                                     [&v](const vb::Variant& x) { v = x.ToDouble(); }};
}
void Form::Expose(std::string name, vb::Variant& v) {
    st_->members[std::move(name)] = {[&v] { return v; }, [&v](const vb::Variant& x) { v = x; }};
}

// ---------------------------------------------------------------- reset

void Reset() {
    auto& s = app::Get();
    UnloadAll();
    auto defaults = std::move(s.defaults);
    s.defaults.clear();
    for (auto& [n, f] : defaults) s.releasing.push_back(std::move(f));
    defaults.clear();
    app::FlushReleased();
    s.modalStack.clear();
    s.posted.clear();
    s.clock = 0;
    s.mousePointer = 0;
    s.shown.clear();
    s.user.reset();
}

}  // namespace forms
