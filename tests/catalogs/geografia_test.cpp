// Countries, provinces, municipalities and nationalities: lookups by
// identifier and by code, list items in their fixed layout, saves.
#include <gtest/gtest.h>

#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace {

struct Geografia : ::testing::Test {
    prueba::Entorno e;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo{f.get(), "Combo"};
    TConGen gen;
    void SetUp() override {
        e.srv.Exec(
            "SET IDENTITY_INSERT GE_PAIS ON\n"
            "INSERT INTO GE_PAIS (CODIPAIS, IDENPAIS, DESCPAIS, CODILTBR, CODICLRI, CODINVRI) VALUES "
            "(1, 'DO', 'REPUBLICA DOMINICANA', 'L1', 2, NULL), (7, 'HAITI', 'HAITI', NULL, NULL, NULL), "
            "(9, 'O''K', 'PAIS CON COMILLA', NULL, NULL, NULL)\n"
            "SET IDENTITY_INSERT GE_PAIS OFF");
        e.srv.Exec(
            "SET IDENTITY_INSERT GE_PROV ON\n"
            "INSERT INTO GE_PROV (CODIPROV, IDENPROV, DESCPROV, CODIPAIS, CODIREGI, IDENPRSU, CODICLRI) VALUES "
            "(3, '01', 'DISTRITO NACIONAL', 1, 4, 'S01', 5), (4, '02', 'AZUA', 0, NULL, NULL, NULL)\n"
            "SET IDENTITY_INSERT GE_PROV OFF");
        e.srv.Exec(
            "SET IDENTITY_INSERT GE_MUNI ON\n"
            "INSERT INTO GE_MUNI (CODIMUNI, IDENMUNI, DESCMUNI, CODIPROV, IDENMUSU, CODICLRI, CODINVRI) VALUES "
            "(11, '0101', 'SANTO DOMINGO', 3, 'M1', 6, NULL)\n"
            "SET IDENTITY_INSERT GE_MUNI OFF");
    }
};

TEST_F(Geografia, PaisBuscaPorIdentificadorYPorCodigo) {
    int32_t codigo = -5;
    std::string iden = "DO", desc = "x", ltbr = "x";
    ASSERT_TRUE(gen.Pais_Busca(codigo, iden, desc, ltbr));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(desc, "REPUBLICA DOMINICANA");
    EXPECT_EQ(ltbr, "L1");
    EXPECT_EQ(gen.Naci_CODICLRI.ToLong(), 2);
    EXPECT_TRUE(gen.Naci_CODINVRI.IsNull());

    std::string iq = "O'K";
    EXPECT_TRUE(gen.Pais_Busca(codigo, iq, desc, ltbr));
    EXPECT_EQ(codigo, 9);
    EXPECT_TRUE(gen.Pais_Existe("O'K", ""));
    EXPECT_TRUE(gen.Pais_Existe("DO", ""));
    EXPECT_FALSE(gen.Pais_Existe("DO", " AND CODIPAIS <> 1"));

    // Not found: outputs cleared, the risk properties keep what they had.
    std::string nada = "ZZ";
    EXPECT_FALSE(gen.Pais_Busca(codigo, nada, desc, ltbr));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(desc, "");
    EXPECT_TRUE(gen.Naci_CODICLRI.IsNull());  // as the last country found left it
}

}  // namespace
