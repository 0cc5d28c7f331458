#pragma once
// UTF-8 text seen as the 16-bit code units the system's strings were made of.
#include <string>
#include <string_view>

namespace texto_int {

// Malformed bytes stand for themselves (as Latin-1), so no input is lost.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view units);

}  // namespace texto_int
