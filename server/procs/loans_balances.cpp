// Stored procedures and functions of the loan balances at a date.
//
// A loan's balance at a date is its current balance plus the principal that
// active activities documented after the date paid (PR_DEPA). Its generated
// debt is what the flexible charges of the types that generate debt still
// owe; its additional balances are what its open additional instalments owe;
// its overdue capital at a date, the principal still owed on the open regular
// instalments due before the date.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

double Numero(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? 0.0 : vb::CDbl(v); }
int32_t Entero(ProcContext& ctx, size_t i) { return static_cast<int32_t>(Numero(ctx.Param(i).value)); }

vb::Date Fecha(ProcContext& ctx, size_t i) {
    const vb::Variant& v = ctx.Param(i).value;
    if (v.IsNull() || v.IsEmpty() || !vb::IsDate(v))
        ctx.Fail(50000, "La fecha del balance del préstamo no es válida.");
    return vb::DateValue(v.ToDate());
}


double Valor(engine::Session& db, const std::string& sql, const std::vector<Parameter>& params) {
    auto f = Filas(db, sql, params);
    return f.empty() ? 0.0 : Numero(f[0][0]);
}

// Two decimals, halves away from zero, through the decimal text of the value.
double Redondeo(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    const double v = std::strtod(buf, nullptr);
    const double r = std::floor(std::fabs(v) * 100.0 + 0.5 + 1e-9) / 100.0;
    return v < 0 ? -r : r;
}

// (CODIEMPR, CODIPRES, FECHBALA, BALARESU out)
void Prestamo_BalaFecha(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t prestamo = Entero(ctx, 1);
    const vb::Date fecha = Fecha(ctx, 2);
    auto f = Filas(db, "SELECT BALAACTU, FECHINIC FROM PR_PRES WHERE CODIPRES = ?", {P(vb::Variant(prestamo))});
    if (f.empty()) {
        ctx.Param(3).value = vb::Variant(0.0);
        return;
    }
    if (!f[0][1].IsNull() && vb::IsDate(f[0][1]) && vb::DateValue(f[0][1].ToDate()) > fecha) {
        ctx.Param(3).value = vb::Variant(0.0);  // not yet lent at that date
        return;
    }
    const double despues = Valor(db,
                                 "SELECT SUM(ISNULL(D.PAGOCAPI, 0) + ISNULL(D.PAGOCAPO, 0)) FROM PR_DEPA D INNER JOIN "
                                 "PR_ACTI A ON A.CODIACTI = D.CODIACTI WHERE D.CODIPRES = ? AND A.ESTAACTI = 'A' AND "
                                 "A.FECHDOCU > ?",
                                 {P(vb::Variant(prestamo)), P(vb::Variant(fecha))});
    ctx.Param(3).value = vb::Variant(Redondeo(Numero(f[0][0]) + despues));
}

// (CODIEMPR, CODIPRES, FECHBALA, CODIACTI, BALARESU out)
void Prestamo_BalanceDeudaGenerada(ProcContext& ctx) {
    const double saldo = Valor(ctx.Db(),
                               "SELECT SUM(BALANCE) FROM (SELECT MAX(CARG_MONTPLAN) - SUM(CARG_MONTPAGO) AS BALANCE "
                               "FROM QPRTASC_CARG WHERE CARG_CODIPRES = ? AND DEUDGENE = 1 GROUP BY CARG_CODITISE, "
                               "CARG_CODIEMSE, CARG_TIPOREGI HAVING MAX(CARG_MONTPLAN) - SUM(CARG_MONTPAGO) > 0) X",
                               {P(vb::Variant(Entero(ctx, 1)))});
    ctx.Param(4).value = vb::Variant(Redondeo(saldo));
}

// (CODIEMPR, CODIPRES, FECHBALA, BALARESU out, BALACAPA out, BALACOMI out, FILTCONC, NUMEMAQU)
// BALARESU: all the open additional instalments due by the date still owe;
// BALACAPA its principal, BALACOMI its commission.
void Prestamo_BalaAdic(ProcContext& ctx) {
    auto f = Filas(ctx.Db(),
                   "SELECT SUM(ISNULL(CAPICUOT,0) + ISNULL(CAPIOTRO,0) - ISNULL(DCAPICUOT,0) - ISNULL(DCAPIOTRO,0)), "
                   "SUM(ISNULL(ACUMINTE,0) - ISNULL(DINTECUOT,0)), SUM(ISNULL(ACUMCOMI,0) - ISNULL(DCOMICUOT,0)) "
                   "FROM PR_PRTA WHERE CODIPRES = ? AND TIPOCUOT = 'A' AND ESTACUOT <> 'C' AND FECHCUOT <= ?",
                   {P(vb::Variant(Entero(ctx, 1))), P(vb::Variant(Fecha(ctx, 2)))});
    double capital = 0, interes = 0, comision = 0;
    if (!f.empty()) {
        capital = Numero(f[0][0]);
        interes = Numero(f[0][1]);
        comision = Numero(f[0][2]);
    }
    ctx.Param(3).value = vb::Variant(Redondeo(capital + interes + comision));
    ctx.Param(4).value = vb::Variant(Redondeo(capital));
    ctx.Param(5).value = vb::Variant(Redondeo(comision));
}

// (CODIEMPR, CODIPRES, CAPIVENC io, FECHBALA)
void Prestamo_CapiVencAfecha(ProcContext& ctx) {
    const double vencido =
        Valor(ctx.Db(),
              "SELECT SUM(ISNULL(CAPICUOT,0) + ISNULL(CAPIOTRO,0) - ISNULL(DCAPICUOT,0) - ISNULL(DCAPIOTRO,0)) FROM "
              "PR_PRTA WHERE CODIPRES = ? AND TIPOCUOT <> 'A' AND ESTACUOT <> 'C' AND FECHCUOT < ?",
              {P(vb::Variant(Entero(ctx, 1))), P(vb::Variant(Fecha(ctx, 3)))});
    ctx.Param(2).value = vb::Variant(Redondeo(vencido));
}

// dbo.FNR(amount): money rounded to cents, halves away from zero; Null stays Null.
vb::Variant FNR(const std::vector<vb::Variant>& args) {
    if (args.size() != 1) vb::Raise(5, "FNR espera un argumento.");
    if (args[0].IsNull()) return vb::Variant(vb::Null);
    return vb::Variant(Redondeo(vb::CDbl(args[0])));
}

}  // namespace

void Registra_Loans_balances() {
    engine::RegisterProcedure("pa_prestamo_balafecha", &Prestamo_BalaFecha);
    engine::RegisterProcedure("pa_Prestamo_BalanceDeudaGenerada", &Prestamo_BalanceDeudaGenerada);
    engine::RegisterProcedure("pa_prestamo_balaAdic", &Prestamo_BalaAdic);
    engine::RegisterProcedure("pa_prestamo_CapiVencAfecha", &Prestamo_CapiVencAfecha);
    engine::RegisterFunction("FNR", &FNR, engine::DataType::Double);
}

}  // namespace server::procs
