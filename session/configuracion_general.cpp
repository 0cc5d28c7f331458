#include "session/configuracion_general.h"

#include "config/tconcon.h"
#include "core/data/sesion.h"

namespace Inicio_Sesion {

bool Aplica_Configuracion_General() {
    TConCon con;
    TConCon::Config_General g;
    bool ok = con.Config_Gen_Busca(g);
    Sesion::Tipo_Sistema = g.TIPOSIST;
    Sesion::Salva_Imagen = g.SALVIMAG;
    Sesion::Minutos_Inactividad = g.MINUINAC;
    Sesion::Usa_Sincronizacion = g.DATASYNC == 1;
    Sesion::Cierre_Diario_Activo = g.BOCIEDIA == 1;
    Sesion::Cuentas_Por_Sucursal = g.CUENDESU == 1;
    return ok;
}

}  // namespace Inicio_Sesion
