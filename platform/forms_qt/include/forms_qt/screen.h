#pragma once
// A person at a screen: every window of the forms layer drawn with Qt widgets
// that mirror its controls, and what the person does turned into the same
// actions the scripted user performs, so that both reach the windows through
// one event path. Nothing here is needed by an unattended run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/user.h"

class QWidget;

namespace forms_qt {

// A display to draw on: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool HasDisplay();

class ScreenUser : public forms::User {
public:
    // Creates the application object on first use.
    ScreenUser();
    ~ScreenUser() override;

    // The modal window shows on screen until it is hidden or unloaded; an error
    // that escaped the window's handlers is raised again here.
    void RunModal(forms::Form& f) override;
    int16_t Answer(forms::Message& m) override;
    std::optional<std::string> Input(forms::InputRequest& r) override;
    std::optional<std::string> Dialog(forms::DialogRequest& r) override;

    // The program's own loop: runs until no window is shown.
    void Run();
    // Brings every shown window's widgets up to date with its controls.
    void Sync();
    // The top-level widget of a shown window and the widget of a control
    // (nullptr when not drawn), for tests and captures.
    QWidget* WindowOf(const forms::Form& f);
    QWidget* WidgetOf(const forms::Control& c);
    // Draws this loaded window even while it is hidden (captures of a window
    // that hides itself once its work is done).
    void DrawHidden(const forms::Form& f);

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

// What a person finds wrong on a loaded window drawn at a screen of the given
// size (controls whose container or tab hides them are not looked at).
struct Census {
    bool drawn = false;           // false: the window is not loaded
    int width = 0, height = 0;    // the window as the screen shows it (pixels)
    int inputs = 0;               // visible text, drop-down, masked and date boxes
    std::vector<std::string> unlabelled;  // of those, no label beside or above
    std::vector<std::string> namesShown;  // a caption, title or tab reading a control's name
    std::vector<std::string> outside;     // not wholly inside the window as shown
    std::vector<std::string> overlapping; // "A / B": two controls drawn over each other
};
Census TakeCensus(forms::Form& f, int screenWidth = 1366, int screenHeight = 768);

// Draws a loaded window into a PNG file off-screen (a hidden one as it stands);
// false with the reason in `error` when the window is not loaded or the file
// cannot be written.
bool Capture(forms::Form& f, const std::string& pngFile, std::string& error);

}  // namespace forms_qt
