#pragma once
// Internal to the investment files of deposits/: what their families share.
#include <cstdint>
#include <string>

namespace vb { class Variant; }

namespace inversiones {

// One column of the row of `tabla` whose `clave` is `codigo`, under the
// shared handler as `rutina`; the change is queued for the branches when
// they are kept in step. False: no such row, or the handler left.
bool Actualiza_Columna(const char* rutina, const std::string& tabla, const std::string& clave, int32_t empresa,
                       int32_t codigo, const std::string& columna, const vb::Variant& valor);

}  // namespace inversiones
