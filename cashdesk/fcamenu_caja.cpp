// The box the teller window works on: the choice panel for a user with
// several boxes, the opening of a closed box, and the checks before posting.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "ledger/tcontra.h"
#include "session/empresa_sucursal.h"
#include "session/termina_sistema.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "session/modulos.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

bool Cierre_General() {
    return Rutinas::Select_Existe("SELECT TOP 1 CODIEMPR FROM A_CONTMODU WHERE CODIEMPR = " +
                                  N(Sesion::Codigo_Empresa) + " AND CIERGENE = 1 ");
}

bool Cierre_Automatico() {
    TConCon cfg;
    return cfg.Config_Gen_EsCierreAuto();
}

int32_t Clave_Item(const forms::ComboBox& c) {
    return c.ListIndex() < 0 ? 0 : static_cast<int32_t>(LVelm::Valor_Subcadena(c.List(c.ListIndex()), 41, 10));
}

}  // namespace

void Fcamenu::Presenta_Panel_Caja(bool Enabled) {
    Rutinas::Protege("Presenta_Panel_Caja", [&] {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&SSPanel3, &SSPanel4, &PanelCliente, &Fingr})
            c->Enabled(Enabled);
        PanelOfic.Visible(false);
        if (Enabled) return;
        const std::string usuario = N(Sesion::Codigo_Usuario);
        std::string fuente = "CA_CAJA", condicion;
        if (Sesion::Tipo_Usuario == 3) {
            fuente = "Qcacaje2";
            condicion = " AND (CODIOFCA=" + usuario + " OR CODIUSUA=" + usuario + ") AND CODICASU = " +
                        N(Sesion::Codigo_Sucursal);
        }
        if (Codigo_Cajero < 0) {
            fuente = "Qcacaje2";
            condicion = " AND CODIUSUA=" + usuario;
        }
        std::string filtro;
        caja_->Caja_Carga(Ccaja, "WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) + condicion, fuente, filtro);
        if (Ccaja.ListCount() == 0) {
            Rutinas::Muestra_Mensaje("Usuario no tiene caja asignada en esta empresa");
            Abandona();
            return;
        }
        PanelOfic.Move(3030, 3060);
        PanelOfic.Visible(true);
        PanelOfic.ZOrder(0);
        if (Ccaja.CanFocus()) Ccaja.SetFocus();
        if (Caja_Anterior > 0 && Usuario_Anterior == 0) {
            int32_t inicio = 41, largo = 10;
            Ccaja.ListIndex(-1);
            Rutinas::Busca_ItemLista(vb::Variant(Caja_Anterior), Ccaja, inicio, largo);
            if (Ccaja.ListIndex() >= 0) {
                Bacepta_Click(0);
            } else {
                Ccaja.ListIndex(0);
            }
        }
    });
}

void Fcamenu::Ccaja_Click() {
    Rutinas::Protege("Ccaja_Click", [&] {
        Lcajinfo.Caption("");
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_CAJA WHERE CODIEMPR=" + N(Sesion::Codigo_Empresa) +
                                           " AND CODICAJA=" + N(Clave_Item(Ccaja)));
        if (!catalogs::Hay_Fila(rs)) return;
        const std::string estado = catalogs::Texto(rs, "ESTACAJA");
        const vb::Variant fecha = rs("FECHCAJA").Value();
        std::string texto = estado == "A" ? "ACTIVA" : estado == "C" ? "CERRADA" : estado == "N" ? "INACTIVA" : "";
        const std::string linea =
            Rutinas::Alinea_Izquierda(vb::Variant(vb::IsDate(fecha) ? vb::Format(fecha, "dd/mm/yyyy") : std::string()), 10) +
            "  " + Rutinas::Alinea_Izquierda(vb::Variant(catalogs::Entero(rs, "SECUCUAD")), 11) + " " + texto;
        Lcajinfo.Caption(Rutinas::Alinea_Izquierda(vb::Variant(linea), 50) +
                         Rutinas::Alinea_Izquierda(vb::Variant(estado), 10));
        if (estado == "C") Bacepta[1].Enabled(true);
        if (estado == "A" || estado == "N") Bacepta[1].Enabled(false);
        catalogs::Cierra(rs);
    });
}

void Fcamenu::Bacepta_Click(int16_t Index) {
    Rutinas::Protege("Bacepta_Click", [&] {
        const std::string estado = vb::Mid(Lcajinfo.Caption(), 51, 1);
        if (Index == 0) {
            if (Ccaja.ListIndex() < 0) {
                Rutinas::Pone_Foco(&Ccaja);
                Rutinas::Muestra_Mensaje("Debe de seleccionar la caja a utilizar");
                return;
            }
            if (estado != "A") {
                Rutinas::Muestra_Mensaje("Caja no está activa para seleccionarla");
                return;
            }
            CAJACODI = Clave_Item(Ccaja);
            forms::DoEvents();
            Busca_Datos_Cajero();
            Presenta_Panel_Caja(true);
            Habilita_opciones();
            Activacion();
            if (IsLoaded()) Blimpia_Click();
        } else if (Index == 1) {
            if (Ccaja.ListIndex() < 0) {
                Rutinas::Muestra_Mensaje("Debe de seleccionar la caja a utilizar");
                return;
            }
            if (estado != "C") {
                Rutinas::Muestra_Mensaje("Caja no está cerrada para activarla");
                return;
            }
            if (Cierre_Automatico()) {
                Rutinas::Muestra_Mensaje("Esperando por cierre del día automático, no se pueden abrir las cajas");
                return;
            }
            if (Cierre_General()) {
                Rutinas::Muestra_Mensaje("El cierre general está en proceso de ejecución, no se pueden abrir las cajas");
                return;
            }
            if (!Rutinas::Confirma_Mensaje("Se procederá a activar esta caja?", true)) return;
            const int32_t elegida = Clave_Item(Ccaja);
            caja_->Caja_Activar(Sesion::Codigo_Empresa, elegida, Codigo_Cajero);
            Busca_Datos_Cajero();
            Ccaja_Click();
        } else {
            Presenta_Panel_Caja(true);
            Abandona();
            return;
        }
        if (IsLoaded()) OpcionesPermitidas();
    });
}

void Fcamenu::Bcaja_consulta_Click() {
    Rutinas::Protege("Bcaja_consulta_Click", [&] {
        Omitir_Activacion = true;
        if (!LVelm::Valida_EmpresaUsuario() || !LVelm::Valida_SucursalUsuario()) return;
        // The box search window is reached by name; it answers the key of the box chosen.
        auto busca = forms::Create("Fcabusq");
        busca->Member("BUSQUEDA", vb::Variant(true));
        busca->Member("OFCACOD", vb::Variant(Sesion::Codigo_Usuario));
        busca->Show(forms::vbModal);
        const std::string elegida = busca->HasMember("Selec") ? busca->Member("Selec").ToString() : std::string();
        if (busca->IsLoaded()) forms::Unload(*busca);
        if (!vb::Trim(elegida).empty()) {
            int32_t inicio = 41, largo = 10;
            Rutinas::Busca_ItemLista(vb::Variant(LVelm::Valor_Numerico(vb::Variant(elegida))), Ccaja, inicio, largo);
        }
        Rutinas::Pone_Foco(&Ccaja);
    });
}

bool Fcamenu::Activa_Caja() {
    bool abierta = false;
    Rutinas::Protege("Activa_Caja", [&] {
        if (!trabajaViaSmartPhone) {
            std::string negativa;
            if (Cierre_Automatico())
                negativa = "Esperando por cierre del día automático, no se pueden abrir las cajas";
            else if (Cierre_General())
                negativa = "El cierre general está en proceso de ejecución, no se pueden abrir las cajas";
            if (!negativa.empty()) Rutinas::Muestra_Mensaje(negativa);
            if (!negativa.empty() || !Rutinas::Confirma_Mensaje("Desea activar esta caja?", false)) {
                if (!Regresa_UsuarioAnterior()) {
                    LVelm::Cierra_Ventana(LVelm::Titulo_Telefono(), true);
                    Rutinas::Termina_Sistema(Name());
                }
                return;
            }
        }
        if (!caja_->Caja_Activar(Sesion::Codigo_Empresa, CAJACODI, Codigo_Cajero)) {
            // A box that could not be opened gives the window up without a message of its own.
            Abandona();
            return;
        }
        Busca_Datos_Cajero();
        Estado_Caja = "A";
        CAJAESTA = "A";
        if (Bactiva[7].Visible()) Bactiva_Click(7);
        abierta = true;
    });
    return abierta;
}

bool Fcamenu::Verifica_Caja() {
    bool bien = false;
    Rutinas::Protege("Verifica_Caja", [&] {
        DatosCaja d;
        if (!caja_->Caja_Busca(Sesion::Codigo_Empresa, CAJACODI, d)) {
            Rutinas::Muestra_Mensaje("No se pudo buscar datos de la caja");
            return;
        }
        if (d.ESTACAJA != Estado_Caja) {
            Rutinas::Muestra_Mensaje("Estado de caja ha cambiado luego de su ingreso.  Debe salir.");
            return;
        }
        if (d.SECUCUAD != Numero_Cuadre) {
            Rutinas::Muestra_Mensaje("Número cuadre de caja ha cambiado luego de su ingreso.  Debe salir. NCUAD: " +
                                     N(d.SECUCUAD) + " NUMECUAD: " + N(Numero_Cuadre));
            return;
        }
        bien = true;
    });
    return bien;
}

bool Fcamenu::Valida_CargosEntreSucursales() {
    bool bien = false;
    Rutinas::Protege("Valida_CargosEntreSucursales", [&] {
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        TConTra tra;
        bien = tra.Asiento_CargoEntreSucursales_ValidaSucursal(Sesion::Codigo_Empresa,
                                                               static_cast<int16_t>(cfg.EMPR_COCAAS), false);
    });
    return bien;
}
