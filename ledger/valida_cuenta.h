#pragma once
// The one rule set for a ledger account typed into a field: it must exist in
// the company's chart and be active, and, as the field asks, be given, not be
// a title account, have no sub-accounts, and have no sub-account that has
// sub-accounts of its own. While the accounting configuration allows postings
// to accounts with sub-accounts (ASIESUPE), the two sub-account rules are off.
#include <cstdint>
#include <string>

namespace forms { class TextBox; }

namespace Rutinas {

// Never shows anything: refused (false) with the reason in `mensaje`.
// Accepted: `codigo` holds the account's CODICUEN (0 for an empty optional
// field). Database errors go to the handler under "Valida_CuentaContable";
// leave refuses.
bool Valida_CuentaContable(int32_t empresa, const std::string& cuenta, int32_t& codigo, std::string& mensaje,
                           bool sin_subcuentas, bool requerida, bool no_titular, bool sin_segundo_nivel);
// The same on a box: accepted, its Tag holds the code ("0" for an empty
// optional field); refused, the Tag is empty and, unless `silencioso`, the box
// takes the focus and the reason is shown in the box "Mensaje".
bool Valida_CuentaContableCampo(int32_t empresa, forms::TextBox& campo, bool sin_subcuentas, bool requerida,
                                bool no_titular, bool sin_segundo_nivel, bool silencioso);

}  // namespace Rutinas
