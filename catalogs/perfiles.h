#pragma once
// Internal to the catalogs: the one implementation behind the small code
// tables that share a shape (the customer profile catalogs, claim types, risk
// factors). A table of families says where each one differs (table and
// columns, company scope, how a lookup clears and reads, how a filter is
// joined, the layout of its list items); the named methods of TConGen only
// pick their family and pass their outputs.
#include <cstdint>
#include <vector>
#include <string>
#include <string_view>

#include "core/data/columnas.h"

namespace forms {
class DataControl;
class ListControl;
}  // namespace forms

namespace catalogs::perfiles {

// How a caller's filter is put after the statement's own condition.
enum class Union : uint8_t {
    TalCual,   // as written (a whole WHERE clause, or a condition with its own AND)
    ConAnd,    // " AND " before a filter that is not blank
    ConWhere,  // " WHERE " before a filter that is not blank
};

// When a lookup by code answers 0 without reading.
enum class Guardia : uint8_t { Ninguna, Cero, NoPositivo };

// How an empty identifier is answered by the lookup by identifier.
enum class Vacio : uint8_t {
    Consulta,  // looked up like any other
    Vacio,     // the empty text answers 0
    Blanco,    // a text of blanks answers 0 too
};

// Display part of a list item, before the code.
enum class Rotulo : uint8_t {
    Ocupacion,      // compact: the description; else the identifier in `relleno`, a blank, the description
    Profesion,      // compact: the description; else the identifier as stored, a blank, the description
    Identificador,  // the identifier (trimmed, or in `relleno`), a blank, the description
    Pegado,         // the identifier and a blank (compact) or in `relleno`, then the description
    Descripcion,    // the description only
};

// A column beyond code, identifier and description.
struct Extra {
    const char* columna = nullptr;
    Columnas::Lee lee = Columnas::Lee::Numero;
    Columnas::Limpia limpia_codigo = Columnas::Limpia::Defecto;  // left by the lookup by code before it reads
    Columnas::Limpia limpia_ide = Columnas::Limpia::Defecto;     // by the lookup by identifier
};

struct Familia {
    const char* tabla;
    const char* codigo;
    const char* iden;  // nullptr: the description is the key
    const char* desc;
    bool empresa = false;  // rows per company (CODIEMPR)
    // Browse grid: select list, source and default order.
    const char* seleccion = "*";
    const char* fuente = nullptr;  // nullptr: the table
    const char* orden = nullptr;   // nullptr: the identifier (the description without one)
    Union consulta = Union::TalCual;
    Union existe = Union::TalCual;
    Guardia guardia = Guardia::Ninguna;
    Columnas::Lee lee_codigo = Columnas::Lee::TextoRecortado;  // texts of the lookup by code
    Columnas::Lee lee_ide = Columnas::Lee::TextoRecortado;     // texts of the lookup by identifier
    Vacio vacio = Vacio::Vacio;
    bool devuelve_ide = true;  // the lookup by identifier gives the stored identifier back
    bool ide_fijo = false;     // the identifier is written on insert only and the code is not given back
    // List items: display part fitted to `ancho`, then the code in 10, then
    // the `sufijo` column in 10 when there is one.
    Rotulo rotulo = Rotulo::Identificador;
    int relleno = 10;
    int ancho = 40;
    Columnas::Lee lee_lista = Columnas::Lee::TextoRecortado;  // the description in an item
    const char* orden_lista = nullptr;  // nullptr: the identifier
    const char* sufijo = nullptr;
    Extra extras[8] = {};
};

// The address of a value a save only reads (Columnas tables hold mutable ones).
template <class T>
Columnas::Destino D(const T& v) {
    return const_cast<T*>(&v);
}
using Valores = std::vector<Columnas::Destino>;  // the extras, in the family's order

// Lookup by code: clears identifier, description and extras (each by its
// rule), applies the guard, reads "… WHERE [CODIEMPR = e AND] code = n".
bool Busca_Codigo(const Familia& f, std::string_view metodo, int32_t empresa, int32_t codigo, std::string* iden,
                  std::string& desc, Valores extras = {});
// Lookup by identifier (the description in families without one).
bool Busca_Ide(const Familia& f, std::string_view metodo, int32_t empresa, std::string& iden, int32_t& codigo,
               std::string& desc, Valores extras = {});
// Clears the list and adds one item per row; false when an error stopped it.
bool Carga(const Familia& f, std::string_view metodo, int32_t empresa, forms::ListControl& lista,
           std::string_view filtro, bool compacto, int32_t ancho = 0);
bool Consulta(const Familia& f, std::string_view metodo, int32_t empresa, forms::DataControl& control,
              std::string_view filtro, std::string_view orden);
// Whether a row has the identifier (the description without one); an empty
// identifier answers 0 without reading, an empty description is looked up.
bool Existe(const Familia& f, std::string_view metodo, int32_t empresa, const std::string& valor,
            std::string_view filtro);
// Inserts or updates by code; the code of the row comes back unless the
// family keeps its identifier fixed. `iden` nullptr: not written.
bool Registra(const Familia& f, std::string_view metodo, int32_t empresa, int32_t& codigo, const std::string* iden,
              const std::string& desc, Valores extras = {});
bool Borra(const Familia& f, std::string_view metodo, int32_t empresa, int32_t codigo);

// Reads the first row of the statement into the table's variables under the
// handler; true when there was a row.
bool Una_Fila(std::string_view metodo, const std::string& sql, Columnas::Tabla t);

// The proposal for a new identifier: the greatest numeric identifier of the
// column (compared as text) plus one, at least three digits; "001" when none
// or after an error.
std::string Proximo_Ide(std::string_view metodo, const char* tabla, const char* columna);

}  // namespace catalogs::perfiles
