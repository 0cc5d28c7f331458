// Countries, provinces, municipalities, municipal districts and nationalities:
// lookups by identifier and by code, list items in their fixed layout, saves.
#include <gtest/gtest.h>

#include <functional>

#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

struct Geografia : ::testing::Test {
    prueba::Entorno e;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo{f.get(), "Combo"};
    TConGen gen;
    void SetUp() override {
        e.Inserta("GE_PAIS", "CODIPAIS, IDENPAIS, DESCPAIS, CODILTBR, CODICLRI, CODINVRI, CODIFARP",
                  "(1, 'DO', 'REPUBLICA DOMINICANA', 'L1', 2, NULL, 8), (7, 'HAITI', 'HAITI', NULL, NULL, NULL, NULL), "
                  "(9, 'O''K', 'PAIS CON COMILLA', NULL, 4, 5, NULL)");
        e.Inserta("GE_PROV", "CODIPROV, IDENPROV, DESCPROV, CODIPAIS, CODIREGI, IDENPRSU, CODICLRI",
                  "(3, '01', 'DISTRITO NACIONAL ', 1, 4, 'S01', 5), (4, '02', 'AZUA', 0, NULL, NULL, NULL)");
        e.Inserta("GE_MUNI", "CODIMUNI, IDENMUNI, DESCMUNI, CODIPROV, IDENMUSU, CODICLRI, CODINVRI",
                  "(11, '0101', 'SANTO DOMINGO', 3, 'M1', 6, NULL)");
        e.Inserta("GE_DIMU", "CODIDIMU, IDENDIMU, DESCDIMU, CODIMUNI, IDENDISU",
                  "(21, '01', 'LA VICTORIA', 11, 'D1'), (22, NULL, NULL, 11, NULL)");
        e.Inserta("GE_NACI", "CODINACI, IDENNACI, DESCNACI, CODIPAIS", "(5, 'DOM', 'DOMINICANA', 1)");
    }
};

TEST_F(Geografia, PaisPorIdentificadorYPorCodigo) {
    int32_t codigo = -5;
    std::string iden = "DO", desc = "x", ltbr = "x";
    ASSERT_TRUE(gen.Pais_Busca(codigo, iden, desc, ltbr));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(desc, "REPUBLICA DOMINICANA");
    EXPECT_EQ(ltbr, "L1");
    EXPECT_EQ(gen.Naci_CODICLRI.ToLong(), 2);
    EXPECT_TRUE(gen.Naci_CODINVRI.IsNull());

    std::string con_comilla = "O'K";
    ASSERT_TRUE(gen.Pais_Busca(codigo, con_comilla, desc, ltbr));
    EXPECT_EQ(codigo, 9);

    // Not found: outputs cleared, the risk properties keep the last country's.
    std::string nada = "ZZ";
    EXPECT_FALSE(gen.Pais_Busca(codigo, nada, desc, ltbr));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(desc, "");
    EXPECT_EQ(gen.Naci_CODICLRI.ToLong(), 4);

    int32_t factor = -1;
    ASSERT_TRUE(gen.Pais_Buscacod(1, iden, desc, factor, ltbr));
    EXPECT_EQ(iden, "DO");
    EXPECT_EQ(factor, 8);
    ASSERT_TRUE(gen.Pais_Buscacod(7, iden, desc, factor, ltbr));
    EXPECT_EQ(factor, 0);  // a Null risk factor reads 0
    EXPECT_FALSE(gen.Pais_Buscacod(0, iden, desc, factor, ltbr));
    EXPECT_EQ(iden, "");
    EXPECT_FALSE(gen.Pais_Buscacod(99, iden, desc, factor, ltbr));
}

TEST_F(Geografia, ExistenciaConPadreYFiltro) {
    struct Caso {
        const char* que;
        bool esperado;
        bool resultado;
    };
    const Caso casos[] = {
        {"pais con comilla", true, gen.Pais_Existe("O'K", "")},
        {"pais excluido por el filtro", false, gen.Pais_Existe("DO", " AND CODIPAIS <> 1")},
        {"pais vacio", false, gen.Pais_Existe("", "")},
        {"provincia sin padre", true, gen.Provincia_Existe("02", 0, "")},
        {"provincia en su pais", true, gen.Provincia_Existe("01", 1, "")},
        {"provincia en otro pais", false, gen.Provincia_Existe("01", 7, "")},
        {"provincia excluida", false, gen.Provincia_Existe("01", 1, " AND CODIPROV <> 3")},
        {"municipio en su provincia", true, gen.Municipio_Existe("0101", 3, "")},
        {"municipio en otra provincia", false, gen.Municipio_Existe("0101", 4, "")},
        {"distrito en su municipio", true, gen.Distritomunicipal_Existe("01", 11, "")},
        {"nacionalidad", true, gen.Nacionalidad_Existe("DOM")},
        {"nacionalidad ausente", false, gen.Nacionalidad_Existe("XX")},
    };
    for (const auto& c : casos) EXPECT_EQ(c.resultado, c.esperado) << c.que;
}

TEST_F(Geografia, ProvinciaPorPais) {
    int32_t codigo = 0, region = -1;
    std::string iden = "02", desc, pais, sup;
    // Country 0 looks only among provinces of country 0; a negative one anywhere.
    EXPECT_TRUE(gen.Provincia_Busca(codigo, iden, desc, pais, region, sup, 0));
    EXPECT_EQ(codigo, 4);
    iden = "01";
    EXPECT_FALSE(gen.Provincia_Busca(codigo, iden, desc, pais, region, sup, 0));
    EXPECT_EQ(codigo, 0);
    ASSERT_TRUE(gen.Provincia_Busca(codigo, iden, desc, pais, region, sup, -1));
    EXPECT_EQ(codigo, 3);
    EXPECT_EQ(desc, "DISTRITO NACIONAL");  // trimmed
    EXPECT_EQ(pais, "DO");
    EXPECT_EQ(region, 4);
    EXPECT_EQ(sup, "S01");
    EXPECT_EQ(gen.Prov_CODICLRI.ToLong(), 5);

    ASSERT_TRUE(gen.Provincia_Buscacod(3, iden, desc, pais, region, sup));
    EXPECT_EQ(iden, "01");
    EXPECT_FALSE(gen.Provincia_Buscacod(0, iden, desc, pais, region, sup));
}

TEST_F(Geografia, MunicipioYDistrito) {
    int32_t codigo = 0, prov = 0;
    std::string iden = "0101", desc, iprov, sup, supprov;
    ASSERT_TRUE(gen.Municipio_Busca(codigo, iden, desc, iprov, "", sup, supprov));
    EXPECT_EQ(codigo, 11);
    EXPECT_EQ(iprov, "01");
    EXPECT_EQ(sup, "M1");
    EXPECT_EQ(supprov, "S01");
    ASSERT_TRUE(gen.Municipio_Buscacod(11, iden, desc, iprov, "", sup, prov));
    EXPECT_EQ(prov, 3);
    EXPECT_EQ(gen.Muni_CODICLRI, 6);
    EXPECT_EQ(gen.Muni_CODINVRI, 0);

    int32_t muni = 0;
    std::string imuni;
    iden = "01";
    ASSERT_TRUE(gen.Distritomunicipal_Busca(codigo, iden, desc, imuni, "", sup));
    EXPECT_EQ(codigo, 21);
    EXPECT_EQ(imuni, "0101");
    EXPECT_EQ(sup, "D1");
    ASSERT_TRUE(gen.Distritomunicipal_Buscacod(21, iden, desc, imuni, "", sup, muni));
    EXPECT_EQ(muni, 11);
    EXPECT_FALSE(gen.Distritomunicipal_Buscacod(21, iden, desc, imuni, " AND CODIMUNI = 99", sup, muni));
    EXPECT_EQ(sup, "");
}

TEST_F(Geografia, ListasConElCodigoEnSuPosicion) {
    struct Caso {
        const char* que;
        std::function<void()> carga;
        std::vector<std::string> items;
    };
    const std::string b10(10, ' ');
    auto pad = [](std::string s, size_t n) {
        s.resize(n, ' ');
        return s;
    };
    const Caso casos[] = {
        {"paises: identificador cortado a 3",
         [&] { gen.Pais_Carga(combo, ""); },
         {pad("DO REPUBLICA DOMINICANA", 40) + pad("1", 10), pad("HAIHAITI", 40) + pad("7", 10),
          pad("O'KPAIS CON COMILLA", 40) + pad("9", 10)}},
        {"paises filtrados",
         [&] { gen.Pais_Carga(combo, "WHERE CODIPAIS = 7"); },
         {pad("HAIHAITI", 40) + pad("7", 10)}},
        {"provincias rellenas a 10",
         [&] { gen.Provincia_Carga(combo, ""); },
         {pad("01         DISTRITO NACIONAL ", 40) + pad("3", 10) + pad("S01", 10),
          pad("02         AZUA", 40) + pad("4", 10) + b10}},
        {"provincias sin relleno",
         [&] { gen.Provincia_Carga(combo, "WHERE CODIPROV = 4", true); },
         {pad("02 AZUA", 40) + pad("4", 10) + b10}},
        {"municipios",
         [&] { gen.Municipio_Carga(combo, ""); },
         {pad("0101 SANTO DOMINGO", 40) + pad("11", 10) + pad("M1", 10) + pad("S01", 10)}},
        {"distritos municipales",
         [&] { gen.Distritomunicipal_Carga(combo, "WHERE CODIDIMU = 21"); },
         {pad("01 LA VICTORIA", 40) + pad("21", 10)}},
        {"distrito sin identificador ni descripcion: blancos",
         [&] { gen.Distritomunicipal_Carga(combo, "WHERE IDENDIMU IS NULL"); },
         {pad("", 40) + pad("22", 10)}},
        {"nacionalidades", [&] { gen.Nacionalidad_Carga(combo, "", false); }, {pad("DOM DOMINICANA", 40) + pad("5", 10)}},
        {"tabla vacia", [&] { gen.Pais_Carga(combo, "WHERE CODIPAIS = 0"); }, {}},
    };
    for (const auto& c : casos) {
        combo.AddItem("resto de otra carga");
        c.carga();
        std::vector<std::string> items;
        for (int32_t i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
        EXPECT_EQ(items, c.items) << c.que;
    }
}

TEST_F(Geografia, GuardaYBorra) {
    // A new country comes back with the code the database gave it.
    int32_t codigo = 0;
    gen.Naci_CODICLRI = vb::Variant(3);
    gen.Naci_CODINVRI = vb::Variant();
    ASSERT_TRUE(gen.Pais_Registra(codigo, "CU", "CUBA", vb::Variant(vb::Null), "LT"));
    EXPECT_GT(codigo, 9);
    auto fila = e.srv.Rows("SELECT IDENPAIS, DESCPAIS, CODIFARP, CODICLRI, CODINVRI FROM GE_PAIS WHERE CODIPAIS = " +
                           std::to_string(codigo));
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(vb::CStr(fila[0][0]), "CU");
    EXPECT_TRUE(fila[0][2].IsNull());
    EXPECT_EQ(vb::CLng(fila[0][3]), 3);
    EXPECT_TRUE(fila[0][4].IsNull());

    // A province added through a code that has no row keeps the caller's code.
    int32_t prov = 0;
    ASSERT_TRUE(gen.Provincia_Registra(prov, codigo, "10", "LA HABANA", 0, ""));
    EXPECT_EQ(prov, 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_PROV WHERE IDENPROV = '10' AND CODIPAIS = " +
                                   std::to_string(codigo))),
              1);

    // An existing nationality keeps its identifier whatever is passed.
    int32_t naci = 5;
    ASSERT_TRUE(gen.Nacionalidad_Registra(naci, "ZZZ", "DOMINICANO", 7));
    EXPECT_EQ(naci, 5);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT IDENNACI FROM GE_NACI WHERE CODINACI = 5")), "DOM");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODIPAIS FROM GE_NACI WHERE CODINACI = 5")), 7);
    int32_t nueva = 0;
    ASSERT_TRUE(gen.Nacionalidad_Registra(nueva, "CUB", "CUBANA", codigo));
    EXPECT_GT(nueva, 5);

    EXPECT_TRUE(gen.Pais_Borra(7));
    EXPECT_FALSE(gen.Pais_Borra(7));
    EXPECT_TRUE(gen.Nacionalidad_Borra(nueva));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_PAIS WHERE CODIPAIS = 7")), 0);
}

}  // namespace
