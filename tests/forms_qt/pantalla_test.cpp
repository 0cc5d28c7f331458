// The windows on screen: the widgets mirror the controls and follow the
// window's code, and a person's keys and clicks through Qt reach the window as
// the same events, in the same order, as the scripted user's actions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "forms/user.h"
#include "forms_qt/screen.h"

namespace {

using namespace forms;

// A window of every usual kind whose handlers write what they hear.
class Muestra : public Form {
public:
    Label lNombre{this, "lNombre"};
    TextBox Nombre{this, "Nombre"};
    Label lMonto{this, "lMonto"};
    TextBox Monto{this, "Monto"};
    CheckBox Activo{this, "Activo"};
    ControlArray<OptionButton> Opc{this, "Opc", 2};
    ComboBox Tipo{this, "Tipo"};
    ListBox Lista{this, "Lista"};
    FlexGrid Grid{this, "Grid"};
    SSTab Pestanas{this, "Pestanas", 2};
    TextBox Nota{this, "Nota"};
    CommandButton Bok{this, "Bok"};
    CommandButton Bcancel{this, "Bcancel"};
    CommandButton Bpregunta{this, "Bpregunta"};
    Label Estado{this, "Estado"};
    Timer Reloj{this, "Reloj"};
    std::vector<std::string> log;

    Muestra() : Form("Muestra") {
        Caption("Ventana de muestra");
        KeyPreview(true);
        lNombre.Caption("&Nombre:");
        lMonto.Caption("Monto:");
        Activo.Caption("Activo");
        Opc[0].Caption("Contado");
        Opc[1].Caption("Crédito");
        Bok.Caption("&Aceptar");
        Bok.Default(true);
        Bcancel.Caption("&Cancelar");
        Bcancel.Cancel(true);
        Bpregunta.Caption("Preguntar");
        Estado.Caption("Listo");
        Pestanas.TabCaption(0, "Datos");
        Pestanas.TabCaption(1, "Notas");
        Nota.Container(&Pestanas, 1);
        for (Control* c : Controls()) Escucha(*c);
        Nombre.Change = [this] { Anota("Nombre.Change"); };
        Monto.Change = [this] { Anota("Monto.Change"); };
        Monto.Validate = [this](bool& cancel) {
            Anota("Monto.Validate");
            cancel = Monto.Text() == "x";
        };
        Tipo.Change = [this] { Anota("Tipo.Change"); };
        Pestanas.TabClick = [this](int16_t previa) { Anota("Pestanas.TabClick " + std::to_string(previa)); };
        Grid.RowColChange = [this] { Anota("Grid.RowColChange"); };
        Bok.Click = [this] {
            Anota("Bok.Click");
            Estado.Caption("Guardado: " + Nombre.Text());
            Monto.Enabled(false);
        };
        Bpregunta.Click = [this] {
            int16_t r = MsgBox("¿Guarda los cambios?", vbYesNoCancel + vbQuestion + vbDefaultButton2, "Muestra");
            Anota("respuesta " + std::to_string(r));
        };
        Reloj.Tick = [this] {
            Anota("Reloj.Tick");
            Reloj.Enabled(false);
        };
    }

protected:
    void Form_Load() override {
        Tipo.Style(2);
        for (const char* t : {"Ahorro", "Aportación", "Préstamo"}) Tipo.AddItem(t);
        for (const char* t : {"Uno", "Dos", "Tres", "Cuatro"}) Lista.AddItem(t);
        Grid.Rows(4);
        Grid.Cols(3);
        Grid.FixedRows(1);
        Grid.FixedCols(0);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) Grid.TextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
    }
    void Form_KeyDown(int16_t& code, int16_t shift) override {
        Anota("Form.KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    }
    void Form_QueryUnload(int16_t&, int16_t mode) override { Anota("Form.QueryUnload " + std::to_string(mode)); }

private:
    void Anota(std::string s) { log.push_back(std::move(s)); }
    void Escucha(Control& c) {
        std::string n = c.Index() >= 0 ? c.Name() + std::to_string(c.Index()) : c.Name();
        c.GotFocus = [this, n] { Anota(n + ".GotFocus"); };
        c.LostFocus = [this, n] { Anota(n + ".LostFocus"); };
        c.Click = [this, n] { Anota(n + ".Click"); };
        c.DblClick = [this, n] { Anota(n + ".DblClick"); };
        c.KeyDown = [this, n](int16_t& k, int16_t s) { Anota(n + ".KeyDown " + std::to_string(k) + " " + std::to_string(s)); };
        c.KeyPress = [this, n](int16_t& a) { Anota(n + ".KeyPress " + std::to_string(a)); };
        c.KeyUp = [this, n](int16_t& k, int16_t) { Anota(n + ".KeyUp " + std::to_string(k)); };
    }
};

class Pantalla : public ::testing::Test {
protected:
    void SetUp() override { forms::Reset(); }
    void TearDown() override { forms::Reset(); }

    std::shared_ptr<forms_qt::ScreenUser> EnPantalla() {
        auto u = std::make_shared<forms_qt::ScreenUser>();
        forms::SetUser(u);
        return u;
    }
};

template <class W = QWidget>
W* De(forms_qt::ScreenUser& u, const Control& c) {
    W* w = qobject_cast<W*>(u.WidgetOf(c));
    EXPECT_NE(w, nullptr) << c.Name();
    return w;
}

void ClicEnFila(QAbstractItemView* v, const QModelIndex& i, bool doble = false) {
    QPoint p = v->visualRect(i).center();
    if (doble) QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
    else QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
}

TEST_F(Pantalla, EveryControlHasItsWidgetWithCaptionsAndTheAutomaticLayout) {
    auto u = EnPantalla();
    auto f = forms::New<Muestra>();
    f->Show();
    u->Sync();
    QWidget* top = u->WindowOf(*f);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle(), QString("Ventana de muestra"));
    EXPECT_EQ(De<QLabel>(*u, f->lNombre)->text(), QString("Nombre:"));
    EXPECT_EQ(De<QPushButton>(*u, f->Bok)->text(), QString("&Aceptar"));
    EXPECT_TRUE(De<QPushButton>(*u, f->Bok)->isDefault());
    EXPECT_EQ(De<QRadioButton>(*u, f->Opc[1])->text(), QString("Crédito"));
    EXPECT_EQ(De<QComboBox>(*u, f->Tipo)->count(), 3);
    EXPECT_EQ(De<QComboBox>(*u, f->Tipo)->itemText(1), QString("Aportación"));
    EXPECT_EQ(De<QListWidget>(*u, f->Lista)->count(), 4);
    EXPECT_EQ(De<QTableWidget>(*u, f->Grid)->item(2, 1)->text(), QString("2:1"));
    // The timer has no face; the tabbed dialog's second tab holds its box.
    EXPECT_EQ(u->WidgetOf(f->Reloj), nullptr);
    auto* tabs = De<QWidget>(*u, f->Pestanas)->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(1), QString("Notas"));
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(De(*u, f->Nota)));
    // Labels beside the boxes they name, the boxes one under the other, the buttons in one row at the foot.
    auto pos = [&](const Control& c) { return De(*u, c)->mapTo(top, QPoint(0, 0)); };
    EXPECT_LT(pos(f->lNombre).x(), pos(f->Nombre).x());
    EXPECT_NEAR(pos(f->lNombre).y(), pos(f->Nombre).y(), 8);
    EXPECT_LT(pos(f->Nombre).y(), pos(f->Monto).y());
    EXPECT_EQ(pos(f->Bok).y(), pos(f->Bcancel).y());
    EXPECT_LT(pos(f->Bok).x(), pos(f->Bcancel).x());
    EXPECT_GT(pos(f->Bok).y(), pos(f->Grid).y());
    // Focus is where the window put it.
    EXPECT_EQ(top->focusWidget(), De(*u, f->Nombre));
}

TEST_F(Pantalla, TheWidgetsFollowWhatTheWindowsCodeChanges) {
    auto u = EnPantalla();
    auto f = forms::New<Muestra>();
    f->Show();
    u->Sync();
    QTest::mouseClick(De(*u, f->Nombre), Qt::LeftButton);
    QTest::keyClicks(De(*u, f->Nombre), "Ana");
    QTest::mouseClick(De(*u, f->Bok), Qt::LeftButton);
    EXPECT_EQ(De<QLineEdit>(*u, f->Nombre)->text(), QString("Ana"));
    EXPECT_EQ(De<QLabel>(*u, f->Estado)->text(), QString("Guardado: Ana"));
    EXPECT_FALSE(De(*u, f->Monto)->isEnabled());
    // Code outside any event shows at the next update.
    f->Activo.Visible(false);
    f->Lista.AddItem("Cinco");
    f->Grid.TextMatrix(3, 2, "nuevo");
    f->Caption("Otra");
    u->Sync();
    EXPECT_FALSE(De(*u, f->Activo)->isVisible());
    EXPECT_EQ(De<QListWidget>(*u, f->Lista)->count(), 5);
    EXPECT_EQ(De<QTableWidget>(*u, f->Grid)->item(3, 2)->text(), QString("nuevo"));
    EXPECT_EQ(u->WindowOf(*f)->windowTitle(), QString("Otra"));
    // The window's timers run on the person's clock.
    f->Reloj.Interval(50);
    f->Reloj.Enabled(true);
    for (int i = 0; i < 250 && std::find(f->log.begin(), f->log.end(), "Reloj.Tick") == f->log.end(); ++i)
        QTest::qWait(20);
    EXPECT_NE(std::find(f->log.begin(), f->log.end(), "Reloj.Tick"), f->log.end());
    // Unloaded, the window leaves the screen.
    forms::Unload(*f);
    u->Sync();
    EXPECT_EQ(u->WindowOf(*f), nullptr);
}

TEST_F(Pantalla, WhereEveryControlHasAPositionThePositionsHold) {
    struct Fija : Form {
        Label Titulo{this, "Titulo"};
        TextBox Caja{this, "Caja"};
        CommandButton Boton{this, "Boton"};
        Fija() : Form("Fija") {
            Move(0, 0, 6000, 3000);
            Titulo.Move(150, 150, 1500, 300);
            Caja.Move(1800, 150, 3000, 315);
            Boton.Move(4500, 1800, 1200, 450);
        }
    };
    auto u = EnPantalla();
    auto f = forms::New<Fija>();
    f->Show();
    u->Sync();
    EXPECT_EQ(De(*u, f->Titulo)->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(De(*u, f->Caja)->geometry(), QRect(120, 10, 200, 21));
    EXPECT_EQ(De(*u, f->Boton)->geometry(), QRect(300, 120, 80, 30));
    f->Caja.Left(2100);
    u->Sync();
    EXPECT_EQ(De(*u, f->Caja)->x(), 140);
}

// A frame's widget holds the widgets of its controls: hiding, disabling or
// moving the frame does the same to them; a frame the window gave a size reads
// down as many columns as its height needs, and boxes it placed side by side
// share a line.
TEST_F(Pantalla, AFramesWidgetHoldsItsControlsWidgets) {
    struct Marcos : Form {
        Frame Marco{this, "Marco"};
        Label lCuenta{this, "lCuenta"};
        TextBox Suc{this, "Suc"};
        TextBox Num{this, "Num"};
        TextBox Dig{this, "Dig"};
        ControlArray<TextBox> Campo{this, "Campo", 12};
        CommandButton Boton{this, "Boton"};
        Label Fuera{this, "Fuera"};
        Marcos() : Form("Marcos") {
            Move(0, 0, 12000, 6000);
            Marco.Move(150, 150, 11000, 4000);
            Fuera.Move(150, 4500, 3000, 300);
            Fuera.Caption("Fuera del marco");
            for (Control* c : std::initializer_list<Control*>{&lCuenta, &Suc, &Num, &Dig, &Boton}) c->Container(&Marco);
            lCuenta.Caption("Cuenta:");
            Suc.Move(1200, 360, 600, 315);
            Num.Move(1800, 360, 1200, 315);
            Dig.Move(3000, 360, 300, 315);
            for (int16_t i = 0; i < 12; ++i) {
                Campo[i].Container(&Marco);
                LabelFor(Campo[i], "Campo " + std::to_string(i));
            }
            Boton.Caption("&Aceptar");
        }
    };
    auto u = EnPantalla();
    auto f = forms::New<Marcos>();
    f->Show();
    u->Sync();
    QWidget* marco = De(*u, f->Marco);
    QWidget* top = u->WindowOf(*f);
    for (Control* c : std::initializer_list<Control*>{&f->Suc, &f->Campo[11], &f->Boton}) EXPECT_TRUE(marco->isAncestorOf(De(*u, *c)));
    auto pos = [&](const Control& c) { return De(*u, c)->mapTo(top, QPoint(0, 0)); };
    // The account's boxes on the label's line, left to right.
    EXPECT_NEAR(pos(f->Suc).y(), pos(f->Dig).y(), 2);
    EXPECT_LT(pos(f->lCuenta).x(), pos(f->Suc).x());
    EXPECT_LT(pos(f->Suc).x(), pos(f->Num).x());
    EXPECT_LT(pos(f->Num).x(), pos(f->Dig).x());
    // Thirteen rows do not fit the frame's 267 pixels: a second column.
    EXPECT_GT(pos(f->Campo[11]).x(), pos(f->Campo[0]).x());

    const QPoint antes = pos(f->Suc);
    f->Marco.Move(1650, 150);
    u->Sync();
    EXPECT_EQ(pos(f->Suc) - antes, QPoint(100, 0));
    f->Marco.Enabled(false);
    u->Sync();
    EXPECT_FALSE(De(*u, f->Suc)->isEnabled());
    f->Marco.Visible(false);
    u->Sync();
    EXPECT_FALSE(De(*u, f->Suc)->isVisible());
    EXPECT_TRUE(De(*u, f->Fuera)->isVisible());
}

// What the census of a drawn window finds: internal names on screen, boxes
// without a label, controls outside the window.
TEST_F(Pantalla, TheCensusFindsNamesUnlabelledBoxesAndControlsOutside) {
    struct Descuidada : Form {
        Frame Frame1{this, "Frame1"};
        Label lNombre{this, "lNombre"};
        TextBox Nombre{this, "Nombre"};
        TextBox Sola{this, "Sola"};
        CommandButton Command1{this, "Command1"};
        Label Lejos{this, "Lejos"};
        Descuidada() : Form("Descuidada") {
            Caption("Datos del socio");
            Move(0, 0, 6000, 5000);
            Frame1.Move(150, 150, 5000, 3000);
            Lejos.Move(30000, 150, 1500, 300);
            Lejos.Caption("lejos");
            for (Control* c : std::initializer_list<Control*>{&lNombre, &Nombre, &Sola, &Command1}) c->Container(&Frame1);
            lNombre.Caption("Nombre");
            Frame1.Caption("Frame1");
            Command1.Caption("Command1");
        }
    };
    forms::SetUser(std::make_shared<ScriptedUser>());
    auto f = forms::New<Descuidada>();
    f->Show();
    const forms_qt::Census c = forms_qt::TakeCensus(*f);
    ASSERT_TRUE(c.drawn);
    EXPECT_EQ(c.inputs, 2);
    EXPECT_EQ(c.unlabelled, std::vector<std::string>{"Sola"});
    // "Nombre" is the label's text the window gave, and a box's name: the census cannot tell.
    EXPECT_EQ(c.namesShown, (std::vector<std::string>{"Frame1: Frame1", "lNombre: Nombre", "Command1: Command1"}));
    EXPECT_EQ(c.outside, std::vector<std::string>{"Lejos"});
    f->Frame1.Caption("");
    f->Command1.Caption("&Aceptar");
    f->lNombre.Caption("Nombre completo");
    f->Lejos.Left(600);
    LabelFor(f->Sola, "Apodo");
    const forms_qt::Census d = forms_qt::TakeCensus(*f);
    EXPECT_TRUE(d.namesShown.empty());
    EXPECT_TRUE(d.outside.empty());
    EXPECT_TRUE(d.unlabelled.empty());
}

// One action script, as the scripted user performs it and as a person does it through Qt.
struct Guion {
    const char* nombre;
    std::function<void(ScriptedUser&, Muestra&)> guionado;
    std::function<void(forms_qt::ScreenUser&, Muestra&)> persona;
};

TEST_F(Pantalla, APersonsKeysAndClicksGiveTheScriptedUsersEvents) {
    const Guion guiones[] = {
        {"typing in a box",
         [](ScriptedUser& s, Muestra& f) {
             s.click(f.Monto);
             s.type(f.Monto, "Ana 3");
         },
         [](forms_qt::ScreenUser& u, Muestra& f) {
             QTest::mouseClick(u.WidgetOf(f.Monto), Qt::LeftButton);
             QTest::keyClicks(u.WidgetOf(f.Monto), "Ana 3");
         }},
        {"tab, shift+tab, backspace and a function key",
         [](ScriptedUser& s, Muestra& f) {
             s.type(f.Nombre, "ab");
             s.press(vbKeyBack);
             s.tab();
             s.tab(vbShiftMask);
             s.press(vbKeyF3);
         },
         [](forms_qt::ScreenUser& u, Muestra& f) {
             QWidget* w = u.WidgetOf(f.Nombre);
             QTest::keyClicks(w, "ab");
             QTest::keyClick(w, Qt::Key_Backspace);
             QTest::keyClick(w, Qt::Key_Tab);
             QTest::keyClick(u.WidgetOf(f.Monto), Qt::Key_Backtab, Qt::ShiftModifier);
             QTest::keyClick(w, Qt::Key_F3);
         }},
        {"Enter presses the default button, Escape the cancel button",
         [](ScriptedUser& s, Muestra& f) {
             s.type(f.Nombre, "x");
             s.press(vbKeyReturn);
             s.press(vbKeyEscape);
         },
         [](forms_qt::ScreenUser& u, Muestra& f) {
             QTest::keyClicks(u.WidgetOf(f.Nombre), "x");
             QTest::keyClick(u.WidgetOf(f.Nombre), Qt::Key_Return);
             QTest::keyClick(u.WidgetOf(f.Nombre), Qt::Key_Escape);
         }},
        {"a validation that keeps the focus",
         [](ScriptedUser& s, Muestra& f) {
             s.click(f.Monto);
             s.type(f.Monto, "x");
             s.click(f.Activo);
             s.click(f.Opc[1]);
         },
         [](forms_qt::ScreenUser& u, Muestra& f) {
             QTest::mouseClick(u.WidgetOf(f.Monto), Qt::LeftButton);
             QTest::keyClicks(u.WidgetOf(f.Monto), "x");
             QTest::mouseClick(u.WidgetOf(f.Activo), Qt::LeftButton);
             QTest::mouseClick(u.WidgetOf(f.Opc[1]), Qt::LeftButton);
         }},
        {"check and option boxes, then a button",
         [](ScriptedUser& s, Muestra& f) {
             s.click(f.Activo);
             s.click(f.Opc[1]);
             s.click(f.Opc[0]);
             s.press(vbKeySpace);
             s.click(f.Bok);
         },
         [](forms_qt::ScreenUser& u, Muestra& f) {
             QTest::mouseClick(u.WidgetOf(f.Activo), Qt::LeftButton);
             QTest::mouseClick(u.WidgetOf(f.Opc[1]), Qt::LeftButton);
             QTest::mouseClick(u.WidgetOf(f.Opc[0]), Qt::LeftButton);
             QTest::keyClick(u.WidgetOf(f.Opc[0]), Qt::Key_Space);
             QTest::mouseClick(u.WidgetOf(f.Bok), Qt::LeftButton);
         }},
        {"lists, a drop-down and a double click",
         [](ScriptedUser& s, Muestra& f) {
             s.choose(f.Lista, 2);
             s.press(vbKeyDown);
             s.dblclick(f.Lista, 1);
             s.choose(f.Tipo, 1);
         },
         [](forms_qt::ScreenUser& u, Muestra& f) {
             auto* l = qobject_cast<QListWidget*>(u.WidgetOf(f.Lista));
             ClicEnFila(l, l->model()->index(2, 0));
             QTest::keyClick(l, Qt::Key_Down);
             ClicEnFila(l, l->model()->index(1, 0), true);
             // The drop-down's own list gives the person's pick.
             emit qobject_cast<QComboBox*>(u.WidgetOf(f.Tipo))->activated(1);
         }},
        {"grid cells and tabs",
         [](ScriptedUser& s, Muestra& f) {
             s.click(f.Grid, 2, 1);
             s.press(vbKeyDown);
             s.choose(f.Pestanas, 1);
             s.click(f.Nota);
             s.type(f.Nota, "n");
         },
         [](forms_qt::ScreenUser& u, Muestra& f) {
             auto* g = qobject_cast<QTableWidget*>(u.WidgetOf(f.Grid));
             ClicEnFila(g, g->model()->index(2, 1));
             QTest::keyClick(g, Qt::Key_Down);
             auto* bar = u.WidgetOf(f.Pestanas)->findChild<QTabWidget*>()->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
             QTest::mouseClick(u.WidgetOf(f.Nota), Qt::LeftButton);
             QTest::keyClicks(u.WidgetOf(f.Nota), "n");
         }},
        {"closing the window",
         [](ScriptedUser& s, Muestra& f) { s.close(f); },
         [](forms_qt::ScreenUser& u, Muestra& f) { u.WindowOf(f)->close(); }},
    };
    for (const Guion& g : guiones) {
        SCOPED_TRACE(g.nombre);
        std::vector<std::string> guionado, persona;
        {
            forms::Reset();
            auto s = std::make_shared<ScriptedUser>();
            forms::SetUser(s);
            auto f = forms::New<Muestra>();
            f->Show();
            g.guionado(*s, *f);
            guionado = f->log;
            if (f->IsLoaded()) forms::Unload(*f);
        }
        {
            forms::Reset();
            auto u = EnPantalla();
            auto f = forms::New<Muestra>();
            f->Show();
            u->Sync();
            g.persona(*u, *f);
            persona = f->log;
            if (f->IsLoaded()) forms::Unload(*f);
        }
        EXPECT_GE(guionado.size(), 2u);
        EXPECT_EQ(persona, guionado);
        if (getenv("VER")) for (auto& l : persona) printf("  %s\n", l.c_str());
    }
}

TEST_F(Pantalla, MessageAndInputBoxesAreAnsweredThroughQtWithTheSystemsCaptions) {
    auto u = EnPantalla();
    auto f = forms::New<Muestra>();
    f->Show();
    u->Sync();
    QString titulo, texto;
    QStringList botones;
    QString porDefecto;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titulo = box->windowTitle();
        texto = box->text();
        for (QAbstractButton* b : box->buttons()) botones << b->text();
        if (box->defaultButton()) porDefecto = box->defaultButton()->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "No") QTest::mouseClick(b, Qt::LeftButton);
    });
    QTest::mouseClick(u->WidgetOf(f->Bpregunta), Qt::LeftButton);
    EXPECT_EQ(titulo, QString("Muestra"));
    EXPECT_EQ(texto, QString("¿Guarda los cambios?"));
    botones.sort();
    EXPECT_EQ(botones, (QStringList{"Cancelar", "No", "Sí"}));
    EXPECT_EQ(porDefecto, QString("No"));
    ASSERT_FALSE(f->log.empty());
    EXPECT_EQ(f->log.back(), "respuesta " + std::to_string(vbNo));
    ASSERT_FALSE(forms::ShownMessages().empty());
    EXPECT_EQ(forms::ShownMessages().back().Answer, vbNo);

    // An input box: its prompt, default text and the system's captions; what is typed comes back.
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        titulo = dlg->windowTitle();
        texto = dlg->labelText() + "|" + dlg->textValue();
        for (auto* b : dlg->findChildren<QPushButton*>()) captions << b->text();
        dlg->setTextValue("0042");
        dlg->accept();
    });
    EXPECT_EQ(forms::InputBox("Número de recibo:", "Recibo", "0001"), "0042");
    EXPECT_EQ(titulo, QString("Recibo"));
    EXPECT_EQ(texto, QString("Número de recibo:|0001"));
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Aceptar", "Cancelar"}));
}

}  // namespace
