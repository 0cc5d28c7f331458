#pragma once
// Format as the business code calls it: number patterns ("0.00", "#,##0.00",
// "000000", "0%", "(###)###-####" ...) and date patterns ("dd/mm/yyyy",
// "hh:nn:ss", "mmddhhnn", "dddd", "mmmm" ...) with the workstation's Spanish
// names, decimal point "." and thousands ",". A pattern it does not know
// raises error 5. Null and Empty give ""; an empty pattern gives CStr.
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace vb {

std::string Format(const Variant& value, std::string_view pattern = {});
std::string Format(double value, std::string_view pattern);
std::string Format(Date value, std::string_view pattern);

// Spanish names as the workstation gives them ("miércoles", "dic").
std::string MonthName(int month, bool abbreviate = false);               // 1..12, else raises 5
std::string WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = 1);  // 1..7, else raises 5

}  // namespace vb
