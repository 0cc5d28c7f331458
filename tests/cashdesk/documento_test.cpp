// The receipt document of a posted cash movement: the breakdown texts, the
// receipt row by movement kind, the exchange and reprint cases, the breakdown
// rows, and the teller's step after a posting with its large-cash link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "forms/form.h"
#include "report/report.h"
#include "support/sesion_prueba.h"

namespace {

// The hidden window holding the shared report control.
class FaboutPrueba : public forms::Form {
public:
    FaboutPrueba() : Form("Fabout") {}
    report::ReportControl Reporte{this, "Reporte"};
};

class Documento : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    TConCaj caja;
    std::string rep;

    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        Sesion::Usuario_Login = "ANA";
        Sesion::Nombre_Usuario = "Ana Perez";
        rep = srv.Names().report;
        srv.Exec("INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA) VALUES ('MARIA', 'Maria Altagracia de los Santos')");
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA) "
                 "VALUES (1, 1, 'C01', 'Caja principal de la sucursal', 'A')");
        srv.Exec("INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, IDENCAJE) VALUES (1, 1, 'CJ7')");
        for (const char* v : {"1000", "500", "100"})
            srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF) VALUES (") + v + ", 0)");
    }
    // A movement of the day (or of the history) with its payment totals.
    int32_t Movimiento(const std::string& tipo, double monto, const std::string& extra_cols = "",
                       const std::string& extra_vals = "", const char* tabla = "CA_CMOV") {
        const bool dia = std::string(tabla) == "CA_CMOV";
        const std::string h = dia ? "" : "H";
        // History rows keep the code their day's row had; here, from 900 on.
        const std::string codigo_col = dia ? "" : "CODICMOV, ";
        const std::string codigo_val =
            dia ? "" : std::to_string(900 + srv.Value("SELECT COUNT(*) FROM CA_HCMOV").ToLong()) + ", ";
        srv.Exec("INSERT INTO " + std::string(tabla) + " (" + codigo_col +
                 "CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODICAJE, CODIUSUA, MONTMOVI, "
                 "NUMEDOCU, NOTAMOVI" + extra_cols + ") VALUES (" + codigo_val + "1, 1, '" + tipo +
                 "', '2025-03-15 14:05:09', 'A', 1, 1, " + std::to_string(monto) + ", 345, 'nota'" + extra_vals +
                 ")");
        const int32_t codigo =
            static_cast<int32_t>(srv.Value("SELECT MAX(CODICMOV) FROM " + std::string(tabla)).ToLong());
        srv.Exec("INSERT INTO CA_" + h + "CDEM (CODICMOV, MONTEFEC, MONTCHEQ, MONTTARJ, MONTOTRA) VALUES (" +
                 std::to_string(codigo) + ", " + std::to_string(monto) + ", 0, 0, 0)");
        return codigo;
    }
    bool Documenta(int32_t& mov, int16_t reimpresion = 0, std::string vista = "") {
        std::string op;
        return caja.CajaMovi_Genera_Documento(1, 50, 1, mov, vista, op, "CJ7", "R", "", 1, 0, 0, 0, 2000, 300,
                                              reimpresion, "", 0);
    }
    std::string Col(const std::string& col) {
        return srv.Value("SELECT ISNULL(" + col + ", '') FROM TCAMOVI WHERE NUMEMAQU = 50", rep).ToString();
    }
    int64_t Filas(const std::string& tabla, int maquina = 50) {
        return srv.Value("SELECT COUNT(*) FROM " + tabla + " WHERE NUMEMAQU = " + std::to_string(maquina), rep)
            .ToLong();
    }
};

TEST_F(Documento, TheBreakdownTextsHoldOneEntryPerLineWithTheirTotals) {
    const int32_t mov = Movimiento("DEAH", 2500);
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + std::to_string(mov) +
             ", 3, 'E', 3)");
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + std::to_string(mov) +
             ", 1, 'R', 2)");
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + std::to_string(mov) +
             ", 2, 'R', 1)");
    std::string recibido, entregado;
    double tr = -1, te = -1;
    ASSERT_TRUE(caja.CajaMovi_Genera_Deta_Tran(1, mov, recibido, entregado, "", tr, te));
    EXPECT_EQ(recibido, "1000" + std::string(11, ' ') + "2" + std::string(19, ' ') + "500" + std::string(12, ' ') +
                            "1" + std::string(19, ' '))
        << "largest value first, 35 characters an entry";
    EXPECT_EQ(entregado.size(), 35u);
    EXPECT_DOUBLE_EQ(tr, 2500);
    EXPECT_DOUBLE_EQ(te, 300);

    // Another company's lines are not read; the history is read with "h".
    ASSERT_TRUE(caja.CajaMovi_Genera_Deta_Tran(2, mov, recibido, entregado, "", tr, te));
    EXPECT_EQ(recibido, "");
    EXPECT_DOUBLE_EQ(tr, 0);
    const int32_t viejo = Movimiento("DEAH", 100, "", "", "CA_HCMOV");
    srv.Exec("INSERT INTO CA_HCDEF (CODICDEF, CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (1, " +
             std::to_string(viejo) + ", 3, 'R', 1)");
    ASSERT_TRUE(caja.CajaMovi_Genera_Deta_Tran(1, viejo, recibido, entregado, "h", tr, te));
    EXPECT_DOUBLE_EQ(tr, 100);
}

TEST_F(Documento, ALoanReceiptRowCarriesTheHeadTheLoanAndItsHolders) {
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2, CEDUCLIE) VALUES "
             "('C1', 'JUAN', 'PEREZ', 'DIAZ', '001-0000001-1')");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('C2', 'ROSA', 'LIMA')");
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, MONTPRES) VALUES (1, 1, 'P-000123', 50000)");
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA) VALUES (1, 1, 1, 0)");
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA) VALUES (1, 1, 2, 1)");
    srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, TIPOACTI, ESTAACTI, CODIRECI) VALUES (1, 1, 'CO', 'A', 77)");
    srv.Exec("INSERT INTO TCAMOVI (NUMEMAQU, CODIEMPR) VALUES (50, 9)", rep);
    srv.Exec("INSERT INTO TCAMOVI (NUMEMAQU, CODIEMPR) VALUES (51, 9)", rep);
    // The posting user's name is longer than its 20 places in the box line.
    srv.Exec("INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, IDENCAJE) VALUES (1, 2, 'CJ8')");
    int32_t mov = Movimiento("COPR", 1250.5, ", CODIELEM, CODIORIG, CODIUSUA", ", 1, 1, 2");

    ASSERT_TRUE(Documenta(mov));
    EXPECT_EQ(Filas("TCAMOVI"), 1) << "the work number's earlier rows are replaced";
    EXPECT_EQ(Filas("TCAMOVI", 51), 1) << "another work number keeps its rows";
    EXPECT_EQ(Col("TIPOMOVI"), " EGRESOS  PRESTAMOS ");
    EXPECT_EQ(Col("OPERACION"), "RE");
    EXPECT_EQ(Col("DATOCAJA"), "C01  Caja principa CJ7  Maria Altagracia d") << "a long name is cut at 42";
    EXPECT_EQ(Col("DATOCAJA").size(), 42u);
    EXPECT_EQ(Col("FECHMOVI"), "15/03/2025");
    EXPECT_EQ(Col("HORAMOVI"), "02:05:09 PM");
    EXPECT_EQ(Col("IDENCAJE"), "CJ7");
    EXPECT_EQ(Col("IDENUSRE"), "ANA");
    EXPECT_EQ(Col("NUMELETR"), "UN MIL DOSCIENTOS CINCUENTA  CON 50/100");
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTTRAN FROM TCAMOVI WHERE NUMEMAQU = 50", rep).ToDouble(), 1250.5);
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTRECI FROM TCAMOVI WHERE NUMEMAQU = 50", rep).ToDouble(), 2000);
    EXPECT_EQ(Col("DETATRAN"), "R");
    EXPECT_EQ(Col("IDENCUEN"), "P-000123") << "the loan's contract from its activity";
    EXPECT_EQ(Col("NUMEDOCU"), "77") << "the activity's receipt number";
    EXPECT_EQ(Col("IDENCLIE"), "C1");
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTPRES FROM TCAMOVI WHERE NUMEMAQU = 50", rep).ToDouble(), 50000);
    EXPECT_EQ(Col("IDENRELA1"), "C1");
    EXPECT_EQ(Col("IDENRELA2"), "C2") << "the receipt names every debtor of the loan";
    EXPECT_EQ(Col("PERSAUT1"), "C1 JUAN PEREZ DIAZ - C2 ROSA LIMA");
    EXPECT_EQ(Col("CODITIMO"), "0");
    EXPECT_EQ(Col("IDENMONE"), "") << "neither currency nor company has an identifier here";
}

// What was taken from a loan when it was paid out: contributions show the
// last discount, savings, loans and investments their sum, retentions their
// amounts with the further amounts and the contract; a Null amount or an
// unknown kind takes no part.
TEST_F(Documento, ALoanReceiptShowsTheLoansDiscountsByKind) {
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APARCLIE) VALUES ('C1', 'JUAN', 'PEREZ', 'CASA')");
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, MONTPRES) VALUES (1, 1, 'P-000123', 50000)");
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, MONTPRES) VALUES (1, 1, 'P-000124', 9000)");
    for (const char* t : {"'AP', 'APORTES'", "'AH', 'AHORROS'", "'PR', 'PRESTAMOS'", "'FO', 'INVERSION'",
                          "'RE', 'RETENCION'", "'XX', 'OTRO'"})
        srv.Exec(std::string("INSERT INTO PR_TIDE (CODIEMPR, TIPOTIDE, DESCTIDE) VALUES (1, ") + t + ")");
    // Type codes follow the order above: AP 1, AH 2, PR 3, FO 4, RE 5, XX 6.
    for (const char* d : {"1, 300, NULL", "1, 200, NULL", "2, 300, NULL", "2, 200, NULL", "3, NULL, NULL",
                          "4, 75, NULL", "5, 100, 15", "5, 10, NULL", "6, 999, 1"})
        srv.Exec(std::string("INSERT INTO PR_DESC (CODIEMPR, CODIPRES, CODITIDE, PORCDESC, DESCOTRO) VALUES (1, 1, ") +
                 d + ")");
    int32_t mov = Movimiento("COPR", 1000, ", CODIELEM, CODIORIG", ", 1, 0");
    ASSERT_TRUE(Documenta(mov));
    std::vector<std::string> columnas;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        columnas.push_back(Col("DESCDES" + n) + "=" +
                           srv.Value("SELECT ISNULL(CAST(MONTDES" + n + " AS VARCHAR(20)), '') FROM TCAMOVI", rep)
                               .ToString());
    }
    EXPECT_EQ(columnas, (std::vector<std::string>{"APORTES=200.00", "AHORROS=500.00", "=", "INVERSION=75.00",
                                                  "RETENCIONES=125.00"}));
    EXPECT_EQ(Col("IDENCUEN"), "P-000123") << "the contract goes with the retentions";
    EXPECT_EQ(Col("APARCLIE"), "CASA");

    // A loan without discounts, or with no retention, leaves the columns alone.
    srv.Exec("DELETE FROM PR_DESC WHERE CODITIDE = 5");
    mov = Movimiento("COPR", 1000, ", CODIELEM, CODIORIG", ", 2, 0");
    ASSERT_TRUE(Documenta(mov));
    EXPECT_EQ(Col("DESCDES1") + Col("DESCDES5") + Col("IDENCUEN"), "");
}

// With the company printing codifications, the receipt of a movement carries
// the journal lines of its cash transaction, replacing the work number's.
TEST_F(Documento, TheReceiptCarriesItsTransactionsJournalWhenTheCompanyPrintsIt) {
    srv.Exec("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '1101', 'CAJA')");
    srv.Exec("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '4101', 'INTERESES')");
    srv.Exec("INSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, 7, 1, 250)");
    srv.Exec("INSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, 7, 2, -250)");
    srv.Exec("INSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, 8, 2, -1)");
    srv.Exec("INSERT INTO TPRRECIA (NUMEMAQU, CODITRAN) VALUES (50, 99)", rep);
    int32_t mov = Movimiento("DEAH", 250, ", CODITRAN", ", 7");
    for (const int imprime : {0, 1}) {
        SCOPED_TRACE(imprime);
        srv.Exec("DELETE FROM AD_CONF");
        // The settings a company row must have, and whether it prints codifications.
        srv.Exec("INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, "
                 "REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, "
                 "TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC, IMPRCODI) VALUES (1, 'S', 'T', 'R', "
                 "365, 1, 1, 0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, '03/15/2025', " +
                 std::to_string(imprime) + ")");
        ASSERT_TRUE(Documenta(mov));
        const auto filas = srv.Rows("SELECT CODITRAN, IDENCUEN, NOMBCUEN, MONTASIE FROM TPRRECIA WHERE NUMEMAQU = 50 "
                                    "ORDER BY CODIASIE",
                                    rep);
        if (imprime == 0) {
            EXPECT_EQ(filas.size(), 1u) << "left as it was";
            continue;
        }
        ASSERT_EQ(filas.size(), 2u);
        EXPECT_EQ(filas[0][0].ToLong(), 7);
        EXPECT_EQ(filas[0][1].ToString() + " " + filas[0][2].ToString(), "1101 CAJA");
        EXPECT_DOUBLE_EQ(filas[1][3].ToDouble(), -250);
    }
}

// A savings or contribution receipt names the account, its holders and its
// authorised persons with their roles (two per column), from the account's
// own movement; a contribution without certificate has no holders.
TEST_F(Documento, AnAccountReceiptNamesTheAccountItsHoldersAndItsAuthorisedPersons) {
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2, CEDUCLIE) VALUES "
             "('C1', 'JUAN', 'PEREZ', 'DIAZ', '001-0000001-1')");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('C2', 'ROSA', 'LIMA')");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('C3', 'ANA', 'GIL')");
    srv.Exec("INSERT INTO AH_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Ahorro Corriente')");
    srv.Exec("INSERT INTO CE_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Aportacion Ordinaria')");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, CODITIPO) VALUES (1, 1, '0010000251', 'A', 1)");
    srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, CODITIPO) VALUES (1, 1, 'AP-0007', 1)");
    for (const char* r : {"1, 'C'", "2, 'A'", "3, 'B'"}) {
        srv.Exec(std::string("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 1, ") + r + ")");
        srv.Exec(std::string("INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 1, ") + r + ")");
    }
    srv.Exec("INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES (1, 1, 'DE', 700, 'A')");
    srv.Exec("INSERT INTO CE_MOVI (CODIEMPR, CODICERT, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES (1, 1, 'DE', 300, 'A')");
    struct Caso {
        const char *tipo, *elemento, *cuenta, *clase, *titular1, *titular3;
    } const casos[] = {
        {"DEAH", "1", "0010000251", "Ahorro Corriente", "C1", "C3"},
        {"DEAP", "1", "AP-0007", "Aportacion Ordinaria", "C1", "C3"},
        {"DEAP", "0", "AP-0007", "Aportacion Ordinaria", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " of element " + c.elemento);
        int32_t mov = Movimiento(c.tipo, 700, ", CODIELEM, CODIORIG", std::string(", ") + c.elemento + ", 1");
        ASSERT_TRUE(Documenta(mov));
        EXPECT_EQ(Col("IDENCUEN"), c.cuenta);
        EXPECT_EQ(Col("DESCCLAS"), c.clase);
        EXPECT_EQ(Col("NOMBCLIE") + " " + Col("APELCLIE"), "JUAN PEREZ");
        EXPECT_EQ(Col("CEDUCLIE"), "001-0000001-1");
        EXPECT_EQ(Col("IDENRELA1"), c.titular1);
        EXPECT_EQ(Col("IDENRELA3"), c.titular3);
        EXPECT_EQ(Col("IDENCLIE"), std::string(c.elemento) == "0" ? "" : "C1") << "from the product record";
        EXPECT_EQ(Col("PERSAUT1"), "C1 JUAN PEREZ Propietaria - C2 ROSA LIMA Autorizada");
        EXPECT_EQ(Col("PERSAUT2"), "C3 ANA GIL Beneficiaria");
        EXPECT_EQ(Col("NUMEDOCU"), "345") << "the movement keeps no document of its own";
    }
}

// An investment receipt names the investment's contract and holder, and its
// associates as related holders and persons (without a role).
TEST_F(Documento, AnInvestmentReceiptNamesItsContractHolderAndAssociates) {
    for (const char* c : {"'C1', 'JUAN', 'PEREZ'", "'C2', 'ROSA', 'LIMA'", "'C3', 'ANA', 'GIL'"})
        srv.Exec(std::string("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES (") + c + ")");
    srv.Exec("INSERT INTO FO_INVE (CODIEMPR, CODICLIE, NUMECONT, ESTAINVE) VALUES (1, 1, 'INV-0042', 'A')");
    srv.Exec("INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 1, 2)");
    srv.Exec("INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 1, 3)");
    int32_t mov = Movimiento("NCFO", 5000, ", CODIELEM, CODIORIG", ", 1, 0");
    ASSERT_TRUE(Documenta(mov));
    EXPECT_EQ(Col("TIPOMOVI"), " INGRESOS  FONDO INVERSIONES ");
    EXPECT_EQ(Col("NUMECONT"), "INV-0042");
    EXPECT_EQ(Col("IDENCLIE"), "C1");
    EXPECT_EQ(Col("IDENRELA1") + " " + Col("IDENRELA2"), "C2 C3");
    EXPECT_EQ(Col("APELRELA1"), "LIMA");
    EXPECT_EQ(Col("PERSAUT1"), "C2 ROSA LIMA - C3 ANA GIL");
}

TEST_F(Documento, TheKindDecidesTheTitleTheOperationAndWhetherThereIsARow) {
    struct Caso {
        const char* tipo;
        const char* titulo;  // nullptr: no row
        const char* operacion;
    } casos[] = {
        {"DEAH", " DEPOSITO  AHORROS ", "DE"},
        {"REAP", " RETIRO  APORTACIONES ", "RE"},
        {"NCFO", " INGRESOS  FONDO INVERSIONES ", "DE"},
        {"SE_C", " SERVICIO  CAMBIO CHEQUE ", ""},
        {"SE_R", " SERVICIO  SOBRAN/FALTAN ", ""},
        {"FOCA", " INGRESO FONDO DE CAJA ", "RE"},
        {"RCCA", " RETIRO FONDO DE CAJA ", "RE"},
        {"RVRE", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        int32_t mov = Movimiento(c.tipo, 10);
        std::string vista, op;
        ASSERT_TRUE(caja.CajaMovi_Genera_Documento(1, 50, 1, mov, vista, op, "", "", "", 0, 0, 0, 0, 0, 0, 0, "", 0))
            << c.tipo;
        EXPECT_EQ(vista, "Qcacmov");
        EXPECT_EQ(op, std::string(c.tipo).substr(0, 2)) << c.tipo;
        if (!c.titulo) {
            EXPECT_EQ(Filas("TCAMOVI"), 0) << c.tipo;
            continue;
        }
        EXPECT_EQ(Col("TIPOMOVI"), c.titulo) << c.tipo;
        EXPECT_EQ(Col("OPERACION"), c.operacion) << c.tipo;
    }
}

TEST_F(Documento, TheDeliveredSideOfAnExchangeIsDocumentedAsItsReceivedSide) {
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('C1', 'JUAN', 'PEREZ', 'DIAZ')");
    const int32_t recibido = Movimiento("SC_R", 100, ", CODIELEM, DESTTIMO, DESTMONT", ", 1, 0, 5850");
    int32_t mov = Movimiento("SC_E", 5850, ", RELAINTE", ", " + std::to_string(recibido));
    ASSERT_TRUE(Documenta(mov));
    EXPECT_EQ(mov, recibido) << "the caller sees the received side's code";
    EXPECT_EQ(Col("CODIMOVI"), std::to_string(recibido));
    EXPECT_EQ(Col("TIPOMOVI"), " SERVICIO  CAMBIO MONEDA");
    EXPECT_EQ(Col("DESCSERV"), "INTERCAMBIO");
    EXPECT_EQ(Col("IDENMONE_E"), "RD$");
    EXPECT_EQ(Col("PRESMONE_E"), "Pesos");
    EXPECT_EQ(Col("NUMELETR_E"), "CINCO MIL OCHOCIENTOS CINCUENTA  CON 00/100");
    EXPECT_EQ(Col("NOMBCLIE"), "JUAN");
    EXPECT_EQ(Col("APELCLIE"), "PEREZ DIAZ");
}

TEST_F(Documento, AReprintRaisesTheCounterInTheRowAndInTheMovementWhereverItIs) {
    int32_t hoy = Movimiento("DEAH", 10, ", CANTREIM", ", 2");
    ASSERT_TRUE(Documenta(hoy));
    EXPECT_EQ(Col("CANTREIM"), "2") << "a first print stores the count unchanged";
    EXPECT_EQ(Col("REIMPRIM"), "0");
    ASSERT_TRUE(Documenta(hoy, 1));
    EXPECT_EQ(Col("CANTREIM"), "3");
    EXPECT_EQ(srv.Value("SELECT CANTREIM FROM CA_CMOV WHERE CODICMOV = " + std::to_string(hoy)).ToLong(), 3);

    int32_t viejo = Movimiento("DEAH", 10, "", "", "CA_HCMOV");
    ASSERT_TRUE(Documenta(viejo, 1, "Qcahmov"));
    EXPECT_EQ(srv.Value("SELECT CANTREIM FROM CA_HCMOV WHERE CODICMOV = " + std::to_string(viejo)).ToLong(), 1);

    int32_t ninguno = 999;
    ASSERT_TRUE(Documenta(ninguno)) << "a movement that does not exist still answers true";
    EXPECT_EQ(Filas("TCAMOVI"), 0);
}

TEST_F(Documento, TheCashBreakdownRowsOfAMovement) {
    const int32_t con = Movimiento("DEAH", 1500);
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + std::to_string(con) +
             ", 2, 'R', 1)");
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + std::to_string(con) +
             ", 1, 'R', 1)");
    ASSERT_TRUE(caja.CajaMovi_Desgloce_imprime(1, 50, con, false));
    auto filas = srv.Rows("SELECT TIPODESG, MONTMONE, CANTMONE, IDENMONE, NUMEDOCU FROM TCADESG WHERE NUMEMAQU = 50 "
                          "ORDER BY MONTMONE DESC", rep);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_DOUBLE_EQ(filas[0][1].ToDouble(), 1000);
    EXPECT_EQ(filas[0][3].ToString(), "RD$");
    EXPECT_EQ(filas[0][4].ToString(), "345");

    const int32_t sin = Movimiento("DEAH", 80);
    ASSERT_TRUE(caja.CajaMovi_Desgloce_imprime(1, 50, sin, false));
    EXPECT_EQ(srv.Value("SELECT DESCOTRA FROM TCADESG WHERE TIPODESG = 'O' AND CODICMOV = " + std::to_string(sin), rep)
                  .ToString(),
              "Sin desglose de efectivo");
    EXPECT_FALSE(caja.CajaMovi_Desgloce_imprime(1, 50, 999, false));
}

// The breakdown of the movement that settled an operation of a module
// replaces every row of the work number; an operation no movement settled
// leaves the work number without rows and still answers true.
TEST_F(Documento, TheBreakdownOfTheMovementThatSettledAModulesOperation) {
    srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODIPRES, CODIORIG) VALUES (1, 9, 13)");
    const int32_t prestamo = static_cast<int32_t>(srv.Value("SELECT MAX(CODITRAN) FROM CA_TRAN").ToLong());
    srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODIAHOR, CODIORIG) VALUES (1, 4, 21)");
    const int32_t ahorro = static_cast<int32_t>(srv.Value("SELECT MAX(CODITRAN) FROM CA_TRAN").ToLong());
    const int32_t hoy = Movimiento("COPR", 1500, ", CODITRAN", ", " + std::to_string(prestamo));
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + std::to_string(hoy) +
             ", 1, 'R', 1)");
    const int32_t viejo = Movimiento("DEAH", 80, ", CODITRAN", ", " + std::to_string(ahorro), "CA_HCMOV");
    struct Caso {
        const char* nombre;
        const char* modulo;
        int32_t origen, entidad, otro;
        int32_t movimiento;  // whose rows are written; 0 none
        const char* tipo;    // kind of its first row
    };
    const Caso casos[] = {
        {"loan, found by the payment's second activity", "PR", 12, 9, 13, hoy, "R"},
        {"loan activity without a transaction", "PR", 12, 9, 0, 0, ""},
        {"another loan", "PR", 13, 8, 0, 0, ""},
        {"savings movement in the history", "AH", 21, 4, 0, viejo, "O"},
        {"cash transaction", "CA", prestamo, 0, 0, hoy, "R"},
        {"investment activity without a transaction", "FO", 21, 4, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.Exec("INSERT INTO TCADESG (NUMEMAQU, CODICMOV, TIPODESG) VALUES (50, 555, 'R')", rep);
        EXPECT_TRUE(caja.CajaMovi_ImprimeDesgloseEntidad(1, 50, c.modulo, c.origen, c.entidad, c.otro));
        const auto filas = srv.Rows("SELECT CODICMOV, TIPODESG FROM TCADESG WHERE NUMEMAQU = 50", rep);
        if (c.movimiento == 0) {
            EXPECT_TRUE(filas.empty());
            continue;
        }
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0][0].ToLong(), c.movimiento);
        EXPECT_EQ(filas[0][1].ToString(), c.tipo);
    }
    srv.Exec("INSERT INTO TCADESG (NUMEMAQU, CODICMOV, TIPODESG) VALUES (50, 555, 'R')", rep);
    EXPECT_FALSE(caja.CajaMovi_ImprimeDesgloseEntidad(1, 50, "XX", 1, 1, 0)) << "not a module";
    EXPECT_EQ(Filas("TCADESG"), 1) << "left as it was";
    EXPECT_FALSE(caja.CajaMovi_ImprimeDesglose(1, 50, hoy, "  ", "", false, false)) << "no report named";
}

// ---- The teller's step after a posting

class Despues : public Documento {
protected:
    std::shared_ptr<Fcamenu> v;
    int32_t lavado = 0;
    void SetUp() override {
        Documento::SetUp();
        // Forms print nowhere: the report folder holds no files.
        forms::Register<FaboutPrueba>("Fabout");
        Sesion::Ruta_Reportes = srv.Root() + "/sin_reportes/";
        v = forms::New<Fcamenu>();
        forms::Load(*v);  // loading draws a work number of its own
        v->CAJACODI = 1;
        v->Numero_Multimoneda = 50;
        srv.Exec("INSERT INTO CA_LAVA (CODICLIE, ESTALAVA, PASAMONT) VALUES (1, 'P', 1)");
        lavado = static_cast<int32_t>(srv.Value("SELECT MAX(CODILAVA) FROM CA_LAVA").ToLong());
    }
    std::string Estado() {
        auto r = srv.Rows("SELECT ISNULL(CODITRAN, 0), ESTALAVA FROM CA_LAVA WHERE CODILAVA = " +
                          std::to_string(lavado));
        return std::to_string(r[0][0].ToLong()) + r[0][1].ToString();
    }
};

TEST_F(Despues, TheReceiptIsBuiltAndTheLargeCashRecordLinkedUnlessTheCallerDidIt) {
    const int32_t mov = Movimiento("DEAH", 1000);
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + std::to_string(mov) +
             ", 1, 'R', 1)");
    v->Caja().CA_CODMOV = mov;
    v->Codigo_Lavado = lavado;
    v->Genera_Documento_Movimiento(1000, true);
    EXPECT_EQ(Filas("TCAMOVI"), 1);
    EXPECT_DOUBLE_EQ(v->Recibo_Total_Recibido, 1000);
    EXPECT_EQ(Col("DETATRAN").size(), 35u);
    EXPECT_EQ(Estado(), "0P") << "the posting linked the record itself";

    v->Genera_Documento_Movimiento(1000, false);
    EXPECT_EQ(Estado(), std::to_string(mov) + "I");
}

TEST_F(Despues, ABatchWithoutPrintingBuildsNoReceiptButStillLinksItsRecord) {
    const int32_t mov = Movimiento("DEAH", 1000);
    v->Caja().CA_CODMOV = mov;
    v->Codigo_Lavado = lavado;
    v->Proceso_Lote = true;
    v->Imprime_Recibos_Lote = false;
    v->Genera_Documento_Movimiento(1000, false);
    EXPECT_EQ(Filas("TCAMOVI"), 0);
    EXPECT_EQ(Estado(), std::to_string(mov) + "I");
    EXPECT_EQ(Filas("TCALAVA"), 1) << "its form is still produced";

    v->Imprime_Recibos_Lote = true;
    v->Genera_Documento_Movimiento(1000, false);
    EXPECT_EQ(Filas("TCAMOVI"), 1);
}

TEST_F(Despues, TheLargeCashFormIsPrintedInTheVariantsTheSettingsAskFor) {
    srv.Exec("INSERT INTO CA_CONF (CODIEMPR) VALUES (1)");
    v->Codigo_Lavado = lavado;
    struct Caso {
        int16_t supe, anfi, sospecha;
        std::vector<std::string> archivos;
    } const casos[] = {
        {1, 1, 0, {"KOVElava.rpt", "KOVElava_rte.rpt"}},
        {0, 1, 0, {"KOVElava_rte.rpt"}},
        {0, 0, 0, {"KOVElava.rpt"}},
        {1, 0, 1, {"KOVElava.rpt", "KOVElavaS.rpt"}},
    };
    for (const auto& c : casos) {
        srv.Exec("UPDATE CA_CONF SET RELASUPE = " + std::to_string(c.supe) + ", RELAANFI = " + std::to_string(c.anfi) +
                 ", RESOSUPE = 1, RESOANFI = 0");
        srv.Exec("UPDATE CA_LAVA SET SOSPECHA = " + std::to_string(c.sospecha));
        const size_t antes = sesion.Mensajes().size();
        v->Genera_Reporte_Lavado();
        std::vector<std::string> pedidos;
        const std::vector<std::string> mensajes = sesion.Mensajes();
        for (size_t i = antes; i < mensajes.size(); ++i)
            if (const std::string& m = mensajes[i]; m.find("Archivo de reporte no existe") != std::string::npos)
                pedidos.push_back(m.substr(m.find_last_of("/\\") + 1));
        EXPECT_EQ(pedidos, c.archivos) << c.supe << c.anfi << c.sospecha;
    }
}

}  // namespace
