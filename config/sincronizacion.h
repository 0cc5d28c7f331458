#pragma once
// Branch synchronisation seen from the configuration record. The routine that
// queues a change (LVelm::Sync_Registra, in the session area above this one)
// registers itself here at start-up; the setting families of synchronised
// tables call it after a save when Sesion::Usa_Sincronizacion is on. While
// nobody has registered it, such a save fails with a clear message before it
// writes anything.
#include <cstdint>
#include <string_view>

namespace vb { class Variant; }

namespace config {

// (company, "NUE"/"MOD"/"BOR", entity = table name, record key, keep flag) → done.
using Registra_Sincronizacion = bool (*)(int32_t empresa, std::string_view tipo, std::string_view entidad,
                                         const vb::Variant& clave, bool mantener);
void Establece_Sincronizacion(Registra_Sincronizacion fn);  // nullptr removes it

}  // namespace config
