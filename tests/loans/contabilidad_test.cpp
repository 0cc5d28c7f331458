// Loan accounting lines: the account list and its branch companion, shared
// loans, squaring a rounding difference, the capital account of a loan, and
// the distribution of a payment under accrual method "D" for loans of
// different ages (current, overdue, over 90 days in suspense, written off),
// each entry checked to balance against the cash received.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "cuotas_entorno.h"
#include "forms/lists.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre.h"
#include "ledger/tcontra.h"
#include "loans/tconpre2.h"

namespace {

using Lineas = std::vector<std::pair<int, double>>;

Lineas De(const forms::ListControl& l) {
    Lineas r;
    for (int32_t i = 0; i < l.ListCount(); ++i) {
        const std::string t = l.List(i);
        r.emplace_back(std::stoi(t.substr(0, 10)), std::stod(t.substr(10, 20)));
    }
    return r;
}

double Suma(const Lineas& l) {
    double s = 0;
    for (const auto& [c, m] : l) s += m;
    return std::round(s * 100) / 100;
}

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

struct Listas {
    forms::ListBox Lcuen{nullptr, "Lcuen"};
    forms::ListBox Lsucu{nullptr, "Lsucu"};
    forms::ListBox Lotcu{nullptr, "Lotcu"};
};

TEST(ListasContables, SumaFusionaPorSignoYSucursal) {
    prueba::Entorno e;
    Listas l;
    TConPre2 act;
    double m = 100;
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(501), m, l.Lsucu, 1);
    m = -30;
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(501), m, l.Lsucu, 1);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{501, 100}, {501, -30}}));
    m = -150;
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(501), m, l.Lsucu, 1, false, 0, true);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{501, -50}, {501, -30}}));
    EXPECT_EQ(l.Lsucu.List(0), Pad("0", 10) + Pad("1", 10) + Pad("50", 15));
    m = 5;
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(501), m, l.Lsucu, 1, true);
    EXPECT_EQ(l.Lcuen.ListCount(), 3);
    // Nothing for a cent rounded away, a Null or zero account.
    m = 0.004;
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(502), m, l.Lsucu, 1);
    m = 10;
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(vb::Null), m, l.Lsucu, 1);
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(0), m, l.Lsucu, 1);
    EXPECT_EQ(l.Lcuen.ListCount(), 3);
    // FACSUM −1 subtracts.
    m = 20;
    act.Agrega_Cuenta(l.Lcuen, vb::Variant(501), m, l.Lsucu, 1, false, -1, true);
    EXPECT_DOUBLE_EQ(De(l.Lcuen)[0].second, -70);
}

TEST(ListasContables, MonedaExtranjeraConCuentaDeIntercambio) {
    prueba::Entorno e;
    Listas l;
    TConPre2 act;
    act.Agrega_Cuenta_Moneda(58.5, vb::Variant(601), l.Lcuen, vb::Variant(600), 10, l.Lsucu, 1);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{600, 10}, {601, 575}}));
    act.Agrega_Cuenta_Moneda(0, vb::Variant(0), l.Lcuen, vb::Variant(700), 10, l.Lsucu, 1);
    act.Agrega_Cuenta_Moneda(2, vb::Variant(0), l.Lcuen, vb::Variant(701), 10, l.Lsucu, 1);
    EXPECT_EQ(De(l.Lcuen).at(2), std::make_pair(700, 10.0));
    EXPECT_EQ(De(l.Lcuen).at(3), std::make_pair(701, 20.0));
}

TEST(ListasContables, PrestamoCompartido) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO PR_EMIF (CODIEMPR, IDENEMIF, CUENINTE) VALUES (1, 'A', 801), (1, 'B', 802)");
    e.srv.Exec("INSERT INTO PR_PEIF (CODIPRES, CODIEMIF, PORCPART) VALUES (9, 1, 33.33), (9, 2, 33.33)");
    Listas l;
    TConPre2 act;
    double monto = 100;
    ASSERT_TRUE(act.Distribuye_PresCompartido(9, "CUENINTE", monto, &l.Lotcu));
    EXPECT_DOUBLE_EQ(monto, 33.34);
    ASSERT_EQ(l.Lotcu.ListCount(), 2);
    EXPECT_EQ(l.Lotcu.List(1), Pad("802", 10) + Pad("33.33", 15));
    EXPECT_DOUBLE_EQ(TConPre2::Prestamo_PorcPart(1, 40, 33.335), 13.33);
    EXPECT_DOUBLE_EQ(TConPre2::Prestamo_PorcPart(0, 40, 33.335), 33.34);
}

std::string Detalle(double deb, double cre, int cuenta) {
    auto monto = [](double x) {
        if (x == 0) return std::string(17, ' ');
        char b[32];
        snprintf(b, sizeof b, "%17.2f", x);
        return std::string(b);
    };
    return Pad("CUENTA", 52) + "  " + monto(deb) + "  " + monto(cre) + std::string(10, ' ') + Pad(" " + std::to_string(cuenta), 100);
}

TEST(ListasContables, CuadreDeDiferenciasMenoresQueUnaUnidad) {
    prueba::Entorno e;
    TConPre2 act;
    struct Caso { double deb, cre; bool credito, cuadra; double nuevo; };
    const Caso casos[] = {{100.25, 100, false, true, 100}, {100, 100.004, false, false, 0},
                          {101, 100, false, false, 0}, {100.25, 100, true, true, 100.25}};
    for (const auto& c : casos) {
        forms::ListBox d{nullptr, "Ldeta"};
        d.AddItem(Detalle(c.deb, 0, 11));
        d.AddItem(Detalle(0, c.cre, 12));
        int32_t cuenta = 0, pos = -1;
        double monto = 0, dif = 0;
        EXPECT_EQ(act.Valida_Cuadre_Db_Cr(d, cuenta, monto, dif, pos, c.credito), c.cuadra) << c.deb;
        if (!c.cuadra) continue;
        EXPECT_EQ(cuenta, c.credito ? 12 : 11);
        EXPECT_EQ(pos, c.credito ? 1 : 0);
        EXPECT_DOUBLE_EQ(monto, c.nuevo);
        EXPECT_DOUBLE_EQ(dif, c.credito ? 0.25 : -0.25);
    }
}

TEST(ListasContables, DestinosExcluidosDeUnaReversion) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO PR_DEAS (CODIACTI, CODICUEN, CODISUCU, MONTASIE) VALUES (7, 55, 1, 300)");
    forms::ListBox l{nullptr, "Lreve"};
    for (int i = 0; i < 2; ++i) l.AddItem(Pad("55", 10) + Pad("1", 10) + Pad("200", 14) + Pad("0", 14));
    TConPre2 act;
    double total = 0;
    ASSERT_TRUE(act.Excluye_CuentasDestino(7, l, total));
    EXPECT_DOUBLE_EQ(total, 300);
    EXPECT_EQ(l.List(0).substr(34, 14), Pad("200", 14));
    EXPECT_EQ(l.List(1).substr(34, 14), Pad("100", 14));
}

// A short-term monthly loan on the 15th whose instalment 1 fell due on
// 15/01/2026, with the type's accounts numbered by role.
struct Metodo : ::testing::Test {
    prueba::Entorno e;
    TConPre pre;
    TConCon conf;
    TConPre2 act;
    Listas l;
    int32_t prestamo = 0;
    ado::Recordset cuota, asientos;
    bool susp_int = false, susp_cap = false;
    double no_codif = 0, no_codif_sus = 0, intven = 0, intmor = 0, capven = 0, capmor = 0;

    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        prueba::Prestamo p;
        prestamo = prueba::Inserta_Prestamo(e, p);
        prueba::Cuota(e, prestamo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, DINTECUOT, MORACUOT",
                      "1, 1, 'P', 'A', '01/15/2026', 500, 0, 0");
        pre.PRE_DCUO = 15;
        pre.PRE_FPAG = "M";
        pre.PRE_SUCU = 1;
        pre.PRE_TACU = "T";
        pre.PRE_OCUO = 12;
        pre.PRE_FINI = vb::Variant(std::string("15/12/2025"));
        int n = 100;
        for (vb::Variant* c : {&pre.TIP_COR1, &pre.TIP_COR2, &pre.TIP_COR3, &pre.TIP_INT1, &pre.TIP_INT2, &pre.TIP_INT3,
                               &pre.TIP_COM1, &pre.TIP_COM2, &pre.TIP_COM3, &pre.TIP_MOR1, &pre.TIP_MOR2, &pre.TIP_MOR3,
                               &pre.TIP_DEV1, &pre.TIP_DEV2, &pre.TIP_DEV3, &pre.TIP_DVM1, &pre.TIP_DVM2, &pre.TIP_DVM3,
                               &pre.TIP_PRIN, &pre.TIP_PRID, &pre.TIP_PRII, &pre.TIP_ORI1, &pre.TIP_ORI2,
                               &pre.TIP_PRMN, &pre.TIP_PRMD, &pre.TIP_ORM1, &pre.TIP_ORM2})
            *c = vb::Variant(++n);
        conf.CEMP_METO = "D";
        conf.CEMP_TMES = "C";
        conf.CEMP_MDEV = 1;
        conf.CEMP_PMEI = 13;
        conf.CEMP_PMEF = 60;
        Rutinas::Acceso_Datos(cuota, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(prestamo));
        Rutinas::Acceso_Datos(asientos, "SELECT * FROM TPRASIE WHERE 1 = 0");
    }
    void Devengo(double monto, const char* tipo, double mora = 0) {
        e.srv.Exec("INSERT INTO PR_DEVE (CODIEMPR, CODIPRES, CODICUOT, FECHINIC, FECHDEVE, MONTDEVE, MONTMORA, OTROCARG, "
                   "TIPOPROC, CUOTDESM, INGRINTE, INGRRECO) VALUES (1, " + std::to_string(prestamo) + ", " +
                   cuota("CODICUOT").Value().ToString() + ", '12/15/2025', '01/15/2026', " + std::to_string(monto) +
                   ", " + std::to_string(mora) + ", 0, '" + tipo + "', 'N', 0, 0)");
    }
    void Interes(double monto, const std::string& fecha, bool revierte = false, bool castigo = false) {
        act.Distribuye_Cuentas(1, cuota, conf, pre, l.Lcuen, monto, "INTECUOT", fecha, l.Lsucu, &l.Lotcu, 1, susp_int,
                               false, castigo, no_codif, revierte, no_codif_sus, false, 5, asientos, intven, intmor);
    }
    int C(const vb::Variant& v) { return static_cast<int>(v.ToLong()); }
};

TEST_F(Metodo, InteresPorEdadDeLaCuota) {
    struct Caso { const char* fecha; Lineas esperado; double mor, ven; bool susp; };
    const Caso casos[] = {
        {"14/02/2026", {{C(pre.TIP_DEV1), -60}, {C(pre.TIP_INT1), -40}}, 0, 0, false},
        {"15/03/2026", {{C(pre.TIP_DEV2), -60}, {C(pre.TIP_INT2), -40}}, 60, 0, false},
        {"15/05/2026",
         {{C(pre.TIP_DEV3), -60}, {C(pre.TIP_INT3), -40}, {C(pre.TIP_PRIN), 60}, {C(pre.TIP_PRID), -60}}, 0, 60, true},
    };
    Devengo(60, "D");
    for (const auto& c : casos) {
        l.Lcuen.Clear();
        susp_int = false;
        intmor = intven = 0;
        Interes(100, c.fecha);
        EXPECT_EQ(De(l.Lcuen), c.esperado) << c.fecha;
        EXPECT_DOUBLE_EQ(Suma(De(l.Lcuen)) + 100, 0) << c.fecha;
        EXPECT_DOUBLE_EQ(intmor, c.mor) << c.fecha;
        EXPECT_DOUBLE_EQ(intven, c.ven) << c.fecha;
        EXPECT_EQ(susp_int, c.susp) << c.fecha;
    }
    const auto r = e.srv.Rows("SELECT PAGIDEVE, PAGISUSP, PAGIINGR FROM TPRACDE WHERE NUMEMAQU = 5");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0][0].ToDouble(), 60);
    EXPECT_DOUBLE_EQ(r[0][2].ToDouble(), 40);
}

TEST_F(Metodo, InteresEnSuspensoSeReconoceAlCobrarlo) {
    Devengo(50, "D");
    Devengo(30, "S");
    Interes(100, "15/05/2026", true);
    const Lineas esperado = {{C(pre.TIP_INT1), -30}, {C(pre.TIP_DEV1), 30}, {C(pre.TIP_DEV1), -30},
                             {C(pre.TIP_DEV3), -50}, {C(pre.TIP_INT3), -20}, {C(pre.TIP_PRIN), 50},
                             {C(pre.TIP_PRID), -50}, {C(pre.TIP_ORI1), -30}, {C(pre.TIP_ORI2), 30}};
    EXPECT_EQ(De(l.Lcuen), esperado);
    EXPECT_DOUBLE_EQ(Suma(De(l.Lcuen)) + 100, 0);
    const auto r = e.srv.Rows("SELECT INTEDEVE90MAS, INTEDEVE FROM TPRASIE WHERE NUMEMAQU = 5");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0][0].ToDouble(), 30);
    // Without bringing it back the suspended part is left for the caller.
    l.Lcuen.Clear();
    susp_int = false;
    Interes(100, "15/05/2026");
    EXPECT_DOUBLE_EQ(no_codif_sus, 30);
    EXPECT_DOUBLE_EQ(Suma(De(l.Lcuen)) + 100 - 30, 0);
}

TEST_F(Metodo, CastigadoYMetodoDistinto) {
    Devengo(60, "D");
    Interes(100, "14/02/2026", false, true);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_DEV1), -60}}));
    EXPECT_DOUBLE_EQ(no_codif, 40);
    l.Lcuen.Clear();
    conf.CEMP_METO = "P";
    Interes(100, "14/02/2026");
    EXPECT_EQ(l.Lcuen.ListCount(), 0);
}

TEST_F(Metodo, MoraSinDevengoVaAlIngresoDeSuEdad) {
    conf.CEMP_MDEV = 0;
    Devengo(0, "D", 25);
    const std::pair<const char*, int> casos[] = {{"14/02/2026", C(pre.TIP_MOR1)}, {"16/02/2026", C(pre.TIP_MOR2)},
                                                 {"16/04/2026", C(pre.TIP_MOR3)}};
    for (const auto& [fecha, cuenta] : casos) {
        l.Lcuen.Clear();
        double m = 25;
        act.Distribuye_CuentasMora(1, cuota, conf, pre, l.Lcuen, m, fecha, l.Lsucu, &l.Lotcu, 1, susp_int, false, false,
                                   no_codif, false, 5, asientos);
        EXPECT_EQ(De(l.Lcuen), (Lineas{{cuenta, -25}})) << fecha;
    }
}

TEST_F(Metodo, CapitalPorLimitesDeEdad) {
    struct Caso { const char* fecha; int cuenta; bool susp; double mor, ven; };
    const Caso casos[] = {{"15/02/2026", C(pre.TIP_COR1), false, 0, 0},   // 30 days
                          {"16/02/2026", C(pre.TIP_COR2), false, 500, 0}, // 31
                          {"15/04/2026", C(pre.TIP_COR2), false, 500, 0}, // 90
                          {"16/04/2026", C(pre.TIP_COR3), true, 0, 500}}; // 91
    for (const auto& c : casos) {
        l.Lcuen.Clear();
        susp_cap = false;
        capmor = capven = 0;
        double capital = 500;
        std::string ref;
        act.Distribuye_Capital(1, cuota, conf, pre, l.Lcuen, capital, c.fecha, l.Lsucu, susp_cap, capven, capmor,
                               &l.Lotcu, ref, 1);
        EXPECT_EQ(De(l.Lcuen), (Lineas{{c.cuenta, -500}})) << c.fecha;
        EXPECT_EQ(susp_cap, c.susp) << c.fecha;
        EXPECT_DOUBLE_EQ(capmor, c.mor) << c.fecha;
        EXPECT_DOUBLE_EQ(capven, c.ven) << c.fecha;
    }
    // Once the capital is in suspense a current instalment follows it to set 3;
    // under the whole-loan method "S" it does not.
    l.Lcuen.Clear();
    double capital = 500;
    std::string ref;
    act.Distribuye_Capital(1, cuota, conf, pre, l.Lcuen, capital, "20/01/2026", l.Lsucu, susp_cap, capven, capmor,
                           &l.Lotcu, ref, 1);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_COR3), -500}}));
    conf.CEMP_METO_SUS_CAP = "S";
    l.Lcuen.Clear();
    ref.clear();
    act.Distribuye_Capital(1, cuota, conf, pre, l.Lcuen, capital, "20/01/2026", l.Lsucu, susp_cap, capven, capmor,
                           &l.Lotcu, ref, 1);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_COR1), -500}}));
}

// A collection laid over the instalment books each component as it is
// applied: capital by the instalment's age, interest accrued then income; a
// written-off loan books nothing here, and nothing is booked without lists.
TEST_F(Metodo, CobroAplicadoAsientaCadaComponente) {
    e.srv.Exec("UPDATE PR_PRTA SET ACUMMORA = 25, DCAPICUOT = 0, MORACUOT = 0");
    conf.CEMP_MDEV = 0;
    Devengo(0, "D", 25);
    conf.CEMP_FECH = "14/02/2026";
    struct Caso {
        const char* nombre;
        bool listas;
        int32_t castigado;
        Lineas esperado;
    };
    const Caso casos[] = {
        {"vigente", true, 0, {{C(pre.TIP_COR1), -500}, {C(pre.TIP_MOR1), -25}}},
        {"castigado", true, 1, {}},
        {"sin listas", false, 0, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        l.Lcuen.Clear();
        pre.PRE_CAST = k.castigado;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(prestamo));
        rs.ActiveConnection(ado::Connection());
        forms::ListBox Lcuot{nullptr, "Lcuot"}, Ldeta{nullptr, "Ldeta"};
        Lcuot.MultiSelect(1);
        Lcuot.AddItem(Pad("1", 100) + Pad(rs("CODICUOT").Value().ToString(), 10));
        Lcuot.Selected(0, true);
        TConPre2::Cobro_Tabla c;
        c.DEBCREn = 500;
        c.MORACTn = 25;
        c.Fecdoc = "14/02/2026";
        c.NUMEMAQU = 5;
        if (k.listas) {
            c.Lcuen = &l.Lcuen;
            c.Lsucu = &l.Lsucu;
            c.Lotcu = &l.Lotcu;
        }
        act.Actividad_TablaActual(1, rs, Lcuot, Ldeta, pre, conf, "CO", c);
        EXPECT_EQ(Ldeta.ListCount(), 1);
        EXPECT_EQ(De(l.Lcuen), k.esperado);
        if (!k.esperado.empty()) EXPECT_DOUBLE_EQ(Suma(De(l.Lcuen)) + 525, 0);
    }
}

TEST_F(Metodo, DescuentosReducenElIngreso) {
    Devengo(60, "D");
    Interes(100, "14/02/2026");
    act.Distribuye_CuentasDesc(1, cuota, conf, pre, l.Lcuen, 10, 0, 0, "14/02/2026", l.Lsucu, 1);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_DEV1), -60}, {C(pre.TIP_INT1), -30}}));
    Devengo(5, "S");
    act.Distribuye_CuentasDesc(1, cuota, conf, pre, l.Lcuen, 0, 0, 4, "14/02/2026", l.Lsucu, 1);
    EXPECT_EQ(De(l.Lcuen).back(), std::make_pair(C(pre.TIP_MOR3), 4.0));
}

TEST_F(Metodo, MetodoPCSegunElDevengoDelMesAnterior) {
    double pagado = 0, no_codif_pc = 0, vencido = 0;
    auto interes = [&](double m, const char* fecha) {
        act.ContabilizaIntereses_Distribuye_Cuentas(1, cuota, conf, pre, l.Lcuen, l.Lsucu, &l.Lotcu, fecha, 1, m,
                                                    "INTECUOT", pagado, false, no_codif_pc, false);
    };
    interes(100, "20/03/2026");  // method "D": nothing here
    EXPECT_EQ(l.Lcuen.ListCount(), 0);
    conf.CEMP_METO = "PC";
    interes(100, "20/03/2026");  // no accrual rows: not accrued
    double di = 10, dc = 0, dm = 0;
    act.ContabilizaIntereses_Distribuye_CuentasDesc(1, cuota, conf, pre, l.Lcuen, l.Lsucu, "20/03/2026", 1, di, dc, dm);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_INT1), -90}}));
    l.Lcuen.Clear();
    Devengo(60, "D");
    interes(100, "20/03/2026");
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_INT2), -100}, {C(pre.TIP_ORI1), -100}, {C(pre.TIP_ORI2), 100}}));
    EXPECT_DOUBLE_EQ(pagado, 100);
    act.ContabilizaIntereses_Distribuye_CuentasDesc(1, cuota, conf, pre, l.Lcuen, l.Lsucu, "20/03/2026", 1, di, dc, dm);
    EXPECT_EQ(De(l.Lcuen).back(), std::make_pair(C(pre.TIP_INT2), 10.0));
    // Capital due 15/01: overdue once January has closed.
    l.Lcuen.Clear();
    act.ContabilizaIntereses_Distribuye_Capital(1, cuota, conf, pre, l.Lcuen, l.Lsucu, &l.Lotcu, "05/02/2026", 1, 500,
                                                vencido);
    act.ContabilizaIntereses_Distribuye_Capital(1, cuota, conf, pre, l.Lcuen, l.Lsucu, &l.Lotcu, "05/01/2026", 1, 200,
                                                vencido);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_COR2), -500}, {C(pre.TIP_COR1), -200}}));
    EXPECT_DOUBLE_EQ(vencido, 500);
}

// The one-pass receipt lines: age of the oldest instalment paid, tax
// included, accounts shared, debit notes, write-off recovery, credit notes.
struct Recibo : Metodo {
    forms::ListBox Lcuot{nullptr, "Lcuot"};
    double capven = 0, capmor = 0, intven = 0, intmor = 0, impuesto = 0, segu = 0, cap = 0, otr = 0, prog = 0,
           no_codif = 0;
    bool nc = false, reneg = false;
    bool Lineas_De(double mora, double inte, double comi, double capital, const std::string& fecha,
                   const std::string& tipo = "CO", double tasa = 0) {
        conf.CEMP_METO = "P";
        conf.CEMP_IMIN = tasa > 0 ? 1 : 0;
        conf.CEMP_TAIM = tasa;
        l.Lcuen.Clear();
        return !act.Busca_Cuentas(1, prestamo, fecha, pre, conf, l.Lcuen, l.Lsucu, mora, inte, comi, capital, 1, capven,
                                  capmor, intven, intmor, 0, vb::Variant(900), impuesto, tipo, &Lcuot, segu, cap, otr,
                                  prog, nc, no_codif, false, reneg, 1)
                    .IsEmpty();
    }
};

TEST_F(Recibo, EdadDeLaCuotaMasViejaEnPasosDeTreinta) {
    Lcuot.AddItem("  1 10/03/2026");
    const std::pair<const char*, int> casos[] = {
        {"08/04/2026", C(pre.TIP_INT1)}, {"09/04/2026", C(pre.TIP_INT2)}, {"08/06/2026", C(pre.TIP_INT3)}};
    for (const auto& [fecha, cuenta] : casos) {
        ASSERT_TRUE(Lineas_De(0, 50, 0, 0, fecha)) << fecha;
        EXPECT_EQ(De(l.Lcuen), (Lineas{{cuenta, -50}})) << fecha;
    }
    EXPECT_DOUBLE_EQ(intven, 50);
}

TEST_F(Recibo, ImpuestoMoraSinCuentaYNotaDeDebito) {
    Lcuot.AddItem("  1 10/03/2026");
    ASSERT_TRUE(Lineas_De(0, 118, 0, 0, "01/04/2026", "CO", 18));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_INT1), -100}, {900, -18}}));
    pre.TIP_MOR1 = vb::Variant(vb::Null);
    ASSERT_TRUE(Lineas_De(7, 20, 0, 500, "01/04/2026", "ND"));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_COR1), 500}, {C(pre.TIP_INT1), -27}}));
    // Credit note: only the capital and the tax get lines.
    nc = true;
    ASSERT_TRUE(Lineas_De(7, 118, 0, 300, "01/04/2026", "CO", 18));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_COR1), -300}, {900, -18}}));
    EXPECT_DOUBLE_EQ(no_codif, 107);
}

TEST_F(Recibo, RecuperacionDeUnPrestamoCastigado) {
    pre.TIP_CASC = vb::Variant(701);
    pre.TIP_CAS1 = vb::Variant(702);
    pre.TIP_CAS2 = vb::Variant(703);
    e.srv.Exec("INSERT INTO PR_CAST (CODIPRES, BALAPRES, PAGOCAPI, MONTADIC, PAGOADIC) VALUES (1, 900, 300, 0, 0)");
    pre.PRE_CAST = static_cast<int32_t>(e.srv.Value("SELECT MAX(CODICAST) FROM PR_CAST").ToLong());
    Lcuot.AddItem("  1 10/03/2026");
    ASSERT_TRUE(Lineas_De(0, 0, 0, 1000, "01/04/2026"));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{701, -1000}, {702, -600}, {703, 600}}));
    EXPECT_DOUBLE_EQ(cap, 600);
}

TEST_F(Recibo, SinListaCuentaDesdeElUltimoPago) {
    // No payment activity: the receipt cannot be coded.
    EXPECT_FALSE(Lineas_De(0, 50, 0, 0, "01/04/2026", "CO"));
    e.srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, TIPOACTI, ESTAACTI) VALUES (1, " +
               std::to_string(prestamo) + ", '01/20/2026', 'CO', 'A')");
    ASSERT_TRUE(Lineas_De(0, 50, 0, 0, "01/04/2026", "CO"));
    // Next due date 15/02, April: two months late.
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_INT2), -50}}));
}

TEST_F(Metodo, ConceptoAdicionalDeLaCuota) {
    e.srv.Exec("INSERT INTO GE_CONC (CODIEMPR, IDENCONC, CUENCONC, CUENCXCC) VALUES (1, 'SEG', 0, 950)");
    const std::string c = cuota("CODICUOT").Value().ToString();
    e.srv.Exec("UPDATE PR_PRTA SET OTROCUOT = 30, DOTROCUOT = 0 WHERE CODICUOT = " + c);
    e.srv.Exec("INSERT INTO PR_CUAD (CODICUOT, CODIPRES, CUADCOCO) VALUES (" + c + ", " + std::to_string(prestamo) +
               ", " + e.srv.Value("SELECT MAX(CODICONC) FROM GE_CONC").ToString() + ")");
    double m = 50;
    act.Codifica_OtrosCargosAdicional(m, std::stoi(c), l.Lcuen, l.Lsucu, 1, "CO", pre, false, 1);
    EXPECT_DOUBLE_EQ(m, 20);
    m = 50;
    act.Codifica_OtrosCargosAdicional(m, std::stoi(c), l.Lcuen, l.Lsucu, 1, "ND", pre, false, 1);
    m = 50;
    act.Codifica_OtrosCargosAdicional(m, std::stoi(c), l.Lcuen, l.Lsucu, 1, "CO", pre, true, 1);
    EXPECT_DOUBLE_EQ(m, 20);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{950, -30}, {950, 30}}));
    e.srv.Exec("UPDATE GE_CONC SET CUENCXCC = 0");
    m = 10;
    act.Codifica_OtrosCargosAdicional(m, std::stoi(c), l.Lcuen, l.Lsucu, 1, "CO", pre, false, 1);
    EXPECT_EQ(De(l.Lcuen).back(), std::make_pair(C(pre.TIP_INT1), -10.0));
}

TEST_F(Metodo, InstantaneaDelDevengoAntesDelCobro) {
    e.srv.Exec("UPDATE PR_PRTA SET FINICALC = '12/15/2025', DCAPICUOT = 0");
    Devengo(60, "D");
    Devengo(20, "S");
    struct Caso { const char* fecha; const char* cubeta; double r1, r2, r3; };
    const Caso casos[] = {{"15/02/2026", "0130", 100000, 0, 0},
                          {"16/02/2026", "3160", 99500, 500, 0},
                          {"15/04/2026", "6190", 99500, 500, 0},
                          {"16/04/2026", "90MAS", 0, 0, 100000}};
    int32_t numemaqu = 40;
    for (const auto& c : casos) {
        ++numemaqu;
        ASSERT_TRUE(act.Devengo_Prepara_Linea_Actividad(prestamo, numemaqu, c.fecha, 1, "CO", false, "", 0)) << c.fecha;
        const auto r = e.srv.Rows("SELECT INTEDEVE" + std::string(c.cubeta) + ", INTESUSP" + c.cubeta +
                                  ", MONTCAPI_RAN1, MONTCAPI_RAN2, MONTCAPI_RAN3, TIPOACTI, LINEA FROM TPRDEVX "
                                  "WHERE NUMEMAQU = " + std::to_string(numemaqu));
        ASSERT_EQ(r.size(), 1u) << c.fecha;
        EXPECT_DOUBLE_EQ(r[0][0].ToDouble(), 60) << c.fecha;
        EXPECT_DOUBLE_EQ(r[0][1].ToDouble(), 20) << c.fecha;
        EXPECT_DOUBLE_EQ(r[0][2].ToDouble(), c.r1) << c.fecha;
        EXPECT_DOUBLE_EQ(r[0][3].ToDouble(), c.r2) << c.fecha;
        EXPECT_DOUBLE_EQ(r[0][4].ToDouble(), c.r3) << c.fecha;
        EXPECT_EQ(r[0][5].ToString(), "CO");
        EXPECT_EQ(r[0][6].ToLong(), 1);
    }
    // Posted interest payments consume the accrued amount first.
    e.srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, TIPOACTI, ESTAACTI) VALUES (1, " +
               std::to_string(prestamo) + ", '02/01/2026', 'CO', 'A')");
    e.srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGOINTE, PAGOCOMI) VALUES (" +
               e.srv.Value("SELECT MAX(CODIACTI) FROM PR_ACTI").ToString() + ", " + std::to_string(prestamo) + ", " +
               cuota("CODICUOT").Value().ToString() + ", 50, 15)");
    ASSERT_TRUE(act.Devengo_Prepara_Linea_Actividad(prestamo, 90, "15/02/2026", 1, "CO", false, "", 0));
    const auto r = e.srv.Rows("SELECT INTEDEVE0130, INTESUSP0130 FROM TPRDEVX WHERE NUMEMAQU = 90");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0][0].ToDouble(), 0);
    EXPECT_DOUBLE_EQ(r[0][1].ToDouble(), 15);
    // Whole-loan method "S" with the oldest instalment 45 days late: the whole balance in range 2.
    ASSERT_TRUE(act.Devengo_Prepara_Linea_Actividad(prestamo, 91, "02/03/2026", 1, "CO", false, "S", 0));
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT MONTCAPI_RAN2 FROM TPRDEVX WHERE NUMEMAQU = 91").ToDouble(), 100000);
}

// Six instalments of 500 from 15/01/2026; the receipt of 20/05/2026 pays the
// first two (125 and 95 days late), leaving the third 65 days late.
struct Reposicion : Metodo {
    forms::ListBox detalle{nullptr, "Ldetalle"};
    std::vector<int32_t> cuotas;
    void SetUp() override {
        Metodo::SetUp();
        e.srv.Exec("DELETE FROM PR_PRTA");
        e.srv.Exec("UPDATE PR_PRES SET BALAACTU = 3000");
        const char* fechas[] = {"01/15/2026", "02/15/2026", "03/15/2026", "04/15/2026", "05/15/2026", "06/15/2026"};
        const char* inicios[] = {"12/15/2025", "01/15/2026", "02/15/2026", "03/15/2026", "04/15/2026", "05/15/2026"};
        for (int i = 0; i < 6; ++i) {
            prueba::Cuota(e, prestamo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, FINICALC, CAPICUOT, INTECUOT, "
                                       "DCAPICUOT, DINTECUOT, MORACUOT, DOTROCUOT",
                          std::to_string(i + 1) + ", " + std::to_string(i + 1) + ", 'P', 'A', '" + fechas[i] + "', '" +
                              inicios[i] + "', 500, 100, 0, 0, 0, 0");
            cuotas.push_back(static_cast<int32_t>(e.srv.Value("SELECT MAX(CODICUOT) FROM PR_PRTA").ToLong()));
        }
        conf.CEMP_FECH = "20/05/2026";
    }
    void Paga(int n) {
        for (int i = 0; i < n; ++i) {
            std::string l = Pad(std::to_string(cuotas[i]), 10) + Pad("500", 20) + Pad("0", 10) + Pad("100", 10);
            detalle.AddItem(l);
        }
    }
    // An accrual row of the work copy (and of the live rows).
    void Fila(int cuota, const char* fecha, double monto, const char* tipo, bool copia_trabajo = true) {
        for (const char* t : {"PR_DEVE", "TPRDEVE2"}) {
            if (!copia_trabajo && std::string(t) == "TPRDEVE2") continue;
            const bool copia = std::string(t) == "TPRDEVE2";
            e.srv.Exec(std::string("INSERT INTO ") + t + " (" + (copia ? "CODIDEVE, NUMEMAQU, " : "") +
                       "CODIEMPR, CODIPRES, CODICUOT, FECHINIC, FECHDEVE, MONTDEVE, MONTMORA, OTROCARG, TIPOPROC, "
                       "CUOTDESM, INGRINTE, INGRRECO) VALUES (" +
                       (copia ? std::to_string(100 + cuota) + ", 7, " : "") + "1, " + std::to_string(prestamo) + ", " +
                       std::to_string(cuotas[cuota]) + ", '" + fecha + "', '" + fecha + "', " + std::to_string(monto) +
                       ", 0, 0, '" + tipo + "', 'N', 0, 0)");
        }
    }
};

TEST_F(Reposicion, CapitalVuelveDelTramoTresAlVigenteYVencido) {
    Paga(2);
    double factor = 0;
    act.Reposicion_Capital(1, prestamo, pre, conf, l.Lcuen, "20/05/2026", l.Lsucu, 0, 0, 0, 1000, 7, &detalle, 125,
                           factor);
    EXPECT_DOUBLE_EQ(factor, 1);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_COR3), -2000}, {C(pre.TIP_COR1), 1000}, {C(pre.TIP_COR2), 1000}}));
    EXPECT_DOUBLE_EQ(pre.PRE_BALA, 2000);
    EXPECT_EQ(e.srv.Value("SELECT ESTACUOT FROM TPRPRTA2 WHERE NUMEMAQU = 7 AND CODICUOT = " +
                          std::to_string(cuotas[0])).ToString(), "C");
    // Paying only the first leaves one 95 days late: the capital stays in set 3.
    l.Lcuen.Clear();
    detalle.Clear();
    Paga(1);
    act.Reposicion_Capital(1, prestamo, pre, conf, l.Lcuen, "20/05/2026", l.Lsucu, 0, 0, 0, 500, 7, &detalle, 125,
                           factor);
    EXPECT_EQ(l.Lcuen.ListCount(), 0);
    // Another method than "D": nothing.
    conf.CEMP_METO = "PC";
    detalle.Clear();
    Paga(2);
    act.Reposicion_Capital(1, prestamo, pre, conf, l.Lcuen, "20/05/2026", l.Lsucu, 0, 0, 0, 1000, 7, &detalle, 125,
                           factor);
    EXPECT_EQ(l.Lcuen.ListCount(), 0);
}

TEST_F(Reposicion, InteresesDevengadosYSuspendidosVuelvenASuTramo) {
    Fila(0, "01/15/2026", 25, "S");   // paid off by the receipt: staged as reinstated
    Fila(2, "03/15/2026", 40, "S");   // 65 days: recognised into set 2
    Fila(3, "04/15/2026", 30, "D");   // 35 days: accrued, back to set 2
    Fila(4, "05/15/2026", 10, "S");   // 5 days: recognised into set 1
    Paga(2);
    act.Reposicion_Intereses(1, prestamo, pre, conf, l.Lcuen, "20/05/2026", l.Lsucu, 0, 0, 0, 1000, 7, &detalle, 1);
    const Lineas esperado = {{C(pre.TIP_DEV3), -30}, {C(pre.TIP_DEV2), 30},  {C(pre.TIP_PRIN), 30},
                             {C(pre.TIP_PRID), -30}, {C(pre.TIP_INT1), -10}, {C(pre.TIP_DEV1), 10},
                             {C(pre.TIP_INT2), -40}, {C(pre.TIP_DEV2), 40},  {C(pre.TIP_ORI1), -50},
                             {C(pre.TIP_ORI2), 50}};
    const Lineas hay = De(l.Lcuen);
    // DEV2 receives twice with the same sign: one merged line of 70.
    EXPECT_EQ(hay, (Lineas{{C(pre.TIP_DEV3), -30}, {C(pre.TIP_DEV2), 70}, {C(pre.TIP_PRIN), 30},
                           {C(pre.TIP_PRID), -30}, {C(pre.TIP_INT1), -10}, {C(pre.TIP_DEV1), 10},
                           {C(pre.TIP_INT2), -40}, {C(pre.TIP_ORI1), -50}, {C(pre.TIP_ORI2), 50}}));
    EXPECT_DOUBLE_EQ(Suma(hay), Suma(esperado));
    EXPECT_DOUBLE_EQ(Suma(hay), 0);
    const auto r = e.srv.Rows("SELECT INTEDEVE, INTEDEVE3190, INTEDEVE90MAS FROM TPRASIE WHERE NUMEMAQU = 7");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0][0].ToDouble(), 10);
    EXPECT_DOUBLE_EQ(r[0][1].ToDouble(), 40);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRDEVE WHERE NUMEMAQU = 7 AND TIPOREGI = 'DV'").ToLong(), 3);
}

// A receipt reads the loan's accrual rows as they stand, whatever an earlier
// operation of the same work number left in the work copy.
TEST_F(Reposicion, InteresesLeenElDevengoDelPrestamo) {
    Fila(2, "03/15/2026", 40, "S", false);
    e.srv.Exec("INSERT INTO TPRDEVE2 (CODIDEVE, NUMEMAQU, CODIEMPR, CODIPRES, CODICUOT, FECHDEVE, MONTDEVE, TIPOPROC, "
               "CUOTDESM) VALUES (999, 7, 1, " + std::to_string(prestamo) + ", " + std::to_string(cuotas[3]) +
               ", '04/15/2026', 30, 'D', 'N')");
    Paga(2);
    act.Reposicion_Intereses(1, prestamo, pre, conf, l.Lcuen, "20/05/2026", l.Lsucu, 0, 0, 0, 1000, 7, &detalle, 1);
    EXPECT_EQ(De(l.Lcuen), (Lineas{{C(pre.TIP_INT2), -40}, {C(pre.TIP_DEV2), 40}, {C(pre.TIP_ORI1), -40}, {C(pre.TIP_ORI2), 40}}));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRDEVE2 WHERE NUMEMAQU = 7 AND CODIDEVE = 999").ToLong(), 0);
}

struct Seguros : Metodo {
    double administrado = 0;
    void Conjunto(const char* tipo, const std::string& filas) {
        e.srv.Exec("INSERT INTO PR_PRHS (CODIPRES, TIPOREGI, CUOTINIC) VALUES (" + std::to_string(prestamo) + ", '" +
                   tipo + "', 1)");
        const std::string h = e.srv.Value("SELECT MAX(CODIHISE) FROM PR_PRHS").ToString();
        e.srv.Exec("INSERT INTO PR_PRSE (CODIHISE, CODITISE, CODIEMSE, MONTSEGU, HASTCUOT) VALUES " + filas);
        e.srv.Exec("UPDATE PR_PRSE SET CODIHISE = " + h + " WHERE CODIHISE = 0");
    }
    bool Seguro(double monto, bool vencida = true, bool nc = false) {
        return act.Distribuye_CuentasSegu(1, cuota, monto, pre, conf, l.Lcuen, l.Lsucu, nc, no_codif, false, 1, 5,
                                          false, administrado, vencida);
    }
};

TEST_F(Seguros, PartesProporcionalesYSuDiferencia) {
    e.srv.Exec("INSERT INTO PR_TISE (DESCTISE, SEGUPORC, SEGUADMI) VALUES ('VIDA', 1, 1), ('INCENDIO', 1, 0)");
    e.srv.Exec("INSERT INTO PR_EMSE (DESCEMSE, CUENEMSE) VALUES ('ASEG A', 801), ('ASEG B', 802)");
    Conjunto("S", "(0, 1, 1, 30, 0), (0, 2, 2, 70, 0)");
    ASSERT_TRUE(Seguro(50));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{801, -15}, {802, -35}}));
    EXPECT_DOUBLE_EQ(administrado, 15);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_PR_DPSC WHERE NUMEMAQU = 5 AND TIPOREGI = 'S'").ToLong(), 2);
    e.srv.Exec("UPDATE PR_PRSE SET MONTSEGU = 33.33");
    l.Lcuen.Clear();
    ASSERT_TRUE(Seguro(66.67));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{801, -33.34}, {802, -33.34}, {802, 0.01}}));
    // A credit note before the instalment is due codes nothing.
    l.Lcuen.Clear();
    ASSERT_TRUE(Seguro(20, false, true));
    EXPECT_EQ(l.Lcuen.ListCount(), 0);
    EXPECT_DOUBLE_EQ(no_codif, 20);
}

TEST_F(Seguros, CargosVigentesYFondoDeCustodia) {
    e.srv.Exec("INSERT INTO PR_TISE (DESCTISE, FONDCUST, CIERMENS) VALUES ('GASTOS', 0, 0), ('FONDO', 1, 1)");
    e.srv.Exec("INSERT INTO PR_EMSE (DESCEMSE, CUENEMSE, CUENFOCU) VALUES ('PROV A', 811, NULL), ('PROV B', 812, 813)");
    Conjunto("C", "(0, 1, 1, 10, 0), (0, 2, 2, 10, 0)");
    ado::Recordset rs;
    auto cargos = [&](double m) {
        return act.Distribuye_CuentasCargos(1, cuota, m, pre, conf, l.Lcuen, l.Lsucu, false, no_codif, false, 1, 5,
                                            false, false, false, "14/02/2026", &l.Lotcu, asientos);
    };
    ASSERT_TRUE(cargos(20));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{811, -10}, {813, -10}}));
    // Once the custody fund was closed for the instalment, the provider's account.
    e.srv.Exec("INSERT INTO PR_FOCU (CODIPRES, CODICUOT, ESTAFOCU, TIPOOPER) VALUES (" + std::to_string(prestamo) +
               ", " + cuota("CODICUOT").Value().ToString() + ", 'A', 'C')");
    // A charge that ended before this instalment takes no part.
    e.srv.Exec("UPDATE PR_PRSE SET HASTCUOT = 0 WHERE CODITISE = 2");
    e.srv.Exec("UPDATE PR_PRTA SET SECUPAGO = 7");
    e.srv.Exec("UPDATE PR_PRSE SET HASTCUOT = 6 WHERE CODITISE = 1");
    cuota.Requery();
    l.Lcuen.Clear();
    ASSERT_TRUE(cargos(10));
    EXPECT_EQ(De(l.Lcuen), (Lineas{{812, -10}}));
}

TEST_F(Metodo, IngresoDiferidoReconocidoPorCuotasCanceladas) {
    fixture::Inserta_Con_Codigos(e.srv, "CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN, TITUCUEN, CANTSUBC",
                                 "(1, 901, '2901', 'DIFERIDO A', 0, 0), (1, 902, '2902', 'DIFERIDO B', 0, 0), "
                                 "(1, 903, '2903', 'DIFERIDO C', 0, 0), (1, 910, '4910', 'COMISIONES', 0, 0)");
    e.srv.Exec("INSERT INTO PR_TIDE (CODIEMPR, IDENTIDE, DESCTIDE, CUENPRED, CUENINGR) VALUES (1, 'CIE', 'CIERRE', 0, 910)");
    const std::string tipo = e.srv.Value("SELECT MAX(CODITIDE) FROM PR_TIDE").ToString();
    e.srv.Exec("INSERT INTO PR_TIDC (CODIEMPR, CODITIDE, CODICUEN, PORCCUEN) VALUES (1, " + tipo + ", 901, 33.33), (1, " +
               tipo + ", 902, 33.33), (1, " + tipo + ", 903, 33.33)");
    e.srv.Exec("INSERT INTO PR_INDE (CODIPRES, CODITIDE, MONTDIFE, MONTPEND, ESTAINDE) VALUES (" +
               std::to_string(prestamo) + ", " + tipo + ", 10, 100, 'A')");
    forms::ListBox Ldeta{nullptr, "Ldeta"}, Ldecu0{nullptr, "a"}, Ldecu1{nullptr, "b"}, Ldato0{nullptr, "c"},
        Ldato1{nullptr, "d"};
    TConTra tra;
    double total = 0;
    auto lado = [&](int col) {
        double s = 0;
        for (int32_t i = 0; i < Ldeta.ListCount(); ++i) {
            const std::string t = Ldeta.List(i).substr(col - 1, 17);
            std::string limpio;
            for (char ch : t)
                if (ch != ',' && ch != ' ') limpio += ch;
            if (!limpio.empty()) s += std::stod(limpio);
        }
        return std::round(s * 100) / 100;
    };
    // Not the last instalments: three times the amount per instalment.
    ASSERT_TRUE(pre.Prestamo_IngresoDiferido_asientoContable(tra, 3, prestamo, 8, Ldeta, Ldecu0, Ldecu1, Ldato0, Ldato1,
                                                            "20/03/2026", total, 1));
    EXPECT_DOUBLE_EQ(total, 30);
    ASSERT_EQ(Ldeta.ListCount(), 4);
    EXPECT_DOUBLE_EQ(lado(55), 30);
    EXPECT_DOUBLE_EQ(lado(74), 30);
    EXPECT_EQ(e.srv.Value("SELECT COCUENDB FROM TPRIDMO WHERE NUMEMAQU = 8").ToString(), "901,902,903");
    // The last unpaid instalment takes all that is pending; 33.33 % three times
    // leaves the difference to the last share.
    Ldeta.Clear();
    total = 0;
    ASSERT_TRUE(pre.Prestamo_IngresoDiferido_asientoContable(tra, 1, prestamo, 8, Ldeta, Ldecu0, Ldecu1, Ldato0, Ldato1,
                                                            "20/03/2026", total, 1));
    EXPECT_DOUBLE_EQ(total, 100);
    EXPECT_DOUBLE_EQ(lado(55), 100);
    EXPECT_NE(Ldeta.List(2).find("33.34"), std::string::npos);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRIDMO WHERE NUMEMAQU = 8").ToLong(), 1);
    // The server records the staged movement and closes the record.
    ASSERT_TRUE(pre.Prestamo_IngresoDiferido(2, prestamo, 0, 0, 8, "20/03/2026", 77, 0));
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT MONTPEND FROM PR_INDE").ToDouble(), 0);
    EXPECT_EQ(e.srv.Value("SELECT ESTAINDE FROM PR_INDE").ToString(), "C");
    EXPECT_EQ(e.srv.Value("SELECT CODIACTI FROM PR_IDMO").ToLong(), 77);
    // Its reversal staged (negative) reopens the record with the amount pending again.
    e.srv.Exec("DELETE FROM TPRIDMO");
    e.srv.Exec("INSERT INTO TPRIDMO (NUMEMAQU, CODIINDE, MONTMOVI, CUOTCANC) SELECT 8, CODIINDE, -100, -1 FROM PR_INDE");
    ASSERT_TRUE(pre.Prestamo_IngresoDiferido(2, prestamo, 0, 0, 8, "25/03/2026", 78, 0));
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT MONTPEND FROM PR_INDE").ToDouble(), 100);
    EXPECT_EQ(e.srv.Value("SELECT ESTAINDE FROM PR_INDE").ToString(), "A");
    // The records of a loan opened from its application's deductions: only a
    // type spread over deferred accounts, and none the loan has already.
    e.srv.Exec("INSERT INTO PR_TIDE (CODIEMPR, IDENTIDE, DESCTIDE) VALUES (1, 'GAS', 'GASTOS')");
    const std::string otro = e.srv.Value("SELECT MAX(CODITIDE) FROM PR_TIDE").ToString();
    e.srv.Exec("INSERT INTO PR_SODE (CODIEMPR, CODISOLI, CODITIDE, MONTDESE) VALUES (1, 5, " + tipo + ", 250), (1, 5, " +
               otro + ", 80)");
    e.srv.Exec("DELETE FROM PR_INDE");
    for (int vez = 0; vez < 2; ++vez) ASSERT_TRUE(pre.Prestamo_IngresoDiferido(1, prestamo, 5, 0, 8, "", 0, 0));
    const auto abiertos = e.srv.Rows("SELECT CODITIDE, MONTDIFE, MONTPEND, ESTAINDE FROM PR_INDE");
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(abiertos[0][0].ToString(), tipo);
    EXPECT_DOUBLE_EQ(abiertos[0][1].ToDouble(), 250);
    EXPECT_DOUBLE_EQ(abiertos[0][2].ToDouble(), 250);
    EXPECT_EQ(abiertos[0][3].ToString(), "A");
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    EXPECT_FALSE(pre.Prestamo_IngresoDiferido(4, prestamo, 0, 0, 8, "", 0, 0));
    // No instalments cancelled: nothing staged or added.
    Ldeta.Clear();
    ASSERT_TRUE(pre.Prestamo_IngresoDiferido_asientoContable(tra, 0, prestamo, 8, Ldeta, Ldecu0, Ldecu1, Ldato0, Ldato1,
                                                            "20/03/2026", total, 1));
    EXPECT_EQ(Ldeta.ListCount(), 0);
}

TEST_F(Metodo, FechaDelMesSiguienteDelDevengo) {
    struct Caso { const char* desde; const char* dia; const char* forma; const char* esperado; };
    const Caso casos[] = {{"20/03/2026", "15", "M", "15/04/2026"}, {"10/03/2026", "15", "M", "15/03/2026"},
                          {"14/03/2026", "15", "M", "15/04/2026"}, {"31/01/2026", "31", "M", "28/02/2026"},
                          {"31/01/2028", "31", "M", "29/02/2028"}, {"28/02/2026", "10", "E", "28/03/2026"}};
    for (const auto& c : casos)
        EXPECT_EQ(act.Prestamo_FechaProximoMes(c.desde, c.dia, c.forma, false), c.esperado) << c.desde;
}

TEST_F(Metodo, RegistroDiarioAbrePeriodosYReconoceElAnticipo) {
    e.srv.Exec("UPDATE PR_PRTA SET FINICALC = '03/15/2026', FECHCUOT = '04/15/2026', ESTACUOT = 'A'");
    cuota.Requery();
    double interes = 90;
    act.Devengo_RegistraCuotaDiario(5, false, asientos, cuota, 1, prestamo, 1, vb::Variant(0), vb::Variant(1),
                                    vb::Variant(vb::Null), "20/05/2026", interes, 0, 4, "D", false, 15, "M", 0, 0,
                                    false, 0, 0, 0, 0, 0);
    const auto filas = e.srv.Rows("SELECT FECHINIC, FECHDEVE, MONTDEVE, MONTMORA FROM PR_DEVE ORDER BY CODIDEVE");
    ASSERT_EQ(filas.size(), 3u);
    const char* periodos[3][2] = {{"15/03/2026", "15/04/2026"}, {"15/04/2026", "15/05/2026"}, {"15/05/2026", "20/05/2026"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loans::Texto_Fecha(filas[i][0]), periodos[i][0]) << i;
        EXPECT_EQ(loans::Texto_Fecha(filas[i][1]), periodos[i][1]) << i;
        EXPECT_DOUBLE_EQ(filas[i][2].ToDouble(), i == 2 ? 90 : 0) << i;
    }
    EXPECT_DOUBLE_EQ(filas[2][3].ToDouble(), 4);
    // 35 days late: the day's accrual in the 31-90 columns.
    auto r = e.srv.Rows("SELECT INTEDEVE, INTEDEVE3190, MORADEVE3190 FROM TPRASIE WHERE NUMEMAQU = 5");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0][0].IsNull() || r[0][0].ToDouble() == 0);
    EXPECT_DOUBLE_EQ(r[0][1].ToDouble(), 90);
    EXPECT_DOUBLE_EQ(r[0][2].ToDouble(), 4);
    // Prepaid interest of 100 with 40 recognised: a new accrual of 25 is all
    // recognised; one of 70 recognises 60 and leaves 10 receivable.
    e.srv.Exec("UPDATE PR_DEVE SET INGRINTE = 100, INGRRECO = 40, MONTDEVE = 0");
    interes = 25;
    act.Devengo_RegistraCuotaDiario(5, false, asientos, cuota, 1, prestamo, 1, vb::Variant(0), vb::Variant(1),
                                    vb::Variant(vb::Null), "21/05/2026", interes, 0, 0, "D", false, 15, "M", 0, 0,
                                    false, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(interes, 0);
    e.srv.Exec("UPDATE PR_DEVE SET INGRINTE = 0, INGRRECO = 0 WHERE CODIDEVE < (SELECT MAX(CODIDEVE) FROM PR_DEVE)");
    e.srv.Exec("UPDATE PR_DEVE SET INGRINTE = 100, INGRRECO = 40, MONTDEVE = 0 WHERE CODIDEVE = (SELECT MAX(CODIDEVE) FROM PR_DEVE)");
    interes = 70;
    act.Devengo_RegistraCuotaDiario(5, false, asientos, cuota, 1, prestamo, 1, vb::Variant(0), vb::Variant(1),
                                    vb::Variant(vb::Null), "22/05/2026", interes, 0, 0, "D", false, 15, "M", 0, 0,
                                    false, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(interes, 10);
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT MONTDEVE FROM PR_DEVE WHERE CODIDEVE = (SELECT MAX(CODIDEVE) FROM PR_DEVE)").ToDouble(), 10);
    // A written-off loan changes no accrual row and posts zero amounts.
    const auto antes = e.srv.Value("SELECT COUNT(*) FROM PR_DEVE").ToLong();
    interes = 50;
    act.Devengo_RegistraCuotaDiario(6, false, asientos, cuota, 1, prestamo, 1, vb::Variant(0), vb::Variant(1),
                                    vb::Variant(vb::Null), "23/06/2026", interes, 0, 0, "D", true, 15, "M", 0, 0,
                                    false, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_DEVE").ToLong(), antes);
    r = e.srv.Rows("SELECT INTEDEVE, INTECALC FROM TPRASIE WHERE NUMEMAQU = 6");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0][0].ToDouble(), 0);
    EXPECT_DOUBLE_EQ(r[0][1].ToDouble(), 50);
}

TEST(CuentasDelPrestamo, CapitalPorEdadYSucursal) {
    prueba::Entorno e;
    Sesion::Codigo_Empresa = 1;
    e.srv.Exec("SET IDENTITY_INSERT PR_TIPO ON\nINSERT INTO PR_TIPO (CODITIPO, CODIEMPR, IDENTIPO, DESCTIPO, CODITIPR, "
               "DESCMONT, DIASPAGO, ESTATIPO, CANANTDE, PREFTCAL, CKADCOCK, DESEMPOS, VALIGARA) VALUES (7, 1, NULL, "
               "'CONSUMO', 4, 1, 15, 'A', 2.5, 'S', 12, 'texto', NULL)\nSET IDENTITY_INSERT PR_TIPO OFF");
    e.srv.Exec("INSERT INTO MO_TIPO (DESCMONE) VALUES ('PESOS')");
    e.srv.Exec("INSERT INTO PR_TIMO (CODITIPO, CODITIMO, PORCBALA, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, "
               "MINIINTE, MINICOMI, MINIMORA, PLAZMAXI, CONFMONT, CAPIVIGE, CAPIVEN1, CAPIVEN2, CAPIVIGEi, CAPIVEN2i) "
               "VALUES (7, 1, 40, 1, 30, 2, 5, 1, 10, 0, 0, 60, 'N', 301, 302, 303, 311, 313)");
    prueba::Prestamo p;
    p.extra_col = ", CODITIPO, CODITIMO, CUOTORIG, FECHVENC";
    p.extra_val = ", 7, 1, 12, '03/20/2026'";
    const int32_t prestamo = prueba::Inserta_Prestamo(e, p);
    TConPre pre;
    struct Caso { const char* acuerdo; const char* documento; const char* cuota; int cuenta, intercambio; };
    const Caso casos[] = {{"T", "10/04/2026", "15/01/2026", 301, 311},   // three months: set 1
                          {"T", "05/05/2026", "15/01/2026", 303, 313},   // four months: set 3
                          {"V", "25/03/2026", "15/01/2026", 301, 311},   // the maturity's month
                          {"V", "10/04/2026", "15/01/2026", 303, 313}};  // a month after it: 91 days
    for (const auto& c : casos) {
        e.srv.Exec(std::string("UPDATE PR_PRES SET TIPOACUE = '") + c.acuerdo + "'");
        vb::Variant cuenta, intercambio;
        std::string documento = c.documento, vence = c.cuota;
        ASSERT_TRUE(pre.Prestamo_BuscaCuenta(1, prestamo, cuenta, documento, vence, intercambio)) << c.documento;
        EXPECT_EQ(cuenta.ToLong(), c.cuenta) << c.acuerdo << c.documento;
        EXPECT_EQ(intercambio.ToLong(), c.intercambio) << c.acuerdo << c.documento;
        if (std::string(c.acuerdo) == "V") EXPECT_EQ(vence, "20/03/2026");
    }
    vb::Variant cuenta, intercambio;
    std::string documento, vence;
    ASSERT_TRUE(pre.Prestamo_BuscaCuenta(1, prestamo, cuenta, documento, vence, intercambio));
    EXPECT_EQ(documento.size(), 10u);  // today, written back
    EXPECT_FALSE(pre.Prestamo_BuscaCuenta(1, prestamo + 100, cuenta, documento, vence, intercambio));

    // Branch accounts only while accounts go by branch.
    fixture::Inserta_Con_Codigos(e.srv, "CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN, TITUCUEN, CANTSUBC",
                                 "(1, 301, '1301', 'CAPITAL', 0, 1), (1, 351, '130101', 'CAPITAL SUC 1', 0, 0)");
    e.srv.Exec("INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU, IDCUENAD) VALUES (1, '001', 'PRINCIPAL', '01')");
    const int32_t sucursal = static_cast<int32_t>(e.srv.Value("SELECT MAX(CODISUCU) FROM GE_SUCU").ToLong());
    TConPre tipo;
    tipo.TIP_COR1 = vb::Variant(301);
    tipo.TIP_INT1 = vb::Variant(999);
    pre.Prestamo_CuentasDepSucursal(tipo, sucursal);
    EXPECT_EQ(tipo.TIP_COR1.ToLong(), 301);
    Sesion::Cuentas_Por_Sucursal = true;
    Sesion::Tabla_Transacciones = "CO_TRAN";
    pre.Prestamo_CuentasDepSucursal(tipo, sucursal);
    Sesion::Cuentas_Por_Sucursal = false;
    EXPECT_EQ(tipo.TIP_COR1.ToLong(), 351);
    EXPECT_EQ(tipo.TIP_INT1.ToLong(), 999);
}

TEST_F(Reposicion, CargosFlexiblesPasanAlTramoMasJoven) {
    pre.TIP_DVC1 = vb::Variant(501);
    pre.TIP_DVC2 = vb::Variant(502);
    pre.TIP_DVC3 = vb::Variant(503);
    pre.TIP_PRON = vb::Variant(504);
    pre.TIP_PROD = vb::Variant(505);
    e.srv.Exec("INSERT INTO PR_TISE (DESCTISE, DEUDGENE) VALUES ('FLEXIBLE', 1)");
    e.srv.Exec("INSERT INTO PR_EMSE (DESCEMSE, TOMAULTI) VALUES ('PROVEEDOR', 1)");
    e.srv.Exec("INSERT INTO PR_TASC (CODIEMPR, CODIPRES, CODITISE, CODIEMSE, MONTPLAN, MONTPAGO, TIPOREGI) VALUES (1, " +
               std::to_string(prestamo) + ", 1, 1, 80, 0, 'C')");
    struct Caso { int pagadas; Lineas esperado; };
    const Caso casos[] = {{2, {{502, 80}, {503, -80}, {504, 80}, {505, -80}}},  // 125 days before, 65 after
                          {5, {{501, 80}, {503, -80}, {504, 80}, {505, -80}}},  // 125 before, current after
                          {1, {}}};                                             // still 95 days after
    for (const auto& c : casos) {
        l.Lcuen.Clear();
        detalle.Clear();
        Paga(c.pagadas);
        act.Reposicion_InteresesFlexibilizados(1, prestamo, pre, conf, l.Lcuen, "20/05/2026", l.Lsucu,
                                               500.0 * c.pagadas, 7, &detalle, 1);
        EXPECT_EQ(De(l.Lcuen), c.esperado) << c.pagadas;
    }
    // With nothing left of the flexible balance, no line.
    e.srv.Exec("UPDATE PR_TASC SET MONTPAGO = 80");
    l.Lcuen.Clear();
    act.Reposicion_InteresesFlexibilizados(1, prestamo, pre, conf, l.Lcuen, "20/05/2026", l.Lsucu, 1000, 7, &detalle, 1);
    EXPECT_EQ(l.Lcuen.ListCount(), 0);
}


// The flexible balance of 80 as the accrued or suspended amount of the work
// copy's first open instalment (the third, 65 days late), by its newest
// accrual row; what the receipt pays of it (30) is taken off first.
TEST_F(Reposicion, CargosFlexiblesDeUnaCuotaPorSuDevengo) {
    e.srv.Exec("INSERT INTO PR_TISE (DESCTISE, DEUDGENE) VALUES ('FLEXIBLE', 1)");
    e.srv.Exec("INSERT INTO PR_EMSE (DESCEMSE, TOMAULTI) VALUES ('PROVEEDOR', 1)");
    e.srv.Exec("INSERT INTO PR_TASC (CODIEMPR, CODIPRES, CODITISE, CODIEMSE, MONTPLAN, MONTPAGO, TIPOREGI) VALUES (1, " +
               std::to_string(prestamo) + ", 1, 1, 80, 0, 'C')");
    e.srv.Exec("INSERT INTO TPRPRTA2 (NUMEMAQU, CODICUOT, CODIPRES, ESTACUOT, SECUPAGO, FECHCUOT) SELECT 7, CODICUOT, "
               "CODIPRES, CASE WHEN SECUPAGO <= 2 THEN 'C' ELSE 'A' END, SECUPAGO, FECHCUOT FROM PR_PRTA");
    struct Caso {
        const char* nombre;
        int cuota;
        const char* tipo;
        const char* fecha_devengo;
        double dev0130, dev3190, sus0130, sus31;
        bool reinstalada;
    };
    const Caso casos[] = {
        {"devengado de 65 dias", 2, "D", "03/15/2026", 0, 50, 0, 0, false},
        {"devengado de 5 dias", 2, "D", "05/15/2026", 50, 0, 0, 0, false},
        {"suspendido de 65 dias", 2, "S", "03/15/2026", 0, 0, 0, 50, true},
        {"otra cuota que la primera abierta", 3, "D", "04/15/2026", 0, 0, 0, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        e.srv.Exec("DELETE FROM TPRDEVE2");
        e.srv.Exec("DELETE FROM PR_DEVE");
        e.srv.Exec("DELETE FROM TPRDEVE");
        Fila(c.cuota, c.fecha_devengo, 10, c.tipo);
        TConPre2::Montos m;
        act.Reposicion_DevengoSuspensoFlexibilizados(7, prestamo, cuotas[static_cast<size_t>(c.cuota)], "20/05/2026",
                                                     15, 0, false, "", 0, 0, 30, 0, m);
        EXPECT_DOUBLE_EQ(m.OtrosDevengado0130, c.dev0130);
        EXPECT_DOUBLE_EQ(m.OtrosDevengado3190, c.dev3190);
        EXPECT_DOUBLE_EQ(m.OtrosSuspenso0130, c.sus0130);
        EXPECT_DOUBLE_EQ(m.OtrosSuspenso31Mas, c.sus31);
        EXPECT_DOUBLE_EQ(m.IntDevengado0130 + m.IntDevengado3190 + m.IntSuspenso0130 + m.IntSuspenso31Mas, 0);
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRDEVE").ToLong() > 0, c.reinstalada);
    }
}

}  // namespace
