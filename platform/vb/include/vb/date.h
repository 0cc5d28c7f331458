#pragma once
// Dates as the business code counts them: serial days from 30/12/1899, the
// time of day as the fraction. Between routines dates travel as DD/MM/YYYY.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

struct Date {
    double serial = 0.0;

    constexpr Date() = default;
    constexpr explicit Date(double s) : serial(s) {}

    friend constexpr bool operator==(Date a, Date b) { return a.serial == b.serial; }
    friend constexpr auto operator<=>(Date a, Date b) { return a.serial <=> b.serial; }
};

// Month and day overflow roll over as the original does (DateSerial(2024, 13, 1) is 01/01/2025).
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);

int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
// 1..7; firstDayOfWeek 1 = Sunday (vbSunday), 2 = Monday ...
int Weekday(Date d, int firstDayOfWeek = 1);
Date DateValue(Date d);  // the date part
Date TimeValue(Date d);  // the time part

// Intervals: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s". Unknown raises error 5.
Date DateAdd(std::string_view interval, double number, Date d);
int64_t DateDiff(std::string_view interval, Date d1, Date d2, int firstDayOfWeek = 1);
int DatePart(std::string_view interval, Date d, int firstDayOfWeek = 1);

// The clock: real time unless a test has set it.
Date Now();
Date Today();    // the original's Date function
Date TimeNow();  // the original's Time function
double Timer();  // seconds since midnight
void SetClock(std::optional<Date> fixed);  // tests fix the clock; nullopt restores real time

// Texts as the workstation writes them: DD/MM/YYYY, with " HH:MM:SS" when there is a time.
// Parsing accepts DD/MM/YYYY (or D/M/YY), YYYY-MM-DD[ HH:MM[:SS]] and an optional time.
std::optional<Date> ParseDate(std::string_view text);
std::string DateText(Date d);  // "dd/mm/yyyy" (time appended when not midnight)
std::string IsoText(Date d);   // "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss" (storage form)

}  // namespace vb
