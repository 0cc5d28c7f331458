// The teller window's keyboard: the window hears every key first; the
// function keys act as buttons or open windows only while OK can be pressed,
// Ctrl+F12 changes the distribution of the loan in hand, F12 marks the
// operation as suspicious, the keypad's plus and minus move between fields
// and a few keys choose deposit or withdrawal in the account modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cashdesk/fcamenu.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "entorno_prestamos.h"
#include "support/sesion_prueba.h"

namespace {

// A window opened by a function key, as far as the teller window hands it values.
struct VentanaF : forms::Form {
    vb::Variant PANTALLA, ORIGTRAN, CODICAJA, cod, Dcaja, FilCaj, FilSuc;
    explicit VentanaF(const char* nombre) : Form(nombre) {
        Expose("PANTALLA", PANTALLA);
        Expose("ORIGTRAN", ORIGTRAN);
        Expose("CODICAJA", CODICAJA);
        Expose("cod", cod);
        Expose("Dcaja", Dcaja);
        Expose("FilCaj", FilCaj);
        Expose("FilSuc", FilSuc);
    }
};
struct AcumuladoPrueba : VentanaF {
    AcumuladoPrueba() : VentanaF("Fcadesg") {}
};
struct EstadoPrueba : VentanaF {
    EstadoPrueba() : VentanaF("Fgeesta") {}
};
struct HistoricoPrueba : VentanaF {
    HistoricoPrueba() : VentanaF("Fcavimh") {}
};
struct FormaPrueba : forms::Form {
    vb::Variant Ok, CEMP_PINT, CEMP_PMOR, CEMP_PCAR, CEMP_PINCA, CEMP_NOINCADM;
    FormaPrueba() : Form("Fprcdco") {
        Expose("Ok", Ok);
        for (auto [n, v] : {std::pair{"CEMP_PINT", &CEMP_PINT}, std::pair{"CEMP_PMOR", &CEMP_PMOR},
                            std::pair{"CEMP_PCAR", &CEMP_PCAR}, std::pair{"CEMP_PINCA", &CEMP_PINCA},
                            std::pair{"CEMP_NOINCADM", &CEMP_NOINCADM}})
            Expose(n, *v);
    }
};

// The test's own window of that name still open (windows other tests left are not ours).
VentanaF* Abierta(const std::string& nombre) {
    VentanaF* hallada = nullptr;
    for (forms::Form* w : forms::Forms())
        if (w->Name() == nombre && w->IsLoaded())
            if (auto* v = dynamic_cast<VentanaF*>(w)) hallada = v;
    return hallada;
}

class TeclasCaja : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;

    void SetUp() override {
        prueba_caja::Empresa_Con_Caja(srv, "D");
        forms::Register<AcumuladoPrueba>("Fcadesg");
        forms::Register<EstadoPrueba>("Fgeesta");
        forms::Register<HistoricoPrueba>("Fcavimh");
        forms::Register<FormaPrueba>("Fprcdco");
    }
    void TearDown() override {
        for (const char* n : {"Fcadesg", "Fgeesta", "Fcavimh"})
            if (VentanaF* w = Abierta(n)) forms::Unload(*w);
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    void Abre(int16_t modo) {
        f = forms::New<Fcamenu>();
        f->Show();
        ASSERT_TRUE(f->IsLoaded());
        usuario->click(f->Bactiva[modo]);
    }
    std::string Ultimo_Mensaje() {
        const auto m = usuario->messageTexts();
        return m.empty() ? std::string() : m.back();
    }
};

TEST_F(TeclasCaja, FunctionKeysPressTheirButtonsOnlyWhileOkIsEnabled) {
    Abre(2);
    struct Caso {
        int16_t tecla;
        forms::CommandButton* boton;
    };
    const Caso casos[] = {
        {forms::vbKeyF1, &f->Bactiva[0]}, {forms::vbKeyF1 + 1, &f->Bactiva[1]}, {forms::vbKeyF1 + 2, &f->Bactiva[2]},
        {forms::vbKeyF1 + 3, &f->Bactiva[3]}, {forms::vbKeyF1 + 5, &f->Bok},   {forms::vbKeyF1 + 8, &f->Blimpia},
        {forms::vbKeyF1 + 9, &f->BSalida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        int pulsado = 0;
        const auto antes = c.boton->Click;
        c.boton->Click = [&] { ++pulsado; };
        f->Bok.Enabled(true);
        usuario->press(c.tecla);
        EXPECT_EQ(pulsado, 1);
        f->Bok.Enabled(false);
        usuario->press(c.tecla);
        EXPECT_EQ(pulsado, 1) << "nothing while OK is disabled";
        f->Bok.Enabled(true);
        f->Pauto2.Visible(true);
        usuario->press(c.tecla);
        EXPECT_EQ(pulsado, 1) << "nothing while the approval panel is shown";
        f->Pauto2.Visible(false);
        c.boton->Click = antes;
    }
}

TEST_F(TeclasCaja, FunctionKeysOpenTheirWindowsOrRefuseTheUser) {
    Abre(2);
    f->Bok.Enabled(true);
    f->CodiAnte.Tag("001");
    usuario->press(forms::vbKeyF1 + 4);
    auto* acumulado = Abierta("Fcadesg");
    ASSERT_NE(acumulado, nullptr);
    EXPECT_EQ(acumulado->PANTALLA.ToLong(), 1);
    EXPECT_EQ(acumulado->ORIGTRAN.ToString(), "A");
    EXPECT_EQ(acumulado->CODICAJA.ToLong(), f->CAJACODI);
    EXPECT_EQ(f->Desglose_Acumulado.get(), acumulado) << "the window keeps the one it opened";
    f->SetFocus();  // the teller goes back to the teller window

    usuario->press(forms::vbKeyF1 + 6);
    auto* estado = Abierta("Fgeesta");
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->cod.ToString(), "001");
    EXPECT_TRUE(estado->Dcaja.ToBool());
    f->SetFocus();

    Sesion::Tipo_Usuario = 1;
    usuario->press(forms::vbKeyF1 + 7);
    auto* historico = Abierta("Fcavimh");
    ASSERT_NE(historico, nullptr);
    EXPECT_EQ(historico->FilCaj.ToLong(), f->CAJACODI);
    EXPECT_EQ(historico->FilSuc.ToLong(), Sesion::Codigo_Sucursal);
    forms::Unload(*estado);
    forms::Unload(*historico);
    f->SetFocus();

    // A box that hides balances, and a user of type 2, are refused.
    f->Caja().CAJ_VISUINFO = 1;
    usuario->press(forms::vbKeyF1 + 6);
    EXPECT_EQ(Ultimo_Mensaje(), "Usuario no tiene acceso a esta opción");
    EXPECT_EQ(Abierta("Fgeesta"), nullptr);
    Sesion::Tipo_Usuario = 2;
    usuario->press(forms::vbKeyF1 + 7);
    EXPECT_EQ(Ultimo_Mensaje(), "Usuario no tiene acceso a esta opción");
    EXPECT_EQ(Abierta("Fcavimh"), nullptr);
}

TEST_F(TeclasCaja, CtrlF12ChangesTheDistributionAndF12MarksTheOperationSuspicious) {
    Abre(2);
    f->Bok.Enabled(true);
    usuario->press(forms::vbKeyF12, forms::vbCtrlMask);
    EXPECT_EQ(Ultimo_Mensaje(), "Debe seleccionar el préstamo") << "Ctrl+F12 asks for the distribution change";
    EXPECT_FALSE(f->LSospecha[1].Visible()) << "Ctrl+F12 is no suspicious mark";
    // With a loan in hand and the user's right, the rules window opens.
    srv.Exec("INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PERMCONO) VALUES (1, 1, 1)");
    f->Prestamo_Actual = 1;
    int abierta = 0;
    usuario->whenShown("Fprcdco", [&](forms::Form& w) {
        ++abierta;
        w.Hide();
    });
    usuario->press(forms::vbKeyF12, forms::vbCtrlMask);
    EXPECT_EQ(abierta, 1);
    f->Prestamo_Actual = 0;

    usuario->press(forms::vbKeyF12);
    EXPECT_TRUE(f->LSospecha[1].Visible());
    EXPECT_TRUE(f->Transaccion_Sospechosa);
    EXPECT_EQ(f->LSospecha[1].Caption(), "TRANSACCION SOSPECHOSA");
    usuario->press(forms::vbKeyF12);
    EXPECT_FALSE(f->LSospecha[1].Visible()) << "pressed twice, the mark is off again";
    EXPECT_FALSE(f->Transaccion_Sospechosa);

    // In the services frame F12 only takes the mark off.
    f->Fserv.Visible(true);
    f->LSospecha[1].Visible(true);
    usuario->press(forms::vbKeyF12);
    EXPECT_FALSE(f->LSospecha[1].Visible());
    usuario->press(forms::vbKeyF12);
    EXPECT_FALSE(f->LSospecha[1].Visible());
}

TEST_F(TeclasCaja, TheKeypadMovesBetweenFieldsButMinusIsTypedInTheLoanNumber) {
    Abre(2);
    usuario->click(f->numconB);
    ASSERT_EQ(f->ActiveControl(), &f->numconB);
    usuario->press(109);
    EXPECT_EQ(f->ActiveControl(), &f->numconB) << "a loan number may carry a minus";
    usuario->press(107);
    EXPECT_NE(f->ActiveControl(), &f->numconB) << "the keypad plus moves on";
}

TEST_F(TeclasCaja, AccountModesChooseDepositOrWithdrawalFromTheKeyboard) {
    struct Caso {
        int16_t modo, tecla, mayuscula, elegida;  // elegida -1: the combo is left alone
    };
    const Caso casos[] = {
        {1, forms::vbKeyHome, 0, 0}, {1, forms::vbKeyEnd, 0, 1},        {1, 'Z', forms::vbShiftMask, 0},
        {1, 'X', forms::vbShiftMask, 1}, {1, '2', forms::vbShiftMask, 1}, {1, forms::vbKeyPageUp, 0, 0},
        {1, forms::vbKeyEnd, forms::vbShiftMask, -1}, {2, forms::vbKeyEnd, 0, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.modo) + "/" + std::to_string(c.tecla) + "/" + std::to_string(c.mayuscula));
        Abre(c.modo);
        f->Coper.Clear();
        f->Coper.AddItem("DE Depósito");
        f->Coper.AddItem("RE Retiro");
        f->Coper.Visible(true);
        f->Coper.Enabled(true);
        f->Coper.ListIndex(c.elegida == 0 ? 1 : 0);
        const int32_t antes = f->Coper.ListIndex();
        usuario->press(c.tecla, c.mayuscula);
        EXPECT_EQ(f->Coper.ListIndex(), c.elegida < 0 ? antes : c.elegida);
        forms::Unload(*f);
    }
}

}  // namespace
