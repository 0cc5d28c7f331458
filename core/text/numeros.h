#pragma once
// Money rounding, field readers and the number helpers every window and class
// uses. Amounts are doubles kept exact to the cent by Redondea after every step.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vb/variant.h"

namespace Rutinas {

// Two decimals, halves away from zero, through a 15-digit text step so that
// 1.005 rounds to 1.01 although its binary value is just below.
double Redondea(double x);
// The smallest multiple of unit not below amount; unit 0 gives amount.
double Redondea_Multiplo(double amount, double unit);
// x with `decimals` places, rounded in binary (1.005 → "1.00"), no leading
// zero (".50"); the empty text for 0.
std::string Redondea_Texto(double x, int16_t decimals);
vb::Variant Redondea_Cinco(double amount);
// Text in the workstation's display format ("1,234.50"); 0 for empty or
// unreadable text (never raises). Rounded with Redondea unless raw.
double Valor_Decimal(std::string_view text, bool raw = false);
double Valor_Positivo(double x);
// Null or 0 → false; a non-numeric text raises 13.
bool Valor_Logico(const vb::Variant& value);
// "" for Null, Empty or 0, else the value as text; a non-numeric text raises 13.
std::string Blanco_Si_Cero(const vb::Variant& value);
// True when both have the same sign (0 counts as positive), else Empty.
vb::Variant Mismo_Signo(double a, double b);
// Digits after the point written with at most three decimals ("346" for 12.3456).
std::string Parte_Decimal(double x);
// Sample standard deviation of the first n values; 0 when it cannot be computed.
double Desviacion_Estandar(const std::vector<double>& values, int16_t n);
// Trims text in place; 1 when a "." is followed by more than two characters, else 0.
double Excede_Decimales(std::string& text);
// A maximum of 0 becomes 2 (written back). More decimals than the maximum:
// message "No se permiten mas de N decimales" and false.
bool Valida_Decimales(double amount, int16_t& maximum);
// "1-2-3-4" → 1, 2, 4; each output −1 when its part is absent. A part beyond
// the 32-bit range raises 6.
void Separa_Guiones(std::string_view text, int32_t& first, int32_t& second, int32_t& last);

// The value as text: "" for Null and Empty, numbers in plain decimal form with
// at most 15 significant digits and a point, other values in their usual form.
std::string Como_Texto(const vb::Variant& value);
// Reads a number from the left of the text: blanks ignored, sign, digits with
// one point, exponent, &H/&O; stops at the first other character; none is 0.
double Lectura_Numero(std::string_view text);

}  // namespace Rutinas

namespace LVelm {

// The standard reader of numeric columns: Null, Empty and non-numeric give 0.
double Valor_Numerico(const vb::Variant& value);
// The standard reader of text columns: Null and Empty give "".
std::string Valor_Texto(const vb::Variant& value, bool trim = false);
// The larger of the two (the name is historic).
int16_t Valor_Minimo(int16_t a, int16_t b);
// A number stored at fixed columns of a list item: Valor_Decimal (raw) of the
// characters from start (1-based) over length (to the end when length < 0).
double Valor_Subcadena(std::string_view text, int32_t start, int32_t length = -1);

}  // namespace LVelm
