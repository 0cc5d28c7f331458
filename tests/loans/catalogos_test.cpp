// Payment forms with their projected-interest kinds, loan products and
// intermediation entities.
#include <gtest/gtest.h>

#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpge.h"
#include "vb/convert.h"

namespace {

TEST(FormaPago, InteresProyectado) {
    struct Caso {
        const char* nombre;
        const char* forma;
        const char* tipo;
        int32_t prestamo;
        bool proyecta;
    };
    const Caso casos[] = {
        {"forma y tipo marcados", "M", "N", 0, true},
        {"tipo no marcado", "M", "R", 0, false},
        {"vacio sin prestamo", "", "", 0, false},
        {"el prestamo manda sobre los argumentos", "Q", "R", 1, true},
        {"prestamo de tipo no marcado", "M", "N", 2, false},
    };
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO PR_PRES (CODIEMPR, FORMPAGO, TIPOACUE) VALUES (1, 'M', 'N')");
    e.srv.Exec("INSERT INTO PR_PRES (CODIEMPR, FORMPAGO, TIPOACUE) VALUES (1, 'M', 'R')");
    forms::Form f("Fprueba");
    forms::ListBox tipos(&f, "Ltipos");
    tipos.MultiSelect(1);
    for (const char* k : {"N", "R", "A"}) tipos.AddItem(std::string(100, ' ') + k);
    tipos.Selected(0, true);  // the first item is a real kind
    TConPge g;
    ASSERT_TRUE(g.FormaPago_Registra("M", "MENSUAL", "M1", vb::Variant("recibo.rpt")));
    ASSERT_TRUE(g.FormaPago_ProyectaInt_Registra("M", tipos));
    for (const auto& c : casos) EXPECT_EQ(g.FormaPago_ProyectaInt(c.forma, c.tipo, c.prestamo), c.proyecta) << c.nombre;

    tipos.Selected(0, false);
    tipos.Selected(2, true);
    ASSERT_TRUE(g.FormaPago_ProyectaInt_Carga("M", tipos));
    EXPECT_TRUE(tipos.Selected(0));
    EXPECT_FALSE(tipos.Selected(2));

    std::string desc = "x", supe = "previo";
    vb::Variant repo("previo");
    ASSERT_TRUE(g.FormaPago_Busca("M", desc, supe, repo));
    EXPECT_EQ(desc, "MENSUAL");
    EXPECT_EQ(vb::CStr(repo), "recibo.rpt");
    EXPECT_FALSE(g.FormaPago_Busca("Z'", desc, supe, repo));
    EXPECT_EQ(desc, "");
    EXPECT_EQ(supe, "M1");  // untouched when not found
    forms::ComboBox combo(&f, "Cforma");
    ASSERT_TRUE(g.FormaPago_Carga(combo));
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), "M  MENSUAL");
}

TEST(ProductoPrestamo, RegistroBusquedaYListas) {
    prueba::Entorno e;
    TConPge g;
    TConPge::Producto p;
    p.IDENTIPR = "CON";
    p.DESCTIPR = "CONSUMO";
    p.IDENSUPE = "C";
    p.CUENCAST = vb::Variant(int32_t{0});  // not above 0: stored as Null
    p.CONTCAST = vb::Variant(int32_t{44});
    p.MAXIASEG = 5000;
    p.TIPOOPMI = "MI";
    int32_t codigo = 0;
    ASSERT_TRUE(g.Tipo_Prestamo_Registra(1, codigo, p));
    EXPECT_EQ(codigo, 1);

    TConPge::Producto leido;
    ASSERT_TRUE(g.Tipo_Prestamo_Busca(1, codigo, leido));
    EXPECT_EQ(leido.DESCTIPR, "CONSUMO");
    EXPECT_TRUE(leido.CUENCAST.IsNull());
    EXPECT_EQ(vb::CLng(leido.CONTCAST), 44);
    EXPECT_EQ(leido.MAXIASEG, 5000);
    EXPECT_EQ(leido.TIPOOPMI, "MI");
    TConPge::Producto otro;
    otro.DESCTIPR = "mio";
    otro.MAXIASEG = 9;
    EXPECT_FALSE(g.Tipo_Prestamo_Busca(2, codigo, otro));
    EXPECT_EQ(otro.DESCTIPR, "mio");
    EXPECT_EQ(otro.MAXIASEG, 0);

    EXPECT_TRUE(g.Tipo_Prestamo_Existe(1, "CON"));
    EXPECT_FALSE(g.Tipo_Prestamo_Existe(1, "CON'"));
    EXPECT_FALSE(g.Tipo_Prestamo_Existe(1, ""));

    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Lmora");
    lista.AddItem("A1234567" + std::string(7, ' ') + "           0" + "          30");
    lista.AddItem("B2" + std::string(13, ' ') + "          31" + "        60.5");
    ASSERT_TRUE(g.Tipo_Prestamo_MorosidaRegis(codigo, lista));
    ASSERT_TRUE(g.Tipo_Prestamo_MorosidaCarga(codigo, lista));
    ASSERT_EQ(lista.ListCount(), 2);
    EXPECT_EQ(lista.List(0), "A1234" + std::string(10, ' ') + "           0" + "          30");
    EXPECT_EQ(lista.List(1).substr(27), "        60.5");

    e.srv.Exec("SET IDENTITY_INSERT PR_TIPO ON\nINSERT INTO PR_TIPO (CODITIPO, CODIEMPR, DESCTIPO) VALUES (7, 1, 'MICRO')\n"
               "SET IDENTITY_INSERT PR_TIPO OFF");
    lista.Clear();
    lista.AddItem(std::string(100, ' ') + "7");
    EXPECT_TRUE(g.Tipo_Prestamo_MicroEmpresaRegistra(0, lista));  // no product: nothing
    ASSERT_TRUE(g.Tipo_Prestamo_MicroEmpresaRegistra(codigo, lista));
    ASSERT_TRUE(g.Tipo_Prestamo_MicroEmpresaCarga(codigo, lista));
    ASSERT_EQ(lista.ListCount(), 1);
    EXPECT_EQ(lista.List(0), "MICRO" + std::string(95, ' ') + "7");

    forms::ComboBox combo(&f, "Cprod");
    ASSERT_TRUE(g.Tipo_Prestamo_Carga(combo, " WHERE CODIEMPR = 1"));
    EXPECT_EQ(combo.List(0), "CONSUMO" + std::string(33, ' ') + "1         ");
}

TEST(EntidadIntermediacion, CuentasYCondicion) {
    prueba::Entorno e;
    TConPge g;
    TConPge::EntidadIntermediacion d;
    d.IDENEMIF = "BAN";
    d.DESCEMIF = "BANCO ALIADO";
    d.PORCPART = 40;
    d.CUENDESE = vb::Variant(vb::Null);
    d.CUENCAPI = vb::Variant(int32_t{11});
    d.CUENINPA = vb::Variant(int32_t{16});
    int32_t codigo = 0;
    ASSERT_TRUE(g.EmprInterFinan_Registra(1, codigo, d));
    TConPge::EntidadIntermediacion a, b;
    ASSERT_TRUE(g.EmprInterFinan_Busca(1, codigo, a));
    int32_t por_ide = 0;
    ASSERT_TRUE(g.EmprInterFinan_BuscaIde(1, "BAN", por_ide, b));
    EXPECT_EQ(por_ide, codigo);
    for (const auto* x : {&a, &b}) {
        EXPECT_EQ(x->DESCEMIF, "BANCO ALIADO");
        EXPECT_EQ(x->PORCPART, 40);
        EXPECT_TRUE(x->CUENDESE.IsNull());
        EXPECT_EQ(vb::CLng(x->CUENCAPI), 11);
        EXPECT_EQ(vb::CLng(x->CUENINPA), 16);
        EXPECT_TRUE(x->CUENMORA.IsNull());
    }
    std::string condicion = "CODIEMIF <> " + std::to_string(codigo);
    EXPECT_FALSE(g.EmprInterFinan_Existe(1, "BAN", condicion));
    EXPECT_EQ(condicion, " AND CODIEMIF <> " + std::to_string(codigo));
    std::string vacia;
    EXPECT_TRUE(g.EmprInterFinan_Existe(1, "BAN", vacia));
    EXPECT_EQ(vacia, "");
    EXPECT_TRUE(g.EmprInterFinan_Borra(1, codigo));
    EXPECT_FALSE(g.EmprInterFinan_Borra(1, codigo));
}

}  // namespace
