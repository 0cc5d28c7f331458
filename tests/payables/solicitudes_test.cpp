// Payment requests: staged from the capture window's selected lines,
// registered, moved through their states, paid by a cheque whose payments
// settle the invoices, and undone when the bank operation is annulled; the
// invoices recorded per cheque.
#include <gtest/gtest.h>

#include <string>

#include "entorno.h"
#include "forms/constants.h"
#include "forms/lists.h"
#include "payables/tconcxp.h"
#include "vb/format.h"

namespace {

// A request detail line as the capture window builds it.
std::string Linea(double descuento, double retencion, double monto, int32_t factura, const std::string& proxima = "",
                  const std::string& anterior = "") {
    std::string s(330, ' ');
    auto pon = [&](size_t inicio, size_t ancho, const std::string& v) { s.replace(inicio - 1, v.size(), v); (void)ancho; };
    pon(50, 10, vb::Format(descuento, "0.00"));
    pon(60, 13, vb::Format(retencion, "0.00"));
    pon(73, 13, "999.00");
    pon(86, 13, vb::Format(monto, "#,##0.00"));
    pon(121, 10, std::to_string(factura));
    pon(131, 10, "7");
    pon(301, 15, proxima);
    pon(316, 15, anterior);
    return s;
}

struct Solicitudes : ::testing::Test {
    prueba::Entorno e;
    TConCxp cxp;
    forms::ListBox lista{nullptr, "Detalle"};
    Solicitudes() { lista.MultiSelect(1); }

    void Cabecera() {
        cxp.Solic_Limpiar();
        cxp.SOL_SUPL = 7;
        cxp.SOL_NUME = "SP-0001";
        cxp.SOL_FECH = "15/12/2026";
        cxp.SOL_DESC = "Pago de facturas de diciembre";
        cxp.SOL_FORM = "CK";
        cxp.SOL_ESTA = "P";
        cxp.SOL_USUA = 1;
        cxp.SOL_TOTA = 250;
    }
};

TEST_F(Solicitudes, DeSuRegistroAlChequeYSuAnulacion) {
    const int32_t f1 = e.Factura(7, "F-1", 100);
    const int32_t f2 = e.Factura(7, "F-2", 300);
    e.srv.Exec("UPDATE CP_TRAN SET FINIPLAN = '12/01/2026' WHERE CODITRAN = " + std::to_string(f1));
    Cabecera();
    lista.AddItem(Linea(5, 10, 100, f1, "01/01/2027", "01/12/2026"));
    lista.AddItem(Linea(0, 0, 150, f2));
    lista.AddItem(Linea(0, 0, 50, f2));
    lista.Selected(0, true);
    lista.Selected(1, true);
    int32_t codigo = 0;
    ASSERT_TRUE(cxp.SPSolic_Registra(1, 4242, codigo, lista, false));
    ASSERT_GT(codigo, 0);
    // Staged: the selected lines, blank dates as Null, no discounts unless asked.
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM TCPSODE WHERE NUMEMAQU = 4242"), 2);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM TCPSODE WHERE PROXACUE IS NULL AND ANTACUE IS NULL"), 1);
    EXPECT_EQ(e.Valor("SELECT SUM(MONTDESC) FROM TCPSODE"), 0);
    EXPECT_EQ(e.Valor("SELECT SUM(MONTRETE) FROM TCPSODE"), 10);
    // Registered: the header from the members (0 codes as Null), its detail.
    EXPECT_EQ(e.Texto("SELECT NUMESOPA + '|' + FORMPAGO + '|' + ESTASOPA FROM CP_SOPA WHERE CODISOPA = " +
                      std::to_string(codigo)),
              "SP-0001|CK|P");
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SOPA WHERE CODIBANC IS NULL AND CODITIMO IS NULL AND CODISUPL = 7"), 1);
    EXPECT_DOUBLE_EQ(e.Valor("SELECT SUM(MONTSOLI) FROM CP_SODE WHERE CODISOPA = " + std::to_string(codigo)), 250);

    // Through its states.
    EXPECT_TRUE(cxp.Solic_CambiaEstado(1, codigo, "A", false));
    EXPECT_EQ(e.Texto("SELECT ESTASOPA FROM CP_SOPA"), "A");
    EXPECT_FALSE(cxp.Solic_CambiaEstado(1, codigo + 1, "A", false));

    // Paid by cheque: one payment per invoice, applied through a reference.
    ASSERT_TRUE(cxp.SolicPago_ChequeAvanceReg(1, 4242, codigo, 1, false));
    const int32_t operacion = static_cast<int32_t>(e.Valor("SELECT CODIOPER FROM CP_SOPA"));
    ASSERT_GT(operacion, 0);
    EXPECT_DOUBLE_EQ(e.Valor("SELECT MONTOPER FROM CH_OPER WHERE CODIOPER = " + std::to_string(operacion)), 250);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_TRAN WHERE TIPOTRAN = 'P' AND TRANCHEQ = " + std::to_string(operacion)),
              2);
    EXPECT_DOUBLE_EQ(e.Balance(f1), 0);
    EXPECT_EQ(e.Cancelacion(f1), "2026-12-15");
    EXPECT_EQ(e.Texto("SELECT CONVERT(VARCHAR(10), FINIPLAN, 120) FROM CP_TRAN WHERE CODITRAN = " + std::to_string(f1)),
              "2027-01-01");
    EXPECT_DOUBLE_EQ(e.Balance(f2), 150);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SODE WHERE CTRAGEN IS NOT NULL"), 2);
    EXPECT_TRUE(cxp.Solic_Existe(1, operacion));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_HIST WHERE TIPOHIST = 'NUE'"), 2);

    // A second cheque for the same request is refused, nothing written.
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(cxp.SolicPago_ChequeAvanceReg(1, 4242, codigo, 1, false));
    EXPECT_NE(e.Mensajes().back().find("ya tiene su pago registrado"), std::string::npos);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CH_OPER"), 1);
    // And the registered request can no longer be changed.
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(cxp.SPSolic_Registra(1, 4242, codigo, lista, false));

    // The bank operation annulled: its payments undone, the instalment date
    // the payment had moved on comes back, the cheque's items deleted.
    ASSERT_TRUE(cxp.Transa_Elimina_TranCheq(1, operacion));
    EXPECT_DOUBLE_EQ(e.Balance(f1), 100);
    EXPECT_DOUBLE_EQ(e.Balance(f2), 300);
    EXPECT_EQ(e.Texto("SELECT CONVERT(VARCHAR(10), FINIPLAN, 120) FROM CP_TRAN WHERE CODITRAN = " + std::to_string(f1)),
              "2026-12-01");
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_TRAN WHERE TIPOTRAN = 'P' AND ESTATRAN = 'N'"), 2);
    ASSERT_TRUE(cxp.Solic_Borrar(1, operacion));
    EXPECT_FALSE(cxp.Solic_Existe(1, operacion));
}

TEST_F(Solicitudes, RechazosYAvanceDeCompra) {
    const int32_t f = e.Factura(7, "F-1", 300);
    Cabecera();
    lista.AddItem(Linea(0, 0, 400, f));
    lista.Selected(0, true);
    int32_t codigo = 0;
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(cxp.SPSolic_Registra(1, 77, codigo, lista, false));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(e.Mensajes().back(), "No se pudo registrar la Solicitud de Pago");
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SOPA"), 0);

    // Nothing selected: nothing staged, the request still registered; as a
    // purchase prepayment it goes to its own table, with discounts when asked.
    lista.Clear();
    lista.AddItem(Linea(12, 0, 40, f));
    cxp.SOL_DESCU = 1;
    ASSERT_TRUE(cxp.SPSolic_Registra(1, 78, codigo, lista, true));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM TCPSODE WHERE NUMEMAQU = 78"), 0);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM IN_SOAC WHERE CODISOAC = " + std::to_string(codigo)), 1);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SOPA"), 0);
    lista.Selected(0, true);
    ASSERT_TRUE(cxp.SPSolic_RegistraDetalle(1, 78, lista));
    EXPECT_DOUBLE_EQ(e.Valor("SELECT MONTDESC FROM TCPSODE WHERE NUMEMAQU = 78"), 12);
    EXPECT_TRUE(cxp.Solic_CambiaEstado(1, codigo, "N", true));
    EXPECT_EQ(e.Texto("SELECT ESTASOAC FROM IN_SOAC"), "N");
    // An annulled request is not paid.
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(cxp.SolicPago_ChequeAvanceReg(1, 78, codigo, 1, true));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CH_OPER"), 0);
}

TEST_F(Solicitudes, FacturasPagadasPorCheque) {
    ASSERT_TRUE(cxp.Solic_Registra(1, 7, 11, "F-11", 500, 100, 0, 10, 0, 0));
    ASSERT_TRUE(cxp.Solic_Registra(1, 7, 12, "F-12", 500, 50, 2, 0, 2, 3));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SOLI WHERE CODICLTR IS NULL AND CODITIMO IS NULL"), 1);
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SOLI WHERE CODICLTR = 3 AND CODITIMO = 2"), 1);
    // Items of one cheque move to another with their percentage.
    ASSERT_TRUE(cxp.Solic_ActuaPorc(1, 500, 40, 501));
    EXPECT_FALSE(cxp.Solic_Existe(1, 500));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SOLI WHERE CODICHEQ = 501 AND PORCMONT = 40"), 2);
    EXPECT_TRUE(cxp.Solic_ActuaPorc(1, 999, 10, 1000));
    EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM CP_SOLI WHERE CODICHEQ = 501"), 2);
}

}  // namespace
