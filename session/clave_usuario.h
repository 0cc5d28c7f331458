#pragma once
// The users' own passwords: the one transform under which every password is
// stored in SE_USUA.CLAVUSUA, the check of a login and password against the
// user table, and the rules a new password must meet.
#include <cstdint>
#include <string>
#include <string_view>

namespace ado { class Recordset; }
class TConCon;

namespace LVelm {

// One character out per character in; printable ASCII characters are moved
// inside the printable range by their position, every other character passes
// as it is. Decodifica_Clave undoes Codifica_Clave exactly.
std::string Codifica_Clave(std::string_view clave);
std::string Decodifica_Clave(std::string_view codificada);

// Opens in `rs` the SE_USUA row of that login and stored password (both bound
// as parameters). False (−1 → true) when the password holds a comma, when the
// row's CLAVUSUA differs in an exact comparison, or when the query fails (the
// error is cleared). True also when no row was found: the caller reads the count.
bool Valida_Usuario(ado::Recordset& rs, std::string_view login, std::string_view clave_codificada);

// The user's name, trimmed, without the leading "(S)" marker; "" when absent.
std::string Usuario_Nombre(int32_t codigo);

// CODIUSUA of the user with that login and typed password, 0 when none; the
// supervisor flag is 1 when the user's class supervises the module ("PRES",
// "FOND"). Errors go to the handler under "Busca_Usuario_2"; leave gives 0.
int32_t Busca_Usuario_2(std::string_view login, std::string_view clave, int16_t& supervisor,
                        std::string_view modulo);

// True when the password meets the rules of the loaded general configuration;
// otherwise shows the first unmet rule's message and answers false.
bool Valida_Requisitos_Clave(const TConCon& configuracion, std::string_view clave);

}  // namespace LVelm
