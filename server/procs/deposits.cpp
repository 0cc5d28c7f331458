// Stored procedures of the deposit accounts: the balances of a savings account
// or a contribution certificate, from its movements and pledges, and the
// registration of one pledge or release.
//
// The balance at a date is the sum of the account's active movements up to it
// (RE and ND subtract); the part of a movement still in transit is MONTTRAN
// until FLIBTRAN; pledges (TIPOPIGN 1, releases −1) of state "A" are pledged.
// Available = balance − in transit − pledged (− committed to loans for a
// certificate), so the parts add up to the balance. No date: today.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "vb/convert.h"
#include "vb/date.h"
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

double Numero(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? 0.0 : vb::CDbl(v); }
int32_t Entero(ProcContext& ctx, size_t i) { return static_cast<int32_t>(Numero(ctx.Param(i).value)); }

// The parameter's date, or today when it carries none.
vb::Date Fecha(ProcContext& ctx, size_t i) {
    const vb::Variant& v = ctx.Param(i).value;
    if (v.IsNull() || v.IsEmpty() || !vb::IsDate(v)) return vb::DateValue(vb::Today());
    return vb::DateValue(v.ToDate());
}

double Valor(engine::Session& db, const std::string& sql, const std::vector<Parameter>& params) {
    engine::BatchResult r = db.Execute(sql, params);
    if (r.rowsets.empty() || r.rowsets[0].rows.empty()) return 0;
    return Numero(r.rowsets[0].rows[0][0]);
}

const char* kSigno = "CASE WHEN TIPOMOVI IN ('RE','ND') THEN -1 ELSE 1 END";

struct Partes {
    double total = 0, transito = 0, pignorado = 0;
};

// `tabla` AH or CE, `columna` CODIAHOR or CODICERT.
Partes Lee_Partes(engine::Session& db, const std::string& tabla, const std::string& columna, int32_t empresa,
                  int32_t cuenta, vb::Date fecha) {
    Partes p;
    const std::vector<Parameter> prm = {P(vb::Variant(empresa)), P(vb::Variant(cuenta)), P(vb::Variant(fecha))};
    p.total = Valor(db, std::string("SELECT SUM(") + kSigno + " * ISNULL(MONTMOVI, 0)) FROM " + tabla +
                            "_MOVI WHERE CODIEMPR = ? AND " + columna + " = ? AND ESTAMOVI = 'A' AND FECHMOVI <= ?",
                    prm);
    p.transito = Valor(db, std::string("SELECT SUM(") + kSigno + " * ISNULL(MONTTRAN, 0)) FROM " + tabla +
                               "_MOVI WHERE CODIEMPR = ? AND " + columna + " = ? AND ESTAMOVI = 'A' AND FECHMOVI <= ? "
                               "AND (FLIBTRAN IS NULL OR FLIBTRAN > ?)",
                       {prm[0], prm[1], prm[2], prm[2]});
    p.pignorado = Valor(db, "SELECT SUM(ISNULL(TIPOPIGN, 1) * ISNULL(MONTPIGN, 0)) FROM " + tabla + "_PIGN WHERE " +
                                columna + " = ? AND ESTAPIGN = 'A'",
                        {prm[1]});
    return p;
}

// (CODIEMPR, CODIAHOR, DISP io, TRAN io, PIGN io, FECHA, CODIPRES, SinTransito, SoloMovimientos, BalanceLiquidacion)
void Ahorro_Balance(ProcContext& ctx) {
    const Partes p = Lee_Partes(ctx.Db(), "AH", "CODIAHOR", Entero(ctx, 0), Entero(ctx, 1), Fecha(ctx, 5));
    const bool sin_transito = Entero(ctx, 7) != 0;
    const double transito = sin_transito ? 0 : p.transito;
    ctx.Param(2).value = vb::Variant(p.total - p.transito - p.pignorado);
    ctx.Param(3).value = vb::Variant(transito);
    ctx.Param(4).value = vb::Variant(p.pignorado);
}

// What the loans on the certificate hold of it: their balances, or the amount given.
double Prestamos_Certificado(engine::Session& db, int32_t empresa, int32_t certificado) {
    return Valor(db, "SELECT SUM(BALAACTU) FROM PR_PRES WHERE CODIEMPR = ? AND CODICERT = ? AND ESTAPRES = 'A' AND "
                     "BALAACTU > 0",
                 {P(vb::Variant(empresa)), P(vb::Variant(certificado))});
}

// (CODIEMPR, CODICERT, DISP, TRAN, PIGN, MPRE, FECHA, CODIPRES, RDIS, MONTCAN, SinTransito, SoloMovimientos, BALACUEN)
void Certificado(ProcContext& ctx, bool prestamos_dados) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = Entero(ctx, 0), certificado = Entero(ctx, 1);
    const Partes p = Lee_Partes(db, "CE", "CODICERT", empresa, certificado, Fecha(ctx, 6));
    const double libre = std::max(0.0, p.total - p.transito - p.pignorado);
    const double en_prestamos =
        prestamos_dados ? Numero(ctx.Param(5).value) : Prestamos_Certificado(db, empresa, certificado);
    const double comprometido = std::min(libre, std::max(0.0, en_prestamos));
    const bool sin_transito = Entero(ctx, 10) != 0;
    const double disponible = p.total - p.transito - p.pignorado - comprometido;
    ctx.Param(2).value = vb::Variant(disponible);
    ctx.Param(3).value = vb::Variant(sin_transito ? 0.0 : p.transito);
    ctx.Param(4).value = vb::Variant(p.pignorado);
    ctx.Param(5).value = vb::Variant(comprometido);
    ctx.Param(8).value = vb::Variant(disponible);
    ctx.Param(12).value = vb::Variant(p.total);
}

void Aportacion_Balance(ProcContext& ctx) { Certificado(ctx, false); }
void Aportacion_Balance2(ProcContext& ctx) { Certificado(ctx, true); }

// (CODIEMPR, CODICERT, MONTPRES io, CODIPRES)
void Aportacion_BalancePres(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = Entero(ctx, 0), certificado = Entero(ctx, 1);
    const Partes p = Lee_Partes(db, "CE", "CODICERT", empresa, certificado, vb::DateValue(vb::Today()));
    const double libre = std::max(0.0, p.total - p.transito - p.pignorado);
    ctx.Param(2).value = vb::Variant(std::min(libre, Prestamos_Certificado(db, empresa, certificado)));
}

// Daily balances of the period, as TIPCAL asks: "PR" their average, "MI" the
// lowest, anything else the balance at the end.
double Balance_Periodo(engine::Session& db, const std::string& tabla, const std::string& columna, int32_t empresa,
                       int32_t cuenta, vb::Date desde, vb::Date hasta, const std::string& tipo) {
    if (tipo != "PR" && tipo != "MI") return Lee_Partes(db, tabla, columna, empresa, cuenta, hasta).total;
    double suma = 0, minimo = 0;
    int64_t dias = 0;
    for (double s = desde.serial; s <= hasta.serial; s += 1) {
        const double b = Lee_Partes(db, tabla, columna, empresa, cuenta, vb::Date(s)).total;
        minimo = dias == 0 ? b : std::min(minimo, b);
        suma += b;
        ++dias;
    }
    if (dias == 0) return 0;
    return tipo == "PR" ? suma / static_cast<double>(dias) : minimo;
}

// (CODIEMPR, CODIAHOR, FDESDE, FHASTA, CANDIA, DIAEVA, TIPCAL, BALANC io, EVALBMNC, EVALBMND, BalanceFinPeriodo)
void Ahorro_BalanceEntreFecha(ProcContext& ctx) {
    const vb::Variant& t = ctx.Param(6).value;
    const std::string tipo = t.IsNull() || t.IsEmpty() ? std::string() : vb::CStr(t);
    ctx.Param(7).value = vb::Variant(
        Balance_Periodo(ctx.Db(), "AH", "CODIAHOR", Entero(ctx, 0), Entero(ctx, 1), Fecha(ctx, 2), Fecha(ctx, 3), tipo));
}

// (CODIEMPR, CODICERT, FDESDE, FHASTA, BALANC io, CANCEL io, rangoFechasCompleto)
void Aportacion_BalanceEntreFecha(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = Entero(ctx, 0), certificado = Entero(ctx, 1);
    ctx.Param(4).value = vb::Variant(Lee_Partes(db, "CE", "CODICERT", empresa, certificado, Fecha(ctx, 3)).total);
    engine::BatchResult r = db.Execute("SELECT ESTACERT FROM CE_CERT WHERE CODIEMPR = ? AND CODICERT = ?",
                                       {P(vb::Variant(empresa)), P(vb::Variant(certificado))});
    const bool cancelado = !r.rowsets.empty() && !r.rowsets[0].rows.empty() && !r.rowsets[0].rows[0][0].IsNull() &&
                           vb::CStr(r.rowsets[0].rows[0][0]) == "C";
    ctx.Param(5).value = vb::Variant(static_cast<int16_t>(cancelado ? 1 : 0));
}

constexpr int32_t kErrorUsuario = 50000;

bool Hay_Fila(engine::Session& db, const std::string& sql, const std::vector<Parameter>& params) {
    engine::BatchResult r = db.Execute(sql, params);
    return !r.rowsets.empty() && !r.rowsets[0].rows.empty();
}

vb::Variant Opcional(ProcContext& ctx, size_t i) {
    const vb::Variant& v = ctx.Param(i).value;
    return v.IsEmpty() ? vb::Variant(vb::Null) : v;
}

// One pledge (TIPOPIGN 1) or release (−1) of a savings account or a
// certificate: (CODIUNIC, account, CODIEMPR, CODIUSUA, FECHPIGN, MONTPIGN,
// TIPOPIGN, DESCPIGN, NOTAESTA, CODIPRES, PIGNCONT, CODIORIG, CODIACTI,
// sinCommit). A release must name a pledge of the same account that no other
// release names yet; the account's pledged balance moves with the row.
void Pignoracion_Registra(ProcContext& ctx, const std::string& tabla, const std::string& columna,
                          const std::string& cuentas) {
    engine::Session& db = ctx.Db();
    const int32_t cuenta = Entero(ctx, 1), empresa = Entero(ctx, 2);
    const double monto = Numero(ctx.Param(5).value);
    const int32_t tipo = Entero(ctx, 6) < 0 ? -1 : 1;
    const int32_t origen = Entero(ctx, 11);
    const bool sin_commit = Entero(ctx, 13) != 0;
    if (!Hay_Fila(db, "SELECT 1 FROM " + cuentas + " WHERE " + columna + " = ? AND CODIEMPR = ?",
                  {P(vb::Variant(cuenta)), P(vb::Variant(empresa))}))
        ctx.Fail(kErrorUsuario, "La cuenta de la pignoración no existe.");
    if (monto <= 0) ctx.Fail(kErrorUsuario, "El monto de la pignoración debe ser mayor de cero.");
    if (tipo < 0) {
        if (origen <= 0 || !Hay_Fila(db, "SELECT 1 FROM " + tabla + " WHERE CODIPIGN = ? AND " + columna +
                                             " = ? AND ISNULL(TIPOPIGN, 1) = 1",
                                     {P(vb::Variant(origen)), P(vb::Variant(cuenta))}))
            ctx.Fail(kErrorUsuario, "La pignoración que se desmonta no existe.");
        if (Hay_Fila(db, "SELECT 1 FROM " + tabla + " WHERE CODIORIG = ?", {P(vb::Variant(origen))}))
            ctx.Fail(kErrorUsuario, "La pignoración ya fue desmontada.");
    }
    const vb::Variant& f = ctx.Param(4).value;
    const vb::Variant fecha = vb::IsDate(f) ? vb::Variant(vb::DateValue(f.ToDate())) : vb::Variant(vb::DateValue(vb::Today()));
    db.Execute("BEGIN TRANSACTION");
    try {
        db.Execute("INSERT INTO " + tabla + " (CODIEMPR, " + columna +
                       ", FECHPIGN, ESTAPIGN, TIPOPIGN, MONTPIGN, DESCPIGN, NOTAESTA, CODIPRES, CODIORIG, CODIACTI) "
                       "VALUES (?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?)",
                   {P(vb::Variant(empresa)), P(vb::Variant(cuenta)), P(fecha), P(vb::Variant(static_cast<int16_t>(tipo))),
                    P(vb::Variant(monto)), P(Opcional(ctx, 7)), P(Opcional(ctx, 8)), P(Opcional(ctx, 9)),
                    P(origen != 0 ? vb::Variant(origen) : vb::Variant(vb::Null)), P(Opcional(ctx, 12))});
        db.Execute("UPDATE " + cuentas + " SET BALAPIGN = ISNULL(BALAPIGN, 0) + ? WHERE " + columna + " = ?",
                   {P(vb::Variant(tipo * monto)), P(vb::Variant(cuenta))});
        if (!sin_commit) db.Execute("COMMIT TRANSACTION");
    } catch (...) {
        try { db.Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); } catch (...) {}
        throw;
    }
}

void Ahorro_PignRegistra2(ProcContext& ctx) { Pignoracion_Registra(ctx, "AH_PIGN", "CODIAHOR", "AH_CUEN"); }
void Aportacion_PignRegistra2(ProcContext& ctx) { Pignoracion_Registra(ctx, "CE_PIGN", "CODICERT", "CE_CERT"); }

}  // namespace

void Registra_Deposits() {
    engine::RegisterProcedure("pa_Ahorro_Balance", &Ahorro_Balance);
    engine::RegisterProcedure("pa_Aportacion_Balance", &Aportacion_Balance);
    engine::RegisterProcedure("pa_Aportacion_Balance2", &Aportacion_Balance2);
    engine::RegisterProcedure("pa_Aportacion_BalancePres", &Aportacion_BalancePres);
    engine::RegisterProcedure("pa_Ahorro_BalanceEntreFecha", &Ahorro_BalanceEntreFecha);
    engine::RegisterProcedure("pa_Aportacion_BalanceEntreFecha", &Aportacion_BalanceEntreFecha);
    engine::RegisterProcedure("pa_Ahorro_PignRegistra2", &Ahorro_PignRegistra2);
    engine::RegisterProcedure("pa_Aportacion_PignRegistra2", &Aportacion_PignRegistra2);
}

}  // namespace server::procs
