#include "core/data/columnas.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "ado/ado.h"
#include "core/data/clave_ajustes.h"
#include "core/data/conexiones.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace Columnas {

namespace {

template <class P>
using Tipo = std::remove_pointer_t<P>;

[[noreturn]] void Nulo_Invalido() { vb::Raise(vb::err::InvalidUseOfNull); }

// A number narrowed to the variable's width, with the language's rounding
// (halves to even) and its overflow error.
void Pone_Numero(const Destino& d, double x) {
    std::visit(
        [&](auto p) {
            using T = Tipo<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) *p = Rutinas::Como_Texto(vb::Variant(x));
            else if constexpr (std::is_same_v<T, int32_t>) *p = vb::CLng(vb::Variant(x));
            else if constexpr (std::is_same_v<T, int16_t>) *p = vb::CInt(vb::Variant(x));
            else if constexpr (std::is_same_v<T, float>) *p = static_cast<float>(x);
            else if constexpr (std::is_same_v<T, double>) *p = x;
            else if constexpr (std::is_same_v<T, bool>) *p = x != 0;
            else *p = vb::Variant(x);
        },
        d);
}

// The value converted directly to the variable's type; a Null into a typed
// variable raises 94, a variant takes it as it is.
void Pone_Estricto(const Destino& d, const vb::Variant& v) {
    std::visit(
        [&](auto p) {
            using T = Tipo<decltype(p)>;
            if constexpr (std::is_same_v<T, vb::Variant>) {
                *p = v;
            } else {
                if (v.IsNull()) Nulo_Invalido();
                if constexpr (std::is_same_v<T, std::string>) *p = vb::CStr(v);
                else if constexpr (std::is_same_v<T, int32_t>) *p = vb::CLng(v);
                else if constexpr (std::is_same_v<T, int16_t>) *p = vb::CInt(v);
                else if constexpr (std::is_same_v<T, float>) *p = static_cast<float>(vb::CDbl(v));
                else if constexpr (std::is_same_v<T, double>) *p = vb::CDbl(v);
                else *p = vb::CBool(v);
            }
        },
        d);
}

void Pone_Texto(const Destino& d, std::string t) {
    std::visit(
        [&](auto p) {
            using T = Tipo<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) *p = std::move(t);
            else if constexpr (std::is_same_v<T, vb::Variant>) *p = vb::Variant(std::move(t));
            else Pone_Numero(d, LVelm::Valor_Numerico(vb::Variant(t)));
        },
        d);
}

// A time written on a 12-hour clock ("05:30 PM") reads as the same time.
std::optional<vb::Date> Lee_Fecha_U_Hora(const std::string& texto) {
    std::string t = vb::Trim(texto);
    if (t.empty()) return std::nullopt;
    if (auto d = vb::ParseDate(t)) return d;
    std::string sufijo = vb::UCase(vb::Right(t, 2));
    if (sufijo != "AM" && sufijo != "PM") return std::nullopt;
    auto d = vb::ParseDate(vb::Trim(vb::Left(t, vb::Len(t) - 2)));
    if (!d) return std::nullopt;
    int hora = vb::Hour(*d);
    if (hora > 12) return std::nullopt;
    hora = hora % 12 + (sufijo == "PM" ? 12 : 0);
    return vb::Date(vb::Int(d->serial) + (hora * 60.0 + vb::Minute(*d)) / 1440.0);
}

std::string Hora12(const std::string& texto) {
    auto d = Lee_Fecha_U_Hora(texto);
    if (!d) return {};
    int hora = vb::Hour(*d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d %s", hora % 12 == 0 ? 12 : hora % 12, vb::Minute(*d),
                  hora < 12 ? "AM" : "PM");
    return buf;
}

double Numero_De(const vb::Variant& v) { return LVelm::Valor_Numerico(v); }

// An unchanged password keeps its stored form: each protection draws a new
// nonce, and a save must not rewrite a row nobody changed.
bool Clave_Sin_Cambio(const vb::Variant& guardada, const vb::Variant& actual) {
    if (guardada.IsNull()) return false;
    std::string texto = LVelm::Valor_Texto(guardada);
    std::string clara = LVelm::Valor_Texto(actual);
    try {
        return Rutinas::Restaura_Clave(texto) == clara && (clara.empty() || texto != clara);
    } catch (const vb::Error&) {
        return false;  // a stored value that cannot be restored is replaced
    }
}

}  // namespace

vb::Variant Valor(const Destino& d) {
    return std::visit(
        [](auto p) -> vb::Variant {
            if constexpr (std::is_same_v<Tipo<decltype(p)>, float>) return vb::Variant(static_cast<double>(*p));
            else return vb::Variant(*p);
        },
        d);
}

bool Mismo_Valor(const vb::Variant& a, const vb::Variant& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
    bool fa = a.Type() == vb::VarType::Date, fb = b.Type() == vb::VarType::Date;
    if (fa || fb) return fa && fb && a.ToDate() == b.ToDate();
    bool ta = a.Type() == vb::VarType::String, tb = b.Type() == vb::VarType::String;
    if (ta || tb) return ta && tb && a.StringRef() == b.StringRef();
    return a.IsNumericType() && b.IsNumericType() && a.ToDouble() == b.ToDouble();
}

bool Es_Fecha(const vb::Variant& v) {
    if (v.Type() == vb::VarType::Date) return true;
    if (v.Type() != vb::VarType::String) return false;
    return vb::ParseDate(v.StringRef()).has_value();
}

std::string Texto_Fecha(const vb::Variant& v) {
    if (!Es_Fecha(v)) return {};
    vb::Date d = v.Type() == vb::VarType::Date ? v.ToDate() : *vb::ParseDate(v.StringRef());
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", vb::Day(d), vb::Month(d), vb::Year(d));
    return buf;
}

vb::Variant Fecha_O_Nulo(const vb::Variant& v) {
    if (!Es_Fecha(v)) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::Date) return v;
    return vb::Variant(*vb::ParseDate(v.StringRef()));
}

bool Es_Fecha_U_Hora(const std::string& texto) { return Lee_Fecha_U_Hora(texto).has_value(); }

void Limpia_Campos(Tabla t) {
    for (const Columna& c : t) {
        if (c.limpia == Limpia::Conserva) continue;
        if (c.limpia == Limpia::Valor) {
            Pone_Texto(c.destino, c.defecto ? c.defecto : "");
            continue;
        }
        std::visit(
            [&](auto p) {
                using T = Tipo<decltype(p)>;
                if constexpr (std::is_same_v<T, vb::Variant>) {
                    switch (c.limpia) {
                    case Limpia::Mascara: *p = vb::Variant("__/__/____"); return;
                    case Limpia::TextoVacio: *p = vb::Variant(std::string()); return;
                    case Limpia::Cero: *p = vb::Variant(int32_t{0}); return;
                    default: *p = vb::Variant(vb::Null); return;
                    }
                } else if constexpr (std::is_same_v<T, std::string>) {
                    *p = c.limpia == Limpia::Mascara ? "__/__/____" : "";
                } else {
                    *p = T{};
                }
            },
            c.destino);
    }
}

void Lee_Valor(const Columna& c, const vb::Variant& v) {
    const Destino& d = c.destino;
    switch (c.lee) {
    case Lee::Ninguna:
        return;
    case Lee::Numero:
        Pone_Numero(d, LVelm::Valor_Numerico(v));
        return;
    case Lee::NumeroCortado: {
        const double x = std::trunc(LVelm::Valor_Numerico(v));
        if (auto p = std::get_if<vb::Variant*>(&d)) **p = vb::Variant(vb::CLng(vb::Variant(x)));
        else Pone_Numero(d, x);
        return;
    }
    case Lee::NumeroNoNulo:
        if (!v.IsNull()) Pone_Estricto(d, v);
        return;
    case Lee::Estricto:
    case Lee::Crudo:
        Pone_Estricto(d, v);
        return;
    case Lee::CrudoNumero:
        if (auto p = std::get_if<vb::Variant*>(&d)) **p = v;
        else Pone_Numero(d, LVelm::Valor_Numerico(v));
        return;
    case Lee::Dinero:
        if (v.IsNull()) Nulo_Invalido();
        Pone_Numero(d, Rutinas::Redondea(vb::CDbl(v)));
        return;
    case Lee::Tasa4:
        if (v.IsNull()) Nulo_Invalido();
        Pone_Numero(d, vb::Val(vb::Format(vb::CDbl(v), "0.0000")));
        return;
    case Lee::Texto:
        Pone_Texto(d, LVelm::Valor_Texto(v));
        return;
    case Lee::TextoRecortado:
        Pone_Texto(d, LVelm::Valor_Texto(v, true));
        return;
    case Lee::NumeroTrasCero:
        Pone_Numero(d, Rutinas::Lectura_Numero("0" + LVelm::Valor_Texto(v)));
        return;
    case Lee::Bandera:
        Pone_Numero(d, LVelm::Valor_Numerico(v) == 1 ? -1 : 0);
        return;
    case Lee::EsUno:
        Pone_Numero(d, LVelm::Valor_Numerico(v) == 1 ? 1 : 0);
        return;
    case Lee::BanderaG:
        Pone_Numero(d, LVelm::Valor_Texto(v) == "G" ? 1 : 0);
        return;
    case Lee::FechaTexto:
    case Lee::FechaMascara:
        if (v.IsNull() || v.IsEmpty())
            Pone_Texto(d, c.lee == Lee::FechaMascara ? "__/__/____" : "");
        else if (v.Type() == vb::VarType::Date)
            Pone_Texto(d, Texto_Fecha(v));
        else
            Pone_Texto(d, LVelm::Valor_Texto(v));
        return;
    case Lee::FechaTextoNoNulo:
        if (v.IsNull() || v.IsEmpty()) return;
        Pone_Texto(d, Es_Fecha(v) ? Texto_Fecha(v) : LVelm::Valor_Texto(v));
        return;
    case Lee::TextoFecha:
    case Lee::TextoFechaServidor: {
        std::string t = LVelm::Valor_Texto(v);
        if (v.Type() == vb::VarType::Date || Es_Fecha(vb::Variant(t)))
            t = Texto_Fecha(v.Type() == vb::VarType::Date ? v : vb::Variant(t));
        else if (c.lee == Lee::TextoFechaServidor)
            t = Texto_Fecha(vb::Variant(LVelm::Fecha_Servidor()));
        Pone_Texto(d, std::move(t));
        return;
    }
    case Lee::Hora12:
        Pone_Texto(d, v.Type() == vb::VarType::Date ? Hora12(vb::DateText(v.ToDate())) : Hora12(LVelm::Valor_Texto(v)));
        return;
    case Lee::ClaveProtegida:
        Pone_Texto(d, Rutinas::Restaura_Clave(LVelm::Valor_Texto(v)));
        return;
    }
}

void Lee_Fila(Tabla t, const ado::Recordset& rs, size_t& siguiente) {
    for (; siguiente < t.size(); ++siguiente) {
        const Columna& c = t[siguiente];
        if (c.nombre == nullptr || c.lee == Lee::Ninguna) continue;
        Lee_Valor(c, rs(c.nombre).Value());
    }
}

void Lee_Fila(Tabla t, const ado::Recordset& rs) {
    size_t siguiente = 0;
    Lee_Fila(t, rs, siguiente);
}

std::vector<vb::Variant> Valores_Leidos(Tabla t, const ado::Recordset& rs) {
    std::vector<vb::Variant> r;
    r.reserve(t.size());
    for (const Columna& c : t)
        if (c.nombre != nullptr && c.lee != Lee::Ninguna) r.push_back(rs(c.nombre).Value());
    return r;
}

void Lee_Valores(Tabla t, std::span<const vb::Variant> valores) {
    size_t i = 0;
    for (const Columna& c : t) {
        if (c.nombre == nullptr || c.lee == Lee::Ninguna) continue;
        if (i >= valores.size()) throw vb::Error(vb::err::SubscriptOutOfRange, "Lee_Valores");
        Lee_Valor(c, valores[i++]);
    }
}

std::vector<Valor_Campo> Copia_Campos(Tabla t) {
    std::vector<Valor_Campo> r;
    r.reserve(t.size());
    for (const Columna& c : t) std::visit([&](auto p) { r.emplace_back(std::in_place_type<Tipo<decltype(p)>>, *p); }, c.destino);
    return r;
}

namespace {
bool Sin_Tocar(const Columna& c) {
    return c.limpia == Limpia::Conserva && (c.nombre == nullptr || c.lee == Lee::Ninguna);
}
}  // namespace

bool Campos_Copiables(Tabla t) {
    for (const Columna& c : t)
        if (c.limpia == Limpia::Conserva && !Sin_Tocar(c) &&
            (c.lee == Lee::NumeroNoNulo || c.lee == Lee::FechaTextoNoNulo))
            return false;
    return true;
}

void Copia_Ajena() { throw vb::Error(vb::err::TypeMismatch, "Pone_Campos"); }

void Pone_Campos(Tabla t, std::span<const Valor_Campo> valores) {
    if (valores.size() != t.size()) throw vb::Error(vb::err::SubscriptOutOfRange, "Pone_Campos");
    for (size_t i = 0; i < t.size(); ++i)
        if (!Sin_Tocar(t[i]))
            std::visit(
            [&](auto p) {
                const auto* v = std::get_if<Tipo<decltype(p)>>(&valores[i]);
                if (!v) throw vb::Error(vb::err::TypeMismatch, "Pone_Campos");
                *p = *v;
            },
            t[i].destino);
}

vb::Variant Valor_A_Escribir(const Columna& c) {
    vb::Variant v = Valor(c.destino);
    switch (c.escribe) {
    case Escribe::Valor:
    case Escribe::SalvoMenosUno:
    case Escribe::Ninguna:
        return v;
    case Escribe::NuloSiVacio:
        return v.IsEmpty() ? vb::Variant(vb::Null) : v;
    case Escribe::NuloSiNoPositivo:
        return Numero_De(v) > 0 ? v : vb::Variant(vb::Null);
    case Escribe::NuloSiNegativo:
        return Numero_De(v) < 0 ? vb::Variant(vb::Null) : v;
    case Escribe::Bandera:
        // A Boolean's text is not a number: True would read as 0.
        if (v.Type() == vb::VarType::Boolean) return vb::Variant(static_cast<int16_t>(vb::CBool(v) ? 1 : 0));
        return vb::Variant(static_cast<int16_t>(Numero_De(v) != 0 ? 1 : 0));
    case Escribe::FechaONulo:
        return Fecha_O_Nulo(v);
    case Escribe::FechaVaciaNula:
        if (v.IsNull() || v.IsEmpty() || vb::Trim(LVelm::Valor_Texto(v)).empty()) return vb::Variant(vb::Null);
        if (Es_Fecha(v)) return Fecha_O_Nulo(v);
        return v;
    case Escribe::NumeroONulo:
        if (LVelm::Valor_Texto(v).empty()) return vb::Variant(vb::Null);
        return vb::Variant(Numero_De(v));
    case Escribe::TextoONulo:
        if (LVelm::Valor_Texto(v).empty()) return vb::Variant(vb::Null);
        return vb::Variant(LVelm::Valor_Texto(v));
    case Escribe::HoraONulo:
        return Es_Fecha_U_Hora(LVelm::Valor_Texto(v)) ? vb::Variant(LVelm::Valor_Texto(v)) : vb::Variant(vb::Null);
    case Escribe::ClaveProtegida:
    case Escribe::ClaveSiCambia:
        return vb::Variant(Rutinas::Protege_Clave(LVelm::Valor_Texto(v)));
    }
    return v;
}

void Escribe_Fila(Tabla t, ado::Recordset& rs, Modo modo) {
    for (const Columna& c : t) {
        if (c.nombre == nullptr || c.escribe == Escribe::Ninguna) continue;
        if (c.escribe == Escribe::SalvoMenosUno && Numero_De(Valor(c.destino)) == -1) continue;
        ado::Field f = rs(c.nombre);
        if (c.escribe == Escribe::ClaveSiCambia && Clave_Sin_Cambio(f.Value(), Valor(c.destino))) continue;
        vb::Variant v = Valor_A_Escribir(c);
        if (modo == Modo::Cambiadas && Mismo_Valor(f.Value(), v)) continue;
        f.Value(v);
    }
}

bool Carga_Fila(Tabla t, std::string_view sql, ado::Connection* con) {
    Limpia_Campos(t);
    ado::Recordset rs = ado::Recordset::New();
    Rutinas::Acceso_Datos(rs, sql, con);
    bool hay = rs.RecordCount() > 0;
    if (hay) Lee_Fila(t, rs);
    rs.Close();
    return hay;
}

bool Guarda_Fila(Tabla t, std::string_view sql, const Claves& claves, Modo modo, ado::Connection* con) {
    ado::Recordset rs = ado::Recordset::New();
    Rutinas::Acceso_Datos(rs, sql, con);
    bool nuevo = rs.RecordCount() == 0;
    {
        // A row being added is not created and a modified row keeps what the
        // database had: a failure drops the pending change before the
        // caller's handler speaks.
        Rutinas::Edicion edicion(rs);
        if (nuevo) {
            rs.AddNew();
            if (claves) claves(rs);
        }
        Escribe_Fila(t, rs, modo);
        edicion.Update();
    }
    rs.Close();
    return nuevo;
}

}  // namespace Columnas
