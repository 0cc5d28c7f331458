// The amount of a savings account or a contribution certificate still in
// transit, from the cheques deposited into it, and the working days of a
// company between two dates, as database functions:
//
// dbo.DiasLabEntreFecha2(company, from, to): the days after `from` up to and
// including `to` that are not holidays of the company (AD_LIBR); negative
// when `to` comes first, Null when a date is missing. Dates as the callers
// write them, MM/DD/YYYY, or dates.
//
// dbo.Ahorro_CalculaTransito(account, date), dbo.Aportacion_CalculaTransito
// (certificate, date): the sum of the deposited cheques the supervisors' and
// the teller's lists show in transit at the date: of the day's movements,
// those held ("D") and those of state "A" whose working days since the
// deposit are still fewer than the transit days of their origin; of the
// movements moved to history, those of state "A". A released ("P") or
// annulled cheque is out of transit.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/error.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

// A date argument as the statements read it, without its time of day.
const char* kDia = "CONVERT(DATETIME, CONVERT(VARCHAR(10), ?, 101), 101)";

vb::Variant DiasLabEntreFecha2(engine::Session& db, const std::vector<vb::Variant>& args) {
    if (args.size() != 3) vb::Raise(5, "DiasLabEntreFecha2 espera la empresa y dos fechas.");
    for (const auto& a : args)
        if (a.IsNull() || a.IsEmpty()) return vb::Variant(vb::Null);
    const auto f = Filas(db,
                         std::string("SELECT DATEDIFF(day, ") + kDia + ", " + kDia +
                             ") - (SELECT COUNT(*) FROM AD_LIBR WHERE CODIEMPR = ? AND FECHLIBR > " + kDia +
                             " AND FECHLIBR <= " + kDia + ")",
                         {P(args[1]), P(args[2]), P(vb::Variant(Ent(args[0]))), P(args[1]), P(args[2])});
    return vb::Variant(static_cast<int32_t>(f.empty() ? 0 : Ent(f[0][0])));
}

// `sufijo` "" for the savings views, "2" for the certificates'; `columna` their key.
vb::Variant Transito(engine::Session& db, const std::vector<vb::Variant>& args, const std::string& sufijo,
                     const std::string& columna) {
    if (args.size() != 2) vb::Raise(5, "El cálculo del tránsito espera la cuenta y la fecha.");
    if (args[0].IsNull() || args[1].IsNull() || args[1].IsEmpty()) return vb::Variant(vb::Null);
    const vb::Variant cuenta(Ent(args[0]));
    const auto dia = Filas(db, std::string("SELECT ") + kDia, {P(args[1])});
    const vb::Variant fecha = dia.empty() ? vb::Variant(vb::Null) : dia[0][0];
    const auto del_dia = Filas(
        db,
        "SELECT SUM(ISNULL(MONTCHEQ, 0)) FROM Qcacdeo" + sufijo + " WHERE " + columna +
            " = ? AND TRANSACCION = 'DE' AND (ESTACHEQ = 'D' OR (ESTACHEQ = 'A' AND "
            "dbo.DiasLabEntreFecha2(CODIEMPR, CONVERT(VARCHAR(10), FECHMOVI, 101), ?) < ISNULL(DIASTRAN, 0)))",
        {P(cuenta), P(fecha)});
    const auto historicos = Filas(db,
                                  "SELECT SUM(ISNULL(MONTCHEQ, 0)) FROM Qcahcdeo" + sufijo + " WHERE " + columna +
                                      " = ? AND TRANSACCION = 'DE' AND ESTACHEQ = 'A'",
                                  {P(cuenta)});
    const double total = (del_dia.empty() ? 0 : Num(del_dia[0][0])) + (historicos.empty() ? 0 : Num(historicos[0][0]));
    return vb::Variant::Currency(R2(total));
}

vb::Variant Ahorro_CalculaTransito(engine::Session& db, const std::vector<vb::Variant>& args) {
    return Transito(db, args, "", "CODIAHOR");
}

vb::Variant Aportacion_CalculaTransito(engine::Session& db, const std::vector<vb::Variant>& args) {
    return Transito(db, args, "2", "CODICERT");
}

}  // namespace

void Registra_Deposits_transito() {
    engine::RegisterQueryFunction("DiasLabEntreFecha2", &DiasLabEntreFecha2, engine::DataType::Integer);
    engine::RegisterQueryFunction("Ahorro_CalculaTransito", &Ahorro_CalculaTransito, engine::DataType::Currency);
    engine::RegisterQueryFunction("Aportacion_CalculaTransito", &Aportacion_CalculaTransito, engine::DataType::Currency);
}

}  // namespace server::procs
