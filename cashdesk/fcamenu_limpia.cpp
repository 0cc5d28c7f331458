// Clearing the frame in view for the next operation, and closing the window:
// when it refuses to close, and the work rows and windows it cleans up.
#include "cashdesk/fcamenu.h"

#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "session/inicializa_sistema.h"
#include "session/modulos.h"
#include "session/termina_sistema.h"
#include "vb/strings.h"

using caja_int::N;

vb::Variant Fcamenu::Limpia_Promocion() {
    Label25[0].Caption("");
    Label25[0].Tag("0");
    Label25[0].Visible(false);
    return vb::Variant();
}

void Fcamenu::Limpia_Campos_Ingreso() {
    Rutinas::Protege("Limpia_Campos_Ingreso", [&] {
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        Evalua_AbonoCuota();
        Cliente_Actual = 0;
        PNotaAdic.Visible(false);
        ballib.Visible(false);
        Lballib.Visible(false);
        for (double& c : Cargos_Pendientes) c = 0;
        Lcomisi.Caption("Total Comisión:");
        Lcomisi.Visible(false);
        if (cfg.CEMP_CHCJ == 1 && Modo_Ventana != 6) {
            ballib.Visible(true);
            Lballib.Visible(true);
        }
        for (forms::TextBox* t : {&idesuc, &idedis, &idecue, &digver, &numlib}) t->Text("");
        verlib.Visible(Caja_Ajustes.BUSCNULI > 0);
        verlib.Value(Caja_Ajustes.BUSCNULI == 2 && (Modo_Ventana == 0 || Modo_Ventana == 1) ? 1 : 0);
        ballib.Text("");
        if (Coper.ListCount() > 0) Coper.ListIndex(0);
        vb::Variant cero(0.0);
        MonOpe.Text(cero);
        Fdata.TextMatrix(6, 1, "");
        ultpag.Text("");
        ultlin.Text("");
        ordenp.Text("");
        Limpia_Campos_Desglose(false);
        Limpia_Panel_Cuenta();
        idesuc.Text(Sesion::Identificador_Sucursal);
        if (PanelCliente.Tag().empty() && (idedis.Visible() || idecue.Visible())) {
            if (idedis.Visible())
                Rutinas::Pone_Foco(&idedis);
            else
                Rutinas::Pone_Foco(&idecue, &numlib);
        }
        for (forms::Control* c : std::initializer_list<forms::Control*>{&docche, &Fecche, &monche, &nomben, &nomgir}) {
            if (auto* t = dynamic_cast<forms::TextBox*>(c)) t->Locked(false);
        }
        Fecche.Locked(false);
        monche.Locked(false);
        Binfo.Visible(Modo_Ventana == 1 || Modo_Ventana == 6);
    });
}

void Fcamenu::Olvida_Relacion_Cargos() {
    Relacion_Transito.clear();
    for (double& c : Cargos_Pendientes) c = 0;
    TConCon cfg;
    cfg.Nomina_Busca(Sesion::Codigo_Empresa);
    if (cfg.NOM_VICE == 1 || cfg.NOM_VIAH == 1 || cfg.NOM_VIDE == 1 || cfg.NOM_VIPR == 1 || cfg.NOM_VIIN == 1)
        Rutinas::Cierra_Formulario("Fnopevi", true);
}

void Fcamenu::Blimpia_Click() {
    Rutinas::Protege("Blimpia_Click", [&] {
        Olvida_Relacion_Cargos();
        if (Fingr.Visible()) {
            Limpia_Campos_Ingreso();
            // Each mode's own restrictions: the frame serves contributions, savings and debit.
            Operacionespermitidas(Modo_Ventana, true);
            if (Coper.ListCount() > 0) Coper.ListIndex(0);
            Rutinas::Pone_Foco(&idecue, &numlib);
        } else if (Fpres.Visible()) {
            Presenta_Panel_Cobro(false);
            Limpia_Campos_Prestamo();
            Rutinas::Pone_Foco(&numconB);
        } else if (Fserv.Visible()) {
            Limpia_Campos_Servicio();
        } else if (Fcaja.Visible()) {
            Limpia_Monto_MovCaja();
            Operacionespermitidas(7, true);
        }
        Limpia_Busqueda_Cliente();
        Limpia_Anticipo(true);
        Limpia_Promocion();
        Pimpr.Visible(false);
    });
}

void Fcamenu::Form_Unload(int16_t& Cancel) {
    Rutinas::Protege("Form_Unload", [&] {
        if (Sesion::Tipo_Usuario == 2) LVelm::Registra_Sesion(false);
        if (Regresa_UsuarioAnterior() || Proceso_Lote) {
            Cancel = 1;
            return;
        }
        if (Pauto2.Visible()) {
            Cancel = 1;
            Rutinas::Muestra_Mensaje("Debe cancelar la autorización");
            return;
        }
        if (Desglose_Acumulado) {
            if (Desglose_Acumulado->IsLoaded()) forms::Unload(*Desglose_Acumulado);
            Desglose_Acumulado.reset();
        }
        const std::string maquina = N(Numero_Multimoneda);
        LVelm::Limpia_Tabla_Temporal("TCAMOVI", "NUMEMAQU = " + maquina);
        LVelm::Limpia_Tabla_Temporal("TPRRECI", "NUMEMAQU = " + maquina);
        LVelm::Limpia_Tabla_Temporal("TPRRECIA", "NUMEMAQU = " + maquina);
        LVelm::Limpia_Tabla_Temporal("TCALIBR", "CODIEMPR = " + N(Sesion::Codigo_Empresa) + " AND NUMEMAQU = " + maquina);
        LVelm::Limpia_Tabla_Temporal("TCADESG", "NUMEMAQU=" + maquina);
        LVelm::Limpia_Tabla_Temporal("TCASEMA", "NUMEMAQU=" + maquina);
        caja_int::Log_Movil(*this, "Form_Unload", "Ventana de caja descargada");
        forms::DoEvents();
        forms::Form* menu = nullptr;
        for (forms::Form* f : forms::Forms())
            if (f->Name() == "Ffimenu") menu = f;
        // The main menu leaves with the teller window unless it opened it as its own (empty tag).
        if (!menu || !menu->Tag().empty()) {
            LVelm::Cierra_Ventana(LVelm::Titulo_Telefono(), true);
            TConCon cfg;
            cfg.Nomina_Busca(Sesion::Codigo_Empresa);
            if (cfg.NOM_VICE == 1 || cfg.NOM_VIAH == 1 || cfg.NOM_VIDE == 1 || cfg.NOM_VIPR == 1 || cfg.NOM_VIIN == 1)
                Rutinas::Cierra_Formulario("Fnopevi", true);
            if (menu) forms::Unload(*menu);
        }
    });
}

void Fcamenu::Limpia_Campos_Servicio() {
    Rutinas::Protege("Limpia_Campos_Servicio", [&] {
        Cserv.ListIndex(-1);
        clieserv.Text("");
        clieserv.Tag("");
        vb::Variant vacio{std::string()};
        monser.Text(vacio);
        LSospecha[1].Visible(false);
        LSospecha[2].Visible(false);
        TConCon cfg;
        if (cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa))) Prefijo_Moneda = vb::Trim(cfg.EMPR_IDMO);
        Ldevo.Caption("A Devolver ");
        Limpia_Campos_Desglose(false);
        Rutinas::Pone_Foco(&Cserv);
        if (Tabche.Visible()) Tabche.Tab(0);
    });
}
