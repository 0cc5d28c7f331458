#include "customers/registro_campos.h"

#include <type_traits>

#include "ado/ado.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace Registro {

namespace {

[[noreturn]] void Nulo_Invalido() { vb::Raise(94, "Uso no válido de Null"); }

void Pone_Estricto(const Destino& d, const vb::Variant& v) {
    std::visit(
        [&](auto p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, vb::Variant>) {
                *p = v;
            } else {
                if (v.IsNull()) Nulo_Invalido();
                if constexpr (std::is_same_v<T, std::string>) *p = vb::CStr(v);
                else if constexpr (std::is_same_v<T, int16_t>) *p = vb::CInt(v);
                else if constexpr (std::is_same_v<T, int32_t>) *p = vb::CLng(v);
                else if constexpr (std::is_same_v<T, float>) *p = static_cast<float>(vb::CDbl(v));
                else *p = vb::CDbl(v);
            }
        },
        d);
}

void Pone_Numero(const Destino& d, double x) {
    std::visit(
        [&](auto p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, vb::Variant>) *p = vb::Variant(x);
            else if constexpr (std::is_same_v<T, std::string>) *p = Rutinas::Como_Texto(vb::Variant(x));
            else if constexpr (std::is_same_v<T, int16_t>) *p = vb::CInt(vb::Variant(x));
            else if constexpr (std::is_same_v<T, int32_t>) *p = vb::CLng(vb::Variant(x));
            else if constexpr (std::is_same_v<T, float>) *p = static_cast<float>(x);
            else *p = x;
        },
        d);
}

void Pone_Texto(const Destino& d, std::string t) {
    std::visit(
        [&](auto p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, vb::Variant>) *p = vb::Variant(std::move(t));
            else if constexpr (std::is_same_v<T, std::string>) *p = std::move(t);
            else Pone_Numero(d, LVelm::Valor_Numerico(vb::Variant(t)));
        },
        d);
}

}  // namespace

bool Es_Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return false;
    if (v.Type() == vb::VarType::Date) return true;
    return v.Type() == vb::VarType::String && vb::IsDate(v);
}

std::string Texto_Fecha(const vb::Variant& v) {
    if (!Es_Fecha(v)) return {};
    return vb::Format(vb::CDate(v), "dd/mm/yyyy");
}

void Limpia_Campos(Campos campos) {
    for (const Campo& c : campos) {
        std::visit(
            [&](auto p) {
                using T = std::remove_pointer_t<decltype(p)>;
                switch (c.limpia) {
                case Limpia::Conserva:
                    return;
                case Limpia::TextoA:
                    if constexpr (std::is_same_v<T, std::string>) *p = "A";
                    else if constexpr (std::is_same_v<T, vb::Variant>) *p = vb::Variant("A");
                    else *p = T{};
                    return;
                case Limpia::Cero:
                    if constexpr (std::is_same_v<T, vb::Variant>) *p = vb::Variant(int32_t{0});
                    else *p = T{};
                    return;
                case Limpia::TextoVacio:
                    if constexpr (std::is_same_v<T, vb::Variant>) *p = vb::Variant(std::string());
                    else *p = T{};
                    return;
                case Limpia::Defecto:
                    if constexpr (std::is_same_v<T, vb::Variant>) *p = vb::Variant(vb::Null);
                    else *p = T{};
                    return;
                }
            },
            c.destino);
    }
}

void Lee_Valor(const Campo& c, const vb::Variant& v) {
    switch (c.lee) {
    case Lee::Ninguna:
        return;
    case Lee::Estricto:
    case Lee::Crudo:
        Pone_Estricto(c.destino, v);
        return;
    case Lee::Dinero:
        if (v.IsNull()) Nulo_Invalido();
        Pone_Numero(c.destino, Rutinas::Redondea(vb::CDbl(v)));
        return;
    case Lee::Tasa4:
        if (v.IsNull()) Nulo_Invalido();
        Pone_Numero(c.destino, vb::Val(vb::Format(vb::CDbl(v), "0.0000")));
        return;
    case Lee::Texto:
        Pone_Texto(c.destino, LVelm::Valor_Texto(v));
        return;
    case Lee::TextoRecortado:
        Pone_Texto(c.destino, LVelm::Valor_Texto(v, true));
        return;
    case Lee::Numero:
        Pone_Numero(c.destino, LVelm::Valor_Numerico(v));
        return;
    case Lee::BanderaG:
        Pone_Numero(c.destino, LVelm::Valor_Texto(v) == "G" ? 1 : 0);
        return;
    case Lee::FechaTexto:
        if (v.IsNull() || v.IsEmpty()) return;
        Pone_Texto(c.destino, Es_Fecha(v) ? Texto_Fecha(v) : LVelm::Valor_Texto(v));
        return;
    }
}

void Lee_Campos(Campos campos, const ado::Recordset& rs, size_t& siguiente) {
    for (; siguiente < campos.size(); ++siguiente) {
        const Campo& c = campos[siguiente];
        if (!c.columna || c.lee == Lee::Ninguna) continue;
        Lee_Valor(c, rs(c.columna).Value());
    }
}

vb::Variant Valor(const Destino& d) {
    return std::visit(
        [](auto p) -> vb::Variant {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, float>) return vb::Variant(static_cast<double>(*p));
            else return vb::Variant(*p);
        },
        d);
}

}  // namespace Registro
