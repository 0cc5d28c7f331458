#include "server/server.h"

#include <mutex>

#include "procs.h"

namespace server {

// Static libraries drop object files nobody references, so registration is an
// explicit call of each area's function (declared in procs.h) rather than
// static initialisers. Each area file adds its call here.
void RegisterProcedures() {
    static std::once_flag once;
    std::call_once(once, [] {
    });
}

}  // namespace server
