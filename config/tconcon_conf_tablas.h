#pragma once
// Column tables whose variables are not all members of TConCon: the general
// configuration (out-values, properties and session values side by side) and
// the per-user configuration of the session area. Each entry binds one column
// to one variable and says how it is read and written; the table is the one
// place that says so. The company configuration and the cash-desk settings
// use the TConCon tables of config/tconcon_marco.h instead.
// Shared by config/ and session/ only.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "vb/variant.h"

namespace ado { class Recordset; }
class TConCon;

namespace config {

using Destino = std::variant<std::string*, int32_t*, int16_t*, double*, vb::Variant*, bool*>;

enum class Lectura : uint8_t {
    Numero,          // LVelm::Valor_Numerico narrowed to the variable (out of range: error 6)
    Texto,           // joined to the empty text (Null gives "")
    TextoRecortado,  // as Texto, trimmed
    Crudo,           // as stored, Null included
    Bandera,         // −1 when the number reads 1, else 0
    EsUno,           // true (or 1) when the number reads 1
    Hora12,          // "HH:MM AM" / "HH:MM PM" when the text reads as a date or time, else ""
    ClaveProtegida,  // a password kept protected: restored
    Ninguna,
};

enum class Escritura : uint8_t {
    Valor,           // as held, in the variable's own width
    Bandera,         // 1 when not 0, else 0
    HoraONulo,       // the text unchanged when it reads as a date or time, else Null
    ClaveProtegida,  // protected with the installation's key
    Ninguna,
};

struct Columna {
    const char* nombre;  // nullptr: a variable the clear resets, with no column
    Destino destino;
    Lectura lee = Lectura::Numero;
    Escritura escribe = Escritura::Valor;
    bool limpia = true;  // false: a clear leaves the variable as it is
};

using Columnas = std::span<const Columna>;

// "" / 0 / false, and Null for a variant, for every entry that clears.
void Limpia_Columnas(Columnas columnas);
// Reads the row's columns in table order; the first failure is thrown and the
// entries before it keep what they read.
void Lee_Columnas(Columnas columnas, const ado::Recordset& rs);
void Escribe_Columnas(Columnas columnas, ado::Recordset& rs);

// Same stored value: Null only with Null, numbers and dates by value, texts
// character for character.
bool Mismo_Valor(const vb::Variant& a, const vb::Variant& b);

// The write of a TConCon column table (config/tconcon_marco.h) that assigns
// only the columns whose value changes: the row is the same as with every
// column written, and the write-back condition stays on the columns the save
// really changes. Handles the rules Valor, NuloSiNoPositivo and Ninguna.
struct Campo;
void Escribe_Cambios(const TConCon& r, std::span<const Campo> campos, ado::Recordset& rs);

// True when the text reads as a date, a time or both.
bool Es_Fecha_U_Hora(const std::string& texto);

}  // namespace config
