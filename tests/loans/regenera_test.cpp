// The schedule rebuild after a change of principal.
#include <gtest/gtest.h>

#include <string>

#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "cuotas_entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/date.h"

namespace {

using prueba::Entorno;

double Num(const vb::Variant& v) { return LVelm::Valor_Numerico(v); }
std::string Txt(const vb::Variant& v) { return LVelm::Valor_Texto(v); }

const char* kColumnas = "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, FINICALC, ULTICALC, BALACUOT, DEBICRED, "
                        "CAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT, ACUMINTE, ACUMCOMI, ACUMMORA, "
                        "DCAPICUOT, DCAPIOTRO, DINTECUOT, DCOMICUOT, DSEGUCUOT, DOTROCUOT, MORACUOT";

// A level-instalment loan of 3000 at 12 % in three monthly instalments of
// 1030 from 15/01/2026; the first is settled. Business date 20/02/2026.
struct Fijo {
    Entorno e;
    int32_t prestamo = 0;
    TConPre pre;
    TConCon conf;
    Fijo() {
        prueba::Empresa(e, "C", 360, 0, "02/20/2026");
        Sesion::Codigo_Empresa = 1;
        prueba::Prestamo p;
        p.tasa = 12;
        p.balance = 2000;
        p.monto = 3000;
        p.cuota = 1030;
        p.inicio = "01/15/2026";
        prestamo = prueba::Inserta_Prestamo(e, p);
        e.srv.Exec("UPDATE PR_PRES SET CANTCUOT = 3, FECHVENC = '04/15/2026' WHERE CODIPRES = " +
                   std::to_string(prestamo));
        const char* filas[] = {
            "1, 1, 'P', 'C', '02/15/2026', '01/15/2026', '02/15/2026', 3000, 0, 1000, 0, 30, 0, 0, 0, 30, 0, 0, 1000, "
            "0, 30, 0, 0, 0, 0",
            "2, 2, 'P', 'A', '03/15/2026', '02/15/2026', '02/15/2026', 2000, 0, 1010, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
            "0, 0, 0, 0",
            "3, 3, 'P', 'A', '04/15/2026', '03/15/2026', NULL, 990, 0, 990, 0, 9.9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
            "0"};
        for (const char* f : filas) prueba::Cuota(e, prestamo, kColumnas, f);
        int32_t c = prestamo;
        EXPECT_TRUE(pre.Prestamo_Busca(1, c));
        int32_t emp = 1;
        conf.Config_Emp_Busca(emp);
    }
    std::vector<std::vector<vb::Variant>> Tabla() {
        return e.srv.Rows("SELECT SECUPAGO, ESTACUOT, BALACUOT, CAPICUOT, INTECUOT, FECHCUOT, TIPOCUOT FROM PR_PRTA "
                          "WHERE CODIPRES = " + std::to_string(prestamo) + " ORDER BY SECUPAGO");
    }
};

}  // namespace

TEST(Regenera, SinCambiosConservaElPlan) {
    Fijo f;
    forms::Form w("Fprueba");
    forms::ListBox Ltabl(&w, "Ltabl");
    TConPre2 a;
    TConPre2::Regenera_Opciones o;
    o.NoPres = true;
    ASSERT_TRUE(a.ReGenera_Tabla(1, f.prestamo, Ltabl, f.pre, f.conf, o));
    const auto t = f.Tabla();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(Txt(t[0][1]), "C");  // settled: never rewritten
    EXPECT_EQ(Num(t[0][3]), 1000);
    EXPECT_EQ(Num(t[1][2]), 2000);
    EXPECT_EQ(Num(t[1][4]), 20);   // a month at 12 % on 2000 (30/360)
    EXPECT_EQ(Num(t[1][3]), 1010);
    EXPECT_EQ(Num(t[2][2]), 990);
    EXPECT_EQ(Num(t[2][3]), 990);  // the last takes what is left
    EXPECT_EQ(vb::DateText(t[2][5].ToDate()), "15/04/2026");
    EXPECT_EQ(o.FULTICUOT, "15/04/2026");
    EXPECT_EQ(Num(f.e.srv.Value("SELECT CANTCUOT FROM PR_PRES")), 3);
}

// A principal prepayment of 1000 posted on instalment 2 on 15/02: the
// rebuild shortens the schedule to two instalments.
TEST(Regenera, TrasAbonoACapital) {
    Fijo f;
    const std::string p = std::to_string(f.prestamo);
    f.e.srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, TIPOACTI, ESTAACTI, DEBICRED) VALUES (1, " + p +
                 ", '02/15/2026', 'NC', 'A', 1000)");
    f.e.srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGODECR) VALUES (1, " + p + ", 2, -1000)");
    f.e.srv.Exec("UPDATE PR_PRTA SET DEBICRED = -1000 WHERE CODICUOT = 2");
    f.e.srv.Exec("UPDATE PR_PRES SET BALAACTU = 1000");
    f.pre.PRE_BALA = 1000;
    forms::Form w("Fprueba");
    forms::ListBox Ltabl(&w, "Ltabl");
    TConPre2 a;
    TConPre2::Regenera_Opciones o;
    o.NoPres = true;
    ASSERT_TRUE(a.ReGenera_Tabla(1, f.prestamo, Ltabl, f.pre, f.conf, o));
    const auto t = f.Tabla();
    ASSERT_EQ(t.size(), 2u);  // the third had nothing paid or accrued: gone
    EXPECT_EQ(Num(t[1][2]), 2000);
    EXPECT_EQ(Num(t[1][3]), 1000);  // what is left after the note
    EXPECT_EQ(Num(t[1][4]), 10);    // a month on the 1000 left after the note
    // The contract count is not lowered by the rebuild.
    EXPECT_EQ(Num(f.e.srv.Value("SELECT CANTCUOT FROM PR_PRES")), 3);
    EXPECT_EQ(f.e.srv.Value("SELECT @@TRANCOUNT").ToLong(), 0);
}

// Kept instalments already beyond the count with a balance left: one more
// instalment, and the count follows it.
TEST(Regenera, CuotaMasAllaDelPlazo) {
    Fijo f;
    f.e.srv.Exec("UPDATE PR_PRES SET CANTCUOT = 1; UPDATE PR_PRTA SET ESTACUOT = 'C', DCAPICUOT = 1000, DINTECUOT = "
                 "20, CAPICUOT = 1000 WHERE SECUPAGO = 2; DELETE FROM PR_PRTA WHERE SECUPAGO = 3");
    f.pre.PRE_CMES = 1;
    forms::Form w("Fprueba");
    forms::ListBox Ltabl(&w, "Ltabl");
    TConPre2 a;
    TConPre2::Regenera_Opciones o;
    o.NoPres = true;
    ASSERT_TRUE(a.ReGenera_Tabla(1, f.prestamo, Ltabl, f.pre, f.conf, o));
    const auto t = f.Tabla();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(Txt(t[2][1]), "A");
    EXPECT_EQ(Num(t[2][2]), 1000);
    EXPECT_EQ(Num(t[2][3]), 1000);
    EXPECT_EQ(Num(f.e.srv.Value("SELECT CANTCUOT FROM PR_PRES")), 3);
}

// Agreed instalment amounts by range replace the loan's amount from the
// instalment they hold on; a disbursement's interest to place goes onto the
// first rebuilt instalment as accrued and comes back as placed.
TEST(Regenera, AcuerdosDeCuotaEInteresDelDesembolso) {
    Fijo f;
    const std::string pres = std::to_string(f.prestamo);
    f.e.srv.Exec("INSERT INTO PR_PCUA (CODIPRES, PLAZINIC, PLAZFINA, MONTCUOT) VALUES (" + pres + ", 2, 2, 1520), (" +
                 pres + ", 2, 3, 9999)");
    f.pre.PRE_MACUECUO = 1;
    forms::Form w("Fprueba");
    forms::ListBox Ltabl(&w, "Ltabl");
    TConPre2 a;
    TConPre2::Regenera_Opciones o;
    o.NoPres = true;
    o.DESEINTE = 7;
    ASSERT_TRUE(a.ReGenera_Tabla(1, f.prestamo, Ltabl, f.pre, f.conf, o));
    EXPECT_DOUBLE_EQ(o.DINTDESE, 7);
    EXPECT_DOUBLE_EQ(o.DESEINTE, 0);
    const auto t = f.e.srv.Rows("SELECT SECUPAGO, CAPICUOT, ACUMINTE FROM PR_PRTA WHERE CODIPRES = " + pres +
                                " ORDER BY SECUPAGO");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(Num(t[1][2]), 7);
    // 1520 agreed less the instalment's interest; the last takes what is left.
    EXPECT_DOUBLE_EQ(Num(t[1][1]) + Num(t[2][1]), 2000);
    EXPECT_LT(Num(t[2][1]), 600);
}

namespace {

// A loan of six monthly instalments whose first three are settled, carrying a
// generated-debt charge of 100 per instalment under one active charge entry.
struct Cargos {
    Entorno e;
    int32_t prestamo = 0;
    std::string pres;
    Cargos(int32_t inicio_entrada, int32_t hasta, double pendiente) {
        prueba::Empresa(e, "C", 360, 0, "04/20/2026");
        Sesion::Codigo_Empresa = 1;
        prueba::Prestamo p;
        p.monto = p.balance = 600;
        prestamo = prueba::Inserta_Prestamo(e, p);
        pres = std::to_string(prestamo);
        for (int i = 1; i <= 6; ++i) {
            const std::string est = i <= 3 ? "'C'" : "'A'";
            prueba::Cuota(e, prestamo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, OTROCUOT, DOTROCUOT",
                          std::to_string(i) + ", " + std::to_string(i) + ", 'P', " + est + ", 100, " +
                              (i <= 3 ? "100" : "0"));
        }
        e.srv.Exec("INSERT INTO PR_TISE (DESCTISE, DEUDGENE) VALUES ('GASTOS LEGALES', 1)");
        e.srv.Exec("INSERT INTO PR_EMSE (DESCEMSE, TOMAULTI) VALUES ('BUFETE', 1)");
        e.srv.Exec("INSERT INTO PR_PRHS (CODIPRES, TIPOREGI, CUOTINIC, CODIEMPR, ESTAHISE) VALUES (" + pres + ", 'C', " +
                   std::to_string(inicio_entrada) + ", 1, 'A')");
        e.srv.Exec("INSERT INTO PR_PRSE (CODIHISE, CODITISE, CODIEMSE, MONTSEGU, HASTCUOT, CODIEMPR, CODIPRES, "
                   "MONTTOTA, MONTORIG) VALUES (1, 1, 1, 100, " + std::to_string(hasta) + ", 1, " + pres +
                   ", 600, 600)");
        e.srv.Exec("INSERT INTO PR_TASC (CODIEMPR, CODIPRES, CODITISE, CODIEMSE, TIPOREGI, MONTPLAN, MONTPAGO) VALUES "
                   "(1, " + pres + ", 1, 1, 'C', 600, " + std::to_string(600 - pendiente) + ")");
    }
    void Cuota(int sec, const std::string& asigna) {
        e.srv.Exec("UPDATE PR_PRTA SET " + asigna + " WHERE CODIPRES = " + pres + " AND SECUPAGO = " +
                   std::to_string(sec));
    }
    std::vector<double> Otros() {
        std::vector<double> r;
        for (const auto& f : e.srv.Rows("SELECT OTROCUOT FROM PR_PRTA WHERE CODIPRES = " + pres +
                                        " AND SECUPAGO >= 3 ORDER BY SECUPAGO"))
            r.push_back(Num(f[0]));
        return r;
    }
};

}  // namespace

// The charges spread again from sequence F: what each instalment from 3 on
// carries afterwards, and the new entry's start and total.
TEST(Regenera, MueveCargoReparteLaDeudaGenerada) {
    struct Caso {
        const char* nombre;
        int32_t inicio, hasta, F;
        double pendiente;
        const char* cuota3;  // changes to instalment 3 (open earlier instalment) or ""
        const char* cuota4;
        std::vector<double> esperado;  // instalments 3 to 6
        int32_t inicio_nueva;
        double total_nuevo;
    };
    const Caso casos[] = {
        {"resto al final", 1, 6, 4, 250, "", "", {100, 100, 100, 50}, 4, 250},
        {"sin limite", 1, 0, 4, 250, "", "", {100, 100, 100, 100}, 4, 0},
        {"F antes del inicio", 5, 6, 4, 250, "", "", {100, 100, 100, 50}, 5, 150},
        {"pendiente fuera del reparto", 1, 6, 4, 250, "ESTACUOT = 'B', DOTROCUOT = 40", "", {100, 100, 90, 0}, 4, 190},
        {"abonada con menos se completa", 1, 6, 4, 250, "", "ESTACUOT = 'B', OTROCUOT = 40, DCAPICUOT = 5",
         {100, 100, 100, 50}, 4, 250},
        {"abonada con la cuota se respeta", 1, 6, 4, 200, "", "ESTACUOT = 'B', DCAPICUOT = 5", {100, 100, 100, 0}, 4, 200},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Cargos f(c.inicio, c.hasta, c.pendiente);
        if (*c.cuota3) f.Cuota(3, c.cuota3);
        if (*c.cuota4) f.Cuota(4, c.cuota4);
        TConPre2 a;
        ASSERT_TRUE(a.Prestamo_MueveCargo(1, f.prestamo, 7, c.F, true));
        EXPECT_EQ(f.Otros(), c.esperado);
        const auto h = f.e.srv.Rows("SELECT ESTAHISE, CUOTINIC, CODIUSUA FROM PR_PRHS WHERE CODIPRES = " + f.pres +
                                    " ORDER BY CODIHISE");
        ASSERT_EQ(h.size(), 2u);
        EXPECT_EQ(Txt(h[0][0]), "N");
        EXPECT_EQ(Txt(h[1][0]), "A");
        EXPECT_EQ(Num(h[1][1]), c.inicio_nueva);
        EXPECT_EQ(Num(h[1][2]), 7);
        EXPECT_EQ(Num(f.e.srv.Value("SELECT MONTTOTA FROM PR_PRSE WHERE CODIHISE = 2")), c.total_nuevo);
    }
}

TEST(Regenera, MueveCargoSinEntradaActivaNoCambiaNada) {
    Cargos f(1, 6, 250);
    f.e.srv.Exec("UPDATE PR_PRHS SET ESTAHISE = 'N'");
    TConPre2 a;
    EXPECT_FALSE(a.Prestamo_MueveCargo(1, f.prestamo, 7, 4, true));
    EXPECT_EQ(f.Otros(), (std::vector<double>{100, 100, 100, 100}));
    EXPECT_EQ(Num(f.e.srv.Value("SELECT COUNT(*) FROM PR_PRHS")), 1);
}

// An instalment whose insurance was changed by hand keeps its principal
// through a rebuild and carries the change; without that record the
// principal is recomputed (1030 less 35 days of interest on 2000).
TEST(Regenera, CuotaConCambioManualConservaFechaYCapital) {
    struct Caso {
        bool historia;
        double capital, seguro;
        const char* vence;
    } casos[] = {{true, 700, 15, "2026-03-20"}, {false, 1006.67, 0, "2026-03-20"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.historia);
        Fijo f;
        const std::string pres = std::to_string(f.prestamo);
        f.e.srv.Exec("UPDATE PR_PRTA SET CAPICUOT = 700, FECHCUOT = '03/20/2026' WHERE SECUPAGO = 2 AND CODIPRES = " +
                     pres);
        if (c.historia)
            f.e.srv.Exec("INSERT INTO PR_COVI_HIST (CODIPRES, CODICUOT, CUOTPRIN, SEGUCUOT, SEGUCUOT_NUEV, OTROCUOT, "
                         "OTROCUOT_NUEV) SELECT CODIPRES, CODICUOT, 'S', 0, 15, 0, 0 FROM PR_PRTA WHERE SECUPAGO = 2 "
                         "AND CODIPRES = " + pres);
        forms::Form w("Fprueba");
        forms::ListBox Ltabl(&w, "Ltabl");
        TConPre2 a;
        TConPre2::Regenera_Opciones o;
        o.NoPres = true;
        o.CAMBSEGU = true;
        o.INICUOT = 2;
        ASSERT_TRUE(a.ReGenera_Tabla(1, f.prestamo, Ltabl, f.pre, f.conf, o));
        const auto t = f.e.srv.Rows("SELECT CAPICUOT, SEGUCUOT, CONVERT(VARCHAR(10), FECHCUOT, 120) FROM PR_PRTA "
                                    "WHERE SECUPAGO = 2 AND CODIPRES = " + pres);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(Num(t[0][0]), c.capital);
        EXPECT_EQ(Num(t[0][1]), c.seguro);
        EXPECT_EQ(Txt(t[0][2]), c.vence);
    }
}
