#pragma once
// What the source files of the teller window share among themselves.
#include <cstdint>
#include <string>

#include "vb/variant.h"

class Fcamenu;

// A movement concept as the loan collection reads it (charges, additional
// charge, fiscal receipt). False when the concept does not exist.
struct Concepto_Cobro {
    bool encontrado = false;
    std::string DESCCONC;
    vb::Variant CUENCONC;
    bool DESGCUEN = false;
    int32_t USACOMPF = 0;
    bool Busca(int32_t concepto);
};

namespace caja_int {

std::string N(int64_t n);
// A step of a handheld run, written to the run log (nothing in a staffed session).
void Log_Movil(const Fcamenu& f, const char* procedimiento, const std::string& texto);
// A non-empty text that reads as a date.
bool Es_Fecha(const std::string& texto);
// The area code of a movement kind by window mode.
std::string Area_Modo(int16_t modo);

}  // namespace caja_int
