// The customer position lists beyond the teller's client search (its
// investment lines and the branch filter included): the list view and grid
// members, the cancelled-instrument and historical lists, the
// second fixed-width layout, the co-debtor's loan list and a certificate's
// available amount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/sesion.h"
#include "core/text/textos.h"
#include "catalogs/tcongen.h"
#include "customers/tconcli.h"
#include "deposits/tconfon.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "support/sesion_prueba.h"

namespace {

using Entorno = fixture::EntornoSesion;

class Posiciones : public forms::Form {
public:
    Posiciones() : forms::Form("Posiciones") {}
    forms::ListBox L{this, "L"};
    forms::ListView V{this, "V"};
    forms::FlexGrid M{this, "M"};
};

// Customer 1 holds certificate 1 (two related persons), a debit account, loan
// 11, and cancelled certificate 3, account 3 and loan 13; he is related to
// customer 2's certificate 2 ("A"), savings account 1 ("C") and cancelled
// certificate 5 ("B"), and co-debtor of loans 15 (active) and 14 (cancelled).
// Loan 16 of customer 3 holds 120 of certificate 1, whose movements give 700
// with 200 still in transit. Annulled loan 12 and certificate 4 in state P
// appear in no list.
// Investments (pledge percentage 90): customer 1 holds 21 (co-holders 2 and 3;
// 10000 less 500 reinvested and 1000 seized, 3000 pledged: 4650 pledgeable;
// a pledge to a cancelled loan and a released one do not count), 24 in
// branch 2 (1234.56, nothing pledged) and cancelled 23; he is co-holder of
// customer 2's 22 (branch 2, 2000) and cancelled 25 (branch 2). The session's
// user sees branch 1 only.
const char* kCartera = R"(
INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE) VALUES ('0001', 'Juan')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE) VALUES ('0002', 'Rosa')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE) VALUES ('0003', 'Luis')
INSERT INTO CE_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Ordinaria')
INSERT INTO AH_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Ahorro Plus')
INSERT INTO PR_TIPR (CODIEMPR, IDENTIPR, DESCTIPR) VALUES (1, 'CO', 'Consumo')
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU, BALATRAN, BALAPIGN, CODITIPO) VALUES (1, 1, '0010000071', 'A', 500, 50, 100, 1)
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU, CODITIPO) VALUES (1, 2, '0010000089', 'A', 900, 1)
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU, CODITIPO) VALUES (1, 1, '0010000097', 'C', 0, 1)
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU) VALUES (1, 1, '0010000105', 'P', 10)
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU) VALUES (1, 2, '0010000113', 'C', 0)
INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 1, 2, 'B')
INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 1, 3, 'A')
INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 2, 1, 'A')
INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 5, 1, 'B')
INSERT INTO CE_MOVI (CODIEMPR, CODICERT, FECHMOVI, TIPOMOVI, MONTMOVI, MONTTRAN, ESTAMOVI) VALUES (1, 1, '01/05/2020', 'DE', 500, 0, 'A')
INSERT INTO CE_MOVI (CODIEMPR, CODICERT, FECHMOVI, TIPOMOVI, MONTMOVI, MONTTRAN, FLIBTRAN, ESTAMOVI) VALUES (1, 1, '01/06/2020', 'DE', 200, 200, '01/01/2099', 'A')
INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, BALAACTU, BALATRAN, BALAPIGN, CODITIPO) VALUES (1, 2, '0010000251', 'A', 'A', 300, 0, 0, 1)
INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, BALAACTU, BALATRAN, BALAPIGN, CODITIPO) VALUES (1, 1, '0010000269', 'D', 'A', 40, 0, 0, 1)
INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, BALAACTU, CODITIPO) VALUES (1, 1, '0010000277', 'A', 'C', 0, 1)
INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 1, 1, 'C')
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU, MONTPRES, CODITIPR) VALUES (1, 1, 'PR000011', '11', 'A', 800, 1000, 1)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU, MONTPRES, CODITIPR) VALUES (1, 1, 'PR000012', '12', 'N', 5, 5, 1)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU, MONTPRES, CODITIPR) VALUES (1, 1, 'PR000013', '13', 'C', 0, 600, 1)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU, MONTPRES, CODITIPR) VALUES (1, 2, 'PR000014', '14', 'C', 0, 700, 1)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU, MONTPRES, CODITIPR) VALUES (1, 2, 'PR000015', '15', 'A', 250, 300, 1)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU, MONTPRES, CODITIPR, CODICERT) VALUES (1, 3, 'PR000016', '16', 'A', 120, 150, 1, 1)
INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE) VALUES (1, 4, 1)
INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE) VALUES (1, 5, 1)
INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, PORPIGIN) VALUES (1, 'S', 'T', 'R', 360, 1, 1, 0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, 90)
INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, '01', 'Principal')
INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, '02', 'Norte')
INSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (1, 1)
INSERT INTO FO_TIPO (CODIEMPR, IDENTIPO, DESCTIPO) VALUES (1, 'PF', 'Plazo fijo')
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, ESTAINVE, BALAACTU, MONTINVE, INTEREIN, MONTEMBA, CODITIPO) VALUES (1, 1, 1, 'FO000021', 'A', 10000, 10000, 500, 1000, 1)
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, ESTAINVE, BALAACTU, MONTINVE, CODITIPO) VALUES (1, 2, 2, 'FO000022', 'A', 2000, 2000, 1)
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, ESTAINVE, BALAACTU, MONTINVE, CODITIPO) VALUES (1, 1, 1, 'FO000023', 'C', 0, 5000, 1)
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, ESTAINVE, BALAACTU, MONTINVE, CODITIPO) VALUES (1, 2, 1, 'FO000024', 'A', 1234.56, 1234.56, 1)
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, ESTAINVE, BALAACTU, MONTINVE, CODITIPO) VALUES (1, 2, 2, 'FO000025', 'C', 0, 800, 1)
INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 1, 2)
INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 1, 3)
INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 2, 1)
INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 5, 1)
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, MONTPIGN, ESTAPIGN) VALUES (1, 1, 3000, 'A')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, MONTPIGN, ESTAPIGN) VALUES (1, 1, 3, 400, 'A')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, MONTPIGN, ESTAPIGN) VALUES (1, 1, 999, 'B')
)";

struct Fila {
    std::string c[6];  // kind, number, balance, available, key, class
};

void Compara_Vista(const forms::ListView& v, const std::vector<Fila>& esperadas, int32_t desde = 1,
                   const std::string& etiqueta = "") {
    for (size_t i = 0; i < esperadas.size(); ++i) {
        const forms::ListItem& it = v.Item(desde + static_cast<int32_t>(i));
        const Fila& f = esperadas[i];
        SCOPED_TRACE(f.c[1]);
        EXPECT_EQ(it.Text, f.c[0]);
        for (int16_t k = 1; k <= 5; ++k) EXPECT_EQ(it.SubItems(k), f.c[k]) << "columna " << k;
        EXPECT_EQ(it.Tag, etiqueta);
    }
}

// Grid rows after the header: columns 0, 2, 3, 4, 5, 6, 8 and the empty mark.
void Compara_Malla(const forms::FlexGrid& m, const std::vector<std::vector<std::string>>& esperadas) {
    ASSERT_EQ(m.Rows(), static_cast<int32_t>(esperadas.size()) + 1);
    const int32_t cols[] = {0, 2, 3, 4, 5, 6, 8};
    for (size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(esperadas[i][1]);
        for (size_t k = 0; k < 7; ++k)
            EXPECT_EQ(m.TextMatrix(static_cast<int32_t>(i) + 1, cols[k]), esperadas[i][k]) << "columna " << cols[k];
        EXPECT_EQ(m.TextMatrix(static_cast<int32_t>(i) + 1, 1), "");
    }
}

class Posicion : public ::testing::Test {
protected:
    void SetUp() override {
        e.srv.Exec(kCartera);
        Sesion::Tipo_Sistema = 0;
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Usuario = 1;
        v = forms::New<Posiciones>();
        v->M.Cols(10);
        v->M.Rows(3);
        v->M.TextMatrix(0, 0, "Tip");
        v->M.TextMatrix(2, 0, "vieja");
    }
    Entorno e;
    std::shared_ptr<Posiciones> v;
    TConCli cli;
};

TEST_F(Posicion, ListViewOfActiveInstrumentsInQueryOrderWithTheDatabasesAvailableBalance) {
    struct Caso {
        bool balance, pignoracion;
        const char* cert1;  // available of certificate 1: 700 − 200 in transit − 120 on a loan (+100 pledged)
        const char* cert2;  // certificate 2 has no movement: nothing available, whatever its record says
        const char* cuenta1;
    };
    const Caso casos[] = {{false, false, "0.00", "0.00", "0.00"},
                          {true, false, "380.00", "0.00", "300.00"},
                          {true, true, "480.00", "0.00", "300.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cert1);
        ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_OTR(1, 1, v->V, c.balance, c.pignoracion, false, false));
        ASSERT_EQ(v->V.ItemCount(), 9);
        Compara_Vista(v->V, {
                                {"AP", "001-000007-1", "500.00", c.cert1, "1", "Ordinaria"},
                                {"a AP", "001-000008-9", "900.00", c.cert2, "2", "Ordinaria"},
                                {"c AH", "001-000025-1", "300.00", c.cuenta1, "1", "Ahorro Plus"},
                                {"DB", "001-000026-9", "40.00", c.balance ? "40.00" : "0.00", "2", "Ahorro Plus"},
                                {"PR", "PR000011", "800.00", " ", "1", "Consumo-"},
                                {"d PR", "PR000015", "250.00", " ", "5", "Consumo-"},
                                // Available: the balance less what is pledged.
                                {"FO", "FO000021", "10000.00", "7000.00", "1", "Plazo fijo"},
                                {"i FO", "FO000022", "2000.00", "2000.00", "2", "Plazo fijo"},
                                {"FO", "FO000024", "1234.56", "1234.56", "4", "Plazo fijo"},
                            });
    }
}

TEST_F(Posicion, CancelledListViewAndTheHistoricalRowsAppendedAfterIt) {
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_OTR(1, 1, v->V, true, false, true, false));
    const std::vector<Fila> canceladas = {
        {"AP", "001-000009-7", "0.00", "0.00", "3", "Ordinaria"},
        {"b AP", "001-000011-3", "0.00", "0.00", "5", ""},
        {"AH", "001-000027-7", "0.00", "0.00", "3", "Ahorro Plus"},
        {"PR", "PR000013", "600.00", " ", "3", "Consumo-"},
        {"PR", "PR000014", "700.00", " ", "4", "Consumo-"},
        {"FO", "FO000023", "5,000.00", "0.00", "3", "Plazo fijo"},
        {"FO", "FO000025", "800.00", "0.00", "5", "Plazo fijo"},
    };
    ASSERT_EQ(v->V.ItemCount(), 7);
    Compara_Vista(v->V, canceladas);
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_OTR_Hist(1, 1, v->V, true, false, true, false));
    ASSERT_EQ(v->V.ItemCount(), 14);
    Compara_Vista(v->V, canceladas, 1, "");
    Compara_Vista(v->V, canceladas, 8, "HI");
    // The cancelled list starts again from empty.
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_OTR(1, 1, v->V, true, false, true, false));
    EXPECT_EQ(v->V.ItemCount(), 7);
}

TEST_F(Posicion, FixedWidthListsOfCancelledInstrumentsAndTheSecondLayout) {
    struct Linea {
        std::string tipo, numero, monto, segundo, clave;
    };
    // The cancelled list: own deposits, the related one, then every cancelled loan with its amount lent.
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C(1, 1, v->L, true, false, false, false));
    const Linea canceladas[] = {{"  AP", "001-000009-7", "0.00", "", "3"},
                                {"  AH", "001-000027-7", "0.00", "", "3"},
                                {"b AP", "001-000011-3", "0.00", "", "5"},
                                {"  PR", "PR000013", "600.00", "", "3"},
                                {"  PR", "PR000014", "700.00", "", "4"},
                                {"  FO", "FO000023", "5000.00", "0.00", "3"},
                                {"  FO", "FO000025", "800.00", "0.00", "5"}};
    ASSERT_EQ(v->L.ListCount(), 7);
    for (int32_t i = 0; i < 7; ++i) {
        const std::string l = v->L.List(i);
        EXPECT_EQ(LVelm::Subcadena(l, 1, 4), canceladas[i].tipo) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 6, 15, true), canceladas[i].numero) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 21, 13, true), canceladas[i].monto) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 35, 10, true), canceladas[i].segundo) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 101), canceladas[i].clave) << i;
    }
    // The second layout: number in 18 from 7, balance in 10, a blank and the available amount in 10.
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa2(1, 1, v->L));
    const Linea activas[] = {{"  AP", "001-000007-1", "500.00", "350.00", "1"},
                             {"  DB", "001-000026-9", "40.00", "40.00", "2"},
                             {"  PR", "PR000011", "800.00", "", "1"},
                             {"  FO", "FO000021", "10000.00", "4650.00", "1"},
                             {"  FO", "FO000024", "1234.56", "1111.10", "4"},
                             {"a AP", "001-000008-9", "900.00", "900.00", "2"},
                             {"c AH", "001-000025-1", "300.00", "300.00", "1"},
                             {"d PR", "PR000015", "250.00", "", "5"},
                             {"i FO", "FO000022", "2000.00", "1800.00", "2"}};
    ASSERT_EQ(v->L.ListCount(), 9);
    for (int32_t i = 0; i < 9; ++i) {
        const std::string l = v->L.List(i);
        EXPECT_EQ(LVelm::Subcadena(l, 1, 6), activas[i].tipo + "  ") << i;
        EXPECT_EQ(LVelm::Subcadena(l, 7, 18, true), activas[i].numero) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 25, 10, true), activas[i].monto) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 36, 10, true), activas[i].segundo) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 101), activas[i].clave) << i;
    }
}

TEST_F(Posicion, GridsOfTheLoanApplication) {
    // Active: certificate 1's available less the 120 loan 16 holds of it.
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa2_2(1, 1, v->M));
    EXPECT_EQ(v->M.TextMatrix(0, 0), "Tip");
    Compara_Malla(v->M, {
                            {"AP", "001-000007-1", "500.00", "230.00", "Ordinaria", "1", "CE"},
                            {"a AP", "001-000008-9", "900.00", "900.00", "Ordinaria", "2", "CE"},
                            {"c AH", "001-000025-1", "300.00", "300.00", "Ahorro Plus", "1", "AH"},
                            {"DB", "001-000026-9", "40.00", "40.00", "Ahorro Plus", "2", "AH"},
                            {"PR", "PR000011", "800.00", "-", "CO Consumo, ", "1", "PR"},
                            {"d PR", "PR000015", "250.00", "-", "CO Consumo, ", "5", "PR"},
                            {"FO", "FO000021", "10,000.00", "4,650.00", "PF Plazo fijo", "1", "FO"},
                            {"i FO", "FO000022", "2,000.00", "1,800.00", "PF Plazo fijo", "2", "FO"},
                            {"FO", "FO000024", "1,234.56", "1,111.10", "PF Plazo fijo", "4", "FO"},
                        });
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_2(1, 1, v->M, true, false, true, false));
    Compara_Malla(v->M, {
                            {"AP", "001-000009-7", "0.00", "0.00", "Ordinaria", "3", "AP"},
                            {"b AP", "001-000011-3", "0.00", "0.00", "", "5", "AP"},
                            {"AH", "001-000027-7", "0.00", "0.00", "Ahorro Plus", "3", "AH"},
                            {"PR", "PR000013", "600.00", "0.00", "CO Consumo, ", "3", "PR"},
                            {"PR", "PR000014", "700.00", "0.00", "CO Consumo, ", "4", "PR"},
                            {"FO", "FO000023", "5,000.00", "0.00", "PF Plazo fijo", "3", "FO"},
                            {"FO", "FO000025", "800.00", "0.00", "PF Plazo fijo", "5", "FO"},
                        });
}

// The investment lines of the teller's client search (kind at 1-4, number from
// 6, balance in 13, a blank and the pledgeable amount in 10, key from 101),
// and the branch filter that leaves out the investments of branches the
// session's user does not see, in every member that takes it.
TEST_F(Posicion, InvestmentsOfTheClientSearchAndTheBranchFilter) {
    struct Linea {
        std::string tipo, numero, monto, segundo, clave;
    };
    const std::vector<Linea> todas = {{"  FO", "FO000021", "10000.00", "4650.00", "1"},
                                      {"  FO", "FO000024", "1234.56", "1111.10", "4"},
                                      {"i FO", "FO000022", "2000.00", "1800.00", "2"}};
    const std::vector<Linea> sucursal = {{"  FO", "FO000021", "10000.00", "4650.00", "1"}};
    for (const bool filtro : {false, true}) {
        SCOPED_TRACE(filtro ? "con filtro" : "sin filtro");
        ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa(1, 1, v->L, true, false, false, filtro));
        std::vector<Linea> vistas;
        int32_t ultima_propia = -1, primera_relacionada = -1;
        for (int32_t i = 0; i < v->L.ListCount(); ++i) {
            const std::string l = v->L.List(i);
            const bool relacionada = LVelm::Subcadena(l, 1, 1) != " ";
            if (!relacionada) ultima_propia = i;
            if (relacionada && primera_relacionada < 0) primera_relacionada = i;
            if (LVelm::Subcadena(l, 3, 2) != "FO") continue;
            vistas.push_back({LVelm::Subcadena(l, 1, 4), LVelm::Subcadena(l, 6, 15, true),
                              LVelm::Subcadena(l, 21, 13, true), LVelm::Subcadena(l, 35, 10, true),
                              LVelm::Subcadena(l, 101)});
            EXPECT_EQ(LVelm::Subcadena(l, 34, 1), " ");
        }
        // The holder's rows, investments included, before every related one.
        EXPECT_LT(ultima_propia, primera_relacionada);
        const std::vector<Linea>& esperadas = filtro ? sucursal : todas;
        ASSERT_EQ(vistas.size(), esperadas.size());
        for (size_t i = 0; i < vistas.size(); ++i) {
            EXPECT_EQ(vistas[i].tipo, esperadas[i].tipo) << i;
            EXPECT_EQ(vistas[i].numero, esperadas[i].numero) << i;
            EXPECT_EQ(vistas[i].monto, esperadas[i].monto) << i;
            EXPECT_EQ(vistas[i].segundo, esperadas[i].segundo) << i;
            EXPECT_EQ(vistas[i].clave, esperadas[i].clave) << i;
        }
        // The other members taking the filter: the list view and the cancelled grid.
        ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_OTR(1, 1, v->V, false, false, false, filtro));
        EXPECT_EQ(v->V.ItemCount(), filtro ? 7 : 9);
        EXPECT_EQ(v->V.Item(7).SubItems(1), "FO000021");
        ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_2(1, 1, v->M, true, false, false, filtro));
        EXPECT_EQ(v->M.Rows(), filtro ? 7 : 8);
        EXPECT_EQ(v->M.TextMatrix(6, 2), "FO000023");
    }
    // The filter's two forms: the branches allowed, or those denied when fewer.
    TConGen gen;
    EXPECT_EQ(gen.Sucursal_Filtro_Acceso(1, 1, ""), "(CODISUCU = 1)");
    EXPECT_EQ(gen.Sucursal_Filtro_Acceso(1, 1, "XX"), "");
    e.srv.Exec("INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, '03', 'Sur')\n"
               "INSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (1, 3)");
    EXPECT_EQ(gen.Sucursal_Filtro_Acceso(1, 1, ""), "(CODISUCU <> 2)");
    e.srv.Exec("INSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (1, 2)");
    EXPECT_EQ(gen.Sucursal_Filtro_Acceso(1, 1, ""), "");
}

// What of an investment may still be pledged: balance less interest
// reinvested and seized amount, by the pledge percentage, less what is pledged.
TEST_F(Posicion, PledgeableAmountOfAnInvestment) {
    struct Caso {
        int32_t inversion;
        double pignorable, balance, pignorado;
    };
    const Caso casos[] = {{1, 4650, 10000, 3000},     // every deduction
                          {4, 1111.104, 1234.56, 0},  // the product is not rounded
                          {3, 0, 0, -1},              // cancelled: nothing, pledged untouched
                          {99, 0, 0, -1}};            // missing
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inversion);
        TConFon fon;
        double balance = -1, pignorado = -1;
        EXPECT_DOUBLE_EQ(fon.Inversion_BalanceDisp(1, c.inversion, balance, pignorado), c.pignorable);
        EXPECT_DOUBLE_EQ(balance, c.balance);
        EXPECT_DOUBLE_EQ(pignorado, c.pignorado);
    }
    // Pledged past what is free: 0, never below.
    e.srv.Exec("INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, MONTPIGN, ESTAPIGN) VALUES (1, 1, 6000, 'A')");
    TConFon fon;
    double balance = 0, pignorado = 0;
    EXPECT_DOUBLE_EQ(fon.Inversion_BalanceDisp(1, 1, balance, pignorado), 0);
    EXPECT_DOUBLE_EQ(pignorado, 9000);
}

TEST_F(Posicion, LoansOfACoDebtorAndACertificatesAvailableAmount) {
    ASSERT_TRUE(cli.Cliente_Datos_RelaPres(1, 1, v->L, true));
    // Newest identifier first, his own before those he backs; a cancelled one he backs marked "x".
    const char* esperadas[][5] = {{"  PR", "PR000013", "600.00", "0.00", "3"},
                                  {"  PR", "PR000011", "1000.00", "800.00", "1"},
                                  {"d PR", "PR000015", "300.00", "250.00", "5"},
                                  {"x PR", "PR000014", "700.00", "0.00", "4"}};
    ASSERT_EQ(v->L.ListCount(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const std::string l = v->L.List(i);
        EXPECT_EQ(LVelm::Subcadena(l, 1, 4), esperadas[i][0]) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 7, 18, true), esperadas[i][1]) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 25, 10, true), esperadas[i][2]) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 35, 10, true), esperadas[i][3]) << i;
        EXPECT_EQ(l.size(), 110u) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 101, 10, true), esperadas[i][4]) << i;
    }
    double disponible = -1, comprometido = -1;
    ASSERT_TRUE(cli.Asigna_Balance(disponible, comprometido, 1));
    EXPECT_DOUBLE_EQ(comprometido, 120);
    EXPECT_DOUBLE_EQ(disponible, 230);  // 500 − 50 − 100 − 120
}

TEST_F(Posicion, ACustomerWithNothingEmptiesTheListsButTheHistoricalOneKeepsWhatItHad) {
    v->L.AddItem("antes");
    v->V.AddItem(-1, {}, "antes");
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_OTR_Hist(1, 4, v->V, true, false, false, false));
    EXPECT_EQ(v->V.ItemCount(), 1);
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_OTR(1, 4, v->V, true, false, false, false));
    EXPECT_EQ(v->V.ItemCount(), 0);
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa2(1, 4, v->L));
    EXPECT_EQ(v->L.ListCount(), 0);
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_2(1, 4, v->M, true, false, false, false));
    EXPECT_EQ(v->M.Rows(), 1);
    EXPECT_EQ(v->M.TextMatrix(0, 0), "Tip");
}

}  // namespace
