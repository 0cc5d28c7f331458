#pragma once
// What the layer's own files share: the window bookkeeping, the application
// state (open windows, active window, event loop, clock) and the key dispatch.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/dialogs.h"
#include "forms/form.h"

namespace forms {

class Timer;
class User;

struct MemberRef {
    std::function<vb::Variant()> get;
    std::function<void(const vb::Variant&)> set;
};

struct FormState {
    std::string caption, tag, icon;
    bool visible = false, enabled = true, keyPreview = false;
    float left = 0, top = 0, width = 4800, height = 3600;
    int32_t backColor = vbButtonFace;
    int16_t mousePointer = 0, windowState = 0;
    bool designing = true;   // until the first load or the registry hands it out
    bool initialized = false;
    bool loaded = false;
    bool loading = false;
    bool unloading = false;
    bool modal = false;
    Control* active = nullptr;
    std::vector<Control*> controls;
    std::vector<ControlArrayBase*> arrays;
    std::vector<std::unique_ptr<Control>> owned;  // made by the layer for the window (labels of boxes)
    std::map<std::string, MemberRef, std::less<>> members;
    std::weak_ptr<Form> self;  // set when the instance is shared
    struct Design {
        std::string caption, tag, icon;
        bool enabled = true, keyPreview = false;
        float left = 0, top = 0, width = 0, height = 0;
        int32_t backColor = 0;
        int16_t windowState = 0;
    } design;
};

// Operations on windows that controls and users need.
struct FormOps {
    static void FinishDesign(Form& f);
    static void Initialize(Form& f);
    static void Activate(Form& f);
    static void Deactivate(Form& f);
    static void KeyDown(Form& f, int16_t& code, int16_t shift) { f.Form_KeyDown(code, shift); }
    static void KeyPress(Form& f, int16_t& ascii) { f.Form_KeyPress(ascii); }
    static void KeyUp(Form& f, int16_t& code, int16_t shift) { f.Form_KeyUp(code, shift); }
    static void Terminate(Form& f) { f.Form_Terminate(); }
    static void Click(Form& f) { f.Form_Click(); }
    static void LoadHandler(Form& f) { f.Form_Load(); }
    static void QueryUnload(Form& f, int16_t& c, int16_t m) { f.Form_QueryUnload(c, m); }
    static void UnloadHandler(Form& f, int16_t& c) { f.Form_Unload(c); }
};

namespace app {
struct State {
    // First, so that it is destroyed last: a window still loaded at exit
    // unregisters its timers while the other members are torn down.
    std::vector<Timer*> timers;
    std::vector<Form*> open;                      // loaded windows, oldest first
    std::vector<std::shared_ptr<Form>> keepOpen;  // shared windows kept alive while loaded
    std::vector<std::shared_ptr<Form>> releasing; // dropped while their handlers may still run
    std::map<std::string, std::shared_ptr<Form>, std::less<>> defaults;
    Form* active = nullptr;
    std::vector<Form*> modalStack;
    std::deque<std::function<void()>> posted;
    int64_t clock = 0;
    int16_t mousePointer = 0;
    std::vector<Message> shown;
    MessageSink sink;
    std::shared_ptr<User> user;
    int depth = 0;  // events being dispatched; windows are released only outside them
};
State& Get();
void AddOpen(Form& f);
void RemoveOpen(Form& f);
void FlushReleased();
// Marks a dispatch in progress; the outermost one releases dropped windows at its end.
struct Busy {
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};
}  // namespace app

// Focus and keys.
// Moves the focus to target with Validate, LostFocus and GotFocus; false when
// a Validate cancelled.
bool MoveFocus(Form& f, Control* target);
// The next (or previous) control in tab order that can take the focus.
Control* NextInTabOrder(Form& f, Control* from, bool forward);
// A key as a person presses it on the active window.
void DispatchKey(int16_t keyCode, int16_t shift, int16_t keyAscii);
// The character code a key gives (0 for none), as a keyboard with no modifiers.
int16_t AsciiOfKey(int16_t keyCode, int16_t shift);

// Text helpers: UTF-8 by characters, Windows-1252 key codes.
namespace text {
std::vector<std::string> Chars(const std::string& s);
int32_t Length(const std::string& s);
std::string Join(const std::vector<std::string>& chars, size_t from, size_t to);
std::string FromAnsi(int16_t code);  // a KeyAscii code as a UTF-8 character
int16_t ToAnsi(const std::string& ch);  // one UTF-8 character as its Windows-1252 code ('?' when none)
std::string Upper(const std::string& s);
int CompareNoCase(const std::string& a, const std::string& b);
}  // namespace text

[[noreturn]] void RaiseInvalidValue(const std::string& what);

}  // namespace forms
