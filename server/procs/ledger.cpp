// Ledger totals read from the entry lines, and the entries' history. The
// totals' callers hand a filter text: an entry-line view followed by its WHERE
// clause, built by the ledger class with every text value quote-doubled, or in
// parameterised form naming @CODIEMPR, @FECHTRAN, @CODISUCU and @IDENCUEN,
// which are bound here.
#include <string>

#include "engine/engine.h"
#include "procs.h"
#include "vb/convert.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

Parameter Nombrado(const char* nombre, vb::Variant v) {
    Parameter p;
    p.name = nombre;
    p.value = std::move(v);
    return p;
}

const char* const kSumas = "SELECT SUM(MONTASIE) AS NETO, SUM(CASE WHEN MONTASIE > 0 THEN MONTASIE ELSE 0 END) AS DEBI, "
                           "SUM(CASE WHEN MONTASIE < 0 THEN -MONTASIE ELSE 0 END) AS CRED FROM ";

// Only a view name and its WHERE clause are accepted as a filter.
void Valida_Filtro(ProcContext& ctx, const std::string& filtro) {
    if (filtro.find(';') != std::string::npos || filtro.find(" WHERE ") == std::string::npos)
        ctx.Fail(50000, "Filtro de líneas no válido.");
}

// (@MONT out, @DEBI out, @FILT1, @SOLBAL, @ACCEPARA, @FECHTRAN, @CODIEMPR, @CODISUCU, @IDENCUEN, @OTROFILT)
void Bala(ProcContext& ctx) {
    const std::string filtro = ctx.Param(2).value.ToString();
    Valida_Filtro(ctx, filtro);
    std::vector<Parameter> valores;
    std::string texto = filtro;
    if (!ctx.Param(4).value.IsNull() && vb::CLng(ctx.Param(4).value) == 1) {
        // Each named value becomes a positional one, in the order it appears.
        const std::pair<const char*, size_t> nombres[] = {{"@FECHTRAN", 5}, {"@CODIEMPR", 6}, {"@CODISUCU", 7},
                                                          {"@IDENCUEN", 8}};
        texto.clear();
        for (size_t i = 0; i < filtro.size();) {
            bool hallado = false;
            for (const auto& [n, k] : nombres) {
                const std::string nombre(n);
                if (filtro.compare(i, nombre.size(), nombre) == 0) {
                    texto += "?";
                    valores.push_back(Nombrado("", ctx.Param(k).value));
                    i += nombre.size();
                    hallado = true;
                    break;
                }
            }
            if (!hallado) texto += filtro[i++];
        }
    }
    const auto r = ctx.Db().Execute(std::string(kSumas) + texto, valores);
    vb::Variant neto(vb::Null), debi(vb::Null);
    if (!r.rowsets.empty() && !r.rowsets[0].rows.empty()) {
        neto = r.rowsets[0].rows[0][0];
        debi = r.rowsets[0].rows[0][1];
    }
    ctx.Param(0).value = neto;
    ctx.Param(1).value = debi;
}

// (@FILTRO, @DEBI out, @CRED out, @NETO out)
void Contabilidad_DebCre(ProcContext& ctx) {
    const std::string filtro = ctx.Param(0).value.ToString();
    Valida_Filtro(ctx, filtro);
    const auto r = ctx.Db().Execute(std::string(kSumas) + filtro);
    if (r.rowsets.empty() || r.rowsets[0].rows.empty()) return;
    ctx.Param(1).value = r.rowsets[0].rows[0][1];
    ctx.Param(2).value = r.rowsets[0].rows[0][2];
    ctx.Param(3).value = r.rowsets[0].rows[0][0];
}

// (@CODIEMPR, @CODIUSUA, @TIPOHIST, @ENTIHIST, @CODITRAN, @NOTAHIST)
// One history event, stamped with the server's time; it joins the caller's
// transaction and leaves it open.
void Historico_Registrar(ProcContext& ctx) {
    std::vector<Parameter> valores;
    for (size_t i = 0; i < 6; ++i) valores.push_back(Nombrado("", ctx.Param(i).value));
    ctx.Db().Execute(
        "INSERT INTO CO_HIST (CODIEMPR, CODIUSUA, TIPOHIST, ENTIHIST, CODITRAN, NOTAHIST, FECHHIST) "
        "VALUES (?, ?, ?, ?, ?, ?, GETDATE())",
        valores);
}

}  // namespace

void Registra_Ledger() {
    engine::RegisterProcedure("pa_bala", &Bala);
    engine::RegisterProcedure("pa_contabilidad_DebCre", &Contabilidad_DebCre);
    engine::RegisterProcedure("pa_Historico_Registrar", &Historico_Registrar);
}

}  // namespace server::procs
