#include "forms/user.h"

#include <algorithm>

#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "internal.h"
#ifdef FORMS_WITH_ADO
#include "forms/data.h"
#endif

namespace forms {

struct ScriptedUser::Impl {
    std::deque<int16_t> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> dialogs;
    std::deque<std::pair<std::string, std::function<void(Form&)>>> scripts;
    int depth = 0;
};

ScriptedUser::ScriptedUser() : d_(std::make_unique<Impl>()) {}
ScriptedUser::~ScriptedUser() = default;

namespace {

std::string Describe(const Control& c) {
    std::string n = c.Name();
    if (c.Index() >= 0) n += "(" + std::to_string(c.Index()) + ")";
    return (c.Parent() ? c.Parent()->Name() + "." : std::string{}) + n;
}

// Runs one action of the person and then the event loop, as the message loop
// would after the input; windows dropped meanwhile go once the outermost action ends.
template <class F>
void Act(int&, F f) {
    app::Busy busy;
    f();
    DoEvents();
}

// Where a person can put the mouse: a shown, enabled control on a visible,
// enabled window that no modal window covers.
void Reach(const Control& c, bool needEnabled = true) {
    Form* f = c.Parent();
    if (!f || !f->IsLoaded() || !f->State().visible)
        throw ScriptError("No se puede actuar sobre " + Describe(c) + ": su ventana no está visible");
    if (!f->State().enabled) throw ScriptError("No se puede actuar sobre " + Describe(c) + ": su ventana está deshabilitada");
    auto& modals = app::Get().modalStack;
    if (!modals.empty() && modals.back() != f)
        throw ScriptError("No se puede actuar sobre " + Describe(c) + ": la ventana modal " + modals.back()->Name() +
                          " está abierta");
    for (const Control* p = &c; p; p = p->Container()) {
        if (!p->Look().Visible) throw ScriptError("No se puede actuar sobre " + Describe(c) + ": no está visible");
        if (needEnabled && !p->Look().Enabled)
            throw ScriptError("No se puede actuar sobre " + Describe(c) + ": está deshabilitado");
    }
    if (app::Get().active != f) FormOps::Activate(*f);
}

// Focus as a click gives it; false when a Validate kept it where it was.
bool FocusByClick(Control& c) {
    if (!c.Focusable() || c.HasFocus()) return true;
    if (auto* t = dynamic_cast<TextBox*>(&c)) t->DefaultKeyDown(vbKeyEnd, 0);
    if (auto* m = dynamic_cast<MaskEdBox*>(&c)) m->SelStart(0);
    return MoveFocus(*c.Parent(), &c);
}

// A click on a grid's cell, a data grid's row or a list view's item; false for other kinds.
bool ClickCell(Control& grid, int32_t row, int32_t col) {
    if (auto* g = dynamic_cast<FlexGrid*>(&grid)) {
        g->UserCellClick(row, col);
        return true;
    }
#ifdef FORMS_WITH_ADO
    if (auto* dg = dynamic_cast<DataGrid*>(&grid)) {
        dg->UserRowClick(row);
        return true;
    }
#endif
    if (auto* lv = dynamic_cast<ListView*>(&grid)) {
        lv->UserItemClick(row);
        return true;
    }
    return false;
}

int32_t FindItem(ListControl& l, std::string_view text) {
    std::string want(text);
    for (int32_t i = 0; i < l.ListCount(); ++i)
        if (l.List(i) == want) return i;
    for (int32_t i = 0; i < l.ListCount(); ++i) {
        std::string item = l.List(i);
        while (!item.empty() && item.back() == ' ') item.pop_back();
        if (text::CompareNoCase(item, want) == 0) return i;
    }
    // Keyed items carry their code after the description: a person picks them by
    // what they read first, when only one item begins so.
    int32_t found = -1;
    std::string upper = text::Upper(want);
    for (int32_t i = 0; i < l.ListCount(); ++i) {
        if (text::Upper(l.List(i)).rfind(upper, 0) != 0) continue;
        if (found >= 0) return -1;
        found = i;
    }
    return found;
}

}  // namespace

void ScriptedUser::type(Control& c, std::string_view s) {
    Act(d_->depth, [&] {
        Reach(c);
        if (!c.Focusable()) throw ScriptError(Describe(c) + " no recibe texto");
        if (!FocusByClick(c)) throw ScriptError("El foco no llegó a " + Describe(c) + ": una validación lo retuvo");
        DoEvents();
        for (const std::string& ch : text::Chars(std::string(s))) {
            int16_t ascii = text::ToAnsi(ch);
            int16_t code = ascii, shift = 0;
            if (ascii >= 'a' && ascii <= 'z') code = static_cast<int16_t>(ascii - 32);
            else if (ascii >= 'A' && ascii <= 'Z') shift = vbShiftMask;
            DispatchKey(code, shift, ascii);
            DoEvents();
        }
    });
}

void ScriptedUser::press(int16_t keyCode, int16_t shift) {
    Act(d_->depth, [&] {
        if (!app::Get().active) throw ScriptError("No hay ventana activa para recibir la tecla");
        DispatchKey(keyCode, shift, AsciiOfKey(keyCode, shift));
    });
}

void ScriptedUser::click(Control& c) {
    Act(d_->depth, [&] {
        Reach(c);
        if (!FocusByClick(c)) return;
        c.UserClick();
    });
}

void ScriptedUser::click(Control& grid, int32_t row, int32_t col) {
    Act(d_->depth, [&] {
        Reach(grid);
        if (!FocusByClick(grid)) return;
        if (!ClickCell(grid, row, col)) throw ScriptError(Describe(grid) + " no tiene celdas");
    });
}

void ScriptedUser::dblclick(Control& c) {
    Act(d_->depth, [&] {
        Reach(c);
        if (!FocusByClick(c)) return;
        c.UserDblClick();
    });
}

void ScriptedUser::dblclick(Control& grid, int32_t row) {
    Act(d_->depth, [&] {
        Reach(grid);
        if (!FocusByClick(grid)) return;
        auto* g = dynamic_cast<FlexGrid*>(&grid);
        if (ClickCell(grid, row, g ? g->Col() : 0)) {
            // The row is current; the double click follows.
        } else if (auto* lb = dynamic_cast<ListControl*>(&grid)) {
            lb->ListIndex(row);
        } else if (auto* sb = dynamic_cast<StatusBar*>(&grid)) {
            StatusPanel& p = sb->Panels(static_cast<int16_t>(row));
            if (sb->PanelDblClick) {
                auto h = sb->PanelDblClick;
                h(p);
            }
        } else {
            throw ScriptError(Describe(grid) + " no tiene filas");
        }
        if (grid.DblClick) {
            Handler h = grid.DblClick;
            h();
        }
    });
}

void ScriptedUser::choose(Control& c, std::string_view itemText) {
    if (auto* tv = dynamic_cast<TreeView*>(&c)) {
        Act(d_->depth, [&] {
            Reach(c);
            for (int32_t i = 1; i <= tv->NodeCount(); ++i) {
                Node& n = tv->NodeAt(i);
                if (n.Text != itemText) continue;
                if (!FocusByClick(c)) return;
                tv->UserNodeClick(n);
                return;
            }
            throw ScriptError(Describe(c) + " no tiene el nodo \"" + std::string(itemText) + "\"");
        });
        return;
    }
    auto* l = dynamic_cast<ListControl*>(&c);
    if (!l) throw ScriptError(Describe(c) + " no es una lista");
    int32_t i = FindItem(*l, itemText);
    if (i < 0) throw ScriptError(Describe(c) + " no tiene el elemento \"" + std::string(itemText) + "\"");
    choose(c, i);
}

void ScriptedUser::choose(Control& c, int32_t index) {
    if (auto* t = dynamic_cast<SSTab*>(&c)) {
        Act(d_->depth, [&] {
            Reach(c);
            if (index < 0 || index >= t->Tabs() || !t->TabEnabled(static_cast<int16_t>(index)) ||
                !t->TabVisible(static_cast<int16_t>(index)))
                throw ScriptError("La pestaña " + std::to_string(index) + " de " + Describe(c) + " no está disponible");
            if (!FocusByClick(c)) return;
            t->Tab(static_cast<int16_t>(index));
        });
        return;
    }
    if (auto* t = dynamic_cast<TabStrip*>(&c)) {
        Act(d_->depth, [&] {
            Reach(c);
            if (index < 1 || index > t->TabCount())
                throw ScriptError("La pestaña " + std::to_string(index) + " de " + Describe(c) + " no existe");
            if (!FocusByClick(c)) return;
            t->SelectedItem(static_cast<int16_t>(index));
        });
        return;
    }
    Act(d_->depth, [&] {
        auto* l = dynamic_cast<ListControl*>(&c);
        if (!l) throw ScriptError(Describe(c) + " no es una lista");
        Reach(c);
        if (index < 0 || index >= l->ListCount())
            throw ScriptError(Describe(c) + " no tiene el elemento " + std::to_string(index));
        if (!FocusByClick(c)) return;
        auto* lb = dynamic_cast<ListBox*>(&c);
        if (lb && lb->Style() == 1) {
            // A check-box list: the tick changes and ItemCheck follows the Click.
            lb->Selected(index, !lb->Selected(index));
            if (lb->ItemCheck) lb->ItemCheck(static_cast<int16_t>(index));
        } else if (lb && lb->MultiSelect() != 0) {
            lb->Selected(index, !lb->Selected(index));
        } else if (l->ListIndex() == index) {
            // Picking the item already chosen clicks it again.
            if (c.Click) {
                Handler h = c.Click;
                h();
            }
        } else {
            l->ListIndex(index);
        }
    });
}

void ScriptedUser::clickButton(Control& toolbar, std::string_view key) {
    auto* tb = dynamic_cast<Toolbar*>(&toolbar);
    if (!tb) throw ScriptError(Describe(toolbar) + " no es una barra de herramientas");
    clickButton(toolbar, tb->Buttons(key).Index());
}

void ScriptedUser::clickButton(Control& toolbar, int16_t index) {
    Act(d_->depth, [&] {
        auto* tb = dynamic_cast<Toolbar*>(&toolbar);
        if (!tb) throw ScriptError(Describe(toolbar) + " no es una barra de herramientas");
        Reach(toolbar);
        ToolbarButton& b = tb->Buttons(index);
        if (!b.Enabled || !b.Visible)
            throw ScriptError("El botón " + std::to_string(index) + " de " + Describe(toolbar) + " no está disponible");
        tb->UserButtonClick(b);
    });
}

void ScriptedUser::tab(int16_t shift) { press(vbKeyTab, shift); }

void ScriptedUser::close(Form& f) {
    Act(d_->depth, [&] {
        if (!f.IsLoaded() || !f.State().visible) throw ScriptError("La ventana " + f.Name() + " no está visible");
        f.UserClose();
    });
}

void ScriptedUser::wait(int64_t ms) {
    Act(d_->depth, [&] { AdvanceClock(ms); });
}

void ScriptedUser::answer(int16_t reply) { d_->answers.push_back(reply); }
void ScriptedUser::answerInput(std::optional<std::string> t) { d_->inputs.push_back(std::move(t)); }
void ScriptedUser::answerDialog(std::optional<std::string> f) { d_->dialogs.push_back(std::move(f)); }
void ScriptedUser::whenShown(std::string formName, std::function<void(Form&)> script) {
    d_->scripts.emplace_back(std::move(formName), std::move(script));
}

std::string ScriptedUser::shows(const Control& c) const { return c.Displayed(); }
const std::vector<Message>& ScriptedUser::messages() const { return ShownMessages(); }
std::vector<std::string> ScriptedUser::messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : ShownMessages()) out.push_back(m.Prompt);
    return out;
}
std::size_t ScriptedUser::pendingAnswers() const { return d_->answers.size() + d_->inputs.size() + d_->dialogs.size(); }
std::size_t ScriptedUser::pendingScripts() const { return d_->scripts.size(); }

void ScriptedUser::RunModal(Form& f) {
    DoEvents();
    if (!f.IsLoaded() || !f.State().visible) return;
    auto it = std::find_if(d_->scripts.begin(), d_->scripts.end(),
                           [&f](const auto& s) { return s.first == "*" || s.first == f.Name(); });
    if (it == d_->scripts.end()) return;
    auto script = std::move(it->second);
    d_->scripts.erase(it);
    Act(d_->depth, [&] { script(f); });
}

int16_t ScriptedUser::Answer(Message& m) {
    if (m.ButtonSet() == vbOKOnly) {
        // A plain message is acknowledged; it takes a queued answer only when that is OK.
        if (!d_->answers.empty() && d_->answers.front() == vbOK) d_->answers.pop_front();
        return vbOK;
    }
    if (d_->answers.empty()) throw ScriptError("El guion no tiene respuesta para el mensaje \"" + m.Prompt + "\"");
    int16_t a = d_->answers.front();
    auto possible = m.Answers();
    if (std::find(possible.begin(), possible.end(), a) == possible.end())
        throw ScriptError("La respuesta " + std::to_string(a) + " no es un botón del mensaje \"" + m.Prompt + "\"");
    d_->answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedUser::Input(InputRequest& r) {
    if (d_->inputs.empty()) throw ScriptError("El guion no tiene respuesta para \"" + r.Prompt + "\"");
    auto a = d_->inputs.front();
    d_->inputs.pop_front();
    return a;
}

std::optional<std::string> ScriptedUser::Dialog(DialogRequest&) {
    if (d_->dialogs.empty()) throw ScriptError("El guion no tiene respuesta para el diálogo");
    auto a = d_->dialogs.front();
    d_->dialogs.pop_front();
    return a;
}

}  // namespace forms
