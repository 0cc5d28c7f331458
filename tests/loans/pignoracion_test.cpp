// Release of the accounts pledged to a loan: when the borrower's certificate,
// net of what it guarantees for other loans, covers the type's percentage of
// the balance, every association of the loan goes at once; otherwise none.
#include <gtest/gtest.h>

#include <string>

#include "core/data/sesion.h"
#include "cuotas_entorno.h"
#include "forms/lists.h"
#include "loans/tconpre.h"

namespace {

// Loan 1000 of type 7 on certificate 1 (its deposits `certificado`); the
// certificate also guarantees `otros` for another active loan. Pledged to
// the loan: a savings account (live pledge of 250.75), an investment and
// certificate 2, whose pledge was already countered.
struct Garantias {
    prueba::Entorno e;
    int32_t prestamo = 0;
    Garantias(double porcentaje, double certificado, double otros) {
        prueba::Empresa(e, "C", 360, 0, "04/10/2026");
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Usuario = 3;
        Sesion::Tipo_Sistema = 1;
        e.srv.Exec("INSERT INTO PR_TIMO (CODITIPO, CODITIMO, PORCLIGA) VALUES (7, NULL, " + std::to_string(porcentaje) +
                   ")");
        e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, IDENCERT, CODICLIE, ESTACERT) VALUES (1, 'C-1', 1, 'A'), "
                   "(1, 'C-2', 2, 'A')");
        e.srv.Exec("INSERT INTO CE_MOVI (CODIEMPR, CODICERT, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES "
                   "(1, 1, '01/02/2026', 'DE', " + std::to_string(certificado) + ", 'A')");
        prueba::Prestamo a;
        a.balance = a.monto = 1000;
        a.extra_col = ", CODICERT, CODITIPO";
        a.extra_val = ", 1, 7";
        prestamo = prueba::Inserta_Prestamo(e, a);
        prueba::Prestamo b;
        b.numero = "P-0002";
        const int32_t otro = prueba::Inserta_Prestamo(e, b);
        const std::string p = std::to_string(prestamo);
        e.srv.Exec("INSERT INTO CE_PIGN (CODIEMPR, CODICERT, CODIPRES, TIPOPIGN, MONTPIGN, ESTAPIGN, FECHPIGN) VALUES "
                   "(1, 1, " + std::to_string(otro) + ", 1, " + std::to_string(otros) + ", 'A', '01/05/2026'), "
                   "(1, 2, " + p + ", 1, 100, 'A', '01/05/2026')");
        e.srv.Exec("INSERT INTO CE_PIGN (CODIEMPR, CODICERT, CODIPRES, TIPOPIGN, MONTPIGN, ESTAPIGN, CODIORIG) "
                   "VALUES (1, 2, " + p + ", -1, 100, 'A', 2)");
        e.srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, IDENAHOR, CODICLIE, ESTAAHOR) VALUES (1, 'A-1', 4, 'A')");
        e.srv.Exec("INSERT INTO AH_PIGN (CODIEMPR, CODIAHOR, CODIPRES, TIPOPIGN, MONTPIGN, ESTAPIGN) VALUES "
                   "(1, 1, " + p + ", 1, 250.75, 'A')");
        e.srv.Exec("INSERT INTO FO_INVE (CODIEMPR, CODICLIE, NUMECONT, ESTAINVE) VALUES (1, 5, 'INV-77', 'A')");
        e.srv.Exec("INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, MONTPIGN, ESTAPIGN) VALUES (1, 1, " + p +
                   ", 400, 'A')");
        e.srv.Exec("INSERT INTO PR_ASOC (CODIPRES, TIPOASOC, CODIASOC, MONTGARA) VALUES (" + p + ", 'AH', 1, 250.75), (" +
                   p + ", 'FO', 1, 400), (" + p + ", 'AP', 2, 100)");
    }
    ~Garantias() { Sesion::Tipo_Sistema = 0; }
    int64_t Filas(const std::string& sql) { return e.srv.Value("SELECT COUNT(*) FROM " + sql).ToLong(); }
};

TEST(LiberaGarantizados, AllOrNothingByCertificateCoverage) {
    struct Caso {
        const char* nombre;
        double porcentaje, certificado, otros;
        int tipo_sistema;
        bool resultado, libera;
    };
    const Caso casos[] = {
        {"cobertura exacta", 50, 500, 0, 1, true, true},
        {"cobertura menor", 50, 499, 0, 1, true, false},
        {"lo pignorado a otro préstamo no cuenta", 50, 900, 1000, 1, true, false},
        {"el tipo nunca libera", 0, 5000, 0, 1, true, false},
        {"otro tipo de sistema", 50, 5000, 0, 0, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Garantias g(c.porcentaje, c.certificado, c.otros);
        Sesion::Tipo_Sistema = c.tipo_sistema;
        TConPre pre;
        forms::ListBox lista(nullptr, "List");
        std::string fecha;
        bool completa = false;
        EXPECT_EQ(pre.Prestamo_LiberaGarantizados(1, 3, g.prestamo, fecha, lista, 55, &completa), c.resultado);
        EXPECT_EQ(g.Filas("PR_ASOC"), c.libera ? 0 : 3);
        EXPECT_EQ(g.Filas("PR_CAMB"), c.libera ? 3 : 0);
        EXPECT_EQ(g.Filas("FO_PIGN"), c.libera ? 0 : 1);
        EXPECT_EQ(g.Filas("AH_PIGN WHERE TIPOPIGN = -1"), c.libera ? 1 : 0);
        if (!c.libera) continue;
        EXPECT_TRUE(completa);
        EXPECT_EQ(fecha, "10/04/2026") << "the business date, written back";
        // One change row per association, with its account's owner and identifier.
        const auto r = g.e.srv.Rows("SELECT TIPOPIGN, MONTPIGN, CLIEPIGN, IDENCUEN, ACCIPIGN, TIPOORIG, CODIUSUA "
                                    "FROM PR_CAMB ORDER BY CODICAMB");
        EXPECT_EQ(r[0][0].ToString() + r[0][3].ToString() + r[0][4].ToString() + r[0][5].ToString(), "AHA-1BP");
        EXPECT_DOUBLE_EQ(r[0][1].ToDouble(), 250.75);
        EXPECT_EQ(r[1][0].ToString() + r[1][3].ToString(), "FOINV-77");
        EXPECT_EQ(r[1][2].ToLong(), 5);
        EXPECT_EQ(r[2][0].ToString() + r[2][3].ToString(), "APC-2");
        EXPECT_EQ(r[2][6].ToLong(), 3);
        EXPECT_EQ(g.Filas("PR_ACPI WHERE CODIACTI = 55"), 3);
        EXPECT_DOUBLE_EQ(g.e.srv.Value("SELECT MONTGARA FROM PR_ACPI WHERE TIPOASOC = 'AH'").ToDouble(), 250.75);
        // The savings pledge countered; the certificate's, already countered, not again.
        EXPECT_EQ(g.Filas("AH_PIGN WHERE TIPOPIGN = -1 AND CODIORIG = 1 AND CODIACTI = 55 AND MONTPIGN = 250.75"), 1);
        EXPECT_EQ(g.Filas("CE_PIGN WHERE CODICERT = 2 AND TIPOPIGN = -1"), 1);
    }
}

// The internet-banking payment releases under activity 0, replacing the
// rows an earlier call left under that code.
TEST(LiberaGarantizados, ActivityZeroReplacesItsRows) {
    Garantias g(50, 5000, 0);
    g.e.srv.Exec("INSERT INTO PR_ACPI (CODIACTI, TIPOASOC, CODIASOC, MONTGARA) VALUES (0, 'AH', 9, 1)");
    TConPre pre;
    forms::ListBox lista(nullptr, "List");
    std::string fecha = "01/04/2026";
    ASSERT_TRUE(pre.Prestamo_LiberaGarantizados(1, 3, g.prestamo, fecha, lista, 0));
    EXPECT_EQ(g.Filas("PR_ACPI WHERE CODIACTI = 0"), 3);
    EXPECT_EQ(g.Filas("PR_ACPI WHERE CODIASOC = 9"), 0);
    EXPECT_EQ(g.Filas("AH_PIGN WHERE TIPOPIGN = -1 AND CODIACTI IS NULL"), 1) << "activity 0 is not sent";
    EXPECT_EQ(fecha, "01/04/2026");
}

}  // namespace
