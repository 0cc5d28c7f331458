#include "forms/control.h"

#include <algorithm>
#include <map>

#include "forms/form.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

namespace {
int32_t g_zCounter = 0;
}

[[noreturn]] void RaiseInvalidValue(const std::string& what) {
    vb::Raise(err::InvalidPropertyValue, "Valor de propiedad no válido: " + what, "forms");
}

Control::Control(Form* owner, std::string name, std::string typeName)
    : form_(owner), name_(std::move(name)), type_(std::move(typeName)), z_(++g_zCounter) {
    if (form_) {
        auto& st = form_->State();
        int16_t tab = 0;
        for (Control* c : st.controls)
            if (c->HasTabIndex()) tab = static_cast<int16_t>(std::max<int>(tab, c->look_.TabIndex + 1));
        look_.TabIndex = tab;
        st.controls.push_back(this);
    }
}

Control::~Control() {
    if (form_) {
        auto& st = form_->State();
        if (st.active == this) st.active = nullptr;
        auto it = std::find(st.controls.begin(), st.controls.end(), this);
        if (it != st.controls.end()) st.controls.erase(it);
    }
}

void Control::Touch() const {
    if (!form_) return;
    auto& st = form_->State();
    if (!st.loaded && !st.designing && !st.loading && !st.unloading) Load(*form_);
}

void Control::Fire(const Handler& h) const {
    if (h) h();
}

Control* Control::Container() const { return look_.Container; }
void Control::Container(Control* c) { Container(c, -1); }
void Control::Container(Control* c, int16_t tab) {
    for (Control* p = c; p; p = p->look_.Container)
        if (p == this) RaiseInvalidValue("Container");
    look_.Container = c;
    containerTab_ = tab;
}

float Control::Left() const { return look_.Left; }
void Control::Left(float v) { Touch(); look_.Left = v; }
float Control::Top() const { return look_.Top; }
void Control::Top(float v) { Touch(); look_.Top = v; }
float Control::Width() const { return look_.Width; }
void Control::Width(float v) {
    Touch();
    if (v < 0) RaiseInvalidValue("Width");
    look_.Width = v;
}
float Control::Height() const { return look_.Height; }
void Control::Height(float v) {
    Touch();
    if (v < 0) RaiseInvalidValue("Height");
    look_.Height = v;
}
void Control::Move(float left, float top, float width, float height) {
    Left(left);
    if (top >= 0) Top(top);
    if (width >= 0) Width(width);
    if (height >= 0) Height(height);
}

bool Control::Visible() const { Touch(); return look_.Visible; }
void Control::Visible(bool v) { Touch(); look_.Visible = v; }
bool Control::Enabled() const { Touch(); return look_.Enabled; }
void Control::Enabled(bool v) { Touch(); look_.Enabled = v; }

int16_t Control::TabIndex() const { return look_.TabIndex; }
void Control::TabIndex(int16_t v) {
    Touch();
    if (v < 0) RaiseInvalidValue("TabIndex");
    if (!form_) {
        look_.TabIndex = v;
        return;
    }
    // The toolkit keeps tab indexes unique and contiguous: the control takes the
    // place and the others move up or down around it.
    std::vector<Control*> order;
    for (Control* c : form_->State().controls)
        if (c->HasTabIndex() && c != this) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->look_.TabIndex < b->look_.TabIndex; });
    size_t pos = std::min<size_t>(static_cast<size_t>(v), order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(pos), this);
    for (size_t i = 0; i < order.size(); ++i) order[i]->look_.TabIndex = static_cast<int16_t>(i);
}
bool Control::TabStop() const { return look_.TabStop; }
void Control::TabStop(bool v) { Touch(); look_.TabStop = v; }
bool Control::CausesValidation() const { return look_.CausesValidation; }
void Control::CausesValidation(bool v) { Touch(); look_.CausesValidation = v; }
const std::string& Control::Tag() const { Touch(); return look_.Tag; }
void Control::Tag(std::string v) { Touch(); look_.Tag = std::move(v); }
const std::string& Control::ToolTipText() const { return look_.ToolTipText; }
void Control::ToolTipText(std::string v) { Touch(); look_.ToolTipText = std::move(v); }
int32_t Control::BackColor() const { Touch(); return look_.BackColor; }
void Control::BackColor(int32_t v) { Touch(); look_.BackColor = v; }
int32_t Control::ForeColor() const { Touch(); return look_.ForeColor; }
void Control::ForeColor(int32_t v) { Touch(); look_.ForeColor = v; }
forms::Font& Control::Font() { Touch(); return look_.Font; }
int16_t Control::MousePointer() const { return look_.MousePointer; }
void Control::MousePointer(int16_t v) { look_.MousePointer = v; }
int16_t Control::Appearance() const { return look_.Appearance; }
void Control::Appearance(int16_t v) { look_.Appearance = v; }
int16_t Control::BorderStyle() const { return look_.BorderStyle; }
void Control::BorderStyle(int16_t v) { look_.BorderStyle = v; }

bool Control::Shown() const {
    for (const Control* c = this; c; c = c->look_.Container)
        if (!c->look_.Visible) return false;
    return true;
}

bool Control::CanFocus() const {
    if (!Focusable() || !form_) return false;
    const auto& st = form_->State();
    if (!st.loaded || !st.visible || !st.enabled) return false;
    for (const Control* c = this; c; c = c->look_.Container)
        if (!c->look_.Visible || !c->look_.Enabled) return false;
    return true;
}

bool Control::HasFocus() const { return form_ && form_->State().active == this && form_->State().loaded; }

void Control::SetFocus() {
    Touch();
    if (!CanFocus())
        vb::Raise(vb::err::InvalidCall,
                  "No se puede mover el foco a '" + name_ + "': el control o su ventana está oculto o deshabilitado",
                  "forms");
    MoveFocus(*form_, this);
}

void Control::ZOrder(int16_t position) { z_ = position == 0 ? ++g_zCounter : -(++g_zCounter); }

std::string Control::Displayed() const { return {}; }

void Control::UserClick() {
    MouseHandler md = MouseDown, mu = MouseUp;
    if (md) md(vbLeftButton, 0, 0, 0);
    if (mu) mu(vbLeftButton, 0, 0, 0);
    Fire(Click);
}

void Control::UserDblClick() {
    UserClick();
    Fire(DblClick);
}

void Control::RaiseKeyDown(int16_t& keyCode, int16_t shift) {
    if (KeyDown) {
        KeyHandler h = KeyDown;
        h(keyCode, shift);
    }
}

void Control::RaiseKeyPress(int16_t& keyAscii) {
    if (KeyPress) {
        KeyPressHandler h = KeyPress;
        h(keyAscii);
    }
}

void Control::DefaultKeyDown(int16_t, int16_t) {}
void Control::DefaultChar(int16_t) {}

void Control::SaveDesign() {
    designLook_ = std::make_unique<ControlLook>(look_);
    designOwn_ = SaveOwn();
}

void Control::RestoreDesign() {
    if (designLook_) look_ = *designLook_;
    if (designOwn_) RestoreOwn(designOwn_.get());
}

void Control::CopyLookFrom(const Control& other) {
    look_ = other.look_;
    look_.Visible = false;
    containerTab_ = other.containerTab_;
}

// ---------------------------------------------------------------- arrays

struct ControlArrayBase::Impl {
    Form* owner;
    std::string name;
    std::map<int16_t, std::unique_ptr<Control>> items;
    std::map<int16_t, bool> runtime;
    std::function<void(Control&, int16_t)> wire;
};

ControlArrayBase::ControlArrayBase(Form* owner, std::string name) : d_(std::make_unique<Impl>()) {
    d_->owner = owner;
    d_->name = std::move(name);
    if (owner) owner->State().arrays.push_back(this);
}

ControlArrayBase::~ControlArrayBase() {
    if (d_->owner) {
        auto& a = d_->owner->State().arrays;
        a.erase(std::remove(a.begin(), a.end(), this), a.end());
    }
}

const std::string& ControlArrayBase::Name() const { return d_->name; }
Form* ControlArrayBase::Owner() const { return d_->owner; }

int16_t ControlArrayBase::LBound() const {
    if (d_->items.empty()) vb::Raise(err::ElementMissing, "La matriz de controles '" + d_->name + "' está vacía", "forms");
    return d_->items.begin()->first;
}
int16_t ControlArrayBase::UBound() const {
    if (d_->items.empty()) vb::Raise(err::ElementMissing, "La matriz de controles '" + d_->name + "' está vacía", "forms");
    return d_->items.rbegin()->first;
}
int16_t ControlArrayBase::Count() const { return static_cast<int16_t>(d_->items.size()); }
bool ControlArrayBase::Exists(int16_t index) const { return d_->items.count(index) != 0; }
std::vector<int16_t> ControlArrayBase::Indexes() const {
    std::vector<int16_t> out;
    for (auto& [i, c] : d_->items) out.push_back(i);
    return out;
}

Control& ControlArrayBase::At(int16_t index) const {
    auto it = d_->items.find(index);
    if (it == d_->items.end())
        vb::Raise(err::ElementMissing,
                  "El elemento " + std::to_string(index) + " de la matriz de controles '" + d_->name + "' no existe",
                  "forms");
    return *it->second;
}

Control& ControlArrayBase::Add(int16_t index, std::unique_ptr<Control> c, bool runtime) {
    if (index < 0) RaiseInvalidValue("Index");
    if (d_->items.count(index))
        vb::Raise(err::ElementExists,
                  "El elemento " + std::to_string(index) + " de '" + d_->name + "' ya está cargado", "forms");
    c->SetIndex(index);
    if (runtime) {
        if (d_->owner) {
            // Loading an element of an unloaded window loads the window first.
            auto& st = d_->owner->State();
            if (!st.loaded && !st.designing && !st.loading && !st.unloading) forms::Load(*d_->owner);
        }
        if (!d_->items.empty()) c->CopyLookFrom(*d_->items.begin()->second);
        c->TabIndex(static_cast<int16_t>(d_->owner ? d_->owner->State().controls.size() : 0));
    }
    Control& ref = *c;
    d_->items[index] = std::move(c);
    d_->runtime[index] = runtime;
    if (d_->wire) d_->wire(ref, index);
    return ref;
}

void ControlArrayBase::SetWire(std::function<void(Control&, int16_t)> wire) {
    d_->wire = std::move(wire);
    for (auto& [i, c] : d_->items) d_->wire(*c, i);
}

void ControlArrayBase::Unload(int16_t index) {
    auto it = d_->items.find(index);
    if (it == d_->items.end())
        vb::Raise(err::ElementMissing,
                  "El elemento " + std::to_string(index) + " de la matriz de controles '" + d_->name + "' no existe",
                  "forms");
    if (!d_->runtime[index])
        vb::Raise(err::CannotUnloadDesign, "No se pueden descargar controles creados en diseño", "forms");
    d_->items.erase(it);
    d_->runtime.erase(index);
}

void ControlArrayBase::DetachFromForm() {
    d_->owner = nullptr;
    for (auto& [i, c] : d_->items) c->DetachFromForm();
}

void ControlArrayBase::DropRuntimeElements() {
    for (auto it = d_->items.begin(); it != d_->items.end();) {
        if (d_->runtime[it->first]) {
            d_->runtime.erase(it->first);
            it = d_->items.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- text helpers

namespace text {

std::vector<std::string> Chars(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

int32_t Length(const std::string& s) {
    int32_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Join(const std::vector<std::string>& chars, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
    return out;
}

namespace {
// Windows-1252 0x80..0x9F; 0 where the code page has no character.
const char32_t kHigh[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                            0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char32_t Decode(const std::string& ch) {
    if (ch.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c < 0x80 || ch.size() == 1) return c;
    if (ch.size() == 2) return ((c & 0x1F) << 6) | (ch[1] & 0x3F);
    if (ch.size() == 3) return ((c & 0x0F) << 12) | ((ch[1] & 0x3F) << 6) | (ch[2] & 0x3F);
    return ((c & 0x07) << 18) | ((ch[1] & 0x3F) << 12) | ((ch[2] & 0x3F) << 6) | (ch[3] & 0x3F);
}
}  // namespace

std::string FromAnsi(int16_t code) {
    if (code <= 0 || code > 255) return {};
    if (code >= 0x80 && code < 0xA0) {
        char32_t cp = kHigh[code - 0x80];
        return cp ? Encode(cp) : std::string{};
    }
    return Encode(static_cast<char32_t>(code));
}

int16_t ToAnsi(const std::string& ch) {
    char32_t cp = Decode(ch);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int16_t>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return static_cast<int16_t>(0x80 + i);
    return '?';
}

std::string Upper(const std::string& s) {
    std::string out;
    for (const auto& ch : Chars(s)) {
        char32_t cp = Decode(ch);
        if (cp >= 'a' && cp <= 'z') cp -= 32;
        else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 32;
        out += Encode(cp);
    }
    return out;
}

int CompareNoCase(const std::string& a, const std::string& b) {
    std::string ua = Upper(a), ub = Upper(b);
    return ua < ub ? -1 : ua > ub ? 1 : 0;
}

}  // namespace text

}  // namespace forms
