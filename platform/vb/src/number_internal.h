#pragma once
// Number reading and writing shared by the runtime's own sources.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb::detail {

// A text as the conversion functions read it: blanks around, a sign, thousands
// commas in the whole part, a decimal point, an exponent, &H/&O, a leading "$".
// nullopt when the text is not a number; infinite when it is too large.
std::optional<double> ParseNumber(std::string_view text);

double RoundHalfEven(double value);
std::string DoubleText(double value);         // the text CStr gives a Double
std::string CurrencyText(int64_t tenThousandths);
int64_t ToCurrencyUnits(double value);        // rounded half-even; out of range raises 6

}  // namespace vb::detail
