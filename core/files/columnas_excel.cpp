#include "core/files/columnas_excel.h"

namespace LVelm {

std::string Letras_Columna(int32_t n) {
    if (n <= 0) return {};
    if (n <= 26) return std::string(1, char('A' + n - 1));
    int32_t q = n / 26;
    if (n % 26 == 0) --q;
    return Letras_Columna(q) + Letras_Columna(n - 26 * q);
}

std::string Rango_Columna(int32_t& columna) {
    const std::string letras = Letras_Columna(columna);
    ++columna;
    return letras + ":" + letras;
}

}  // namespace LVelm

namespace Rutinas {

std::string Columna_Excel(int32_t& columna, bool& solo_letras) {
    if (columna < 1 || columna > 59) return {};
    const std::string letras = LVelm::Letras_Columna(columna);
    return solo_letras ? letras : letras + ":" + letras;
}

}  // namespace Rutinas
