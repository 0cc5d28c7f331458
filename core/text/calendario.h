#pragma once
// The institution's calendar: company holidays (AD_LIBR), working days, the
// 30-day commercial calendar, payment periods, term maturities and bank
// reconciliation dates. Date texts DD/MM/YYYY; a text that is not a date where
// one is needed raises 13 unless the routine says otherwise.
#include <cstdint>
#include <string>
#include <string_view>

namespace LVelm {

// True when AD_LIBR lists the date for Sesion::Codigo_Empresa. Failures go to
// the shared handler under "Es_Feriado"; leave gives false.
bool Es_Feriado(std::string_view date);
std::string Proximo_Dia_Habil(std::string_view date);
std::string Dia_Habil_Anterior(std::string_view date);
// Frequency "D" without the calendar-days flag skips Sundays; otherwise plain days.
std::string Suma_Dias(std::string_view date, int32_t days, int16_t calendar_days, std::string_view frequency);
// Adds days on the commercial calendar with one carry of at most 30 days; the
// result may name a day such as 30/02.
std::string Suma_Dias_Comerciales(std::string_view date, int32_t days);
// −2 … 2: the correction of a commercial day count around the end of February.
int32_t Ajuste_Febrero(std::string_view month_type, std::string_view a, std::string_view b, std::string_view c,
                       int16_t flag);
// One payment period later. Periods shorter than a month move the caller's
// date forward first (written back). A text that is not a date comes back as it is.
std::string Fecha_Siguiente_Periodo(std::string& date, std::string_view frequency, int32_t payment_day);
// The maturity of a term: "" when the start is not a date.
std::string Fecha_Vence_Plazo(std::string_view start, int32_t months, int32_t days, std::string_view mode,
                              int32_t period_days, std::string_view month_type);
// The first date after `date` on `day` of the month (lowered until valid),
// written to `result` (which holds `date` while searching). Day 1..31.
void Proxima_Fecha_Dia(std::string_view date, int16_t day, std::string& result);
// The next reconciliation date of a bank account: with the account's next
// reconciliation date (BAN_FPC) and frequency (BAN_FRECONC), or, without an
// account, monthly. "__/__/____" when the date is not a date.
std::string Proxima_Conciliacion(std::string& date);
std::string Proxima_Conciliacion(std::string& date, std::string_view BAN_FPC, std::string_view BAN_FRECONC);

// The length of one payment period in months ("D" 1/30 … "A" 12; others 1).
double Meses_FormaPago(std::string_view frequency);

}  // namespace LVelm

namespace Rutinas {

// True when the company's days-per-year setting loads and is above 0;
// otherwise a message and false. Failures go to the handler under "Valida_DiaAno".
bool Valida_DiaAno(int32_t company);
// The company configuration loader Valida_DiaAno asks (the configuration
// record registers it): true when the company's settings loaded, with their
// days per year in `dias_ano`.
using Carga_Dias_Ano = bool (*)(int32_t company, int16_t& dias_ano);
void Establece_Carga_Dias_Ano(Carga_Dias_Ano loader);

// Trims the caller's code; true for 6 A B C D I M Q S T.
bool Valida_FormaPago(std::string& frequency);
// Commercial months between the dates (fraction kept unless `whole`); 0 when
// `from` is not before `to`.
double Meses_Comerciales(std::string_view from, std::string_view to, int16_t whole);
// Days between two dates on the 30-day calendar. Failures go to the handler
// under "Dias_Comerciales_Tipo"; leave gives 0.
int32_t Dias_Comerciales_Tipo(std::string_view first, std::string_view second, int32_t payment_day,
                              std::string_view month_type);

}  // namespace Rutinas
