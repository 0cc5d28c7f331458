#pragma once
// What the investment tests share: list items built by characters (the names
// carry accents), as the class lays them out.
#include <cstddef>
#include <string>

namespace inversion_prueba {

// Padded with blanks, or cut, to `n` characters.
std::string Pad(const std::string& s, size_t n);
// Right-aligned in `n` characters.
std::string Der(const std::string& s, size_t n);

}  // namespace inversion_prueba
