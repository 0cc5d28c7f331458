#pragma once
// The journal pair in use (Sesion::Tabla_Transacciones / Tabla_Asientos):
// "CO_TRAN"/"CO_ASIE" for the open period, "CO_NTRA"/"CO_NASI" for the next
// period while it is open beside it, "CO_HTRA"/"CO_HASI" for what came before
// the period. CO_CUEN keeps one set of balance columns per pair; the column
// selectors name them, and any other pair gives "NO-FOUND", which makes the
// caller's query fail in its own handler.
//
// None of these routines opens a transaction. Errors go to the shared handler
// under the routine's name; "leave" ends it with what it had set by then.
#include <cstdint>
#include <string>

#include "vb/variant.h"

class CtrFecha;
namespace forms { class TextBox; }

namespace LVelm {

std::string Campo_BalanceActual();
std::string Campo_BalancePasado();
std::string Campo_DebitoAcumulado();

// The pair for a date (DD/MM/YYYY) by the session company's accounting
// configuration. A caller that switched it for one piece of work puts the
// session's own pair back with an empty date before other work runs.
void Tablas_Contables(int32_t empresa, const std::string& fecha);
// The posting range of the pair in use, both DD/MM/YYYY: the period, the
// years before it for the history pair, the next year for the next-period
// pair; today..today without a configuration.
void Rango_Periodo_Contable(std::string& desde, std::string& hasta, int32_t empresa);
// The first dates of an inquiry over the pair in use: from the day after the
// last closing (or the period start), to the latest entry of the company; with
// `conserva_inicio` false the from date becomes the day before the to date.
// `ultima` gets the latest entry date, Null when there is none.
void Valores_Iniciales(CtrFecha& desde, CtrFecha& hasta, int32_t empresa, const std::string& texto,
                       bool conserva_inicio, vb::Variant& ultima);
void Valores_Iniciales(forms::TextBox& desde, forms::TextBox& hasta, int32_t empresa, const std::string& texto,
                       bool conserva_inicio, vb::Variant& ultima);
// The entry-line view of a pair: "Qcodetr", "S" when the reader filters by
// branch, "H" for the history pair or "N" for the next-period pair. The views
// offer CODIEMPR, IDENCUEN, FECHTRAN, MONTASIE (debit positive) and SUCUASIE.
std::string Vista_DetalleAsientos(const std::string& tabla, int32_t sucursal);

}  // namespace LVelm
