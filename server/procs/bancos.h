#pragma once
// What the cash postings write on the bank side.
#include <cstdint>

#include "engine/engine.h"

namespace server::procs {

// The transfers and deposits that paid cash movement `movimiento`, staged as
// "TR" rows of TCADETR under the batch: each goes into CA_CDTR with the bank
// operation it went to. A line staged as a new deposit (its "CD" row of
// TACPRDE) becomes a new deposit operation of the bank account; any other
// line names the operation of the accumulated payment it was taken from,
// which must exist. Runs inside the caller's transaction.
// The breakdown of a posted movement from the rows staged under its batch
// number: cash by denomination, cheques, cards and transfers.
void Desglose_Movimiento_Registra(engine::Session& db, int32_t movimiento, int32_t unic, double efectivo,
                                  double cheques, double tarjetas, double otros);
void Depositos_Caja_Registra(engine::ProcContext& ctx, int32_t unic, int32_t empresa, int32_t movimiento);

}  // namespace server::procs
