// Posting the in-transit operation loaded from the in-transit window once the
// teller has entered how it is paid: a loan collection or pay-out of an
// activity the loans module prepared, a loan miscellaneous receipt, and the
// miscellaneous income and expense receipts prepared as accounting cash
// transactions. Nothing is written before the posting procedure, which
// settles the relation with the movement in one server transaction; the
// exchange relink, the large-cash link and the receipt follow it and never
// undo it.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/registro_sp.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "loans/tconpre2_lineas.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Dec(const std::string& t) { return Rutinas::Valor_Decimal(t, true); }

// The relation of the chosen line (columns 121-130).
int32_t Relacion_Linea(const std::string& linea) {
    return static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 121, 10));
}

// The next loan document number of a kind for a branch, read without
// drawing it: the posting draws it with the activity.
int32_t Proximo_Documento(int32_t empresa, int32_t sucursal, const std::string& tipo) {
    using Rutinas::ParametroSP;
    std::vector<ParametroSP> ps = {
        {"CODIEMPR", ado::adInteger, ado::adParamInput, 0, vb::Variant(empresa)},
        {"TIPOTRAN", ado::adVarChar, ado::adParamInput, 2, vb::Variant(tipo)},
        {"PRESSUCU", ado::adInteger, ado::adParamInput, 0, vb::Variant(sucursal)},
        {"ACT_SUCU", ado::adInteger, ado::adParamInput, 0, vb::Variant(sucursal)},
        {"NumeroDeRecibo", ado::adInteger, ado::adParamInputOutput, 0, vb::Variant(0)},
        {"Actualizar", ado::adTinyInt, ado::adParamInput, 0, vb::Variant(0)},
        {"sinCommit", ado::adTinyInt, ado::adParamInput, 0, vb::Variant(0)},
    };
    if (!Rutinas::Ejecuta_Registro("Pa_Prestamo_Actividad_Secuencia", "Prestamo_Acti_Secuencia", ps, 0)) return 0;
    return static_cast<int32_t>(LVelm::Valor_Numerico(ps[4].valor));
}

}  // namespace

void Fcamenu::Reenlaza_Intercambio(int32_t movimiento) {
    Rutinas::Protege("Reenlaza_Intercambio", [&] {
        TDatCon::ConDat().Execute("           DECLARE @CAJAMOVI INT, @CMOVORIG INT \r\n  SET @CAJAMOVI =" +
                                  N(movimiento) + "; SET @CMOVORIG=" + N(Numero_Multimoneda) +
                                  " * - 1\r\n  UPDATE CA_CMOV SET CMOVORIG = @CAJAMOVI WHERE CMOVORIG =@CMOVORIG ");
    });
}

double Fcamenu::Efectivo_Transito() {
    double efectivo = R(Dec(Ltota[0].Caption())) - R(Dec(Ltota[1].Caption()));
    if (!Panel_EnUso(1)) efectivo = R(Dec(Ltota[1].Caption()));
    return efectivo;
}

bool Fcamenu::Registra_Transito_prestamo() {
    bool ok = false;
    Rutinas::Protege("Registra_Transito_préstamo", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const int32_t prestamo = Prestamo_Transito;
        const int32_t actividad = Transaccion_Transito;
        const int32_t relacion = Relacion_Linea(Linea_Transito);
        const std::string clase = vb::UCase(vb::Trim(Tipo_Transito));
        TConCaj& caja = Caja();
        if (!Valida_Coneccion_Tabla(prestamo)) {
            Rutinas::Muestra_Mensaje("No se pudo cargar la tabla de préstamos");
            return;
        }
        const double total = R(Dec(Ltotope.Caption()));
        const int32_t moneda = Moneda_Operacion();
        if (!ValidaControlesOperaciones("CO", total, CAJACODI, moneda, &Lcuot, "")) return;
        if (!RecTrans_ExistenAnteriores(prestamo, clase, relacion)) return;
        if (!Rutinas::Confirma_Mensaje("Se procederá a registrar recibo tránsito de préstamo por un monto de " +
                                           Ltotope.Caption(),
                                       true)) {
            Elimina_Dist_NoSignificativa();
            return;
        }
        double efectivo = Efectivo_Transito();
        std::string tipo = "RIPR";
        if (!Panel_EnUso(0)) {
            // Nothing is received: the money is handed out.
            efectivo = std::abs(efectivo);
            tipo = "NDPR";
        }
        const int32_t sucursal = pre_ ? pre_->PRE_SUCU : Sesion::Codigo_Sucursal;
        const int32_t documento = Proximo_Documento(empresa, sucursal, clase);
        Llena_Datos_Caja(documento, actividad, tipo);
        TConPre2 p2;
        if (!p2.Recibo_CajaExiste2(empresa, relacion)) {
            Rutinas::Muestra_Mensaje("La operación en tránsito no existe, verifique");
            return;
        }
        Genera_Lineas_Cheque();
        if (!caja.CajaMovi_SPRegistraPrestamo(empresa, Numero_Multimoneda, prestamo, actividad,
                                              Busca_Cuenta_Caja(moneda), Numero_Cuadre, efectivo,
                                              R(Dec(Ltotche.Caption())), R(Dec(Ltottar.Caption())), relacion, clase,
                                              Lineas_Cobro::Desglose(Lmone[0], Lmone[1], Lcheq, Ltarj, &Ldepo),
                                              vb::Variant(Tasa_Cambio), Posteo_Asignacion, Notas.Text(),
                                              R(Dec(Ltotdep.Caption()))))
            return;
        // Posted: what follows never undoes it.
        ok = true;
        Genera_Documento_Movimiento(efectivo, false);
        if (CAJ_IMDE == 1 && !vb::Trim(Caja_Ajustes.IMPRDESG).empty()) Movimiento_Desglose = caja.CA_CODMOV;
        Reenlaza_Intercambio(caja.CA_CODMOV);
        Cobro_Registrado = true;
        // The advance the activity applied: a capital note's is its
        // collection's.
        double anticipo = 0;
        if (actividad > 0) {
            const auto lee = [&](int64_t codigo, std::string* tipo, int64_t* relacionada) {
                ado::Recordset rs =
                    catalogs::Abre("SELECT MONTANRE, TIPOACTI, ACTIRELA FROM PR_ACTI WHERE CODIACTI = " + N(codigo));
                if (!catalogs::Hay_Fila(rs)) return 0.0;
                if (tipo) *tipo = LVelm::Valor_Texto(rs("TIPOACTI").Value(), true);
                if (relacionada) *relacionada = static_cast<int64_t>(LVelm::Valor_Numerico(rs("ACTIRELA").Value()));
                return LVelm::Valor_Numerico(rs("MONTANRE").Value());
            };
            std::string tipo_actividad;
            int64_t relacionada = 0;
            anticipo = lee(actividad, &tipo_actividad, &relacionada);
            if (relacionada > 0 && tipo_actividad == "NC") anticipo = lee(relacionada, nullptr, nullptr);
        }
        double distribucion = pre_ ? R(pre_->PRE_ANTIRECI - pre_->PRE_ANTICOBR) : 0;
        if (actividad > 0) distribucion = R(distribucion - anticipo);
        // The receipt is built from what was posted; failing, it never undoes the posting.
        double pendiente = R(Dec(Linte.Text()) + Dec(Lcomi.Text()));
        int32_t recibo = documento, caracteristica = 0;
        std::string vacio;
        TConPre2 recibos;
        if (!recibos.Actividad_ReciboGenera(empresa, actividad, Fecha_Caja, Numero_Multimoneda, pendiente, recibo, vacio,
                                            Recibo_Detalle_Recibido, Recibo_Detalle_Entregado, Recibo_Total_Recibido,
                                            Recibo_Total_Entregado, 0, caracteristica, distribucion, anticipo)) {
            Rutinas::Muestra_Mensaje("No se pudo los datos del recibo para la impresión");
            return;
        }
        Recibo_Prestamo = recibo;
        Timpre.Enabled(true);
    });
    return ok;
}

bool Fcamenu::Registra_Transito_ReciboVarioPrestamo() {
    bool ok = false;
    Rutinas::Protege("Registra_Transito_ReciboVarioPrestamo", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const int32_t relacion = Relacion_Linea(Linea_Transito);
        TConCaj& caja = Caja();
        if (!Rutinas::Confirma_Mensaje("Se procederá a registrar el recibo vario de préstamo por un monto de " +
                                           Ltotope.Caption(),
                                       true)) {
            Elimina_Dist_NoSignificativa();
            return;
        }
        const double efectivo = Efectivo_Transito();
        // The receipt of a loaded loan prints under its portfolio's header.
        const int32_t caracteristica =
            Prestamo_Actual > 0 && pre_ ? static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_CARA)) : 0;
        int32_t documento = 0;
        if (Transaccion_Relacion >= 1) {
            ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_TRAN WHERE CODIEMPR = " + N(empresa) +
                                               " AND CODITRAN = " + N(Transaccion_Relacion));
            if (catalogs::Hay_Fila(rs)) documento = static_cast<int32_t>(LVelm::Valor_Numerico(rs("NUMEDOCU").Value()));
            catalogs::Cierra(rs);
        }
        Llena_Datos_Caja(documento, Transaccion_Transito, "RVPR");
        // The receipt's own prepared transaction carries the movement.
        if (Transaccion_Relacion >= 1) caja.CA_CODTRA = Transaccion_Relacion;
        TConPre2 p2;
        if (!p2.Recibo_CajaExiste2(empresa, relacion)) {
            Rutinas::Muestra_Mensaje("La operación en tránsito no existe, verifique");
            return;
        }
        Genera_Lineas_Cheque();
        const int32_t moneda = Moneda_Operacion();
        if (!caja.CajaMovi_SPRegistra(empresa, Numero_Multimoneda, Numero_Cuadre, efectivo, R(Dec(Ltotche.Caption())),
                                      R(Dec(Ltottar.Caption())), 0, vb::Variant(Prestamo_Transito), relacion,
                                      Busca_Cuenta_Caja(moneda),
                                      Lineas_Cobro::Desglose(Lmone[0], Lmone[1], Lcheq, Ltarj, &Ldepo),
                                      vb::Variant(Tasa_Cambio), Sesion::Codigo_Usuario, Notas.Text(), 0,
                                      R(Dec(Ltotdep.Caption())))) {
            Lcuot_Focus();
            return;
        }
        ok = true;
        Genera_Documento_Movimiento(efectivo, false);
        if (Prestamo_Actual > 0 && CAJ_IMDE == 1 && !vb::Trim(Caja_Ajustes.IMPRDESG).empty())
            Movimiento_Desglose = caja.CA_CODMOV;
        Reenlaza_Intercambio(caja.CA_CODMOV);
        Imprimir_Recibo(caracteristica);
        if (!Imprime_Recibos_Intercambio(caja.CA_CODMOV))
            Rutinas::Muestra_Mensaje("No se pudo generar el recibo de intercambio");
    });
    return ok;
}

void Fcamenu::Registra_RV() { Registra_Recibo_Transito(false); }

void Fcamenu::Registra_RR() { Registra_Recibo_Transito(true); }

// The income receipt is told in full; the expense receipt differs in its
// order of checks, pays out only, always posts under the session's branch and
// makes no exchange relink.
void Fcamenu::Registra_Recibo_Transito(bool egreso) {
    Rutinas::Protege(egreso ? "Registra_RR" : "Registra_RV", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const int32_t transaccion = Transaccion_Transito;
        const int32_t relacion = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(Relacion_Transito)));
        const std::string clase = egreso ? "RR" : "RV";
        TConCaj& caja = Caja();
        if (!Valida_ReciboIngEgr()) {
            Elimina_Dist_NoSignificativa();
            return;
        }
        const int32_t moneda = Moneda_Operacion();
        if (!ValidaControlesOperaciones(clase, R(Dec(Ltotope.Caption())), CAJACODI, moneda, &Ltota[1], "CO")) return;
        const auto cambiado = [&] {
            if (!caja.Recibo_CambioContadorActu(empresa, transaccion, Contador_Transito)) return false;
            Rutinas::Muestra_Mensaje(egreso ? "Hay actividades y/o cambios en recibos de egresos, Verifique."
                                            : "Hay actividades y/o cambios en el Recibo Varios, Verifique.");
            return true;
        };
        const auto anulado = [&] {
            TConPre2 p2;
            if (relacion <= 0 || p2.Recibo_CajaExiste2(empresa, Relacion_Linea(Linea_Transito))) return false;
            Rutinas::Muestra_Mensaje(egreso ? "El recibo de retiro no existe, verifique"
                                            : "El recibo vario no existe, verifique");
            return true;
        };
        if (egreso ? (anulado() || cambiado()) : (cambiado() || anulado())) return;
        if (!caja.TransConta_Busca(empresa, transaccion)) {
            Rutinas::Muestra_Mensaje(egreso ? "No se pudo buscar la transacción de recibo de egreso."
                                            : "No se pudo buscar la transacción de recibos varios.");
            return;
        }
        double efectivo = egreso ? R(Dec(Ltota[1].Caption())) : R(Dec(Ltota[0].Caption())) - R(Dec(Ltota[1].Caption()));

        TConCon cfg;
        cfg.Config_Caj_Busca(empresa);
        if ((egreso ? cfg.CAJ_LAEGRE : cfg.CAJ_LAREVA) == 1) {
            int16_t reporta = 0, solo_efectivo = 0, marcada = 0;
            vb::Variant tasa;
            double limite = 0, total = 0;
            std::string etiqueta;
            if (!caja.Verifica_TransaccionEfecto(Fecha_Caja, reporta, tasa, limite, solo_efectivo, etiqueta, 0)) return;
            const auto cliente = static_cast<int32_t>(LVelm::Valor_Numerico(caja.TRA_CLIE));
            if (!caja.Valida_ClienteSobrePasaMonto(cliente, Fecha_Caja, efectivo, Codigo_Lavado, CAJACODI, solo_efectivo,
                                                   limite, LVelm::Valor_Numerico(tasa), reporta,
                                                   LSospecha[1].Visible() ? 1 : 0, etiqueta, 0, 0, 0, 0, &Comprin[3],
                                                   0, 0, 0, 0, total, marcada))
                return;
        }
        TConCon::Config_General general;
        cfg.Config_Gen_Busca(general);
        if (cfg.GEN_ACTITARJ == 1 && !vb::Trim(caja.TRA_NUMETARJ).empty()) {
            // The card's event must go with the receipt; posting without it
            // would move money the card never recorded.
            Rutinas::Muestra_Mensaje("Los eventos de tarjetas prepago no están disponibles en este programa; el "
                                     "recibo no fue registrado");
            return;
        }
        if (!Panel_EnUso(1)) efectivo = R(Dec(Ltota[1].Caption()));

        const int32_t sucursal_tran = static_cast<int32_t>(LVelm::Valor_Numerico(caja.TRA_SUCU));
        const vb::Variant tasa_tran = caja.TRA_TASA;
        const auto moneda_tran = static_cast<int32_t>(LVelm::Valor_Numerico(caja.TRA_TIMO));
        Llena_Datos_Caja(0, transaccion, clase + "RE");
        caja.CA_CODTRA = 0;
        if (!egreso) {
            if (sucursal_tran > 0 && sucursal_tran != caja.CA_CODSUC) caja.CA_CODSUC = sucursal_tran;
            caja.CA_CODTRA = transaccion;
        } else {
            caja.CA_BALATARJ = 0;
        }
        caja.CA_CODTIM = moneda_tran;
        Tasa_Cambio = LVelm::Valor_Numerico(tasa_tran);
        Genera_Lineas_Cheque();
        const bool posteado =
            egreso ? caja.CajaMovi_SPRegistraRecVarios(empresa, Numero_Multimoneda, transaccion,
                                                       Busca_Cuenta_Caja(moneda), relacion, Numero_Cuadre, efectivo, 0,
                                                       0,
                                                       Lineas_Cobro::Desglose(Lmone[0], Lmone[1], Lcheq, Ltarj,
                                                                              nullptr),
                                                       true, tasa_tran, Notas.Text(), 0, 0)
                   : caja.CajaMovi_SPRegistraRecVarios(
                         empresa, Numero_Multimoneda, transaccion, Busca_Cuenta_Caja(moneda), relacion,
                         Numero_Cuadre, efectivo, R(Dec(Ltotche.Caption())), R(Dec(Ltottar.Caption())),
                         Lineas_Cobro::Desglose(Lmone[0], Lmone[1], Lcheq, Ltarj, &Ldepo), false, tasa_tran,
                         Notas.Text(), 0, R(Dec(Ltotdep.Caption())));
        if (!posteado) return;
        const int32_t movimiento = caja.CA_CODMOV;
        // Posted: the steps below report their failures and never undo it.
        std::string recibido, entregado;
        double total_recibido = 0, total_entregado = 0;
        if (!caja.CajaMovi_Genera_Deta_Tran(empresa, movimiento, recibido, entregado, "", total_recibido,
                                            total_entregado))
            Rutinas::Muestra_Mensaje("No se pudo generar detalle del recibo");
        if (Codigo_Lavado >= 1) {
            TDatCon::ConDat().Execute("UPDATE CA_LAVA SET CODITRAN = " + N(movimiento) +
                                      ", ESTALAVA = 'I' WHERE CODILAVA = " + N(Codigo_Lavado));
            Genera_Reporte_Lavado();
        }
        // The customer and the user who prepared the receipt, as printed on it.
        std::string aparclie, cliente_ide, prepara_ide, prepara_nombre;
        const auto cliente = static_cast<int32_t>(LVelm::Valor_Numerico(caja.TRA_CLIE));
        if (cliente > 0) {
            ado::Recordset c = catalogs::Abre("SELECT * FROM GE_CLIE WHERE CODICLIE = " + N(cliente));
            if (!c.Eof()) {
                aparclie = LVelm::Valor_Texto(c("APARCLIE").Value());
                cliente_ide = LVelm::Valor_Texto(c("IDENCLIE").Value());
            }
            catalogs::Cierra(c);
        }
        if (!egreso) Reenlaza_Intercambio(movimiento);
        caja.TransConta_Busca(empresa, transaccion);
        {
            ado::Recordset u = catalogs::Abre(
                "SELECT SE_USUA.IDENUSUA, SE_USUA.NOMBUSUA FROM CA_TRAN INNER JOIN SE_USUA ON CA_TRAN.CODIUSUA = "
                "SE_USUA.CODIUSUA WHERE CA_TRAN.CODIEMPR = " + N(empresa) + " AND CA_TRAN.CODITRAN = " +
                N(transaccion));
            if (!u.Eof()) {
                prepara_ide = LVelm::Valor_Texto(u("IDENUSUA").Value());
                prepara_nombre = LVelm::Valor_Texto(u("NOMBUSUA").Value());
            }
            catalogs::Cierra(u);
        }
        Actualiza_Desglose_Restante();
        Limpia_Campos_Ingreso();
        caja.Crea_DatosRV(Numero_Multimoneda, transaccion, caja.TRA_DESC, caja.TRA_MONT, aparclie, cliente_ide,
                          caja.TRA_DOCU, egreso, caja.TRA_DEOT, egreso ? "" : caja.TRA_CFIS,
                          egreso ? "" : caja.TRA_CFSE, egreso ? "" : caja.TRA_CFTI, recibido, entregado,
                          total_recibido, total_entregado, prepara_ide, prepara_nombre, Fecha_Caja,
                          FdataP.Rows() > 1 ? FdataP.TextMatrix(1, 0) : std::string(),
                          vb::Trim(vb::Left(Sesion::Nombre_Usuario, 100)));
        Imprimir_Recibo(0);
        if (!egreso && !Imprime_Recibos_Intercambio(movimiento))
            Rutinas::Muestra_Mensaje("No se pudo generar el recibo de intercambio");
        if (ActualizaControldeTransacciones(clase, CAJACODI, moneda, "CO")) {
            Presenta_Panel_Cobro(false);
            Limpia_Campos_Prestamo();
            // The receipt is done with: the next OK of the frame is a loan's.
            Limpia_ReciboTran();
            Clave_Transito.clear();
            Recalcula_Efectivo_Caja();
            Regresa_UsuarioAnterior();
        }
    });
}
