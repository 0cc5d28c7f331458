#pragma once
// Interest and commission of a loan: the daily amounts on a balance over a
// number of days or between two dates, and what one instalment owes of them.
// Daily amounts are rounded to five decimals before they are multiplied by
// the days; results keep five decimals until a caller rounds them to money
// (the instalment routines return money rounded with Rutinas::Redondea).
// Errors go to the shared handler; on leave the outputs keep what they held.
#include <cstdint>
#include <string>
#include <string_view>

namespace ado { class Recordset; }
class TConCon;
class TConPre;
class TConPre2;

namespace LVelm {

// Adds to `interes` and `comision` the amounts of `dias` days on `balance`,
// the part `balance_base` of it at the daily base rate.
void Interes_Dias(double balance, double balance_base, double& interes, double& comision, int32_t dias,
                  double tasa_base_diaria, double tasa_interes_diaria, double tasa_comision_diaria);
// Interest and commission of `balance` from one date to the other (annual
// percentages; `dias_ano` 0 counts 365). `interes_diario` receives one day's interest.
void Intereses(double balance_base, double balance, std::string_view desde, std::string_view hasta, double tasa_base,
               double tasa_interes, double tasa_comision, int32_t dias_ano, double& interes, double& comision,
               std::string_view tipo_mes, bool cuenta_domingos, std::string_view frecuencia, double& interes_diario,
               int32_t dia_pago = 0);
// Interest and commission of a given number of days (0 or 1 in practice).
void Primer_Dia_Interes(int32_t dias, double balance_base, double balance, double tasa_base, double tasa_interes,
                        double tasa_comision, int32_t dias_ano, double& interes, double& comision,
                        std::string_view tipo_mes, bool cuenta_domingos, std::string_view frecuencia);
// 1, or 0 for a line of credit whose type charges no first-day interest on the 31st.
int32_t Dias_PrimerDia(const TConCon& conf, int32_t linea_credito, int32_t sin_primer_dia_31);
// How far `monto` reaches into the interest period of the positioned
// instalment: the interest and commission it covers and the date it reaches.
void Rastrea_intereses(ado::Recordset& cuota, const TConPre& pre, TConPre2* actividad, const TConCon& conf,
                       double& interes, double& comision, double monto, std::string& fecha);

// What the positioned instalment owes of interest and commission up to its
// due date. The row belongs to the caller's set of the loan's instalments;
// the last-instalment adjustment applies on the set's last row only.
void Apagar_Acumulado_Cuota(ado::Recordset& cuota, const TConPre& pre, const TConCon& conf, double& interes,
                            double& comision, double balance_base, bool& para_actividades, bool evaluar_todo,
                            bool& para_cobro, bool forzar = false);
// The same on a row of the work copy TPRPRTA2 of work number `numemaqu`.
void Apagar_AcumuladoTmp(ado::Recordset& cuota, const TConPre& pre, const TConCon& conf, double& interes,
                         double& comision, double balance_base, bool& para_actividades, int32_t& numemaqu);
// The same with the loan's values read from a row of PR_PRES.
void Apagar_AcumuladoPrestamo(ado::Recordset& cuota, ado::Recordset& prestamo, const TConCon& conf,
                              double& interes, double& comision, double balance_base);
// What the instalment owes at `fecha` (its period starting at `inicio_periodo`);
// −1 in both outputs when the period start is needed and is not a date.
void Apagar_Acumulado2(ado::Recordset& cuota, ado::Recordset& prestamo, const TConCon& conf, double& interes,
                       double& comision, double balance_base, std::string_view fecha,
                       std::string_view inicio_periodo, bool& para_cobro);
// Accrued and unpaid interest and commission of the instalment in progress;
// `no_iniciada` −1 when its period starts after `fecha`.
void Determina_IntHoy(ado::Recordset& cuota, const TConPre& pre, TConPre2* actividad, double& interes,
                      double& comision, int16_t& no_iniciada, std::string_view fecha, std::string& ultimo_calculo);
// Unpaid accrued interest, late charge and commission of the loan's open instalments.
void Interes_Acumulado_Pend(int32_t& prestamo, double& interes, double& mora, double& comision,
                            bool& ultima_cuota);
// The regular instalment after the latest fully accrued one, when its code
// is above `codigo_cuota`: true with the outputs moved to it.
bool BuscaUltima_Cuota_Activa(int32_t prestamo, int32_t& codigo_cuota, int32_t& secuencia,
                              std::string& fecha_cuota);

}  // namespace LVelm

namespace LVelm {
// Interest and commission of one instalment while its schedule is rebuilt:
// what the instalment already accrued up to its last calculation, then the
// running balance from there (or from `desde`) to `hasta`, the balance growing
// with the notes of its activities (calculation "S") and with a disbursement
// inside the period; `anotado` adds up the notes met. Money to two decimals.
// What a rebuild asks of the count beyond the balance: the recount of the
// accrued part of the period (recounted figures −1 when not recounted), the
// first-day interest of disbursements (counted with the type's first-day
// switch unless interest was paid ahead), a date interest runs from, and a
// rate change.
struct IntereCuota_Extra {
    bool reinicia = false;
    double inte_recontado = -1, comi_recontado = -1;  // out
    bool interes_anticipado = false;                   // in/out
    bool paga_interes = false;
    double inte_primer_dia = 0, comi_primer_dia = 0;   // in/out
    std::string inicio_interes;
    bool cambio_tasa = false;
};
void IntereCuota(int32_t empresa, double balance_base, int32_t prestamo, const TConCon& conf, const TConPre& pre,
                 double& balance, std::string& desde, std::string_view hasta, double& interes, double& comision,
                 double& anotado, double& monto_desembolso, std::string_view fecha_desembolso, int32_t secuencia,
                 bool sin_buscar, int32_t dias_primer_dia, bool ignora_ultimo_calculo, bool sin_detalle = false,
                 IntereCuota_Extra* extra = nullptr);
// The balance's interest up to a disbursement inside the period (not after
// `hasta`), then the disbursement added to the balance and to `anotado`.
void Interes_HastaDesembolso(std::string& desde, std::string_view hasta, double& monto, std::string_view fecha,
                             double& balance, double balance_base, std::string_view tipo_mes, const TConCon& conf,
                             const TConPre& pre, double& interes, double& comision, double& anotado,
                             double tasa_base_diaria, double tasa_interes_diaria, double tasa_comision_diaria);
}  // namespace LVelm
