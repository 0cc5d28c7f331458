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
    std::string FON_CONT, FON_IDEN, FON_ESTA;
    double FON_BACT = 0;
    double FON_MONT = 0;  // amount invested
    double FON_IREI = 0;  // interest reinvested
    double FON_MEMB = 0;  // amount seized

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
    // What the investment's active pledges hold (those of an active loan or of
    // none); `filtro` an extra condition beginning with " AND " or "". 0: none.
    double Inversion_PignBala(int32_t empresa, int32_t CODIINVE, const std::string& filtro = "");
    // The part of an active investment still free to pledge: its balance less
    // the interest reinvested and the amount seized, by the company's pledge
    // percentage, less what is already pledged (never below 0). `balance`
    // receives the current balance (0 when the investment is not active) and
    // `pignorado` the pledged amount (untouched when it is not active).
    double Inversion_BalanceDisp(int32_t empresa, int32_t CODIINVE, double& balance, double& pignorado);
    // The investment's ledger accounts from its product. False: the investment
    // or its product is missing (accounts 0).
    bool Inversion_CuentaContable(int32_t empresa, int32_t CODIINVE, Cuentas& cuentas);
};
