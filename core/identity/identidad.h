#pragma once
// Dominican identity numbers: check digits, the validations entry windows run
// before saving (each failure shows its message and answers false; none
// raises), the cédula input mask, and the outside registers (national
// identity register and its photos, tax-authority register).
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace ado { class Connection; }
namespace forms { class Control; }

namespace Rutinas {

inline constexpr std::string_view Mascara_Cedula = "___-_______-_";

// Method 0 by character codes, 1 by digit values (both the Luhn digit for
// digits), 2 doubling weights mod 11 ("10" and "11" possible); others "0".
// Methods 1 and 2 raise 13 on a character that is not a digit.
std::string Digito_Verificador(std::string_view digits, int16_t method);
// The number comes back as at least 8 digits; the first 8 weighted 7 9 8 6 5 4 3 2.
// Modulus 12: 11 − S mod 11; other m: S×10 mod m, 10 and 11 giving 0.
// A non-digit among the 8 raises 13; modulus 0 raises 11.
std::string Digito_RNC(std::string& number, int16_t& modulus);
bool Valida_Cedula(std::string_view text, int16_t method, bool required, bool test_digit);
bool Valida_RNC(std::string_view text, bool with_prefix, int16_t method, bool required, bool test_digit);
bool Valida_Pasaporte(std::string_view text, bool required1, bool required2);
std::string Cedula_SinMascara(std::string_view text);
std::string Cedula_ConMascara(const vb::Variant& value);

// The register connections, process-wide, opened by Conecta_Padron.
ado::Connection& Conexion_Padron();
ado::Connection& Conexion_Fotos_Padron();
// Opens both register connections from the session settings; does nothing
// when the register is not configured; a connection that fails shows
// "No se pudo lograr la conexión para las fotos del padrón. <server>.<db>".
void Conecta_Padron();
// Shows the register photo of the cédula in the picture control; silent on
// any failure, the control left as it was when there is no photo.
void Foto_Padron(std::string_view cedula, forms::Control* picture);

}  // namespace Rutinas

namespace LVelm {

std::string Valor_Cedula(const vb::Variant& value, bool mask_when_empty, bool empty_when_mask);
// True when the national register holds the cédula (11 digits); false on any
// failure (an unreachable register shows Conecta_Base's message).
bool Existe_Cedula(std::string_view cedula, const vb::Variant& unused = {});
// True when the tax-authority register holds the taxpayer number.
bool Existe_RNC(std::string_view number, const vb::Variant& unused = {});

}  // namespace LVelm
