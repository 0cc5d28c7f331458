// Whether the loan collection in the panel may be posted: the amounts, the
// order of the instalments chosen, the overdue instalments and their
// supervisor approval, the box limits, the loan's accounts, a loan changed
// since it was loaded, extra capital, the rules for paying a loan off, the
// receipt reference and the payment breakdown against the operation total.
// Every refusal is one message and false; nothing is written here but the
// supervisor request the teller asks for.
#include <algorithm>
#include <cmath>
#include <string>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "ledger/tconcue.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "session/configuracion_usuario.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Val(const std::string& t) { return LVelm::Valor_Numerico(vb::Variant(t)); }
double Dec(const std::string& t) { return Rutinas::Valor_Decimal(t, true); }
std::string Monto(double x, const char* patron = "#,###,##0.00") { return vb::Format(vb::Variant(x), patron); }

// A due date of an instalment line (positions 5-14) later than the date.
bool Vence_Despues(const std::string& linea, const std::string& fecha) {
    int64_t a = 0, b = 0;
    if (!loans::Serial_Fecha(vb::Trim(LVelm::Subcadena(linea, 5, 10)), a) || !loans::Serial_Fecha(fecha, b))
        return false;
    return a > b;
}

}  // namespace

int16_t Fcamenu::CantidadCuotasFuturasSeleccionadas() {
    int16_t n = 0;
    if (!Rutinas::Protege("CantidadCuotasFuturasSeleccionadas", [&] {
            TConCon cfg;
            int32_t e = Sesion::Codigo_Empresa;
            cfg.Config_Emp_Busca(e);
            for (int32_t i = 0; i < Lcuot.ListCount(); ++i)
                if (Lcuot.Selected(i) && Vence_Despues(Lcuot.List(i), cfg.CEMP_FECH)) ++n;
        }))
        return 0;
    return n;
}

bool Fcamenu::Anticipo_Excede_Valida(forms::ListBox& lista) {
    const double anticipo = Val(txtAnticipo[2].Text());
    if (!(anticipo > 0 && Anticipo_Acumulado > 0)) return true;
    double deuda = 0;
    for (int32_t i = 0; i < lista.ListCount(); ++i) deuda = R(deuda + LVelm::Valor_Subcadena(lista.List(i), 16, 11));
    deuda = R(deuda + Dec(Lcargo.Text()));
    if (R(deuda) < R(Val(txtAnticipo[4].Text()) + Anticipo_Acumulado)) {
        Rutinas::Muestra_Mensaje(
            "El monto a recibir más el anticipo disponible sobrepasa el monto a cancelar del préstamo.");
        return false;
    }
    return true;
}

bool Fcamenu::Cuotas_Sucesivas_Valida() {
    // Walked from the last line up: once a chosen line is met, an earlier one
    // left out while it still owes something is a gap.
    auto recorre = [&](bool adicionales) {
        bool elegida = false;
        for (int32_t i = Lcuot.ListCount() - 1; i >= 0; --i) {
            const std::string l = Lcuot.List(i);
            if ((LVelm::Subcadena(l, 4, 1) == "A") != adicionales) continue;
            if (Lcuot.Selected(i)) {
                elegida = true;
            } else if (elegida && LVelm::Valor_Subcadena(l, 16, 11) != 0) {
                if (Lcuot.Enabled()) {
                    Lcuot.ListIndex(i);
                    return false;
                }
            }
        }
        return true;
    };
    if (!recorre(false)) return false;
    Configuracion_Usuario cous;
    Configuracion_Usuario::Valores v;
    cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, v);
    if (cous.COUS_SALTS == 1) return true;
    return recorre(true);
}

// True when the loan payment must stop here for the supervisor's approval.
bool Fcamenu::PanelAuto_PresentaPr(const std::string& tipo, int32_t cantidad) {
    Tipo_Solicitud.clear();
    Codigo_Solicitud = 0;
    Monto_Solicitado = 0;
    if (tipo != "CU") return false;
    if (Autorizaciones_Concedidas[6] != 0) return false;
    Tipo_Solicitud = "PRCU";
    Descripcion_Solicitud = "Solicitud de autorización de cuotas vencidas";
    if (!Rutinas::Confirma_Mensaje("El préstamo tiene más de " + N(cantidad) +
                                   " cuotas vencidas, Desea solicitar autorización de pago?"))
        return true;
    int32_t codigo = 0, certificado = 0;
    if (!caja_->SoliTran_Solicita(Sesion::Codigo_Empresa, codigo, Sesion::Codigo_Sucursal, 0, Prestamo_Actual, 0,
                                  Tipo_Solicitud, Descripcion_Solicitud + " [" + Fecha_Caja + "]", 0,
                                  Sesion::Codigo_Usuario, 1, certificado, 0)) {
        Rutinas::Muestra_Mensaje("No se pudo pedir la autorización");
        return false;
    }
    Codigo_Solicitud = codigo;
    // The teller comes back to the payment once the supervisor has decided.
    Timer1.Enabled(false);
    Pauto2.Visible(false);
    return true;
}

bool Fcamenu::Valida_CobroCuotaVencida() {
    bool ok = false;
    Rutinas::Protege("Valida_CobroCuotaVencida", [&] {
        TConCon cfg;
        int32_t e = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(e);
        Primera_Cuota_Vigente = 0;
        Evalua_AbonoCuota();
        int32_t vencidas = 0, pagadas = 0;
        double capital = 0, interes = 0, comision = 0, mora = 0, seguro = 0, otros = 0;
        const std::string fecha = Fecha_Efectiva;
        int64_t efectiva = 0;
        loans::Serial_Fecha(fecha, efectiva);
        for (int32_t i = 0; i < Lcuot.ListCount() && Tabla_Cuotas; ++i) {
            const auto clave = static_cast<int32_t>(LVelm::Valor_Subcadena(Lcuot.List(i), 101, 10));
            ado::Recordset& t = *Tabla_Cuotas;
            t.MoveFirst();
            t.Find("CODICUOT=" + N(clave));
            if (t.Eof()) continue;
            int64_t vence = 0;
            const vb::Variant fv = t("FECHCUOT").Value();
            if (!fv.IsNull()) vence = static_cast<int64_t>(fv.ToDate().serial);
            if (vence < efectiva) ++vencidas;
            else if (Primera_Cuota_Vigente == 0) Primera_Cuota_Vigente = clave;
            auto col = [&](const char* c) { return LVelm::Valor_Numerico(t(c).Value()); };
            capital = R(capital + col("CAPICUOT") - col("DCAPICUOT"));
            double ai = 0, ac = 0;
            bool para_act = false, para_cobro = true;
            LVelm::Apagar_Acumulado_Cuota(t, *pre_, cfg, ai, ac, Balance_Base, para_act, false, para_cobro);
            interes = R(interes + ai - col("DINTECUOT"));
            comision = R(comision + ac - col("DCOMICUOT"));
            mora = R(mora + std::max(0.0, col("ACUMMORA") - col("MORACUOT")));
            seguro = R(seguro + col("SEGUCUOT") - col("DSEGUCUOT"));
            otros = R(otros + col("OTROCUOT") - col("DOTROCUOT"));
            if (Lcuot.Selected(i) && Dec(Lcapi.Text()) >= R(capital) && Dec(Linte.Text()) >= R(interes) &&
                Dec(Lcomi.Text()) >= R(comision) && Cargo_Cuotas >= R(otros) && Dec(Lmora.Text()) >= R(mora) &&
                Dec(Lsegu.Caption()) >= R(seguro))
                ++pagadas;
        }
        if (cfg.CEMP_CUPE < 1 || vencidas < cfg.CEMP_CUPE) {
            ok = true;
            return;
        }
        if (pagadas >= vencidas && cfg.CEMP_ACUPE != 1) {
            ok = true;
            return;
        }
        Tipo_Solicitud = "PRCU";
        Solicitud_Actual = Busca_Solicitud("PRCU", "CODIPRES", Prestamo_Actual);
        if (Solicitud_Actual == 0) {
            Autorizaciones_Concedidas[6] = 0;
            PanelAuto_PresentaPr("CU", cfg.CEMP_CUPE);
            return;
        }
        double autorizado = 0;
        int32_t cuotas = 0;
        std::string origen;
        const std::string estado =
            caja_->SoliTran_BuscaEstado(Sesion::Codigo_Empresa, Solicitud_Actual, autorizado, cuotas, origen);
        Cuotas_Autorizadas = cuotas;
        if (estado == "N") {
            // Nobody answers in an unattended run: the question's default (No) keeps
            // the request waiting for the supervisor.
            if (Rutinas::Confirma_Mensaje("Esperando autorización, Desea cancelar la autorización?", false,
                                        Sesion::Proceso_Automatico || Sesion::Corrida_Importacion, false) &&
                !caja_->SoliTran_CancelaUsuario(Solicitud_Actual, false))
                Rutinas::Muestra_Mensaje("No se pudo cancelar solicitud de autorización");
        } else if (estado == "C") {
            Rutinas::Muestra_Mensaje("La autorización fue cancelada");
        } else if (estado == "A") {
            if (Cuotas_Autorizadas >= 1 && pagadas < Cuotas_Autorizadas)
                Rutinas::Muestra_Mensaje("Se le autorizó a pagar al menos " + N(Cuotas_Autorizadas) + " cuotas vencidas");
            else if (Cuotas_Autorizadas < 1 && autorizado > 0 && autorizado > R(Dec(Ltotope.Caption())))
                Rutinas::Muestra_Mensaje("Se le autorizó a pagar al menos el monto de " + Monto(autorizado));
            else
                ok = true;
        } else {
            Rutinas::Muestra_Mensaje("Debe pagar todas las cuotas vencidas");
        }
    });
    return ok;
}

bool Fcamenu::Valida_Panta_Prestamo() {
    bool ok = false;
    Rutinas::Protege("Valida_Panta_Prestamo", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        auto rechaza = [&](forms::Control* foco, const std::string& m) {
            if (foco) Rutinas::Pone_Foco(foco);
            Rutinas::Muestra_Mensaje(m);
        };
        Abono_Excede_Capital = false;
        if (!Anticipo_Excede_Valida(Lcuot)) return;
        if (Lcuot.Enabled() && !Cuotas_Sucesivas_Valida()) return rechaza(nullptr, "Debe de seleccionar cuotas sucesivas");
        const bool sin_transito = LVelm::Valor_Numerico(vb::Variant(Relacion_Transito)) < 1;
        if (sin_transito && !Panel_Cobro_Visible) return rechaza(&numconB, "Debe seleccionar préstamo");

        const double total = R(Dec(Ltotope.Caption()));
        if (total <= 0) {
            Lcuot_Focus();
            return rechaza(nullptr, "Total monto operación debe ser mayor de cero");
        }
        struct Negativo {
            double valor;
            const char* mensaje;
        };
        const Negativo negativos[] = {
            {Dec(Lcapi.Text()), "Monto de capital no puede ser menor que cero"},
            {Dec(Linte.Text()), "Monto de interés no puede ser menor que cero"},
            {Dec(Lcomi.Text()), "Monto de comisión no puede ser menor que cero"},
            {Dec(Lmora.Text()), "Monto de mora no puede ser menor que cero"},
            {Dec(Lsegu.Caption()), "Monto de seguro no puede ser menor que cero"},
            {Dec(abocap.Text()), "Monto de abono capital no puede ser menor que cero"},
        };
        for (const auto& n : negativos)
            if (n.valor < 0) return rechaza(nullptr, n.mensaje);
        const Negativo descuentos[] = {
            {Descuento_Interes - Dec(Linte.Text()), "Descuento interés no pueden ser mayores que los intereses cobrados"},
            {Descuento_Comision - Dec(Lcomi.Text()), "Descuento comisión no pueden ser mayores que la comisión cobrada"},
            {Descuento_Seguro - Dec(Lsegu.Caption()),
             "Descuento seguro no pueden ser mayores que el monto de seguro cobrado"},
            {Descuento_Mora - Dec(Lmora.Text()), "Descuento mora no pueden ser mayores que la mora cobrada"},
        };
        for (const auto& d : descuentos)
            if (R(d.valor) > 0) return rechaza(nullptr, d.mensaje);

        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        if (cfg.CEMP_CACUFUPE > 0) {
            const int16_t futuras = CantidadCuotasFuturasSeleccionadas();
            if (futuras > cfg.CEMP_CACUFUPE) {
                Configuracion_Usuario cous;
                Configuracion_Usuario::Valores v;
                cous.Usuario_Conf_Busca(empresa, Sesion::Codigo_Usuario, v);
                const std::string texto = "La cantidad de cuotas futuras seleccionadas [ " + N(futuras) +
                                          " ] sobrepasa el límite configurado [ " + N(cfg.CEMP_CACUFUPE) + "]";
                if (cous.COUS_PEACCUFU > 0) {
                    if (!Rutinas::Confirma_Mensaje(texto + ", ¿Desea continuar?")) return;
                } else {
                    return rechaza(nullptr, texto + " ");
                }
            }
        }

        Abono_Deuda_Generada = 0;
        if (vb::Trim(Tipo_Transito).empty()) {
            Cuotas_Atrasadas = Busca_Cuotas_Atrasadas(Fecha_Efectiva);
            if (cfg.CEMP_NCACP > 0 && Cuotas_Atrasadas >= cfg.CEMP_NCACP && sin_transito)
                return rechaza(nullptr, "Cobro de préstamo no puede realizarse desde caja. \rCantidad de cuotas "
                                        "atrasadas sobrepasa el límite permitido en caja");
            if (!ValidaControlesOperaciones("CO", total, CAJACODI, Moneda_Operacion(), &Lcuot, "")) return;
            if (!Valida_Cargo(pre_->PRE_SUCU) || !Valida_CuentasPrestamos()) return;
            if (pre_->PRE_NOCO == 1) return rechaza(nullptr, "El préstamo no permite cobros");
            if (pre_->PRE_NOCA == 1) return rechaza(nullptr, "El préstamo no permite cobros por caja");
            if (!Valida_CobroCuotaVencida()) return;
            if (!pre_->Prestamo_Valida_Balance(empresa, Prestamo_Actual, pre_->PRE_BALA, DCAPI, DCOTR, DINTE, DCOMI,
                                               DSEGU, DOTRO, DMORA))
                return rechaza(nullptr, "Ha variado el balance de préstamo. Debe verificar");

            const double capital = Dec(Lcapi.Text()), abono = Dec(abocap.Text());
            if (Operacion_Prestamo == "CO" && !Usa_Anticipo) {
                TConPre2 p2;
                double parte_prestamo = 0, parte_deuda = 0;
                p2.Actividad_AbonoDeudaGenerada(empresa, Prestamo_Actual, Val(abocap.Text()), parte_prestamo,
                                                parte_deuda);
                Abono_Deuda_Generada = R(parte_deuda);
            }
            const double a_capital = R(capital + abono - Abono_Deuda_Generada);
            if (R(pre_->PRE_BALA) < a_capital)
                return rechaza(nullptr, "Monto a pagar excede balance del préstamo en " +
                                            Monto(R(pre_->PRE_BALA) - a_capital));
            if (Capital_Atrasado > pre_->PRE_BALA) Capital_Atrasado = pre_->PRE_BALA;
            if (R(pre_->PRE_BALA - Capital_Atrasado) < R(abono - Abono_Deuda_Generada)) {
                if (cfg.CEMP_METO == "D")
                    return rechaza(&abocap, "Monto abonar no debe exceder capital vigente del préstamo " +
                                                Monto(pre_->PRE_BALA - Capital_Atrasado));
                if (pre_->PRE_TACU != "V" && Lcuot.ListCount() != 1) Abono_Excede_Capital = true;
            }
            if (abono > 0 && Lcuot.ListCount() != 1 && !pre_->Valida_AbonoPrestamo(Prestamo_Actual, cfg.CEMP_FECH))
                return;
            if (abono > 0 && Capital_Adicional > 0 && abono >= R(pre_->PRE_BALA - capital - Capital_Adicional))
                return rechaza(&abocap, "No se permite abono capital para cuotas irregulares, debe distribuirlo entre "
                                        "sus cuotas");

            // Paying the loan off.
            if (a_capital >= R(pre_->PRE_BALA) && R(Dec(Lcargo.Text())) >= R(pre_->PRE_BMDI) && Lcapi.Tag().empty()) {
                for (int32_t i = 0; i < Lcarg.ListCount(); ++i)
                    if (!Lcarg.Selected(i))
                        return rechaza(nullptr, "Para saldar el préstamo de saldar los cargos administrativos");
                if (R(Dec(Linte.Text()) + Dec(Lcomi.Text())) < R(Interes_Pendiente + Comision_Pendiente)) {
                    if (Cobro_En_Lote) {
                        Saldo_Incompleto_Lote = true;
                        return;
                    }
                    return rechaza(nullptr, "Debe de saldar los intereses pendientes antes de saldar préstamo");
                }
                if (R(Dec(Lmora.Text())) < R(Mora_Pendiente)) {
                    if (Cobro_En_Lote) {
                        Saldo_Incompleto_Lote = true;
                        return;
                    }
                    return rechaza(nullptr, "Debe de saldar toda la mora pendiente antes de saldar el préstamo");
                }
                if (!Cobro_En_Lote && !Valida_Saldo_Prestamo(cfg)) return;
            }
            if (Caja_Ajustes.SOLIREFE == 1 && Caja_Ajustes.NOBLREFE == 0 && !Cobro_En_Lote) {
                if (vb::Trim(Refreci.Text()).empty()) return rechaza(&Refreci, "Tiene que registrar la referencia");
                if (!caja_int::Es_Fecha(FECEFE[1].Text()))
                    return rechaza(&FECEFE[1], "Debe especificar la fecha de la referencia");
            }
        }

        Verificar_Dist_NoSignificativa();
        const bool recibido = Fdemo[0].Visible() || (trabajaViaSmartPhone && Panel_Cobro_Visible);
        const bool entregado = Fdemo[1].Visible() || (trabajaViaSmartPhone && Panel_Cobro_Visible);
        if (recibido) {
            if (total < R(Dec(Ltotche.Caption())) && Caja_Ajustes.DEVEFCHK == 0) {
                Tabche.Tab(0);
                return rechaza(&docche, "Total de cheque (" + Ltotche.Caption() +
                                            ") no puede ser mayor que el monto de la operación (" + Ltotope.Caption() +
                                            ")");
            }
            if (Tabche.TabEnabled(1) && total < R(Dec(Ltottar.Caption()))) {
                Tabche.Tab(1);
                return rechaza(nullptr, "Total de pago con tarjeta de crédito (" + Ltottar.Caption() +
                                            ") no puede ser mayor que el monto de la operación (" + Ltotope.Caption() +
                                            ")");
            }
            if (total > R(Dec(Ltotrec.Caption())))
                return rechaza(&idemon[0], "Monto recibido es menor que total de operación");
        } else {
            if (total > R(Dec(Ltotent.Caption())))
                return rechaza(&idemon[1], "Monto recibido es menor que total de operación");
            if (R(Dec(Montoentrega.Caption())) != total) return rechaza(nullptr, "Total operación distinto a total a entregar");
        }
        if (recibido && entregado) {
            if (trabajaViaSmartPhone) Calcula_Totales(true);
            const double devolver = Dec(Ltotdevo.Caption());
            const double pendiente = std::fabs(std::nearbyint(Modo_Ventana == 2 ? devolver : devolver - Dec(Ltotent.Caption())));
            if (pendiente >= 1 && devolver != 0) {
                Rutinas::Pone_Foco(&idemon[1]);
                if (!Cobro_En_Lote) Rutinas::Muestra_Mensaje("Tiene monto pendiente por devolver.");
                return;
            }
        }
        if (vb::UCase(vb::Trim(Tipo_Transito)) == "PR" && !recibido && entregado) {
            if (R(Dec(Ltotope.Caption()) - Dec(Ltotent.Caption())) != 0)
                return rechaza(nullptr, "Le sobra o le falta monto por entregar.");
            const double devolver = Dec(Ltotdevo.Caption());
            if (std::fabs(std::nearbyint(devolver - Dec(Ltotent.Caption()))) > 0.99 && devolver != 0)
                return rechaza(&idemon[1], "Tiene monto pendiente por devolver.");
        }
        if (vb::UCase(vb::Trim(Tipo_Transito)) != "FO") {
            if (!Prestamo_BuscaDatosTipo(static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIPO)),
                                         static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TICL))))
                return;
            if (!Valida_Efectivo_Cliente()) return;
        } else if (!ValidaControlesOperaciones("FO", total, CAJACODI, Moneda_Operacion(), &Lcuot, "CO")) {
            return;
        }
        ComprobanteFiscal_Busca(Prestamo_Actual, true);
        ok = true;
    });
    return ok;
}

bool Fcamenu::Valida_Saldo_Prestamo(TConCon& cfg) {
    const int32_t empresa = Sesion::Codigo_Empresa;
    const std::string p = N(Prestamo_Actual);
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT SUM(MONTRELA) AS MONTRELA,MAX(CA_ASIG.CODIASIG) AS CODIASIG FROM CA_ASDE INNER "
                              "JOIN CA_ASIG ON CA_ASDE.CODIASIG = CA_ASIG.CODIASIG WHERE (ESTAASIG='A' OR "
                              "ESTAASIG='P') AND CODIRELA=" + p + " AND TIPORELA='PR' ");
    if (!rs.Eof() && LVelm::Valor_Numerico(rs("MONTRELA").Value()) > 0)
        Rutinas::Muestra_Mensaje("Préstamo tiene proceso de asignación con monto " +
                                 Monto(LVelm::Valor_Numerico(rs("MONTRELA").Value())) + " pendiente por integrar(" +
                                 LVelm::Valor_Texto(rs("CODIASIG").Value(), true) + ")");
    if (Rutinas::Select_Existe("SELECT CODIPRES FROM Qprdege WHERE CODIPRES = " + p + " AND MONTSEGU > 0 ")) {
        ado::Recordset o;
        Rutinas::Acceso_Datos(o, "SELECT SUM(ISNULL(OTROCUOT, 0) - ISNULL(DOTROCUOT, 0)) AS OTROCUOT FROM PR_PRTA "
                                 "WHERE CODIPRES = " + p + " AND ESTACUOT <> 'C' ");
        const double pendiente = R(o.Eof() ? 0 : LVelm::Valor_Numerico(o("OTROCUOT").Value()));
        if (pendiente > R(Abono_Deuda_Generada + Cargo_Cuotas)) {
            Rutinas::Muestra_Mensaje("El préstamo tiene deuda generada pendiente [" + Monto(pendiente, "#,##0.00") +
                                     "], no puede cancelar el préstamo.");
            return false;
        }
    }
    if (pre_->PRE_LICR == 1 && pre_->PRE_TACU == "V") {
        return Rutinas::Confirma_Mensaje("El balance del préstamo se pondrá en cero con este movimiento. Está seguro?") &&
               Rutinas::Confirma_Mensaje("Para marcar el préstamo como cancelado debe ir a reprogramación luego de "
                                         "hacer este movimiento. Está seguro de continuar?");
    }
    if (pre_->TIP_NOCACAJA == 1) {
        Rutinas::Muestra_Mensaje("Clasificación no permite cancelar préstamo por caja");
        return false;
    }
    int64_t hoy = 0, vence = 0;
    if (pre_->TIP_NOPECAAN == 1 && loans::Serial_Fecha(cfg.CEMP_FECH, hoy) &&
        loans::Serial_Fecha(LVelm::Valor_Texto(pre_->PRE_FVEN, true), vence) && hoy < vence) {
        Rutinas::Muestra_Mensaje("Clasificación no permite cancelar préstamos vigentes por caja");
        return false;
    }
    if (pre_->TIP_NOPECADP == 1 &&
        Rutinas::Select_Existe("SELECT TOP 1 CODIEMPR FROM PR_DESE WHERE CODIEMPR =  " + N(empresa) +
                               " AND CODIPRES = " + p + " AND ESTADESE = 'P'")) {
        Rutinas::Muestra_Mensaje("Clasificación no permite cancelar préstamos con desembolsos pendientes");
        return false;
    }
    return Rutinas::Confirma_Mensaje("Se cancelará el Préstamo con este pago, verifique") &&
           Rutinas::Confirma_Mensaje("Está seguro cancelar el préstamo");
}

// The large-cash check of a collection: its cash (or, by the settings, its
// whole amount) in local currency, with the loan's holder and debtors. The
// record the check captures stays with the window for the posting.
bool Fcamenu::Valida_Efectivo_Cliente() {
    const std::string clase = vb::UCase(vb::Trim(Tipo_Transito));
    if (!(clase.empty() || clase == "CO") || Proceso_Lote) return true;
    int16_t reporta = 0, solo_efectivo = 0;
    vb::Variant tasa;
    double limite = 0;
    std::string etiqueta;
    if (!caja_->Verifica_TransaccionEfecto(Fecha_Caja, reporta, tasa, limite, solo_efectivo, etiqueta, 0)) return false;
    if (reporta != -1) return true;
    double monto = R(Dec(Ltotope.Caption()));
    if (solo_efectivo == 1)
        monto = std::max(0.0, R(monto - R(Dec(Ltotche.Caption())) - R(Dec(Ltottar.Caption())) -
                                R(Dec(Ltotdep.Caption()))));
    if (Moneda_Prestamo > 0) {
        TConCue cue;
        double tasa_moneda = 0, factor = 0;
        // A missing rate is reported by the lookup itself.
        if (!cue.Moneda_BuscaTasa(Moneda_Prestamo, Fecha_Efectiva, tasa_moneda, factor)) return false;
        monto = R(monto * factor);
    }
    double total = 0;
    int16_t marcada = 0;
    return caja_->Valida_ClienteSobrePasaMonto(pre_->PRE_CLIE, Fecha_Efectiva, monto, Codigo_Lavado, CAJACODI,
                                               solo_efectivo, limite, LVelm::Valor_Numerico(tasa), reporta,
                                               LSospecha[1].Visible() ? 1 : 0, etiqueta, 0, 0, Prestamo_Actual, 0,
                                               &Comprin[3], 0, 0, 0, 0, total, marcada);
}
