// Balances of a loan: at a date through the server, the base balance of
// loans backed by a contribution certificate, and the flexible other charges.
#include <gtest/gtest.h>

#include "core/data/sesion.h"
#include "cuotas_entorno.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"

namespace {

TEST(SaldosFecha, BalanceALaFechaYAdicionales) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    Sesion::Codigo_Empresa = 1;
    prueba::Prestamo p;
    p.balance = 7000;
    const int32_t c = prueba::Inserta_Prestamo(e, p);
    fixture::Inserta_Con_Codigos(e.srv, "PR_ACTI", "CODIACTI, CODIEMPR, CODIPRES, FECHDOCU, ESTAACTI",
                                 "(1, 1, " + std::to_string(c) + ", '02/15/2026', 'A'), (2, 1, " + std::to_string(c) +
                                     ", '03/15/2026', 'A'), (3, 1, " + std::to_string(c) + ", '03/20/2026', 'N')");
    for (const char* v : {"1, 1000, 0", "2, 1500, 0.5", "3, 400, 0"})
        e.srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, PAGOCAPI, PAGOCAPO) VALUES (" + std::string(v).substr(0, 1) +
                   ", " + std::to_string(c) + std::string(v).substr(1) + ")");
    TConPre pre;
    EXPECT_DOUBLE_EQ(pre.Prestamo_Bala_Afecha(1, c, "10/04/2026"), 7000);
    EXPECT_DOUBLE_EQ(pre.Prestamo_Bala_Afecha(1, c, "01/03/2026"), 8500.5);  // the payment of 15/03 undone
    EXPECT_DOUBLE_EQ(pre.Prestamo_Bala_Afecha(1, c, "01/02/2026"), 9500.5);
    EXPECT_DOUBLE_EQ(pre.Prestamo_Bala_Afecha(1, c, "01/01/2026"), 0);       // not yet lent
    EXPECT_DOUBLE_EQ(pre.Prestamo_Bala_Afecha(1, c, "31/02/2026"), 0);       // no such date: no call
    EXPECT_DOUBLE_EQ(pre.Prestamo_Bala_Afecha(1, 0, "01/03/2026"), 0);

    prueba::Cuota(e, c, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, DCAPICUOT, ACUMCOMI",
                  "1, 1, 'A', 'A', '03/01/2026', 0.005, 0, 0");
    double total = -1, capital = -1, comision = -1;
    EXPECT_TRUE(pre.Prestamo_Bala_Adic(1, c, "10/04/2026", total, capital, comision, false, 0));
    EXPECT_DOUBLE_EQ(total, 0.01);
    e.srv.Exec("UPDATE PR_PRTA SET CAPICUOT = 0.004");
    EXPECT_FALSE(pre.Prestamo_Bala_Adic(1, c, "10/04/2026", total, capital, comision, false, 0));

    prueba::Cuota(e, c, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, CAPIOTRO, DCAPICUOT",
                  "2, 2, 'P', 'B', '03/15/2026', 1000, 50, 300");
    double vencido = -1;
    EXPECT_TRUE(pre.Determina_CapitalVencidofecha(1, c, "01/04/2026", vencido));
    EXPECT_DOUBLE_EQ(vencido, 750);

    double cliente = -1;
    EXPECT_TRUE(pre.Prestamo_BalanceCliente(1, 1, cliente));
    EXPECT_DOUBLE_EQ(cliente, 7000);
    EXPECT_TRUE(pre.Prestamo_BalanceCliente(1, 99, cliente));
    EXPECT_DOUBLE_EQ(cliente, 0);
    EXPECT_TRUE(pre.Prestamo_BuscaAportacion(1, 999).IsNull());
}

// Advances: 600 held today (900 received, 300 applied); an active activity of
// 15/03 received 500 and applied 100, an annulled one of 20/03 is ignored.
TEST(SaldosFecha, AnticipoALaFecha) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    Sesion::Codigo_Empresa = 1;
    prueba::Prestamo p;
    p.extra_col = ", ANTIRECI, ANTICOBR";
    p.extra_val = ", 900, 300";
    const int32_t c = prueba::Inserta_Prestamo(e, p);
    const std::string pres = std::to_string(c);
    e.srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, ESTAACTI, MONTANRE, MONTANCO) VALUES (1, " + pres +
               ", '02/10/2026', 'A', 400, 200), (1, " + pres + ", '03/15/2026', 'A', 500, 100), (1, " + pres +
               ", '03/20/2026', 'N', 70, 0)");
    TConPre pre;
    struct {
        const char* fecha;
        double anticipo;
    } casos[] = {{"10/04/2026", 600}, {"15/03/2026", 600}, {"14/03/2026", 200}, {"09/02/2026", 0}};
    for (const auto& k : casos) EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceAnticipo(c, k.fecha), k.anticipo) << k.fecha;
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceAnticipo(c, ""), 600);  // the server date: after every activity
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceAnticipo(c + 1, "10/04/2026"), 0);
}

// Company type 1: certificate 1 holds 5000 (200 in a pledge); loans 1 (3000)
// and 2 (4000, counting 50 % by its type range) stand on it; loan 2 has an
// account of 300 pledged to it.
struct Certificado {
    prueba::Entorno e;
    int32_t p1 = 0, p2 = 0;
    Certificado() {
        prueba::Empresa(e, "C", 360, 0, "04/10/2026");
        Sesion::Codigo_Empresa = 1;
        Sesion::Tipo_Sistema = 1;
        e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, ESTACERT, BALAACTU) VALUES (1, 'A', 5000)");
        e.srv.Exec("INSERT INTO CE_MOVI (CODIEMPR, CODICERT, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES "
                   "(1, 1, '01/02/2026', 'DE', 5000, 'A')");
        e.srv.Exec("INSERT INTO CE_PIGN (CODICERT, ESTAPIGN, TIPOPIGN, MONTPIGN) VALUES (1, 'A', 1, 200)");
        e.srv.Exec("INSERT INTO PR_TIMO (CODITIPO, CODITIMO, PORCBALA) VALUES (7, NULL, 0)");
        e.srv.Exec("INSERT INTO PR_TIMO (CODITIPO, CODITIMO, PORCBALA) VALUES (8, 1, 50)");
        prueba::Prestamo a;
        a.balance = 3000;
        a.extra_col = ", CODICERT, CODITIPO";
        a.extra_val = ", 1, 7";
        p1 = prueba::Inserta_Prestamo(e, a);
        prueba::Prestamo b;
        b.numero = "P-0002";
        b.balance = 4000;
        b.extra_col = ", CODICERT, CODITIPO, CODITIMO, APPOBAAP";
        b.extra_val = ", 1, 8, 1, 1";
        p2 = prueba::Inserta_Prestamo(e, b);
        e.srv.Exec("INSERT INTO PR_ASOC (CODIPRES, MONTGARA) VALUES (" + std::to_string(p2) + ", 300)");
    }
};

TEST(SaldoBase, PrestamosSobreUnCertificado) {
    Certificado k;
    TConPre pre;
    TConPre2 act;
    EXPECT_DOUBLE_EQ(act.Balance_Prestamosaportaciones(1, 1, 0, false), 3000 + 2000);
    EXPECT_DOUBLE_EQ(act.Balance_Prestamosaportaciones(1, 1, k.p2, true), 2000);
    EXPECT_DOUBLE_EQ(act.Balance_Prestamosaportaciones(1, 1, k.p2, false), 3000);
    double borig = -1;
    // Net 4800 (5000 less the pledge): the first loan is covered up to its own balance.
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceBase(1, k.p1, 0, borig), 3000);
    EXPECT_EQ(borig, 0);
    // The second gets what remains (1800), plus the account pledged to it.
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceBase(1, k.p2, 0, borig), 1800 + 300);
    // A principal payment of 1000 on the second: its own counted balance drops to 1500.
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceBase2(1, k.p2, 0, borig, 1000), 1500 + 300);
    // Without a loan, with nothing to guarantee: a cap of 0.
    EXPECT_DOUBLE_EQ(act.Cliente_BalanceBase(1, 0, 1, "", borig, 0, 0, 0), 0);
    // Without the cap every loan on the certificate counts first, and they use it all.
    EXPECT_DOUBLE_EQ(act.Cliente_BalanceBase(1, 0, 1, "", borig, 0, 0, 1), 0);

    Sesion::Tipo_Sistema = 0;
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceBase(1, k.p1, 0, borig), 0);
    EXPECT_DOUBLE_EQ(act.Balance_Prestamosaportaciones(1, 1, 0, false), 5000);  // still answers
}

TEST(SaldoBase, CoberturaDelCertificado) {
    Certificado k;
    TConPre pre;
    EXPECT_FALSE(pre.Prestamo_Verfica_Balance_AP_PR(1, k.p2, 100));  // the company option is off
    k.e.srv.Exec("UPDATE AD_CONF SET NOMORPR = 1");
    EXPECT_TRUE(pre.Prestamo_Verfica_Balance_AP_PR(1, k.p2, 5299.99));
    EXPECT_FALSE(pre.Prestamo_Verfica_Balance_AP_PR(1, k.p2, 5300));  // equal is not covered
    EXPECT_TRUE(pre.Prestamo_Verfica_Balance_AP_PR(1, k.p2, 399, vb::Variant(100.0)));
}

TEST(CargosFlexibles, BalancesPorCargoYPorCuota) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "04/10/2026");
    Sesion::Codigo_Empresa = 1;
    e.srv.Exec("INSERT INTO PR_TISE (DESCTISE, DEUDGENE, NODEVENG) VALUES ('Seguro de vida', 1, 1)");   // 1
    e.srv.Exec("INSERT INTO PR_TISE (DESCTISE, DEUDGENE, NODEVENG) VALUES ('Seguro de cosas', 1, 0)");  // 2
    e.srv.Exec("INSERT INTO PR_EMSE (DESCEMSE, TOMAULTI) VALUES ('Aseguradora', 1)");                  // 1
    e.srv.Exec("INSERT INTO PR_EMSE (DESCEMSE, TOMAULTI) VALUES ('Otra', 0)");                         // 2
    // Charge (1,1): planned 100 on two rows, paid 30 and 20. Charge (2,1): 0.125 left. Charge (1,2): other provider.
    for (const char* v : {"1, 1, 100, 30", "1, 1, 100, 20", "2, 1, 10.125, 10", "1, 2, 40, 0"})
        e.srv.Exec(std::string("INSERT INTO PR_TASC (CODIEMPR, CODIPRES, CODITISE, CODIEMSE, MONTPLAN, MONTPAGO, "
                               "TIPOREGI) VALUES (1, 5, ") + v + ", 'C')");
    TConPre pre;
    double plan = 0, pagado = 0;
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Flexibiizados_Cobro(5, plan, pagado), 50.12);  // 50 + 0.125, ties to even
    EXPECT_DOUBLE_EQ(plan, 210.125);
    EXPECT_DOUBLE_EQ(pagado, 60);
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Flexibiizados(5), 50);  // only the charge not accrued
    plan = pagado = 0;
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Cobro(5, 1, 2, plan, pagado), 40);  // any provider flag
    // Paid in full: neither listed nor added to the totals.
    e.srv.Exec("UPDATE PR_TASC SET MONTPAGO = 40 WHERE CODIEMSE = 2");
    plan = pagado = 0;
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Cobro(5, 1, 2, plan, pagado), 0);
    EXPECT_DOUBLE_EQ(plan, 0);
    // The debt the charges generate, as the server rounds money (halves away from zero).
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceDeudaGenerada(1, 5, "10/04/2026", 0), 50.13);
    EXPECT_DOUBLE_EQ(pre.Prestamo_BalanceDeudaGenerada(1, 5, "no es fecha", 0), 0);

    // The payment being prepared on workstation 77.
    prueba::Prestamo p;
    const int32_t c = prueba::Inserta_Prestamo(e, p);
    prueba::Cuota(e, c, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT", "1, 1, 'P', 'A'");
    const std::string cuota = e.srv.Value("SELECT MAX(CODICUOT) FROM PR_PRTA").ToString();
    e.srv.Exec("INSERT INTO TEMP_PR_DPSC (NUMEMAQU, CODICUOT, CODITISE, CODIEMSE, MONTPAGO) VALUES (77, " + cuota +
               ", 1, 1, 12.5)");
    e.srv.Exec("INSERT INTO TEMP_PR_DPSC (NUMEMAQU, CODICUOT, CODITISE, CODIEMSE, MONTPAGO) VALUES (77, " + cuota +
               ", 2, 2, 4)");
    EXPECT_DOUBLE_EQ(pre.OtrosCargos_Flexibiizados_Pagados(c, 77, 0, 0), 12.5);  // providers taking the last amount
    EXPECT_DOUBLE_EQ(pre.OtrosCargos_Flexibiizados_Pagados(c, 77, 2, 0), 4);     // one type, any provider

    // Charge history: from sequence 1, 20 a sequence up to 12; paid 5 on sequence 3 (and 9 by an annulled activity).
    e.srv.Exec("INSERT INTO PR_PRHS (CODIPRES, TIPOREGI, CUOTINIC) VALUES (" + std::to_string(c) + ", 'C', 1)");
    e.srv.Exec("INSERT INTO PR_PRSE (CODIHISE, CODITISE, CODIEMSE, MONTSEGU, HASTCUOT) VALUES (1, 1, 1, 20, 12)");
    fixture::Inserta_Con_Codigos(e.srv, "PR_ACTI", "CODIACTI, CODIEMPR, ESTAACTI", "(1, 1, 'A'), (2, 1, 'N')");
    e.srv.Exec("INSERT INTO PR_DPSC (CODIACTI, SECUPAGO, CODIPRSE, MONTPAGO) VALUES (1, 3, 1, 5)");
    e.srv.Exec("INSERT INTO PR_DPSC (CODIACTI, SECUPAGO, CODIPRSE, MONTPAGO) VALUES (2, 3, 1, 9)");
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Flexibiizados_Cuota(c, 3), 15);
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Flexibiizados_Cuota(c, 12), 20);
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Flexibiizados_Cuota(c, 13), 0);
    EXPECT_DOUBLE_EQ(pre.BalanceOtrosCargos_Flexibiizados_Cuota(999, 3), 0);
}

}  // namespace
