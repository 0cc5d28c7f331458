#include "forms_qt/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "forms/form.h"
#include "mirror.h"

namespace forms_qt {

namespace {

std::string Named(const forms::Control& c) {
    return c.Index() >= 0 ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

// A box a person types into or picks from, that needs a label to be understood
// (the window's own composite boxes, amounts and dates, are drawn as line edits).
bool Input(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

QString WithoutAccessKeys(QString s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size()) ++i;
        out += s[i];
    }
    return out;
}

// The texts a widget shows of its own.
QStringList TextsOf(QWidget* w) {
    QStringList out;
    if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) out << WithoutAccessKeys(b->text());
    else if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
    if (auto* t = w->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly))
        for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
    return out;
}

QRect On(QWidget* w, QWidget* top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

}  // namespace

Census TakeCensus(forms::Form& f, int screenWidth, int screenHeight) {
    Census out;
    if (!f.IsLoaded()) return out;
    ScreenUser view;
    view.DrawHidden(f);
    view.Sync();
    QWidget* top = view.WindowOf(f);
    if (!top) return out;
    out.drawn = true;
    // As a screen of that size shows it: as large as it wants, no larger than the screen.
    top->layout()->activate();
    QSize want = top->sizeHint().expandedTo(top->minimumSizeHint());
    if (auto* area = top->findChild<QScrollArea*>()) {
        const QSize body = area->widget()->sizeHint().expandedTo(area->widget()->minimumSize());
        want = want.expandedTo(QSize(body.width(), top->sizeHint().height() - area->sizeHint().height() + body.height()));
    }
    want = want.boundedTo(QSize(screenWidth, screenHeight));
    top->resize(want);
    top->layout()->activate();
    QApplication::processEvents();
    out.width = top->width();
    out.height = top->height();
    QRect seen = top->rect();
    QScrollArea* area = top->findChild<QScrollArea*>();

    std::set<QString> names;
    for (forms::Control* c : f.Controls()) {
        names.insert(Q(c->Name()));
        names.insert(Q(Named(*c)));
    }
    names.insert(Q(f.Name()));
    if (names.count(top->windowTitle())) out.namesShown.push_back("(título) " + S(top->windowTitle()));

    struct Drawn {
        forms::Control* c;
        QWidget* w;
        QRect r;
    };
    std::vector<Drawn> drawn;
    for (forms::Control* c : f.Controls()) {
        QWidget* w = view.WidgetOf(*c);
        if (!w || !w->isVisibleTo(top)) continue;
        drawn.push_back({c, w, On(w, top)});
    }
    if (std::getenv("DORVAN_CENSO_DEBUG"))
        for (const Drawn& d : drawn)
            std::fprintf(stderr, "%s t%d %d,%d %dx%d parent=%s\n", Named(*d.c).c_str(), d.c->TabIndex(), d.r.x(), d.r.y(), d.r.width(),
                         d.r.height(), d.w->parentWidget() ? S(d.w->parentWidget()->objectName()).c_str() : "-");
    for (const Drawn& d : drawn) {
        QRect limit = seen;
        if (area && area->isAncestorOf(d.w)) limit = limit.intersected(On(area->viewport(), top));
        if (!limit.contains(d.r)) out.outside.push_back(Named(*d.c));
        for (const QString& t : TextsOf(d.w))
            if (!t.isEmpty() && names.count(t)) out.namesShown.push_back(Named(*d.c) + ": " + S(t));
    }
    // A label names a box when it stands just left of it on its line, or just above it.
    for (const Drawn& d : drawn) {
        if (!Input(d.w)) continue;
        ++out.inputs;
        bool labelled = false;
        for (const Drawn& l : drawn) {
            auto* label = qobject_cast<QLabel*>(l.w);
            if (!label || label->text().trimmed().isEmpty()) continue;
            const QRect a = l.r, b = d.r;
            const bool sameLine = a.top() < b.bottom() && b.top() < a.bottom();
            const bool leftOf = sameLine && a.right() <= b.left() + 2 && b.left() - a.right() <= 200;
            const bool sameColumn = a.left() < b.right() && b.left() < a.right();
            const bool above = sameColumn && a.bottom() <= b.top() + 2 && b.top() - a.bottom() <= 24;
            if (leftOf || above) {
                labelled = true;
                break;
            }
        }
        if (!labelled) out.unlabelled.push_back(Named(*d.c));
    }
    // A box that continues a labelled box on its line (the parts of an
    // account number) is read under the same label.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Drawn& d : drawn) {
            auto it = std::find(out.unlabelled.begin(), out.unlabelled.end(), Named(*d.c));
            if (it == out.unlabelled.end()) continue;
            for (const Drawn& p : drawn) {
                if (p.c == d.c || !Input(p.w)) continue;
                if (std::find(out.unlabelled.begin(), out.unlabelled.end(), Named(*p.c)) != out.unlabelled.end()) continue;
                const bool sameLine = p.r.top() < d.r.bottom() && d.r.top() < p.r.bottom();
                if (sameLine && p.r.right() <= d.r.left() + 2 && d.r.left() - p.r.right() <= 12) {
                    out.unlabelled.erase(it);
                    changed = true;
                    break;
                }
            }
        }
    }
    // Two controls drawn over each other, one not inside the other.
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn &a = drawn[i], &b = drawn[j];
            if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w)) continue;
            const QRect x = a.r.intersected(b.r);
            if (x.width() > 2 && x.height() > 2) out.overlapping.push_back(Named(*a.c) + " / " + Named(*b.c));
        }
    }
    return out;
}

}  // namespace forms_qt
