// Data-source settings gathered from each source in turn, and the document folders.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/data/config_local.h"
#include "core/data/origen_datos.h"
#include "core/data/origen_datos_ajustes.h"
#include "core/data/sesion.h"
#include "settings_entorno.h"

namespace fs = std::filesystem;
using settings_prueba::Carpeta;

namespace {

struct Fuentes {
    std::string rremota;     // "" = no file
    std::string login_file;  // "" = no file (plain text enciphered)
    std::string config;      // "" = no file
    std::string companion;   // "" = no file
};

struct Esperado {
    std::string servidor, servidor_rep, base, base_rep, servidor_aud, base_aud;
    std::string login, clave, login_rep, clave_rep, esquema;
    bool unificado;
};

void Prepara(const Carpeta& c, const Fuentes& f) {
    if (!f.rremota.empty()) c.Escribe("RREMOTA.RUT", f.rremota);
    if (!f.login_file.empty()) c.Cifra("config.rut.enc", f.login_file);
    if (!f.config.empty()) c.Escribe("Korbeltaviran.config", f.config);
    if (!f.companion.empty()) c.Cifra("Korbeltaviran.config.encrip", f.companion);
}

std::string Config(const std::string& srv, const std::string& srv_rep, const std::string& bd, const std::string& bd_rep,
                   const std::string& esquema, const std::string& unificado) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<configuracion>\r\n    <ServidorDefinitivo>" + srv +
           "</ServidorDefinitivo>\r\n    <ServidorTemporal>" + srv_rep + "</ServidorTemporal>\r\n"
           "    <BaseDeDatosDefinitiva>" + bd + "</BaseDeDatosDefinitiva>\r\n    <BaseDeDatosTemporal>" + bd_rep +
           "</BaseDeDatosTemporal>\r\n    <EsquemaTemporal>" + esquema + "</EsquemaTemporal>\r\n    <Unificado>" +
           unificado + "</Unificado>\r\n    <URLApi></URLApi>\r\n    <Reconectar>False</Reconectar>\r\n</configuracion>\r\n";
}

}  // namespace

TEST(SettingsOrigenDatos, EachSourceOverTheOneBefore) {
    struct Caso {
        const char* que;
        Fuentes fuentes;
        Esperado e;
    };
    const Caso casos[] = {
        {"defaults only", {"", "", "", ""},
         {"SRVDEF", "SRVDEF", "Dorvan", "DorvRep", "SRVDEF", "DorvAud", "usr_def", "clave_def", "usr_def", "clave_def",
          "dbo", false}},
        {"two lines change only the servers", {"SRV1\r\nSRV2\r\n", "", "", ""},
         {"SRV1", "SRV2", "Dorvan", "DorvRep", "SRVDEF", "DorvAud", "usr_def", "clave_def", "usr_def", "clave_def",
          "dbo", false}},
        {"six lines, tabs and blanks", {"\tSRV1\t\nSRV 2\n Coop \n  Rep  \n AUD \n Aud \nignored\n", "", "", ""},
         {"SRV1", "SRV 2", " Coop ", "Rep", "AUD", "Aud", "usr_def", "clave_def", "usr_def", "clave_def", "dbo",
          false}},
        {"blank third line empties the database, blank fourth keeps DorvRep", {"S\r\nR\r\n\r\n   \r\n", "", "", ""},
         {"S", "R", "", "DorvRep", "SRVDEF", "DorvAud", "usr_def", "clave_def", "usr_def", "clave_def", "dbo",
          false}},
        {"login file over the defaults", {"S\r\n", "sa_coop\r\nS3creta", "", ""},
         {"S", "SRVDEF", "Dorvan", "DorvRep", "SRVDEF", "DorvAud", "sa_coop", "S3creta", "sa_coop", "S3creta", "dbo",
          false}},
        {"login file with an empty login", {"", "\r\nsolo_clave", "", ""},
         {"SRVDEF", "SRVDEF", "Dorvan", "DorvRep", "SRVDEF", "DorvAud", "usr_def", "clave_def", "usr_def",
          "clave_def", "dbo", false}},
        {"local configuration wins over everything",
         {"S\r\nR\r\nB\r\nBR\r\n", "sa_coop\r\nS3creta", Config("CS", "CR", "CB", "CBR", "dbo", "False"),
          "cfg_login\r\ncfg_clave\r\ncfg_rep\r\ncfg_clave"},
         {"CS", "CR", "CB", "CBR", "SRVDEF", "DorvAud", "cfg_login", "cfg_clave", "cfg_rep", "cfg_clave", "dbo",
          false}},
        {"blank configuration fields blank the values",
         {"S\r\nR\r\nB\r\nBR\r\n", "sa_coop\r\nS3creta", Config("", "", "", "", "", "False"), ""},
         {"", "", "", "", "SRVDEF", "DorvAud", "", "", "", "", "", false}},
        {"unified layout", {"", "", Config("S", "S", "B", "B", "temprep", "True"), "u\r\nc\r\nuTEMP\r\nc"},
         {"S", "S", "B", "B", "SRVDEF", "DorvAud", "u", "c", "uTEMP", "c", "temprep", true}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        Carpeta c;
        AjustesInstalacion::Establece_Servidor_Defecto("SRVDEF");
        AjustesInstalacion::Establece_Login_Defecto("usr_def");
        AjustesInstalacion::Establece_Clave_Defecto("clave_def");
        Prepara(c, k.fuentes);
        LVelm::Busca_Ruta_Datos("Dorvan");
        EXPECT_EQ(Sesion::Servidor_Principal, k.e.servidor);
        EXPECT_EQ(Sesion::Servidor_Reportes, k.e.servidor_rep);
        EXPECT_EQ(Sesion::Base_Datos_Principal, k.e.base);
        EXPECT_EQ(Sesion::Base_Datos_Reportes, k.e.base_rep);
        EXPECT_EQ(Sesion::Servidor_Auditoria, k.e.servidor_aud);
        EXPECT_EQ(Sesion::Base_Datos_Auditoria, k.e.base_aud);
        EXPECT_EQ(Sesion::Login_Base_Datos, k.e.login);
        EXPECT_EQ(Sesion::Clave_Base_Datos, k.e.clave);
        EXPECT_EQ(Sesion::Login_Base_Reportes, k.e.login_rep);
        EXPECT_EQ(Sesion::Clave_Base_Reportes, k.e.clave_rep);
        EXPECT_EQ(Sesion::Esquema_Temporal, k.e.esquema);
        EXPECT_EQ(Sesion::Modo_Unificado, k.e.unificado);
    }
}

TEST(SettingsOrigenDatos, ConnectionStringsAndFolders) {
    Carpeta c;
    AjustesInstalacion::Establece_Servidor_Defecto("SRVDEF");
    c.Escribe("RREMOTA.RUT", "PRINCIPAL\r\nREPORTES\r\nCoop\r\nCoopRep\r\n");
    c.Cifra("config.rut.enc", "sa_coop\r\nS3creta");
    Sesion::Usuario_Login = "cajero1";
    LVelm::Busca_Ruta_Datos("Dorvan");
    EXPECT_EQ(Sesion::Cadena_Conexion,
              "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa_coop; Password = S3creta;"
              "Initial Catalog=Coop;Data Source=PRINCIPAL;Connect Timeout=60;Application Name = Dorvan(cajero1)");
    EXPECT_EQ(Sesion::Cadena_Conexion_Reportes,
              "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa_coop; Password = S3creta;"
              "Initial Catalog=CoopRep;Data Source=REPORTES;Connect Timeout=60;Application Name = Dorvan(cajero1)");
    EXPECT_EQ(Sesion::Ruta_Reportes, c.Ruta("rpt/"));
    // A password with ';' or a leading quote cannot end the value or add a key.
    c.Cifra("config.rut.enc", "sa_coop\r\n\"a;Data Source=OTRO");
    LVelm::Busca_Ruta_Datos("Dorvan");
    EXPECT_NE(Sesion::Cadena_Conexion.find("; Password = \"\"\"a;Data Source=OTRO\";Initial Catalog=Coop;"),
              std::string::npos)
        << Sesion::Cadena_Conexion;
    EXPECT_EQ(Sesion::Ruta_Documentos, c.Ruta("Document/"));
}

TEST(SettingsOrigenDatos, DefaultsAreSettingsWithNoBuiltInValue) {
    Carpeta c;
    ::unsetenv("DORVAN_SERVIDOR");
    ::unsetenv("DORVAN_LOGIN_BD");
    ::unsetenv("DORVAN_CLAVE_BD");
    LVelm::Busca_Ruta_Datos("Dorvan");
    EXPECT_EQ(Sesion::Servidor_Principal, "");
    EXPECT_EQ(Sesion::Login_Base_Datos, "");
    EXPECT_EQ(Sesion::Clave_Base_Datos, "");
    ::setenv("DORVAN_SERVIDOR", "DESDE_ENTORNO", 1);
    ::setenv("DORVAN_LOGIN_BD", "login_entorno", 1);
    LVelm::Busca_Ruta_Datos("Dorvan");
    EXPECT_EQ(Sesion::Servidor_Principal, "DESDE_ENTORNO");
    EXPECT_EQ(Sesion::Login_Base_Datos, "login_entorno");
    ::unsetenv("DORVAN_SERVIDOR");
    ::unsetenv("DORVAN_LOGIN_BD");
}

TEST(SettingsOrigenDatos, DocumentFolders) {
    struct Caso {
        const char* que;
        std::string rutadocu;  // "<raiz>" replaced by the test's own folder
        std::string rutaorig;
        int32_t por_sucursal;
        std::string sucursal;
        std::string esperada;  // "" = stays under the program folder, nothing created
        std::string origen;
    };
    const Caso casos[] = {
        {"setting names a missing folder", "<raiz>/no_existe", "", 0, "", "", "<prog>/Document/"},
        {"blank setting: Document on the documents drive", "", "<raiz>/plantillas/", 0, "", "<unidad>/Document/",
         "<raiz>/plantillas/"},
        {"existing folder", "<raiz>/docs", "", 0, "", "<raiz>/docs/", "<prog>/Document/"},
        {"one folder per branch", "<raiz>/docs/", "<raiz>/orig/", 1, "SUC01", "<raiz>/docs/SUC01/",
         "<raiz>/orig/SUC01/"},
        {"branch folders off", "<raiz>/docs", "", 0, "SUC01", "<raiz>/docs/", "<prog>/Document/"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        Carpeta c;
        const std::string raiz = c.raiz.string();
        const std::string unidad = raiz + "/unidad";
        fs::create_directories(unidad);
        fs::create_directories(raiz + "/docs");
        AjustesInstalacion::Establece_Unidad_Documentos(unidad);
        auto sustituye = [&](std::string s) {
            for (auto [marca, valor] : {std::pair<std::string, std::string>{"<raiz>", raiz}, {"<unidad>", unidad},
                                        {"<prog>", c.programa.string()}})
                if (auto p = s.find(marca); p != std::string::npos) s.replace(p, marca.size(), valor);
            return s;
        };
        Sesion::Identificador_Sucursal = k.sucursal;
        LVelm::Establece_Lector_Configuracion_General([&](LVelm::Configuracion_Documentos& cfg) {
            cfg.RUTADOCU = sustituye(k.rutadocu);
            cfg.RUTAORIG = sustituye(k.rutaorig);
            cfg.SALVIMAG = 0;
            cfg.GEN_RUTADSUC = k.por_sucursal;
            return true;
        });
        LVelm::Busca_Ruta_Documentos();
        EXPECT_EQ(Sesion::Salva_Imagen, 0);
        EXPECT_EQ(Sesion::Ruta_Documentos_Origen, sustituye(k.origen));
        if (k.esperada.empty()) {
            EXPECT_EQ(Sesion::Ruta_Documentos, c.Ruta("Document/"));
            EXPECT_EQ(Sesion::Ruta_Cartas, c.Ruta("Document/Cartas/"));
            EXPECT_FALSE(fs::exists(c.Ruta("Document")));
            EXPECT_FALSE(fs::exists(unidad + "/Document"));
            continue;
        }
        const std::string docs = sustituye(k.esperada);
        // No doubled separator between the folder and its sub-folders.
        const std::string limpia = docs.substr(0, docs.size() - 1);
        EXPECT_EQ(Sesion::Ruta_Documentos, limpia.substr(0, limpia.find_last_not_of('/') + 1) + "/");
        const std::pair<const std::string*, const char*> subs[] = {
            {&Sesion::Ruta_Cartas, "Cartas"},     {&Sesion::Ruta_Inversiones, "Inversiones"},
            {&Sesion::Ruta_Ahorros, "Ahorros"},   {&Sesion::Ruta_Aportaciones, "Aportaciones"},
            {&Sesion::Ruta_Nomina, "Nomina"},     {&Sesion::Ruta_CRM, "CRM"},
            {&Sesion::Ruta_Contratos, "Contratos"}, {&Sesion::Ruta_CajaSeguridad, "CajaSeguridad"}};
        for (const auto& [ruta, nombre] : subs) {
            EXPECT_EQ(*ruta, Sesion::Ruta_Documentos + nombre + "/");
            EXPECT_TRUE(fs::is_directory(*ruta)) << *ruta;
        }
    }
}

TEST(SettingsOrigenDatos, DocumentFoldersWithoutTheGeneralConfiguration) {
    Carpeta c;
    Sesion::Salva_Imagen = 0;
    LVelm::Busca_Ruta_Documentos();  // nobody registered the reader: the handler reports and says leave
    EXPECT_EQ(Sesion::Ruta_Documentos, c.Ruta("Document/"));
    EXPECT_EQ(Sesion::Salva_Imagen, 1);
    EXPECT_FALSE(fs::exists(c.Ruta("Document")));
}
