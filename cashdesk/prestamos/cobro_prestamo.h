// The loan payment the teller's loans mode stages and posts, as typed values:
// what each part of the amount pays, the distribution over charges and
// instalments, how the money came in, and the cash movement that goes with
// the activity. The window copies its controls into it and calls it; the
// group-collection driver reaches it through the same window.
#pragma once

#include <cstdint>
#include <string>

#include "loans/tconpre2.h"
#include "loans/tconpre2_filas.h"
#include "vb/variant.h"

namespace caja_prestamos {

// The parts of the amount collected, as the teller's boxes give them.
struct Partes_Cobro {
    double capital = 0, interes = 0, comision = 0, seguro = 0, mora = 0, cargo = 0;
    double deuda_generada = 0;  // part of the extra capital that pays generated debt
    double anticipo = 0;        // advance applied (0 when none is used)
};

// What the posting procedure answers besides the activity's code.
struct Resultado_Cobro {
    int32_t actividad = 0;
    int16_t depositos_administrados = 0;
    double total_depositos = 0;
    int32_t cuenta_deposito = 0;
    std::string otras_monedas;  // CODIOTMO
};

// The cash desk's staging of the breakdown (TCADETR), lent to the loan posting.
class Detalle_Caja final : public Registro_Detalle_Caja {
public:
    bool Registra_Detalle(int32_t empresa, int32_t CODIUNIC, const Desglose_Movimiento& desglose) override;
};

class Cobro_Prestamo {
public:
    int32_t empresa = 0;
    int32_t lote = 0;            // the station's batch number the rows are staged under
    vb::Variant contador;        // the loan's change counter as the teller loaded it
    Partes_Cobro partes;
    Distribucion_Cobro distribucion;
    Desglose_Movimiento desglose;
    TConPre2::Caja_Posteo caja;  // the movement; its outputs come back here
    double tasa_impuesto = 0;    // the company's tax rate when the interest carries tax
    bool sin_comprobante = false;
    int16_t sospechosa = 0;
    double dis_capital = 0, dis_otro = 0;  // the written-off split, in and out

    // 1 when some part of the amount collects money (a payment of
    // nothing but a note or a reschedule posts with 0).
    int16_t Realiza_Cobro() const;

    // Stages the breakdown, the distribution and the new transfers under
    // `lote`, then posts `actividad` (its fields already set) with the cash
    // movement in one call. False after a message naming the failed step
    // (nothing posted then); the result and `caja`'s outputs on success.
    [[nodiscard]] bool Registra(TConPre2& actividad, Resultado_Cobro& resultado);
};

}  // namespace caja_prestamos
