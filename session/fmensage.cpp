#include "session/fmensage.h"

#include <string>

#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "vb/convert.h"

namespace {
constexpr int32_t kBlanco = 0xFFFFFF;
constexpr int32_t kNegro = 0;
constexpr int kParpadeos = 120;
}  // namespace

Fmensage::Fmensage() : Form("Fmensage") {
    Caption("Alerta");
    Label35.Container(&SSPanel3);
    Label35.Caption("(Mensaje)");
    Label35.ForeColor(kBlanco);
    SSCommand19[0].Caption("&Aceptar");
    Rechaza.Caption("&Rechazar");
    Rechaza.TabIndex(0);
    SSCommand19[0].TabIndex(1);
    TimerColor.Interval(500);
    Expose("Rechazo", Rechazo);
    SSCommand19.Wire([this](forms::CommandButton& b, int16_t) {
        b.Click = [this] {
            Rechazo = false;
            forms::Unload(*this);
        };
    });
    Rechaza.Click = [this] {
        Rechazo = true;
        forms::Unload(*this);
    };
    TimerColor.Tick = [this] { TimerColor_Timer(); };
}

void Fmensage::Form_Load() { Rechazo = true; }

void Fmensage::Form_Activate() { Rutinas::Pone_Foco(&Rechaza); }

void Fmensage::TimerColor_Timer() {
    const int cuenta = static_cast<int>(vb::Val(TimerColor.Tag()));
    if (cuenta <= kParpadeos) {
        Label35.ForeColor(Label35.ForeColor() == kBlanco ? kNegro : kBlanco);
        TimerColor.Tag(std::to_string(cuenta + 1));
        return;
    }
    TimerColor.Tag("0");
    TimerColor.Enabled(false);
    Label35.ForeColor(kBlanco);
}

namespace Inicio_Sesion {
void Registra_Fmensage() { forms::Register<Fmensage>("Fmensage"); }
}  // namespace Inicio_Sesion
