// The command-line login of the import run: what each refusal writes to the
// run log and how the program ends, and what a good login hands to the
// import window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "session/ffilogi.h"
#include "session/termina_sistema.h"
#include "startup_entorno.h"
#include "vb/date.h"
#include "vb/format.h"

namespace {

using arranque::FadmpriDePrueba;
using arranque::g_vista;

bool Contiene(const std::vector<std::string>& lineas, const std::string& texto) {
    return std::any_of(lineas.begin(), lineas.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

class Entrada : public ::testing::Test {
protected:
    void SetUp() override {
        forms::Register<FadmpriDePrueba>("Fadmpri");
        g_vista = {};
        run.Empresa();
    }
    arranque::Corrida run;
};

struct Rechazo {
    const char* caso;
    const char* estado;
    const char* bloqueo;
    int automatico;
    const char* clave_tecleada;  // typed on the command line
    const char* preparacion;     // SQL run first, or ""
    std::optional<int> salida;   // nothing: the window stays open
    const char* registro;        // expected run-log text, "" for no line after the command line
};

TEST_F(Entrada, EachRefusalIsLoggedAsTheSystemWordsIt) {
    const Rechazo casos[] = {
        {"clave equivocada", "A", "", 0, "otra-clave", "", 1,
         " MSG:Usuario o clave incorrecta, verifique las credenciales MOD:cmdOK_Click"},
        {"mayúsculas distintas", "A", "", 0, "SECRETO-1", "", 1, ""},
        {"usuario inactivo", "I", "", 0, "secreto-1", "", std::nullopt, " MSG:Usuario está incactivo MOD:cmdOK_Click"},
        {"usuario bloqueado", "A", "P", 0, "secreto-1", "", 1,
         ",El usuario tiene el acceso bloqueado. Comuniquese con un administrador."},
        {"usuario de procesos automáticos", "A", "", 1, "secreto-1", "", 1,
         " MSG:Se inició con un usuario para procesos automáticos y no existe ningún proceso automático MOD:cmdOK_Click"},
        {"cierre diario en curso", "A", "", 0, "secreto-1", "INSERT INTO A_CONSCONF (BOCIEDIA, DATASYNC) VALUES (1, 0)", 1,
         ",Se esta realizando el proceso del cierre diario, no puede entrar al sistema"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string login = "CAJERO" + std::to_string(++n);
        run.srv.Exec("DELETE FROM A_CONSCONF");
        if (*c.preparacion) run.srv.Exec(c.preparacion);
        run.Usuario(login, "secreto-1", c.estado, c.bloqueo, c.automatico);
        std::filesystem::remove_all(run.programa + "/LogDescarga");
        g_vista = {};

        const auto salida = run.Ejecuta(login + "," + c.clave_tecleada + ",1,C01,3,44,7");

        EXPECT_EQ(salida, c.salida);
        EXPECT_EQ(g_vista.registros, 0) << "the import must not start";
        const auto lineas = run.Log_Corrida();
        ASSERT_GE(lineas.size(), 3u);
        EXPECT_EQ(lineas[1], "--------------------------------");
        EXPECT_NE(lineas[2].find("Inicio TRASVOLET: Filogi. " + login + ",,1,C01,3,44,7"), std::string::npos);
        if (*c.registro == 0) {
            EXPECT_EQ(lineas.size(), 3u);
        } else {
            EXPECT_TRUE(Contiene(lineas, c.registro)) << lineas.back();
        }
        for (const auto& l : lineas) EXPECT_EQ(l.find(c.clave_tecleada), std::string::npos) << "password in the log";
        forms::Reset();
        forms::Register<FadmpriDePrueba>("Fadmpri");
    }
}

TEST_F(Entrada, InactiveUserLeavesTheLoginWindowOpenWithAnEmptyPassword) {
    run.Usuario("CAJERO", "secreto-1", "I");
    ASSERT_EQ(run.Ejecuta("CAJERO,secreto-1,1,C01,3,44,7"), std::nullopt);
    auto* ventana = forms::Forms().empty() ? nullptr : forms::Forms().front();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->Name(), "Ffilogi");
    auto* clave = dynamic_cast<forms::TextBox*>(ventana->FindControl("Clave"));
    auto* usua = dynamic_cast<forms::TextBox*>(ventana->FindControl("Usua"));
    ASSERT_TRUE(clave && usua);
    EXPECT_EQ(clave->Text(), "");
    EXPECT_EQ(usua->Text(), "CAJERO");
}

TEST_F(Entrada, AGoodLoginHandsTheCommandLineToTheImportWindow) {
    // The user's last company is 1; the command line's company (which exists) wins.
    run.Usuario("CAJERO", "clave'con\"comillas");
    run.srv.Exec("SET IDENTITY_INSERT AD_EMPR ON\nINSERT INTO AD_EMPR (CODIEMPR, IDENEMPR, NOMBEMPR) VALUES (5, 'OTRA', "
                 "'Cooperativa Cinco')\nSET IDENTITY_INSERT AD_EMPR OFF");
    const auto salida = run.Ejecuta("CAJERO , clave'con\"comillas,5,C-01,3,44,7");
    EXPECT_EQ(salida, 0);
    EXPECT_EQ(g_vista.registros, 1);
    EXPECT_EQ(g_vista.idecob, "C-01");
    EXPECT_EQ(g_vista.cobrador, 3);
    EXPECT_EQ(g_vista.grupo, 44);
    EXPECT_EQ(g_vista.maquina, 7);
    EXPECT_EQ(g_vista.empresa_sesion, 5);
    EXPECT_EQ(g_vista.base, "Dorvan");
    EXPECT_EQ(g_vista.servidor, run.srv.Server());
    EXPECT_EQ(Sesion::Usuario_Login, "CAJERO");
    EXPECT_EQ(Sesion::Nombre_Usuario, "Usuario CAJERO");
    EXPECT_EQ(Sesion::Identificador_Sucursal, "PRIN");
    const auto lineas = run.Log_Corrida();
    ASSERT_GE(lineas.size(), 3u);
    EXPECT_NE(lineas[2].find("MSG:Inicio TRASVOLET: Filogi. CAJERO ,,5,C-01,3,44,7 MOD:Busca_Usuario"),
              std::string::npos)
        << lineas[2];
}

// A correct password that holds a ';' or begins with a quote reaches the
// server's login intact: every connection-string value is quoted.
TEST_F(Entrada, APasswordWithSeparatorsOrQuotesOfAConnectionStringLogsIn) {
    const char* claves[] = {"p;w=1", "\"abre", "'abre", "x;\"y\";z"};
    int n = 0;
    for (const char* clave : claves) {
        SCOPED_TRACE(clave);
        const std::string login = "CAJERO" + std::to_string(++n);
        run.Usuario(login, clave);
        g_vista = {};
        EXPECT_EQ(run.Ejecuta(login + "," + clave + ",1,C01,3,44,7"), 0);
        EXPECT_EQ(g_vista.registros, 1);
        forms::Reset();
        forms::Register<FadmpriDePrueba>("Fadmpri");
    }
}

TEST_F(Entrada, TheRunLogIsNamedByDateAndCollector) {
    vb::SetClock(vb::Date(vb::DateSerial(2025, 3, 5).serial + vb::TimeSerial(8, 0, 0).serial));
    run.Ejecuta("NADIE,x,1,C01,3,44,7");
    vb::SetClock(std::nullopt);
    EXPECT_EQ(Sesion::Archivo_Log_Corrida, "LogDescarga/Descarga_05032025_C01.log");
    EXPECT_TRUE(std::filesystem::exists(run.programa + "/LogDescarga/Descarga_05032025_C01.log"));
}

TEST_F(Entrada, AMalformedCommandLineIsReportedAndEndsTheProgram) {
    const char* casos[] = {
        "CAJERO,secreto-1,1,C01,3,44",        // six fields
        "CAJERO,secreto-1,,C01,3,44,7",       // empty company
        "CAJERO,secreto-1,1,C01,3,44,siete",  // not a number
        "CAJERO,secreto-1,1,C01,70000,44,7",  // collector code beyond 16 bits
        "CAJERO,,1,C01,3,44,7",               // empty password: nobody can type it in
        ",secreto-1,1,C01,3,44,7",            // empty login
        "auto,,1,C01,3,44,7",                 // the automatic login without its password
    };
    run.Usuario("CAJERO", "secreto-1");
    for (const char* linea : casos) {
        SCOPED_TRACE(linea);
        std::filesystem::remove_all(run.programa + "/LogDescarga");
        EXPECT_EQ(run.Ejecuta(linea), 2);
        EXPECT_EQ(g_vista.registros, 0);
        EXPECT_TRUE(Contiene(run.Log_Corrida(), "Línea de comandos inválida"));
        forms::Reset();
        forms::Register<FadmpriDePrueba>("Fadmpri");
    }
}

// A scheduler that lost the argument: no log, but a reason on standard error
// and an exit code that is not taken for a completed run.
TEST_F(Entrada, AnEmptyCommandLineWithoutATerminalSaysWhyAndFails) {
    testing::internal::CaptureStderr();
    const auto salida = run.Ejecuta("");
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(salida, 2);
    EXPECT_NE(error.find("falta la línea de comandos"), std::string::npos) << error;
    EXPECT_EQ(Sesion::Archivo_Log_Corrida, "");
    EXPECT_FALSE(std::filesystem::exists(run.programa + "/LogDescarga"));
}

// The run log's name holds the collector identifier of the command line: it
// must stay a file of the log folder whatever the identifier holds.
TEST_F(Entrada, TheRunLogStaysInItsFolderWhateverTheCollectorIdentifier) {
    struct Caso {
        const char* caso;
        std::string cobrador;
        std::string nombre;  // expected file name inside LogDescarga, without the date part
    };
    const Caso casos[] = {
        {"barra", "C/01", "C_01.log"},
        {"subida de carpetas", "../../fuera", ".._.._fuera.log"},
        {"barra invertida", "C\\01", "C_01.log"},
        {"trescientos caracteres", std::string(300, 'C'), std::string(120, 'C') + ".log"},
    };
    const std::string fecha = vb::Format(vb::Today(), "ddmmyyyy");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::filesystem::remove_all(run.programa + "/LogDescarga");
        EXPECT_EQ(run.Ejecuta("NADIE,x," + std::string("1,") + c.cobrador + ",3,44,7"), 1);
        EXPECT_EQ(Sesion::Archivo_Log_Corrida, "LogDescarga/Descarga_" + fecha + "_" + c.nombre);
        const auto lineas = run.Log_Corrida();
        EXPECT_TRUE(Contiene(lineas, "Usuario o clave incorrecta")) << lineas.size();
        size_t archivos = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(run.programa + "/LogDescarga")) {
            (void)e;
            ++archivos;
        }
        EXPECT_EQ(archivos, 1u);
        EXPECT_FALSE(std::filesystem::exists(run.srv.Root() + "/fuera.log"));
        forms::Reset();
        forms::Register<FadmpriDePrueba>("Fadmpri");
    }
}

// A file where the log folder should be: the run cannot keep its log, so it
// says so in the error log and on standard error and ends with its own code.
TEST_F(Entrada, ARunLogThatCannotBeWrittenEndsTheRunWithATrace) {
    std::ofstream(run.programa + "/LogDescarga") << "no es una carpeta";
    run.Usuario("CAJERO", "secreto-1");
    testing::internal::CaptureStderr();
    const auto salida = run.Ejecuta("CAJERO,secreto-1,1,C01,3,44,7");
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(salida, 6);
    EXPECT_EQ(g_vista.registros, 0);
    EXPECT_NE(error.find("No se pudo escribir el registro de la corrida"), std::string::npos) << error;
    EXPECT_NE(error.find("Inicio TRASVOLET: Filogi. CAJERO,,1,C01,3,44,7"), std::string::npos) << error;
    std::ifstream f(run.programa + "/Dorvan.LOG", std::ios::binary);
    const std::string errores((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(errores.find("No se pudo escribir el registro de la corrida"), std::string::npos) << errores;
    EXPECT_EQ(errores.find("secreto-1"), std::string::npos) << "password in the error log";
}

TEST_F(Entrada, AnUnreachableDatabaseEndsBeforeTheCommandLineIsRead) {
    std::ofstream(run.programa + "/RREMOTA.RUT") << "NOEXISTE\r\n";
    run.Usuario("CAJERO", "secreto-1");
    EXPECT_EQ(run.Ejecuta("CAJERO,secreto-1,1,C01,3,44,7"), 3);
    EXPECT_EQ(Sesion::Archivo_Log_Corrida, "");
    EXPECT_EQ(g_vista.registros, 0);
}

}  // namespace

namespace {

// The password of the command line is wiped from the program's own arguments
// (what the process list shows) once the line is read; the rest stays.
TEST(Argumentos, ThePasswordFieldIsOverwrittenInTheArguments) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::vector<std::string> quedan;
    };
    const Caso casos[] = {
        {{"COBROS,clave-1,1,C01,9,44,7"}, {"COBROS,xxxxxxx,1,C01,9,44,7"}},
        {{"COBROS,una", "clave,1,C01,9,44,7"}, {"COBROS,xxx", "xxxxx,1,C01,9,44,7"}},  // split by a blank
        {{"COBROS,", "clave,1,C01,9,44,7"}, {"COBROS,", "xxxxx,1,C01,9,44,7"}},
        {{"COBROS,clave"}, {"COBROS,xxxxx"}},  // a line of two fields
        {{"COBROS,,1,C01,9,44,7"}, {"COBROS,,1,C01,9,44,7"}},
        {{"--version"}, {"--version"}},
        {{}, {}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> textos = c.argumentos;
        std::vector<char*> argv{const_cast<char*>("dorvan")};
        for (auto& t : textos) argv.push_back(t.data());
        argv.push_back(nullptr);
        Inicio_Sesion::Oculta_Clave(static_cast<int>(argv.size() - 1), argv.data());
        std::vector<std::string> quedan;
        for (size_t i = 1; i + 1 < argv.size(); ++i) quedan.emplace_back(argv[i]);
        EXPECT_EQ(quedan, c.quedan);
    }
}

}  // namespace
