#include "inversion_prueba.h"

namespace inversion_prueba {

namespace {
size_t Largo(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

std::string Pad(const std::string& s, size_t n) {
    if (Largo(s) <= n) return s + std::string(n - Largo(s), ' ');
    size_t i = 0, k = 0;
    for (; i < s.size() && k <= n; ++i) k += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    return s.substr(0, i - 1);
}

std::string Der(const std::string& s, size_t n) { return Largo(s) >= n ? s : std::string(n - Largo(s), ' ') + s; }

}  // namespace inversion_prueba
