// Payments applied to invoices: one application's arithmetic, the balance
// of an invoice before a reference, and a payment with a posted entry
// applied to two invoices, undone and applied again with the invoices' and
// the accounts' balances read back; an application that would leave a
// balance below zero is refused whole.
#include <gtest/gtest.h>

#include <string>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "entorno.h"
#include "payables/tconcxp.h"

namespace {

using prueba::kCaja;
using prueba::kCxp;

struct Referencias : ::testing::Test {
    prueba::Entorno e;
    TConCxp cxp;

    // What a capture window does to pay invoices: each invoice's share applied
    // and recorded as a reference, all in one transaction.
    bool Aplica(int32_t pago, double monto, const std::vector<int32_t>& facturas, const std::string& fecha) {
        Rutinas::Transaccion tr(TDatCon::ConDat());
        double restante = monto;
        for (int32_t f : facturas) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM CP_TRAN WHERE CODITRAN = " + std::to_string(f));
            double aplicado = 0;
            if (!cxp.Transa_ActualiPend(rs, restante, aplicado, fecha)) return false;
            const std::string doc = rs("DOCUTRAN").Value().ToString();
            rs.Close();
            if (aplicado > 0 && !cxp.Transa_RefeRegis(1, pago, 7, fecha, doc, aplicado, f)) return false;
        }
        tr.Commit();
        return true;
    }
};

TEST_F(Referencias, UnaAplicacionMueveBalanceRestanteYMonto) {
    struct Caso {
        double balance, restante, monto;
        bool aceptado;
        double balance_final, restante_final, monto_final;
        const char* cancelacion;  // "" when the row is not written
    };
    const Caso casos[] = {
        {100, 30, 0, true, 70, 0, 30, "2079-12-31"},
        {100, 250, 0, true, 0, 150, 100, "2026-12-20"},   // the latest reference date is later
        {100, 50, 80, true, 50, 0, 50, "2079-12-31"},
        {0, 20, 0, true, 0, 20, 0, ""},                    // nothing to apply: nothing written
        {0, 20, 20, false, 0, 20, 20, ""},                  // would owe -20: refused
        {100, 200, 150, false, 100, 200, 150, ""},
    };
    for (const Caso& c : casos) {
        const int32_t f = e.Factura(7, "F-1", 100);
        e.srv.Exec("UPDATE CP_TRAN SET BALAPEND = " + std::to_string(c.balance) + ", FCANTRAN = NULL WHERE CODITRAN = " +
                   std::to_string(f));
        // An earlier payment of the same invoice, dated after this one.
        e.srv.Exec("INSERT INTO CP_REFE (CODIEMPR, CODISUPL, FECHREFE, CODITRAN, MONTREFE, REFECODI, ESTAREFE) "
                   "VALUES (1, 7, '12/20/2026', 999, 1, " + std::to_string(f) + ", 'A')");
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CP_TRAN WHERE CODITRAN = " + std::to_string(f));
        double restante = c.restante, monto = c.monto;
        EXPECT_EQ(cxp.Transa_ActualiPend(rs, restante, monto, "15/12/2026"), c.aceptado) << c.balance << "/" << c.monto;
        rs.Close();
        EXPECT_DOUBLE_EQ(e.Balance(f), c.balance_final) << c.balance << "/" << c.monto;
        EXPECT_DOUBLE_EQ(restante, c.restante_final) << c.balance << "/" << c.monto;
        EXPECT_DOUBLE_EQ(monto, c.monto_final) << c.balance << "/" << c.monto;
        EXPECT_EQ(e.Cancelacion(f), c.cancelacion) << c.balance << "/" << c.monto;
    }
    // Each refusal told the user why.
    EXPECT_EQ(e.Mensajes().size(), 2u);
}

TEST_F(Referencias, BalanceDeUnaFacturaAntesDeUnaReferencia) {
    const int32_t f = e.Factura(7, "F-9", 1000);
    e.srv.Exec("UPDATE CP_TRAN SET COMPFISC = 'B0100000001', TICOMFIS = '01' WHERE CODITRAN = " + std::to_string(f));
    ASSERT_TRUE(cxp.Transa_RefeRegis(1, 50, 7, "05/12/2026", "F-9", 200, f));
    ASSERT_TRUE(cxp.Transa_RefeRegis(1, 51, 7, "01/12/2026", "F-9", 300, f));
    ASSERT_TRUE(cxp.Transa_RefeRegis(1, 52, 7, "10/12/2026", "F-9", 100, f));
    const int32_t tercera = static_cast<int32_t>(e.Valor("SELECT MAX(CODIREFE) FROM CP_REFE"));
    double monto = -1;
    std::string cfi, cse, tic;
    ASSERT_TRUE(cxp.Transa_FactBalance(1, tercera, "31/12/2026", f, monto, cfi, cse, tic));
    EXPECT_DOUBLE_EQ(monto, 500);
    EXPECT_EQ(cfi, "B0100000001");
    EXPECT_EQ(tic, "01");
    // Up to a date before the third: the balance after the two before it.
    ASSERT_TRUE(cxp.Transa_FactBalance(1, 0, "06/12/2026", f, monto, cfi, cse, tic));
    EXPECT_DOUBLE_EQ(monto, 500);
    e.srv.Exec("UPDATE CP_TRAN SET ESTATRAN = 'N' WHERE CODITRAN = " + std::to_string(f));
    EXPECT_FALSE(cxp.Transa_FactBalance(1, tercera, "31/12/2026", f, monto, cfi, cse, tic));
    EXPECT_DOUBLE_EQ(monto, 0);
}

TEST_F(Referencias, PagoADosFacturasDeshechoYAplicadoDeNuevo) {
    const int32_t f1 = e.Factura(7, "F-1", 100);
    const int32_t f2 = e.Factura(7, "F-2", 300);
    const int32_t asiento = e.Asiento(250);
    const int32_t p = e.Pago(7, "P-1", 250, asiento);
    ASSERT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 250);
    ASSERT_DOUBLE_EQ(e.Saldo_Cuenta(kCaja), -250);

    ASSERT_TRUE(Aplica(p, 250, {f1, f2}, "15/12/2026"));
    EXPECT_DOUBLE_EQ(e.Balance(f1), 0);
    EXPECT_EQ(e.Cancelacion(f1), "2026-12-15");
    EXPECT_DOUBLE_EQ(e.Balance(f2), 150);
    EXPECT_EQ(e.Cancelacion(f2), "2079-12-31");
    EXPECT_DOUBLE_EQ(e.Valor("SELECT SUM(MONTREFE) FROM CP_REFE WHERE CODITRAN = " + std::to_string(p)), 250);

    // Undone: both invoices owed whole again, the entry's effect taken off.
    ASSERT_TRUE(cxp.Transa_Deshacer(1, p, 7));
    EXPECT_DOUBLE_EQ(e.Balance(f1), 100);
    EXPECT_DOUBLE_EQ(e.Balance(f2), 300);
    EXPECT_EQ(e.Cancelacion(f1), "2079-12-31");
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 0);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCaja), 0);
    // The references stay active: the annulment marks them.
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_REFE WHERE ESTAREFE = 'A' AND CODITRAN = " + std::to_string(p)), 2);

    // Applied again: the same balances, the paid-off invoice keeps its date.
    ASSERT_TRUE(cxp.Transa_DetaActivar(1, p, 0));
    EXPECT_DOUBLE_EQ(e.Balance(f1), 0);
    EXPECT_EQ(e.Cancelacion(f1), "2026-12-15");
    EXPECT_DOUBLE_EQ(e.Balance(f2), 150);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 250);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCaja), -250);

    // Undone and re-applied once more: nothing drifts.
    ASSERT_TRUE(cxp.Transa_Deshacer(1, p, 7));
    ASSERT_TRUE(cxp.Transa_DetaActivar(1, p, 7));
    EXPECT_DOUBLE_EQ(e.Balance(f1), 0);
    EXPECT_DOUBLE_EQ(e.Balance(f2), 150);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 250);
}

TEST_F(Referencias, UnaReaplicacionQueDejariaUnBalanceNegativoSeRechazaEntera) {
    const int32_t f1 = e.Factura(7, "F-1", 100);
    const int32_t f2 = e.Factura(7, "F-2", 300);
    const int32_t p = e.Pago(7, "P-1", 250, e.Asiento(250));
    ASSERT_TRUE(Aplica(p, 250, {f1, f2}, "15/12/2026"));
    ASSERT_TRUE(cxp.Transa_Deshacer(1, p, 7));
    // Meanwhile another payment takes most of the second invoice.
    const int32_t otro = e.Pago(7, "P-2", 250);
    ASSERT_TRUE(Aplica(otro, 250, {f2}, "16/12/2026"));
    ASSERT_DOUBLE_EQ(e.Balance(f2), 50);

    EXPECT_FALSE(cxp.Transa_DetaActivar(1, p, 7));
    // Nothing of it stays: not the first invoice, not the entry's balances.
    EXPECT_DOUBLE_EQ(e.Balance(f1), 100);
    EXPECT_DOUBLE_EQ(e.Balance(f2), 50);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCxp), 0);
    EXPECT_DOUBLE_EQ(e.Saldo_Cuenta(kCaja), 0);
    ASSERT_FALSE(e.Mensajes().empty());
    EXPECT_NE(e.Mensajes().back().find("F-2"), std::string::npos);
}

TEST_F(Referencias, DeshacerSinTransaccionOSinFactura) {
    EXPECT_FALSE(cxp.Transa_Deshacer(1, 404, 7));
    EXPECT_TRUE(e.Mensajes().empty());

    const int32_t f1 = e.Factura(7, "F-1", 100);
    const int32_t f2 = e.Factura(7, "F-2", 100);
    const int32_t p = e.Pago(7, "P-1", 150);
    ASSERT_TRUE(Aplica(p, 150, {f1, f2}, "15/12/2026"));
    e.srv.Exec("UPDATE CP_TRAN SET ESTATRAN = 'N' WHERE CODITRAN = " + std::to_string(f2));
    EXPECT_FALSE(cxp.Transa_Deshacer(1, p, 7));
    EXPECT_EQ(e.Mensajes().back(), "TRANSACCION NO EXISTE PARA REFERENCIA");
    // The first invoice was not given back alone.
    EXPECT_DOUBLE_EQ(e.Balance(f1), 0);
    EXPECT_FALSE(cxp.Transa_DeshacerRefe(1, p, 7));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_REFE WHERE CODITRAN = " + std::to_string(p)), 2);

    e.srv.Exec("UPDATE CP_TRAN SET ESTATRAN = 'A' WHERE CODITRAN = " + std::to_string(f2));
    ASSERT_TRUE(cxp.Transa_DeshacerRefe(1, p, 7));
    EXPECT_DOUBLE_EQ(e.Balance(f1), 100);
    EXPECT_DOUBLE_EQ(e.Balance(f2), 100);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_REFE WHERE CODITRAN = " + std::to_string(p)), 0);
}

}  // namespace
