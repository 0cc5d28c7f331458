// The collection requests' own procedure: a request processed by the
// automatic application of collections takes its new state and the activity
// that posted it. An unknown request changes nothing and is no error.
#include <string>

#include "engine/engine.h"
#include "procs.h"
#include "vb/convert.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

// (CODISCOB, @ESTASCOB, @CODIACTI, @errorDescripcion out, @sinCommit)
void Solicitud_Cobro_Actualiza(ProcContext& ctx) {
    const vb::Variant& codigo = ctx.Param(0).value;
    if (codigo.IsNull() || codigo.IsEmpty()) ctx.Fail(201, "Falta el parámetro CODISCOB.");
    const vb::Variant& estado = ctx.Param(1).value;
    const std::string letra = estado.IsNull() || estado.IsEmpty() ? std::string() : vb::Trim(vb::CStr(estado));
    if (letra.size() != 1) ctx.Fail(201, "Estado de solicitud de cobro no válido.");
    Parameter e, a, c;
    e.value = vb::Variant(letra);
    const vb::Variant& actividad = ctx.Param(2).value;
    a.value = actividad.IsNull() || actividad.IsEmpty() || vb::CLng(actividad) <= 0 ? vb::Variant(vb::Null)
                                                                                     : vb::Variant(vb::CLng(actividad));
    c.value = vb::Variant(vb::CLng(codigo));
    ctx.Db().Execute("UPDATE PR_SCOB SET ESTASCOB = ?, CODIACTI = ISNULL(?, CODIACTI) WHERE CODISCOB = ?", {e, a, c});
}

}  // namespace

void Registra_Loans_solicitudes() {
    engine::RegisterProcedure("pa_Prestamo_SolicitudCobroActualiza", &Solicitud_Cobro_Actualiza);
}

}  // namespace server::procs
