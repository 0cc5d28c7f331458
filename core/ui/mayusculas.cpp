#include "core/ui/mayusculas.h"

#include <atomic>

namespace Rutinas {
namespace {
// The keyboard is one per workstation; a renderer may feed it from its own thread.
std::atomic<bool>& Estado() {
    static std::atomic<bool> activas{false};
    return activas;
}
}  // namespace

bool Mayusculas_Activas() { return Estado().load(); }

void Establece_Mayusculas(bool activas) { Estado().store(activas); }

void Activa_Mayusculas() {
    if (Mayusculas_Activas()) return;
    // One press of the key: it toggles, and it was off.
    Establece_Mayusculas(true);
}

}  // namespace Rutinas
