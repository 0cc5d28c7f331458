#include "cashdesk/prestamos/cobro_prestamo.h"

#include "cashdesk/tconcaj.h"
#include "core/text/numeros.h"

namespace caja_prestamos {

namespace {
double R(double v) { return Rutinas::Redondea(v); }
}  // namespace

bool Detalle_Caja::Registra_Detalle(int32_t empresa, int32_t CODIUNIC, const Desglose_Movimiento& desglose) {
    TConCaj caja;
    return caja.CajaMovi_SPRegistraDetalle(empresa, CODIUNIC, desglose);
}

int16_t Cobro_Prestamo::Realiza_Cobro() const {
    const Partes_Cobro& p = partes;
    return R(p.capital) + R(p.interes) + R(p.comision) + R(p.seguro) + R(p.mora) +
                       R(p.cargo + p.deuda_generada + p.anticipo) >
                   0
               ? 1
               : 0;
}

bool Cobro_Prestamo::Registra(TConPre2& actividad, Resultado_Cobro& resultado) {
    Detalle_Caja detalle;
    resultado = Resultado_Cobro{};
    return actividad.CajaMovi_ActiPrestamo_Registra(
        empresa, lote, resultado.actividad, contador, distribucion, desglose, tasa_impuesto, sin_comprobante,
        sospechosa, 0, dis_capital, dis_otro, resultado.depositos_administrados, resultado.total_depositos,
        resultado.cuenta_deposito, resultado.otras_monedas, caja, detalle);
}

}  // namespace caja_prestamos
