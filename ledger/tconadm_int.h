#pragma once
// What the administration link's own files share.
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace tconadm {

// A number read from either database (Null, empty or not a number: 0).
int32_t Entero(const vb::Variant& v);
// A date between routines (DD/MM/YYYY) as the date it names, for the other
// system's date columns; any other text as it stands.
vb::Variant Fecha(const std::string& texto);

}  // namespace tconadm
