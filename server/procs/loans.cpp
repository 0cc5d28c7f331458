// Stored procedures of the loan area. Each runs on the caller's session,
// inside its transaction, with its parameters by position.
//
// A type-editing window edits the currency rows of a loan type (PR_TIMO) in
// the work table TPRTIMO under its work number: the first procedure copies
// the type's rows in, the second puts the staged rows back as the type's.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "vb/convert.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

Parameter P(vb::Variant v) {
    Parameter p;
    p.value = std::move(v);
    return p;
}

int32_t Entero(ProcContext& ctx, size_t i, const char* nombre) {
    const vb::Variant& v = ctx.Param(i).value;
    if (v.IsNull() || v.IsEmpty()) ctx.Fail(201, std::string("Falta el parámetro ") + nombre + ".");
    return vb::CLng(v);
}

// The currency columns of a type row, as the work table carries them too.
std::string Columnas_Moneda(engine::Session& db) {
    std::string lista;
    for (const auto& c : db.DescribeTable("PR_TIMO")) {
        if (c.name == "CODITIPO") continue;
        if (!lista.empty()) lista += ", ";
        lista += "[" + c.name + "]";
    }
    return lista;
}

// (NUMEMAQU, CODITIPO): the type's currency rows into the work table.
void Prestamo_TipoDetalleCarga(ProcContext& ctx) {
    const int32_t numemaqu = Entero(ctx, 0, "@NUMEMAQU");
    const int32_t tipo = Entero(ctx, 1, "@CODITIPO");
    engine::Session& db = ctx.Db();
    const std::string cols = Columnas_Moneda(db);
    db.Execute("DELETE FROM TPRTIMO WHERE NUMEMAQU = ?", {P(numemaqu)});
    db.Execute("INSERT INTO TPRTIMO (NUMEMAQU, CODITIPO, " + cols + ") SELECT ?, CODITIPO, " + cols +
                   " FROM PR_TIMO WHERE CODITIPO = ?",
               {P(numemaqu), P(tipo)});
}

// (NUMEMAQU, CODITIPO): the staged rows become the type's currency rows (a
// type saved for the first time takes the rows staged before it had a code).
void Prestamo_TipoDetalleRegistra(ProcContext& ctx) {
    const int32_t numemaqu = Entero(ctx, 0, "@NUMEMAQU");
    const int32_t tipo = Entero(ctx, 1, "@CODITIPO");
    engine::Session& db = ctx.Db();
    const std::string cols = Columnas_Moneda(db);
    db.Execute("DELETE FROM PR_TIMO WHERE CODITIPO = ?", {P(tipo)});
    db.Execute("INSERT INTO PR_TIMO (CODITIPO, " + cols + ") SELECT ?, " + cols +
                   " FROM TPRTIMO WHERE NUMEMAQU = ?",
               {P(tipo), P(numemaqu)});
}

}  // namespace

void Registra_Loans() {
    engine::RegisterProcedure("pa_Prestamo_TipoDetalleCarga", &Prestamo_TipoDetalleCarga);
    engine::RegisterProcedure("pa_Prestamo_TipoDetalleRegistra", &Prestamo_TipoDetalleRegistra);
}

}  // namespace server::procs
