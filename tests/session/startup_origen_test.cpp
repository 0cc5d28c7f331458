// Where the data lives: the start-up window's reading of "RREMOTA.RUT" and
// the connection strings it builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/origen_datos_ajustes.h"
#include "core/data/sesion.h"
#include "session/ffilogi.h"
#include "startup_entorno.h"

namespace {

TEST(OrigenDatos, TheDataSourceFileChangesOnlyWhatItsLinesSay) {
    arranque::Corrida run;
    AjustesInstalacion::Establece_Servidor_Defecto("SRVDEF");
    struct Caso {
        const char* caso;
        const char* archivo;  // nullptr: no file
        const char* principal;
        const char* reportes;
        const char* base;
        const char* base_reportes;
    };
    const Caso casos[] = {
        {"sin archivo", nullptr, "SRVDEF", "SRVDEF", "Dorvan", "DorvRep"},
        {"solo el servidor", "SRV1\r\n", "SRV1", "SRVDEF", "Dorvan", "DorvRep"},
        {"bases en blanco", "SRV1\r\nSRV2\r\n   \r\n\r\n", "SRV1", "SRV2", "Dorvan", "DorvRep"},
        {"blancos alrededor", " SRV1 \r\nSRV2\r\n  Caja  \r\n Rep \r\nQUINTA\r\n", " SRV1 ", "SRV2", "Caja", "Rep"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::filesystem::remove(run.programa + "/RREMOTA.RUT");
        if (c.archivo) std::ofstream(run.programa + "/RREMOTA.RUT", std::ios::binary) << c.archivo;
        Ffilogi w;
        std::string login, clave;
        w.Busca_Ruta_Datos(login, clave);
        EXPECT_EQ(Sesion::Servidor_Principal, c.principal);
        EXPECT_EQ(Sesion::Servidor_Reportes, c.reportes);
        EXPECT_EQ(Sesion::Base_Datos_Principal, c.base);
        EXPECT_EQ(Sesion::Base_Datos_Reportes, c.base_reportes);
        EXPECT_EQ(Sesion::Base_Datos_Importacion, c.base);
        EXPECT_EQ(login, run.srv.Login());
        const std::string fin = "; Connect Timeout = 60; Application Name = 'Sistema Dorvanesco'";
        for (const std::string* cadena : {&Sesion::Cadena_Conexion, &Sesion::Cadena_Conexion_Reportes})
            EXPECT_EQ(cadena->substr(cadena->size() - fin.size()), fin);
        EXPECT_NE(Sesion::Cadena_Conexion.find("Initial Catalog = " + std::string(c.base) + ";"), std::string::npos);
    }
}

TEST(OrigenDatos, AnEmptyDataSourceFileBuildsNoConnectionString) {
    arranque::Corrida run;
    Sesion::Corrida_Importacion = true;  // the handler's answer goes to a log, not a box
    std::ofstream(run.programa + "/RREMOTA.RUT", std::ios::binary) << "";
    Ffilogi w;
    std::string login, clave;
    w.Busca_Ruta_Datos(login, clave);
    EXPECT_EQ(Sesion::Cadena_Conexion, "");
    int16_t tipo = 5;
    EXPECT_FALSE(w.Valida_Base_Datos(tipo));
    EXPECT_EQ(tipo, 0);
}

}  // namespace
