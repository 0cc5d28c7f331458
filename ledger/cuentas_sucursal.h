#pragma once
// Branch accounts: a branch row's suffix IDCUENAD turns a ledger account into
// the branch's own account, the one whose identifier is the account's
// identifier followed directly by the suffix, when it exists and has no
// sub-accounts. Errors go to the shared handler; "leave" answers the given
// account code (an empty identifier for Cuenta_Identificador).
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace ado { class Recordset; }

namespace LVelm {

// The account to post to: the branch account, or the given code when there is
// none (Null branch or account, unknown account, branch without a row).
vb::Variant Cuenta_Sucursal(int32_t empresa, const vb::Variant& cuenta, const vb::Variant& sucursal);
// The same rule over recordsets loaded once for a batch (accounts with
// CODICUEN, IDENCUEN, CANTSUBC; branches with CODISUCU, IDCUENAD); no query.
// Both are left on the last row found. The company is not read.
vb::Variant Cuenta_Sucursal_Tabla(int32_t empresa, const vb::Variant& cuenta, const vb::Variant& sucursal,
                                  ado::Recordset& cuentas, ado::Recordset& sucursales);
// IDENCUEN of the code in any company; "" when no account has it.
std::string Cuenta_Identificador(const vb::Variant& cuenta);

}  // namespace LVelm
