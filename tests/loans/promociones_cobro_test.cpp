// Promotions granted on a collection, recorded as pending credit-note
// collection requests, and the state change of a processed request.
#include <gtest/gtest.h>

#include <string>

#include "entorno.h"
#include "loans/tconpre2.h"
#include "vb/variant.h"

namespace {

double Num(const vb::Variant& v) { return v.IsNull() ? 0 : v.ToDouble(); }

// Loan 1 of 3 scheduled instalments, 1200 lent; `abiertas` of them still open
// (the last ones), each owing 400 of capital and 100 of interest.
void Prestamo(prueba::Entorno& e, int abiertas, const std::string& promocion) {
    e.srv.Exec("INSERT INTO PR_PRMO (CODIEMPR, " + promocion.substr(0, promocion.find('|')) + ") VALUES (1, " +
               promocion.substr(promocion.find('|') + 1) + ")");
    e.srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, BALAACTU, ESTAPRES, MONTPRES, CUOTORIG, "
               "CODIPRMO, PROMOCI1, PROMOCI2) VALUES (1, 1, 1, 'P-1', 1200, 'A', 1200, 3, 1, 0, 0)");
    for (int n = 1; n <= 3; ++n)
        e.srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                   "CAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT) VALUES (1, 1, " + std::to_string(n) +
                   ", " + std::to_string(n) + ", 'P', '" + (n > 3 - abiertas ? "A" : "C") + "', '0" +
                   std::to_string(n) + "/15/2026', 400, 0, 100, 0, 0, 0)");
}

TEST(PromocionesCobro, BenefitsBecomeCreditNoteRequestsOnce) {
    struct Caso {
        const char* nombre;
        int abiertas;
        int16_t promo1;  // the loan's flag handed in
        const char* definicion;  // columns|values of PR_PRMO
        double monto;            // 0: nothing granted
        const char* nota;
        const char* bandera;
    };
    const Caso casos[] = {
        {"última cuota al 50 %", 1, 1, "PROMOCI2, PORMON_2, PORCMON2, MAXCUB_2, CODCONC2, MAXATRAS|1, 1, 50, 0, 9, 0",
         250, "Exonerar última cuota", "PROMOCI2"},
        {"tope del porcentaje", 1, 1, "PROMOCI2, PORMON_2, PORCMON2, MAXCUB_2, CODCONC2, MAXATRAS|1, 1, 50, 100, 9, 0",
         100, "Exonerar última cuota", "PROMOCI2"},
        {"monto fijo sobre el tope", 1, 1, "PROMOCI2, PORMON_2, PORCMON2, MAXCUB_2, CODCONC2|1, 0, 300, 100, 9", 300,
         "Exonerar última cuota", "PROMOCI2"},
        {"dos cuotas abiertas", 2, 1, "PROMOCI2, PORMON_2, PORCMON2, CODCONC2|1, 1, 50, 9", 0, "", ""},
        {"porcentaje que redondea a cero", 1, 1, "PROMOCI2, PORMON_2, PORCMON2, CODCONC2|1, 1, 0.0008, 9", 0, "", ""},
        {"cashback de la primera cuota", 3, 0, "PROMOCI1, PORMON_1, PORCMON1, CUOTMONT, CODCONC1|1, 1, 10, 1, 8", 50,
         "Promoción exonerar monto (cashback)", "PROMOCI1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Entorno e;
        Prestamo(e, c.abiertas, c.definicion);
        TConPre2 p;
        bool ejecuta = false;
        ASSERT_TRUE(p.Promociones_ProcesaNotaCredito(1, 1, c.promo1, 0, 1, 1200, 77, "20/03/2026", 3, "Fpracti",
                                                     ejecuta, true));
        EXPECT_EQ(ejecuta, c.monto > 0);
        const auto filas = e.srv.Rows("SELECT MONTACTI, DESCNOTA, ESTASCOB, ORIGSCOB, NUMEMAQU, CODICONC, PERMABON, "
                                      "SOLOIRRE, CODIUSUA FROM PR_SCOB");
        if (c.monto == 0) {
            EXPECT_TRUE(filas.empty());
            EXPECT_EQ(Num(e.srv.Value("SELECT PROMOCI1 + PROMOCI2 FROM PR_PRES")), 0);
            continue;
        }
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(Num(filas[0][0]), c.monto);
        EXPECT_EQ(filas[0][1].ToString(), c.nota);
        EXPECT_EQ(filas[0][2].ToString(), "P");
        EXPECT_EQ(filas[0][3].ToString(), "Promoción");
        EXPECT_EQ(Num(filas[0][4]), 77);
        EXPECT_GT(Num(filas[0][5]), 0);
        EXPECT_EQ(Num(filas[0][6]), 1);
        EXPECT_EQ(Num(filas[0][7]), 0);
        EXPECT_TRUE(filas[0][8].IsNull()) << "no user on a promotion's request";
        EXPECT_EQ(Num(e.srv.Value(std::string("SELECT ") + c.bandera + " FROM PR_PRES")), 1);
    }
}

TEST(PromocionesCobro, AProcessedRequestTakesItsStateAndActivity) {
    prueba::Entorno e;
    TConPre2 p;
    TConPre2::Solicitud_Cobro s;
    s.empresa = 1;
    s.prestamo = 4;
    s.monto = 75;
    s.fecha = "no es fecha";
    int32_t codigo = 0;
    ASSERT_TRUE(p.SolicitudCobroAutomatico_Registra(5, codigo, s));
    ASSERT_GT(codigo, 0);
    const auto r = e.srv.Rows("SELECT FECHPROC, CODICONC, CODIACTI, ESTASCOB, FECHREAL FROM PR_SCOB");
    EXPECT_TRUE(r[0][0].IsNull());
    EXPECT_TRUE(r[0][1].IsNull());
    EXPECT_TRUE(r[0][2].IsNull());
    EXPECT_EQ(r[0][3].ToString(), "P");
    EXPECT_FALSE(r[0][4].IsNull());

    EXPECT_TRUE(p.SolicitudCobro_ActualizaEstado(codigo, "A", 31));
    EXPECT_EQ(e.srv.Value("SELECT ESTASCOB FROM PR_SCOB").ToString(), "A");
    EXPECT_EQ(Num(e.srv.Value("SELECT CODIACTI FROM PR_SCOB")), 31);
    EXPECT_TRUE(p.SolicitudCobro_ActualizaEstado(codigo + 100, "A", 0)) << "an unknown request is no error";
}

}  // namespace
