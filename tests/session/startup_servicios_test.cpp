// The session services around the login: the password transform and check,
// the password rules, the branch activation, the synchronisation queue and
// the unloading of windows at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "session/clave_usuario.h"
#include "session/empresa_sucursal.h"
#include "session/inicializa_sistema.h"
#include "session/sync_registra.h"
#include "session/termina_sistema.h"
#include "startup_entorno.h"
#include "vb/variant.h"

namespace {

class Servicios : public ::testing::Test {
protected:
    void SetUp() override {
        run.Empresa();
        TDatCon::ConDat().Open(run.srv.MainConnectionString());
        TDatCon::Parametros_PorDefecto();
        // Messages of the rules go to a run log the test reads back.
        Sesion::Corrida_Importacion = true;
        Sesion::Archivo_Log_Corrida = "servicios.log";
    }
    arranque::Corrida run;
};

TEST_F(Servicios, ThePasswordTransformIsOneToOneAndReversible) {
    const char* claves[] = {"secreto", "SECRETO", "a'b\"c,d;e", "Ñandú-2025", "  blancos  ", "~!@#$%^&*()_+{}|:<>?", ""};
    for (const char* c : claves) {
        SCOPED_TRACE(c);
        const std::string cod = LVelm::Codifica_Clave(c);
        EXPECT_EQ(LVelm::Decodifica_Clave(cod), c);
        EXPECT_EQ(cod.size(), std::string(c).size());
        if (*c) {
            EXPECT_NE(cod, c);
        }
    }
    // The same letter in another place gives another character.
    const std::string aaa = LVelm::Codifica_Clave("aaa");
    EXPECT_NE(aaa[0], aaa[1]);
}

TEST_F(Servicios, TheUserCheckIsExactAndBindsItsValues) {
    run.Usuario("O'NEIL", "clave'uno");
    run.Usuario("COMA", "uno,dos");
    struct Caso {
        const char* login;
        const char* clave;
        bool pasa;
        bool fila;
    };
    const Caso casos[] = {
        {"O'NEIL", "clave'uno", true, true},   // quotes looked up as typed
        {"O'NEIL", "CLAVE'UNO", false, true},  // the server finds it, the exact comparison refuses it
        {"O'NEIL", "otra", true, false},       // no row: the caller reads the count
        {"COMA", "uno,dos", false, true},      // a comma could not travel on a command line
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.login) + " / " + c.clave);
        ado::Recordset rs;
        const bool pasa = LVelm::Valida_Usuario(rs, c.login, LVelm::Codifica_Clave(c.clave));
        EXPECT_EQ(pasa, c.pasa);
        if (pasa) {
            EXPECT_EQ(!rs.Eof(), c.fila);
        }
    }
}

TEST_F(Servicios, PasswordRulesShowTheFirstUnmetRule) {
    struct Caso {
        int32_t largo;
        int16_t numero, letra, mayuscula, minuscula;
        const char* clave;
        const char* mensaje;  // "" when accepted
    };
    const Caso casos[] = {
        {8, 1, 1, 1, 1, "Abc1234", "Longitud de contraseña no cumple con longitud requerida 8"},
        {0, 1, 0, 0, 0, "clave.", ""},  // the full stop counts as a digit
        {0, 1, 0, 0, 0, "clave", "Contraseña debe contener número(s). No cumple con requerimientos"},
        {0, 0, 1, 0, 0, "12345", "Contraseña debe contener letra(s). No cumple con requerimientos"},
        {0, 0, 1, 1, 0, "#$%&", "Contraseña debe contener por lo menos una mayúscula. No cumple con requerimientos"},
        {0, 0, 0, 1, 1, "ÁRBOL", "Contraseña debe contener por lo menos una minúscula. No cumple con requerimientos"},
        {0, 0, 0, 1, 1, "Ábol", ""},  // an accented capital counts
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        std::filesystem::remove(run.programa + "/servicios.log");
        TConCon cfg;
        cfg.GEN_SEGU_LONGI = c.largo;
        cfg.GEN_SEGU_NUMER = c.numero;
        cfg.GEN_SEGU_LETRA = c.letra;
        cfg.GEN_SEGU_MAYU = c.mayuscula;
        cfg.GEN_SEGU_MINU = c.minuscula;
        EXPECT_EQ(LVelm::Valida_Requisitos_Clave(cfg, c.clave), *c.mensaje == 0);
        const auto log = run.Textos_Corrida();
        if (*c.mensaje) {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0], std::string(",") + c.mensaje);
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(Servicios, TheBranchFallsBackToTheFirstListedBranch) {
    const int32_t usuario = run.Usuario("CAJERO", "x");
    run.srv.Exec("INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, 'AAA', 'Primera')\n"
                 "INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU, FUERSYNC) VALUES (1, '000', 'Fuera de sync', 1)\n"
                 "INSERT INTO SE_USSU (CODIUSUA, CODISUCU) SELECT " + std::to_string(usuario) +
                 ", CODISUCU FROM GE_SUCU WHERE IDENSUCU IN ('AAA', '000')\n"
                 "INSERT INTO GE_DIST (CODIEMPR, CODISUCU, IDENDIST, DESCDIST, SUBDISTR) VALUES (1, 1, 'D1', 'Distrito', 2)");
    const int32_t primera = run.srv.Value("SELECT CODISUCU FROM GE_SUCU WHERE IDENSUCU = 'AAA'").ToLong();
    Sesion::Nombre_Empresa = "Cooperativa Uno";
    Sesion::Codigo_Empresa = 1;
    struct Caso {
        const char* caso;
        std::optional<int32_t> pedida;
        int32_t activa;
        const char* identificador;
        int32_t distrito;
    };
    const Caso casos[] = {
        {"la pedida", 1, 1, "PRIN", 1},
        {"ninguna pedida", std::nullopt, primera, "AAA", 0},
        {"borrada del maestro", 999, primera, "AAA", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::optional<int32_t> sucursal = c.pedida;
        LVelm::Activa_Sucursal(usuario, sucursal);
        EXPECT_EQ(Sesion::Codigo_Sucursal, c.activa);
        EXPECT_EQ(sucursal, std::optional<int32_t>(c.activa));
        EXPECT_EQ(Sesion::Identificador_Sucursal, c.identificador);
        EXPECT_EQ(Sesion::Codigo_Distrito, c.distrito);
        EXPECT_EQ(Sesion::Titulo_Sesion,
                  "Cooperativa Uno.- " + std::string(c.identificador) + " " + Sesion::Descripcion_Sucursal);
    }
}

TEST_F(Servicios, TheSyncQueueMergesThePendingEntriesOfARecord) {
    struct Caso {
        std::vector<const char*> llamadas;
        bool mantener;
        std::vector<std::string> quedan;
    };
    const Caso casos[] = {
        {{"NUE"}, false, {"NUE"}},
        {{"NUE", "MOD"}, false, {"NUE"}},
        {{"NUE", "MOD", "BOR"}, false, {}},
        {{"MOD", "MOD"}, false, {"MOD"}},
        {{"MOD", "BOR"}, false, {}},
        {{"BOR"}, false, {"BOR"}},
        {{"BOR", "BOR"}, false, {}},
        {{"NUE", "NUE"}, false, {"NUE"}},
        {{"BOR", "NUE", "BOR", "NUE"}, true, {"BOR", "NUE"}},
    };
    for (const auto& c : casos) {
        std::string traza;
        for (auto l : c.llamadas) traza += std::string(l) + " ";
        SCOPED_TRACE(traza + (c.mantener ? "(mantener)" : ""));
        run.srv.Exec("DELETE FROM A_SYNC\n"
                     // Entries of another company, another table and one already carried over are never touched.
                     "INSERT INTO A_SYNC (CODIEMPR, TIPOSYNC, ENTISYNC, ORIGSYNC) VALUES (2, 'NUE', 'GE_SUCU', '15')\n"
                     "INSERT INTO A_SYNC (CODIEMPR, TIPOSYNC, ENTISYNC, ORIGSYNC) VALUES (1, 'NUE', 'GE_PAIS', '15')\n"
                     "INSERT INTO A_SYNC (CODIEMPR, TIPOSYNC, ENTISYNC, ORIGSYNC, ESTASYNC) VALUES (1, 'MOD', 'GE_SUCU', '15', 'P')");
        for (auto l : c.llamadas) EXPECT_TRUE(LVelm::Sync_Registra(1, l, "GE_SUCU", vb::Variant(15), c.mantener));
        std::vector<std::string> quedan;
        for (const auto& f : run.srv.Rows("SELECT TIPOSYNC FROM A_SYNC WHERE CODIEMPR = 1 AND ENTISYNC = 'GE_SUCU' "
                                          "AND ESTASYNC = 'A' ORDER BY CODISYNC"))
            quedan.push_back(f[0].ToString());
        EXPECT_EQ(quedan, c.quedan);
        EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM A_SYNC WHERE CODIEMPR = 2 OR ENTISYNC = 'GE_PAIS' OR ESTASYNC = 'P'")
                      .ToLong(),
                  3);
    }
}

TEST_F(Servicios, TheModuleIsHeldByOneUserAtATime) {
    int32_t titular = -1;
    EXPECT_TRUE(LVelm::Acceso_MonoUsuario(1, "MODUCAJA", 10, titular));  // no row yet: created and taken
    EXPECT_EQ(titular, 0);
    EXPECT_TRUE(LVelm::Acceso_MonoUsuario(1, "MODUCAJA", 10, titular));  // already its own
    EXPECT_FALSE(LVelm::Acceso_MonoUsuario(1, "MODUCAJA", 20, titular));
    EXPECT_EQ(titular, 10);
    EXPECT_FALSE(LVelm::Acceso_MonoUsuarioElimina(1, "MODUCAJA", 20));
    EXPECT_TRUE(LVelm::Acceso_MonoUsuarioElimina(1, "MODUCAJA", 0));  // whoever holds it
    EXPECT_TRUE(LVelm::Acceso_MonoUsuario(1, "MODUCAJA", 20, titular));
    EXPECT_FALSE(LVelm::Acceso_MonoUsuario(1, "MODUCAJA; DROP TABLE SE_USUA", 20, titular));
}

TEST_F(Servicios, TheUsersNameLosesTheClosingMarker) {
    run.srv.Exec("INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA) VALUES ('CIERRE', '(s) Ana Pérez ')");
    const int32_t codigo = run.srv.Value("SELECT CODIUSUA FROM SE_USUA WHERE IDENUSUA = 'CIERRE'").ToLong();
    EXPECT_EQ(LVelm::Usuario_Nombre(codigo), "Ana Pérez");
    EXPECT_EQ(LVelm::Usuario_Nombre(codigo + 100), "");
}

TEST_F(Servicios, TheContextTagCarriesTheUserAndIsSentOnlyWhenAsked) {
    run.srv.Exec("INSERT INTO A_CONSCONF (DATASYNC) VALUES (0)");
    Sesion::Usuario_Login = "O'" + std::string(200, 'X');
    Sesion::Codigo_Usuario = 12;
    const std::string tag = Rutinas::Etiqueta_Contexto();
    EXPECT_EQ(tag.rfind("SiS_IMPR=KOVE,Sis_Segu=0,Sis_Audi=0,IDENUSUA=O'XX", 0), 0u);
    EXPECT_NE(tag.find(",CODIUSUA=12,APLIEJEC="), std::string::npos);
    // The configuration does not ask for it: nothing reaches the connection.
    Rutinas::Contexto_Sesion();
    ado::Recordset rs = TDatCon::ConDat().Execute("SELECT CONTEXT_INFO() AS C");
    EXPECT_TRUE(rs.Fields()("C").Value().IsNull());
}

// Small windows to watch the general unload.
struct Ventana : forms::Form {
    explicit Ventana(std::string nombre) : Form(std::move(nombre)) {}
};
struct Fcamenu : Ventana { Fcamenu() : Ventana("Fcamenu") {} };
struct Fabout : Ventana { Fabout() : Ventana("Fabout") {} };
struct Fgepais : Ventana { Fgepais() : Ventana("Fgepais") {} };

TEST_F(Servicios, TheGeneralUnloadSparesTheWindowToKeepAndTheSurvivors) {
    forms::Register<Fcamenu>("Fcamenu");
    forms::Register<Fabout>("Fabout");
    forms::Register<Fgepais>("Fgepais");
    struct Caso {
        const char* conservar;
        std::vector<std::string> quedan;
    };
    const Caso casos[] = {{"Fcamenu", {"Fcamenu", "Fabout"}}, {"", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conservar);
        forms::Reset();
        for (const char* n : {"Fcamenu", "Fabout", "Fgepais"}) forms::Load(forms::Default(n));
        Rutinas::Descarga_Formularios(c.conservar);
        std::vector<std::string> quedan;
        for (auto* f : forms::Forms()) quedan.push_back(f->Name());
        EXPECT_EQ(quedan, c.quedan);
    }
    forms::Reset();
    forms::Load(forms::Default("Fgepais"));
    forms::Default("Fgepais").Tag("catalogo");
    Rutinas::Cierra_Formulario("CATALOGO", true);
    EXPECT_FALSE(LVelm::Ventana_Cargada("Fgepais"));
    // Both connections already closed: the end still comes, without error.
    TDatCon::ConDat().Close();
    EXPECT_THROW(Rutinas::Termina_Sistema(""), Rutinas::Fin_Programa);
}

}  // namespace

namespace {

struct Fprincipal : forms::Form {
    forms::ComboBox Cempresa{this, "Cempresa"};
    forms::ListBox Lmodulos{this, "Lmodulos"};
    Fprincipal() : Form("Fprincipal") {}
};

TEST_F(Servicios, CompanyComboAndModuleListCarryTheirCodesAt51) {
    const int32_t usuario = run.Usuario("CAJERO", "x");
    run.srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('SEGUNDA', 'Segunda Empresa')\n"
                 "INSERT INTO SE_USEM (CODIUSUA, CODIEMPR) SELECT " + std::to_string(usuario) +
                 ", CODIEMPR FROM AD_EMPR WHERE IDENEMPR = 'SEGUNDA'");
    const int32_t segunda = run.srv.Value("SELECT CODIEMPR FROM AD_EMPR WHERE IDENEMPR = 'SEGUNDA'").ToLong();
    Sesion::Codigo_Empresa = segunda;
    Fprincipal w;
    LVelm::Activa_Empresa_Combo(usuario, w.Cempresa);
    ASSERT_EQ(w.Cempresa.ListCount(), 2);
    EXPECT_TRUE(w.Cempresa.Enabled());
    EXPECT_EQ(w.Cempresa.List(0), "COOP  Cooperativa Uno" + std::string(29, ' ') + "1");
    EXPECT_EQ(w.Cempresa.List(1).substr(0, 6), "SEGUND");  // identifier cut to 6
    EXPECT_EQ(w.Cempresa.ListIndex(), 1);

    Sesion::Tipo_Sistema = 0;
    LVelm::Lista_Modulos(w.Lmodulos);
    ASSERT_EQ(w.Lmodulos.ListCount(), 2 + 23);  // contributions only with system type 1
    EXPECT_EQ(w.Lmodulos.List(1), "GERENCIAL" + std::string(41, ' ') + "16");
    EXPECT_EQ(w.Lmodulos.List(2), "PLATAFORMA" + std::string(40, ' ') + "1");
}

}  // namespace

namespace {

TEST_F(Servicios, SessionRecordsAndActivityQueriesNeverReportErrors) {
    Sesion::Codigo_Usuario = 33;
    LVelm::Registra_Sesion(true);
    LVelm::Registra_Sesion(false);
    auto filas = run.srv.Rows("SELECT CODIUSUA, USUAACCI, HOSTNAME, FECHHORA FROM SE_SESI ORDER BY CODISESI");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][1].ToString(), "E");
    EXPECT_EQ(filas[1][1].ToString(), "S");
    EXPECT_FALSE(filas[0][2].ToString().empty());
    EXPECT_FALSE(filas[0][3].IsNull());
    // Whatever the server's session list answers, nothing reaches the user or the log.
    Sesion::Usuario_Login = "CAJERO";
    Rutinas::Ultima_Actividad_Sesion();
    LVelm::Modulo_Conectado("CAJA");
    EXPECT_EQ(Rutinas::Err().Number, 0);
    EXPECT_TRUE(run.Log_Corrida().empty());
}

}  // namespace
