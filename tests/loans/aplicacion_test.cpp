// A payment split over instalments, laid over the instalment rows and staged
// as the activity's detail; capital notes, the split of a payment on a loan
// with generated debt, early payoff by ranges and the principal prepayment checks.
#include <gtest/gtest.h>

#include <string>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "cuotas_entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/distribucion_pago.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "loans/tconpre2_lineas.h"
#include "vb/date.h"

namespace {

using prueba::Entorno;

double Num(const vb::Variant& v) { return LVelm::Valor_Numerico(v); }
std::string Txt(const vb::Variant& v) { return LVelm::Valor_Texto(v); }
std::string Izq(const std::string& s, size_t n) { return s + std::string(n > s.size() ? n - s.size() : 0, ' '); }

const char* kColumnas =
    "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, BALACUOT, DEBICRED, CAPICUOT, CAPIOTRO, INTECUOT, "
    "COMICUOT, SEGUCUOT, OTROCUOT, ACUMINTE, ACUMCOMI, ACUMMORA, DCAPICUOT, DCAPIOTRO, DINTECUOT, DCOMICUOT, "
    "DSEGUCUOT, DOTROCUOT, MORACUOT";

// A loan of 3000 in three instalments of 1000 capital and 50 interest (nothing
// accrued yet: the interest owed is the scheduled one); the first is overdue
// with 20 of late charge. Business date 20/03/2026.
struct Fijo {
    Entorno e;
    int32_t prestamo = 0;
    TConPre pre;
    TConCon conf;
    explicit Fijo(const std::string& acuerdo = "T", const std::string& extra_col = {},
                  const std::string& extra_val = {}) {
        prueba::Empresa(e, "C", 365, 0, "03/20/2026", extra_col, extra_val);
        Sesion::Codigo_Empresa = 1;
        prueba::Prestamo p;
        p.acuerdo = acuerdo;
        p.balance = 3000;
        p.monto = 3000;
        prestamo = prueba::Inserta_Prestamo(e, p);
        const char* filas[] = {
            "1, 1, 'P', 'A', '02/15/2026', NULL, 3000, 0, 1000, 0, 50, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0",
            "2, 2, 'P', 'A', '03/15/2026', NULL, 2000, 0, 1000, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
            "3, 3, 'P', 'A', '04/15/2026', NULL, 1000, 0, 1000, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"};
        for (const char* f : filas) prueba::Cuota(e, prestamo, kColumnas, f);
        Recarga();
    }
    void Recarga() {
        int32_t c = prestamo;
        ASSERT_TRUE(pre.Prestamo_Busca(1, c));
        int32_t emp = 1;
        conf.Config_Emp_Busca(emp);
    }
    // The loan's rows, detached: changes stay in the set.
    void Abre(ado::Recordset& rs) {
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(prestamo) +
                                      " ORDER BY SECUPAGO");
        rs.ActiveConnection(ado::Connection());
    }
};

// An open-instalment line: number at 1-3, code at 101-110.
std::string Linea_Cuota(int numero, int codigo) {
    return Izq(std::to_string(numero), 100) + Izq(std::to_string(codigo), 10);
}

}  // namespace

TEST(Distribucion, LoQueDebeLaCuota) {
    struct Caso {
        const char* nombre;
        const char* ajuste;  // SQL run first
        double capital, interes, mora;
    };
    const Caso casos[] = {
        {"lo que debe", "", 1000, 50, 20},
        {"pagado de mas: nunca negativo", "UPDATE PR_PRTA SET DCAPICUOT = 1200, MORACUOT = 30 WHERE CODICUOT = 1", 0,
         50, 0},
        {"prestamo sin saldo: nada", "UPDATE PR_PRES SET BALAACTU = 0, BALAMDIS = 0", 0, 0, 0},
    };
    for (const auto& c : casos) {
        Fijo f;
        if (*c.ajuste) f.e.srv.Exec(c.ajuste);
        f.Recarga();
        forms::Form w("Fprueba");
        forms::ListBox lista(&w, "Lcuot");
        lista.AddItem(Linea_Cuota(1, 1));
        ado::Recordset rs;
        f.Abre(rs);
        std::string fecha = "x", anterior, copia;
        double cap = -1, otro = -1, inte = -1, comi = -1, carg = -1, segu = -1, mora = -1;
        int16_t cobro = 0;
        ASSERT_TRUE(LVelm::Parte_Inicial(rs, f.pre, f.conf, lista, fecha, anterior, copia, 0, cap, otro, inte, comi,
                                         carg, segu, -1, mora, 0, 0, 0, 0, cobro))
            << c.nombre;
        EXPECT_EQ(cap, c.capital) << c.nombre;
        EXPECT_EQ(inte, c.interes) << c.nombre;
        EXPECT_EQ(mora, c.mora) << c.nombre;
        EXPECT_EQ(otro + comi + carg + segu, 0) << c.nombre;
        EXPECT_EQ(fecha, "15/02/2026") << c.nombre;
        EXPECT_EQ(anterior, "x") << c.nombre;
    }
    // An instalment missing from the rows deselects its line.
    Fijo f;
    forms::Form w("Fprueba");
    forms::ListBox lista(&w, "Lcuot");
    lista.MultiSelect(1);
    lista.AddItem(Linea_Cuota(9, 99));
    lista.Selected(0, true);
    ado::Recordset rs;
    f.Abre(rs);
    std::string fecha, anterior, copia;
    double v[7];
    int16_t cobro = 0;
    EXPECT_FALSE(LVelm::Parte_Inicial(rs, f.pre, f.conf, lista, fecha, anterior, copia, 0, v[0], v[1], v[2], v[3],
                                      v[4], v[5], 0, v[6], 0, 0, 0, 0, cobro));
    EXPECT_FALSE(lista.Selected(0));
}

TEST(Distribucion, CapitalRetenidoAlVencimiento) {
    Fijo f("V");
    forms::Form w("Fprueba");
    forms::ListBox lista(&w, "Lcuot");
    lista.AddItem(Linea_Cuota(1, 1));
    lista.AddItem(Linea_Cuota(3, 3));
    ado::Recordset rs;
    f.Abre(rs);
    std::string fecha, anterior, copia;
    double cap = 0, otro, inte, comi, carg, segu, mora;
    int16_t cobro = 0;
    ASSERT_TRUE(LVelm::Parte_Inicial(rs, f.pre, f.conf, lista, fecha, anterior, copia, 0, cap, otro, inte, comi, carg,
                                     segu, 0, mora, 0, 0, 0, 0, cobro));
    EXPECT_EQ(cap, 1000);  // not the last listed
    ASSERT_TRUE(LVelm::Parte_Inicial(rs, f.pre, f.conf, lista, fecha, anterior, copia, 1, cap, otro, inte, comi, carg,
                                     segu, 0, mora, 0, 0, 0, 0, cobro));
    EXPECT_EQ(cap, 0);  // the last listed keeps its capital
    EXPECT_EQ(inte, 50);
    // The capital instalment already due is paid when distributing.
    ASSERT_TRUE(LVelm::Parte_Inicial(rs, f.pre, f.conf, lista, fecha, anterior, copia, 0, cap, otro, inte, comi, carg,
                                     segu, 0, mora, 0, 1, 0, -1, cobro));
    EXPECT_EQ(cap, 1000);
    ASSERT_TRUE(LVelm::Parte_Inicial(rs, f.pre, f.conf, lista, fecha, anterior, copia, 0, cap, otro, inte, comi, carg,
                                     segu, 0, mora, 0, 1, 0, 0, cobro));
    EXPECT_EQ(cap, 0);
}

TEST(Distribucion, ParcialYTotales) {
    Fijo f;
    ado::Recordset rs;
    f.Abre(rs);
    TConPre2 act;
    struct Caso {
        const char* nombre;
        int16_t distribuir, orden, capital_primero, capital_ultimo;
        double dinero;
        double capital, interes, comision, resto;
    };
    // Owed: capital 200, interest 30, commission 10.
    const Caso casos[] = {
        {"primer orden", 1, 1, 0, 0, 100, 60, 30, 10, 0},
        {"capital al final", 1, 1, 0, 1, 100, 60, 30, 10, 0},
        {"capital primero", 1, 0, 1, 0, 100, 100, 0, 0, 0},
        {"tercer orden", 1, 0, 0, 0, 35, 0, 30, 5, 0},
        {"alcanza justo: sin parcial", 1, 1, 0, 0, 240, 200, 30, 10, 0},
        {"sin distribuir", 0, 1, 0, 0, 100, 200, 30, 10, 0},
    };
    for (const auto& c : casos) {
        double resto = c.dinero, cap = 200, otro = 0, inte = 30, comi = 10, carg = 0, segu = 0, mora = 0;
        double cifra = 0, parcial = 0;
        int16_t orden = c.orden;
        LVelm::Segunda_Parte(c.distribuir, rs, f.pre, act, 1, resto, cap, otro, inte, comi, carg, segu, mora, cifra, "",
                             parcial, "", f.conf, 0, 0, c.capital_ultimo, orden, c.capital_primero);
        EXPECT_EQ(cap, c.capital) << c.nombre;
        EXPECT_EQ(inte, c.interes) << c.nombre;
        EXPECT_EQ(comi, c.comision) << c.nombre;
        double tc = 0, to = 0, ti = 0, tm = 0, tcg = 0, ts = 0, tmo = 0;
        resto = c.dinero;
        LVelm::Tercera_Parte("CO", rs, tc, to, ti, tm, tcg, ts, resto, cap, otro, inte, comi, carg, segu, mora, tmo);
        EXPECT_EQ(resto, c.resto) << c.nombre;
        EXPECT_EQ(tc, cap) << c.nombre;
        if (c.distribuir == 1 && c.dinero < 240) EXPECT_EQ(parcial, c.dinero) << c.nombre;
    }
    // Order code −1 takes the company's.
    f.conf.CEMP_PINCA = 1;
    double resto = 10, v[7] = {200, 0, 30, 10, 0, 0, 0}, cifra = 0, parcial = 0;
    int16_t orden = -1;
    LVelm::Segunda_Parte(1, rs, f.pre, act, 1, resto, v[0], v[1], v[2], v[3], v[4], v[5], v[6], cifra, "", parcial, "",
                         f.conf, 0, 0, 0, orden, 0);
    EXPECT_EQ(orden, 1);
    EXPECT_EQ(v[2], 10);
    EXPECT_EQ(v[0], 0);
    // A debit note counts the capital the instalment has paid.
    rs.MoveFirst();
    rs("DCAPICUOT").Value(vb::Variant(300.0));
    double tc = 0, to = 0, ti = 0, tm = 0, tcg = 0, ts = 0, tmo = 0, r = 500;
    LVelm::Tercera_Parte("ND", rs, tc, to, ti, tm, tcg, ts, r, 100, 0, 0, 0, 0, 0, 0, tmo);
    EXPECT_EQ(tc, 300);
    EXPECT_EQ(r, 400);
}

// The collection laid over the rows, then staged as the activity's detail.
TEST(AplicaCobro, EstadosPagosYDetalle) {
    Fijo f;
    forms::Form w("Fprueba");
    forms::ListBox Lcuot(&w, "Lcuot"), Ldeta(&w, "Ldeta"), Lcarg(&w, "Lcarg");
    Lcuot.MultiSelect(1);
    for (int i = 1; i <= 3; ++i) Lcuot.AddItem(Linea_Cuota(i, i));
    Lcuot.Selected(0, true);
    Lcuot.Selected(1, true);
    ado::Recordset rs;
    f.Abre(rs);
    TConPre2 a;
    TConPre2::Cobro_Tabla c;
    c.DEBCREn = 1500;
    c.INTACTn = 100;
    c.MORACTn = 20;
    c.DESINTn = 10;
    c.RES_ULTMOR = 1;
    c.Fecdoc = "20/03/2026";
    c.NUMEMAQU = 4711;
    f.conf.CEMP_PINT = 1;
    a.Actividad_TablaActual(1, rs, Lcuot, Ldeta, f.pre, f.conf, "CO", c);

    EXPECT_EQ(c.LASTCUOT, 2);
    EXPECT_EQ(c.sald, "01 ");
    EXPECT_EQ(c.abon, "02 ");
    EXPECT_EQ(c.CANT_CUOTAS_CANC_tipoP, 1);
    EXPECT_EQ(c.FechEfe, "15/03/2026");
    EXPECT_EQ(c.DEBCREn, 0);
    EXPECT_EQ(c.INTACTn, 0);
    EXPECT_EQ(c.DIAS_EN_ATRASO, 35);
    EXPECT_EQ(c.TMORA, 20);
    struct Fila {
        const char* estado;
        double capital, interes, mora;
        bool fechmora;
    };
    const Fila filas[] = {{"C", 1000, 50, 20, true}, {"B", 500, 50, 0, false}, {"A", 0, 0, 0, false}};
    rs.MoveFirst();
    for (const auto& e : filas) {
        EXPECT_EQ(Txt(rs("ESTACUOT").Value()), e.estado);
        EXPECT_EQ(Num(rs("DCAPICUOT").Value()), e.capital);
        EXPECT_EQ(Num(rs("DINTECUOT").Value()), e.interes);
        EXPECT_EQ(Num(rs("MORACUOT").Value()), e.mora);
        EXPECT_EQ(!rs("FECHMORA").Value().IsNull(), e.fechmora);
        rs.MoveNext();
    }
    // Nothing reached the database: the set was detached.
    EXPECT_EQ(Num(f.e.srv.Value("SELECT SUM(DCAPICUOT) FROM PR_PRTA")), 0);

    // One detail line per instalment touched; the interest discount goes
    // where the interest paid runs out.
    ASSERT_EQ(Ldeta.ListCount(), 2);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 1, 10), 1);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 11, 20), 1000);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 41, 10), 50);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 71, 10), 20);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 81, 10), 0);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(1), 11, 20), 500);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(1), 81, 10), 10);
    EXPECT_EQ(Ldeta.List(0).size(), 170u);

    ASSERT_TRUE(a.Actividad_SPRegistraDetalle(1, 4711, Lineas_Cobro::Distribucion(Lcarg, Ldeta), 0, nullptr));
    const auto dc = f.e.srv.Rows("SELECT CODICUOT, PAGOCAPI, PAGOINTE, PAGOMORA, DESCINTE FROM TACPRDE "
                                 "WHERE CODIUNIC = 4711 ORDER BY CODICUOT");
    ASSERT_EQ(dc.size(), 2u);
    EXPECT_EQ(Num(dc[0][1]), 1000);
    EXPECT_EQ(Num(dc[0][3]), 20);
    EXPECT_EQ(Num(dc[1][4]), 10);
    EXPECT_EQ(Num(dc[1][1]), 500);
}

TEST(AplicaCobro, CasosDeBorde) {
    // No instalment in the list: nothing changes.
    {
        Fijo f;
        forms::Form w("Fprueba");
        forms::ListBox Lcuot(&w, "Lcuot"), Ldeta(&w, "Ldeta");
        Ldeta.AddItem("viejo");
        ado::Recordset rs;
        f.Abre(rs);
        TConPre2 a;
        TConPre2::Cobro_Tabla c;
        c.DEBCREn = 100;
        c.Fecdoc = "20/03/2026";
        a.Actividad_TablaActual(1, rs, Lcuot, Ldeta, f.pre, f.conf, "CO", c);
        EXPECT_EQ(Ldeta.ListCount(), 0);
        EXPECT_EQ(c.DEBCREn, 100);
        EXPECT_EQ(c.LASTCUOT, 0);
    }
    // The generated debt raises the first instalment's other charges only;
    // an interest discount of 50 over 70 and 30 goes whole on the first.
    {
        Fijo f;
        f.e.srv.Exec("UPDATE PR_PRTA SET INTECUOT = 70 WHERE CODICUOT = 1; UPDATE PR_PRTA SET INTECUOT = 30 WHERE "
                     "CODICUOT = 2; UPDATE PR_PRTA SET ACUMMORA = 0");
        forms::Form w("Fprueba");
        forms::ListBox Lcuot(&w, "Lcuot"), Ldeta(&w, "Ldeta");
        Lcuot.MultiSelect(1);
        for (int i = 1; i <= 2; ++i) {
            Lcuot.AddItem(Linea_Cuota(i, i));
            Lcuot.Selected(i - 1, true);
        }
        ado::Recordset rs;
        f.Abre(rs);
        TConPre2 a;
        TConPre2::Cobro_Tabla c;
        c.INTACTn = 100;
        c.DESINTn = 50;
        c.OTRCARn = 15;
        c.MONTDEGE = 15;
        c.Fecdoc = "20/03/2026";
        a.Actividad_TablaActual(1, rs, Lcuot, Ldeta, f.pre, f.conf, "CO", c);
        ASSERT_EQ(Ldeta.ListCount(), 2);
        EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 81, 10), 50);
        EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(1), 81, 10), 0);
        EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 141, 10), 15);
        EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 151, 10), 15);
        EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(1), 151, 10), 0);
        rs.MoveFirst();
        EXPECT_EQ(Num(rs("DOTROCUOT").Value()), 15);
        EXPECT_EQ(c.DESINTn, 0);
    }
    // A line of credit's principal instalment paid before its due date stays "B".
    {
        Fijo f;
        f.e.srv.Exec("UPDATE PR_PRES SET LINECRED = 1");
        f.Recarga();
        forms::Form w("Fprueba");
        forms::ListBox Lcuot(&w, "Lcuot"), Ldeta(&w, "Ldeta");
        Lcuot.MultiSelect(1);
        Lcuot.AddItem(Linea_Cuota(3, 3));
        Lcuot.Selected(0, true);
        ado::Recordset rs;
        f.Abre(rs);
        TConPre2 a;
        TConPre2::Cobro_Tabla c;
        c.DEBCREn = 1000;
        c.INTACTn = 50;
        c.Fecdoc = "20/03/2026";
        a.Actividad_TablaActual(1, rs, Lcuot, Ldeta, f.pre, f.conf, "CO", c);
        rs.MoveLast();
        EXPECT_EQ(Txt(rs("ESTACUOT").Value()), "B");
        EXPECT_EQ(c.abon, "03 ");
        EXPECT_EQ(c.sald, "");
    }
}

TEST(AplicaCobro, NotaDeCapital) {
    Fijo f;
    f.e.srv.Exec("UPDATE PR_PRES SET FECHINIC = '01/15/2026'");
    f.Recarga();
    forms::Form w("Fprueba");
    forms::ListBox Lcuot(&w, "Lcuot"), Ldeta(&w, "Ldeta");
    ado::Recordset rs;
    f.Abre(rs);
    TConPre2 a;
    int32_t ultima = 0;
    // 20/03 falls in the third instalment's period (16/03 to 15/04).
    ASSERT_TRUE(a.Actividad_TablaActual_OTR(rs, f.pre.PRE_FINI, ultima, Lcuot, Ldeta, "NC", 300, 0, "20/03/2026", false,
                                            false, false));
    EXPECT_EQ(ultima, 3);
    EXPECT_EQ(Num(rs("DEBICRED").Value()), -300);
    EXPECT_EQ(Txt(rs("ESTACUOT").Value()), "B");
    ASSERT_EQ(Ldeta.ListCount(), 1);
    EXPECT_EQ(Ldeta.List(0).size(), 140u);
    EXPECT_EQ(LVelm::Valor_Subcadena(Ldeta.List(0), 121, 20), -300);
    // Nothing to note: the list is cleared and nothing changes.
    ASSERT_TRUE(a.Actividad_TablaActual_OTR(rs, f.pre.PRE_FINI, ultima, Lcuot, Ldeta, "NC", 0, 0, "20/03/2026", false,
                                            false, false));
    EXPECT_EQ(Ldeta.ListCount(), 0);
}

TEST(DeudaGenerada, Reparto) {
    struct Caso {
        const char* nombre;
        int opcion;
        double unidad;  // 0: no generated debt
        double capital, otros, monto;
        double prestamo, cargos;
    };
    const Caso casos[] = {
        {"opcion apagada", 0, 100, 3000, 1000, 1000, 1000, 0},
        {"sin deuda generada", 1, 0, 3000, 1000, 1000, 1000, 0},
        {"unidades enteras", 1, 100, 3000, 1000, 1000, 800, 200},
        {"menos de una unidad", 1, 100, 3000, 600, 360, 300, 60},
        {"nada pendiente", 1, 100, 0, 0, 500, 500, 0},
    };
    for (const auto& c : casos) {
        Fijo f("T", ", ABONDEGE", ", " + std::to_string(c.opcion));
        f.e.srv.Exec("UPDATE PR_PRTA SET CAPICUOT = 0, OTROCUOT = 0 WHERE CODICUOT > 1; UPDATE PR_PRTA SET CAPICUOT = " +
                     std::to_string(c.capital) + ", OTROCUOT = " + std::to_string(c.otros) + " WHERE CODICUOT = 1");
        if (c.unidad > 0)
            f.e.srv.Exec("INSERT INTO PR_DEGE (CODIEMPR, CODIPRES, MONTSEGU) VALUES (1, " + std::to_string(f.prestamo) +
                         ", " + std::to_string(c.unidad) + ")");
        TConPre2 a;
        double prestamo = -1, cargos = -1;
        EXPECT_TRUE(a.Actividad_AbonoDeudaGenerada(1, f.prestamo, c.monto, prestamo, cargos)) << c.nombre;
        EXPECT_DOUBLE_EQ(prestamo, c.prestamo) << c.nombre;
        EXPECT_DOUBLE_EQ(cargos, c.cargos) << c.nombre;
    }
}

TEST(CancelacionAnticipada, PorReglaDelTipo) {
    // Six instalments of 100 interest; the borrower pays up to the third.
    const auto prepara = [](Fijo& f) {
        f.e.srv.Exec("DELETE FROM PR_PRTA");
        for (int i = 1; i <= 6; ++i)
            prueba::Cuota(f.e, f.prestamo, kColumnas,
                          std::to_string(i) + ", " + std::to_string(i) + ", 'P', 'A', '0" + std::to_string(i + 3) +
                              "/15/2026', NULL, 1000, 0, 100, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
        f.e.srv.Exec("INSERT INTO PR_TICA (CODITIPO, RANGINIC, RANGFINA, PORCRANG) VALUES (1, 1, 3, 40)");
        f.Recarga();
        f.pre.PRE_TIPO = vb::Variant(1);
    };
    struct Caso {
        const char* nombre;
        int16_t regla, parciales;
        int32_t sin_descuento;
        double base, paso;
        double resultado, descuento, interes;
    };
    const Caso casos[] = {
        // 4: 10 %, 5: 15 %, 6: 20 %.
        {"porcentajes crecientes", 2, 1, 3, 10, 5, 255, 45, 255},
        {"sin parciales se detiene", 2, 0, 0, 10, 5, 0, 0, 0},
        {"100 % o mas perdona todo", 2, 1, 3, 100, 5, 0, 300, 0},
        {"rango por cuotas restantes (3: 40 %)", 3, 0, 0, 0, 0, 180, 120, 180},
    };
    for (const auto& c : casos) {
        Fijo f;
        prepara(f);
        f.pre.TIP_ZTID = c.regla;
        f.pre.TIP_ZATI = c.parciales;
        f.pre.TIP_ZACM = c.sin_descuento;
        f.pre.TIP_ZADM = c.base;
        f.pre.TIP_ZADE = c.paso;
        TConPre2 a;
        int32_t usele = 3;
        double desc = -1, inte = -1, comi = -1;
        EXPECT_EQ(a.Cancelacion_Anticipada(f.prestamo, usele, f.pre, f.conf, 0, desc, inte, comi), c.resultado)
            << c.nombre;
        EXPECT_EQ(desc, c.descuento) << c.nombre;
        EXPECT_EQ(inte, c.interes) << c.nombre;
        EXPECT_EQ(comi, 0) << c.nombre;
    }
    // Without a matching range: −1, no discount, no charge.
    Fijo f;
    prepara(f);
    f.pre.TIP_ZTID = 3;
    TConPre2 a;
    int32_t usele = 1;  // five later instalments: no range
    double desc = 0, inte = 0, comi = 0;
    EXPECT_EQ(a.Cancelacion_Anticipada(f.prestamo, usele, f.pre, f.conf, 0, desc, inte, comi), -1);
    EXPECT_EQ(desc + inte + comi, 0);
    // Penalty on the balance by the principal repaid: 2 % falls in the range
    // 1 to 3 (40 %), charged on the balance, with no discount.
    f.pre.TIP_ZTID = 5;
    f.pre.PRE_MPRE = 3000;
    f.pre.PRE_BALA = 2940;
    EXPECT_EQ(a.Cancelacion_Anticipada(f.prestamo, usele, f.pre, f.conf, 0, desc, inte, comi), -1);
    EXPECT_EQ(inte, 1176);
    EXPECT_EQ(desc, 0);
}

TEST(AbonoCapital, Verificaciones) {
    Fijo f;
    TConPre p;
    f.e.srv.Exec("UPDATE PR_PRES SET FECHVENC = '03/20/2026'");
    EXPECT_TRUE(p.Valida_AbonoPrestamo(f.prestamo, "20/03/2026"));  // on the maturity date
    EXPECT_FALSE(p.Valida_AbonoPrestamo(f.prestamo, "21/03/2026"));
    EXPECT_EQ(f.e.sesion.Mensajes().back(), "El préstamo llegó a su vencimiento de contrato y no se puede realizar "
                                            "abonos al capital, debe hacerlo cancelando cuotas.");
    f.e.srv.Exec("UPDATE PR_PRES SET TIPOACUE = 'V'");
    EXPECT_TRUE(p.Valida_AbonoPrestamo(f.prestamo, "21/03/2026"));

    // Five instalments of 250 capital; the type asks for two.
    f.e.srv.Exec("DELETE FROM PR_PRTA");
    for (int i = 1; i <= 5; ++i)
        prueba::Cuota(f.e, f.prestamo, kColumnas,
                      std::to_string(i) + ", " + std::to_string(i) +
                          ", 'P', 'A', NULL, NULL, 0, 0, 250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    f.pre.PRE_TACU = "T";
    f.pre.TIP_CUAB = 2;
    forms::Form w("Fprueba");
    forms::ListBox Lcuot(&w, "Lcuot");
    Lcuot.MultiSelect(1);
    for (int i = 1; i <= 4; ++i) Lcuot.AddItem(Linea_Cuota(i, i));
    Lcuot.Selected(0, true);
    Lcuot.Selected(1, true);
    Lcuot.Selected(3, true);  // after a gap: not counted
    double minimo = 0;
    EXPECT_FALSE(p.Valida_Abono_Capital(f.pre, Lcuot, f.prestamo, 499.99, minimo));  // instalments 3 and 4
    EXPECT_EQ(minimo, 500);
    EXPECT_TRUE(p.Valida_Abono_Capital(f.pre, Lcuot, f.prestamo, 500, minimo));
    // First line not selected: from the instalment before it.
    Lcuot.Selected(0, false);
    EXPECT_FALSE(p.Valida_Abono_Capital(f.pre, Lcuot, f.prestamo, 499, minimo));
    EXPECT_EQ(minimo, 500);  // instalments 1 and 2
    // Fewer instalments left than asked: what remains.
    EXPECT_FALSE(p.Monto_Abono_Capital(f.prestamo, 4, 2, 100, minimo));
    EXPECT_EQ(minimo, 250);
    f.pre.TIP_NOAB = 1;
    EXPECT_FALSE(p.Valida_Abono_Capital(f.pre, Lcuot, f.prestamo, 10000, minimo));
    f.pre.PRE_TACU = "V";
    EXPECT_TRUE(p.Valida_Abono_Capital(f.pre, Lcuot, f.prestamo, 1, minimo));
}

TEST(Anticipo, LoQueNoVenceSePagaPorAdelantado) {
    struct Caso {
        const char* nombre;
        bool desde_caja;
        const char* fecha;
        double capital, interes, anticipo;
        const char *saldadas, *abonadas, *marcas;
    };
    // Budgets: capital 1500, interest 150, late charge 20.
    const Caso casos[] = {
        // The teller: the April instalment is not due; the capital budget runs out on the second.
        {"caja", true, "20/03/2026", 1500, 100, 50, ", 1", ", 2", "110"},
        // Due on the processing date counts as due outside the teller window only.
        {"vence hoy fuera de caja", false, "15/03/2026", 1500, 100, 50, ", 1", ", 2", "110"},
        {"vence hoy en caja", true, "15/03/2026", 1000, 50, 600, ", 1", "", "100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Fijo f;
        f.e.srv.Exec("UPDATE AD_CONF SET TRABANTI = 1");
        f.Recarga();
        forms::Form w("Fprueba");
        forms::ListBox lista(&w, "Lcuot");
        lista.MultiSelect(1);
        for (int n = 1; n <= 3; ++n) {
            const auto codigo = static_cast<int>(
                f.e.srv.Value("SELECT CODICUOT FROM PR_PRTA WHERE NUMECUOT = " + std::to_string(n)).ToLong());
            lista.AddItem(Linea_Cuota(n, codigo));
            lista.Selected(n - 1, true);
        }
        double capital = 1500, interes = 150, comision = 0, mora = 20, seguro = 0, otros = 0;
        double anticipo = 0, destino = 0, cobrado = 0;
        bool calculando = false;
        std::string fecha, abon, sald, abon_i, sald_i;
        TConPre2 act;
        ASSERT_TRUE(act.DeterminaMontoAnticipo(f.prestamo, c.fecha, 0, f.pre, f.conf, lista, capital, interes,
                                               comision, mora, seguro, otros, anticipo, destino, calculando, true,
                                               fecha, abon, sald, abon_i, sald_i, c.desde_caja, cobrado));
        EXPECT_EQ(capital, c.capital);
        EXPECT_EQ(interes, c.interes);
        EXPECT_EQ(mora, 20);
        EXPECT_EQ(anticipo, c.anticipo);
        EXPECT_EQ(destino, c.capital + c.interes + 20);
        EXPECT_EQ(sald, c.saldadas);
        EXPECT_EQ(abon, c.abonadas);
        EXPECT_EQ(cobrado, 3170) << "every selected instalment's whole debt";
        std::string marcas;
        for (int32_t i = 0; i < 3; ++i) marcas += lista.Selected(i) ? '1' : '0';
        EXPECT_EQ(marcas, c.marcas) << "an instalment paid wholly ahead is unselected";
    }
}
