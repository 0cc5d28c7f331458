// The savings and certificate records as the windows use them: existence
// checks with their ledger account, lookups for a typed account, one-column
// updates, the combo fillers and the search grid; and the certificate's
// rules (top balance, instruments that block a cancellation).
#include <gtest/gtest.h>

#include <memory>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/constants.h"
#include "forms/controls.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "inversion_prueba.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"

namespace {

using fixture::Inserta_Con_Codigos;

using inversion_prueba::Pad;

// Customer 3 has no first name. Accounts: 1 savings and 2 debit of customer
// 1 (2 inactive), 3 cancelled and 4 without a product row of customer 2, 5
// of customer 3; 6 of another company. Customer 2 co-owns account 1.
struct Fijo : fixture::EntornoSesion {
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo{f.get(), "Combo"};
    forms::DataControl datos{f.get(), "Datos"};

    Fijo() {
        Sesion::Tipo_Sistema = 0;
        Inserta_Con_Codigos(srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2",
                            "(1, 'C1', 'Ana', 'Pérez', 'Gómez'), (2, 'C2', 'Luis', 'O''Neil', NULL), "
                            "(3, 'C3', NULL, 'Soto', NULL)");
        Inserta_Con_Codigos(srv, "AH_TIPO", "CODITIPO, CODIEMPR, DESCTIPO", "(1, 1, 'Ahorro')");
        srv.Exec("INSERT INTO AH_TIPD (CODITIPO, CODITIMO, CUENAHOR) VALUES (1, 0, 500)");
        Inserta_Con_Codigos(
            srv, "AH_CUEN", "CODIAHOR, CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, OTROESTA, CODITIPO, CODISUCU, BALAACTU, CODITIMO",
            "(1, 1, 1, '0010000011', 'A', 'A', 'S', 1, 3, 100, NULL), (2, 1, 1, '0010000021', 'D', 'I', NULL, 1, 3, 200, 0), "
            "(3, 1, 2, '0010000031', 'A', 'C', NULL, 1, 3, 0, 0), (4, 1, 2, '0010000041', 'A', 'A', NULL, 9, 3, 40, 0), "
            "(5, 1, 3, '0010000051', 'A', 'A', NULL, 1, 3, 50, 0), (6, 2, 1, '0020000011', 'A', 'A', NULL, 1, 4, 60, 0)");
        srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 1, 2, 'C')");
    }
};

TEST(AhorroExisteIde, CodeLedgerAccountAndTheFiveFields) {
    Fijo e;
    struct Caso {
        const char* ide;
        const char* filtro;
        int32_t cod, cuenta, sucursal;  // cod 0: not found
        double cliente;
    };
    const Caso casos[] = {
        {"0010000011", "", 1, 500, 3, 1},
        {"0010000021", " AND CODICLIE = 1", 2, 500, 3, 1},
        {"0010000041", "", 0, 0, 0, 0},  // its product row is missing
        {"0010000011", " AND CODICLIE = 3", 0, 0, 0, 0},  // neither holder nor co-owner
        {"  ", "", 0, 0, 0, 0},
    };
    for (bool parametros : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.ide) + c.filtro + (parametros ? " @" : ""));
            Sesion::Usa_Parametros = parametros;
            TConAho a;
            a.AHO_IDEN = "sin tocar";
            int32_t cod = 9, cuenta = 9, sucursal = 9;
            EXPECT_EQ(a.Ahorro_ExisteIde(1, c.ide, cod, c.filtro, cuenta, sucursal, false), c.cod > 0);
            EXPECT_EQ(cod, c.cod);
            EXPECT_EQ(cuenta, c.cuenta);
            EXPECT_EQ(sucursal, c.sucursal);
            EXPECT_DOUBLE_EQ(LVelm::Valor_Numerico(a.AHO_CLIE), c.cliente);
            EXPECT_EQ(a.AHO_IDEN, "sin tocar") << "the record is not cleared";
            if (c.cod == 1) {
                EXPECT_EQ(a.AHO_ESTA, "A");
                EXPECT_EQ(a.AHO_OTES, "S");
                EXPECT_DOUBLE_EQ(a.AHO_BACT, 100);
                EXPECT_EQ(vb::CLng(a.AHO_TIMO), 0) << "a Null currency reads 0";
            }
        }
    }
    Sesion::Usa_Parametros = false;
}

// With a filter, an identifier not found among the holder's accounts is
// looked for among co-owned ones: the co-owner the filter names becomes the
// record's holder.
TEST(ExisteIde, CoOwnerFoundThroughTheFilter) {
    Fijo e;
    Inserta_Con_Codigos(e.srv, "CE_TIPO", "CODITIPO, CODIEMPR, CUENCERT", "(1, 1, 600)");
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, OTROESTA, CODITIPO, CODISUCU, BALAACTU) "
               "VALUES (1, 1, '0030000011', 'A', 'E', 1, 3, 10)\n"
               "INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 1, 2, 'C')");
    TConAho a;
    int32_t cod = 0, cuenta = 0, sucursal = 0;
    ASSERT_TRUE(a.Ahorro_ExisteIde(1, "0010000011", cod, " AND CODICLIE = 2", cuenta, sucursal, false));
    EXPECT_EQ(cod, 1);
    EXPECT_EQ(cuenta, 500);
    EXPECT_EQ(sucursal, 3);
    EXPECT_EQ(vb::CLng(a.AHO_CLIE), 2);
    EXPECT_DOUBLE_EQ(a.AHO_BACT, 100) << "the account's own balance";
    EXPECT_EQ(a.AHO_OTES, "S");
    EXPECT_FALSE(a.Ahorro_ExisteIde(1, "0010000011", cod, " AND CODICLIE = 4", cuenta, sucursal, false));
    TConIng i;
    i.CER_CLIE = vb::Variant(9);
    ASSERT_TRUE(i.Aportacion_ExisteIde(1, "0030000011", cod, " AND CODICLIE = 2", cuenta, sucursal, false));
    EXPECT_EQ(cod, 1);
    EXPECT_EQ(cuenta, 600);
    EXPECT_EQ(i.CER_OTES, "E");
    EXPECT_EQ(vb::CLng(i.CER_CLIE), 9) << "not set on this path";
}

TEST(EscondeObjeto, PanelPlacedBelowTheOther) {
    Fijo e;
    forms::Frame arriba(e.f.get(), "Panel2"), busca(e.f.get(), "PanelBusca");
    arriba.Left(500);
    arriba.Top(200);
    arriba.Height(1000);
    TConAho a;
    a.EscondeObjeto(busca, arriba);
    EXPECT_EQ(busca.Left(), 470);
    EXPECT_EQ(busca.Top(), 1280);
    a.EscondeObjeto2(busca, arriba);
    EXPECT_EQ(busca.Left(), 0);
    EXPECT_EQ(busca.Top(), 1280);
}

TEST(AhorroObtenerDatos, ByCodeOrIdentifierWithDashes) {
    Fijo e;
    struct Caso {
        const char* codigo;
        const char* ide;
        const char* cod_salida;  // "": not found
        const char* ide_salida;
        const char* cliente;
    };
    const Caso casos[] = {
        {"1", "", "1", "001-000001-1", "Ana Pérez"},
        {"0", "001-000004-1", "4", "001-000004-1", "Luis O'Neil"},
        {"x1", "0010000041", "4", "001-000004-1", "Luis O'Neil"},  // not a number: by identifier
        {"3", "", "", "", ""},                                      // cancelled
        {"0", "001-0'00004-1", "", "", ""},
        {"6", "", "", "", ""},  // another company's
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.ide);
        std::string codigo = c.codigo, ide = c.ide, cliente;
        const bool hallado = TConAho().Ahorro_ObtenerDatos(1, codigo, ide, cliente);
        EXPECT_EQ(hallado, *c.cod_salida != '\0');
        EXPECT_EQ(codigo, hallado ? c.cod_salida : c.codigo);
        EXPECT_EQ(ide, hallado ? c.ide_salida : c.ide);
        EXPECT_EQ(cliente, c.cliente);
    }
}

// One column written, quotes and Null included; a missing savings account
// writes nothing and queues no change, a missing certificate still queues one.
TEST(ActualizaCampo, OneColumnAndItsSynchronisation) {
    Fijo e;
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, IDENCERT) VALUES (1, '0030000011')");
    Sesion::Usa_Sincronizacion = true;
    TConAho a;
    TConIng i;
    EXPECT_TRUE(a.Ahorro_ActualizaCampo(1, 1, "REFECUEN", vb::Variant(std::string("D'Oleo"))));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT REFECUEN FROM AH_CUEN WHERE CODIAHOR = 1")), "D'Oleo");
    EXPECT_TRUE(a.Ahorro_ActualizaCampo(1, 1, "OTROESTA", vb::Variant(vb::Null)));
    EXPECT_TRUE(e.srv.Value("SELECT OTROESTA FROM AH_CUEN WHERE CODIAHOR = 1").IsNull());
    EXPECT_FALSE(a.Ahorro_ActualizaCampo(1, 99, "REFECUEN", vb::Variant(std::string("x"))));
    EXPECT_TRUE(i.Aportacion_ActualizaCampo(1, 1, "REFECUEN", vb::Variant(std::string("r"))));
    EXPECT_FALSE(i.Aportacion_ActualizaCampo(2, 1, "REFECUEN", vb::Variant(std::string("x"))));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT REFECUEN FROM CE_CERT WHERE CODICERT = 1")), "r");
    const auto filas = e.srv.Rows("SELECT CODIEMPR, TIPOSYNC, ENTISYNC, ORIGSYNC FROM A_SYNC ORDER BY CODISYNC");
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(vb::CStr(filas[0][2]) + vb::CStr(filas[0][3]), "AH_CUEN1");
    EXPECT_EQ(vb::CStr(filas[1][2]) + vb::CStr(filas[1][3]), "CE_CERT1");
    EXPECT_EQ(vb::CStr(filas[2][0]) + vb::CStr(filas[2][2]), "2CE_CERT");
    Sesion::Usa_Sincronizacion = false;
}

// The principal customer's first account heads the list; every other account
// not cancelled follows by customer and identifier, once; a missing name
// leaves the label blank.
TEST(AhorroCarga, PrincipalFirstEachOnce) {
    Fijo e;
    TConAho a;
    ASSERT_TRUE(a.Ahorro_Carga(1, "", e.combo, 0, 2));
    const std::vector<std::string> esperado = {
        Pad("001-000004-1 Luis O'Neil", 40) + Pad("4", 10),
        Pad("001-000001-1 Ana Pérez", 40) + Pad("1", 10),
        Pad("001-000002-1 Ana Pérez", 40) + Pad("2", 10),
        Pad("", 40) + Pad("5", 10),
    };
    ASSERT_EQ(e.combo.ListCount(), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(e.combo.List(i), esperado[i]) << i;

    ASSERT_TRUE(a.Ahorro_Carga(1, " AND TIPOCUEN = 'D'", e.combo, 1, 0));
    ASSERT_EQ(e.combo.ListCount(), 1);
    EXPECT_EQ(e.combo.List(0), Pad("001-000002-1 D Ana Pérez", 40) + Pad("2", 10));
    EXPECT_TRUE(a.Ahorro_Carga(3, "", e.combo, 0, 0));
    EXPECT_EQ(e.combo.ListCount(), 0);

    TConIng i;
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 2, '0030000011', 'A')\n"
               "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 1, '0030000021', 'P')\n"
               "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 1, '0030000031', 'I')");
    ASSERT_TRUE(i.Aportacion_Carga(1, "", e.combo, 2));
    ASSERT_EQ(e.combo.ListCount(), 2);
    EXPECT_EQ(e.combo.List(0), Pad("003-000001-1 Luis O'Neil", 40) + Pad("1", 10));
    EXPECT_EQ(e.combo.List(1), Pad("003-000003-1 Ana Pérez", 40) + Pad("3", 10));
}

TEST(AhorroAdd, SelectsOrAddsWithTheCustomer) {
    Fijo e;
    TConAho a;
    e.combo.AddItem(Pad("ya", 40) + Pad("1", 10));
    e.srv.Exec("UPDATE AH_CUEN SET IDENAHOR = 'cambiado' WHERE CODIAHOR = 1");
    ASSERT_TRUE(a.Ahorro_Add(1, 1, e.combo, false, 0, ""));
    EXPECT_EQ(e.combo.ListIndex(), 0) << "an account already listed is selected without a read";
    ASSERT_TRUE(a.Ahorro_Add(1, 3, e.combo, false, 0, ""));
    EXPECT_EQ(e.combo.ListIndex(), -1) << "a cancelled account is not added";
    EXPECT_EQ(e.combo.ListCount(), 1);
    ASSERT_TRUE(a.Ahorro_Add(1, 3, e.combo, true, 0, ""));
    EXPECT_EQ(e.combo.ListIndex(), 1);
    EXPECT_EQ(e.combo.List(1), Pad("001-000003-1  Luis O'Neil", 40) + Pad("3", 10) + Pad("2", 10));
    ASSERT_TRUE(a.Ahorro_Add(1, 2, e.combo, false, 1, " AND TIPOCUEN = 'D'"));
    EXPECT_EQ(e.combo.List(2), Pad("001-000002-1 D Ana Pérez", 40) + Pad("2", 10) + Pad("1", 10));

    TConIng i;
    e.combo.Clear();
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 3, '0030000011', 'A')\n"
               "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 1, '0030000021', 'P')");
    ASSERT_TRUE(i.Aportacion_Add(1, 1, e.combo, false));
    EXPECT_EQ(e.combo.List(0), Pad("003-000001-1 ", 40) + Pad("1", 10) + Pad("3", 10))
        << "a missing name leaves the identifier";
    ASSERT_TRUE(i.Aportacion_Add(1, 2, e.combo, true));
    EXPECT_EQ(e.combo.ListIndex(), -1) << "a certificate in state P is never added";
}

TEST(AhorroConsulta, ViewChosenAndDefaultsWrittenBack) {
    Fijo e;
    TConAho a;
    struct Caso {
        const char* filtro;
        const char* otro;
        bool consulta, tarjeta;
        const char* vista;
        int32_t filas;
    };
    const Caso casos[] = {
        {" WHERE CODIEMPR = 1", "", false, false, "FROM [Qahcuen2] ", 5},
        {" WHERE CODIEMPR = 1", "", true, false, "FROM [Qahcons] ", 5},
        {" WHERE CODIEMPR = 1", "", true, true, "FROM [Qahcons2] ", 5},
        // An extra condition with OR, even inside a word, goes to the wide view.
        {" WHERE CODIEMPR = 1 AND (CODITIPO = 9 OR CODICLIE = 3)", " AND (CODITIPO = 9 OR CODICLIE = 3)", false, false,
         "FROM Qahcuen ", 2},
        {" WHERE CODIEMPR = 1 AND ISNULL(REFECUEN, '') <> 'ORDEN'", " AND ISNULL(REFECUEN, '') <> 'ORDEN'", true,
         false, "FROM Qahcuen ", 5},
        {" WHERE CODIEMPR = 9", "", false, false, "FROM Qahcuen ", 0},  // nothing in the narrow view: the wide one
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        std::string orden, campos;
        EXPECT_TRUE(a.Ahorro_Consulta(e.datos, c.filtro, orden, c.otro, c.consulta, c.tarjeta, campos));
        EXPECT_EQ(e.datos.Recordset().RecordCount(), c.filas);
        EXPECT_NE(e.datos.RecordSource.find(c.vista), std::string::npos) << e.datos.RecordSource;
        EXPECT_EQ(orden, "IDENAHOR");
        EXPECT_EQ(campos, " * ");
    }
    std::string orden = "CODIAHOR DESC", campos = " CODIAHOR, IDENAHOR";
    EXPECT_TRUE(a.Ahorro_Consulta(e.datos, " WHERE CODIEMPR = 1", orden, "", false, false, campos));
    EXPECT_EQ(vb::CLng(e.datos.Recordset()("CODIAHOR").Value()), 5);
}

TEST(AportacionExisteIde, LedgerAccountOfTheProduct) {
    Fijo e;
    Inserta_Con_Codigos(e.srv, "CE_TIPO", "CODITIPO, CODIEMPR, CUENCERT, CUENINAC", "(1, 1, 600, 601), (2, 1, 700, NULL)");
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, CODITIPO, CODISUCU, BALAACTU) VALUES (1, 1, '0030000011', 'A', 1, 3, 10)\n"
               "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, CODITIPO, CODISUCU, BALAACTU) VALUES (1, 1, '0030000021', 'I', 1, 3, 20)\n"
               "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, CODITIPO, CODISUCU, BALAACTU) VALUES (1, 1, '0030000031', 'I', 2, 3, 30)");
    struct Caso {
        const char* ide;
        bool activa;
        int32_t cod, cuenta;
    };
    const Caso casos[] = {
        {"0030000011", false, 1, 600},
        {"0030000021", false, 2, 601},  // inactive: the product's inactive account
        {"0030000021", true, 2, 600},
        {"0030000031", false, 3, 700},  // the product has no inactive account
        {"0030000099", false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ide);
        TConIng i;
        int32_t cod = 9, cuenta = 9, sucursal = 9;
        EXPECT_EQ(i.Aportacion_ExisteIde(1, c.ide, cod, "", cuenta, sucursal, c.activa), c.cod > 0);
        EXPECT_EQ(cod, c.cod);
        EXPECT_EQ(cuenta, c.cuenta);
        EXPECT_EQ(sucursal, c.cod > 0 ? 3 : 0);
    }
}

// The product's top may be reached, not passed, unless the user's permission
// record allows it (or the user has none); a product without a top passes.
TEST(TopeAportacion, RefusedAboveTheTopWithItsMessage) {
    Fijo e;
    Inserta_Con_Codigos(e.srv, "CE_TIPO", "CODITIPO, CODIEMPR, BALATOPE", "(1, 1, 10000), (2, 1, NULL)");
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, IDENCERT, CODITIPO, BALAACTU) VALUES (1, '0030000011', 1, 9500)\n"
               "INSERT INTO CE_CERT (CODIEMPR, IDENCERT, CODITIPO, BALAACTU) VALUES (1, '0030000021', 2, 9500)\n"
               "INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PERMTOPE) VALUES (1, 10, 0)\n"
               "INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PERMTOPE) VALUES (1, 11, 1)");
    struct Caso {
        int32_t cert;
        double monto;
        int32_t usuario;
        bool pasa;
    };
    const Caso casos[] = {
        {1, 500.00, 10, true},  {1, 500.01, 10, false}, {1, 500.01, 11, true}, {1, 500.01, 12, true},
        {2, 99999, 10, true},   {1, 0, 10, true},       {0, 99999, 10, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.cert) + "/" + std::to_string(c.monto) + "/" + std::to_string(c.usuario));
        const size_t antes = e.sesion.Mensajes().size();
        EXPECT_EQ(TConIng().Valida_SobrepasaTopeAportacion(c.cert, c.monto, c.usuario, vb::Variant(std::string())),
                  c.pasa);
        EXPECT_EQ(e.sesion.Mensajes().size(), antes + (c.pasa ? 0 : 1));
    }
    ASSERT_FALSE(e.sesion.Mensajes().empty());
    EXPECT_EQ(e.sesion.Mensajes().back(),
              "No se puede realizar el movimiento porque sobrepasa el balance tope de la Aportación. \r\n"
              "Balance Tope: 10,000.00 y  balance posterior al movimiento: 10,000.01");
}

// The member's active loans and savings accounts not cancelled, of any
// company, block the cancellation when the company ties them.
TEST(ValidaCancelacion, InstrumentsTiedToTheContribution) {
    Fijo e;
    Sesion::Codigo_Empresa = 1;
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT) VALUES (1, 1, '0030000011', 'A')\n"
               "INSERT INTO PR_PRES (CODIEMPR, NUMECONT, ESTAPRES, CODICLIE) VALUES (1, 'P-100', 'A', 1)\n"
               "INSERT INTO PR_PRES (CODIEMPR, NUMECONT, ESTAPRES, CODICLIE) VALUES (1, 'P-200', 'S', 1)\n"
               "INSERT INTO FO_INVE (CODIEMPR, IDENINVE, ESTAINVE, CODICLIE) VALUES (1, '0010000011', 'C', 1)");
    struct Caso {
        int16_t prestamos, ahorros, inversiones;
        bool bloquea;
        const char* mensaje;
    };
    const Caso casos[] = {
        {1, 1, 1, true,
         "El cliente tiene préstamos vinculados P-100\r\n"
         "El cliente tiene cuentas de ahorros vinculadas 001-000001-1<>001-000002-1<>002-000001-1"},
        {0, 1, 0, true, "El cliente tiene cuentas de ahorros vinculadas 001-000001-1<>001-000002-1<>002-000001-1"},
        {0, 0, 1, false, ""},
        {0, 0, 0, false, ""},
    };
    for (const Caso& c : casos) {
        // A company row as the configuration reads it, with the three ties.
        e.srv.Exec("DELETE FROM AD_CONF\nINSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, "
                   "DIASSENT, CALCDOMI, REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, "
                   "RECIUNIF, IDENRECI, DIASANOI, TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, PRESREAP, AHORREAP, "
                   "INVEREAP) VALUES (1, 'S', "
                   "'T', 'C', 360, 1, 1, 0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, " +
                   std::to_string(c.prestamos) + ", " + std::to_string(c.ahorros) + ", " +
                   std::to_string(c.inversiones) + ")");
        std::string msg = "previo";
        EXPECT_EQ(TConIng().Aportacion_ValidaCancelacion(1, 1, msg), c.bloquea);
        EXPECT_EQ(msg, c.mensaje);
    }
    std::string lista = "previo";
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(TConIng().Aportacion_InstrumentoBusca("NO_EXISTE", "X", "", lista));
    EXPECT_EQ(lista, "");
}

}  // namespace
