// The teller window in a staffed session: choosing among several boxes,
// the mode buttons and operations a box allows, its operation controls, the
// client search box, clearing, and the cases in which it refuses to close.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cashdesk/fcamenu.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "session/clave_usuario.h"
#include "support/sesion_prueba.h"
#include "vb/date.h"
#include "vb/format.h"

namespace {

class Cajero : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;

    void SetUp() override {
        srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')\n"
                 "INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, 'PRIN', 'Principal')\n"
                 "INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, TIPOUSUA, ESTAUSUA) VALUES ('ANA', 'Ana Caja', 2, 'A')\n"
                 "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, 1, 1, 'CJ1')");
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        Sesion::Identificador_Sucursal = "PRIN";
        Sesion::Codigo_Usuario = 1;
        Sesion::Nombre_Usuario = "Ana Caja";
        Sesion::Tipo_Usuario = 2;
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    // A box of the branch for cashier 1, with its state and settings.
    void Caja(const std::string& ide, const std::string& estado, const std::string& ajustes = "") {
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD) "
                 "VALUES (1, 1, '" + ide + "', 'Caja " + ide + "', '" + estado + "', '02/05/2025', 3)\n"
                 "INSERT INTO CA_CARE (CODICAJA, CODICAJE) SELECT MAX(CODICAJA), 1 FROM CA_CAJA");
        if (!ajustes.empty()) srv.Exec("UPDATE CA_CAJA SET " + ajustes + " WHERE IDENCAJA = '" + ide + "'");
    }
    void Abre() {
        f = forms::New<Fcamenu>();
        f->Show();
    }
};

TEST_F(Cajero, AUserWithSeveralBoxesChoosesOneAndMayOpenAClosedOne) {
    Caja("1", "A");
    Caja("2", "C");
    Caja("3", "N");
    Abre();

    ASSERT_TRUE(f->PanelOfic.Visible());
    EXPECT_EQ(f->Codigo_Cajero, -1);
    EXPECT_FALSE(f->SSPanel3.Enabled());
    ASSERT_EQ(f->Ccaja.ListCount(), 3);

    usuario->choose(f->Ccaja, 2);  // the inactive box
    EXPECT_FALSE(f->Bacepta[1].Enabled());
    EXPECT_EQ(f->Lcajinfo.Caption().substr(0, 10), "05/02/2025");
    usuario->click(f->Bacepta[0]);
    EXPECT_EQ(usuario->messageTexts().back(), "Caja no está activa para seleccionarla");

    usuario->choose(f->Ccaja, 0);  // an open box cannot be activated
    EXPECT_FALSE(f->Bacepta[1].Enabled());

    usuario->choose(f->Ccaja, 1);  // the closed box
    ASSERT_TRUE(f->Bacepta[1].Enabled());
    usuario->answer(forms::vbYes);
    usuario->click(f->Bacepta[1]);
    EXPECT_EQ(srv.Value("SELECT ESTACAJA FROM CA_CAJA WHERE IDENCAJA = '2'").ToString(), "A");
    EXPECT_EQ(f->Lcajinfo.Caption().substr(50, 1), "A");

    usuario->click(f->Bacepta[0]);
    EXPECT_FALSE(f->PanelOfic.Visible());
    EXPECT_TRUE(f->SSPanel3.Enabled());
    EXPECT_EQ(f->CAJACODI, 2);
    EXPECT_EQ(f->STBAR.Panels(1).Text, "2 Caja 2");
    EXPECT_EQ(f->Fecha_Caja, "05/02/2025");
    EXPECT_EQ(f->Modo_Ventana, 1) << "the first visible mode opens: savings";
}

TEST_F(Cajero, AUserWithoutABoxInTheBranchIsTurnedAway) {
    srv.Exec("DELETE FROM CA_CAJE");
    Abre();
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_EQ(usuario->messageTexts().back(), "Cajero no tiene caja asignada");
}

TEST_F(Cajero, ACashOfficerChoosesAmongTheBoxesHeSupervisesOrIsTurnedAway) {
    Sesion::Tipo_Usuario = 3;
    Abre();  // no box of the branch is his
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_EQ(usuario->messageTexts().back(), "Usuario no tiene caja asignada en esta empresa");

    Caja("1", "A", "CODIOFCA = 1");
    srv.Exec("DELETE FROM CA_CARE");
    Abre();
    ASSERT_TRUE(f->PanelOfic.Visible());
    ASSERT_EQ(f->Ccaja.ListCount(), 1);
    EXPECT_TRUE(f->Bcaja_consulta.Visible());
    usuario->choose(f->Ccaja, 0);
    usuario->click(f->Bacepta[0]);
    EXPECT_FALSE(f->PanelOfic.Visible());
    EXPECT_EQ(f->CAJACODI, 1);
}

TEST_F(Cajero, ModeButtonsAndOperationsFollowTheBoxsOperationControl) {
    struct Caso {
        const char* caso;
        const char* ajustes;
        bool ahorros, prestamos, servicios, movimientos, transito;
        const char* operaciones_ahorro;
    };
    const Caso casos[] = {
        {"sin control todo queda", "CONTOPER = 0, CAJADEAH = 1, CAJAREAH = 1, CAJACOPR = 1", true, true, true, true, true,
         "DE- Depósito|RE- Retiro"},
        {"depósito de ahorro vedado", "CONTOPER = 1, CAJADEAH = 1", true, true, true, true, true, "RE- Retiro"},
        {"ahorro vedado entero", "CONTOPER = 1, CAJADEAH = 1, CAJAREAH = 1", false, true, true, true, true, ""},
        {"préstamos y servicios vedados", "CONTOPER = 1, CAJACOPR = 1, CAJACOSE = 1", true, false, false, true, true,
         "DE- Depósito|RE- Retiro"},
        {"movimientos de caja vedados", "CONTOPER = 1, CAJAFOCA = 1, CAJARECA = 1, CAJACAMO = 1", true, true, true,
         false, true, "DE- Depósito|RE- Retiro"},
        {"tránsito vedado", "CONTOPER = 1, CAJACORV = 1, CAJACORR = 1, CAJAAPFO = 1, CAJACOTR = 1, CAJAREAP = 1, CAJAREAH = 1",
         true, true, true, true, false, "DE- Depósito"},
    };
    Caja("1", "A");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec(std::string("UPDATE CA_CAJA SET CONTOPER = 0, CAJADEAH = 0, CAJAREAH = 0, CAJACOPR = 0, CAJACOSE = 0, "
                             "CAJAFOCA = 0, CAJARECA = 0, CAJACAMO = 0, CAJACORV = 0, CAJACORR = 0, CAJAAPFO = 0, "
                             "CAJACOTR = 0, CAJAREAP = 0\nUPDATE CA_CAJA SET ") + c.ajustes);
        Abre();
        EXPECT_EQ(f->Bactiva[1].Enabled(), c.ahorros);
        EXPECT_EQ(f->Bactiva[2].Enabled(), c.prestamos);
        EXPECT_EQ(f->Bactiva[3].Enabled(), c.servicios);
        EXPECT_EQ(f->Bactiva[7].Enabled(), c.movimientos);
        EXPECT_EQ(f->Bactiva[8].Enabled(), c.transito);
        f->Bactiva_Click(1);
        std::string ops;
        for (int32_t i = 0; i < f->Coper.ListCount(); ++i) ops += (i ? "|" : "") + f->Coper.List(i);
        EXPECT_EQ(ops, c.operaciones_ahorro);
        EXPECT_EQ(f->Fingr.Caption(), " Cuentas de Ahorros ");
        forms::Unload(*f);
    }
}

TEST_F(Cajero, TheOperationControlTableCountsWhatTheBoxLimits) {
    Caja("1", "A", "BALAMAXI = 90000, CONTMONT = 1");
    srv.Exec("INSERT INTO CA_CAMO (CODICAJA, CODITIMO, BALAMAXI) VALUES (1, 2, 5000)\n"
             "INSERT INTO CA_CAMO (CODICAJA, CODITIMO, BALAMAXI) VALUES (1, 3, 0)\n"
             "INSERT INTO CA_CAJD (CODIEMPR, CODICAJA, TIPOOPER, CODITIMO, MONTMINI, MONTMAXI, CANTMAXI) "
             "VALUES (1, 1, 'DEAH', 0, 100, 20000, 5)\n"
             "INSERT INTO CA_CAJD (CODIEMPR, CODICAJA, TIPOOPER, CODITIMO, MONTMINI, MONTMAXI, CANTMAXI) "
             "VALUES (1, 1, 'DEAH', 0, 50, 10, 1)");
    Abre();
    ASSERT_EQ(f->ControldeTransacciones.size(), 4u);
    EXPECT_EQ(f->ControldeTransacciones[0][0], "BAMA");
    EXPECT_EQ(f->ControldeTransacciones[0][3], "90000");
    EXPECT_EQ(f->ControldeTransacciones[1][1], "2");

    int32_t cuenta = 0, maximo_cantidad = 0;
    double minimo = 0, maximo = 0;
    f->BuscaBalance_cantidad("DEAH", 1, 0, cuenta, minimo, maximo, maximo_cantidad);
    EXPECT_EQ(cuenta, 1);
    EXPECT_EQ(minimo, 100);  // the first row gives the limits
    EXPECT_EQ(maximo, 20000);
    EXPECT_EQ(maximo_cantidad, 5);
    f->Bactiva_Click(1);
    EXPECT_TRUE(f->ActualizaControldeTransacciones("DE", 1, 0, ""));
    EXPECT_EQ(f->ControldeTransacciones[2][5], "1");
    EXPECT_EQ(f->ControldeTransacciones[3][5], "1") << "both rows count";
    f->BuscaBalance_cantidad("REAH", 1, 0, cuenta, minimo, maximo, maximo_cantidad);
    EXPECT_EQ(cuenta, 0);
    EXPECT_EQ(minimo, -1);
    EXPECT_EQ(maximo_cantidad, -1);
}

TEST_F(Cajero, TheClientSearchTakesTheReferenceLiterallyAndListsTheClientsLoans) {
    Caja("1", "A");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APARCLIE) VALUES ('0001', 'Juan', 'O''NEIL')\n"
             "INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APARCLIE) VALUES ('0002', 'Rosa', 'X')\n"
             "INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU) VALUES (1, 2, "
             "'PR000010', '10', 'A', 1500)\n"
             "INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU) VALUES (1, 1, "
             "'PR000011', '11', 'A', 800)\n"
             "INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE) VALUES (1, 1, 1)");
    Abre();
    // Enter in the empty boxes does nothing.
    usuario->click(f->CodiAnte);
    usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(f->Cliente_Actual, 0);

    usuario->type(f->CodiAnte, "O'NEIL");
    usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(f->Cliente_Actual, 1);
    EXPECT_EQ(f->nuevcodi.Text(), "0001");
    ASSERT_EQ(f->Ldata.ListCount(), 2);
    EXPECT_EQ(f->Ldata.List(0).substr(0, 4), "  PR");  // his own loan first
    EXPECT_EQ(f->Ldata.List(0).substr(5, 8), "PR000011");
    EXPECT_EQ(f->Ldata.List(0).substr(100), "2");
    EXPECT_EQ(f->Ldata.List(1).substr(0, 4), "d PR");  // then the one he co-signs

    // Typing in the identifier box forgets the client found through the reference.
    usuario->type(f->nuevcodi, "9");
    EXPECT_EQ(f->CodiAnte.Text(), "");
    EXPECT_EQ(f->Ldata.ListCount(), 0);
    EXPECT_EQ(f->Cliente_Actual, 0);
}

// The client of the operation in hand: the in-transit receipts and investments
// name theirs in the item's currency-and-customer text (characters 11-20, as
// the loading of the chosen operation sets it); the box movements have none.
TEST_F(Cajero, TheClientOfTheOperationInHand) {
    Caja("1", "A");
    Abre();
    const std::string clave = "0         42        ";
    const struct {
        int16_t modo;
        const char* transito;
        bool movimientos;
        int32_t cliente;
    } casos[] = {{2, "RV", false, 42}, {2, "rr ", false, 42}, {2, "FO", false, 42}, {2, "PR", false, 0},
                 {8, "CO", false, 42}, {8, "RV", true, 0},   {7, "RV", false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.modo) + " " + c.transito);
        f->Modo_Ventana = c.modo;
        f->Tipo_Transito = c.transito;
        f->Clave_Transito = clave;
        f->Fcaja.Visible(c.movimientos);
        EXPECT_EQ(f->Cliente_Operacion(), c.cliente);
    }
}

// The clear button returns the frame in view to a new operation: the loans
// frame hides its collection panel and forgets the in-transit item chosen; the
// box-movement frame empties its amount.
TEST_F(Cajero, ClearingTheLoansAndBoxMovementFrames) {
    Caja("1", "A");
    Abre();
    f->Bactiva[2].Visible(true);
    f->Bactiva_Click(2);
    f->Pdatcli.Visible(true);
    f->Transito_Elegido = true;
    f->Blimpia_Click();
    EXPECT_FALSE(f->Pdatcli.Visible());
    EXPECT_FALSE(f->Transito_Elegido);
    EXPECT_EQ(f->numconB.Text(), "");

    f->Bactiva[7].Visible(true);
    f->Bactiva_Click(7);
    ASSERT_TRUE(f->Fcaja.Visible());
    vb::Variant monto(250.0);
    f->MonOpec.Text(monto);
    ASSERT_DOUBLE_EQ(f->MonOpec.Text(), 250.0);
    f->Blimpia_Click();
    EXPECT_DOUBLE_EQ(f->MonOpec.Text(), 0.0);
}

TEST_F(Cajero, TheWindowRefusesToCloseWhileAnApprovalIsAwaited) {
    Caja("1", "A");
    Abre();
    f->Pauto2.Visible(true);
    EXPECT_FALSE(forms::Unload(*f));
    EXPECT_EQ(usuario->messageTexts().back(), "Debe cancelar la autorización");
    EXPECT_TRUE(f->IsLoaded());
    f->Pauto2.Visible(false);
    EXPECT_TRUE(forms::Unload(*f));
}

TEST_F(Cajero, ClosingAfterAUserSwitchGoesBackToThePreviousUserAndKeepsTheWindow) {
    Caja("1", "A");
    srv.Exec("UPDATE SE_USUA SET CLAVUSUA = 'x', ESTABLOQ = '', USUAAUTO = 0, ULTIEMPR = 1, ULTISUCU = 1\n"
             "INSERT INTO SE_USEM (CODIUSUA, CODIEMPR) VALUES (1, 1)\nINSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (1, 1)\n"
             "INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, TIPOUSUA, ESTAUSUA) VALUES ('LUIS', 'Luis', 2, 'A')");
    std::string clave = LVelm::Codifica_Clave("luis-1");
    for (size_t p = clave.find('\''); p != std::string::npos; p = clave.find('\'', p + 2)) clave.insert(p, "'");
    srv.Exec("UPDATE SE_USUA SET CLAVUSUA = '" + clave + "' WHERE IDENUSUA = 'LUIS'\n"
             "INSERT INTO SE_USEM (CODIUSUA, CODIEMPR) VALUES (2, 1)\nINSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (2, 1)\n"
             "UPDATE SE_USUA SET ESTABLOQ = '', USUAAUTO = 0, ULTIEMPR = 1, ULTISUCU = 1\n"
             "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, 2, 1, 'CJ2')\n"
             "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 2)");
    Abre();
    EXPECT_FALSE(f->Regresa_UsuarioAnterior()) << "no switch in force";

    // Without a login of his own on the server Luis cannot take the window over.
    Sesion::Servidor_Principal = srv.Server();
    Sesion::Base_Datos_Principal = srv.Names().main;
    usuario->dblclick(f->STBAR, 2);
    ASSERT_TRUE(f->Pcamusu.Visible());
    usuario->type(f->CAMPUSUA[0], "LUIS");
    usuario->type(f->CAMPUSUA[1], "luis-1");
    usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(usuario->messageTexts().back(), "El usuario no tiene acceso");
    EXPECT_EQ(Sesion::Codigo_Usuario, 1);
    EXPECT_EQ(f->Usuario_Anterior, 0);
    EXPECT_TRUE(f->Pcamusu.Visible());

    // Luis takes over the window from the user panel of the status bar.
    srv.AddLogin("LUIS", "luis-1");
    usuario->dblclick(f->STBAR, 2);
    ASSERT_TRUE(f->Pcamusu.Visible());
    usuario->type(f->CAMPUSUA[0], "LUIS");
    usuario->type(f->CAMPUSUA[1], "luis-1");
    usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(Sesion::Codigo_Usuario, 2);
    EXPECT_EQ(f->Usuario_Anterior, 1);
    EXPECT_FALSE(f->Pcamusu.Visible());

    // Leaving the window brings Ana and her box back.
    EXPECT_FALSE(forms::Unload(*f));
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_EQ(Sesion::Codigo_Usuario, 1);
    EXPECT_EQ(f->Usuario_Anterior, 0);
    EXPECT_EQ(f->CAJACODI, 1);
    EXPECT_EQ(usuario->messageTexts().back(), "Se realizó el cambio al usuario anterior");
    EXPECT_TRUE(forms::Unload(*f));
}

TEST_F(Cajero, AClosedBoxIsOfferedForOpeningAndOpensOnTheBoxMovements) {
    Caja("1", "C");
    usuario->answer(forms::vbYes);
    Abre();
    const auto mensajes = usuario->messageTexts();
    ASSERT_GE(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[mensajes.size() - 2], "Caja no está activa");
    EXPECT_EQ(mensajes.back(), "Desea activar esta caja?");
    EXPECT_EQ(srv.Value("SELECT ESTACAJA FROM CA_CAJA").ToString(), "A");
    EXPECT_EQ(f->CAJAESTA, "A");
    EXPECT_EQ(f->Modo_Ventana, 7) << "the opening fund is entered next";
    EXPECT_TRUE(f->Fcaja.Visible());
    EXPECT_TRUE(f->Verifica_Caja());
    // A cash count elsewhere starts a new count: the next posting is refused.
    srv.Exec("UPDATE CA_CAJA SET SECUCUAD = SECUCUAD + 1");
    EXPECT_FALSE(f->Verifica_Caja());
    EXPECT_EQ(usuario->messageTexts().back(),
              "Número cuadre de caja ha cambiado luego de su ingreso.  Debe salir. NCUAD: 5 NUMECUAD: 4");
}

TEST_F(Cajero, TheSessionDateAndTheNamesShown) {
    struct Caso {
        const char* caso;
        const char* fecha_caja;     // SQL value
        const char* nombre;
        std::string fecha;
        const char* nombre_caja;
    };
    const Caso casos[] = {
        {"fecha de la caja", "'02/05/2025'", "Ana Caja", "05/02/2025", "Ana Caja"},
        {"sin fecha de caja ni de empresa", "NULL", "(s)Ana", vb::Format(vb::Today(), "dd/mm/yyyy"), "Ana"},
        {"marca en mayúscula", "NULL", "(S)Ana", vb::Format(vb::Today(), "dd/mm/yyyy"), "Ana"},
    };
    Caja("1", "A");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec(std::string("UPDATE CA_CAJA SET FECHCAJA = ") + c.fecha_caja);
        Sesion::Nombre_Usuario = c.nombre;
        Abre();
        EXPECT_EQ(f->Fecha_Caja, c.fecha);
        EXPECT_EQ(f->Nombre_Usuario_Caja, c.nombre_caja);
        EXPECT_EQ(f->STBAR.Panels(3).Text, "PRIN Principal");
        forms::Unload(*f);
    }
}

TEST_F(Cajero, ClearingTheSavingsFrameFollowsThePassbookSetting) {
    Caja("1", "A", "BUSCNULI = 2");
    Abre();
    f->Bactiva_Click(1);
    f->idecue.Text("123");
    f->Blimpia_Click();
    EXPECT_TRUE(f->verlib.Visible());
    EXPECT_EQ(f->verlib.Value(), 1);
    EXPECT_EQ(f->idecue.Text(), "");
    EXPECT_EQ(f->idesuc.Text(), "PRIN");
    f->Bactiva_Click(6);
    f->Blimpia_Click();
    EXPECT_EQ(f->verlib.Value(), 0) << "the debit mode never ticks it";
}

}  // namespace

namespace {

// The services frame cleared by its mode button and by the clear button: no
// service, customer or amount left, the suspicious-operation labels hidden,
// the amount to return named again (without a currency) and the breakdown emptied.
TEST_F(Cajero, ClearingTheServicesFrame) {
    Caja("1", "A");
    Abre();
    f->Cserv.AddItem("Agua");
    f->Bactiva[3].Visible(true);
    f->Bactiva_Click(3);
    ASSERT_TRUE(f->Fserv.Visible());
    EXPECT_EQ(f->Cserv.ListIndex(), -1);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        f->Cserv.ListIndex(0);
        f->clieserv.Text("001-0000001-1");
        f->clieserv.Tag("7");
        vb::Variant monto(300.0);
        f->monser.Text(monto);
        f->LSospecha[1].Visible(true);
        f->LSospecha[2].Visible(true);
        f->Ldevo.Caption("Cambio");
        f->Lmone[0].AddItem("100");
        f->Ltotope.Caption("300.00");
        if (vez == 0) f->Blimpia_Click();
        else f->Bactiva_Click(3);
        EXPECT_EQ(f->Cserv.ListIndex(), -1);
        EXPECT_EQ(f->clieserv.Text(), "");
        EXPECT_EQ(f->clieserv.Tag(), "");
        EXPECT_DOUBLE_EQ(f->monser.Text(), 0.0);
        EXPECT_FALSE(f->LSospecha[1].Visible());
        EXPECT_FALSE(f->LSospecha[2].Visible());
        EXPECT_EQ(f->Ldevo.Caption(), "A Devolver :");
        EXPECT_EQ(f->Lmone[0].ListCount(), 0);
        EXPECT_EQ(f->Ltotope.Caption(), "0.00");
    }
}

}  // namespace
