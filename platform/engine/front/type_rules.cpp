#include "type_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "errors.h"

namespace engine::rules {

using tsql::SqlType;
using tsql::TypeClass;

namespace {

SqlType Named(const char* name) {
    SqlType t;
    t.name = name;
    return t;
}

}  // namespace

bool IsDecimal(const SqlType& t) { return t.name == "DECIMAL" || t.name == "NUMERIC"; }

Num NumOf(const SqlType& t) {
    switch (t.Class()) {
        case TypeClass::Integer:
            return {NK::Int, t.name == "BIGINT" ? 19 : t.name == "SMALLINT" ? 5 : t.name == "TINYINT" ? 3 : 10, 0};
        case TypeClass::Bit: return {NK::Int, 1, 0};
        case TypeClass::Money: return {NK::Money, t.name == "SMALLMONEY" ? 10 : 19, 4};
        case TypeClass::Float:
            if (IsDecimal(t)) return {NK::Dec, t.precision > 0 ? t.precision : 18, t.scale};
            return {NK::Float, 53, 0};
        default: return {};
    }
}

SqlType DecimalType(int p, int s) {
    SqlType t;
    t.name = "DECIMAL";
    t.precision = std::max(1, std::min(p, 38));
    t.scale = std::max(0, std::min(s, t.precision));
    return t;
}

SqlType DecimalResult(std::string_view op, Num a, Num b) {
    int p, s, whole;
    if (op == "*") {
        p = a.p + b.p + 1;
        s = a.s + b.s;
        whole = p - s;
    } else if (op == "/") {
        s = std::max(6, a.s + b.p + 1);
        p = a.p - a.s + b.s + s;
        whole = p - s;
    } else if (op == "%") {
        s = std::max(a.s, b.s);
        p = std::min(a.p - a.s, b.p - b.s) + s;
        whole = p - s;
    } else {
        s = std::max(a.s, b.s);
        whole = std::max(a.p - a.s, b.p - b.s);
        p = whole + s + 1;  // room for a carry
    }
    if (p > 38) {
        if (op == "*" || op == "/") s = whole < 32 ? std::min(s, 38 - whole) : std::min(s, 6);
        else s = std::max(0, std::min(s, 38 - whole));  // the whole digits are kept, the carry's room is not
        p = 38;
    }
    return DecimalType(p, s);
}

SqlType AggregateType(std::string_view fn, const SqlType& t) {
    Num n = NumOf(t);
    if (fn == "MIN" || fn == "MAX") return t;
    if (n.k == NK::Money) return Named("MONEY");
    if (n.k == NK::Dec) return DecimalType(38, fn == "AVG" ? std::max(n.s, 6) : n.s);
    if (n.k == NK::Int) {
        // SUM and AVG of the small integers are int; bigint stays bigint
        if (t.name == "BIGINT") return t;
        return Named("INT");
    }
    if (n.k == NK::Float) return Named("FLOAT");
    return t;
}

SqlType WholeNumberType(const SqlType& t) {
    if (IsDecimal(t)) return DecimalType(NumOf(t).p, 0);
    return t;
}

int Precedence(const SqlType& t) {
    const std::string& n = t.name;
    switch (t.Class()) {
        case TypeClass::Date:
            if (n == "DATETIME2") return 30;
            if (n == "DATETIME") return 29;
            if (n == "SMALLDATETIME") return 28;
            if (n == "DATE") return 27;
            return 26;  // TIME
        case TypeClass::Float:
            if (IsDecimal(t)) return 23;
            return n == "REAL" ? 24 : 25;
        case TypeClass::Money: return n == "SMALLMONEY" ? 21 : 22;
        case TypeClass::Integer:
            if (n == "BIGINT") return 20;
            if (n == "SMALLINT") return 18;
            if (n == "TINYINT") return 17;
            return 19;
        case TypeClass::Bit: return 16;
        case TypeClass::Text:
            if (n == "NTEXT") return 15;
            if (n == "TEXT") return 14;
            if (n == "UNIQUEIDENTIFIER") return 12;
            if (n == "NVARCHAR" || n == "SYSNAME" || n == "XML") return 11;
            if (n == "NCHAR") return 10;
            if (n == "VARCHAR") return 9;
            return 8;  // CHAR
        case TypeClass::Binary:
            if (n == "IMAGE") return 13;
            if (n == "TIMESTAMP" || n == "ROWVERSION") return 7;
            return n == "VARBINARY" ? 6 : 5;
        default: return 0;
    }
}

SqlType HigherType(const SqlType& a, const SqlType& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    Num na = NumOf(a), nb = NumOf(b);
    if (na.k == NK::Dec && nb.k != NK::None && nb.k != NK::Float && nb.k != NK::Dec) return a;
    if (nb.k == NK::Dec && na.k != NK::None && na.k != NK::Float && na.k != NK::Dec) return b;
    if (na.k == NK::Dec && nb.k == NK::Dec) {
        int s = std::max(na.s, nb.s);
        return DecimalType(std::max(na.p - na.s, nb.p - nb.s) + s, s);
    }
    int pa = Precedence(a), pb = Precedence(b);
    if (pa != pb) return pa > pb ? a : b;
    // texts of one type: the longer length, any MAX winning
    if (a.Class() == TypeClass::Text && a.size >= 0 && (b.size < 0 || b.size > a.size)) return b;
    return a;
}

std::string FloatText(double v, int style) {
    if (!std::isfinite(v)) return v != v ? "NaN" : v > 0 ? "Inf" : "-Inf";
    char buf[64];
    if (style == 3) {
        std::snprintf(buf, sizeof buf, "%.17g", v);
        // the shortest that reads back
        for (int digits = 1; digits <= 17; ++digits) {
            char shorter[64];
            std::snprintf(shorter, sizeof shorter, "%.*g", digits, v);
            if (std::strtod(shorter, nullptr) == v) {
                std::snprintf(buf, sizeof buf, "%s", shorter);
                break;
            }
        }
    } else if (style == 1) {
        std::snprintf(buf, sizeof buf, "%.7e", v);
    } else if (style == 2) {
        std::snprintf(buf, sizeof buf, "%.15e", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", v);
    }
    // the server writes the exponent with three digits: 1.23457e+006
    std::string s = buf;
    size_t e = s.find('e');
    if (e != std::string::npos && e + 2 < s.size()) {
        std::string digits = s.substr(e + 2);
        while (digits.size() < 3) digits.insert(0, "0");
        s = s.substr(0, e + 2) + digits;
    }
    if (s == "-0") s = "0";
    return s;
}

double FloatLiteral(const std::string& text) {
    double d = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(d))
        Fail(ado::Syntax, 168, "The floating point value '" + text +
                                   "' is out of the range of computer representation (8 bytes).", 15);
    return d;
}

bool IsNumericText(std::string_view raw) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t i = 0, n = raw.size();
    while (i < n && blank(raw[i])) ++i;
    while (n > i && blank(raw[n - 1])) --n;
    std::string_view s = raw.substr(i, n - i);
    if (s.empty()) return false;
    // a currency sign before or after the sign, as money reads them
    auto currency = [&](size_t& k) {
        if (k < s.size() && s[k] == '$') {
            ++k;
            return true;
        }
        for (std::string_view sign : {"\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5"}) {  // euro, pound, yen
            if (s.substr(k, sign.size()) == sign) {
                k += sign.size();
                return true;
            }
        }
        return false;
    };
    size_t k = 0;
    bool money = currency(k);
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (!money) money = currency(k);
    bool digit = false, point = false;
    for (; k < s.size(); ++k) {
        char c = s[k];
        if (c >= '0' && c <= '9') digit = true;
        else if (c == ',' && !point) continue;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (k == s.size()) return true;  // money takes a sign, a point or a currency sign alone as zero
    // a float's exponent: digits before it, at least one after
    if (!digit || money) return false;
    if (s[k] != 'e' && s[k] != 'E' && s[k] != 'd' && s[k] != 'D') return false;
    ++k;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    bool expDigit = false;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') {
        ++k;
        expDigit = true;
    }
    return expDigit && k == s.size();
}

bool EndsOnlyStatement(int native) {
    switch (native) {
        case 2627:  // duplicate key
        case 2601:  // duplicate key of a unique index
        case 547:   // foreign key or check constraint
        case 515:   // Null into a column that takes none
        case 8152:  // text too long for its column
        case 2628:
        case 8115:  // arithmetic overflow
        case 8134:  // divide by zero
        case 220:
        case 232:
        case 512:   // a subquery gave more than one value
        case 544:   // explicit value for an identity column
        case 8102:
        case 1222:  // lock request time out
        case 3902:  // COMMIT or ROLLBACK without a transaction
        case 3903:
            return true;
        default:
            return false;
    }
}

}  // namespace engine::rules
