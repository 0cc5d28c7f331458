// What the controls keep and fire when code and people use them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <unistd.h>
#include <string>
#include <vector>

#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "forms/user.h"
#include "vb/error.h"

using namespace forms;

namespace {

int32_t ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

class Fcontroles : public Form {
public:
    TextBox Texto{this, "Texto"};
    CheckBox Marca{this, "Marca"};
    Frame Marco{this, "Marco"};
    ControlArray<OptionButton> Opc{this, "Opc", 2};
    ControlArray<OptionButton> Orden{this, "Orden", 2};
    ListBox Lista{this, "Lista"};
    ComboBox Combo{this, "Combo"};
    MaskEdBox Fecha{this, "Fecha"};
    FlexGrid Grilla{this, "Grilla"};
    Toolbar Barra{this, "Barra"};
    Timer Reloj{this, "Reloj"};
    CommonDialog Dialogo{this, "Dialogo"};
    std::vector<std::string> log;

    Fcontroles() : Form("Fcontroles") {
        Orden[0].Container(&Marco);
        Orden[1].Container(&Marco);
        Marca.Click = [this] { log.push_back("Marca.Click " + std::to_string(Marca.Value())); };
        Opc.Wire([this](OptionButton& o, int16_t i) { o.Click = [this, i] { log.push_back("Opc_Click " + std::to_string(i)); }; });
        Lista.Click = [this] { log.push_back("Lista.Click " + std::to_string(Lista.ListIndex())); };
        Combo.Click = [this] { log.push_back("Combo.Click " + Combo.Text()); };
        Grilla.RowColChange = [this] { log.push_back("RowColChange " + std::to_string(Grilla.Row())); };
        Barra.AddButton(-1, "ini", "Inicio");
        Barra.AddButton(-1, "", "", tbrSeparator);
        Barra.AddButton(-1, "reg", "Registrar");
        Barra.ButtonClick = [this](ToolbarButton& b) { log.push_back("ButtonClick " + std::to_string(b.Index())); };
        Reloj.Tick = [this] { log.push_back("Tick " + std::to_string(ClockNow())); };
        Texto.Text("inicial");
    }

protected:
    void Form_Load() override { log.push_back("Load"); }
};

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        user = std::make_shared<ScriptedUser>();
        SetUser(user);
        f = New<Fcontroles>();
        f->Show();
        f->log.clear();
    }
    void TearDown() override {
        f.reset();
        Reset();
    }
    std::shared_ptr<ScriptedUser> user;
    std::shared_ptr<Fcontroles> f;
};

TEST_F(Controls, TextBoxTypingRespectsMaxLengthLockAndSelection) {
    struct Case {
        const char* what;
        std::function<void(TextBox&)> arrange;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"appends at the caret", [](TextBox& t) { t.Text("ab"); }, "c", "abc"},
        {"max length stops typing", [](TextBox& t) { t.Text("ab"); t.MaxLength(3); }, "cd", "abc"},
        {"code may exceed max length", [](TextBox& t) { t.MaxLength(2); t.Text("abcd"); }, "", "abcd"},
        {"selection is replaced", [](TextBox& t) { t.Text("abcd"); t.SelStart(1); t.SelLength(2); }, "X", "aXd"},
        {"locked ignores keys", [](TextBox& t) { t.Text("ab"); t.Locked(true); }, "c", "ab"},
        {"backspace deletes", [](TextBox& t) { t.Text("añb"); }, "\b\b", "a"},
        {"characters, not bytes", [](TextBox& t) { t.Text("ññ"); t.MaxLength(3); }, "ñx", "ñññ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f->Combo.SetFocus();  // the text box takes the focus again by the typing click
        f->Texto.Text("");
        f->Texto.MaxLength(0);
        f->Texto.Locked(false);
        c.arrange(f->Texto);
        int keyPresses = 0;
        f->Texto.KeyPress = [&keyPresses](int16_t&) { ++keyPresses; };
        if (std::string(c.what) == "selection is replaced") {
            f->Texto.SetFocus();  // keep the selection the code made
            user->press(static_cast<int16_t>('X'), vbShiftMask);
        } else {
            user->type(f->Texto, c.typed);
        }
        EXPECT_EQ(f->Texto.Text(), c.expected);
        if (std::string(c.what) == "locked ignores keys") {
            EXPECT_EQ(keyPresses, 1);  // the event still fires
        }
    }
}

TEST_F(Controls, PasswordBoxShowsMaskCharacters) {
    f->Texto.PasswordChar("*");
    f->Texto.Text("clave");
    EXPECT_EQ(user->shows(f->Texto), "*****");
    EXPECT_EQ(f->Texto.Text(), "clave");
}

TEST_F(Controls, CheckBoxValueFiresClickOnlyWhenItChanges) {
    f->Marca.Value(vbChecked);
    f->Marca.Value(vbChecked);
    f->Marca.Value(vbGrayed);
    user->click(f->Marca);  // grayed goes to checked
    user->click(f->Marca);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Marca.Click 1", "Marca.Click 2", "Marca.Click 1", "Marca.Click 0"}));
    EXPECT_EQ(ErrorOf([&] { f->Marca.Value(3); }), 380);
}

TEST_F(Controls, OptionButtonsAreExclusivePerContainer) {
    f->Opc[0].Value(true);
    f->Orden[1].Value(true);
    user->click(f->Opc[1]);
    EXPECT_FALSE(f->Opc[0].Value());
    EXPECT_TRUE(f->Opc[1].Value());
    EXPECT_TRUE(f->Orden[1].Value());  // another container, untouched
    user->click(f->Opc[1]);             // already set: no second Click
    EXPECT_EQ(f->log, (std::vector<std::string>{"Opc_Click 0", "Opc_Click 1"}));
}

TEST_F(Controls, ListAndComboItems) {
    auto& l = f->Lista;
    l.Sorted(true);
    for (const char* s : {"Pedro", "ana", "Luis"}) {
        l.AddItem(s);
        l.ItemData(l.NewIndex(), static_cast<int32_t>(std::string(s).size()));
    }
    EXPECT_EQ(l.List(0), "ana");
    EXPECT_EQ(l.List(2), "Pedro");
    EXPECT_EQ(l.ItemData(2), 5);
    EXPECT_EQ(l.List(9), "");
    l.ListIndex(1);
    l.ListIndex(1);
    l.RemoveItem(0);  // the current item moves up with the list
    EXPECT_EQ(l.ListIndex(), 0);
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Lista.Click 1"}));
    EXPECT_EQ(ErrorOf([&] { l.ListIndex(5); }), 380);
    EXPECT_EQ(ErrorOf([&] { l.RemoveItem(5); }), 5);
    EXPECT_EQ(ErrorOf([&] { l.ItemData(5); }), 381);

    auto& c = f->Combo;
    c.Style(2);
    c.AddItem("Soltero                                 S");
    c.AddItem("Casado                                  C");
    c.Text("Casado                                  C");
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(ErrorOf([&] { c.Text("Viudo"); }), 383);
    user->choose(c, "Soltero");
    EXPECT_EQ(c.ListIndex(), 0);
    EXPECT_EQ(f->log.back(), "Combo.Click Soltero                                 S");
}

TEST_F(Controls, MultiSelectListSelectionFiresClickAndMovesTheCurrentItem) {
    auto& l = f->Lista;
    l.MultiSelect(1);
    for (const char* s : {"(Todos)", "Norte", "Sur"}) l.AddItem(s);
    l.Selected(2, true);
    l.Selected(2, true);
    EXPECT_EQ(l.ListIndex(), 2);
    user->choose(l, "Norte");
    EXPECT_EQ(l.SelCount(), 2);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Lista.Click 2", "Lista.Click 1"}));
}

TEST_F(Controls, CheckBoxListsKeepATickPerItem) {
    auto& l = f->Lista;
    l.Style(1);
    for (const char* s : {"Cédula", "Pasaporte", "Licencia"}) l.AddItem(s);
    std::vector<int16_t> checked;
    l.ItemCheck = [&](int16_t i) { checked.push_back(i); };
    user->choose(l, "Cédula");
    user->choose(l, "Licencia");
    user->choose(l, "Cédula");
    EXPECT_FALSE(l.Selected(0));
    EXPECT_TRUE(l.Selected(2));
    EXPECT_EQ(l.SelCount(), 1);
    EXPECT_EQ(checked, (std::vector<int16_t>{0, 2, 0}));
}

TEST_F(Controls, MaskedBoxFillsPlaceholdersAndChecksTexts) {
    auto& m = f->Fecha;
    m.Mask("##/##/####");
    EXPECT_EQ(m.Text(), "__/__/____");
    user->type(m, "15a0320");
    EXPECT_EQ(m.Text(), "15/03/20__");
    EXPECT_EQ(m.ClipText(), "150320");
    user->type(m, "24");
    EXPECT_EQ(m.Text(), "15/03/2024");
    struct Case {
        const char* text;
        int32_t error;
    };
    const Case cases[] = {{"01/02/2025", 0}, {"__/__/____", 0}, {"1/2/2025", 380}, {"aa/02/2025", 380}, {"", 380}};
    for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { m.Text(c.text); }), c.error) << c.text;
}

TEST_F(Controls, FlexGridRowsCellsAndCurrentCell) {
    auto& g = f->Grilla;
    g.Cols(3);
    g.Rows(1);
    g.AddItem("\t1\tUno");
    g.AddItem("\t2\tDos");
    g.AddItem("\t3\tTres", 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 2), "Tres");
    EXPECT_EQ(g.TextMatrix(3, 1), "2");
    g.Row(2);
    g.Row(2);
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(1, 2), "Uno");
    g.Rows(2);  // shrinking keeps the rows that stay
    EXPECT_EQ(g.TextMatrix(1, 2), "Uno");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(ErrorOf([&] { g.TextMatrix(2, 0); }), 381);
    EXPECT_EQ(ErrorOf([&] { g.RemoveItem(1); }), 380);  // the last row that is not fixed
    g.CellBackColor(255);
    EXPECT_EQ(g.CellBackColorAt(1, 1), 255);
    EXPECT_EQ(f->log, (std::vector<std::string>{"RowColChange 2"}));
}

TEST_F(Controls, ToolbarButtonsByIndexAndKey) {
    user->clickButton(f->Barra, "reg");
    user->clickButton(f->Barra, static_cast<int16_t>(1));
    f->Barra.Buttons("reg").Enabled = false;
    EXPECT_THROW(user->clickButton(f->Barra, "reg"), ScriptError);
    EXPECT_EQ(f->log, (std::vector<std::string>{"ButtonClick 3", "ButtonClick 1"}));
    EXPECT_EQ(ErrorOf([&] { f->Barra.Buttons(9); }), 35600);
    EXPECT_EQ(ErrorOf([&] { f->Barra.AddButton(-1, "ini"); }), 35602);
    auto& menu = f->Barra.Buttons(1).AddMenu("m1", "Por código");
    std::string chosen;
    f->Barra.ButtonMenuClick = [&](ButtonMenu& m) { chosen = m.Text; };
    f->Barra.UserButtonMenuClick(f->Barra.Buttons(1), menu);
    EXPECT_EQ(chosen, "Por código");
}

TEST_F(Controls, ControlArraysLoadAndUnloadElements) {
    auto& o = f->Opc;
    o[1].Move(100, 200);
    OptionButton& extra = o.Load(5);
    EXPECT_FALSE(extra.Visible());
    EXPECT_EQ(extra.Index(), 5);
    EXPECT_EQ(o.UBound(), 5);
    EXPECT_EQ(o.Count(), 3);
    extra.Value(true);  // the wiring reaches loaded elements too
    EXPECT_EQ(f->log.back(), "Opc_Click 5");
    EXPECT_EQ(ErrorOf([&] { o.Load(5); }), 360);
    EXPECT_EQ(ErrorOf([&] { o[3]; }), 340);
    EXPECT_EQ(ErrorOf([&] { o.Unload(0); }), 362);
    Unload(*f);  // run-time elements go with the window
    EXPECT_FALSE(o.Exists(5));
    EXPECT_EQ(o.Count(), 2);
}

TEST_F(Controls, UnloadPutsControlsBackAndTouchingOneLoadsTheWindowAgain) {
    f->Texto.Text("cambiado");
    f->Lista.AddItem("x");
    Unload(*f);
    f->log.clear();
    EXPECT_EQ(f->Texto.Text(), "inicial");  // reading a control loads the window again
    EXPECT_EQ(f->log, (std::vector<std::string>{"Load"}));
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(f->Lista.ListCount(), 0);
}

TEST_F(Controls, TimersTickAsTheClockAdvancesOnLoadedWindowsOnly) {
    auto& t = f->Reloj;
    int64_t t0 = ClockNow();
    t.Interval(100);
    user->wait(250);
    t.Enabled(false);
    user->wait(500);
    t.Enabled(true);
    Unload(*f);
    AdvanceClock(500);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Tick " + std::to_string(t0 + 100), "Tick " + std::to_string(t0 + 200)}));
    // Loaded again, the timer is back at its design interval (none) and stays quiet
    // until the window starts it; then it counts from then.
    f->Show();
    f->log.clear();
    AdvanceClock(300);
    EXPECT_TRUE(f->log.empty());
    int64_t t1 = ClockNow();
    t.Interval(50);
    AdvanceClock(60);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Tick " + std::to_string(t1 + 50)}));
}

TEST_F(Controls, CommonDialogAnswersAndCancel) {
    auto& d = f->Dialogo;
    user->answerDialog("/tmp/datos/archivo.txt");
    d.ShowOpen();
    EXPECT_EQ(d.FileName, "/tmp/datos/archivo.txt");
    EXPECT_EQ(d.FileTitle, "archivo.txt");
    user->answerDialog(std::nullopt);
    d.ShowSave();  // cancel without CancelError leaves the name
    EXPECT_EQ(d.FileName, "/tmp/datos/archivo.txt");
    d.CancelError = true;
    user->answerDialog(std::nullopt);
    EXPECT_EQ(ErrorOf([&] { d.ShowOpen(); }), 32755);
    SetUser(nullptr);  // nobody cancels
    EXPECT_EQ(ErrorOf([&] { d.ShowPrinter(); }), 32755);
}

TEST_F(Controls, InputBoxAnsweredOrCancelled) {
    user->answerInput("1500");
    user->answerInput(std::nullopt);
    EXPECT_EQ(InputBox("Monto", "Caja", "0"), "1500");
    EXPECT_EQ(InputBox("Monto", "Caja", "0"), "");
    EXPECT_EQ(user->messageTexts(), (std::vector<std::string>{"Monto", "Monto"}));
}

// A control belongs to its container: what is done to a frame reaches what it
// holds, down nested frames and tabs; a caption nobody gave is empty.
TEST(Containers, AFrameTakesWhatItHoldsAlongAndCaptionsNobodyGaveAreEmpty) {
    Reset();
    auto user = std::make_shared<ScriptedUser>();
    SetUser(user);
    class Fmarcos : public Form {
    public:
        Frame Exterior{this, "Exterior"};
        Panel Interior{this, "Interior"};
        TextBox Caja{this, "Caja"};
        CommandButton Boton{this, "Boton"};
        SSTab Pestanas{this, "Pestanas", 2};
        CheckBox Marca{this, "Marca"};
        OptionButton Opcion{this, "Opcion"};
        Menu Menu1{this, "Menu1"};
        Label Etiqueta{this, "Etiqueta"};
        Fmarcos() : Form("Fmarcos") {
            Interior.Container(&Exterior);
            Caja.Container(&Interior);
            Boton.Container(&Interior);
            Pestanas.Container(&Exterior);
            Marca.Container(&Pestanas, 1);
            Caja.Move(120, 240, 1500, 315);
        }
    };
    auto f = New<Fmarcos>();
    f->Show();
    for (const std::string& c : {f->Exterior.Caption(), f->Interior.Caption(), f->Boton.Caption(), f->Marca.Caption(),
                                 f->Opcion.Caption(), f->Menu1.Caption(), f->Etiqueta.Caption(),
                                 f->Pestanas.TabCaption(0), f->Pestanas.TabCaption(1)})
        EXPECT_EQ(c, "");

    // The label of a box: same container and tab, naming the box, and no tab
    // position of its own (moves by tab index pass it over).
    const int16_t antes = f->Boton.TabIndex();
    Label& l = LabelFor(f->Caja, "Monto");
    EXPECT_EQ(l.Caption(), "Monto");
    EXPECT_EQ(l.Container(), &f->Interior);
    EXPECT_EQ(l.LabelOf(), &f->Caja);
    EXPECT_FALSE(l.HasTabIndex());
    EXPECT_EQ(f->Boton.TabIndex(), antes);
    EXPECT_EQ(LabelFor(f->Marca, "Marca").ContainerTab(), 1);
    EXPECT_EQ(f->FindControl("Etiqueta_Caja"), &l);

    struct Caso {
        const char* que;
        std::function<void(Fmarcos&)> hace;
        bool alcanzable;
    } casos[] = {
        {"nada", [](Fmarcos&) {}, true},
        {"marco exterior oculto", [](Fmarcos& m) { m.Exterior.Visible(false); }, false},
        {"marco exterior deshabilitado", [](Fmarcos& m) { m.Exterior.Enabled(false); }, false},
        {"panel interior oculto", [](Fmarcos& m) { m.Interior.Visible(false); }, false},
        // Moving the frame moves what it holds: positions are the frame's own.
        {"marco movido", [](Fmarcos& m) { m.Exterior.Move(3000, 3000); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (Control* k : std::initializer_list<Control*>{&f->Exterior, &f->Interior}) {
            k->Visible(true);
            k->Enabled(true);
        }
        c.hace(*f);
        EXPECT_EQ(f->Caja.Shown(), f->Exterior.Visible() && f->Interior.Visible());
        EXPECT_EQ(f->Caja.CanFocus(), c.alcanzable);
        EXPECT_EQ(f->Caja.Left(), 120);
        if (c.alcanzable) {
            user->type(f->Caja, "12");
            EXPECT_EQ(f->Caja.Text().substr(f->Caja.Text().size() - 2), "12");
        } else {
            EXPECT_THROW(user->type(f->Caja, "1"), ScriptError);
            EXPECT_THROW(user->click(f->Boton), ScriptError);
        }
    }
    Unload(*f);
    Reset();
}

TEST(FileLists, FoldersAndFilesByPattern) {
    Reset();
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("forms_files_" + std::to_string(::getpid()));
    fs::create_directories(root / "sub");
    for (const char* n : {"b.TXT", "a.txt", "c.csv"}) std::ofstream(root / n) << "x";
    class Farchivos : public Form {
    public:
        DirListBox Carpetas{this, "Carpetas"};
        FileListBox Archivos{this, "Archivos"};
        Farchivos() : Form("Farchivos") {}
    } form;
    int changes = 0;
    form.Carpetas.Change = [&] { ++changes; };
    form.Carpetas.Path(root.string());
    ASSERT_EQ(form.Carpetas.ListCount(), 1);
    EXPECT_EQ(form.Carpetas.List(0), (root / "sub").string());
    form.Archivos.Pattern("*.txt");
    form.Archivos.Path(root.string());
    EXPECT_EQ(form.Archivos.ListCount(), 2);  // letter case aside, in order
    EXPECT_EQ(form.Archivos.List(0), "a.txt");
    form.Archivos.Pattern("*.csv;*.txt");
    EXPECT_EQ(form.Archivos.ListCount(), 3);
    EXPECT_EQ(ErrorOf([&] { form.Carpetas.Path((root / "no").string()); }), 76);
    EXPECT_EQ(changes, 1);
    fs::remove_all(root);
}

// A composite control as the system's own input boxes are built: a masked box
// inside, keys filtered while locked, Change raised to the window.
class CajaFecha : public Control {
public:
    MaskEdBox Fecha{nullptr, "Fecha"};
    bool Bloqueado = false;
    Handler Change;
    CajaFecha(Form* owner, std::string name) : Control(owner, std::move(name), "CajaFecha") {
        Fecha.Mask("##/##/####");
        Fecha.Change = [this] { Fire(Change); };
    }
    bool Focusable() const override { return true; }
    void RaiseKeyPress(int16_t& k) override {
        if (Bloqueado) {
            k = 0;
            return;
        }
        Control::RaiseKeyPress(k);
    }
    void DefaultChar(int16_t k) override { Fecha.DefaultChar(k); }
    void OnFocusIn() override { Fecha.SelStart(0); }
    std::string Displayed() const override { return Fecha.Text(); }
};

TEST(Composites, AnInputBoxBuiltOnTheLayerFiltersKeysAndRaisesItsEvents) {
    Reset();
    auto user = std::make_shared<ScriptedUser>();
    SetUser(user);
    class Fcompuesta : public Form {
    public:
        TextBox Antes{this, "Antes"};
        CajaFecha Desde{this, "Desde"};
        std::vector<std::string> log;
        Fcompuesta() : Form("Fcompuesta") {
            Desde.KeyPress = [this](int16_t& k) { log.push_back("KeyPress " + std::to_string(k)); };
            Desde.Change = [this] { log.push_back("Change " + Desde.Fecha.Text()); };
        }
    };
    auto f = New<Fcompuesta>();
    f->Show();
    user->type(f->Desde, "1");
    user->tab();
    EXPECT_TRUE(f->Antes.HasFocus());
    f->Desde.Bloqueado = true;
    user->type(f->Desde, "2");
    EXPECT_EQ(user->shows(f->Desde), "1_/__/____");
    EXPECT_EQ(f->log, (std::vector<std::string>{"KeyPress 49", "Change 1_/__/____"}));
    Reset();
}

TEST(Lifetimes, AControlOutlivingItsWindowForgetsIt) {
    Reset();
    auto f = std::make_shared<Form>("Fcorta");
    ListBox lista{f.get(), "Lista"};
    ControlArray<TextBox> campos{f.get(), "Campos", 2};
    f.reset();
    lista.AddItem("sigue");
    campos[1].Text("sigue");
    EXPECT_EQ(lista.Parent(), nullptr);
    EXPECT_EQ(lista.List(0), "sigue");
    EXPECT_FALSE(campos[1].CanFocus());
}

TEST(ListViews, ItemsSubItemsKeysAndSorting) {
    Reset();
    class Flv : public Form {
    public:
        ListView Lv{this, "Lv"};
        Flv() : Form("Flv") {}
    } form;
    auto& lv = form.Lv;
    lv.AddColumn(-1, "", "Nombre");
    lv.AddColumn(-1, "", "Monto");
    const std::pair<const char*, const char*> rows[] = {{"beta", "2"}, {"Alfa", "3"}, {"gama", "1"}};
    for (auto& [n, m] : rows) lv.AddItem(-1, std::string("k") + n, n).SubItems(1, m);
    EXPECT_EQ(ErrorOf([&] { lv.AddItem(-1, "kbeta", "otra"); }), 35602);
    lv.SortKey(1);
    lv.SortOrder(1);
    lv.Sorted(true);
    EXPECT_EQ(lv.Item(1).Text, "Alfa");
    EXPECT_EQ(lv.Item(3).Text, "gama");
    EXPECT_EQ(lv.Item("kgama").Index(), 3);
    lv.SortKey(0);
    lv.SortOrder(0);
    EXPECT_EQ(lv.Item(1).Text, "Alfa");  // ignoring case
    EXPECT_EQ(lv.Item(2).Text, "beta");
    EXPECT_EQ(lv.Item(2).SubItems(5), "");
    EXPECT_EQ(ErrorOf([&] { lv.Item(4); }), 35600);
    EXPECT_EQ(ErrorOf([&] { lv.Item("nada"); }), 35601);
}

TEST(TreeViews, NodesKnowTheirRelatives) {
    Reset();
    class Ftv : public Form {
    public:
        TreeView Tv{this, "Tv"};
        Ftv() : Form("Ftv") {}
    } form;
    auto& tv = form.Tv;
    tv.AddNode("", tvwLast, "r", "Raíz");
    tv.AddNode("r", tvwChild, "b", "B");
    tv.AddNode("b", tvwPrevious, "a", "A");
    tv.AddNode("b", tvwNext, "c", "C");
    tv.AddNode("a", tvwChild, "a1", "A1");
    Node& a = tv.NodeAt("a");
    EXPECT_EQ(a.Parent()->Key, "r");
    EXPECT_EQ(a.Next()->Key, "b");
    EXPECT_EQ(a.Previous(), nullptr);
    EXPECT_EQ(tv.NodeAt("r").Child()->Key, "a");
    EXPECT_EQ(tv.NodeAt("r").Children(), 3);
    EXPECT_EQ(tv.NodeAt("a1").FullPath(), "Raíz\\A\\A1");
    EXPECT_EQ(tv.NodeAt("c").FirstSibling()->Key, "a");
    std::vector<std::string> events;
    tv.Expand = [&](Node& n) { events.push_back("Expand " + n.Key); };
    a.Expanded(true);
    a.Expanded(true);
    tv.RemoveNode("a");
    EXPECT_EQ(tv.NodeCount(), 3);
    EXPECT_EQ(ErrorOf([&] { tv.NodeAt("a1"); }), 35601);
    EXPECT_EQ(events, (std::vector<std::string>{"Expand a"}));
}

TEST(TabbedDialogs, TabChangesFireWithThePreviousTab) {
    Reset();
    class Ftab : public Form {
    public:
        SSTab Pestanas{this, "Pestanas", 3};
        TextBox EnUno{this, "EnUno"};
        Ftab() : Form("Ftab") { EnUno.Container(&Pestanas, 1); }
    } form;
    std::vector<int16_t> previous;
    form.Pestanas.TabClick = [&](int16_t p) { previous.push_back(p); };
    EXPECT_FALSE(form.Pestanas.OnCurrentTab(form.EnUno));
    form.Pestanas.Tab(1);
    form.Pestanas.Tab(1);
    EXPECT_TRUE(form.Pestanas.OnCurrentTab(form.EnUno));
    form.Pestanas.TabEnabled(2, false);
    EXPECT_EQ(ErrorOf([&] { form.Pestanas.Tab(2); }), 380);
    EXPECT_EQ(ErrorOf([&] { form.Pestanas.Tab(3); }), 380);
    EXPECT_EQ(previous, (std::vector<int16_t>{0}));
}

TEST(Choosing, APersonPicksTabsAndNodes) {
    Reset();
    auto user = std::make_shared<ScriptedUser>();
    SetUser(user);
    class Felige : public Form {
    public:
        SSTab Pestanas{this, "Pestanas", 3};
        TabStrip Tira{this, "Tira"};
        TreeView Arbol{this, "Arbol"};
        std::vector<std::string> log;
        Felige() : Form("Felige") {
            Tira.AddTab(-1, "a", "Datos");
            Tira.AddTab(-1, "b", "Notas");
            Arbol.AddNode("", tvwLast, "", "Sin clave");
            Arbol.AddNode("", tvwLast, "k", "Con clave");
            Pestanas.TabClick = [this](int16_t p) { log.push_back("TabClick " + std::to_string(p)); };
            Tira.Click = [this] { log.push_back("Tira " + Tira.SelectedItem()->Caption); };
            Arbol.NodeClick = [this](Node& n) { log.push_back("NodeClick " + n.Text); };
        }
    };
    auto f = New<Felige>();
    f->Show();
    user->choose(f->Pestanas, 2);
    user->choose(f->Tira, 2);
    user->choose(f->Arbol, "Con clave");
    user->choose(f->Arbol, "Sin clave");
    f->Pestanas.TabEnabled(1, false);
    EXPECT_THROW(user->choose(f->Pestanas, 1), ScriptError);
    EXPECT_THROW(user->choose(f->Arbol, "Otra"), ScriptError);
    EXPECT_EQ(f->log, (std::vector<std::string>{"TabClick 0", "Tira Notas", "NodeClick Con clave", "NodeClick Sin clave"}));
    EXPECT_EQ(user->shows(f->Arbol), "Sin clave");
    Reset();
}

TEST(Ranges, OutOfRangeValuesAreError380) {
    Reset();
    class Frango : public Form {
    public:
        ProgressBar Barra{this, "Barra"};
        DTPicker Dia{this, "Dia"};
        Frango() : Form("Frango") {}
    } form;
    form.Dia.MinDate(vb::DateSerial(2024, 1, 1));
    int changes = 0;
    form.Dia.Change = [&] { ++changes; };
    struct Case {
        const char* what;
        std::function<void()> act;
        int32_t error;
    };
    const Case cases[] = {
        {"progress inside", [&] { form.Barra.Value(100); }, 0},
        {"progress above", [&] { form.Barra.Value(101); }, 380},
        {"date inside", [&] { form.Dia.Value(vb::DateSerial(2024, 3, 15)); }, 0},
        {"same date", [&] { form.Dia.Value(vb::DateSerial(2024, 3, 15)); }, 0},
        {"date below minimum", [&] { form.Dia.Value(vb::DateSerial(2023, 12, 31)); }, 380},
        {"null without check box", [&] { form.Dia.SetNull(); }, 380},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.act), c.error) << c.what;
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form.Dia.Displayed(), "15/03/2024");
}

// ---------------------------------------------------------------- registry

class Fregistrada : public Form {
public:
    TextBox Campo{this, "Campo"};
    std::string Resultado;
    static int initializations;
    Fregistrada() : Form("Fregistrada") {
        Expose("Resultado", Resultado);
        Campo.Text("diseño");
    }

protected:
    void Form_Initialize() override { ++initializations; }
};
int Fregistrada::initializations = 0;

TEST(Registry, WindowsByNameDefaultInstancesAndMembers) {
    Reset();
    Register<Fregistrada>("Fregistrada");
    Fregistrada::initializations = 0;
    EXPECT_EQ(ErrorOf([] { Create("Fnoexiste"); }), err::NoSuchWindow);

    Form& d = Default("Fregistrada");
    EXPECT_EQ(&d, &Default<Fregistrada>());
    d.Member("Resultado", vb::Variant("RD"));
    d.Show();
    static_cast<Fregistrada&>(d).Campo.Text("escrito");
    Unload(d);
    EXPECT_EQ(d.Member("Resultado").ToString(), "RD");  // members outlive the unload
    EXPECT_EQ(ErrorOf([&] { d.Member("NoHay"); }), err::NoSuchMember);

    auto other = Create("Fregistrada");
    EXPECT_NE(other.get(), &d);
    EXPECT_EQ(Fregistrada::initializations, 1);  // the new one initializes on first use
    other->Show();
    EXPECT_EQ(Fregistrada::initializations, 2);
    EXPECT_EQ(Forms().size(), 1u);

    Release("Fregistrada");
    Form& fresh = Default("Fregistrada");
    EXPECT_NE(&fresh, other.get());
    EXPECT_EQ(fresh.Member("Resultado").ToString(), "");
    UnloadAll();
    EXPECT_TRUE(Forms().empty());
    Reset();
}

class Fsuelta : public Form {
public:
    TextBox Campo{this, "Campo"};
    std::string Marca;
    static int terminated;
    Fsuelta() : Form("Fsuelta") {}

protected:
    // As the catalog windows do outside picker mode: the next opening starts fresh.
    void Form_Unload(int16_t&) override {
        Release("Fsuelta");
        Marca = "descargada";  // the instance is still alive while its handler runs
    }
    void Form_Terminate() override { ++terminated; }
};
int Fsuelta::terminated = 0;

TEST(Registry, AWindowReleasingItselfInItsUnloadGoesAfterTheHandler) {
    Reset();
    Register<Fsuelta>("Fsuelta");
    Fsuelta::terminated = 0;
    auto user = std::make_shared<ScriptedUser>();
    SetUser(user);
    auto& first = static_cast<Fsuelta&>(Default("Fsuelta"));
    first.Show();
    first.Campo.Text("algo");
    Unload(first);
    EXPECT_EQ(Fsuelta::terminated, 1);
    auto& second = static_cast<Fsuelta&>(Default("Fsuelta"));
    second.Show();
    EXPECT_EQ(second.Campo.Text(), "");
    user->close(second);  // the same from a person's close
    EXPECT_EQ(Fsuelta::terminated, 2);
    Reset();
}

}  // namespace
