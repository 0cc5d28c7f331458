// pa_Prestamo_RelacionSeguroCargoVerifica: what of each insurance or other
// charge of a loan is still owed on instalments outside its current spread,
// so that a rebuild that spreads a charge again from a sequence on does not
// place twice what earlier, still open instalments already carry.
//
// Parameters by position: @CODIPRES, @Segu (1: insurance), @Otro (1: other
// charges), @CODITISE and @CODIEMSE (above 0: only that charge type or
// provider), @sinCommit, @PREVISUALIZAR (1: the instalments looked at come
// first as a result of their own), @ActualizarTodas (only 0; it writes
// nothing).
//
// Per charge (CODITISE, CODIEMSE): the record of the latest charge entry of
// the loan holding it; its spread starts at CUOTINIC of the loan's active
// entry of its kind ("S" insurance, "C" other charges), else of its own entry.
// On the regular instalments before that start that are not settled, the part
// still owed of the kind (SEGUCUOT − DSEGUCUOT or OTROCUOT − DOTROCUOT) is
// shared among the charges of the kind by their amount per instalment
// (MONTSEGU): MCERPEND. CANTCUAB counts those open instalments that owe
// something of the kind, CANTCUCE the settled regular instalments of the loan.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::ProcContext;
using Filas_t = std::vector<std::vector<vb::Variant>>;


engine::ColumnInfo Columna(const char* nombre, engine::DataType tipo) {
    engine::ColumnInfo c;
    c.name = nombre;
    c.type = tipo;
    return c;
}

struct Cargo {
    std::string tipo;  // "S" or "C"
    int32_t coditise = 0, codiemse = 0, inicio = 0;
    double monto = 0;
};

void Relacion_Seguro_Cargo_Verifica(ProcContext& ctx) {
    const int32_t prestamo = Ent(ctx.Param(0).value);
    const bool segu = Ent(ctx.Param(1).value) == 1;
    const bool otro = Ent(ctx.Param(2).value) == 1;
    const int32_t coditise = Ent(ctx.Param(3).value);
    const int32_t codiemse = Ent(ctx.Param(4).value);
    const bool previsualiza = Ent(ctx.Param(6).value) == 1;
    if (ctx.ParamCount() > 7 && Ent(ctx.Param(7).value) != 0)
        ctx.Fail(50000, "La actualización de las cuotas de seguros y cargos no se hace desde esta verificación.");
    engine::Session& db = ctx.Db();
    const auto pres = P(vb::Variant(prestamo));

    // The latest record of each charge, with the start of its kind's spread.
    std::map<std::pair<int32_t, int32_t>, Cargo> cargos;
    for (const auto& f : Filas(db,
                               "SELECT ISNULL(H.TIPOREGI, 'C'), S.CODITISE, S.CODIEMSE, S.MONTSEGU, "
                               "ISNULL((SELECT TOP 1 A.CUOTINIC FROM PR_PRHS A WHERE A.CODIPRES = H.CODIPRES AND "
                               "ISNULL(A.TIPOREGI, 'C') = ISNULL(H.TIPOREGI, 'C') AND A.ESTAHISE = 'A' ORDER BY "
                               "A.CODIHISE DESC), ISNULL(H.CUOTINIC, 0)) FROM PR_PRSE S INNER JOIN PR_PRHS H ON "
                               "H.CODIHISE = S.CODIHISE WHERE H.CODIPRES = ? ORDER BY S.CODIHISE, S.CINTPUB",
                               {pres})) {
        Cargo c;
        c.tipo = Txt(f[0]) == "S" ? "S" : "C";
        if ((c.tipo == "S" && !segu) || (c.tipo == "C" && !otro)) continue;
        c.coditise = Ent(f[1]);
        c.codiemse = Ent(f[2]);
        if ((coditise > 0 && c.coditise != coditise) || (codiemse > 0 && c.codiemse != codiemse)) continue;
        c.monto = Num(f[3]);
        c.inicio = Ent(f[4]);
        cargos[{c.coditise, c.codiemse}] = c;  // a later entry replaces an earlier one
    }

    const Filas_t cuotas = Filas(db,
                                 "SELECT CODICUOT, SECUPAGO, ESTACUOT, ISNULL(SEGUCUOT,0) - ISNULL(DSEGUCUOT,0), "
                                 "ISNULL(OTROCUOT,0) - ISNULL(DOTROCUOT,0) FROM PR_PRTA WHERE CODIPRES = ? AND "
                                 "ISNULL(TIPOCUOT, 'P') <> 'A' ORDER BY SECUPAGO",
                                 {pres});
    int32_t saldadas = 0;
    for (const auto& c : cuotas)
        if (Txt(c[2]) == "C") ++saldadas;

    engine::RowSet vistas;
    vistas.columns = {Columna("CODICUOT", engine::DataType::Integer), Columna("SECUPAGO", engine::DataType::Integer),
                      Columna("ESTACUOT", engine::DataType::VarChar), Columna("TIPOREGI", engine::DataType::VarChar),
                      Columna("MONTPEND", engine::DataType::Double)};
    // Owed of each kind before each start, and the open instalments owing it.
    std::map<std::pair<std::string, int32_t>, std::pair<double, int32_t>> pendiente;
    for (const auto& [clave, c] : cargos) {
        if (pendiente.count({c.tipo, c.inicio})) continue;  // one look per kind and start
        auto& p = pendiente[{c.tipo, c.inicio}];
        for (const auto& q : cuotas) {
            if (Txt(q[2]) == "C" || Ent(q[1]) >= c.inicio) continue;
            const double debe = R2(Num(q[c.tipo == "S" ? 3 : 4]));
            if (debe <= 0) continue;
            p.first = R2(p.first + debe);
            ++p.second;
            vistas.rows.push_back({q[0], q[1], q[2], vb::Variant(c.tipo), vb::Variant(debe)});
        }
    }
    std::map<std::pair<std::string, int32_t>, double> suma_montos;
    for (const auto& [clave, c] : cargos) suma_montos[{c.tipo, c.inicio}] += c.monto;

    engine::RowSet resumen;
    resumen.columns = {Columna("CODITISE", engine::DataType::Integer), Columna("CODIEMSE", engine::DataType::Integer),
                       Columna("TIPOREGI", engine::DataType::VarChar), Columna("MCERPEND", engine::DataType::Double),
                       Columna("CANTCUAB", engine::DataType::Integer), Columna("CANTCUCE", engine::DataType::Integer)};
    std::map<std::pair<std::string, int32_t>, int32_t> cuantos;
    for (const auto& [clave, c] : cargos) ++cuantos[{c.tipo, c.inicio}];
    for (const auto& [clave, c] : cargos) {
        const auto k = std::make_pair(c.tipo, c.inicio);
        const auto& p = pendiente[k];
        const double total = suma_montos[k];
        const double parte = total > 0 ? c.monto / total : 1.0 / cuantos[k];
        resumen.rows.push_back({vb::Variant(c.coditise), vb::Variant(c.codiemse), vb::Variant(c.tipo),
                                vb::Variant(R2(p.first * parte)), vb::Variant(p.second), vb::Variant(saldadas)});
    }
    if (previsualiza) ctx.AddRowSet(std::move(vistas));
    ctx.AddRowSet(std::move(resumen));
}

}  // namespace

void Registra_Loans_cargos() {
    engine::RegisterProcedure("pa_Prestamo_RelacionSeguroCargoVerifica", &Relacion_Seguro_Cargo_Verifica);
}

}  // namespace server::procs
