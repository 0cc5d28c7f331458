// The customer position lists beyond the teller's client search: the list
// view and grid members, the cancelled-instrument and historical lists, the
// second fixed-width layout, the co-debtor's loan list and a certificate's
// available amount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/sesion.h"
#include "core/text/textos.h"
#include "customers/tconcli.h"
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
        ASSERT_EQ(v->V.ItemCount(), 6);
        Compara_Vista(v->V, {
                                {"AP", "001-000007-1", "500.00", c.cert1, "1", "Ordinaria"},
                                {"a AP", "001-000008-9", "900.00", c.cert2, "2", "Ordinaria"},
                                {"c AH", "001-000025-1", "300.00", c.cuenta1, "1", "Ahorro Plus"},
                                {"DB", "001-000026-9", "40.00", c.balance ? "40.00" : "0.00", "2", "Ahorro Plus"},
                                {"PR", "PR000011", "800.00", " ", "1", "Consumo-"},
                                {"d PR", "PR000015", "250.00", " ", "5", "Consumo-"},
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
    };
    ASSERT_EQ(v->V.ItemCount(), 5);
    Compara_Vista(v->V, canceladas);
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_OTR_Hist(1, 1, v->V, true, false, true, false));
    ASSERT_EQ(v->V.ItemCount(), 10);
    Compara_Vista(v->V, canceladas, 1, "");
    Compara_Vista(v->V, canceladas, 6, "HI");
    // The cancelled list starts again from empty.
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_OTR(1, 1, v->V, true, false, true, false));
    EXPECT_EQ(v->V.ItemCount(), 5);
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
                                {"  PR", "PR000014", "700.00", "", "4"}};
    ASSERT_EQ(v->L.ListCount(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        const std::string l = v->L.List(i);
        EXPECT_EQ(LVelm::Subcadena(l, 1, 4), canceladas[i].tipo) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 6, 15, true), canceladas[i].numero) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 21, 13, true), canceladas[i].monto) << i;
        EXPECT_EQ(LVelm::Subcadena(l, 101), canceladas[i].clave) << i;
    }
    // The second layout: number in 18 from 7, balance in 10, a blank and the available amount in 10.
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa2(1, 1, v->L));
    const Linea activas[] = {{"  AP", "001-000007-1", "500.00", "350.00", "1"},
                             {"  DB", "001-000026-9", "40.00", "40.00", "2"},
                             {"  PR", "PR000011", "800.00", "", "1"},
                             {"a AP", "001-000008-9", "900.00", "900.00", "2"},
                             {"c AH", "001-000025-1", "300.00", "300.00", "1"},
                             {"d PR", "PR000015", "250.00", "", "5"}};
    ASSERT_EQ(v->L.ListCount(), 6);
    for (int32_t i = 0; i < 6; ++i) {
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
                        });
    ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa_C_2(1, 1, v->M, true, false, true, false));
    Compara_Malla(v->M, {
                            {"AP", "001-000009-7", "0.00", "0.00", "Ordinaria", "3", "AP"},
                            {"b AP", "001-000011-3", "0.00", "0.00", "", "5", "AP"},
                            {"AH", "001-000027-7", "0.00", "0.00", "Ahorro Plus", "3", "AH"},
                            {"PR", "PR000013", "600.00", "0.00", "CO Consumo, ", "3", "PR"},
                            {"PR", "PR000014", "700.00", "0.00", "CO Consumo, ", "4", "PR"},
                        });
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
