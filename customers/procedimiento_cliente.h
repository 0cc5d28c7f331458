#pragma once
// What the customer routines share to call the database's procedures: the
// parameters as their callers declare them (type, direction, size and
// precision, appended in order) and one execution on ConDat that reports the
// first error the connection was left with instead of raising it.
#include <cstdint>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "vb/variant.h"

namespace clientes {

struct Parametro {
    std::string nombre;
    int32_t tipo = 0;        // ado::DataTypeEnum
    int32_t direccion = 1;   // ado::ParameterDirectionEnum
    int32_t tamano = 0;      // texts
    int32_t precision = -1;  // -1: the type's own (10 integer, 3 tinyint, 53 float); 0 none
    vb::Variant valor;       // Empty: no value set, the procedure's default applies
};

ado::Command Prepara(const char* procedimiento, const std::vector<Parametro>& ps);

// The first error left in ConDat's Errors by one execution (cleared there).
struct Reporte {
    bool hay = false;
    int32_t numero = 0;
    std::string descripcion;
};
// Binds the command to ConDat with the 340-second timeout and runs it; an
// error the execution raises passes on.
Reporte Ejecuta(ado::Command& cmd);

// Ejecuta, repeating the provider's generic failure a bounded number of
// times; any other error reported is logged, a screen image saved, its text
// shown and what is open on ConDat rolled back: false then.
bool Ejecuta_Informando(ado::Command& cmd);

// "WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION" on ConDat; a lost connection is ignored.
void Deshace();

// The value when it reads as a date, else Null.
vb::Variant Fecha_O_Nulo(const vb::Variant& v);

constexpr int32_t kE_FAIL = static_cast<int32_t>(0x80004005);
// Further attempts after the provider's generic failure.
constexpr int kReintentos_EFAIL = 3;

}  // namespace clientes
