#pragma once
// The text files that record what could not be shown: the run log of an
// import run, the error log "Dorvan.LOG", the message files ".MEN" of
// automatic processes and the handheld log. Each call opens, appends and
// closes; the files are Windows-1252 on disk.
#include <cstdint>
#include <string>
#include <string_view>

namespace Rutinas {

// Appends "DD/MM/YYYY,HH:MM:SS MSG:<texto> MOD:<procedimiento>" to the run log
// (Archivo_Log_Corrida, "x.log" when empty). An empty `texto` becomes the
// current error's description (written back). On the generic provider error
// reconnects ConDat and ConRep; on 9001–9003, or a failed reconnection, writes
// the closing record and ends the program. A line that cannot be appended goes
// to "Dorvan.LOG" and standard error instead, and the program ends with
// Salida_Log_Inaccesible.
void Registra_Log(int32_t numero, std::string& texto);
void Registra_Log(int32_t numero, std::string_view texto);

// Appends "DD/MM/YYYY,HH:MM:SS,<texto>" to the run log ("x.log" when no name
// was set yet). A failure to append is handled as in Registra_Log.
void Registra_LogCorrida(std::string_view texto, std::string_view no_usado = {});

// Appends an error-log record to "Dorvan.LOG", stamped with the server's clock
// (the workstation's with the Local form). Failures are ignored.
void Registra_Log_Error(int32_t numero, std::string_view descripcion);
void Registra_Log_ErrorLocal(int32_t numero, std::string_view descripcion);

// Prefixes `texto` with "[NN]: " (Contador_Mensajes) and writes one record
// per configured contact to <RUTAERRO or program folder>/MMDDHHMM.MEN.
// Failures are ignored.
void Registra_Mensaje(std::string& texto);

// Appends a handheld-log entry to <program>/<nombre>YYYYMMDD.LOG; a blank name
// becomes "ProcesoSmartPhoneImport" (written back). Failures are ignored.
void Registra_LogDiario(std::string_view texto, std::string& nombre);
void Registra_LogDiario(std::string_view texto);

// What the message files need of the general configuration: the folder of
// the message files (RUTAERRO) and the contacts they are meant for.
struct Contactos_Mensaje {
    std::string Ruta_Errores;
    std::string Telefono[4], Compania[4], Nombre[4];  // TELECONn, COMPTELn, NOMBCONn
    std::string Nombre_Mail[2], Mail[2];              // NOCOMAIn, MAILCONn
};
// The configuration layer registers its reader of the general configuration
// (TConCon::Config_Gen_Busca); answers false when it could not read. Until one
// is registered, message files go to the program folder with no contact lines.
using LectorContactos = bool (*)(Contactos_Mensaje& contactos);
void Establece_Lector_Contactos(LectorContactos lector);

// Exit codes of the program, for the scheduler that starts the import run
// (the README's table says what each asks of the operator).
inline constexpr int Salida_Login_Rechazado = 1;
inline constexpr int Salida_Linea_Comandos = 2;
inline constexpr int Salida_Base_No_Abre = 3;
inline constexpr int Salida_Corrida_Incompleta = 4;
inline constexpr int Salida_Corrida_Detenida = 5;
inline constexpr int Salida_Log_Inaccesible = 6;
inline constexpr int Salida_Error_No_Controlado = 7;
inline constexpr int Salida_Corrida_En_Curso = 8;
inline constexpr int Salida_Base_Ocupada = 9;
inline constexpr int Salida_Dato_Desconocido = 10;
inline constexpr int Salida_Conexion_Perdida = 11;

// The stop line of an import run: "Trasvolet --> Se detuvo la ejecución
// debido a este error: " and the reason.
void Registra_Detencion(std::string_view motivo);

// Ends the program with a failure's exit code: in an import run whose run log
// is open the stop line first (with `linea`), then the one-line reason on
// standard error; a caller that reads nothing else still learns why.
[[noreturn]] void Termina_Con_Motivo(int codigo, std::string_view motivo, bool linea = true);

// Numbers other parts raise to end an import run that cannot go on.
inline constexpr int32_t Error_Fin_Corrida_1 = 9001;
inline constexpr int32_t Error_Fin_Corrida_2 = 9002;
inline constexpr int32_t Error_Fin_Corrida_3 = 9003;

}  // namespace Rutinas
