// The server's built-in functions and its collation, registered on every
// connection. Errors carry the native number as "#NNN:" for the session to map.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <cstring>
#include <ctime>
#include <random>

#include "session_impl.h"
#include "type_rules.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace engine {

namespace {

// ---------------------------------------------------------------- civil dates

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

const int64_t kSerialEpoch = DaysFromCivil(1899, 12, 30);

int DaysInMonth(int y, int m) {
    static const int dm[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
    return dm[m - 1];
}

struct DT {
    int y = 1900, m = 1, d = 1, h = 0, mi = 0, s = 0, ms = 0;
};

double ToSerial(const DT& t) {
    double days = static_cast<double>(DaysFromCivil(t.y, t.m, t.d) - kSerialEpoch);
    double frac = (t.h * 3600.0 + t.mi * 60.0 + t.s + t.ms / 1000.0) / 86400.0;
    return days + frac;
}

DT FromSerial(double serial) {
    DT t;
    double day = std::floor(serial);
    int64_t secs = std::llround((serial - day) * 86400.0 * 1000.0);
    if (secs >= 86400000) {
        day += 1;
        secs -= 86400000;
    }
    CivilFromDays(static_cast<int64_t>(day) + kSerialEpoch, t.y, t.m, t.d);
    t.ms = static_cast<int>(secs % 1000);
    secs /= 1000;
    t.h = static_cast<int>(secs / 3600);
    t.mi = static_cast<int>(secs / 60 % 60);
    t.s = static_cast<int>(secs % 60);
    return t;
}

// DATETIME keeps time in ticks of 1/300 second: milliseconds round to the
// nearest tick (.000, .003, .007), 23:59:59.999 to the next day.
DT RoundTicks(DT t) {
    int ticks = (t.ms * 3 + 5) / 10;
    t.ms = (ticks * 10 + 1) / 3;
    if (t.ms < 1000) return t;
    t.ms -= 1000;
    if (++t.s < 60) return t;
    t.s = 0;
    if (++t.mi < 60) return t;
    t.mi = 0;
    if (++t.h < 24) return t;
    t.h = 0;
    CivilFromDays(DaysFromCivil(t.y, t.m, t.d) + 1, t.y, t.m, t.d);
    return t;
}

std::string Iso(const DT& given, bool dateOnly) {
    DT t = dateOnly || given.ms == 0 ? given : RoundTicks(given);
    char buf[40];
    if (dateOnly) std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.y, t.m, t.d);
    else if (t.ms == 0) std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.y, t.m, t.d, t.h, t.mi, t.s);
    // milliseconds only when there are some, so that equal instants are equal texts
    else std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.y, t.m, t.d, t.h, t.mi, t.s, t.ms);
    return buf;
}

// Set by ParseDT when a text of a date's form names a day that does not exist.
thread_local bool g_dayOutOfRange = false;

bool Valid(const DT& t) {
    bool time = t.h >= 0 && t.h < 24 && t.mi >= 0 && t.mi < 60 && t.s >= 0 && t.s < 60;
    bool day = t.y >= 1753 && t.y <= 9999 && t.m >= 1 && t.m <= 12 && t.d >= 1 && t.d <= DaysInMonth(t.y, t.m);
    if (time && !day) g_dayOutOfRange = true;
    return t.y >= 1753 && t.y <= 9999 && t.m >= 1 && t.m <= 12 && t.d >= 1 && t.d <= DaysInMonth(t.y, t.m) &&
           t.h >= 0 && t.h < 24 && t.mi >= 0 && t.mi < 60 && t.s >= 0 && t.s < 60;
}

const char* kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                         "August", "September", "October", "November", "December"};
const char* kMonthsEs[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                           "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int MonthByName(std::string_view w) {
    if (w.size() < 3) return 0;
    std::string u = tsql::Upper(w);
    for (int i = 0; i < 12; ++i) {
        std::string en = tsql::Upper(kMonths[i]);
        std::string es = tsql::Upper(kMonthsEs[i]);
        if (en.compare(0, u.size(), u) == 0 || es.compare(0, u.size(), u) == 0) return i + 1;
    }
    return 0;
}

// The time part: HH:MM[:SS[.fff]] [AM|PM]
bool ParseTime(std::string_view s, DT& t) {
    size_t i = 0;
    auto num = [&](int& out, int maxDigits) {
        size_t start = i;
        out = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && static_cast<int>(i - start) < maxDigits)
            out = out * 10 + (s[i++] - '0');
        return i > start;
    };
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size()) return true;
    if (!num(t.h, 2)) return false;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!num(t.mi, 2)) return false;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!num(t.s, 2)) return false;
            if (i < s.size() && (s[i] == '.' || s[i] == ':')) {
                ++i;
                size_t start = i;
                int v = 0;
                num(v, 3);
                size_t digits = i - start;
                while (digits < 3) { v *= 10; ++digits; }
                t.ms = v;
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            }
        }
    } else {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i == s.size()) return false;  // a bare number is no time
    }
    while (i < s.size() && s[i] == ' ') ++i;
    if (i + 1 < s.size() + 0 && i < s.size()) {
        std::string ampm = tsql::Upper(s.substr(i));
        if (ampm == "AM" || ampm == "A.M.") {
            if (t.h > 12) return false;
            if (t.h == 12) t.h = 0;
            i = s.size();
        } else if (ampm == "PM" || ampm == "P.M.") {
            if (t.h > 12) return false;
            if (t.h < 12) t.h += 12;
            i = s.size();
        }
    }
    while (i < s.size() && s[i] == ' ') ++i;
    return i == s.size();
}

std::optional<DT> ParseDT(std::string_view text, std::string_view fmt) {
    g_dayOutOfRange = false;
    std::string s(text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    s = s.substr(b);
    // blank text read as a date is the server's day zero, 1900-01-01 00:00
    if (s.empty()) return DT{};
    DT t;
    // storage and ISO 8601 forms: yyyy-mm-dd[ hh:mm:ss] and yyyy-mm-ddThh:mm:ss
    if (s.size() >= 10 && std::isdigit(static_cast<unsigned char>(s[0])) && s[4] == '-' && s[7] == '-' &&
        (fmt != "ydm")) {
        if (std::sscanf(s.c_str(), "%4d-%2d-%2d", &t.y, &t.m, &t.d) != 3) return std::nullopt;
        std::string rest = s.substr(10);
        if (!rest.empty() && (rest[0] == 'T' || rest[0] == ' ')) rest = rest.substr(1);
        else if (!rest.empty()) return std::nullopt;
        if (!ParseTime(rest, t) || !Valid(t)) return std::nullopt;
        return t;
    }
    // unseparated yyyymmdd
    size_t digits = 0;
    while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits]))) ++digits;
    if (digits == 8 && (s.size() == 8 || s[8] == ' ')) {
        t.y = std::atoi(s.substr(0, 4).c_str());
        t.m = std::atoi(s.substr(4, 2).c_str());
        t.d = std::atoi(s.substr(6, 2).c_str());
        if (!ParseTime(s.substr(8), t) || !Valid(t)) return std::nullopt;
        return t;
    }
    // time only: the base date 1900-01-01
    if (digits >= 1 && digits <= 2 && digits < s.size() && s[digits] == ':') {
        if (!ParseTime(s, t) || !Valid(t)) return std::nullopt;
        return t;
    }
    // month names: "May 6 2026", "6 May 2026", "May 6, 2026"
    if (!s.empty() && std::isalpha(static_cast<unsigned char>(s[0]))) {
        char mon[32] = {0};
        int d = 0, y = 0, n = 0;
        if (std::sscanf(s.c_str(), "%31[A-Za-z] %d%*[ ,]%d%n", mon, &d, &y, &n) >= 3) {
            t.m = MonthByName(mon);
            t.d = d;
            t.y = y < 100 ? (y < 50 ? 2000 + y : 1900 + y) : y;
            if (!t.m || !ParseTime(s.substr(static_cast<size_t>(n)), t) || !Valid(t)) return std::nullopt;
            return t;
        }
        return std::nullopt;
    }
    if (digits >= 1 && digits <= 2 && digits < s.size() && s[digits] == ' ') {
        char mon[32] = {0};
        int d = 0, y = 0, n = 0;
        if (std::sscanf(s.c_str(), "%d %31[A-Za-z] %d%n", &d, mon, &y, &n) >= 3) {
            t.m = MonthByName(mon);
            t.d = d;
            t.y = y < 100 ? (y < 50 ? 2000 + y : 1900 + y) : y;
            if (!t.m || !ParseTime(s.substr(static_cast<size_t>(n)), t) || !Valid(t)) return std::nullopt;
            return t;
        }
        return std::nullopt;
    }
    // numeric with separators, in the session's order
    int parts[3] = {0, 0, 0};
    int lens[3] = {0, 0, 0};
    size_t i = 0;
    char sep = 0;
    for (int k = 0; k < 3; ++k) {
        size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) parts[k] = parts[k] * 10 + (s[i++] - '0');
        lens[k] = static_cast<int>(i - start);
        if (lens[k] == 0 || lens[k] > 4) return std::nullopt;
        if (k < 2) {
            if (i >= s.size() || (s[i] != '/' && s[i] != '-' && s[i] != '.')) return std::nullopt;
            if (sep && s[i] != sep) return std::nullopt;
            sep = s[i++];
        }
    }
    if (i < s.size() && s[i] != ' ' && s[i] != 'T') return std::nullopt;
    std::string order(fmt);
    if (lens[0] == 4) order = "ymd";
    int y = 0, m = 0, d = 0;
    for (int k = 0; k < 3; ++k) {
        if (order[k] == 'y') y = parts[k];
        else if (order[k] == 'm') m = parts[k];
        else d = parts[k];
    }
    int ylen = lens[order.find('y')];
    if (ylen <= 2) y = y < 50 ? 2000 + y : 1900 + y;
    else if (ylen == 3) return std::nullopt;
    t.y = y;
    t.m = m;
    t.d = d;
    if (!ParseTime(i < s.size() ? std::string_view(s).substr(i + 1) : std::string_view(), t) || !Valid(t))
        return std::nullopt;
    return t;
}

// The most characters a text that is not of a max type holds.
constexpr int64_t kMaxText = 8000;

// A number as a 64-bit integer, false when it does not fit one.
bool ToInt64(double d, int64_t& out) {
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

SessionImpl* Sess(sqlite3_context* ctx) { return static_cast<SessionImpl*>(sqlite3_user_data(ctx)); }

void Error(sqlite3_context* ctx, int native, const std::string& text) {
    std::string m = "#" + std::to_string(native) + ":" + text;
    sqlite3_result_error(ctx, m.c_str(), -1);
}

std::string Text(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v))) : std::string();
}

bool IsNullV(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

void ResultText(sqlite3_context* ctx, const std::string& s) {
    sqlite3_result_text(ctx, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// A value read as a date: storage text, text in the session's format, or days since 1900-01-01.
std::optional<DT> DateArg(sqlite3_context* ctx, sqlite3_value* v, int style = -1) {
    int type = sqlite3_value_type(v);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        double days = sqlite3_value_double(v);
        return FromSerial(days + 2.0);  // day 0 of the original server is 1900-01-01
    }
    std::string fmt = Sess(ctx) ? Sess(ctx)->settings.dateFormat : "mdy";
    if (style == 103 || style == 3 || style == 104 || style == 105 || style == 4 || style == 5) fmt = "dmy";
    else if (style == 101 || style == 1 || style == 110 || style == 10) fmt = "mdy";
    else if (style == 111 || style == 11) fmt = "ymd";
    return ParseDT(Text(v), fmt);
}

bool NumberFromText(const std::string& raw, double& out) {
    std::string s = vb::Trim(raw);
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == 0 && std::isfinite(out) && s.find_first_of("xXnN") == std::string::npos;
}

// Numbers keep their SQLite type; text must read as a number.
bool Numeric(sqlite3_context* ctx, sqlite3_value* v, sqlite3_int64& i, double& d, bool& isInt) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: i = sqlite3_value_int64(v); d = static_cast<double>(i); isInt = true; return true;
        case SQLITE_FLOAT: d = sqlite3_value_double(v); isInt = false; return true;
        case SQLITE_TEXT: {
            std::string s = Text(v);
            std::string t = vb::Trim(s);
            bool intText = !t.empty() && t.find_first_not_of("+-0123456789") == std::string::npos;
            if (!NumberFromText(s, d)) {
                Error(ctx, 245, "Conversion failed when converting the varchar value '" + s + "' to data type int.");
                return false;
            }
            isInt = intText && std::fabs(d) < 9.2e18;
            i = isInt ? std::strtoll(t.c_str(), nullptr, 10) : 0;
            return true;
        }
        default:
            Error(ctx, 206, "Operand type clash: varbinary is incompatible with a number.");
            return false;
    }
}

// A float that does not fit the integer type it is converted to (232).
void FloatOverflow(sqlite3_context* ctx, const std::string& type, double d) {
    char value[400];
    std::snprintf(value, sizeof value, "%f", d);
    Error(ctx, 232, "Arithmetic overflow error for type " + type + ", value = " + value + ".");
}

void ResultNumber(sqlite3_context* ctx, bool isInt, sqlite3_int64 i, double d) {
    if (isInt) sqlite3_result_int64(ctx, i);
    else sqlite3_result_double(ctx, d);
}

std::string NumberText(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        double d = sqlite3_value_double(v);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    return Text(v);
}

// ---------------------------------------------------------------- collation

// The original server's Spanish, case-insensitive, accent-sensitive order: letters
// compare by their base letter first (á with a, ñ between n and o), accents only
// break ties, letter case never counts, trailing blanks are ignored.
struct Weight {
    uint32_t primary;
    uint32_t accent;
};

Weight WeightOf(char32_t c) {
    if (c < 0x80) {
        if (c >= 'a' && c <= 'z') c -= 32;
        return {static_cast<uint32_t>(c) * 4, 0};
    }
    auto base = [](char letter, uint32_t accent) { return Weight{static_cast<uint32_t>(letter) * 4, accent}; };
    switch (c) {
        case U'á': case U'Á': return base('A', 1);
        case U'à': case U'À': return base('A', 2);
        case U'â': case U'Â': return base('A', 3);
        case U'ä': case U'Ä': return base('A', 4);
        case U'é': case U'É': return base('E', 1);
        case U'è': case U'È': return base('E', 2);
        case U'ê': case U'Ê': return base('E', 3);
        case U'ë': case U'Ë': return base('E', 4);
        case U'í': case U'Í': return base('I', 1);
        case U'ì': case U'Ì': return base('I', 2);
        case U'î': case U'Î': return base('I', 3);
        case U'ï': case U'Ï': return base('I', 4);
        case U'ó': case U'Ó': return base('O', 1);
        case U'ò': case U'Ò': return base('O', 2);
        case U'ô': case U'Ô': return base('O', 3);
        case U'ö': case U'Ö': return base('O', 4);
        case U'ú': case U'Ú': return base('U', 1);
        case U'ù': case U'Ù': return base('U', 2);
        case U'û': case U'Û': return base('U', 3);
        case U'ü': case U'Ü': return base('U', 4);
        case U'ç': case U'Ç': return base('C', 1);
        case U'ý': case U'Ý': case U'ÿ': return base('Y', 1);
        case U'ñ': case U'Ñ': return {static_cast<uint32_t>('N') * 4 + 2, 0};  // its own letter after N
        default: return {0x1000 + static_cast<uint32_t>(c), 0};
    }
}

std::u32string Decode(std::string_view s);

int FoldCompare(std::string_view a, std::string_view b) {
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
    size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    for (; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80) break;
        int ux = std::toupper(x), uy = std::toupper(y);
        if (ux != uy) return ux < uy ? -1 : 1;
    }
    if (i == n) {
        if (a.size() == b.size()) return 0;
        if (i == a.size() || i == b.size()) {
            // one is a prefix of the other in plain ASCII
            std::string_view rest = a.size() > b.size() ? a.substr(i) : b.substr(i);
            if (static_cast<unsigned char>(rest[0]) < 0x80) return a.size() < b.size() ? -1 : 1;
        }
    }
    std::u32string ua = Decode(a.substr(i)), ub = Decode(b.substr(i));
    int accentOrder = 0;
    size_t m = std::min(ua.size(), ub.size());
    for (size_t k = 0; k < m; ++k) {
        Weight wa = WeightOf(ua[k]), wb = WeightOf(ub[k]);
        if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
        if (!accentOrder && wa.accent != wb.accent) accentOrder = wa.accent < wb.accent ? -1 : 1;
    }
    if (ua.size() != ub.size()) return ua.size() < ub.size() ? -1 : 1;
    return accentOrder;
}

int Collate(void*, int la, const void* a, int lb, const void* b) {
    return FoldCompare(std::string_view(static_cast<const char*>(a), static_cast<size_t>(la)),
                       std::string_view(static_cast<const char*>(b), static_cast<size_t>(lb)));
}

// ---------------------------------------------------------------- LIKE

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; len = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; len = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; len = 4; }
        else { cp = c; len = 1; }
        for (int k = 1; k < len && i + static_cast<size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// One element of a pattern that is not %: an escaped character, _, a [set] or a
// character. Its length in the pattern when it matches c, 0 when it does not.
size_t LikeOne(const std::u32string& p, size_t pi, char32_t c, char32_t esc) {
    char32_t pc = p[pi];
    if (esc && pc == esc && pi + 1 < p.size()) return p[pi + 1] == c ? 2 : 0;
    if (pc == U'_') return 1;
    if (pc == U'[') {
        size_t close = p.find(U']', pi + 2);
        if (close != std::u32string::npos) {
            bool neg = p[pi + 1] == U'^';
            bool hit = false;
            for (size_t k = pi + 1 + (neg ? 1 : 0); k < close; ++k) {
                if (k + 2 < close && p[k + 1] == U'-') {
                    if (c >= p[k] && c <= p[k + 2]) hit = true;
                    k += 2;
                } else if (p[k] == c) {
                    hit = true;
                }
            }
            return hit != neg ? close + 1 - pi : 0;
        }
    }
    return pc == c ? 1 : 0;
}

// Matched without recursion, going back only to the last %: every other element
// takes exactly one character, so the time stays the pattern's length times the
// value's whatever the pattern holds.
bool LikeMatch(const std::u32string& p, const std::u32string& s, char32_t esc) {
    size_t pi = 0, si = 0;
    size_t starP = std::u32string::npos, starS = 0;
    // blanks that end the value are not significant (blanks of the pattern are):
    // the pattern may end where only they are left
    size_t blanks = s.size();
    while (blanks > 0 && s[blanks - 1] == U' ') --blanks;
    auto rest = [&](size_t from) {
        while (from < p.size() && p[from] == U'%' && !(esc && esc == U'%' && from + 1 < p.size())) ++from;
        return from == p.size();
    };
    while (si < s.size()) {
        if (si >= blanks && rest(pi)) return true;
        if (pi < p.size() && p[pi] == U'%' && !(esc && esc == U'%' && pi + 1 < p.size())) {
            while (pi < p.size() && p[pi] == U'%') ++pi;
            starP = pi;
            starS = si;
            continue;
        }
        if (pi < p.size()) {
            if (size_t len = LikeOne(p, pi, s[si], esc)) {
                pi += len;
                ++si;
                continue;
            }
        }
        if (starP == std::u32string::npos) return false;
        pi = starP;
        si = ++starS;
    }
    while (pi < p.size() && p[pi] == U'%' && !(esc && esc == U'%' && pi + 1 < p.size())) ++pi;
    return pi == p.size();
}

void FnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    // case folded, blanks kept: a pattern's trailing blank must match one
    std::u32string p = Decode(vb::LCase(Text(argv[0])));
    std::string value = vb::LCase(NumberText(argv[1]));
    char32_t esc = 0;
    if (argc > 2 && !IsNullV(argv[2])) {
        auto e = Decode(Text(argv[2]));
        if (!e.empty()) esc = e[0];
    }
    std::u32string s = Decode(value);
    bool ok = LikeMatch(p, s, esc);
    if (!ok) {
        // trailing blanks of the value are not significant
        while (!s.empty() && s.back() == U' ') s.pop_back();
        ok = LikeMatch(p, s, esc);
    }
    sqlite3_result_int(ctx, ok ? 1 : 0);
}

// ---------------------------------------------------------------- + and friends

// Text joined to text: the parts, then the CONCAT_NULL_YIELDS_NULL setting. A
// run of joins comes as one call, read as joining left to right would.
void FnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 3) return sqlite3_result_error(ctx, "tsql_concat: too few arguments", -1);
    bool nullYieldsNull = sqlite3_value_int(argv[argc - 1]) != 0;
    bool allNull = true, anyNull = false;
    std::string out;
    for (int i = 0; i < argc - 1; ++i) {
        if (IsNullV(argv[i])) {
            anyNull = true;
            continue;
        }
        allNull = false;
        out += NumberText(argv[i]);
    }
    if (allNull || (anyNull && nullYieldsNull)) return sqlite3_result_null(ctx);
    ResultText(ctx, out);
}

void FnAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    bool nullYieldsNull = sqlite3_value_int(argv[2]) != 0;
    int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) {
        int other = ta == SQLITE_NULL ? tb : ta;
        if (!nullYieldsNull && other == SQLITE_TEXT) return sqlite3_result_value(ctx, argv[ta == SQLITE_NULL ? 1 : 0]);
        return sqlite3_result_null(ctx);
    }
    if (ta == SQLITE_TEXT && tb == SQLITE_TEXT) return ResultText(ctx, Text(argv[0]) + Text(argv[1]));
    if (ta == SQLITE_BLOB && tb == SQLITE_BLOB) {
        std::string r(static_cast<const char*>(sqlite3_value_blob(argv[0])), static_cast<size_t>(sqlite3_value_bytes(argv[0])));
        r.append(static_cast<const char*>(sqlite3_value_blob(argv[1])), static_cast<size_t>(sqlite3_value_bytes(argv[1])));
        return sqlite3_result_blob(ctx, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
    }
    sqlite3_int64 ia, ib;
    double da, db;
    bool ia_, ib_;
    if (!Numeric(ctx, argv[0], ia, da, ia_) || !Numeric(ctx, argv[1], ib, db, ib_)) return;
    sqlite3_int64 sum;
    if (ia_ && ib_ && !__builtin_add_overflow(ia, ib, &sum)) return sqlite3_result_int64(ctx, sum);
    sqlite3_result_double(ctx, da + db);
}

void FnNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_int64 i;
    double d;
    bool isInt;
    if (!Numeric(ctx, argv[0], i, d, isInt)) return;
    ResultNumber(ctx, isInt, i, d);
}

void FnDiv(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    sqlite3_int64 ia, ib;
    double da, db;
    bool ia_, ib_;
    if (!Numeric(ctx, argv[0], ia, da, ia_) || !Numeric(ctx, argv[1], ib, db, ib_)) return;
    if (db == 0) return Error(ctx, 8134, "Divide by zero error encountered.");
    if (ia_ && ib_) {
        if (ia == INT64_MIN && ib == -1)
            return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type bigint.");
        return sqlite3_result_int64(ctx, ia / ib);
    }
    sqlite3_result_double(ctx, da / db);
}

// tsql_int(x[, kind[, store[, float]]]): x as an integer of the kind (IntKind),
// refused when out of the kind's range: 8115, 220 naming the value for a
// tinyint or smallint, 232 for a value of a float type.
void FnInt(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    int kind = argc > 1 ? sqlite3_value_int(argv[1]) : static_cast<int>(IntKind::BigInt);
    int type = sqlite3_value_type(argv[0]);
    int64_t v = 0;
    bool fits = true;
    std::string shown;
    if (type == SQLITE_INTEGER) {
        v = sqlite3_value_int64(argv[0]);
    } else if (type == SQLITE_FLOAT) {
        double d = sqlite3_value_double(argv[0]);
        fits = ToInt64(std::trunc(d), v);
        shown = NumberText(argv[0]);
    } else {
        std::string s = vb::Trim(Text(argv[0]));
        if (s.empty()) return sqlite3_result_int64(ctx, 0);
        if (s.find_first_not_of("+-0123456789") != std::string::npos || s.find_first_of("0123456789") == std::string::npos)
            return Error(ctx, 245, "Conversion failed when converting the varchar value '" + Text(argv[0]) +
                                       "' to data type " + IntKindName(kind) + ".");
        errno = 0;
        v = std::strtoll(s.c_str(), nullptr, 10);
        fits = errno != ERANGE;
        shown = s;
    }
    if (fits && IntFits(kind, v)) return sqlite3_result_int64(ctx, v);
    // a value of a float type names itself in the server's form (232)
    if (argc > 3 && sqlite3_value_int(argv[3]) != 0 && type == SQLITE_FLOAT)
        return FloatOverflow(ctx, IntKindName(kind), sqlite3_value_double(argv[0]));
    if (type == SQLITE_TEXT && kind != static_cast<int>(IntKind::BigInt)) {
        // a text names the column it overflows, in the server's words
        if (kind == static_cast<int>(IntKind::Int))
            return Error(ctx, 248, "The conversion of the varchar value '" + shown +
                                       "' overflowed an int column. Use a larger integer column.");
        return Error(ctx, 244, "The conversion of the varchar value '" + shown + "' overflowed an " +
                                   (kind == static_cast<int>(IntKind::TinyInt) ? "INT1" : "INT2") +
                                   " column. Use a larger integer column.");
    }
    if (shown.empty()) shown = std::to_string(v);
    if (kind == static_cast<int>(IntKind::SmallInt) || kind == static_cast<int>(IntKind::TinyInt))
        return Error(ctx, 220, "Arithmetic overflow error for data type " + IntKindName(kind) + ", value = " + shown + ".");
    Error(ctx, 8115, "Arithmetic overflow error converting expression to data type " + IntKindName(kind) + ".");
}

void FnBit(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        std::string s = tsql::Upper(vb::Trim(Text(argv[0])));
        if (s == "TRUE") return sqlite3_result_int(ctx, 1);
        if (s == "FALSE") return sqlite3_result_int(ctx, 0);
        double d;
        if (!NumberFromText(s, d))
            return Error(ctx, 245, "Conversion failed when converting the varchar value '" + s + "' to data type bit.");
        return sqlite3_result_int(ctx, d != 0 ? 1 : 0);
    }
    sqlite3_result_int(ctx, sqlite3_value_double(argv[0]) != 0 ? 1 : 0);
}

void FnFit(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) return sqlite3_result_value(ctx, argv[0]);
    int64_t size = sqlite3_value_int64(argv[1]);
    // no more bytes than the size allows is no more characters either
    if (sqlite3_value_bytes(argv[0]) <= size) return sqlite3_result_value(ctx, argv[0]);
    std::string cut;
    switch (FitText(Text(argv[0]), size, cut)) {
        case TextFit::TooLong: return Error(ctx, 8152, "String or binary data would be truncated.");
        case TextFit::Cut: return ResultText(ctx, cut);
        case TextFit::Fits: return sqlite3_result_value(ctx, argv[0]);
    }
}

// tsql_pad(x, n): a CHAR(n) value, filled with blanks to n characters.
void FnPad(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || sqlite3_value_type(argv[0]) == SQLITE_BLOB) return sqlite3_result_value(ctx, argv[0]);
    std::string s = NumberText(argv[0]);
    int64_t n = sqlite3_value_int64(argv[1]);
    int64_t len = vb::Len(s);
    if (len >= n) {
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) return sqlite3_result_value(ctx, argv[0]);
        return ResultText(ctx, s);
    }
    s.append(static_cast<size_t>(n - len), ' ');
    ResultText(ctx, s);
}

// ---------------------------------------------------------------- dates

void FnToDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    int style = sqlite3_value_int(argv[1]);
    bool dateOnly = sqlite3_value_int(argv[2]) != 0;
    auto t = DateArg(ctx, argv[0], style);
    if (!t) {
        if (!dateOnly && g_dayOutOfRange && sqlite3_value_type(argv[0]) == SQLITE_TEXT)
            return Error(ctx, 242, DateOutOfRangeText());
        return Error(ctx, 241, "Conversion failed when converting date and/or time from character string.");
    }
    ResultText(ctx, Iso(*t, dateOnly));
}

std::string Part(sqlite3_value* v) {
    std::string p = tsql::Upper(Text(v));
    if (p == "YY" || p == "YYYY" || p == "YEAR") return "year";
    if (p == "QQ" || p == "Q" || p == "QUARTER") return "quarter";
    if (p == "MM" || p == "M" || p == "MONTH") return "month";
    if (p == "DY" || p == "Y" || p == "DAYOFYEAR") return "dayofyear";
    if (p == "DD" || p == "D" || p == "DAY") return "day";
    if (p == "WK" || p == "WW" || p == "WEEK") return "week";
    if (p == "DW" || p == "W" || p == "WEEKDAY") return "weekday";
    if (p == "HH" || p == "HOUR") return "hour";
    if (p == "MI" || p == "N" || p == "MINUTE") return "minute";
    if (p == "SS" || p == "S" || p == "SECOND") return "second";
    if (p == "MS" || p == "MILLISECOND") return "millisecond";
    return "";
}

int DayOfYear(const DT& t) { return static_cast<int>(DaysFromCivil(t.y, t.m, t.d) - DaysFromCivil(t.y, 1, 1)) + 1; }

// 1 = Monday ... 7 = Sunday
int IsoDow(const DT& t) {
    int64_t z = DaysFromCivil(t.y, t.m, t.d);  // 1970-01-01 was a Thursday
    int w = static_cast<int>(((z % 7) + 7 + 3) % 7);  // 0 = Monday
    return w + 1;
}

int Weekday(const DT& t, int dateFirst) { return ((IsoDow(t) - dateFirst) % 7 + 7) % 7 + 1; }

bool DatePartValue(sqlite3_context* ctx, const std::string& part, const DT& t, int64_t& out) {
    int dateFirst = Sess(ctx) ? Sess(ctx)->settings.dateFirst : 7;
    if (part == "year") out = t.y;
    else if (part == "quarter") out = (t.m - 1) / 3 + 1;
    else if (part == "month") out = t.m;
    else if (part == "dayofyear") out = DayOfYear(t);
    else if (part == "day") out = t.d;
    else if (part == "weekday") out = Weekday(t, dateFirst);
    else if (part == "week") {
        DT jan1 = t;
        jan1.m = 1;
        jan1.d = 1;
        out = (DayOfYear(t) + Weekday(jan1, dateFirst) - 2) / 7 + 1;
    } else if (part == "hour") out = t.h;
    else if (part == "minute") out = t.mi;
    else if (part == "second") out = t.s;
    else if (part == "millisecond") out = t.ms;
    else {
        Error(ctx, 155, "'" + part + "' is not a recognized datepart option.");
        return false;
    }
    return true;
}

void FnDatePart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[1])) return sqlite3_result_null(ctx);
    std::string part = Part(argv[0]);
    if (part.empty()) return Error(ctx, 155, "'" + Text(argv[0]) + "' is not a recognized datepart option.");
    auto t = DateArg(ctx, argv[1]);
    if (!t) return Error(ctx, 241, "Conversion failed when converting date and/or time from character string.");
    int64_t v;
    if (DatePartValue(ctx, part, *t, v)) sqlite3_result_int64(ctx, v);
}

void FnDateName(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[1])) return sqlite3_result_null(ctx);
    std::string part = Part(argv[0]);
    auto t = DateArg(ctx, argv[1]);
    if (!t) return Error(ctx, 241, "Conversion failed when converting date and/or time from character string.");
    if (part == "month") return ResultText(ctx, kMonths[t->m - 1]);
    if (part == "weekday") return ResultText(ctx, kDays[IsoDow(*t) % 7]);
    int64_t v;
    if (DatePartValue(ctx, part, *t, v)) ResultText(ctx, std::to_string(v));
}

DT AddMonths(DT t, int64_t months) {
    int64_t total = static_cast<int64_t>(t.y) * 12 + (t.m - 1) + months;
    t.y = static_cast<int>(total / 12);
    t.m = static_cast<int>(total % 12) + 1;
    t.d = std::min(t.d, DaysInMonth(t.y, t.m));
    return t;
}

// tsql_dateadd(part, n, date[, dateOnly]): dateOnly 1 for a DATE, 0 for a
// DATETIME; without it (or -1) a text of a day alone is taken for a DATE.
void FnDateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNullV(argv[1]) || IsNullV(argv[2])) return sqlite3_result_null(ctx);
    std::string part = Part(argv[0]);
    auto t0 = DateArg(ctx, argv[2]);
    if (!t0) return Error(ctx, 241, "Conversion failed when converting date and/or time from character string.");
    int64_t n;
    // no date lies further than some 3.6 million days from another
    if (!ToInt64(std::trunc(sqlite3_value_double(argv[1])), n) || n > 1000000000 || n < -1000000000)
        return Error(ctx, 517, "Adding a value to a 'datetime' column caused an overflow.");
    DT t = *t0;
    int declared = argc > 3 ? sqlite3_value_int(argv[3]) : -1;
    bool dateOnly = declared >= 0 ? declared == 1 : sqlite3_value_type(argv[2]) == SQLITE_TEXT && Text(argv[2]).size() == 10;
    if (part == "year") t = AddMonths(t, n * 12);
    else if (part == "quarter") t = AddMonths(t, n * 3);
    else if (part == "month") t = AddMonths(t, n);
    else {
        double unit;
        if (part == "day" || part == "dayofyear" || part == "weekday") unit = 1;
        else if (part == "week") unit = 7;
        else if (part == "hour") unit = 1.0 / 24;
        else if (part == "minute") unit = 1.0 / 1440;
        else if (part == "second") unit = 1.0 / 86400;
        else if (part == "millisecond") unit = 1.0 / 86400000;
        else return Error(ctx, 155, "'" + Text(argv[0]) + "' is not a recognized dateadd option.");
        if (part == "day" || part == "week" || part == "dayofyear" || part == "weekday") {
            int64_t z = DaysFromCivil(t.y, t.m, t.d) + n * static_cast<int64_t>(unit);
            CivilFromDays(z, t.y, t.m, t.d);
        } else {
            t = FromSerial(ToSerial(t) + static_cast<double>(n) * unit);
        }
    }
    if (!Valid(t)) return Error(ctx, 517, "Adding a value to a 'datetime' column caused an overflow.");
    ResultText(ctx, Iso(t, dateOnly));
}

void FnDateDiff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[1]) || IsNullV(argv[2])) return sqlite3_result_null(ctx);
    std::string part = Part(argv[0]);
    auto a = DateArg(ctx, argv[1]);
    auto b = DateArg(ctx, argv[2]);
    if (!a || !b) return Error(ctx, 241, "Conversion failed when converting date and/or time from character string.");
    int64_t da = DaysFromCivil(a->y, a->m, a->d), db = DaysFromCivil(b->y, b->m, b->d);
    auto secs = [](const DT& t, int64_t days) { return days * 86400 + t.h * 3600 + t.mi * 60 + t.s; };
    int64_t r;
    if (part == "year") r = b->y - a->y;
    else if (part == "quarter") r = (b->y * 4 + (b->m - 1) / 3) - (a->y * 4 + (a->m - 1) / 3);
    else if (part == "month") r = (b->y * 12 + b->m) - (a->y * 12 + a->m);
    else if (part == "day" || part == "dayofyear" || part == "weekday") r = db - da;
    else if (part == "week") {
        // Sunday boundaries, whatever DATEFIRST says
        auto weekStart = [](int64_t z) { int64_t w = ((z % 7) + 7 + 4) % 7; return z - w; };  // 0 = Sunday
        r = (weekStart(db) - weekStart(da)) / 7;
    } else if (part == "hour") r = secs(*b, db) / 3600 - secs(*a, da) / 3600;
    else if (part == "minute") r = secs(*b, db) / 60 - secs(*a, da) / 60;
    else if (part == "second") r = secs(*b, db) - secs(*a, da);
    else if (part == "millisecond") r = (secs(*b, db) - secs(*a, da)) * 1000 + (b->ms - a->ms);
    else return Error(ctx, 155, "'" + Text(argv[0]) + "' is not a recognized datediff option.");
    sqlite3_result_int64(ctx, r);
}

void FnGetDate(sqlite3_context* ctx, int, sqlite3_value**) {
    DT t = FromSerial(vb::Now().serial);
    ResultText(ctx, Iso(t, false));
}

void FnIsDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || sqlite3_value_type(argv[0]) != SQLITE_TEXT || vb::Trim(Text(argv[0])).empty())
        return sqlite3_result_int(ctx, 0);
    auto t = DateArg(ctx, argv[0]);
    sqlite3_result_int(ctx, t ? 1 : 0);
}

std::string Two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string FormatDate(const DT& t, int style) {
    char buf[64];
    std::string yyyy = std::to_string(t.y);
    std::string yy = Two(t.y % 100);
    std::string mm = Two(t.m), dd = Two(t.d);
    std::string time = Two(t.h) + ":" + Two(t.mi) + ":" + Two(t.s);
    switch (style) {
        case 1: return mm + "/" + dd + "/" + yy;
        case 101: return mm + "/" + dd + "/" + yyyy;
        case 2: return yy + "." + mm + "." + dd;
        case 102: return yyyy + "." + mm + "." + dd;
        case 3: return dd + "/" + mm + "/" + yy;
        case 103: return dd + "/" + mm + "/" + yyyy;
        case 4: return dd + "." + mm + "." + yy;
        case 104: return dd + "." + mm + "." + yyyy;
        case 5: return dd + "-" + mm + "-" + yy;
        case 105: return dd + "-" + mm + "-" + yyyy;
        case 10: return mm + "-" + dd + "-" + yy;
        case 110: return mm + "-" + dd + "-" + yyyy;
        case 11: return yy + "/" + mm + "/" + dd;
        case 111: return yyyy + "/" + mm + "/" + dd;
        case 12: return yy + mm + dd;
        case 112: return yyyy + mm + dd;
        case 8:
        case 108: return time;
        case 14:
        case 114: std::snprintf(buf, sizeof buf, "%s:%03d", time.c_str(), t.ms); return buf;
        case 20:
        case 120: return yyyy + "-" + mm + "-" + dd + " " + time;
        case 21:
        case 121: std::snprintf(buf, sizeof buf, "%s-%s-%s %s.%03d", yyyy.c_str(), mm.c_str(), dd.c_str(), time.c_str(), t.ms); return buf;
        case 23: return yyyy + "-" + mm + "-" + dd;
        case 126: return yyyy + "-" + mm + "-" + dd + "T" + time;
        case 6:
        case 106: return dd + " " + std::string(kMonths[t.m - 1]).substr(0, 3) + " " + (style == 6 ? yy : yyyy);
        case 7:
        case 107: return std::string(kMonths[t.m - 1]).substr(0, 3) + " " + dd + ", " + (style == 7 ? yy : yyyy);
        default: {
            // 0 / 100: "May  6 2026 12:00AM"
            int h12 = t.h % 12 == 0 ? 12 : t.h % 12;
            std::snprintf(buf, sizeof buf, "%s %2d %d %2d:%02d%s", std::string(kMonths[t.m - 1]).substr(0, 3).c_str(),
                          t.d, t.y, h12, t.mi, t.h < 12 ? "AM" : "PM");
            return buf;
        }
    }
}

void FnStr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    int style = sqlite3_value_int(argv[1]);
    int size = sqlite3_value_int(argv[2]);
    // what the value is: 1 a date, 2 money, 3 a float, 100 + scale a decimal, 0 anything else
    int kind = sqlite3_value_int(argv[3]);
    bool isDate = kind == 1;
    bool exact = kind == 2 || kind >= 100;
    int vtype = sqlite3_value_type(argv[0]);
    std::string out;
    if (kind == 3 && (vtype == SQLITE_FLOAT || vtype == SQLITE_INTEGER)) {
        out = rules::FloatText(sqlite3_value_double(argv[0]), style < 0 ? 0 : style);
        if (size > 0 && vb::Len(out) > size)
            return Error(ctx, 8115, "Arithmetic overflow error converting float to data type varchar.");
    } else if (isDate) {
        auto t = DateArg(ctx, argv[0]);
        out = t ? FormatDate(*t, style) : Text(argv[0]);
    } else if (exact && sqlite3_value_type(argv[0]) != SQLITE_BLOB) {
        bool ok = false;
        out = ExactNumberText(argv[0], kind >= 100 ? kind - 100 : 4, kind == 2, style, ok);
        if (!ok) out = NumberText(argv[0]);
        else if (size > 0 && vb::Len(out) > size)
            return Error(ctx, 8115, std::string("Arithmetic overflow error converting ") + (kind == 2 ? "money" : "numeric") +
                                        " to data type varchar.");
    } else if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) {
        out.assign(static_cast<const char*>(sqlite3_value_blob(argv[0])), static_cast<size_t>(sqlite3_value_bytes(argv[0])));
    } else {
        out = NumberText(argv[0]);
    }
    if (size > 0 && vb::Len(out) > size) {
        // numbers that do not fit show '*' as the original server does
        int type = sqlite3_value_type(argv[0]);
        if (!isDate && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) out = "*";
        else out = vb::Left(out, size);
    }
    ResultText(ctx, out);
}

// ---------------------------------------------------------------- text

void FnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, vb::Len(vb::RTrim(NumberText(argv[0]))));
}

// DATALENGTH(x, width): the bytes the server keeps. A width above zero is
// the bytes of a character of the text type; below zero, the fixed size of
// the value's type; zero, the value's own bytes (characters for a text).
void FnDataLength(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    int width = sqlite3_value_int(argv[1]);
    if (width < 0) return sqlite3_result_int64(ctx, -width);
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) return sqlite3_result_int64(ctx, sqlite3_value_bytes(argv[0]));
    std::string s = NumberText(argv[0]);
    int64_t chars = 0;
    if (width == 2) {
        // UTF-16: characters beyond the first plane take two units
        for (char32_t c : Decode(s)) chars += c > 0xFFFF ? 2 : 1;
        return sqlite3_result_int64(ctx, chars * 2);
    }
    sqlite3_result_int64(ctx, vb::Len(s));
}

void FnLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    int64_t n = sqlite3_value_int64(argv[1]);
    if (n < 0) return Error(ctx, 536, "Invalid length parameter passed to the left function.");
    ResultText(ctx, vb::Left(NumberText(argv[0]), n));
}

void FnRight(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    int64_t n = sqlite3_value_int64(argv[1]);
    if (n < 0) return Error(ctx, 536, "Invalid length parameter passed to the right function.");
    ResultText(ctx, vb::Right(NumberText(argv[0]), n));
}

void FnSubstring(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1]) || IsNullV(argv[2])) return sqlite3_result_null(ctx);
    // a float start or length becomes a bigint: one past its range overflows
    for (int k = 1; k <= 2; ++k) {
        int64_t whole;
        if (sqlite3_value_type(argv[k]) == SQLITE_FLOAT && !ToInt64(std::trunc(sqlite3_value_double(argv[k])), whole))
            return FloatOverflow(ctx, "bigint", sqlite3_value_double(argv[k]));
    }
    int64_t start = sqlite3_value_int64(argv[1]), len = sqlite3_value_int64(argv[2]);
    if (len < 0) return Error(ctx, 537, "Invalid length parameter passed to the substring function.");
    int64_t end;  // exclusive; a start and length past any text reach no further than its end
    if (__builtin_add_overflow(start, len, &end)) end = INT64_MAX;
    if (start < 1) start = 1;
    if (end <= start) return ResultText(ctx, "");
    std::string s = NumberText(argv[0]);
    if (start > vb::Len(s)) return ResultText(ctx, "");
    ResultText(ctx, vb::Mid(s, start, end - start));
}

void FnLTrim(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    ResultText(ctx, vb::LTrim(NumberText(argv[0])));
}
void FnRTrim(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    ResultText(ctx, vb::RTrim(NumberText(argv[0])));
}
void FnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    ResultText(ctx, vb::UCase(NumberText(argv[0])));
}
void FnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    ResultText(ctx, vb::LCase(NumberText(argv[0])));
}
void FnReplace(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1]) || IsNullV(argv[2])) return sqlite3_result_null(ctx);
    std::string s = NumberText(argv[0]), f = NumberText(argv[1]);
    if (f.empty()) return ResultText(ctx, s);
    ResultText(ctx, vb::Replace(s, f, NumberText(argv[2]), 1, -1, vb::CompareMethod::Text));
}
void FnCharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    int64_t start = argc > 2 && !IsNullV(argv[2]) ? sqlite3_value_int64(argv[2]) : 1;
    if (start < 1) start = 1;
    std::string s = NumberText(argv[1]), f = NumberText(argv[0]);
    if (f.empty()) return sqlite3_result_int(ctx, 0);
    if (start > vb::Len(s)) return sqlite3_result_int(ctx, 0);
    sqlite3_result_int64(ctx, vb::InStr(start, s, f, vb::CompareMethod::Text));
}
void FnSpace(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    int64_t n = sqlite3_value_int64(argv[0]);
    if (n < 0) return sqlite3_result_null(ctx);
    // a varchar that is not max holds 8,000 characters at most
    ResultText(ctx, std::string(static_cast<size_t>(std::min<int64_t>(n, kMaxText)), ' '));
}
// REPLICATE(text, n, cap): cap is the most characters the result's type holds
// (0 for a max type, which is bounded by the largest value SQLite keeps).
void FnReplicate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    int64_t n = sqlite3_value_int64(argv[1]);
    if (n < 0) return sqlite3_result_null(ctx);
    int64_t cap = argc > 2 ? sqlite3_value_int64(argv[2]) : kMaxText;
    std::string s = NumberText(argv[0]);
    if (s.empty() || n == 0) return ResultText(ctx, "");
    int64_t chars = vb::Len(s);
    if (cap > 0) {
        // as many whole and partial copies as the type holds, no more
        int64_t want = n > cap / chars + 1 ? cap : std::min(cap, n * chars);
        int64_t copies = want / chars;
        std::string r;
        r.reserve(static_cast<size_t>(copies + 1) * s.size());
        for (int64_t i = 0; i < copies; ++i) r += s;
        if (want % chars) r += vb::Left(s, want % chars);
        return ResultText(ctx, r);
    }
    int64_t limit = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1);
    if (n > limit / static_cast<int64_t>(s.size()))
        return Error(ctx, 7119, "Attempting to grow LOB beyond maximum allowed size of 2,147,483,647 bytes.");
    SessionImpl* sess = Sess(ctx);
    std::string r;
    r.reserve(static_cast<size_t>(n) * s.size());
    for (int64_t i = 0; i < n; ++i) {
        r += s;
        // a long build answers the command timeout as a statement does
        if ((i & 0xFFFF) == 0 && sess && sess->PastDeadline()) return sqlite3_result_error_code(ctx, SQLITE_INTERRUPT);
    }
    ResultText(ctx, r);
}
void FnReverse(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    ResultText(ctx, vb::StrReverse(NumberText(argv[0])));
}
// STR(x, length, decimals): a length outside 1..8000 or negative decimals give
// Null; more than 16 decimals are 16.
void FnStrFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    for (int i = 1; i < argc; ++i)
        if (IsNullV(argv[i])) return sqlite3_result_null(ctx);
    int64_t len = argc > 1 ? sqlite3_value_int64(argv[1]) : 10;
    int64_t dec = argc > 2 ? sqlite3_value_int64(argv[2]) : 0;
    if (len < 1 || len > kMaxText || dec < 0) return sqlite3_result_null(ctx);
    dec = std::min<int64_t>(dec, 16);
    double v = sqlite3_value_double(argv[0]);
    // halves round away from zero, as the original server shows them
    double scale = std::pow(10.0, static_cast<double>(dec));
    if (std::fabs(v * scale) < 1e15) v = std::round(v * scale) / scale;
    int need = std::snprintf(nullptr, 0, "%*.*f", static_cast<int>(len), static_cast<int>(dec), v);
    if (need < 0) return sqlite3_result_null(ctx);
    std::string s(static_cast<size_t>(need) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%*.*f", static_cast<int>(len), static_cast<int>(dec), v);
    s.resize(static_cast<size_t>(need));
    if (static_cast<int64_t>(s.size()) > len) {
        // the decimals give way first; then the number shows as stars
        int64_t point = static_cast<int64_t>(s.find('.'));
        if (dec > 0 && point != static_cast<int64_t>(std::string::npos) && point <= len) {
            int keep = static_cast<int>(std::max<int64_t>(0, len - point - 1));
            std::snprintf(s.data(), s.size() + 1, "%*.*f", static_cast<int>(len), keep, v);
            s.resize(std::strlen(s.c_str()));
        }
        if (static_cast<int64_t>(s.size()) > len) s.assign(static_cast<size_t>(len), '*');
    }
    ResultText(ctx, s);
}
void FnAscii(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::string s = NumberText(argv[0]);
    if (IsNullV(argv[0]) || s.empty()) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, vb::Asc(s));
}
void FnUnicode(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::string s = NumberText(argv[0]);
    if (IsNullV(argv[0]) || s.empty()) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, vb::AscW(s));
}
void FnChar(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    int c = sqlite3_value_int(argv[0]);
    if (c < 0 || c > 255) return sqlite3_result_null(ctx);
    ResultText(ctx, vb::Chr(c));
}
void FnNChar(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    ResultText(ctx, vb::ChrW(sqlite3_value_int(argv[0])));
}
void FnIsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
    int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_result_int(ctx, 1);
    if (type != SQLITE_TEXT) return sqlite3_result_int(ctx, 0);
    sqlite3_result_int(ctx, rules::IsNumericText(Text(argv[0])) ? 1 : 0);
}

// ---------------------------------------------------------------- numbers

void FnAbs(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_int64 i;
    double d;
    bool isInt;
    if (!Numeric(ctx, argv[0], i, d, isInt)) return;
    if (isInt && i == INT64_MIN) return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type bigint.");
    ResultNumber(ctx, isInt, i < 0 ? -i : i, std::fabs(d));
}
void FnSign(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_int64 i;
    double d;
    bool isInt;
    if (!Numeric(ctx, argv[0], i, d, isInt)) return;
    int s = d > 0 ? 1 : d < 0 ? -1 : 0;
    ResultNumber(ctx, isInt, s, s);
}
void FnFloor(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_int64 i;
    double d;
    bool isInt;
    if (!Numeric(ctx, argv[0], i, d, isInt)) return;
    ResultNumber(ctx, isInt, i, std::floor(d));
}
void FnCeiling(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_int64 i;
    double d;
    bool isInt;
    if (!Numeric(ctx, argv[0], i, d, isInt)) return;
    ResultNumber(ctx, isInt, i, std::ceil(d));
}
void FnPower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    double r = std::pow(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1]));
    if (std::isnan(r)) return Error(ctx, 3623, "An invalid floating point operation occurred.");
    if (!std::isfinite(r)) return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type float.");
    sqlite3_result_double(ctx, r);
}
void FnSqrt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    double d = sqlite3_value_double(argv[0]);
    if (d < 0) return Error(ctx, 3623, "An invalid floating point operation occurred.");
    sqlite3_result_double(ctx, std::sqrt(d));
}
// ROUND(x, n[, truncate]): half away from zero, as decimals round on the original server.
void FnRound(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0]) || IsNullV(argv[1])) return sqlite3_result_null(ctx);
    sqlite3_int64 i;
    double d;
    bool isInt;
    if (!Numeric(ctx, argv[0], i, d, isInt)) return;
    int n = sqlite3_value_int(argv[1]);
    bool truncate = sqlite3_value_int(argv[2]) != 0;
    double p = std::pow(10.0, n);
    double v = d * p;
    double r;
    if (truncate) {
        r = std::trunc(v + (v >= 0 ? 1e-9 : -1e-9));
    } else {
        // binary fractions such as 2.675 sit just below the half; decimals would not
        double bias = std::fabs(v) * 1e-12 + 1e-9;
        r = std::round(v + (v >= 0 ? bias : -bias));
    }
    r /= p;
    int64_t whole;
    if (isInt && ToInt64(std::round(r), whole)) return sqlite3_result_int64(ctx, whole);
    sqlite3_result_double(ctx, r);
}

// ---------------------------------------------------------------- session functions

void FnHostName(sqlite3_context* ctx, int, sqlite3_value**) {
    char buf[256] = {0};
    if (gethostname(buf, sizeof buf - 1) != 0) buf[0] = 0;
    ResultText(ctx, tsql::Upper(buf));
}

void FnContextInfo(sqlite3_context* ctx, int, sqlite3_value**) {
    SessionImpl* s = Sess(ctx);
    if (!s || s->contextInfo.empty()) return sqlite3_result_null(ctx);
    sqlite3_result_blob(ctx, s->contextInfo.data(), static_cast<int>(s->contextInfo.size()), SQLITE_TRANSIENT);
}

// SERVERPROPERTY: what this engine can say of itself; Null for what it does not know,
// as the original answers an unknown property.
void FnServerProperty(sqlite3_context* ctx, int, sqlite3_value** argv) {
    SessionImpl* s = Sess(ctx);
    if (IsNullV(argv[0]) || !s) return sqlite3_result_null(ctx);
    std::string p = tsql::Upper(Text(argv[0]));
    auto text = [&](const std::string& v) { sqlite3_result_text(ctx, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT); };
    if (p == "ENGINEEDITION") return sqlite3_result_int(ctx, 4);  // a local server, as an Express one
    if (p == "EDITION") return text("Express Edition (64-bit)");
    if (p == "PRODUCTVERSION") return text(std::string("1.0.") + sqlite3_libversion());
    if (p == "PRODUCTLEVEL") return text("RTM");
    if (p == "SERVERNAME") return text(s->ServerName());
    if (p == "MACHINENAME") {
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) != 0) return sqlite3_result_null(ctx);
        return text(tsql::Upper(host));
    }
    if (p == "ISINTEGRATEDSECURITYONLY" || p == "ISCLUSTERED" || p == "ISSINGLEUSER") return sqlite3_result_int(ctx, 0);
    if (p == "COLLATION") return text("SQL_Latin1_General_CP1_CI_AS");
    sqlite3_result_null(ctx);
}

void FnObjectId(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    std::string name = Text(argv[0]);
    bool temp = false;
    if (name.rfind("tempdb..", 0) == 0 || name.rfind("tempdb.dbo.", 0) == 0) {
        name = name.substr(name.rfind('.') + 1);
        temp = true;
    }
    auto dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(dot + 1);
    if (name.size() > 1 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    if (!name.empty() && name[0] == '#') temp = true;
    sqlite3* db = sqlite3_context_db_handle(ctx);
    std::string sql = std::string("SELECT rowid FROM ") + (temp ? "temp.sqlite_master" : "main.sqlite_master") +
                      " WHERE name = ?1 COLLATE NOCASE AND type IN ('table','view')";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return sqlite3_result_null(ctx);
    }
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) sqlite3_result_int64(ctx, sqlite3_column_int64(st, 0) + (temp ? 1000000 : 1000));
    else sqlite3_result_null(ctx);
    sqlite3_finalize(st);
}

// A row version as the server shows it: eight bytes, most significant first,
// so that comparing the bytes orders the versions.
void FnRowVersion(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto v = static_cast<uint64_t>(sqlite3_value_int64(argv[0]));
    unsigned char bytes[8];
    for (int i = 7; i >= 0; --i, v >>= 8) bytes[i] = static_cast<unsigned char>(v & 0xFF);
    sqlite3_result_blob(ctx, bytes, 8, SQLITE_TRANSIENT);
}

// The last identity given in a table, by any session.
void FnIdentCurrent(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (IsNullV(argv[0])) return sqlite3_result_null(ctx);
    std::string name = Text(argv[0]);
    auto dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(dot + 1);
    if (name.size() > 1 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* st = nullptr;
    const char* sql = name.rfind('#', 0) == 0 ? "SELECT cur, seed, inc FROM temp.__identity WHERE tbl = ?1"
                                               : "SELECT cur, seed, inc FROM main.__identity WHERE tbl = ?1";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return sqlite3_result_null(ctx);
    }
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
        int64_t cur = sqlite3_column_int64(st, 0), seed = sqlite3_column_int64(st, 1), inc = sqlite3_column_int64(st, 2);
        // before any row the original answers the seed
        sqlite3_result_int64(ctx, cur == seed - inc ? seed : cur);
    } else {
        sqlite3_result_null(ctx);
    }
    sqlite3_finalize(st);
}

void FnNewId(sqlite3_context* ctx, int, sqlite3_value**) {
    unsigned char b[16];
    sqlite3_randomness(16, b);
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    ResultText(ctx, buf);
}

void FnRand(sqlite3_context* ctx, int, sqlite3_value**) {
    uint64_t r;
    sqlite3_randomness(sizeof r, &r);
    sqlite3_result_double(ctx, static_cast<double>(r >> 11) / 9007199254740992.0);
}

// ---------------------------------------------------------------- database functions

struct UserFunction {
    FunctionFn fn;
    DataType result;
    QueryFunctionFn query = nullptr;
};

std::mutex& FnMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, UserFunction>& UserFunctions() {
    static std::map<std::string, UserFunction> fns;
    return fns;
}

std::string FnKey(std::string_view name) { return tsql::Upper(name); }

void ResultVariant(sqlite3_context* ctx, const vb::Variant& r);

void FnUdf(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    std::string name = Text(argv[0]);
    UserFunction uf{};
    {
        std::lock_guard<std::mutex> lock(FnMutex());
        auto it = UserFunctions().find(FnKey(name));
        if (it == UserFunctions().end()) return Error(ctx, 4121, "Cannot find the user-defined function \"dbo." + name + "\".");
        uf = it->second;
    }
    std::vector<vb::Variant> args;
    for (int i = 1; i < argc; ++i) {
        sqlite3_value* v = argv[i];
        switch (sqlite3_value_type(v)) {
            case SQLITE_NULL: args.emplace_back(vb::Null); break;
            case SQLITE_INTEGER: args.emplace_back(static_cast<int64_t>(sqlite3_value_int64(v))); break;
            case SQLITE_FLOAT: args.emplace_back(sqlite3_value_double(v)); break;
            case SQLITE_BLOB:
                args.push_back(vb::Variant::Bytes(
                    std::string(static_cast<const char*>(sqlite3_value_blob(v)), static_cast<size_t>(sqlite3_value_bytes(v)))));
                break;
            default: args.emplace_back(Text(v)); break;
        }
    }
    vb::Variant r;
    try {
        if (uf.query) {
            SessionImpl* s = Sess(ctx);
            if (!s) return Error(ctx, 4121, "The function \"dbo." + name + "\" reads tables and needs a session of the server.");
            // SQL Server's limit of nested calls; a function that calls itself ends here
            if (s->functionDepth >= 32)
                return Error(ctx, 217, "Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32).");
            struct Nested {
                SessionImpl& s;
                explicit Nested(SessionImpl& session) : s(session) { ++s.functionDepth; }
                ~Nested() { --s.functionDepth; }
            } nested(*s);
            r = uf.query(*s, args);
        } else {
            r = uf.fn(args);
        }
    } catch (const DbError& e) {
        return Error(ctx, e.Errors().empty() ? 50000 : e.Errors()[0].native, e.Description());
    } catch (const vb::Error& e) {
        return Error(ctx, 50000, e.Description().empty() ? vb::ErrorText(e.Number()) : e.Description());
    }
    ResultVariant(ctx, r);
}

// A variable read while its SELECT assigns it: the value as of the previous row.
void FnVar(sqlite3_context* ctx, int, sqlite3_value** argv) {
    SessionImpl* s = Sess(ctx);
    if (!s) return sqlite3_result_null(ctx);
    auto it = s->Vars().find(Text(argv[0]));
    if (it == s->Vars().end()) return sqlite3_result_null(ctx);
    ResultVariant(ctx, it->second.value);
}

void ResultVariant(sqlite3_context* ctx, const vb::Variant& r) {
    switch (r.Type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null: sqlite3_result_null(ctx); break;
        case vb::VarType::Boolean: sqlite3_result_int(ctx, r.ToBool() ? 1 : 0); break;
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Byte: sqlite3_result_int64(ctx, r.ToLong()); break;
        case vb::VarType::Double: sqlite3_result_double(ctx, r.ToDouble()); break;
        case vb::VarType::Currency: sqlite3_result_double(ctx, static_cast<double>(r.CurrencyValue()) / 10000.0); break;
        case vb::VarType::Date: ResultText(ctx, Iso(FromSerial(r.ToDate().serial), false)); break;
        case vb::VarType::ByteArray:
            sqlite3_result_blob(ctx, r.StringRef().data(), static_cast<int>(r.StringRef().size()), SQLITE_TRANSIENT);
            break;
        default: ResultText(ctx, r.StringRef()); break;
    }
}

}  // namespace

void RegisterFunction(std::string_view name, FunctionFn fn, DataType result) {
    std::lock_guard<std::mutex> lock(FnMutex());
    UserFunctions()[FnKey(name)] = UserFunction{fn, result};
}

void RegisterQueryFunction(std::string_view name, QueryFunctionFn fn, DataType result) {
    std::lock_guard<std::mutex> lock(FnMutex());
    UserFunctions()[FnKey(name)] = UserFunction{nullptr, result, fn};
}

bool FunctionExists(std::string_view name) {
    std::lock_guard<std::mutex> lock(FnMutex());
    return UserFunctions().count(FnKey(name)) > 0;
}

bool UserFunctionType(std::string_view name, DataType& result) {
    std::lock_guard<std::mutex> lock(FnMutex());
    auto it = UserFunctions().find(FnKey(name));
    if (it == UserFunctions().end()) return false;
    result = it->second.result;
    return true;
}

bool IntFits(int kind, int64_t v) {
    switch (static_cast<IntKind>(kind)) {
        case IntKind::Int: return v >= INT32_MIN && v <= INT32_MAX;
        case IntKind::SmallInt: return v >= INT16_MIN && v <= INT16_MAX;
        case IntKind::TinyInt: return v >= 0 && v <= 255;
        default: return true;
    }
}

std::string IntKindName(int kind) {
    switch (static_cast<IntKind>(kind)) {
        case IntKind::Int: return "int";
        case IntKind::SmallInt: return "smallint";
        case IntKind::TinyInt: return "tinyint";
        default: return "bigint";
    }
}

IntKind IntKindOf(const tsql::SqlType& t) {
    if (t.name == "SMALLINT") return IntKind::SmallInt;
    if (t.name == "TINYINT") return IntKind::TinyInt;
    if (t.name == "BIGINT") return IntKind::BigInt;
    return IntKind::Int;
}

TextFit FitText(std::string_view text, int64_t size, std::string& cut) {
    std::string s(text);
    if (vb::Len(s) <= size) return TextFit::Fits;
    // trailing blanks beyond the size are dropped silently, as the original server does
    if (vb::Len(vb::RTrim(s)) > size) return TextFit::TooLong;
    cut = vb::Left(s, size);
    return TextFit::Cut;
}

std::string DateOutOfRangeText() {
    return "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.";
}

int DateErrorNumber(std::string_view text, std::string_view dateFormat, bool dateOnly) {
    if (dateOnly) return 241;
    ParseDT(text, dateFormat);
    return g_dayOutOfRange ? 242 : 241;
}

std::optional<std::string> ParseDateText(std::string_view text, std::string_view dateFormat, bool dateOnly) {
    auto t = ParseDT(text, dateFormat);
    if (!t) return std::nullopt;
    return Iso(*t, dateOnly);
}

std::optional<vb::Date> IsoToDate(std::string_view iso) {
    auto t = ParseDT(iso, "ymd");
    if (!t) return std::nullopt;
    return vb::Date(ToSerial(*t));
}

std::string DateToIso(vb::Date d, bool dateOnly) { return Iso(FromSerial(d.serial), dateOnly); }

namespace {

// SQLite calls the functions from C frames that no C++ exception may cross: one
// that escapes a function ends as an error of the statement, with the server's number.
template <void (*Fn)(sqlite3_context*, int, sqlite3_value**)>
void Guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    try {
        Fn(ctx, argc, argv);
    } catch (const DbError& e) {
        Error(ctx, e.Errors().empty() ? 50000 : e.Errors()[0].native, e.Description());
    } catch (const vb::Error& e) {
        Error(ctx, 8114, e.Description().empty() ? vb::ErrorText(e.Number()) : e.Description());
    } catch (const std::bad_alloc&) {
        Error(ctx, 701, "There is insufficient system memory to run this query.");
    } catch (const std::length_error&) {
        Error(ctx, 701, "There is insufficient system memory to run this query.");
    } catch (...) {
        Error(ctx, 50000, "The function failed.");
    }
}

int GuardedCollate(void* p, int la, const void* a, int lb, const void* b) {
    try {
        return Collate(p, la, a, lb, b);
    } catch (...) {
        // only memory can fail here; the bytes decide then
        int c = std::memcmp(a, b, static_cast<size_t>(std::min(la, lb)));
        return c != 0 ? c : la - lb;
    }
}

}  // namespace

void RegisterFunctions(sqlite3* db, SessionImpl* s) {
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, GuardedCollate);
    RegisterNumericFunctions(db);
    RegisterIdentityFunctions(db);
    struct F {
        const char* name;
        int argc;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
    };
    static const F fns[] = {
        {"tsql_like", 2, Guarded<FnLike>, true},        {"tsql_like", 3, Guarded<FnLike>, true},
        {"tsql_concat", -1, Guarded<FnConcat>, true},    {"tsql_add", 3, Guarded<FnAdd>, true},
        {"tsql_number", 1, Guarded<FnNumber>, true},    {"tsql_div", 2, Guarded<FnDiv>, true},
        {"tsql_int", 1, Guarded<FnInt>, true},          {"tsql_int", 2, Guarded<FnInt>, true},
        {"tsql_int", 3, Guarded<FnInt>, true},          {"tsql_int", 4, Guarded<FnInt>, true},
        {"tsql_bit", 1, Guarded<FnBit>, true},
        {"tsql_fit", 2, Guarded<FnFit>, true},         {"tsql_pad", 2, Guarded<FnPad>, true},
        {"tsql_todate", 3, Guarded<FnToDate>, true},   {"tsql_str", 4, Guarded<FnStr>, true},
        {"tsql_datepart", 2, Guarded<FnDatePart>, true}, {"tsql_datename", 2, Guarded<FnDateName>, true},
        {"tsql_dateadd", 3, Guarded<FnDateAdd>, true}, {"tsql_dateadd", 4, Guarded<FnDateAdd>, true},
        {"tsql_datediff", 3, Guarded<FnDateDiff>, true},
        {"tsql_getdate", 0, Guarded<FnGetDate>, false}, {"tsql_getutcdate", 0, Guarded<FnGetDate>, false},
        {"tsql_isdate", 1, Guarded<FnIsDate>, true},   {"tsql_len", 1, Guarded<FnLen>, true},
        {"tsql_datalength", 2, Guarded<FnDataLength>, true}, {"tsql_left", 2, Guarded<FnLeft>, true},
        {"tsql_right", 2, Guarded<FnRight>, true},      {"tsql_substring", 3, Guarded<FnSubstring>, true},
        {"tsql_ltrim", 1, Guarded<FnLTrim>, true},      {"tsql_rtrim", 1, Guarded<FnRTrim>, true},
        {"tsql_upper", 1, Guarded<FnUpper>, true},      {"tsql_lower", 1, Guarded<FnLower>, true},
        {"tsql_replace", 3, Guarded<FnReplace>, true},  {"tsql_charindex", 2, Guarded<FnCharIndex>, true},
        {"tsql_charindex", 3, Guarded<FnCharIndex>, true}, {"tsql_space", 1, Guarded<FnSpace>, true},
        {"tsql_replicate", 2, Guarded<FnReplicate>, true}, {"tsql_replicate", 3, Guarded<FnReplicate>, true}, {"tsql_reverse", 1, Guarded<FnReverse>, true},
        {"tsql_strfn", 1, Guarded<FnStrFn>, true},      {"tsql_strfn", 2, Guarded<FnStrFn>, true},
        {"tsql_strfn", 3, Guarded<FnStrFn>, true},      {"tsql_ascii", 1, Guarded<FnAscii>, true},
        {"tsql_unicode", 1, Guarded<FnUnicode>, true},  {"tsql_char", 1, Guarded<FnChar>, true},
        {"tsql_nchar", 1, Guarded<FnNChar>, true},      {"tsql_isnumeric", 1, Guarded<FnIsNumeric>, true},
        {"tsql_abs", 1, Guarded<FnAbs>, true},          {"tsql_sign", 1, Guarded<FnSign>, true},
        {"tsql_floor", 1, Guarded<FnFloor>, true},      {"tsql_ceiling", 1, Guarded<FnCeiling>, true},
        {"tsql_power", 2, Guarded<FnPower>, true},      {"tsql_sqrt", 1, Guarded<FnSqrt>, true},
        {"tsql_round", 3, Guarded<FnRound>, true},      {"tsql_host_name", 0, Guarded<FnHostName>, false},
        {"tsql_context_info", 0, Guarded<FnContextInfo>, false}, {"tsql_object_id", 1, Guarded<FnObjectId>, false},
        {"tsql_object_id", 2, Guarded<FnObjectId>, false}, {"tsql_newid", 0, Guarded<FnNewId>, false},
        {"tsql_serverproperty", 1, Guarded<FnServerProperty>, false},
        {"tsql_rand", 0, Guarded<FnRand>, false},       {"tsql_rand", 1, Guarded<FnRand>, false},
        {"tsql_udf", -1, Guarded<FnUdf>, false},        {"tsql_var", 1, Guarded<FnVar>, false},        {"tsql_ident_current", 1, Guarded<FnIdentCurrent>, false},
        {"tsql_rowversion", 1, Guarded<FnRowVersion>, true},
    };
    for (auto& f : fns) {
        int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, f.name, f.argc, flags, s, f.fn, nullptr, nullptr, nullptr);
    }
}

}  // namespace engine
