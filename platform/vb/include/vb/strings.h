#pragma once
// String functions over UTF-8 text, counted in characters (never bytes), as the
// original counted them. Character codes (Chr/Asc) are Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

inline constexpr std::string_view vbCrLf = "\r\n";
inline constexpr std::string_view vbCr = "\r";
inline constexpr std::string_view vbLf = "\n";
inline constexpr std::string_view vbNewLine = "\r\n";
inline constexpr std::string_view vbTab = "\t";
inline const std::string vbNullString{};

enum class CompareMethod { Binary = 0, Text = 1 };

int64_t Len(std::string_view s);
std::string Left(std::string_view s, int64_t n);       // n < 0 raises 5
std::string Right(std::string_view s, int64_t n);
std::string Mid(std::string_view s, int64_t start, int64_t length = -1);  // start is 1-based; start < 1 raises 5
// The Mid statement: replaces characters in place, never changing the length.
void MidAssign(std::string& s, int64_t start, int64_t length, std::string_view replacement);
void MidAssign(std::string& s, int64_t start, std::string_view replacement);

// 1-based positions, 0 when not found.
int64_t InStr(std::string_view s, std::string_view find, CompareMethod cmp = CompareMethod::Binary);
int64_t InStr(int64_t start, std::string_view s, std::string_view find, CompareMethod cmp = CompareMethod::Binary);
int64_t InStrRev(std::string_view s, std::string_view find, int64_t start = -1,
                 CompareMethod cmp = CompareMethod::Binary);
std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                    int64_t start = 1, int64_t count = -1, CompareMethod cmp = CompareMethod::Binary);

std::string Trim(std::string_view s);   // blanks only, as the original
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);  // Spanish letters included (ñ → Ñ, á → Á)
std::string LCase(std::string_view s);
std::string Space(int64_t n);
std::string String(int64_t n, std::string_view character);  // the first character repeated
std::string StrReverse(std::string_view s);
int StrComp(std::string_view a, std::string_view b, CompareMethod cmp = CompareMethod::Binary);

std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ", int64_t limit = -1);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter = " ");

std::string Chr(int code);  // Windows-1252 code → UTF-8 character; outside 0..255 raises 5
int Asc(std::string_view s);  // first character's Windows-1252 code ('?' code for unmappable); "" raises 5
std::string ChrW(int32_t codepoint);
int32_t AscW(std::string_view s);

// Padding by characters: text cut or filled with blanks to exactly n characters
// (LSet and RSet). A longer text keeps its first n characters either way.
std::string PadRight(std::string_view s, int64_t n);  // blanks after
std::string PadLeft(std::string_view s, int64_t n);   // blanks before

// Windows-1252 at the file boundary.
std::string ToCp1252(std::string_view utf8);    // unmappable characters become '?'
std::string FromCp1252(std::string_view bytes);

// Collation of the original server and of text comparison: case-insensitive,
// Spanish letters folded (á = Á), trailing blanks ignored.
std::string FoldCase(std::string_view s);

}  // namespace vb
