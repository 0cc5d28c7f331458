#pragma once
// Internal to config/: what every setting family shares. A family describes
// its columns once, in order, as a table of Campo (the column mechanism of
// core/data/columnas.h over TConCon's members). Only the files of this folder
// include it.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "config/tconcon.h"
#include "core/data/columnas.h"

namespace ado { class Recordset; class Connection; }
namespace forms { class DataControl; }

namespace config {

// A family's columns: a static table of TConCon members, bound to the record
// with Columnas::Enlaza when it is cleared, loaded or saved.
using Campo = Columnas::Campo<TConCon>;
using Campos = std::span<const Campo>;
using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;

// The key columns a save puts in a new row: the company, or the company and
// the branch.
Columnas::Claves Clave_Empresa(int32_t empresa);
Columnas::Claves Claves_Sucursal(int32_t empresa, int32_t sucursal);

// Branch synchronisation of a saved row of a synchronised table: records the
// change ("NUE"/"MOD"/"BOR") when Sesion::Usa_Sincronizacion is on.
// Raises a clear error when synchronisation is on and nobody registered the
// routine that records it: a save checks this before it writes anything.
void Verifica_Sincronizacion();
void Sincroniza(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave);

// The number drawing of the stored procedures: the command on ConDat with a
// timeout of 340 s, parameters in order. After the call a non-empty error list
// of the connection is raised as the first error's number.
struct ParametroSP {
    const char* nombre;
    int32_t tipo;       // ado::DataTypeEnum
    int32_t direccion;  // ado::ParameterDirectionEnum
    int32_t tamano;
    vb::Variant valor;
};
class Llamada_SP {
public:
    Llamada_SP(std::string_view procedimiento, std::span<const ParametroSP> parametros);
    ~Llamada_SP();
    Llamada_SP(const Llamada_SP&) = delete;  // one command per call: a copy would free it twice
    Llamada_SP& operator=(const Llamada_SP&) = delete;
    void Ejecuta();                                // throws
    vb::Variant Salida(std::string_view nombre) const;  // the parameter's value after the call
    // The last failure came from the connection's error list, not from a statement.
    bool Fallo_Por_Lista() const;

private:
    struct Impl;
    Impl* p_;
};

// Dates as the settings keep them.
using Columnas::Es_Fecha;
using Columnas::Fecha_O_Nulo;
using Columnas::Mismo_Valor;
using Columnas::Texto_Fecha;

// The older transformation of stored bureau passwords (kept readable): both
// keep the number of characters; characters are handled by their
// Windows-1252 codes; a text of 256 characters or more raises error 5.
std::string Codifica_Texto(std::string_view texto);
std::string Decodifica_Texto(std::string_view texto);


// The save of a list family: runs `borra` (none when empty) on the main
// connection, opens `abre`, then adds `cuantas` rows, `fila` writing the
// columns of row i (0-based) between AddNew and Update. Each statement runs
// under the shared handler as `nombre`, so a retry repeats only the one that
// failed; false when it said leave (the rows added so far stay).
bool Guarda_Lista(const char* nombre, std::string_view borra, std::string_view abre, int32_t cuantas,
                  const std::function<void(ado::Recordset&, int32_t)>& fila);

// Binds a search grid's data control to a copy of `desde` (the "SELECT *
// FROM" part) detached from the connection; the filter is a WHERE clause
// composed by the caller; an empty order becomes `por_defecto` (written back).
bool Consulta_Tabla(const char* nombre, forms::DataControl& control, std::string_view desde, std::string_view filtro,
                    std::string& orden, const char* por_defecto);

// A list item with the characters from `desde` (1-based) over `ancho`
// replaced by `texto` left-aligned in that width; a short item is first
// filled with blanks.
std::string Reemplaza_Posiciones(std::string_view item, int32_t desde, int32_t ancho, const vb::Variant& texto);

// Join of SQL text with a 32-bit key.
inline std::string N(int64_t v) { return std::to_string(v); }

}  // namespace config
