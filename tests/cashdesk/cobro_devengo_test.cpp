// A loan collection posted at the teller under each accounting method: under
// "P" the receipt's lines are built in one pass; under the accrual methods
// "D" and "PC" every amount applied to an instalment is booked by its age and
// by what of it was accrued. The entry must balance and each component must
// reach its own account.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "collections/fadmpri.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "entorno_prestamos.h"
#include "startup_entorno.h"
#include "support/sesion_prueba.h"

namespace {

double Num(const vb::Variant& v) { return v.IsNull() ? 0 : v.ToDouble(); }

using Lineas = std::map<std::string, double>;  // account identifier → signed sum (debit positive)

// One ledger account per role, so that each line says what it books.
constexpr const char* kCuentas[][2] = {
    {"1101", "CAJA"},
    {"1201", "CAPITAL VIGENTE"},
    {"1202", "CAPITAL VENCIDO 31-90"},
    {"1203", "CAPITAL VENCIDO 90+"},
    {"4101", "INTERESES VIGENTES"},
    {"4102", "INTERESES VENCIDOS 31-90"},
    {"4103", "INTERESES VENCIDOS 90+"},
    {"4201", "MORA VIGENTE"},
    {"4202", "MORA VENCIDA 31-90"},
    {"4203", "MORA VENCIDA 90+"},
    {"1251", "INTERESES DEVENGADOS VIGENTES"},
    {"1252", "INTERESES DEVENGADOS 31-90"},
    {"1253", "INTERESES DEVENGADOS 90+"},
    {"1261", "MORA DEVENGADA VIGENTE"},
    {"1262", "MORA DEVENGADA 31-90"},
    {"1263", "MORA DEVENGADA 90+"},
    {"1291", "PROVISION INTERESES"},
    {"5291", "DISMINUCION PROVISION INTERESES"},
    {"8101", "ORDEN DEUDORA INTERESES"},
    {"8201", "ORDEN ACREEDORA INTERESES"},
    {"1292", "PROVISION MORA"},
    {"5292", "DISMINUCION PROVISION MORA"},
    {"8102", "ORDEN DEUDORA MORA"},
    {"8202", "ORDEN ACREEDORA MORA"},
    {"2301", "ASEGURADORA POR PAGAR"},
    {"2302", "GASTOS LEGALES POR PAGAR"},
};

// The loan type's accounts, by the code each account gets (its place above, from 1).
constexpr const char* kTipoColumnas =
    "CAPIVIGE, CAPIVEN1, CAPIVEN2, INTEVIGE, INTEVEN1, INTEVEN2, MORAVIGE, MORAVEN1, MORAVEN2, DEVEVIGE, DEVEVEN1, "
    "DEVEVEN2, DEVMVIGE, DEVMVEN1, DEVMVEN2, PROVINTE, PROVIDIS, ORDEINTE, ORDCINTE, PROVMORA, PROVMDIS, ORDEMORA, "
    "ORDCMORA";
constexpr const char* kTipoValores = "2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24";

// The rows every scenario shares: the accounts, the loan type's accounts,
// bills, one insurer whose payable account is 2301 and one supplier of
// charges whose payable account is 2302.
void Cuentas_Y_Seguro(fixture::TestServer& srv) {
    for (const auto& c : kCuentas)
        srv.Exec(std::string("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '") + c[0] + "', '" + c[1] +
                 "')");
    srv.Exec(std::string("INSERT INTO PR_TIMO (CODITIPO, CODITIMO, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, "
                         "MINIINTE, MINICOMI, MINIMORA, ") +
             kTipoColumnas + ") VALUES (1, NULL, 99, 99, 99, 99, 0, 0, 0, 0, " + kTipoValores + ")");
    for (const char* d : {"1000", "500", "100", "50", "25", "10", "5", "1"})
        srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (") + d + ", 0, 1)");
    srv.Exec("INSERT INTO PR_TISE (DESCTISE, SEGUADMI, FONDCUST, CIERMENS, SEGUPORC) VALUES ('Vida', 0, 0, 0, 0)\n"
             "INSERT INTO PR_EMSE (DESCEMSE, CUENEMSE, DETASUCU) VALUES ('Aseguradora', 25, 0)\n"
             "INSERT INTO PR_TISE (DESCTISE, SEGUADMI, FONDCUST, CIERMENS, SEGUPORC, DEUDGENE) VALUES ('Gastos', 0, 0, 0, "
             "0, 0)\n"
             "INSERT INTO PR_EMSE (DESCEMSE, CUENEMSE, DETASUCU, TIPOINGR) VALUES ('Abogado', 26, 0, 0)");
}

// A loan of 3,000.00 in three instalments of 1,000.00 with 10.00 of
// insurance and 5.00 of other charges each: the first due 15/01/2025 (55 days late on 10/03/2025, with
// 25.00 of late charge), the second 15/02/2025 (23 days), the third to come.
// Of the first instalment's interest of 200.00, 150.00 were accrued, and 20.00
// of its late charge.
int32_t Prestamo_Devengado(fixture::TestServer& srv, const std::string& numero) {
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, PORCINTE, "
             "PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, CANTCUOT, "
             "FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, BALAMDIS, "
             "FECHVENC) VALUES (1, 1, 1, 1, '" + numero + "', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1210, 1000, 3000, 0, 3, "
             "'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0, '04/15/2025')");
    const auto prestamo = srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToString();
    const char* cuotas[][4] = {{"01/15/2025", "12/15/2024", "200", "25"},
                               {"02/15/2025", "01/15/2025", "180", "0"},
                               {"04/15/2025", "02/15/2025", "160", "0"}};
    for (int i = 0; i < 3; ++i)
        srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, FINICALC, "
                 "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                 "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI, COMICUOT, DEBICRED) VALUES (1, " +
                 prestamo + ", " + std::to_string(i + 1) + ", " + std::to_string(i + 1) + ", 'P', 'A', '" +
                 cuotas[i][0] + "', '" + cuotas[i][1] + "', 1000, " + cuotas[i][2] + ", " + cuotas[i][2] + ", " +
                 cuotas[i][3] + ", 0, 0, 0, 0, 0, 0, 10, 0, 5, 0, 0, 0, 0)");
    srv.Exec("INSERT INTO PR_PRHS (CODIPRES, TIPOREGI, CUOTINIC, CODIEMPR, ESTAHISE) VALUES (" + prestamo +
             ", 'S', 1, 1, 'A')");
    srv.Exec("INSERT INTO PR_PRSE (CODIHISE, CODITISE, CODIEMSE, MONTSEGU, CODIEMPR, CODIPRES) VALUES (" +
             srv.Value("SELECT MAX(CODIHISE) FROM PR_PRHS").ToString() + ", 1, 1, 10, 1, " + prestamo + ")");
    srv.Exec("INSERT INTO PR_PRHS (CODIPRES, TIPOREGI, CUOTINIC, CODIEMPR, ESTAHISE) VALUES (" + prestamo +
             ", 'C', 1, 1, 'A')");
    srv.Exec("INSERT INTO PR_PRSE (CODIHISE, CODITISE, CODIEMSE, MONTSEGU, CODIEMPR, CODIPRES) VALUES (" +
             srv.Value("SELECT MAX(CODIHISE) FROM PR_PRHS").ToString() + ", 2, 2, 5, 1, " + prestamo + ")");
    srv.Exec("INSERT INTO PR_DEVE (CODIEMPR, CODIPRES, CODICUOT, FECHINIC, FECHDEVE, MONTDEVE, MONTMORA, OTROCARG, "
             "TIPOPROC, CUOTDESM, INGRINTE, INGRRECO) SELECT 1, CODIPRES, CODICUOT, '12/15/2024', '01/31/2025', 150, "
             "20, 0, 'D', 'N', 0, 0 FROM PR_PRTA WHERE NUMECUOT = 1 AND CODIPRES = " + prestamo);
    return static_cast<int32_t>(std::stol(prestamo));
}

// The entry of the loan's collection, summed by account.
Lineas Asiento(fixture::TestServer& srv) {
    Lineas r;
    for (const auto& f : srv.Rows("SELECT C.IDENCUEN, SUM(A.MONTASIE) FROM CA_ASIE A INNER JOIN CO_CUEN C ON "
                                  "C.CODICUEN = A.CODICUEN GROUP BY C.IDENCUEN ORDER BY C.IDENCUEN"))
        if (Num(f[1]) != 0) r[f[0].ToString()] = Num(f[1]);
    return r;
}

std::string Texto(const Lineas& l) {
    std::string t;
    for (const auto& [c, m] : l) t += c + ": " + std::to_string(m) + "\n";
    return t;
}

// A teller at the window, on a fresh server for each case.
struct Cajero {
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;
    int32_t prestamo = 0;

    ~Cajero() {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    explicit Cajero(const std::string& metodo) {
        prueba_caja::Empresa_Con_Caja(srv, metodo, ", DEVENGMO", ", 1", "1");
        Sesion::Tabla_Transacciones = "CO_TRAN";
        Cuentas_Y_Seguro(srv);
        prestamo = Prestamo_Devengado(srv, "P-000123");
    }
    void Carga() {
        f = forms::New<Fcamenu>();
        f->Show();
        ASSERT_TRUE(f->IsLoaded()) << Mensajes();
        usuario->click(f->Bactiva[2]);
        usuario->type(f->numconB, "P-000123");
        usuario->click(f->Bok);
        ASSERT_TRUE(f->Panel_Cobro_Visible) << Mensajes();
    }
    void Efectivo() {
        f->Lmone[0].Clear();
        f->Moneda_Calcula_Total(0);
        int16_t igual = '=';
        f->idemon_KeyPress(0, igual);
    }
    std::string Mensajes() const {
        std::string t;
        for (const auto& m : usuario->messageTexts()) t += m + "\n";
        return t;
    }
};

// The first instalment paid whole (1,000.00 capital, 200.00 interest, 25.00
// late charge, 10.00 insurance, 5.00 other charges), then the whole loan paid off. The first
// instalment is 55 days late: its capital, interest and late charge are of the
// 31-90 group; the second (23 days) and the third (not due) are current. Under
// "PC" an instalment counts as accrued when its accrual stood by the end of
// February, and its capital as overdue when it fell due by then. Under "P"
// the age of the oldest instalment paid, in steps of thirty days, chooses the
// accounts of the whole receipt.
TEST(CobroDevengo, EachMethodBooksEveryComponentToItsAccountAndTheEntryBalances) {
    struct Caso {
        const char* metodo;
        bool cancela;
        Lineas esperado;
        double capven, capmor, intven, intmor;  // the activity's arrears split
    };
    const Caso casos[] = {
        {"P", false,
         {{"1101", 1240}, {"1202", -1000}, {"4102", -200}, {"4202", -25}, {"2301", -10}, {"2302", -5}},
         0, 1000, 0, 200},
        {"D", false,
         {{"1101", 1240}, {"1202", -1000}, {"1252", -150}, {"4102", -50}, {"1262", -20}, {"4202", -5},
          {"2301", -10}, {"2302", -5}},
         0, 1000, 0, 150},
        {"PC", false,
         {{"1101", 1240}, {"1202", -1000}, {"4102", -200}, {"8101", -200}, {"8201", 200}, {"4202", -25},
          {"2301", -10}, {"2302", -5}},
         0, 1000, 0, 0},
        {"P", true,
         {{"1101", 3610}, {"1202", -3000}, {"4102", -540}, {"4202", -25}, {"2301", -30}, {"2302", -15}},
         0, 3000, 0, 540},
        {"D", true,
         {{"1101", 3610}, {"1201", -2000}, {"1202", -1000}, {"1252", -150}, {"4102", -50}, {"4101", -340},
          {"1262", -20}, {"4202", -5}, {"2301", -30}, {"2302", -15}},
         0, 1000, 0, 150},
        {"PC", true,
         {{"1101", 3610}, {"1201", -1000}, {"1202", -2000}, {"4102", -200}, {"4101", -340}, {"8101", -200},
          {"8201", 200}, {"4202", -25}, {"2301", -30}, {"2302", -15}},
         0, 2000, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + (c.cancela ? " cancelación" : " primera cuota"));
        Cajero t(c.metodo);
        t.Carga();
        if (c.cancela) {
            t.usuario->click(t.f->Bdeuda);
            t.Efectivo();
            t.usuario->answer(forms::vbYes);  // "Se cancelará el Préstamo con este pago, verifique"
            t.usuario->answer(forms::vbYes);  // "Está seguro cancelar el préstamo"
        } else {
            t.f->DISTRIB.Value(1);
            t.f->procuo.Value(0);
            t.f->mondis.Text("1240");
            int16_t enter = 13;
            t.f->mondis_KeyPress(enter);
            t.Efectivo();
        }
        t.usuario->answer(forms::vbYes);  // "Se procederá a registrar recibo de préstamo por un monto de ..."
        t.usuario->click(t.f->Bok);
        ASSERT_EQ(t.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 1) << t.Mensajes();
        const Lineas asiento = Asiento(t.srv);
        EXPECT_EQ(asiento, c.esperado) << Texto(asiento) << t.Mensajes();
        EXPECT_EQ(Num(t.srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE")), 0);
        const auto act = t.srv.Rows("SELECT PCAPVENC, PCAPMORA, PINTVENC, PINTMORA FROM PR_ACTI");
        EXPECT_EQ(Num(act[0][0]), c.capven);
        EXPECT_EQ(Num(act[0][1]), c.capmor);
        EXPECT_EQ(Num(act[0][2]), c.intven);
        EXPECT_EQ(Num(act[0][3]), c.intmor);
        EXPECT_EQ(Num(t.srv.Value("SELECT BALAACTU FROM PR_PRES")), c.cancela ? 0 : 2000);
    }
}

}  // namespace

// The collector's batch posted by the unattended import under method "D":
// the row is posted with the same balanced entry a teller's payment gets.
TEST(CobroDevengo, AHandheldBatchRowIsPostedUnderTheAccrualMethod) {
    Cobros::Registra_Ventanas();
    Caja_Ventanas::Registra_Ventanas();
    arranque::Corrida run;
    run.Empresa();
    run.Usuario("COBROS", "clave-1");
    const int32_t cajero = run.Usuario("CAJERA", "clave-2");
    run.srv.Exec(
        "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD, CODICUEN) "
        "VALUES (1, 1, 'C01', 'Caja del cobrador', 'A', '03/14/2025', 4, 1)\n"
        "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, " + std::to_string(cajero) +
        ", 1, 'CJ7')\n"
        "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 1)\n"
        "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, CODICAJA, IDENTRAN, ESTACOBR, DESCCOBR) "
        "VALUES (1, 'COB', 1, 'C01', 'A', 'Cobrador de la ruta')\n"
        "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, CODIEMPR, ESTADO) VALUES (7, 1, 'A')\n"
        "INSERT INTO GE_CLIE (NOMBCLIE, APELCLI1, APELCLI2) VALUES ('Ana', 'Pérez', 'Gil')\n"
        "INSERT INTO GE_CONC (CODIEMPR, DESCCONC, TIPOCONC, ORIGCONC, CUENCONC, DESGCUEN) "
        "VALUES (1, 'Cobros por SmartPhone', 'PR', 'CA', 1, 0)\n"
        "INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, REDOCUOT, "
        "TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, TIPOMESEI, AUTOCONT, "
        "AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC, PRESCPDA, DEVENGMO) VALUES (1, 'S', 'T', 'C', 365, 1, 1, 0, 0, 'D', "
        "'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, '03/14/2025', 1, 1)\n"
        "INSERT INTO PR_TIPO (CODIEMPR, IDENTIPO, DESCTIPO, CODITIPR, DESCMONT, DIASPAGO, ESTATIPO) "
        "VALUES (1, 'CON', 'Consumo', 1, 1, 15, 'A')");
    run.srv.Exec("INSERT INTO AD_PDAF (NOMBBDAT, NOMBSERV, NOMBEMPR, CODIEMPR) VALUES ('" + run.srv.Names().main +
                 "', '" + run.srv.Server() + "', 'Empresa', 1)");
    fixture::Inserta_Con_Codigos(run.srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, NUMEROMAQUINA, "
                                 "COBRCOGR, SUCUCOGR", "(44, 1, '000001', 'P', 7, 1, 1)");
    Cuentas_Y_Seguro(run.srv);
    const int32_t prestamo = Prestamo_Devengado(run.srv, "0000000501");
    run.srv.Exec("INSERT INTO PR_CGDE (CODIEMPR, CODICOGR, CODIPRES, MONTPAGO, ESTADETA, NUMERPDA, REFECOGR, CANCEDIA) "
                 "VALUES (1, 44, " + std::to_string(prestamo) + ", 1240, 'A', '0001', '0001', 0)");

    EXPECT_EQ(run.Ejecuta("COBROS,clave-1,1,C01,9,44,7").value_or(-1), 0);

    std::string log;
    for (const auto& l : run.Textos_Corrida()) log += l + "\n";
    const auto fila = run.srv.Rows("SELECT ESTADETA, CODIACTI FROM PR_CGDE");
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][0].ToString(), "I") << log;
    ASSERT_FALSE(fila[0][1].IsNull()) << log;
    const Lineas esperado = {{"1101", 1240}, {"1202", -1000}, {"1252", -150}, {"4102", -50},
                             {"1262", -20},  {"4202", -5},    {"2301", -10}, {"2302", -5}};
    const Lineas asiento = Asiento(run.srv);
    EXPECT_EQ(asiento, esperado) << Texto(asiento) << log;
    EXPECT_EQ(Num(run.srv.Value("SELECT BALAACTU FROM PR_PRES")), 2000);
    // The payment's detail says how much of the interest was accrued.
    const auto det = run.srv.Rows("SELECT PAGOINTE, PAGIDEVE, PAGIINGR FROM PR_DEPA WHERE PAGOINTE > 0");
    ASSERT_EQ(det.size(), 1u);
    EXPECT_EQ(Num(det[0][0]), 200);
    EXPECT_EQ(Num(det[0][1]), 150);
    EXPECT_EQ(Num(det[0][2]), 50);
}
