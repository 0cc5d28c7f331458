#pragma once
// Calendar arithmetic shared by the runtime's own sources.
#include <cstdint>

#include "vb/date.h"

namespace vb::detail {

struct Moment {
    int64_t day;  // serial day (30/12/1899 is 0)
    int seconds;  // 0..86399 into that day
};

bool IsLeap(int year);
int DaysInMonth(int year, int month);
int64_t SerialDay(int year, int month, int day);
void CivilFromSerialDay(int64_t serialDay, int& year, int& month, int& day);
Moment Split(Date d);                       // rounded to the second; non-finite raises 6
Date Join(int64_t day, int secondsOfDay);
int64_t Linear(Date d);                     // seconds on a straight time line
Date FromLinear(int64_t seconds);

}  // namespace vb::detail
