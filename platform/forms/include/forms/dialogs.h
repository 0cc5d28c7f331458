#pragma once
// Message boxes, input boxes, the Screen object, the event loop and the common
// dialog. Every message and question goes through one presenter: it is handed
// to the current user (a person at a screen, a test script), and with nobody
// there it is written to the message sink (the run log) and answered with the
// first button (Yes where there is one).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

struct Message {
    std::string Prompt;
    int32_t Buttons = vbOKOnly;  // buttons + icon + default button flags
    std::string Title;
    std::string Window;  // the active window's name when it was shown
    int16_t Answer = 0;  // filled once answered

    int32_t ButtonSet() const { return Buttons & 7; }
    int32_t Icon() const { return Buttons & 0x70; }
    // 1-based position of the default button.
    int DefaultButtonNumber() const { return ((Buttons >> 8) & 3) + 1; }
    // The answers its buttons give, in order (vbYes, vbNo ...).
    std::vector<int16_t> Answers() const;
    int16_t DefaultAnswer() const;
};

struct InputRequest {
    std::string Prompt;
    std::string Title;
    std::string Default;
    std::string Window;
    std::optional<std::string> Answer;  // nullopt: cancelled
};

// Answers one of vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo.
int16_t MsgBox(std::string_view prompt, int32_t buttons = vbOKOnly, std::string_view title = {});
// The text entered; "" when cancelled, as the original.
std::string InputBox(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {});

// Where messages go when nobody is in front of the window (the run log).
using MessageSink = std::function<void(const Message&)>;
void SetMessageSink(MessageSink sink);
void WriteToSink(const Message& m);  // stderr when no sink is set
// Every message and question shown since the last Reset, in order.
const std::vector<Message>& ShownMessages();
void ClearShownMessages();

// --- the event loop ---
// Runs what is pending: posted events, then the timers already due. Handlers
// may call it again (re-entry is allowed, as in the original).
void DoEvents();
// Posts work to run on the next turn of the loop.
void Post(std::function<void()> work);
bool HasPending();
// Keystrokes to the active control on the next turn of the loop: plain
// characters, {TAB}, {ENTER}, ~, {ESC}, {BACKSPACE}, {DEL}, {HOME}, {END},
// {LEFT}, {RIGHT}, {UP}, {DOWN}, {F1}..{F12}, + (shift) prefix.
void SendKeys(std::string_view keys, bool wait = false);
// The program's own loop after its first window is shown, for runs without a
// person: posted work and timers run (the clock jumps to the next due timer)
// until every window has closed or nothing is left that could close one.
// Bounded; answers how many windows are still open.
int32_t RunUntilIdle(int32_t maxTicks = 100000);
// Virtual time in milliseconds: timers fire as the clock advances.
int64_t ClockNow();
void AdvanceClock(int64_t ms);
// The time the next enabled timer of a loaded window is due, or -1.
int64_t NextTimerDue();

// The workstation's beep: counted, so that tests can see a refused key.
void Beep();
int64_t BeepCount();

// The Screen object.
class ScreenObject {
public:
    int16_t MousePointer() const;
    void MousePointer(int16_t v);
    Form* ActiveForm() const;
    Control* ActiveControl() const;
    float Width() const { return 15360; }
    float Height() const { return 11520; }
    float TwipsPerPixelX() const { return 15; }
    float TwipsPerPixelY() const { return 15; }
};
extern ScreenObject Screen;

// The common dialog: file open and save, printer, colour and font. Cancel
// raises 32755 when CancelError is set; otherwise it leaves FileName as it was.
class CommonDialog : public Control {
public:
    enum class Kind { Open, Save, Printer, Color, Font, Folder };
    CommonDialog(Form* owner, std::string name);
    std::string FileName;
    std::string FileTitle;
    std::string Filter;
    int16_t FilterIndex = 1;
    std::string InitDir;
    std::string DialogTitle;
    std::string DefaultExt;
    int32_t Flags = 0;
    bool CancelError = false;
    int16_t Copies = 1;
    bool PrinterDefault = true;
    int32_t Color = 0;
    std::string FontName;
    double FontSize = 0;
    void ShowOpen();
    void ShowSave();
    void ShowPrinter();
    void ShowColor();
    void ShowFont();
    // The shell's folder dialog: the chosen folder in FileName.
    void ShowFolder();
    bool HasTabIndex() const override { return false; }

private:
    void Run(Kind k);
};

// What a user answers to a common dialog: a file name (or printer name), or
// nullopt to cancel.
struct DialogRequest {
    CommonDialog::Kind Kind;
    CommonDialog* Dialog;
    std::optional<std::string> Answer;
};

}  // namespace forms
