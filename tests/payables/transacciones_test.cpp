// The payable transaction record: registered with its history line, its
// withholdings and its payment plan, loaded back; the columns whose write
// depends on the kind or on a valid date; the concept; the bank module's
// reversal as a new debit note.
#include <gtest/gtest.h>

#include <string>

#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/constants.h"
#include "forms/lists.h"
#include "payables/tconcxp.h"
#include "vb/variant.h"

namespace {

struct Transacciones : ::testing::Test {
    prueba::Entorno e;
    TConCxp cxp;
    forms::ListBox lista{nullptr, "Lista"};

    void Factura(double monto) {
        cxp.Transa_Limpia();
        cxp.TRA_SUP = 7;
        cxp.TRA_DOC = "FAC-0001";
        cxp.TRA_FEC = "01/12/2026";
        cxp.TRA_TIP = "F";
        cxp.TRA_MON = monto;
        cxp.TRA_MBR = monto - 180;
        cxp.TRA_MIT = 180;
        cxp.TRA_BAL = monto;
        cxp.TRA_FCA = "31/12/2079";
        cxp.TRA_DIA = 30;
        cxp.TRA_CFI = "B0100000005";
        cxp.TRA_USUA = 1;
        cxp.PLAN_MOBR = monto;
        cxp.PLAN_PLAZ = 3;
        cxp.PLAN_CUOT = 400;
        cxp.PLAN_FEIN = "01/01/2027";
        cxp.PLAN_FREC = "M";
        cxp.TRA_PORCC = 33.33;
    }
    std::vector<std::string> Items(const forms::ListControl& l) {
        std::vector<std::string> r;
        for (int32_t i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
        return r;
    }
};

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

TEST_F(Transacciones, FacturaConHistoricoRetencionesYPlan) {
    e.Inserta("CP_RETE", "CODIEMPR, CODIRETE, IDENRETE, DESCRETE, PORCRETE, MONTRETE, TIPORETE, ESIMPUSR",
              "(1, 3, 'ISR', 'RENTA', 10, 0, 1, 1), (1, 4, 'ITBIS', 'ITBIS RETENIDO', 30, 0, 2, 0), "
              "(1, 5, 'FIJA', 'RETENCION FIJA', 0, 25, 3, 0)");
    e.srv.Exec("INSERT INTO CP_SURE (CODIEMPR, CODISUPL, CODIRETE, INCLSIEM) VALUES (1, 7, 3, 1), (1, 7, 4, 0), "
               "(1, 7, 5, 0)");
    Factura(1200);
    int32_t codigo = 0;
    ASSERT_TRUE(cxp.Transa_Registra(1, codigo, false));
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(e.Texto("SELECT TIPOHIST + '|' + ENTIHIST + '|' + CODIENTI FROM CP_HIST"),
              "NUE|CP_TRAN|" + std::to_string(codigo));
    EXPECT_EQ(e.Estado(codigo), "A");
    EXPECT_EQ(e.Texto("SELECT ORIGTRAN FROM CP_TRAN"), "A");

    // Withholdings as the capture window lists them: every line written.
    lista.AddItem(Pad("ISR RENTA", 25) + "     100.00" + "    " + Pad("3", 50));
    lista.AddItem(Pad("ITBIS", 25) + "      54.00" + "    " + Pad("4", 50));
    lista.AddItem(Pad("ISR RENTA", 25) + "      20.50" + "    " + Pad("3", 50));
    ASSERT_TRUE(cxp.Transa_ReteRegis2(1, codigo, lista));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_TRRE WHERE ESTARETE = 'P' AND CODITRAN = " + std::to_string(codigo)), 3);

    // Plan ranges, each with the transaction's percentage.
    forms::ListBox plan{nullptr, "Plan"};
    plan.AddItem("              1             12       1,250.00");
    plan.AddItem("             13             24         800.00");
    int32_t rango = 0;
    ASSERT_TRUE(cxp.Transa_PlanificacionRegistra(1, codigo, rango, 7, plan));
    EXPECT_EQ(rango, static_cast<int32_t>(e.Valor("SELECT MAX(CODITRPP) FROM CP_TRPP")));
    EXPECT_DOUBLE_EQ(e.Valor("SELECT SUM(MONTCUOT) FROM CP_TRPP WHERE PORCCUOT = 33.33"), 2050);

    // Loaded back: the record, the plan lines as written, the withholdings.
    TConCxp otra;
    ASSERT_TRUE(otra.Transa_Busca(1, codigo));
    EXPECT_EQ(otra.TRA_DOC, "FAC-0001");
    EXPECT_EQ(otra.TRA_FEC, "01/12/2026");
    EXPECT_EQ(otra.TRA_FCA, "31/12/2079");
    EXPECT_DOUBLE_EQ(otra.TRA_BAL, 1200);
    EXPECT_DOUBLE_EQ(otra.PLAN_CUOT, 400);
    EXPECT_EQ(otra.PLAN_FREC, "M");
    EXPECT_EQ(otra.PLAN_FEIN, "01/01/2027");
    EXPECT_EQ(otra.TRA_CFI, "B0100000005");
    EXPECT_TRUE(otra.TRA_TCON.IsNull());
    forms::ListBox leida{nullptr, "Leida"};
    ASSERT_TRUE(otra.Transa_PlanificacionCarga(1, 7, leida, codigo));
    EXPECT_EQ(Items(leida), Items(plan));
    double ini = 0, fin = 0, monto = 0;
    otra.Rango_Linea_Saca(0, leida, ini, fin, monto);
    EXPECT_EQ(ini, 1);
    EXPECT_EQ(fin, 12);
    EXPECT_EQ(monto, 1250);
    otra.Rango_Linea_Saca(-1, leida, ini, fin, monto);
    EXPECT_EQ(ini + fin + monto, 0);

    // The supplier's three withholdings with what this invoice applied of each.
    forms::ListBox sup{nullptr, "Sup"};
    ASSERT_TRUE(otra.Provee_ReteCarga3(1, 7, codigo, sup));
    ASSERT_EQ(sup.ListCount(), 3);
    for (const std::string& l : Items(sup)) {
        const std::string cod = l.substr(40, 10);
        const std::string monto_linea = l.substr(25, 11);
        if (cod.rfind("3", 0) == 0) EXPECT_EQ(monto_linea, "     120.50");
        else if (cod.rfind("4", 0) == 0) EXPECT_EQ(monto_linea, "      54.00");
        else EXPECT_EQ(monto_linea, "       0.00");
        EXPECT_EQ(l.size(), 90u);
    }
    // Listed back with the supplier's combo: a withholding the combo lacks is left out.
    forms::ComboBox combo{nullptr, "Combo"};
    ASSERT_TRUE(otra.Provee_ReteCarga2(1, 7, combo, nullptr, 0));
    ASSERT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(0).substr(0, 13), "ISR          ");
    combo.RemoveItem(0);
    forms::ListBox rete{nullptr, "Rete"};
    ASSERT_TRUE(otra.Transa_ReteCarga(1, codigo, rete, nullptr, &combo));
    ASSERT_EQ(rete.ListCount(), 1);
    EXPECT_EQ(rete.List(0).substr(25, 11), "      54.00");
    rete.Clear();
    ASSERT_TRUE(otra.Transa_ReteCarga(1, codigo, rete));
    EXPECT_EQ(rete.ListCount(), 3);
    EXPECT_FALSE(otra.Transa_ReteCarga(1, 0, rete));

    // Only the selected lines of a selection list count, with the amount at 151.
    forms::ListBox sel{nullptr, "Sel"};
    sel.AddItem(Pad(Pad("", 40) + "5", 150) + "33.00");
    sel.AddItem(Pad(Pad("", 40) + "4", 150) + "99.00");
    sel.Selected(0, true);
    ASSERT_TRUE(otra.Transa_ReteRegis(1, codigo, sel));
    EXPECT_EQ(e.Texto("SELECT CONVERT(VARCHAR(10), CODIRETE) + '=' + CONVERT(VARCHAR(10), MONTRETE) FROM CP_TRRE"),
              "5=33.00");
    sel.Selected(0, false);
    ASSERT_TRUE(otra.Transa_ReteRegis(1, codigo, sel));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_TRRE"), 0);

    // A change is a "MOD" line; without history none.
    otra.TRA_DOC = "FAC-0001-CORREGIDA";
    ASSERT_TRUE(otra.Transa_Registra(1, codigo, false));
    EXPECT_EQ(e.Texto("SELECT DOCUTRAN FROM CP_TRAN"), "FAC-0001-COR");
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_HIST WHERE TIPOHIST = 'MOD'"), 1);
    ASSERT_TRUE(otra.Transa_Registra(1, codigo, true));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_HIST"), 2);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_TRAN"), 1);
}

TEST_F(Transacciones, ColumnasQueDependenDelTipoYDeLaFecha) {
    struct Caso {
        const char* tipo;
        double balance;
        const char* fecha;
        bool balance_nulo;
        bool fecha_nula;
    };
    const Caso casos[] = {
        {"P", 0, "10/12/2026", true, false},
        {"F", 0, "10/12/2026", false, false},
        {"C", 15, "31/02/2026", false, true},
    };
    for (const Caso& c : casos) {
        cxp.Transa_Limpia();
        cxp.TRA_SUP = 7;
        cxp.TRA_DOC = "X";
        cxp.TRA_TIP = c.tipo;
        cxp.TRA_BAL = c.balance;
        cxp.TRA_FEC = c.fecha;
        cxp.TRA_AHO = vb::Variant(0);
        cxp.PLAN_CUOT = 0;
        cxp.PLAN_FREC = "Q";
        int32_t codigo = 0;
        ASSERT_TRUE(cxp.Transa_Registra(1, codigo));
        const std::string fila = " FROM CP_TRAN WHERE CODITRAN = " + std::to_string(codigo);
        EXPECT_EQ(e.srv.Value("SELECT BALAPEND" + fila).IsNull(), c.balance_nulo) << c.tipo;
        EXPECT_EQ(e.srv.Value("SELECT FECHTRAN" + fila).IsNull(), c.fecha_nula) << c.tipo;
        EXPECT_TRUE(e.srv.Value("SELECT TRANAHOR" + fila).IsNull()) << c.tipo;
        EXPECT_TRUE(e.srv.Value("SELECT FRECPLAN" + fila).IsNull()) << c.tipo;  // no instalment: not written
    }
    // An existing row keeps its supplier.
    int32_t codigo = 1;
    cxp.TRA_SUP = 99;
    ASSERT_TRUE(cxp.Transa_Registra(1, codigo));
    EXPECT_EQ(e.Valor("SELECT CODISUPL FROM CP_TRAN WHERE CODITRAN = 1"), 7);

    // A code of 0 finds nothing and leaves the members reset.
    cxp.TRA_DOC = "QUEDA";
    EXPECT_FALSE(cxp.Transa_Busca(1, 0));
    EXPECT_EQ(cxp.TRA_DOC, "");
    EXPECT_EQ(cxp.TRA_ORIG, "A");
    EXPECT_TRUE(cxp.TRA_CHE.IsNull());
    EXPECT_EQ(cxp.PLAN_FREC, "Q");
    EXPECT_FALSE(cxp.Transa_Busca(1, 999));

    EXPECT_TRUE(cxp.Transacion_Actualiza_Origen(1, 1, "B"));
    EXPECT_EQ(e.Texto("SELECT ORIGTRAN FROM CP_TRAN WHERE CODITRAN = 1"), "B");
    EXPECT_FALSE(cxp.Transacion_Actualiza_Origen(1, 999, "B"));
}

TEST_F(Transacciones, SinSuLineaDeHistoricoNoSeGuarda) {
    // The history procedure refuses a line without a company: the
    // transaction is not left saved without its history.
    Factura(100);
    int32_t codigo = 0;
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(cxp.Transa_Registra(0, codigo, false));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_TRAN"), 0);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_HIST"), 0);
    // Without history asked for, the same row is saved.
    EXPECT_TRUE(cxp.Transa_Registra(0, codigo, true));
    EXPECT_GT(codigo, 0);
}

TEST_F(Transacciones, ConceptoDeUnaTransaccion) {
    vb::Variant codigo(0);
    ASSERT_TRUE(cxp.Transa_ConceRegis(1, codigo, ""));
    EXPECT_TRUE(codigo.IsNull());
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_CONC"), 0);
    ASSERT_TRUE(cxp.Transa_ConceRegis(1, codigo, "  Compra de papeleria  "));
    ASSERT_FALSE(codigo.IsNull());
    const vb::Variant primero = codigo;
    ASSERT_TRUE(cxp.Transa_ConceRegis(1, codigo, "Compra de toner"));
    EXPECT_EQ(codigo.ToLong(), primero.ToLong());
    std::string texto;
    ASSERT_TRUE(cxp.Transa_ConceBusca(1, codigo, texto));
    EXPECT_EQ(texto, "Compra de toner");
    ASSERT_TRUE(cxp.Transa_ConceBusca(1, vb::Variant(vb::Null), texto));
    EXPECT_EQ(texto, "");
}

TEST_F(Transacciones, ReversoBancarioComoNotaDeDebito) {
    // What the bank module does with each payable transaction of an operation it reverses.
    const int32_t pago = e.Pago(7, "CK000123", 500);
    ASSERT_TRUE(cxp.Transa_Busca(1, pago));
    cxp.TRA_TIP = "D";
    cxp.TRA_DOC = "DR" + cxp.TRA_DOC.substr(1);
    cxp.TRA_CHE = vb::Variant(88);
    cxp.TRA_BAL = cxp.TRA_MON;
    int32_t nuevo = 0;
    ASSERT_TRUE(cxp.Transa_Registra(1, nuevo, false));
    ASSERT_NE(nuevo, pago);
    EXPECT_EQ(e.Texto("SELECT TIPOTRAN + DOCUTRAN FROM CP_TRAN WHERE CODITRAN = " + std::to_string(nuevo)),
              "DDRK000123");
    EXPECT_DOUBLE_EQ(e.Balance(nuevo), 500);
    EXPECT_EQ(e.Valor("SELECT TRANCHEQ FROM CP_TRAN WHERE CODITRAN = " + std::to_string(nuevo)), 88);
}

}  // namespace
