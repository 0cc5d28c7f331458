#include "vb/variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "vb/convert.h"
#include "vb/error.h"

namespace {

using vb::Variant;
using vb::VarType;

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

Variant I(int16_t v) { return Variant(v); }
Variant L(int32_t v) { return Variant(v); }

TEST(VariantTextTest, CStrOfEachType) {
    struct Case {
        Variant v;
        const char* expected;
    } cases[] = {
        {Variant(), ""},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {I(-12), "-12"},
        {L(2147483647), "2147483647"},
        {Variant(1234.5), "1234.5"},
        {Variant(0.1 + 0.2), "0.3"},  // fifteen significant digits
        {Variant(1e20), "1E+20"},
        {Variant(0.00001), "1E-05"},
        {Variant(-0.0), "0"},
        {Variant::Currency(1.5), "1.5"},
        {Variant::Currency(-0.0001), "-0.0001"},
        {Variant(vb::DateSerial(2026, 12, 16)), "16/12/2026"},
        {Variant(vb::Date(vb::DateSerial(2026, 12, 16).serial + 0.5)), "16/12/2026 12:00:00"},
        {Variant(vb::TimeSerial(10, 30, 0)), "10:30:00"},  // a time alone shows no date
        {Variant("Peña"), "Peña"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.v), c.expected) << c.v.TypeName();
    EXPECT_EQ(ErrorOf([] { vb::CStr(Variant(vb::Null)); }), 94);
}

// CStr of a Double is printf's "%.15G" (the workstation's fifteen digits),
// written without printf: the same text for ties, limits, both ends of the
// exponent range and a sweep of money amounts and raw bit patterns.
TEST(VariantTextTest, CStrOfDoubleIsFifteenSignificantDigits) {
    auto printfText = [](double d) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", d);
        return std::string(buf);
    };
    const double cases[] = {
        1.5, -2.25, 1234567.89, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 123456789012345.0, 1234567890123456.0,
        100000000000000.5, 100000000000001.5, 999999999999999.5,  // ties at the sixteenth digit: to even
        0.000123, 0.0001, 0.00001, -0.5, 0.001, 99999999999.9999, 999999999999999.0, 12345678901.2345, 1e15, 1e16, 1e-300, 5e-324, 1.7976931348623157e308, -1e100,
        9.999999999999995e22, 1e21, 922337203685477.5807, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
    };
    for (double d : cases) EXPECT_EQ(vb::CStr(Variant(d)), printfText(d)) << printfText(d);
    uint64_t x = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 50000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        double money = static_cast<double>(static_cast<int64_t>(x % 200000000000u) - 100000000000) / 100;
        double raw;
        std::memcpy(&raw, &x, sizeof raw);
        // few digits at every scale: the plain and the E layouts and the edges between them
        double scaled = static_cast<double>(x % 1000003) * std::pow(10.0, static_cast<int>(x >> 40) % 50 - 25);
        for (double d : {money, raw, money * 1.5, money / 7, scaled}) {
            if (d == 0) continue;  // CStr writes every zero "0"
            ASSERT_EQ(vb::CStr(Variant(d)), printfText(d)) << "bits " << x;
        }
    }
}

TEST(VariantArithmeticTest, TypesAndValues) {
    struct Case {
        const char* name;
        Variant result;
        VarType type;
        const char* text;
    } cases[] = {
        {"Null + 1", Variant(vb::Null) + L(1), VarType::Null, nullptr},
        {"1 - Null", L(1) - Variant(vb::Null), VarType::Null, nullptr},
        {"Null * Null", Variant(vb::Null) * Variant(vb::Null), VarType::Null, nullptr},
        {"Null / 0", Variant(vb::Null) / L(0), VarType::Null, nullptr},
        {"-Null", -Variant(vb::Null), VarType::Null, nullptr},
        {"Empty + Empty", Variant() + Variant(), VarType::Integer, "0"},
        {"Empty + 5&", Variant() + L(5), VarType::Long, "5"},
        {"Empty + text", Variant() + Variant("ab"), VarType::String, "ab"},
        {"text + text joins", Variant("1") + Variant("2"), VarType::String, "12"},
        {"numeric text + number adds", Variant("1.5") + L(2), VarType::Double, "3.5"},
        {"text - text subtracts", Variant("10") - Variant("4"), VarType::Double, "6"},
        {"Integer overflow climbs to Long", I(32767) + I(1), VarType::Long, "32768"},
        {"Integer * Integer", I(300) * I(300), VarType::Long, "90000"},
        {"Long overflow climbs to Double", L(2147483647) + L(1), VarType::Double, "2147483648"},
        {"True + True", Variant(true) + Variant(true), VarType::Integer, "-2"},
        {"Integer + Double", I(1) + Variant(0.5), VarType::Double, "1.5"},
        {"Currency stays exact", Variant::Currency(0.1) * L(3), VarType::Currency, "0.3"},
        {"Currency + Double", Variant::Currency(0.1) + Variant(0.2), VarType::Currency, "0.3"},
        {"Date + 1", Variant(vb::DateSerial(2024, 2, 28)) + L(1), VarType::Date, "29/02/2024"},
        {"Date - 1", Variant(vb::DateSerial(2024, 3, 1)) - L(1), VarType::Date, "29/02/2024"},
        {"Date - Date", Variant(vb::DateSerial(2024, 3, 1)) - Variant(vb::DateSerial(2024, 2, 1)),
         VarType::Double, "29"},
        {"7 / 2", L(7) / L(2), VarType::Double, "3.5"},
        {"7 \\ 2", vb::IntDiv(L(7), L(2)), VarType::Long, "3"},
        {"7.5 \\ 2 rounds first", vb::IntDiv(Variant(7.5), I(2)), VarType::Long, "4"},
        {"Integer \\ Integer", vb::IntDiv(I(9), I(2)), VarType::Integer, "4"},
        {"-7 Mod 2", vb::Mod(L(-7), L(2)), VarType::Long, "-1"},
        {"-Integer minimum", -I(-32768), VarType::Long, "32768"},
        {"-text", -Variant("3"), VarType::Double, "-3"},
        {"Null & text", vb::Concat(Variant(vb::Null), Variant("x")), VarType::String, "x"},
        {"Null & Null", vb::Concat(Variant(vb::Null), Variant(vb::Null)), VarType::Null, nullptr},
        {"number & number", vb::Concat(L(1), Variant(2.5)), VarType::String, "12.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.Type(), c.type) << c.name;
        if (c.text) {
            EXPECT_EQ(vb::CStr(c.result), c.text) << c.name;
        }
    }
}

TEST(VariantArithmeticTest, Errors) {
    struct Case {
        const char* name;
        std::function<void()> f;
        int error;
    } cases[] = {
        {"1 / 0", [] { L(1) / L(0); }, 11},
        {"0 / 0", [] { L(0) / L(0); }, 6},
        {"5 \\ 0", [] { vb::IntDiv(L(5), L(0)); }, 11},
        {"5 Mod 0", [] { vb::Mod(L(5), Variant()); }, 11},
        {"text + number", [] { Variant("abc") + L(1); }, 13},
        {"number * text", [] { L(2) * Variant("x"); }, 13},
        {"bytes + number", [] { Variant::Bytes("ab") + L(1); }, 13},
        {"Double overflow", [] { Variant(1e308) * Variant(10.0); }, 6},
        {"Currency overflow", [] { Variant::Currency(9e14) * Variant::Currency(100); }, 6},
        {"Date past year 9999", [] { Variant(vb::DateSerial(9999, 12, 31)) + L(1); }, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.f), c.error) << c.name;
}

TEST(VariantCompareTest, NullEmptyNumbersAndTexts) {
    struct Case {
        const char* name;
        Variant a, b;
        int expected;  // -1, 0, 1, or 2 for Null
    } cases[] = {
        {"Null = Null", Variant(vb::Null), Variant(vb::Null), 2},
        {"Null vs number", Variant(vb::Null), L(1), 2},
        {"Null vs Empty", Variant(), Variant(vb::Null), 2},
        {"Empty = 0", Variant(), L(0), 0},
        {"Empty = \"\"", Variant(), Variant(""), 0},
        {"Empty < 1", Variant(), Variant(1.0), -1},
        {"Integer = Double", I(2), Variant(2.0), 0},
        {"texts binary", Variant("abc"), Variant("abd"), -1},
        {"texts keep case", Variant("a"), Variant("B"), 1},
        {"ñ after n", Variant("ñ"), Variant("o"), 1},
        {"numeric text vs number", Variant("10"), L(9), 1},
        {"numeric text equals number", L(10), Variant("10.0"), 0},
        {"number before other text", L(10), Variant("abc"), -1},
        {"date vs date text", Variant(vb::DateSerial(2026, 12, 16)), Variant("16/12/2026"), 0},
        {"currency", Variant::Currency(0.1), Variant::Currency(0.2), -1},
        {"True < 0", Variant(true), L(0), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Compare(c.a, c.b), c.expected) << c.name;
        EXPECT_EQ(vb::Compare(c.b, c.a), c.expected == 2 ? 2 : -c.expected) << c.name << " reversed";
        Variant eq = vb::Eq(c.a, c.b);
        if (c.expected == 2) {
            EXPECT_TRUE(eq.IsNull()) << c.name;
            // As a condition a Null comparison is false, both ways.
            EXPECT_FALSE(c.a == c.b) << c.name;
            EXPECT_FALSE(c.a < c.b || c.a > c.b || c.a <= c.b || c.a >= c.b) << c.name;
        } else {
            EXPECT_EQ(eq.ToBool(), c.expected == 0) << c.name;
            EXPECT_EQ(c.a < c.b, c.expected < 0) << c.name;
            EXPECT_EQ(c.a >= c.b, c.expected >= 0) << c.name;
        }
    }
}

TEST(VariantValueTest, CopyMoveAndReassign) {
    Variant s("Año nuevo");
    Variant copy = s;
    Variant moved = std::move(s);
    EXPECT_EQ(copy.StringRef(), "Año nuevo");
    EXPECT_EQ(moved.StringRef(), "Año nuevo");
    copy = L(5);
    EXPECT_EQ(copy.Type(), VarType::Long);
    EXPECT_EQ(copy.ToString(), "5");
    moved = copy;
    EXPECT_EQ(moved.ToLong(), 5);
    EXPECT_EQ(Variant(int64_t{3000000000}).Type(), VarType::Double);
    EXPECT_EQ(Variant(int64_t{-5}).Type(), VarType::Long);
    EXPECT_EQ(Variant::Bytes(std::string("\0\1", 2)).TypeName(), "Byte()");
    EXPECT_EQ(Variant(vb::Null).TypeName(), "Null");
    EXPECT_EQ(Variant::CurrencyRaw(12345).CurrencyValue(), 12345);
}

}  // namespace
