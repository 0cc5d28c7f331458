// The suite's module table, the starter of a module program and the reading
// of the command line a started module receives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <functional>
#include <vector>

#include <unistd.h>

#include "core/data/sesion.h"
#include "core/files/procesos.h"
#include "forms/dialogs.h"
#include "forms/form.h"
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
        // A loaded machine may take seconds to start a shell.
        for (int i = 0; i < 1500 && recibido.empty(); ++i) {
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

// A tool program that appends, per start, its argument count and its first
// argument to a file; with `espera` it keeps running until asked to end, and
// then notes that it was closed.
std::string Herramienta(const std::string& ruta, const std::string& salida, bool espera) {
    std::ofstream f(ruta);
    f << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << salida << "'\n";
    if (espera)
        f << "trap 'echo cerrado >> \"" << salida << "\"; kill $! 2>/dev/null; exit 0' TERM\nsleep 30 &\nwait\n";
    f.close();
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_all);
    return ruta;
}

std::vector<std::string> Espera_Lineas(const std::string& archivo, size_t cuantas) {
    std::vector<std::string> lineas;
    for (int i = 0; i < 200; ++i) {
        lineas.clear();
        std::ifstream f(archivo);
        for (std::string l; std::getline(f, l);) lineas.push_back(l);
        if (lineas.size() >= cuantas) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return lineas;
}

// The starters of a program in a given folder, the audit tool and the
// telephone-banking tool: each gets its command line as one argument.
TEST(Modulos, TheToolStartersPassTheirCommandLineAsOneArgument) {
    arranque::Corrida run;
    Sesion::Usuario_Login = "CAJERO";
    Sesion::Clave_Usuario = "se creto";
    Sesion::Servidor_Principal = "SRV";
    Sesion::Corrida_Importacion = true;
    Sesion::Archivo_Log_Corrida = "modulos.log";
    const std::string otra = run.programa + "/otra";
    std::filesystem::create_directories(otra);
    struct Caso {
        const char* caso;
        std::string programa;  // where the tool lies
        std::function<void()> inicia;
        std::string esperado;
    };
    const std::string salida = run.programa + "/recibido.txt";
    const Caso casos[] = {
        {"carpeta", otra + "/cartera", [&] { LVelm::Ejecuta_Modulo_Carpeta(otra, "cartera", "Cartera propia"); },
         "1|CAJERO, se creto"},
        {"auditoría", run.programa + "/dorvan-auditoria", [] { LVelm::Ejecuta_Auditoria(); }, "1|CAJERO,se creto"},
        {"banca telefónica", run.programa + "/dorvan-telefono",
         [] { LVelm::Ejecuta_Modulo_Telefono(1, 2, 3, 4, 5, 6, "r1.rpt", "r2.rpt", "r3.rpt", "r4.rpt"); },
         "1|SRV,1,2,3,CAJERO,se creto,4,5,6,r1.rpt,r2.rpt,r3.rpt,r4.rpt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::filesystem::remove(salida);
        // Not installed: the message, nothing started.
        c.inicia();
        const auto log = run.Textos_Corrida();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), std::string(",No existe programa de este módulo.") +
                                  (std::string(c.caso) == "carpeta" ? "(cartera)" : ""));
        Herramienta(c.programa, salida, false);
        c.inicia();
        EXPECT_EQ(Espera_Lineas(salida, 1), std::vector<std::string>{c.esperado});
        std::filesystem::remove(c.programa);
    }
}

// A started sibling is a top-level window while it runs: starting it again
// only brings it forward, and closing the modules asks it to end, together
// with this program's module windows; other windows are left alone.
TEST(Modulos, StartedSiblingsAndOwnWindowsAreTopLevelWindowsThatCanBeClosed) {
    arranque::Corrida run;
    Sesion::Usuario_Login = "CAJERO";
    Sesion::Clave_Usuario = "secreto";
    Sesion::Nombre_Empresa = "Cooperativa Uno";
    const std::string salida = run.programa + "/prestamos.txt";
    Herramienta(run.programa + "/prestamos", salida, true);

    LVelm::Ejecuta_Modulo_Carpeta(run.programa, "prestamos", "Préstamos.- Sistema Dorvanesco (Cooperativa Uno)");
    ASSERT_EQ(Espera_Lineas(salida, 1).size(), 1u);
    EXPECT_TRUE(LVelm::Activa_Ventana("Préstamos.- Sistema Dorvanesco", false));
    LVelm::Ejecuta_Modulo_Carpeta(run.programa, "prestamos", "Préstamos.- Sistema Dorvanesco (Cooperativa Uno)");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Espera_Lineas(salida, 1).size(), 1u) << "a second copy was started";

    forms::Form caja("Caja");
    caja.Caption("Caja.- Sistema Dorvanesco (Cooperativa Uno)");
    forms::Form otra("Otra");
    otra.Caption("Importación de PDA - Dorvan");
    forms::Load(caja);
    forms::Load(otra);
    EXPECT_FALSE(LVelm::Cierra_Ventana("Contabilidad.- Sistema Dorvanesco", false));

    LVelm::Cierra_Modulos();
    EXPECT_TRUE(caja.IsLoaded()) << "a close request is posted, not sent";
    forms::DoEvents();
    EXPECT_FALSE(caja.IsLoaded());
    EXPECT_TRUE(otra.IsLoaded());
    EXPECT_EQ(Espera_Lineas(salida, 2).back(), "cerrado");
    bool sigue = true;
    for (int i = 0; i < 200 && sigue; ++i) {
        sigue = LVelm::Activa_Ventana("Préstamos.- Sistema Dorvanesco", false);
        if (sigue) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(sigue) << "the sibling ended and its window with it";
    forms::Unload(otra);
}

TEST(Modulos, AProcessRunsUntilItEnds) {
    EXPECT_FALSE(Rutinas::Proceso_Ejecutando(0));
    EXPECT_FALSE(Rutinas::Proceso_Ejecutando(-5));
    EXPECT_TRUE(Rutinas::Proceso_Ejecutando(getpid()));
    EXPECT_TRUE(LVelm::Proceso_Activo(getpid()));
    const pid_t hijo = fork();
    if (hijo == 0) _exit(0);
    ASSERT_GT(hijo, 0);
    bool sigue = true;
    for (int i = 0; i < 200 && sigue; ++i) {
        sigue = Rutinas::Proceso_Ejecutando(hijo);
        if (sigue) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(sigue) << "an ended child";
    EXPECT_FALSE(Rutinas::Proceso_Ejecutando(hijo)) << "once reaped";
}

}  // namespace
