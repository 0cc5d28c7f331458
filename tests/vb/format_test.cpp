#include "vb/format.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "vb/error.h"

namespace {

using vb::Variant;

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(FormatNumberTest, Patterns) {
    struct Case {
        double v;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567.891, "#,###,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0, "#,##0.00", "0.00"},
        {0.5, "#,##0", "1"},           // halves away from zero, unlike Round
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1.005, "0.00", "1.01"},       // read to fifteen digits first
        {0.125, "0.00", "0.13"},
        {-0.001, "0.00", "0.00"},      // no sign on a zero
        {42, "000000", "000042"},
        {1234567, "000000", "1234567"},
        {999.999, "0.00", "1000.00"},
        {999999.995, "#,##0.00", "1,000,000.00"},
        {12.3, "###0.00", "12.30"},
        {0.3, "#.00", ".30"},
        {0.3, "#0.00", "0.30"},
        {1.5, "0.00##", "1.50"},
        {1.23456, "0.00##", "1.2346"},
        {3, "0.0#", "3.0"},
        {0.256, "0%", "26%"},
        {0.12345, "0.00%", "12.35%"},
        {8095551234, "(###)###-####", "(809)555-1234"},
        {8095551234, "000-000-0000", "809-555-1234"},
        {5551234, "000-0000", "555-1234"},
        {1234.5, "#,0.00", "1,234.50"},
        {12345678, "#,##0,", "12,346"},  // a comma before the point divides by 1000
        {1234, "$#,##0.00", "$1,234.00"},
        {1234, "\"RD$\" #,##0.00", "RD$ 1,234.00"},
        {-5, "0;(0)", "(5)"},
        {0, "0.00;(0.00);\"cero\"", "cero"},
        {5, "0.00;(0.00);\"cero\"", "5.00"},
        {1e15, "#,##0", "1,000,000,000,000,000"},
        // a half at the sixteenth digit goes to the even fifteenth first
        {100000000000000.5, "0", "100000000000000"},
        {100000000000001.5, "0", "100000000000002"},
        {0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},
        {1e-7, "0.0000000", "0.0000001"},
        {123456789.125, "#,##0.00", "123,456,789.13"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Format(c.v, c.pattern), c.expected) << c.v << " " << c.pattern;
}

// Amount patterns go a shorter way than the rest: they must give what the
// same pattern gives through the general one (an empty second section sends
// it there and changes nothing else).
TEST(FormatNumberTest, AmountPatternsMatchTheGeneralPath) {
    const double values[] = {0,        0.004,     -0.004,     0.005,       -0.005,     1.005,      0.125,
                             -0.125,   1,         -1,         12.3,        999.995,    -999.995,   1234.5,
                             -1234.5,  100000,    999999.995, 1234567.891, -9876543.21, 1e15,      0.1 + 0.2,
                             2.675,    -2.675,    1400,       175,         1225.004999, 5e-324,    -1e-10};
    const char* patterns[] = {"0.00", "#,##0.00", "#,###,##0.00", "###0.00", "0.0", "0.000", ",0.00", "##,##0.0000"};
    for (const char* p : patterns) {
        const std::string general = std::string(p) + ";";
        for (double v : values) {
            EXPECT_EQ(vb::Format(v, p), vb::Format(v, general)) << v << " " << p;
            const double c = v < 1e14 && v > -1e14 ? v : 0;
            EXPECT_EQ(vb::Format(Variant::Currency(c), p), vb::Format(Variant::Currency(c), general)) << v << " " << p;
            const int32_t n = v > 2e9 || v < -2e9 ? 7 : static_cast<int32_t>(v);
            EXPECT_EQ(vb::Format(Variant(n), p), vb::Format(Variant(n), general)) << v << " " << p;
        }
        EXPECT_EQ(vb::Format(Variant(true), p), vb::Format(Variant(true), general)) << p;
        EXPECT_EQ(vb::Format(Variant("12.5"), p), vb::Format(Variant("12.5"), general)) << p;
        EXPECT_EQ(vb::Format(Variant("ABC"), p), "ABC") << p;
        EXPECT_EQ(ErrorOf([&] { vb::Format(std::numeric_limits<double>::infinity(), p); }), 6) << p;
    }
    // Not amount patterns: still read the general way.
    EXPECT_EQ(vb::Format(0.5, "#####.00"), ".50");
    EXPECT_EQ(vb::Format(1234.5, "#,##0.0#"), "1,234.5");
}

TEST(FormatDateTest, Patterns) {
    vb::Date d(vb::DateSerial(2026, 12, 16).serial + vb::TimeSerial(14, 5, 9).serial);  // a Wednesday
    vb::Date morning(vb::DateSerial(2024, 3, 2).serial + vb::TimeSerial(0, 7, 3).serial);
    struct Case {
        vb::Date v;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {d, "dd/mm/yyyy", "16/12/2026"},
        {d, "DD/MM/YYYY", "16/12/2026"},
        {d, "mm/dd/yyyy", "12/16/2026"},
        {d, "yyyymmdd", "20261216"},
        {d, "ddmmyyyy", "16122026"},
        {d, "DDMMYY", "161226"},
        {d, "hh:nn:ss", "14:05:09"},
        {d, "hh:mm:ss", "14:05:09"},      // mm after an hour is minutes
        {d, "HH:MM", "14:05"},
        {d, "mmddhhnn", "12161405"},
        {d, "DDMMYYYYHHmm", "161220261405"},
        {d, "yyyyMMddhh:mm", "2026121614:05"},
        {d, "dddd", "miércoles"},
        {d, "mmmm", "diciembre"},
        {d, "ddd dd \\d\\e mmm", "mié 16 de dic"},
        {d, "dddd d \"de\" mmmm \"de\" yyyy", "miércoles 16 de diciembre de 2026"},
        {d, "MM/YYYY", "12/2026"},
        {d, "YYYY/MM/DD", "2026/12/16"},
        {d, "d/m/yy", "16/12/26"},
        {d, "hh:mm AM/PM", "02:05 PM"},
        {d, "HH:MM:SS am/pm", "02:05:09 pm"},
        {d, "hh:mm:ss ampm", "02:05:09 p.m."},
        {d, "DD/MM/YYYY hh:mm:ss", "16/12/2026 14:05:09"},
        {d, "q", "4"},
        {d, "w", "4"},
        {morning, "hh:nn AM/PM", "12:07 AM"},
        {morning, "d/m/yyyy h:n:s", "2/3/2024 0:7:3"},
        {morning, "dddd", "sábado"},
        {morning, "mmmm", "marzo"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Format(c.v, c.pattern), c.expected) << c.pattern;
}

TEST(FormatVariantTest, ValuesOfEachKind) {
    struct Case {
        Variant v;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {Variant(vb::Null), "0.00", ""},
        {Variant(), "dd/mm/yyyy", ""},
        {Variant(1234.5), "", "1234.5"},               // no pattern: CStr
        {Variant("1234.5"), "#,##0.00", "1,234.50"},   // numeric text
        {Variant("ABC"), "0.00", "ABC"},               // other text comes back as it stands
        {Variant("16/12/2026"), "yyyymmdd", "20261216"},
        {Variant(int32_t{46372}), "dd/mm/yyyy", "16/12/2026"},  // a number as a date serial
        {Variant(vb::DateSerial(1900, 1, 1)), "0", "2"},       // a date as its serial
        {Variant::Currency(1234.5678), "#,##0.00", "1,234.57"},
        {Variant(true), "0", "-1"},
        {Variant(1234.5), "Standard", "1,234.50"},
        {Variant(0.5), "Percent", "50.00%"},
        {Variant(vb::DateSerial(2026, 12, 16)), "Short Date", "16/12/2026"},
        {Variant(int32_t{0}), "Yes/No", "No"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Format(c.v, c.pattern), c.expected) << c.pattern;
    }
}

TEST(FormatVariantTest, UnknownPatternsRaise5) {
    const char* patterns[] = {"0.00x", "zz", "dd/mm/yyyyy", "ddddddd", "yyy", "@@@", "0.0E+00", "\"open"};
    for (const char* p : patterns) {
        EXPECT_EQ(ErrorOf([&] { vb::Format(1.0, p); }), 5) << p;
    }
    EXPECT_EQ(ErrorOf([] { vb::Format(Variant("text"), "0.00x"); }), 5);
    EXPECT_EQ(ErrorOf([] { vb::MonthName(13); }), 5);
}

TEST(FormatVariantTest, Names) {
    EXPECT_EQ(vb::MonthName(1), "enero");
    EXPECT_EQ(vb::MonthName(9, true), "sep");
    EXPECT_EQ(vb::WeekdayName(1), "domingo");
    EXPECT_EQ(vb::WeekdayName(1, false, 2), "lunes");
    EXPECT_EQ(vb::WeekdayName(7, true), "sáb");
}

}  // namespace
