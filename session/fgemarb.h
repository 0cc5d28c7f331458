#pragma once
// The window through which the teller would collect vehicle plate-sticker
// renewals. It is a shell: it has no controls and its loader gives no data,
// so every renewal path stops before showing it.
#include <cstdint>
#include <string>

#include "forms/form.h"
#include "vb/variant.h"

class Fgemarb : public forms::Form {
public:
    vb::Variant RENO_Valores;  // renewal values prepared by the teller
    int32_t CODICLIE = 0;
    int32_t CODIUSUA = 0;
    int32_t CODISERV = 0;
    int32_t CODICAJA = 0;
    std::string FechProc;  // DD/MM/YYYY
    int32_t NUMEMAQU = 0;
    int16_t Tipo = 0;  // 1 services panel, 2 inquiry button
    bool Ok = false;
    int32_t Codipese = 0;
    std::string CONS_Placa;
    std::string CONS_CedulaComprador;
    std::string CONS_Monto;

    Fgemarb();
    // The renewal data: an empty value, which callers read as "nothing loaded".
    // It reads and writes nothing.
    vb::Variant CargarDatos();
};

namespace Inicio_Sesion {
void Registra_Fgemarb();
}  // namespace Inicio_Sesion
