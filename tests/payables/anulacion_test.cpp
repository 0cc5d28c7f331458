// Annulment and reactivation of payable transactions: alone (with and
// without a posted entry, a withholding settlement, a refusal of the entry
// engine) and of every transaction a generating record produced.
#include <gtest/gtest.h>

#include <string>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "payables/tconcxp.h"

namespace {

using prueba::kCaja;
using prueba::kCxp;

struct Anulacion : ::testing::Test {
    prueba::Entorno e;
    TConCxp cxp;

    void Aplica(int32_t pago, int32_t factura, double monto) {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CP_TRAN WHERE CODITRAN = " + std::to_string(factura));
        double restante = monto, aplicado = 0;
        ASSERT_TRUE(cxp.Transa_ActualiPend(rs, restante, aplicado, "15/12/2026"));
        rs.Close();
        ASSERT_TRUE(cxp.Transa_RefeRegis(1, pago, 7, "15/12/2026", "F", aplicado, factura));
    }
    double Refes(int32_t pago, const char* estado) {
        return e.Valor("SELECT COUNT(*) FROM CP_REFE WHERE ESTAREFE = '" + std::string(estado) +
                       "' AND CODITRAN = " + std::to_string(pago));
    }
};

TEST_F(Anulacion, SinAsientoMarcaLaTransaccionYSusReferencias) {
    const int32_t f = e.Factura(7, "F-1", 100);
    const int32_t p = e.Pago(7, "P-1", 60);
    Aplica(p, f, 60);
    ASSERT_TRUE(cxp.Transa_Deshacer(1, p, 7));
    ASSERT_TRUE(cxp.Transa_Anula(1, p));
    EXPECT_EQ(e.Estado(p), "N");
    EXPECT_EQ(Refes(p, "N"), 1);
    EXPECT_DOUBLE_EQ(e.Balance(f), 100);
    EXPECT_EQ(e.Texto("SELECT TIPOHIST + '|' + CODIENTI FROM CP_HIST"), "ANU|" + std::to_string(p));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CO_TRAN"), 0);

    // Made active again: state and references, no history line.
    ASSERT_TRUE(cxp.Transa_Activa(1, p));
    EXPECT_EQ(e.Estado(p), "A");
    EXPECT_EQ(Refes(p, "A"), 1);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_HIST"), 1);
    EXPECT_FALSE(cxp.Transa_Anula(1, 404));
    EXPECT_FALSE(cxp.Transa_Activa(1, 404));
}

TEST_F(Anulacion, ConAsientoCambiaElEstadoDelAsiento) {
    const int32_t asiento = e.Asiento(80);
    const int32_t p = e.Pago(7, "P-1", 80, asiento);
    const std::string estado = "SELECT ESTATRAN FROM CO_TRAN WHERE CODITRAN = " + std::to_string(asiento);
    ASSERT_TRUE(cxp.Transa_Anula(1, p));
    EXPECT_EQ(e.Texto(estado), "N");
    ASSERT_TRUE(cxp.Transa_Activa(1, p));
    EXPECT_EQ(e.Texto(estado), "A");

    // The entry engine refuses (its entry is gone): nothing changes.
    e.srv.Exec("DELETE FROM CO_TRAN");
    EXPECT_FALSE(cxp.Transa_Anula(1, p));
    EXPECT_EQ(e.Estado(p), "A");
    EXPECT_EQ(e.Mensajes().back(), "No se pudo eliminar transacción");
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_HIST"), 1);
}

TEST_F(Anulacion, UnaLiquidacionDeRetencionDevuelveLaRetencionAPendiente) {
    const int32_t f1 = e.Factura(7, "F-1", 100);
    const int32_t f2 = e.Factura(7, "F-2", 200);
    e.srv.Exec("INSERT INTO CP_TRRE (CODIEMPR, CODITRAN, CODIRETE, MONTRETE, ESTARETE) VALUES (1, " +
               std::to_string(f1) + ", 7, 10, 'L'), (1, " + std::to_string(f2) + ", 7, 20, 'L'), (1, " +
               std::to_string(f2) + ", 8, 5, 'L')");
    const int32_t c = e.Pago(7, "NC-1", 30);
    e.srv.Exec("UPDATE CP_TRAN SET TIPOTRAN = 'C', CODIRETE = 7 WHERE CODITRAN = " + std::to_string(c));
    Aplica(c, f1, 10);
    Aplica(c, f2, 20);
    ASSERT_TRUE(cxp.Transa_Anula(1, c));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_TRRE WHERE CODIRETE = 7 AND ESTARETE = 'P'"), 2);
    EXPECT_EQ(e.Texto("SELECT ESTARETE FROM CP_TRRE WHERE CODIRETE = 8"), "L");
}

TEST_F(Anulacion, PorElRegistroQueLasGenero) {
    // Two payments of one cash-desk receipt, the second paying an invoice
    // that was annulled meanwhile: the first is undone and annulled, the
    // second stays as it was.
    const int32_t f1 = e.Factura(7, "F-1", 100);
    const int32_t f2 = e.Factura(7, "F-2", 100);
    const int32_t asiento = e.Asiento(40);
    const int32_t p1 = e.Pago(7, "P-1", 40, asiento);
    const int32_t p2 = e.Pago(7, "P-2", 50);
    e.srv.Exec("UPDATE CP_TRAN SET TRANREEG = 900 WHERE CODITRAN IN (" + std::to_string(p1) + ", " +
               std::to_string(p2) + ")");
    Aplica(p1, f1, 40);
    Aplica(p2, f2, 50);
    e.srv.Exec("UPDATE CP_TRAN SET ESTATRAN = 'N' WHERE CODITRAN = " + std::to_string(f2));
    ASSERT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 40);

    EXPECT_TRUE(cxp.Transa_Elimina_TRANREEG(1, 900));
    EXPECT_EQ(e.Estado(p1), "N");
    EXPECT_DOUBLE_EQ(e.Balance(f1), 100);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 0);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCaja), 0);
    EXPECT_EQ(e.Texto("SELECT ESTATRAN FROM CO_TRAN WHERE CODITRAN = " + std::to_string(asiento)), "N");
    EXPECT_EQ(e.Estado(p2), "A");
    EXPECT_EQ(Refes(p2, "A"), 1);

    // Each origin column names its own generator; none left is no failure.
    struct Caso {
        const char* columna;
        bool (TConCxp::*elimina)(int32_t, int32_t);
    };
    const Caso casos[] = {{"TRANCHEQ", &TConCxp::Transa_Elimina_TranCheq},
                          {"TRANAHOR", &TConCxp::Transa_Elimina_TranAhor},
                          {"TRANCJCH", &TConCxp::Transa_Elimina_TranAhorChic}};
    for (const Caso& c : casos) {
        const int32_t f = e.Factura(7, "F-X", 70);
        const int32_t p = e.Pago(7, "P-X", 70);
        e.srv.Exec("UPDATE CP_TRAN SET " + std::string(c.columna) + " = 31 WHERE CODITRAN = " + std::to_string(p));
        Aplica(p, f, 70);
        EXPECT_TRUE((cxp.*c.elimina)(1, 31)) << c.columna;
        EXPECT_EQ(e.Estado(p), "N") << c.columna;
        EXPECT_DOUBLE_EQ(e.Balance(f), 70) << c.columna;
        EXPECT_TRUE((cxp.*c.elimina)(1, 31)) << c.columna;
    }
}

TEST_F(Anulacion, ReactivarLasTransaccionesDeUnCheque) {
    const int32_t f1 = e.Factura(7, "F-1", 100);
    const int32_t f2 = e.Factura(7, "F-2", 300);
    const int32_t asiento = e.Asiento(250);
    const int32_t p = e.Pago(7, "CK-1", 250, asiento);
    e.srv.Exec("UPDATE CP_TRAN SET TRANCHEQ = 55 WHERE CODITRAN = " + std::to_string(p));
    Aplica(p, f1, 100);
    Aplica(p, f2, 150);
    ASSERT_TRUE(cxp.Transa_Elimina_TranCheq(1, 55));
    ASSERT_EQ(e.Estado(p), "N");
    ASSERT_DOUBLE_EQ(e.Balance(f2), 300);

    ASSERT_TRUE(cxp.Transa_Activa_TranCheq(1, 55));
    EXPECT_EQ(e.Estado(p), "A");
    EXPECT_EQ(Refes(p, "A"), 2);
    EXPECT_DOUBLE_EQ(e.Balance(f1), 0);
    EXPECT_DOUBLE_EQ(e.Balance(f2), 150);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 250);
    EXPECT_EQ(e.Texto("SELECT ESTATRAN FROM CO_TRAN WHERE CODITRAN = " + std::to_string(asiento)), "A");

    // Annulled again, then the second invoice is paid by another payment:
    // the cheque's reactivation is refused whole and it stays annulled.
    ASSERT_TRUE(cxp.Transa_Elimina_TranCheq(1, 55));
    const int32_t otro = e.Pago(7, "P-2", 280);
    Aplica(otro, f2, 280);
    EXPECT_TRUE(cxp.Transa_Activa_TranCheq(1, 55));
    EXPECT_EQ(e.Estado(p), "N");
    EXPECT_EQ(Refes(p, "N"), 2);
    EXPECT_DOUBLE_EQ(e.Balance(f1), 100);
    EXPECT_DOUBLE_EQ(e.Balance(f2), 20);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 0);
    EXPECT_EQ(e.Texto("SELECT ESTATRAN FROM CO_TRAN WHERE CODITRAN = " + std::to_string(asiento)), "N");
}

}  // namespace
