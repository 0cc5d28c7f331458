#include "vb/variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "date_internal.h"
#include "number_internal.h"
#include "vb/error.h"

namespace vb {

using namespace detail;

namespace {

bool HoldsText(VarType t) { return t == VarType::String || t == VarType::ByteArray; }

constexpr int64_t kCurrencyMax = std::numeric_limits<int64_t>::max();

}  // namespace

Variant::Variant() noexcept : type_(VarType::Empty), c_(0) {}
Variant::Variant(NullTag) noexcept : type_(VarType::Null), c_(0) {}
Variant::Variant(bool b) noexcept : type_(VarType::Boolean), c_(0) { b_ = b; }
Variant::Variant(int16_t i) noexcept : type_(VarType::Integer), c_(0) { i_ = i; }
Variant::Variant(int32_t l) noexcept : type_(VarType::Long), c_(0) { l_ = l; }
Variant::Variant(int64_t l) : c_(0) {
    if (l >= std::numeric_limits<int32_t>::min() && l <= std::numeric_limits<int32_t>::max()) {
        type_ = VarType::Long;
        l_ = static_cast<int32_t>(l);
    } else {
        type_ = VarType::Double;
        d_ = static_cast<double>(l);
    }
}
Variant::Variant(uint8_t b) noexcept : type_(VarType::Byte), c_(0) { by_ = b; }
Variant::Variant(double d) noexcept : type_(VarType::Double) { d_ = d; }
Variant::Variant(Date d) noexcept : type_(VarType::Date) { d_ = d.serial; }
Variant::Variant(const char* s) : type_(VarType::String), c_(0), s_(s ? s : "") {}
Variant::Variant(std::string s) : type_(VarType::String), c_(0), s_(std::move(s)) {}
Variant::Variant(std::string_view s) : type_(VarType::String), c_(0), s_(s) {}

Variant Variant::Currency(double value) {
    return CurrencyRaw(ToCurrencyUnits(value));
}

Variant Variant::CurrencyRaw(int64_t tenThousandths) {
    Variant v;
    v.type_ = VarType::Currency;
    v.c_ = tenThousandths;
    return v;
}

Variant Variant::Bytes(std::string bytes) {
    Variant v;
    v.type_ = VarType::ByteArray;
    v.s_ = std::move(bytes);
    return v;
}

Variant::Variant(const Variant& o) : type_(o.type_), c_(o.c_) {
    if (HoldsText(o.type_)) s_ = o.s_;
}

Variant::Variant(Variant&& o) noexcept : type_(o.type_), c_(o.c_), s_(std::move(o.s_)) {}

Variant& Variant::operator=(const Variant& o) {
    if (this != &o) {
        type_ = o.type_;
        c_ = o.c_;
        if (HoldsText(o.type_)) s_ = o.s_;
        else s_.clear();
    }
    return *this;
}

Variant& Variant::operator=(Variant&& o) noexcept {
    type_ = o.type_;
    c_ = o.c_;
    s_ = std::move(o.s_);
    return *this;
}

Variant::~Variant() = default;

bool Variant::IsNumericType() const noexcept {
    switch (type_) {
        case VarType::Integer:
        case VarType::Long:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Byte:
        case VarType::Boolean: return true;
        default: return false;
    }
}

std::string Variant::ToString() const {
    switch (type_) {
        case VarType::Empty: return {};
        case VarType::Null: Raise(err::InvalidUseOfNull);
        case VarType::Boolean: return b_ ? "True" : "False";
        case VarType::Integer: return std::to_string(i_);
        case VarType::Long: return std::to_string(l_);
        case VarType::Byte: return std::to_string(by_);
        case VarType::Double: return DoubleText(d_);
        case VarType::Currency: return CurrencyText(c_);
        case VarType::Date: {
            // A time alone (day 0) shows without the date, as the original did.
            Moment mo = Split(Date(d_));
            if (mo.day == 0 && mo.seconds != 0) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", mo.seconds / 3600, mo.seconds / 60 % 60,
                              mo.seconds % 60);
                return buf;
            }
            return DateText(Date(d_));
        }
        case VarType::String:
        case VarType::ByteArray: return s_;
    }
    return {};
}

double Variant::ToDouble() const {
    switch (type_) {
        case VarType::Empty: return 0;
        case VarType::Null: Raise(err::InvalidUseOfNull);
        case VarType::Boolean: return b_ ? -1 : 0;
        case VarType::Integer: return i_;
        case VarType::Long: return l_;
        case VarType::Byte: return by_;
        case VarType::Double:
        case VarType::Date: return d_;
        case VarType::Currency: return static_cast<double>(c_) / 10000.0;
        case VarType::String: {
            if (auto n = ParseNumber(s_)) {
                if (!std::isfinite(*n)) Raise(err::Overflow);
                return *n;
            }
            Raise(err::TypeMismatch);
        }
        case VarType::ByteArray: Raise(err::TypeMismatch);
    }
    return 0;
}

int32_t Variant::ToLong() const {
    switch (type_) {
        case VarType::Integer: return i_;
        case VarType::Long: return l_;
        case VarType::Byte: return by_;
        case VarType::Boolean: return b_ ? -1 : 0;
        case VarType::Empty: return 0;
        default: break;
    }
    double r = RoundHalfEven(ToDouble());
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(err::Overflow);
    return static_cast<int32_t>(r);
}

int16_t Variant::ToInteger() const {
    double r = type_ == VarType::Integer ? i_ : RoundHalfEven(ToDouble());
    if (!(r >= -32768.0 && r <= 32767.0)) Raise(err::Overflow);
    return static_cast<int16_t>(r);
}

bool Variant::ToBool() const {
    switch (type_) {
        case VarType::Boolean: return b_;
        case VarType::Currency: return c_ != 0;
        case VarType::String: {
            std::string l;
            for (char c : s_) {
                if (c == ' ') continue;
                l += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            }
            if (l == "true" || l == "verdadero") return true;
            if (l == "false" || l == "falso") return false;
            if (auto n = ParseNumber(s_)) return *n != 0;
            Raise(err::TypeMismatch);
        }
        default: return ToDouble() != 0;
    }
}

Date Variant::ToDate() const {
    switch (type_) {
        case VarType::Null: Raise(err::InvalidUseOfNull);
        case VarType::String: {
            if (auto d = ParseDate(s_)) return *d;
            if (auto n = ParseNumber(s_)) {
                if (!(*n >= -657434.0 && *n < 2958466.0)) Raise(err::Overflow);
                return Date(*n);
            }
            Raise(err::TypeMismatch);
        }
        case VarType::ByteArray: Raise(err::TypeMismatch);
        default: {
            double v = ToDouble();
            if (!(v >= -657434.0 && v < 2958466.0)) Raise(err::Overflow);
            return Date(v);
        }
    }
}

int64_t Variant::CurrencyValue() const {
    switch (type_) {
        case VarType::Currency: return c_;
        case VarType::Integer: return static_cast<int64_t>(i_) * 10000;
        case VarType::Long: return static_cast<int64_t>(l_) * 10000;
        case VarType::Byte: return static_cast<int64_t>(by_) * 10000;
        case VarType::Boolean: return b_ ? -10000 : 0;
        default: return ToCurrencyUnits(ToDouble());
    }
}

std::string Variant::TypeName() const {
    switch (type_) {
        case VarType::Empty: return "Empty";
        case VarType::Null: return "Null";
        case VarType::Boolean: return "Boolean";
        case VarType::Integer: return "Integer";
        case VarType::Long: return "Long";
        case VarType::Byte: return "Byte";
        case VarType::Double: return "Double";
        case VarType::Currency: return "Currency";
        case VarType::Date: return "Date";
        case VarType::String: return "String";
        case VarType::ByteArray: return "Byte()";
    }
    return "Unknown";
}

// ---- arithmetic ---------------------------------------------------------

namespace {

// Precision order of the result type, lowest first.
enum class Rank { Byte, Integer, Long, Double, Currency };

enum class Op { Add, Sub, Mul };

Rank RankOf(const Variant& v) {
    switch (v.Type()) {
        case VarType::Byte: return Rank::Byte;
        case VarType::Empty:
        case VarType::Boolean:
        case VarType::Integer: return Rank::Integer;
        case VarType::Long: return Rank::Long;
        case VarType::Currency: return Rank::Currency;
        case VarType::String:
        case VarType::Double:
        case VarType::Date: return Rank::Double;
        default: Raise(err::TypeMismatch);
    }
}

// Whole results climb Integer → Long → Double instead of overflowing, as
// arithmetic on variants does.
Variant WholeResult(int64_t v, Rank rank) {
    if (rank == Rank::Byte && v >= 0 && v <= 255) return Variant(static_cast<uint8_t>(v));
    if (rank <= Rank::Integer && v >= -32768 && v <= 32767) return Variant(static_cast<int16_t>(v));
    return Variant(v);
}

Variant CurrencyResult(long double v) {
    long double r = std::nearbyint(v);
    if (!(r >= -9.2233720368547758e18L && r < 9.2233720368547758e18L)) Raise(err::Overflow);
    return Variant::CurrencyRaw(static_cast<int64_t>(r));
}

Variant DoubleResult(double v) {
    if (!std::isfinite(v)) Raise(err::Overflow);
    return Variant(v);
}

Variant DateResult(double v) {
    if (!(v >= -657434.0 && v < 2958466.0)) Raise(err::Overflow);
    return Variant(Date(v));
}

bool IsText(const Variant& v) { return v.Type() == VarType::String; }

void RejectBytes(const Variant& a, const Variant& b) {
    if (a.Type() == VarType::ByteArray || b.Type() == VarType::ByteArray) Raise(err::TypeMismatch);
}

Variant Arith(Op op, const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant(Null);
    RejectBytes(a, b);
    bool aDate = a.Type() == VarType::Date, bDate = b.Type() == VarType::Date;
    if ((aDate || bDate) && op != Op::Mul) {
        double x = a.ToDouble(), y = b.ToDouble();
        if (op == Op::Add) return DateResult(x + y);
        if (aDate && bDate) return DoubleResult(x - y);
        return DateResult(x - y);
    }
    Rank rank = std::max(RankOf(a), RankOf(b));
    if (rank == Rank::Byte && a.Type() != b.Type()) rank = Rank::Integer;
    switch (rank) {
        case Rank::Currency: {
            long double x = static_cast<long double>(a.CurrencyValue());
            long double y = static_cast<long double>(b.CurrencyValue());
            if (op == Op::Add) return CurrencyResult(x + y);
            if (op == Op::Sub) return CurrencyResult(x - y);
            return CurrencyResult(x * y / 10000.0L);
        }
        case Rank::Double: {
            double x = a.ToDouble(), y = b.ToDouble();
            return DoubleResult(op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y);
        }
        default: {
            int64_t x = a.ToLong(), y = b.ToLong();
            int64_t r = op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y;
            return WholeResult(r, rank);
        }
    }
}

}  // namespace

Variant operator+(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant(Null);
    if (IsText(a) && IsText(b)) return Variant(a.StringRef() + b.StringRef());
    if (IsText(a) && b.IsEmpty()) return a;
    if (a.IsEmpty() && IsText(b)) return b;
    return Arith(Op::Add, a, b);
}

Variant operator-(const Variant& a, const Variant& b) { return Arith(Op::Sub, a, b); }
Variant operator*(const Variant& a, const Variant& b) { return Arith(Op::Mul, a, b); }

Variant operator/(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant(Null);
    RejectBytes(a, b);
    double x = a.ToDouble(), y = b.ToDouble();
    if (y == 0) Raise(x == 0 ? err::Overflow : err::DivisionByZero);
    return DoubleResult(x / y);
}

Variant operator-(const Variant& a) {
    switch (a.Type()) {
        case VarType::Null: return a;
        case VarType::Empty: return Variant(static_cast<int16_t>(0));
        case VarType::Currency: return CurrencyResult(-static_cast<long double>(a.CurrencyValue()));
        case VarType::Date: return DateResult(-a.ToDouble());
        case VarType::Double:
        case VarType::String: return Variant(-a.ToDouble());
        case VarType::Long: return Variant(-static_cast<int64_t>(a.ToLong()));
        case VarType::ByteArray: Raise(err::TypeMismatch);
        default: return WholeResult(-static_cast<int64_t>(a.ToLong()), Rank::Integer);
    }
}

namespace {

Variant WholeDivision(const Variant& a, const Variant& b, bool remainder) {
    if (a.IsNull() || b.IsNull()) return Variant(Null);
    RejectBytes(a, b);
    int64_t x = a.ToLong(), y = b.ToLong();
    if (y == 0) Raise(err::DivisionByZero);
    Rank rank = std::max(RankOf(a), RankOf(b));
    rank = rank <= Rank::Integer ? Rank::Integer : Rank::Long;
    return WholeResult(remainder ? x % y : x / y, rank);
}

}  // namespace

Variant IntDiv(const Variant& a, const Variant& b) { return WholeDivision(a, b, false); }
Variant Mod(const Variant& a, const Variant& b) { return WholeDivision(a, b, true); }

Variant Concat(const Variant& a, const Variant& b) {
    if (a.IsNull() && b.IsNull()) return Variant(Null);
    std::string r = a.IsNull() ? std::string() : a.ToString();
    if (!b.IsNull()) r += b.ToString();
    return Variant(std::move(r));
}

// ---- comparison ---------------------------------------------------------

namespace {

int Sign(double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); }

int TextCompare(const std::string& a, const std::string& b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A number against a text: numeric text (or a date text, against a date)
// compares by value; any other text sorts after every number.
int NumberAgainstText(const Variant& num, const std::string& text) {
    if (num.Type() == VarType::Date) {
        if (auto d = ParseDate(text)) return Sign(num.ToDouble(), d->serial);
    }
    if (auto n = ParseNumber(text)) return Sign(num.ToDouble(), *n);
    return -1;
}

}  // namespace

int Compare(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return 2;
    bool at = HoldsText(a.Type()), bt = HoldsText(b.Type());
    if (at && bt) return TextCompare(a.StringRef(), b.StringRef());
    if (at && b.IsEmpty()) return TextCompare(a.StringRef(), std::string());
    if (a.IsEmpty() && bt) return TextCompare(std::string(), b.StringRef());
    if (at) return -NumberAgainstText(b, a.StringRef());
    if (bt) return NumberAgainstText(a, b.StringRef());
    if (a.Type() == VarType::Currency && b.Type() == VarType::Currency) {
        int64_t x = a.CurrencyValue(), y = b.CurrencyValue();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return Sign(a.ToDouble(), b.ToDouble());
}

Variant Eq(const Variant& a, const Variant& b) {
    int c = Compare(a, b);
    if (c == 2) return Variant(Null);
    return Variant(c == 0);
}

Variant Lt(const Variant& a, const Variant& b) {
    int c = Compare(a, b);
    if (c == 2) return Variant(Null);
    return Variant(c < 0);
}

bool operator==(const Variant& a, const Variant& b) { return Compare(a, b) == 0; }
bool operator<(const Variant& a, const Variant& b) { return Compare(a, b) == -1; }
bool operator<=(const Variant& a, const Variant& b) {
    int c = Compare(a, b);
    return c == -1 || c == 0;
}
bool operator>(const Variant& a, const Variant& b) { return Compare(a, b) == 1; }
bool operator>=(const Variant& a, const Variant& b) {
    int c = Compare(a, b);
    return c == 1 || c == 0;
}

// ---- numbers as text ------------------------------------------------------

namespace detail {

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string DoubleText(double value) {
    if (value == 0) return "0";
    // printf's "%.15G", without printf: every number composed into SQL text
    // passes here. An amount of at most four decimals and fifteen digits is
    // written from its digits: when M / 10^k reads back as the value, the value
    // is the double nearest that decimal, and the gap between fifteen-digit
    // decimals is wider than four steps of a double, so fifteen-digit rounding
    // gives that decimal back. Everything else takes the exactly rounded digits.
    static const double kScale[] = {1, 10, 100, 1000, 10000};
    for (int k = 0; k < 5; ++k) {
        const double m = value * kScale[k];
        if (!(std::fabs(m) < 1e15)) break;  // NaN and infinity too
        if (m != std::trunc(m) || m / kScale[k] != value) continue;
        char digits[24];
        const int64_t whole = static_cast<int64_t>(std::fabs(m));
        char* end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
        std::string_view d(digits, static_cast<size_t>(end - digits));
        std::string r;
        r.reserve(d.size() + 8);
        if (value < 0) r += '-';
        if (k == 0) return r.append(d);
        if (d.size() <= static_cast<size_t>(k)) {
            r += "0.";
            r.append(static_cast<size_t>(k) - d.size(), '0');
            r.append(d);
        } else {
            r.append(d.substr(0, d.size() - static_cast<size_t>(k)));
            r += '.';
            r.append(d.substr(d.size() - static_cast<size_t>(k)));
        }
        while (r.back() == '0') r.pop_back();
        if (r.back() == '.') r.pop_back();
        return r;
    }
    char buf[40];
    char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
    for (char* p = buf; p != end; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');  // E, INF, NAN
    return std::string(buf, end);
}

std::string CurrencyText(int64_t units) {
    bool neg = units < 0;
    uint64_t u = neg ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string r = std::to_string(u / 10000);
    uint64_t frac = u % 10000;
    if (frac) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04u", static_cast<unsigned>(frac));
        std::string f = buf;
        while (!f.empty() && f.back() == '0') f.pop_back();
        r += "." + f;
    }
    return neg ? "-" + r : r;
}

int64_t ToCurrencyUnits(double value) {
    long double r = std::nearbyint(static_cast<long double>(value) * 10000.0L);
    if (!(r >= -9.2233720368547758e18L && r < 9.2233720368547758e18L)) Raise(err::Overflow);
    return static_cast<int64_t>(r);
}

std::optional<double> ParseNumber(std::string_view t) {
    size_t i = 0, n = t.size();
    auto blank = [&](size_t k) { return k < n && (t[k] == ' ' || t[k] == '\t'); };
    while (blank(i)) ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
    if (i >= n) return std::nullopt;
    bool neg = false;
    if (t[i] == '+' || t[i] == '-') {
        neg = t[i] == '-';
        ++i;
        while (blank(i)) ++i;
    }
    if (i < n && t[i] == '$') {
        ++i;
        while (blank(i)) ++i;
    }
    if (i + 1 < n && t[i] == '&') {
        char k = static_cast<char>(t[i + 1] | 0x20);
        int base = k == 'h' ? 16 : (k == 'o' ? 8 : 0);
        if (!base) return std::nullopt;
        i += 2;
        if (i >= n) return std::nullopt;
        uint64_t v = 0;
        for (; i < n; ++i) {
            char c = t[i];
            int dgt = c >= '0' && c <= '9' ? c - '0'
                      : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : 99;
            if (dgt >= base) return std::nullopt;
            v = v * base + dgt;
            if (v > 0xFFFFFFFFull) return std::nullopt;
        }
        // Hex literals are 32-bit: &HFFFFFFFF is -1.
        double r = v > 0x7FFFFFFFull ? static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)))
                                     : static_cast<double>(v);
        return neg ? -r : r;
    }
    std::string digits;
    bool any = false, point = false;
    for (; i < n; ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
        } else if (c == ',' && !point && any) {
            continue;  // thousands separator
        } else if (c == '.' && !point) {
            point = true;
            digits += '.';
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::string exp = "e";
        size_t k = i + 1;
        if (k < n && (t[k] == '+' || t[k] == '-')) exp += t[k++];
        size_t start = k;
        while (k < n && t[k] >= '0' && t[k] <= '9') exp += t[k++];
        if (k == start) return std::nullopt;
        digits += exp;
        i = k;
    }
    if (i != n) return std::nullopt;
    // A number too large for a Double comes back infinite; the conversions raise 6 for it.
    double v = std::strtod(digits.c_str(), nullptr);
    return neg ? -v : v;
}

}  // namespace detail

}  // namespace vb
