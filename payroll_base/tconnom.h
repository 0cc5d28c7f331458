#pragma once
// TConNom, the payroll class. Here: its generic code-table engine, over any
// table with a numeric code, a short text identifier and a description whose
// names the calling code gives (never a user). The catalog windows of other
// areas use its next-identifier operation to propose a new row's identifier.
//
// Results: true is the system's −1. An unexpected error goes to the shared
// handler (Rutinas::Maneja_Error) under the operation's name; on "leave" the
// operation answers what it had: false, or "1" for General_ProxCod. A Null
// identifier or description in a row found is such an error.
//
// Filters come in two shapes: a bare condition, which the operation joins
// with " AND " or " WHERE ", or a whole clause placed after the table name as
// written; each operation says which. A text value a caller puts into a
// filter, or into General_Borra's value, is quote-doubled by the caller.
#include <cstdint>
#include <string>
#include <string_view>

namespace forms {
class DataControl;
class ListControl;
}  // namespace forms

class TConNom {
public:
    // The row of that identifier (quote-doubled here); `FILTRO` is a bare
    // condition. Code 0 and an empty description first; false at once for an
    // empty identifier.
    bool General_BuscaIde(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                          const std::string& CAMDES, const std::string& IDENGENE, int32_t& CODIGENE,
                          std::string& DESCGENE, std::string_view FILTRO = {});
    // The row of that code; false at once for a code of 0 or less.
    bool General_BuscaIde2(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                           const std::string& CAMDES, int32_t& CODIGENE, std::string& IDENGENE,
                           std::string& DESCGENE);
    // Binds the grid to "SELECT * FROM <Tabla> <FILTRO> ORDER BY <ORDER>"
    // (a whole clause) as a disconnected copy.
    bool General_Consulta(forms::DataControl& Regis, const std::string& Tabla, std::string_view FILTRO,
                          std::string_view ORDER);
    // A row whose column equals the value: quoted (and quote-doubled) unless
    // NUMERICO. `FILTRO` is a bare condition. False at once for an empty
    // value, table or column.
    bool General_Existe(const std::string& Tabla, const std::string& CAMPO, const std::string& Valor,
                        std::string_view FILTRO, bool NUMERICO);
    // Deletes the first row whose column equals the value (as written in SQL).
    bool General_Borra(const std::string& Tabla, const std::string& CAMPO, const std::string& Valor);
    // Items: identifier in 10, description in 30, then the code trimmed;
    // ordered by identifier; `FILTRO` is a whole clause.
    void Gen_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                   const std::string& CAMDES, forms::ListControl& cgene, std::string_view FILTRO);
    // The next identifier: one more than the largest identifier the server
    // reads as a number among the rows that pass `filtro` (a bare
    // condition), as plain digits; "1" on an empty table, when that largest
    // number does not sort before "9999999999" as text, or on any failure.
    // Never padded: the caller formats it.
    std::string General_ProxCod(const std::string& Tabla, const std::string& CAMPO, std::string_view filtro = {});
    // Items in the server's order: the description in 40 then the code in
    // 10, or, with an identifier column, identifier 10, description 30, code
    // 10. `FILTRO` is a bare condition. True also when no row was found.
    bool General_CargaCombo(forms::ListControl& combo, const std::string& Tabla, const std::string& DESCCAMP,
                            const std::string& CODICAMP, const std::string& IDENCAMP, std::string_view FILTRO);
};
