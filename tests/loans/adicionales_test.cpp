// Insurance and charges of a rebuilt instalment, and additional instalments
// moved after the regular ones.
#include <gtest/gtest.h>

#include <string>

#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "cuotas_entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre2.h"

namespace {

using prueba::Entorno;

std::string Izq(const std::string& s, size_t n) { return s + std::string(n > s.size() ? n - s.size() : 0, ' '); }
std::string Der(const std::string& s, size_t n) { return std::string(n > s.size() ? n - s.size() : 0, ' ') + s; }

// A charge line: amount at 49-62, kind 201, generated-debt flag 211, total
// 221, rate flag 241, last instalment 251, per-thousand flag 261.
std::string Linea_Cargo(double monto, const char* tipo, int deuda, double total, const char* tasa, int hasta,
                        int por_mil) {
    return Izq("", 48) + Der(std::to_string(monto), 14) + std::string(138, ' ') + Izq(tipo, 10) +
           Izq(std::to_string(deuda), 10) + Der(std::to_string(total), 15) + std::string(5, ' ') + Izq(tasa, 10) +
           Izq(std::to_string(hasta), 10) + Izq(std::to_string(por_mil), 10);
}

}  // namespace

TEST(RegeneraCargos, SeguroYCargosDeUnaCuota) {
    Entorno e;
    forms::Form w("Fprueba");
    forms::ListBox Lsegu(&w, "Lsegu");
    Lsegu.AddItem(Linea_Cargo(0.5, "S", 0, 0, "1", 12, 1));        // 0.5 per thousand of the base
    Lsegu.AddItem(Linea_Cargo(50, "C", 1, 650, "0", 12, 0));       // generated debt over 1 to 12
    TConPre2 a;
    double seguro = 0, cargos = 0;
    a.Regenera_Seguro_Cargo(1, seguro, cargos, 80000, &Lsegu, 5, 0);
    EXPECT_EQ(seguro, 40);
    EXPECT_EQ(cargos, 50);
    a.Regenera_Seguro_Cargo(1, seguro, cargos, 80000, &Lsegu, 12, 0);
    EXPECT_EQ(cargos, 50);  // the last covered: nothing left to add (50 × 0)
    a.Regenera_Seguro_Cargo(1, seguro, cargos, 80000, &Lsegu, 10, 80000);
    EXPECT_EQ(cargos, 150);  // the whole balance: the two instalments left

    // From the loan's records: the rest of a generated debt on its last instalment.
    e.srv.Exec(R"(
INSERT INTO PR_PRES (CODIEMPR, CANTCUOT, ESTAPRES) VALUES (1, 12, 'A')
INSERT INTO PR_TISE (DESCTISE, DEUDGENE) VALUES ('Gastos', 1)
INSERT INTO PR_PRHS (CODIPRES, TIPOREGI, CUOTINIC, ESTAHISE) VALUES (1, 'C', 1, 'A')
INSERT INTO PR_PRSE (CODIHISE, CODIPRES, CODITISE, MONTSEGU, HASTCUOT, MONTTOTA) VALUES (1, 1, 1, 50, 12, 650)
)");
    a.Regenera_Seguro_Cargo(1, seguro, cargos, 80000, nullptr, 12, 0);
    EXPECT_EQ(cargos, 100);
    EXPECT_EQ(seguro, 0);
    a.Regenera_Seguro_Cargo(1, seguro, cargos, 80000, nullptr, 11, 0);
    EXPECT_EQ(cargos, 50);
}

TEST(RegeneraAdicionales, SecuenciaYDatos) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 365, 0, "03/20/2026");
    Sesion::Codigo_Empresa = 1;
    prueba::Prestamo p;
    const int32_t pr = prueba::Inserta_Prestamo(e, p);
    const char* cols = "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, CAPICUOT, OTROCUOT";
    prueba::Cuota(e, pr, cols, "1, 1, 'P', 'A', '02/15/2026', NULL, 100, 0");
    prueba::Cuota(e, pr, cols, "2, 2, 'P', 'A', '03/15/2026', NULL, 100, 0");
    prueba::Cuota(e, pr, cols, "9, 3, 'A', 'A', '06/30/2026', NULL, 1000, 50");   // code 3
    prueba::Cuota(e, pr, cols, "7, 1, 'A', 'C', '04/30/2026', NULL, 500, 0");     // code 4, settled
    prueba::Cuota(e, pr, cols, "8, 2, 'A', 'A', '05/31/2026', NULL, 500, 0");     // code 5
    TConPre2 a;
    ASSERT_TRUE(a.Regenera_CuotaAdicionalOrden(1, pr));
    const auto orden = e.srv.Rows("SELECT CODICUOT, SECUPAGO FROM PR_PRTA WHERE TIPOCUOT = 'A' ORDER BY CODICUOT");
    EXPECT_EQ(LVelm::Valor_Numerico(orden[0][1]), 5);  // due last
    EXPECT_EQ(LVelm::Valor_Numerico(orden[1][1]), 3);
    EXPECT_EQ(LVelm::Valor_Numerico(orden[2][1]), 4);

    // With the edited lines: the settled one keeps its number; the amount of
    // 1200 on 1000 capital and 50 charges leaves 150 of interest, accrued.
    forms::Form w("Fprueba");
    forms::ListBox Ladic(&w, "Ladic");
    Ladic.AddItem(Izq("", 27) + Izq("30/06/2026", 14) + std::string(7, ' ') + Der("1200.00", 15) + std::string(97, ' ') +
                  Izq("3", 10));
    TConCon conf;
    ASSERT_TRUE(a.Regenera_CuotaAdicional(1, pr, 2, "20/03/2026", Ladic, "A", conf));
    const auto filas = e.srv.Rows("SELECT CODICUOT, SECUPAGO, NUMECUOT, INTECUOT, ACUMINTE FROM PR_PRTA WHERE TIPOCUOT = "
                                  "'A' ORDER BY CODICUOT");
    EXPECT_EQ(LVelm::Valor_Numerico(filas[0][1]), 5);
    EXPECT_EQ(LVelm::Valor_Numerico(filas[0][2]), 3);
    EXPECT_EQ(LVelm::Valor_Numerico(filas[0][3]), 150);
    EXPECT_EQ(LVelm::Valor_Numerico(filas[0][4]), 150);
    EXPECT_EQ(LVelm::Valor_Numerico(filas[1][1]), 3);  // settled: untouched
    EXPECT_EQ(LVelm::Valor_Numerico(filas[1][2]), 1);
    EXPECT_EQ(LVelm::Valor_Numerico(filas[2][1]), 4);
    EXPECT_EQ(LVelm::Valor_Numerico(filas[2][2]), 2);
}
