// Configured currencies of a company: saved, read back, listed by module and
// deleted; their related accounts and supplier types rewritten and shown.
#include <gtest/gtest.h>

#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "ledger/tconcue.h"

namespace {

struct ConfMonedas : ::testing::Test {
    prueba::Entorno e{prueba::Entorno::ConPagos{}};
    TConCue cue;
    forms::Form ventana{"Fmocmon"};
    forms::ListBox cuentas{&ventana, "Lcuen"}, tipos{&ventana, "Ltipr"};
    forms::ComboBox combo{&ventana, "cMone"};
    void SetUp() override {
        e.Inserta("MO_TIPO", "CODITIMO, PRESMONE, DESCMONE", "(1, 'US$', 'DOLARES'), (2, 'EUR', 'EUROS')");
        tipos.MultiSelect(1);
    }
    int32_t Registra(int32_t empresa, const char* desc, int32_t moneda, int16_t banco, int16_t cxp) {
        cue.CMON_DESC = desc;
        cue.CMON_TIMO = moneda;
        cue.CMON_MBAN = banco;
        cue.CMON_MCXP = cxp;
        int32_t codigo = 0;
        EXPECT_TRUE(cue.ConfMone_Registra(empresa, codigo));
        return codigo;
    }
    // An item keyed at position 41.
    static std::string Item(const std::string& texto, int codigo) {
        std::string t = texto;
        t.resize(40, ' ');
        return t + std::to_string(codigo);
    }
};

TEST_F(ConfMonedas, SeGuardaSeLeeSeListaYSeBorra) {
    EXPECT_FALSE(cue.ConfMone_Busca(1, 0));
    cue.CMON_GCAJ = vb::Variant(int32_t{15});
    cue.CMON_ICXP = vb::Variant(int32_t{16});
    const int32_t dolar = Registra(1, "DOLAR CAJA", 1, 1, 0);
    cue.CMON_GCAJ = cue.CMON_ICXP = vb::Variant(vb::Null);
    const int32_t euro = Registra(1, "EURO PAGOS", 2, 0, 1);
    Registra(2, "OTRA EMPRESA", 1, 1, 1);
    ASSERT_GT(dolar, 0);
    ASSERT_NE(dolar, euro);

    ASSERT_TRUE(cue.ConfMone_Busca(1, dolar));
    EXPECT_EQ(cue.CMON_DESC, "DOLAR CAJA");
    EXPECT_EQ(cue.CMON_TIMO, 1);
    EXPECT_EQ(cue.CMON_GCAJ.ToLong(), 15);
    EXPECT_EQ(cue.CMON_ICXP.ToLong(), 16);
    EXPECT_TRUE(cue.CMON_PCAJ.IsNull());
    EXPECT_EQ(cue.CMON_MBAN, 1);
    EXPECT_EQ(cue.CMON_MCXP, 0);
    EXPECT_FALSE(cue.ConfMone_Busca(2, dolar));  // another company's code
    EXPECT_EQ(cue.CMON_DESC, "");
    EXPECT_TRUE(cue.CMON_GCAJ.IsNull());

    // Saving an existing code rewrites it in place.
    ASSERT_TRUE(cue.ConfMone_Busca(1, euro));
    cue.CMON_DESC = "EURO";
    int32_t codigo = euro;
    ASSERT_TRUE(cue.ConfMone_Registra(1, codigo));
    EXPECT_EQ(codigo, euro);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM MO_CMON WHERE CODIEMPR = 1").ToLong(), 2);

    std::string filtro;
    cue.ConfMone_Carga(1, combo, filtro);
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0).substr(0, 40), "US$  DOLAR CAJA" + std::string(25, ' '));
    EXPECT_EQ(std::stoi(combo.List(0).substr(40, 10)), dolar);
    EXPECT_EQ(combo.List(0).substr(50, 10), "1         ");
    EXPECT_EQ(combo.List(0).size(), 70u);
    filtro = "MODUBANC = 1";
    cue.ConfMone_Carga(1, combo, filtro);
    EXPECT_EQ(filtro, " AND MODUBANC = 1");
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(std::stoi(combo.List(0).substr(40, 10)), dolar);

    EXPECT_TRUE(cue.ConfMone_Borra(1, euro));
    EXPECT_FALSE(cue.ConfMone_Borra(1, euro));
    EXPECT_FALSE(cue.ConfMone_Borra(2, dolar));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM MO_CMON").ToLong(), 2);
}

TEST_F(ConfMonedas, RelacionesReescritasYMostradas) {
    e.Inserta("CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN", "(1, 21, '1.1', 'CAJA'), (1, 22, '1.2', 'BANCO'), "
                                                                   "(1, 23, '1.3', 'OTRA')");
    e.Inserta("CP_TIPO", "CODITIPO, DESCTIPO", "(30, 'LOCAL'), (31, 'EXTERIOR'), (32, 'GOBIERNO'), (33, 'ONG'), "
                                               "(34, 'BANCO')");
    for (int c : {21, 22, 23}) cuentas.AddItem(Item("cuenta", c));
    for (int t : {30, 31, 32, 33, 34}) tipos.AddItem(Item("tipo", t));
    tipos.Selected(1, true);
    tipos.Selected(4, true);
    e.srv.Exec("INSERT INTO MO_CMRE (CODIMONE, CUENCAJA) VALUES (5, 99), (6, 21)");

    ASSERT_TRUE(cue.ConfMone_RelaRegis(1, 5, cuentas, tipos));
    const auto filas = e.srv.Rows("SELECT CUENCAJA, TIPOPROV, TIPOCLIE FROM MO_CMRE WHERE CODIMONE = 5 ORDER BY CUENCAJA");
    ASSERT_EQ(filas.size(), 4u);
    // (no account, type 34), (21, none), (22, 31), (23, none): the old row is gone.
    EXPECT_TRUE(filas[0][0].IsNull());
    EXPECT_EQ(filas[0][1].ToLong(), 34);
    EXPECT_EQ(filas[1][0].ToLong(), 21);
    EXPECT_TRUE(filas[1][1].IsNull());
    EXPECT_EQ(filas[2][0].ToLong(), 22);
    EXPECT_EQ(filas[2][1].ToLong(), 31);
    EXPECT_EQ(filas[3][0].ToLong(), 23);
    EXPECT_TRUE(filas[3][1].IsNull());
    for (const auto& f : filas) EXPECT_TRUE(f[2].IsNull());
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM MO_CMRE WHERE CODIMONE = 6").ToLong(), 1);  // another currency's stay

    EXPECT_TRUE(cue.ConfMone_RelaValida(5, 22, "CUENCAJA"));
    EXPECT_TRUE(cue.ConfMone_RelaValida(5, 34, "TIPOPROV"));
    EXPECT_FALSE(cue.ConfMone_RelaValida(5, 30, "TIPOPROV"));
    EXPECT_FALSE(cue.ConfMone_RelaValida(6, 22, "CUENCAJA"));

    forms::ListBox cuentas2{&ventana, "Lcuen2"}, tipos2{&ventana, "Ltipr2"};
    tipos2.MultiSelect(1);
    for (int t : {30, 31, 32, 33, 34}) tipos2.AddItem(Item("tipo", t));
    cuentas2.AddItem("ya estaba");
    ASSERT_TRUE(cue.ConfMone_RelaBusca(1, 5, cuentas2, tipos2));
    ASSERT_EQ(cuentas2.ListCount(), 4);  // not emptied first
    EXPECT_EQ(cuentas2.List(1), Item("1.1", 21));
    EXPECT_EQ(cuentas2.List(3), Item("1.3", 23));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tipos2.Selected(i), i == 1 || i == 4) << i;

    forms::ComboBox ctipo{&ventana, "Ctipo"};
    ctipo.AddItem("viejo");
    cue.ConfMone_RelaTipPro(5, ctipo);
    ASSERT_EQ(ctipo.ListCount(), 2);
    EXPECT_EQ(ctipo.List(0), Item("BANCO", 34));
    EXPECT_EQ(ctipo.List(1), Item("EXTERIOR", 31));

    cuentas.Clear();
    tipos.Clear();
    ASSERT_TRUE(cue.ConfMone_RelaRegis(1, 5, cuentas, tipos));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM MO_CMRE WHERE CODIMONE = 5").ToLong(), 0);
}

}  // namespace
