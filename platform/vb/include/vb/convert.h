#pragma once
// The conversion and numeric functions of the language.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace vb {

std::string CStr(const Variant& v);
int16_t CInt(const Variant& v);   // banker's rounding; overflow raises 6
int32_t CLng(const Variant& v);   // banker's rounding; overflow raises 6
double CDbl(const Variant& v);
Variant CCur(const Variant& v);
Date CDate(const Variant& v);     // texts DD/MM/YYYY; invalid raises 13
bool CBool(const Variant& v);

// Reads a number from the start of the text, stopping at the first character
// that cannot continue it ("12abc" → 12, "  1 2" → 12, "&H1F" → 31, "" → 0).
double Val(std::string_view text);
bool IsNumeric(const Variant& v);
bool IsDate(const Variant& v);
inline bool IsNull(const Variant& v) { return v.IsNull(); }
inline bool IsEmpty(const Variant& v) { return v.IsEmpty(); }

double Round(double value, int decimals = 0);  // banker's rounding, as the original
double Int(double value);                      // toward −∞
double Fix(double value);                      // toward 0
double Abs(double value);
int Sgn(double value);
Variant Round(const Variant& value, int decimals = 0);  // Null stays Null

}  // namespace vb
