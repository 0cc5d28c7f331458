#pragma once
// Start-up services of the workstation: the per-user settings store (the last
// login name), and the reconnection of the two session connections to
// another pair of databases.
#include <string>
#include <string_view>

namespace Rutinas {
// Mode "B" reads the value under the program's key of the per-user settings
// store ("" when absent); any other mode writes `valor`. Errors are ignored.
// The store is a file under $XDG_CONFIG_HOME (or ~/.config)/dorvan; DORVAN_AJUSTES_USUARIO names another folder.
void Valor_Registro(std::string_view modo, std::string_view seccion, std::string_view clave, std::string& valor);
// The last login name (section "Otros", key "UltUsua").
void Ultimo_Usuario(std::string_view modo, std::string& valor);
// Reopens ConDat and ConRep on the given strings with Login_Base_Datos; true
// when both opened. Errors go to the handler (leave: false, retry: the step again).
bool Conecta_Bases(const std::string& principal, const std::string& reportes, std::string_view base_reportes,
                   std::string_view servidor_reportes);
}  // namespace Rutinas
