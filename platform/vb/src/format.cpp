#include "vb/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "date_internal.h"
#include "text_internal.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace vb {

using namespace detail;

namespace {

const char* const kDays[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
const char* const kDaysShort[] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
const char* const kMonths[] = {"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                               "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMonthsShort[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                    "jul", "ago", "sep", "oct", "nov", "dic"};

[[noreturn]] void Unknown(std::string_view pattern) {
    Raise(err::InvalidCall, "Invalid procedure call or argument: format \"" + std::string(pattern) + "\"");
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsNumberLiteral(char c) {
    return c == ' ' || c == '-' || c == '+' || c == '(' || c == ')' || c == '$' || c == ':' || c == '/';
}

// Splits a pattern at the semicolons that are not quoted or escaped.
std::vector<std::string> Sections(std::string_view p) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '"') {
            size_t j = p.find('"', i + 1);
            if (j == std::string_view::npos) Unknown(p);
            out.back().append(p.substr(i, j - i + 1));
            i = j;
        } else if (c == '\\' && i + 1 < p.size()) {
            out.back().append(p.substr(i, 2));
            ++i;
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

bool HasDigitPlaceholder(std::string_view p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '"') {
            size_t j = p.find('"', i + 1);
            if (j == std::string_view::npos) return false;
            i = j;
        } else if (p[i] == '\\') {
            ++i;
        } else if (p[i] == '0' || p[i] == '#') {
            return true;
        }
    }
    return false;
}

// ---- numbers --------------------------------------------------------------

struct NumToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    std::string text;
};

std::vector<NumToken> NumberTokens(std::string_view section, std::string_view whole) {
    std::vector<NumToken> t;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '0': t.push_back({NumToken::Zero, {}}); break;
            case '#': t.push_back({NumToken::Hash, {}}); break;
            case '.': t.push_back({NumToken::Point, {}}); break;
            case ',': t.push_back({NumToken::Comma, {}}); break;
            case '%': t.push_back({NumToken::Percent, {}}); break;
            case '"': {
                size_t j = section.find('"', i + 1);
                if (j == std::string_view::npos) Unknown(whole);
                t.push_back({NumToken::Literal, std::string(section.substr(i + 1, j - i - 1))});
                i = j;
                break;
            }
            case '\\': {
                if (i + 1 >= section.size()) Unknown(whole);
                size_t k = i + 1;
                size_t end = k;
                NextChar(section, end);
                t.push_back({NumToken::Literal, std::string(section.substr(k, end - k))});
                i = end - 1;
                break;
            }
            default:
                if (!IsNumberLiteral(c)) Unknown(whole);
                t.push_back({NumToken::Literal, std::string(1, c)});
        }
    }
    return t;
}

// The value's decimal digits, rounded half away from zero at `decimals`
// places after reading it to 15 significant digits, as the original did
// (so 1.005 shows as 1.01). Returns the whole part and exactly `decimals`
// fraction digits.
void Digits(double v, int decimals, std::string& whole, std::string& frac) {
    // d.dddddddddddddde+XX, the 15 significant digits "%.14e" writes: both
    // round the exact binary value to nearest, ties to even; to_chars without
    // the locale and format parsing of printf, run for every amount shown
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14).ptr = '\0';
    std::string digits;
    digits.reserve(32);
    const char* e = buf;
    for (; *e && *e != 'e'; ++e)
        if (*e >= '0' && *e <= '9') digits += *e;
    int pointAt = std::atoi(e + 1) + 1;  // digits before the decimal point
    if (pointAt < 0) {
        digits.insert(0, static_cast<size_t>(-pointAt), '0');
        pointAt = 0;
    }
    size_t keep = static_cast<size_t>(pointAt + decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    bool up = digits[keep] >= '5';
    std::string all = digits.substr(0, keep);
    if (up) {
        size_t k = all.size();
        while (k > 0 && all[k - 1] == '9') all[--k] = '0';
        if (k > 0) ++all[k - 1];
        else all.insert(all.begin(), '1');
    }
    size_t wholeLen = all.size() - static_cast<size_t>(decimals);
    whole = all.substr(0, wholeLen);
    frac = all.substr(wholeLen);
    size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
}

std::string Group(const std::string& digits) {
    std::string r;
    int n = static_cast<int>(digits.size());
    for (int k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0) r += ',';
        r += digits[static_cast<size_t>(k)];
    }
    return r;
}

std::string FormatNumberSection(double v, std::string_view section, std::string_view whole) {
    std::vector<NumToken> t = NumberTokens(section, whole);
    size_t point = t.size();
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].kind == NumToken::Point) {
            point = k;
            break;
        }
    auto isDigit = [&](size_t k) { return t[k].kind == NumToken::Zero || t[k].kind == NumToken::Hash; };
    std::vector<size_t> intPos, fracPos;
    for (size_t k = 0; k < point; ++k)
        if (isDigit(k)) intPos.push_back(k);
    for (size_t k = point; k < t.size(); ++k)
        if (isDigit(k)) fracPos.push_back(k);

    // Commas between integer placeholders group thousands; commas right
    // before the point (or after the last placeholder) divide by 1000.
    bool grouping = false;
    int scaleDown = 0;
    bool percent = false;
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k].kind == NumToken::Percent) percent = true;
        if (t[k].kind != NumToken::Comma || k > point) continue;
        bool digitAfter = false;
        for (size_t j = k + 1; j < point; ++j)
            if (isDigit(j)) digitAfter = true;
        if (digitAfter) grouping = true;
        else if (!intPos.empty()) ++scaleDown;
    }
    if (percent) v *= 100;
    for (int k = 0; k < scaleDown; ++k) v /= 1000;

    std::string wholeDigits, frac;
    Digits(std::fabs(v), static_cast<int>(fracPos.size()), wholeDigits, frac);

    // Literals between integer placeholders ("(###)###-####") take digits by position.
    bool interleaved = false;
    if (!intPos.empty())
        for (size_t k = intPos.front(); k < intPos.back(); ++k)
            if (t[k].kind == NumToken::Literal) interleaved = true;

    std::vector<std::string> out(t.size());
    if (!intPos.empty()) {
        size_t firstZero = intPos.size();
        for (size_t k = 0; k < intPos.size(); ++k)
            if (t[intPos[k]].kind == NumToken::Zero) {
                firstZero = k;
                break;
            }
        size_t minDigits = intPos.size() - firstZero;
        std::string d = wholeDigits;
        if (d.size() < minDigits) d.insert(0, minDigits - d.size(), '0');
        if (!interleaved) {
            out[intPos.front()] = grouping ? Group(d) : d;
        } else {
            // right to left, the leftmost placeholder taking any extra digits
            int di = static_cast<int>(d.size()) - 1;
            for (size_t k = intPos.size(); k-- > 0;) {
                if (k == 0) {
                    out[intPos[k]] = di >= 0 ? d.substr(0, static_cast<size_t>(di) + 1) : std::string();
                } else if (di >= 0) {
                    out[intPos[k]] = std::string(1, d[static_cast<size_t>(di--)]);
                }
            }
        }
    } else if (!wholeDigits.empty()) {
        // No integer placeholder: the whole part goes right before the point.
        out[point < t.size() ? point : 0] = wholeDigits;
    }

    // Trailing zeros under "#" placeholders are dropped.
    size_t shown = fracPos.size();
    while (shown > 0 && t[fracPos[shown - 1]].kind == NumToken::Hash && frac[shown - 1] == '0') --shown;
    for (size_t k = 0; k < fracPos.size(); ++k)
        if (k < shown) out[fracPos[k]] = std::string(1, frac[k]);

    std::string r;
    for (size_t k = 0; k < t.size(); ++k) {
        switch (t[k].kind) {
            case NumToken::Point: r += out[k]; r += '.'; break;
            case NumToken::Percent: r += '%'; break;
            case NumToken::Comma: break;
            case NumToken::Literal: r += t[k].text; break;
            default: r += out[k];
        }
    }
    return r;
}

bool RoundsToZero(double v, std::string_view section) {
    size_t decimals = 0;
    size_t point = section.find('.');
    if (point != std::string_view::npos)
        for (size_t k = point; k < section.size(); ++k)
            if (section[k] == '0' || section[k] == '#') ++decimals;
    if (section.find('%') != std::string_view::npos) v *= 100;
    std::string w, f;
    Digits(std::fabs(v), static_cast<int>(decimals), w, f);
    return w.empty() && f.find_first_not_of('0') == std::string::npos;
}

// Amount patterns, "0.00", "#,##0.00", "#,###,##0.00" and the like (any run
// of "#" and "," before "0." and zeros after it), are those of every screen
// total and log line: they are formatted as the general path does them
// without reading the pattern into tokens each time.
bool AmountPattern(std::string_view p, bool& grouped, int& decimals) {
    const size_t point = p.find('.');
    if (point == std::string_view::npos || point == 0 || p[point - 1] != '0' || point + 1 >= p.size()) return false;
    grouped = false;
    for (size_t k = 0; k + 1 < point; ++k) {
        if (p[k] == ',') grouped = true;
        else if (p[k] != '#') return false;
    }
    for (size_t k = point + 1; k < p.size(); ++k)
        if (p[k] != '0') return false;
    decimals = static_cast<int>(p.size() - point - 1);
    return true;
}

std::string FormatNumber(double v, std::string_view pattern) {
    if (!std::isfinite(v)) Raise(err::Overflow);
    bool grouped = false;
    int decimals = 0;
    if (AmountPattern(pattern, grouped, decimals)) {
        std::string w, f;
        Digits(std::fabs(v), decimals, w, f);
        // A negative amount that shows as zero carries no sign.
        const bool zero = w.empty() && f.find_first_not_of('0') == std::string::npos;
        if (w.empty()) w = "0";
        std::string r;
        r.reserve(w.size() + w.size() / 3 + 4);
        if (v < 0 && !zero) r += '-';
        r += grouped ? Group(w) : w;
        r += '.';
        r += f;
        return r;
    }
    std::vector<std::string> s = Sections(pattern);
    if (s.size() > 4) Unknown(pattern);
    if (v == 0 && s.size() >= 3 && !s[2].empty()) return FormatNumberSection(0, s[2], pattern);
    if (v < 0 && s.size() >= 2 && !s[1].empty()) return FormatNumberSection(-v, s[1], pattern);
    std::string r = FormatNumberSection(v, s[0], pattern);
    // A negative amount that shows as zero carries no sign.
    if (v < 0 && !RoundsToZero(v, s[0])) r.insert(0, "-");
    return r;
}

// ---- dates --------------------------------------------------------------

struct DateToken {
    enum Kind { Literal, Day, Day2, DayShort, DayLong, ShortDate, LongDate, Weekday, Week, Month, Month2,
                MonthShort, MonthLong, Quarter, DayOfYear, Year2, Year4, Hour, Hour2, Minute, Minute2,
                Second, Second2, AmPmUpper, AmPmLower, APUpper, APLower, AmPmLocale, General, LongTime } kind;
    std::string text;
};

std::vector<DateToken> DateTokens(std::string_view p) {
    std::vector<DateToken> t;
    auto startsWith = [&](size_t i, std::string_view w) {
        if (i + w.size() > p.size()) return false;
        for (size_t k = 0; k < w.size(); ++k)
            if (Lower(p[i + k]) != w[k]) return false;
        return true;
    };
    for (size_t i = 0; i < p.size();) {
        char c = Lower(p[i]);
        size_t run = 1;
        while (i + run < p.size() && Lower(p[i + run]) == c) ++run;
        using K = DateToken::Kind;
        if (startsWith(i, "am/pm")) {
            t.push_back({p[i] == 'A' ? K::AmPmUpper : K::AmPmLower, {}});
            i += 5;
        } else if (startsWith(i, "a/p")) {
            t.push_back({p[i] == 'A' ? K::APUpper : K::APLower, {}});
            i += 3;
        } else if (startsWith(i, "ampm")) {
            t.push_back({K::AmPmLocale, {}});
            i += 4;
        } else if (c == 'd') {
            static const K kinds[] = {K::Day, K::Day2, K::DayShort, K::DayLong, K::ShortDate, K::LongDate};
            if (run > 6) Unknown(p);
            t.push_back({kinds[run - 1], {}});
            i += run;
        } else if (c == 'm') {
            static const K kinds[] = {K::Month, K::Month2, K::MonthShort, K::MonthLong};
            if (run > 4) Unknown(p);
            t.push_back({kinds[run - 1], {}});
            i += run;
        } else if (c == 'y') {
            if (run == 1) t.push_back({K::DayOfYear, {}});
            else if (run == 2) t.push_back({K::Year2, {}});
            else if (run == 4) t.push_back({K::Year4, {}});
            else Unknown(p);
            i += run;
        } else if (c == 'h' || c == 'n' || c == 's' || c == 'w') {
            if (run > 2) Unknown(p);
            K one = c == 'h' ? K::Hour : c == 'n' ? K::Minute : c == 's' ? K::Second : K::Weekday;
            K two = c == 'h' ? K::Hour2 : c == 'n' ? K::Minute2 : c == 's' ? K::Second2 : K::Week;
            t.push_back({run == 1 ? one : two, {}});
            i += run;
        } else if (c == 'q') {
            if (run > 1) Unknown(p);
            t.push_back({K::Quarter, {}});
            ++i;
        } else if (c == 'c' && run == 1) {
            t.push_back({K::General, {}});
            ++i;
        } else if (c == 't' && run == 5) {
            t.push_back({K::LongTime, {}});
            i += 5;
        } else if (c == '"') {
            size_t j = p.find('"', i + 1);
            if (j == std::string_view::npos) Unknown(p);
            t.push_back({K::Literal, std::string(p.substr(i + 1, j - i - 1))});
            i = j + 1;
        } else if (c == '\\') {
            if (i + 1 >= p.size()) Unknown(p);
            size_t end = i + 1;
            NextChar(p, end);
            t.push_back({K::Literal, std::string(p.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '/' || c == ':' || c == '-' || c == '.' || c == ' ' || c == ',' || c == '(' ||
                   c == ')' || c == '_') {
            t.push_back({K::Literal, std::string(1, p[i])});
            ++i;
        } else {
            Unknown(p);
        }
    }
    // "m" and "mm" are minutes right after an hour or right before seconds.
    auto isField = [&](size_t k) { return t[k].kind != DateToken::Literal; };
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k].kind != DateToken::Month && t[k].kind != DateToken::Month2) continue;
        bool minute = false;
        for (size_t j = k; j-- > 0;)
            if (isField(j)) {
                minute = t[j].kind == DateToken::Hour || t[j].kind == DateToken::Hour2;
                break;
            }
        for (size_t j = k + 1; !minute && j < t.size(); ++j)
            if (isField(j)) {
                minute = t[j].kind == DateToken::Second || t[j].kind == DateToken::Second2;
                break;
            }
        if (minute) t[k].kind = t[k].kind == DateToken::Month ? DateToken::Minute : DateToken::Minute2;
    }
    return t;
}

std::string Two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string FormatDatePattern(Date d, std::string_view pattern) {
    std::vector<DateToken> t = DateTokens(pattern);
    bool twelve = false;
    for (auto& x : t)
        if (x.kind >= DateToken::AmPmUpper && x.kind <= DateToken::AmPmLocale) twelve = true;
    Moment mo = Split(d);
    int y, m, dd;
    CivilFromSerialDay(mo.day, y, m, dd);
    int h = mo.seconds / 3600, mi = mo.seconds / 60 % 60, se = mo.seconds % 60;
    int hShown = twelve ? (h % 12 == 0 ? 12 : h % 12) : h;
    bool pm = h >= 12;
    int wd = Weekday(d, 1);
    std::string r;
    for (auto& x : t) {
        switch (x.kind) {
            case DateToken::Literal: r += x.text; break;
            case DateToken::Day: r += std::to_string(dd); break;
            case DateToken::Day2: r += Two(dd); break;
            case DateToken::DayShort: r += kDaysShort[wd - 1]; break;
            case DateToken::DayLong: r += kDays[wd - 1]; break;
            case DateToken::ShortDate: r += Two(dd) + "/" + Two(m) + "/" + std::to_string(y); break;
            case DateToken::LongDate:
                r += std::string(kDays[wd - 1]) + ", " + Two(dd) + " de " + kMonths[m - 1] + " de " + std::to_string(y);
                break;
            case DateToken::Weekday: r += std::to_string(wd); break;
            case DateToken::Week: r += std::to_string(DatePart("ww", d)); break;
            case DateToken::Month: r += std::to_string(m); break;
            case DateToken::Month2: r += Two(m); break;
            case DateToken::MonthShort: r += kMonthsShort[m - 1]; break;
            case DateToken::MonthLong: r += kMonths[m - 1]; break;
            case DateToken::Quarter: r += std::to_string((m - 1) / 3 + 1); break;
            case DateToken::DayOfYear: r += std::to_string(DatePart("y", d)); break;
            case DateToken::Year2: r += Two(y % 100); break;
            case DateToken::Year4: {
                char b[16];
                std::snprintf(b, sizeof b, "%04d", y);
                r += b;
                break;
            }
            case DateToken::Hour: r += std::to_string(hShown); break;
            case DateToken::Hour2: r += Two(hShown); break;
            case DateToken::Minute: r += std::to_string(mi); break;
            case DateToken::Minute2: r += Two(mi); break;
            case DateToken::Second: r += std::to_string(se); break;
            case DateToken::Second2: r += Two(se); break;
            case DateToken::AmPmUpper: r += pm ? "PM" : "AM"; break;
            case DateToken::AmPmLower: r += pm ? "pm" : "am"; break;
            case DateToken::APUpper: r += pm ? "P" : "A"; break;
            case DateToken::APLower: r += pm ? "p" : "a"; break;
            case DateToken::AmPmLocale: r += pm ? "p.m." : "a.m."; break;
            case DateToken::General: r += CStr(Variant(d)); break;
            case DateToken::LongTime: r += Two(h) + ":" + Two(mi) + ":" + Two(se); break;
        }
    }
    return r;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (Lower(a[k]) != Lower(b[k])) return false;
    return true;
}

// The named formats; empty when the pattern is not one of them.
std::string_view NamedPattern(std::string_view p) {
    if (SameText(p, "Fixed")) return "0.00";
    if (SameText(p, "Standard")) return "#,##0.00";
    if (SameText(p, "Percent")) return "0.00%";
    if (SameText(p, "Short Date")) return "dd/mm/yyyy";
    if (SameText(p, "Long Date")) return "dddddd";
    if (SameText(p, "Short Time")) return "hh:nn";
    if (SameText(p, "Long Time")) return "hh:nn:ss";
    return {};
}

}  // namespace

std::string Format(const Variant& value, std::string_view pattern) {
    if (value.IsNull() || value.IsEmpty()) return {};
    bool grouped = false;
    int decimals = 0;
    if (AmountPattern(pattern, grouped, decimals) && value.Type() != VarType::String &&
        value.Type() != VarType::ByteArray)
        return FormatNumber(value.ToDouble(), pattern);
    if (pattern.empty() || SameText(pattern, "General Number") || SameText(pattern, "General Date"))
        return value.ToString();
    if (SameText(pattern, "Yes/No") || SameText(pattern, "True/False") || SameText(pattern, "On/Off")) {
        if (value.Type() == VarType::String && !IsNumeric(value)) return value.StringRef();
        bool b = value.ToBool();
        if (SameText(pattern, "Yes/No")) return b ? "Sí" : "No";
        if (SameText(pattern, "True/False")) return b ? "Verdadero" : "Falso";
        return b ? "Activado" : "Desactivado";
    }
    std::string_view named = NamedPattern(pattern);
    if (!named.empty()) pattern = named;

    if (HasDigitPlaceholder(pattern)) {
        if (value.Type() == VarType::ByteArray) Raise(err::TypeMismatch);
        // Text that is not a number comes back as it stands.
        if (value.Type() == VarType::String && !IsNumeric(value)) {
            NumberTokens(Sections(pattern)[0], pattern);  // an unknown pattern still raises
            return value.StringRef();
        }
        return FormatNumber(value.ToDouble(), pattern);
    }
    if (value.Type() == VarType::String) {
        auto d = ParseDate(value.StringRef());
        if (!d) {
            if (!IsNumeric(value)) {
                DateTokens(pattern);
                return value.StringRef();
            }
            d = Date(value.ToDouble());
        }
        return FormatDatePattern(*d, pattern);
    }
    if (value.Type() == VarType::ByteArray) Raise(err::TypeMismatch);
    return FormatDatePattern(value.ToDate(), pattern);
}

std::string Format(double value, std::string_view pattern) { return Format(Variant(value), pattern); }

std::string Format(Date value, std::string_view pattern) { return Format(Variant(value), pattern); }

std::string MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) Raise(err::InvalidCall);
    return abbreviate ? kMonthsShort[month - 1] : kMonths[month - 1];
}

std::string WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek) {
    if (firstDayOfWeek == 0) firstDayOfWeek = 1;
    if (weekday < 1 || weekday > 7 || firstDayOfWeek < 1 || firstDayOfWeek > 7) Raise(err::InvalidCall);
    int sunday0 = (weekday - 1 + firstDayOfWeek - 1) % 7;
    return abbreviate ? kDaysShort[sunday0] : kDays[sunday0];
}

}  // namespace vb
