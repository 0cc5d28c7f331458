#include "../procs/valores.h"

#include <cctype>
#include <cmath>

#include "vb/convert.h"
#include "vb/date.h"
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

vb::Variant Fecha_Movimiento(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    if (v.Type() != vb::VarType::String) return vb::Variant(v.ToDate());
    const std::string t = vb::Trim(v.ToString());
    if (t.size() < 10 || t[2] != '/' || t[5] != '/') return vb::Variant(vb::Null);
    const int d = static_cast<int>(vb::Val(t.substr(0, 2))), m = static_cast<int>(vb::Val(t.substr(3, 2))),
              y = static_cast<int>(vb::Val(t.substr(6, 4)));
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 1900) return vb::Variant(vb::Null);
    vb::Date f = vb::DateSerial(y, m, d);
    if (vb::Day(f) != d) return vb::Variant(vb::Null);
    if (t.size() >= 19) {
        const int hh = static_cast<int>(vb::Val(t.substr(11, 2))), mi = static_cast<int>(vb::Val(t.substr(14, 2))),
                  ss = static_cast<int>(vb::Val(t.substr(17, 2)));
        f = vb::Date(f.serial + vb::TimeSerial(hh, mi, ss).serial);
    }
    return vb::Variant(f);
}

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
