#pragma once
// Work numbers (NUMEMAQU): drawn once per window or class from the server's
// connection number and clock, so that concurrent users never share the rows
// of a work table.
#include <cstdint>
#include <string_view>

namespace Rutinas {

// The work number; 40501 when the server cannot be reached (errors go to the
// shared handler under "Control_Maquina"; leave keeps the result so far).
int32_t Control_Maquina();
// The same number under the name "Control_Aleatorio".
int32_t Control_Aleatorio();

// The last step of the draw: the user's code written in front of the server's
// digits (only their last 9 kept) while the number stays below 2147483647,
// else the digits alone.
int32_t Numero_Trabajo(int32_t usuario, std::string_view digitos);

}  // namespace Rutinas
