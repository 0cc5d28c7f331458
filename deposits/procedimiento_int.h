#pragma once
// Internal to deposits/: one call of a balance procedure of the database,
// its parameters appended in order (the server binds them by position).
#include <cstdint>
#include <string>
#include <vector>

#include "vb/variant.h"

namespace ado { class Recordset; }
namespace forms { class ListControl; class ComboBox; }

namespace deposits {

struct Parametro {
    const char* nombre;
    int32_t tipo;        // DataTypeEnum
    int32_t direccion;   // ParameterDirectionEnum
    int32_t precision;
    vb::Variant valor;   // Empty: the parameter goes without a value
    int32_t tamano = 0;
};

// Runs the procedure on the main connection (timeout 340 s) and gives back
// the values of its parameters after the call. The first error the
// connection lists is raised with its number.
std::vector<vb::Variant> Ejecuta(const char* procedimiento, const std::vector<Parametro>& parametros);

// A date text DD/MM/YYYY as the date parameter's value; Empty when it is not a date.
vb::Variant Fecha_Parametro(const std::string& fecha);

// The output value into `destino` unless the procedure left it Null.
void Lee_Salida(const vb::Variant& v, double& destino);

}  // namespace deposits

namespace deposits {

// Opens a read: the literal statement, or its parameterised form when the
// installation asks for parameters. Throws.
void Abre(ado::Recordset& rs, const std::string& literal, std::string sql, std::string decl, std::string val);

// The related persons of an account or certificate (view `vista`, key column
// `campo`) as display lines into `lista`, each relation's text taken from `Cpers`.
void Carga_Relacionados(const std::string& vista, const std::string& campo, int32_t empresa, int32_t codigo,
                        forms::ListControl& lista, forms::ComboBox& Cpers, const std::string& filtro);

}  // namespace deposits

namespace forms { class DataControl; }

namespace deposits {

// What differs between the savings and the certificate side of one twin
// routine: the tables and views, the key and identifier columns, the work
// table that stages registrations.
struct Gemela {
    const char* tabla;        // "AH_CUEN" / "CE_CERT"
    const char* clave;        // "CODIAHOR" / "CODICERT"
    const char* identificador;  // "IDENAHOR" / "IDENCERT"
    const char* vista;        // "Qahcuen" / "Qcecert"
    const char* relacion;     // "AH_RELA" / "CE_RELA"
    const char* vista_rela;   // "Qahrela" / "Qcerela"
    const char* trabajo;      // "TAHCUEN" / "TCECERT"
};
extern const Gemela kAhorro;
extern const Gemela kAportacion;

// The six-digit sequence before the check digit of the identifier the
// statement's first row holds (0: no row).
int32_t Secuencia_Ultima(const std::string& sql);

// A combo item: the label in 40 characters (Null: blanks), the code in 10
// and, when given, the customer in 10.
std::string Item_Cuenta(const vb::Variant& etiqueta, const vb::Variant& codigo, const vb::Variant* cliente = nullptr);
// The combo item whose code at 41 is `codigo`, selected; false when none.
bool Selecciona_Cuenta(forms::ListControl& combo, int32_t codigo);
// Adds the rows of `rs` (key column `clave`) to the combo: the first row of
// the customer `principal` first, then every row whose account is not in it
// yet. `etiqueta` builds a row's label.
void Llena_Combo(forms::ListControl& combo, ado::Recordset& rs, const char* clave, int32_t principal,
                 vb::Variant (*etiqueta)(const ado::Recordset&, int16_t), int16_t tipo);

// Binds the data control to the statement and lets the rows go from the
// connection; true when it holds at least one row.
bool Enlaza_Consulta(forms::DataControl& control, const std::string& sql);

// The holders and the other related persons of an account (owner's row read
// by `sql_dueno`), in their 120-character lines. False: no account.
bool Carga_Titulares(const Gemela& g, int32_t empresa, int32_t codigo, const std::string& sql_dueno,
                     forms::ListControl& Lclie, forms::ListControl& Lrela, forms::ComboBox& Cpers);
// Stages the lines as "RE" rows of the batch; an error drops the batch's rows
// and is reported (always leave).
bool Registra_Relacionados(const Gemela& g, const char* rutina, int32_t empresa, int32_t lote,
                           forms::ListControl& Deta, int16_t Quien);

// Binds the search grid to at most 50 accounts (Ahorro_Consulta and its
// twin): the card view when both flags are set (`tarjeta` put between the
// filter and the order), else the narrow view unless the extra condition
// holds "OR", and the wide view when the narrow one is empty or skipped.
struct Vistas {
    const char* normal;    // "[Qahcuen2]"
    const char* consulta;  // "[Qahcons]"
    const char* tarjeta;   // "[Qahcons2]"
    const char* amplia;    // "Qahcuen"
    const char* condicion_tarjeta;  // "" or the certificate's card-state condition
};
void Consulta_Cuentas(forms::DataControl& Regis, const Vistas& v, const std::string& FILTRO, const std::string& ORDER,
                      const std::string& OtroFil, bool Consulta, bool Consulta_Tarjeta, const std::string& CAMPO);

// The customer's account or certificate and membership through
// pa_Ahorro_ClienteExiste / pa_Aportacion_ClienteExiste (key and identifier
// columns named by `g`); an output left Null keeps the caller's value.
void Cliente_Existe(const Gemela& g, const char* procedimiento, int32_t empresa, int32_t cliente,
                    std::string& identificador, int16_t& asociado, int32_t& codigo, int32_t& sucursal);

// A forming procedure whose first parameter carries the identifier in and out.
bool Forma_Identificador(const char* rutina, const char* procedimiento, const std::vector<Parametro>& parametros,
                         std::string& identificador);

}  // namespace deposits
