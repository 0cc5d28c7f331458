#pragma once
// Work numbers (NUMEMAQU): drawn once per window or class from the server's
// connection number and clock, so that concurrent users never share the rows
// of a work table.
#include <cstdint>

namespace Rutinas {

// The work number; 40501 when the server cannot be reached (errors go to the
// shared handler under "Control_Maquina"; leave keeps the result so far).
int32_t Control_Maquina();
// The same number under the name "Control_Aleatorio".
int32_t Control_Aleatorio();

}  // namespace Rutinas
