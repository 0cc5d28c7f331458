#pragma once
// The cash breakdown of a posted cash movement (pieces of each denomination
// received and delivered), written as rows of the report database's work
// table TCADESG under a work number. The cash-desk receipts, the breakdown
// printout and the loan receipt all read these rows; they are written here,
// below the cash desk and the loans, so that every receipt fills them alike.
//
// Results: true is the system's −1. Errors go to the shared handler, under
// "CajaMovi_ImprimeDesglose" for the movement and
// "CajaMovi_ImprimeDesgloseEntidad" for the module operation; leave → false.
#include <cstdint>
#include <string>

namespace Desglose_Caja {

// The rows of one movement: one per breakdown line, ordered by kind and value
// from the largest down, or one "O" row "Sin desglose de efectivo" when it
// has none. The delivered side of an exchange ("SC_E") is written as its
// received side; an exchange received ("SC_R") gets its delivered side's
// lines after its own. `historico` reads CA_HCMOV and Qcahcdef.
// With `impresion` (the printout's variant) the movement is read with the
// company, and the delivered side's lines go under the received movement's
// code as kind "I". `movimiento` comes back as the code the rows carry.
// False, nothing written, when the movement does not exist.
bool Movimiento_Llena(int32_t empresa, int32_t maquina, int32_t& movimiento, bool historico, bool impresion = false);

// The movement that settled an operation of a module ("PR" loan activity,
// "AH" savings, "AP" contribution, "FO" investment, "CA" cash transaction):
// every row of the work number is removed, then the settling movement's rows
// are written. `origen` is the operation, `entidad` the loan, account,
// certificate or investment, `otro_origen` (loans, above 0) a second
// activity of the same payment. True also when no movement settled it; false
// for another module (nothing removed) or when the handler leaves.
bool Entidad_Llena(int32_t empresa, int32_t maquina, const std::string& modulo, int32_t origen, int32_t entidad,
                   int32_t otro_origen);

}  // namespace Desglose_Caja
