// The teller's OK button: the checks every teller transaction passes, then the
// posting routine of the frame on screen; and the small routines of the box
// movements frame and of the cash movement header.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "session/empresa_sucursal.h"
#include "config/tconcon.h"
#include "core/ui/listas.h"
#include "session/inicializa_sistema.h"
#include "session/modulos.h"
#include "session/termina_sistema.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

// A posting of a frame that this program does not have yet: the OK button
// reports it and posts nothing, so that no transaction is taken for posted.
[[noreturn]] void No_Disponible(const char* rutina, const std::string& que) {
    vb::Raise(5, "El registro de " + que + " en caja no está disponible en este programa", rutina);
}

}  // namespace

void Fcamenu::Bok_Click() {
    bool despachado = false;
    auto habilita = [&] {
        Bok.Enabled(true);
        Blimpia.Enabled(true);
    };
    const bool completo = Rutinas::Protege("Bok_Click", [&] {
        std::string nombre, fecha;
        const bool pendiente = ValidaEstadoSolicitud(nombre, fecha);
        if (vb::UCase(vb::Left(Coperc.Text(), 2)) == "FO" && !pendiente) {
            Rutinas::Muestra_Mensaje("La transacción ya fue recibida por el usuario '" + nombre + "' en fecha '" +
                                     fecha + "'. Favor validar. ");
            return;
        }
        if (!LVelm::Valida_Configuracion_Regional()) {
            Rutinas::Muestra_Mensaje("LA TRANSACCION NO FUE REGISTRADA");
            return;
        }
        Bok.Enabled(false);
        Blimpia.Enabled(false);
        if (!Verifica_Caja()) return;
        if (CAJACODI < 1) {
            Rutinas::Muestra_Mensaje("No existe ninguna caja elegida. No se puede realizar la transacción");
            return;
        }
        if (Codigo_Cajero < 1) {
            Rutinas::Muestra_Mensaje("El usuario no es cajero en esta caja, la transacción no puede se realizada.");
            return;
        }
        int16_t reporta = 0, solo_efectivo = 0;
        vb::Variant tasa;
        double limite = 0;
        std::string etiqueta;
        if (!caja_->Verifica_TransaccionEfecto(Fecha_Caja, reporta, tasa, limite, solo_efectivo, etiqueta, 0)) return;
        CAJA_TASAEQUI = LVelm::Valor_Numerico(tasa);
        if (Proceso_Lote) reporta = 0;  // a batch is not reported movement by movement
        if (!Valida_CargosEntreSucursales()) return;
        Bok.Enabled(false);
        Blimpia.Enabled(false);
        // A request raised for a breakdown no longer on screen does not belong to this transaction.
        if (!trabajaViaSmartPhone && !Fdesg.Visible()) Autorizacion_Limpia();
        if (!Fingr.Visible()) Cargos_Pendientes[0] = Cargos_Pendientes[1] = Cargos_Pendientes[2] = 0;

        auto cuadra = [&] {
            if (Desglose_Descuadrado != 1) return true;
            Calcula_Totales(false);
            return false;
        };
        const std::string clase = vb::UCase(vb::Trim(Tipo_Transito));
        despachado = true;
        // The loan path: handheld mode first (its frames read as hidden), the
        // deposits frame before the loans frame.
        const auto prestamo = [&] {
            if (!cuadra()) return;
            if (clase == "RV") Registra_RV();
            else if (clase == "RR") Registra_RR();
            else Registra_OtrasOperaciones();
        };
        if (trabajaViaSmartPhone) {
            prestamo();
        } else if (Fingr.Visible()) {
            if (!LVelm::Sucursal_FueraSync(idesuc.Text()) && cuadra()) Registra_Ingreso();
        } else if (Fpres.Visible()) {
            prestamo();
        } else if (Fserv.Visible()) {
            if (!LVelm::Sucursal_FueraSync(idesuc2.Text()) && cuadra()) Registra_Servicio();
        } else if (Fcaja.Visible()) {
            Registra_Movimiento_Fondo();
        }
    });
    (void)completo;
    if (despachado) {
        // After every posting attempt, whatever its outcome.
        Elimina_Dist_NoSignificativa();
        habilita();
        Operacionespermitidas(Modo_Ventana, false);
        OpcionesPermitidas();
    } else {
        habilita();  // a refusal never leaves the buttons disabled
    }
}

void Fcamenu::BSalida_Click() {
    if (!BSalida.Enabled()) return;
    Olvida_Relacion_Cargos();
    const std::string operacion = vb::Left(Coper.Text(), 2);
    const std::string concepto = idecon.Text();
    vb::Variant vacio{std::string()};
    MonOpec.Text(vacio);
    Carga_Tipos_Operacion();
    Operacionespermitidas(Modo_Ventana, true);
    if (Coper.ListCount() > 0) Coper.ListIndex(0);
    if (Sesion::Cierre_Diario_Activo) {  // the daily closing ends every session
        LVelm::Cierra_Ventana(LVelm::Titulo_Telefono(), true);
        Rutinas::Termina_Sistema(Name());
    }

    const bool en_uso = trabajaViaSmartPhone ? Desglose_EnUso : Fdesg.Visible();
    // Back to the account of the transaction: its panel emptied, its mode
    // opened again (which empties the number boxes), the operation and the
    // concept chosen again, the concept checked, and the same account looked
    // up as Enter in its box does.
    const auto vuelve_a_cuenta = [&] {
        const std::string sucursal = idesuc.Text(), distrito = idedis.Text(), cuenta = idecue.Text();
        Limpia_Panel_Cuenta();
        Bactiva_Click(Modo_Ventana);
        int32_t inicio = 1, largo = 2;
        Rutinas::Busca_ItemCombo(vb::Variant(operacion), Coper, inicio, largo);
        Coper_Click();
        idecon.Text(concepto);
        idecon_LostFocus();
        if (!vb::Trim(cuenta).empty()) {
            idesuc.Text(sucursal);
            idedis.Text(distrito);
            idecue.Text(cuenta);
            int16_t enter = 13;
            idesuc_KeyPress(enter);  // completes the check digit itself
        }
        Rutinas::Pone_Foco(&MonOpe);
    };
    switch (Modo_Ventana) {
        case 0:
        case 1:
        case 6:
            if (Pimpr.Visible() && Bactiva[Modo_Ventana].Visible()) {
                Bactiva_Click(Modo_Ventana);
                return;
            }
            if (en_uso) {
                vuelve_a_cuenta();
                return;
            }
            if (Modo_Ventana != 0 && Bactiva[0].Visible()) {
                Bactiva_Click(0);
                return;
            }
            break;
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
            if (en_uso) {
                Limpia_Panel_Cuenta();
                Presenta_Opcion();
                return;
            }
            break;
        case 2:
            Limpia_ReciboTran();
            Clave_Transito.clear();
            Limpia_Promocion();
            if (en_uso) {
                Autorizacion_Limpia();
                Fpres.Caption("Préstamos");
                Presenta_Panel_Cobro(false);
                Cliente.Caption("");
                if (Bprest.Caption() == "&Id Inversión") {
                    Bprest.Caption("&Id Préstamo");
                    CtiprB.Visible(CtiprB.Tag() != "M");
                    numconB.Text("");
                    numconB.Visible(true);
                    numinvB.Visible(false);
                }
                Lentrega.Visible(false);
                Montoentrega.Visible(false);
                for (int16_t i = 0; i < 3; ++i) LetrReci[i].Visible(false);
                CmdFoto[1].Visible(false);
                Rutinas::Pone_Foco(&numconB);
                for (int16_t lado = 0; lado < 2; ++lado) {
                    Lmone[lado].Clear();
                    idemon[lado].Text("");
                    canmon[lado].Text("");
                    Moneda_Calcula_Total(lado);
                }
                return;
            }
            if (Bactiva[0].Visible()) {
                Bactiva_Click(0);
                return;
            }
            break;
        default:
            break;
    }
    if (Usuario_Anterior > 0) {
        Regresa_UsuarioAnterior();
        return;
    }
    if (Rutinas::Confirma_Mensaje("Está seguro de salir ?", false)) forms::Unload(*this);
}

void Fcamenu::Llena_Datos_Caja(int32_t numero_documento, int32_t origen, const std::string& tipo) {
    Rutinas::Protege("Llena_Datos_Caja", [&] {
        TConCaj& c = *caja_;
        c.CajaMovi_Limpia();
        c.CA_CODSUC = Sesion::Codigo_Sucursal;
        c.CA_COCAJE = Codigo_Cajero;
        c.CA_COCAJA = CAJACODI;
        const auto fecha = vb::ParseDate(Fecha_Caja);
        c.CA_FECMOV = vb::Variant((fecha ? vb::Format(vb::Variant(*fecha), "dd/MM/yyyy") : Fecha_Caja) + " " +
                                  vb::Format(vb::Variant(vb::Now()), "HH:mm:ss"));
        c.CA_NUMDOC = vb::Variant(vb::Format(vb::Variant(numero_documento), "000000"));
        c.CA_MONTRA = vb::Variant(Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope.Caption(), true)));
        c.CA_CODORI = origen;
        c.CA_ESTADO = vb::Variant(std::string("A"));
        c.CA_CODTRA = Codigo_Transaccion;
        c.CA_TIPMOV = vb::Variant(tipo);
    });
}

void Fcamenu::Recalcula_Efectivo_Caja2() {
    Rutinas::Protege("Recalcula_Efectivo_Caja2", [&] {
        Lmone[1].Clear();
        double total = 0;
        if (Proceso_Lote) return;
        const int32_t moneda = Moneda_Operacion();
        ado::Recordset rs =
            catalogs::Abre("SELECT * FROM CA_TIDI WHERE ISNULL(CODITIMO, 0) = " + N(moneda) + " ORDER BY EQUIVALE desc");
        while (!rs.Eof()) {
            const int32_t codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODITIDI").Value()));
            const double valor = LVelm::Valor_Numerico(rs("EQUIVALE").Value());
            double hay = 0;
            Moneda_Disponible(codigo, 0, hay);
            if (hay > 0) {
                const std::string cabeza =
                    Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(valor), "#,##0.00")), 8) +
                    Rutinas::Alinea_Derecha(vb::Variant(Rutinas::Como_Texto(vb::Variant(hay))), 8);
                Lmone[1].AddItem(Rutinas::Alinea_Izquierda(vb::Variant(cabeza), 30) +
                                 Rutinas::Alinea_Izquierda(vb::Variant(N(codigo)), 10));
            }
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
        for (int32_t i = 0; i < Lmone[1].ListCount(); ++i) {
            const std::string l = Lmone[1].List(i);
            total = Rutinas::Redondea(total + Rutinas::Valor_Decimal(vb::Mid(l, 1, 8), true) *
                                                  Rutinas::Lectura_Numero(vb::Mid(l, 9, 8)));
        }
        vb::Variant monto(total);
        MonOpec.Text(monto);
        Ltotent.Caption("0.00");
        Ltotrec.Caption("0.00");
        Moneda_Calcula_Total(1);
        Moneda_Calcula_Total(0);
    });
}

bool Fcamenu::ValidaEstadoSolicitud(std::string& NOMBUSUA, std::string& FechMovi) {
    NOMBUSUA.clear();
    FechMovi.clear();
    bool pendiente = true;
    Rutinas::Protege("ValidaEstadoSolicitud", [&] {
        const int32_t solicitud = Ctipo[0].ListIndex() < 0
                                      ? 0
                                      : static_cast<int32_t>(LVelm::Valor_Subcadena(Ctipo[0].List(Ctipo[0].ListIndex()), 61, 10));
        ado::Recordset rs = catalogs::Abre("SELECT ESTASOLI,CODIBSOL FROM CA_BSOL WHERE CODIBSOL = " + N(solicitud));
        const bool recibida = catalogs::Hay_Fila(rs) && LVelm::Valor_Texto(rs("ESTASOLI").Value(), true) != "P";
        catalogs::Cierra(rs);
        if (!recibida) return;
        pendiente = false;
        ado::Recordset m = catalogs::Abre(
            "SELECT  U.NOMBUSUA,M.FECHMOVI FROM CA_CMOV M INNER JOIN CA_CAJE C ON M.CODICAJE = C.CODICAJE INNER JOIN "
            "SE_USUA U ON C.CODIUSUA = U.CODIUSUA WHERE CODIORIG = " + N(solicitud));
        if (catalogs::Hay_Fila(m)) {
            NOMBUSUA = LVelm::Valor_Texto(m("NOMBUSUA").Value(), true);
            const vb::Variant f = m("FECHMOVI").Value();
            if (!f.IsNull()) FechMovi = vb::Format(f, "dd/MM/yyyy");
        }
        catalogs::Cierra(m);
    });
    return pendiente;
}

void Fcamenu::Limpia_Monto_MovCaja() {
    Rutinas::Protege("Limpia_Monto_MovCaja", [&] {
        vb::Variant vacio{std::string()};
        MonOpec.Text(vacio);
        Limpia_Campos_Desglose(false);
        Rutinas::Pone_Foco(&MonOpec);
    });
}

void Fcamenu::Registra_Ingreso() { No_Disponible("Registra_Ingreso", "depósitos y retiros"); }
void Fcamenu::Registra_Servicio() { No_Disponible("Registra_Servicio", "servicios"); }
void Fcamenu::Registra_Movimiento_Fondo() { No_Disponible("Registra_Movimiento_Fondo", "movimientos de fondo"); }

vb::Variant Fcamenu::Busca_Cuenta_Caja(int32_t moneda, vb::Variant* cuenta_intercambio) {
    vb::Variant cuenta(vb::Null);
    if (cuenta_intercambio) *cuenta_intercambio = vb::Variant(vb::Null);
    Rutinas::Protege("Busca_Cuenta_Caja", [&] {
        if (moneda == 0) {
            ado::Recordset rs = catalogs::Abre("SELECT CODICUEN FROM CA_CAJA WHERE CODICAJA = " + N(CAJACODI));
            if (catalogs::Hay_Fila(rs)) cuenta = rs("CODICUEN").Value();
            catalogs::Cierra(rs);
            return;
        }
        ado::Recordset rs = catalogs::Abre("SELECT CUENCAJA, CUENINTE FROM CA_CAMO WHERE CODICAJA = " + N(CAJACODI) +
                                           " AND ISNULL(CODITIMO,0) =  " + N(moneda));
        if (catalogs::Hay_Fila(rs)) {
            cuenta = rs("CUENCAJA").Value();
            if (cuenta_intercambio) *cuenta_intercambio = rs("CUENINTE").Value();
        }
        catalogs::Cierra(rs);
    });
    return cuenta;
}
