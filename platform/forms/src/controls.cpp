#include "forms/controls.h"

#include <algorithm>
#include <cctype>

#include "forms/form.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

namespace {
template <class S>
std::shared_ptr<void> SaveState(const S& s) {
    return std::make_shared<S>(s);
}
}  // namespace

#define FORMS_STATE_IO(Class, member)                                                      \
    std::shared_ptr<void> Class::SaveOwn() const { return SaveState(member); }              \
    void Class::RestoreOwn(const void* p) { member = *static_cast<const decltype(member)*>(p); }

// ---------------------------------------------------------------- Label

Label::Label(Form* owner, std::string name) : Control(owner, std::move(name), "Label") {
    TabStop(false);
}
FORMS_STATE_IO(Label, s_)
Label& LabelFor(Control& box, std::string caption) {
    Form* f = box.Parent();
    if (!f) RaiseInvalidValue("LabelFor");
    std::string name = "Etiqueta_" + box.Name() + (box.Index() >= 0 ? "_" + std::to_string(box.Index()) : "");
    auto owned = std::make_unique<Label>(f, std::move(name));
    Label& l = *owned;
    l.made_ = true;
    f->State().owned.push_back(std::move(owned));
    l.Container(box.Container(), box.ContainerTab());
    l.Caption(std::move(caption));
    l.LabelOf(&box);
    return l;
}

void LabelFor(Label& label, const Control& box) { label.LabelOf(&box); }

void TabBefore(Control& c, const Control& next) {
    if (&c == &next) return;
    // The others close up where the control leaves, so a control already before
    // the next one takes the place just under it.
    c.TabIndex(c.TabIndex() < next.TabIndex() ? next.TabIndex() - 1 : next.TabIndex());
}

void TabAfter(Control& c, const Control& previous) {
    if (&c == &previous) return;
    c.TabIndex(c.TabIndex() < previous.TabIndex() ? previous.TabIndex() : previous.TabIndex() + 1);
}

const std::string& Label::Caption() const { Touch(); return s_.caption; }
void Label::Caption(std::string v) {
    Touch();
    if (v == s_.caption) return;
    s_.caption = std::move(v);
    Fire(Change);
}
int16_t Label::Alignment() const { return s_.alignment; }
void Label::Alignment(int16_t v) { s_.alignment = v; }
bool Label::AutoSize() const { return s_.autoSize; }
void Label::AutoSize(bool v) { s_.autoSize = v; }
int16_t Label::BackStyle() const { return s_.backStyle; }
void Label::BackStyle(int16_t v) { s_.backStyle = v; }
bool Label::WordWrap() const { return s_.wordWrap; }
void Label::WordWrap(bool v) { s_.wordWrap = v; }
std::string Label::Displayed() const { return s_.caption; }

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form* owner, std::string name) : Control(owner, std::move(name), "TextBox") {
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}
FORMS_STATE_IO(TextBox, s_)

const std::string& TextBox::Text() const { Touch(); return s_.text; }

void TextBox::Replace(std::string text, int32_t caret) {
    bool changed = text != s_.text;
    s_.text = std::move(text);
    s_.selStart = std::clamp(caret, 0, text::Length(s_.text));
    s_.selLength = 0;
    if (changed) Fire(Change);
}

void TextBox::Text(std::string v) {
    Touch();
    // MaxLength limits what the user types, as the original: code may set a longer text.
    Replace(std::move(v), 0);
}

int32_t TextBox::SelStart() const { return s_.selStart; }
void TextBox::SelStart(int32_t v) {
    Touch();
    if (v < 0) RaiseInvalidValue("SelStart");
    s_.selStart = std::min(v, text::Length(s_.text));
    s_.selLength = 0;
}
int32_t TextBox::SelLength() const { return s_.selLength; }
void TextBox::SelLength(int32_t v) {
    Touch();
    if (v < 0) RaiseInvalidValue("SelLength");
    s_.selLength = std::min(v, text::Length(s_.text) - s_.selStart);
}
std::string TextBox::SelText() const {
    auto chars = text::Chars(s_.text);
    return text::Join(chars, static_cast<size_t>(s_.selStart), static_cast<size_t>(s_.selStart + s_.selLength));
}
void TextBox::SelText(std::string v) {
    Touch();
    auto chars = text::Chars(s_.text);
    size_t a = static_cast<size_t>(s_.selStart), b = static_cast<size_t>(s_.selStart + s_.selLength);
    std::string out = text::Join(chars, 0, a) + v + text::Join(chars, b, chars.size());
    Replace(out, s_.selStart + text::Length(v));
}
int32_t TextBox::MaxLength() const { return s_.maxLength; }
void TextBox::MaxLength(int32_t v) {
    Touch();
    if (v < 0) RaiseInvalidValue("MaxLength");
    s_.maxLength = v;
}
bool TextBox::Locked() const { Touch(); return s_.locked; }
void TextBox::Locked(bool v) { Touch(); s_.locked = v; }
const std::string& TextBox::PasswordChar() const { return s_.passwordChar; }
void TextBox::PasswordChar(std::string v) { s_.passwordChar = text::Chars(v).empty() ? "" : text::Chars(v)[0]; }
bool TextBox::MultiLine() const { return s_.multiLine; }
void TextBox::MultiLine(bool v) { s_.multiLine = v; }
int16_t TextBox::Alignment() const { return s_.alignment; }
void TextBox::Alignment(int16_t v) { s_.alignment = v; }

std::string TextBox::Displayed() const {
    if (s_.passwordChar.empty()) return s_.text;
    std::string out;
    for (int32_t i = 0, n = text::Length(s_.text); i < n; ++i) out += s_.passwordChar;
    return out;
}

void TextBox::DefaultChar(int16_t k) {
    if (s_.locked) return;
    auto chars = text::Chars(s_.text);
    size_t a = static_cast<size_t>(s_.selStart), b = static_cast<size_t>(s_.selStart + s_.selLength);
    if (k == vbKeyBack) {
        if (a == b && a > 0) --a;
        if (a == b) return;
        Replace(text::Join(chars, 0, a) + text::Join(chars, b, chars.size()), static_cast<int32_t>(a));
        return;
    }
    std::string ch;
    if (k == vbKeyReturn) {
        if (!s_.multiLine) return;
        ch = "\r\n";
    } else if (k < 32) {
        return;
    } else {
        ch = text::FromAnsi(k);
        if (ch.empty()) return;
    }
    int32_t newLength = static_cast<int32_t>(chars.size() - (b - a) + 1);
    if (s_.maxLength > 0 && newLength > s_.maxLength) return;
    Replace(text::Join(chars, 0, a) + ch + text::Join(chars, b, chars.size()), static_cast<int32_t>(a + 1));
}

void TextBox::DefaultKeyDown(int16_t code, int16_t) {
    int32_t n = text::Length(s_.text);
    switch (code) {
        case vbKeyDelete: {
            if (s_.locked) return;
            auto chars = text::Chars(s_.text);
            size_t a = static_cast<size_t>(s_.selStart), b = static_cast<size_t>(s_.selStart + s_.selLength);
            if (a == b && b < chars.size()) ++b;
            if (a == b) return;
            Replace(text::Join(chars, 0, a) + text::Join(chars, b, chars.size()), static_cast<int32_t>(a));
            break;
        }
        case vbKeyHome: s_.selStart = 0; s_.selLength = 0; break;
        case vbKeyEnd: s_.selStart = n; s_.selLength = 0; break;
        case vbKeyLeft: s_.selStart = std::max(0, s_.selStart - 1); s_.selLength = 0; break;
        case vbKeyRight: s_.selStart = std::min(n, s_.selStart + s_.selLength + 1); s_.selLength = 0; break;
        default: break;
    }
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form* owner, std::string name) : Control(owner, std::move(name), "CommandButton") {}
FORMS_STATE_IO(CommandButton, s_)
const std::string& CommandButton::Caption() const { Touch(); return s_.caption; }
void CommandButton::Caption(std::string v) { Touch(); s_.caption = std::move(v); }
bool CommandButton::Default() const { return s_.isDefault; }
void CommandButton::Default(bool v) {
    Touch();
    if (v && Parent())
        for (Control* c : Parent()->Controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->s_.isDefault = false;
    s_.isDefault = v;
}
bool CommandButton::Cancel() const { return s_.isCancel; }
void CommandButton::Cancel(bool v) {
    Touch();
    if (v && Parent())
        for (Control* c : Parent()->Controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->s_.isCancel = false;
    s_.isCancel = v;
}
void CommandButton::Value(bool v) {
    Touch();
    if (v) Fire(Click);
}
const std::string& CommandButton::Picture() const { return s_.picture; }
void CommandButton::Picture(std::string v) { s_.picture = std::move(v); }
int16_t CommandButton::Style() const { return s_.style; }
void CommandButton::Style(int16_t v) { s_.style = v; }
void CommandButton::UserClick() { Control::UserClick(); }
void CommandButton::DefaultChar(int16_t k) {
    if (k == vbKeyReturn || k == vbKeySpace) Fire(Click);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form* owner, std::string name) : Control(owner, std::move(name), "CheckBox") {}
FORMS_STATE_IO(CheckBox, s_)
const std::string& CheckBox::Caption() const { Touch(); return s_.caption; }
void CheckBox::Caption(std::string v) { Touch(); s_.caption = std::move(v); }
int16_t CheckBox::Value() const { Touch(); return s_.value; }
void CheckBox::Value(int16_t v) {
    Touch();
    if (v < 0 || v > 2) RaiseInvalidValue("Value");
    if (v == s_.value) return;
    s_.value = v;
    Fire(Click);
}
int16_t CheckBox::Alignment() const { return s_.alignment; }
void CheckBox::Alignment(int16_t v) { s_.alignment = v; }
std::string CheckBox::Displayed() const { return std::to_string(s_.value); }
void CheckBox::UserClick() {
    MouseHandler md = MouseDown, mu = MouseUp;
    if (md) md(vbLeftButton, 0, 0, 0);
    if (mu) mu(vbLeftButton, 0, 0, 0);
    Value(s_.value == vbChecked ? vbUnchecked : vbChecked);
}
void CheckBox::DefaultChar(int16_t k) {
    if (k == vbKeySpace) Value(s_.value == vbChecked ? vbUnchecked : vbChecked);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form* owner, std::string name) : Control(owner, std::move(name), "OptionButton") {}
FORMS_STATE_IO(OptionButton, s_)
const std::string& OptionButton::Caption() const { Touch(); return s_.caption; }
void OptionButton::Caption(std::string v) { Touch(); s_.caption = std::move(v); }
bool OptionButton::Value() const { Touch(); return s_.value; }
void OptionButton::Value(bool v) {
    Touch();
    if (!v) {
        s_.value = false;
        return;
    }
    if (s_.value) return;
    if (Parent())
        for (Control* c : Parent()->Controls())
            if (auto* o = dynamic_cast<OptionButton*>(c); o && o != this && o->Container() == Container())
                o->s_.value = false;
    s_.value = true;
    Fire(Click);
}
std::string OptionButton::Displayed() const { return s_.value ? "1" : "0"; }
void OptionButton::UserClick() {
    MouseHandler md = MouseDown, mu = MouseUp;
    if (md) md(vbLeftButton, 0, 0, 0);
    if (mu) mu(vbLeftButton, 0, 0, 0);
    Value(true);
}

// ---------------------------------------------------------------- Frame, Panel

Frame::Frame(Form* owner, std::string name, std::string typeName) : Control(owner, std::move(name), std::move(typeName)) {
    TabStop(false);
}
std::shared_ptr<void> Frame::SaveOwn() const { return SaveState(caption_); }
void Frame::RestoreOwn(const void* p) { caption_ = *static_cast<const std::string*>(p); }
const std::string& Frame::Caption() const { Touch(); return caption_; }
void Frame::Caption(std::string v) { Touch(); caption_ = std::move(v); }

Panel::Panel(Form* owner, std::string name) : Frame(owner, std::move(name), "SSPanel") {}
int16_t Panel::Alignment() const { return alignment_; }
void Panel::Alignment(int16_t v) { alignment_ = v; }
int16_t Panel::BevelOuter() const { return bevelOuter_; }
void Panel::BevelOuter(int16_t v) { bevelOuter_ = v; }
int16_t Panel::BevelInner() const { return bevelInner_; }
void Panel::BevelInner(int16_t v) { bevelInner_ = v; }
int16_t Panel::FloodPercent() const { return flood_; }
void Panel::FloodPercent(int16_t v) {
    if (v < 0 || v > 100) RaiseInvalidValue("FloodPercent");
    flood_ = v;
}

// ---------------------------------------------------------------- PictureBox, Image

PictureBox::PictureBox(Form* owner, std::string name) : Control(owner, std::move(name), "PictureBox") {}
FORMS_STATE_IO(PictureBox, s_)
const std::string& PictureBox::Picture() const { return s_.picture; }
void PictureBox::Picture(std::string v) { Touch(); s_.picture = std::move(v); }
bool PictureBox::AutoRedraw() const { return s_.autoRedraw; }
void PictureBox::AutoRedraw(bool v) { s_.autoRedraw = v; }
void PictureBox::Cls() { Touch(); s_.printed.clear(); }
void PictureBox::Print(std::string text) { Touch(); s_.printed.push_back(std::move(text)); }
const std::vector<std::string>& PictureBox::Printed() const { return s_.printed; }
std::string PictureBox::Displayed() const {
    std::string out;
    for (const auto& l : s_.printed) out += (out.empty() ? "" : "\n") + l;
    return out;
}

Image::Image(Form* owner, std::string name) : Control(owner, std::move(name), "Image") { TabStop(false); }
std::shared_ptr<void> Image::SaveOwn() const { return SaveState(std::make_pair(picture_, stretch_)); }
void Image::RestoreOwn(const void* p) {
    auto& v = *static_cast<const std::pair<std::string, bool>*>(p);
    picture_ = v.first;
    stretch_ = v.second;
}
const std::string& Image::Picture() const { return picture_; }
void Image::Picture(std::string v) { Touch(); picture_ = std::move(v); }
bool Image::Stretch() const { return stretch_; }
void Image::Stretch(bool v) { stretch_ = v; }

// ---------------------------------------------------------------- Timer

Timer::Timer(Form* owner, std::string name) : Control(owner, std::move(name), "Timer") {
    TabStop(false);
    app::Get().timers.push_back(this);
}
Timer::~Timer() {
    auto& t = app::Get().timers;
    t.erase(std::remove(t.begin(), t.end(), this), t.end());
}
std::shared_ptr<void> Timer::SaveOwn() const { return SaveState(interval_); }
void Timer::RestoreOwn(const void* p) {
    interval_ = *static_cast<const int32_t*>(p);
    due_ = -1;
}
int32_t Timer::Interval() const { return interval_; }
void Timer::Interval(int32_t ms) {
    Touch();
    if (ms < 0 || ms > 65535) RaiseInvalidValue("Interval");
    interval_ = ms;
    Restart();
}
void Timer::Enabled(bool v) {
    Control::Enabled(v);
    Restart();
}
void Timer::Restart() { due_ = (Control::Enabled() && interval_ > 0) ? ClockNow() + interval_ : -1; }
void Timer::Elapse() {
    due_ = ClockNow() + interval_;
    Fire(Tick);
}

// ---------------------------------------------------------------- MaskEdBox

namespace {
struct MaskSlot {
    bool literal;
    std::string ch;  // the literal, or the placeholder kind
};

std::vector<MaskSlot> ParseMask(const std::string& mask) {
    std::vector<MaskSlot> out;
    auto chars = text::Chars(mask);
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        if (c == "\\" && i + 1 < chars.size()) {
            out.push_back({true, chars[++i]});
        } else if (c == "#" || c == "9" || c == "?" || c == "A" || c == "a" || c == "&" || c == "C") {
            out.push_back({false, c});
        } else if (c == ">" || c == "<") {
            continue;  // case conversion marks take no position
        } else {
            out.push_back({true, c});
        }
    }
    return out;
}

bool Fits(const std::string& kind, const std::string& ch) {
    bool alpha = ch.size() > 1 || std::isalpha(static_cast<unsigned char>(ch[0]));
    bool digit = ch.size() == 1 && std::isdigit(static_cast<unsigned char>(ch[0]));
    if (kind == "#") return digit;
    if (kind == "9") return digit || ch == " ";
    if (kind == "?") return alpha;
    if (kind == "A") return alpha || digit;
    if (kind == "a") return alpha || digit || ch == " ";
    return true;  // & and C
}
}  // namespace

MaskEdBox::MaskEdBox(Form* owner, std::string name) : Control(owner, std::move(name), "MaskEdBox") {
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}
FORMS_STATE_IO(MaskEdBox, s_)

std::string MaskEdBox::EmptyMask() const {
    std::string out;
    for (const auto& slot : ParseMask(s_.mask)) out += slot.literal ? slot.ch : s_.prompt;
    return out;
}

const std::string& MaskEdBox::Mask() const { return s_.mask; }
void MaskEdBox::Mask(std::string v) {
    Touch();
    s_.mask = std::move(v);
    SetText(s_.mask.empty() ? std::string{} : EmptyMask());
}
const std::string& MaskEdBox::PromptChar() const { return s_.prompt; }
void MaskEdBox::PromptChar(std::string v) {
    auto chars = text::Chars(v);
    if (chars.size() != 1) RaiseInvalidValue("PromptChar");
    std::string old = s_.prompt;
    s_.prompt = chars[0];
    // The prompts already shown take the new character.
    if (!s_.mask.empty()) {
        auto slots = ParseMask(s_.mask);
        auto cur = text::Chars(s_.text);
        for (size_t i = 0; i < slots.size() && i < cur.size(); ++i)
            if (!slots[i].literal && cur[i] == old) cur[i] = s_.prompt;
        s_.text = text::Join(cur, 0, cur.size());
    }
}
const std::string& MaskEdBox::Text() const { Touch(); return s_.text; }

void MaskEdBox::SetText(std::string v) {
    bool changed = v != s_.text;
    s_.text = std::move(v);
    s_.selStart = 0;
    s_.selLength = 0;
    if (changed) Fire(Change);
}

void MaskEdBox::Text(std::string v) {
    Touch();
    if (s_.mask.empty()) {
        SetText(std::move(v));
        return;
    }
    auto slots = ParseMask(s_.mask);
    auto chars = text::Chars(v);
    if (chars.size() != slots.size()) RaiseInvalidValue("Text");
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].literal ? chars[i] != slots[i].ch : (chars[i] != s_.prompt && !Fits(slots[i].ch, chars[i])))
            RaiseInvalidValue("Text");
    }
    SetText(std::move(v));
}

std::string MaskEdBox::ClipText() const {
    if (s_.mask.empty()) return s_.text;
    auto slots = ParseMask(s_.mask);
    auto chars = text::Chars(s_.text);
    std::string out;
    for (size_t i = 0; i < slots.size() && i < chars.size(); ++i)
        if (!slots[i].literal && chars[i] != s_.prompt) out += chars[i];
    return out;
}

const std::string& MaskEdBox::Format() const { return s_.format; }
void MaskEdBox::Format(std::string v) { s_.format = std::move(v); }
int32_t MaskEdBox::SelStart() const { return s_.selStart; }
void MaskEdBox::SelStart(int32_t v) {
    if (v < 0) RaiseInvalidValue("SelStart");
    s_.selStart = std::min(v, text::Length(s_.text));
    s_.selLength = 0;
}
int32_t MaskEdBox::SelLength() const { return s_.selLength; }
void MaskEdBox::SelLength(int32_t v) {
    if (v < 0) RaiseInvalidValue("SelLength");
    s_.selLength = std::min(v, text::Length(s_.text) - s_.selStart);
}
int32_t MaskEdBox::MaxLength() const { return s_.maxLength; }
void MaskEdBox::MaxLength(int32_t v) { s_.maxLength = v; }
bool MaskEdBox::AutoTab() const { return s_.autoTab; }
void MaskEdBox::AutoTab(bool v) { s_.autoTab = v; }
bool MaskEdBox::PromptInclude() const { return s_.promptInclude; }
void MaskEdBox::PromptInclude(bool v) { s_.promptInclude = v; }

void MaskEdBox::DefaultChar(int16_t k) {
    if (s_.mask.empty()) {
        if (k < 32) return;
        auto chars = text::Chars(s_.text);
        size_t a = static_cast<size_t>(s_.selStart), b = static_cast<size_t>(s_.selStart + s_.selLength);
        if (s_.maxLength > 0 && static_cast<int32_t>(chars.size() - (b - a) + 1) > s_.maxLength) return;
        std::string out = text::Join(chars, 0, a) + text::FromAnsi(k) + text::Join(chars, b, chars.size());
        bool changed = out != s_.text;
        s_.text = out;
        s_.selStart = static_cast<int32_t>(a + 1);
        s_.selLength = 0;
        if (changed) Fire(Change);
        return;
    }
    auto slots = ParseMask(s_.mask);
    auto chars = text::Chars(s_.text);
    size_t pos = static_cast<size_t>(s_.selStart);
    if (k == vbKeyBack) {
        while (pos > 0 && slots[pos - 1].literal) --pos;
        if (pos == 0) return;
        --pos;
        chars[pos] = s_.prompt;
        std::string out = text::Join(chars, 0, chars.size());
        bool changed = out != s_.text;
        s_.text = out;
        s_.selStart = static_cast<int32_t>(pos);
        s_.selLength = 0;
        if (changed) Fire(Change);
        return;
    }
    if (k < 32) return;
    std::string ch = text::FromAnsi(k);
    while (pos < slots.size() && slots[pos].literal) {
        if (slots[pos].ch == ch) {  // typing the literal itself moves past it
            s_.selStart = static_cast<int32_t>(pos + 1);
            return;
        }
        ++pos;
    }
    if (pos >= slots.size() || !Fits(slots[pos].ch, ch)) {
        if (ValidationError) ValidationError(s_.text, static_cast<int16_t>(pos));
        return;
    }
    chars[pos] = ch;
    ++pos;
    while (pos < slots.size() && slots[pos].literal) ++pos;
    std::string out = text::Join(chars, 0, chars.size());
    bool changed = out != s_.text;
    s_.text = out;
    s_.selStart = static_cast<int32_t>(pos);
    s_.selLength = 0;
    if (changed) Fire(Change);
    if (s_.autoTab && pos >= slots.size()) SendKeys("{TAB}");
}

void MaskEdBox::DefaultKeyDown(int16_t code, int16_t) {
    int32_t n = text::Length(s_.text);
    switch (code) {
        case vbKeyDelete: {
            if (s_.mask.empty() || s_.selStart >= n) return;
            auto slots = ParseMask(s_.mask);
            auto chars = text::Chars(s_.text);
            size_t pos = static_cast<size_t>(s_.selStart);
            if (slots[pos].literal) return;
            chars[pos] = s_.prompt;
            std::string out = text::Join(chars, 0, chars.size());
            bool changed = out != s_.text;
            s_.text = out;
            if (changed) Fire(Change);
            break;
        }
        case vbKeyHome: s_.selStart = 0; s_.selLength = 0; break;
        case vbKeyEnd: s_.selStart = n; s_.selLength = 0; break;
        case vbKeyLeft: s_.selStart = std::max(0, s_.selStart - 1); s_.selLength = 0; break;
        case vbKeyRight: s_.selStart = std::min(n, s_.selStart + 1); s_.selLength = 0; break;
        default: break;
    }
}

// ---------------------------------------------------------------- DTPicker

DTPicker::DTPicker(Form* owner, std::string name) : Control(owner, std::move(name), "DTPicker") {
    s_.value = vb::Today();
    s_.minDate = vb::DateSerial(1601, 1, 1);
    s_.maxDate = vb::DateSerial(9999, 12, 31);
}
FORMS_STATE_IO(DTPicker, s_)
vb::Date DTPicker::Value() const { Touch(); return s_.value; }
void DTPicker::Value(vb::Date v) {
    Touch();
    if (v < s_.minDate || v > s_.maxDate) RaiseInvalidValue("Value");
    bool changed = s_.isNull || v != s_.value;
    s_.value = v;
    s_.isNull = false;
    if (changed) Fire(Change);
}
bool DTPicker::IsNull() const { return s_.isNull; }
void DTPicker::SetNull() {
    Touch();
    if (!s_.checkBox) RaiseInvalidValue("Value");
    if (s_.isNull) return;
    s_.isNull = true;
    Fire(Change);
}
vb::Date DTPicker::MinDate() const { return s_.minDate; }
void DTPicker::MinDate(vb::Date v) {
    if (v > s_.maxDate) RaiseInvalidValue("MinDate");
    s_.minDate = v;
    if (s_.value < v) s_.value = v;
}
vb::Date DTPicker::MaxDate() const { return s_.maxDate; }
void DTPicker::MaxDate(vb::Date v) {
    if (v < s_.minDate) RaiseInvalidValue("MaxDate");
    s_.maxDate = v;
    if (s_.value > v) s_.value = v;
}
int16_t DTPicker::Format() const { return s_.format; }
void DTPicker::Format(int16_t v) { s_.format = v; }
const std::string& DTPicker::CustomFormat() const { return s_.customFormat; }
void DTPicker::CustomFormat(std::string v) { s_.customFormat = std::move(v); }
bool DTPicker::CheckBox() const { return s_.checkBox; }
void DTPicker::CheckBox(bool v) { s_.checkBox = v; }
int16_t DTPicker::Year() const { return static_cast<int16_t>(vb::Year(s_.value)); }
int16_t DTPicker::Month() const { return static_cast<int16_t>(vb::Month(s_.value)); }
int16_t DTPicker::Day() const { return static_cast<int16_t>(vb::Day(s_.value)); }
std::string DTPicker::Displayed() const { return s_.isNull ? std::string{} : vb::DateText(vb::DateValue(s_.value)); }

// ---------------------------------------------------------------- Menu

Menu::Menu(Form* owner, std::string name) : Control(owner, std::move(name), "Menu") {
    TabStop(false);
}
std::shared_ptr<void> Menu::SaveOwn() const { return SaveState(std::make_pair(caption_, checked_)); }
void Menu::RestoreOwn(const void* p) {
    auto& v = *static_cast<const std::pair<std::string, bool>*>(p);
    caption_ = v.first;
    checked_ = v.second;
}
const std::string& Menu::Caption() const { Touch(); return caption_; }
void Menu::Caption(std::string v) { Touch(); caption_ = std::move(v); }
bool Menu::Checked() const { return checked_; }
void Menu::Checked(bool v) { Touch(); checked_ = v; }

}  // namespace forms
