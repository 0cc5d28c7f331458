// The log files: run log, error log, message files and the handheld log, read
// back from disk as the original wrote them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/registro.h"
#include "data_entorno.h"
#include "forms/form.h"
#include "vb/date.h"
#include "vb/error.h"

namespace {

using prueba::Lee;
using prueba::Lineas;

[[noreturn]] void FinDePrueba(int codigo) { throw Rutinas::Fin_Programa{codigo}; }

class Registro : public ::testing::Test {
protected:
    void SetUp() override {
        // 05/03/2026 09:07:03
        vb::SetClock(vb::Date(vb::DateSerial(2026, 3, 5).serial + vb::TimeSerial(9, 7, 3).serial));
        Rutinas::Establece_Fin_Programa(&FinDePrueba);
    }
    void TearDown() override {
        vb::SetClock(std::nullopt);
        Rutinas::Establece_Lector_Contactos(nullptr);
    }
    std::string En(const std::string& nombre) { return env.programa + "/" + nombre; }
    prueba::Entorno env{false};
};

TEST_F(Registro, RunLogLinesReadBackInOrder) {
    Sesion::Procedimiento_Actual = "Registra_Cobros";
    Rutinas::Err().Set(53, "Archivo no encontrado", "Dorvan");
    std::string vacio;
    Rutinas::Registra_Log(1, "Préstamo aplicado");   // first write: no name yet
    Rutinas::Registra_Log(53, vacio);                 // empty text takes the error's description
    Rutinas::Registra_LogCorrida("Cobro 15 de 20");

    EXPECT_EQ(Sesion::Archivo_Log_Corrida, "x.log");
    EXPECT_EQ(vacio, "Archivo no encontrado");
    auto lineas = Lineas(En("x.log"));
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0], "05/03/2026,09:07:03 MSG:Préstamo aplicado MOD:Registra_Cobros");
    EXPECT_EQ(lineas[1], "05/03/2026,09:07:03 MSG:Archivo no encontrado MOD:Registra_Cobros");
    EXPECT_EQ(lineas[2], "05/03/2026,09:07:03,Cobro 15 de 20");
    // Windows-1252 on disk: "é" is one byte.
    EXPECT_NE(Lee(En("x.log")).find("Pr\xE9stamo"), std::string::npos);
}

TEST_F(Registro, RunLogGoesToTheNamedFileUnderItsFolder) {
    std::filesystem::create_directories(En("LogDescarga"));
    Sesion::Archivo_Log_Corrida = "LogDescarga\\COB_07.log";
    Rutinas::Registra_LogCorrida("inicio");
    EXPECT_EQ(Lineas(En("LogDescarga/COB_07.log")), std::vector<std::string>{"05/03/2026,09:07:03,inicio"});
}

// A run log that cannot be written never ends the run without a trace: the
// line goes to the error log (or, failing that, standard error only) and the
// program ends with its own code, also when the handler itself writes it.
TEST_F(Registro, RunLogThatCannotBeWrittenFallsBackAndEndsTheRun) {
    struct Caso {
        const char* caso;
        bool errores_escribible;
        std::function<void()> escribe;
    };
    const Caso casos[] = {
        {"registro directo", true, [] { Rutinas::Registra_Log(1, "Cobro 7 aplicado"); }},
        {"registro de corrida", true, [] { Rutinas::Registra_LogCorrida("Cobro 7 aplicado"); }},
        {"sin registro de errores", false, [] { Rutinas::Registra_Log(1, "Cobro 7 aplicado"); }},
        {"desde el manejador", true,
         [] {
             Sesion::Corrida_Importacion = true;
             Rutinas::Protege("Cobro_Registra", [] { vb::Raise(5, "Cobro 7 aplicado", "Dorvan"); });
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::filesystem::remove_all(En("Dorvan.LOG"));
        if (!c.errores_escribible) std::filesystem::create_directories(En("Dorvan.LOG"));
        Sesion::Archivo_Log_Corrida = "no_existe/corrida.log";
        testing::internal::CaptureStderr();
        int codigo = -1;
        try {
            c.escribe();
        } catch (const Rutinas::Fin_Programa& fin) {
            codigo = fin.codigo;
        }
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(codigo, Rutinas::Salida_Log_Inaccesible);
        EXPECT_NE(error.find("No se pudo escribir el registro de la corrida no_existe/corrida.log"), std::string::npos)
            << error;
        EXPECT_NE(error.find("Cobro 7 aplicado"), std::string::npos) << error;
        if (c.errores_escribible) {
            const std::string errores = Lee(En("Dorvan.LOG"));
            EXPECT_NE(errores.find("No se pudo escribir el registro de la corrida"), std::string::npos) << errores;
            EXPECT_NE(errores.find("Cobro 7 aplicado"), std::string::npos) << errores;
        }
        Sesion::Corrida_Importacion = false;
    }
    std::filesystem::remove_all(En("Dorvan.LOG"));
}

TEST_F(Registro, FatalNumbersWriteTheClosingRecordAndEndTheProgram) {
    for (int32_t numero : {9001, 9002, 9003}) {
        std::filesystem::remove(En("x.log"));
        Sesion::Procedimiento_Actual = "Registra_Cobros";
        Rutinas::Err().Set(numero, "Caja no abierta", "Dorvan");
        try {
            Rutinas::Registra_Log(numero, "Caja no abierta");
            ADD_FAILURE() << "the program should have ended on " << numero;
        } catch (const Rutinas::Fin_Programa&) {
        }
        auto lineas = Lineas(En("x.log"));
        ASSERT_EQ(lineas.size(), 2u) << numero;
        EXPECT_EQ(lineas[0], "05/03/2026,09:07:03 MSG:Caja no abierta MOD:Registra_Cobros");
        EXPECT_EQ(lineas[1], "\"05/03 09:07:03 MSG: Se ha cerrado la aplicación  Caja no abierta\"");
    }
}

// In an import run a connection the provider lost and that cannot be opened
// again ends the run with its own code, after the closing record, with the
// stop line and the reason on standard error.
TEST_F(Registro, ALostConnectionEndsAnImportRunWithItsOwnCode) {
    Sesion::Corrida_Importacion = true;
    Sesion::Procedimiento_Actual = "Registra_Cobros";
    Sesion::Cadena_Conexion = "Provider=SQLOLEDB.1;User ID=nadie;Password=x;Initial Catalog=Dorvan;Data Source=NOEXISTE";
    Rutinas::Err().Set(vb::err::AdoGeneric, "Communication link failure", "Microsoft OLE DB Provider for SQL Server");
    testing::internal::CaptureStderr();
    int codigo = -1;
    try {
        Rutinas::Registra_Log(vb::err::AdoGeneric, "enlace caído");
    } catch (const Rutinas::Fin_Programa& fin) {
        codigo = fin.codigo;
    }
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(codigo, Rutinas::Salida_Conexion_Perdida);
    const auto lineas = Lineas(En("x.log"));
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0], "05/03/2026,09:07:03 MSG:enlace caído MOD:Registra_Cobros");
    EXPECT_EQ(lineas[1].find("\"05/03 09:07:03 MSG: Se ha cerrado la aplicación"), 0u) << lineas[1];
    EXPECT_NE(lineas[2].find("MSG:Trasvolet --> Se detuvo la ejecución debido a este error: Se perdió la conexión con "
                             "la base de datos"),
              std::string::npos)
        << lineas[2];
    EXPECT_EQ(error.rfind("dorvan: Se perdió la conexión con la base de datos", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), error.size() - 1);
    Sesion::Corrida_Importacion = false;
    Sesion::Cadena_Conexion.clear();
}

TEST_F(Registro, GenericProviderErrorWithoutConnectionStringOnlyWritesTheLine) {
    Rutinas::Registra_Log(vb::err::AdoGeneric, "enlace caído");
    EXPECT_EQ(Lineas(En("x.log")).size(), 1u);
}

TEST_F(Registro, ErrorLogRecordForms) {
    Sesion::Nombre_Usuario = "Ana Pérez";
    Rutinas::Err().Set(13, "Type mismatch", "Dorvan");
    // No window, no procedure: the record's line stays open for the next one.
    Rutinas::Registra_Log_ErrorLocal(13, "Type mismatch");
    Sesion::Procedimiento_Actual = "Cliente_Busca";
    Rutinas::Registra_Log_ErrorLocal(-2147217900, "Sintaxis");
    EXPECT_EQ(Lineas(En("Dorvan.LOG")),
              std::vector<std::string>{
                  "\"05/03/2026\",\"09:07:03\",13,\"Type mismatch\",\"Ana Pérez\",\"Dorvan\","
                  "\"05/03/2026\",\"09:07:03\",-2147217900,\"Sintaxis\",\"Ana Pérez\",\"Dorvan\",\"Cliente_Busca\""});
}

class Ventana : public forms::Form {
public:
    Ventana() : forms::Form("Fgeclie") { Caption("Clientes"); }
};

TEST_F(Registro, ErrorLogWithAnActiveWindowPutsTheProcedureOnItsOwnLine) {
    Ventana f;
    f.Show();
    Sesion::Procedimiento_Actual = "Cliente_Registra";
    Rutinas::Err().Set(3022, "Duplicate", "DAO");
    Rutinas::Registra_Log_ErrorLocal(3022, "Duplicate");
    EXPECT_EQ(Lineas(En("Dorvan.LOG")),
              (std::vector<std::string>{"\"05/03/2026\",\"09:07:03\",3022,\"Duplicate\",\"\",\"DAO\",\"Clientes\"",
                                        "\"Cliente_Registra\""}));
    forms::Unload(f);
}

TEST_F(Registro, ErrorLogWithoutServerUsesTheWorkstationClock) {
    // No connection at all: the server's clock cannot be asked.
    Rutinas::Registra_Log_Error(5, "Invalid procedure call");
    auto lineas = Lineas(En("Dorvan.LOG"));
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].rfind("\"05/03/2026\",\"09:07:03\",5,\"Invalid procedure call\"", 0), 0u);
}

TEST_F(Registro, ErrorLogKeepsTheCurrentErrorsTextWhileAskingTheServersClock) {
    // The handler passes the current error's own text; asking for the server's
    // clock replaces that error for a while, so the text must outlive it.
    const std::string largo = "No se pudo abrir el archivo de cobros del cobrador 07 en la carpeta de descarga";
    Rutinas::Err().Set(53, largo, "Dorvan");
    Rutinas::Registra_Log_Error(53, Rutinas::Err().Description);
    auto lineas = Lineas(En("Dorvan.LOG"));
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_NE(lineas[0].find(",53,\"" + largo + "\","), std::string::npos) << lineas[0];
    EXPECT_EQ(Rutinas::Err().Description, largo);
}

bool SinContactos(Rutinas::Contactos_Mensaje&) { return true; }

std::string g_carpeta_mensajes;
bool DosContactos(Rutinas::Contactos_Mensaje& c) {
    c.Ruta_Errores = g_carpeta_mensajes + "\\";
    c.Telefono[1] = "809-555-0101";
    c.Compania[1] = "Claro";
    c.Nombre[1] = "Soporte";
    c.Nombre_Mail[0] = "Sistemas";
    c.Mail[0] = "sistemas@coop.do";
    c.Telefono[2] = "   ";  // a blank number is no contact
    return true;
}

TEST_F(Registro, MessageFileWithoutContactsGetsOnlyTheEmptyLine) {
    Rutinas::Establece_Lector_Contactos(&SinContactos);
    Sesion::Contador_Mensajes = 1;
    std::string texto = "Sin caja";
    Rutinas::Registra_Mensaje(texto);
    EXPECT_EQ(texto, "[01]: Sin caja");
    EXPECT_EQ(Lee(En("03050907.MEN")), "\r\n");
}

TEST_F(Registro, MessagesOfOneMinuteShareAFileOneRecordPerContact) {
    g_carpeta_mensajes = env.raiz + "/mensajes";
    std::filesystem::create_directories(g_carpeta_mensajes);
    Rutinas::Establece_Lector_Contactos(&DosContactos);
    for (int32_t n : {7, 8}) {
        Sesion::Contador_Mensajes = n;
        std::string texto = "Préstamo " + std::to_string(n);
        Rutinas::Registra_Mensaje(texto);
    }
    EXPECT_EQ(Lineas(g_carpeta_mensajes + "/03050907.MEN"),
              (std::vector<std::string>{
                  "\"05/03/2026 09:07:03\",7,\"809-555-0101\",\"Claro\",\"Soporte\",\"[07]: Préstamo 7\"",
                  "\"05/03/2026 09:07:03\",7,\"sistemas@coop.do\",\"MAIL\",\"Sistemas\",\"[07]: Préstamo 7\"",
                  "",
                  "\"05/03/2026 09:07:03\",8,\"809-555-0101\",\"Claro\",\"Soporte\",\"[08]: Préstamo 8\"",
                  "\"05/03/2026 09:07:03\",8,\"sistemas@coop.do\",\"MAIL\",\"Sistemas\",\"[08]: Préstamo 8\"",
                  ""}));
}

TEST_F(Registro, MessageFolderThatDoesNotExistFallsBackToTheProgramFolder) {
    g_carpeta_mensajes = env.raiz + "/no_existe";
    Rutinas::Establece_Lector_Contactos(&DosContactos);
    std::string texto = "x";
    Rutinas::Registra_Mensaje(texto);
    EXPECT_FALSE(Lee(En("03050907.MEN")).empty());
}

TEST_F(Registro, HandheldLogEntry) {
    std::string nombre;
    Rutinas::Registra_LogDiario("Cobro recibido", nombre);
    EXPECT_EQ(nombre, "ProcesoSmartPhoneImport");
    std::string propio = "Movil";
    Rutinas::Registra_LogDiario("otro", propio);
    EXPECT_EQ(Lineas(En("ProcesoSmartPhoneImport20260305.LOG")),
              (std::vector<std::string>{"2026/03/05 09:07:03", "Cobro recibido", "---"}));
    EXPECT_EQ(Lineas(En("Movil20260305.LOG")).size(), 3u);
}

}  // namespace
