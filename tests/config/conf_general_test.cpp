// The general configuration (A_CONSCONF): the whole row loaded and saved back,
// the empty table, the read and write rules, the protected passwords and the
// single-column operations.
#include <gtest/gtest.h>

#include <functional>

#include "conf_filas.h"
#include "core/data/clave_ajustes.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "vb/convert.h"

namespace {

using prueba::Entorno;
using prueba::Fila;
using T = TConCon;
using G = TConCon::Config_General;

const vb::Variant kNulo{vb::Null};

std::string Diferencias(const Fila& esperado, const Fila& real) {
    std::string r;
    for (const auto& [col, v] : esperado) {
        auto it = real.find(col);
        if (it == real.end()) r += col + " falta; ";
        else if (!prueba::Igual(it->second, v) || it->second.IsNull() != v.IsNull())
            r += col + ": " + prueba::Muestra(it->second) + " en vez de " + prueba::Muestra(v) + "; ";
    }
    return r;
}

// The row read into out-values, properties and session values and saved into
// an empty table gives the same row, but for what the save leaves to others.
TEST(ConfGeneral, FilaCompletaCargadaYGuardadaDeNuevo) {
    Entorno e;
    Rutinas::Establece_Clave_Ajustes("clave de prueba");
    Fila origen = prueba::Fila_Distinta(e.srv, "A_CONSCONF", 0);
    origen["HORACIER"] = vb::Variant("17:30");
    origen["CATACONS"] = vb::Variant(int16_t(1));
    origen["ACCEPARA"] = vb::Variant(int16_t(1));
    origen.erase("CODICONS");  // the database numbers the row
    prueba::Inserta(e.srv, "A_CONSCONF", origen);
    T r;
    G g;
    ASSERT_TRUE(r.Config_Gen_Busca(g));
    EXPECT_EQ(g.CATACONS, -1);
    EXPECT_EQ(g.HORACIER, "05:30 PM");
    EXPECT_TRUE(Sesion::Usa_Parametros);
    EXPECT_EQ(Sesion::Servidor_Padron, vb::CStr(origen["PADRSERV"]));
    EXPECT_EQ(Sesion::Clave_Fotos, vb::CStr(origen["FOTOPASS"]));  // stored before protection: as it stands
    EXPECT_EQ(r.GEN_RUTADSUC, vb::CInt(origen["RUTADSUC"]));
    EXPECT_EQ(g.TELECON[3], vb::CStr(origen["TELECON4"]));
    EXPECT_TRUE(prueba::Igual(g.VINCDEF[2], origen["VINCDEF2"]));
    g.OBLITITU = 7;
    g.OBLIGRAC = 8;

    e.srv.Exec("DELETE FROM A_CONSCONF");
    ASSERT_TRUE(r.Config_Gen_Registra(g));
    Fila guardada = prueba::Lee(e.srv, "A_CONSCONF", "1 = 1");
    Fila esperado = origen;
    for (const char* col : {"TIPOSIST", "ACCEPARA", "AUDIPANT", "PROCCIER", "USARCONT", "BLOQCRM"}) esperado[col] = kNulo;
    esperado["CIERDISP"] = int16_t(0);
    esperado["CUENDESU"] = int16_t(1);
    esperado["HORACIER"] = "05:30 PM";
    esperado["OBLITITU"] = int16_t(7);
    esperado["OBLIGRAC"] = int16_t(8);
    esperado["UTILUNIF"] = int16_t(0);
    // Passwords never go back in the clear.
    for (const char* col : {"PADRPASS", "DGIIPASS", "FOTOPASS"}) {
        EXPECT_NE(vb::CStr(guardada[col]), vb::CStr(origen[col])) << col;
        EXPECT_EQ(vb::CStr(guardada[col]).find(vb::CStr(origen[col])), std::string::npos) << col;
        esperado.erase(col);
    }
    EXPECT_EQ(Diferencias(esperado, guardada), "");

    // Loaded again they are the same passwords.
    Sesion::Clave_Padron.clear();
    Sesion::Clave_Impuestos.clear();
    Sesion::Clave_Fotos.clear();
    ASSERT_TRUE(r.Config_Gen_Busca(g));
    EXPECT_EQ(Sesion::Clave_Padron, vb::CStr(origen["PADRPASS"]));
    EXPECT_EQ(Sesion::Clave_Impuestos, vb::CStr(origen["DGIIPASS"]));
    EXPECT_EQ(Sesion::Clave_Fotos, vb::CStr(origen["FOTOPASS"]));
}

TEST(ConfGeneral, TablaVaciaDaLosValoresIniciales) {
    Entorno e;
    Sesion::Usa_Parametros = true;
    Sesion::Servidor_Padron = "PADRON1";
    Sesion::Clave_Fotos = "anterior";
    T r;
    r.GEN_SEGU_LONGI = 9;
    r.GEN_CATEMOBS = 4;
    G g;
    g.DATASYNC = 1;
    g.RUTAERRO = "x";
    g.CUENDESU = 0;
    g.VINCDEF[0] = vb::Variant(int32_t(3));
    ASSERT_TRUE(r.Config_Gen_Busca(g));
    EXPECT_FALSE(Sesion::Usa_Parametros);
    EXPECT_EQ(g.DATASYNC, 0);
    EXPECT_EQ(g.RUTAERRO, "");
    EXPECT_EQ(g.CUENDESU, 1);
    EXPECT_TRUE(prueba::Igual(g.VINCDEF[0], int32_t(3)));  // as passed
    EXPECT_EQ(r.GEN_SEGU_LONGI, 0);
    EXPECT_EQ(r.GEN_CATEMOBS, 0);
    // The outside-register settings keep what an earlier load gave them.
    EXPECT_EQ(Sesion::Servidor_Padron, "PADRON1");
    EXPECT_EQ(Sesion::Clave_Fotos, "anterior");
}

TEST(ConfGeneral, ReglasDeLectura) {
    struct Caso {
        const char* columna;
        const char* valor;
        std::function<vb::Variant(const G&)> lee;
        vb::Variant esperado;
    };
    auto parametros = [](const G&) { return vb::Variant(Sesion::Usa_Parametros); };
    auto catacons = [](const G& g) { return vb::Variant(g.CATACONS); };
    auto hora = [](const G& g) { return vb::Variant(g.HORACIER); };
    const Caso casos[] = {
        {"ACCEPARA", "NULL", parametros, false},
        {"ACCEPARA", "0", parametros, false},
        {"ACCEPARA", "2", parametros, false},
        {"ACCEPARA", "1", parametros, true},
        {"CATACONS", "1", catacons, int16_t(-1)},
        {"CATACONS", "2", catacons, int16_t(0)},
        {"CATACONS", "NULL", catacons, int16_t(0)},
        {"HORACIER", "'17:30'", hora, "05:30 PM"},
        {"HORACIER", "'00:05'", hora, "12:05 AM"},
        {"HORACIER", "'tarde'", hora, ""},
        {"HORACIER", "NULL", hora, ""},
        {"NOCOMAI1", "'  Ana  '", [](const G& g) { return vb::Variant(g.NOCOMAI[0]); }, "Ana"},
        {"MAILCON2", "' a@b.do '", [](const G& g) { return vb::Variant(g.MAILCON[1]); }, "a@b.do"},
        {"TELECON1", "' 809 '", [](const G& g) { return vb::Variant(g.TELECON[0]); }, " 809 "},
        {"CUENDESU", "NULL", [](const G& g) { return vb::Variant(g.CUENDESU); }, int16_t(0)},
        {"MINUINAC", "NULL", [](const G& g) { return vb::Variant(g.MINUINAC); }, int32_t(0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.columna) + " = " + c.valor);
        Entorno e;
        e.srv.Exec(std::string("INSERT INTO A_CONSCONF (") + c.columna + ") VALUES (" + c.valor + ")");
        T r;
        G g;
        ASSERT_TRUE(r.Config_Gen_Busca(g));
        vb::Variant real = c.lee(g);
        EXPECT_TRUE(prueba::Igual(real, c.esperado)) << prueba::Muestra(real);
    }
}

TEST(ConfGeneral, ReglasDeEscrituraSobreLaFilaExistente) {
    Entorno e;
    Rutinas::Establece_Clave_Ajustes("clave de prueba");
    Fila base = prueba::Fila_Distinta(e.srv, "A_CONSCONF", 0);
    base.erase("CODICONS");
    base["CIERDISP"] = int16_t(1);
    base["CUENDESU"] = int16_t(0);
    base["TIPOSIST"] = int16_t(3);
    base["ACCEPARA"] = int16_t(1);
    base["AUDIPANT"] = int16_t(1);
    base["HORACIER"] = "08:00";
    prueba::Inserta(e.srv, "A_CONSCONF", base);
    struct Caso {
        const char* descripcion;
        std::function<void(G&)> cambia;
        const char* columna;
        vb::Variant esperado;
    };
    const Caso casos[] = {
        {"hora vacía guarda Null", [](G& g) { g.HORACIER = ""; }, "HORACIER", kNulo},
        {"hora que no es hora guarda Null", [](G& g) { g.HORACIER = "luego"; }, "HORACIER", kNulo},
        {"hora se guarda como viene", [](G& g) { g.HORACIER = "06:15 PM"; }, "HORACIER", "06:15 PM"},
        {"catálogo consolidado −1 guarda 1", [](G& g) { g.CATACONS = -1; }, "CATACONS", int16_t(1)},
        {"catálogo consolidado 0 guarda 0", [](G& g) { g.CATACONS = 0; }, "CATACONS", int16_t(0)},
        {"parentesco Null se guarda Null", [](G& g) { g.VINCDEF[1] = vb::Variant(vb::Null); }, "VINCDEF1", kNulo},
        {"parentesco se guarda", [](G& g) { g.VINCDEF[1] = vb::Variant(int32_t(12)); }, "VINCDEF1", int32_t(12)},
        {"tipo de sistema no se guarda", [](G& g) { g.TIPOSIST = 9; }, "TIPOSIST", int16_t(3)},
        {"cuentas por sucursal no se guarda", [](G& g) { g.CUENDESU = 1; }, "CUENDESU", int16_t(0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        T r;
        G g;
        ASSERT_TRUE(r.Config_Gen_Busca(g));
        c.cambia(g);
        ASSERT_TRUE(r.Config_Gen_Registra(g));
        vb::Variant real = prueba::Lee(e.srv, "A_CONSCONF", "1 = 1")[c.columna];
        EXPECT_TRUE(prueba::Igual(real, c.esperado) && real.IsNull() == c.esperado.IsNull()) << prueba::Muestra(real);
    }
    Fila fila = prueba::Lee(e.srv, "A_CONSCONF", "1 = 1");
    EXPECT_TRUE(prueba::Igual(fila["CIERDISP"], int16_t(1)));
    EXPECT_TRUE(prueba::Igual(fila["ACCEPARA"], int16_t(1)));
    EXPECT_TRUE(prueba::Igual(fila["AUDIPANT"], int16_t(1)));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM A_CONSCONF")), 1);
}

// Without the installation's key a password can be neither stored nor read:
// the save fails through the handler and writes nothing.
TEST(ConfGeneral, ClaveSinLlaveDeInstalacionNoSeGuarda) {
    Entorno e;
    Rutinas::Establece_Clave_Ajustes("");
    const char* env = std::getenv("DORVAN_CLAVE_AJUSTES");
    if (env && *env) GTEST_SKIP() << "the environment provides a key";
    e.srv.Exec("INSERT INTO A_CONSCONF (RUTAERRO) VALUES ('antes')");
    T r;
    G g;
    ASSERT_TRUE(r.Config_Gen_Busca(g));
    g.RUTAERRO = "despues";
    Sesion::Clave_Impuestos = "secreta";
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(r.Config_Gen_Registra(g));
    Fila fila = prueba::Lee(e.srv, "A_CONSCONF", "1 = 1");
    EXPECT_EQ(vb::CStr(fila["RUTAERRO"]), "antes");
    EXPECT_TRUE(fila["DGIIPASS"].IsNull());
}

TEST(ConfGeneral, OperacionesDeUnaColumna) {
    Entorno e;
    T r;
    int16_t titulo = 5, gracia = 5, subagente = 3;
    std::string ruta = "previa";
    // Empty table: the first two start at 0, the others stay.
    ASSERT_TRUE(r.Config_Gen_Busca2(titulo, gracia, ruta, subagente));
    EXPECT_EQ(titulo, 0);
    EXPECT_EQ(gracia, 0);
    EXPECT_EQ(ruta, "previa");
    EXPECT_TRUE(r.Config_Gen_CierreAutomatico(true));  // nothing to write
    EXPECT_FALSE(r.Config_Gen_EsCierreAuto());

    e.srv.Exec("INSERT INTO A_CONSCONF (OBLITITU, OBLIGRAC, RUTAEXPE, SUBAGENT, CIERAUTO, CIERDISP, CIAUCAJA) "
               "VALUES (1, 2, '/exp', 1, 1, 0, 0)");
    ASSERT_TRUE(r.Config_Gen_Busca2(titulo, gracia, ruta, subagente));
    EXPECT_EQ(titulo, 1);
    EXPECT_EQ(gracia, 2);
    EXPECT_EQ(ruta, "/exp");
    EXPECT_EQ(subagente, 1);
    struct Caso {
        bool disponible;
        bool es_automatico;
    };
    for (const Caso& c : {Caso{true, true}, Caso{false, false}}) {
        EXPECT_TRUE(r.Config_Gen_CierreAutomatico(c.disponible));
        EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CIERDISP FROM A_CONSCONF")), c.disponible ? 1 : 0);
        EXPECT_EQ(r.Config_Gen_EsCierreAuto(), c.es_automatico);
    }
    e.srv.Exec("UPDATE A_CONSCONF SET CIAUCAJA = 1");
    EXPECT_TRUE(r.Config_Gen_EsCierreAuto());  // per cash box
}

}  // namespace
