// Risk factors and their exclusion lists, customer classes and categories.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "catalogs/tcongen.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

using prueba::Pad;

struct Riesgo : ::testing::Test {
    prueba::Entorno e;
    prueba::Controles ctl;
    forms::ListBox& lista = *ctl.lista;
    forms::ComboBox& combo = *ctl.combo;
    forms::DataControl& datos = *ctl.datos;
    TConGen gen;
    std::vector<int32_t> Marcados() const {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < lista.ListCount(); ++i)
            if (lista.Selected(i)) v.push_back(i);
        return v;
    }
    std::vector<std::string> Items() const { return ctl.Items(); }
};

// An item of the window's exclusion list: the partner's code at `posicion`.
std::string Pareja(const std::string& texto, int32_t codigo, size_t posicion) {
    return Pad(texto, posicion - 1) + Pad(std::to_string(codigo), 10);
}

TEST_F(Riesgo, ListasDeExclusionDeFactoresYSubclasificaciones) {
    struct Caso {
        const char* que;
        size_t posicion;
        std::function<bool(int32_t)> registra;
        std::function<void(int32_t)> marca;
        const char* filas;  // the stored rows, "owner>partner"
        const char* consulta;
    };
    const Caso casos[] = {
        {"factores", 101, [&](int32_t c) { return gen.Factor_RelaRegis(c, lista); },
         [&](int32_t c) { gen.Factor_RelaCarga(c, lista); }, "1>2 1>0",
         "SELECT CODIFACT, FACTRELA FROM GE_FACT2 ORDER BY FACTRELA DESC"},
        {"subclasificaciones", 111, [&](int32_t c) { return gen.FactorClas_RelaRegis(c, lista); },
         [&](int32_t c) { gen.FactorClas_RelaCarga(c, lista); }, "1>2 1>0",
         "SELECT CODIFACL, FACLRELA FROM GE_FACL2 ORDER BY FACLRELA DESC"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        lista.Clear();
        lista.AddItem(Pareja("PEP", 2, c.posicion));
        lista.AddItem(Pareja("EFECTIVO", 3, c.posicion));
        lista.AddItem(Pad("SIN CLAVE", c.posicion + 9));  // blank key: read as 0
        lista.Selected(0, true);
        lista.Selected(2, true);
        ASSERT_TRUE(c.registra(1));
        std::string filas;
        for (const auto& r : e.srv.Rows(c.consulta))
            filas += (filas.empty() ? "" : " ") + vb::CStr(r[0]) + ">" + vb::CStr(r[1]);
        EXPECT_EQ(filas, c.filas);

        // Marking reads the list back; another owner has none.
        lista.Selected(0, false);
        lista.Selected(1, true);
        c.marca(1);
        EXPECT_EQ(Marcados(), (std::vector<int32_t>{0, 2}));
        c.marca(7);
        EXPECT_TRUE(Marcados().empty());

        // A rewrite replaces the whole list.
        lista.Selected(1, true);
        ASSERT_TRUE(c.registra(1));
        c.marca(1);
        EXPECT_EQ(Marcados(), (std::vector<int32_t>{1}));
    }
}

TEST_F(Riesgo, FactoresYSubclasificaciones) {
    ASSERT_TRUE(gen.Factor_Registra(0, "PEP", "PERSONA EXPUESTA"));
    int32_t codigo = 0;
    std::string iden = "PEP", desc;
    ASSERT_TRUE(gen.Factor_Busca(codigo, iden, desc));
    EXPECT_GT(codigo, 0);
    // An existing factor keeps its identifier: only the description changes.
    ASSERT_TRUE(gen.Factor_Registra(codigo, "OTRO", "EXPUESTA POLITICAMENTE"));
    ASSERT_TRUE(gen.Factor_Buscacod(codigo, iden, desc));
    EXPECT_EQ(iden + "|" + desc, "PEP|EXPUESTA POLITICAMENTE");
    EXPECT_FALSE(gen.Factor_Buscacod(0, iden, desc));
    EXPECT_EQ(iden + desc, "");
    std::string ninguno;
    int32_t sin_codigo = 5;
    EXPECT_FALSE(gen.Factor_Busca(sin_codigo, ninguno, desc));
    EXPECT_EQ(sin_codigo, 0);

    std::string filtro = "CODIFACT <> " + std::to_string(codigo);
    EXPECT_FALSE(gen.Factor_Existe("PEP", filtro));
    EXPECT_EQ(filtro.substr(0, 5), " AND ") << "the filter comes back joined";
    std::string vacio;
    EXPECT_TRUE(gen.Factor_Existe("PEP", vacio));

    gen.Factor_Carga(combo, "");
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("PEP       EXPUESTA POLITICAMENTE", 50) + Pad("1", 10)});

    // A sub-classification moves to the factor given on every save.
    ASSERT_TRUE(gen.FactorClas_Registra(0, "NAC", "NACIONAL", vb::Variant(codigo)));
    vb::Variant factor = vb::Variant(99);
    iden = "NAC";
    int32_t clas = 0;
    ASSERT_TRUE(gen.FactorClas_Busca(clas, iden, desc, factor));
    EXPECT_EQ(vb::CLng(factor), codigo);
    ASSERT_TRUE(gen.FactorClas_Registra(clas, "X", "NACIONAL", vb::Variant(vb::Null)));
    ASSERT_TRUE(gen.FactorClas_Buscacod(clas, iden, desc, factor));
    EXPECT_TRUE(factor.IsNull());
    EXPECT_EQ(iden, "NAC");

    // Deleting leaves the exclusion rows that name it.
    e.srv.Exec("INSERT INTO GE_FACT2 (CODIFACT, FACTRELA) VALUES (" + std::to_string(codigo) + ", 5), (5, " +
               std::to_string(codigo) + ")");
    ASSERT_TRUE(gen.Factor_Borra(codigo));
    EXPECT_FALSE(gen.Factor_Borra(codigo));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_FACT2")), 2);
}

// Classes and categories are kept as ranges that follow one another; their
// bounds read back exactly as saved, so the classifier and the loans see
// neither a gap nor an overlap the user did not type.
TEST_F(Riesgo, RangosDeClasesYCategorias) {
    struct Clase {
        const char* desc;
        double m1, m2;
        int32_t p1, p2, n1, n2;
    };
    const Clase clases[] = {
        {"A NUEVO", 0, 50000.00, 0, 12, 0, 1},
        {"B REGULAR", 50000.01, 250000.50, 13, 36, 2, 5},
        {"C PREFERENTE", 250000.51, 9999999.99, 37, 360, 6, 999},
    };
    std::vector<int32_t> codigos;
    for (const Clase& c : clases) {
        int32_t codigo = 0;
        ASSERT_TRUE(gen.Clas_Cliente_Registra(codigo, c.desc, c.m1, c.m2, c.p1, c.p2, c.n1, c.n2));
        codigos.push_back(codigo);
    }
    for (size_t i = 0; i < codigos.size(); ++i) {
        SCOPED_TRACE(clases[i].desc);
        std::string desc;
        double m1 = -1, m2 = -1;
        int32_t p1 = -1, p2 = -1, n1 = -1, n2 = -1;
        ASSERT_TRUE(gen.Clas_Cliente_Busca(codigos[i], desc, m1, m2, p1, p2, n1, n2));
        EXPECT_EQ(desc, clases[i].desc);
        EXPECT_DOUBLE_EQ(m1, clases[i].m1);
        EXPECT_DOUBLE_EQ(m2, clases[i].m2);
        EXPECT_EQ(std::vector<int32_t>({p1, p2, n1, n2}),
                  std::vector<int32_t>({clases[i].p1, clases[i].p2, clases[i].n1, clases[i].n2}));
        if (i > 0) {
            double a1, a2;
            int32_t q1, q2, r1, r2;
            ASSERT_TRUE(gen.Clas_Cliente_Busca(codigos[i - 1], desc, a1, a2, q1, q2, r1, r2));
            EXPECT_NEAR(m1 - a2, 0.01, 1e-6);
            EXPECT_EQ(p1, q2 + 1);
            EXPECT_EQ(n1, r2 + 1);
        }
    }
    std::string desc = "x";
    double m = 0;
    int32_t p = 0;
    EXPECT_FALSE(gen.Clas_Cliente_Busca(0, desc, m, m, p, p, p, p));
    EXPECT_EQ(desc, "");

    std::string filtro = "CODITIPO <> " + std::to_string(codigos[1]);
    EXPECT_FALSE(gen.Clas_Cliente_Existe("B REGULAR", filtro));
    filtro.clear();
    EXPECT_TRUE(gen.Clas_Cliente_Existe("B REGULAR", filtro));
    ASSERT_TRUE(gen.Clas_Cliente_Carga(combo, "CANTPLA1 > 0"));
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("B REGULAR", 40) + Pad(std::to_string(codigos[1]), 10),
                                                 Pad("C PREFERENTE", 40) + Pad(std::to_string(codigos[2]), 10)}));
    std::string orden;
    filtro = "CANTPRE2 < 10";
    ASSERT_TRUE(gen.Clas_Cliente_Consulta(datos, filtro, orden));
    EXPECT_EQ(orden, "DESCTIPO");
    EXPECT_EQ(filtro, " WHERE CANTPRE2 < 10");
    EXPECT_EQ(datos.Recordset().RecordCount(), 2);

    // Categories of a company: adjacent ranges, and the flag as a boolean.
    Sesion::Codigo_Empresa = 1;
    int32_t baja = 0, alta = 0;
    ASSERT_TRUE(gen.Cate_Cliente_Registra(1, baja, gen.Cate_Cliente_ProximoIde(1), "BAJA", 0, 30, true));
    ASSERT_TRUE(gen.Cate_Cliente_Registra(1, alta, gen.Cate_Cliente_ProximoIde(1), "ALTA", 31, 90, false));
    std::string iden;
    int32_t r1 = 0, r2 = 0;
    bool evalua = false;
    ASSERT_TRUE(gen.Cate_Cliente_Busca(1, baja, iden, desc, r1, r2, evalua));
    EXPECT_EQ(iden + "|" + desc, "001|BAJA");
    EXPECT_TRUE(evalua);
    ASSERT_TRUE(gen.Cate_Cliente_Busca(1, alta, iden, desc, r1, r2, evalua));
    EXPECT_EQ(iden, "002");
    EXPECT_EQ(r1, 31);
    EXPECT_EQ(r2, 90);
    EXPECT_FALSE(evalua);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT EVALATRA FROM GE_CLCA WHERE DESCCATE = 'BAJA'")), 1);

    // Another company's lookup finds nothing and clears only the description.
    EXPECT_FALSE(gen.Cate_Cliente_Busca(2, alta, iden, desc, r1, r2, evalua));
    EXPECT_EQ(desc, "");
    EXPECT_EQ(iden, "002");

    // The identifier is tested when given, the description otherwise.
    filtro.clear();
    EXPECT_TRUE(gen.Cate_Cliente_Existe("001", "NO ESTA", filtro));
    EXPECT_EQ(filtro, " WHERE CODIEMPR = 1 AND IDENCATE = '001'");
    filtro = "CODICATE <> " + std::to_string(alta);
    EXPECT_FALSE(gen.Cate_Cliente_Existe("", "ALTA", filtro));
    Sesion::Codigo_Empresa = 2;
    filtro.clear();
    EXPECT_FALSE(gen.Cate_Cliente_Existe("001", "", filtro));

    e.srv.Exec("INSERT INTO GE_CLCA (CODIEMPR, IDENCATE, DESCCATE) VALUES (2, 'ABC', 'X'), (2, '9', 'Y'), (2, '10', 'Z')");
    EXPECT_EQ(gen.Cate_Cliente_ProximoIde(1), "010") << "9 is the greatest as text, over every company";
    ASSERT_TRUE(gen.Cate_Cliente_Borra(alta));
    EXPECT_FALSE(gen.Cate_Cliente_Borra(alta));
}

}  // namespace
