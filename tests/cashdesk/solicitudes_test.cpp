// Supervisor approval requests from the requester's side: raising, asking
// again, polling, withdrawing, stopping to use and leaving pending, and the
// teller window finding the active request of an operation again.
#include <gtest/gtest.h>

#include <memory>

#include "ado/ado.h"
#include <string>

#include "cashdesk/fcamenu.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"
#include "vb/strings.h"
#include "vb/date.h"

namespace {

class Solicitudes : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    TConCaj caja;
    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        // The company configuration reads these settings strictly; the business date is what matters here.
        srv.Exec("INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, "
                 "REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, "
                 "TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC) VALUES (1, 'S', 'T', 'C', 365, 1, 1, "
                 "0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, '03/14/2025')");
        vb::SetClock(vb::Date(vb::DateSerial(2025, 3, 20).serial + vb::TimeSerial(15, 4, 5).serial));
    }
    void TearDown() override { vb::SetClock(std::nullopt); }
    // A column of the request as text: "NULL" for a Null, numbers as whole numbers or with their decimals.
    std::string Valor(int32_t codigo, const std::string& columna) {
        const vb::Variant v = srv.Value("SELECT " + columna + " FROM CA_SOTR WHERE CODISOTR = " + std::to_string(codigo));
        if (v.IsNull()) return "NULL";
        if (columna == "FECHSOTR") return vb::IsoText(vb::CDate(v));
        return vb::CStr(v);
    }
    int32_t Pide(int32_t codigo, int32_t prestamo, int32_t cuenta, const std::string& origen, double monto,
                 int16_t activa = 1) {
        int32_t cert = 0;
        EXPECT_TRUE(caja.SoliTran_Solicita(1, codigo, 3, cuenta, prestamo, 0, origen, "Pedido", monto, 9, activa, cert));
        return codigo;
    }
};

TEST_F(Solicitudes, ANewRequestIsPendingStampedWithTheBusinessDateAndOnlyItsKeysAboveZero) {
    const int32_t c = Pide(0, 55, 0, "PRAB", 500);
    ASSERT_GT(c, 0);
    EXPECT_EQ(Valor(c, "ESTASOTR"), "N");
    EXPECT_EQ(Valor(c, "ESTASOMA"), "1");
    EXPECT_EQ(Valor(c, "CODIPRES"), "55");
    EXPECT_EQ(Valor(c, "CODISUCU"), "3");
    EXPECT_EQ(Valor(c, "CODIAHOR"), "NULL");  // a key of 0 is not written
    EXPECT_EQ(Valor(c, "MONTAUTO"), "0");
    EXPECT_EQ(Valor(c, "MONTSOTR"), "500");
    // The company's business date, not the clock's, with the clock's time.
    EXPECT_EQ(Valor(c, "FECHSOTR"), "2025-03-14 15:04:05");
}

TEST_F(Solicitudes, AskingAgainForARefusedRequestRenewsItButKeepsItsKeysOriginAndUse) {
    const int32_t c = Pide(0, 55, 0, "PRAB", 500, 0);
    srv.Exec("UPDATE CA_SOTR SET ESTASOTR = 'C', MONTAUTO = 7 WHERE CODISOTR = " + std::to_string(c));
    EXPECT_EQ(Pide(c, 99, 4, "AHRE", 650), c);
    EXPECT_EQ(Valor(c, "ESTASOTR"), "N");
    EXPECT_EQ(Valor(c, "MONTSOTR"), "650");
    EXPECT_EQ(Valor(c, "CODIPRES"), "55");
    EXPECT_EQ(Valor(c, "CODIAHOR"), "NULL");
    EXPECT_EQ(Valor(c, "ORIGSOTR"), "PRAB");
    EXPECT_EQ(Valor(c, "ESTASOMA"), "0");
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_SOTR").ToLong(), 1);
}

TEST_F(Solicitudes, ThePollReadsTheDecisionAndLeavesTheOutputsOfAnotherCompanysRequest) {
    const int32_t c = Pide(0, 55, 0, "PRCU", 0);
    srv.Exec("UPDATE CA_SOTR SET ESTASOTR = 'A', MONTAUTO = 600, CANTCUOT = 2 WHERE CODISOTR = " + std::to_string(c));
    double monto = -1;
    int32_t cuotas = -1;
    std::string origen = "x";
    EXPECT_EQ(caja.SoliTran_BuscaEstado(2, c, monto, cuotas, origen), "");
    EXPECT_EQ(monto, -1);
    EXPECT_EQ(cuotas, -1);
    EXPECT_EQ(origen, "x");
    EXPECT_EQ(caja.SoliTran_BuscaEstado(1, c, monto, cuotas, origen), "A");
    EXPECT_DOUBLE_EQ(monto, 600);
    EXPECT_EQ(cuotas, 2);
    EXPECT_EQ(origen, "PRCU");
}

TEST_F(Solicitudes, WithdrawingStoppingToUseAndLeavingPending) {
    struct Caso {
        const char* nombre;
        const char* antes;
        int accion;  // 0 withdraw, 1 stop using only, 2 leave pending
        const char* estado;
        const char* activa;
    };
    const Caso casos[] = {
        {"withdrawn", "N", 0, "D", "0"},
        {"an authorised one only stops being used", "A", 1, "A", "0"},
        {"a refused one withdrawn", "C", 0, "D", "0"},
        {"a withdrawn one back to pending", "D", 2, "N", "1"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const int32_t c = Pide(0, 55, 0, "PRAB", 1);
        srv.Exec(std::string("UPDATE CA_SOTR SET ESTASOMA = ") + (k.accion == 2 ? "0" : "1") + ", ESTASOTR = '" +
                 k.antes + "' WHERE CODISOTR = " + std::to_string(c));
        EXPECT_TRUE(k.accion == 2 ? caja.SoliTran_Pendiente(c) : caja.SoliTran_CancelaUsuario(c, k.accion == 1));
        EXPECT_EQ(Valor(c, "ESTASOTR"), k.estado);
        EXPECT_EQ(Valor(c, "ESTASOMA"), k.activa);
    }
    EXPECT_FALSE(caja.SoliTran_CancelaUsuario(9999, false));
    EXPECT_FALSE(caja.SoliTran_Pendiente(9999));
}

TEST_F(Solicitudes, TheWindowFindsOnlyAnOpenUnrefusedRequestOfThatKindAndKey) {
    auto v = forms::New<Fcamenu>();
    EXPECT_EQ(v->Busca_Solicitud("PRAB", "CODIPRES", 55), 0);
    const int32_t refusada = Pide(0, 55, 0, "PRAB", 1);
    srv.Exec("UPDATE CA_SOTR SET ESTASOTR = 'C' WHERE CODISOTR = " + std::to_string(refusada));
    const int32_t usada = Pide(0, 55, 0, "PRAB", 1, 0);
    const int32_t otra_clase = Pide(0, 55, 0, "PRCU", 1);
    const int32_t otro_prestamo = Pide(0, 56, 0, "PRAB", 1);
    EXPECT_EQ(v->Busca_Solicitud("PRAB", "CODIPRES", 55), 0);
    const int32_t abierta = Pide(0, 55, 0, "PRAB", 1);
    EXPECT_EQ(v->Busca_Solicitud("PRAB", "CODIPRES", 55), abierta);
    EXPECT_EQ(v->Busca_Solicitud("PRCU", "CODIPRES", 55), otra_clase);
    EXPECT_EQ(v->Busca_Solicitud("PRAB", "CODIPRES", 56), otro_prestamo);
    // A kind typed with a quote is data, not SQL.
    EXPECT_EQ(v->Busca_Solicitud("PR' OR 'a'='a", "CODIPRES", 55), 0);
    (void)usada;
}

// A supervisor's decision: cancelled or authorised with its values, the note
// kept apart, the cheques of a transit request rewritten from the list.
TEST_F(Solicitudes, ASupervisorCancelsOrAuthorisesWithANoteAndTheChequesReleased) {
    int32_t c = Pide(0, 55, 0, "PRCU", 0);
    ASSERT_TRUE(caja.SoliTran_Cancelar(1, c, 7, "Cuotas sin justificar"));
    EXPECT_EQ(Valor(c, "ESTASOTR"), "C");
    EXPECT_EQ(Valor(c, "USUAAUTO"), "7");
    EXPECT_EQ(Valor(c, "ESTASOMA"), "0");
    EXPECT_EQ(srv.Value("SELECT DESCNOTA FROM GE_NOTA WHERE CODINOTA = " + Valor(c, "CODINOTA")).ToString(),
              "Cuotas sin justificar");

    const int32_t t = Pide(0, 0, 4, "AHTR", 900);
    srv.Exec("INSERT INTO CA_STDE (CODIEMPR, CODISOTR, CODICDEM, CODICDEO, CANTAUTO) VALUES (1, " + std::to_string(t) +
             ", 1, 1, 5)");
    forms::Form w("Fahsotr_prueba");
    forms::ListBox cheques(&w, "Lcheques");
    auto item = [](double monto, int mov, int cheque) {
        std::string l(59, ' ');
        std::string m = std::to_string(static_cast<int>(monto));
        l += std::string(15 - m.size(), ' ') + m;
        l += std::string(100 - l.size(), ' ');
        std::string a = std::to_string(mov), b = std::to_string(cheque);
        return l + a + std::string(10 - a.size(), ' ') + b + std::string(10 - b.size(), ' ');
    };
    cheques.AddItem(item(600, 31, 41));
    cheques.AddItem(item(0, 31, 42));
    ASSERT_TRUE(caja.SoliTran_Autoriza(1, t, 8, 600, "Liberar uno", 0, &cheques, "AHTR"));
    EXPECT_EQ(Valor(t, "ESTASOTR"), "A");
    EXPECT_EQ(Valor(t, "MONTAUTO"), "600");
    EXPECT_EQ(Valor(t, "TIPOSOTR"), "AHTR");
    EXPECT_EQ(Valor(t, "ESTASOMA"), "1") << "still to be used by the teller";
    const auto filas = srv.Rows("SELECT CODICDEM, CODICDEO, CANTAUTO FROM CA_STDE WHERE CODISOTR = " +
                                std::to_string(t) + " ORDER BY CODICDEO");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][1].ToLong(), 41);
    EXPECT_EQ(filas[0][2].ToDouble(), 600);
    EXPECT_EQ(filas[1][2].ToDouble(), 0);

    int32_t ninguna = 9999;
    EXPECT_FALSE(caja.SoliTran_Cancelar(1, ninguna, 7, "x"));
    EXPECT_FALSE(caja.SoliTran_Autoriza(2, t, 8, 1, "otra empresa", 0, nullptr, ""));
}

// The teller waits for a supervisor: the panel shown and the window locked,
// a poll once a second that ends the wait on a decision, and the teller's own
// ways out (leave pending, the cash officer's checks).
TEST_F(Solicitudes, TheWaitingPanelPollsOncePerSecondAndEndsOnTheDecision) {
    auto v = forms::New<Fcamenu>();
    v->Pauto2.Visible(false);  // touching a control loads the window
    v->Tipo_Solicitud = "AHRE";
    v->Descripcion_Solicitud = "Retiro mayor";
    v->Monto_Solicitado = 900;
    v->Autorizacion_Pedir();
    const int32_t c = v->Codigo_Solicitud;
    ASSERT_GT(c, 0);
    EXPECT_EQ(Valor(c, "DESCSOTR"), "Retiro mayor [" + v->Fecha_Caja + "]");
    EXPECT_TRUE(v->Pauto2.Visible());
    EXPECT_TRUE(v->Timer1.Enabled());
    EXPECT_FALSE(v->Bok.Enabled()) << "the window waits";

    struct Paso {
        const char* estado;
        bool mismo_segundo;
        bool esperando;  // after the tick
        int16_t bandera;
        const char* mensaje;
    };
    const Paso pasos[] = {
        {"N", false, true, 0, ""},
        {"A", true, true, 0, ""},  // the same second: no poll
        {"A", false, false, 1, ""},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.estado);
        srv.Exec(std::string("UPDATE CA_SOTR SET ESTASOTR = '") + p.estado + "' WHERE CODISOTR = " + std::to_string(c));
        v->Timer1.Tag(p.mismo_segundo ? std::to_string(vb::Second(vb::Now())) : "99");
        if (v->Timer1.Tick) v->Timer1.Tick();
        EXPECT_EQ(v->Pauto2.Visible(), p.esperando);
        EXPECT_EQ(v->Autorizaciones_Concedidas[1], p.bandera);
    }
    EXPECT_TRUE(v->Bok.Enabled());

    // A refused request ends the wait with its message and grants nothing.
    v->Autorizacion_Limpia();
    v->Tipo_Solicitud = "AHIN";
    v->Autorizacion_Pedir();
    srv.Exec("UPDATE CA_SOTR SET ESTASOTR = 'C' WHERE CODISOTR = " + std::to_string(v->Codigo_Solicitud));
    v->Timer1.Tag("99");
    v->Timer1.Tick();
    EXPECT_EQ(sesion.Mensajes().back(), "La solicitud fue rechazada");
    EXPECT_FALSE(v->Pauto2.Visible());
    EXPECT_EQ(v->Autorizaciones_Concedidas[4], 0);

    // Left pending by the teller.
    v->Tipo_Solicitud = "AHLI";
    v->Autorizacion_Pedir();
    const int32_t p = v->Codigo_Solicitud;
    srv.Exec("UPDATE CA_SOTR SET ESTASOMA = 0 WHERE CODISOTR = " + std::to_string(p));
    sesion.usuario->answer(forms::vbYes);
    v->Command4.Click();
    EXPECT_EQ(Valor(p, "ESTASOTR"), "N");
    EXPECT_EQ(Valor(p, "ESTASOMA"), "1");
    EXPECT_FALSE(v->Pauto2.Visible());

    // The cash officer's boxes are checked before any window opens.
    struct Oficial {
        const char* usuario;
        const char* clave;
        const char* mensaje;
    };
    const Oficial oficiales[] = {
        {"", "x", "El oficial de caja debe entrar su id de usuario"},
        {"JEFE", "", "El oficial de caja debe entrar su clave de acceso"},
        {"NADIE", "clave", "El usuario no existe o no es oficial de caja"},
    };
    for (const Oficial& o : oficiales) {
        v->USUOFIC.Text(o.usuario);
        v->CLAVOFIC.Text(o.clave);
        int16_t enter = 13;
        v->CLAVOFIC.KeyPress(enter);
        EXPECT_EQ(sesion.Mensajes().back(), o.mensaje);
    }
    forms::Unload(*v);
}

// The requests as the queues and the teller's information panel see them:
// each with its account or certificate and holder, filtered, oldest first by
// default; the panel lists pending ones and decided ones still open.
TEST_F(Solicitudes, TheQueueViewAndTheInformationPanelListTheRequestsOfAnAccount) {
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('C-1', 'ANA', 'PEREZ')");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODICLIE, IDENAHOR, TIPOCUEN, BALAACTU, BALATRAN, BALAPIGN) "
             "VALUES (1, 4, 1, '001-000123', 'A', 900, 100, 50)");
    srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODISUCU, CODICLIE, IDENCERT, BALAACTU) VALUES (1, 5, 1, 'AP-7', 300)");
    // Raised in this order; the clock puts the second one first in time.
    const int32_t retiro = Pide(0, 0, 1, "AHRE", 500);
    vb::SetClock(vb::Date(vb::DateSerial(2025, 3, 20).serial + vb::TimeSerial(9, 0, 0).serial));
    const int32_t deposito = Pide(0, 0, 1, "AHDE", 20);
    const int32_t cerrada = Pide(0, 0, 1, "AHIN", 5);
    srv.Exec("UPDATE CA_SOTR SET ESTASOTR = 'C', ESTASOMA = 0 WHERE CODISOTR = " + std::to_string(cerrada));
    srv.Exec("UPDATE CA_SOTR SET ESTASOTR = 'A' WHERE CODISOTR = " + std::to_string(retiro));
    int32_t cert = 1, nueva = 0;
    ASSERT_TRUE(caja.SoliTran_Solicita(1, nueva, 3, 0, 0, 0, "APRE", "Retiro AP", 40, 9, 1, cert));

    auto v = forms::New<Fcamenu>();
    forms::DataControl datos(v.get(), "Dahor");
    ASSERT_TRUE(caja.SoliTran_Consulta(datos, "WHERE CODIEMPR = 1 AND LEFT(ORIGSOTR, 2) = 'AH'", ""));
    ado::Recordset rs = datos.Recordset();
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(vb::CLng(rs("CODISOTR").Value()), deposito) << "oldest first";
    EXPECT_EQ(vb::CStr(rs("IDENAHOR").Value()) + " " + vb::CStr(rs("IDENCLIEG").Value()) + " " +
                  vb::CStr(rs("NOMBCLIE").Value()) + " " + vb::CStr(rs("APELCLIE").Value()),
              "001-000123 C-1 ANA PEREZ");
    EXPECT_EQ(vb::CLng(rs("SUCUCUEN").Value()), 4);
    EXPECT_EQ(vb::CDbl(rs("BALATRAN").Value()), 100);
    srv.Exec("DELETE FROM CA_SOTR WHERE CODISOTR = " + std::to_string(deposito));
    EXPECT_EQ(rs.RecordCount(), 3) << "a snapshot until the next call";
    ASSERT_TRUE(caja.SoliTran_Consulta(datos, "WHERE CODICERT = 1", "CODISOTR DESC"));
    rs = datos.Recordset();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(vb::CStr(rs("IDENCERT").Value()) + " " + vb::CStr(rs("NOMBCLIEA").Value()), "AP-7 ANA");
    EXPECT_EQ(vb::CDbl(rs("BALAACTUA").Value()), 300);

    // The panel: the authorised request still open and the pending ones, not
    // the closed refusal; a line's description goes to the box below.
    v->Tipo_Cuenta = "A";
    v->Carga_infoAutorizacion(1);
    EXPECT_TRUE(v->pautoI.Visible());
    ASSERT_EQ(v->LautoI.ListCount(), 1);
    const std::string linea = v->LautoI.List(0);
    EXPECT_EQ(linea.substr(0, 28), "001-000123       Autorizada ");
    EXPECT_EQ(linea.size(), 110u);
    EXPECT_EQ(vb::Trim(linea.substr(100)), std::to_string(retiro));
    EXPECT_EQ(v->LetautoI.Text(), "Pedido");
    v->Carga_infoAutorizacionAp(0);
    ASSERT_EQ(v->LautoI.ListCount(), 1);
    EXPECT_EQ(v->LautoI.List(0).substr(0, 28), "AP-7             Pendiente  ");
    v->Tipo_Cuenta = "D";
    v->Carga_infoAutorizacion(0);
    EXPECT_EQ(v->LautoI.ListCount(), 0);
    EXPECT_TRUE(v->pautoI.Visible()) << "shown even when empty";
    v->BautcerI.Click();
    EXPECT_FALSE(v->pautoI.Visible());
    forms::Unload(*v);
}

}  // namespace

namespace {

// Cheques deposited into account 1 and certificate 1 of company 1, business
// date Friday 14/03/2025, Thursday 13 a holiday: the origin keeps a cheque two
// working days in transit.
class ChequesEnTransito : public Solicitudes {
protected:
    void SetUp() override {
        Solicitudes::SetUp();
        srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, BALAACTU, BALATRAN) VALUES (1, 5000, 999)");
        srv.Exec("INSERT INTO CE_CERT (CODIEMPR, BALAACTU, BALATRAN) VALUES (1, 800, 999)");
        srv.Exec("INSERT INTO CA_PROC (DESCPROC, DIASTRAN, FUERPLAZ, ESTAPROC) VALUES ('Local', 2, 0, 'A')");
        srv.Exec("INSERT INTO AD_LIBR (CODIEMPR, FECHLIBR) VALUES (1, '03/13/2025')");
        // movements 1 to 4: savings deposits of Wednesday and of Monday, a loan
        // collection paid by cheque, a certificate deposit of the day
        srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODIELEM) VALUES "
                 "(1, 1, 'DEAH', '03/12/2025 10:30', 'A', 1), (1, 1, 'DEAH', '03/10/2025', 'A', 1), "
                 "(1, 1, 'RIPR', '03/14/2025', 'A', 1), (1, 1, 'DEAP', '03/14/2025', 'A', 1)");
        // cheques 1 to 6
        srv.Exec("INSERT INTO CA_CDEO (CODICMOV, CODIEMPR, NUMEDOCU, MONTCHEQ, CODIPROC, ESTACHEQ) VALUES "
                 "(1, 1, '101', 300, 1, 'A'), (1, 1, '102', 200, 1, 'A'), (2, 1, '103', 400, 1, 'A'), "
                 "(2, 1, '104', 70, 1, 'D'), (3, 1, '105', 1000, 1, 'A'), (4, 1, '106', 80, 1, 'A')");
        srv.Exec("INSERT INTO CA_HCMOV (CODICMOV, CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODIELEM) "
                 "VALUES (20, 1, 1, 'DEAH', '03/03/2025', 'A', 1)");
        srv.Exec("INSERT INTO CA_HCDEO (CODICDEO, CODICMOV, CODIEMPR, NUMEDOCU, MONTCHEQ, CODIPROC, ESTACHEQ, "
                 "DIASTRCH) VALUES (201, 20, 1, '201', 50, 1, 'A', 1), (202, 20, 1, '202', 25, 1, 'P', 2)");
    }
    std::string Estado(const std::string& tabla, int cheque) {
        return srv.Value("SELECT ESTACHEQ FROM " + tabla + " WHERE CODICDEO = " + std::to_string(cheque)).ToString();
    }
    double Transito(const std::string& tabla, const std::string& clave) {
        return srv.Value("SELECT BALATRAN FROM " + tabla + " WHERE " + clave + " = 1").ToDouble();
    }
};

TEST_F(ChequesEnTransito, WorkingDaysLeaveOutTheCompanysHolidays) {
    const struct {
        const char* llamada;
        const char* dias;
    } casos[] = {
        {"1, '03/12/2025', '03/14/2025'", "1"},   // Thursday is the company's holiday
        {"2, '03/12/2025', '03/14/2025'", "2"},   // not another company's
        {"1, '03/10/2025', '03/14/2025'", "3"},
        {"1, '03/14/2025', '03/14/2025'", "0"},
        {"1, '03/14/2025', '03/12/2025'", "-2"},  // backwards counts back
        {"1, '03/12/2025', NULL", "NULL"},
    };
    for (const auto& c : casos) {
        const vb::Variant v = srv.Value(std::string("SELECT dbo.DiasLabEntreFecha2(") + c.llamada + ")");
        EXPECT_EQ(v.IsNull() ? std::string("NULL") : vb::CStr(v), c.dias) << c.llamada;
    }
}

TEST_F(ChequesEnTransito, TheAmountInTransitIsTheChequesStillWithinTheirDaysHeldOrInHistory) {
    const struct {
        const char* llamada;
        double monto;
    } casos[] = {
        // 300 + 200 of Wednesday (one working day), 70 held, 50 in history; not
        // Monday's 400 (three days), the loan's cheque nor the released one
        {"dbo.Ahorro_CalculaTransito(1, '03/14/2025')", 620},
        // by the Monday after, the deposits' days have passed: the held cheque and history remain
        {"dbo.Ahorro_CalculaTransito(1, '03/17/2025')", 120},
        {"dbo.Aportacion_CalculaTransito(1, '03/14/2025')", 80},
        {"dbo.Aportacion_CalculaTransito(1, '03/18/2025')", 0},
        {"dbo.Ahorro_CalculaTransito(2, '03/14/2025')", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(srv.Value(std::string("SELECT ") + c.llamada).ToDouble(), c.monto) << c.llamada;
}

TEST_F(ChequesEnTransito, AGrantReleasesTheChequesItCoversAndTheTransitIsComputedAgain) {
    int32_t t = Pide(0, 0, 1, "AHCT", 650);
    // 101 for its whole amount, 102 for less than its amount, 201 of history
    // for more, and a cheque found in neither table
    srv.Exec("INSERT INTO CA_STDE (CODIEMPR, CODISOTR, CODICDEM, CODICDEO, CANTAUTO) VALUES (1, " + std::to_string(t) +
             ", 1, 1, 300), (1, " + std::to_string(t) + ", 1, 2, 150), (1, " + std::to_string(t) + ", 20, 201, 60), (1, " +
             std::to_string(t) + ", 9, 999, 10)");
    int32_t cuenta = 1;
    ASSERT_TRUE(caja.SoliTrans_ActualizaEstado(1, t, cuenta, "AH"));
    EXPECT_EQ(Estado("CA_CDEO", 1), "P");
    EXPECT_EQ(Estado("CA_CDEO", 2), "A");
    EXPECT_EQ(Estado("CA_HCDEO", 201), "P");
    EXPECT_EQ(Estado("CA_CDEO", 4), "D");
    EXPECT_EQ(Transito("AH_CUEN", "CODIAHOR"), 270);  // 200 + 70
    EXPECT_EQ(Transito("CE_CERT", "CODICERT"), 999) << "another instrument is left as it was";

    // a certificate: no detail, only its amount in transit computed again
    int32_t sin_detalle = Pide(0, 0, 0, "APCT", 80);
    int32_t cert = 1;
    ASSERT_TRUE(caja.SoliTrans_ActualizaEstado(1, sin_detalle, cert, "AP"));
    EXPECT_EQ(Transito("CE_CERT", "CODICERT"), 80);
}

TEST_F(ChequesEnTransito, ATransitThatCannotBeComputedReleasesNoCheque) {
    int32_t t = Pide(0, 0, 1, "AHCT", 300);
    srv.Exec("INSERT INTO CA_STDE (CODIEMPR, CODISOTR, CODICDEM, CODICDEO, CANTAUTO) VALUES (1, " + std::to_string(t) +
             ", 1, 1, 300)");
    srv.Exec("DROP VIEW Qcahcdeo");
    int32_t cuenta = 1;
    sesion.usuario->answer(forms::vbYes);  // the handler's "Cancelar ?": leave
    EXPECT_FALSE(caja.SoliTrans_ActualizaEstado(1, t, cuenta, "AH"));
    EXPECT_EQ(Estado("CA_CDEO", 1), "A");
    EXPECT_EQ(Transito("AH_CUEN", "CODIAHOR"), 999);
}

}  // namespace
