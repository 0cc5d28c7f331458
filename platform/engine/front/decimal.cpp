#include "decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::dec {

Int Pow10(int n) {
    static const auto table = [] {
        struct T {
            Int v[39];
        } t{};
        t.v[0] = 1;
        for (int i = 1; i < 39; ++i) t.v[i] = t.v[i - 1] * 10;
        return t;
    }();
    if (n < 0) return 1;
    if (n > 38) n = 38;
    return table.v[n];
}

namespace {

Int Abs(Int v) { return v < 0 ? -v : v; }

// a * b, or the overflow mark when it does not fit.
Int Times(Int a, Int b) {
    Int r;
    if (a == kOverflow || b == kOverflow || __builtin_mul_overflow(a, b, &r)) return kOverflow;
    return r;
}

Int Plus(Int a, Int b) {
    Int r;
    if (a == kOverflow || b == kOverflow || __builtin_add_overflow(a, b, &r)) return kOverflow;
    return r;
}

// a / b rounded half away from zero.
Int DivRound(Int a, Int b, bool truncate) {
    Int q = a / b, r = a % b;
    if (!truncate && r != 0 && Abs(r) * 2 >= Abs(b)) q += ((a < 0) != (b < 0)) ? -1 : 1;
    return q;
}

std::string Digits(Int v) {
    if (v == 0) return "0";
    std::string r;
    while (v > 0) {
        r.insert(r.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return r;
}

}  // namespace

int IntegerDigits(const Dec& d) {
    Int whole = Abs(d.m) / Pow10(d.s);
    int n = 0;
    while (whole > 0) {
        ++n;
        whole /= 10;
    }
    return n;
}

Dec Rescale(const Dec& d, int scale, bool truncate) {
    if (scale < 0) scale = 0;
    if (scale > kMaxScale) scale = kMaxScale;
    if (scale == d.s || Overflowed(d)) return Dec{d.m, scale};
    if (scale > d.s) return Dec{Times(d.m, Pow10(scale - d.s)), scale};
    return Dec{DivRound(d.m, Pow10(d.s - scale), truncate), scale};
}

Dec FromInt(int64_t v) { return Dec{static_cast<Int>(v), 0}; }

Dec FromDouble(double v) {
    // past 38 digits (Inf and NaN too) no decimal holds it: the overflow mark
    if (!(std::fabs(v) < 1e38)) return Dec{kOverflow, 0};
    // most values are money or short decimals: the fewest decimals whose
    // quotient is exactly this binary number, without printing it
    double a = std::fabs(v);
    if (a < 1e15) {
        double p = 1;
        for (int s = 0; s <= 8; ++s, p *= 10) {
            double scaled = v * p;
            if (std::fabs(scaled) >= 9007199254740992.0) break;
            double m = std::nearbyint(scaled);
            if (m / p == v) return Dec{static_cast<Int>(static_cast<int64_t>(m)), s};
        }
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc()) return Dec{};
    auto d = Parse(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
    if (!d) return Dec{};
    // a binary fraction never stands for more than 18 decimals here
    if (d->s > 18) *d = Rescale(*d, 18);
    return *d;
}

std::optional<Dec> Parse(std::string_view t, bool money) {
    size_t i = 0, n = t.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < n && blank(t[i])) ++i;
    while (n > i && blank(t[n - 1])) --n;
    bool neg = false;
    if (money && i < n && t[i] == '$') ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (money && i < n && t[i] == '$') ++i;
    Dec d;
    bool digits = false, point = false;
    int significant = 0;
    for (; i < n; ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (d.m != 0 || c != '0') ++significant;
            if (significant > 38) return std::nullopt;
            d.m = d.m * 10 + (c - '0');
            if (point) ++d.s;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && money && !point) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        // the server reads an empty money text as zero; a lone point as zero too
        if (money && !point) return Dec{};
        if (point) return Dec{};
        return std::nullopt;
    }
    if (neg) d.m = -d.m;
    return d;
}

double ToDouble(const Dec& d) {
    // both exact as doubles: one correctly rounded division gives the nearest binary number
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (Abs(d.m) < (static_cast<Int>(1) << 53) && d.s >= 0 && d.s <= 22)
        return static_cast<double>(static_cast<int64_t>(d.m)) / kPowers[d.s];
    std::string s = ToText(d);
    return std::strtod(s.c_str(), nullptr);
}

std::string ToText(const Dec& d) {
    std::string digits = Digits(Abs(d.m));
    if (d.s > 0) {
        if (static_cast<int>(digits.size()) <= d.s) digits.insert(0, static_cast<size_t>(d.s + 1) - digits.size(), '0');
        digits.insert(digits.size() - static_cast<size_t>(d.s), ".");
    }
    return d.m < 0 ? "-" + digits : digits;
}

std::string ToGroupedText(const Dec& d) {
    std::string plain = ToText(Dec{Abs(d.m), d.s});
    size_t point = plain.find('.');
    size_t whole = point == std::string::npos ? plain.size() : point;
    std::string out;
    for (size_t k = 0; k < whole; ++k) {
        if (k > 0 && (whole - k) % 3 == 0) out += ',';
        out += plain[k];
    }
    out += plain.substr(whole);
    return d.m < 0 ? "-" + out : out;
}

Dec Add(const Dec& a, const Dec& b) {
    int s = std::max(a.s, b.s);
    return Dec{Plus(Rescale(a, s).m, Rescale(b, s).m), s};
}

Dec Mul(const Dec& a, const Dec& b) {
    Dec r{Times(a.m, b.m), a.s + b.s};
    if (r.s > kMaxScale) r = Rescale(r, kMaxScale);
    return r;
}

bool Div(const Dec& a, const Dec& b, int scale, Dec& out, bool round) {
    if (b.m == 0) return false;
    if (scale < 0) scale = 0;
    // a.m / 10^a.s / (b.m / 10^b.s) = (a.m * 10^(scale + b.s - a.s)) / b.m at `scale`
    int shift = scale + b.s - a.s;
    Int num = a.m, den = b.m;
    if (shift >= 0) num = Times(num, Pow10(shift));
    else den = Times(den, Pow10(-shift));
    if (num == kOverflow) out = Dec{kOverflow, scale};
    else if (den == kOverflow) out = Dec{0, scale};  // a divisor past 10^38 leaves nothing at this scale
    else out = Dec{DivRound(num, den, !round), scale};
    return true;
}

}  // namespace engine::dec
