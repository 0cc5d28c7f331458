#pragma once
// The widgets that mirror the open windows, and the filter that turns a
// person's keys and clicks into the scripted user's actions.
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/form.h"
#include "forms/user.h"

class QWidget;
class QAction;
class QKeyEvent;
class QMouseEvent;

namespace forms_qt {

// Twips to pixels at 96 dots per inch.
inline int Px(float twips) { return static_cast<int>(twips / 15.0f + 0.5f); }

QString Q(const std::string& s);
std::string S(const QString& s);

class Mirrors : public QObject {
public:
    explicit Mirrors(forms::ScriptedUser& actor);
    ~Mirrors() override;

    // Builds the windows newly shown, updates every drawn one from its
    // controls, drops those no longer loaded, and puts the focus where the
    // windows have it.
    void Sync();
    QWidget* WindowOf(const forms::Form* f) const;
    QWidget* WidgetOf(const forms::Control* c) const;
    // Runs one action of the person; a script error (a control out of reach)
    // beeps, any other error is kept for the loop to raise.
    void Perform(const std::function<void()>& action);
    std::exception_ptr TakeError();
    // A loaded window drawn although hidden (a capture of a window that hides
    // itself once it has done its work).
    void DrawHidden(const forms::Form* f) { hidden_ = f; }

    bool eventFilter(QObject* o, QEvent* e) override;

    struct Entry;
    struct Window;

private:
    void Build(forms::Form& f);
    QWidget* Make(Window& w, forms::Control& c, QWidget* parent);
    void LayOut(Window& w, QWidget* host, forms::Control* container, int16_t tab);
    void Update(Window& w);
    void UpdateEntry(Entry& e);
    void Watch(QObject* o, Entry* e);
    bool Key(forms::Form& f, QKeyEvent* k);
    bool Mouse(Entry& e, QObject* o, QMouseEvent* m, bool dbl, bool release);

    forms::ScriptedUser& actor_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::map<QObject*, Entry*> byObject_;
    std::map<QObject*, Window*> byTop_;
    std::exception_ptr error_;
    const forms::Form* hidden_ = nullptr;
};

}  // namespace forms_qt
