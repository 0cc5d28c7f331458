// The teller's account boxes: an account typed as a teller types it loads
// into the information panel with its holders and balances, or is refused
// with the window's message; the holders are stepped through; the windows
// of the panel are opened by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cajero_entorno.h"
#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "core/identity/identidad.h"
#include "core/text/textos.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"

namespace {

// The ten-digit account number of branch 001 and a sequence, check digit included.
std::string Cuenta(const std::string& secuencia) {
    const std::string base = "001" + std::string(6 - secuencia.size(), '0') + secuencia;
    return base + Rutinas::Digito_Verificador(base, 0);
}

class Cuentas : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;
    size_t vistos = 0;

    // Messages shown since the last call.
    std::vector<std::string> Nuevos() {
        std::vector<std::string> t = usuario->messageTexts();
        std::vector<std::string> nuevos(t.begin() + static_cast<std::ptrdiff_t>(vistos), t.end());
        vistos = t.size();
        return nuevos;
    }

    void SetUp() override {
        prueba_caja::Prepara_Cajero(srv);
        srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2, CEDUCLIE) "
                 "VALUES ('0001', 'Juan', 'Pérez', 'Gil', '001-0000001-1')\n"
                 "INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2, RNCCLIE) "
                 "VALUES ('0002', 'Rosa', 'Díaz', '', '101-00001-2')\n"
                 "INSERT INTO PR_OFNE (CODIEMPR, IDENOFNE, DESCOFNE) VALUES (1, 'O1', 'Marta Oficial')\n"
                 "INSERT INTO AH_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Ahorro Corriente')\n"
                 "INSERT INTO CE_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Aportación Ordinaria')");
        Sesion::Tipo_Sistema = 0;
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    // A savings account of customer 1 with its balances and the columns given.
    void Ahorro(const std::string& secuencia, const std::string& columnas = "", const std::string& valores = "") {
        srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODICLIE, IDENAHOR, ESTAAHOR, TIPOCUEN, CODITIPO, "
                 "BALAACTU, BALATRAN, BALAPIGN, CODIEJEC" + columnas + ") VALUES (1, 1, 1, '" + Cuenta(secuencia) +
                 "', 'A', 'A', 1, 1500, 200, 300, 1" + valores + ")");
    }
    void Abre(int16_t modo) {
        f = forms::New<Fcamenu>();
        f->Show();
        f->Bactiva[modo].Visible(true);  // contributions are offered on 14-digit systems only
        f->Bactiva_Click(modo);
    }
    // Branch and account typed, then Enter in the branch box.
    void Teclea(const std::string& secuencia) {
        f->idesuc.Text("001");
        f->idecue.Text(secuencia);
        int16_t enter = 13;
        f->idesuc.KeyPress(enter);
    }
};

TEST_F(Cuentas, ASavingsAccountTypedWithoutItsCheckDigitFillsThePanel) {
    Ahorro("25", ", AHORIDBC", ", 'DO12 0001'");
    srv.Exec("UPDATE CA_CAJA SET IMPRAHID = 'HP'");
    srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 1, 2, 'C')\n"
             "INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS, PORCBENE) VALUES (1, 1, 2, 'B', 50)");
    Abre(1);
    Teclea("25");

    EXPECT_EQ(f->idesuc.Text(), "001");
    EXPECT_EQ(f->idecue.Text(), "000025");
    EXPECT_EQ(f->digver.Text(), Cuenta("25").substr(9));
    ASSERT_TRUE(f->PanelClie.Visible());
    EXPECT_EQ(f->Cliente_Cuenta, 1);
    EXPECT_EQ(f->Cliente_Operacion(), 1);
    EXPECT_EQ(f->Estado_Cuenta, "A");
    EXPECT_DOUBLE_EQ(f->Balance_Total, 1500);
    EXPECT_DOUBLE_EQ(f->Balance_Disponible, 1000);
    const char* esperado[] = {"Juan Pérez Gil", " Céd- 001-0000001-1", "1,500.00", "200.00", "300.00",
                              "1,000.00",       "",                     "Ahorro Corriente", "", "Marta Oficial"};
    for (int32_t fila = 0; fila < 10; ++fila) EXPECT_EQ(f->Fdata.TextMatrix(fila, 1), esperado[fila]) << fila;
    EXPECT_EQ(f->Fdata.TextMatrix(5, 0), "Disponible:");
    // The beneficiary stays out of the holders; the co-owner is listed with its relation.
    ASSERT_EQ(f->Lclie.ListCount(), 1);
    EXPECT_EQ(LVelm::Subcadena(f->Lclie.List(0), 41, 14), "C- Propietaria");
    EXPECT_EQ(LVelm::Subcadena(f->Lclie.List(0), 81, 10, true), "2");
    EXPECT_TRUE(f->Nav[1].Visible());
    // The standardised identifier can be printed at a box that has a printer for it.
    EXPECT_TRUE(f->Btran[1].Visible());
    EXPECT_EQ(f->Btran[1].Caption(), "Imprimir Id estandarizado");
    EXPECT_EQ(f->Btran[1].Tag(), "1");
    EXPECT_TRUE(Nuevos().empty());

    // Any change to the number hides the panel again.
    f->idecue.Text("000026");
    EXPECT_FALSE(f->PanelClie.Visible());
}

// Exit while a savings transaction is being paid: the breakdown is dropped
// and the same account is on the panel again, in the same mode, ready for
// its amount; the operation chosen stays chosen.
TEST_F(Cuentas, ExitWithTheBreakdownInUseGoesBackToTheSameAccount) {
    Ahorro("25");
    Abre(1);
    f->Coper.AddItem("DE- Depósito");
    f->Coper.AddItem("RE- Retiro");
    Teclea("25");
    ASSERT_TRUE(f->PanelClie.Visible());
    f->Fdesg.Visible(true);  // the teller went on to the payment
    f->Balance_Total = 0;
    f->BSalida.Enabled(true);
    f->BSalida_Click();
    EXPECT_FALSE(f->Fdesg.Visible());
    EXPECT_EQ(f->Modo_Ventana, 1) << "savings stays savings";
    EXPECT_EQ(f->idecue.Text(), "000025");
    EXPECT_EQ(f->digver.Text(), Cuenta("25").substr(9));
    EXPECT_TRUE(f->PanelClie.Visible()) << "the account looked up again";
    EXPECT_DOUBLE_EQ(f->Balance_Total, 1500);
    EXPECT_TRUE(f->IsLoaded());
}

// A concept typed for a deposit or withdrawal is accepted only when it is of
// the mode's module, of the accounts the mode serves and of the operation
// chosen; a cheque request also needs a branch that takes them. An accepted
// concept keeps its code and its flags for the posting.
TEST_F(Cuentas, AConceptIsAcceptedOnlyForItsModuleAccountsAndOperation) {
    for (const char* c : {"'DAH', 'Deposito ahorro', 'AH', 'DE', 0, 1", "'SDB', 'Solo debito', 'AH', 'DE', 2, 0",
                          "'SAH', 'Solo ahorro', 'AH', 'DE', 1, 0", "'DAP', 'Deposito aport', 'AP', 'DE', 0, 0",
                          "'CHK', 'Cheque', 'AH', 'CK', 0, 0", "'RAH', 'Retiro ahorro', 'AH', 'RE', 0, 0"})
        srv.Exec(std::string("INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, TIPOCONC, ORIGCONC, TIPOAHOR, "
                             "REQUAUTO) VALUES (1, ") + c + ")");
    struct Caso {
        int16_t modo;
        const char* operacion;
        const char* concepto;
        int sistema, cheques;
        const char* mensaje;  // nullptr: accepted; "": refused without a word
    } const casos[] = {
        {1, "DE", "DAH", 0, 0, nullptr},
        {6, "DE", "DAH", 0, 0, nullptr},
        {1, "DE", "SDB", 0, 0, "El concepto no aplica para ahorros"},
        {6, "DE", "SAH", 0, 0, "El concepto no aplica para débito"},
        {1, "DE", "DAP", 0, 0, "El tipo de operación o concepto no pertenece a Ahorros / Débito"},
        {0, "DE", "DAP", 1, 0, nullptr},
        {0, "DE", "DAH", 1, 0, "El tipo de operación o concepto no pertenece a aportaciones"},
        {0, "DE", "DAH", 0, 0, nullptr},
        {1, "DE", "RAH", 0, 0, "El tipo de operación o concepto no concuerda con la operación"},
        {1, "DE", "CHK", 0, 1, "El tipo de operación o concepto no concuerda con la operación"},
        {1, "RE", "CHK", 0, 0, "La sucursal no permite solicitud de cheques"},
        {1, "RE", "CHK", 0, 1, nullptr},
        {1, "DE", "NOHAY", 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.concepto) + " in mode " + std::to_string(c.modo) + " " + c.operacion);
        srv.Exec("UPDATE GE_SUCU SET CKSOSUCU = " + std::to_string(c.cheques));
        Sesion::Tipo_Sistema = c.sistema;
        Abre(c.modo);
        f->Coper.Clear();
        f->Coper.AddItem("DE- Depósito");
        f->Coper.AddItem("RE- Retiro");
        f->Coper.ListIndex(std::string(c.operacion) == "DE" ? 0 : 1);
        Nuevos();
        f->idecon.Text(c.concepto);
        f->idecon_LostFocus();
        const auto dichos = Nuevos();
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(dichos.empty()) << dichos.front();
            EXPECT_EQ(f->idecon.Tag(), srv.Value(std::string("SELECT CODICONC FROM GE_CONC WHERE IDENCONC = '") +
                                                 c.concepto + "'").ToString());
            EXPECT_EQ(f->descon.Text(), srv.Value(std::string("SELECT DESCCONC FROM GE_CONC WHERE IDENCONC = '") +
                                                  c.concepto + "'").ToString());
        } else {
            EXPECT_EQ(dichos, *c.mensaje ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{});
            EXPECT_EQ(f->idecon.Tag(), "") << "not accepted";
            EXPECT_EQ(f->descon.Text(), "");
        }
        forms::Unload(*f);
    }
    // The flags the posting reads, ten characters each; changing the
    // identifier drops the accepted concept.
    Sesion::Tipo_Sistema = 0;
    Abre(1);
    f->Coper.Clear();
    f->Coper.AddItem("DE- Depósito");
    f->Coper.ListIndex(0);
    f->idecon.Text("DAH");
    f->idecon_LostFocus();
    EXPECT_EQ(f->descon.Tag(), "AH        DE        0         1         0         ");
    f->idecon.Text("DA");
    EXPECT_EQ(f->idecon.Tag() + f->descon.Text() + f->descon.Tag(), "");
}

// Going back to the account puts the transaction's concept back, checked.
TEST_F(Cuentas, ExitWithTheBreakdownInUseChecksTheConceptAgain) {
    srv.Exec("INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, TIPOCONC, ORIGCONC, TIPOAHOR) "
             "VALUES (1, 'DAH', 'Deposito ahorro', 'AH', 'DE', 0)");
    Ahorro("25");
    Abre(1);
    Teclea("25");
    f->Coper.ListIndex(0);
    ASSERT_EQ(f->Coper.Text().substr(0, 2), "DE");
    f->idecon.Text("DAH");
    f->idecon_LostFocus();
    ASSERT_EQ(f->descon.Text(), "Deposito ahorro");
    f->Fdesg.Visible(true);
    f->BSalida.Enabled(true);
    f->BSalida_Click();
    EXPECT_EQ(f->idecon.Text(), "DAH");
    EXPECT_EQ(f->idecon.Tag(), srv.Value("SELECT CODICONC FROM GE_CONC").ToString()) << "accepted again";
    EXPECT_EQ(f->descon.Text(), "Deposito ahorro");
    EXPECT_TRUE(f->PanelClie.Visible());

    // A concept the operation refused is refused again on the way back.
    srv.Exec("INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, TIPOCONC, ORIGCONC, TIPOAHOR) "
             "VALUES (1, 'RAH', 'Retiro ahorro', 'AH', 'RE', 0)");
    f->idecon.Text("RAH");
    f->idecon_LostFocus();
    Nuevos();
    f->Fdesg.Visible(true);
    f->BSalida_Click();
    EXPECT_EQ(f->idecon.Text(), "RAH");
    // Every time the focus leaves the refused concept it is said again.
    const auto dichos = Nuevos();
    ASSERT_FALSE(dichos.empty());
    for (const std::string& d : dichos) EXPECT_EQ(d, "El tipo de operación o concepto no concuerda con la operación");
    EXPECT_EQ(f->idecon.Tag(), "");
}

TEST_F(Cuentas, AccountsTheFrameRefusesSayWhy) {
    struct Caso {
        const char* caso;
        int16_t modo;
        const char* cambios;  // of the stored account
        const char* secuencia;
        const char* mensaje;  // "" : refused without a message
    };
    const Caso casos[] = {
        {"no existe", 1, "", "99", ""},
        {"cancelada", 1, "ESTAAHOR = 'C'", "25", "Cuenta de ahorros en estado cancelada"},
        {"débito cancelada", 6, "ESTAAHOR = 'C', TIPOCUEN = 'D'", "25", "Cuenta de débito en estado cancelada"},
        {"moneda que la caja no maneja", 1, "CODITIMO = 2", "25", "Cuenta de ahorros en moneda no permitida por caja."},
        {"cuenta de débito en modo de ahorros", 1, "TIPOCUEN = 'D'", "25", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec("DELETE FROM AH_CUEN");
        srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, ESTAAHOR, TIPOCUEN, BALAACTU) VALUES (1, 1, '" +
                 Cuenta("25") + "', 'A', 'A', 100)");
        if (*c.cambios) srv.Exec(std::string("UPDATE AH_CUEN SET ") + c.cambios);
        Nuevos();
        Abre(c.modo);
        Teclea(c.secuencia);
        EXPECT_FALSE(f->PanelClie.Visible());
        EXPECT_EQ(f->Fdata.TextMatrix(0, 1), "");
        const std::vector<std::string> m = Nuevos();
        if (*c.mensaje) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0], c.mensaje);
        } else {
            EXPECT_TRUE(m.empty());
        }
        forms::Unload(*f);
    }
}

TEST_F(Cuentas, ACertificateShowsWhatIsLeftAfterTransitPledgesAndLoans) {
    srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, CODITIPO, BALAACTU, BALATRAN, BALAPIGN, "
             "AUTOUNIF) VALUES (1, 2, '" + Cuenta("7") + "', 'A', 1, 800, 0, 100, 1)\n"
             "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 2, '" + Cuenta("8") + "', 'C')");
    Abre(0);
    Teclea("7");
    ASSERT_TRUE(f->PanelClie.Visible());
    EXPECT_EQ(f->Tipo_Cuenta, "C");
    EXPECT_EQ(f->Cliente_Cuenta, 2);
    EXPECT_EQ(f->Cliente_Operacion(), 2);
    EXPECT_EQ(f->Fdata.TextMatrix(1, 1), "RNC- 101-00001-2");
    EXPECT_EQ(f->Fdata.TextMatrix(5, 1), "700.00");
    EXPECT_EQ(f->Fdata.TextMatrix(7, 1), "Aportación Ordinaria");
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"La cuenta es Mancomunada"});

    Teclea("8");
    EXPECT_FALSE(f->PanelClie.Visible());
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"Cuenta de aportaciones está en estado cancelada"});
}

TEST_F(Cuentas, APassbookNumberIsResolvedBeforeTheLookup) {
    Ahorro("25");
    srv.Exec("INSERT INTO AH_LIBR (CODIAHOR, IDENLIBR, ESTALIBR) VALUES (1, 'LB-1', 'A')\n"
             "INSERT INTO AH_LIBR (CODIAHOR, IDENLIBR, ESTALIBR) VALUES (1, 'LB-0', 'I')\n"
             "UPDATE CA_CAJA SET BARRLIBR = 1");
    Abre(1);
    struct Caso {
        const char* libreta;
        bool cargada;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"LB-1", true, ""},
        {"LB-0", false, "La libreta no está activa"},
        {"LB-9'", false, "El número de libreta no existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.libreta);
        Nuevos();
        f->Limpia_Panel_Cuenta();
        f->Presenta_Idenahor(false);
        f->numlib.Text(c.libreta);
        int16_t enter = 13;
        f->idesuc.KeyPress(enter);
        EXPECT_EQ(f->PanelClie.Visible(), c.cargada);
        const std::vector<std::string> m = Nuevos();
        if (*c.mensaje) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0], c.mensaje);
        } else {
            EXPECT_TRUE(m.empty());
        }
    }
}

TEST_F(Cuentas, TheHolderButtonsStepFromTheOwnerThroughTheHolders) {
    Ahorro("25");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('0003', 'Luis', 'Mota', '')\n"
             "INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 1, 2, 'C')\n"
             "INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 1, 3, 'A')");
    Abre(1);
    Teclea("25");
    ASSERT_EQ(f->Lclie.ListCount(), 2);
    struct Paso {
        int16_t boton;
        const char* cliente;
        const char* relacion;
    };
    const Paso pasos[] = {
        {1, "Rosa Díaz ", "Co-Propietario"}, {1, "Luis Mota ", "Autorizada"}, {1, "Luis Mota ", "Autorizada"},
        {0, "Rosa Díaz ", "Co-Propietario"}, {0, "Juan Pérez Gil", "Propietario"},
    };
    for (const Paso& p : pasos) {
        usuario->click(f->Nav[p.boton]);
        EXPECT_EQ(f->Fdata.TextMatrix(0, 1), p.cliente);
        EXPECT_EQ(f->Lpers.Caption(), p.relacion);
    }
}

TEST_F(Cuentas, AnActivePaymentOrderCountsWhereTheAccountTakesOrders) {
    Ahorro("25");
    Ahorro("26", ", MANEORPA", ", 1");
    srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 1, '" + Cuenta("7") + "', 'A')\n"
             "INSERT INTO CA_ORPA (CODIEMPR, CODIAHOR, ESTAORDE) VALUES (1, 1, 'A')\n"
             "INSERT INTO CA_ORPA (CODIEMPR, CODIAHOR, ESTAORDE) VALUES (1, 2, 'A')\n"
             "INSERT INTO CA_ORPA (CODIEMPR, CODICERT, ESTAORDE) VALUES (1, 1, 'A')");
    const struct {
        int16_t modo;
        const char* secuencia;
        int16_t orden;
    } casos[] = {{1, "25", 0}, {1, "26", 1}, {0, "7", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.secuencia);
        Abre(c.modo);
        Teclea(c.secuencia);
        ASSERT_TRUE(f->PanelClie.Visible());
        EXPECT_EQ(f->Orden_Pago_Activa, c.orden);
        forms::Unload(*f);
    }
}

TEST(Cuentas_Identificacion, TheNumbersAreJoinedWithTheirLabels) {
    struct Caso {
        const char* cedula;
        const char* rnc;
        const char* pasaporte;
        const char* texto;
    };
    const Caso casos[] = {
        {"001-0000001-1", "101-00001-2", "", "RNC- 101-00001-2 =>  Céd- 001-0000001-1"},
        {"001-0000001-1", "", "", " Céd- 001-0000001-1"},
        {"___-_______-_", "", "P123", " Pas- P123"},
        {"", "", "", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(Fcamenu::Formato_Identificacion(c.cedula, c.rnc, c.pasaporte), c.texto);
}

TEST_F(Cuentas, TheAccountSearchIsAWindowOfItsOwn) {
    Abre(1);
    usuario->answer(forms::vbYes);  // the handler's "Cancelar ?": leave
    usuario->click(f->SSCommand1);
    const std::vector<std::string> m = Nuevos();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("La ventana 'Fahcons' no existe en este programa"), std::string::npos);
}

}  // namespace

namespace {

// The approval requests of the savings accounts, listed from "Ver Autorizaciones"
// (every account of the mode's kind) and from the panel's menu (the account on
// screen): pending ones, and decided ones only while still in use.
TEST_F(Cuentas, TheRequestsPanelListsTheAccountsRequestsStillInUse) {
    Ahorro("25");
    Ahorro("26");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODICLIE, IDENAHOR, ESTAAHOR, TIPOCUEN, CODITIPO) "
             "VALUES (1, 1, 1, '" + Cuenta("27") + "', 'A', 'D', 1)\n"
             "INSERT INTO CA_SOTR (CODIEMPR, CODIAHOR, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA) "
             "VALUES (1, 1, 'AHRE', 'Retiro mayor al permitido', 'N', 1)\n"
             "INSERT INTO CA_SOTR (CODIEMPR, CODIAHOR, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA) "
             "VALUES (1, 2, 'AHRE', 'Retiro de empleado', 'A', 1)\n"
             "INSERT INTO CA_SOTR (CODIEMPR, CODIAHOR, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA) "
             "VALUES (1, 2, 'AHRE', 'Ya usada', 'A', 0)\n"
             "INSERT INTO CA_SOTR (CODIEMPR, CODIAHOR, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA) "
             "VALUES (1, 1, 'AHRE', 'Rechazada', 'C', 1)\n"
             "INSERT INTO CA_SOTR (CODIEMPR, CODIAHOR, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA) "
             "VALUES (1, 3, 'AHRE', 'De una cuenta de débito', 'N', 1)\n"
             "INSERT INTO CA_SOTR (CODIEMPR, CODIAHOR, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA) "
             "VALUES (2, 1, 'AHRE', 'De otra empresa', 'N', 1)");
    Abre(1);
    f->Binfo_Click();
    ASSERT_TRUE(f->pautoI.Visible());
    EXPECT_EQ(f->pautoI.Top(), 2250);
    EXPECT_EQ(f->pautoI.Left(), 1470);
    const struct {
        std::string cuenta;
        const char* estado;
        const char* descripcion;
        const char* codigo;
    } todas[] = {{Cuenta("25"), "Pendiente", "Retiro mayor al permitido", "1"},
                 {Cuenta("26"), "Autorizada", "Retiro de empleado", "2"},
                 {Cuenta("25"), "Cancelada", "Rechazada", "4"}};
    ASSERT_EQ(f->LautoI.ListCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const std::string l = f->LautoI.List(i);
        EXPECT_EQ(LVelm::Subcadena(l, 1, 16, true), todas[i].cuenta) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 18, 10, true), todas[i].estado) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 29, 71, true), todas[i].descripcion) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 101, 10, true), todas[i].codigo) << i;
    }
    // The first request is selected and its description shown; a click shows another.
    EXPECT_EQ(f->LetautoI.Text(), "Retiro mayor al permitido");
    f->LautoI.ListIndex(1);
    f->LautoI_Click();
    EXPECT_EQ(f->LetautoI.Text(), "Retiro de empleado");
    // The button again hides the panel; "Cerrar" empties it.
    f->Binfo_Click();
    EXPECT_FALSE(f->pautoI.Visible());

    // From the panel's menu: only the requests of the account on screen.
    Teclea("26");
    ASSERT_TRUE(f->PanelClie.Visible());
    f->mnutra01_Click(2);
    ASSERT_TRUE(f->pautoI.Visible());
    ASSERT_EQ(f->LautoI.ListCount(), 1);
    EXPECT_EQ(LVelm::Subcadena(f->LautoI.List(0), 29, 71, true), "Retiro de empleado");
    f->BautcerI_Click();
    EXPECT_FALSE(f->pautoI.Visible());
    EXPECT_EQ(f->LautoI.ListCount(), 0);
    EXPECT_TRUE(Nuevos().empty());

    // The transit information tells whether the account pays transit and
    // lists its cheques in transit (none here) in its panel, without a message.
    f->Ltran.AddItem("de otra cuenta");
    f->mnutra01_Click(1);
    EXPECT_EQ(f->Lbltran.Caption(), "Cuenta no permite pagar tránsito");
    EXPECT_TRUE(f->Ptran.Visible());
    EXPECT_EQ(f->Ltran.ListCount(), 0);
    EXPECT_TRUE(Nuevos().empty());
}

}  // namespace
