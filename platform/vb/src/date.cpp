#include "vb/date.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "date_internal.h"
#include "vb/error.h"

namespace vb {

namespace {

// Days from 01/01/1970 of a civil date (proleptic Gregorian), after H. Hinnant.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

const int64_t kEpoch = DaysFromCivil(1899, 12, 30);  // serial day 0

constexpr double kMinSerial = -657434.0;  // 01/01/100
constexpr double kMaxSerial = 2958465.99999;  // 31/12/9999 23:59:59

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::mutex g_clockMutex;
std::optional<Date> g_fixedClock;

}  // namespace

namespace detail {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int64_t SerialDay(int year, int month, int day) {
    return DaysFromCivil(year, month, day) - kEpoch;
}

void CivilFromSerialDay(int64_t serialDay, int& year, int& month, int& day) {
    CivilFromDays(serialDay + kEpoch, year, month, day);
}

// Dates before 30/12/1899 keep a positive time fraction behind a negative day
// (-1.25 is 29/12/1899 06:00), so the day is the serial truncated toward zero.
Moment Split(Date d) {
    if (!std::isfinite(d.serial)) Raise(err::Overflow);
    double whole = std::trunc(d.serial);
    double frac = std::fabs(d.serial - whole);
    auto day = static_cast<int64_t>(whole);
    auto secs = static_cast<int64_t>(std::llround(frac * 86400.0));
    if (secs >= 86400) {
        if (day >= 0) {
            ++day;
            secs -= 86400;
        } else {
            secs = 86399;
        }
    }
    return {day, static_cast<int>(secs)};
}

Date Join(int64_t day, int secondsOfDay) {
    double t = secondsOfDay / 86400.0;
    return Date(day >= 0 ? static_cast<double>(day) + t : static_cast<double>(day) - t);
}

int64_t Linear(Date d) {
    Moment m = Split(d);
    return m.day * 86400 + m.seconds;
}

Date FromLinear(int64_t secs) {
    int64_t day = FloorDiv(secs, 86400);
    return Join(day, static_cast<int>(secs - day * 86400));
}

}  // namespace detail

using namespace detail;

Date DateSerial(int year, int month, int day) {
    if (year >= 0 && year < 30) year += 2000;
    else if (year >= 30 && year < 100) year += 1900;
    int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
    int64_t y = FloorDiv(months, 12);
    int m = static_cast<int>(months - y * 12) + 1;
    if (y < 100 || y > 9999) Raise(err::InvalidCall);
    Date r(static_cast<double>(SerialDay(static_cast<int>(y), m, 1) + (day - 1)));
    if (r.serial < kMinSerial || r.serial > kMaxSerial) Raise(err::InvalidCall);
    return r;
}

Date TimeSerial(int hour, int minute, int second) {
    int64_t secs = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
    return FromLinear(secs);
}

int Year(Date d) {
    int y, m, dd;
    CivilFromSerialDay(Split(d).day, y, m, dd);
    return y;
}

int Month(Date d) {
    int y, m, dd;
    CivilFromSerialDay(Split(d).day, y, m, dd);
    return m;
}

int Day(Date d) {
    int y, m, dd;
    CivilFromSerialDay(Split(d).day, y, m, dd);
    return dd;
}

int Hour(Date d) { return Split(d).seconds / 3600; }
int Minute(Date d) { return Split(d).seconds / 60 % 60; }
int Second(Date d) { return Split(d).seconds % 60; }

int Weekday(Date d, int firstDayOfWeek) {
    if (firstDayOfWeek == 0) firstDayOfWeek = 1;  // the system's setting: Sunday
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7) Raise(err::InvalidCall);
    // Serial day 0 was a Saturday.
    int64_t day = Split(d).day;
    int sundayBased = static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

Date DateValue(Date d) { return Date(static_cast<double>(Split(d).day)); }

Date TimeValue(Date d) { return Join(0, Split(d).seconds); }

namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval ParseInterval(std::string_view s) {
    std::string l;
    for (char c : s) l += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (l == "yyyy") return Interval::Year;
    if (l == "q") return Interval::Quarter;
    if (l == "m") return Interval::Month;
    if (l == "y") return Interval::DayOfYear;
    if (l == "d") return Interval::Day;
    if (l == "w") return Interval::Weekday;
    if (l == "ww") return Interval::Week;
    if (l == "h") return Interval::Hour;
    if (l == "n") return Interval::Minute;
    if (l == "s") return Interval::Second;
    Raise(err::InvalidCall);
}

Date AddMonths(Date d, int64_t months) {
    Moment mo = Split(d);
    int y, m, dd;
    CivilFromSerialDay(mo.day, y, m, dd);
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int64_t ny = FloorDiv(total, 12);
    int nm = static_cast<int>(total - ny * 12) + 1;
    if (ny < 100 || ny > 9999) Raise(err::InvalidCall);
    int nd = std::min(dd, DaysInMonth(static_cast<int>(ny), nm));
    return Join(SerialDay(static_cast<int>(ny), nm, nd), mo.seconds);
}

// The day on which the week holding serial day `day` starts.
int64_t WeekStart(int64_t day, int firstDayOfWeek) {
    return day - (Weekday(Date(static_cast<double>(day)), firstDayOfWeek) - 1);
}

}  // namespace

Date DateAdd(std::string_view interval, double number, Date d) {
    Interval iv = ParseInterval(interval);
    if (!std::isfinite(number) || std::fabs(number) > 1e10) Raise(err::InvalidCall);
    auto n = static_cast<int64_t>(std::nearbyint(number));  // a fraction rounds to the nearest whole
    Date r;
    switch (iv) {
        case Interval::Year: r = AddMonths(d, n * 12); break;
        case Interval::Quarter: r = AddMonths(d, n * 3); break;
        case Interval::Month: r = AddMonths(d, n); break;
        case Interval::DayOfYear:
        case Interval::Day:
        case Interval::Weekday: r = FromLinear(Linear(d) + n * 86400); break;
        case Interval::Week: r = FromLinear(Linear(d) + n * 7 * 86400); break;
        case Interval::Hour: r = FromLinear(Linear(d) + n * 3600); break;
        case Interval::Minute: r = FromLinear(Linear(d) + n * 60); break;
        case Interval::Second: r = FromLinear(Linear(d) + n); break;
    }
    if (r.serial < kMinSerial || r.serial > kMaxSerial) Raise(err::InvalidCall);
    return r;
}

int64_t DateDiff(std::string_view interval, Date d1, Date d2, int firstDayOfWeek) {
    Interval iv = ParseInterval(interval);
    Moment a = Split(d1), b = Split(d2);
    int y1, m1, dd1, y2, m2, dd2;
    CivilFromSerialDay(a.day, y1, m1, dd1);
    CivilFromSerialDay(b.day, y2, m2, dd2);
    int64_t la = a.day * 86400 + a.seconds, lb = b.day * 86400 + b.seconds;
    switch (iv) {
        case Interval::Year: return y2 - y1;
        case Interval::Quarter: return (y2 * 4 + (m2 - 1) / 3) - (y1 * 4 + (m1 - 1) / 3);
        case Interval::Month: return (static_cast<int64_t>(y2) * 12 + m2) - (static_cast<int64_t>(y1) * 12 + m1);
        case Interval::DayOfYear:
        case Interval::Day: return b.day - a.day;
        case Interval::Weekday: return (b.day - a.day) / 7;
        case Interval::Week:
            return (WeekStart(b.day, firstDayOfWeek) - WeekStart(a.day, firstDayOfWeek)) / 7;
        case Interval::Hour: return FloorDiv(lb, 3600) - FloorDiv(la, 3600);
        case Interval::Minute: return FloorDiv(lb, 60) - FloorDiv(la, 60);
        case Interval::Second: return lb - la;
    }
    return 0;
}

int DatePart(std::string_view interval, Date d, int firstDayOfWeek) {
    Interval iv = ParseInterval(interval);
    Moment mo = Split(d);
    int y, m, dd;
    CivilFromSerialDay(mo.day, y, m, dd);
    switch (iv) {
        case Interval::Year: return y;
        case Interval::Quarter: return (m - 1) / 3 + 1;
        case Interval::Month: return m;
        case Interval::DayOfYear: return static_cast<int>(mo.day - SerialDay(y, 1, 1)) + 1;
        case Interval::Day: return dd;
        case Interval::Weekday: return Weekday(d, firstDayOfWeek);
        case Interval::Week: {
            // Week 1 is the week holding 1 January.
            int64_t jan1 = SerialDay(y, 1, 1);
            return static_cast<int>((WeekStart(mo.day, firstDayOfWeek) - WeekStart(jan1, firstDayOfWeek)) / 7) + 1;
        }
        case Interval::Hour: return mo.seconds / 3600;
        case Interval::Minute: return mo.seconds / 60 % 60;
        case Interval::Second: return mo.seconds % 60;
    }
    return 0;
}

namespace {

struct Clock {
    Date now;
    double timer;
};

Clock ReadClock() {
    {
        std::lock_guard<std::mutex> lock(g_clockMutex);
        if (g_fixedClock) {
            Moment mo = Split(*g_fixedClock);
            return {*g_fixedClock, static_cast<double>(mo.seconds)};
        }
    }
    auto now = std::chrono::system_clock::now();
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    std::time_t t = static_cast<std::time_t>(FloorDiv(us, 1000000));
    double fraction = static_cast<double>(us - static_cast<int64_t>(t) * 1000000) / 1e6;
    std::tm tm{};
    localtime_r(&t, &tm);
    int secs = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    Date d = Join(SerialDay(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), secs);
    return {d, secs + fraction};
}

}  // namespace

Date Now() { return ReadClock().now; }
Date Today() { return DateValue(ReadClock().now); }
Date TimeNow() { return TimeValue(ReadClock().now); }
double Timer() { return ReadClock().timer; }

void SetClock(std::optional<Date> fixed) {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_fixedClock = fixed;
}

namespace {

struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool End() const { return i >= s.size(); }
    char Peek() const { return End() ? '\0' : s[i]; }
    void SkipBlanks() {
        while (!End() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    // Reads 1..maxDigits digits; -1 when there is none.
    int Number(int maxDigits, int* count = nullptr) {
        int v = 0, n = 0;
        while (!End() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (count) *count = n;
        return n == 0 ? -1 : v;
    }
};

bool ValidDate(int y, int m, int d) {
    return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

int ExpandYear(int y, int digits) {
    if (digits <= 2) return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

// HH:MM[:SS[.fff]] [AM|PM|a.m.|p.m.]; false when malformed.
bool ParseTime(Cursor& c, int& secs) {
    int h = c.Number(2);
    if (h < 0 || c.Peek() != ':') return false;
    ++c.i;
    int mi = c.Number(2);
    if (mi < 0) return false;
    int se = 0;
    if (c.Peek() == ':') {
        ++c.i;
        se = c.Number(2);
        if (se < 0) return false;
        if (c.Peek() == '.') {  // fractions of a second from storage are dropped
            ++c.i;
            int n = 0;
            c.Number(9, &n);
            if (n == 0) return false;
        }
    }
    c.SkipBlanks();
    if (!c.End()) {
        std::string rest;
        for (size_t k = c.i; k < c.s.size(); ++k) {
            char ch = c.s[k];
            if (ch == '.' || ch == ' ') continue;
            rest += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
        }
        if (rest == "AM" || rest == "PM") {
            if (h < 1 || h > 12) return false;
            if (rest == "AM" && h == 12) h = 0;
            if (rest == "PM" && h != 12) h += 12;
            c.i = c.s.size();
        } else {
            return false;
        }
    }
    if (h > 23 || mi > 59 || se > 59) return false;
    secs = h * 3600 + mi * 60 + se;
    return true;
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
    Cursor c{text};
    c.SkipBlanks();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    c.s = text;
    if (c.End()) return std::nullopt;

    // A bare time: HH:MM[:SS]
    {
        Cursor t = c;
        int n = 0;
        t.Number(2, &n);
        if (n > 0 && t.Peek() == ':') {
            int secs = 0;
            if (!ParseTime(c, secs) || !c.End()) return std::nullopt;
            return Join(0, secs);
        }
    }

    int n1 = 0, n2 = 0, n3 = 0;
    int a = c.Number(4, &n1);
    if (a < 0) return std::nullopt;
    char sep = c.Peek();
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    ++c.i;
    int b = c.Number(2, &n2);
    if (b < 0 || c.Peek() != sep) return std::nullopt;
    ++c.i;
    int y, m, d;
    if (n1 == 4) {  // YYYY-MM-DD
        int dd = c.Number(2, &n3);
        if (dd < 0) return std::nullopt;
        y = a, m = b, d = dd;
    } else {  // DD/MM/YYYY, the workstation's order
        if (n1 > 2) return std::nullopt;
        int yy = c.Number(4, &n3);
        if (yy < 0 || n3 == 3) return std::nullopt;
        y = ExpandYear(yy, n3), m = b, d = a;
    }
    if (!ValidDate(y, m, d)) return std::nullopt;
    int secs = 0;
    if (!c.End()) {
        char ch = c.Peek();
        if (ch != ' ' && ch != 'T') return std::nullopt;
        ++c.i;
        c.SkipBlanks();
        if (!ParseTime(c, secs) || !c.End()) return std::nullopt;
    }
    return Join(SerialDay(y, m, d), secs);
}

std::string DateText(Date d) {
    Moment mo = Split(d);
    int y, m, dd;
    CivilFromSerialDay(mo.day, y, m, dd);
    char buf[40];
    if (mo.seconds == 0) {
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dd, m, y);
    } else {
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", dd, m, y, mo.seconds / 3600,
                      mo.seconds / 60 % 60, mo.seconds % 60);
    }
    return buf;
}

std::string IsoText(Date d) {
    Moment mo = Split(d);
    int y, m, dd;
    CivilFromSerialDay(mo.day, y, m, dd);
    char buf[40];
    if (mo.seconds == 0) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, dd);
    } else {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, dd, mo.seconds / 3600,
                      mo.seconds / 60 % 60, mo.seconds % 60);
    }
    return buf;
}

}  // namespace vb
