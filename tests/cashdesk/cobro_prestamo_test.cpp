// A loan collection posted at the teller window as a teller posts it: the
// loan looked up, an instalment chosen and its amounts typed, the cash
// received, OK pressed twice; then everything the posting wrote is read back.
// Refusals leave nothing written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "report/report.h"
#include "entorno_prestamos.h"
#include "support/sesion_prueba.h"

namespace {

// The hidden window holding the shared report control the large-cash form
// is printed with.
class FaboutPrueba : public forms::Form {
public:
    FaboutPrueba() : Form("Fabout") {}
    report::ReportControl Reporte{this, "Reporte"};
};

double Num(const vb::Variant& v) { return v.IsNull() ? 0 : v.ToDouble(); }

class CobroPrestamo : public ::testing::Test {
public:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;
    int32_t prestamo = 0;

    void SetUp() override {
        prueba_caja::Empresa_Con_Caja(srv, "P", "", "", "1");
        prueba_caja::Cuentas_Cobro(srv);
        Sesion::Tabla_Transacciones = "CO_TRAN";
        srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                 "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
                 "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
                 "BALAMDIS, FECHVENC) VALUES (1, 1, 1, 1, 'P-000123', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, 3000, "
                 "0, 3, 'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0, '04/15/2025')");
        prestamo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        Cuota(1, "01/15/2025", 200, 25);
        Cuota(2, "02/15/2025", 180, 0);
        Cuota(3, "04/15/2025", 160, 0);
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    void Cuota(int numero, const std::string& fecha, double interes, double mora) {
        srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                 "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                 "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI, COMICUOT, DEBICRED) VALUES (1, " +
                 std::to_string(prestamo) + ", " + std::to_string(numero) + ", " + std::to_string(numero) +
                 ", 'P', 'A', '" + fecha + "', 1000, " + std::to_string(interes) + ", " + std::to_string(interes) +
                 ", " + std::to_string(mora) + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    }
    // The teller opens the loans mode, types the contract number and presses
    // OK: the loan comes into the panel.
    void Carga() {
        f = forms::New<Fcamenu>();
        f->Show();
        ASSERT_TRUE(f->IsLoaded());
        usuario->click(f->Bactiva[2]);
        ASSERT_TRUE(f->Fpres.Visible());
        usuario->type(f->numconB, "P-000123");
        usuario->click(f->Bok);
        ASSERT_TRUE(f->Panel_Cobro_Visible) << Ultimo();
        ASSERT_EQ(f->Prestamo_Actual, prestamo);
    }
    // The teller types the amount received in "Distribuir cobro" and the panel
    // spreads it over the instalments; then the cash received for the total.
    void Distribuye(const std::string& monto, bool efectivo = true) {
        f->DISTRIB.Value(1);
        f->procuo.Value(0);
        f->mondis.Text(monto);
        int16_t enter = 13;
        f->mondis_KeyPress(enter);
        if (efectivo) Efectivo();
    }
    void Efectivo() {
        f->Lmone[0].Clear();  // the teller counts the cash again
        f->Moneda_Calcula_Total(0);
        int16_t igual = '=';
        f->idemon_KeyPress(0, igual);
    }
    // The first instalment: 1000 of capital, 200 of interest, 25 of late charge.
    void Primera_Cuota(bool efectivo = true) { Distribuye("1225", efectivo); }
    std::string Ultimo() const {
        const auto m = usuario->messageTexts();
        return m.empty() ? std::string() : m.back();
    }
    std::string Mensajes() const {
        std::string t;
        for (const auto& m : usuario->messageTexts()) t += m + "\n";
        return t;
    }
    // The company issues fiscal receipts of kind F "B02" from 1, `cantidad` of
    // them, `usados` already used.
    void Fiscal(int cantidad, int usados) {
        srv.Exec("UPDATE AD_EMPR SET COMPFISC = 1, SECUSUCU = 0");
        srv.Exec("INSERT INTO A_COMFIS (CODIEMPR, CODISUCU, COMPDEFE, DIASAVIS, LONGCOMP, COMPFNCF, COMPFINI, COMPFCAN, "
                 "COMPFNUM, COMPFAVI) VALUES (1, 0, '', 0, 11, 'B02', 1, " + std::to_string(cantidad) + ", " +
                 std::to_string(usados) + ", 0)");
    }
    int64_t Filas(const std::string& tabla) { return srv.Value("SELECT COUNT(*) FROM " + tabla).ToLong(); }
};

TEST_F(CobroPrestamo, ATellerPostsAnInstalmentWithItsActivityCashMovementAndBalancedEntry) {
    Fiscal(100, 0);
    Carga();
    Primera_Cuota();
    EXPECT_EQ(f->Ltotope.Caption(), "1,225.00");
    EXPECT_EQ(f->Lcapi.Text() + " " + f->Linte.Text() + " " + f->Lmora.Text(), "1000.00 200.00 25.00");
    EXPECT_TRUE(f->COMPFISC.Visible()) << "interest is income that needs a fiscal receipt";
    usuario->answer(forms::vbYes);  // "Se procederá a registrar recibo de préstamo por un monto de 1,225.00"
    usuario->click(f->Bok);

    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    EXPECT_FALSE(f->Panel_Cobro_Visible) << "the frame is cleared after a posting";
    const auto act = srv.Rows("SELECT TIPOACTI, ESTAACTI, DEBICRED, MONTINTE, MONTMORA, CODICMOV, CODITRAN, CODIPRES "
                              "FROM PR_ACTI");
    EXPECT_EQ(act[0][0].ToString(), "CO");
    EXPECT_EQ(act[0][1].ToString(), "A");
    EXPECT_EQ(Num(act[0][2]), 1000);
    EXPECT_EQ(Num(act[0][3]), 200);
    EXPECT_EQ(Num(act[0][4]), 25);
    EXPECT_EQ(Num(act[0][7]), prestamo);
    // The fiscal receipt number the panel showed was drawn by the posting.
    EXPECT_EQ(srv.Value("SELECT COMPFISC FROM PR_ACTI").ToString() + srv.Value("SELECT COMPFSEC FROM PR_ACTI").ToString(),
              "B0200000001");

    // The first instalment is settled, the others untouched, the balance lowered.
    const auto cuotas = srv.Rows("SELECT ESTACUOT, DCAPICUOT, DINTECUOT, MORACUOT FROM PR_PRTA ORDER BY NUMECUOT");
    EXPECT_EQ(cuotas[0][0].ToString(), "C");
    EXPECT_EQ(Num(cuotas[0][1]), 1000);
    EXPECT_EQ(Num(cuotas[0][2]), 200);
    EXPECT_EQ(Num(cuotas[0][3]), 25);
    EXPECT_EQ(cuotas[1][0].ToString(), "A");
    EXPECT_EQ(Num(cuotas[1][1]), 0);
    EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 2000);

    // The cash movement of the box, received in cash.
    const auto mov = srv.Rows("SELECT CODICAJA, MONTMOVI, CODITRAN FROM CA_CMOV");
    ASSERT_EQ(mov.size(), 1u);
    EXPECT_EQ(Num(mov[0][0]), 1);
    EXPECT_EQ(Num(mov[0][1]), 1225);
    EXPECT_EQ(Num(mov[0][2]), Num(act[0][6]));

    // The journal entry: cash debited, capital, interest and late charge
    // credited to the loan type's accounts, debits equal to credits.
    const auto asie = srv.Rows("SELECT CODICUEN, SUM(MONTASIE) FROM CA_ASIE WHERE CODITRAN = " +
                               std::to_string(static_cast<int64_t>(Num(act[0][6]))) +
                               " GROUP BY CODICUEN ORDER BY CODICUEN");
    ASSERT_EQ(asie.size(), 4u);
    EXPECT_EQ(Num(asie[0][1]), 1225);
    EXPECT_EQ(Num(asie[1][1]), -1000);
    EXPECT_EQ(Num(asie[2][1]), -200);
    EXPECT_EQ(Num(asie[3][1]), -25);
    EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE")), 0);
    EXPECT_EQ(srv.Value("SELECT SUM(MONTSUCU) FROM CA_ASIS").ToDouble(), 0);

    // The receipt document of the movement, under the window's work number,
    // with the cash received as its breakdown.
    const auto doc = srv.Rows("SELECT CODIMOVI FROM TCAMOVI WHERE NUMEMAQU = " +
                                  std::to_string(f->Numero_Multimoneda),
                              srv.Names().report);
    ASSERT_EQ(doc.size(), 1u) << Mensajes();
    EXPECT_EQ(Num(doc[0][0]), srv.Value("SELECT CODICMOV FROM CA_CMOV").ToDouble());
    EXPECT_DOUBLE_EQ(f->Recibo_Total_Recibido, 1225);

    // The loan receipt of the payment, built for the print timer: its
    // activity, number and cash, and the journal lines it documents.
    const std::string maquina = std::to_string(f->Numero_Multimoneda);
    const auto recibo = srv.Rows("SELECT CODIACTI, NUMERECI, MONTEFEC, CODIPRES, TIPOACTI FROM TPRRECI WHERE "
                                 "NUMEMAQU = " + maquina,
                                 srv.Names().report);
    ASSERT_EQ(recibo.size(), 1u) << Mensajes();
    EXPECT_EQ(Num(recibo[0][0]), srv.Value("SELECT CODIACTI FROM PR_ACTI").ToDouble());
    EXPECT_EQ(Num(recibo[0][1]), srv.Value("SELECT NUMEDOCU FROM CA_CMOV").ToDouble());
    EXPECT_EQ(Num(recibo[0][2]), 1225);
    EXPECT_EQ(Num(recibo[0][3]), prestamo);
    EXPECT_EQ(recibo[0][4].ToString(), "CO");
    EXPECT_TRUE(f->Timpre.Enabled());
    EXPECT_EQ(Mensajes().find("No se pudo"), std::string::npos) << Mensajes();
    // The timer fires once; a company that does not print loan receipts at
    // the teller gets nothing printed and nothing said.
    const std::string antes = Mensajes();
    f->Timpre.Elapse();
    EXPECT_FALSE(f->Timpre.Enabled());
    EXPECT_EQ(Mensajes(), antes);
}

// A company that prints the cash breakdown slip has the teller's loan
// payment remember its movement for the deferred printing; without the
// setting (no cash-desk settings at all) nothing is remembered.
TEST_F(CobroPrestamo, TheBreakdownSlipRemembersThePaymentsMovementOnlyWhenTheCompanyPrintsIt) {
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime ? "prints the slip" : "no cash-desk settings");
        if (imprime) {
            srv.Exec("INSERT INTO CA_CONF (CODIEMPR, IMPRDESG) VALUES (1, 1)");
            srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'A', DCAPICUOT = 0, DINTECUOT = 0, MORACUOT = 0");
            srv.Exec("UPDATE PR_PRES SET BALAACTU = 3000");
            forms::Unload(*f);
        }
        Carga();
        EXPECT_EQ(f->CAJ_IMDE, imprime ? 1 : 0);
        Primera_Cuota();
        usuario->answer(forms::vbYes);
        usuario->click(f->Bok);
        ASSERT_EQ(Filas("CA_CMOV"), imprime ? 2 : 1) << Mensajes();
        EXPECT_EQ(f->Movimiento_Desglose, imprime ? srv.Value("SELECT MAX(CODICMOV) FROM CA_CMOV").ToLong() : 0);
    }
}

// A supervisor's approval of a loan's collection is used once: the posting
// closes the loan's granted requests, so the next collection with overdue
// instalments asks again. Requests of other loans, and requests not yet
// granted, stay open.
TEST_F(CobroPrestamo, AGrantedApprovalIsUsedByOneCollectionOnly) {
    srv.Exec("UPDATE AD_CONF SET CUOTPEPA = 1, AUCUPEPA = 1");
    const std::string p = std::to_string(prestamo);
    srv.Exec("INSERT INTO CA_SOTR (CODIEMPR, CODIPRES, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA, CANTCUOT, MONTAUTO) "
             "VALUES (1, " + p + ", 'PRCU', 'Cuotas vencidas', 'A', 1, 0, 0), "
             "(1, " + p + ", 'PRAB', 'Abono a capital', 'A', 1, 0, 0), "
             "(1, " + p + ", 'PRAB', 'Abono a capital', 'N', 1, 0, 0), "
             "(1, " + std::to_string(prestamo + 1) + ", 'PRCU', 'Otro préstamo', 'A', 1, 0, 0)");
    Carga();
    Primera_Cuota();
    usuario->answer(forms::vbYes);  // the confirmation
    usuario->click(f->Bok);
    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    const auto abiertas = srv.Rows("SELECT DESCSOTR, ESTASOTR, ESTASOMA FROM CA_SOTR ORDER BY CODISOTR");
    ASSERT_EQ(abiertas.size(), 4u);
    const long esperadas[] = {0, 0, 1, 1};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(abiertas[i][2].ToLong(), esperadas[i]) << abiertas[i][0].ToString() << " " << abiertas[i][1].ToString();

    // The second instalment is overdue too: its collection asks again.
    forms::Unload(*f);
    Carga();
    Distribuye("1180");
    usuario->answer(forms::vbNo);  // "El préstamo tiene más de 1 cuotas vencidas, Desea solicitar autorización de pago?"
    usuario->click(f->Bok);
    EXPECT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    EXPECT_NE(Mensajes().find("cuotas vencidas, Desea solicitar autorización de pago?"), std::string::npos)
        << Mensajes();
}

// Overdue instalments need a supervisor's approval and the request is still
// waiting: a teller may withdraw it; an unattended run has nobody to ask and
// keeps it waiting (the question's default). Either way nothing is posted.
TEST_F(CobroPrestamo, APendingApprovalIsWithdrawnOnlyByATeller) {
    srv.Exec("UPDATE AD_CONF SET CUOTPEPA = 1, AUCUPEPA = 1");
    for (const bool desatendido : {false, true}) {
        SCOPED_TRACE(desatendido ? "unattended run" : "teller answers Yes");
        srv.Exec("DELETE FROM CA_SOTR");
        srv.Exec("INSERT INTO CA_SOTR (CODIEMPR, CODIPRES, ORIGSOTR, DESCSOTR, ESTASOTR, ESTASOMA) VALUES (1, " +
                 std::to_string(prestamo) + ", 'PRCU', 'Cuotas vencidas', 'N', 1)");
        if (f && f->IsLoaded()) forms::Unload(*f);
        Carga();
        Primera_Cuota();
        Sesion::Corrida_Importacion = desatendido;
        if (!desatendido) usuario->answer(forms::vbYes);
        usuario->click(f->Bok);
        Sesion::Corrida_Importacion = false;
        EXPECT_EQ(Filas("PR_ACTI"), 0) << Mensajes();
        EXPECT_EQ(srv.Value("SELECT ESTASOTR FROM CA_SOTR").ToString(), desatendido ? "N" : "D") << Mensajes();
    }
}

// A collection the teller marked suspicious with F12 is posted as such; the
// mark is the shown "TRANSACCION SOSPECHOSA" label, not the "F12 ->" hint.
TEST_F(CobroPrestamo, AnOperationMarkedSuspiciousIsPostedAsSuspicious) {
    for (const bool marcada : {false, true}) {
        SCOPED_TRACE(marcada ? "marked with F12" : "not marked");
        if (marcada) {
            srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'A', DCAPICUOT = 0, DINTECUOT = 0, MORACUOT = 0");
            srv.Exec("UPDATE PR_PRES SET BALAACTU = 3000");
            forms::Unload(*f);
        }
        Carga();
        Primera_Cuota();
        if (marcada) usuario->press(forms::vbKeyF12);
        EXPECT_EQ(f->LSospecha[1].Visible(), marcada);
        usuario->answer(forms::vbYes);
        usuario->click(f->Bok);
        ASSERT_EQ(Filas("PR_ACTI"), marcada ? 2 : 1) << Mensajes();
        EXPECT_EQ(srv.Value("SELECT SOSPTRAN FROM CA_CMOV WHERE CODICMOV = (SELECT MAX(CODICMOV) FROM CA_CMOV)")
                      .ToLong(),
                  marcada ? 1 : 0);
    }
}

// Paying the whole balance of a loan nobody pledged anything for: the
// pledge release has nothing to do and must not stop the posting.
TEST_F(CobroPrestamo, APayoffOfALoanWithoutPledgesIsPosted) {
    Fiscal(100, 0);
    Carga();
    usuario->click(f->Bdeuda);  // the payoff
    Efectivo();
    EXPECT_EQ(f->Lcapi.Text(), "3000.00") << Mensajes();
    usuario->answer(forms::vbYes);  // "Se cancelará el Préstamo con este pago, verifique"
    usuario->answer(forms::vbYes);  // "Está seguro cancelar el préstamo"
    usuario->answer(forms::vbYes);  // "Se procederá a registrar recibo de préstamo por un monto de 3,565.00"
    usuario->click(f->Bok);
    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 0);
    EXPECT_EQ(Num(srv.Value("SELECT DEBICRED FROM PR_ACTI")), 3000);
    EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE")), 0);
}

// Instalments a debit note reversed must be collected before the others: a
// selection that mixes them is refused, or asked about where the company lets
// the teller go on; the posting learns whether the collection has reversals.
TEST_F(CobroPrestamo, InstalmentsWithAReversalAreCollectedFirst) {
    Carga();
    const auto codigo = [&](int n) {
        return srv.Value("SELECT CODICUOT FROM PR_PRTA WHERE NUMECUOT = " + std::to_string(n)).ToLong();
    };
    // A debit note on instalment 1, and an annulled one on instalment 2 (no reversal).
    srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, TIPOACTI, ESTAACTI) VALUES (1, " + std::to_string(prestamo) +
             ", 'ND', 'A'), (1, " + std::to_string(prestamo) + ", 'ND', 'N')");
    srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT) VALUES (1, " + std::to_string(prestamo) + ", " +
             std::to_string(codigo(1)) + "), (2, " + std::to_string(prestamo) + ", " + std::to_string(codigo(2)) + ")");
    struct Caso {
        const char* nombre;
        std::vector<int> cuotas;  // selected, by position
        int16_t ncfr, prescure;
        int respuesta;            // 0: no question expected
        bool resultado, reversion;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"sin control", {0, 1}, 0, 0, 0, true, false, ""},
        {"solo con reversión", {0}, 1, 0, 0, true, true, ""},
        {"solo sin reversión", {1}, 1, 0, 0, true, false, ""},
        {"mezcla sin permiso", {0, 1}, 1, 0, 0, false, false,
         "Debe cobrar primero las cuotas que tienen reversión.\nCuota con reversión: 1"},
        {"mezcla aceptada", {0, 1}, 1, 1, forms::vbYes, true, true, ""},
        {"mezcla rechazada", {0, 1}, 1, 1, forms::vbNo, false, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        f->Guarda_Click = true;
        for (int32_t i = 0; i < f->Lcuot.ListCount(); ++i) f->Lcuot.Selected(i, false);
        for (int i : c.cuotas) f->Lcuot.Selected(i, true);
        f->Guarda_Click = false;
        if (c.respuesta) usuario->answer(static_cast<int16_t>(c.respuesta));
        const size_t antes = usuario->messageTexts().size();
        bool reversion = !c.reversion;
        EXPECT_EQ(f->Actividad_ValidaReversionCuota(prestamo, c.ncfr, c.prescure, reversion), c.resultado);
        if (c.resultado) EXPECT_EQ(reversion, c.reversion);
        if (*c.mensaje) EXPECT_EQ(Ultimo(), c.mensaje);
        if (c.respuesta) EXPECT_EQ(usuario->messageTexts().size(), antes + 1) << "asked once";
    }
}

// A loan backed by the borrower's certificate with a savings account and a
// second certificate pledged to it (system type 1, the type releasing at
// 100 % coverage). Accounts 5 and 6 are the savings product's own and pledge
// ledger accounts.
class CobroConGarantias : public CobroPrestamo {
public:
    int32_t ahorro = 0, certificado = 0, pignorado = 0;
    void SetUp() override {
        CobroPrestamo::SetUp();
        Sesion::Tipo_Sistema = 1;
        for (const char* c : {"'2101', 'AHORROS'", "'2102', 'AHORROS PIGNORADOS'"})
            srv.Exec(std::string("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, ") + c + ")");
        srv.Exec("UPDATE PR_TIMO SET PORCLIGA = 100");
        srv.Exec("INSERT INTO CE_CERT (CODIEMPR, IDENCERT, CODICLIE, ESTACERT, CODISUCU) VALUES (1, 'C-1', 1, 'A', 1)");
        srv.Exec("INSERT INTO CE_CERT (CODIEMPR, IDENCERT, CODICLIE, ESTACERT, CODISUCU, BALAPIGN) "
                 "VALUES (1, 'C-2', 7, 'A', 1, 300)");
        certificado = static_cast<int32_t>(srv.Value("SELECT MAX(CODICERT) FROM CE_CERT").ToLong());
        srv.Exec("UPDATE PR_PRES SET CODICERT = " + std::to_string(certificado - 1));
        srv.Exec("INSERT INTO AH_TIPD (CODITIPO, CODITIMO, CUENAHOR, CUENPIGN) VALUES (1, NULL, 5, 6)");
        srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODICLIE, IDENAHOR, ESTAAHOR, CODITIPO, BALAPIGN) "
                 "VALUES (1, 1, 8, 'A-9', 'A', 1, 500)");
        ahorro = static_cast<int32_t>(srv.Value("SELECT MAX(CODIAHOR) FROM AH_CUEN").ToLong());
        const std::string p = std::to_string(prestamo);
        srv.Exec("INSERT INTO AH_PIGN (CODIEMPR, CODIAHOR, CODIPRES, TIPOPIGN, MONTPIGN, ESTAPIGN, DESCPIGN) VALUES "
                 "(1, " + std::to_string(ahorro) + ", " + p + ", 1, 500, 'A', 'GARANTIA')");
        srv.Exec("INSERT INTO CE_PIGN (CODIEMPR, CODICERT, CODIPRES, TIPOPIGN, MONTPIGN, ESTAPIGN, DESCPIGN) VALUES "
                 "(1, " + std::to_string(certificado) + ", " + p + ", 1, 300, 'A', 'GARANTIA')");
        srv.Exec("INSERT INTO PR_ASOC (CODIPRES, TIPOASOC, CODIASOC, MONTGARA) VALUES (" + p + ", 'AH', " +
                 std::to_string(ahorro) + ", 500), (" + p + ", 'AP', " + std::to_string(certificado) + ", 300)");
    }
    void TearDown() override {
        Sesion::Tipo_Sistema = 0;
        CobroPrestamo::TearDown();
    }
    // `respuestas` Yes: the payoff questions, the confirmation and any
    // "Cancelar ?" of the error handler.
    void Salda(int respuestas = 3) {
        Fiscal(100, 0);
        Carga();
        usuario->click(f->Bdeuda);
        Efectivo();
        for (int i = 0; i < respuestas; ++i) usuario->answer(forms::vbYes);
        usuario->click(f->Bok);
    }
};

// The payoff posts the payment and releases what was pledged in the same
// transaction: the entry moves the savings pledge back to the account, the
// pledge change is recorded, the pledges are countered and the associations go.
TEST_F(CobroConGarantias, APayoffReleasesThePledgedAccountsWithThePayment) {
    Salda();
    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    const int64_t actividad = srv.Value("SELECT CODIACTI FROM PR_ACTI").ToLong();
    EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 0);
    // The savings account's own account credited, its pledge account debited.
    EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE WHERE CODICUEN = 5")), -500);
    EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE WHERE CODICUEN = 6")), 500);
    EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE")), 0);

    const auto cambios = srv.Rows("SELECT TIPOORIG, ESTACAMB, TIPOPIGN, MONTPIGN, CLIEPIGN, IDENCUEN, ACCIPIGN, "
                                  "CODIUSUA FROM PR_CAMB ORDER BY CODICAMB");
    ASSERT_EQ(cambios.size(), 2u);
    EXPECT_EQ(cambios[0][2].ToString() + " " + cambios[0][5].ToString(), "AH A-9");
    EXPECT_EQ(cambios[1][2].ToString() + " " + cambios[1][5].ToString(), "AP C-2");
    EXPECT_EQ(Num(cambios[0][3]), 500);
    EXPECT_EQ(Num(cambios[1][4]), 7);
    for (const auto& c : cambios) EXPECT_EQ(c[0].ToString() + c[1].ToString() + c[6].ToString(), "PAB");
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM PR_ACPI WHERE CODIACTI = " + std::to_string(actividad)).ToLong(), 2);
    EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTGARA) FROM PR_ACPI")), 800);

    // Each pledge countered by a release naming it, the pledged balances freed.
    for (const char* t : {"AH_PIGN", "CE_PIGN"}) {
        const auto r = srv.Rows(std::string("SELECT TIPOPIGN, MONTPIGN, CODIORIG, CODIACTI, NOTAESTA FROM ") + t +
                                " WHERE TIPOPIGN = -1");
        ASSERT_EQ(r.size(), 1u) << t;
        EXPECT_EQ(r[0][2].ToLong(), srv.Value(std::string("SELECT MIN(CODIPIGN) FROM ") + t).ToLong());
        EXPECT_EQ(r[0][3].ToLong(), actividad);
        EXPECT_EQ(r[0][4].ToString(), "DESMONTANDO PIGNORACION DE PRESTAMO");
    }
    EXPECT_EQ(Num(srv.Value("SELECT BALAPIGN FROM AH_CUEN")), 0);
    EXPECT_EQ(Num(srv.Value("SELECT BALAPIGN FROM CE_CERT WHERE CODICERT = " + std::to_string(certificado))), 0);
    EXPECT_EQ(Filas("PR_ASOC"), 0);
}

// The payment's entry and the pledge records decide the release together:
// the ledger never moves a savings pledge the records keep, nor the records
// release one the ledger keeps. The first instalment pays 1000 of capital,
// leaving 2000 owed, all of it guaranteed (savings 1500, certificate 500);
// the borrower's certificate covers that balance only with its deposit.
TEST_F(CobroConGarantias, TheEntryAndThePledgeRecordsReleaseTogetherOrNotAtAll) {
    struct Caso {
        const char* nombre;
        int tipo_sistema;
        int libera_ahorros;  // the loan type releases savings pledges on collection
        double deposito;     // in the borrower's certificate
        bool saldo;          // the payoff instead of the first instalment
        bool libera;
    };
    const Caso casos[] = {
        {"el certificado no cubre el saldo", 1, 1, 0, false, false},
        {"el tipo no libera al cobrar", 1, 0, 2000, false, false},
        {"ambos liberan, la pignoración entera", 1, 1, 2000, false, true},
        {"saldo en otro tipo de sistema", 0, 0, 0, true, false},
    };
    srv.Exec("INSERT INTO PR_TIPO (CODIEMPR, IDENTIPO, DESCTIPO, ESTATIPO, LIBRPIAH) VALUES (1, 'T1', 'TIPO', 'A', 0)");
    srv.Exec("UPDATE AH_PIGN SET MONTPIGN = 1500");
    srv.Exec("UPDATE AH_CUEN SET BALAPIGN = 1500");
    srv.Exec("UPDATE PR_ASOC SET MONTGARA = CASE TIPOASOC WHEN 'AH' THEN 1500 ELSE 500 END");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"PR_ACTI", "CA_ASIE", "CA_ASIS", "PR_CAMB", "PR_ACPI", "CE_MOVI", "A_COMFIS"})
            srv.Exec(std::string("DELETE FROM ") + t);
        srv.Exec("DELETE FROM AH_PIGN WHERE TIPOPIGN = -1");
        srv.Exec("DELETE FROM CE_PIGN WHERE TIPOPIGN = -1");
        srv.Exec("UPDATE PR_TIPO SET LIBRPIAH = " + std::to_string(c.libera_ahorros));
        if (c.deposito > 0)
            srv.Exec("INSERT INTO CE_MOVI (CODIEMPR, CODICERT, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES (1, " +
                     std::to_string(certificado - 1) + ", '01/02/2024', 'DE', " + std::to_string(c.deposito) + ", 'A')");
        Sesion::Tipo_Sistema = c.tipo_sistema;
        if (c.saldo) {
            Salda();
        } else {
            Fiscal(100, 0);
            Carga();
            Primera_Cuota();
            usuario->answer(forms::vbYes);
            usuario->click(f->Bok);
        }
        forms::Unload(*f);
        ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
        // the savings product's own account credited and its pledge account debited, or neither
        EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE WHERE CODICUEN = 5")), c.libera ? -1500 : 0);
        EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE WHERE CODICUEN = 6")), c.libera ? 1500 : 0);
        EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE")), 0);
        EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTPIGN) FROM AH_PIGN WHERE TIPOPIGN = -1")), c.libera ? 1500 : 0);
        EXPECT_EQ(Filas("PR_ASOC"), c.libera ? 0 : 2);
        if (c.libera) break;  // nothing left pledged for the next case
        // the loan back as it was for the next case
        srv.Exec("DELETE FROM CA_CMOV");
        srv.Exec("UPDATE PR_PRES SET BALAACTU = 3000, ESTAPRES = 'A'");
        srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'A', DCAPICUOT = 0, DINTECUOT = 0, MORACUOT = 0");
    }
}

// A release that cannot be completed undoes the payment with it: nothing of
// either is left and the teller keeps the panel.
TEST_F(CobroConGarantias, AReleaseThatFailsLeavesNeitherPaymentNorRelease) {
    srv.Exec("DELETE FROM CE_CERT WHERE CODICERT = " + std::to_string(certificado));  // its counter-entry is refused
    Salda(4);
    EXPECT_NE(Mensajes().find("No se pudieron liberar las cuentas pignoradas al préstamo"), std::string::npos)
        << Mensajes();
    for (const char* t : {"PR_ACTI", "CA_CMOV", "CA_ASIE", "PR_CAMB", "PR_ACPI"}) EXPECT_EQ(Filas(t), 0) << t;
    EXPECT_EQ(Filas("PR_ASOC"), 2);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM AH_PIGN WHERE TIPOPIGN = -1").ToLong(), 0);
    EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 3000);
    EXPECT_EQ(Num(srv.Value("SELECT BALAPIGN FROM AH_CUEN")), 500);
    EXPECT_EQ(srv.Value("SELECT @@TRANCOUNT").ToLong(), 0);
    EXPECT_TRUE(f->Panel_Cobro_Visible);
}

// A failure inside the posting procedure leaves nothing of the payment: no
// activity, movement, entry or fiscal number, the instalments and balance as
// they were, no open transaction; the teller keeps the panel to try again.
TEST_F(CobroPrestamo, AFailureWhilePostingLeavesNothingWritten) {
    Fiscal(100, 0);
    Carga();
    Primera_Cuota();
    srv.Exec("DROP TABLE PR_DEPA");
    usuario->answer(forms::vbYes);  // the confirmation
    usuario->answer(forms::vbYes);  // the handler's question on the server's error
    usuario->click(f->Bok);

    EXPECT_NE(Mensajes().find("No se pudo registrar la actividad del préstamo"), std::string::npos) << Mensajes();
    for (const char* t : {"PR_ACTI", "CA_CMOV", "CA_TRAN", "CA_ASIE", "CA_CDEF"}) EXPECT_EQ(Filas(t), 0) << t;
    EXPECT_EQ(Num(srv.Value("SELECT SUM(DCAPICUOT + DINTECUOT + MORACUOT) FROM PR_PRTA")), 0);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM PR_PRTA WHERE ESTACUOT <> 'A'").ToLong(), 0);
    EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 3000);
    EXPECT_EQ(Num(srv.Value("SELECT COMPFNUM FROM A_COMFIS")), 0) << "no fiscal number used up";
    EXPECT_TRUE(f->Panel_Cobro_Visible);
}

// Each refusal of the collection is one message, word for word, and nothing
// is posted.
TEST_F(CobroPrestamo, RefusalsAreShownWordForWordAndPostNothing) {
    struct Caso {
        const char* nombre;
        std::function<void(CobroPrestamo&)> prepara;  // after the load, before OK
        std::string mensaje;
    };
    const Caso casos[] = {
        {"sin montos", [](CobroPrestamo& t) { t.f->Selecciona_Todas(false, false, true); },
         "Total monto operación debe ser mayor de cero"},
        {"cuota salteada",
         [](CobroPrestamo& t) {
             t.Primera_Cuota();
             t.f->Guarda_Click = true;  // a selection the panel's clicks would not leave
             t.f->Lcuot.Selected(0, false);
             t.f->Lcuot.Selected(1, true);
             t.f->Guarda_Click = false;
             t.f->Lcuot.Enabled(true);  // the order is checked only while the teller chooses the lines
         },
         "Debe de seleccionar cuotas sucesivas"},
        {"descuento mayor que el interés",
         [](CobroPrestamo& t) {
             t.Primera_Cuota();
             t.f->Descuento_Interes = 200.01;
         },
         "Descuento interés no pueden ser mayores que los intereses cobrados"},
        {"capital mayor que el balance",
         [](CobroPrestamo& t) {
             t.Primera_Cuota(false);
             t.f->Lcapi.Text("3500.00");
             t.Efectivo();
         },
         "Monto a pagar excede balance del préstamo en -500.00"},
        {"balance cambiado",
         [](CobroPrestamo& t) {
             t.Primera_Cuota();
             t.srv.Exec("UPDATE PR_PRTA SET DCAPICUOT = 10 WHERE NUMECUOT = 3");
         },
         "Ha variado el balance de préstamo. Debe verificar"},
        {"efectivo recibido menor", [](CobroPrestamo& t) { t.Primera_Cuota(false); },
         "Monto recibido es menor que total de operación"},
        {"sin cuenta de intereses",
         [](CobroPrestamo& t) {
             t.Primera_Cuota();
             t.srv.Exec("UPDATE PR_TIMO SET INTEVEN2 = NULL");
         },
         "Cuenta de intereses  no existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Carga();
        c.prepara(*this);
        try {
            usuario->click(f->Bok);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(Ultimo(), c.mensaje) << Mensajes();
        EXPECT_EQ(Filas("PR_ACTI") + Filas("CA_CMOV") + Filas("CA_TRAN"), 0);
        EXPECT_TRUE(f->Panel_Cobro_Visible) << "the panel stays for the teller to correct";
        forms::Unload(*f);
        srv.Exec("UPDATE PR_TIMO SET INTEVEN2 = 3");
        srv.Exec("UPDATE PR_PRTA SET DCAPICUOT = 0");
    }
}

// With every configured fiscal receipt used, a collection that earns income
// is refused before anything is written; a capital-only one needs no number.
TEST_F(CobroPrestamo, ExhaustedFiscalNumbersRefuseACollectionThatNeedsOne) {
    Fiscal(5, 5);
    usuario->answer(forms::vbYes);  // the load already asks for the next number to show
    Carga();
    Primera_Cuota();
    usuario->answer(forms::vbYes);  // the server cannot show the next number: the handler asks
    usuario->click(f->Bok);
    EXPECT_EQ(Ultimo(), "Se han agotado los comprobantes fiscales configurados(Fc)") << Mensajes();
    EXPECT_EQ(Filas("PR_ACTI"), 0);

    forms::Unload(*f);
    usuario->answer(forms::vbYes);
    Carga();
    Distribuye("1225", false);
    f->Linte.Text("");
    f->Lmora.Text("");
    f->Lcapi.Text("1000.00");
    Efectivo();
    usuario->answer(forms::vbYes);
    usuario->click(f->Bok);
    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    EXPECT_TRUE(srv.Value("SELECT COMPFISC FROM PR_ACTI").IsNull());
    EXPECT_FALSE(f->COMPFISC.Visible());
}

// Before a batch is posted, the fiscal sequences must cover every pending row
// that needs a number; the counters move on per row and jump past numbers
// that loans already hold.
TEST_F(CobroPrestamo, AGroupCheckCountsTheNumbersEveryPendingRowNeeds) {
    struct Caso {
        const char* nombre;
        int filas;            // pending rows of the batch, each on its own loan
        const char* ocupado;  // a sequence another loan already holds; "" none
        bool basta;
    };
    const Caso casos[] = {
        {"una fila: el 11 alcanza", 1, "", true},
        {"dos filas: el 12 ya no", 2, "", false},
        {"el siguiente ya está tomado", 1, "00000011", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.Exec("DELETE FROM A_COMFIS");
        srv.Exec("DELETE FROM PR_CGDE");
        srv.Exec("DELETE FROM PR_COGR");
        srv.Exec("UPDATE PR_PRES SET COMPFISC = NULL, COMPFSEC = NULL");
        Fiscal(12, 10);
        fixture::Inserta_Con_Codigos(srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR", "(44, 1, '000001', 'P')");
        for (int i = 0; i < c.filas; ++i)
            srv.Exec("INSERT INTO PR_CGDE (CODIEMPR, CODICOGR, CODIPRES, MONTPAGO, ESTADETA) VALUES (1, 44, " +
                     std::to_string(prestamo) + ", 100, 'A')");
        if (*c.ocupado)
            srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, COMPFISC, COMPFSEC) VALUES (1, 1, 1, "
                     "'OTRO', 'B02', '" + std::string(c.ocupado) + "')");
        f = forms::New<Fcamenu>();
        bool cerrada = true;
        EXPECT_EQ(f->Valida_NCF_CGrupo(1, 44, "", cerrada), c.basta);
        EXPECT_FALSE(cerrada);
        if (!c.basta)
            EXPECT_EQ(Ultimo(), "Los comprobantes fiscales configurados (Fc) no son suficientes para esta operación");
        forms::Unload(*f);
        srv.Exec("DELETE FROM PR_PRES WHERE NUMECONT = 'OTRO'");
    }
}

// Extra capital posted alone: a capital credit note on the instalment the
// working date falls in, the balance lowered and the table rebuilt; a loan
// changed since it was loaded posts nothing.
TEST_F(CobroPrestamo, ExtraCapitalAlonePostsACapitalCreditNote) {
    Carga();
    f->abocap.Text("500.00");
    f->Notas.Tag(f->Notas.Text());
    int32_t ultima = 0, relacionada = 0;
    srv.Exec("UPDATE PR_PRES SET NUMECONT = NUMECONT");  // another session touched the loan
    f->Abono_Capital(ultima, relacionada, true);
    EXPECT_EQ(Ultimo(), "Hay actividades y/o cambios en el préstamos, Verifique.");
    EXPECT_EQ(Filas("PR_ACTI"), 0);
    forms::Unload(*f);

    Carga();
    f->abocap.Text("500.00");
    f->Notas.Tag(f->Notas.Text());
    ultima = 0;
    f->Abono_Capital(ultima, relacionada, true);
    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    const auto act = srv.Rows("SELECT TIPOACTI, ESTAACTI, DEBICRED, MONTINTE, ACTICOBR, ACTIRELA, DESCACTI, CONCRECI "
                              "FROM PR_ACTI");
    EXPECT_EQ(act[0][0].ToString(), "NC");
    EXPECT_EQ(act[0][1].ToString(), "A");
    EXPECT_EQ(Num(act[0][2]), 500);
    EXPECT_EQ(Num(act[0][3]), 0);
    EXPECT_EQ(Num(act[0][4]), 1);
    EXPECT_TRUE(act[0][5].IsNull()) << "no related activity";
    EXPECT_EQ(act[0][6].ToString(), " Abono a capital: 500");
    EXPECT_TRUE(act[0][7].IsNull() || act[0][7].ToString().empty()) << "notes unchanged";
    EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 2500);
    // The note lands on the third instalment, whose period holds 10/03/2025.
    const auto tercera = srv.Value("SELECT CODICUOT FROM PR_PRTA WHERE NUMECUOT = 3").ToString();
    EXPECT_EQ(Num(srv.Value("SELECT PAGODECR FROM PR_DEPA WHERE CODICUOT = " + tercera)), -500);
    // The rebuild folds the note into the capital of the last instalment.
    EXPECT_EQ(Num(srv.Value("SELECT CAPICUOT FROM PR_PRTA WHERE NUMECUOT = 3")), 500);
    EXPECT_EQ(Num(srv.Value("SELECT SUM(CAPICUOT - DCAPICUOT) FROM PR_PRTA WHERE TIPOCUOT = 'P'")), 2500);
}

// On a credit line the capital the teller types over what the chosen
// instalments owe is paid as extra capital: the collection carries the
// interest and late charge, a capital credit note carries the capital and
// the instalments' own capital stays unpaid. Capital equal to what the
// instalments owe is posted on them as on any loan.
TEST_F(CobroPrestamo, ACreditLinesTypedCapitalIsPostedAsExtraCapital) {
    srv.Exec("UPDATE PR_PRES SET LINECRED = 1");
    struct Caso {
        const char* caso;
        const char* capital;  // typed over the first instalment's 1,000.00; null: left as chosen
        double cobro, nota, pagado_cuota, balance;
    };
    const Caso casos[] = {
        {"capital as the instalment owes", nullptr, 1000, 0, 1000, 2000},
        {"more capital than the instalment owes", "1500.00", 0, 1500, 0, 1500},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec("DELETE FROM PR_ACTI");
        srv.Exec("DELETE FROM PR_DEPA");
        srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'A', DCAPICUOT = 0, DINTECUOT = 0, MORACUOT = 0, DEBICRED = 0");
        srv.Exec("UPDATE PR_PRES SET BALAACTU = 3000");
        if (f && f->IsLoaded()) forms::Unload(*f);
        Carga();
        Primera_Cuota(false);
        if (c.capital) {  // the teller clears the capital box and types another amount
            f->Lcapi.Text("");
            usuario->type(f->Lcapi, c.capital);
        }
        Efectivo();
        usuario->answer(forms::vbYes);  // the confirmation
        usuario->click(f->Bok);
        ASSERT_EQ(Filas("PR_ACTI WHERE TIPOACTI = 'CO'"), 1) << Mensajes();
        EXPECT_EQ(Num(srv.Value("SELECT DEBICRED FROM PR_ACTI WHERE TIPOACTI = 'CO'")), c.cobro);
        EXPECT_EQ(Num(srv.Value("SELECT MONTINTE FROM PR_ACTI WHERE TIPOACTI = 'CO'")), 200);
        EXPECT_EQ(Num(srv.Value("SELECT SUM(DEBICRED) FROM PR_ACTI WHERE TIPOACTI = 'NC'")), c.nota);
        EXPECT_EQ(Num(srv.Value("SELECT DCAPICUOT FROM PR_PRTA WHERE NUMECUOT = 1")), c.pagado_cuota);
        EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), c.balance);
        EXPECT_EQ(Num(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE")), 0);
    }
}

// The rescheduling window, as the teller window opens it by name.
class Reprogramacion : public forms::Form {
public:
    vb::Variant CODIPRES, Ok{false};
    Reprogramacion() : Form("Fprpres_cacu") {
        Expose("CODIPRES", CODIPRES);
        Expose("Ok", Ok);
    }
};

// A teller allowed to reschedule is offered the rescheduling window after a
// payment with extra capital, but not when that payment paid the loan off.
TEST_F(CobroPrestamo, ReschedulingIsOfferedOnlyForALoanThePaymentLeftOpen) {
    forms::Register<Reprogramacion>("Fprpres_cacu");
    srv.Exec("INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PEREPCUO, DEREPCUO, REPRSIEM) VALUES (1, " +
             std::to_string(Sesion::Codigo_Usuario) + ", 1, 1, 1)");
    int ofrecidas = 0;
    struct Caso {
        const char* caso;
        bool salda;
        int ofrecidas;
    };
    const Caso casos[] = {{"a balance left", false, 1}, {"the loan paid off", true, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec("DELETE FROM PR_ACTI");
        srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'A', DCAPICUOT = 0, DINTECUOT = 0, MORACUOT = 0, DEBICRED = 0");
        srv.Exec("UPDATE PR_PRES SET BALAACTU = 3000, ESTAPRES = 'A'");
        if (f && f->IsLoaded()) forms::Unload(*f);
        ofrecidas = 0;
        usuario->whenShown("Fprpres_cacu", [&](forms::Form& w) {
            ++ofrecidas;
            forms::Unload(w);
        });
        Carga();
        if (c.salda) {
            usuario->click(f->Bdeuda);  // the payoff, 1,000.00 of its capital then typed as extra capital
            f->Lcapi.Text("2000.00");
            f->abocap.Text("1000.00");
            f->Linte.Text("540.00");  // the interest owed, without the early-payoff extras
        } else {
            Primera_Cuota(false);
            f->abocap.Text("500.00");  // the box the panel shows for extra capital
        }
        Efectivo();
        // The two payoff questions, then the confirmation.
        for (int i = 0; i < (c.salda ? 3 : 1); ++i) usuario->answer(forms::vbYes);
        usuario->click(f->Bok);
        ASSERT_EQ(Filas("PR_ACTI WHERE TIPOACTI = 'CO'"), 1) << Mensajes();
        EXPECT_EQ(ofrecidas, c.ofrecidas) << Mensajes();
    }
}

// The capture window of the large-cash report, as the check opens it by name.
class CapturaLavado : public forms::Form {
public:
    vb::Variant valores[15];
    CapturaLavado() : Form("Fgelava") {
        const char* nombres[] = {"LETRERO", "FIL_MOVI", "IMPRDEFE", "CLIEORIG", "CODICAJA", "Monto", "fecha",
                                 "CODILAVA", "EsSospechosa", "Sobrepasamonto", "CODEMP", "CODSUC", "Operac",
                                 "FIL_TRAN", "Cancelar"};
        for (int i = 0; i < 15; ++i) Expose(nombres[i], valores[i]);
    }
};

// A cash collection that reaches the large-cash threshold is reported before
// it posts; a cancelled capture posts nothing, a saved one goes with the
// posting and is linked to its cash movement.
TEST_F(CobroPrestamo, ACollectionOverTheCashThresholdIsReportedBeforeItPosts) {
    srv.Exec("DELETE FROM CA_CONF");
    srv.Exec("INSERT INTO CA_CONF (CODIEMPR, TRANEFEC, MONTEQUI, NOMOCHEQ) VALUES (1, 1, 1000, 1)");
    srv.Exec("UPDATE SE_USUA SET TIPOUSUA = 3 WHERE IDENUSUA = 'ANA'");  // a cash officer reports on her own
    forms::Register<CapturaLavado>("Fgelava");
    // After the posting its large-cash form is printed, here into a folder
    // without report files.
    forms::Register<FaboutPrueba>("Fabout");
    Sesion::Ruta_Reportes = srv.Root() + "/sin_reportes/";
    int capturas = 0;
    bool guarda = false;
    auto captura = [&](forms::Form& w) {
        ++capturas;
        EXPECT_DOUBLE_EQ(w.Member("Monto").ToDouble(), 1225) << "the cash of the collection";
        EXPECT_EQ(w.Member("CLIEORIG").ToLong(), 1);
        EXPECT_TRUE(w.Member("Sobrepasamonto").ToBool());
        if (guarda) {
            srv.Exec("INSERT INTO CA_LAVA (CODICLIE, PASAMONT, ESTALAVA) VALUES (1, 1, 'P')");
            w.Member("CODILAVA", srv.Value("SELECT MAX(CODILAVA) FROM CA_LAVA"));
        }
        w.Member("Cancelar", vb::Variant(guarda ? 0 : 1));
        w.Member("EsSospechosa", vb::Variant(0));
        forms::Unload(w);
    };
    usuario->whenShown("Fgelava", captura);
    Carga();
    Primera_Cuota();
    usuario->answer(forms::vbYes);
    usuario->click(f->Bok);
    EXPECT_EQ(capturas, 1);
    EXPECT_EQ(Filas("PR_ACTI"), 0) << "a cancelled capture posts nothing";

    guarda = true;
    usuario->whenShown("Fgelava", captura);
    usuario->answer(forms::vbYes);
    usuario->click(f->Bok);
    EXPECT_EQ(capturas, 2);
    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    const auto l = srv.Rows("SELECT L.ESTALAVA, M.CODILAVA FROM CA_LAVA L INNER JOIN CA_CMOV M ON M.CODICMOV = "
                            "L.CODITRAN");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0][0].ToString(), "I");
    EXPECT_EQ(l[0][1].ToLong(), srv.Value("SELECT MAX(CODILAVA) FROM CA_LAVA").ToLong());
}

// A fixed-instalment loan whose interest follows its balance has its schedule
// rebuilt after a payment that leaves instalments ahead; the instalment
// reached is placed by its number, whatever record code it carries.
TEST_F(CobroPrestamo, APaymentBeforeTheLastInstalmentRebuildsABalanceInterestSchedule) {
    // Codes far above the instalment count, as in any database that holds other loans.
    srv.Exec("DELETE FROM PR_PRTA");
    srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT) "
             "VALUES (1, 999, 1, 1, 'P', 'C')");
    Cuota(1, "01/15/2025", 200, 25);
    Cuota(2, "02/15/2025", 180, 0);
    Cuota(3, "04/15/2025", 160, 0);
    ASSERT_GT(srv.Value("SELECT MIN(CODICUOT) FROM PR_PRTA WHERE CODIPRES = " + std::to_string(prestamo)).ToLong(), 3);
    struct Caso {
        const char* caso;
        const char* prestamo;
        bool rehace;
    };
    const Caso casos[] = {
        {"interest on the balance, instalments ahead", "TIPOACUE = 'T', RASTINTE = 1", true},
        {"interest on the balance, the last instalment reached", "TIPOACUE = 'T', RASTINTE = 1, CANTCUOT = 1", false},
        {"interest on the original amount", "TIPOACUE = 'T', RASTINTE = 0", false},
        {"another kind of agreement", "TIPOACUE = 'C', RASTINTE = 1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec("DELETE FROM PR_ACTI");
        srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'A', DCAPICUOT = 0, DINTECUOT = 0, MORACUOT = 0, DEBICRED = 0, "
                 "CAPICUOT = 1000 WHERE CODIPRES = " + std::to_string(prestamo));
        srv.Exec(std::string("UPDATE PR_PRES SET BALAACTU = 3000, ESTAPRES = 'A', CANTCUOT = 3, ") + c.prestamo);
        if (f && f->IsLoaded()) forms::Unload(*f);
        Carga();
        Primera_Cuota();
        usuario->answer(forms::vbYes);
        usuario->click(f->Bok);
        ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
        const auto capital = srv.Rows("SELECT CAPICUOT FROM PR_PRTA WHERE NUMECUOT > 1 AND CODIPRES = " +
                                      std::to_string(prestamo) + " ORDER BY NUMECUOT");
        ASSERT_EQ(capital.size(), 2u);
        if (c.rehace) {
            // The fixed instalment of 1,200.00 now carries the interest of a
            // balance of 2,000.00; the last takes what is left of the capital.
            EXPECT_EQ(Num(capital[0][0]), 979.23);
            EXPECT_EQ(Num(capital[0][0]) + Num(capital[1][0]), 2000);
        } else {
            EXPECT_EQ(Num(capital[0][0]), 1000);
            EXPECT_EQ(Num(capital[1][0]), 1000);
        }
    }
}


// The prepayment the panel shows is what posts: a payoff uses the whole
// accumulated prepayment, and an instalment paid wholly ahead is received as
// prepayment with the rest of the collection.
TEST_F(CobroPrestamo, ThePrepaymentTheTellerConfirmedIsPosted) {
    srv.Exec("UPDATE AD_CONF SET TRABANTI = 1");
    srv.Exec("UPDATE PR_PRES SET ANTIRECI = 150, ANTICOBR = 0");
    srv.Exec("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '2105', 'ANTICIPOS')");
    srv.Exec("UPDATE PR_TIMO SET CUENANTI = (SELECT CODICUEN FROM CO_CUEN WHERE IDENCUEN = '2105')");
    struct Caso {
        const char* caso;
        bool salda;
        const char* total;
        double capital, interes, recibido, usado, balance;
    };
    const Caso casos[] = {
        {"a payoff", true, "3,415.00", 3000, 540, 0, 150, 0},
        {"the April instalment ahead", false, "3,415.00", 2000, 380, 1010, 0, 1000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec("DELETE FROM PR_ACTI");
        srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'A', DCAPICUOT = 0, DINTECUOT = 0, MORACUOT = 0, DEBICRED = 0");
        srv.Exec("UPDATE PR_PRES SET BALAACTU = 3000, ESTAPRES = 'A', ANTIRECI = 150, ANTICOBR = 0");
        if (f && f->IsLoaded()) forms::Unload(*f);
        Carga();
        ASSERT_TRUE(f->Usa_Anticipo);
        if (c.salda) {
            usuario->click(f->Bdeuda);
            usuario->answer(forms::vbYes);  // "Se cancelará el Préstamo con este pago, verifique"
            usuario->answer(forms::vbYes);  // "Está seguro cancelar el préstamo"
        } else {
            f->Lcuot.Selected(2, true);
        }
        EXPECT_EQ(f->Ltotope.Caption(), c.total);
        Efectivo();
        usuario->answer(forms::vbYes);  // "Se procederá a registrar recibo de préstamo por un monto de …"
        usuario->click(f->Bok);
        ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
        const auto a = srv.Rows("SELECT DEBICRED, MONTINTE, MONTANRE, MONTANCO FROM PR_ACTI");
        EXPECT_EQ(Num(a[0][0]), c.capital);
        EXPECT_EQ(Num(a[0][1]), c.interes);
        EXPECT_EQ(Num(a[0][2]), c.recibido);
        EXPECT_EQ(Num(a[0][3]), c.usado);
        EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), c.balance);
    }
}

}  // namespace
