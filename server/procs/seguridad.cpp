// Stored procedures of the users and rights area. Each runs on the caller's
// session, inside its transaction, with its parameters by position.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

// pa_BuscaDesc_Columna2: TABLA, VALOR, CAMPO (in/out). The column of a rights
// table that holds a window option: the column SE_OPCI describes as that
// option, else a column named as the option itself. Only a column the table
// really has is returned, and never its key or its supervisor switch; CAMPO
// comes back Null when the option has none. A rights table that does not
// exist, or a described column the table lacks, is an error: the right cannot
// be read.
void BuscaDesc_Columna2(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const std::string tabla = vb::Trim(Txt(ctx.Param(0).value));
    const std::string opcion = vb::Trim(Txt(ctx.Param(1).value));
    ctx.Param(2).value = vb::Variant(vb::Null);
    if (!Nombre_Tabla_Valido(tabla)) ctx.Fail(kErrorUsuario, "Nombre de tabla de permisos no válido: " + tabla);
    std::vector<engine::ColumnInfo> columnas;
    try {
        columnas = db.DescribeTable(tabla);
    } catch (const vb::Error&) {
        ctx.Fail(kErrorUsuario, "No existe la tabla de permisos " + tabla);
    }
    if (opcion.empty()) return;
    Parameter t, o;
    t.value = vb::Variant(tabla);
    o.value = vb::Variant(opcion);
    std::string buscada = opcion;
    auto r = db.Execute("SELECT TOP 1 CAMPOPCI FROM SE_OPCI WHERE TABLOPCI = ? AND DESCOPCI = ?", {t, o});
    const bool descrita = !r.rowsets.empty() && !r.rowsets[0].rows.empty();
    if (descrita) buscada = vb::Trim(Txt(r.rowsets[0].rows[0][0]));
    const std::string u = vb::UCase(buscada);
    if (u != "CODICLAS" && u != "SUPEUSUA")
        for (const auto& c : columnas)
            if (vb::UCase(c.name) == u) {
                ctx.Param(2).value = vb::Variant(c.name);
                return;
            }
    if (descrita) ctx.Fail(kErrorUsuario, "La columna " + buscada + " de la opción " + opcion + " no existe en " + tabla);
}

}  // namespace

void Registra_Seguridad() { engine::RegisterProcedure("pa_BuscaDesc_Columna2", &BuscaDesc_Columna2); }

}  // namespace server::procs
