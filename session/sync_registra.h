#pragma once
// The queue of changes to replicated records (A_SYNC) that an outside process
// carries between offices. Callers test Usa_Sincronizacion themselves.
#include <cstdint>
#include <string_view>

namespace vb { class Variant; }

namespace LVelm {
// Queues (company, "NUE"/"MOD"/"BOR", table, key), merging with the pending
// entries of the record unless `mantener` (a whole child set replaced). True
// when the queue is up to date; false when the handler left "Sync_Registra".
bool Sync_Registra(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave,
                   bool mantener);
}  // namespace LVelm

namespace Inicio_Sesion {
// Hands Sync_Registra to the configuration record, which waits for it.
void Registra_Sincronizacion();
}  // namespace Inicio_Sesion
