#pragma once
// The suite's module programs and tools: the module table, the starters that
// hand the session's login to a started program on its command line, the
// reading of that command line, and the tests over other programs.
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
// The institution's own program "OR_<nombre>" in the running program's folder.
void Ejecuta_Programa_Propio(std::string_view no_usado, std::string_view nombre);

// −1 when a window with that title (extended by " (<company>)" unless
// `exacto`) is open in this program; it is brought forward.
bool Activa_Ventana(std::string_view titulo, bool exacto);
std::string Titulo_Empresa(std::string_view titulo);

// −1 while the process runs; 0 for id 0 and for an ended or unknown process.
bool Proceso_Activo(int64_t proceso);

// Reads the login and password of a started module from its command line
// into Usuario_Login and Clave_Usuario; `tercero` tells a third field.
void Lee_Linea_Comando(std::string_view linea, bool& tercero);

}  // namespace LVelm
