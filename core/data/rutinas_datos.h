#pragma once
// The shared recordset and SQL helpers through which all data access goes.
// Openers leave errors to their callers (one extra try after the generic
// provider error where stated); the composite helpers report through the
// shared handler under their own name.
#include <string>
#include <string_view>

namespace vb { class Variant; }
namespace ado { class Connection; class Recordset; }
namespace forms { class DataControl; }

namespace Rutinas {

// Opens `sql` into `rs` (a new recordset replaces an open one) on `con`, or on
// ConDat when `con` is null or not set; stamps Ultimo_Acceso_Datos. After the
// generic provider error tries once more; other errors are thrown.
void Acceso_Datos(ado::Recordset& rs, std::string_view sql, ado::Connection* con = nullptr);

// Opens `sql` on ConRep. In unified mode every " dbo." becomes " <schema>."
// first (written back). Every error is thrown.
void Acceso_DatosRep(ado::Recordset& rs, std::string& sql);
void Acceso_DatosRep(ado::Recordset& rs, std::string_view sql);

// The parameterised batch (sp_prepexec) of `sql` with its declarations
// ("@Dato VARCHAR(4000)") and values ("@Dato='...'", literals quote-doubled by
// the caller); `sql` and `declaraciones` are trimmed (written back). True when
// opened; errors go to the handler under "ACCESO_PARAMETROS" (leave: false).
bool ACCESO_PARAMETROS(ado::Recordset& rs, std::string& sql, std::string& declaraciones, std::string& valores,
                       ado::Connection* con = nullptr, bool lectura_no_confirmada = false);
bool ACCESO_PARAMETROSRep(ado::Recordset& rs, std::string& sql, std::string& declaraciones, std::string& valores,
                          bool lectura_no_confirmada = false);
// The batch text itself.
std::string Lote_Parametros(std::string_view sql, std::string_view declaraciones, std::string_view valores,
                            bool lectura_no_confirmada);

// −1 when the query returns a row. Errors go to the handler under
// "Select_Existe" (and the names of the other forms); leave gives 0.
bool Select_Existe(std::string_view sql, ado::Connection* con = nullptr);
bool SelectRep_Existe(std::string_view sql);
bool Select_Existe_Parametros(std::string_view sql, std::string_view declaraciones, std::string_view valores,
                             ado::Connection* con = nullptr);
bool SelectRep_Existe_Parametros(std::string_view sql, std::string_view declaraciones, std::string_view valores);

// Binds a data control: an empty RecordSource becomes "CO_CFG", its
// apostrophes are repaired (Evaluar_Comillas), a new recordset is opened on
// `con` or ConDat and set as the control's. One more try after the generic
// provider error; other errors are thrown.
void Acceso_Tabla(forms::DataControl& control, ado::Connection* con = nullptr);
// The same on ConRep ("TPRVECO" by default, no repair); errors go to the
// handler under "Acceso_TablaRep".
void Acceso_TablaRep(forms::DataControl& control);

// The value as text (Null → ""), every apostrophe doubled: an SQL literal's body.
std::string Duplica_Comillas(const vb::Variant& valor);
std::string Duplica_Comillas(std::string_view valor);
std::string Duplica_Comillas(const std::string& valor);
std::string Duplica_Comillas(const char* valor);

// Doubles the apostrophes standing inside the string literals of the WHERE
// part of a record source. Errors go to the handler under "Evaluar_Comillas".
void Evaluar_Comillas(std::string& texto);
// The word after position `p` (1-based): up to the next blank or apostrophe,
// stopping early when the word so far is ")".
std::string Palabra_Siguiente(std::string_view texto, int64_t p);

// Every apostrophe replaced by a backtick (written back and returned).
std::string Cambia_Apostrofe(std::string& texto);
std::string Cambia_ApostrofeVar(vb::Variant& valor);

// Column Valor of the first row of view Qadcont whose Dato is `clave`; "" when
// none. Errors go to the handler under "Parametros_Contexto_Busca".
std::string Parametros_Contexto_Busca(std::string_view clave);

// Opens `fuente` (a table or SELECT) from a local database file, where the
// engine stands in for Access: the file's name without extension is a database
// of the local server (Servidor_Base_Local), opened with login "Admin" and the
// local database password (Clave_Base_Local). `modo_tabla` opens the table
// itself. True when opened; errors go to the handler under "Acceso_MDB".
bool Acceso_MDB(ado::Recordset& rs, std::string_view fuente, bool modo_tabla = false,
                std::string_view archivo = {});
// A data control bound to a local database file as Acceso_MDB opens it; the
// control's CommandType chooses the table (adCmdTable) or the query opening.
// Errors go to the handler under "Acceso_Tabla_MDB".
void Acceso_Tabla_MDB(forms::DataControl& control, std::string& archivo);
// Installation settings of the local database stand-in, taken at start from
// DORVAN_SERVIDOR_LOCAL and DORVAN_CLAVE_LOCAL; start-up code may set them.
extern std::string Servidor_Base_Local;   // default "LOCAL"
extern std::string Clave_Base_Local;      // default "": the program carries no password
extern std::string Archivo_Base_Local;    // default database file when none is given

}  // namespace Rutinas

namespace LVelm {

// Empties a work table on ConRep inside a transaction; a non-empty condition
// gets " WHERE " in front (written back). Errors roll back and go to the
// handler under "Limpia_Tabla_Temporal".
void Limpia_Tabla_Temporal(std::string_view tabla, std::string& condicion);
void Limpia_Tabla_Temporal(std::string_view tabla, std::string_view condicion = {});

}  // namespace LVelm
