// Ledger accounts and branch accounts: lookups by code and by identifier
// (literal and parameterised), the balances of the journal pair in use, saves
// that keep the balances, the account list, the branch relation check, and a
// branch's own account found or not.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "ledger/cuentas_sucursal.h"
#include "ledger/tconcue.h"
#include "vb/convert.h"

namespace {

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

struct Cuentas : ::testing::Test {
    prueba::Entorno e;
    TConCue cue;
    void SetUp() override {
        e.Inserta("CO_CUEN",
                  "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN, TITUCUEN, CANTSUBC, NIVECUEN, PROYCUEN, NOFICUEN, "
                  "SUCUCUEN, ORIGDBCR, ESTACUEN, BALAACTU, BALAPASA, BALAACTUT, BALAPASAT, BALAINIC",
                  "(1, 10, '1101', 'CAJA GENERAL', 1, 2, 3, 0, 0, NULL, 2, 'A', 100.5, 50, 7, 8, 9), "
                  "(1, 11, '110101', 'CAJA SUCURSAL 01', 0, 0, 4, 1, 0, 3, 1, 'A', NULL, NULL, NULL, NULL, NULL), "
                  "(1, 12, '110102', 'CAJA SUCURSAL 02', 0, 1, 4, 0, 0, NULL, 1, NULL, 0, 0, 0, 0, 0), "
                  "(1, 13, 'O''K', 'CON COMILLA', 0, 0, 1, 0, 1, NULL, 1, 'I', 0, 0, 0, 0, 0), "
                  "(2, 14, '1101', 'OTRA EMPRESA', 0, 0, 1, 0, 0, NULL, 1, 'A', 0, 0, 0, 0, 0)");
        e.Inserta("GE_SUCU", "CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU, IDCUENAD",
                  "(1, 3, '001', 'UNO', '01'), (1, 4, '002', 'DOS', '02'), (1, 5, '003', 'TRES', '09'), "
                  "(1, 6, '004', 'SIN SUFIJO', NULL)");
    }
};

TEST_F(Cuentas, BuscaPorCodigoYPorIdentificador) {
    for (bool parametros : {false, true}) {
        Sesion::Usa_Parametros = parametros;
        ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant(10))) << parametros;
        EXPECT_EQ(cue.CUE_IDE, "1101");
        EXPECT_EQ(cue.CUE_NOM, "CAJA GENERAL");
        EXPECT_TRUE(cue.CUE_TIT);
        EXPECT_EQ(cue.CUE_SUB, 2);
        EXPECT_EQ(cue.CUE_NIV, 3);
        EXPECT_DOUBLE_EQ(cue.CUE_BPER, 100.5);
        EXPECT_DOUBLE_EQ(cue.CUE_BPAS, 50);
        EXPECT_TRUE(cue.CUE_SUC.IsNull());
        EXPECT_EQ(cue.CUE_ORI, 2);

        ASSERT_TRUE(cue.Cuenta_BuscaIde(1, vb::Variant("O'K"))) << parametros;
        EXPECT_EQ(cue.CUE_COD, 13);
        EXPECT_EQ(cue.CUE_EST, "I");
        EXPECT_EQ(cue.CUE_NFI, 1);

        EXPECT_TRUE(cue.Cuenta_Titular(1, "1101")) << parametros;
        EXPECT_FALSE(cue.Cuenta_Titular(1, "O'K")) << parametros;
        // Another company's account of the same identifier is not found.
        ASSERT_TRUE(cue.Cuenta_BuscaIde(2, vb::Variant("1101"))) << parametros;
        EXPECT_EQ(cue.CUE_COD, 14);
    }
    Sesion::Usa_Parametros = false;

    // The balances follow the journal pair in use; Null balances read 0.
    struct Par {
        const char* tabla;
        double actual, pasado;
    };
    for (const Par& p : {Par{"CO_NTRA", 7, 8}, Par{"CO_HTRA", 50, 9}}) {
        Sesion::Tabla_Transacciones = p.tabla;
        ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant(10)));
        EXPECT_DOUBLE_EQ(cue.CUE_BPER, p.actual) << p.tabla;
        EXPECT_DOUBLE_EQ(cue.CUE_BPAS, p.pasado) << p.tabla;
    }
    ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant("11")));
    EXPECT_DOUBLE_EQ(cue.CUE_BPER, 0);
    EXPECT_EQ(vb::CLng(cue.CUE_SUC), 3);
    EXPECT_TRUE(cue.CUE_PRO);
}

// An account looked up again answers what the table holds now: a change by
// this connection, by another one, or one taken back by a rollback.
TEST_F(Cuentas, UnaCuentaBuscadaOtraVezTraeLoQueLaTablaTieneAhora) {
    ado::Connection& propia = TDatCon::ConDat();
    struct Paso {
        const char* que;
        std::string sql;
        int como;  // 0 nothing, 1 this connection, 2 another one, 3 this one in a transaction rolled back
        const char* nombre;
        double balance;
    } pasos[] = {
        {"leida", "", 0, "CAJA GENERAL", 100.5},
        {"otra vez", "", 0, "CAJA GENERAL", 100.5},
        {"esta conexion", "UPDATE CO_CUEN SET NOMBCUEN = 'CAJA PRINCIPAL' WHERE CODICUEN = 10", 1, "CAJA PRINCIPAL",
         100.5},
        {"otra conexion", "UPDATE CO_CUEN SET BALAACTU = 200 WHERE CODICUEN = 10", 2, "CAJA PRINCIPAL", 200},
        {"deshecha", "UPDATE CO_CUEN SET NOMBCUEN = 'NO QUEDA' WHERE CODICUEN = 10", 3, "CAJA PRINCIPAL", 200},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.que);
        if (p.como == 1) propia.Execute(p.sql);
        if (p.como == 2) e.srv.Exec(p.sql);
        if (p.como == 3) {
            propia.BeginTrans();
            propia.Execute(p.sql);
            ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant(10)));
            EXPECT_EQ(cue.CUE_NOM, "NO QUEDA") << "inside the transaction";
            propia.RollbackTrans();
        }
        ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant(10)));
        EXPECT_EQ(cue.CUE_NOM, p.nombre);
        EXPECT_DOUBLE_EQ(cue.CUE_BPER, p.balance);
        EXPECT_EQ(cue.CUE_IDE, "1101");
    }
}

TEST_F(Cuentas, FilasQueNoEstan) {
    // No query for these codes; the record reads as cleared, CUE_ORI as it was.
    ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant(10)));
    struct Caso {
        const char* que;
        vb::Variant codigo;
        int32_t empresa;
    };
    const Caso casos[] = {
        {"cero", vb::Variant(0), 1},
        {"nulo", vb::Variant(vb::Null), 1},
        {"texto", vb::Variant("ABC"), 1},
        {"vacio", vb::Variant(""), 1},
        {"otra empresa", vb::Variant(10), 2},
        {"codigo ausente", vb::Variant(999), 1},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(cue.Cuenta_Busca(c.empresa, c.codigo)) << c.que;
        EXPECT_EQ(cue.CUE_IDE, "") << c.que;
        EXPECT_EQ(cue.CUE_COD, 0) << c.que;
        EXPECT_EQ(cue.CUE_EST, "A") << c.que;
        EXPECT_TRUE(cue.CUE_SUC.IsNull()) << c.que;
        EXPECT_EQ(cue.CUE_ORI, 2) << c.que;
    }
    EXPECT_FALSE(cue.Cuenta_BuscaIde(1, vb::Variant("")));
    EXPECT_FALSE(cue.Cuenta_BuscaIde(1, vb::Variant(vb::Null)));
    EXPECT_FALSE(cue.Cuenta_BuscaIde(1, vb::Variant("9999")));
    EXPECT_TRUE(cue.Cuenta_Titular(1, "1101"));
    EXPECT_FALSE(cue.Cuenta_Titular(1, "110101"));
    EXPECT_FALSE(cue.Cuenta_Titular(1, ""));
    EXPECT_EQ(LVelm::Cuenta_Identificador(vb::Variant(12)), "110102");
    EXPECT_EQ(LVelm::Cuenta_Identificador(vb::Variant(777)), "");
    EXPECT_TRUE(e.Mensajes().empty());
}

TEST_F(Cuentas, FallosConYSinAvisar) {
    // A journal pair outside the three has no balance columns: reading fails.
    Sesion::Tabla_Transacciones = "CO_XXXX";
    EXPECT_FALSE(cue.Cuenta_BuscaIde(1, vb::Variant("1101")));  // silently
    EXPECT_TRUE(e.Mensajes().empty());
    e.usuario->answer(6);  // the handler asks whether to cancel: yes
    EXPECT_FALSE(cue.Cuenta_Busca(1, vb::Variant(10)));
    EXPECT_EQ(e.Mensajes().size(), 1u);
    EXPECT_EQ(e.usuario->pendingAnswers(), 0u);
}

TEST_F(Cuentas, RegistraConservaLosBalances) {
    ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant(10)));
    cue.CUE_NOM = "CAJA";
    cue.CUE_SUB = 3;
    int32_t codigo = 10;
    ASSERT_TRUE(cue.Cuenta_Registra(1, codigo, false));
    EXPECT_EQ(codigo, 10);
    auto fila = e.srv.Rows("SELECT NOMBCUEN, CANTSUBC, BALAACTU, ORIGDBCR FROM CO_CUEN WHERE CODICUEN = 10");
    EXPECT_EQ(vb::CStr(fila[0][0]), "CAJA");
    EXPECT_EQ(vb::CLng(fila[0][1]), 3);
    EXPECT_DOUBLE_EQ(vb::CDbl(fila[0][2]), 100.5);
    EXPECT_EQ(vb::CLng(fila[0][3]), 2);

    cue.Cuenta_Limpia();
    cue.CUE_IDE = "110103";
    cue.CUE_NOM = "NUEVA";
    cue.CUE_SUC = vb::Variant(4);
    codigo = 0;
    ASSERT_TRUE(cue.Cuenta_Registra(1, codigo, true));
    EXPECT_GT(codigo, 14);
    fila = e.srv.Rows("SELECT BALAACTU, ORIGDBCR, SUCUCUEN, ESTACUEN, TITUCUEN FROM CO_CUEN WHERE CODICUEN = " +
                      std::to_string(codigo));
    EXPECT_DOUBLE_EQ(vb::CDbl(fila[0][0]), 0);
    EXPECT_EQ(vb::CLng(fila[0][1]), 1);
    EXPECT_EQ(vb::CLng(fila[0][2]), 4);
    EXPECT_EQ(vb::CStr(fila[0][3]), "A");
    EXPECT_EQ(vb::CLng(fila[0][4]), 0);

    EXPECT_TRUE(cue.Cuenta_Borra(1, codigo));
    EXPECT_FALSE(cue.Cuenta_Borra(1, codigo));
    EXPECT_FALSE(cue.Cuenta_Borra(2, 10));
}

TEST_F(Cuentas, ListaYConsulta) {
    auto f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo(f.get(), "Combo");
    forms::DataControl datos(f.get(), "Datos");
    cue.Cuenta_Carga(1, combo, " AND IDENCUEN LIKE '1101%' ORDER BY IDENCUEN");
    ASSERT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(0), Pad("1101", 40) + Pad("10", 10));
    EXPECT_EQ(combo.List(2), Pad("110102", 40) + Pad("12", 10));

    std::string orden;
    ASSERT_TRUE(cue.Cuenta_Consulta(datos, "WHERE CODIEMPR = 1", orden, 1));
    EXPECT_EQ(orden, "IDENCUEN");
    EXPECT_EQ(datos.Recordset().RecordCount(), 4);
    EXPECT_TRUE(datos.Recordset().ActiveConnection().IsNothing());

    // Without the all-rows flag only the first 50 in the given order.
    std::string valores;
    for (int i = 0; i < 55; ++i)
        valores += std::string(valores.empty() ? "" : ", ") + "(1, '9" + std::to_string(100 + i) + "', 'X')";
    e.srv.Exec("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES " + valores);
    orden = "IDENCUEN DESC";
    ASSERT_TRUE(cue.Cuenta_Consulta(datos, "WHERE CODIEMPR = 1", orden, 0));
    EXPECT_EQ(datos.Recordset().RecordCount(), 50);
    EXPECT_EQ(vb::CStr(datos.Recordset()("IDENCUEN").Value()), "O'K");
    ASSERT_TRUE(cue.Cuenta_Consulta(datos, "WHERE CODIEMPR = 1", orden, 1));
    EXPECT_EQ(datos.Recordset().RecordCount(), 59);
}

TEST_F(Cuentas, RelacionConLaSucursal) {
    Sesion::Codigo_Usuario = 20;
    e.srv.Exec("INSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (20, 3), (20, 5)");
    TConCue atada, libre;
    ASSERT_TRUE(atada.Cuenta_Busca(1, vb::Variant(11)));  // bound to branch 3
    ASSERT_TRUE(libre.Cuenta_Busca(1, vb::Variant(12)));
    struct Caso {
        const TConCue* cuenta;
        int32_t linea, entrada;
        bool permitido;
        const char* mensaje;
    };
    const Caso casos[] = {
        {&atada, 3, 3, true, nullptr},
        {&atada, 4, 3, false, "Esta sucursal no puede ser asignada a esta cuenta"},
        {&atada, 3, 5, false, "Esta sucursal debe ser igual a la sucursal de la transacción"},
        {&libre, 5, 3, true, nullptr},
        {&libre, 4, 4, false, "Este usuario no tiene acceso a esta sucursal"},
    };
    for (const auto& c : casos) {
        const size_t antes = e.Mensajes().size();
        EXPECT_EQ(cue.Cuenta_ValRelacion(c.linea, *c.cuenta, c.entrada), c.permitido) << c.linea << "/" << c.entrada;
        if (c.mensaje) {
            ASSERT_EQ(e.Mensajes().size(), antes + 1);
            EXPECT_EQ(e.Mensajes().back(), c.mensaje);
        } else {
            EXPECT_EQ(e.Mensajes().size(), antes);
        }
    }
}

TEST_F(Cuentas, CuentaDeLaSucursal) {
    ado::Recordset cuentas = ado::Recordset::New();
    ado::Recordset sucursales = ado::Recordset::New();
    Rutinas::Acceso_Datos(cuentas, "SELECT CODICUEN, IDENCUEN, CANTSUBC FROM CO_CUEN WHERE CODIEMPR = 1");
    Rutinas::Acceso_Datos(sucursales, "SELECT CODISUCU, IDCUENAD FROM GE_SUCU");
    struct Caso {
        const char* que;
        vb::Variant cuenta, sucursal;
        vb::Variant esperado;
    };
    const Caso casos[] = {
        {"la sucursal tiene su cuenta", vb::Variant(10), vb::Variant(3), vb::Variant(11)},
        {"la cuenta de la sucursal tiene subcuentas", vb::Variant(10), vb::Variant(4), vb::Variant(10)},
        {"la sucursal no tiene cuenta propia", vb::Variant(10), vb::Variant(5), vb::Variant(10)},
        {"sucursal sin sufijo", vb::Variant(10), vb::Variant(6), vb::Variant(10)},
        {"sucursal sin fila", vb::Variant(10), vb::Variant(99), vb::Variant(10)},
        {"cuenta sin fila", vb::Variant(555), vb::Variant(3), vb::Variant(555)},
        {"sucursal nula", vb::Variant(10), vb::Variant(vb::Null), vb::Variant(10)},
        {"cuenta nula", vb::Variant(vb::Null), vb::Variant(3), vb::Variant(vb::Null)},
    };
    for (const auto& c : casos) {
        vb::Variant r = LVelm::Cuenta_Sucursal(1, c.cuenta, c.sucursal);
        vb::Variant t = LVelm::Cuenta_Sucursal_Tabla(1, c.cuenta, c.sucursal, cuentas, sucursales);
        if (c.esperado.IsNull()) {
            EXPECT_TRUE(r.IsNull()) << c.que;
            EXPECT_TRUE(t.IsNull()) << c.que;
        } else {
            EXPECT_EQ(vb::CLng(r), vb::CLng(c.esperado)) << c.que;
            EXPECT_EQ(vb::CLng(t), vb::CLng(c.esperado)) << c.que;
        }
    }
    // The same with parameterised access.
    Sesion::Usa_Parametros = true;
    EXPECT_EQ(vb::CLng(LVelm::Cuenta_Sucursal(1, vb::Variant(10), vb::Variant(3))), 11);
    EXPECT_TRUE(e.Mensajes().empty()) << (e.Mensajes().empty() ? "" : e.Mensajes()[0]);
}

}  // namespace
