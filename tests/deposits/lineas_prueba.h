#pragma once
// Expected list lines of the deposit tests: texts padded or cut to a number
// of characters (not bytes), as the windows' fixed-column items are.
#include <string>

namespace prueba {

inline std::string Pad(std::string s, size_t n) {
    size_t chars = 0, i = 0;
    for (; i < s.size() && chars < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++chars;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    s.resize(i);
    return s + std::string(n - chars, ' ');
}

}  // namespace prueba
