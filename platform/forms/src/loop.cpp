// Focus, keys, the event loop, the clock, the Screen object and the presenter.
#include <algorithm>
#include <cstdio>

#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/user.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

// ---------------------------------------------------------------- focus

bool MoveFocus(Form& f, Control* target) {
    auto& st = f.State();
    Control* old = st.active;
    if (old == target) return true;
    if (old && target && target->CausesValidation() && old->Validate) {
        bool cancel = false;
        ValidateHandler h = old->Validate;
        h(cancel);
        if (cancel) return false;
    }
    st.active = target;
    if (old) old->OnFocusOut();
    if (old && old->LostFocus) {
        Handler h = old->LostFocus;
        h();
    }
    if (st.active != target) return true;  // its LostFocus sent the focus elsewhere
    if (target) {
        target->OnFocusIn();
        if (target->GotFocus) {
            Handler h = target->GotFocus;
            h();
        }
    }
    return true;
}

namespace {
// An option button that is not set is passed over by Tab when another option
// of its group is set: Tab stops once per group.
bool TabSkipsOption(Form& f, Control* c) {
    auto* o = dynamic_cast<OptionButton*>(c);
    if (!o || o->Value()) return false;
    for (Control* x : f.Controls()) {
        auto* p = dynamic_cast<OptionButton*>(x);
        if (p && p != o && p->Container() == o->Container() && p->Value()) return true;
    }
    return false;
}
}  // namespace

Control* NextInTabOrder(Form& f, Control* from, bool forward) {
    std::vector<Control*> order;
    for (Control* c : f.TabOrder())
        if ((c->TabStop() && c->CanFocus() && !TabSkipsOption(f, c)) || c == from) order.push_back(c);
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end()) {
        Control* c = forward ? order.front() : order.back();
        return c == from ? nullptr : c;
    }
    if (order.size() == 1) return nullptr;
    size_t pos = static_cast<size_t>(it - order.begin());
    size_t next = forward ? (pos + 1) % order.size() : (pos + order.size() - 1) % order.size();
    return order[next];
}

// ---------------------------------------------------------------- keys

int16_t AsciiOfKey(int16_t code, int16_t shift) {
    bool sh = (shift & vbShiftMask) != 0;
    if ((shift & (vbCtrlMask | vbAltMask)) != 0) return 0;
    if (code >= 'A' && code <= 'Z') return sh ? code : static_cast<int16_t>(code + 32);
    if (code >= '0' && code <= '9') return code;
    if (code >= 96 && code <= 105) return static_cast<int16_t>('0' + code - 96);
    switch (code) {
        case vbKeySpace: return 32;
        case vbKeyReturn: return 13;
        case vbKeyEscape: return 27;
        case vbKeyBack: return 8;
        case 106: return '*';
        case vbKeyAdd: return '+';
        case vbKeySubtract: return '-';
        case 110: return '.';
        case 111: return '/';
        default: return 0;
    }
}

void DispatchKey(int16_t keyCode, int16_t shift, int16_t keyAscii) {
    Form* f = app::Get().active;
    if (!f || !f->IsLoaded()) return;
    app::Busy busy;
    std::shared_ptr<Form> keep = f->State().self.lock();
    Control* c = f->State().active;
    if (keyCode == vbKeyTab) {
        if (Control* n = NextInTabOrder(*f, c, (shift & vbShiftMask) == 0)) MoveFocus(*f, n);
        return;
    }
    if (keyCode == vbKeyReturn && !dynamic_cast<CommandButton*>(c)) {
        if (CommandButton* b = f->DefaultButton(); b && b->Shown() && b->Enabled()) {
            b->Value(true);
            return;
        }
    }
    if (keyCode == vbKeyEscape) {
        if (CommandButton* b = f->CancelButton(); b && b->Shown() && b->Enabled()) {
            b->Value(true);
            return;
        }
    }
    // The window hears the keys first with KeyPreview, and always when no control has the focus.
    const bool windowHears = f->KeyPreview() || !c;
    int16_t code = keyCode;
    if (windowHears) FormOps::KeyDown(*f, code, shift);
    if (code != 0 && c && f->IsLoaded() && f->State().active == c) {
        c->RaiseKeyDown(code, shift);
        if (code != 0 && f->IsLoaded()) c->DefaultKeyDown(code, shift);
    }
    int16_t ascii = keyAscii;
    if (ascii != 0 && f->IsLoaded()) {
        if (windowHears) FormOps::KeyPress(*f, ascii);
        if (ascii != 0 && c && f->IsLoaded()) {
            c->RaiseKeyPress(ascii);
            if (ascii != 0 && f->IsLoaded()) c->DefaultChar(ascii);
        }
    }
    if (!f->IsLoaded()) return;
    code = keyCode;
    if (windowHears) FormOps::KeyUp(*f, code, shift);
    Control* now = f->State().active;
    if (code != 0 && now && now->KeyUp && f->IsLoaded()) {
        KeyHandler h = now->KeyUp;
        h(code, shift);
    }
}

// ---------------------------------------------------------------- loop and clock

void Post(std::function<void()> work) { app::Get().posted.push_back(std::move(work)); }
bool HasPending() { return !app::Get().posted.empty(); }
int64_t ClockNow() { return app::Get().clock; }

namespace {
bool TimerLive(Timer* t) {
    Form* f = t->Parent();
    return f && f->IsLoaded() && t->Enabled() && t->Interval() > 0;
}

void FireDueTimers() {
    auto& s = app::Get();
    auto timers = s.timers;
    for (Timer* t : timers) {
        if (std::find(s.timers.begin(), s.timers.end(), t) == s.timers.end()) continue;  // gone meanwhile
        if (!TimerLive(t)) continue;
        if (t->DueAt() >= 0 && t->DueAt() <= s.clock) t->Elapse();
    }
}
}  // namespace

int64_t NextTimerDue() {
    int64_t next = -1;
    for (Timer* t : app::Get().timers) {
        if (!TimerLive(t) || t->DueAt() < 0) continue;
        if (next < 0 || t->DueAt() < next) next = t->DueAt();
    }
    return next;
}

void DoEvents() {
    auto& s = app::Get();
    app::Busy busy;
    while (!s.posted.empty()) {
        auto work = std::move(s.posted.front());
        s.posted.pop_front();
        if (work) work();
    }
    FireDueTimers();
}

void AdvanceClock(int64_t ms) {
    auto& s = app::Get();
    int64_t target = s.clock + std::max<int64_t>(ms, 0);
    DoEvents();
    for (;;) {
        int64_t next = NextTimerDue();
        if (next < 0 || next > target) break;
        s.clock = std::max(s.clock, next);
        DoEvents();
    }
    s.clock = target;
    DoEvents();
}

int32_t RunUntilIdle(int32_t maxTicks) {
    auto anyOpen = [] { return !app::Get().open.empty(); };
    for (int32_t i = 0; i < maxTicks && anyOpen(); ++i) {
        DoEvents();
        if (!anyOpen()) break;
        int64_t next = NextTimerDue();
        if (next < 0) break;
        AdvanceClock(std::max<int64_t>(next - ClockNow(), 0));
    }
    return static_cast<int32_t>(app::Get().open.size());
}

void SendKeys(std::string_view keys, bool wait) {
    struct K {
        int16_t code, shift, ascii;
    };
    std::vector<K> list;
    std::string all(keys);
    auto chars = text::Chars(all);
    int16_t pendingShift = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& ch = chars[i];
        if (ch == "+") {
            pendingShift = vbShiftMask;
            continue;
        }
        if (ch == "~") {
            list.push_back({vbKeyReturn, pendingShift, 13});
        } else if (ch == "{") {
            std::string name;
            size_t j = i + 1;
            while (j < chars.size() && chars[j] != "}") name += chars[j++];
            i = j;
            name = text::Upper(name);
            static const std::pair<const char*, int16_t> named[] = {
                {"TAB", vbKeyTab},       {"ENTER", vbKeyReturn}, {"ESC", vbKeyEscape},  {"ESCAPE", vbKeyEscape},
                {"BACKSPACE", vbKeyBack}, {"BS", vbKeyBack},      {"DEL", vbKeyDelete},  {"DELETE", vbKeyDelete},
                {"HOME", vbKeyHome},     {"END", vbKeyEnd},      {"LEFT", vbKeyLeft},   {"RIGHT", vbKeyRight},
                {"UP", vbKeyUp},         {"DOWN", vbKeyDown},    {"PGUP", vbKeyPageUp}, {"PGDN", vbKeyPageDown}};
            int16_t code = 0;
            for (auto& [n, c] : named)
                if (name == n) code = c;
            if (!code && name.size() >= 2 && name[0] == 'F') {
                int n = std::atoi(name.c_str() + 1);
                if (n >= 1 && n <= 12) code = static_cast<int16_t>(vbKeyF1 + n - 1);
            }
            if (!code && text::Length(name) == 1) {
                int16_t a = text::ToAnsi(name);
                list.push_back({a, pendingShift, a});
            } else if (code) {
                list.push_back({code, pendingShift, AsciiOfKey(code, pendingShift)});
            }
        } else {
            int16_t a = text::ToAnsi(ch);
            int16_t code = (a >= 'a' && a <= 'z') ? static_cast<int16_t>(a - 32) : a;
            list.push_back({code, pendingShift, a});
        }
        pendingShift = 0;
    }
    Post([list] {
        for (const K& k : list) DispatchKey(k.code, k.shift, k.ascii);
    });
    if (wait) DoEvents();
}

// ---------------------------------------------------------------- beep

namespace {
int64_t g_beeps = 0;
}
void Beep() { ++g_beeps; }
int64_t BeepCount() { return g_beeps; }

// ---------------------------------------------------------------- Screen

ScreenObject Screen;

int16_t ScreenObject::MousePointer() const { return app::Get().mousePointer; }
void ScreenObject::MousePointer(int16_t v) { app::Get().mousePointer = v; }
Form* ScreenObject::ActiveForm() const { return app::Get().active; }
Control* ScreenObject::ActiveControl() const {
    Form* f = app::Get().active;
    return f ? f->ActiveControl() : nullptr;
}

// ---------------------------------------------------------------- presenter

std::vector<int16_t> Message::Answers() const {
    switch (ButtonSet()) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

int16_t Message::DefaultAnswer() const {
    auto a = Answers();
    size_t n = static_cast<size_t>(DefaultButtonNumber());
    return a[std::min(n, a.size()) - 1];
}

namespace {
std::string ActiveName() {
    Form* f = app::Get().active;
    return f ? f->Name() : std::string{};
}
}  // namespace

int16_t MsgBox(std::string_view prompt, int32_t buttons, std::string_view title) {
    Message m;
    m.Prompt = std::string(prompt);
    m.Buttons = buttons;
    m.Title = std::string(title);
    m.Window = ActiveName();
    auto& shown = app::Get().shown;
    shown.push_back(m);
    size_t slot = shown.size() - 1;
    int16_t answer = CurrentUser().Answer(m);
    auto ok = m.Answers();
    if (std::find(ok.begin(), ok.end(), answer) == ok.end())
        vb::Raise(vb::err::InvalidCall, "Respuesta " + std::to_string(answer) + " imposible para el mensaje \"" +
                                            m.Prompt + "\"", "forms");
    if (slot < app::Get().shown.size()) app::Get().shown[slot].Answer = answer;
    return answer;
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    InputRequest r;
    r.Prompt = std::string(prompt);
    r.Title = std::string(title);
    r.Default = std::string(defaultText);
    r.Window = ActiveName();
    Message m;
    m.Prompt = r.Prompt;
    m.Title = r.Title;
    m.Buttons = vbOKCancel;
    m.Window = r.Window;
    auto& shown = app::Get().shown;
    shown.push_back(m);
    size_t slot = shown.size() - 1;
    auto answer = CurrentUser().Input(r);
    if (slot < app::Get().shown.size()) app::Get().shown[slot].Answer = answer ? vbOK : vbCancel;
    return answer.value_or(std::string{});
}

void SetMessageSink(MessageSink sink) { app::Get().sink = std::move(sink); }

void WriteToSink(const Message& m) {
    auto& s = app::Get();
    if (s.sink) {
        s.sink(m);
        return;
    }
    std::fprintf(stderr, "[%s] %s%s%s\n", m.Window.c_str(), m.Title.empty() ? "" : m.Title.c_str(),
                 m.Title.empty() ? "" : ": ", m.Prompt.c_str());
}

const std::vector<Message>& ShownMessages() { return app::Get().shown; }
void ClearShownMessages() { app::Get().shown.clear(); }

// ---------------------------------------------------------------- users

User::~User() = default;

void SetUser(std::shared_ptr<User> user) { app::Get().user = std::move(user); }

User& CurrentUser() {
    auto& s = app::Get();
    if (!s.user) s.user = std::make_shared<Nobody>();
    return *s.user;
}

void Nobody::RunModal(Form& f) {
    // Nobody clicks: the window may still close itself from posted work or its
    // timers. The ticks are bounded so that a window that never closes is an
    // error, not a hang.
    constexpr int kMaxTicks = 10000;
    auto open = [&f] { return f.IsLoaded() && f.State().visible; };
    for (int i = 0; i < kMaxTicks && open(); ++i) {
        DoEvents();
        if (!open()) return;
        int64_t next = NextTimerDue();
        if (next < 0) return;
        AdvanceClock(std::max<int64_t>(next - ClockNow(), 0));
    }
}

int16_t Nobody::Answer(Message& m) {
    m.Answer = m.Answers().front();
    WriteToSink(m);
    return m.Answer;
}

std::optional<std::string> Nobody::Input(InputRequest& r) {
    Message m;
    m.Prompt = r.Prompt;
    m.Title = r.Title;
    m.Window = r.Window;
    m.Answer = vbOK;
    WriteToSink(m);
    r.Answer = r.Default;
    return r.Default;
}

std::optional<std::string> Nobody::Dialog(DialogRequest&) { return std::nullopt; }

// ---------------------------------------------------------------- common dialog

CommonDialog::CommonDialog(Form* owner, std::string name) : Control(owner, std::move(name), "CommonDialog") {}

void CommonDialog::ShowOpen() { Run(Kind::Open); }
void CommonDialog::ShowSave() { Run(Kind::Save); }
void CommonDialog::ShowPrinter() { Run(Kind::Printer); }
void CommonDialog::ShowColor() { Run(Kind::Color); }
void CommonDialog::ShowFont() { Run(Kind::Font); }
void CommonDialog::ShowFolder() { Run(Kind::Folder); }

void CommonDialog::Run(Kind k) {
    DialogRequest r{k, this, std::nullopt};
    auto answer = CurrentUser().Dialog(r);
    if (!answer) {
        if (CancelError) vb::Raise(vb::err::CancelError, "Se eligió Cancelar", "CommonDialog");
        return;
    }
    switch (k) {
        case Kind::Open:
        case Kind::Save: {
            FileName = *answer;
            auto slash = FileName.find_last_of("/\\");
            FileTitle = slash == std::string::npos ? FileName : FileName.substr(slash + 1);
            break;
        }
        case Kind::Color: Color = static_cast<int32_t>(std::strtol(answer->c_str(), nullptr, 10)); break;
        case Kind::Font: FontName = *answer; break;
        case Kind::Folder: FileName = *answer; break;
        case Kind::Printer: break;
    }
}

}  // namespace forms
