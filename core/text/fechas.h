#pragma once
// Calendar arithmetic on date texts DD/MM/YYYY (day and month may have one
// digit on input; results always DD/MM/YYYY). Routines that compose a date
// lower the day until it exists (31/04 → 30/04). A routine given a text that
// is not a date where it needs one raises 13; a month outside 1..12 or a day
// below 1 raises 5.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace forms { class Control; }

namespace Rutinas {

// A date not earlier than 01/01/1753.
bool ISDATE2(std::string_view text);
// "Enero" … "Diciembre"; 0 gives ""; any other number raises 9.
std::string Nombre_Mes(int32_t month);
// "Lunes" … "Domingo"; `weekday` receives 1 = Monday … 7 = Sunday.
std::string Nombre_Dia(std::string_view date, int16_t* weekday = nullptr);
// Month text MM/YYYY → its last day, "/" and the text as given.
std::string Ultimo_Dia_Mes(std::string_view month_text);
std::string Ultimo_Dia_MesAno(int32_t month, int32_t year);
std::string Ultimo_Dia_MesAnterior(std::string_view date);
// A text that is not a date is first replaced by today in the caller's variable.
std::string Primer_Dia_MesSiguiente(std::string& date);
std::string Mismo_Dia_MesAnterior(std::string_view date);
std::string Mismo_Dia_AnoSiguiente(std::string_view date);
std::string Arma_Fecha(int32_t day, int32_t month, int32_t year);
// The day (below 1 taken as 1) in the date's month; a text that is not a date
// has its first two characters lowered by one, then today stands in.
std::string Fecha_ConDia(int32_t day, std::string_view date, const vb::Variant& unused = {});
std::string Suma_Meses(std::string_view date, int32_t months);
std::string Resta_Meses(std::string_view date, int32_t months);
int32_t Meses_Entre_Fechas(std::string_view from, std::string_view to);
int32_t Cuenta_Domingos(std::string_view from, std::string_view to);
// The last Saturday from `from` to `to`, else `to` as given.
std::string Busca_Sabado(std::string_view from, std::string_view to);
void Semana_Actual(std::string& from, std::string& to);
void Semana_ActualControles(forms::Control* from, forms::Control* to);
// Hours between two date-time texts, rounded to the cent; 0 when either is not a date.
double Buscar_DifHora(std::string_view from, std::string_view to);
// "HH:MM.SS", or "HH.MM.SS" in mode "SEG".
std::string Formato_Segundos(double seconds, std::string_view mode);

}  // namespace Rutinas

namespace LVelm {

bool Es_Fin_Mes(std::string_view date);
void Diferencia_Fechas(std::string_view later, std::string_view earlier, int32_t& days, int32_t& years,
                       int32_t& months, double& fraction);
// Leaves the outputs alone when either text is not a date.
void Calcula_Anos_Meses_dias(std::string_view from, std::string_view to, int32_t& days, int32_t& months,
                             int32_t& years);
void Meses_Depreciacion(std::string_view later, std::string_view earlier, int32_t& months, double& factor,
                        double& total);

}  // namespace LVelm
