#pragma once
// TConFon: investment certificates (FO_INVE). Its public fields describe the
// investment the last lookup of this instance loaded (FON_CODI 0: none).
// Methods answer true for −1; errors go to the shared handler (leave: false).
#include <cstdint>
#include <string>

#include "vb/variant.h"

class TConFon {
public:
    int32_t FON_CODI = 0;
    vb::Variant FON_SUCU, FON_CLIE, FON_TIPO, FON_TIMO;
    std::string FON_CONT, FON_ESTA;
    double FON_BACT = 0;

    // The ledger accounts of an investment's product (0: none).
    struct Cuentas {
        int32_t capital = 0, capital_i = 0;      // capital and its exchange companion
        int32_t pignoracion = 0, pignoracion_i = 0;  // pledge account and its companion
    };

    // The company's investment of that code (a code below 1: of that contract
    // number), `filtro` an extra condition beginning with " AND " or "". False:
    // none (fields empty).
    bool Inversion_Busca(int32_t empresa, int32_t CODIINVE, const std::string& identificador = "",
                         const std::string& filtro = "");
    // The investment's ledger accounts from its product. False: the investment
    // or its product is missing (accounts 0).
    bool Inversion_CuentaContable(int32_t empresa, int32_t CODIINVE, Cuentas& cuentas);
};
