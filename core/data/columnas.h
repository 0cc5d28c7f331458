#pragma once
// Columns to fields: the one way a record, a setting family or a work table
// says which column of its row fills which of its variables. A record lists
// its columns once, in order; each row names the column, the variable, how
// the column is read into it, how it is written back and what a clear leaves.
//
// A record whose fields are members declares a static table of members and
// binds it to an object when it loads or saves:
//
//     const Columnas::Campo<TConSuc> kSucursal[] = {
//         {"CODISUCU", &TConSuc::SUC_CODI, Lee::Estricto, Escribe::Ninguna},
//         {"NOMBSUCU", &TConSuc::SUC_NOMB, Lee::TextoRecortado},
//         {"FECHAPER", &TConSuc::SUC_FAPE, Lee::FechaTexto, Escribe::FechaONulo, Limpia::Mascara},
//         {"ESTASUCU", &TConSuc::SUC_ESTA, Lee::Texto, Escribe::Valor, Limpia::Valor, "A"},
//     };
//     bool hay = Columnas::Carga_Fila(Columnas::Enlaza(*this, kSucursal), "SELECT * FROM GE_SUCU WHERE ...");
//     Columnas::Guarda_Fila(Columnas::Enlaza(*this, kSucursal), sql,
//                           [&](ado::Recordset& rs) { rs("CODISUCU").Value(vb::Variant(codigo)); });
//
// Variables that are not members of one object (out-values, session values)
// go in a table built on the spot from their addresses:
//
//     const Columnas::Columna columnas[] = {{"USAFACTU", &g.FACT_USA, Lee::Bandera, Escribe::Bandera}};
//
// A rule a record needs that is missing is added here, with its row in the
// rules test; never a second mechanism beside this one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vb/variant.h"

namespace ado { class Recordset; class Connection; }

namespace Columnas {

using Destino = std::variant<int16_t*, int32_t*, float*, double*, std::string*, vb::Variant*, bool*>;

// How a column is read into its variable. "Narrowed" means the language's
// conversion to the variable's width: halves to even, overflow raises 6; a
// number into a text variable is its 15-digit text, into a flag "not 0".
enum class Lee : uint8_t {
    Numero,              // LVelm::Valor_Numerico (Null, empty, not numeric: 0), narrowed
    NumeroNoNulo,        // converted directly, only when not Null (a Null keeps what was there)
    NumeroCortado,       // as Numero, cut to its whole part instead of rounded; a variant takes a 32-bit number
    Estricto,            // converted directly; a Null into a typed variable raises 94; a variant takes it
    Dinero,              // converted, rounded to two decimals (Rutinas::Redondea); Null raises 94
    Tasa4,               // rounded to four decimals through its text "0.0000"; Null raises 94
    Texto,               // the value as text, Null gives ""
    TextoRecortado,      // as Texto, trimmed
    Crudo,               // a variant takes it as stored; a typed variable reads it as Estricto (Null: 94)
    CrudoNumero,         // a variant takes it as stored; a typed variable reads it as Numero (Null: 0)
    NumeroTrasCero,      // the number read from "0" followed by the text (a sign stops it: 0)
    Bandera,             // −1 when the number reads 1, else 0
    EsUno,               // 1 (true) when the number reads 1, else 0
    BanderaG,            // 1 when the text is exactly "G" (case counts), else 0
    FechaTexto,          // a date becomes DD/MM/YYYY; Null gives ""; anything else as text
    FechaMascara,        // as FechaTexto, Null gives the empty mask "__/__/____"
    FechaTextoNoNulo,    // DD/MM/YYYY of a date or of a text that reads as one, else the text; Null keeps what was there
    TextoFecha,          // the text, rewritten DD/MM/YYYY when it reads as a date
    TextoFechaServidor,  // as TextoFecha; not a date: the server's date
    Hora12,              // "HH:MM AM"/"HH:MM PM" of a date or time (text or date), else ""
    ClaveProtegida,      // a password kept protected: restored (an older clear value as it stands)
    Ninguna,             // not read
};

// How a variable is written into its column.
enum class Escribe : uint8_t {
    Valor,             // as held, in the variable's own width
    NuloSiNoPositivo,  // Null unless its number is above 0
    NuloSiNegativo,    // Null when its number is below 0
    Bandera,           // 1 when not 0, else 0 (16-bit)
    FechaONulo,        // the date when the text reads as one, else Null
    FechaVaciaNula,    // Null for Null or a blank text, the date when it reads as one, else as held
    NumeroONulo,       // Null for an empty text, else its number
    TextoONulo,        // Null for an empty text, else the text
    HoraONulo,         // the text unchanged when it reads as a date or time, else Null
    SalvoMenosUno,     // as held, but not written at all when the variable holds −1
    ClaveProtegida,    // protected with the installation's key, a new protection every save
    ClaveSiCambia,     // as ClaveProtegida, but an unchanged password keeps its stored form
    Ninguna,           // not written
    NuloSiVacio,       // Null for an unset variant (Empty), else as held
};

// What a clear leaves in the variable.
enum class Limpia : uint8_t {
    Defecto,     // "" / 0 / false / Null
    Conserva,    // untouched
    Mascara,     // "__/__/____"
    TextoVacio,  // a variant holding ""; a typed variable as Defecto
    Cero,        // a variant holding the number 0; a typed variable as Defecto
    Valor,       // the row's `defecto` text, read as the variable's type (a number from its text)
};

struct Columna {
    const char* nombre;  // nullptr: a variable the clear resets, with no column
    Destino destino;
    Lee lee = Lee::Numero;
    Escribe escribe = Escribe::Valor;
    Limpia limpia = Limpia::Defecto;
    const char* defecto = nullptr;  // with Limpia::Valor
};

using Tabla = std::span<const Columna>;

// A row of a record's static table: the same as Columna, with a member in
// place of an address. Enlaza turns the table into columns of one object.
template <class R>
using Miembro = std::variant<int16_t R::*, int32_t R::*, float R::*, double R::*, std::string R::*,
                             vb::Variant R::*, bool R::*>;

template <class R>
struct Campo {
    const char* nombre;
    Miembro<R> miembro;
    Lee lee = Lee::Numero;
    Escribe escribe = Escribe::Valor;
    Limpia limpia = Limpia::Defecto;
    const char* defecto = nullptr;
};

// The same table bound to one object. A save writes from the object and
// never changes it; the addresses are shared with loads, hence not const.
template <class R>
std::vector<Columna> Enlaza(const R& r, std::span<const Campo<R>> campos) {
    R& o = const_cast<R&>(r);
    std::vector<Columna> t;
    t.reserve(campos.size());
    for (const Campo<R>& c : campos)
        t.push_back({c.nombre, std::visit([&](auto m) -> Destino { return &(o.*m); }, c.miembro), c.lee, c.escribe,
                     c.limpia, c.defecto});
    return t;
}
template <class R, size_t N>
std::vector<Columna> Enlaza(const R& r, const Campo<R> (&campos)[N]) {
    return Enlaza(r, std::span<const Campo<R>>(campos, N));
}

// Every variable of the table as its clear rule says.
void Limpia_Campos(Tabla t);

// One column value into its variable by the row's read rule.
void Lee_Valor(const Columna& c, const vb::Variant& valor);

// Reads the current row into the variables in table order. The first failure
// is thrown (vb::Error; a Null in a strict column gives 94) and the variables
// before it keep what they read.
void Lee_Fila(Tabla t, const ado::Recordset& rs);
// The same from column `siguiente` on, advancing it past each column read:
// after an error a retry goes on from the column that failed.
void Lee_Fila(Tabla t, const ado::Recordset& rs, size_t& siguiente);

// The values the read rules take from the current row, one per column read,
// in table order; Lee_Valores reads them into the variables again as
// Lee_Fila would from the same row: what was read once can be kept and
// replayed while the row cannot have changed. Throws as Lee_Fila.
std::vector<vb::Variant> Valores_Leidos(Tabla t, const ado::Recordset& rs);
void Lee_Valores(Tabla t, std::span<const vb::Variant> valores);

// Every variable of the table as it stands after a clear and a read, and
// the same put back into the variables of the table bound to another object
// of the record: what a load left can be kept and handed out again while its
// row cannot have changed, without reading it through the rules again.
// Pone_Campos leaves alone what a load leaves alone (a variable the clear
// keeps and no column fills); it throws when the copy is of another table.
// Campos_Copiables is false when what a load leaves in some variable depends
// on what it held before (kept by the clear, read by a rule that keeps it on
// Null): such a load cannot be replayed from a copy.
using Valor_Campo = std::variant<int16_t, int32_t, float, double, std::string, vb::Variant, bool>;
bool Campos_Copiables(Tabla t);
std::vector<Valor_Campo> Copia_Campos(Tabla t);
void Pone_Campos(Tabla t, std::span<const Valor_Campo> valores);
// The same on a record's own table, without binding it first: a wide
// configuration replayed many times per payment.
[[noreturn]] void Copia_Ajena();  // throws as Pone_Campos does for a copy of another table
template <class R>
void Pone_Campos(R& r, std::span<const Campo<R>> campos, std::span<const Valor_Campo> valores) {
    if (valores.size() != campos.size()) Copia_Ajena();
    for (size_t i = 0; i < campos.size(); ++i) {
        const Campo<R>& c = campos[i];
        if (c.limpia == Limpia::Conserva && (c.nombre == nullptr || c.lee == Lee::Ninguna)) continue;
        std::visit(
            [&](auto m) {
                const auto* v = std::get_if<std::remove_reference_t<decltype(r.*m)>>(&valores[i]);
                if (!v) Copia_Ajena();
                r.*m = *v;
            },
            c.miembro);
    }
}

// Which columns a write assigns: all of them, or only those whose value
// changes (the row ends the same; the write-back condition of the update
// stays on the columns the save really changes).
enum class Modo : uint8_t { Todas, Cambiadas };

// The value the row's write rule puts in the column (Escribe::ClaveSiCambia
// and Ninguna need the row: see Escribe_Fila).
vb::Variant Valor_A_Escribir(const Columna& c);

// Writes the variables into the current row by their write rules. Throws.
void Escribe_Fila(Tabla t, ado::Recordset& rs, Modo modo = Modo::Todas);

// A load: clear, open `sql` (on `con`, default the company connection), read
// the first row when there is one. True when a row was read. Throws.
bool Carga_Fila(Tabla t, std::string_view sql, ado::Connection* con = nullptr);

// A save: open `sql` (the row by its key); without a row add one and let
// `claves` set its key columns; write; update. True when the row was new.
// Throws; a failure before the update leaves the row as the database had it.
using Claves = std::function<void(ado::Recordset&)>;
bool Guarda_Fila(Tabla t, std::string_view sql, const Claves& claves = {}, Modo modo = Modo::Todas,
                 ado::Connection* con = nullptr);

// The variable's value as a variant (a float as a double).
vb::Variant Valor(const Destino& d);

// Same stored value: Null only with Null, numbers and dates by value, texts
// character for character.
bool Mismo_Valor(const vb::Variant& a, const vb::Variant& b);

// Dates as the rules read them: a date, or a text that reads as one.
bool Es_Fecha(const vb::Variant& v);
std::string Texto_Fecha(const vb::Variant& v);   // DD/MM/YYYY; "" when it does not read as a date
vb::Variant Fecha_O_Nulo(const vb::Variant& v);  // the date, or Null
bool Es_Fecha_U_Hora(const std::string& texto);  // a date, a time ("05:30 PM" too) or both

}  // namespace Columnas
