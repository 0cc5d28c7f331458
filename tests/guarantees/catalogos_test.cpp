// The guarantee catalogs: types with their value ranges, states, groups,
// insurance companies and other-charge types, locations and flow origins.
#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpge.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

using Entorno = fixture::EntornoSesion;

TEST(TipoGarantia, RegistroBusquedaYRangos) {
    Entorno e;
    e.srv.Exec("INSERT INTO GE_MARC (DESCMARC) VALUES ('TOYOTA')\nINSERT INTO GE_MODE (DESCMODE, CODIMARC) VALUES "
               "('COROLLA', 1)");
    TConPge p;
    TConPge::TipoGarantia t;
    t.IDENCLAS = "VEH";
    t.DESCCLAS = "VEHICULOS";
    t.PORCAPRO = 70;
    t.PORCDEPR = 10;
    t.PORCADMI = 5;
    t.CODITIGA = 2;
    t.VIGEPOLI = 12;
    int32_t codigo = 0;
    vb::Variant nulo{vb::Null};
    ASSERT_TRUE(p.TipoGaran_Registra(codigo, t, nulo));
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(vb::CLng(nulo), codigo);

    TConPge::TipoGarantia l;
    l.VIGEPOLI = 99;
    EXPECT_FALSE(p.TipoGaran_Busca(0, l));
    EXPECT_EQ(l.VIGEPOLI, 99);  // kept unless found
    ASSERT_TRUE(p.TipoGaran_Busca(codigo, l));
    EXPECT_EQ(l.DESCCLAS, "VEHICULOS");
    EXPECT_EQ(l.VIGEPOLI, 12);
    int32_t c2 = 5;
    std::string iden = "VEH";
    TConPge::TipoGarantia b;
    b.PORCADMI = 1;
    ASSERT_TRUE(p.TipoGaran_BuscaIde(c2, iden, b));
    EXPECT_EQ(c2, codigo);
    EXPECT_DOUBLE_EQ(b.PORCDEPR, 10);
    EXPECT_DOUBLE_EQ(b.PORCADMI, 5);
    iden = "NO";
    EXPECT_FALSE(p.TipoGaran_BuscaIde(c2, iden, b));
    EXPECT_EQ(c2, 0);
    EXPECT_TRUE(p.TipoGaran_Existe("VEH", ""));
    EXPECT_FALSE(p.TipoGaran_Existe("VEH", "CODICLAS <> " + std::to_string(codigo)));

    forms::Form f("Fprueba");
    forms::ListBox rangos(&f, "Lrangos");
    auto linea = [](const std::string& porc, const std::string& ini, const std::string& fin) {
        auto pad = [](std::string s, size_t n) { s.resize(n, ' '); return s; };
        return pad(porc, 15) + pad(ini, 15) + pad(fin, 15) + pad("TOYOTA", 15) + pad("COROLLA", 15) +
               std::string(50, ' ') + pad("1", 15) + pad("1", 15);
    };
    rangos.AddItem(linea("1,234.50", "2015", "2018"));
    rangos.AddItem(linea("80.00", "2019", "2024"));
    EXPECT_FALSE(p.TipoGaran_RegistraRangos(rangos, 0));
    ASSERT_TRUE(p.TipoGaran_RegistraRangos(rangos, codigo));
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT PORCRANG FROM PR_GADE WHERE REFEINIC = 2015").ToDouble(), 1234.5);
    rangos.Clear();
    ASSERT_TRUE(p.TipoGaran_CargaRangos(rangos, codigo));
    ASSERT_TRUE(p.TipoGaran_CargaRangos(rangos, codigo));
    ASSERT_EQ(rangos.ListCount(), 4);  // loaded twice, shown twice
    EXPECT_EQ(rangos.List(0).substr(0, 15), "1,234.50       ");
    EXPECT_EQ(rangos.List(0).substr(45, 15), "TOYOTA         ");
    rangos.Clear();
    ASSERT_TRUE(p.TipoGaran_RegistraRangos(rangos, codigo));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_GADE").ToLong(), 0);

    forms::ListBox tipos(&f, "Ltipos");
    ASSERT_TRUE(p.TipoGaran_Carga(tipos, ""));
    ASSERT_EQ(tipos.ListCount(), 1);
    EXPECT_EQ(tipos.List(0), "VEH VEHICULOS" + std::string(27, ' ') + std::to_string(codigo) + std::string(9, ' '));
    e.srv.Exec("INSERT INTO PR_ESTA (IDENESTA, DESCESTA) VALUES ('EJ', 'EJECUTADA')");
    ASSERT_TRUE(p.EstaGaran_Carga(tipos, ""));
    EXPECT_EQ(tipos.List(0), "EJ    EJECUTADA" + std::string(25, ' ') + "1         ");

    EXPECT_TRUE(p.TipoGaran_Borra(codigo));
    EXPECT_FALSE(p.TipoGaran_Borra(codigo));
}

TEST(GrupoGarantia, RegistroYDuplicadosPorEmpresa) {
    Entorno e;
    TConPge p;
    int32_t c1 = 0, c2 = 0;
    ASSERT_TRUE(p.GrupoGarantia_Registra(1, c1, "VEH", "VEHICULOS"));
    ASSERT_TRUE(p.GrupoGarantia_Registra(2, c2, "VEH", "VEHICULOS"));
    std::string cond;
    EXPECT_TRUE(p.GrupoGarantia_Existe(1, "VEH", cond));
    cond = "CODIGRGA <> " + std::to_string(c1);
    EXPECT_FALSE(p.GrupoGarantia_Existe(1, "VEH", cond));
    EXPECT_EQ(cond, " AND CODIGRGA <> " + std::to_string(c1));
    std::string iden = " VEH", desc;
    int32_t c = 0;
    ASSERT_TRUE(p.GrupoGarantia_BuscaIde(1, c, iden = "VEH", desc));
    EXPECT_EQ(c, c1);
    forms::Form f("Fprueba");
    forms::ComboBox combo(&f, "Cgrupo");
    ASSERT_TRUE(p.GrupoGarantia_Carga(1, combo, "", false));
    EXPECT_EQ(combo.List(0), "VEH        VEHICULOS" + std::string(20, ' ') + std::to_string(c1) + std::string(9, ' '));
    ASSERT_TRUE(p.GrupoGarantia_Carga(1, combo, "", true));
    EXPECT_EQ(combo.List(0).substr(0, 14), "VEH VEHICULOS ");
    EXPECT_TRUE(p.GrupoGarantia_Borra(1, c1));
    EXPECT_FALSE(p.GrupoGarantia_Borra(1, c1));
}

TEST(EmpresaSeguro, SegurosYOtrosCargosApartePorTipo) {
    Entorno e;
    TConPge p;
    struct Caso {
        const char* nombre;
        const char* tipo;
        int16_t ingreso;
        int16_t ahorro_guardado;
        const char* destino;
        int32_t concepto;
        int16_t no_devenga;
    };
    const Caso casos[] = {
        {"otro cargo hacia aportaciones", "C", 1, 1, "AP", 31, 1},
        {"seguro: sin destino de ahorro", "S", 1, 0, "", 0, 1},
        {"sin devengo: sus controles en cero", "C", 0, 1, "AP", 31, 0},
    };
    for (const Caso& c : casos) {
        TConPge::EmpresaSeguro d;
        d.IDENEMSE = "X1";
        d.DESCEMSE = "UNO";
        d.TIPOREGI = c.tipo;
        d.TIPOINGR = c.ingreso;
        d.PARAAHOR = 1;
        d.TIPODEAO = "AP";
        d.CONCNCAO = 31;
        d.CONCNDAO = 32;
        d.NODEVENG = d.TOMAULTI = d.BLOQMODI = d.USARLICR = 1;
        d.ULTIPAGO = "__/__/____";
        int32_t codigo = 0;
        ASSERT_TRUE(p.Empresa_Seguro_Registra(1, codigo, d)) << c.nombre;
        const std::string w = " FROM PR_EMSE WHERE CODIEMSE = " + std::to_string(codigo);
        EXPECT_EQ(e.srv.Value("SELECT PARAAHOR" + w).ToLong(), c.ahorro_guardado) << c.nombre;
        EXPECT_EQ(e.srv.Value("SELECT TIPODEAO" + w).ToString(), c.destino) << c.nombre;
        EXPECT_EQ(e.srv.Value("SELECT CONCNCAO" + w).ToLong(), c.concepto) << c.nombre;
        EXPECT_EQ(e.srv.Value("SELECT NODEVENG + TOMAULTI + BLOQMODI + USARLICR" + w).ToLong(), 4 * c.no_devenga)
            << c.nombre;
        EXPECT_TRUE(e.srv.Value("SELECT ULTIPAGO" + w).IsNull()) << c.nombre;
    }
    e.srv.Exec("DELETE FROM PR_EMSE");
    TConPge::EmpresaSeguro s;
    s.IDENEMSE = "ASEG";
    s.DESCEMSE = "ASEGURADORA";
    s.TIPOREGI = "S";
    s.ESTAEMSE = "A";
    s.ULTIPAGO = "15/03/2021";
    s.CUENFOCU = vb::Variant(int32_t{40});
    int32_t seguro = 0;
    ASSERT_TRUE(p.Empresa_Seguro_Registra(1, seguro, s));
    int32_t mismo = seguro;
    ASSERT_TRUE(p.Empresa_Seguro_Registra(1, mismo, s));
    EXPECT_EQ(mismo, seguro);
    TConPge::EmpresaSeguro c = s;
    c.TIPOREGI = "C";
    c.DESCEMSE = "CARGO";
    int32_t cargo = 0;
    ASSERT_TRUE(p.Empresa_Seguro_Registra(1, cargo, c));

    EXPECT_TRUE(p.Empresa_Seguro_Existe(1, "ASEG", "S", ""));
    EXPECT_TRUE(p.Empresa_Seguro_Existe(1, "ASEG", "C", ""));
    EXPECT_FALSE(p.Empresa_Seguro_Existe(1, "ASEG", "C", "CODIEMSE <> " + std::to_string(cargo)));
    EXPECT_FALSE(p.Empresa_Seguro_Existe(1, "ASEG", "X", ""));
    EXPECT_FALSE(p.Empresa_Seguro_Existe(1, "", "S", ""));

    TConPge::EmpresaSeguro l;
    ASSERT_TRUE(p.Empresa_Seguro_Busca(1, seguro, l));
    EXPECT_EQ(l.ULTIPAGO, "15/03/2021");
    EXPECT_EQ(vb::CLng(l.CUENFOCU), 40);
    EXPECT_TRUE(l.CUENCOMI.IsNull());

    forms::Form f("Fprueba");
    forms::ComboBox combo(&f, "Cseguro");
    bool sin_devengo = true;
    ASSERT_TRUE(p.Empresa_Seguro_Carga(combo, "WHERE CODIEMPR = 1 AND ESTAEMSE = 'A' AND TIPOREGI = 'S'", false,
                                       sin_devengo));
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_FALSE(sin_devengo);
    EXPECT_EQ(combo.List(0).substr(0, 40), "ASEG       ASEGURADORA" + std::string(18, ' '));
    EXPECT_EQ(vb::Trim(combo.List(0).substr(40, 10)), std::to_string(seguro));
    EXPECT_EQ(vb::Trim(combo.List(0).substr(50, 10)), "S");

    EXPECT_TRUE(p.Empresa_Seguro_Borra(1, seguro));
    EXPECT_FALSE(p.Empresa_Seguro_Borra(1, seguro));
}

TEST(UbicacionesYOrigenes, ListasYClaves) {
    Entorno e;
    TConPge p;
    int32_t u = 0;
    ASSERT_TRUE(p.Ubica_Registra(1, u, "BOV", "BOVEDA"));
    EXPECT_TRUE(p.Ubica_Existe(1, "BOV"));
    EXPECT_FALSE(p.Ubica_Existe(2, "BOV"));
    std::string iden = "x", desc = "y";
    EXPECT_FALSE(p.Ubica_Busca(1, 0, iden, desc));
    EXPECT_EQ(iden + desc, "");
    ASSERT_TRUE(p.Ubica_Busca(1, u, iden, desc));
    EXPECT_EQ(desc, "BOVEDA");
    e.srv.Exec("INSERT INTO PR_UBIC (CODIEMPR, IDENUBIC, DESCUBIC) VALUES (1, 'ARC', 'ARCHIVO')");
    forms::Form f("Fprueba");
    forms::ComboBox combo(&f, "Cubic");
    ASSERT_TRUE(p.Ubica_Carga(combo, "WHERE CODIEMPR = 1"));
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), "ARC        ARCHIVO" + std::string(22, ' ') + "2");
    EXPECT_FALSE(p.Ubica_Borra(1, 99));
    EXPECT_TRUE(p.Ubica_Borra(1, u));

    int32_t o = 0;
    ASSERT_TRUE(p.OrigenFlujo_Registra(o, "SAL  ", "SALARIO  "));
    int32_t ancho = 0;
    ASSERT_TRUE(p.OrigenFlujo_Carga(combo, "", 1, ancho));
    EXPECT_EQ(ancho, 40);
    EXPECT_EQ(combo.List(0), "SAL SALARIO" + std::string(29, ' ') + std::to_string(o) + std::string(9, ' '));
    ancho = 100;
    ASSERT_TRUE(p.OrigenFlujo_Carga(combo, "", 0, ancho));
    EXPECT_EQ(combo.List(0).substr(0, 20), "SAL       SALARIO   ");
    EXPECT_EQ(combo.List(0).size(), 110u);
    int32_t c = 0;
    iden = "SAL";
    ASSERT_TRUE(p.OrigenFlujo_BuscaIde(c, iden, desc));
    EXPECT_EQ(c, o);
    EXPECT_EQ(iden, "SAL");
    EXPECT_EQ(desc, "SALARIO");
    EXPECT_TRUE(p.OrigenFlujo_Existe("SAL", ""));
    EXPECT_FALSE(p.OrigenFlujo_Existe("SAL", "CODIORFL <> " + std::to_string(o)));
    EXPECT_TRUE(p.OrigenFlujo_Borra(o));
}

}  // namespace
