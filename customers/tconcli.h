#pragma once
// TConCli: the customer record (GE_CLIE). Its public fields form the record;
// the fiscal receipt fields come from the record the fiscal checks read.
#include "config/registro_fiscal.h"

class TConCli : public Datos_Fiscales_Cliente {
public:
    TConCli();
    ~TConCli();
};
