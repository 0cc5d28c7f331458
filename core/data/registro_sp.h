#pragma once
// The calling pattern of the cash-desk posting procedures: a new command per
// call, parameters created with their type, direction and size and appended
// in the procedure's order, bound to ConDat just before it runs with a
// 340-second timeout, and "WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION" sent
// after every attempt, so that no transaction is ever left open.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vb/variant.h"

namespace ado {
class Recordset;
}

namespace Rutinas {

struct ParametroSP {
    std::string nombre;
    int32_t tipo = 0;        // ado::DataTypeEnum
    int32_t direccion = 1;   // ado::ParameterDirectionEnum
    int32_t tamano = 0;      // maximum length of a text
    vb::Variant valor;       // Empty: created without a value, the server reads NULL
};

// Runs the procedure with `parametros` in order; on success the outputs come
// back in their `valor`. Success is an execution without error that leaves
// ConDat's Errors empty. `reintentos_efail` extra attempts follow the generic
// provider error 0x80004005 (after a turn of the message loop). A warning left
// in Errors is logged, a screen image is saved and its text is shown; any
// other error goes to the shared handler under `rutina`. False on failure,
// with the message already given. With `deja_transaccion` a transaction the
// caller holds on ConDat is left to the caller (nothing is rolled back here).
bool Ejecuta_Registro(std::string_view procedimiento, std::string_view rutina, std::vector<ParametroSP>& parametros,
                      int reintentos_efail, bool deja_transaccion = false);

// While one is alive, every call above runs inside the transaction its
// creator holds on ConDat, as `deja_transaccion` does, and a failed call is
// not repeated: several postings that must stand or fall together (a payment
// and the pledges it releases) share that one transaction.
class En_Transaccion_Del_Llamador {
public:
    En_Transaccion_Del_Llamador();
    ~En_Transaccion_Del_Llamador();
    En_Transaccion_Del_Llamador(const En_Transaccion_Del_Llamador&) = delete;
    En_Transaccion_Del_Llamador& operator=(const En_Transaccion_Del_Llamador&) = delete;
};

// The same call for a procedure that answers rows and may run inside the
// caller's transaction: no rollback statement is sent, and its result sets
// come back in `resultados`, in order.
bool Ejecuta_Consulta(std::string_view procedimiento, std::string_view rutina, std::vector<ParametroSP>& parametros,
                      int reintentos_efail, std::vector<ado::Recordset>& resultados);

}  // namespace Rutinas
