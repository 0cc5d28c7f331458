// The late charge one instalment has earned, and the late charge an overdue
// additional instalment gets when a rebuild gives it a late-charge rate.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "cuotas_entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"

namespace {

// Rate 36 a year over 360 days on a base of 1,000.00: one day is 1.00.
struct Caso {
    const char* nombre;
    std::function<void(TConCon&, TConPre2::Mora_Cuota&)> prepara;
    const char* fila;  // ACUMMORA, FECHMORA, CAPICUOT, DCAPICUOT, INTECUOT, OTROCUOT, DOTROCUOT
    const char* evaluacion;
    double esperado;
    const char* cobrada_hasta;  // NFECMDIR
};

}  // namespace

TEST(MoraCuota, PorTipoReglasDeLaEmpresaYGracia) {
    const auto nada = [](TConCon&, TConPre2::Mora_Cuota&) {};
    const Caso casos[] = {
        {"tasa cero", [](TConCon&, TConPre2::Mora_Cuota& m) { m.PRE_MORA = 0; }, "0, NULL, 1000, 0, 0, 0, 0",
         "25/01/2026", 0, ""},
        {"sobre la cuota, diez días", nada, "0, NULL, 1000, 0, 0, 0, 0", "25/01/2026", 10, ""},
        {"dentro de la gracia", [](TConCon&, TConPre2::Mora_Cuota& m) { m.PRE_DGRA = 5; },
         "0, NULL, 1000, 0, 0, 0, 0", "18/01/2026", 0, ""},
        {"ya con mora cuenta desde la última",
         [](TConCon&, TConPre2::Mora_Cuota& m) {
             m.PRE_DGRA = 5;
             m.FULTMOR = "16/01/2026";
         },
         "2, NULL, 1000, 0, 0, 0, 0", "18/01/2026", 2, ""},
        {"directa por periodo: el periodo entero",
         [](TConCon& c, TConPre2::Mora_Cuota& m) {
             c.CEMP_MDIR = 1;
             m.PRE_TMOR = "D";
         },
         "0, NULL, 1000, 0, 0, 0, 0", "16/01/2026", 30, ""},
        {"directa por periodo: ya cobrada",
         [](TConCon& c, TConPre2::Mora_Cuota& m) {
             c.CEMP_MDIR = 1;
             m.PRE_TMOR = "D";
         },
         "30, '02/15/2026', 1000, 0, 0, 0, 0", "20/01/2026", 0, ""},
        {"directa sobre la cuota: periodos completos", [](TConCon& c, TConPre2::Mora_Cuota&) { c.CEMP_MDIR = 1; },
         "0, NULL, 1000, 0, 0, 0, 0", "16/02/2026", 60, "16/03/2026"},
        {"por periodos transcurridos: hasta el último vencimiento",
         [](TConCon& c, TConPre2::Mora_Cuota&) { c.CEMP_GRAS = 1; }, "0, NULL, 1000, 0, 0, 0, 0", "20/02/2026", 30,
         "15/02/2026"},
        {"por periodos transcurridos: ninguno aún", [](TConCon& c, TConPre2::Mora_Cuota&) { c.CEMP_GRAS = 1; },
         "0, NULL, 1000, 0, 0, 0, 0", "10/02/2026", 0, ""},
        {"año de cero días es de 360", [](TConCon& c, TConPre2::Mora_Cuota&) { c.CEMP_MDIA = 0; },
         "0, NULL, 1000, 0, 0, 0, 0", "25/01/2026", 10, ""},
        {"sobre el capital pendiente", [](TConCon&, TConPre2::Mora_Cuota& m) { m.PRE_TMOR = "C"; },
         "0, NULL, 2000, 500, 0, 0, 0", "25/01/2026", 15, ""},
        {"sobre el balance y los intereses de la cuota",
         [](TConCon& c, TConPre2::Mora_Cuota& m) {
             c.CEMP_VACD = 1;
             m.PRE_TMOR = "T";
         },
         "0, NULL, 1000, 0, 200, 0, 0", "25/01/2026", 12, ""},
        {"otros cargos negativos no dan mora negativa", [](TConCon& c, TConPre2::Mora_Cuota&) { c.CEMP_CALCMORAOTCA = 1; },
         "0, NULL, 1000, 0, 0, 0, 5000", "25/01/2026", 0, ""},
        {"tipo B redondea a centavos",
         [](TConCon&, TConPre2::Mora_Cuota& m) {
             m.PRE_TMOR = "B";
             m.PRE_MCUO = 333.33;
         },
         "0, NULL, 1000, 0, 0, 0, 0", "25/01/2026", 3.33, ""},
        {"tipo M no se calcula aquí", [](TConCon&, TConPre2::Mora_Cuota& m) { m.PRE_TMOR = "M"; },
         "0, NULL, 1000, 0, 0, 0, 0", "25/01/2026", 0, ""},
    };
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "03/20/2026");
    Sesion::Codigo_Empresa = 1;
    const int32_t pr = prueba::Inserta_Prestamo(e, prueba::Prestamo{});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        e.srv.Exec("DELETE FROM PR_PRTA");
        prueba::Cuota(e, pr, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ACUMMORA, FECHMORA, CAPICUOT, "
                             "DCAPICUOT, INTECUOT, OTROCUOT, DOTROCUOT, COMICUOT, MORACUOT, MORAPERI, SEGUCUOT, "
                             "DSEGUCUOT",
                      std::string("2, 2, 'P', 'A', '01/15/2026', ") + c.fila + ", 0, 0, 0, 0, 0");
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA");
        TConCon conf;
        conf.CEMP_MDIA = 360;
        conf.CEMP_MTME = "C";
        conf.CEMP_FECH = "20/03/2026";
        TConPre2::Mora_Cuota m;
        m.Fecdoc = c.evaluacion;
        m.PRE_DCUO = 15;
        m.PRE_FPAG = "M";
        m.PRE_MCUO = 1000;
        m.PRE_MORA = 36;
        m.PRE_TMOR = "A";
        m.PRE_BAL = 1000;
        m.F_INICUO = "15/12/2025";
        c.prepara(conf, m);
        TConPre2 a;
        EXPECT_DOUBLE_EQ(a.Calcula_Mora_Cuota(rs, conf, m), c.esperado);
        EXPECT_EQ(m.NFECMDIR, c.cobrada_hasta);
    }
}

// An overdue additional instalment given a late-charge rate in the edited
// lines charges what it earned up to its last calculation; one that already
// had a rate keeps its late charge as it was.
TEST(MoraCuota, CuotaAdicionalVencidaConTasaNueva) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "03/20/2026");
    Sesion::Codigo_Empresa = 1;
    const int32_t pr = prueba::Inserta_Prestamo(e, prueba::Prestamo{});
    const char* cols = "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, CAPICUOT, DCAPICUOT, INTECUOT, "
                       "DINTECUOT, COMICUOT, DCOMICUOT, OTROCUOT, ACUMMORA";
    prueba::Cuota(e, pr, cols, "1, 1, 'P', 'C', '12/15/2025', NULL, 100, 100, 0, 0, 0, 0, 0, 0");
    prueba::Cuota(e, pr, cols, "2, 1, 'A', 'A', '01/15/2026', '01/25/2026', 1000, 0, 0, 0, 0, 0, 0, 0");
    prueba::Cuota(e, pr, cols, "3, 2, 'A', 'A', '01/15/2026', '01/25/2026', 1000, 0, 0, 0, 0, 0, 0, 0");
    const auto codigos = e.srv.Rows("SELECT CODICUOT FROM PR_PRTA WHERE TIPOCUOT = 'A' ORDER BY SECUPAGO");
    for (const auto& [codigo, tasa] : {std::pair{codigos[0][0].ToString(), "0"}, {codigos[1][0].ToString(), "24"}})
        e.srv.Exec("INSERT INTO PR_CUAD (CODICUOT, CODIPRES, CUADMPRE, CUADPMOR) VALUES (" + codigo + ", " +
                   std::to_string(pr) + ", 1000, " + tasa + ")");

    forms::Form w("Fprueba");
    forms::ListBox Ladic(&w, "Ladic");
    for (const auto& f : codigos) {
        std::string l(250, ' ');
        const auto pon = [&](size_t pos, const std::string& t) { l.replace(pos - 1, t.size(), t); };
        pon(28, "15/01/2026");
        pon(49, "1000.00");
        pon(65, "36");
        pon(74, "0");
        pon(161, f[0].ToString());
        Ladic.AddItem(l);
    }
    TConPre2 a;
    TConCon conf;
    conf.CEMP_MDIA = 360;
    conf.CEMP_MTME = "C";
    conf.CEMP_FECH = "20/03/2026";
    ASSERT_TRUE(a.Regenera_CuotaAdicional(1, pr, 1, "20/03/2026", Ladic, "A", conf));
    const auto filas = e.srv.Rows("SELECT ACUMMORA, CONVERT(VARCHAR(10), FECHMORA, 103) FROM PR_PRTA WHERE TIPOCUOT = "
                                  "'A' ORDER BY SECUPAGO");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_DOUBLE_EQ(LVelm::Valor_Numerico(filas[0][0]), 10) << "ten days at 36 a year on 1,000.00";
    EXPECT_EQ(filas[0][1].ToString(), "25/01/2026");
    EXPECT_DOUBLE_EQ(LVelm::Valor_Numerico(filas[1][0]), 0) << "its rate was not new";
    EXPECT_TRUE(filas[1][1].IsNull());
    EXPECT_DOUBLE_EQ(LVelm::Valor_Numerico(e.srv.Value("SELECT CUADPMOR FROM PR_CUAD WHERE CODICUOT = " +
                                                      codigos[0][0].ToString())),
                     36);
}

// The batch charges each overdue principal instalment without late charge up
// to its last calculation date, on what it still owes of principal, interest
// and commission; everything else is left as it was. A loan its contribution
// certificate covers gets nothing.
TEST(MoraCuota, RecalculoDeLasCuotasVencidas) {
    struct Fila {
        const char* nombre;
        const char* valores;  // TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, ACUMMORA, FECHMORA, CAPICUOT, DCAPICUOT, INTECUOT
        double mora;          // ACUMMORA after the batch
        const char* fecha_mora;
        bool cargada;         // the batch charges it (unless the certificate covers the loan)
    };
    const Fila filas[] = {
        {"diez días sobre 1,000", "'P', 'A', '01/15/2026', '01/25/2026', 0, NULL, 1000, 0, 0", 10, "25/01/2026", true},
        {"sobre lo pendiente: 600", "'P', 'B', '01/15/2026', '01/25/2026', 0, NULL, 1000, 500, 100", 6, "25/01/2026", true},
        {"sin cálculo posterior al vencimiento", "'P', 'A', '01/15/2026', '01/15/2026', 0, NULL, 1000, 0, 0", 0, "", false},
        {"ya tenía mora", "'P', 'A', '01/15/2026', '01/25/2026', 5, '01/20/2026', 1000, 0, 0", 5, "20/01/2026", false},
        {"cuota adicional", "'A', 'A', '01/15/2026', '01/25/2026', 0, NULL, 1000, 0, 0", 0, "", false},
        {"cuota saldada", "'P', 'C', '01/15/2026', '01/25/2026', 0, NULL, 1000, 1000, 0", 0, "", false},
        {"aún no vence", "'P', 'A', '04/15/2026', '04/25/2026', 0, NULL, 1000, 0, 0", 0, "", false},
    };
    for (const bool cubierto : {false, true}) {
        SCOPED_TRACE(cubierto ? "cubierto por su certificado" : "sin certificado");
        prueba::Entorno e;
        prueba::Empresa(e, "C", 360, 0, "03/20/2026", ", NOMORPR", cubierto ? ", 1" : ", 0");
        Sesion::Codigo_Empresa = 1;
        const int32_t pr = prueba::Inserta_Prestamo(e, prueba::Prestamo{});
        e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, ESTACERT, BALAACTU) VALUES (1, 'A', 5000)");
        int secuencia = 0;
        for (const Fila& f : filas) {
            const std::string numero = std::to_string(++secuencia);
            prueba::Cuota(e, pr, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, ACUMMORA, FECHMORA, "
                                 "CAPICUOT, DCAPICUOT, INTECUOT, DINTECUOT, COMICUOT, DCOMICUOT, MORACUOT, MORAPERI",
                          numero + ", " + numero + ", " + f.valores + ", 0, 0, 0, 0, 0");
        }
        TConCon conf;
        conf.CEMP_MDIA = 360;
        conf.CEMP_MTME = "C";
        conf.CEMP_FECH = "20/03/2026";
        TConPre pre;
        pre.PRE_FPAG = "M";
        pre.PRE_MORA = 36;
        pre.PRE_TMOR = "A";
        pre.PRE_BALA = 1000;
        pre.PRE_CERT = vb::Variant(static_cast<int32_t>(e.srv.Value("SELECT MAX(CODICERT) FROM CE_CERT").ToLong()));
        TConPre2 a;
        ASSERT_TRUE(a.ReGenera_Cacula_Mora(1, pr, pre, conf));
        const auto leidas = e.srv.Rows("SELECT ACUMMORA, CONVERT(VARCHAR(10), FECHMORA, 103) FROM PR_PRTA "
                                       "ORDER BY SECUPAGO");
        ASSERT_EQ(leidas.size(), std::size(filas));
        for (size_t i = 0; i < std::size(filas); ++i) {
            SCOPED_TRACE(filas[i].nombre);
            const bool cobra = !(cubierto && filas[i].cargada);
            EXPECT_DOUBLE_EQ(LVelm::Valor_Numerico(leidas[i][0]), cobra ? filas[i].mora : 0);
            EXPECT_EQ(leidas[i][1].IsNull() ? std::string() : leidas[i][1].ToString(),
                      cobra ? filas[i].fecha_mora : "");
        }
    }
    EXPECT_DOUBLE_EQ(TConPre::Prestamo_Calcula_Mora_Directa(1200, 24), 24);
    EXPECT_NEAR(TConPre::Prestamo_Calcula_Mora_Directa(1000, 10), 8.333333333, 1e-9) << "not rounded";
}
