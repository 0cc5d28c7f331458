// Joints to families built with their own areas. Each method here answers
// through the shared handler with a clear message until its family replaces
// it (the family's file then defines it and this definition goes away).
#include "config/tconcon.h"

#include "core/errors/maneja_error.h"
#include "vb/error.h"

bool TConCon::Config_Emp_Busca(int32_t& /*empresa*/) {
    return Rutinas::Protege("Config_Emp_Busca", [] {
        vb::Raise(vb::err::InvalidCall, "La configuración de la empresa (AD_CONF) aún no puede cargarse", "TConCon");
    });
}
