#pragma once
// TConCxc: the receivables record. Its public fields form the record; the
// fiscal receipt fields come from the record the fiscal checks read.
#include "config/registro_fiscal.h"

class TConCxc : public Datos_Fiscales_Cxc {
public:
    TConCxc();
    ~TConCxc();
};
