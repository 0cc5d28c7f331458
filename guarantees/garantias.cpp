// The guarantees area at start-up.
#include "guarantees/tcongar.h"

#include "forms/form.h"
#include "guarantees/fprgrga.h"
#include "loans/tconpre.h"

namespace {

double Valor_Utilizable(int32_t empresa, int32_t garantia, int32_t prestamo, const std::string& fecha,
                        int16_t valida) {
    TConGar g;
    double utilizable = 0;
    g.Garantia_Verifica2(empresa, garantia, prestamo, fecha, valida, utilizable);
    return utilizable;
}

}  // namespace

void Garantias::Registra_Ventanas() {
    forms::Register<Fprgrga>("Fprgrga");
    Establece_Valor_Utilizable_Garantia(&Valor_Utilizable);
}
