// Deferred income of loans: pa_prestamo_ingresoDiferido.
// Option 1 opens the loan's deferred-income records from the deductions of
// its application (@CODISOLI, PR_SODE) whose type spreads them over deferred
// accounts (PR_TIDC rows): one record per deduction, pending in full; a type
// the loan already has a record of is not opened twice.
// Option 2 records the movements staged in TPRIDMO under a work number as
// movements of the activity (PR_IDMO) and moves each record's pending amount
// by them: a recognition lowers it (closing the record at 0), a staged
// reversal (negative) raises it and reopens the record.
// Other options fail with a message saying so.
#include <string>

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

// (@CUALOPCI, @CODIPRES, @CODISOLI, @CANTCUOT, @NUMEMAQU, @FECHMOVI, @CODIACTI, @CODICAMB)
void Prestamo_IngresoDiferido(ProcContext& ctx) {
    const vb::Variant opcion = ctx.Param(0).value;
    const long cual = opcion.IsNull() || opcion.IsEmpty() ? 0 : vb::CLng(opcion);
    if (cual == 1) {
        const vb::Variant prestamo = ctx.Param(1).value;
        const vb::Variant solicitud = ctx.Param(2).value;
        if (prestamo.IsNull() || prestamo.IsEmpty() || solicitud.IsNull() || solicitud.IsEmpty())
            ctx.Fail(50000, "Faltan el préstamo o la solicitud del ingreso diferido.");
        ctx.Db().Execute("INSERT INTO PR_INDE (CODIPRES, CODITIDE, MONTDIFE, MONTPEND, ESTAINDE) SELECT ?, D.CODITIDE, "
                         "ROUND(D.MONTDESE, 2), ROUND(D.MONTDESE, 2), 'A' FROM PR_SODE D WHERE D.CODISOLI = ? AND "
                         "ISNULL(D.MONTDESE, 0) > 0 AND EXISTS (SELECT 1 FROM PR_TIDC C WHERE C.CODITIDE = "
                         "D.CODITIDE) AND NOT EXISTS (SELECT 1 FROM PR_INDE I WHERE I.CODIPRES = ? AND I.CODITIDE = "
                         "D.CODITIDE)",
                         {P(prestamo), P(solicitud), P(prestamo)});
        return;
    }
    if (cual != 2)
        ctx.Fail(50000, "Opción de ingreso diferido no disponible: " + (opcion.IsNull() ? std::string("nula") : opcion.ToString()));
    const vb::Variant numemaqu = ctx.Param(4).value;
    const vb::Variant fecha = ctx.Param(5).value;
    const vb::Variant actividad = ctx.Param(6).value;
    engine::Session& db = ctx.Db();
    db.Execute("INSERT INTO PR_IDMO (CODIINDE, CODIACTI, MONTMOVI, MONTPEND, CUOTCANC, CUENDEBI, CUENCRED, ESTAIDMO, "
               "FECHMOVI, FECHSERV, ESCASTIG) SELECT T.CODIINDE, ?, T.MONTMOVI, "
               "CASE WHEN I.MONTPEND - T.MONTMOVI > 0 THEN I.MONTPEND - T.MONTMOVI ELSE 0 END, T.CUOTCANC, T.COCUENDB, "
               "T.COCUENCR, 'A', ?, GETDATE(), 0 FROM TPRIDMO T INNER JOIN PR_INDE I ON I.CODIINDE = T.CODIINDE "
               "WHERE T.NUMEMAQU = ?",
               {P(actividad), P(fecha), P(numemaqu)});
    db.Execute("UPDATE I SET MONTPEND = CASE WHEN I.MONTPEND - T.MONTMOVI > 0 THEN I.MONTPEND - T.MONTMOVI ELSE 0 END "
               "FROM PR_INDE I INNER JOIN TPRIDMO T ON T.CODIINDE = I.CODIINDE WHERE T.NUMEMAQU = ?",
               {P(numemaqu)});
    db.Execute("UPDATE PR_INDE SET ESTAINDE = CASE WHEN MONTPEND <= 0 THEN 'C' ELSE 'A' END WHERE CODIINDE IN "
               "(SELECT CODIINDE FROM TPRIDMO WHERE NUMEMAQU = ?)",
               {P(numemaqu)});
}

}  // namespace

void Registra_Loans_diferido() {
    engine::RegisterProcedure("pa_prestamo_ingresoDiferido", &Prestamo_IngresoDiferido);
}

}  // namespace server::procs
