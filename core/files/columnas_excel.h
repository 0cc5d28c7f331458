#pragma once
// Column letters and ranges of the spreadsheet, as the assignment files and
// the formatting helpers name them.
#include <cstdint>
#include <string>

namespace LVelm {
// 1 → "A", 26 → "Z", 27 → "AA", 703 → "AAA"; 0 or less → "".
std::string Letras_Columna(int32_t columna);
// "C:C" for column 3; the caller's column grows by one.
std::string Rango_Columna(int32_t& columna);
}  // namespace LVelm

namespace Rutinas {
// "A:A" to "BG:BG" for columns 1 to 59 ("A" to "BG" with solo_letras); "" otherwise.
std::string Columna_Excel(int32_t& columna, bool& solo_letras);
}  // namespace Rutinas
