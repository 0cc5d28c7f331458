// The loan windows by name.
#include "loans/ventanas_prestamo.h"

#include "loans/fprdiad.h"
#include "loans/fprtemp.h"

namespace Prestamo_Ventanas {
void Registra_Ventanas() {
    forms::Register<Fprtemp>("Fprtemp");
    forms::Register<Fprdiad>("Fprdiad");
}
}  // namespace Prestamo_Ventanas
