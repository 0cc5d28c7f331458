// Entry models and notes saved and read back; history events through the
// server's procedure; the extra tax data of a payables transaction moved to
// its work row and back.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "entorno.h"
#include "ledger/tcontra.h"

namespace {

struct Modelos : ::testing::Test {
    prueba::Entorno e{prueba::Entorno::ConPagos{}};
    TConTra tra;
};

TEST_F(Modelos, UnModeloSeGuardaSeLeeYSeBorra) {
    std::string iden = "x";
    EXPECT_FALSE(tra.TranMode_Busca(1, 0, iden));
    EXPECT_EQ(iden, "");
    e.srv.Exec("INSERT INTO CO_MTRA (CODIEMPR, CODITRAN, IDENTRAN) VALUES (1, 4, 'VIEJO'), (2, 9, 'OTRA')");

    tra.TRA_TIP = "DG";
    tra.TRA_SEC = "  SEC-000000000000000001234  ";  // longer than the column: cut, then trimmed
    tra.TRA_FEC = "15/03/2026";
    tra.TRA_DES = "Pago de nómina";
    tra.TRA_DES2 = "Segunda línea";
    tra.TRA_MON = 1234.5;
    tra.TRA_CFT = "01";
    tra.TRA_CFI = "B0100000001";
    tra.TRA_CFS = "B01";
    tra.TRA_TCO = vb::Variant(int32_t{3});
    tra.TRA_SUC = vb::Variant(int32_t{7});  // not kept in a model
    int32_t codigo = 0;
    ASSERT_TRUE(tra.TranMode_Registra(1, codigo, "NOMINA"));
    EXPECT_EQ(codigo, 5);  // the company's next number

    ASSERT_TRUE(tra.TranMode_Busca(1, codigo, iden));
    EXPECT_EQ(iden, "NOMINA");
    EXPECT_EQ(tra.TRA_TIP, "DG");
    EXPECT_EQ(tra.TRA_SEC, "SEC-00000000000000");  // 20 characters, then trimmed
    EXPECT_EQ(tra.TRA_FEC, "15/03/2026");
    EXPECT_EQ(tra.TRA_DES, "Pago de nómina");
    EXPECT_EQ(tra.TRA_DES2, "Segunda línea");
    EXPECT_DOUBLE_EQ(tra.TRA_MON, 1234.5);
    EXPECT_EQ(tra.TRA_CFT, "01");
    EXPECT_EQ(tra.TRA_CFI, "B0100000001");
    EXPECT_EQ(tra.TRA_CFS, "B01");
    EXPECT_EQ(tra.TRA_TCO.ToLong(), 3);
    EXPECT_TRUE(tra.TRA_SUC.IsNull());

    // An existing code is overwritten in place; a date that is not one is stored as Null.
    tra.TRA_DES = "Cambiado";
    tra.TRA_FEC = "no es fecha";
    ASSERT_TRUE(tra.TranMode_Registra(1, codigo, "NOMINA2"));
    EXPECT_EQ(codigo, 5);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CO_MTRA").ToLong(), 3);
    ASSERT_TRUE(tra.TranMode_Busca(1, codigo, iden));
    EXPECT_EQ(iden, "NOMINA2");
    EXPECT_EQ(tra.TRA_DES, "Cambiado");
    EXPECT_EQ(tra.TRA_FEC, "");

    // The old model with nothing but an identifier loads with empty fields.
    ASSERT_TRUE(tra.TranMode_Busca(1, 4, iden));
    EXPECT_EQ(iden, "VIEJO");
    EXPECT_EQ(tra.TRA_TIP, "");
    EXPECT_EQ(tra.TRA_DES, "");
    EXPECT_FALSE(tra.TranMode_Busca(1, 9, iden));  // another company's

    EXPECT_TRUE(tra.TranMode_Borra(1, 5));
    EXPECT_FALSE(tra.TranMode_Borra(1, 5));
    EXPECT_FALSE(tra.TranMode_Busca(1, 5, iden));
}

TEST_F(Modelos, NotasDeUnAsiento) {
    std::string texto = "x";
    EXPECT_TRUE(tra.TranNota_Busca(vb::Variant(vb::Null), texto));
    EXPECT_EQ(texto, "");
    EXPECT_TRUE(tra.TranNota_Busca(vb::Variant(int32_t{77}), texto));  // no such note
    EXPECT_EQ(texto, "");

    vb::Variant nota;  // Empty: a new note with no text is not created
    ASSERT_TRUE(tra.TranNota_Regis(nota, ""));
    EXPECT_TRUE(nota.IsNull());
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CO_NOTA").ToLong(), 0);

    ASSERT_TRUE(tra.TranNota_Regis(nota, "Revisar con contabilidad, 'urgente'"));
    ASSERT_FALSE(nota.IsNull());
    ASSERT_TRUE(tra.TranNota_Busca(nota, texto));
    EXPECT_EQ(texto, "Revisar con contabilidad, 'urgente'");

    vb::Variant misma = nota;
    ASSERT_TRUE(tra.TranNota_Regis(misma, ""));  // an existing note keeps an empty text
    EXPECT_EQ(misma.ToLong(), nota.ToLong());
    ASSERT_TRUE(tra.TranNota_Busca(nota, texto));
    EXPECT_EQ(texto, "");
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CO_NOTA").ToLong(), 1);

    // Detaching a note touches only the session company's entry of that number.
    const std::string n = nota.ToString();
    e.srv.Exec("INSERT INTO CO_TRAN (CODIEMPR, CODITRAN, CODINOTA) VALUES (1, 8, " + n + "), (2, 8, " + n + ")");
    Sesion::Codigo_Empresa = 1;
    EXPECT_EQ(tra.TranNota_Intercambia("CO_TRAN", 8, nota).ToLong(), nota.ToLong());
    EXPECT_TRUE(e.srv.Value("SELECT CODINOTA FROM CO_TRAN WHERE CODIEMPR = 1").IsNull());
    EXPECT_EQ(e.srv.Value("SELECT CODINOTA FROM CO_TRAN WHERE CODIEMPR = 2").ToLong(), nota.ToLong());
    EXPECT_TRUE(tra.TranNota_Intercambia("CO_TRAN", 8, vb::Variant(vb::Null)).IsNull());
}

TEST_F(Modelos, HistoriaYDatosAdicionalesDePagos) {
    // The event joins the caller's open transaction and leaves it open.
    ado::Connection& c = TDatCon::ConDat();
    c.BeginTrans();
    ASSERT_TRUE(tra.CO_Historico_Registra(1, 12, "MODIFICA", "CO_TRAN", "345", "Cambio de fecha"));
    EXPECT_EQ(c.Execute("SELECT @@TRANCOUNT").Fields()(0).Value().ToLong(), 1);
    c.CommitTrans();
    const auto filas = e.srv.Rows("SELECT CODIEMPR, CODIUSUA, TIPOHIST, ENTIHIST, CODITRAN, NOTAHIST, FECHHIST FROM CO_HIST");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][1].ToLong(), 12);
    EXPECT_EQ(filas[0][2].ToString(), "MODIFICA");
    EXPECT_EQ(filas[0][3].ToString(), "CO_TRAN");
    EXPECT_EQ(filas[0][4].ToLong(), 345);
    EXPECT_EQ(filas[0][5].ToString(), "Cambio de fecha");
    EXPECT_FALSE(filas[0][6].IsNull());

    e.Inserta("CP_TRAN", "CODITRAN, CODIEMPR, CODITICO, MONTSERV, ITBIRETE, COMPFISCM, IMOTPACO",
              "(40, 1, 2, 100.5, NULL, NULL, 7)");
    const vb::Variant carga(false);
    // Loading: the work row gets the transaction's values, Nulls as 0 and "".
    e.srv.Exec("INSERT INTO TCPTRAN (NUMEMAQU, TIPOREGI, MONTSERV) VALUES (9, 'OT', 1), (9, 'XX', 1)");
    ASSERT_TRUE(tra.OtrosDatosTransaccion_Inserta(9, 40, carga));
    auto fila = e.srv.Rows("SELECT CODITICO, MONTSERV, ITBIRETE, COMPFISCM, IMOTPACO FROM TCPTRAN WHERE NUMEMAQU = 9 "
                           "AND TIPOREGI = 'OT'");
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][0].ToLong(), 2);
    EXPECT_DOUBLE_EQ(fila[0][1].ToDouble(), 100.5);
    EXPECT_DOUBLE_EQ(fila[0][2].ToDouble(), 0);
    EXPECT_EQ(fila[0][3].ToString(), "");
    EXPECT_DOUBLE_EQ(fila[0][4].ToDouble(), 7);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TCPTRAN WHERE TIPOREGI = 'XX'").ToLong(), 1);

    // Saving: the edited work row goes back into the transaction.
    e.srv.Exec("UPDATE TCPTRAN SET ITBIRETE = 18, COMPFISCM = 'B1500000009', CODITICO = 5 WHERE TIPOREGI = 'OT'");
    ASSERT_TRUE(tra.OtrosDatosTransaccion_Inserta(9, 40));
    fila = e.srv.Rows("SELECT ITBIRETE, COMPFISCM, CODITICO, MONTSERV FROM CP_TRAN WHERE CODITRAN = 40");
    EXPECT_DOUBLE_EQ(fila[0][0].ToDouble(), 18);
    EXPECT_EQ(fila[0][1].ToString(), "B1500000009");
    EXPECT_EQ(fila[0][2].ToLong(), 2);  // the type is not copied back
    EXPECT_DOUBLE_EQ(fila[0][3].ToDouble(), 100.5);

    EXPECT_FALSE(tra.OtrosDatosTransaccion_Inserta(9, 0));  // save without a transaction
    EXPECT_TRUE(tra.OtrosDatosTransaccion_Inserta(8, 40, vb::Variant(true)));  // no work row: nothing changes
    ASSERT_TRUE(tra.OtrosDatosTransaccion_Inserta(9, 999, carga));  // a transaction that does not exist
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TCPTRAN WHERE NUMEMAQU = 9 AND TIPOREGI = 'OT'").ToLong(), 0);
    EXPECT_TRUE(e.Mensajes().empty());
}

}  // namespace
