#pragma once
// What the approval of special events shares beyond TConGen: the windows of
// the gate and of the requester, registered by name, the decision date text,
// and the investment rate check that the investment area lends the request
// dialog (it registers itself there at start-up; until it does, a rate asked
// for in the dialog is refused with a clear message).
#include <cstdint>
#include <string>

namespace Autorizaciones {

// Registers Fgesaso, Fgenota, Fprauto_usua and Fgesoes by their names.
void Registra_Ventanas();

// The company's working date (DD/MM/YYYY; today when it holds no date)
// formatted "YYYY/MM/DD", a blank and the server's time "hh:mm:ss ampm".
std::string Fecha_Decision(const std::string& fecha_trabajo);

// TConFon.Verifica_Cambio_Tasa: (investment type, amount, instalments, the
// rate lookup's fourth value, points down, points up, rate asked for, message
// out, rate-changed flag in and out, previous rate) → true when the rate passes.
using Verifica_Cambio_Tasa = bool (*)(int32_t tipo, double monto, int32_t cuotas, int16_t cancanti,
                                      double puntos_baja, double puntos_alza, double tasa, std::string& mensaje,
                                      int16_t& cambiada, double anterior);
void Establece_Verifica_Cambio_Tasa(Verifica_Cambio_Tasa fn);  // nullptr removes it
Verifica_Cambio_Tasa Verificador_Tasa();

}  // namespace Autorizaciones
