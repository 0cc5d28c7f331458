#pragma once
// A person at a screen: every window of the forms layer drawn with Qt widgets
// that mirror its controls, and what the person does turned into the same
// actions the scripted user performs, so that both reach the windows through
// one event path. Nothing here is needed by an unattended run.
#include <memory>
#include <optional>
#include <string>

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

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

// Draws a loaded, shown window into a PNG file off-screen; false with the
// reason in `error` when the window is not shown or the file cannot be written.
bool Capture(forms::Form& f, const std::string& pngFile, std::string& error);

}  // namespace forms_qt
