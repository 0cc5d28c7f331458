#pragma once
// Branch synchronisation seen from the catalogs and the ledger: the routine
// that queues a change (LVelm::Sync_Registra, in the session area) registers
// itself here at start-up, as it does with the configuration record. Saves and
// deletes call Sincroniza after the row is stored; while nobody registered the
// routine and synchronisation is on, Sincroniza raises a clear error, which
// the caller reports without undoing the stored row.
#include <cstdint>
#include <string_view>

#include "config/sincronizacion.h"

namespace vb { class Variant; }

namespace catalogs {

void Establece_Sincronizacion(config::Registra_Sincronizacion fn);  // nullptr removes it

// Does nothing while Sesion::Usa_Sincronizacion is off; otherwise queues
// (company, "NUE"/"MOD"/"BOR", table, key, keep flag false). Raises vb::Error
// when no routine was registered.
void Sincroniza(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave);

}  // namespace catalogs
