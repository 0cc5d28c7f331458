#pragma once
// What the method families of TConCxp share among themselves.
#include <cstdint>
#include <string>

#include "payables/aplicacion_pagos.h"

namespace payables {

// The payables ledger's tables for the shared payment application.
inline constexpr Aplicacion_Pagos::Libro kLibro{"CP_TRAN", "CP_REFE", "Qcpremo", "CODISUPL"};

// The posted-entry mark of ENCONTA.
inline constexpr const char* kMarcaContable = "\xC2\xBB";

// " WHERE CODIEMPR = e AND CODITRAN = c".
std::string Clave_Transaccion(int32_t empresa, int32_t codigo);

// "WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION" on the main connection; never fails.
void Deshace_Transacciones();

}  // namespace payables
