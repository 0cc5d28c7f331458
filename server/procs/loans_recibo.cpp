// What the database answers for a loan receipt: the expiry date of the fiscal
// receipt sequence a number belongs to.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

// dbo.Comprobante_BuscaFechaVencimiento(company, branch, receipt): the expiry
// ("DD/MM/YYYY") of the sequence whose prefix the receipt number carries, the
// branch's own ranges first, then the company-wide row; Null when none.
vb::Variant Comprobante_BuscaFechaVencimiento(engine::Session& db, const std::vector<vb::Variant>& args) {
    if (args.size() != 3) vb::Raise(5, "Comprobante_BuscaFechaVencimiento espera tres argumentos.");
    if (args[2].IsNull() || args[2].IsEmpty()) return vb::Variant(vb::Null);
    const std::string numero = vb::Trim(Txt(args[2]));
    if (numero.empty()) return vb::Variant(vb::Null);
    static const char* const kClases[] = {"F", "D", "C", "V", "G", "P", "E", "B"};
    const int32_t sucursales[] = {Ent(args[1]), 0};
    for (int32_t sucursal : sucursales) {
        for (const char* k : kClases) {
            const std::string prefijo = std::string("COMP") + k + "NCF", vence = std::string("COMP") + k + "FVE";
            const auto filas = Filas(db,
                                     "SELECT " + prefijo + ", " + vence +
                                         " FROM A_COMFIS WHERE CODIEMPR = ? AND CODISUCU = ?",
                                     {P(vb::Variant(Ent(args[0]))), P(vb::Variant(sucursal))});
            for (const auto& f : filas) {
                const std::string p = vb::Trim(Txt(f[0]));
                if (p.empty() || numero.compare(0, p.size(), p) != 0) continue;
                if (f[1].IsNull() || !vb::IsDate(f[1])) return vb::Variant(vb::Null);
                return vb::Variant(vb::Format(vb::CDate(f[1]), "dd/mm/yyyy"));
            }
        }
        if (sucursal == 0) break;
    }
    return vb::Variant(vb::Null);
}

}  // namespace

void Registra_Loans_recibo() {
    engine::RegisterQueryFunction("Comprobante_BuscaFechaVencimiento", &Comprobante_BuscaFechaVencimiento,
                                  engine::DataType::VarChar);
}

}  // namespace server::procs
