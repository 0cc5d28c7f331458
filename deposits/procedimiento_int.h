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
