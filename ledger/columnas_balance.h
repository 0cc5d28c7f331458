#pragma once
// The balance columns of CO_CUEN that belong to the journal pair in use
// (Sesion::Tabla_Transacciones): "CO_TRAN", "CO_NTRA" or "CO_HTRA". Any other
// pair gives "NO-FOUND", which makes the caller's query fail in its own handler.
#include <string>

namespace LVelm {

std::string Campo_BalanceActual();
std::string Campo_BalancePasado();
std::string Campo_DebitoAcumulado();

}  // namespace LVelm
