#include "session/ffimens.h"

#include "core/errors/maneja_error.h"

Ffimens::Ffimens() : Form("Ffimens") {
    Caption("Sistema Dorvanesco.- Mensajes");
    Command1.Caption("&Ok");
    Timer1.Interval(8000);
    Command1.Click = [this] { forms::Unload(*this); };
    Timer1.Tick = [this] { forms::Unload(*this); };
}

void Ffimens::Form_Load() {
    Rutinas::Sin_Reporte([&] { Icon(forms::Default("Fabout").Icon()); });
}

namespace Inicio_Sesion {
void Registra_Ffimens() { forms::Register<Ffimens>("Ffimens"); }
}  // namespace Inicio_Sesion
