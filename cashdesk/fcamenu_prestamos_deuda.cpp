// The debt of a loan in the collection panel: what is due at the collection
// date, the payoff with the loan type's early-cancellation adjustment, the
// insurance and charges in period, and the buttons that set the collection
// amount to either of them or hand it to the special distribution window.
#include <algorithm>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/fcamenu_prestamos_int.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/caja.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpge.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;
using namespace cobro_int;

double Fcamenu::Total_CuotasAdicionales(int32_t cuota) {
    double total = 0;
    Rutinas::Protege("Total_CuotasAdicionales", [&] {
        ado::Recordset rs = catalogs::Abre(
            "SELECT SUM(CAPICUOT + ACUMINTE + ACUMCOMI + ACUMMORA - (DCAPICUOT + DINTECUOT + DCOMICUOT + MORACUOT)) "
            "AS MONTO FROM PR_PRTA WHERE CODIPRES = " + N(Prestamo_Actual) +
            " AND TIPOCUOT = 'A' AND ESTACUOT <> 'C' AND NUMECUOT >= " + N(cuota));
        if (catalogs::Hay_Fila(rs)) total = R(Columna(rs, "MONTO"));
    });
    return total;
}

void Fcamenu::Posiciona_Lugar_Capital() {
    if (pre_->PRE_TACU != "V" && pre_->PRE_TACU != "I") return;
    const double resto = std::max(0.0, pre_->PRE_BALA - Val(Lcapi.Text()));
    if (resto <= 0) return;
    abocap.Visible(true);
    abocap.Locked(true);
    abocap.BackColor(0xE0E0E0);
    abocap.Text(vb::Format(R(resto), "#0.00"));
}

void Fcamenu::Prio_Pago(bool) {
    if (Operacion_Prestamo != "CO") return;
    if (Configuracion().CEMP_NMCT < Cuotas_Vencidas) return;
    const double mora = Val(Lmora.Text()), interes = R(Val(Linte.Text()) + Val(Lcomi.Text()));
    if (R(mora) >= R(Mora_Adeudada)) {
        ActDes_Abocap(interes >= R(Interes_Pendiente + Comision_Pendiente), 1);
        return;
    }
    // Only the late charge typed: nothing to decide. Any other mix depends on the
    // loan type's accrual rule, which this requester is never acted on for.
}

bool Fcamenu::Suma_TotalSeg(int32_t prestamo, const std::string& fecha) {
    Rutinas::Protege("Suma_TotalSeg", [&] {
        const bool deudor_general = Rutinas::Select_Existe(
            "SELECT TOP 1 CODIPRES FROM Qprtise WHERE CODIPRES = " + N(prestamo) + " AND ISNULL(DEUDGENE, 0) = 1 ");
        ado::Recordset rs = catalogs::Abre(
            " SELECT *, ISNULL(SEGUCUOT, 0) AS SEGPEN, ISNULL(DSEGUCUOT, 0) AS SEGPAG,  ISNULL(OTROCUOT, 0) AS OTRPEN, "
            "ISNULL(DOTROCUOT, 0) AS OTRPAG FROM PR_PRTA  WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
            " AND CODIPRES = " + N(prestamo) + " ORDER BY NUMECUOT");
        TConPre2 act;
        double seguro = 0, otros = 0;
        const int64_t hoy = Serial(fecha);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (Texto(rs, "ESTACUOT") == "C") continue;
            std::string inicio, fin;
            act.Determina_IniCuota(rs, loans::Texto_Fecha(pre_->PRE_FINI), inicio, fin);
            const bool periodo = (Serial(inicio) > 0 && Serial(inicio) < hoy) ||
                                 Serial(loans::Texto_Fecha(rs("FECHCUOT").Value())) <= hoy;
            if (periodo) seguro = R(seguro + Columna(rs, "SEGPEN") - Columna(rs, "SEGPAG"));
            if (periodo || Texto(rs, "TIPOCUOT") == "A" || deudor_general)
                otros = R(otros + Columna(rs, "OTRPEN") - Columna(rs, "OTRPAG"));
        }
        Lsegu.Caption(seguro > 0 ? Rutinas::Redondea_Texto(seguro, 2) : std::string());
        Cargo_Cuotas = otros > 0 ? otros : 0;
        Lcargo.Text(Rutinas::Blanco_Si_Cero(vb::Variant(R(Cargo_Cuotas + Monto_Cargos_Lista))));
        Cargo_Redondeo = 0;
    });
    return true;
}

void Fcamenu::Deudaaldiadehoy(bool pago_total, int16_t incluye_no_vencidas) {
    Rutinas::Protege("Deudaaldiadehoy", [&] {
        DISTRIB.Value(0);
        En_Calculo = true;
        Distribucion_En_Uso = true;
        Selecciona_Todas(false, false, true);
        Selecciona_Cargos(false, false);
        for (forms::TextBox* t : {&Lcapi, &Linte, &Lcomi, &Lmora}) t->Text("");
        Lsegu.Caption("");
        Cargo_Cuotas = 0;
        Cargo_Redondeo = 0;
        Lcargo.Text(Rutinas::Blanco_Si_Cero(vb::Variant(R(Cargo_Cuotas + Monto_Cargos_Lista))));
        FECEFE[0].Text(Fecha_Cobro);
        Fecha_Cuota_Actual = Fecha_Cobro;
        Recalcula_Al_Click = false;

        const TConCon cfg = Configuracion();
        ado::Recordset& rs = *Tabla_Cuotas;
        TConPre2 act;
        const int64_t cobro = Serial(Fecha_Cobro);
        const bool solo_vencidas = incluye_no_vencidas == 0 && cfg.CEMP_EVFI == 0 && !Pago_Total;
        std::vector<bool> elegida(static_cast<size_t>(Lcuot.ListCount()), false);
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            if (!Ubica(rs, Codigo_Linea(Lcuot.List(i)))) {
                Lcuot.Selected(i, false);
                continue;
            }
            std::string inicio, fin;
            act.Determina_IniCuota(rs, loans::Texto_Fecha(pre_->PRE_FINI), inicio, fin);
            if (Serial(inicio) >= cobro) continue;
            if (solo_vencidas && Serial(loans::Texto_Fecha(rs("FECHCUOT").Value())) >= cobro) continue;
            Lcuot.Selected(i, true);
            elegida[static_cast<size_t>(i)] = true;
        }
        En_Calculo = false;
        Recalcula_Al_Click = true;
        Selecciona_Cuotas();
        Aplica_Anticipo_Prestamo(false, false);
        Selecciona_Cargos(true, pago_total);
        if (Lcuot.SelCount() == 0 && Lcuot.ListCount() > 0 && (Pago_Total || cfg.CEMP_IADI != 0))
            Lcuot.Selected(0, true);
        Distribucion_En_Uso = false;
        if (Fdemo[0].Visible() || trabajaViaSmartPhone) Rutinas::Pone_Foco(&idemon[0]);

        if (pago_total) {
            const bool redondeo_marcado = noredo.Visible() && noredo.Value() == 0;
            if (redondeo_marcado) noredo.Value(1);
            // The instalment the payoff starts from: the last ordinary one the
            // debt to date reached.
            int32_t ultima = 0, reciente = 0;
            bool hueco = false;
            double mora = 0;
            En_Calculo = true;
            for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
                const std::string linea = Lcuot.List(i);
                Lcuot.Selected(i, true);
                if (!Es_Adicional(linea) && !hueco) {
                    if (!elegida[static_cast<size_t>(i)]) {
                        hueco = true;
                        ultima = reciente > 0 ? reciente : -1;
                    } else {
                        reciente = Numero_Linea(linea);
                    }
                }
                if (Ubica(rs, Codigo_Linea(linea)))
                    mora = R(mora + R(Columna(rs, "ACUMMORA")) - R(Columna(rs, "MORACUOT")));
            }
            En_Calculo = false;
            if (!hueco) ultima = reciente;
            if (Val(Linte.Text()) + Val(Lcomi.Text()) <= 0) ultima = 0;
            double inte_mas = 0, comi_mas = 0;
            if (pre_->TIP_ZACM > 0 || pre_->TIP_ZATI > 0 || pre_->TIP_PORCINPA > 0) {
                TConCon conf = cfg;
                conf.Config_Pre_Busca(Sesion::Codigo_Empresa, pre_->PRE_SUCU);
                double descuento = 0;
                act.Cancelacion_Anticipada(Prestamo_Actual, ultima, *pre_, conf, Balance_Base, descuento, inte_mas,
                                           comi_mas);
                Linte.Text(Dos(R(Val(Linte.Text()) + R(inte_mas))));
                Lcomi.Text(Dos(R(Val(Lcomi.Text()) + R(comi_mas))));
            }
            const bool al_vencimiento = (pre_->PRE_TACU == "V" || pre_->PRE_TACU == "I") &&
                                        Serial(loans::Texto_Fecha(pre_->PRE_FVEN)) > Serial(cfg.CEMP_FECH);
            if (trabajaViaSmartPhone && (inte_mas > 0 || comi_mas > 0)) {
                Descuento_Interes = Descuento_Comision = Descuento_Seguro = Descuento_Mora = 0;
                const int32_t ultima_linea = Lcuot.ListCount() - 1;
                if (Cancela_Dia_Lote == 1 && ultima_linea >= 0 && Lcuot.Selected(ultima_linea) &&
                    Monto_Cobro_Lote > R(Rutinas::Valor_Decimal(Ltotope.Caption(), true))) {
                    if (al_vencimiento) {
                        Posiciona_Lugar_Capital();
                    } else {
                        Lcapi.Text(Dos(pre_->PRE_BALA));
                    }
                    Calcula_TotalP();
                    if (R(Rutinas::Valor_Decimal(Ltotope.Caption(), true)) < Monto_Cobro_Lote) {
                        Descuento_Autorizado = 0;
                        Calcula_TotalDescuento();
                    }
                } else {
                    // The early-payoff extras come back off the total as a discount.
                    Descuento_Autorizado = inte_mas + comi_mas;
                    Calcula_TotalDescuento();
                }
            }
            if (al_vencimiento) {
                Posiciona_Lugar_Capital();
            } else {
                Lcapi.Text(Dos(pre_->PRE_BALA));
            }
            FECEFE[0].Text(loans::Texto_Fecha(pre_->PRE_ULAC));
            Fecha_Cuota_Actual = Fecha_Cobro;
            Suma_TotalSeg(Prestamo_Actual, Fecha_Cobro);
            if (Interes_Pendiente > Val(Linte.Text())) Linte.Text(Dos(Interes_Pendiente));
            if (Comision_Pendiente > Val(Lcomi.Text())) Lcomi.Text(Dos(Comision_Pendiente));
            if (mora > 0 && mora > Total_Mora) Total_Mora = mora;
            Lmora.Text("");
            if (Total_Mora > 0 && Val(Lmora.Text()) == 0) Lmora.Text(Dos(Total_Mora));
            Selecciona_Cargos(true, pago_total);
            if (redondeo_marcado) noredo.Value(0);
        }
        if (!Transito_Elegido) {
            int32_t p = Prestamo_Actual;
            double comision = 0;
            bool ultima = false;
            LVelm::Interes_Acumulado_Pend(p, Interes_Pendiente, Mora_Pendiente, comision, ultima);
        }
        Mora_Adeudada = Val(Lmora.Text());
        Calcula_TotalP();
    });
    En_Calculo = false;
    Recalcula_Al_Click = true;
}

bool Fcamenu::Aplica_Anticipo_Prestamo(bool conserva, bool) {
    Anticipo_Disponible = 0;
    if (!Usa_Anticipo || Anticipo_Diferido) return true;
    // The boxes written here run their change handlers, which would split again.
    Anticipo_Diferido = true;
    Rutinas::Protege("Aplica_Anticipo_Prestamo", [&] {
        Limpia_Anticipo(false);
        if (!conserva) {
            const double m[6] = {Val(Lcapi.Text()), Val(Linte.Text()), Val(Lcomi.Text()),
                                 Val(Lmora.Text()), Val(Lsegu.Caption()), Cargo_Cuotas};
            std::copy(m, m + 6, Montos_Cobro);
        }
        const bool pago = R(pre_->PRE_BALA) <= R(Montos_Cobro[0] + Val(abocap.Text())) && Incluye_Todas_Cuotas;
        Notas.Text("");
        Notas.Tag("");
        Abono_Normal.clear();
        Saldo_Normal.clear();
        Abono_Irregular.clear();
        Saldo_Irregular.clear();
        TConCon cfg = Configuracion();
        double m[6];
        std::copy(Montos_Cobro, Montos_Cobro + 6, m);
        double anticipo = 0, cuotas = 0, cobrado = 0;
        std::string fecha;
        TConPre2 act;
        act.DeterminaMontoAnticipo(Prestamo_Actual, cfg.CEMP_FECH, Balance_Base, *pre_, cfg, Lcuot, m[0], m[1], m[2],
                                   m[3], m[4], m[5], anticipo, cuotas, En_Calculo, true, fecha, Abono_Normal,
                                   Saldo_Normal, Abono_Irregular, Saldo_Irregular, true, cobrado);
        if (pago) Anticipo_Disponible = std::max(0.0, Anticipo_Acumulado - anticipo);
        if (DISTRIB.Value() == 0 && Anticipo_Acumulado > 0)
            anticipo = cobrado <= Anticipo_Acumulado ? 0 : std::max(0.0, anticipo - Anticipo_Acumulado);
        En_Calculo = true;
        if (!pago) {
            Lcapi.Text(Rutinas::Redondea_Texto(m[0], 2));
            Linte.Text(Rutinas::Redondea_Texto(m[1], 2));
            Lcomi.Text(Rutinas::Redondea_Texto(m[2], 2));
            Lmora.Text(Rutinas::Redondea_Texto(m[3], 2));
            Lsegu.Caption(Rutinas::Redondea_Texto(m[4], 2));
            Cargo_Cuotas = m[5];
            // The receipt's rounding is taken on the collection's new total, with
            // the total's own rounding upkeep held off while the boxes are rewritten.
            const std::string marca = Ltotope.Tag();
            Ltotope.Tag("*");
            Lcargo.Text(Rutinas::Blanco_Si_Cero(vb::Variant(R(Cargo_Cuotas + Monto_Cargos_Lista))));
            const double bruto = Val(Lcapi.Text()) + Val(Linte.Text()) + Val(Lcomi.Text()) + Val(Lmora.Text()) +
                                 Val(Lsegu.Caption()) + Val(abocap.Text()) + R(Cargo_Cuotas + Monto_Cargos_Lista) -
                                 (Descuento_Interes + Descuento_Comision + Descuento_Seguro + Descuento_Mora);
            Ltotope.Caption(vb::Format(R(bruto), "#,###,##0.00"));
            double redondeo = 0;
            RedondeaMontoRecibo1(true, redondeo);
            Cargo_Redondeo = redondeo;
            Lcargo.Tag(Rutinas::Como_Texto(vb::Variant(redondeo)));
            Lcargo.Text(Rutinas::Blanco_Si_Cero(vb::Variant(R(Cargo_Cuotas + Monto_Cargos_Lista + redondeo))));
            Ltotope.Tag(marca);
            if (caja_int::Es_Fecha(fecha)) FECEFE[0].Text(fecha);
        } else {
            cuotas = R(cuotas + anticipo);
            anticipo = 0;
        }
        En_Calculo = false;
        cuotas = R(cuotas + Val(abocap.Text()) + Monto_Cargos_Lista);
        if (Concepto_Redondeo > 0) cuotas = R(cuotas + Cargo_Redondeo);
        auto escribe = [&](int16_t i, double x) { txtAnticipo[i].Text(vb::Format(x, "#,##0.00")); };
        escribe(0, cuotas);
        if (!pago) cuotas = R(cuotas - R(Val(abocap.Text())));
        if (pago && Anticipo_Acumulado > 0 && cuotas > 0) escribe(3, R(std::min(Anticipo_Disponible, cuotas)));
        if (anticipo > 0) {
            Tabche.TabVisible(3, true);
            Tabche.Tab(3);
            Anticipo_Recibido = R(anticipo);
            escribe(1, Anticipo_Recibido);
        }
        const double recibido = Rutinas::Valor_Decimal(txtAnticipo[0].Text(), true) +
                                Rutinas::Valor_Decimal(txtAnticipo[1].Text(), true);
        escribe(2, recibido);
        escribe(4, recibido - Rutinas::Valor_Decimal(txtAnticipo[3].Text(), true));
        if (DISTRIB.Value() == 0) escribe(5, std::max(0.0, Anticipo_Acumulado - cuotas));
        if (pago && Anticipo_Acumulado > 0) Anticipo_Usado = Anticipo_Acumulado;
        Calcula_TotalP();
        Notas.Text("");
        Notas.Tag("");
        Notas_Anticipo();
    });
    Anticipo_Diferido = false;
    En_Calculo = false;
    return false;
}

void Fcamenu::Notas_Anticipo() {
    std::string notas = Notas.Text();
    auto par = [&](const std::string& saldo, const std::string& abono) {
        if (!saldo.empty()) notas += "Saldo a cuota(s): " + saldo.substr(2) + (abono.empty() ? "" : ", ");
        if (!abono.empty()) notas += "Abono a cuota(s): " + abono.substr(2) + ".";
    };
    if (!Saldo_Normal.empty() || !Abono_Normal.empty()) par(Saldo_Normal, Abono_Normal);
    if (!Saldo_Irregular.empty() || !Abono_Irregular.empty()) {
        if (!notas.empty()) notas += ", ";
        par(Saldo_Irregular, Abono_Irregular);
    }
    Notas.Text(notas);
    Notas.Tag(notas);
    if (Anticipo_Recibido > 0)
        Notas.Text(notas + (notas.empty() ? "" : " ") + "Recibido de Anticipo: " +
                   vb::Format(Anticipo_Recibido, "#,##0.00"));
}

void Fcamenu::Bdiahoy_Click() {
    Cuota_Interes.clear();
    Deudaaldiadehoy(false, Abono_Cuota);
    if (Cuota_Interes.size() >= 10)
        Busca_DiaInteres(Prestamo_Actual, static_cast<int32_t>(Val(Cuota_Interes.substr(0, 10))),
                         Val(Cuota_Interes.substr(10)));
}

void Fcamenu::Bdeuda_Click() {
    Cuota_Interes.clear();
    Anticipo_Diferido = true;
    Incluye_Todas_Cuotas = true;
    const TConCon cfg = Configuracion();
    TConPge pge;
    if (pge.FormaPago_ProyectaInt("", "", Prestamo_Actual)) {
        double descuento = 0;
        if (pre_->TIP_ZACM > 0 || pre_->TIP_ZATI > 0 || pre_->TIP_PORCINPA > 0) {
            Bdiahoy_Click();
            Rutinas::detalle::Procesa_Eventos();
            En_Calculo = true;
            int32_t ultima = -1, reciente = 0;
            bool paro = false;
            for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
                const std::string linea = Lcuot.List(i);
                if (!Es_Adicional(linea)) {
                    if (!Lcuot.Selected(i)) {
                        paro = true;
                        ultima = reciente > 0 ? reciente : -1;
                        break;
                    }
                    reciente = Numero_Linea(linea);
                }
                Lcuot.Selected(i, true);
            }
            En_Calculo = false;
            if (!paro) ultima = reciente > 0 ? reciente : -1;
            if (Val(Linte.Text()) + Val(Lcomi.Text()) <= 0) ultima = 0;
            TConCon conf = cfg;
            conf.Config_Pre_Busca(Sesion::Codigo_Empresa, pre_->PRE_SUCU);
            double inte_mas = 0, comi_mas = 0;
            TConPre2 act;
            act.Cancelacion_Anticipada(Prestamo_Actual, ultima, *pre_, conf, Balance_Base, descuento, inte_mas,
                                       comi_mas);
            Selecciona_Cargos(true, true);
        }
        if (Lcuot.ListCount() > 0) {
            // Toggling the last line lets the list's own click select every line up to it.
            const int32_t ultima_linea = Lcuot.ListCount() - 1;
            Lcuot.Selected(ultima_linea, false);
            Rutinas::detalle::Procesa_Eventos();
            Lcuot.Selected(ultima_linea, true);
        }
        if (R(descuento) > 0) Linte.Text(Dos(std::max(0.0, Val(Linte.Text()) - R(descuento))));
        Posiciona_Lugar_Capital();
    } else {
        Pago_Total = true;
        Deudaaldiadehoy(true, cfg.CEMP_IADI);
        Pago_Total = false;
    }
    if (Cuota_Interes.size() >= 10)
        Busca_DiaInteres(Prestamo_Actual, static_cast<int32_t>(Val(Cuota_Interes.substr(0, 10))),
                         Val(Cuota_Interes.substr(10)));
    Anticipo_Diferido = false;
    Aplica_Anticipo_Prestamo(false, false);
    Incluye_Todas_Cuotas = false;
}

void Fcamenu::Bdistadic_Click() {
    if (Prestamo_Actual <= 0) return;
    Rutinas::Protege("Bdistadic_Click", [&] {
        auto w = forms::Create("Fprdiad");
        w->Member("CODIPRES", vb::Variant(Prestamo_Actual));
        w->Member("CODICLIE", vb::Variant(pre_->PRE_CLIE));
        w->Member("esCaja", vb::Variant(true));
        w->Member("U_NOINCADM", vb::Variant(U_NOINCADM));
        w->Member("U_PINT", vb::Variant(U_PINT));
        w->Member("U_PMOR", vb::Variant(U_PMOR));
        w->Member("U_PCAR", vb::Variant(U_PCAR));
        w->Member("U_PINCA", vb::Variant(U_PINCA));
        w->Member("U_USAR", vb::Variant(U_USAR));
        w->Left(4800);
        w->Top(5700);
        w->Show(forms::vbModal);
        auto miembro = [&](const char* n) {
            return w->HasMember(n) ? LVelm::Valor_Numerico(w->Member(n)) : 0.0;
        };
        // Cancelled, or closed without confirming: nothing of the panel changes.
        if (!w->IsLoaded() || miembro("CODIPRES") <= 0) {
            if (w->IsLoaded()) forms::Unload(*w);
            return;
        }
        if (miembro("U_USAR") != 0) {
            U_USAR = true;
            U_PINT = static_cast<int16_t>(miembro("U_PINT"));
            U_PMOR = static_cast<int16_t>(miembro("U_PMOR"));
            U_PCAR = static_cast<int16_t>(miembro("U_PCAR"));
            U_PINCA = static_cast<int16_t>(miembro("U_PINCA"));
            U_NOINCADM = static_cast<int16_t>(miembro("U_NOINCADM"));
        }
        Monto_Adicional = Adicional_Aplicado = 0;
        Lcuot2.Clear();
        Adicional_Capital = Adicional_Interes = Adicional_Comision = Adicional_Mora = Adicional_Cargos = 0;
        DISTRIB.Value(0);
        DISTRIB.Value(1);
        auto* proyecta = dynamic_cast<forms::CheckBox*>(w->FindControl("procuo"));
        procuo.Value(proyecta ? proyecta->Value() : 0);
        INCADI.Value(1);
        SOLADI.Value(0);
        auto* segundo = dynamic_cast<forms::TextBox*>(w->FindControl("MONDIS", 1));
        auto* primero = dynamic_cast<forms::TextBox*>(w->FindControl("MONDIS", 0));
        auto* lista = dynamic_cast<forms::ListBox*>(w->FindControl("Lcuot"));
        if (segundo) Monto_Adicional = Rutinas::Valor_Decimal(segundo->Text(), true);
        if (lista) Rutinas::Copia_Lista(*lista, Lcuot2, 0);
        mondis.Text(Dos(primero ? Rutinas::Valor_Decimal(primero->Text(), true) : 0));
        // Its instance holds the loan it first showed: a later use starts afresh.
        forms::Unload(*w);
        int16_t enter = 13;
        mondis_KeyPress(enter);
    });
}
