#include "vb/strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vb/error.h"

namespace {

using vb::CompareMethod;

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(StringCountTest, CharactersNotBytes) {
    struct Case {
        const char* name;
        std::string got, expected;
    } cases[] = {
        {"Mid", vb::Mid("Año", 2, 1), "ñ"},
        {"Mid to the end", vb::Mid("Peña Gómez", 6), "Gómez"},
        {"Mid past the end", vb::Mid("Año", 5, 2), ""},
        {"Mid longer than the text", vb::Mid("Año", 2, 10), "ño"},
        {"Left", vb::Left("Ñañé", 2), "Ña"},
        {"Left past the end", vb::Left("ab", 5), "ab"},
        {"Right", vb::Right("Martínez", 3), "nez"},
        {"Right accented", vb::Right("José", 2), "sé"},
        {"Right all", vb::Right("é", 4), "é"},
        {"Trim blanks only", vb::Trim("  a\tb  "), "a\tb"},
        {"LTrim", vb::LTrim("  Peña "), "Peña "},
        {"RTrim", vb::RTrim(" Peña  "), " Peña"},
        {"UCase Spanish", vb::UCase("peña álvarez ü"), "PEÑA ÁLVAREZ Ü"},
        {"LCase Spanish", vb::LCase("ÑANDÚ Ç"), "ñandú ç"},
        {"Space", vb::Space(3), "   "},
        {"String first character", vb::String(3, "ñx"), "ñññ"},
        {"StrReverse", vb::StrReverse("Año"), "oñA"},
        {"PadRight fills", vb::PadRight("Peña", 6), "Peña  "},
        {"PadRight cuts", vb::PadRight("Peñalver", 4), "Peña"},
        {"PadLeft fills", vb::PadLeft("ñ", 3), "  ñ"},
        {"PadLeft cuts keeping the start", vb::PadLeft("12345", 3), "123"},
        {"FoldCase", vb::FoldCase("Peña ÁLVAREZ  "), "peña álvarez"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_EQ(vb::Len("Peña"), 4);
    EXPECT_EQ(vb::Len(""), 0);
    EXPECT_EQ(vb::Len("€uro"), 4);
    EXPECT_EQ(vb::Len("a\xF1" "b"), 3);  // a stray Windows-1252 byte still counts as one
}

TEST(StringCountTest, InvalidArguments) {
    struct Case {
        const char* name;
        std::function<void()> f;
    } cases[] = {
        {"Mid start 0", [] { vb::Mid("abc", 0, 1); }},
        {"Mid negative length", [] { vb::Mid("abc", 1, -2); }},
        {"Left negative", [] { vb::Left("abc", -1); }},
        {"Right negative", [] { vb::Right("abc", -1); }},
        {"Space negative", [] { vb::Space(-1); }},
        {"String of nothing", [] { vb::String(2, ""); }},
        {"InStr start 0", [] { vb::InStr(0, "abc", "a"); }},
        {"Chr 256", [] { vb::Chr(256); }},
        {"Asc of nothing", [] { vb::Asc(""); }},
        {"Mid statement past the end", [] {
             std::string s = "abc";
             vb::MidAssign(s, 4, 1, "x");
         }},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.f), 5) << c.name;
}

TEST(MidStatementTest, ReplacesInPlaceWithoutChangingLength) {
    struct Case {
        const char* s;
        int64_t start, length;
        const char* with;
        const char* expected;
    } cases[] = {
        {"Peña", 3, 1, "n", "Pena"},
        {"abcdef", 2, -1, "XY", "aXYdef"},
        {"abcdef", 5, -1, "XYZ", "abcdXY"},  // never grows
        {"abcdef", 1, 2, "ñÑñ", "ñÑcdef"},
        {"ñññ", 2, 1, "a", "ñañ"},
    };
    for (const auto& c : cases) {
        std::string s = c.s;
        vb::MidAssign(s, c.start, c.length, c.with);
        EXPECT_EQ(s, c.expected) << c.s << " " << c.start;
    }
}

TEST(SearchTest, InStrInStrRevReplaceStrComp) {
    EXPECT_EQ(vb::InStr("Peña Peña", "a"), 4);
    EXPECT_EQ(vb::InStr(5, "Peña Peña", "ña"), 8);
    EXPECT_EQ(vb::InStr("Peña", "x"), 0);
    EXPECT_EQ(vb::InStr("Peña", ""), 1);
    EXPECT_EQ(vb::InStr("", "a"), 0);
    EXPECT_EQ(vb::InStr(9, "abc", "a"), 0);
    EXPECT_EQ(vb::InStr("PEÑA", "ña", CompareMethod::Text), 3);
    EXPECT_EQ(vb::InStr("PEÑA", "ña"), 0);
    EXPECT_EQ(vb::InStrRev("a.b.ñ.c", "."), 6);
    EXPECT_EQ(vb::InStrRev("a.b.ñ.c", ".", 5), 4);
    EXPECT_EQ(vb::InStrRev("abc", "x"), 0);
    EXPECT_EQ(vb::InStrRev("abc", "c", 9), 0);
    EXPECT_EQ(vb::InStrRev("ÑAÑA", "ñ", -1, CompareMethod::Text), 3);

    EXPECT_EQ(vb::Replace("a'b'c", "'", "''"), "a''b''c");
    EXPECT_EQ(vb::Replace("aaaa", "a", "b", 1, 2), "bbaa");
    EXPECT_EQ(vb::Replace("abcabc", "b", "X", 3), "caXc");  // the result starts at start
    EXPECT_EQ(vb::Replace("Peña PEÑA", "ña", "na", 1, -1, CompareMethod::Text), "Pena PEna");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");

    EXPECT_EQ(vb::StrComp("a", "b"), -1);
    EXPECT_EQ(vb::StrComp("b", "a"), 1);
    EXPECT_EQ(vb::StrComp("Peña", "PEÑA"), 1);
    EXPECT_EQ(vb::StrComp("Peña", "PEÑA", CompareMethod::Text), 0);
}

TEST(SplitJoinTest, Pieces) {
    using V = std::vector<std::string>;
    struct Case {
        const char* s;
        const char* delimiter;
        int64_t limit;
        V expected;
    } cases[] = {
        {"a,b,,c", ",", -1, V{"a", "b", "", "c"}},
        {"a b", " ", -1, V{"a", "b"}},
        {"", ",", -1, V{}},
        {"abc", "", -1, V{"abc"}},
        {"a||b||c", "||", -1, V{"a", "b", "c"}},
        {"a,b,c", ",", 2, V{"a", "b,c"}},
        {"a,b,c", ",", 0, V{}},
        {"a,", ",", -1, V{"a", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Split(c.s, c.delimiter, c.limit), c.expected) << c.s;
    EXPECT_EQ(vb::Join({"a", "ñ", ""}, ";"), "a;ñ;");
    EXPECT_EQ(vb::Join({}, ";"), "");
}

TEST(CharacterCodeTest, Windows1252Codes) {
    struct Case {
        int code;
        const char* utf8;
    } cases[] = {
        {65, "A"},  {209, "Ñ"}, {241, "ñ"}, {225, "á"}, {128, "€"},
        {150, "–"}, {13, "\r"}, {160, "\u00A0"}, {129, "\u0081"},  // a hole of the code page
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Chr(c.code), c.utf8) << c.code;
        EXPECT_EQ(vb::Asc(c.utf8), c.code) << c.code;
    }
    EXPECT_EQ(vb::Asc("Ñandú"), 209);
    EXPECT_EQ(vb::Asc("字"), '?');
    EXPECT_EQ(vb::ChrW(0x20AC), "€");
    EXPECT_EQ(vb::AscW("€"), 0x20AC);
    EXPECT_EQ(vb::ChrW(-8020), vb::ChrW(65536 - 8020));
    EXPECT_EQ(ErrorOf([] { vb::ChrW(0xD800); }), 5);
    EXPECT_EQ(std::string(vb::vbCrLf), "\r\n");
}

TEST(CodePageTest, RoundTrip) {
    std::string text = "Señor Peña – 50€ «Ñ» ü";
    std::string bytes = vb::ToCp1252(text);
    EXPECT_EQ(bytes, "Se\xF1or Pe\xF1" "a \x96 50\x80 \xAB\xD1\xBB \xFC");
    EXPECT_EQ(vb::FromCp1252(bytes), text);
    EXPECT_EQ(vb::ToCp1252("字"), "?");
    std::string all;
    for (int k = 0; k < 256; ++k) all += static_cast<char>(k);
    EXPECT_EQ(vb::ToCp1252(vb::FromCp1252(all)), all);
}

}  // namespace
