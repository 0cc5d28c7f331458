#pragma once
// The suite's module programs and tools: the module table, the starters that
// hand the session's login to a started program on its command line, the
// reading of that command line, and the tests over other programs.
//
// Top-level windows are the open windows of this program (the forms layer's)
// and those of the sibling programs it started: a sibling is started without
// a shell and known by its process id, and its window, titled as the starter
// searched for it, is open while that process runs.
#include <cstdint>
#include <string>
#include <string_view>

namespace LVelm {

// One row of the module table (index 0 to 23); all three empty for any
// other index, and for index 3 unless Tipo_Sistema is 1. The program file
// is an installation setting: DORVAN_MODULO_<index>, else "dorvan-" and the
// name in lower case with blanks as hyphens.
void Datos_Modulo(int32_t indice, std::string& nombre, std::string& titulo, std::string& programa);

// Starts a module program of the running program's folder with the command
// line "<login><separator><password>[<separator>1]" ("1" unless `directo`),
// or only brings its window forward when it is open. "No existe programa de
// este módulo." when the file is missing. Errors go to the handler under
// "Ejecuta_Modulo". The started program is not waited for.
void Ejecuta_Modulo(std::string_view titulo, std::string_view programa, bool directo, std::string_view separador);
void Abre_Modulo(int32_t indice, bool directo);
// As Ejecuta_Modulo for `programa` in `carpeta`: the window is searched by its
// exact title, the message is "No existe programa de este módulo.(<programa>)"
// and the command line "<login>, <password>". Errors go to the handler under
// "Ejecuta_Modulo_Carpeta".
void Ejecuta_Modulo_Carpeta(std::string_view carpeta, std::string_view programa, std::string_view titulo);
// The institution's own program "OR_<nombre>" in the running program's folder.
void Ejecuta_Programa_Propio(std::string_view no_usado, std::string_view nombre);
// The suite's audit tool: brought forward when its window is open, else
// started with "<login>,<password>". Installation settings: the program file
// DORVAN_AUDITORIA ("dorvan-auditoria") and its window title
// DORVAN_AUDITORIA_TITULO ("Auditoría.- Sistema Dorvanesco"). Errors are ignored.
void Ejecuta_Auditoria();
// The telephone-banking tool, from the teller window: brought forward when its
// window is open, else started with one argument "<server>,<company>,<branch>,
// <user code>,<login>,<password>,<cashier>,<cash box>,<closing>,<r1>,<r2>,<r3>,<r4>".
// Settings DORVAN_TELEFONO ("dorvan-telefono") and DORVAN_TELEFONO_TITULO
// ("Banca Telefónica.- Sistema Dorvanesco"). Errors are ignored.
void Ejecuta_Modulo_Telefono(int32_t empresa, int32_t sucursal, int32_t usuario, int32_t cajero, int32_t caja,
                             int32_t cierre, std::string_view reporte1, std::string_view reporte2,
                             std::string_view reporte3, std::string_view reporte4);

// The window title of the telephone-banking tool (DORVAN_TELEFONO_TITULO).
std::string Titulo_Telefono();

// −1 when a top-level window with that title (extended by " (<company>)"
// unless `exacto`; surrounding blanks removed) is open; it is brought forward.
bool Activa_Ventana(std::string_view titulo, bool exacto);
std::string Titulo_Empresa(std::string_view titulo);
// −1 when a close request was posted to the top-level window with that title
// (title handling as Activa_Ventana): a window of this program closes on the
// next turn of the event loop as if its control box were used, a sibling
// program is asked to end (SIGTERM). The caller does not wait.
bool Cierra_Ventana(std::string_view titulo, bool exacto);
// Posts a close request to every top-level window whose title holds a module's
// window title or "Cuenta x Cobrar.- Sistema Dorvanesco"; others are left alone.
void Cierra_Modulos();

// −1 while the process runs (Rutinas::Proceso_Ejecutando).
bool Proceso_Activo(int64_t proceso);

// Reads the login and password of a started module from its command line
// into Usuario_Login and Clave_Usuario; `tercero` tells a third field.
void Lee_Linea_Comando(std::string_view linea, bool& tercero);

}  // namespace LVelm
