#pragma once
// Amounts and dates in words for cheques, receipts and documents. The exact
// words, blanks and cents form are part of the printed documents.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace Rutinas {

// Upper-case Spanish words, "... CON 25/100". no_cents = −1 leaves the cents
// out; with_currency ≠ 0 names the currency ("pesos" when it is blank).
// Beyond ±999999999999999: "Error en el dato introducido"; 0 gives "0".
std::string Monto_Letras(double amount, int16_t no_cents = 0, int16_t with_currency = 0,
                         std::string_view currency = {});
// Upper-case English words, "... DOLLARS AND 25 CENTS", cut to 100
// characters; "" above 9999999999.
std::string Monto_LetrasIngles(double amount);
// "ES" or empty: Spanish; "EN": English; other languages: Empty.
vb::Variant Monto_Letras_Idioma(std::string_view language, double amount);
// The Spanish words without their cents part; 0 (words "0") raises 5.
std::string Monto_LetrasSinCentavos(double amount);
// Styles 0 to 3; "" when the text is not a date or the style is unknown.
std::string Fecha_Letras(std::string_view date, int16_t style);

}  // namespace Rutinas
