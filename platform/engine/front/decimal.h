#pragma once
// Exact decimal numbers for MONEY and DECIMAL(p,s): a scaled 128-bit integer.
// The database file and SQLite carry such a number as the binary number
// nearest to it; every operation reads it back as the shortest decimal that
// names that binary number, computes exactly and rounds half away from zero,
// as the original server does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::dec {

using Int = __int128;

constexpr int kMaxScale = 38;

struct Dec {
    Int m = 0;  // value * 10^s
    int s = 0;
};

// What a result too large for 128 bits becomes: every operation passes it
// on, and the functions answer it with the server's overflow error (8115).
constexpr Int kOverflow = static_cast<Int>(~static_cast<unsigned __int128>(0) >> 1);
inline bool Overflowed(const Dec& d) { return d.m == kOverflow; }

Int Pow10(int n);
// Digits before the point (0 for a value below one).
int IntegerDigits(const Dec& d);
// Rounded half away from zero (or cut) to `scale`; a larger scale pads exactly.
Dec Rescale(const Dec& d, int scale, bool truncate = false);
Dec FromInt(int64_t v);
// The shortest decimal that reads back as `v`; the overflow mark past 38 digits.
Dec FromDouble(double v);
// Strict: [blanks][sign]digits[.digits][blanks]. Money also takes a leading
// currency sign and thousands commas, as the server's money conversion does.
std::optional<Dec> Parse(std::string_view text, bool money = false);
double ToDouble(const Dec& d);
// Plain form with exactly the scale's decimals ("150.50", "-0.0100").
std::string ToText(const Dec& d);
// With thousands separators ("1,234.50").
std::string ToGroupedText(const Dec& d);

Dec Add(const Dec& a, const Dec& b);
Dec Mul(const Dec& a, const Dec& b);
// Cut to `scale`, as the server's division does (rounded when asked); false on a zero divisor.
bool Div(const Dec& a, const Dec& b, int scale, Dec& out, bool round = false);

}  // namespace engine::dec
