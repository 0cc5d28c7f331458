// The customer search grid and state lists, the statement lines and other
// data between the customer and the work rows of the report database, the
// mail attachments, and the retirement check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "customers/tconcli.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

class Busqueda : public forms::Form {
public:
    Busqueda() : forms::Form("Busqueda") {}
    forms::DataControl Dclien{this, "Dclien"};
    forms::ComboBox Cesta{this, "Cesta"};
};

TEST(ClienteConsulta, RejillaEstadosYFilas) {
    prueba::Entorno e;
    std::string filas;
    for (int i = 60; i >= 1; --i) e.srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, ESTACLIE) VALUES ('" + N(1000 + i) + "', 'A')");
    e.srv.Exec("INSERT INTO GE_ESTA (IDENESTA, DESCESTA, DEFEFILT) VALUES ('I', 'Inactivo', 1)\n"
               "INSERT INTO GE_ESTA (IDENESTA, DESCESTA) VALUES ('A', 'Activo')");
    Busqueda b;
    TConCli c;
    ASSERT_TRUE(c.Cliente_Consulta(b.Dclien, "", ""));
    EXPECT_EQ(b.Dclien.Recordset().RecordCount(), 50);
    EXPECT_EQ(b.Dclien.Recordset()("IDENCLIE").Value().ToString(), "1001");  // by identifier
    ASSERT_TRUE(c.Cliente_Consulta(b.Dclien, "WHERE IDENCLIE LIKE '105%'", "IDENCLIE DESC", vb::Variant(int32_t{500})));
    EXPECT_EQ(b.Dclien.Recordset().RecordCount(), 10);
    EXPECT_EQ(b.Dclien.Recordset()("IDENCLIE").Value().ToString(), "1059");

    EXPECT_TRUE(c.Cliente_ExisteIde(1, "1001", ""));
    EXPECT_FALSE(c.Cliente_ExisteIde(1, "1001", "ESTACLIE = 'I'"));
    EXPECT_FALSE(c.Cliente_ExisteIde(1, "10' OR '1'='1", ""));
    EXPECT_FALSE(c.Cliente_ExisteIde(1, "", ""));

    c.Carga_Estado_Clientes(b.Cesta, true);
    ASSERT_EQ(b.Cesta.ListCount(), 3);
    EXPECT_EQ(b.Cesta.List(0), "(Todos)");
    EXPECT_EQ(b.Cesta.List(1), std::string("A Activo") + std::string(92, ' ') + "A" + std::string(9, ' '));
    EXPECT_EQ(b.Cesta.ListIndex(), 2);  // the state marked for the filter
    c.Estado_Cliente_Carga(b.Cesta, "", false, 1);
    EXPECT_EQ(b.Cesta.List(0), "Activo");
    c.Estado_Cliente_Carga(b.Cesta, "", false, -1);
    EXPECT_EQ(b.Cesta.List(0).substr(0, 12), "A          A");

    EXPECT_TRUE(c.Cliente_ActualizaCampo(1, 1, "NOMBCLIE", vb::Variant("NUEVO")));
    EXPECT_EQ(e.srv.Value("SELECT NOMBCLIE FROM GE_CLIE WHERE CODICLIE = 1").ToString(), "NUEVO");
    EXPECT_FALSE(c.Cliente_ActualizaCampo(1, 999, "NOMBCLIE", vb::Variant("X")));
    EXPECT_TRUE(c.Cliente_Borra(1));
    EXPECT_FALSE(c.Cliente_Borra(1));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLIE").ToLong(), 59);
}

TEST(ClienteDatos, EstadosFinancierosYOtrosDatos) {
    fixture::TestServer srv;
    fixture::SesionPrueba sesion(srv, true);
    Sesion::Base_Datos_Reportes = srv.Names().report;
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, CODIPANA, CLIENNSS) VALUES ('1', 3, 'NSS-1')\n"
             "INSERT INTO GE_CLFE (CODICLIE, CODITIMO, CODIFEDE, VALOFEDE) VALUES (1, 0, 7, 1500)\n"
             "INSERT INTO GE_CLCO (CODICLIE, TIPODOCU, NUMEDOCU) VALUES (1, 2, 'PAS-9')");
    srv.Exec("INSERT INTO TGECLFE (NUMEMAQU, CODITIMO, CODIFEDE, VALOFEDE) VALUES (5, 0, 1, 1)", srv.Names().report);
    TConCli c;
    ASSERT_TRUE(c.Flujo_Efectivo_Inserta(5, 1, false));
    const auto f = srv.Rows("SELECT CODIFEDE, VALOFEDE FROM TGECLFE WHERE NUMEMAQU = 5", srv.Names().report);
    ASSERT_EQ(f.size(), 1u);  // the earlier row is gone
    EXPECT_EQ(f[0][0].ToLong(), 7);
    EXPECT_FALSE(c.Flujo_Efectivo_Inserta(5, 0, true));
    srv.Exec("UPDATE TGECLFE SET VALOFEDE = 2500 WHERE NUMEMAQU = 5", srv.Names().report);
    ASSERT_TRUE(c.Flujo_Efectivo_Inserta(5, 1, true));
    EXPECT_EQ(srv.Value("SELECT VALOFEDE FROM GE_CLFE WHERE CODICLIE = 1").ToDouble(), 2500);
    ASSERT_TRUE(c.Estado_Situacion_Inserta(6, 1, true));  // no work rows: the customer's lines go
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM GE_CLST").ToLong(), 0);

    ASSERT_TRUE(c.OtrosDatosCliente_Inserta(5, 1, false, 0));
    EXPECT_EQ(srv.Value("SELECT NUMEDOCU FROM TGECLOT WHERE TIPOREGI = 'DOC'", srv.Names().report).ToString(), "PAS-9");
    EXPECT_EQ(srv.Value("SELECT CODIPANA FROM TGECLOT WHERE TIPOREGI = 'OTR'", srv.Names().report).ToLong(), 3);
    EXPECT_EQ(srv.Value("SELECT CUENEXTE FROM TGECLOT WHERE TIPOREGI = 'OTR'", srv.Names().report).ToLong(), 0);
    srv.Exec("UPDATE TGECLOT SET CODIPANA = NULL, DESPOBOX = NULL, CLIENNSS = 'NSS-2' WHERE TIPOREGI = 'OTR'",
             srv.Names().report);
    ASSERT_TRUE(c.OtrosDatosCliente_Inserta(5, 1, true, 0));
    EXPECT_EQ(srv.Value("SELECT CODIPANA FROM GE_CLIE").ToLong(), 0);
    EXPECT_EQ(srv.Value("SELECT DESPOBOX FROM GE_CLIE").ToString(), "");
    EXPECT_EQ(srv.Value("SELECT CLIENNSS FROM GE_CLIE").ToString(), "NSS-2");
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM GE_CLCO").ToLong(), 1);

    // Transfer accounts by kind; the clearing takes every kind.
    srv.Exec("INSERT INTO GE_CLIE_CUTR (CODICLIE, CUTRCUEN) VALUES (1, '001-1')\n"
             "INSERT INTO TEMP_PR_CUTR (NUMEMAQU, TIPOREGI, CUTRCUEN) VALUES (5, 'X', 'OTRA')");
    std::string tipo;
    ASSERT_TRUE(c.Carga_ViaTransferecia(1, 5, tipo));
    ASSERT_TRUE(c.Carga_ViaTransferecia(1, 5, tipo));
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TEMP_PR_CUTR WHERE NUMEMAQU = 5").ToLong(), 2);
    c.Limpia_Temporales_Otros(5);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TEMP_PR_CUTR").ToLong(), 0);
    Sesion::Base_Datos_Reportes.clear();
}

TEST(ClienteCorreo, AdjuntosYCorreo) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO GE_CLIE (IDENCLIE) VALUES ('1')");
    const std::string ruta = e.srv.Root() + "/adjunto.pdf";
    std::ofstream(ruta, std::ios::binary) << "%PDF-1.4 contenido";
    TConCli c;
    ASSERT_TRUE(c.GuardarAdjuntos(1, "77", ruta, 0));
    ASSERT_TRUE(c.GuardarAdjuntos(1, "77", e.srv.Root() + "/no-existe.pdf", 0));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_GE_EMAI_DA").ToLong(), 2);
    EXPECT_TRUE(e.srv.Value("SELECT ARCHIVO FROM TEMP_GE_EMAI_DA WHERE RUTADOAD LIKE '%no-existe%'").IsNull());
    ASSERT_TRUE(c.GuardarAdjuntos(1, "77", ruta, 1));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_GE_EMAI_DA").ToLong(), 1);
    ASSERT_TRUE(c.CrearCorreosAdjuntos(1, 77, "Estado de cuenta", "Su estado", "Cuerpo", "Pie", false, false, "", 0, 0,
                                       vb::Variant()));
    EXPECT_TRUE(e.srv.Value("SELECT FECHENVI FROM GE_MAIL_CLIE").IsNull());
    EXPECT_EQ(e.srv.Value("SELECT DATALENGTH(ARCHIVO) FROM GE_MAIL_ADJU").ToLong(), 18);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_GE_EMAI_DA").ToLong(), 0);
    // A customer that does not exist: the database's refusal, told.
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(c.CrearCorreosAdjuntos(9, 77, "", "", "", "", false, false, "", 0, 0, vb::Variant()));
}

TEST(ClienteEstado, ValidaRetiro) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')\n"
               "INSERT INTO GE_CLIE (IDENCLIE) VALUES ('1')\n"
               "INSERT INTO GE_CLIE (IDENCLIE) VALUES ('2')");
    TConCli c;
    EXPECT_TRUE(c.Cliente_ValidaEstRetirado(1, 1));
    // His own open account has nothing, but he holds another open one.
    e.srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, ESTAAHOR) VALUES (1, 1, 'A1', 'A')\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, ESTAAHOR) VALUES (1, 2, 'A2', 'A')");
    EXPECT_TRUE(c.Cliente_ValidaEstRetirado(1, 1));
    e.srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 2, 1, 'C')");
    EXPECT_FALSE(c.Cliente_ValidaEstRetirado(1, 1));
    EXPECT_TRUE(c.Cliente_ValidaEstRetirado(1, 2));  // his own open account holds nothing
    e.srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, ESTAPRES, BALAACTU) VALUES (1, 2, 'P-1', 'A', 10)");
    EXPECT_FALSE(c.Cliente_ValidaEstRetirado(1, 2));
}

}  // namespace
