#include "catalogs/ventanas_catalogo.h"

#include "catalogs/fgegeid.h"
#include "catalogs/fgegene.h"

namespace Catalogos {

void Registra_Ventanas() {
    forms::Register<Fgegene>("Fgegene");
    forms::Register<Fgegeid>("Fgegeid");
}

}  // namespace Catalogos
