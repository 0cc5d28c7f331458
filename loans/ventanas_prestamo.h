#pragma once
// The loan windows other areas open by name.

namespace Prestamo_Ventanas {
// Registers Fprtemp and Fprdiad by their names.
void Registra_Ventanas();
}  // namespace Prestamo_Ventanas
