// Distribution mode of the loan collection panel: one amount typed in mondis
// and spread over the instalments, by the company's method (instalment after
// instalment, or some parts of every instalment first and the rest after),
// the interest-instalment passes, and the handlers of the mode's controls.
#include <algorithm>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/fcamenu_prestamos_int.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "loans/calendario_prestamo.h"
#include "loans/distribucion_pago.h"
#include "loans/fprtemp.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "session/configuracion_usuario.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;
using namespace cobro_int;

namespace {

// The instalment number moved to the list it now belongs to.
void Lista_Final(std::string& parciales, std::string& enteras, const std::string& numero, bool en_parte) {
    const size_t k = parciales.find(numero);
    if (k != std::string::npos &&
        (k + numero.size() == parciales.size() || parciales[k + numero.size()] == ','))
        parciales.erase(k, numero.size());
    if (en_parte) {
        parciales += numero;
    } else if (enteras.find(numero) == std::string::npos) {
        enteras += numero;
    }
}

}  // namespace

namespace cobro_int {

TConCon Reglas_Cobro(const Fcamenu& f, const TConCon& cfg) {
    TConCon r = cfg;
    if (f.Reintento_Lote == 1 && f.Cobro_En_Lote && r.CEMP_PINT == 0) {
        r.CEMP_PINT = 1;
        r.CEMP_PMOR = 1;
    }
    if (f.U_USAR) {
        r.CEMP_PINT = f.U_PINT;
        r.CEMP_PMOR = f.U_PMOR;
        r.CEMP_PCAR = f.U_PCAR;
        r.CEMP_PINCA = f.U_PINCA;
    }
    return r;
}

void Llena_Cobro_Tabla(const Fcamenu& f, TConPre2::Cobro_Tabla& c, double capital, double dege,
                       const std::string& fecha) {
    auto dec = [](const std::string& t) { return Rutinas::Valor_Decimal(t, true); };
    c.DEBCREn = R(capital);
    c.INTACTn = R(dec(f.Linte.Text()));
    c.COMACTn = R(dec(f.Lcomi.Text()));
    c.OTRCARn = R(f.Cargo_Cuotas + dege);
    c.SEGACTn = R(dec(f.Lsegu.Caption()));
    c.MORACTn = R(dec(f.Lmora.Text()));
    c.DESINTn = f.Descuento_Interes;
    c.DESCOMn = f.Descuento_Comision;
    c.DESSEGn = f.Descuento_Seguro;
    c.DESMORn = f.Descuento_Mora;
    c.Fecdoc = fecha;
    c.MONTDEGE = dege;
    c.DIST_C_ADIC_CAP = f.Adicional_Capital;
    c.DIST_C_ADIC_INT = f.Adicional_Interes;
    c.DIST_C_ADIC_COM = f.Adicional_Comision;
    c.DIST_C_ADIC_MOR = f.Adicional_Mora;
    c.DIST_C_ADIC_OTR = f.Adicional_Cargos;
}

}  // namespace cobro_int

// One pass reads the seven parts of a line, applies the not-yet-due rule and
// tells whether the line goes on; `sigue` false ends the pass.
bool Fcamenu::Lee_Linea_Distribucion(int32_t i, const TConCon& cfg, int32_t ultima_capital, bool prim, int16_t metodo,
                                      double mora_antes, double v[7], bool& sigue) {
    sigue = true;
    const std::string linea = Lcuot.List(i);
    const bool distribuye = DISTRIB.Value() == 1;
    if (distribuye && !Filtro_Linea(linea)) return false;
    ado::Recordset& rs = *Tabla_Cuotas;
    std::string anterior, copia;
    int16_t cobro = -1;
    if (!LVelm::Parte_Inicial(rs, *pre_, cfg, Lcuot, Fecha_Cuota_Actual, anterior, copia, i, v[0], v[1], v[2], v[3],
                              v[4], v[5], 0, v[6], Balance_Base, ultima_capital, 0, distribuye ? -1 : 0, cobro))
        return false;
    if (prim && mora_antes > 0 && Total_Mora > 0) {
        const bool adicional = Es_Adicional(linea);
        if ((adicional && Monto_Adicional > 0) ||
            !(adicional && INCADI.Value() != 1 && SOLADI.Value() != 1))
            v[6] = 0;
    }
    const double desde_adicional = Val(AdicInicia.Text());
    if (SOLADI.Value() == 1 && AdicInicia.Visible() && desde_adicional > 0 && Numero_Linea(linea) < desde_adicional)
        return false;
    if (Serial(Fecha_Cuota_Actual) > Serial(Fecha_Cobro) && !(distribuye && procuo.Value() == 1)) {
        if (Regla_Devengo(Lcuot.ListCount() > 0 ? Numero_Linea(Lcuot.List(0)) : 0)) {
            if (!Toma_Devengado(v)) {
                Lcuot.Selected(i, false);
                sigue = false;
                return false;
            }
            if (prim && metodo != 2) v[4] = 0;
        } else if (distribuye) {
            Lcuot.Selected(i, false);
            sigue = false;
            return false;
        }
    }
    FECEFE[0].Text(Fecha_Cuota_Actual);
    return true;
}

// What both pass recomputations start with; false when a later line is
// already chosen and the typed amount just goes back to mondis.
bool Fcamenu::Inicia_Pasadas() {
    const bool distribuye = DISTRIB.Value() == 1;
    Fecha_Cuota_Actual = Fecha_Cobro;
    Notas.Text("");
    Notas.Tag("");
    if (distribuye) Distribucion_En_Uso = true;
    ActDes_Dist(false, 0);
    ActDes_Abocap(false, 0);
    Total_Capital = 0;
    if (distribuye)
        for (int32_t i = Lcuot.ListIndex() + 1; i >= 1 && i < Lcuot.ListCount(); ++i)
            if (Lcuot.Selected(i)) {
                mondis.Text(Dos(Monto_Distribuir));
                return false;
            }
    Total_Mora = Total_Cargos = Total_Seguro = 0;
    En_Calculo = true;
    return true;
}

void Fcamenu::Selecciona_Cuotas_Prim() {
    if (En_Calculo) return;
    Rutinas::Protege("Selecciona_Cuotas_Prim", [&] {
        const bool distribuye = DISTRIB.Value() == 1;
        if (!Inicia_Pasadas()) return;
        double monto = Monto_Distribuir;
        double t[7] = {0, 0, 0, 0, 0, 0, 0};
        std::string enteras, parciales;
        bool mora_mostrada = true;
        const int32_t ultima_capital = Determina_UltimaCuotaCap();
        TConCon cfg = Configuracion();
        cfg.Config_Pre_Busca(Sesion::Codigo_Empresa, pre_->PRE_SUCU);
        int16_t metodo = Metodo_Distribucion();
        if (metodo == 0) metodo = 1;  // a batch retry spreads as method 1
        double mora_antes = 0;
        if (Operacion_Prestamo == "CO") {
            bool agotado = false;
            double m = monto;
            if (metodo == 2) {
                double cargos = 0, seguro = 0;
                Total_Mora = Calcula_Mora_MetodoCargoMoraInteresPrimero(m, agotado, cargos, seguro);
                Total_Cargos = cargos;
                monto = R(monto - Total_Cargos);
                Total_Seguro = seguro;
                monto = R(monto - Total_Seguro);
            } else if (metodo == 3) {
                double capital = 0;
                Calcula_Capital_Primero(m, agotado, capital);
                monto = R(monto - capital);
                Total_Capital = capital;
            } else {
                Total_Mora = Calcula_mora(m, agotado, true);
            }
            mora_antes = Total_Mora;
            if (mora_antes <= monto || !distribuye) {
                monto = R(monto - mora_antes);
            } else {
                Total_Mora = std::max(0.0, monto);
                monto = 0;
            }
            if (monto < 0) monto = 0;
        }
        Adicional_Aplicado = 0;
        Adicional_Capital = Adicional_Interes = Adicional_Comision = Adicional_Mora = Adicional_Cargos = 0;

        TConPre2 act;
        ado::Recordset& rs = *Tabla_Cuotas;
        const int64_t hoy = Serial(Fecha_Cobro);
        double parcial_total = 0;
        // Where the first pass met a part the money could not pay whole:
        // the second pass gives capital only to the lines before it.
        int32_t tope = Lcuot.ListCount();
        for (int pasada = 1; pasada <= 2; ++pasada) {
            if (pasada == 2) {
                if (monto > 0) Aplica_Cargos_Monto(monto, false);
                t[4] = t[5] = 0;
                if (monto <= 0.0001) break;
            }
            for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
                if (pasada == 2 && i >= tope) break;
                double v[7];
                bool sigue = true;
                if (!Lee_Linea_Distribucion(i, cfg, ultima_capital, true, metodo, mora_antes, v, sigue)) {
                    if (!sigue) break;
                    continue;
                }
                const bool vencida = Serial(Fecha_Cuota_Actual) <= hoy;
                if (metodo == 2 && En_Periodo(rs, cfg.CEMP_FECH)) v[4] = v[5] = 0;
                if (metodo == 3 && vencida) v[0] = 0;
                if (!vencida && pasada == 1) {
                    if (!Es_Adicional(Lcuot.List(i))) {
                        if (Monto_Adicional == 0) break;
                        continue;
                    }
                    if (Monto_Adicional == 0) continue;
                }
                // An instalment the special distribution gave an amount takes
                // exactly that amount, in the first pass only.
                double monto_especial = 0;
                const int32_t fila_especial =
                    Monto_Adicional > 0 ? Linea_Adicional(*this, Codigo_Linea(Lcuot.List(i)), monto_especial) : -1;
                const bool de_especial = fila_especial >= 0;
                if (de_especial && pasada == 2) continue;
                if (!de_especial && Monto_Adicional > 0 && Es_Adicional(Lcuot.List(i))) {
                    Lcuot.Selected(i, false);
                    continue;
                }
                const double monto_previo = monto;
                if (de_especial) {
                    monto = monto_especial;
                    Adicional_Aplicado = R(Adicional_Aplicado + monto_especial);
                    Lcuot.Selected(i, true);
                    Lcuot2.ListIndex(fila_especial);
                }
                double parcial = 0;
                if (vencida && pasada == 1 && !de_especial) {
                    parcial = v[0] + v[1] + (metodo == 2 ? 0 : v[4] + v[5]);
                    v[6] = v[0] = v[1] = v[5] = 0;
                    if (metodo != 2) v[4] = 0;
                } else if (vencida && pasada == 2) {
                    parcial = v[2] + v[3];
                    v[2] = v[3] = 0;
                }
                double resto = monto, cifra = 0;
                int16_t orden = Interes_Capital_Primero();
                const double antes_parcial = parcial;
                LVelm::Segunda_Parte(distribuye ? 1 : 0, rs, *pre_, act, Abono_Cuota, resto, v[0], v[1], v[2], v[3],
                                     v[4], v[5], v[6], cifra, Fecha_Cuota_Actual, parcial, "", cfg, 0,
                                     metodo == 2 ? 1 : 0, 0, orden, 0);
                const bool cortada = parcial != antes_parcial;
                // Without part payments a part the money does not cover is
                // left whole for a later collection and the pass ends there:
                // taking it would collect more than was handed in.
                if (distribuye && Abono_Cuota != 1 && Monto_Adicional == 0 &&
                    R(v[0] + v[1] + v[2] + v[3] + v[4] + v[5] + v[6]) > R(monto)) {
                    if (pasada == 1) {
                        Lcuot.Selected(i, false);
                        tope = i;
                    }
                    break;
                }
                if (v[2] > 0)
                    Cuota_Interes = Rutinas::Alinea_Izquierda(vb::Variant(N(Codigo_Linea(Lcuot.List(i)))), 10) +
                                    Rutinas::Alinea_Izquierda(vb::Variant(Dos(v[2])), 15);
                if (v[0] <= 0 && v[1] <= 0 && v[2] <= 0 && v[3] <= 0 && v[4] <= 0 && v[5] <= 0 && v[6] <= 0) {
                    if (monto > 0 || mora_antes > 0) Lcuot.Selected(i, true);
                    if (de_especial) monto = std::max(0.0, monto_previo);
                    continue;
                }
                const std::string numero = Numero_Lista(rs);
                if (pasada == 1) {
                    Lista_Final(parciales, enteras, numero, parcial > 0);
                } else {
                    Lista_Final(parciales, enteras, numero, cortada);
                }
                if (parcial > 0) parcial_total = parcial;
                LVelm::Tercera_Parte("CO", rs, t[0], t[1], t[2], t[3], t[4], t[5], monto, v[0], v[1], v[2], v[3],
                                     v[4], v[5], v[6], t[6]);
                Lcuot.Selected(i, true);
                if (de_especial) {
                    monto = std::max(0.0, monto_previo);
                    Anota_Adicional(*this, fila_especial, v);
                }
                if (distribuye && R(monto + Monto_Adicional - Adicional_Aplicado) <= 0) break;
            }
            if (distribuye && R(monto + Monto_Adicional - Adicional_Aplicado) <= 0) break;
        }
        if (metodo == 3) {
            if (t[6] > 0) {
                Total_Mora = t[6];
                mora_mostrada = true;
            }
            if (t[0] > 0) Total_Capital = R(Total_Capital + t[0] + t[1]);
        } else {
            Total_Mora = R(Total_Mora + t[6]);
        }
        if (metodo == 2) {
            if (t[4] > 0) Total_Cargos = R(Total_Cargos + t[4]);
            if (t[5] > 0) Total_Seguro = R(Total_Seguro + t[5]);
        }
        Muestra_Totales_Cobro(t[0], t[1], parcial_total, t[2], t[3], t[4], t[5], mora_mostrada, enteras, parciales,
                              metodo == 2, metodo == 2, metodo == 3);
        En_Calculo = false;
    });
    En_Calculo = false;
}

void Fcamenu::Selecciona_Cuotas_PrimTipoI() {
    if (En_Calculo) return;
    Rutinas::Protege("Selecciona_Cuotas_PrimTipoI", [&] {
        const bool distribuye = DISTRIB.Value() == 1;
        if (!Inicia_Pasadas()) return;
        double monto = Monto_Distribuir;
        double t[7] = {0, 0, 0, 0, 0, 0, 0};
        std::string enteras, parciales;
        TConCon cfg = Configuracion();
        cfg.Config_Pre_Busca(Sesion::Codigo_Empresa, pre_->PRE_SUCU);
        TConPre2 act;
        ado::Recordset& rs = *Tabla_Cuotas;
        const int64_t hoy = Serial(Fecha_Cobro);
        double parcial_total = 0;
        for (int pasada = 1; pasada <= 2; ++pasada) {
            if (pasada == 2) {
                if (monto > 0) Aplica_Cargos_Monto(monto, Segunda_Pasada_Interes);
                if (monto <= 0.0001) break;
            }
            for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
                double v[7];
                bool sigue = true;
                if (!Lee_Linea_Distribucion(i, cfg, 0, false, 0, 0, v, sigue)) {
                    if (!sigue) break;
                    continue;
                }
                const bool cuenta = Serial(Fecha_Cuota_Actual) <= hoy || Texto(rs, "TIPOCUOT") == "I";
                const bool al_final = Columna(rs, "SECUPAGO") >= Secuencia_Ultima_Cuota;
                double parcial = 0;
                if (pasada == 1) {
                    if (cuenta && al_final) {
                        parcial = v[0] + v[1] + v[5];
                        v[0] = v[1] = v[5] = 0;
                    }
                } else {
                    // Lines that do not count gave everything in the first pass.
                    if (!cuenta) continue;
                    v[2] = v[3] = v[6] = v[4] = 0;
                    if (!al_final) v[0] = v[1] = v[5] = 0;
                }
                double resto = monto, cifra = 0;
                int16_t orden = 0;
                const double antes_parcial = parcial;
                LVelm::Segunda_Parte(distribuye ? 1 : 0, rs, *pre_, act, Abono_Cuota, resto, v[0], v[1], v[2], v[3],
                                     v[4], v[5], v[6], cifra, Fecha_Cuota_Actual, parcial, "", cfg, 0, 0, 0, orden, 0);
                if (v[2] > 0)
                    Cuota_Interes = Rutinas::Alinea_Izquierda(vb::Variant(N(Codigo_Linea(Lcuot.List(i)))), 10) +
                                    Rutinas::Alinea_Izquierda(vb::Variant(Dos(v[2])), 15);
                if (v[0] <= 0 && v[1] <= 0 && v[2] <= 0 && v[3] <= 0 && v[4] <= 0 && v[5] <= 0 && v[6] <= 0) {
                    if (monto > 0) Lcuot.Selected(i, true);
                    continue;
                }
                Lista_Final(parciales, enteras, Numero_Lista(rs), pasada == 1 ? parcial > 0 : parcial != antes_parcial);
                if (parcial > 0) parcial_total = parcial;
                LVelm::Tercera_Parte("CO", rs, t[0], t[1], t[2], t[3], t[4], t[5], monto, v[0], v[1], v[2], v[3],
                                     v[4], v[5], v[6], t[6]);
                Total_Mora = R(Total_Mora + v[6]);
                Lcuot.Selected(i, true);
                if (distribuye && monto <= 0) break;
            }
            if (distribuye && monto <= 0) break;
        }
        Muestra_Totales_Cobro(t[0], t[1], parcial_total, t[2], t[3], t[4], t[5], true, enteras, parciales, false, false,
                              false);
        En_Calculo = false;
    });
    En_Calculo = false;
}

void Fcamenu::DISTRIB_Click() {
    if (Lcuot.ListCount() == 0) return;
    Rutinas::Protege("DISTRIB_Click", [&] {
        const TConCon cfg = Configuracion();
        if (DISTRIB.Value() == 1) {
            Limpia_Anticipo(false);
            if (Cuotas_Adicionales_Activas) {
                INCADI.Visible(true);
                SOLADI.Visible(true);
                INCADI.Value(cfg.CEMP_DECA == 1 ? 1 : 0);
                SOLADI.Value(cfg.CEMP_DSCA == 1 && cfg.CEMP_DECA != 1 ? 1 : 0);
            }
            procuo.Visible(true);
            // One installation distributes without projecting instalments by default.
            procuo.Value(std::string(Rutinas::Codigo_Cliente) == "HUXO" ? 0 : 1);
            mondis.BackColor(0xFFFFFF);
            mondis.Locked(false);
            AdicInicia.Locked(false);
            if (Anticipo_Acumulado > 0 && Usa_Anticipo) {
                ckNoConsumirAnticipo.Enabled(true);
                ckNoConsumirAnticipo.Value(1);
            }
            Mondis_Retenido = false;
            if (mondis.Text().empty()) {
                mondis_Change();
            } else {
                mondis.Text("");
            }
            Monto_Distribuir = 0;
            if (mondis.Enabled() && mondis.Visible()) Rutinas::Pone_Foco(&mondis);
            for (int16_t lado = 0; lado < 2; ++lado) {
                idemon[lado].Text("");
                canmon[lado].Text("");
                Lmone[lado].Clear();
                Ltota[lado].Caption("0.00");
            }
            ActDes_Dist(false, 0);
            ActDes_Abocap(false, 0);
            En_Calculo = true;
            Lcuot.Enabled(false);
            Lcuot.ListIndex(0);
            Lcuot.Selected(0, false);
        } else {
            ckNoConsumirAnticipo.Visible(false);
            Descuento_Interes = Descuento_Comision = Descuento_Seguro = Descuento_Mora = 0;
            Monto_Adicional = Adicional_Aplicado = 0;
            Adicional_Capital = Adicional_Interes = Adicional_Comision = Adicional_Mora = Adicional_Cargos = 0;
            Lcuot2.Clear();
            for (forms::CheckBox* c : {&INCADI, &SOLADI, &procuo}) {
                c->Visible(false);
                c->Value(0);
            }
            mondis.Locked(true);
            mondis.BackColor(0xE0E0E0);
            mondis.Text("");
            Monto_Distribuir = 0;
            AdicInicia.Locked(true);
            AdicInicia.Text("");
            Lcuot.Enabled(true);
            Distribucion_En_Uso = false;
            Evaluar_Abonar_Inicio();
            Selecciona_Cargos(true, false);
            Limpia_Anticipo(false);
        }
    });
    En_Calculo = false;
}

void Fcamenu::mondis_Change() {
    if (mondis.Locked() || Mondis_Retenido || mondis.Tag() == "*") return;
    En_Calculo = true;
    if (Lcarg.Tag() != "*") {
        Selecciona_Todas(false, false, true);
        Selecciona_Cargos(false, false);
    }
    for (forms::TextBox* t : {&Lcapi, &Linte, &Lcomi, &Lmora}) t->Text("");
    Lsegu.Caption("");
    Cargo_Cuotas = 0;
    Lcargo.Text(Rutinas::Blanco_Si_Cero(vb::Variant(R(Cargo_Cuotas + Monto_Cargos_Lista))));
    Monto_Distribuir = Rutinas::Valor_Decimal(mondis.Text(), true);
    En_Calculo = Lcarg.Tag() == "*";
}

void Fcamenu::mondis_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != 13) {
        if (!Rutinas::Solo_Decimal(KeyAscii)) KeyAscii = 0;
        return;
    }
    KeyAscii = 0;
    const double monto = Rutinas::Valor_Decimal(mondis.Text(), true);
    const int16_t distrib = DISTRIB.Value(), proyecta = procuo.Value(), incluye = INCADI.Value(),
                  solo = SOLADI.Value();
    Anticipo_Suspendido = true;
    if (SOLADI.Value() == 1 && SOLADI.Visible() && !Segunda_Pasada_Interes) {
        const double desde = Val(AdicInicia.Text());
        const double total = Total_CuotasAdicionales(static_cast<int32_t>(desde));
        if (R(monto - total) >= 0.01) {
            std::string m = "Se está tratando de distribuir un valor [" + vb::Format(monto, "#,##0.00") +
                            "] mayor que el monto total de cuota adicional [" + vb::Format(total, "#,##0.00");
            m += desde > 1 ? "] a partir de la cuota [" + N(static_cast<int64_t>(desde)) + "]." : "].";
            Rutinas::Muestra_Mensaje(m);
            Anticipo_Suspendido = false;
            return;
        }
    }
    // The amount is the one just typed, whatever the boxes showed before.
    Monto_Distribuir = monto;
    Cuota_Interes.clear();
    mondis.Tag("*");
    Selecciona_cuota_automa();
    mondis.Tag("");
    if (Ltotope.Change) Ltotope.Change();
    const double sobra = Rutinas::Valor_Decimal(mondis.Text(), true);
    if (sobra > 0 && abocap.Visible()) {
        const double capital = Val(Lcapi.Text());
        abocap.Text(vb::Format(pre_->PRE_BALA < sobra + capital ? pre_->PRE_BALA - capital : sobra, "#0.00"));
        if (Val(abocap.Text()) < 0) abocap.Text("");
    }
    mondis.Locked(true);
    mondis.Text("0.00");
    AdicInicia.Locked(true);
    AdicInicia.Text("");
    if (Cuota_Interes.size() >= 10)
        Busca_DiaInteres(Prestamo_Actual, static_cast<int32_t>(Val(Cuota_Interes.substr(0, 10))),
                         Val(Cuota_Interes.substr(10)));
    if (Metodo_Distribucion() == 0 && Tiene_Cuota_Interes && !Segunda_Pasada_Interes) {
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            if (Codigo_Linea(Lcuot.List(i)) != Ultima_Cuota_Periodica) continue;
            if (Lcuot.Selected(i)) {
                // The last ordinary instalment is paid: the interest instalments
                // are spread again over the same amount, once.
                Segunda_Pasada_Interes = true;
                DISTRIB.Value(0);
                DISTRIB.Value(distrib);
                procuo.Value(proyecta);
                INCADI.Value(incluye);
                SOLADI.Value(solo);
                mondis.Text(Dos(monto));
                int16_t enter = 13;
                mondis_KeyPress(enter);
                Segunda_Pasada_Interes = false;
            }
            break;
        }
    }
    if (ckNoConsumirAnticipo.Visible()) ckNoConsumirAnticipo.Enabled(false);
    Anticipo_Suspendido = false;
    Aplica_Anticipo_Prestamo(false, false);
}

void Fcamenu::Pre_Distribucion() {
    Rutinas::Protege("Registrar", [&] {
        if (!Valida_Coneccion_Tabla(Prestamo_Actual)) {
            Rutinas::Muestra_Mensaje("No se pudo cargar la tabla de préstamos");
            return;
        }
        const int32_t empresa = Sesion::Codigo_Empresa;
        if (pre_->Prestamo_CambioContadorActu(empresa, Prestamo_Actual, Contador_Prestamo)) {
            Rutinas::Muestra_Mensaje("Hay actividades y/o cambios en el préstamos, Verifique.");
            return;
        }
        if (!RecTrans_ExistenAnteriores(Prestamo_Actual, "CO", 0)) return;
        Caja().CA_TIPMOV = vb::Variant(std::string("RIPR"));
        Lcuen.Clear();
        Lsucu.Clear();
        // The boxes are rewritten without their change handlers.
        abocap.Tag("-1");
        if (Abono_Excede_Capital) {
            Lcapi.Text(Dos(R(Val(Lcapi.Text()) + Val(abocap.Text()) - Abono_Deuda_Generada)));
            abocap.Text("");
        }
        if (pre_->PRE_LICR == 1 && !vb::Trim(Lcapi.Text()).empty() && vb::Trim(abocap.Text()).empty()) {
            abocap.Text(Lcapi.Text());
            Lcapi.Text("");
        }
        abocap.Tag("");
        const double dege = Abono_Deuda_Generada;
        double adicional = R(Rutinas::Valor_Decimal(Lcargo.Text(), true) - Cargo_Cuotas - Monto_Cargos_Lista);
        if (adicional < 0) adicional = 0;

        TConPre2 act;
        act.Actividad_Limpia();
        act.ACT_SUCU = vb::Variant(Sesion::Codigo_Sucursal);
        act.ACT_FECH = vb::Variant(Fecha_Caja);
        act.ACT_FEFE = vb::Variant(Fecha_Cuota_Actual);
        act.ACT_PRES = vb::Variant(Prestamo_Actual);
        act.ACT_TIPO = "CO";
        const double capital = R(Val(Lcapi.Text()));
        act.ACT_DECR = capital;
        act.ACT_INTE = R(Val(Linte.Text()));
        act.ACT_COMI = R(Val(Lcomi.Text()));
        act.ACT_SEGU = R(Val(Lsegu.Caption()));
        act.ACT_MORA = R(Val(Lmora.Text()));
        act.ACT_OTRO = R(Cargo_Cuotas + dege);
        act.ACT_DEGE = dege;
        act.ACT_IMPU = 0;
        act.ACT_CARG = R(Monto_Cargos_Lista + adicional);
        act.ACT_BARE = R(pre_->PRE_BALA - capital - Val(abocap.Text()) - dege);
        act.ACT_INPE = act.ACT_BARE == 0 ? 0
                                         : vb::Val(vb::Format(vb::Variant(Interes_Pendiente + Comision_Pendiente -
                                                                          act.ACT_INTE - act.ACT_COMI),
                                                              "0.00#"));
        act.ACT_MOPE =
            act.ACT_BARE == 0 ? 0 : vb::Val(vb::Format(vb::Variant(Mora_Pendiente - act.ACT_MORA), "0.00#"));
        act.ACT_DESC = R(Descuento_Interes + Descuento_Comision + Descuento_Seguro + Descuento_Mora);
        act.ACT_ESTA = "A";
        act.ACT_USUA = vb::Variant(Sesion::Codigo_Usuario);
        act.ACT_ACCO = 0;
        if (Notas.Text() != Notas.Tag()) act.ACT_CONC = vb::Left(Notas.Text(), 3000);

        // The distribution changes the rows in memory only.
        Tabla_Cuotas->ActiveConnection(ado::Connection());
        Lotcu.Clear();
        TConCon cfg = Configuracion();
        cfg.Config_Pre_Busca(empresa, pre_->PRE_SUCU);
        TConPre2::Cobro_Tabla c;
        Llena_Cobro_Tabla(*this, c, capital, dege, Fecha_Caja);
        Ldeta.Clear();
        act.Actividad_TablaActual(empresa, *Tabla_Cuotas, Lcuot, Ldeta, *pre_, Reglas_Cobro(*this, cfg), "CO", c,
                                  &Lcuot2);
        if (Ldeta.ListCount() == 0) return;
        // The payment-distribution window fills its grid from the lines handed to it.
        auto w = forms::Create("Fprtemp");
        auto* ventana = dynamic_cast<Fprtemp*>(w.get());
        if (ventana == nullptr)
            vb::Raise(5, "La ventana registrada como Fprtemp no es la de distribución de pago", "Pre_Distribucion");
        forms::Load(*ventana);
        ventana->CODIPRES = Prestamo_Actual;
        ventana->Ldeta.Clear();
        Rutinas::Copia_Lista(Ldeta, ventana->Ldeta, 0);
        ventana->Carga_Tabla();
        ventana->Show(forms::vbModal);
        if (ventana->IsLoaded()) forms::Unload(*ventana);
    });
    // The rows the preview changed in memory are read afresh for the panel.
    if (Tabla_Cuotas && Tabla_Cuotas->ActiveConnection().IsNothing()) Valida_Coneccion_Tabla(Prestamo_Actual);
}

void Fcamenu::AdicInicia_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13) {
        mondis_KeyPress(KeyAscii);
        return;
    }
    if (!Rutinas::Solo_Numeros(KeyAscii)) KeyAscii = 0;
}

void Fcamenu::SOLADI_Click() {
    if (SOLADI.Value() == 1) {
        procuo.Value(1);
        procuo.Enabled(false);
        INCADI.Value(0);
        INCADI.Enabled(false);
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores valores;
        cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, valores);
        if (cous.COUS_SALTS == 1) {
            AdicInicia.Text("");
            AdicInicia.Visible(true);
            Rutinas::Pone_Foco(&AdicInicia);
        }
    } else {
        procuo.Enabled(true);
        INCADI.Enabled(true);
        AdicInicia.Visible(false);
        AdicInicia.Text("");
    }
}

void Fcamenu::INCADI_Click() {
    if (INCADI.Value() == 1) {
        SOLADI.Value(0);
        SOLADI.Enabled(false);
    } else {
        SOLADI.Enabled(true);
    }
}

void Fcamenu::Conecta_Distribucion() {
    Lcuot.Click = [this] { Lcuot_Click(); };
    DISTRIB.Click = [this] { DISTRIB_Click(); };
    SOLADI.Click = [this] { SOLADI_Click(); };
    INCADI.Click = [this] { INCADI_Click(); };
    mondis.Change = [this] { mondis_Change(); };
    mondis.KeyPress = [this](int16_t& k) { mondis_KeyPress(k); };
    mondis.GotFocus = [this] { Rutinas::Selecciona_Texto(&mondis); };
    AdicInicia.KeyPress = [this](int16_t& k) { AdicInicia_KeyPress(k); };
    Bdiahoy.Click = [this] { Bdiahoy_Click(); };
    Bdeuda.Click = [this] { Bdeuda_Click(); };
    Bdistadic.Click = [this] { Bdistadic_Click(); };
    noredo.Click = [this] {
        Calcula_TotalP();
        if (Ltotope.Change) Ltotope.Change();
    };
    // Charges and extra capital run the prepayment split unless an amount is
    // being spread or a recomputation is writing the panel (it splits at its end).
    auto reparte = [this] {
        if (Usa_Anticipo && !Anticipo_Suspendido && !En_Calculo) {
            Aplica_Anticipo_Prestamo(true, false);
        } else {
            Calcula_TotalP();
        }
    };
    Lcargo.Change = [this, reparte] {
        if (Ltotope.Tag() != "*") reparte();
    };
    Lcargo.GotFocus = [this] {
        Rutinas::Selecciona_Texto(&Lcargo);
        Ltotope.Tag("*");
    };
    Lcargo.LostFocus = [this] {
        Ltotope.Tag("");
        if (Ltotope.Change) Ltotope.Change();
    };
    abocap.Change = [this, reparte] {
        if (abocap.Tag() == "-1") return;
        if (Val(abocap.Text()) > 0 && Val(Linte.Text()) + Val(Lcomi.Text()) <= 0 &&
            caja_int::Es_Fecha(Fecha_Primera_Cuota))
            FECEFE[0].Text(Fecha_Primera_Cuota);
        reparte();
    };
    abocap.GotFocus = [this] { Rutinas::Selecciona_Texto(&abocap); };
    abocap.KeyPress = [this](int16_t& k) {
        if (k == 13) {
            k = 0;
            Bok_Click();
            return;
        }
        if (!Rutinas::Solo_Decimal(k)) k = 0;
    };
    mondis.Locked(true);
    AdicInicia.Locked(true);
}
