#include "session/ventana_modulo.h"

namespace LVelm {

Ventana_Modulo::~Ventana_Modulo() = default;

}  // namespace LVelm
