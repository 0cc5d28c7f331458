#pragma once
// What the fiscal receipt checks read of a customer record and of a
// receivables record, and may mark in memory (nothing is saved). The customer
// record (TConCli) and the receivables record (TConCxc) live above this area
// and derive from these, so a check receives the caller's own record.
#include <cstdint>
#include <string>

#include "vb/variant.h"

struct Datos_Fiscales_Cliente {
    std::string CLI_COM;  // receipt kind of the customer (GE_CLIE.COMPCLIE); blank when none
    std::string CLI_RNC;  // taxpayer number (GE_CLIE.RNCCLIE); blank when none
    vb::Variant CLI_GOB;  // GE_CLIE.CLIEGOBI: 1 for a government body
    vb::Variant CLI_IMP;  // GE_CLIE.NOPAGIMP: 1 for a customer exempt from taxes
};

struct Datos_Fiscales_Cxc {
    std::string CAT_RNC;  // taxpayer number of the general customer linked; blank when none
    int16_t CLI_GOB = 0;  // CLIEGOBI of the receivables customer: 1 for a government body
    int16_t CLI_IMP = 0;  // NOPAGIMP of the receivables customer: 1 when exempt from taxes
};
