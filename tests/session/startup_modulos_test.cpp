// The suite's module table, the starter of a module program and the reading
// of the command line a started module receives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/data/sesion.h"
#include "session/modulos.h"
#include "startup_entorno.h"

namespace {

TEST(Modulos, TheTableKnowsTwentyFourModulesAndContributionsOnlyForTheirSystemType) {
    arranque::Corrida run;
    std::string nombre, titulo, programa;
    LVelm::Datos_Modulo(5, nombre, titulo, programa);
    EXPECT_EQ(nombre, "PRESTAMOS");
    EXPECT_EQ(titulo, "Préstamos.- Sistema Dorvanesco");
    EXPECT_EQ(programa, "dorvan-prestamos");
    for (int tipo : {0, 1}) {
        Sesion::Tipo_Sistema = tipo;
        LVelm::Datos_Modulo(3, nombre, titulo, programa);
        EXPECT_EQ(nombre, tipo == 1 ? "APORTACIONES" : "");
    }
    LVelm::Datos_Modulo(24, nombre, titulo, programa);
    EXPECT_EQ(titulo, "");
}

TEST(Modulos, AStartedModuleGetsTheLoginAndPasswordOnItsCommandLine) {
    arranque::Corrida run;
    Sesion::Usuario_Login = "CAJERO";
    Sesion::Clave_Usuario = "secreto";
    Sesion::Corrida_Importacion = true;
    Sesion::Archivo_Log_Corrida = "modulos.log";
    // A module program that writes down what it was given.
    const std::string programa = run.programa + "/dorvan-caja";
    const std::string salida = run.programa + "/recibido.txt";
    std::ofstream(programa) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << salida << "'\n";
    std::filesystem::permissions(programa, std::filesystem::perms::owner_all);
    struct Caso {
        bool directo;
        std::string esperado;
    };
    for (const Caso& c : {Caso{false, "CAJERO,secreto,1"}, Caso{true, "CAJERO,secreto"}}) {
        SCOPED_TRACE(c.esperado);
        std::filesystem::remove(salida);
        LVelm::Abre_Modulo(1, c.directo);
        std::string recibido;
        for (int i = 0; i < 100 && recibido.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream f(salida);
            std::getline(f, recibido);
        }
        EXPECT_EQ(recibido, c.esperado);
    }
    // A module not installed: its message, nothing started.
    LVelm::Abre_Modulo(5, true);
    const auto log = run.Textos_Corrida();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), ",No existe programa de este módulo.");
}

TEST(Modulos, TheCommandLineOfAStartedModule) {
    arranque::Corrida run;
    struct Caso {
        const char* linea;
        const char* login;
        const char* clave;
        bool tercero;
    };
    const Caso casos[] = {
        {" CAJERO , secreto ,1", "CAJERO", "secreto", true},
        {"CAJERO,secreto", "CAJERO", "secreto", false},
        {"sin coma", " antes ", " clave ", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        Sesion::Usuario_Login = " antes ";
        Sesion::Clave_Usuario = " clave ";
        bool tercero = !c.tercero;
        LVelm::Lee_Linea_Comando(c.linea, tercero);
        EXPECT_EQ(Sesion::Usuario_Login, std::string(c.login) == " antes " ? "antes" : c.login);
        EXPECT_EQ(Sesion::Clave_Usuario, std::string(c.clave) == " clave " ? "clave" : c.clave);
        EXPECT_EQ(tercero, c.tercero);
    }
    EXPECT_FALSE(LVelm::Proceso_Activo(0));
}

}  // namespace
