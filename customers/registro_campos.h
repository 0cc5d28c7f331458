#pragma once
// Records loaded column by column from one row: each record describes its
// fields once, in order, as a table of Campo (column, the field it fills, how
// the column is read, what a clearing leaves), and the helpers below clear and
// read the record from that table. The customer and loan records use it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "vb/variant.h"

namespace ado { class Recordset; }

namespace Registro {

using Destino = std::variant<int16_t*, int32_t*, float*, double*, std::string*, vb::Variant*>;

// How a column becomes its field.
enum class Lee : uint8_t {
    Estricto,        // converted to the field's type; a Null is an error (94)
    Dinero,          // a 64-bit float rounded to cents (Rutinas::Redondea); Null is an error
    Tasa4,           // rounded to four decimals through its text "0.0000"; Null is an error
    Texto,           // the value as text, Null gives ""
    TextoRecortado,  // the same, trimmed
    Numero,          // LVelm::Valor_Numerico (Null or not numeric: 0); a variant keeps the double
    Crudo,           // as stored: a variant keeps Null; a typed field reads it as Estricto
    BanderaG,        // 1 when the text is exactly "G" (case counts), else 0
    FechaTexto,      // DD/MM/YYYY of a date (or of a text that reads as one); Null leaves the field as cleared
    Ninguna,         // not read
};

// What a clearing leaves in the field.
enum class Limpia : uint8_t {
    Defecto,     // 0, "" or Null
    Conserva,    // untouched
    TextoA,      // the text "A"
    Cero,        // the number 0 (a variant holding 0)
    TextoVacio,  // a variant holding ""
};

struct Campo {
    const char* columna;  // nullptr: a field no load fills
    Destino destino;
    Lee lee = Lee::Numero;
    Limpia limpia = Limpia::Defecto;
};

using Campos = std::span<const Campo>;

void Limpia_Campos(Campos campos);

// Reads the current row into the fields from `siguiente` on, in order, and
// advances `siguiente` past each field read, so that after an error (thrown as
// vb::Error, a Null in a strict column gives 94) a retry goes on from the
// field that failed and the fields already read keep their values.
void Lee_Campos(Campos campos, const ado::Recordset& rs, size_t& siguiente);

// One column value into one field by a rule (the step Lee_Campos repeats).
void Lee_Valor(const Campo& campo, const vb::Variant& valor);

// The field's value as a variant (tests and saves).
vb::Variant Valor(const Destino& d);

// DD/MM/YYYY of a date, or of a text that reads as one; "" otherwise.
std::string Texto_Fecha(const vb::Variant& v);
bool Es_Fecha(const vb::Variant& v);

}  // namespace Registro
