// The per-user configuration (GE_COUS, GE_COCL) and the session switches
// taken from the general configuration.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "forms/user.h"
#include "session/configuracion_general.h"
#include "session/configuracion_usuario.h"
#include "support/fixture.h"
#include "vb/convert.h"

namespace {

using Fila = std::map<std::string, vb::Variant>;
using C = Configuracion_Usuario;

// A fresh server with the main connection open and a scripted user.
struct Entorno {
    fixture::TestServer srv;
    std::shared_ptr<forms::ScriptedUser> usuario = std::make_shared<forms::ScriptedUser>();
    Entorno() {
        Sesion::Reinicia();
        TDatCon::Reinicia();
        TDatCon::ConDat().Open(srv.MainConnectionString());
        Rutinas::Sentencias_Sesion(TDatCon::ConDat());
        forms::ClearShownMessages();
        forms::SetUser(usuario);
    }
    ~Entorno() {
        forms::SetUser(nullptr);
        TDatCon::Reinicia();
        Sesion::Reinicia();
    }
    std::vector<std::string> Columnas(const char* tabla) const {
        std::vector<std::string> r;
        for (const auto& f : srv.Rows(std::string("SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = '") +
                                      tabla + "' ORDER BY ORDINAL_POSITION"))
            r.push_back(vb::CStr(f[0]));
        return r;
    }
    Fila Lee(const char* tabla, const std::string& condicion) const {
        auto cols = Columnas(tabla);
        std::string lista;
        for (const auto& c : cols) lista += (lista.empty() ? "" : ", ") + c;
        auto filas = srv.Rows("SELECT " + lista + " FROM " + tabla + " WHERE " + condicion);
        Fila f;
        if (!filas.empty())
            for (size_t i = 0; i < cols.size(); ++i) f[cols[i]] = filas[0][i];
        return f;
    }
};

bool Igual(const vb::Variant& a, const vb::Variant& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    return a.ToDouble() == b.ToDouble();
}

// Every value column of a user with a value no other column has: the whole
// row read and saved for another user comes back the same.
TEST(ConfUsuario, FilaCompletaCargadaYGuardadaParaOtroUsuario) {
    Entorno e;
    std::string cols = "CODIEMPR, CODIUSUA", vals = "1, 7";
    int i = 0;
    for (const std::string& c : e.Columnas("GE_COUS")) {
        if (c == "CODIEMPR" || c == "CODIUSUA") continue;
        ++i;
        cols += ", " + c;
        // Doubles get a fraction; the others stay within 16 bits.
        bool doble = c == "PORCGAPR" || c == "PORCSOMO" || c.rfind("MONT", 0) == 0;
        vals += ", " + (doble ? std::to_string(i) + ".5" : std::to_string(i % 300 + 2));
    }
    ASSERT_EQ(i, 297);
    e.srv.Exec("INSERT INTO GE_COUS (" + cols + ") VALUES (" + vals + ")");
    C u;
    C::Valores v;
    ASSERT_TRUE(u.Usuario_Conf_Busca(1, 7, v));
    Fila origen = e.Lee("GE_COUS", "CODIUSUA = 7");
    EXPECT_EQ(v.NOPEMEIN, 0);  // never loaded
    EXPECT_EQ(v.ESTAFIDE, 0);
    EXPECT_TRUE(Igual(u.COUS_ESTAFIDE, origen["ESTAFIDE"]));
    EXPECT_TRUE(Igual(u.COUS_PERMOPIG, origen["PERMOPIG"]));
    EXPECT_TRUE(Igual(v.PORCGAPR, origen["PORCGAPR"]));
    EXPECT_TRUE(Igual(u.COUS_MONTAUCA, origen["MONTAUCA"]));
    EXPECT_TRUE(Igual(u.COUS_PRAC_REPRSIEM, origen["REPRSIEM"]));
    // The caller hands the written-only values over, as the user window does.
    v.NOPEMEIN = vb::CInt(origen["NOPEMEIN"]);
    v.ESTAFIDE = u.COUS_ESTAFIDE;
    ASSERT_TRUE(u.Usuario_Conf_Registra(1, 8, v));
    Fila copia = e.Lee("GE_COUS", "CODIUSUA = 8");
    std::string diferencias;
    for (const auto& [col, valor] : origen) {
        if (col == "CODIUSUA") continue;
        if (!Igual(copia[col], valor)) diferencias += col + " ";
    }
    EXPECT_EQ(diferencias, "");
    // A second save changes that row instead of adding one.
    u.COUS_CAJACAOC = 1;
    ASSERT_TRUE(u.Usuario_Conf_Registra(1, 8, v));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_COUS WHERE CODIUSUA = 8")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CAJACAOC FROM GE_COUS WHERE CODIUSUA = 8")), 1);
}

// Settings read again answer what the row holds now, whoever changed it.
TEST(ConfUsuario, LeidaOtraVezTraeLoQueLaFilaTieneAhora) {
    Entorno e;
    e.srv.Exec("INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PORCGAPR, MONTDESE) VALUES (1, 7, 12.5, 300)");
    C u;
    C::Valores v;
    struct Paso {
        const char* que;
        std::string sql;
        bool propia;
        double porcentaje, monto;
    } pasos[] = {
        {"leida", "", false, 12.5, 300},
        {"otra vez", "", false, 12.5, 300},
        {"esta conexion", "UPDATE GE_COUS SET PORCGAPR = 15 WHERE CODIUSUA = 7", true, 15, 300},
        {"otra conexion", "UPDATE GE_COUS SET MONTDESE = 450.25 WHERE CODIUSUA = 7", false, 15, 450.25},
        {"borrada", "DELETE FROM GE_COUS WHERE CODIUSUA = 7", true, 0, 0},
        {"sin fila otra vez", "", false, 0, 0},
        {"creada por otra conexion", "INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PORCGAPR) VALUES (1, 7, 3)", false, 3, 0},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.que);
        if (!p.sql.empty()) {
            if (p.propia) TDatCon::ConDat().Execute(p.sql);
            else e.srv.Exec(p.sql);
        }
        ASSERT_TRUE(u.Usuario_Conf_Busca(1, 7, v));
        EXPECT_EQ(v.PORCGAPR, p.porcentaje);
        EXPECT_EQ(u.COUS_MONTDESE, p.monto);
    }
}

TEST(ConfUsuario, SinFilaTodoQuedaEnCero) {
    Entorno e;
    e.srv.Exec("INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PORCGAPR, PRESCURE, NOPESHDE, MONTDESE, DIASFEIN, ESTAFIDE) "
               "VALUES (1, 7, 12.5, 1, 1, 300.75, 45, 1), (2, 9, NULL, NULL, NULL, NULL, NULL, NULL)");
    C u;
    C::Valores v;
    ASSERT_TRUE(u.Usuario_Conf_Busca(1, 7, v));
    EXPECT_EQ(v.PORCGAPR, 12.5);
    EXPECT_EQ(u.COUS_MONTDESE, 300.75);
    struct Caso {
        const char* descripcion;
        int32_t empresa, usuario;
    };
    // Another company's row of the same user, a row of Nulls and no row at
    // all leave nothing of the first load.
    for (const Caso& c : {Caso{"otra empresa", 2, 7}, Caso{"fila de Nulls", 2, 9}, Caso{"sin fila", 1, 99}}) {
        SCOPED_TRACE(c.descripcion);
        ASSERT_TRUE(u.Usuario_Conf_Busca(1, 7, v));
        ASSERT_TRUE(u.Usuario_Conf_Busca(c.empresa, c.usuario, v));
        EXPECT_EQ(v.PORCGAPR, 0.0);
        EXPECT_EQ(v.PRESCURE, 0);
        EXPECT_EQ(u.COUS_NOPESHDE, 0);
        EXPECT_EQ(u.COUS_MONTDESE, 0.0);
        EXPECT_EQ(u.COUS_DIFI, 0);
        EXPECT_EQ(u.COUS_ESTAFIDE, 0);
    }
}

TEST(ConfUsuario, DetalleDeTiposDelUsuario) {
    Entorno e;
    auto f = std::make_shared<forms::Form>("Fprueba");
    forms::ListBox lista{f.get(), "Lista"};
    lista.MultiSelect(1);
    auto item = [](const char* texto, const char* clave) {
        std::string s = texto;
        s.resize(40, ' ');
        return s + clave;
    };
    lista.AddItem(item("UNO", "1"));
    lista.AddItem(item("DOS", "2"));
    lista.AddItem(item("TRES", "3"));
    lista.AddItem(item("SIN CLAVE", "abc"));  // key 0
    C u;
    // No rows: nothing selected, nothing unselected.
    lista.Selected(1, true);
    u.Usuario_Conf_Deta_Carga(1, 7, lista);
    EXPECT_FALSE(lista.Selected(0));
    EXPECT_TRUE(lista.Selected(1));

    lista.Selected(2, true);
    lista.Selected(3, true);
    u.Usuario_Conf_Deta_Regis(1, 7, lista);
    auto filas = e.srv.Rows("SELECT CODITIPO FROM GE_COCL WHERE CODIEMPR = 1 AND CODIUSUA = 7 ORDER BY CODITIPO");
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(vb::CLng(filas[0][0]), 0);
    EXPECT_EQ(vb::CLng(filas[1][0]), 2);
    EXPECT_EQ(vb::CLng(filas[2][0]), 3);

    // Saving again replaces the rows.
    lista.Selected(3, false);
    lista.Selected(0, true);
    u.Usuario_Conf_Deta_Regis(1, 7, lista);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_COCL WHERE CODIUSUA = 7")), 3);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_COCL WHERE CODIUSUA = 7 AND CODITIPO = 0")), 0);

    forms::ListBox otra{f.get(), "Otra"};
    otra.MultiSelect(1);
    for (int32_t i = 0; i < lista.ListCount(); ++i) otra.AddItem(lista.List(i));
    u.Usuario_Conf_Deta_Carga(1, 7, otra);
    EXPECT_TRUE(otra.Selected(0));
    EXPECT_TRUE(otra.Selected(1));
    EXPECT_TRUE(otra.Selected(2));
    EXPECT_FALSE(otra.Selected(3));
}

// ---- Session switches from the general configuration --------------------------

TEST(ConfGeneralSesion, InterruptoresDeLaSesion) {
    struct Caso {
        const char* descripcion;
        const char* fila;  // INSERT values, or nullptr for an empty table
        bool sincronizacion, cierre, cuentas_sucursal, parametros;
        int32_t tipo, minutos;
        int16_t imagen;
    };
    const char* columnas = "INSERT INTO A_CONSCONF (DATASYNC, BOCIEDIA, CUENDESU, ACCEPARA, TIPOSIST, MINUINAC, SALVIMAG) ";
    const Caso casos[] = {
        {"todo encendido", "VALUES (1, 1, 1, 1, 1, 15, 1)", true, true, true, true, 1, 15, 1},
        {"todo apagado", "VALUES (0, 0, 0, 0, 2, 0, 0)", false, false, false, false, 2, 0, 0},
        {"valores distintos de 1", "VALUES (2, 2, 2, 2, 0, 5, 0)", false, false, false, false, 0, 5, 0},
        {"Nulls", "VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL)", false, false, false, false, 0, 0, 0},
        {"tabla vacía", nullptr, false, false, true, false, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Entorno e;
        if (c.fila) e.srv.Exec(std::string(columnas) + c.fila);
        // Whatever the session held before.
        Sesion::Usa_Sincronizacion = !c.sincronizacion;
        Sesion::Cierre_Diario_Activo = !c.cierre;
        Sesion::Cuentas_Por_Sucursal = !c.cuentas_sucursal;
        Sesion::Usa_Parametros = !c.parametros;
        Sesion::Minutos_Inactividad = 99;
        ASSERT_TRUE(Inicio_Sesion::Aplica_Configuracion_General());
        EXPECT_EQ(Sesion::Usa_Sincronizacion, c.sincronizacion);
        EXPECT_EQ(Sesion::Cierre_Diario_Activo, c.cierre);
        EXPECT_EQ(Sesion::Cuentas_Por_Sucursal, c.cuentas_sucursal);
        EXPECT_EQ(Sesion::Usa_Parametros, c.parametros);
        EXPECT_EQ(Sesion::Tipo_Sistema, c.tipo);
        EXPECT_EQ(Sesion::Minutos_Inactividad, c.minutos);
        EXPECT_EQ(Sesion::Salva_Imagen, c.imagen);
    }
}

}  // namespace
