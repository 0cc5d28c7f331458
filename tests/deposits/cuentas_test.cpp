// The savings account and certificate records: what a lookup finds, what it
// leaves in the record, and what a clear leaves.
#include <gtest/gtest.h>

#include "core/data/sesion.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"

namespace {

using Entorno = fixture::EntornoSesion;

// Accounts 1 (local currency, district Null), 2 (currency 2) and 3 (debit)
// share an identifier; account 4 belongs to company 2.
const char* kCuentas = R"(
INSERT INTO AH_CUEN (CODIEMPR, IDENAHOR, TIPOCUEN, CODITIMO, CODIDIST, ESTAAHOR, BALAACTU, INACMAYO) VALUES (1, '0010000251', 'A', NULL, NULL, 'A', 10, 3)
INSERT INTO AH_CUEN (CODIEMPR, IDENAHOR, TIPOCUEN, CODITIMO, CODIDIST, ESTAAHOR, BALAACTU) VALUES (1, '0010000252', 'A', 2, 4, 'A', 20)
INSERT INTO AH_CUEN (CODIEMPR, IDENAHOR, TIPOCUEN, CODITIMO, ESTAAHOR, BALAACTU) VALUES (1, '0010000251', 'D', 0, 'A', 30)
INSERT INTO AH_CUEN (CODIEMPR, IDENAHOR, TIPOCUEN, ESTAAHOR, BALAACTU) VALUES (2, '0020000011', 'A', 'A', 40)
)";

TEST(AhorroBuscaIde, KindCurrencyAndCompany) {
    Entorno e;
    e.srv.Exec(kCuentas);
    struct Caso {
        int32_t empresa;
        const char* ide;
        const char* tipo;
        int32_t moneda;
        int16_t local;
        int32_t hallada;  // 0: none
    };
    const Caso casos[] = {
        {1, "0010000251", "", -1, 0, 1},   // a blank kind looks for savings
        {1, "0010000251", "D", -1, 0, 3},
        {1, "0010000252", "A", 2, 0, 2},
        {1, "0010000251", "A", 2, 0, 0},   // local account, currency 2 asked
        {1, "0010000251", "A", 2, 1, 1},   // ... the local one allowed
        {1, "0020000011", "A", -1, 0, 0},  // another company's
        {1, "   ", "A", -1, 0, 0},
    };
    // The literal statement and its parameterised form find the same rows.
    for (bool parametros : {false, true}) {
      for (const Caso& c : casos) {
        Sesion::Usa_Parametros = parametros;
        SCOPED_TRACE(std::string(c.ide) + "/" + c.tipo + "/" + std::to_string(c.moneda) + (parametros ? " @" : ""));
        TConAho a;
        std::string tipo = c.tipo;
        int32_t cod = 0;
        EXPECT_EQ(a.Ahorro_BuscaIde(c.empresa, c.ide, tipo, cod, c.moneda, c.local), c.hallada > 0);
        EXPECT_EQ(cod, c.hallada);
        EXPECT_EQ(a.AHO_CODI, c.hallada);
        if (std::string(c.tipo).empty()) EXPECT_EQ(tipo, "A");
      }
    }
    Sesion::Usa_Parametros = false;
}

TEST(AhorroBusca, TheRecordLoadedAndCleared) {
    Entorno e;
    e.srv.Exec(kCuentas);
    TConAho a;
    // By code the company takes no part; the district comes as a number.
    ASSERT_TRUE(a.Ahorro_Busca(1, 4));
    EXPECT_EQ(a.AHO_IDEN, "0020000011");
    EXPECT_DOUBLE_EQ(a.AHO_BACT, 40);
    ASSERT_TRUE(a.Ahorro_Busca(1, 1));
    EXPECT_FALSE(a.AHO_DIST.IsNull());
    EXPECT_EQ(a.AHO_INMA, 3);
    std::string tipo = "A";
    int32_t cod = 0;
    ASSERT_TRUE(a.Ahorro_BuscaIde(1, "0010000251", tipo, cod, -1, 0));
    EXPECT_TRUE(a.AHO_DIST.IsNull()) << "the lookup by identifier keeps it as stored";

    EXPECT_FALSE(a.Ahorro_Busca(1, 99));
    EXPECT_EQ(a.AHO_CODI, 0);
    EXPECT_EQ(a.AHO_IDEN, "");
    EXPECT_EQ(a.AHO_CUMPACUO, 1);
    EXPECT_DOUBLE_EQ(vb::CDbl(a.AHO_BATE), 0);
    EXPECT_EQ(a.AHO_INMA, 3) << "the inactivity level survives a clear";
}

TEST(AportacionBusca, TheCompanyTakesPart) {
    Entorno e;
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, IDENCERT, CODICLIE, ESTACERT, BALAACTU, CODIEJEC) "
               "VALUES (1, '0010000071', 3, 'A', 500, NULL)");
    TConIng c;
    EXPECT_FALSE(c.Aportacion_Busca(2, 1));
    ASSERT_TRUE(c.Aportacion_Busca(1, 1));
    EXPECT_EQ(c.CER_CODI, 1);
    EXPECT_EQ(c.CER_EJEC, 0);
    int32_t cod = 0;
    ASSERT_TRUE(c.Aportacion_BuscaIde(1, "0010000071", cod));
    EXPECT_EQ(cod, 1);
    EXPECT_FALSE(c.Aportacion_BuscaIde(1, "0010000089", cod));
    EXPECT_EQ(c.CER_CODI, 0);
    EXPECT_EQ(cod, 1) << "a failed lookup leaves the caller's code";
}

}  // namespace

namespace {

// The movements still to print in the passbook: active and not printed. The
// savings count asks only the account (its code is unique), the certificate
// count the company too; both forms of the savings statement agree.
TEST(LibretaPendientes, ActiveUnprintedMovementsOfTheAccount) {
    Entorno e;
    e.srv.Exec(
        "INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, ESTAMOVI, MOVIIMPR) VALUES (1, 5, 'A', 0)\n"
        "INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, ESTAMOVI, MOVIIMPR) VALUES (2, 5, 'A', 0)\n"
        "INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, ESTAMOVI) VALUES (1, 5, 'A')\n"  // entered without the flag: pending
        "INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, ESTAMOVI, MOVIIMPR) VALUES (1, 5, 'A', 1)\n"
        "INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, ESTAMOVI, MOVIIMPR) VALUES (1, 5, 'N', 0)\n"
        "INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, ESTAMOVI, MOVIIMPR) VALUES (1, 6, 'A', 0)\n"
        "INSERT INTO CE_MOVI (CODIEMPR, CODICERT, ESTAMOVI, MOVIIMPR) VALUES (1, 5, 'A', 0)\n"
        "INSERT INTO CE_MOVI (CODIEMPR, CODICERT, ESTAMOVI, MOVIIMPR) VALUES (2, 5, 'A', 0)\n"
        "INSERT INTO CE_MOVI (CODIEMPR, CODICERT, ESTAMOVI, MOVIIMPR) VALUES (1, 5, 'A', 1)");
    for (bool parametros : {false, true}) {
        Sesion::Usa_Parametros = parametros;
        TConAho a;
        int32_t cantidad = -1;
        EXPECT_TRUE(a.MoviAhorro_PendientePorImprimir(1, 5, cantidad));
        EXPECT_EQ(cantidad, 3) << parametros;
    }
    Sesion::Usa_Parametros = false;
    TConIng c;
    int32_t cantidad = -1;
    EXPECT_TRUE(c.MoviAporta_PendientePorImprimir(1, 5, cantidad));
    EXPECT_EQ(cantidad, 1);
    EXPECT_TRUE(c.MoviAporta_PendientePorImprimir(1, 9, cantidad));
    EXPECT_EQ(cantidad, 0);
}

}  // namespace
