#include "vb/convert.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "number_internal.h"
#include "vb/error.h"

namespace vb {

std::string CStr(const Variant& v) { return v.ToString(); }
int16_t CInt(const Variant& v) { return v.ToInteger(); }
int32_t CLng(const Variant& v) { return v.ToLong(); }
double CDbl(const Variant& v) { return v.ToDouble(); }
Variant CCur(const Variant& v) { return Variant::CurrencyRaw(v.CurrencyValue()); }
Date CDate(const Variant& v) { return v.ToDate(); }
bool CBool(const Variant& v) { return v.ToBool(); }

double Val(std::string_view text) {
    // Blanks, tabs and line feeds are skipped anywhere, as the original did.
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    }
    size_t i = 0, n = s.size();
    if (i + 1 < n && s[i] == '&') {
        char k = static_cast<char>(s[i + 1] | 0x20);
        int base = k == 'h' ? 16 : (k == 'o' ? 8 : 0);
        if (base) {
            uint64_t v = 0;
            for (i += 2; i < n; ++i) {
                char c = static_cast<char>(s[i] | 0x20);
                int d = s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99);
                if (d >= base) break;
                v = (v * base + d) & 0xFFFFFFFFull;
            }
            if (v > 0xFFFF && v <= 0xFFFFFFFFull && v > 0x7FFFFFFFull)
                return static_cast<int32_t>(static_cast<uint32_t>(v));
            if (v >= 0x8000 && v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
            return static_cast<double>(v);
        }
        return 0;
    }
    std::string num;
    if (i < n && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            num += s[i];
            digits = true;
        } else if (s[i] == '.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exp = "e";
        size_t k = i + 1;
        if (k < n && (s[k] == '+' || s[k] == '-')) exp += s[k++];
        size_t start = k;
        while (k < n && s[k] >= '0' && s[k] <= '9') exp += s[k++];
        if (k > start) num += exp;
    }
    double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v)) Raise(err::Overflow);
    return v;
}

bool IsNumeric(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty: return true;
        case VarType::String: return detail::ParseNumber(v.StringRef()).has_value();
        default: return v.IsNumericType();
    }
}

bool IsDate(const Variant& v) {
    if (v.Type() == VarType::Date) return true;
    if (v.Type() == VarType::String) return ParseDate(v.StringRef()).has_value();
    return false;
}

double Round(double value, int decimals) {
    if (decimals < 0) Raise(err::InvalidCall);
    if (!std::isfinite(value) || decimals > 22) return value;
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return std::nearbyint(scaled) / scale;
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }
double Abs(double value) { return std::fabs(value); }
int Sgn(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

Variant Round(const Variant& value, int decimals) {
    switch (value.Type()) {
        case VarType::Null: return value;
        case VarType::Empty: return Variant(static_cast<int16_t>(0));
        case VarType::Integer:
        case VarType::Long:
        case VarType::Byte:
            if (decimals < 0) Raise(err::InvalidCall);
            return value;
        case VarType::Boolean: return Variant(static_cast<int16_t>(value.ToInteger()));
        case VarType::Currency: {
            if (decimals < 0) Raise(err::InvalidCall);
            if (decimals >= 4) return value;
            int64_t step = 1;
            for (int k = decimals; k < 4; ++k) step *= 10;
            double q = std::nearbyint(static_cast<double>(value.CurrencyValue()) / static_cast<double>(step));
            return Variant::CurrencyRaw(static_cast<int64_t>(q) * step);
        }
        default: return Variant(Round(value.ToDouble(), decimals));
    }
}

}  // namespace vb
