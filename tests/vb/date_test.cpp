#include "vb/date.h"

#include <gtest/gtest.h>

#include <string>

#include "vb/error.h"

namespace {

using vb::Date;
using vb::DateSerial;

Date D(int y, int m, int d) { return DateSerial(y, m, d); }
// Before 30/12/1899 the serial is negative but the time still counts forward.
Date DT(int y, int m, int d, int h, int n, int s) {
    double day = DateSerial(y, m, d).serial, time = vb::TimeSerial(h, n, s).serial;
    return Date(day < 0 ? day - time : day + time);
}

int ErrorOf(auto&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(DateSerialTest, SerialsAndRollOver) {
    struct Case {
        int y, m, d;
        double serial;
    } cases[] = {
        {1899, 12, 30, 0},      {1899, 12, 31, 1},     {1900, 1, 1, 2},       {1899, 12, 29, -1},
        {2024, 1, 31, 45322},   {2024, 2, 29, 45351},  {2024, 13, 1, 45658},  // 01/01/2025
        {2024, 3, 0, 45351},    // day 0 is the last day of the month before
        {2024, 0, 1, 45261},    // month 0 is December of the year before
        {26, 12, 16, 46372},    // two-digit year 26 is 2026
        {99, 1, 1, 36161},      // 99 is 1999
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(D(c.y, c.m, c.d).serial, c.serial) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(ErrorOf([] { D(10000, 1, 1); }), 5);
}

TEST(DatePartsTest, FieldsOfADateAndTime) {
    Date d = DT(2026, 12, 16, 14, 5, 9);
    EXPECT_EQ(vb::Year(d), 2026);
    EXPECT_EQ(vb::Month(d), 12);
    EXPECT_EQ(vb::Day(d), 16);
    EXPECT_EQ(vb::Hour(d), 14);
    EXPECT_EQ(vb::Minute(d), 5);
    EXPECT_EQ(vb::Second(d), 9);
    EXPECT_EQ(vb::DateValue(d), D(2026, 12, 16));
    EXPECT_EQ(vb::TimeValue(d), vb::TimeSerial(14, 5, 9));
    // Before 30/12/1899 the day is negative and the time stays a positive fraction.
    Date old(-1.25);
    EXPECT_EQ(vb::Day(old), 29);
    EXPECT_EQ(vb::Hour(old), 6);
    EXPECT_EQ(vb::TimeSerial(25, 0, 0).serial, 1 + 1.0 / 24);
}

TEST(WeekdayTest, SundayFirstByDefault) {
    struct Case {
        Date d;
        int first, expected;
    } cases[] = {
        {D(2026, 12, 16), 1, 4},  // a Wednesday
        {D(2026, 12, 13), 1, 1},  // Sunday
        {D(2026, 12, 19), 1, 7},  // Saturday
        {D(2026, 12, 16), 2, 3},  // Monday first
        {D(2026, 12, 13), 2, 7},
        {D(1899, 12, 30), 1, 7},  // serial 0 was a Saturday
        {D(1800, 1, 1), 1, 4},    // a Wednesday, before serial 0
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Weekday(c.d, c.first), c.expected) << vb::DateText(c.d);
    EXPECT_EQ(ErrorOf([] { vb::Weekday(D(2026, 1, 1), 8); }), 5);
}

TEST(DateAddTest, Intervals) {
    struct Case {
        const char* interval;
        double n;
        Date from, expected;
    } cases[] = {
        {"m", 1, D(2024, 1, 31), D(2024, 2, 29)},   // clamps to the month's last day
        {"m", 1, D(2023, 1, 31), D(2023, 2, 28)},
        {"m", -1, D(2024, 3, 31), D(2024, 2, 29)},
        {"m", 12, D(2024, 5, 15), D(2025, 5, 15)},
        {"yyyy", 1, D(2024, 2, 29), D(2025, 2, 28)},
        {"q", 1, D(2024, 11, 30), D(2025, 2, 28)},
        {"d", 1, D(2024, 2, 28), D(2024, 2, 29)},
        {"d", 1.6, D(2024, 2, 28), D(2024, 3, 1)},  // a fraction rounds to the nearest whole
        {"m", -0.7, D(2024, 3, 31), D(2024, 2, 29)},
        {"d", -1, D(2024, 1, 1), D(2023, 12, 31)},
        {"y", 1, D(2024, 12, 31), D(2025, 1, 1)},
        {"w", 1, D(2024, 12, 31), D(2025, 1, 1)},
        {"ww", 2, D(2024, 12, 25), D(2025, 1, 8)},
        {"h", 1, DT(2024, 1, 1, 23, 30, 0), DT(2024, 1, 2, 0, 30, 0)},
        {"n", 90, DT(2024, 1, 1, 10, 0, 0), DT(2024, 1, 1, 11, 30, 0)},
        {"s", -1, D(2024, 1, 1), DT(2023, 12, 31, 23, 59, 59)},
        {"M", 1, D(2024, 1, 31), D(2024, 2, 29)},   // case does not matter
        {"d", 1, DT(1899, 12, 29, 12, 0, 0), DT(1899, 12, 30, 12, 0, 0)},  // across serial 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::DateText(vb::DateAdd(c.interval, c.n, c.from)), vb::DateText(c.expected))
            << c.interval << " " << c.n << " " << vb::DateText(c.from);
    }
    EXPECT_EQ(ErrorOf([] { vb::DateAdd("x", 1, D(2024, 1, 1)); }), 5);
    EXPECT_EQ(ErrorOf([] { vb::DateAdd("yyyy", 9000, D(2024, 1, 1)); }), 5);
}

TEST(DateDiffTest, CountsBoundariesCrossed) {
    struct Case {
        const char* interval;
        Date a, b;
        int64_t expected;
    } cases[] = {
        {"d", D(2024, 1, 1), D(2024, 3, 1), 60},
        {"d", DT(2024, 1, 1, 23, 0, 0), DT(2024, 1, 2, 1, 0, 0), 1},
        {"d", D(2024, 3, 1), D(2024, 1, 1), -60},
        {"m", D(2024, 1, 31), D(2024, 2, 1), 1},
        {"m", D(2023, 11, 15), D(2024, 2, 14), 3},
        {"yyyy", D(2024, 12, 31), D(2025, 1, 1), 1},
        {"q", D(2024, 3, 31), D(2024, 4, 1), 1},
        {"w", D(2024, 1, 1), D(2024, 1, 14), 1},    // whole weeks
        {"ww", D(2024, 1, 6), D(2024, 1, 7), 1},    // Saturday to Sunday crosses a week start
        {"ww", D(2024, 1, 7), D(2024, 1, 13), 0},
        {"h", DT(2024, 1, 1, 10, 59, 0), DT(2024, 1, 1, 11, 0, 0), 1},
        {"n", DT(2024, 1, 1, 10, 0, 59), DT(2024, 1, 1, 10, 1, 0), 1},
        {"s", D(2024, 1, 1), D(2024, 1, 2), 86400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::DateDiff(c.interval, c.a, c.b), c.expected)
            << c.interval << " " << vb::DateText(c.a) << " " << vb::DateText(c.b);
    }
}

TEST(DatePartTest, Fields) {
    Date d = DT(2024, 8, 15, 9, 41, 7);  // a Thursday
    struct Case {
        const char* interval;
        int expected;
    } cases[] = {{"yyyy", 2024}, {"q", 3}, {"m", 8}, {"y", 228}, {"d", 15}, {"w", 5},
                 {"ww", 33},     {"h", 9}, {"n", 41}, {"s", 7}};
    for (const auto& c : cases) EXPECT_EQ(vb::DatePart(c.interval, d), c.expected) << c.interval;
    EXPECT_EQ(vb::DatePart("ww", D(2024, 1, 6)), 1);
    EXPECT_EQ(vb::DatePart("ww", D(2024, 1, 7)), 2);
}

TEST(ClockTest, ATestCanFixTheClock) {
    Date fixed = DT(2026, 12, 16, 8, 30, 15);
    vb::SetClock(fixed);
    EXPECT_EQ(vb::Now(), fixed);
    EXPECT_EQ(vb::Today(), D(2026, 12, 16));
    EXPECT_EQ(vb::TimeNow(), vb::TimeSerial(8, 30, 15));
    EXPECT_DOUBLE_EQ(vb::Timer(), 8 * 3600 + 30 * 60 + 15);
    vb::SetClock(std::nullopt);
    EXPECT_GT(vb::Now().serial, D(2026, 1, 1).serial);
    EXPECT_NEAR(vb::Now().serial - vb::Today().serial, vb::TimeNow().serial, 2.0 / 86400);
}

TEST(DateTextTest, ParseAndWrite) {
    struct Case {
        const char* text;
        const char* expected;  // DateText, or nullptr when it is not a date
    } cases[] = {
        {"16/12/2026", "16/12/2026"},
        {"1/2/2024", "01/02/2024"},
        {"5/6/24", "05/06/2024"},
        {"5/6/45", "05/06/1945"},
        {"29/02/2024", "29/02/2024"},
        {"2024-02-29", "29/02/2024"},
        {"2024-02-29 13:45:10", "29/02/2024 13:45:10"},
        {"2024-02-29T13:45:10.123", "29/02/2024 13:45:10"},
        {"16/12/2026 08:05", "16/12/2026 08:05:00"},
        {"16/12/2026 8:05:09 PM", "16/12/2026 20:05:09"},
        {" 16/12/2026 ", "16/12/2026"},
        {"16-12-2026", "16/12/2026"},
        {"29/02/2023", nullptr},
        {"12/13/2024", nullptr},  // no guessing of month/day order
        {"16/12/2026 25:00", nullptr},
        {"", nullptr},
        {"abc", nullptr},
        {"16/12", nullptr},
        {"16/12/2026x", nullptr},
    };
    for (const auto& c : cases) {
        auto d = vb::ParseDate(c.text);
        if (c.expected) {
            ASSERT_TRUE(d.has_value()) << c.text;
            EXPECT_EQ(vb::DateText(*d), c.expected) << c.text;
        } else {
            EXPECT_FALSE(d.has_value()) << c.text;
        }
    }
    auto t = vb::ParseDate("10:30");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, vb::TimeSerial(10, 30, 0));
    EXPECT_EQ(vb::IsoText(D(2024, 2, 9)), "2024-02-09");
    EXPECT_EQ(vb::IsoText(DT(2024, 2, 9, 7, 8, 9)), "2024-02-09 07:08:09");
}

}  // namespace
