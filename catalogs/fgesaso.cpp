#include "catalogs/fgesaso.h"

#include "catalogs/autorizaciones.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {
// A null value read during load is no failure of the window.
constexpr int32_t kUsoInvalidoNulo = 94;
}  // namespace

Fgesaso::Fgesaso() : Form("Fgesaso") {
    Caption("Solicitud de autorización de eventos");
    Label1.Caption("Solicitud:");
    lins.Caption("Préstamo:");
    Lclie.Caption("Cliente:");
    Label5.Caption("Nota de Solicitud");
    Label6.Caption("Taza:");
    TazInv.Text("0");
    // The rate box lives in its frame, shown only when a rate is asked for.
    Label6.Container(&Frame2);
    TazInv.Container(&Frame2);
    forms::LabelFor(notacons, "Nota explicativa");
    notacons.MultiLine(true);
    Notasol.MultiLine(true);
    dessol.Locked(true);
    notacons.Locked(true);
    idepre.Locked(true);
    cliente.Locked(true);
    Bautoriza.Caption("&Solicitar");
    Bcancela.Caption("&Cancelar");
    BSalida.Caption("Salida");
    Bayuda.Caption("Ayuda");
    Expose("Enproceso", Enproceso);
    Expose("descsoli", descsoli);
    Expose("notaconse", notaconse);
    Expose("idenpres", idenpres);
    Expose("NOMBCLIE", NOMBCLIE);
    Expose("estaza", estaza);
    Expose("CODITINV", CODITINV);
    Expose("MONTOINV", MONTOINV);
    Expose("CANTCUOT", CANTCUOT);
    Expose("CANCANTI", CANCANTI);
    Expose("TASAAUME", TASAAUME);
    Expose("TASADISM", TASADISM);
    Expose("tasaOriginal", tasaOriginal);
    Expose("Accion", Accion);
    Expose("tazainV", tazainV);
    Expose("NOTSOL", NOTSOL);
    Bautoriza.Click = [this] { Bautoriza_Click(); };
    Bcancela.Click = [this] {
        Accion = "CA";
        forms::Unload(*this);
    };
    BSalida.Click = [this] {
        Accion = "NO";
        forms::Unload(*this);
    };
}

void Fgesaso::Form_Load() {
    Rutinas::Protege(
        "Form_Load",
        [&] {
            Rutinas::Formato_Formulario(*this);
            Caption("Solicitud de autorización de eventos (" + Sesion::Nombre_Empresa + ") ");
        },
        {}, [](int32_t n) { return n == kUsoInvalidoNulo; });
}

void Fgesaso::Form_Activate() {
    if (!Enproceso) return;
    forms::DoEvents();
    Carga_Datos();
}

void Fgesaso::Carga_Datos() {
    try {
        dessol.Text("");
        notacons.Text("");
        idepre.Text("");
        cliente.Text("");
        Notasol.Text("");
        dessol.Text(descsoli);
        notacons.Text(vb::Replace(notaconse, "|", "\r\n"));
        idepre.Text(idenpres);
        cliente.Text(NOMBCLIE);
        Notasol.Text("");
        Frame2.Visible(false);
        if (estaza) Frame2.Visible(true);
    } catch (const vb::Error&) {
        Rutinas::Muestra_Mensaje("Los datos de la solicitud no pudieron presentarse");
    }
}

void Fgesaso::Bautoriza_Click() {
    Rutinas::Protege("Bautoriza_Click", [&] {
        if (estaza) {
            const double tasa = Rutinas::Valor_Decimal(TazInv.Text());
            if (vb::Format(tasa, "0.0000") == vb::Format(tasaOriginal, "0.0000")) {
                Rutinas::Pone_Foco(&TazInv);
                Rutinas::Muestra_Mensaje("El valor de la tasa a solicitar no debe ser igual al valor actual de la tasa [" +
                                         vb::Format(tasaOriginal, "0.0000") + "]");
                return;
            }
            auto verifica = Autorizaciones::Verificador_Tasa();
            if (!verifica) {
                Rutinas::Muestra_Mensaje(
                    "La verificación de la tasa de inversiones (TConFon.Verifica_Cambio_Tasa) no está disponible en "
                    "este programa: la tasa no puede solicitarse");
                return;
            }
            std::string mensaje;
            int16_t cambiada = 0;
            if (!verifica(CODITINV, MONTOINV, CANTCUOT, CANCANTI, TASADISM, TASAAUME, tasa, mensaje, cambiada, 0)) {
                Rutinas::Muestra_Mensaje(mensaje);
                return;
            }
        }
        Accion = "AU";
        tazainV = LVelm::Valor_Numerico(vb::Variant(TazInv.Text()));
        NOTSOL = Notasol.Text();
        forms::Unload(*this);
    });
}
