#include "../procs/valores.h"

#include <cctype>
#include <cmath>

#include "vb/convert.h"
#include "vb/strings.h"

namespace server::procs {

engine::Parameter P(vb::Variant v) {
    engine::Parameter p;
    p.value = std::move(v);
    return p;
}
double Num(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return 0;
    if (v.Type() == vb::VarType::String) {
        const std::string t = vb::Trim(v.ToString());
        return t.empty() ? 0 : vb::Val(t);
    }
    return vb::CDbl(v);
}
int32_t Ent(const vb::Variant& v) { return static_cast<int32_t>(std::llround(Num(v))); }
std::string Txt(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? std::string() : vb::CStr(v); }
double R2(double x) { return std::round(x * 100.0 + (x >= 0 ? 1e-9 : -1e-9)) / 100.0; }

bool Nombre_Tabla_Valido(const std::string& nombre) {
    if (nombre.empty()) return false;
    for (char c : nombre)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

std::vector<std::vector<vb::Variant>> Filas(engine::Session& db, const std::string& sql,
                                            const std::vector<engine::Parameter>& ps) {
    auto r = db.Execute(sql, ps);
    if (r.rowsets.empty()) return {};
    return r.rowsets[0].rows;
}

void Atomico(engine::Session& db, const std::function<void()>& paso) {
    db.Execute("BEGIN TRANSACTION");
    try {
        paso();
        db.Execute("COMMIT TRANSACTION");
    } catch (...) {
        try {
            db.Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
        } catch (...) {
            // The failure that brought us here is the one to report.
        }
        throw;
    }
}

}  // namespace server::procs
