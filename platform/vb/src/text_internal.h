#pragma once
// UTF-8 walking shared by the runtime's own sources.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb::detail {

// Decodes the character at s[i] and advances i. A byte that does not start a
// valid sequence counts as one character of its own value, so no text is lost.
char32_t NextChar(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
char32_t UpperChar(char32_t c);
char32_t LowerChar(char32_t c);
int ToCp1252Code(char32_t c);  // -1 when the character has no code

}  // namespace vb::detail
