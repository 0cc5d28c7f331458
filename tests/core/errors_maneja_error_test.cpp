// The shared error handler, the leave/retry helper and the messages: what a
// user is asked, what an unattended run writes, and what the routine is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/registro.h"
#include "core/errors/mensajes.h"
#include "data_entorno.h"
#include "forms/constants.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/date.h"
#include "vb/error.h"

namespace {

using prueba::Lee;
using prueba::Lineas;

[[noreturn]] void FinDePrueba(int codigo) { throw Rutinas::Fin_Programa{codigo}; }

class Manejo : public ::testing::Test {
protected:
    void SetUp() override {
        vb::SetClock(vb::Date(vb::DateSerial(2026, 3, 5).serial + vb::TimeSerial(9, 7, 3).serial));
        Rutinas::Establece_Fin_Programa(&FinDePrueba);
    }
    void TearDown() override { vb::SetClock(std::nullopt); }
    std::string En(const std::string& nombre) { return env.programa + "/" + nombre; }
    prueba::Entorno env{false};
};

struct CasoInteractivo {
    int32_t numero;
    const char* descripcion;
    int16_t respuesta;
    bool sale;
    const char* caja;
    bool al_log_de_errores;
};

TEST_F(Manejo, InteractiveBoxAndAnswer) {
    const CasoInteractivo casos[] = {
        {53, "File not found", forms::vbYes, true, " 53  -  Falta archivo o esta bloqueado.\r  Cancelar ?", false},
        {53, "File not found", forms::vbNo, false, " 53  -  Falta archivo o esta bloqueado.\r  Cancelar ?", false},
        // 3022 always leaves, 3260 always retries, whatever the user chose.
        {3022, "dup", forms::vbNo, true, " 3022  -  Usuario en sección Crítica. Trate de nuevo.\r  Cancelar ?", false},
        {3260, "locked", forms::vbYes, false,
         " 3260  -  Usuario ha modificado este registro. Trate de nuevo.\r  Cancelar ?", false},
        {-2147217871, "Timeout expired", forms::vbYes, true,
         "-2147217871  -  Servidor de base de datos no ha podido procesar operación. Intentelo de nuevo\r  Cancelar ?",
         false},
        // Unexpected, with no server errors pending: "Aviso (...)" and the error log.
        {999, "Algo falló", forms::vbNo, false, " 999  -  Aviso (Algo falló Modulo).\r  Cancelar ?", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        std::filesystem::remove(En("Dorvan.LOG"));
        forms::ClearShownMessages();
        auto& usuario = env.Usuario();
        usuario.answer(c.respuesta);
        Rutinas::Err().Set(c.numero, c.descripcion, "Modulo");
        EXPECT_EQ(Rutinas::Maneja_Error(c.numero), c.sale);
        ASSERT_EQ(forms::ShownMessages().size(), 1u);
        const forms::Message& m = forms::ShownMessages()[0];
        EXPECT_EQ(m.Prompt, c.caja);
        EXPECT_EQ(m.Title, "Condición Excepcional");
        EXPECT_EQ(m.Buttons, forms::vbYesNo + forms::vbCritical + forms::vbDefaultButton1);
        EXPECT_EQ(std::filesystem::exists(En("Dorvan.LOG")), c.al_log_de_errores);
    }
    auto log = Lineas(En("Dorvan.LOG"));
    ASSERT_EQ(log.size(), 1u);  // open line: no window, no procedure
    EXPECT_NE(log[0].find("999,\"Algo falló\""), std::string::npos);
}

TEST_F(Manejo, NothingToSayForZeroAnd20000) {
    env.Usuario();
    Sesion::Corrida_Importacion = true;
    for (int32_t n : {0, 20000}) EXPECT_TRUE(Rutinas::Maneja_Error(n));
    Sesion::Corrida_Importacion = false;
    for (int32_t n : {0, 20000}) EXPECT_TRUE(Rutinas::Maneja_Error(n));
    EXPECT_TRUE(forms::ShownMessages().empty());
    EXPECT_TRUE(std::filesystem::is_empty(env.programa));
}

TEST_F(Manejo, ImportRunWritesTheRunLogAndLeaves) {
    Sesion::Corrida_Importacion = true;
    Sesion::Archivo_Log_Corrida = "corrida.log";
    Sesion::Procedimiento_Actual = "Cobro_Registra";
    Rutinas::Err().Set(53, "File not found", "Dorvan");
    EXPECT_TRUE(Rutinas::Maneja_Error(53));
    EXPECT_TRUE(forms::ShownMessages().empty());
    EXPECT_EQ(Lineas(En("corrida.log")),
              std::vector<std::string>{"05/03/2026,09:07:03 MSG:Falta archivo o esta bloqueado. (error número 53) "
                                       "MOD:Cobro_Registra"});
}

TEST_F(Manejo, RunEndingErrorInsideAProtectedRoutineEndsTheProgram) {
    Sesion::Corrida_Importacion = true;
    int pasadas = 0;
    EXPECT_THROW(Rutinas::Protege("Caja_Abre",
                                  [&] {
                                      ++pasadas;
                                      vb::Raise(9002, "La caja del cobrador no existe", "Fcamenu");
                                  }),
                 Rutinas::Fin_Programa);
    EXPECT_EQ(pasadas, 1);
    EXPECT_EQ(Lineas(En("x.log")),
              (std::vector<std::string>{"05/03/2026,09:07:03 MSG:Aviso (La caja del cobrador no existe Fcamenu). (error "
                                        "número 9002) MOD:Caja_Abre",
                                        "\"05/03 09:07:03 MSG: Se ha cerrado la aplicación  La caja del cobrador no existe\"",
                                        "05/03/2026,09:07:03 MSG:Trasvolet --> Se detuvo la ejecución debido a este error: "
                                        "La caja del cobrador no existe MOD:Caja_Abre"}));
}

// A lock another session held past the run's wait ends an import run at
// once, with the lock's exit code, the stop line and the reason on standard
// error; other automatic processes only record it.
TEST_F(Manejo, ALockTimeoutStopsAnImportRunAsBusy) {
    Sesion::Corrida_Importacion = true;
    testing::internal::CaptureStderr();
    int codigo = -1;
    try {
        Rutinas::Protege("Registra_Cobros", [] { vb::Raise(vb::err::AdoTimeout, "Query timeout expired", "ADODB"); });
    } catch (const Rutinas::Fin_Programa& fin) {
        codigo = fin.codigo;
    }
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(codigo, Rutinas::Salida_Base_Ocupada);
    const auto lineas = Lineas(En("x.log"));
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0], "05/03/2026,09:07:03 MSG:Servidor de base de datos no ha podido procesar operación. Intentelo "
                         "de nuevo (error número -2147217871) MOD:Registra_Cobros");
    EXPECT_NE(lineas[1].find("MSG:Trasvolet --> Se detuvo la ejecución debido a este error: La base de datos está "
                             "ocupada"),
              std::string::npos)
        << lineas[1];
    EXPECT_EQ(error.rfind("dorvan: La base de datos está ocupada", 0), 0u) << error;
}

TEST_F(Manejo, AutomaticProcessWritesAMessageFile) {
    Sesion::Proceso_Automatico = true;
    Rutinas::Err().Set(61, "Disk full", "Dorvan");
    EXPECT_TRUE(Rutinas::Maneja_Error(61));
    EXPECT_EQ(Sesion::Contador_Mensajes, 1);
    EXPECT_EQ(Lee(En("03050907.MEN")), "\r\n");  // no contacts configured
    EXPECT_TRUE(forms::ShownMessages().empty());
}

TEST_F(Manejo, UnattendedRetryOf3260IsBounded) {
    Sesion::Corrida_Importacion = true;
    int pasadas = 0;
    bool ok = Rutinas::Protege("Cuenta_Actualiza", [&] {
        ++pasadas;
        vb::Raise(3260, "Record locked");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(pasadas, Rutinas::Reintentos_3260_Desatendido + 1);
    EXPECT_EQ(Lineas(En("x.log")).size(), static_cast<size_t>(pasadas));
}

TEST_F(Manejo, ProtegeRetriesTheStepTheUserAsksFor) {
    auto& usuario = env.Usuario();
    usuario.answer(forms::vbNo);  // retry
    int pasadas = 0, limpiezas = 0;
    bool ok = Rutinas::Protege(
        "Cliente_Busca",
        [&] {
            if (++pasadas == 1) vb::Raise(53);
        },
        [&] { ++limpiezas; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(pasadas, 2);
    EXPECT_EQ(limpiezas, 1);
    EXPECT_EQ(Sesion::Procedimiento_Actual, "Cliente_Busca");
}

TEST_F(Manejo, ProtegeLeavesWhenTheUserSaysSo) {
    env.Usuario().answer(forms::vbYes);
    int pasadas = 0;
    int resultado = 7;  // what the routine reached before failing stays
    bool ok = Rutinas::Protege("Cliente_Busca", [&] {
        ++pasadas;
        resultado = 8;
        Sesion::Procedimiento_Actual = "Otra_Rutina";  // a callee recorded its own name
        throw std::runtime_error("roto");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(pasadas, 1);
    EXPECT_EQ(resultado, 8);
    EXPECT_EQ(Sesion::Procedimiento_Actual, "Cliente_Busca");
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_EQ(forms::ShownMessages()[0].Prompt, " 5  -  Aviso (roto Dorvan).\r  Cancelar ?");
}

TEST_F(Manejo, ProtegeBoundsRetriesEvenWhenAlwaysAskedTo) {
    auto& usuario = env.Usuario();
    for (int i = 0; i < Rutinas::Reintentos_Maximos; ++i) usuario.answer(forms::vbYes);
    int pasadas = 0;
    EXPECT_FALSE(Rutinas::Protege("Saldo_Actualiza", [&] {
        ++pasadas;
        vb::Raise(3260);  // interactive 3260 always answers retry
    }));
    EXPECT_EQ(pasadas, Rutinas::Reintentos_Maximos);
}

TEST_F(Manejo, FilterDealsWithItsOwnErrors) {
    env.Usuario();
    int32_t visto = 0;
    EXPECT_FALSE(Rutinas::Protege(
        "Conecta", [] { vb::Raise(vb::err::AdoLoginFailed); }, {},
        [&](int32_t n) {
            visto = n;
            return true;
        }));
    EXPECT_EQ(visto, vb::err::AdoLoginFailed);
    EXPECT_TRUE(forms::ShownMessages().empty());
}

// A failure expected to pass (another station drew the number first) repeats
// the step quietly a bounded number of times; any other failure, or the one
// after the last repeat, reaches the handler.
TEST_F(Manejo, ProtegeReintentandoRepeatsOnlyThePassingErrorAndOnlySoOften) {
    struct Caso {
        const char* descripcion;
        std::vector<int32_t> fallos;  // the error of each run in turn; past the end the run succeeds
        int veces;
        bool ok;
        int pasadas;
        size_t mensajes;
    };
    const Caso casos[] = {
        {"sin fallo", {}, 3, true, 1, 0},
        {"dos choques y luego bien", {77, 77}, 3, true, 3, 0},
        {"choques de más: al manejador", {77, 77, 77, 77}, 3, false, 4, 1},
        {"otro error: al manejador en seguida", {53}, 3, false, 1, 1},
        {"un choque, luego otro error", {77, 53}, 3, false, 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        forms::ClearShownMessages();
        env.Usuario().answer(forms::vbYes);  // leave, when asked
        int pasadas = 0;
        bool ok = Rutinas::Protege_Reintentando("Transa_Registra", c.veces, [](int32_t n) { return n == 77; }, [&] {
            size_t i = static_cast<size_t>(pasadas++);
            if (i < c.fallos.size()) vb::Raise(c.fallos[i]);
        });
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(pasadas, c.pasadas);
        EXPECT_EQ(forms::ShownMessages().size(), c.mensajes);
        if (c.ok) {
            EXPECT_EQ(Rutinas::Err().Number, 0);
        }
    }
}

TEST_F(Manejo, SinReporteForgetsOnlyItsOwnFailure) {
    Rutinas::Err().Set(53, "File not found", "Dorvan");
    EXPECT_FALSE(Rutinas::Sin_Reporte([] { vb::Raise(5); }));
    EXPECT_EQ(Rutinas::Err().Number, 53);
    EXPECT_TRUE(Rutinas::Sin_Reporte([] {}));
}

TEST_F(Manejo, InformationMessagesByMode) {
    // Interactive: a box titled "Mensaje", remembered as the last message.
    env.Usuario();
    Rutinas::Muestra_Mensaje("Cliente registrado");
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_EQ(forms::ShownMessages()[0].Title, "Mensaje");
    EXPECT_EQ(forms::ShownMessages()[0].Buttons, forms::vbInformation);
    Rutinas::Muestra_Mensaje(vb::Variant("sin caja"), true);
    EXPECT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_EQ(Sesion::Ultimo_Mensaje, "sin caja");

    // Import run without automatic mode: the run log's second line form.
    Sesion::Corrida_Importacion = true;
    Rutinas::Muestra_Mensaje("Caja abierta");
    // Handheld teller: the run log with the procedure, counted.
    Sesion::Corrida_Importacion = false;
    Sesion::Proceso_Automatico = true;
    Sesion::Modo_Caja_Movil = true;
    Sesion::Procedimiento_Actual = "Fcamenu";
    Rutinas::Muestra_Mensaje("Recibo 15");
    EXPECT_EQ(Sesion::Contador_Mensajes, 1);
    EXPECT_EQ(Lineas(En("x.log")), (std::vector<std::string>{"05/03/2026,09:07:03,Caja abierta",
                                                               "05/03/2026,09:07:03 MSG:Recibo 15 MOD:Fcamenu"}));
    // Other automatic processes: a message file.
    Sesion::Modo_Caja_Movil = false;
    Rutinas::Muestra_Mensaje("Cierre listo");
    EXPECT_EQ(Sesion::Contador_Mensajes, 2);
    EXPECT_TRUE(std::filesystem::exists(En("03050907.MEN")));
    EXPECT_EQ(forms::ShownMessages().size(), 1u);
}

class Avance : public forms::Form {
public:
    Avance() : forms::Form("Favance") {}
    forms::ListBox Lista{this, "Lista"};
};

TEST_F(Manejo, AutomaticProcessMessagesAlsoFillTheGivenList) {
    Avance f;
    Sesion::Proceso_Automatico = true;
    Rutinas::Muestra_Mensaje("Cuota 1 aplicada", false, &f.Lista);
    Sesion::Modo_Caja_Movil = true;
    Rutinas::Muestra_Mensaje("Cuota 2 aplicada", false, &f.Lista);
    ASSERT_EQ(f.Lista.ListCount(), 2);
    EXPECT_EQ(f.Lista.List(0), "Cuota 1 aplicada");
    EXPECT_EQ(f.Lista.List(1), "Cuota 2 aplicada");
    EXPECT_EQ(Lineas(En("03050907.MEN")).size(), 1u);  // the first went to a message file
    EXPECT_EQ(Lineas(En("x.log")).size(), 1u);         // the second to the run log
}

struct CasoPregunta {
    bool por_defecto_si, omitir, respuesta_omitida;
    const char* titulo;
    bool exclamacion;
    int16_t responde;  // 0: nothing asked
    bool espera;
    int32_t botones;
    const char* titulo_visto;
};

TEST_F(Manejo, QuestionsInteractive) {
    const CasoPregunta casos[] = {
        {false, false, false, "", false, forms::vbYes, true, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2,
         " Confirmación "},
        {true, false, false, "Anular", true, forms::vbNo, false,
         forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton1, "Anular"},
        {false, true, true, "", false, 0, true, 0, nullptr},
        {false, true, false, "", false, 0, false, 0, nullptr},
    };
    auto& usuario = env.Usuario();
    for (const auto& c : casos) {
        forms::ClearShownMessages();
        if (c.responde) usuario.answer(c.responde);
        EXPECT_EQ(Rutinas::Confirma_Mensaje("¿Desea grabar?", c.por_defecto_si, c.omitir, c.respuesta_omitida,
                                            c.titulo, c.exclamacion),
                  c.espera);
        if (!c.responde) {
            EXPECT_TRUE(forms::ShownMessages().empty());
            continue;
        }
        ASSERT_EQ(forms::ShownMessages().size(), 1u);
        EXPECT_EQ(forms::ShownMessages()[0].Buttons, c.botones);
        EXPECT_EQ(forms::ShownMessages()[0].Title, c.titulo_visto);
    }
}

TEST_F(Manejo, QuestionsUnattendedAreAnsweredYes) {
    for (int modo = 0; modo < 2; ++modo) {
        Sesion::Proceso_Automatico = modo == 0;
        Sesion::Corrida_Importacion = modo == 1;
        EXPECT_TRUE(Rutinas::Confirma_Mensaje("¿Seguro?", false));
    }
    EXPECT_TRUE(forms::ShownMessages().empty());
}

class Captura : public forms::Form {
public:
    Captura() : forms::Form("Fcaptura") {}
    forms::TextBox Text1{this, "Text1"};
    forms::TextBox Text2{this, "Text2"};
};

TEST_F(Manejo, LeavingAFormWithTypedData) {
    auto& usuario = env.Usuario();
    Captura f;
    f.Text1.Text("Juan");
    usuario.answer(forms::vbNo);  // "do not continue": stay
    EXPECT_TRUE(Rutinas::Confirma_Salida(f, 0));
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_EQ(forms::ShownMessages()[0].Prompt, "Se perderán los datos digitados. ¿Desea Continuar?");
    EXPECT_FALSE(Rutinas::Confirma_Salida(f, 1));  // one box, limit one: not asked
    f.Text1.Text("");
    EXPECT_FALSE(Rutinas::Confirma_Salida(f, 0));  // nothing typed
    EXPECT_EQ(forms::ShownMessages().size(), 1u);
}

TEST_F(Manejo, CustomerRegistrationFailureRecord) {
    Sesion::Nombre_Usuario = "Ana";
    env.Usuario();
    Rutinas::Registra_ErrorCliente(vb::Variant(int32_t{15}), "001123", "PEDRO PÉREZ", "00112345678", "", "",
                                   "Fgeclie");
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_EQ(forms::ShownMessages()[0].Prompt.rfind("NO SE PUEDO REGISTRAR LA INFORMACION DEL CLIENTE [001-123 PEDRO PÉREZ] FAVOR DE ", 0), 0u);
    auto lineas = Lineas(En("ERROR_REGISTRO_CLIENTE.LOG"));
    ASSERT_EQ(lineas.size(), 11u);  // no active window: no FORMULARIO line
    EXPECT_EQ(lineas[0], "\"Error al registra datos del Cliente\"");
    EXPECT_EQ(lineas[1], "\"CODIGO CLIENTE :15\"");
    EXPECT_EQ(lineas[2], "\"IDENTIFICADOR  :001-123\"");
    EXPECT_EQ(lineas[4], "\"CEDULA         :00112345678\"");
    EXPECT_EQ(lineas[5], "\"FECHA          :05/03/2026\"");
    EXPECT_EQ(lineas[7], "\"USUARIO        :Ana\"");
    EXPECT_EQ(lineas[9], "\"ORIGEN         :Fgeclie\"");
    EXPECT_EQ(lineas[10], "");
}

// ---- against the engine ----

class ManejoServidor : public ::testing::Test {
protected:
    void SetUp() override { Rutinas::Establece_Fin_Programa(&FinDePrueba); }
    std::string En(const std::string& nombre) { return env.programa + "/" + nombre; }
    prueba::Entorno env;
};

TEST_F(ManejoServidor, GenericProviderErrorDuringImportRunReconnects) {
    env.Abre_Conexiones();
    Sesion::Corrida_Importacion = true;
    TDatCon::ConDat().Close();  // the link is gone
    TDatCon::ConRep().Close();
    bool ok = Rutinas::Protege("Cobro_Registra", [] {
        vb::Raise(vb::err::AdoGeneric, "[DBNETLIB][ConnectionWrite (send()).]General network error.");
    });
    EXPECT_FALSE(ok);  // the failed statement is not repeated after the reconnection
    EXPECT_EQ(TDatCon::ConDat().State(), ado::adStateOpen);
    EXPECT_EQ(TDatCon::ConRep().State(), ado::adStateOpen);
    // The session statements ran again: dates month first.
    ado::Recordset rs = TDatCon::ConDat().Execute("SELECT DATEPART(month, CONVERT(datetime, '03/05/2026')) AS M");
    EXPECT_EQ(rs("M").Value().ToLong(), 3);
    EXPECT_EQ(Lineas(En("x.log")).size(), 1u);
}

TEST_F(ManejoServidor, FailedReconnectionEndsTheRun) {
    env.Abre_Conexiones();
    Sesion::Corrida_Importacion = true;
    Sesion::Cadena_Conexion = prueba::Cadena("Dorvan", "dorvan", "otra");
    Rutinas::Err().Set(vb::err::AdoGeneric, "enlace", "Provider");
    int codigo = -1;
    try {
        Rutinas::Maneja_Error(vb::err::AdoGeneric);
    } catch (const Rutinas::Fin_Programa& fin) {
        codigo = fin.codigo;
    }
    EXPECT_EQ(codigo, Rutinas::Salida_Conexion_Perdida);
    auto lineas = Lineas(En("x.log"));
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[1].rfind("\"", 0), 0u);
    EXPECT_NE(lineas[1].find("MSG: Se ha cerrado la aplicación  "), std::string::npos);
    EXPECT_NE(lineas[2].find("MSG:Trasvolet --> Se detuvo la ejecución debido a este error: Se perdió la conexión"),
              std::string::npos);
}

TEST_F(ManejoServidor, UnexpectedErrorWithServerErrorsCarriesTheirDetails) {
    env.Abre_Conexiones();
    auto& usuario = env.Usuario();
    usuario.answer(forms::vbYes);
    EXPECT_FALSE(Rutinas::Protege("Tabla_Lee", [] { TDatCon::ConDat().Execute("SELECT * FROM NO_EXISTE"); }));
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    const std::string& caja = forms::ShownMessages()[0].Prompt;
    EXPECT_NE(caja.find("\r( ADO Error:#"), std::string::npos);
    EXPECT_NE(caja.find(" Description:"), std::string::npos);
    EXPECT_NE(caja.find(" Source:"), std::string::npos);
    EXPECT_NE(Lee(En("Dorvan.LOG")).find("ADO Error:#"), std::string::npos);
}

TEST_F(ManejoServidor, ForeignKeyViolationShowsItsSpanishText) {
    env.Abre_Conexiones();
    ado::Connection& db = TDatCon::ConDat();
    db.Execute("CREATE TABLE GE_PADR (CODIPADR INT PRIMARY KEY)");
    db.Execute("CREATE TABLE GE_HIJO (CODIHIJO INT PRIMARY KEY, CODIPADR INT REFERENCES GE_PADR(CODIPADR))");
    db.Execute("INSERT INTO GE_PADR (CODIPADR) VALUES (1)");
    db.Execute("INSERT INTO GE_HIJO (CODIHIJO, CODIPADR) VALUES (1, 1)");
    env.Usuario().answer(forms::vbYes);
    EXPECT_FALSE(Rutinas::Protege("Padre_Borra", [&] { db.Execute("DELETE FROM GE_PADR WHERE CODIPADR = 1"); }));
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_NE(forms::ShownMessages()[0].Prompt.find(
                  "No se puede borrar  o modificar la clave de este registro.\rEste registro contiene relación con otra tabla \r("),
              std::string::npos);
}

}  // namespace
