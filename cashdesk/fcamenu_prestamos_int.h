#pragma once
// What the loan collection panel's source files share among themselves.
#include <cstdint>
#include <string>

#include "loans/tconpre2.h"

namespace ado { class Recordset; }
class Fcamenu;
class TConCon;

namespace cobro_int {

double R(double x);                       // money rounding
double Val(const std::string& texto);     // the leading number of a text
std::string Dos(double x);                // "0.00"
int64_t Serial(const std::string& fecha); // DD/MM/YYYY as a day number; 0 when not a date
// Instalment lines: "A" at 4 marks an additional one, number in 1-3, code at 101.
bool Es_Adicional(const std::string& linea);
int32_t Numero_Linea(const std::string& linea);
int32_t Codigo_Linea(const std::string& linea);
double Columna(ado::Recordset& rs, const char* campo);
std::string Texto(ado::Recordset& rs, const char* campo);
// ", n" or ", nA" for the instalment positioned in `rs`.
std::string Numero_Lista(ado::Recordset& rs);
// Moves `rs` to the instalment with that code; false when it is not there.
bool Ubica(ado::Recordset& rs, int32_t codigo);
TConCon Configuracion();  // the company's configuration, read afresh
// The special distribution's line (Lcuot2) that assigns the instalment an
// amount above 0 (amount at 31, key at 101): its index, -1 when none.
int32_t Linea_Adicional(const Fcamenu& f, int32_t codigo, double& monto);
// What the instalment took of its special amount (capital, interest,
// commission, late charge and other charges of `v`, laid out as Parte_Inicial
// reads them) is added to the additional totals and written after the line's
// first 200 characters, 15 each, for the posting to apply.
void Anota_Adicional(Fcamenu& f, int32_t fila, const double v[7]);
// The distribution rules a collection of the panel is laid over the instalment
// rows with: a batch retry spreads as method 1, the operation's override wins.
TConCon Reglas_Cobro(const Fcamenu& f, const TConCon& cfg);
// The panel's amounts, discounts and additional distribution, as the
// instalment rows take them; `dege` is the generated debt the extra capital settles.
void Llena_Cobro_Tabla(const Fcamenu& f, TConPre2::Cobro_Tabla& c, double capital, double dege,
                       const std::string& fecha);

}  // namespace cobro_int
