#include "session/ffinota.h"

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/ui/navegacion.h"
#include "vb/strings.h"

Ffinota::Ffinota() : Form("Ffinota") {
    Caption("Sistema Dorvanesco.- Notas");
    Label1.Caption("Notas");
    forms::TabBefore(Label1, Notas);
    Notas.MultiLine(true);
    Command1.Caption("&Ok");
    Command2.Caption("&Cancelar");
    Command2.Cancel(true);
    Expose("Nota", Nota);
    Expose("TITULO", TITULO);
    Expose("Procesada", Procesada);
    Expose("SoloVer", SoloVer);
    Expose("CODICAJA", CODICAJA);
    Command1.Click = [this] {
        Nota = Notas.Text();
        forms::Unload(*this);
    };
    Command2.Click = [this] { forms::Unload(*this); };
}

void Ffinota::Form_Load() {
    Rutinas::Sin_Reporte([&] {
        Rutinas::Sin_Reporte([&] { Icon(forms::Default("Fabout").Icon()); });
        Notas.Text(Nota);
        LETRERO.Caption("");
        if (!vb::Trim(TITULO).empty()) Caption(vb::Trim(TITULO));
        if (Procesada && !Sesion::Usuario_Cierre) {
            Command1.Enabled(false);
            Notas.Enabled(false);
        }
        if (SoloVer) {
            Notas.Locked(true);
            Notas.BackColor(Rutinas::Color_Gris);
        }
    });
}

void Ffinota::Form_Unload(int16_t& Cancel) {
    (void)Cancel;
    TITULO.clear();
    SoloVer = false;
}

namespace Inicio_Sesion {
void Registra_Ffinota() { forms::Register<Ffinota>("Ffinota"); }
}  // namespace Inicio_Sesion
