#pragma once
// Internal to loans/: one call of a procedure that answers a loan's values at
// a date through its parameters, shared by TConPre's and TConPre2's callers.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vb/variant.h"

namespace ado { class Connection; }

namespace loans::valores {

// How a returned value reaches the caller's variable.
enum class Vuelta {
    Nada,              // not read back
    Redondeado,        // an amount to the cent
    Crudo,             // an amount as it came
    Entero,            // a whole number (halves to the even neighbour)
    EnteroRedondeado,  // to the cent first, then a whole number
    Texto,             // its text
    TextoSinRecortar,  // its text, blanks kept
    FechaTexto,        // a date as DD/MM/YYYY (a text as it came)
    Numero,            // a number into a Variant, a Null as 0
};

using Destino = std::variant<std::monostate, double*, int32_t*, int16_t*, std::string*, vb::Variant*>;

struct Arg {
    std::string nombre;
    int32_t tipo = 0;       // ado::DataTypeEnum
    int32_t direccion = 0;  // ado::ParameterDirectionEnum
    int32_t precision = 0;
    int32_t tamano = 0;
    vb::Variant valor;      // Empty: sent with no value
    Vuelta vuelta = Vuelta::Nada;
    Destino destino;
};

// Builders in the vocabulary of the callers: inputs, in/out amounts, counts,
// dates (sent Null or with no value) and switches.
Arg Entra(std::string nombre, int32_t tipo, int32_t precision, vb::Variant valor);
Arg Entero(std::string nombre, int32_t valor);
Arg Switch(std::string nombre, int32_t valor);
Arg Fecha(std::string nombre, std::string_view texto);       // a date text; Null when it is none
Arg Fecha_Si(std::string nombre, std::string_view texto);    // no value when it is not a date
Arg Monto(std::string nombre, double& v, bool redondea = true);
Arg Cuenta(std::string nombre, int32_t& v, Vuelta vuelta = Vuelta::Entero);
// A date output: sent Null (or with no value), back as text. The caller's
// text is emptied when the parameter is built.
Arg Fecha_Sale(std::string nombre, std::string& v, bool nulo = true);

bool Es_Fecha(std::string_view texto);

// Runs the procedure with the parameters in order (a new command, 340 s) on
// `con` or the main connection and copies back each output that is not Null.
// Any error, an error left in the connection's collection included, goes to
// the handler under `rutina`; after every failure "WHILE @@TRANCOUNT>0
// ROLLBACK TRANSACTION" goes to the main connection. True when it ran and
// its outputs were copied.
bool Ejecuta(std::string_view rutina, std::string_view procedimiento, std::vector<Arg>& args,
             ado::Connection* con = nullptr);

}  // namespace loans::valores
