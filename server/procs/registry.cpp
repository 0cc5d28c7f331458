#include "server/server.h"

#include <mutex>

namespace server::detail {
void RegisterAreas();  // generated from the files of server/procs
}

namespace server {

// Static libraries drop object files nobody references, so registration is an
// explicit call of each area's function rather than static initialisers.
void RegisterProcedures() {
    static std::once_flag once;
    std::call_once(once, [] { detail::RegisterAreas(); });
}

}  // namespace server
