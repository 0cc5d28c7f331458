// The approval windows by name, and the investment rate check lent by the
// investment area.
#include "catalogs/autorizaciones.h"

#include "catalogs/fgenota.h"
#include "catalogs/fgesaso.h"
#include "catalogs/fgesoes.h"
#include "catalogs/fprauto_usua.h"

namespace Autorizaciones {
namespace {
Verifica_Cambio_Tasa g_verifica = nullptr;
}

void Registra_Ventanas() {
    forms::Register<Fgesaso>("Fgesaso");
    forms::Register<Fgenota>("Fgenota");
    forms::Register<Fprauto_usua>("Fprauto_usua");
    forms::Register<Fgesoes>("Fgesoes");
}

void Establece_Verifica_Cambio_Tasa(Verifica_Cambio_Tasa fn) { g_verifica = fn; }
Verifica_Cambio_Tasa Verificador_Tasa() { return g_verifica; }

}  // namespace Autorizaciones
