// The payables catalogues: payment terms, transaction classes, zones and
// their provinces, withholdings, and a supplier's purchase configuration
// with its discount lines.
#include <gtest/gtest.h>

#include <string>

#include "entorno.h"
#include "forms/lists.h"
#include "payables/tconcxp.h"
#include "vb/variant.h"

namespace {

struct Catalogos : ::testing::Test {
    prueba::Entorno e;
    TConCxp cxp;
    forms::ComboBox combo{nullptr, "Combo"};
};

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

TEST_F(Catalogos, CondicionesDePago) {
    e.Inserta("GE_COND", "CODICOND, DESCCOND, DIASFACT", "(1, '30 DIAS', 30), (2, 'CONTADO', 0), (3, '60 DIAS', 60)");
    ASSERT_TRUE(cxp.Cond_Registra(1, 1));
    ASSERT_TRUE(cxp.Cond_Registra(1, 1));
    ASSERT_TRUE(cxp.Cond_Registra(1, 2));
    ASSERT_TRUE(cxp.Cond_Registra(2, 3));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_COND WHERE CODIEMPR = 1"), 2);
    cxp.Cond_Carga(1, combo);
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), Pad("CONTADO", 40) + "2");  // by days
    EXPECT_EQ(combo.List(1), Pad("30 DIAS", 40) + "1");
    EXPECT_TRUE(cxp.Cond_Borra(1, 2));
    EXPECT_FALSE(cxp.Cond_Borra(1, 2));
}

TEST_F(Catalogos, ClasesDeTransaccion) {
    int32_t codigo = 0;
    ASSERT_TRUE(cxp.ClasTran_Registra(1, codigo, "NOTA DE DEBITO", "D", 0, 5000, "O'NEAL", 1, 11, 0));
    EXPECT_EQ(codigo, 0);  // the new code is not given back
    ASSERT_TRUE(cxp.ClasTran_Registra(1, codigo, "FACTURA", "F", 0, 0, "FAC", 0, 0, 0));
    e.srv.Exec("UPDATE CP_CLTR SET CUENPAGG = NULL, CUENOTRO = NULL WHERE IDENCLTR = 'FAC'");
    EXPECT_TRUE(cxp.ClasTran_Existe("O'NEAL", "CODIEMPR = 1"));
    EXPECT_FALSE(cxp.ClasTran_Existe("O'NEAL", "CODIEMPR = 2"));
    EXPECT_FALSE(cxp.ClasTran_Existe("", ""));

    cxp.ClasTran_Carga2(1, combo, "");
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), Pad("FAC  FACTURA", 40) + Pad("2", 10) + Pad("0", 10) + Pad("0", 10) + Pad("0", 10));
    combo.Clear();
    cxp.ClasTran_Carga(1, combo, " AND TIPOTRAN = 'D'");
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), Pad("O'NEAL  NOTA DE DEBITO", 40) + "1");

    std::string desc = "x", tipo = "x", iden;
    double r1 = 0, r2 = 0;
    int16_t ncf = 0;
    int32_t c1 = 0, c2 = 0;
    EXPECT_FALSE(cxp.ClasTran_Busca(1, 0, desc, tipo, r1, r2, iden, ncf, c1, c2));
    EXPECT_EQ(desc + tipo, "");
    ASSERT_TRUE(cxp.ClasTran_Busca(1, 1, desc, tipo, r1, r2, iden, ncf, c1, c2));
    EXPECT_EQ(desc, "NOTA DE DEBITO");
    EXPECT_EQ(r2, 5000);
    EXPECT_EQ(ncf, 1);
    EXPECT_EQ(c1, 11);
    EXPECT_TRUE(cxp.ClasTran_Borra(1, 1));
    EXPECT_FALSE(cxp.ClasTran_Borra(1, 1));
}

TEST_F(Catalogos, ZonasYSusProvincias) {
    e.Inserta("GE_PROV", "CODIPROV, IDENPROV, DESCPROV", "(31, 'STI', 'SANTIAGO'), (32, 'PP', 'PUERTO PLATA')");
    int32_t zona = 0;
    ASSERT_TRUE(cxp.Zona_Registra(zona, "N'ORTE", "ZONA NORTE"));
    ASSERT_GT(zona, 0);
    int32_t buscada = 0;
    std::string iden = "N'ORTE", desc;
    ASSERT_TRUE(cxp.Zona_Busca(buscada, iden, desc));  // by identifier when the code is 0
    EXPECT_EQ(buscada, zona);
    EXPECT_EQ(desc, "ZONA NORTE");
    EXPECT_TRUE(cxp.Zona_Existe("N'ORTE"));
    EXPECT_FALSE(cxp.Zona_Existe(""));

    forms::ListBox provincias{nullptr, "Prov"};
    provincias.AddItem(Pad(Pad("STI", 10) + Pad("SANTIAGO", 30), 100) + Pad("31", 10));
    provincias.AddItem(Pad(Pad("PP", 10) + Pad("PUERTO PLATA", 30), 100) + Pad("32", 10));
    ASSERT_TRUE(cxp.Zona_DetaRegis(zona, provincias));
    forms::ListBox leidas{nullptr, "Leidas"};
    ASSERT_TRUE(cxp.Zona_DetaCarga(zona, leidas));
    ASSERT_EQ(leidas.ListCount(), 2);
    // Written back from its own lines, each item reads its own code.
    ASSERT_TRUE(cxp.Zona_DetaRegis(zona, leidas));
    EXPECT_EQ(e.Valor("SELECT SUM(CODIPROV) FROM CP_ZODE"), 63);
    provincias.Clear();
    ASSERT_TRUE(cxp.Zona_DetaRegis(zona, provincias));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_ZODE"), 0);

    cxp.Zona_Carga(combo, "");
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), Pad("N'ORTE", 10) + Pad("ZONA NORTE", 50) + std::to_string(zona));
    EXPECT_TRUE(cxp.Zona_Borra(zona));
    EXPECT_FALSE(cxp.Zona_Borra(zona));
}

TEST_F(Catalogos, Retenciones) {
    int32_t codigo = 0;
    int16_t imp = 1;
    ASSERT_TRUE(cxp.Retenciones_Registra(1, codigo, "ISR", "RENTA", 10, 11, 0, 1, vb::Variant(vb::Null), 12, imp));
    ASSERT_TRUE(cxp.Retenciones_Registra(1, codigo, "D'OR", "ACUERDO", 0, 11, 25, 2, vb::Variant(4), 12, imp));
    ASSERT_TRUE(cxp.Retenciones_Registra(2, codigo, "ISR", "ALQUILER", 5, 0, 0, 1, vb::Variant(vb::Null), 0, imp));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_RETE"), 3);

    int32_t encontrado = 9;
    std::string iden = "D'OR", desc = "x";
    double porc = 1, monto = 1;
    int32_t cuenta = 1;
    int16_t tipo = 1;
    vb::Variant clase;
    ASSERT_TRUE(cxp.Retenciones_BuscaID(1, encontrado, iden, desc, porc, cuenta, monto, tipo, clase));
    EXPECT_EQ(encontrado, 2);
    EXPECT_EQ(monto, 25);
    EXPECT_EQ(clase.ToLong(), 4);
    iden = "NO EXISTE";
    ASSERT_TRUE(cxp.Retenciones_BuscaID(1, encontrado, iden, desc, porc, cuenta, monto, tipo, clase));
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(desc, "");
    EXPECT_EQ(monto, 0);
    EXPECT_TRUE(clase.IsNull());

    int32_t gasto = 77;
    int16_t bandera = 5;
    EXPECT_FALSE(cxp.Retenciones_Busca(1, 0, iden, desc, porc, cuenta, monto, tipo, clase, gasto, bandera));
    EXPECT_EQ(gasto, 77);
    EXPECT_EQ(bandera, 5);
    ASSERT_TRUE(cxp.Retenciones_Busca(1, 1, iden, desc, porc, cuenta, monto, tipo, clase, gasto, bandera));
    EXPECT_EQ(iden + "|" + desc, "ISR|RENTA");
    EXPECT_EQ(gasto, 12);
    EXPECT_TRUE(clase.IsNull());

    cxp.Retenciones_CargaCombo(combo, 0);
    EXPECT_EQ(combo.ListCount(), 3);
    cxp.Retenciones_CargaCombo(combo, 1);
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), Pad("D'OR ACUERDO", 40) + Pad(" 2", 10));
    EXPECT_TRUE(cxp.Retenciones_Existe(0, "ISR", " AND CODIEMPR = 2"));
    EXPECT_FALSE(cxp.Retenciones_Existe(0, "D'OR", " AND CODIEMPR = 2"));
    EXPECT_TRUE(cxp.Retenciones_Borra(1, 2));
    EXPECT_FALSE(cxp.Retenciones_Borra(1, 2));
}

TEST_F(Catalogos, ConfiguracionDeComprasDeUnSuplidor) {
    int16_t f1 = 9, f2 = 9, f3 = 9, f4 = 9, f5 = 9;
    int32_t dias = 9, avance = 15, cond = 4;
    double porc = 9, desc = 9, porcav = 2.5;
    EXPECT_FALSE(cxp.ConfigProveedor_Busca(1, 7, f1, f2, dias, porc, desc, f3, f4, f5, avance, porcav, cond));
    EXPECT_EQ(f1 + f2 + f3 + f4 + f5 + dias + porc + desc, 0);
    EXPECT_EQ(avance, 15);
    EXPECT_EQ(cond, 4);
    ASSERT_TRUE(cxp.ConfigProveedor_Registra(1, 7, 1, 1, 45, 2, 100, 0, 1, 0, 10, 5, 3));
    ASSERT_TRUE(cxp.ConfigProveedor_Registra(1, 7, 1, 0, 45, 2, 100, 0, 1, 0, 10, 5, 3));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_COSU"), 1);
    ASSERT_TRUE(cxp.ConfigProveedor_Busca(1, 7, f1, f2, dias, porc, desc, f3, f4, f5, avance, porcav, cond));
    EXPECT_EQ(f2, 0);
    EXPECT_EQ(dias, 45);
    EXPECT_EQ(cond, 3);

    e.srv.Exec("INSERT INTO CP_COSD (CODIEMPR, CODISUPL, ANTEITBI, PORCDESC, MONTDESC, AFECCOST) VALUES "
               "(1, 7, 1, 5, 100, 1), (1, 7, 3, 0, 20, 0), (1, 7, 2, 2.5, 0, 0)");
    forms::ListBox l1{nullptr, "L1"}, l2{nullptr, "L2"}, l3{nullptr, "L3"};
    ASSERT_TRUE(cxp.ConfigProveedor_DescCarga(1, 7, l1, l2, l3));
    ASSERT_EQ(l1.ListCount(), 1);
    EXPECT_EQ(l1.List(0), "5       100        *");
    ASSERT_EQ(l2.ListCount(), 1);  // a group other than 1 and 2 loads with group 0
    EXPECT_EQ(l2.List(0), "        20          ");
    ASSERT_TRUE(cxp.ConfigProveedor_DescRegis(1, 7, l1, l2, l3));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_COSD"), 3);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_COSD WHERE ANTEITBI = 1 AND PORCDESC = 5 AND MONTDESC = 100 AND "
                      "AFECCOST = 1"),
              1);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_COSD WHERE ANTEITBI = 0 AND MONTDESC = 20"), 1);
    l1.Clear();
    l2.Clear();
    l3.Clear();
    ASSERT_TRUE(cxp.ConfigProveedor_DescRegis(1, 7, l1, l2, l3));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_COSD"), 0);
}

}  // namespace
