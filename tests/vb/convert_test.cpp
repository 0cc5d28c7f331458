#include "vb/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

TEST(WholeConversionTest, BankersRoundingAndLimits) {
    struct Case {
        Variant v;
        int32_t cint;  // expected CInt (when error is 0)
        int cintError;
        int32_t clng;
        int clngError;
    } cases[] = {
        {Variant(2.5), 2, 0, 2, 0},
        {Variant(3.5), 4, 0, 4, 0},
        {Variant(-2.5), -2, 0, -2, 0},
        {Variant(1.5), 2, 0, 2, 0},
        {Variant(2.4999), 2, 0, 2, 0},
        {Variant("2.5"), 2, 0, 2, 0},
        {Variant(" 1,234 "), 1234, 0, 1234, 0},
        {Variant(true), -1, 0, -1, 0},
        {Variant(), 0, 0, 0, 0},
        {Variant(32767.5), 0, 6, 32768, 0},
        {Variant(-32768.5), -32768, 0, -32768, 0},
        {Variant(2147483647.5), 0, 6, 0, 6},
        {Variant("abc"), 0, 13, 0, 13},
        {Variant(""), 0, 13, 0, 13},
        {Variant(vb::Null), 0, 94, 0, 94},
        {Variant::Currency(2.5), 2, 0, 2, 0},
    };
    for (const auto& c : cases) {
        std::string name = c.v.IsNull() ? "Null" : c.v.ToString();
        int16_t i = 0;
        EXPECT_EQ(ErrorOf([&] { i = vb::CInt(c.v); }), c.cintError) << "CInt " << name;
        if (!c.cintError) {
            EXPECT_EQ(i, c.cint) << "CInt " << name;
        }
        int32_t l = 0;
        EXPECT_EQ(ErrorOf([&] { l = vb::CLng(c.v); }), c.clngError) << "CLng " << name;
        if (!c.clngError) {
            EXPECT_EQ(l, c.clng) << "CLng " << name;
        }
    }
}

TEST(ConversionTest, OtherConversions) {
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant("1,234.50")), 1234.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant("-1.5E3")), -1500);
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant("&H1F")), 31);
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant(vb::DateSerial(1900, 1, 1))), 2);
    EXPECT_EQ(ErrorOf([] { vb::CDbl(Variant("12abc")); }), 13);
    EXPECT_EQ(ErrorOf([] { vb::CDbl(Variant("1e400")); }), 6);
    EXPECT_EQ(ErrorOf([] { vb::CDate(Variant("99999999")); }), 6);
    EXPECT_EQ(vb::CCur(Variant(1.23456)).CurrencyValue(), 12346);
    EXPECT_EQ(vb::CDate(Variant("31/01/2024")), vb::DateSerial(2024, 1, 31));
    EXPECT_EQ(vb::CDate(Variant(45322.0)), vb::DateSerial(2024, 1, 31));
    EXPECT_EQ(ErrorOf([] { vb::CDate(Variant("31/02/2024")); }), 13);
    EXPECT_EQ(ErrorOf([] { vb::CDate(Variant(vb::Null)); }), 94);
    struct BoolCase {
        Variant v;
        bool expected;
    } bools[] = {{Variant("True"), true}, {Variant("false"), false}, {Variant("0"), false},
                 {Variant("-1"), true},   {Variant(0.5), true},      {Variant(), false}};
    for (const auto& c : bools) EXPECT_EQ(vb::CBool(c.v), c.expected) << c.v.ToString();
    EXPECT_EQ(ErrorOf([] { vb::CBool(Variant("yes")); }), 13);
}

TEST(ValTest, StopsAtTheFirstCharacterThatCannotContinue) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"12abc", 12},   {"  1 2", 12},   {"&H1F", 31},   {"&O17", 15},   {"", 0},
        {"abc", 0},      {"-3.5x", -3.5}, {"1,234", 1},   {"1.2.3", 1.2}, {"2e3", 2000},
        {"2e", 2},       {"+7", 7},       {".5", 0.5},    {"&HFFFF", -1}, {"0012", 12},
        {"1\t2\n3", 123},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.expected) << c.text;
}

TEST(IsNumericIsDateTest, Classification) {
    struct Case {
        Variant v;
        bool numeric, date;
    } cases[] = {
        {Variant("12"), true, false},
        {Variant(" -1,234.5 "), true, false},
        {Variant("1e3"), true, false},
        {Variant("12abc"), false, false},
        {Variant(""), false, false},
        {Variant("$5"), true, false},
        {Variant(), true, false},
        {Variant(vb::Null), false, false},
        {Variant(3.5), true, false},
        {Variant(true), true, false},
        {Variant(vb::DateSerial(2024, 1, 1)), false, true},
        {Variant("16/12/2026"), false, true},
        {Variant("30/02/2026"), false, false},
        {Variant("2026-12-16"), false, true},
    };
    for (const auto& c : cases) {
        std::string name = c.v.IsNull() ? "Null" : c.v.ToString();
        EXPECT_EQ(vb::IsNumeric(c.v), c.numeric) << name;
        EXPECT_EQ(vb::IsDate(c.v), c.date) << name;
    }
    EXPECT_TRUE(vb::IsNull(Variant(vb::Null)));
    EXPECT_TRUE(vb::IsEmpty(Variant()));
    EXPECT_FALSE(vb::IsEmpty(Variant("")));
}

TEST(RoundingTest, RoundIntFixAbsSgn) {
    struct Case {
        double v;
        int decimals;
        double expected;
    } cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},      {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.135, 2, 0.14},
        {1.005, 2, 1.0},  // 1.005 is stored just below, as the original saw it
        {1234.5678, 2, 1234.57}, {-0.5, 0, -0.0}, {7, 3, 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Round(c.v, c.decimals), c.expected) << c.v;
    EXPECT_EQ(ErrorOf([] { vb::Round(1.5, -1); }), 5);
    EXPECT_TRUE(vb::Round(Variant(vb::Null)).IsNull());
    EXPECT_EQ(vb::Round(Variant::Currency(2.345), 2).CurrencyValue(), 23400);
    EXPECT_EQ(vb::Round(Variant("2.5")).ToString(), "2");
    EXPECT_EQ(vb::Int(-2.5), -3);
    EXPECT_EQ(vb::Fix(-2.5), -2);
    EXPECT_EQ(vb::Int(2.5), 2);
    EXPECT_EQ(vb::Abs(-3.25), 3.25);
    EXPECT_EQ(vb::Sgn(-0.1), -1);
    EXPECT_EQ(vb::Sgn(0), 0);
    EXPECT_EQ(vb::Sgn(8), 1);
}

}  // namespace
