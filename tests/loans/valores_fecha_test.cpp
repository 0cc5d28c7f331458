// What a loan owes at a date: the server's procedures against the client's
// overdue totals on a table of loans, the ageing buckets, the historical
// summary, the schedule totals, the statement text of an activity, the
// charges at a date and the generation of late-payment charges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "cuotas_entorno.h"
#include "forms/user.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"

namespace {

// Amounts compared to the cent, as whole numbers: no binary residue hides a difference.
long long C(double x) { return std::llround(x * 100); }

// Regular instalments of 1000 capital, 150.25 interest, 10 commission, 5.5
// insurance, 3.3 other charges and 12.345 of late charges, fully accrued.
struct Cuota_Caso {
    int numero;
    const char* vence;  // MM/DD/YYYY
    const char* estado = "P";
    double pagado_capital = 0, pagado_interes = 0;
    const char* cancelada = nullptr;  // FCANCUOT, MM/DD/YYYY
};

int32_t Prestamo_Con(prueba::Entorno& e, const std::vector<Cuota_Caso>& cuotas) {
    prueba::Prestamo p;
    p.inicio = "06/15/2025";
    const int32_t c = prueba::Inserta_Prestamo(e, p);
    for (const Cuota_Caso& q : cuotas) {
        const bool pagada = std::string(q.estado) == "C";
        const std::string v = std::to_string(q.numero) + ", " + std::to_string(q.numero) + ", 'P', '" + q.estado +
                              "', '" + q.vence + "', '" + q.vence + "', 1000, 0, 150.25, 10, 5.5, 3.3, 150.25, 10, " +
                              "12.345, " + std::to_string(pagada ? 1000 : q.pagado_capital) + ", " +
                              std::to_string(pagada ? 150.25 : q.pagado_interes) + ", " + (pagada ? "10" : "0") +
                              ", " + (pagada ? "5.5" : "0") + ", " + (pagada ? "3.3" : "0") + ", " +
                              (pagada ? "12.345" : "0") + ", " +
                              (q.cancelada ? "'" + std::string(q.cancelada) + "'" : std::string("NULL")) + ", 0";
        prueba::Cuota(e, c,
                      "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, CAPICUOT, CAPIOTRO, INTECUOT, "
                      "COMICUOT, SEGUCUOT, OTROCUOT, ACUMINTE, ACUMCOMI, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, "
                      "DSEGUCUOT, DOTROCUOT, MORACUOT, FCANCUOT, DCAPIOTRO",
                      v);
    }
    return c;
}

struct Caso_Prestamo {
    const char* nombre;
    std::vector<Cuota_Caso> cuotas;
    int tramo;  // bucket of the overdue instalment: 0 1–30, 1 31–60, 2 61–90, 3 91+; -1 none
    int dias;
};

// Evaluated at the business date, 10/04/2026.
const std::vector<Caso_Prestamo>& Casos() {
    static const std::vector<Caso_Prestamo> casos{
        {"al día", {{1, "04/15/2026"}}, -1, 0},
        {"20 días", {{1, "03/21/2026"}, {2, "04/21/2026"}}, 0, 20},
        {"45 días", {{1, "02/24/2026"}}, 1, 45},
        {"75 días", {{1, "01/25/2026"}}, 2, 75},
        {"100 días", {{1, "12/31/2025"}}, 3, 100},
        {"130 días", {{1, "12/01/2025"}}, 3, 130},
        {"abonada", {{1, "03/21/2026", "B", 400, 100.25}}, 0, 20},
        {"saldada", {{1, "02/24/2026", "C", 0, 0, "03/01/2026"}, {2, "04/24/2026"}}, -1, 0},
    };
    return casos;
}

TEST(ValoresFecha, ServidorYClienteCoinciden) {
    for (const Caso_Prestamo& k : Casos()) {
        prueba::Entorno e;
        prueba::Empresa(e, "C", 360, 0, "04/10/2026");
        Sesion::Codigo_Empresa = 1;
        const int32_t c = Prestamo_Con(e, k.cuotas);
        TConPre pre, cliente;
        double capi = 0, inte = 0, comi = 0, mora = 0, segu = 0, otro = 0;
        int32_t cuotas = 0, ncapi = 0, ninte = 0, nmora = 0;
        std::string t1, t2, t3;
        pre.Total_Cuotas_Vencidas(1, c, cliente, capi, inte, comi, mora, segu, otro, cuotas, "10/04/2026", ncapi,
                                  ninte, nmora, t1, t2, "ESTADO", t3, 0, true, false);

        double s_inte = 0, s_comi = 0, s_mora = 0, s_otro = 0, s_segu = 0, s_capi = 0;
        std::string meses;
        int32_t atrasadas = 0, dias = 0;
        std::string vence;
        ASSERT_TRUE(pre.Determina_SPAfecha(1, c, s_inte, s_comi, s_mora, s_otro, s_segu, "10/04/2026", s_capi, 0, meses,
                                           nullptr, 0, atrasadas, false, 0, nullptr, 0, 0, 0, &vence, &dias))
            << k.nombre;
        EXPECT_EQ(C(s_capi), C(capi)) << k.nombre;
        EXPECT_EQ(C(s_inte), C(inte)) << k.nombre;
        EXPECT_EQ(C(s_comi), C(comi)) << k.nombre;
        EXPECT_EQ(C(s_mora), C(mora)) << k.nombre;
        EXPECT_EQ(C(s_segu), C(segu)) << k.nombre;
        EXPECT_EQ(C(s_otro), C(otro)) << k.nombre;
        EXPECT_EQ(atrasadas, cuotas) << k.nombre;
        EXPECT_EQ(dias, k.dias) << k.nombre;
        EXPECT_EQ(meses.empty(), k.tramo < 0) << k.nombre << ": " << meses;

        // The ageing: the overdue total lands in its bucket, and in none other.
        double d[36] = {};
        int32_t n[4] = {};
        std::string f;
        ASSERT_TRUE(pre.Prestamo_CuotasVenc(1, c, "10/04/2026", d[0], d[1], d[2], d[3], d[4], d[5], n[0], f, n[1],
                                            d[6], d[7], d[8], d[9], 0, 0, "", d[10], d[11], d[12], d[13], d[14],
                                            d[15], d[16], d[17], d[18], d[19], d[20], d[21], d[22], d[23], d[24],
                                            d[25], d[26], d[27], d[28], d[29], 1, d[30], d[31], d[32], d[33], d[34],
                                            d[35], 0, 0))
            << k.nombre;
        const double total = capi + inte + comi + mora + segu + otro;
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(C(d[6 + b]), b == k.tramo ? C(total) : 0) << k.nombre << " bucket " << b;
            EXPECT_EQ(C(d[10 + b]), b == k.tramo ? C(capi) : 0) << k.nombre << " capital bucket " << b;
        }
        EXPECT_EQ(C(d[30]), k.dias >= 121 ? C(total) : 0) << k.nombre;
        EXPECT_EQ(n[1], cuotas) << k.nombre;

        double v[31] = {};
        int32_t m[16] = {};
        std::string fe[7];
        ASSERT_TRUE(pre.Prestamo_CuotVencInt(1, c, "10/04/2026", v[0], v[1], m[0], fe[0], m[1], v[2], v[3], v[4],
                                             v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], m[2], m[3],
                                             fe[1], m[4], m[5], fe[2], m[6], m[7], fe[3], m[8], m[9], fe[4], m[10],
                                             m[11], fe[5], v[14], v[15], v[16], 1, 0, m[12], m[13], m[14], fe[6],
                                             v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26],
                                             "0", v[27], v[28], v[29], v[30]))
            << k.nombre;
        EXPECT_EQ(C(v[0]), C(inte)) << k.nombre;
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(C(v[2 + b]), b == k.tramo ? C(inte) : 0) << k.nombre << " interest bucket " << b;
            EXPECT_EQ(m[2 + 2 * b], b == k.tramo ? 1 : 0) << k.nombre << " count bucket " << b;
            EXPECT_EQ(m[3 + 2 * b], b == k.tramo ? k.dias : 0) << k.nombre << " days bucket " << b;
        }
        EXPECT_EQ(C(v[15]), k.tramo == 3 ? C(inte) : 0) << k.nombre << " interest to provision";
    }
}

// At a past date, payments documented after it did not reduce what was owed.
TEST(ValoresFecha, FechaPasadaDeshaceLosPagosPosteriores) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    Sesion::Codigo_Empresa = 1;
    const int32_t c = Prestamo_Con(e, {{1, "03/21/2026", "C", 0, 0, "04/05/2026"}});
    const std::string pres = std::to_string(c);
    fixture::Inserta_Con_Codigos(e.srv, "PR_ACTI", "CODIACTI, CODIEMPR, CODIPRES, FECHDOCU, ESTAACTI, TIPOACTI",
                                 "(1, 1, " + pres + ", '04/05/2026', 'A', 'CO')");
    e.srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGOCAPI, PAGOINTE, PAGOCOMI, PAGOSEGU, PAGOOTRO, "
               "PAGOMORA) SELECT 1, " + pres + ", CODICUOT, 1000, 150.25, 10, 5.5, 3.3, 12.345 FROM PR_PRTA");
    TConPre pre, cliente;
    for (const char* fecha : {"01/04/2026", "10/04/2026"}) {
        double capi = 0, inte = 0, comi = 0, mora = 0, segu = 0, otro = 0;
        int32_t cuotas = 0, a = 0, b = 0, x = 0;
        std::string t1, t2, t3;
        pre.Total_Cuotas_Vencidas(1, c, cliente, capi, inte, comi, mora, segu, otro, cuotas, fecha, a, b, x, t1, t2,
                                  "ESTADO", t3, 0, true, false);
        double s[6] = {};
        std::string meses;
        int32_t atrasadas = 0;
        ASSERT_TRUE(pre.Determina_SPAfecha(1, c, s[0], s[1], s[2], s[3], s[4], fecha, s[5], 0, meses, nullptr, 0,
                                           atrasadas, false, 0));
        const bool antes = std::string(fecha) == "01/04/2026";
        EXPECT_EQ(C(s[5]), antes ? 100000 : 0) << fecha;
        EXPECT_EQ(C(s[5]), C(capi)) << fecha;
        EXPECT_EQ(C(s[0]), C(inte)) << fecha;
        EXPECT_EQ(C(s[2]), C(mora)) << fecha;
        EXPECT_EQ(atrasadas, cuotas) << fecha;
    }
}

// A payoff adds what the instalments not yet due have accrued; an unknown
// loan leaves every output as it was.
TEST(ValoresFecha, CancelacionYPrestamoDesconocido) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    const int32_t c = Prestamo_Con(e, {{1, "03/21/2026"}, {2, "04/21/2026"}});
    e.srv.Exec("UPDATE PR_PRTA SET ACUMINTE = 40.5, ACUMCOMI = 2, ULTICALC = '04/10/2026' WHERE NUMECUOT = 2");
    TConPre pre;
    double s[6] = {};
    std::string meses;
    int32_t atrasadas = 0;
    ASSERT_TRUE(pre.Determina_SPAfecha(1, c, s[0], s[1], s[2], s[3], s[4], "10/04/2026", s[5], 1, meses, nullptr, 0,
                                       atrasadas, false, 0));
    EXPECT_EQ(C(s[0]), 15025 + 4050);
    EXPECT_EQ(C(s[1]), 1000 + 200);
    EXPECT_EQ(C(s[5]), 100000);
    EXPECT_EQ(meses, "  Mar/2026");
    vb::Variant primera;
    double u[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(pre.Determina_SPAfecha(1, c + 1, u[0], u[1], u[2], u[3], u[4], "10/04/2026", u[5], 1, meses,
                                       &primera, 0, atrasadas, false, 0));
    EXPECT_EQ(u[0] + u[1] + u[2] + u[3] + u[4] + u[5], 21);
    EXPECT_TRUE(prueba::Igual(primera, vb::Variant(0.0)));
}

TEST(ValoresFecha, HistoricoResumenDelServidor) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    const int32_t c = Prestamo_Con(e, {{1, "12/31/2025"}, {2, "04/21/2026"}});
    e.srv.Exec("UPDATE PR_PRES SET BALAACTU = 2000, CODITIPO = 4, PORCINTE = 18.5 WHERE CODIPRES = " +
               std::to_string(c));
    e.srv.Exec("UPDATE PR_PRTA SET ACUMINTE = 60, ACUMCOMI = 0 WHERE NUMECUOT = 2");
    TConPre2 a;
    ASSERT_TRUE(a.Prestamo_Historico_Resumen(1, c, "10/04/2026"));
    EXPECT_EQ(C(a.PRHIS_BALAACTU), 200000);
    EXPECT_EQ(a.PRHIS_CODITIPO, 4);
    EXPECT_EQ(C(a.PRHIS_PORCINTE), 1850);
    EXPECT_EQ(C(a.PRHIS_MONTCAPI), 100000);
    EXPECT_EQ(C(a.PRHIS_CAP91MAS), 100000);
    EXPECT_EQ(C(a.PRHIS_CAPVIGE), 100000);
    EXPECT_EQ(C(a.PRHIS_INTVIGE), 6000);
    EXPECT_EQ(C(a.PRHIS_INT0130), 6000);  // holds the current interest
    EXPECT_EQ(C(a.PRHIS_INT91MAS), 15025);
    EXPECT_EQ(C(a.PRHIS_INTESUSP), 15025);
    EXPECT_EQ(C(a.PRHIS_SUSPINT), 15025);
    EXPECT_EQ(a.PRHIS_DIASVENC, 100);
    EXPECT_EQ(a.PRHIS_CUOTVENC, 1);
    EXPECT_EQ(a.PRHIS_FPRICUOT, "31/12/2025");
    EXPECT_EQ(a.PRHIS_MAYORD90, 1);
    // A second loan on the same object shows only its own figures.
    const int32_t c2 = Prestamo_Con(e, {{1, "04/21/2026"}});
    ASSERT_TRUE(a.Prestamo_Historico_Resumen(1, c2, "10/04/2026"));
    EXPECT_EQ(a.PRHIS_INT91MAS, 0);
    EXPECT_EQ(a.PRHIS_DIASVENC, 0);
    EXPECT_EQ(a.PRHIS_MAYORD90, 0);
}

TEST(ValoresFecha, TotalesDeLaTabla) {
    for (const bool parametros : {false, true}) {
        prueba::Entorno e;
        Sesion::Usa_Parametros = parametros;
        prueba::Empresa(e, "C", 360, 0, "04/10/2026");
        const int32_t c = Prestamo_Con(e, {{1, "01/15/2026", "C", 0, 0, "01/15/2026"}, {2, "02/15/2026"},
                                           {3, "03/15/2026"}});
        TConPre pre, cargado;
        TConCon conf;
        double capi, capo, inte, comi, mora, segu, otros;
        struct Caso {
            const char* desde;
            const char* hasta;
            int cuotas;
        } casos[] = {{"15/01/2026", "15/03/2026", 2}, {"15/02/2026", "15/02/2026", 0},
                     {"__/__/____", "15/02/2026", 3}, {"14/01/2026", "15/01/2026", 1}};
        for (const Caso& k : casos) {
            pre.Total_TablaPres_Afecha(1, conf, c, capi, capo, inte, comi, mora, segu, otros, k.desde, k.hasta, "");
            EXPECT_EQ(C(capi), 100000LL * k.cuotas) << k.desde << " " << parametros;
            EXPECT_EQ(C(inte), 15025LL * k.cuotas) << k.desde;
            EXPECT_EQ(C(mora), 1235LL * k.cuotas) << k.desde;  // 12.345 rounded per row
            EXPECT_EQ(C(segu), 550LL * k.cuotas) << k.desde;
            EXPECT_EQ(C(otros), 330LL * k.cuotas) << k.desde;
            EXPECT_EQ(capo, 0) << k.desde;
        }
        double bala, totalotros, totalsegu;
        pre.Total_TablaPres(1, conf, cargado, c, inte, capi, capo, bala, "", "", totalotros, totalsegu);
        EXPECT_EQ(C(capi), 300000);
        // The commission enters whole, even on the paid instalment.
        EXPECT_EQ(C(inte), 15025 * 2 + 1000 * 3);
        EXPECT_EQ(C(bala), 2 * (100000 + 15025 + 1000 + 550 + 330));
        EXPECT_EQ(C(totalotros), 660);
        EXPECT_EQ(C(totalsegu), 1100);
        EXPECT_EQ(cargado.PRE_BALA, 100000);  // the loan was loaded into the object given
    }
}

TEST(ValoresFecha, TotalesDeLaTablaConMontoNulo) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    const int32_t c = Prestamo_Con(e, {{1, "01/15/2026"}, {2, "02/15/2026"}});
    e.srv.Exec("UPDATE PR_PRTA SET SEGUCUOT = NULL WHERE NUMECUOT = 2");
    TConPre pre;
    TConCon conf;
    double capi, capo, inte, comi, mora, segu, otros;
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    pre.Total_TablaPres_Afecha(1, conf, c, capi, capo, inte, comi, mora, segu, otros, "__/__/____", "__/__/____", "");
    EXPECT_EQ(C(segu), 550);      // the sums as far as they got
    EXPECT_EQ(C(capi), 200000);
    ASSERT_EQ(e.sesion.Mensajes().size(), 1u);
    EXPECT_NE(e.sesion.Mensajes()[0].find("94"), std::string::npos);
}

// Statement texts of a payment activity (code 2; code 1 paid earlier).
struct Pago {
    int numero;
    const char* tipo;
    const char* vence;  // MM/DD/YYYY
    double capital, pagado, antes;
};

struct Caso_Detalle {
    const char* nombre;
    std::vector<Pago> pagos;
    const char* formpago;
    const char* tipo_acti;
    int16_t cacode0, cacode3;
    const char* concepto;  // CONCRECI, or nullptr
    const char* esperado;
};

TEST(ValoresFecha, DetalleCuota) {
    const std::vector<Pago> tres_cuotas{{3, "P", "03/15/2020", 1000, 600, 400},
                                        {4, "P", "04/15/2020", 1000, 1000, 0},
                                        {5, "P", "05/15/2020", 1000, 200, 0}};
    const Caso_Detalle casos[] = {
        {"saldadas y abono", tres_cuotas, "Q", "CO", 0, 0, nullptr, "Saldo cuota ,3,4 Abono a Cuotas(s) ,5"},
        {"mensual", tres_cuotas, "M", "CO", 0, 0, nullptr,
         "Saldo cuota 3 (03/2020) -4 (04/2020) Abono a cuota 5 (05/2020)"},
        {"solo abono mensual", {{5, "P", "05/15/2020", 1000, 200, 0}}, "M", "CO", 0, 0, nullptr,
         "Abono a Cuotas(s) ,5 (05/2020)"},
        {"una saldada", {{7, "P", "07/15/2020", 1000, 1000, 0}}, "M", "CO", 0, 0, nullptr, "Saldo cuota 7 (07/2020)"},
        {"nota de crédito", tres_cuotas, "M", "NC", 0, 0, nullptr, "Cobro de Cuota(s)"},
        {"pago en cero", {{8, "P", "08/15/2020", 1000, 0, 0}}, "M", "CO", 0, 0, nullptr, "Cobro de Cuota(s)"},
        {"intereses", {{9, "I", "09/15/2020", 0, 75, 0}}, "M", "CO", 0, 0, nullptr,
         "Cobro de Cuota(s), Pago Intereses Hasta el 20/06/2020"},
        {"adicional con monto", {{12, "A", "06/15/2020", 150, 150, 0}}, "M", "CO", 0, 1, nullptr,
         "Saldo cuota 12A $150.00 (06/2020)"},
        {"adicional por concepto", {{12, "A", "06/15/2020", 150, 150, 0}}, "Q", "CO", 1, 0, nullptr,
         "Saldo cuota ,Seguro"},
        {"concepto del recibo", tres_cuotas, "M", "CO", 0, 0, "Pago acordado", "Pago acordado"},
    };
    for (const Caso_Detalle& k : casos) {
        prueba::Entorno e;
        prueba::Empresa(e, "C", 360, 0, "04/10/2026");
        const int32_t c = Prestamo_Con(e, {});
        const std::string pres = std::to_string(c);
        fixture::Inserta_Con_Codigos(e.srv, "PR_ACTI", "CODIACTI, CODIEMPR, CODIPRES, FECHDOCU, ESTAACTI, TIPOACTI, "
                                     "CONCRECI",
                                     "(1, 1, " + pres + ", '01/10/2020', 'A', 'CO', NULL), (2, 1, " + pres +
                                         ", '06/20/2020', 'A', '" + k.tipo_acti + "', " +
                                         (k.concepto ? "'" + std::string(k.concepto) + "'" : std::string("NULL")) +
                                         ")");
        e.srv.Exec("INSERT INTO GE_CONC (CODIEMPR, DESCCONC) VALUES (1, 'Seguro')");
        for (const Pago& p : k.pagos) {
            const bool interes = std::string(p.tipo) == "I";
            prueba::Cuota(e, c, "SECUPAGO, NUMECUOT, TIPOCUOT, FECHCUOT, CAPICUOT, INTECUOT",
                          std::to_string(p.numero) + ", " + std::to_string(p.numero) + ", '" + p.tipo + "', '" +
                              p.vence + "', " + std::to_string(p.capital) + ", " + (interes ? "75" : "0"));
            const std::string cuota = "(SELECT MAX(CODICUOT) FROM PR_PRTA)";
            const std::string col = interes ? "PAGOINTE" : "PAGOCAPI";
            e.srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, " + col + ") VALUES (2, " + pres + ", " +
                       cuota + ", " + std::to_string(p.pagado) + ")");
            if (p.antes > 0)
                e.srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, " + col + ") VALUES (1, " + pres +
                           ", " + cuota + ", " + std::to_string(p.antes) + ")");
            if (std::string(p.tipo) == "A")
                e.srv.Exec("INSERT INTO PR_CUAD (CODICUOT, CODIPRES, CUADCOCO) VALUES (" + cuota + ", " + pres +
                           ", (SELECT MAX(CODICONC) FROM GE_CONC))");
        }
        TConCon conf;
        conf.CEMP_CACODE0 = k.cacode0;
        conf.CEMP_CACODE3 = k.cacode3;
        for (const bool parametros : {false, true}) {
            Sesion::Usa_Parametros = parametros;
            std::string pagado = "Cobro de Cuota(s)";
            TConPre pre;
            pre.Detalle_Cuota(1, c, 2, pagado, conf, k.tipo_acti, k.formpago, "20/06/2020");
            EXPECT_EQ(pagado, k.esperado) << k.nombre << (parametros ? " (parámetros)" : "");
        }
    }
}

TEST(ValoresFecha, CargosAFecha) {
    for (const bool parametros : {false, true}) {
        prueba::Entorno e;
        Sesion::Usa_Parametros = parametros;
        prueba::Empresa(e, "C", 360, 0, "04/10/2026");
        const int32_t c = Prestamo_Con(e, {});
        const std::string pres = std::to_string(c);
        fixture::Inserta_Con_Codigos(e.srv, "PR_CARG", "CODICARG, CODIEMPR, CODIPRES, BALACARG, ESTACARG",
                                     "(1, 1, " + pres + ", 100, 'N'), (2, 1, " + pres + ", 200, 'A'), (3, 1, " + pres +
                                         ", 500, 'P'), (4, 1, " + pres + ", 500, 'B'), (5, 1, " + pres +
                                         ", 100, 'B'), (6, 1, " + pres + ", 100, 'B')");
        fixture::Inserta_Con_Codigos(e.srv, "PR_ACTI", "CODIACTI, CODIEMPR, CODIPRES, FECHDOCU, ESTAACTI, TIPOACTI",
                                     "(1, 1, " + pres + ", '05/10/2020', 'A', 'CO'), (2, 1, " + pres +
                                         ", '01/05/2020', 'A', 'CO'), (3, 1, " + pres +
                                         ", '01/06/2020', 'A', 'ND'), (4, 1, " + pres +
                                         ", '01/06/2020', 'N', 'CO'), (5, 1, " + pres + ", '01/06/2020', 'A', 'CO')");
        e.srv.Exec("INSERT INTO PR_ACRE (CODIACTI, CODICARG, MONTCARG, MORAACUM) VALUES (1, 3, 480, 20), "
                   "(2, 4, 300, 0), (3, 4, 50, 0), (4, 5, 100, 0), (5, 6, 150, 0), (1, 2, 200, 0)");
        TConPre pre;
        struct {
            const char* fecha;
            double total;
        } casos[] = {{"09/05/2020", 1050}, {"10/05/2020", 550}, {"__/__/____", 550}, {"", 550}};
        for (const auto& k : casos) EXPECT_EQ(C(pre.Prestamo_CargoAFecha(c, k.fecha)), C(k.total)) << k.fecha;
        EXPECT_EQ(C(pre.Prestamo_Cargo_BalanceAFecha(3, "09/05/2020")), 50000);
        EXPECT_EQ(C(pre.Prestamo_Cargo_BalanceAFecha(4, "31/12/2020")), 25000);
        EXPECT_EQ(pre.Prestamo_Cargo_BalanceAFecha(1, "31/12/2020"), 0);   // annulled
        EXPECT_EQ(pre.Prestamo_Cargo_BalanceAFecha(99, "31/12/2020"), 0);  // missing
        EXPECT_EQ(pre.Prestamo_CargoAFecha(c + 1, "31/12/2020"), 0);
    }
}

// One late-payment charge per loan in arrears and month: the concept's amount.
TEST(ValoresFecha, GeneraCargoPorAtraso) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    e.srv.Exec("INSERT INTO GE_CONC (CODIEMPR, DESCCONC, GENECARG, MONTCARG) VALUES (1, 'Cargo por atraso', 1, 25)");
    e.srv.Exec("INSERT INTO PR_TIPO (CODIEMPR) VALUES (1)");
    e.srv.Exec("INSERT INTO PR_TIMO (CODITIPO, CODITIMO, GENECARG) VALUES ((SELECT MAX(CODITIPO) FROM PR_TIPO), 1, "
               "(SELECT MAX(CODICONC) FROM GE_CONC))");
    const int32_t atrasado = Prestamo_Con(e, {{1, "03/21/2026"}});
    const int32_t al_dia = Prestamo_Con(e, {{1, "04/21/2026"}});
    e.srv.Exec("UPDATE PR_PRES SET CODITIPO = (SELECT MAX(CODITIPO) FROM PR_TIPO)");
    TConPre pre;
    EXPECT_TRUE(pre.Prestamo_GeneraCargoPorAtraso(1, 1));
    EXPECT_TRUE(pre.Prestamo_GeneraCargoPorAtraso(1, 1));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_CARG").ToLong(), 1);
    EXPECT_EQ(e.srv.Value("SELECT CODIPRES FROM PR_CARG").ToLong(), atrasado);
    EXPECT_EQ(C(pre.Prestamo_CargoAFecha(atrasado, "10/04/2026")), 2500);
    EXPECT_EQ(pre.Prestamo_CargoAFecha(al_dia, "10/04/2026"), 0);
}

}  // namespace
