#include "mirror.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/data.h"
#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/lists.h"

namespace forms_qt {

using namespace forms;

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

namespace {

// A label shows its caption without the access-key marks ("&&" is one "&").
QString Plain(const std::string& caption) {
    QString out;
    QString in = Q(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&' && i + 1 < in.size()) ++i;
        out += in[i];
    }
    return out;
}

// The kinds a window draws no widget for: they have no face of their own, or
// the window's frame holds them (menus).
bool Faceless(const Control& c) {
    return dynamic_cast<const Timer*>(&c) || dynamic_cast<const ImageList*>(&c) ||
           dynamic_cast<const CommonDialog*>(&c) || dynamic_cast<const Menu*>(&c) ||
           dynamic_cast<const DataControl*>(&c);
}

// A box a label names when the label stands just before it in tab order.
bool Field(const Control& c) {
    return dynamic_cast<const TextBox*>(&c) || dynamic_cast<const ComboBox*>(&c) ||
           dynamic_cast<const MaskEdBox*>(&c) || dynamic_cast<const DTPicker*>(&c) ||
           dynamic_cast<const ListControl*>(&c) ||
           (c.Focusable() && !dynamic_cast<const CommandButton*>(&c) && !dynamic_cast<const CheckBox*>(&c) &&
            !dynamic_cast<const OptionButton*>(&c) && !dynamic_cast<const Frame*>(&c) &&
            !dynamic_cast<const PictureBox*>(&c) && c.HasTabIndex() &&
            !dynamic_cast<const TabStrip*>(&c) && !dynamic_cast<const SSTab*>(&c) &&
            !dynamic_cast<const Label*>(&c));
}

bool Placed(const Control& c) { return c.Look().Left != 0 || c.Look().Top != 0; }

int16_t ShiftOf(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// The toolkit's key code of a Qt key (0: a key the windows never hear alone).
int16_t KeyCodeOf(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<int16_t>(vbKeyF1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Delete: return vbKeyDelete;
        case Qt::Key_Insert: return vbKeyInsert;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_PageUp: return vbKeyPageUp;
        case Qt::Key_PageDown: return vbKeyPageDown;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_Plus: return keypad ? vbKeyAdd : 0;
        case Qt::Key_Minus: return keypad ? vbKeySubtract : 0;
        default: return 0;
    }
}

template <class W>
W* As(QWidget* w) {
    return dynamic_cast<W*>(w);
}

}  // namespace

// One mirrored control. `items` keeps what a list or grid showed last, so that
// an unchanged list is not rebuilt (the person's scroll position stays).
struct Mirrors::Entry {
    Window* win = nullptr;
    Control* c = nullptr;
    QWidget* w = nullptr;
    bool absolute = false;  // placed by its own position in its container
    QStringList items;
    QTabWidget* pages = nullptr;  // a tabbed dialog's pages
    std::vector<QAction*> actions;  // a toolbar's buttons
};

struct Mirrors::Window {
    Form* f = nullptr;
    std::vector<Control*> controls;  // as built: a new or dropped control rebuilds
    QWidget* top = nullptr;
    QWidget* body = nullptr;
    bool absolute = false;
    bool modal = false;
    std::vector<std::unique_ptr<Entry>> entries;
    std::map<const Control*, Entry*> byControl;
    std::vector<std::pair<QAction*, Menu*>> menus;
};

Mirrors::Mirrors(ScriptedUser& actor) : actor_(actor) {}

Mirrors::~Mirrors() {
    for (auto& w : windows_) delete w->top;
}

QWidget* Mirrors::WindowOf(const Form* f) const {
    for (auto& w : windows_)
        if (w->f == f) return w->top;
    return nullptr;
}

QWidget* Mirrors::WidgetOf(const Control* c) const {
    for (auto& w : windows_) {
        auto it = w->byControl.find(c);
        if (it != w->byControl.end()) return it->second->w;
    }
    return nullptr;
}

std::exception_ptr Mirrors::TakeError() {
    auto e = error_;
    error_ = nullptr;
    return e;
}

void Mirrors::Perform(const std::function<void()>& action) {
    try {
        action();
    } catch (const ScriptError&) {
        // Out of the person's reach (a modal window covers it, it went away): the workstation beeps.
        QApplication::beep();
    } catch (...) {
        if (!error_) error_ = std::current_exception();
    }
    Sync();
}

void Mirrors::Watch(QObject* o, Entry* e) {
    o->installEventFilter(this);
    byObject_[o] = e;
}

// ---------------------------------------------------------------- building

QWidget* Mirrors::Make(Window& win, Control& c, QWidget* parent) {
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.win = &win;
    e.c = &c;
    QWidget* w = nullptr;
    if (auto* t = dynamic_cast<TextBox*>(&c)) {
        if (t->MultiLine()) {
            auto* p = new QPlainTextEdit(parent);
            Watch(p->viewport(), &e);
            w = p;
        } else {
            w = new QLineEdit(parent);
        }
    } else if (dynamic_cast<MaskEdBox*>(&c) || dynamic_cast<DTPicker*>(&c)) {
        w = new QLineEdit(parent);
    } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
        auto* p = new QPushButton(parent);
        p->setAutoDefault(false);
        (void)b;
        w = p;
    } else if (dynamic_cast<CheckBox*>(&c)) {
        auto* p = new QCheckBox(parent);
        p->setTristate(true);
        w = p;
    } else if (dynamic_cast<OptionButton*>(&c)) {
        auto* p = new QRadioButton(parent);
        p->setAutoExclusive(false);
        w = p;
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        auto* p = new QComboBox(parent);
        p->setEditable(cb->Style() != 2);
        if (p->lineEdit()) Watch(p->lineEdit(), &e);
        QObject::connect(p, qOverload<int>(&QComboBox::activated), this, [this, cb](int i) {
            Perform([&] { actor_.choose(*cb, static_cast<int32_t>(i)); });
        });
        w = p;
    } else if (dynamic_cast<ListControl*>(&c)) {
        auto* p = new QListWidget(parent);
        Watch(p->viewport(), &e);
        w = p;
    } else if (auto* lv = dynamic_cast<ListView*>(&c)) {
        auto* p = new QTreeWidget(parent);
        p->setRootIsDecorated(false);
        (void)lv;
        Watch(p->viewport(), &e);
        w = p;
    } else if (dynamic_cast<TreeView*>(&c)) {
        auto* p = new QTreeWidget(parent);
        p->setHeaderHidden(true);
        Watch(p->viewport(), &e);
        w = p;
    } else if (dynamic_cast<FlexGrid*>(&c) || dynamic_cast<DataGrid*>(&c)) {
        auto* p = new QTableWidget(parent);
        p->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (dynamic_cast<FlexGrid*>(&c)) {
            p->horizontalHeader()->hide();
        }
        p->verticalHeader()->hide();
        Watch(p->viewport(), &e);
        w = p;
    } else if (auto* tb = dynamic_cast<Toolbar*>(&c)) {
        auto* p = new QToolBar(parent);
        for (int16_t i = 1; i <= tb->ButtonCount(); ++i) {
            ToolbarButton& b = tb->Buttons(i);
            if (b.Style == tbrSeparator) {
                e.actions.push_back(p->addSeparator());
                continue;
            }
            QAction* a = p->addAction(Q(b.Caption.empty() ? (b.ToolTipText.empty() ? b.Key : b.ToolTipText) : b.Caption));
            a->setCheckable(b.Style == tbrCheck || b.Style == tbrButtonGroup);
            QObject::connect(a, &QAction::triggered, this, [this, tb, i] {
                Perform([&] { actor_.clickButton(*tb, i); });
            });
            e.actions.push_back(a);
        }
        w = p;
    } else if (dynamic_cast<StatusBar*>(&c)) {
        auto* p = new QStatusBar(parent);
        p->setSizeGripEnabled(false);
        w = p;
    } else if (dynamic_cast<ProgressBar*>(&c)) {
        w = new QProgressBar(parent);
    } else if (auto* ts = dynamic_cast<TabStrip*>(&c)) {
        auto* p = new QTabBar(parent);
        p->setFocusPolicy(Qt::StrongFocus);
        (void)ts;
        w = p;
    } else if (auto* st = dynamic_cast<SSTab*>(&c)) {
        auto* box = new QWidget(parent);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        e.pages = new QTabWidget(box);
        v->addWidget(e.pages);
        Watch(e.pages->tabBar(), &e);
        for (int16_t i = 0; i < st->Tabs(); ++i) {
            auto* page = new QWidget(e.pages);
            e.pages->addTab(page, Plain(st->TabCaption(i)));
            LayOut(win, page, &c, i);
        }
        // Controls placed on the dialog itself, not on a tab, show under every tab.
        bool common = std::any_of(win.f->Controls().begin(), win.f->Controls().end(), [&](Control* k) {
            return k->Container() == &c && k->ContainerTab() < 0 && !Faceless(*k);
        });
        if (common) {
            auto* under = new QWidget(box);
            v->addWidget(under);
            LayOut(win, under, &c, -1);
        }
        w = box;
    } else if (dynamic_cast<Frame*>(&c) ||
               (dynamic_cast<PictureBox*>(&c) &&
                std::any_of(win.f->Controls().begin(), win.f->Controls().end(),
                            [&](Control* k) { return k->Container() == &c; }))) {
        auto* g = new QGroupBox(parent);
        // A panel raised over others hides what lies under it.
        g->setAutoFillBackground(true);
        LayOut(win, g, &c, -1);
        w = g;
    } else if (c.Focusable() && !dynamic_cast<Label*>(&c) && !dynamic_cast<PictureBox*>(&c)) {
        // A window's own composite box (an amount or a date box): it shows
        // what it displays, and the keys typed reach it through the window.
        w = new QLineEdit(parent);
    } else {
        // Labels, images and picture boxes without children.
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        w = l;
    }
    w->setObjectName(Q(c.Index() >= 0 ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name()));
    Watch(w, &e);
    e.w = w;
    win.byControl[&c] = &e;
    win.entries.push_back(std::move(entry));
    return w;
}

// Where the window gives every control of a container a position (those it
// hides when the window is drawn aside), the positions hold (twips, 15 to a
// pixel), in its container's own coordinates. Elsewhere the controls go in tab
// order down two columns: a label beside the box that follows it, boxes the
// window placed side by side on one line, every other control across both
// columns, consecutive option and check boxes side by side, and the
// container's buttons in rows of up to six at its foot.
void Mirrors::LayOut(Window& win, QWidget* host, Control* container, int16_t tab) {
    std::vector<Control*> kids;
    for (Control* k : win.f->Controls()) {
        if (k->Container() != container || Faceless(*k)) continue;
        if (container && dynamic_cast<SSTab*>(container) && k->ContainerTab() != tab) continue;
        // The window's own toolbars and status bars sit on its frame.
        if (!container && (dynamic_cast<Toolbar*>(k) || dynamic_cast<StatusBar*>(k))) continue;
        kids.push_back(k);
    }
    // A label that names a box reads just before it, wherever its own tab position is.
    auto key = [](Control* k) -> int {
        if (auto* l = dynamic_cast<Label*>(k); l && l->LabelOf()) return l->LabelOf()->Look().TabIndex * 2 - 1;
        return k->HasTabIndex() ? k->Look().TabIndex * 2 : 65535;
    };
    std::stable_sort(kids.begin(), kids.end(), [&](Control* a, Control* b) { return key(a) < key(b); });
    if (kids.empty()) return;
    // Controls hidden when the window is drawn (scratch lists, panels shown on
    // demand) do not decide how the others are laid out.
    const bool absolute = std::all_of(kids.begin(), kids.end(), [](Control* k) { return Placed(*k) || !k->Look().Visible; }) &&
                          std::any_of(kids.begin(), kids.end(), [](Control* k) { return Placed(*k); });
    if (!container) win.absolute = absolute;
    if (absolute) {
        int right = 0, bottom = 0;
        for (Control* k : kids) {
            Make(win, *k, host);
            win.byControl[k]->absolute = true;
            right = std::max(right, Px(k->Look().Left + k->Look().Width));
            bottom = std::max(bottom, Px(k->Look().Top + k->Look().Height));
        }
        if (container) host->setMinimumSize(std::max(right, Px(container->Look().Width)) + 4,
                                            std::max(bottom, Px(container->Look().Height)) + 4);
        return;
    }
    // Each row: a label and its box, a box alone (second column), or one item across both.
    struct Row {
        QWidget* label = nullptr;
        QWidget* box = nullptr;
        QLayout* line = nullptr;
        bool across = false;
    };
    std::vector<Row> rows;
    auto buttons = std::make_unique<QGridLayout>();
    int nButtons = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Control* k = kids[i];
        if (dynamic_cast<CommandButton*>(k)) {
            buttons->addWidget(Make(win, *k, host), nButtons / 6, nButtons % 6);
            ++nButtons;
            continue;
        }
        Row r;
        // Boxes the window placed side by side (one Top, growing Left) share a line.
        // (a hidden one among them keeps its place in the line, whatever its Left).
        auto sideBySide = [&](size_t from) {
            size_t to = from + 1;
            float left = kids[from]->Look().Left;
            while (to < kids.size() && Field(*kids[from]) && Placed(*kids[from]) && Field(*kids[to]) &&
                   Placed(*kids[to]) && kids[to]->Look().Top == kids[from]->Look().Top &&
                   (!kids[to]->Look().Visible || kids[to]->Look().Left > left)) {
                if (kids[to]->Look().Visible) left = kids[to]->Look().Left;
                ++to;
            }
            return to;
        };
        auto lineOf = [&](size_t from, size_t to) {
            auto* line = new QHBoxLayout;
            for (size_t j = from; j < to; ++j) {
                QWidget* b = Make(win, *kids[j], host);
                b->setMinimumWidth(std::min(Px(kids[j]->Look().Width), 400));
                line->addWidget(b);
            }
            line->addStretch(1);
            return line;
        };
        if (dynamic_cast<Label*>(k) && i + 1 < kids.size() && Field(*kids[i + 1]) && sideBySide(i + 1) > i + 2) {
            r.label = Make(win, *k, host);
            const size_t to = sideBySide(i + 1);
            r.line = lineOf(i + 1, to);
            i = to - 1;
        } else if (Field(*k) && sideBySide(i) > i + 1) {
            const size_t to = sideBySide(i);
            r.line = lineOf(i, to);
            i = to - 1;
        } else if (dynamic_cast<Label*>(k) && i + 1 < kids.size() &&
                   (Field(*kids[i + 1]) ||
                    (dynamic_cast<Label*>(kids[i + 1]) && !static_cast<Label*>(kids[i + 1])->LabelOf()))) {
            r.label = Make(win, *k, host);
            r.box = Make(win, *kids[++i], host);
        } else if (dynamic_cast<OptionButton*>(k) || dynamic_cast<CheckBox*>(k)) {
            auto* line = new QHBoxLayout;
            while (i < kids.size() && (dynamic_cast<OptionButton*>(kids[i]) || dynamic_cast<CheckBox*>(kids[i])))
                line->addWidget(Make(win, *kids[i++], host));
            --i;
            line->addStretch(1);
            r.line = line;
        } else if (Field(*k) && !dynamic_cast<ListBox*>(k)) {
            r.box = Make(win, *k, host);
            r.box->setMinimumWidth(std::min(Px(k->Look().Width), 400));
            if (dynamic_cast<QAbstractScrollArea*>(r.box))
                r.box->setMaximumHeight(std::clamp(Px(k->Look().Height), 50, 200));
        } else {
            r.box = Make(win, *k, host);
            r.across = true;
            // A list or grid takes the height the window gave it, within reason, not Qt's default.
            if (dynamic_cast<QAbstractScrollArea*>(r.box) || dynamic_cast<ListBox*>(k))
                r.box->setMaximumHeight(std::clamp(Px(k->Look().Height), 80, 240));
        }
        rows.push_back(r);
    }
    // A long container reads down one column, then the next (at most three),
    // so that a large window still fits a screen. A container the window gave
    // a place and a size starts a new column where the next row would not fit
    // its height (at most four columns).
    constexpr size_t kRowsPerColumn = 16;
    std::vector<size_t> starts;  // the first row of each column
    int avail = 0;
    if (container && Placed(*container)) {
        avail = Px(container->Look().Height) - 36 - (nButtons ? 36 * ((nButtons + 5) / 6) : 0);
        if (dynamic_cast<SSTab*>(container)) avail -= 30;
    }
    if (avail > 0) {
        auto heightOf = [](const Row& r) {
            int h = 0;
            auto take = [&](QWidget* w) {
                if (w && !w->isHidden()) h = std::max(h, std::min(w->sizeHint().height(), w->maximumHeight()));
            };
            take(r.label);
            take(r.box);
            if (r.line) h = std::max(h, r.line->sizeHint().height());
            return h + 6;
        };
        int used = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const int h = heightOf(rows[i]);
            if (starts.empty() || (used + h > avail && starts.size() < 4)) {
                starts.push_back(i);
                used = 0;
            }
            used += h;
        }
    } else {
        const size_t columns = std::min<size_t>(3, (rows.size() + kRowsPerColumn - 1) / kRowsPerColumn);
        const size_t perColumn = columns ? (rows.size() + columns - 1) / columns : 1;
        for (size_t i = 0; i < rows.size(); i += perColumn) starts.push_back(i);
    }
    auto* outer = new QVBoxLayout(host);
    auto* sides = new QHBoxLayout;
    outer->addLayout(sides, 1);
    QGridLayout* grid = nullptr;
    int row = 0, gridRows = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (std::find(starts.begin(), starts.end(), i) != starts.end()) {
            // Each column keeps its own row heights.
            if (grid) grid->setRowStretch(gridRows, 1);
            grid = new QGridLayout;
            grid->setColumnStretch(1, 1);
            sides->addLayout(grid, 1);
            row = 0;
        }
        const Row& r = rows[i];
        gridRows = row + 1;
        if (r.line && r.label) {
            grid->addWidget(r.label, row, 0);
            grid->addLayout(r.line, row, 1);
        } else if (r.line) grid->addLayout(r.line, row, 0, 1, 2);
        else if (r.across) grid->addWidget(r.box, row, 0, 1, 2);
        else {
            if (r.label) grid->addWidget(r.label, row, 0);
            grid->addWidget(r.box, row, 1);
        }
        ++row;
    }
    if (grid) grid->setRowStretch(gridRows, 1);
    if (nButtons) {
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        line->addLayout(buttons.release());
        outer->addLayout(line);
    }
}

void Mirrors::Build(Form& f) {
    auto win = std::make_unique<Window>();
    Window& w = *win;
    w.f = &f;
    w.controls = f.Controls();
    w.top = new QWidget(nullptr, Qt::Window);
    w.top->setObjectName(Q(f.Name()));
    w.top->installEventFilter(this);
    byTop_[w.top] = &w;
    auto* outer = new QVBoxLayout(w.top);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Menus: a menu that is no array element heads a menu of the bar; the
    // elements of menu arrays that follow it are its items.
    QMenuBar* bar = nullptr;
    QMenu* current = nullptr;
    for (Control* c : f.Controls()) {
        auto* m = dynamic_cast<Menu*>(c);
        if (!m) continue;
        if (!bar) {
            bar = new QMenuBar(w.top);
            outer->setMenuBar(bar);
        }
        if (m->Index() < 0 && !dynamic_cast<Menu*>(m->Container())) {
            current = bar->addMenu(Q(m->Caption()));
            w.menus.emplace_back(current->menuAction(), m);
            continue;
        }
        QAction* a = current ? current->addAction(Q(m->Caption())) : bar->addAction(Q(m->Caption()));
        QObject::connect(a, &QAction::triggered, this, [this, m] { Perform([&] { actor_.click(*m); }); });
        w.menus.emplace_back(a, m);
    }
    for (Control* c : f.Controls())
        if (!c->Container() && dynamic_cast<Toolbar*>(c)) outer->addWidget(Make(w, *c, w.top));
    // A window larger than the screen scrolls inside its frame.
    auto* scroll = new QScrollArea(w.top);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    w.body = new QWidget;
    scroll->setWidget(w.body);
    outer->addWidget(scroll, 1);
    LayOut(w, w.body, nullptr, -1);
    for (Control* c : f.Controls())
        if (!c->Container() && dynamic_cast<StatusBar*>(c)) outer->addWidget(Make(w, *c, w.top));
    if (w.absolute) {
        // The window's size counts its border and title bar.
        w.body->setMinimumSize(std::max(Px(f.Width()) - 16, 80), std::max(Px(f.Height()) - 38, 40));
    }
    windows_.push_back(std::move(win));
}

// ---------------------------------------------------------------- updating

void Mirrors::UpdateEntry(Entry& e) {
    Control& c = *e.c;
    QWidget* w = e.w;
    const ControlLook& look = c.Look();
    QSignalBlocker block(w);
    if (e.absolute) w->setGeometry(Px(look.Left), Px(look.Top), Px(look.Width), Px(look.Height));
    const auto* label = dynamic_cast<const Label*>(&c);
    const bool visible = look.Visible && !(label && label->LabelOf() && !label->LabelOf()->Look().Visible);
    w->setVisible(visible);
    w->setEnabled(look.Enabled);
    w->setToolTip(Q(look.ToolTipText));
    if (!visible) return;
    if (auto* t = dynamic_cast<TextBox*>(&c)) {
        QString text = Q(t->Text());
        if (auto* p = As<QPlainTextEdit>(w)) {
            if (p->toPlainText() != text) p->setPlainText(text);
            p->setReadOnly(t->Locked());
            return;
        }
        auto* l = As<QLineEdit>(w);
        if (l->text() != text) l->setText(text);
        l->setEchoMode(t->PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        l->setReadOnly(t->Locked());
        l->setAlignment(t->Alignment() == 1 ? Qt::AlignRight : t->Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        if (t->SelLength() > 0) l->setSelection(t->SelStart(), t->SelLength());
        else l->setCursorPosition(t->SelStart());
    } else if (auto* m = dynamic_cast<MaskEdBox*>(&c)) {
        auto* l = As<QLineEdit>(w);
        if (l->text() != Q(m->Text())) l->setText(Q(m->Text()));
        l->setCursorPosition(m->SelStart());
    } else if (auto* d = dynamic_cast<DTPicker*>(&c)) {
        As<QLineEdit>(w)->setText(Q(d->Displayed()));
    } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
        auto* p = As<QPushButton>(w);
        p->setText(Q(b->Caption()));
        p->setDefault(b->Default());
    } else if (auto* k = dynamic_cast<CheckBox*>(&c)) {
        auto* p = As<QCheckBox>(w);
        p->setText(Q(k->Caption()));
        p->setCheckState(k->Value() == 1 ? Qt::Checked : k->Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (auto* o = dynamic_cast<OptionButton*>(&c)) {
        auto* p = As<QRadioButton>(w);
        p->setText(Q(o->Caption()));
        p->setChecked(o->Value());
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        auto* p = As<QComboBox>(w);
        QStringList items;
        for (int32_t i = 0; i < cb->ListCount(); ++i) items << Q(cb->List(i));
        if (items != e.items) {
            p->clear();
            p->addItems(items);
            e.items = items;
        }
        p->setCurrentIndex(cb->ListIndex());
        if (p->lineEdit() && p->lineEdit()->text() != Q(cb->Text())) p->lineEdit()->setText(Q(cb->Text()));
    } else if (auto* l = dynamic_cast<ListControl*>(&c)) {
        auto* p = As<QListWidget>(w);
        auto* lb = dynamic_cast<ListBox*>(&c);
        QStringList items;
        for (int32_t i = 0; i < l->ListCount(); ++i) items << Q(l->List(i));
        if (items != e.items) {
            p->clear();
            p->addItems(items);
            e.items = items;
        }
        p->setSelectionMode(lb && lb->MultiSelect() ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
        for (int32_t i = 0; i < p->count(); ++i) {
            QListWidgetItem* it = p->item(i);
            if (lb && lb->Style() == 1) {
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                it->setCheckState(lb->Selected(i) ? Qt::Checked : Qt::Unchecked);
            } else if (lb && lb->MultiSelect()) {
                it->setSelected(lb->Selected(i));
            }
        }
        if (!lb || (!lb->MultiSelect() && lb->Style() != 1)) p->setCurrentRow(l->ListIndex());
    } else if (auto* lv = dynamic_cast<ListView*>(&c)) {
        auto* p = As<QTreeWidget>(w);
        QStringList heads;
        for (int16_t i = 1; i <= lv->ColumnCount(); ++i) heads << Q(lv->Column(i).Text);
        QStringList items = heads;
        items << QStringLiteral("\x1f");
        for (int32_t i = 1; i <= lv->ItemCount(); ++i) {
            ListItem& it = lv->Item(i);
            QString row = Q(it.Text);
            for (const auto& s : it.AllSubItems()) row += QChar(u'\x1e') + Q(s);
            items << row;
        }
        if (items != e.items) {
            p->clear();
            p->setColumnCount(std::max<int>(1, lv->ColumnCount()));
            p->setHeaderLabels(heads);
            p->setHeaderHidden(heads.isEmpty());
            for (int16_t i = 1; i <= lv->ColumnCount(); ++i) p->setColumnWidth(i - 1, Px(lv->Column(i).Width));
            for (int32_t i = 1; i <= lv->ItemCount(); ++i) {
                ListItem& it = lv->Item(i);
                QStringList cells{Q(it.Text)};
                for (const auto& s : it.AllSubItems()) cells << Q(s);
                p->addTopLevelItem(new QTreeWidgetItem(cells));
            }
            e.items = items;
        }
        for (int32_t i = 1; i <= lv->ItemCount() && i <= p->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = p->topLevelItem(i - 1);
            it->setSelected(lv->Item(i).Selected);
            if (lv->Checkboxes()) it->setCheckState(0, lv->Item(i).Checked ? Qt::Checked : Qt::Unchecked);
        }
    } else if (auto* tv = dynamic_cast<TreeView*>(&c)) {
        auto* p = As<QTreeWidget>(w);
        QStringList items;
        for (int32_t i = 1; i <= tv->NodeCount(); ++i) {
            Node& n = tv->NodeAt(i);
            items << Q(n.Text) + QChar(u'\x1e') + QString::number(n.Parent() ? n.Parent()->Index() : 0);
        }
        if (items != e.items) {
            p->clear();
            std::function<void(const Node*, QTreeWidgetItem*)> add = [&](const Node* parent, QTreeWidgetItem* into) {
                for (Node* n : tv->ChildrenOf(parent)) {
                    auto* it = new QTreeWidgetItem(QStringList{Q(n->Text)});
                    it->setData(0, Qt::UserRole, n->Index());
                    if (into) into->addChild(it);
                    else p->addTopLevelItem(it);
                    add(n, it);
                }
            };
            add(nullptr, nullptr);
            e.items = items;
        }
        for (QTreeWidgetItemIterator it(p); *it; ++it) {
            Node& n = tv->NodeAt((*it)->data(0, Qt::UserRole).toInt());
            (*it)->setExpanded(n.Expanded());
            (*it)->setSelected(tv->SelectedItem() == &n);
        }
    } else if (auto* g = dynamic_cast<FlexGrid*>(&c)) {
        auto* p = As<QTableWidget>(w);
        if (p->rowCount() != g->Rows()) p->setRowCount(g->Rows());
        if (p->columnCount() != g->Cols()) p->setColumnCount(g->Cols());
        for (int32_t col = 0; col < g->Cols(); ++col) p->setColumnWidth(col, Px(g->ColWidth(col)));
        for (int32_t r = 0; r < g->Rows(); ++r) {
            for (int32_t col = 0; col < g->Cols(); ++col) {
                QString text = Q(g->TextMatrix(r, col));
                QTableWidgetItem* it = p->item(r, col);
                if (!it) {
                    it = new QTableWidgetItem;
                    if (r < g->FixedRows() || col < g->FixedCols()) it->setBackground(QApplication::palette().button());
                    p->setItem(r, col, it);
                }
                if (it->text() != text) it->setText(text);
            }
        }
        if (g->Rows() > 0 && g->Cols() > 0) p->setCurrentCell(g->Row(), g->Col());
    } else if (auto* dg = dynamic_cast<DataGrid*>(&c)) {
        auto* p = As<QTableWidget>(w);
        QStringList heads;
        for (int16_t i = 0; i < dg->ColumnCount(); ++i) heads << Q(dg->Columns(i).Caption);
        p->setColumnCount(dg->ColumnCount());
        p->setHorizontalHeaderLabels(heads);
        for (int16_t i = 0; i < dg->ColumnCount(); ++i) p->setColumnHidden(i, !dg->Columns(i).Visible);
        p->setRowCount(dg->RowCount());
        for (int32_t r = 0; r < dg->RowCount(); ++r) {
            for (int16_t col = 0; col < dg->ColumnCount(); ++col) {
                QString text = Q(dg->CellText(r, col));
                QTableWidgetItem* it = p->item(r, col);
                if (!it) p->setItem(r, col, it = new QTableWidgetItem);
                if (it->text() != text) it->setText(text);
            }
        }
        if (dg->Row() >= 0) p->setCurrentCell(dg->Row(), std::max<int>(dg->Col(), 0));
    } else if (auto* tb = dynamic_cast<Toolbar*>(&c)) {
        for (int16_t i = 1; i <= tb->ButtonCount() && i <= static_cast<int16_t>(e.actions.size()); ++i) {
            ToolbarButton& b = tb->Buttons(i);
            QAction* a = e.actions[static_cast<size_t>(i - 1)];
            QSignalBlocker ab(a);
            a->setVisible(b.Visible);
            a->setEnabled(b.Enabled);
            a->setToolTip(Q(b.ToolTipText));
            if (a->isCheckable()) a->setChecked(b.Value != 0);
        }
    } else if (auto* sb = dynamic_cast<StatusBar*>(&c)) {
        auto* p = As<QStatusBar>(w);
        QStringList items;
        if (sb->Style == 1) {
            items << Q(sb->SimpleText);
        } else {
            for (int16_t i = 1; i <= sb->PanelCount(); ++i) items << Q(sb->Panels(i).Text);
        }
        if (items != e.items) {
            for (QLabel* l : p->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
            for (int i = 0; i < items.size(); ++i) {
                auto* l = new QLabel(items[i], p);
                l->setObjectName(QString::number(i + 1));
                if (sb->Style != 1) l->setMinimumWidth(Px(sb->Panels(static_cast<int16_t>(i + 1)).Width));
                Watch(l, &e);
                p->addWidget(l);
            }
            e.items = items;
        }
    } else if (auto* pb = dynamic_cast<ProgressBar*>(&c)) {
        auto* p = As<QProgressBar>(w);
        p->setRange(static_cast<int>(pb->Min()), static_cast<int>(pb->Max()));
        p->setValue(static_cast<int>(pb->Value()));
    } else if (auto* ts = dynamic_cast<TabStrip*>(&c)) {
        auto* p = As<QTabBar>(w);
        QStringList items;
        for (int16_t i = 1; i <= ts->TabCount(); ++i) items << Plain(ts->Tabs(i).Caption);
        if (items != e.items) {
            while (p->count()) p->removeTab(0);
            for (const QString& s : items) p->addTab(s);
            e.items = items;
        }
        if (Tab* sel = ts->SelectedItem()) p->setCurrentIndex(sel->Index - 1);
    } else if (auto* st = dynamic_cast<SSTab*>(&c)) {
        QSignalBlocker pb(e.pages);
        for (int16_t i = 0; i < st->Tabs() && i < e.pages->count(); ++i) {
            e.pages->setTabText(i, Plain(st->TabCaption(i)));
            e.pages->setTabEnabled(i, st->TabEnabled(i));
            e.pages->setTabVisible(i, st->TabVisible(i));
        }
        e.pages->setCurrentIndex(st->Tab());
    } else if (auto* f = dynamic_cast<Frame*>(&c)) {
        As<QGroupBox>(w)->setTitle(Plain(f->Caption()));
    } else if (auto* l = dynamic_cast<Label*>(&c)) {
        auto* p = As<QLabel>(w);
        p->setText(Plain(l->Caption()));
        p->setWordWrap(l->WordWrap());
        p->setAlignment(l->Alignment() == 1 ? Qt::AlignRight | Qt::AlignVCenter
                        : l->Alignment() == 2 ? Qt::AlignHCenter | Qt::AlignVCenter
                                              : Qt::AlignLeft | Qt::AlignVCenter);
    } else if (auto* pic = dynamic_cast<PictureBox*>(&c)) {
        if (auto* p = As<QLabel>(w)) {
            QPixmap px(Q(pic->Picture()));
            if (!px.isNull()) p->setPixmap(px);
            else p->setText(Q(pic->Displayed()));
        }
    } else if (auto* im = dynamic_cast<Image*>(&c)) {
        QPixmap px(Q(im->Picture()));
        if (!px.isNull()) As<QLabel>(w)->setPixmap(px);
    } else if (auto* l = As<QLineEdit>(w)) {
        const QString text = Q(c.Displayed());
        if (l->text() != text) l->setText(text);
    }
}

void Mirrors::Update(Window& w) {
    Form& f = *w.f;
    w.top->setWindowTitle(Q(f.Caption()));
    w.top->setEnabled(f.Enabled());
    for (auto& e : w.entries) UpdateEntry(*e);
    // Controls placed by position overlap as the window stacks them (ZOrder).
    std::vector<Entry*> stacked;
    for (auto& e : w.entries)
        if (e->absolute) stacked.push_back(e.get());
    std::stable_sort(stacked.begin(), stacked.end(),
                     [](Entry* a, Entry* b) { return a->c->ZOrderRank() < b->c->ZOrderRank(); });
    for (Entry* e : stacked) e->w->raise();
    for (auto& [a, m] : w.menus) {
        QSignalBlocker b(a);
        a->setText(Q(m->Caption()));
        a->setVisible(m->Look().Visible);
        a->setEnabled(m->Look().Enabled);
        a->setCheckable(m->Checked());
        a->setChecked(m->Checked());
    }
    if (f.IsModal() != w.modal) {
        w.top->hide();
        w.modal = f.IsModal();
        w.top->setWindowModality(w.modal ? Qt::ApplicationModal : Qt::NonModal);
    }
    if (!w.top->isVisible()) {
        // As large as the window wants, up to what the screen offers.
        QSize want = w.body->sizeHint().expandedTo(w.body->minimumSize()) + QSize(4, 4);
        if (QWidget* mb = w.top->layout()->menuBar()) want.rheight() += mb->sizeHint().height();
        for (auto& e : w.entries)
            if (e->w->parentWidget() == w.top) want.rheight() += e->w->sizeHint().height();
        if (QScreen* screen = QApplication::primaryScreen()) want = want.boundedTo(screen->availableSize());
        w.top->resize(want);
        w.top->show();
    }
    if (&f == forms::Screen.ActiveForm() && !w.top->isActiveWindow()) w.top->activateWindow();
    if (Control* a = f.ActiveControl(); a && &f == forms::Screen.ActiveForm()) {
        auto it = w.byControl.find(a);
        if (it != w.byControl.end() && it->second->w->isVisible()) {
            QWidget* target = it->second->pages ? static_cast<QWidget*>(it->second->pages->tabBar()) : it->second->w;
            if (QApplication::focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
        }
    }
}

void Mirrors::Sync() {
    std::vector<Form*> open = forms::Forms();
    // Windows no longer shown go; their widgets may be the ones whose event is
    // being handled, so they are deleted once the loop is back.
    for (auto it = windows_.begin(); it != windows_.end();) {
        Window& w = **it;
        bool keep = std::find(open.begin(), open.end(), w.f) != open.end() && (w.f->Visible() || w.f == hidden_) &&
                    w.f->Controls() == w.controls;
        if (keep) {
            ++it;
            continue;
        }
        w.top->hide();
        for (auto i = byObject_.begin(); i != byObject_.end();) {
            bool mine = std::any_of(w.entries.begin(), w.entries.end(),
                                    [&](const std::unique_ptr<Entry>& e) { return e.get() == i->second; });
            i = mine ? byObject_.erase(i) : std::next(i);
        }
        byTop_.erase(w.top);
        w.top->removeEventFilter(this);
        w.top->deleteLater();
        it = windows_.erase(it);
    }
    for (Form* f : open) {
        if (!f->Visible() && f != hidden_) continue;
        if (!WindowOf(f)) Build(*f);
    }
    for (auto& w : windows_) Update(*w);
}

// ---------------------------------------------------------------- input

bool Mirrors::Key(Form& f, QKeyEvent* k) {
    Perform([&] {
        if (forms::Screen.ActiveForm() != &f && f.Visible() && f.Enabled()) f.SetFocus();
        const int16_t shift = ShiftOf(k->modifiers());
        const QString text = k->text();
        const bool printable = !text.isEmpty() && text.at(0).isPrint() && !(shift & (vbCtrlMask | vbAltMask));
        Control* active = f.ActiveControl();
        if (printable && active) {
            // A character is typed as the scripted user types it.
            for (QChar ch : text) actor_.type(*active, S(QString(ch)));
            return;
        }
        // Without a control to take it, a character with no key of its own is not heard.
        const int16_t code = KeyCodeOf(k->key(), (k->modifiers() & Qt::KeypadModifier) != 0);
        if (code == 0) return;
        actor_.press(code, static_cast<int16_t>(k->key() == Qt::Key_Backtab ? (shift | vbShiftMask) : shift));
    });
    return true;
}

bool Mirrors::Mouse(Entry& e, QObject* o, QMouseEvent* m, bool dbl, bool release) {
    if (m->button() != Qt::LeftButton) return true;
    Control& c = *e.c;
    const QPoint pos = m->position().toPoint();
    // Tabs and rows: the one under the mouse, as soon as it is pressed.
    if (e.pages && o == e.pages->tabBar()) {
        if (release || dbl) return true;
        int i = e.pages->tabBar()->tabAt(pos);
        if (i >= 0) Perform([&] { actor_.choose(c, static_cast<int32_t>(i)); });
        return true;
    }
    if (auto* bar = As<QTabBar>(e.w)) {
        if (release || dbl) return true;
        int i = bar->tabAt(pos);
        if (i >= 0) Perform([&] { actor_.choose(c, static_cast<int32_t>(i + 1)); });
        return true;
    }
    if (auto* view = dynamic_cast<QAbstractItemView*>(e.w); view && o == view->viewport()) {
        if (release) return true;
        QModelIndex at = view->indexAt(pos);
        Perform([&] {
            if (auto* tv = dynamic_cast<TreeView*>(&c)) {
                if (!at.isValid()) return actor_.click(c);
                Node& n = tv->NodeAt(at.data(Qt::UserRole).toInt());
                if (dbl) return actor_.dblclick(c);
                return actor_.choose(c, n.Text);
            }
            if (!at.isValid()) return dbl ? actor_.dblclick(c) : actor_.click(c);
            const int32_t row = at.row();
            if (dynamic_cast<ListControl*>(&c)) return dbl ? actor_.dblclick(c, row) : actor_.choose(c, row);
            if (dynamic_cast<ListView*>(&c)) return dbl ? actor_.dblclick(c, row + 1) : actor_.click(c, row + 1, 0);
            return dbl ? actor_.dblclick(c, row) : actor_.click(c, row, at.column());
        });
        return true;
    }
    if (auto* sb = dynamic_cast<StatusBar*>(&c)) {
        auto* l = dynamic_cast<QLabel*>(o);
        if (dbl && l && sb->Style != 1) Perform([&] { actor_.dblclick(c, l->objectName().toInt()); });
        return true;
    }
    // Every other control: a click when the button comes up over it; a double
    // click is the scripted double click.
    if (dbl) {
        Perform([&] { actor_.dblclick(c); });
    } else if (release && e.w->rect().contains(static_cast<QWidget*>(o)->mapTo(e.w, pos))) {
        Perform([&] { actor_.click(c); });
    }
    return true;
}

bool Mirrors::eventFilter(QObject* o, QEvent* ev) {
    const QEvent::Type t = ev->type();
    auto top = byTop_.find(o);
    auto ent = byObject_.find(o);
    if (top == byTop_.end() && ent == byObject_.end()) return false;
    Form* f = top != byTop_.end() ? top->second->f : ent->second->win->f;
    // A window unloaded since the last update is no longer the person's to act in.
    std::vector<Form*> open = forms::Forms();
    if (std::find(open.begin(), open.end(), f) == open.end()) return t >= QEvent::MouseButtonPress && t <= QEvent::KeyRelease;
    switch (t) {
        case QEvent::ShortcutOverride:
            // Every key reaches the window; the widgets' own shortcuts never act on their own.
            ev->accept();
            return true;
        case QEvent::KeyPress: return Key(*f, static_cast<QKeyEvent*>(ev));
        case QEvent::KeyRelease: return true;
        case QEvent::Close:
            if (top == byTop_.end()) return false;
            ev->ignore();
            if (!f->Visible()) return true;
            Perform([&] { actor_.close(*f); });
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (ent == byObject_.end()) return false;
            // A drop-down opens its list itself; the choice comes back as an action.
            if (dynamic_cast<QComboBox*>(o)) return false;
            return Mouse(*ent->second, o, static_cast<QMouseEvent*>(ev), t == QEvent::MouseButtonDblClick,
                         t == QEvent::MouseButtonRelease);
        default: return false;
    }
}

}  // namespace forms_qt
