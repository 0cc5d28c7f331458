// Modes of the teller window, the mode buttons the box allows, the
// operations each combo offers, the box's operation-control table and the
// clearing of the loans frame.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/fcaoptr.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/ui/acceso.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "forms/lists.h"
#include "session/termina_sistema.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "session/modulos.h"
#include "vb/strings.h"

using caja_int::N;

std::string caja_int::Area_Modo(int16_t modo) {
    switch (modo) {
        case 0: return "AP";
        case 1: return "AH";
        case 2: return "PR";
        case 3: return "SE";
        case 6: return "DB";
        case 7: return "CA";
        case 8: return "CO";
        case 9: return "MO";
        default: return "";
    }
}

using caja_int::Area_Modo;

namespace {

// Removes every item of the combo whose operation code is `codigo`, then selects the first.
void Quita_Operacion(forms::ComboBox& combo, const char* codigo) {
    for (int32_t i = combo.ListCount() - 1; i >= 0; --i)
        if (vb::Left(combo.List(i), 2) == codigo) {
            combo.RemoveItem(i);
            if (combo.ListCount() > 0) combo.ListIndex(0);
        }
}

}  // namespace

void Fcamenu::Activa_Accesos_Caja() {
    Bactiva[0].Visible(Sesion::Tipo_Sistema == 1);
    for (int16_t i : {1, 2, 3, 6}) Bactiva[i].Visible(true);
}

void Fcamenu::Ubica_Campos_Cuenta() {
    if (Sesion::Tipo_Sistema != 1) {
        idesuc.Left(1170);
        Lcuenta.Left(495);
        verlib.Left(240);
    }
    LVelm::Coloca_Campos_Cuenta(idesuc, idedis, Idetip, idecue, digver);
    if (Sesion::Tipo_Sistema != 1)
        for (int16_t i = 0; i < 10; ++i) Bactiva[i].Top(Bactiva[i].Top() - 665);
}

void Fcamenu::Carga_Tipos_Operacion() {
    Coper.Clear();
    Coper.AddItem("DE- Depósito");
    Coper.AddItem("RE- Retiro");
    Coperc.Clear();
    Coperc.AddItem("FO- Fondo Caja");
    Coperc.AddItem("RC- Retiro Caja");
    Coperc.AddItem("CA- Cambio Moneda");
}

bool Fcamenu::Operacionespermitidas(int16_t modo, bool recarga) {
    const TConCaj& c = *caja_;
    if (c.CAJ_CONTOPER == 0) return true;
    if (recarga) Carga_Tipos_Operacion();
    if ((modo == 0 && Sesion::Tipo_Sistema == 1) || modo == 1 || modo == 6) {
        const int16_t retiro = modo == 0 ? c.CAJ_CAJAREAP : modo == 1 ? c.CAJ_CAJAREAH : c.CAJ_CAJAREDB;
        const int16_t deposito = modo == 0 ? c.CAJ_CAJADEAP : modo == 1 ? c.CAJ_CAJADEAH : c.CAJ_CAJADEDB;
        if (retiro == 1) Quita_Operacion(Coper, "RE");
        if (deposito == 1) Quita_Operacion(Coper, "DE");
    } else if (modo == 7) {
        if (c.CAJ_CAJAFOCA == 1) Quita_Operacion(Coperc, "FO");
        if (c.CAJ_CAJACAMO == 1) Quita_Operacion(Coperc, "CA");
        if (c.CAJ_CAJARECA == 1) Quita_Operacion(Coperc, "RC");
    }
    return true;
}

void Fcamenu::OpcionesPermitidas() {
    const bool busca = caja_->CAJ_BUSCINST != 1;
    SSCommand1.Enabled(busca);
    SSCommand2.Enabled(busca);
    Bprest.Enabled(busca);
    if (caja_->CAJ_VISUINFO == 1) {
        for (int32_t fila = 2; fila <= 6; ++fila) Fdata.TextMatrix(fila, 1, "*****");
        Cver.Enabled(false);
        Btabla[0].Enabled(false);
    } else {
        Cver.Enabled(true);
        Btabla[0].Enabled(true);
    }
}

void Fcamenu::Presenta_Opcion() {
    for (int16_t i = 0; i <= 8; ++i)
        if (Bactiva[i].Visible()) {
            Bactiva_Click(i);
            return;
        }
}

void Fcamenu::Habilita_opciones() {
    Rutinas::Protege("Habilita_opciones", [&] {
        DatosCaja d;
        caja_->Caja_Busca(Sesion::Codigo_Empresa, CAJACODI, d);
        const TConCaj& c = *caja_;
        if (c.CAJ_CONTOPER == 0) return;
        Bactiva[0].Enabled(!(c.CAJ_CAJADEAP == 1 && c.CAJ_CAJAREAP == 1));
        Bactiva[1].Enabled(!(c.CAJ_CAJADEAH == 1 && c.CAJ_CAJAREAH == 1));
        Bactiva[6].Enabled(!(c.CAJ_CAJADEDB == 1 && c.CAJ_CAJAREDB == 1));
        Bactiva[2].Enabled(c.CAJ_CAJACOPR == 0);
        Bactiva[3].Enabled(c.CAJ_CAJACOSE == 0);
        Bactiva[9].Enabled(c.CAJ_CAJAINMO == 0);
        Bactiva[8].Enabled(!(c.CAJ_CAJACORV == 1 && c.CAJ_CAJACORR == 1 && c.CAJ_CAJAAPFO == 1 &&
                             c.CAJ_CAJACOTR == 1 && c.CAJ_CAJAREAP == 1 && c.CAJ_CAJAREAH == 1));
        Bactiva[7].Enabled(!(c.CAJ_CAJAFOCA == 1 && c.CAJ_CAJARECA == 1 && c.CAJ_CAJACAMO == 1));
    });
}

void Fcamenu::CargaControldeTransacciones(int32_t caja) {
    Rutinas::Protege("CargaControldeTransacciones", [&] {
        ado::Recordset rcaja = catalogs::Abre("SELECT * FROM CA_CAJA WHERE CODICAJA= " + N(caja) + " AND BALAMAXI>0");
        ado::Recordset rmon = catalogs::Abre("SELECT * FROM CA_CAMO WHERE CODICAJA= " + N(caja) + " AND BALAMAXI>0");
        ado::Recordset rcon;
        const bool controles = caja_->CAJ_CONTOPERM == 1;
        if (controles) rcon = catalogs::Abre("SELECT * FROM CA_CAJD WHERE CODICAJA= " + N(caja));
        int32_t filas = (catalogs::Hay_Fila(rcaja) ? 1 : 0) + rmon.RecordCount() + (controles ? rcon.RecordCount() : 0);
        // Without any control the table keeps what it held.
        if (filas < 1) return;
        ControldeTransacciones.clear();
        auto texto = [](const ado::Recordset& rs, const char* c) { return Rutinas::Como_Texto(rs(c).Value()); };
        if (catalogs::Hay_Fila(rcaja))
            ControldeTransacciones.push_back({"BAMA", "0", "0", texto(rcaja, "BALAMAXI"), "0", "0"});
        for (; !rmon.Eof(); rmon.MoveNext())
            ControldeTransacciones.push_back(
                {"BAMA", texto(rmon, "CODITIMO"), "0", texto(rmon, "BALAMAXI"), "0", "0"});
        if (controles)
            for (; !rcon.Eof(); rcon.MoveNext())
                ControldeTransacciones.push_back({texto(rcon, "TIPOOPER"), texto(rcon, "CODITIMO"),
                                                  texto(rcon, "MONTMINI"), texto(rcon, "MONTMAXI"),
                                                  texto(rcon, "CANTMAXI"), "0"});
    });
}

void Fcamenu::BuscaBalance_cantidad(const std::string& tipo, int32_t caja, int32_t moneda, int32_t& cantidad,
                                    double& minimo, double& maximo, int32_t& maximo_cantidad) {
    (void)caja;
    cantidad = 0;
    minimo = maximo = -1;
    maximo_cantidad = -1;
    Rutinas::Protege("BuscaBalance_cantidad", [&] {
        for (const auto& fila : ControldeTransacciones) {
            if (fila[0] != tipo || LVelm::Valor_Numerico(vb::Variant(fila[1])) != moneda) continue;
            minimo = LVelm::Valor_Numerico(vb::Variant(fila[2]));
            maximo = LVelm::Valor_Numerico(vb::Variant(fila[3]));
            maximo_cantidad = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(fila[4])));
            cantidad = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(fila[5]))) + 1;
            return;
        }
    });
}

bool Fcamenu::ActualizaControldeTransacciones(const std::string& operacion, int32_t caja, int32_t moneda,
                                              const std::string& modulo) {
    (void)caja;
    if (caja_->CAJ_CONTOPERM == 0) return true;
    const std::string area = vb::Trim(modulo).empty() ? Area_Modo(Modo_Ventana) : modulo;
    const std::string tipo = vb::Left(vb::Left(operacion, 2) + area, 4);
    for (auto& fila : ControldeTransacciones)
        if (fila[0] == tipo && LVelm::Valor_Numerico(vb::Variant(fila[1])) == moneda)
            fila[5] = N(static_cast<int64_t>(LVelm::Valor_Numerico(vb::Variant(fila[5]))) + 1);
    return true;
}

void Fcamenu::Bactiva_Click(int16_t Index) {
    Rutinas::Protege("Bactiva_Click", [&] {
        if (!Bactiva[Index].Visible() && !trabajaViaSmartPhone) return;
        MousePointer(forms::vbHourglass);
        Totales_Congelados = false;
        Cliente_Actual = 0;
        Ldecu[4].Visible(false);
        Ldecu[4].Clear();
        Lmone[0].Height(1410);
        Btabla[3].Visible(false);
        Limpia_Promocion();
        if (caja_->CAJ_CONTOPER == 1 && (Index == 0 || Index == 1 || Index == 6 || Index == 7))
            Operacionespermitidas(Index, true);
        TConCon cfg;
        cfg.Nomina_Busca(Sesion::Codigo_Empresa);
        if (cfg.NOM_VICE == 1 || cfg.NOM_VIAH == 1 || cfg.NOM_VIDE == 1 || cfg.NOM_VIPR == 1 || cfg.NOM_VIIN == 1)
            Rutinas::Cierra_Formulario("Fnopevi", true);
        if (Index != 4 && Index != 5 && Index != 8) {
            SSCommand1.Visible(false);
            SSCommand2.Visible(false);
            if (!Fserv.Visible()) {
                Fdesg.Visible(false);
                Desglose_EnUso = false;
            }
            Lentrega.Visible(false);
            Montoentrega.Visible(false);
            Fdemo[0].Visible(true);
            Recibido_EnUso = true;
            Fcaja.Visible(false);
            Tabche.Visible(true);
        }
        if (Index != 4) Relacion_Transito.clear();
        Lsospecha.Visible(true);

        auto cuenta = [&](const char* titulo, int16_t modo, const char* tipo) {
            Tabche.TabVisible(3, false);
            Tabche.TabEnabled(4, false);
            Fingr.Caption(titulo);
            Fingr.Visible(true);
            Fpres.Visible(false);
            Fserv.Visible(false);
            Modo_Ventana = modo;
            Tipo_Cuenta = modo == 0 ? "C" : modo == 6 ? "D" : "A";
            Idetip.Text(tipo);
            Limpia_Campos_Ingreso();
            idesuc.Text(Sesion::Identificador_Sucursal);
            Enfoca_Entrada();
            Tabche.TabEnabled(1, false);
        };
        switch (Index) {
            case 0:
            case 1: {
                verlib.Visible(Caja_Ajustes.BUSCNULI > 0);
                Bimplib.Visible(true);
                if (Index == 0) {
                    SSCommand2.Visible(true);
                    cuenta(" Aportaciones ", 0, "2");
                } else {
                    SSCommand1.Caption("Cuenta de Ahorros");
                    SSCommand1.Visible(true);
                    cuenta(" Cuentas de Ahorros ", 1, "3");
                }
                verlib.Value(Caja_Ajustes.BUSCNULI == 2 ? 1 : 0);
                Enfoca_Entrada();
                break;
            }
            case 2:
                Tabche.TabVisible(3, false);
                Tabche.TabEnabled(4, false);
                Fpres.Caption("Préstamos");
                Bprest.Caption("&Id Préstamo");
                Btabla[0].Visible(false);
                Cver.Visible(false);
                Cver.Clear();
                CtiprB.Visible(CtiprB.Tag() != "M");
                numconB.Visible(true);
                numinvB.Visible(false);
                PanelPrestamo.Visible(true);
                Fpres.Visible(true);
                Fingr.Visible(false);
                Fserv.Visible(false);
                Modo_Ventana = 2;
                Pimpr.Visible(false);
                Limpia_Campos_Prestamo();
                numconB.Text("");
                Rutinas::Pone_Foco(&numconB);
                Tabche.TabEnabled(1, true);
                Tabche.TabEnabled(4, true);
                break;
            case 3:
                Tabche.TabVisible(3, false);
                Tabche.TabEnabled(4, false);
                Fserv.Visible(true);
                Fingr.Visible(false);
                Fpres.Visible(false);
                Modo_Ventana = 3;
                Fdesg.Visible(true);
                Desglose_EnUso = true;
                Fdemo[0].Visible(false);
                Fdemo[1].Visible(false);
                Recibido_EnUso = Entregado_EnUso = true;
                Pimpr.Visible(false);
                Limpia_Campos_Servicio();
                Lsospecha.Visible(false);
                if (Bactiva[9].Visible() && Bactiva[9].Enabled()) {
                    Ldecu[4].Clear();
                    Ldecu[4].Visible(true);
                    Lmone[0].Height(960);
                    Btabla[3].Visible(true);
                }
                break;
            case 6:
                verlib.Value(0);
                verlib.Visible(false);
                SSCommand2.Visible(false);
                Bimplib.Visible(false);
                SSCommand1.Caption("Cuenta de Débito");
                SSCommand1.Visible(true);
                cuenta(" Cuentas de Débito ", 6, "3");
                Enfoca_Entrada();
                break;
            case 7:
                Tabche.TabVisible(3, false);
                Fingr.Visible(false);
                Fpres.Visible(false);
                Fserv.Visible(false);
                Modo_Ventana = 7;
                Pimpr.Visible(false);
                Fcaja.Visible(true);
                Tabche.Visible(false);
                Fdesg.Visible(true);
                Desglose_EnUso = true;
                if (Coperc.ListCount() > 0) Coperc.ListIndex(0);
                break;
            case 4:
            case 5:
            case 8:
            case 9: {
                // The cash count, the day's movements, the in-transit operations and the
                // exchange are windows of their own, opened by name.
                const char* nombres[10] = {"", "", "", "", "Fcacuad", "Fcavimo", "", "", "Fcaoptr", "Fcainte"};
                MousePointer(forms::vbDefault);
                if (Index == 9 && Codigo_Cajero <= 0) {
                    Rutinas::Muestra_Mensaje("Usuario no es Cajero. No puede realizar esta opción");
                    return;
                }
                Modo_Ventana = Index;
                if (Index == 4) Rutinas::Cierra_Formulario("Fcacuad");
                if (Index == 5) {
                    // The day's movements are looked at over the deposits frame.
                    Fingr.Visible(true);
                    Fpres.Visible(false);
                    Fserv.Visible(false);
                    Limpia_Campos_Ingreso();
                    idesuc.Text(Sesion::Identificador_Sucursal);
                    Enfoca_Entrada();
                    Tabche.TabEnabled(1, false);
                    Pimpr.Visible(false);
                }
                auto ventana = forms::Create(nombres[Index]);
                if (Index == 4) {
                    ventana->Member("CAJACODI", vb::Variant(CAJACODI));
                    ventana->Member("CAJA_TASAEQUI", vb::Variant(CAJA_TASAEQUI));
                    // The count works on the drawer's cash by denomination.
                    auto* cajon = dynamic_cast<forms::ListControl*>(ventana->FindControl("LcajaDistribucion"));
                    if (!cajon)
                        vb::Raise(424, "La ventana Fcacuad no tiene la lista LcajaDistribucion", "Bactiva_Click");
                    cajon->Clear();
                    for (int32_t i = 0; i < Lcaja.ListCount(); ++i) {
                        cajon->AddItem(Lcaja.List(i));
                        cajon->ItemData(cajon->NewIndex(), Lcaja.ItemData(i));
                    }
                } else if (Index == 5) {
                    ventana->Member("FilCaj", vb::Variant(CAJACODI));
                    ventana->Member("FilSuc", vb::Variant(Sesion::Codigo_Sucursal));
                    ventana->Member("Accion", vb::Variant(int16_t{0}));
                    ventana->Member("DesdeCaja", vb::Variant(true));
                } else if (Index == 8) {
                    if (auto* transito = dynamic_cast<Fcaoptr*>(ventana.get())) transito->Caja = caja_.get();
                    ventana->Member("Codi_OPTR", vb::Variant(Codi_OPTR));
                    Codi_OPTR = 0;
                    ventana->Member("CAJACODI", vb::Variant(CAJACODI));
                    ventana->Member("filtroMonedasCaja", vb::Variant(Filtro_Monedas));
                    ventana->Member("USUAANTE", vb::Variant(Usuario_Anterior));
                } else {
                    ventana->Member("CODICAJA", vb::Variant(CAJACODI));
                    ventana->Member("CODICAJE", vb::Variant(Codigo_Cajero));
                    ventana->Member("CODISUCU", vb::Variant(Sesion::Codigo_Sucursal));
                    ventana->Member("CODIUSUA", vb::Variant(Sesion::Codigo_Usuario));
                    ventana->Member("FechProc", vb::Variant(Fecha_Caja));
                    ventana->Member("TASATIMO", vb::Variant(Tasa_Cambio));
                }
                ventana->Show(forms::vbModal);
                if (Index == 4 && ventana->HasMember("CUADRADA") && ventana->Member("CUADRADA").ToBool()) {
                    // A balanced cash count ends the teller session.
                    Usuario_Anterior = 0;
                    ControldeTransacciones.clear();
                    LVelm::Cierra_Ventana(LVelm::Titulo_Telefono(), true);
                    Rutinas::Termina_Sistema(Name());
                }
                if (Index == 5 && ventana->HasMember("Accion") && ventana->Member("Accion").ToBool() &&
                    Regresa_UsuarioAnterior()) {
                    if (ventana->IsLoaded()) forms::Unload(*ventana);
                    return;
                }
                if (Index == 8) {
                    const std::string linea = ventana->Member("LreciText").ToString();
                    const std::string elegida = vb::Trim(linea);
                    const int32_t boton = static_cast<int32_t>(LVelm::Valor_Numerico(ventana->Member("BcogrIndex")));
                    const bool cambia = ventana->Member("cambiaUsua").ToBool();
                    Contador_Transito = ventana->Member("CONTREVA");
                    if (auto* transito = dynamic_cast<Fcaoptr*>(ventana.get())) transito->Caja = nullptr;
                    if (ventana->IsLoaded()) forms::Unload(*ventana);
                    if (boton > 0) {
                        Bcogr_Click(static_cast<int16_t>(boton));
                        Bactiva_Click(8);
                    } else if (!elegida.empty()) {
                        Linea_Transito = linea;
                        Lreci_DblClick();
                    } else if (cambia) {
                        Regresa_UsuarioAnterior();
                    } else {
                        OpcionesPermitidas();
                    }
                    return;
                }
                if (ventana->IsLoaded()) forms::Unload(*ventana);
                if (Index == 5) {
                    Recalcula_Efectivo_Caja();
                    if (Desglose_EnUso && Recibido_EnUso) Rutinas::Pone_Foco(&idemon[0]);
                    Presenta_Opcion();
                } else if (Index == 9) {
                    Recalcula_Efectivo_Caja();
                    Bactiva_Click(1);
                }
                return;
            }
            default:
                break;
        }
        MousePointer(forms::vbDefault);
        OpcionesPermitidas();
    });
}

void Fcamenu::Bcogr_Click(int16_t Index) {
    if (Proceso_Lote) return;
    if (!Verifica_Caja()) return;
    Posteo_Asignacion = Aplica_Automatico = false;
    Rutinas::Protege(
        "Bcogr_Click",
        [&] {
            if (Index == 1) {
                auto lista = forms::Create("Fprvicg");
                lista->Member("INTEGRA", vb::Variant(true));
                lista->Tag(LVelm::Acceso_Opcion(Sesion::Codigo_Usuario, "SE_PRES", "Fprvicg"));
                lista->Show(forms::vbModal);
                const int32_t grupo = static_cast<int32_t>(LVelm::Valor_Numerico(lista->Member("SelecCod")));
                if (lista->IsLoaded()) forms::Unload(*lista);
                if (grupo > 0) {
                    MousePointer(forms::vbHourglass);
                    Prestamo_CobroGrupoProcesa(grupo, 0, 0);
                    MousePointer(forms::vbDefault);
                }
            } else {
                auto lista = forms::Create("Fcavias");
                for (const char* m : {"INTEGRA", "NOPROCESA", "BUSQUEDA"}) lista->Member(m, vb::Variant(true));
                lista->Tag(LVelm::Acceso_Opcion(Sesion::Codigo_Usuario, "SE_CAJA", "Fcavias"));
                lista->Show(forms::vbModal);
                const int32_t proceso = static_cast<int32_t>(LVelm::Valor_Numerico(lista->Member("SelecCod")));
                if (lista->IsLoaded()) forms::Unload(*lista);
                if (proceso > 0) ProcesarAsignacion_Cliente(proceso);
            }
        },
        [&] {
            Posteo_Asignacion = Aplica_Automatico = false;
            MousePointer(forms::vbDefault);
        });
}

void Fcamenu::Limpia_Campos_Prestamo() {
    comfis.Text("");
    comfis.Tag("");
    NoRedondear.Value(0);
    Fpres.Caption("Préstamos");
    Bprest.Caption("&Id Préstamo");
    PanelPrestamo.Visible(true);
    Btabla[0].Visible(false);
    Cver.Visible(false);
    Cver.Clear();
    Lsospecha.Visible(false);
    numconB.Visible(true);
    numinvB.Visible(false);
    if (CtiprB.Tag() == "S") {
        int32_t inicio = 41, largo = 10;
        if (CtiprB.ListCount() > 0) CtiprB.ListIndex(0);
        Rutinas::Busca_ItemLista(vb::Variant(Sesion::Codigo_Sucursal), CtiprB, inicio, largo);
    } else if (CtiprB.ListCount() > 0) {
        CtiprB.ListIndex(0);
    }
    numconB.Text("");
    clipre.Text("");
    vb::Variant cero(0.0);
    for (CtrNumer* m : {&moncar, &moncap, &monint, &monmor, &moncom}) m->Text(cero);
    if (monabo.Enabled()) monabo.Text(cero);
    Lseguro.Caption("");
    Btabla[2].Visible(caja_->CAJ_PDMORA == 1 && Cajero_PDESMORA == 1);
    Lcuotas.Clear();
    Lentrega.Visible(false);
    Montoentrega.Visible(false);
    Fdemo[0].Visible(true);
    Recibido_EnUso = true;
    Relacion_Transito.clear();
    Refere.Text("");
    FECEFE[1].Text(vb::Format(vb::Today(), "dd/mm/yyyy"));
}
