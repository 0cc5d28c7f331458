// The loans frame's OK: the first press loads the loan, the second validates
// the collection and posts it as one loan activity with the teller's cash
// movement and its journal entry, in one call of the posting procedure: a
// failure before that call leaves the loan as it was, a failure after it
// never undoes the payment.
#include <cmath>
#include <memory>
#include <string>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/prestamos/cobro_prestamo.h"
#include "cashdesk/fcamenu_prestamos_int.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/registro_sp.h"
#include "core/data/sesion.h"
#include "core/data/transaccion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "ledger/tconcue.h"
#include "ledger/cuentas_sucursal.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpge.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "loans/tconpre2_lineas.h"
#include "session/configuracion_usuario.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Dec(const std::string& t) { return Rutinas::Valor_Decimal(t, true); }
double Val(const std::string& t) { return LVelm::Valor_Numerico(vb::Variant(t)); }

// A posting of an in-transit operation that this program does not have yet.
[[noreturn]] void Sin_Transito(const std::string& que) {
    vb::Raise(5, "El registro de " + que + " en tránsito no está disponible en este programa",
              "Registra_OtrasOperaciones");
}

// The loan as the posting left it: still active and owing something. The
// record loaded with the panel predates the payment.
bool Activo_Con_Balance(int32_t prestamo) {
    return Rutinas::Select_Existe("SELECT TOP 1 CODIPRES FROM PR_PRES WHERE CODIPRES = " + N(prestamo) +
                                  " AND ESTAPRES = 'A' AND ROUND(ISNULL(BALAACTU, 0), 2) > 0");
}

}  // namespace

void Fcamenu::Registra_OtrasOperaciones() {
    Rutinas::Protege("Registra_OtrasOperaciones", [&] {
        const bool primera = trabajaViaSmartPhone ? !Panel_Cobro_Visible : !Fdesg.Visible();
        if (primera) {
            Busca_Datos_Prestamo();
            Elimina_Dist_NoSignificativa();
            return;
        }
        if (!Valida_Panta_Prestamo()) {
            Elimina_Dist_NoSignificativa();
            return;
        }
        TConCon emp;
        emp.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        const int32_t relacion = static_cast<int32_t>(Val(Relacion_Transito));
        if (relacion > 0) {
            const auto codigo = static_cast<int32_t>(vb::Int(LVelm::Valor_Subcadena(Linea_Transito, 121, 10)));
            if (!Rutinas::Select_Existe("SELECT CODIRELA FROM CA_RELA WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                        " AND CODIRELA = " + N(codigo) + " AND ESTARELA = 'A'")) {
                Rutinas::Muestra_Mensaje("La operación en tránsito no existe, verifique");
                return;
            }
        }
        if (Prestamo_Actual > 0 && relacion <= 0) {
            if (!Registra_Actividad_Prestamo()) return;
        } else {
            const std::string clase = vb::UCase(vb::Trim(Tipo_Transito));
            // Investments are not loaded from the in-transit list: their
            // activities have no table in this program.
            if (clase == "FO") Sin_Transito("recibos de inversiones");
            if (!(clase == "RE" ? Registra_Transito_ReciboVarioPrestamo() : Registra_Transito_prestamo())) return;
        }
        Presenta_Panel_Cobro(false);
        Actualiza_Desglose_Restante();
        Limpia_Campos_Prestamo();
        Recalcula_Efectivo_Caja();
        Regresa_UsuarioAnterior();
        Limpia_Promocion();
    });
}

bool Fcamenu::RecTrans_ExistenAnteriores(int32_t prestamo, const std::string& tipo, int32_t relacion) {
    if (Cobro_En_Lote) return true;
    bool ok = false;
    Rutinas::Protege("RecTrans_ExistenAnteriores", [&] {
        const std::string clase = vb::Trim(tipo);
        // Collections and pay-outs of one loan wait for each other.
        const std::string clases = clase == "CO" || clase == "PR"
                                       ? "(TIPOTRAN = 'CO' OR TIPOTRAN = 'PR')"
                                       : "(TIPOTRAN = '" + Rutinas::Duplica_Comillas(clase) + "')";
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 GE_SUCU.DESCSUCU FROM CA_RELA INNER JOIN GE_SUCU ON CA_RELA.CODISUCU = "
                                  "GE_SUCU.CODISUCU WHERE CA_RELA.ESTARELA = 'A' AND CODIREGI = " + N(prestamo) +
                                  " AND " + clases + (relacion > 0 ? " AND CODIRELA < " + N(relacion) : "") +
                                  " ORDER BY CODIRELA");
        if (!rs.Eof()) {
            Rutinas::Muestra_Mensaje("Existen transacciones en tránsito pendientes para este préstamo en la sucursal " +
                                     LVelm::Valor_Texto(rs("DESCSUCU").Value(), true));
            return;
        }
        ok = true;
    });
    return ok;
}

bool Fcamenu::Valida_Coneccion_Tabla(int32_t prestamo) {
    bool ok = false;
    Rutinas::Protege("Valida_Coneccion_Tabla", [&] {
        if (!Tabla_Cuotas || !Tabla_Cuotas->ActiveConnection().IsNothing()) {
            ok = true;
            return;
        }
        auto rs = std::make_unique<ado::Recordset>();
        Rutinas::Acceso_Datos(*rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) + " ORDER BY SECUPAGO ");
        if (rs->Eof()) {
            Rutinas::Muestra_Mensaje("No se pudo cargar la tabla del préstamo");
            return;
        }
        Tabla_Cuotas = std::move(rs);
        ok = true;
    });
    return ok;
}

bool Fcamenu::Caso_Abono_Capital(int32_t& prestamo, const std::string& pregunta, std::string& texto) {
    bool ok = false;
    Rutinas::Protege("Caso_Abono_Capital", [&] {
        const double monto = R(Dec(abocap.Text()));
        const int32_t solicitud = Busca_Solicitud("PRAB", "CODIPRES", prestamo);
        if (solicitud > 0) {
            double autorizado = 0;
            int32_t cuotas = 0;
            std::string origen;
            const std::string estado =
                caja_->SoliTran_BuscaEstado(Sesion::Codigo_Empresa, solicitud, autorizado, cuotas, origen);
            if (estado == "N") {
                // Nobody answers in an unattended run: the question's default (No) keeps
                // the request waiting for the supervisor.
                if (Rutinas::Confirma_Mensaje("Esperando autorización, Desea cancelar la autorización?", false,
                                        Sesion::Proceso_Automatico || Sesion::Corrida_Importacion, false) &&
                    !caja_->SoliTran_CancelaUsuario(solicitud, false))
                    Rutinas::Muestra_Mensaje("No se pudo cancelar la solicitud de autorización de tránsito");
            } else if (estado == "C") {
                Rutinas::Muestra_Mensaje("La solicitud fue rechazada");
                caja_->SoliTran_CancelaUsuario(solicitud, true);
            } else if (estado == "A") {
                if (autorizado > monto)
                    Rutinas::Muestra_Mensaje("Se le autorizó a abonar al capital al menos " +
                                             vb::Format(vb::Variant(autorizado), "#,###,##0.00"));
                else
                    ok = true;
            }
            return;
        }
        if (!Rutinas::Confirma_Mensaje(pregunta, true)) return;
        int32_t codigo = 0, certificado = 0;
        if (!caja_->SoliTran_Solicita(Sesion::Codigo_Empresa, codigo, Sesion::Codigo_Sucursal, 0, prestamo, 0, "PRAB",
                                      texto, monto, Sesion::Codigo_Usuario, 1, certificado, 0))
            Rutinas::Muestra_Mensaje("Error al pedir autorización");
    });
    return ok;
}

bool Fcamenu::Valida_Registro_Prestamo(int16_t& sin_comprobante) {
    bool ok = false;
    Rutinas::Protege("Valida_Registro_Prestamo", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        auto rechaza = [&](forms::Control* foco, const std::string& m) {
            if (foco) Rutinas::Pone_Foco(foco);
            Rutinas::Muestra_Mensaje(m);
        };
        const double acumulado = R(Cargo_Cuotas + Monto_Cargos_Lista);
        if (acumulado > Dec(Lcargo.Text()))
            return rechaza(nullptr, "El monto del cargo no debe ser menor que el monto de cargo acumulado: " +
                                        vb::Format(vb::Variant(acumulado), "#,##0.00"));
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        Cuenta_Impuesto = vb::Variant(vb::Null);
        if (cfg.CEMP_IMIN == 1 && R(Dec(Linte.Text()) + Dec(Lcomi.Text())) > 0) {
            TConPge pge;
            TConPge::Producto prod;
            if (!pge.Tipo_Prestamo_Busca(empresa, static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIPR)), prod))
                return rechaza(nullptr, "No se pudo buscar información del tipo de préstamo.");
            if (LVelm::Valor_Numerico(prod.CUENIMIN) <= 0)
                return rechaza(&Linte, "No se ha definido cuenta contable para los impuestos de los intereses en el "
                                       "tipo de préstamo.");
            TConCue cue;
            if (!cue.Cuenta_Busca(empresa, prod.CUENIMIN))
                return rechaza(&Linte, "La cuenta contable para impuestos de interese es incorrecta, verifique en "
                                       "tipo de préstamos.");
            Cuenta_Impuesto = Sesion::Cuentas_Por_Sucursal
                                  ? LVelm::Cuenta_Sucursal(empresa, prod.CUENIMIN, vb::Variant(pre_->PRE_SUCU))
                                  : prod.CUENIMIN;
        }
        sin_comprobante = 0;
        if (!Cobro_En_Lote) {
            int16_t prescure = 0;
            Permiso_Usuario(prescure);
            bool con_reversion = false;
            if (!Actividad_ValidaReversionCuota(Prestamo_Actual, cfg.CEMP_NCFR, prescure, con_reversion)) return;
            if (con_reversion) sin_comprobante = 1;
        }
        if (Operacion_Prestamo == "CO" &&
            ((!trabajaViaSmartPhone && !COMPFISC.Visible()) || (trabajaViaSmartPhone && vb::Trim(COMPFISC.Text()).empty())))
            sin_comprobante = 1;
        if (!Valida_Coneccion_Tabla(Prestamo_Actual))
            return rechaza(nullptr, "No se pudo cargar la tabla de préstamos");
        if (sin_comprobante == 0 && !ComprobanteFiscal_Valida(Prestamo_Actual)) return;
        Total_Operacion = Dec(Ltotope.Caption());
        if (!Valida_Cargo(pre_->PRE_SUCU)) return;
        if (pre_->Prestamo_CambioContadorActu(empresa, Prestamo_Actual, Contador_Prestamo))
            return rechaza(nullptr, "Hay actividades y/o cambios en el préstamos, Verifique.");
        if (!RecTrans_ExistenAnteriores(Prestamo_Actual, "CO", 0)) return;
        const double abono = R(Dec(abocap.Text()));
        if (abono > 0) {
            double requerido = 0;
            if (!pre_->Valida_Abono_Capital(*pre_, Lcuot, Prestamo_Actual, abono, requerido)) {
                int32_t p = Prestamo_Actual;
                std::string texto, pregunta;
                if (requerido <= 0) {
                    pregunta = "La clasificación de préstamo no permite abono a capital. ¿Desea Pedir Autorización?";
                    texto = "Permitir abono a capital de préstamo que su clasificacón no permite abono a capital.  [" +
                            cfg.CEMP_FECH + "]";
                } else {
                    const std::string m = vb::Format(vb::Variant(requerido), "#,###,##0.00");
                    pregunta = "El abono al capital debe cubrir el monto de capital de " + N(pre_->TIP_CUAB) +
                               " cuotas por un total de: " + m + " ¿Desea pedir autorización para poder abonar menor monto?";
                    texto = "Permitir abonar a capital menor a lo que le corresponde a la clasificación. " + m + "  [" +
                            cfg.CEMP_FECH + "]";
                }
                if (!Caso_Abono_Capital(p, pregunta, texto)) return;
            }
        }
        if (cfg.CEMP_CAGAPO >= 1) {
            TConPre2 p2;
            if (p2.Prestamo_TieneGarantiasVencidas(Prestamo_Actual, cfg.CEMP_FECH))
                return rechaza(nullptr, "No se puede realizar un cobro a un préstamo que tiene al menos una póliza de "
                                        "garantía vencida.");
        }
        ok = true;
    });
    return ok;
}

bool Fcamenu::Actividad_ValidaReversionCuota(int32_t prestamo, int16_t CEMP_NCFR, int16_t PRESCURE,
                                             bool& con_reversion) {
    con_reversion = false;
    if (CEMP_NCFR == 0) return true;
    bool ok = false;
    Rutinas::Protege("Tiene_ReversionCuota", [&] {
        std::string con, sin;
        int32_t ultima = 0;
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            if (!Lcuot.Selected(i)) continue;
            const std::string l = Lcuot.List(i);
            const auto codigo = static_cast<int32_t>(LVelm::Valor_Subcadena(l, 101, 10));
            const std::string numero = vb::Trim(LVelm::Subcadena(l, 1, 3));
            if (Rutinas::Select_Existe("SELECT TOP 1 CODIACTI FROM Qprcurv WHERE CODIPRES = " + N(prestamo) +
                                       " AND CODICUOT = " + N(codigo))) {
                con += (con.empty() ? "" : ", ") + numero;
                ultima = codigo;
            } else {
                sin += (sin.empty() ? "" : ", ") + numero;
            }
        }
        bool mezcla = !con.empty() && !sin.empty();
        if (mezcla && !Rutinas::Select_Existe("SELECT TOP 1 CODICUOT FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) +
                                              " AND CODICUOT > " + N(ultima) + " AND CAPICUOT > DCAPICUOT"))
            mezcla = false;
        if (!mezcla) {
            con_reversion = !con.empty();
            ok = true;
        } else if (PRESCURE == 1) {
            if (!Rutinas::Confirma_Mensaje("Se está tratando de cobrar cuotas que tienen reversión mezclada a cuotas sin "
                                           "reversión. Desa continuar?\n\nCuota con reversión: " + con +
                                           "\nCuota sin reversión: " + sin))
                return;
            con_reversion = true;
            ok = true;
        } else {
            Rutinas::Muestra_Mensaje("Debe cobrar primero las cuotas que tienen reversión.\nCuota con reversión: " + con);
        }
    });
    return ok;
}

bool Fcamenu::Registra_Actividad_Prestamo() {
    bool ok = false;
    Rutinas::Protege("Registra_Actividad_Prestamo", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const int32_t maquina = Numero_Multimoneda;
        ado::Connection& con = TDatCon::ConDat();
        for (const char* t : {"TPRASIE", "TPRDEVX", "TPRDEVA"})
            con.Execute(std::string("DELETE FROM ") + t + " WHERE NUMEMAQU = " + N(maquina));
        int16_t sin_comprobante = 0;
        if (!Valida_Registro_Prestamo(sin_comprobante)) return;
        ComprobanteFiscal_Busca(Prestamo_Actual, true);

        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores valores;
        cous.Usuario_Conf_Busca(empresa, Sesion::Codigo_Usuario, valores);
        bool reprograma = false;
        if (!Cobro_En_Lote) {
            if (!Rutinas::Confirma_Mensaje("Se procederá a registrar recibo de préstamo por un monto de " +
                                               Ltotope.Caption(),
                                           true)) {
                Elimina_Dist_NoSignificativa();
                return;
            }
            reprograma = cous.COUS_PRAC_PEREPCUO == 1 && cous.COUS_PRAC_DEREPCUO == 1;
        }
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        const std::string fecha = Fecha_Caja.empty() ? cfg.CEMP_FECH : Fecha_Caja;
        int64_t hoy = 0, vence = 0;
        const bool vencido = loans::Serial_Fecha(cfg.CEMP_FECH, hoy) &&
                             loans::Serial_Fecha(LVelm::Valor_Texto(pre_->PRE_FVEN, true), vence) && vence <= hoy;
        if (vencido || pre_->PRE_TACU == "V" || pre_->PRE_TACU == "I" || Val(Relacion_Transito) > 0) reprograma = false;
        const int32_t cuotas_antes = reprograma ? pre_->Prestamo_CantidadCuotasTabla(Prestamo_Actual) : 0;

        double impuesto = 0;
        const double balance = pre_->PRE_BALA;
        double efectivo = R(Dec(Ltota[0].Caption())) - R(Dec(Ltota[1].Caption()));
        if (!Fdemo[1].Visible() && !(trabajaViaSmartPhone && Panel_Cobro_Visible)) efectivo = R(Dec(Ltota[1].Caption()));
        Lcuen.Clear();
        Lsucu.Clear();
        double dis_capital = 0, dis_otro = 0;
        const double dege = Abono_Deuda_Generada;
        if (Abono_Excede_Capital) {
            abocap.Tag("-1");
            Lcapi.Text(vb::Format(vb::Variant(R(Dec(Lcapi.Text()) + Dec(abocap.Text()) - dege)), "0.00"));
            abocap.Text("");
            abocap.Tag("");
        }
        // A credit line's capital other than what the chosen instalments owe
        // is paid as extra capital, not laid over the instalments.
        if (pre_->PRE_LICR == 1 && !vb::Trim(Lcapi.Text()).empty() && vb::Trim(abocap.Text()).empty() &&
            R(Dec(Lcapi.Text())) != R(Total_Capital)) {
            abocap.Tag("-1");
            abocap.Text(Lcapi.Text());
            Lcapi.Text("");
            abocap.Tag("");
        }
        // The prepayment split is not taken again here: the panel's last split
        // already took an instalment paid wholly ahead out of the selection, so
        // a new split over it would drop the prepayment the teller confirmed and
        // counted the cash for.
        Lcuot3.Clear();
        Rutinas::Copia_Lista(Lcuot, Lcuot3, 1);
        const double mora_neta = R(Dec(Lmora.Text()) - Descuento_Mora);
        const double capital = Dec(Lcapi.Text()), abono = Dec(abocap.Text());

        double factor = 1;
        if (Moneda_Prestamo != 0) {
            TConCue cue;
            double tasa = 0, calc = 0;
            if (cue.Moneda_BuscaTasa(Moneda_Prestamo, fecha, tasa, calc) && tasa > 0) factor = tasa;
        }
        // The arrears split of capital and interest, from the receipt's lines
        // under "P" or from the application under the accrual methods.
        double capven = 0, capmor = 0, intven = 0, intmor = 0;
        const bool por_aplicacion = !(pre_->PRE_CAST != 0 || cfg.CEMP_METO == "P");
        if (!por_aplicacion) {
            TConPre2 p2;
            double seguro = Dec(Lsegu.Caption()), prog = 0, no_cod = 0;
            bool nc = false, reneg = false;
            // Interest and commission net of their discounts, as the late
            // charge: the cash side carries the collection less every discount.
            const vb::Variant r = p2.Busca_Cuentas(empresa, Prestamo_Actual, fecha, *pre_, cfg, Lcuen, Lsucu, mora_neta,
                                                   R(Dec(Linte.Text()) - Descuento_Interes),
                                                   R(Dec(Lcomi.Text()) - Descuento_Comision), R(capital + abono - dege),
                                                   pre_->PRE_SUCU, capven, capmor, intven, intmor, Cargo_Cuotas,
                                                   Cuenta_Impuesto, impuesto, "CO", &Lcuot, seguro, dis_capital,
                                                   dis_otro, prog, nc, no_cod, false, reneg, factor);
            if (r.IsEmpty()) Rutinas::Muestra_Mensaje("No se pudo buscar las cuentas");
        }
        Cargo_Redondeo = std::max(0.0, R(Dec(Lcargo.Text()) - Cargo_Cuotas - Monto_Cargos_Lista));

        TConPre2& a = Actividad();
        a.Actividad_Limpia();
        a.ACT_SUCU = vb::Variant(Sesion::Codigo_Sucursal);
        a.ACT_FECH = vb::Variant(fecha);
        a.ACT_FEFE = vb::Variant(Fecha_Cuota_Actual.empty() ? Fecha_Efectiva : Fecha_Cuota_Actual);
        a.ACT_PRES = vb::Variant(Prestamo_Actual);
        a.ACT_TIPO = "CO";
        a.ACT_DECR = R(capital);
        a.ACT_OTRO = R(Cargo_Cuotas + dege);
        a.ACT_DEGE = R(dege);
        a.ACT_INTE = R(Dec(Linte.Text()) - Descuento_Interes);
        a.ACT_COMI = R(Dec(Lcomi.Text()) - Descuento_Comision);
        a.ACT_SEGU = R(Dec(Lsegu.Caption()) - Descuento_Seguro);
        a.ACT_MORA = mora_neta;
        a.ACT_IMPU = R(impuesto);
        a.ACT_CARG = R(Monto_Cargos_Lista + Cargo_Redondeo);
        a.ACT_BARE = R(pre_->PRE_BALA - R(capital) - abono - dege);
        a.ACT_INPE = a.ACT_BARE == 0 ? 0
                                     : vb::Val(vb::Format(vb::Variant(Interes_Pendiente + Comision_Pendiente -
                                                                      a.ACT_INTE - a.ACT_COMI),
                                                          "0.00#"));
        a.ACT_MOPE = a.ACT_BARE == 0 ? 0 : vb::Val(vb::Format(vb::Variant(Mora_Pendiente - a.ACT_MORA), "0.00#"));
        a.ACT_ESTA = "A";
        a.ACT_USUA = vb::Variant(Sesion::Codigo_Usuario);
        a.ACT_ACCO = 0;
        a.ACT_ANRE = Usa_Anticipo ? Anticipo_Recibido : 0;
        a.ACT_ANCO = Usa_Anticipo ? Anticipo_Usado : 0;
        a.ACT_DESC = R(Descuento_Interes + Descuento_Comision + Descuento_Seguro + Descuento_Mora);
        if (Notas.Text() != Notas.Tag()) a.ACT_CONC = vb::Left(Notas.Text(), 3000);

        // The distribution changes the rows in memory only; the posting writes them.
        Tabla_Cuotas->ActiveConnection(ado::Connection());
        Lotcu.Clear();
        const TConCon distribucion = cobro_int::Reglas_Cobro(*this, cfg);
        if (cfg.CEMP_METO == "D") {
            TConPre2 p2;
            if (!p2.Devengo_Prepara_Linea_Actividad(Prestamo_Actual, maquina, cfg.CEMP_FECH, cfg.CEMP_MDEV, "CO", false,
                                                    cfg.CEMP_METO_SUS_CAP, 0)) {
                Rutinas::Muestra_Mensaje("No se pudo insertar la información del devengo antes del cobro");
                return;
            }
        }
        TConPre2::Cobro_Tabla c;
        cobro_int::Llena_Cobro_Tabla(*this, c, capital, dege, fecha);
        c.NUMEMAQU = maquina;
        // The application books what it lays on each instalment: under the
        // accrual methods every component by its age and accrual; under "P"
        // (and for a written-off loan), whose other lines were built above,
        // only the insurance and the other charges of the instalments.
        c.Lcuen = &Lcuen;
        c.Lsucu = &Lsucu;
        c.Lotcu = &Lotcu;
        c.factor = factor;
        c.DIS_CAPVEN = capven;
        c.DIS_CAPMOR = capmor;
        c.DIS_INTVEN = intven;
        c.DIS_INTMOR = intmor;
        a.Actividad_TablaActual(empresa, *Tabla_Cuotas, Lcuot, Ldeta, *pre_, distribucion, "CO", c, &Lcuot2);
        // The second group's interest goes to its own field, not over the
        // capital of that group.
        a.ACT_CAVE = c.DIS_CAPVEN;
        a.ACT_CAMO = c.DIS_CAPMOR;
        a.ACT_INVE = c.DIS_INTVEN;
        a.ACT_INMO = c.DIS_INTMOR;
        a.ACT_SADM = c.SEGA_ACTI;

        const bool saldo = R(capital + abono - dege) >= R(balance);
        int32_t cuotas_diferido = 0;
        {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, saldo ? "SELECT COUNT(CODICUOT) AS CUOTAS FROM PR_PRTA WHERE TIPOCUOT = 'P' AND "
                                              "ESTACUOT IN ('A', 'B') AND CODIPRES = " + N(Prestamo_Actual)
                                            : "SELECT COUNT(CODICUOT) AS CUOTAS FROM PR_PRTA WHERE TIPOCUOT = 'P' AND "
                                              "CODIPRES = " + N(Prestamo_Actual));
            if (!rs.Eof()) cuotas_diferido = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CUOTAS").Value()));
        }
        if (Notas.Text() == Notas.Tag()) Notas.Text("");
        a.DES_NOTA = vb::Left(vb::Left(Notas.Text(), 250) + (vb::Trim(Notas.Text()).empty() ? "" : " - ") +
                                  Refreci.Text(),
                              250);
        a.ACT_NCUO = static_cast<int16_t>(vb::Val(vb::Right(c.abon, 4)));
        caja_prestamos::Cobro_Prestamo cobro;
        cobro.partes.capital = capital;
        cobro.partes.interes = Dec(Linte.Text());
        cobro.partes.comision = Dec(Lcomi.Text());
        cobro.partes.seguro = Dec(Lsegu.Caption());
        cobro.partes.mora = Dec(Lmora.Text());
        cobro.partes.cargo = Dec(Lcargo.Text());
        cobro.partes.deuda_generada = dege;
        cobro.partes.anticipo = Usa_Anticipo ? Anticipo_Recibido : 0;
        const int16_t cobrado = cobro.Realiza_Cobro();
        const int16_t nota_cambiada = vb::Trim(Notas.Text()) != vb::Trim(Notas.Tag()) ? 1 : 0;
        const int16_t sospechosa = (LSospecha[1].Visible() || Transaccion_Sospechosa) ? 1 : 0;

        if (Sesion::Tipo_Sistema == 1 && pre_->PRE_INTB > 0) {
            double borig = 0;
            if (R(pre_->Prestamo_BalanceBase(empresa, Prestamo_Actual,
                                             static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_CERT)), borig)) !=
                R(Balance_Base)) {
                Rutinas::Muestra_Mensaje("Hay cambios en el balance base del préstamo, Verifique.");
                return;
            }
        }
        if (Lcuot.Enabled() && !Cuotas_Sucesivas_Valida()) {
            Sesion::Procedimiento_Actual = "Registra_OtrasOperaciones";
            Rutinas::Registra_Log_Error(1, "Error de cuotas no sucesivas en caja");
            Rutinas::Muestra_Mensaje("Debe seleccionar cuotas sucesivas");
            return;
        }
        if (pre_->PRE_CAST == 0 && cobrado == 1 && cfg.CEMP_METO == "D") {
            TConPre2 p2;
            const double capital_pagado = a.ACT_DECR;
            const double vigente = R(capital_pagado - c.DIS_CAPVEN - c.DIS_CAPMOR);
            const double anticipado = R(abono - dege);
            if (c.PRE_SUSP_CAP || (c.DIAS_EN_ATRASO > 30 && cfg.CEMP_METO_SUS_CAP == "S"))
                p2.Reposicion_Capital(empresa, Prestamo_Actual, *pre_, cfg, Lcuen, fecha, Lsucu, vigente, 0,
                                      anticipado, capital_pagado, maquina, &Ldeta, c.DIAS_EN_ATRASO, factor);
            p2.Reposicion_InteresesFlexibilizados(empresa, Prestamo_Actual, *pre_, cfg, Lcuen, fecha, Lsucu,
                                                  capital_pagado, maquina, &Ldeta, factor);
            if (c.PRE_SUSP_INT)
                p2.Reposicion_Intereses(empresa, Prestamo_Actual, *pre_, cfg, Lcuen, fecha, Lsucu, vigente, 0,
                                        anticipado, capital_pagado, maquina, &Ldeta, factor);
        }
        if (Cheques_Sin_Detalle) Genera_Lineas_Cheque();
        int32_t sucursal = pre_->PRE_SUCU;
        if (!Genera_Asientos_Contables(maquina, sucursal, cuotas_diferido)) return;
        if (pre_->Prestamo_CambioContadorActu(empresa, Prestamo_Actual, Contador_Prestamo)) {
            Rutinas::Muestra_Mensaje("Hay actividades y/o cambios en el préstamos, Verifique.");
            return;
        }

        PuertoCaja_Evento();
        TConPre2::Caja_Posteo& caja = cobro.caja;
        caja.RealizaCobro = cobrado;
        caja.AbonoCapital = Dec(abocap.Text());
        caja.AsignaNota = nota_cambiada;
        caja.montoCargo = Dec(Lcargo.Text());
        caja.CAJACODI = CAJACODI;
        caja.TransaccionSospechosa = sospechosa;
        caja.CODICAJE = Codigo_Cajero;
        caja.NUMECUAD = Numero_Cuadre;
        caja.MONTOEFEC = efectivo;
        caja.Totalcheques = Dec(Ltotche.Caption());
        caja.TotalTarjetas = Dec(Ltottar.Caption());
        caja.CAJACUFO = Busca_Cuenta_Caja(Moneda_Prestamo);
        caja.CODILAVA = Codigo_Lavado;
        caja.LASTCUOT = c.LASTCUOT;
        caja.OrigenTransaccion = "ACTIVIDADES CAJA";
        caja.Totaldepositos = Dec(Ltotdep.Caption());
        // The movement of a loan in another currency carries the rate it was taken at.
        if (Moneda_Prestamo != 0) caja.TasaEquivalenteCaja = vb::Variant(factor);
        cobro.empresa = empresa;
        cobro.lote = maquina;
        cobro.contador = Contador_Prestamo;
        cobro.tasa_impuesto = impuesto > 0 ? cfg.CEMP_TAIM : 0;
        cobro.sin_comprobante = sin_comprobante != 0;
        cobro.sospechosa = sospechosa;
        cobro.dis_capital = dis_capital;
        cobro.dis_otro = dis_otro;
        cobro.distribucion = Lineas_Cobro::Distribucion(Lcarg, Ldeta);
        cobro.desglose = Lineas_Cobro::Desglose(Lmone[0], Lmone[1], Lcheq, Ltarj, &Ldepo);
        // A payment that may release the loan's pledged accounts posts in one
        // transaction with the release: its entry already moves the pledge
        // accounts, so the pledge records move with it or not at all.
        std::unique_ptr<Rutinas::Transaccion> con_garantias;
        std::unique_ptr<Rutinas::En_Transaccion_Del_Llamador> compartida;
        if (Sesion::Tipo_Sistema == 1 &&
            Rutinas::Select_Existe("SELECT TOP 1 CODIPRES FROM PR_ASOC WHERE CODIPRES = " + N(Prestamo_Actual))) {
            con_garantias = std::make_unique<Rutinas::Transaccion>(con);
            compartida = std::make_unique<Rutinas::En_Transaccion_Del_Llamador>();
        }
        caja_prestamos::Resultado_Cobro posteo;
        if (!cobro.Registra(a, posteo)) {
            Rutinas::Muestra_Mensaje("No se pudo registrar la actividad del préstamo");
            return;
        }
        const int32_t actividad = posteo.actividad;
        Actividad_Posteada = actividad;
        Recibo_Prestamo = caja.NUM_REC;
        if (!Despues_Del_Registro(actividad, caja.CodigoMovCaja, caja.CodigoAbono, caja.CODITRAN, caja.LASTCUOT,
                                  cuotas_diferido)) {
            Actividad_Posteada = 0;
            Rutinas::Muestra_Mensaje("No se pudo registrar la actividad del préstamo");
            return;
        }
        compartida.reset();
        if (con_garantias) con_garantias->Commit();
        // Posted: what follows never undoes the payment.
        Actualiza_Autorizaciones(0, Prestamo_Actual, 0, 0);
        Concluye_Registro(actividad, caja.CODITRAN, efectivo, reprograma, cuotas_antes, sin_comprobante != 0);
        ok = true;
    });
    return ok;
}

bool Fcamenu::Despues_Del_Registro(int32_t actividad, int32_t movimiento, int32_t abono_codigo, int32_t transaccion,
                                   int32_t ultima, int32_t cuotas_diferido) {
    const int32_t empresa = Sesion::Codigo_Empresa;
    const int32_t maquina = Numero_Multimoneda;
    TConCon cfg;
    int32_t e = empresa;
    cfg.Config_Emp_Busca(e);
    caja_->CA_CODMOV = movimiento;
    Rutinas::Protege("Registra_Actividad_Prestamo", [&] {
        TDatCon::ConDat().Execute("           DECLARE @CAJAMOVI INT, @CMOVORIG INT \r\n  SET @CAJAMOVI =" +
                                  N(movimiento) + "; SET @CMOVORIG=" + N(maquina) +
                                  " * - 1\r\n  UPDATE CA_CMOV SET CMOVORIG = @CAJAMOVI WHERE CMOVORIG =@CMOVORIG ");
    });
    const double capital_extra = R(Dec(abocap.Text()) - Abono_Deuda_Generada);
    if (capital_extra > 0) {
        AbonoCapital_RegeneraTabla(capital_extra, ultima, abono_codigo);
        Rutinas::Protege("Registra_Actividad_Prestamo", [&] {
            const int32_t ahora = pre_->Prestamo_CantidadCuotasTabla(Prestamo_Actual);
            const int32_t diferencia = ahora - cuotas_diferido;
            if (ahora <= 0 || diferencia <= 0) return;
            if (pre_->Prestamo_EditaAsientoContableDIFERIDO(diferencia, actividad, Prestamo_Actual, maquina,
                                                            Ldeta2[0], Ldecu[0], Ldecu[1], Ldato[0], Ldato[1],
                                                            LctaSucursales[0], LctaSucursales[1], cfg.CEMP_FECH, 0) &&
                !pre_->Prestamo_IngresoDiferido(2, Prestamo_Actual, 0, 0, maquina, cfg.CEMP_FECH, transaccion, 0))
                Rutinas::Muestra_Mensaje("No se registrar detalle diferido.");
        });
    } else if ((Sesion::Tipo_Sistema == 1 && pre_->PRE_INTB > 0) ||
               (pre_->PRE_TACU == "T" && pre_->PRE_RAST == 1 && Numero_Cuota(ultima) < Cantidad_Cuotas_Prestamo())) {
        Rutinas::Protege("Registra_Actividad_Prestamo", [&] {
            TConPre2 p2;
            TConPre2::Regenera_Opciones o;
            o.LASTCUOT = ultima;
            o.TIPACT = "CO";
            o.FREGTAB = cfg.CEMP_FECH;
            p2.ReGenera_Tabla(empresa, Prestamo_Actual, Ldeta, *pre_, cfg, o);
        });
    }
    return Sesion::Tipo_Sistema != 1 || Libera_Garantizados(actividad);
}

void Fcamenu::Concluye_Registro(int32_t actividad, int32_t transaccion, double efectivo, bool reprograma,
                                int32_t cuotas_antes, bool sin_comprobante) {
    const int32_t empresa = Sesion::Codigo_Empresa;
    TConCon cfg;
    int32_t e = empresa;
    cfg.Config_Emp_Busca(e);
    const double capital_extra = R(Dec(abocap.Text()) - Abono_Deuda_Generada);
    Codigo_Transaccion = transaccion;
    if (Cobro_En_Lote) Actividad_Registrada = actividad;
    // The loan's own procedure already linked the large-cash record to the
    // movement; here only its receipt document and report form are made (a
    // batch without printed receipts makes no document).
    Genera_Documento_Movimiento(efectivo, true);
    if (!Cobro_En_Lote && CAJ_IMDE == 1 &&
        !(vb::Trim(Recibo_Detalle_Recibido).empty() && vb::Trim(Recibo_Detalle_Entregado).empty()))
        Movimiento_Desglose = Caja().CA_CODMOV;
    Cobro_Registrado = true;
    if (!Cobro_En_Lote || Imprime_Recibos_Lote) Genera_Recibo_Prestamo(actividad);
    if (!Cobro_En_Lote) {
        if (!sin_comprobante && Config_Empresa_Fiscal() && COMPFISC.Tag() == "*") {
            Rutinas::Protege("Registra_Actividad_Prestamo", [&] {
                TConCon f;
                std::string fecha;
                bool silencioso = false;
                f.Config_Fiscal_Aviso_Tope(empresa, f, pre_->PRE_SUCU, "", 0, Prestamo_Actual, actividad,
                                           transaccion, fecha, silencioso);
            });
        }
    }
    if (capital_extra > 0 && reprograma && Activo_Con_Balance(Prestamo_Actual)) {
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores v;
        cous.Usuario_Conf_Busca(empresa, Sesion::Codigo_Usuario, v);
        const int32_t ahora = pre_->Prestamo_CantidadCuotasTabla(Prestamo_Actual);
        const bool cuotas_bajaron = ahora < cuotas_antes || cous.COUS_PRAC_REPRSIEM == 1;
        const bool atraso_ok = cous.COUS_PRAC_RECUDIAT <= 0 ||
                               pre_->Prestamo_DeterminaMayorAtraso(Prestamo_Actual, cfg.CEMP_FECH) <
                                   cous.COUS_PRAC_RECUDIAT;
        if (cuotas_bajaron && atraso_ok) Reprograma_Prestamo(Prestamo_Actual);
    }
    Promocion_Aplica(actividad);
}

bool Fcamenu::Reprograma_Prestamo(int32_t prestamo) {
    Configuracion_Usuario cous;
    Configuracion_Usuario::Valores v;
    cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, v);
    if (cous.COUS_PRAC_PEREPCUO != 1) {
        Rutinas::Muestra_Mensaje("El usuario no tiene permisos para reprogramar el préstamo por esta opción.");
        return false;
    }
    if (prestamo <= 0) return false;
    bool ok = false;
    Rutinas::Protege("Reprograma_Prestamo", [&] {
        forms::DoEvents();
        auto w = forms::Create("Fprpres_cacu");
        w->Member("CODIPRES", vb::Variant(prestamo));
        w->Show(forms::vbModal);
        ok = w->HasMember("Ok") && w->Member("Ok").ToBool();
        if (w->IsLoaded()) forms::Unload(*w);
    });
    return ok;
}

void Fcamenu::AbonoCapital_RegeneraTabla(double, int32_t ultima, int32_t actividad) {
    Rutinas::Protege("Abono_Capital", [&] {
        Ldeta.Clear();
        TConCon cfg;
        int32_t e = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(e);
        TConPre2 p2;
        TConPre2::Regenera_Opciones o;
        o.LASTCUOT = ultima;
        o.NoPres = true;
        o.TIPACT = "NC";
        o.FREGTAB = cfg.CEMP_FECH;
        o.Verifica_DeudaGenerada = true;
        o.TIENE_DEUDAGENERADA = R(Abono_Deuda_Generada) > 0;
        p2.ReGenera_Tabla(Sesion::Codigo_Empresa, Prestamo_Actual, Ldeta, *pre_, cfg, o);
        TConPre2 recibo;
        if (!recibo.Actividad_ReciboGenera(Sesion::Codigo_Empresa, actividad,
                                           Fecha_Caja.empty() ? cfg.CEMP_FECH : Fecha_Caja, Numero_Multimoneda))
            Rutinas::Muestra_Mensaje("No se pudo generar recibo");
    });
}

// The printable receipt of the collection just posted, built from what was
// stored; the print timer prints it. A receipt that cannot be built leaves
// the payment posted.
void Fcamenu::Genera_Recibo_Prestamo(int32_t actividad) {
    TConCon cfg;
    int32_t e = Sesion::Codigo_Empresa;
    cfg.Config_Emp_Busca(e);
    double pendiente = Interes_Pendiente + Comision_Pendiente;
    int32_t recibo = Recibo_Prestamo, caracteristica = 0;
    std::string tipo;
    double distribuido = Usa_Anticipo && Anticipo_Recibido > 0 ? Anticipo_Recibido : 0;
    TConPre2 p2;
    if (!p2.Actividad_ReciboGenera(Sesion::Codigo_Empresa, actividad, Fecha_Caja.empty() ? cfg.CEMP_FECH : Fecha_Caja,
                                   Numero_Multimoneda, pendiente, recibo, tipo, Recibo_Detalle_Recibido,
                                   Recibo_Detalle_Entregado, Recibo_Total_Recibido, Recibo_Total_Entregado, 0,
                                   caracteristica, distribuido, Dec(txtAnticipo[1].Text()))) {
        Rutinas::Muestra_Mensaje("No se pudo los datos del recibo para la impresión");
        return;
    }
    Recibo_Prestamo = recibo;
    Timpre.Enabled(true);
}

// The extra capital of the panel posted on its own, as a capital credit note
// on the instalment the working date falls in; then the table is rebuilt.
void Fcamenu::Abono_Capital(int32_t& ultima, int32_t& relacionada, bool sin_comprobante) {
    Rutinas::Protege("Abono_Capital", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const int32_t maquina = Numero_Multimoneda;
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        const std::string fecha = Fecha_Caja.empty() ? cfg.CEMP_FECH : Fecha_Caja;
        const double capital = R(Dec(abocap.Text()) - Abono_Deuda_Generada);

        TConPre2& a = Actividad();
        const std::string origen = a.ACT_TIOR;
        const double balance = a.ACT_BARE;
        a.Actividad_Limpia();
        int32_t actividad = 0;
        a.ACT_TIOR = origen;
        a.ACT_BARE = balance;
        a.ACT_SUCU = vb::Variant(Sesion::Codigo_Sucursal);
        a.ACT_FECH = vb::Variant(fecha);
        a.ACT_FEFE = vb::Variant(FECEFE[0].Text());
        a.ACT_PRES = vb::Variant(Prestamo_Actual);
        a.ACT_TIPO = "NC";
        a.ACT_DECR = capital;
        a.ACT_INTE = a.ACT_COMI = a.ACT_SEGU = a.ACT_MORA = a.ACT_IMPU = a.ACT_DEGE = a.ACT_DESC = 0;
        if (relacionada > 0) a.ACT_RELA = vb::Variant(relacionada);
        a.ACT_ESTA = "A";
        a.ACT_USUA = vb::Variant(Sesion::Codigo_Usuario);
        a.ACT_ACCO = 1;
        if (Notas.Text() != Notas.Tag() || cfg.CEMP_CACODE4 + cfg.CEMP_CACODE3 != 0)
            a.ACT_CONC = vb::Left(Notas.Text(), 3000);
        a.DES_NOTA = " Abono a capital: " + LVelm::Valor_Texto(vb::Variant(capital));

        // The rows are worked on in memory; the posting writes them.
        auto rs = std::make_unique<ado::Recordset>();
        Rutinas::Acceso_Datos(*rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + N(Prestamo_Actual) +
                                       " ORDER BY SECUPAGO");
        rs->ActiveConnection(ado::Connection());
        Tabla_Cuotas = std::move(rs);
        a.Actividad_TablaActual_OTR(*Tabla_Cuotas, pre_->PRE_FINI, ultima, Lcuot, Ldeta, "NC", capital, 0, fecha, false,
                                    false, false);
        LcargT.Clear();
        if (pre_->Prestamo_CambioContadorActu(empresa, Prestamo_Actual, Contador_Prestamo)) {
            Rutinas::Muestra_Mensaje("Hay actividades y/o cambios en el préstamos, Verifique.");
            return;
        }
        double cas_capital = 0, cas_otros = 0, total_depo = 0;
        int16_t depo = 0;
        int32_t cuenta_depo = 0;
        std::string otmo;
        if (!a.Actividad_SPRegistra(empresa, maquina, actividad, Contador_Prestamo,
                                    Lineas_Cobro::Distribucion(LcargT, Ldeta), 0, sin_comprobante, 0, 0, cas_capital,
                                    cas_otros, depo, total_depo, cuenta_depo, otmo)) {
            Rutinas::Muestra_Mensaje("No se pudo registrar la actividad del préstamo");
            return;
        }
        Actividad_Posteada = actividad;
        AbonoCapital_RegeneraTabla(capital, ultima, actividad);
    });
}

// The box's serial-port hook, run just before every teller posting. No
// device is driven from it: it does nothing and can fail nothing.
void Fcamenu::PuertoCaja_Evento() {}

int32_t Fcamenu::Cantidad_Cuotas_Prestamo() { return pre_->PRE_CMES; }

// The posting names the last instalment it reached by its record code; its
// place in the schedule is its number, 0 when none was reached.
int32_t Fcamenu::Numero_Cuota(int32_t codigo) {
    if (codigo <= 0) return 0;
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT NUMECUOT FROM PR_PRTA WHERE CODICUOT = " + N(codigo));
    return rs.Eof() ? 0 : static_cast<int32_t>(LVelm::Valor_Numerico(rs("NUMECUOT").Value()));
}

bool Fcamenu::Config_Empresa_Fiscal() {
    TConCon emp;
    return emp.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa)) && emp.EMPR_CFIS == 1;
}

TConPre2& Fcamenu::Actividad() {
    if (!actividad_) actividad_ = std::make_unique<TConPre2>();
    return *actividad_;
}

// The loan's pledged accounts released once its new balance allows it. It
// runs inside the payment's transaction (opened when the loan has pledged
// accounts): a step that failed, or a transaction the server already ended,
// fails the payment with it. Savings and investment pledges move in the
// ledger too: the records release them exactly when the payment's entry
// did, never one without the other.
bool Fcamenu::Libera_Garantizados(int32_t actividad) {
    if (!Rutinas::Select_Existe("SELECT TOP 1 CODIPRES FROM PR_ASOC WHERE CODIPRES = " + N(Prestamo_Actual)))
        return true;
    const std::string en_libro =
        "SELECT TOP 1 CODIPRES FROM PR_ASOC WHERE CODIPRES = " + N(Prestamo_Actual) + " AND TIPOASOC IN ('AH','FO')";
    if (!Pignoracion_Liberada && Rutinas::Select_Existe(en_libro)) return true;
    std::string fecha;
    bool completa = true;
    pre_->Prestamo_LiberaGarantizados(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, Prestamo_Actual, fecha, List,
                                      actividad, &completa);
    if (Pignoracion_Liberada && Rutinas::Select_Existe(en_libro)) completa = false;
    bool abierta = false;
    Rutinas::Protege("Libera_Garantizados", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT @@TRANCOUNT AS N");
        abierta = !rs.Eof() && LVelm::Valor_Numerico(rs("N").Value()) > 0;
        rs.Close();
    });
    if (completa && abierta) return true;
    Rutinas::Muestra_Mensaje("No se pudieron liberar las cuentas pignoradas al préstamo; el cobro no se registró");
    return false;
}

void Fcamenu::Promocion_Aplica(int32_t) {
    TConCon cfg;
    int32_t e = Sesion::Codigo_Empresa;
    cfg.Config_Emp_Busca(e);
    TConPre2 p2;
    bool ejecuta = false;
    if (!p2.Promociones_ProcesaNotaCredito(Sesion::Codigo_Empresa,
                                           pre_->PRE_CODIPRMO, 1,
                                           pre_->PRE_PROMOCI2, Prestamo_Actual, pre_->PRE_MPRE,
                                           Numero_Multimoneda, cfg.CEMP_FECH,
                                           pre_->PRE_OCUO, "Fpracti",
                                           ejecuta, false))
        Rutinas::Muestra_Mensaje("No se pudo registrar la actividad de promoción");
}
