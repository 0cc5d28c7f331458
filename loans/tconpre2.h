#pragma once
// TConPre2: the loan-activity class. Its families answer questions the
// posting routines ask about a loan; each caller owns its instance.
#include <cstdint>
#include <string_view>

class TConPre2 {
public:
    TConPre2();
    ~TConPre2();

    // True when a guarantee link of the loan expired strictly before `fecha`
    // (DD/MM/YYYY). Errors go to the shared handler (leave: false).
    bool Prestamo_TieneGarantiasVencidas(int32_t prestamo, std::string_view fecha);
};
