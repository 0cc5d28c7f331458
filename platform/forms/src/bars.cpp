#include "forms/bars.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/lists.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

namespace {
[[noreturn]] void RaiseCollectionIndex() { vb::Raise(35600, "Índice fuera de los límites", "forms"); }
[[noreturn]] void RaiseNoElement() { vb::Raise(35601, "No se encontró el elemento", "forms"); }
[[noreturn]] void RaiseDuplicateKey() { vb::Raise(35602, "La clave no es única en la colección", "forms"); }

// A 1-based collection of shared items with keys.
template <class T>
struct Keyed {
    std::vector<std::shared_ptr<T>> items;
    Keyed() = default;
    Keyed(const Keyed& o) {
        for (auto& i : o.items) items.push_back(std::make_shared<T>(*i));
    }
    Keyed& operator=(const Keyed& o) {
        Keyed c(o);
        items = std::move(c.items);
        return *this;
    }
    T& Add(int32_t index, const std::string& key) {
        if (!key.empty())
            for (auto& i : items)
                if (i->Key == key) RaiseDuplicateKey();
        if (index > static_cast<int32_t>(items.size()) + 1) RaiseCollectionIndex();
        auto item = std::make_shared<T>();
        item->Key = key;
        size_t pos = index <= 0 ? items.size() : static_cast<size_t>(index - 1);
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(pos), item);
        return *item;
    }
    T& At(int32_t index) const {
        if (index < 1 || index > static_cast<int32_t>(items.size())) RaiseCollectionIndex();
        return *items[static_cast<size_t>(index - 1)];
    }
    T& At(std::string_view key) const {
        for (auto& i : items)
            if (i->Key == key) return *i;
        RaiseNoElement();
    }
};
}  // namespace

// ---------------------------------------------------------------- toolbar

ButtonMenu& ToolbarButton::AddMenu(std::string key, std::string text) {
    if (!key.empty())
        for (auto& m : menus_)
            if (m->Key == key) RaiseDuplicateKey();
    auto m = std::make_shared<ButtonMenu>();
    m->Key = std::move(key);
    m->Text = std::move(text);
    menus_.push_back(m);
    m->Index = static_cast<int16_t>(menus_.size());
    return *m;
}
ButtonMenu& ToolbarButton::Menu(int16_t index) {
    if (index < 1 || index > static_cast<int16_t>(menus_.size())) RaiseCollectionIndex();
    return *menus_[static_cast<size_t>(index - 1)];
}
ButtonMenu& ToolbarButton::Menu(std::string_view key) {
    for (auto& m : menus_)
        if (m->Key == key) return *m;
    RaiseNoElement();
}

struct Toolbar::Impl {
    Keyed<ToolbarButton> buttons;
    forms::ImageList* images = nullptr;
    void Renumber() {
        for (size_t i = 0; i < buttons.items.size(); ++i) buttons.items[i]->index_ = static_cast<int16_t>(i + 1);
    }
};

Toolbar::Toolbar(Form* owner, std::string name) : Control(owner, std::move(name), "Toolbar"), d_(std::make_unique<Impl>()) {
    TabStop(false);
}
Toolbar::~Toolbar() = default;
std::shared_ptr<void> Toolbar::SaveOwn() const { return std::make_shared<Impl>(*d_); }
void Toolbar::RestoreOwn(const void* p) {
    *d_ = *static_cast<const Impl*>(p);
    d_->Renumber();
}

ToolbarButton& Toolbar::AddButton(int16_t index, std::string key, std::string caption, int16_t style, int32_t image) {
    Touch();
    ToolbarButton& b = d_->buttons.Add(index, key);
    b.Caption = std::move(caption);
    b.Style = style;
    b.Image = image;
    d_->Renumber();
    return b;
}
ToolbarButton& Toolbar::Buttons(int16_t index) const { Touch(); return d_->buttons.At(index); }
ToolbarButton& Toolbar::Buttons(std::string_view key) const { Touch(); return d_->buttons.At(key); }
int16_t Toolbar::ButtonCount() const { return static_cast<int16_t>(d_->buttons.items.size()); }
void Toolbar::RemoveButton(int16_t index) {
    d_->buttons.At(index);
    d_->buttons.items.erase(d_->buttons.items.begin() + (index - 1));
    d_->Renumber();
}
void Toolbar::ClearButtons() { d_->buttons.items.clear(); }
forms::ImageList* Toolbar::ImageList() const { return d_->images; }
void Toolbar::ImageList(forms::ImageList* list) { d_->images = list; }
std::string Toolbar::Displayed() const {
    std::string out;
    for (auto& b : d_->buttons.items) {
        if (b->Style == tbrSeparator || !b->Visible) continue;
        out += (out.empty() ? "" : " | ") + b->Caption + (b->Enabled ? "" : " (x)");
    }
    return out;
}

void Toolbar::UserButtonClick(ToolbarButton& b) {
    if (!b.Enabled || !b.Visible || b.Style == tbrSeparator || b.Style == tbrPlaceholder) return;
    if (b.Style == tbrCheck) b.Value = b.Value ? 0 : 1;
    if (b.Style == tbrButtonGroup) {
        for (auto& o : d_->buttons.items)
            if (o->Style == tbrButtonGroup) o->Value = 0;
        b.Value = 1;
    }
    if (ButtonClick) ButtonClick(b);
}

void Toolbar::UserButtonMenuClick(ToolbarButton& b, ButtonMenu& m) {
    if (!b.Enabled || !b.Visible || !m.Enabled || !m.Visible) return;
    if (ButtonMenuClick) ButtonMenuClick(m);
}

// ---------------------------------------------------------------- status bar

struct StatusBar::Impl {
    Keyed<StatusPanel> panels;
    void Renumber() {
        for (size_t i = 0; i < panels.items.size(); ++i) panels.items[i]->Index = static_cast<int16_t>(i + 1);
    }
};

StatusBar::StatusBar(Form* owner, std::string name) : Control(owner, std::move(name), "StatusBar"), d_(std::make_unique<Impl>()) {
    TabStop(false);
}
StatusBar::~StatusBar() = default;
std::shared_ptr<void> StatusBar::SaveOwn() const {
    return std::make_shared<std::pair<Impl, std::string>>(*d_, SimpleText);
}
void StatusBar::RestoreOwn(const void* p) {
    auto& v = *static_cast<const std::pair<Impl, std::string>*>(p);
    *d_ = v.first;
    SimpleText = v.second;
}
StatusPanel& StatusBar::AddPanel(int16_t index, std::string key, std::string text) {
    StatusPanel& p = d_->panels.Add(index, key);
    p.Text = std::move(text);
    d_->Renumber();
    return p;
}
StatusPanel& StatusBar::Panels(int16_t index) const { Touch(); return d_->panels.At(index); }
StatusPanel& StatusBar::Panels(std::string_view key) const { Touch(); return d_->panels.At(key); }
int16_t StatusBar::PanelCount() const { return static_cast<int16_t>(d_->panels.items.size()); }
void StatusBar::ClearPanels() { d_->panels.items.clear(); }
std::string StatusBar::Displayed() const {
    if (Style == 1) return SimpleText;
    std::string out;
    for (size_t i = 0; i < d_->panels.items.size(); ++i) out += (i ? " | " : "") + d_->panels.items[i]->Text;
    return out;
}

// ---------------------------------------------------------------- progress bar

ProgressBar::ProgressBar(Form* owner, std::string name) : Control(owner, std::move(name), "ProgressBar") { TabStop(false); }
std::shared_ptr<void> ProgressBar::SaveOwn() const { return std::make_shared<S>(s_); }
void ProgressBar::RestoreOwn(const void* p) { s_ = *static_cast<const S*>(p); }
double ProgressBar::Min() const { return s_.min; }
void ProgressBar::Min(double v) {
    if (v >= s_.max) RaiseInvalidValue("Min");
    s_.min = v;
    s_.value = std::max(s_.value, v);
}
double ProgressBar::Max() const { return s_.max; }
void ProgressBar::Max(double v) {
    if (v <= s_.min) RaiseInvalidValue("Max");
    s_.max = v;
    s_.value = std::min(s_.value, v);
}
double ProgressBar::Value() const { return s_.value; }
void ProgressBar::Value(double v) {
    Touch();
    if (v < s_.min || v > s_.max) RaiseInvalidValue("Value");
    s_.value = v;
}
std::string ProgressBar::Displayed() const {
    double pct = (s_.value - s_.min) * 100.0 / (s_.max - s_.min);
    return std::to_string(static_cast<int>(pct + 0.5)) + "%";
}

// ---------------------------------------------------------------- tab strip

struct TabStrip::Impl {
    Keyed<forms::Tab> tabs;
    int16_t selected = 0;
    void Renumber() {
        for (size_t i = 0; i < tabs.items.size(); ++i) tabs.items[i]->Index = static_cast<int16_t>(i + 1);
    }
};

TabStrip::TabStrip(Form* owner, std::string name) : Control(owner, std::move(name), "TabStrip"), d_(std::make_unique<Impl>()) {}
TabStrip::~TabStrip() = default;
std::shared_ptr<void> TabStrip::SaveOwn() const { return std::make_shared<Impl>(*d_); }
void TabStrip::RestoreOwn(const void* p) { *d_ = *static_cast<const Impl*>(p); }
Tab& TabStrip::AddTab(int16_t index, std::string key, std::string caption) {
    Tab& t = d_->tabs.Add(index, key);
    t.Caption = std::move(caption);
    d_->Renumber();
    if (d_->selected == 0) d_->selected = 1;
    return t;
}
Tab& TabStrip::Tabs(int16_t index) const { return d_->tabs.At(index); }
Tab& TabStrip::Tabs(std::string_view key) const { return d_->tabs.At(key); }
int16_t TabStrip::TabCount() const { return static_cast<int16_t>(d_->tabs.items.size()); }
void TabStrip::ClearTabs() {
    d_->tabs.items.clear();
    d_->selected = 0;
}
Tab* TabStrip::SelectedItem() const { return d_->selected ? &d_->tabs.At(d_->selected) : nullptr; }
void TabStrip::SelectedItem(int16_t index) {
    Touch();
    d_->tabs.At(index);
    if (index == d_->selected) return;
    d_->selected = index;
    Fire(Click);
}
std::string TabStrip::Displayed() const { return d_->selected ? d_->tabs.At(d_->selected).Caption : std::string{}; }

// ---------------------------------------------------------------- tabbed dialog

SSTab::SSTab(Form* owner, std::string name, int16_t tabs) : Control(owner, std::move(name), "SSTab") { Tabs(tabs); }
std::shared_ptr<void> SSTab::SaveOwn() const { return std::make_shared<S>(s_); }
void SSTab::RestoreOwn(const void* p) { s_ = *static_cast<const S*>(p); }
void SSTab::Check(int16_t i) const {
    if (i < 0 || i >= static_cast<int16_t>(s_.captions.size())) RaiseInvalidValue("Tab");
}
int16_t SSTab::Tab() const { Touch(); return s_.tab; }
void SSTab::Tab(int16_t v) {
    Touch();
    Check(v);
    if (!s_.enabled[static_cast<size_t>(v)] || !s_.visible[static_cast<size_t>(v)]) RaiseInvalidValue("Tab");
    if (v == s_.tab) return;
    int16_t previous = s_.tab;
    s_.tab = v;
    if (TabClick) TabClick(previous);
}
int16_t SSTab::Tabs() const { return static_cast<int16_t>(s_.captions.size()); }
void SSTab::Tabs(int16_t v) {
    if (v < 1) RaiseInvalidValue("Tabs");
    size_t n = static_cast<size_t>(v);
    s_.captions.resize(n);
    s_.enabled.resize(n, true);
    s_.visible.resize(n, true);
    if (s_.tab >= v) s_.tab = 0;
}
const std::string& SSTab::TabCaption(int16_t i) const { Check(i); return s_.captions[static_cast<size_t>(i)]; }
void SSTab::TabCaption(int16_t i, std::string v) { Check(i); s_.captions[static_cast<size_t>(i)] = std::move(v); }
bool SSTab::TabEnabled(int16_t i) const { Check(i); return s_.enabled[static_cast<size_t>(i)]; }
void SSTab::TabEnabled(int16_t i, bool v) { Touch(); Check(i); s_.enabled[static_cast<size_t>(i)] = v; }
bool SSTab::TabVisible(int16_t i) const { Check(i); return s_.visible[static_cast<size_t>(i)]; }
void SSTab::TabVisible(int16_t i, bool v) { Touch(); Check(i); s_.visible[static_cast<size_t>(i)] = v; }
bool SSTab::OnCurrentTab(const Control& c) const {
    for (const Control* p = &c; p; p = p->Container())
        if (p->Container() == this) return p->ContainerTab() < 0 || p->ContainerTab() == s_.tab;
    return false;
}
std::string SSTab::Displayed() const { return s_.captions[static_cast<size_t>(s_.tab)]; }

}  // namespace forms
