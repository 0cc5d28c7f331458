#pragma once
// "Alerta": a message that blinks for about a minute, with accept and reject
// buttons; rejecting is the default action.
#include "forms/controls.h"
#include "forms/form.h"

class Fmensage : public forms::Form {
public:
    forms::Panel SSPanel3{this, "SSPanel3"};
    forms::Label Label35{this, "Label35"};
    forms::ControlArray<forms::CommandButton> SSCommand19{this, "SSCommand19", 1};
    forms::CommandButton Rechaza{this, "Rechaza"};
    forms::Timer TimerColor{this, "TimerColor"};

    // True when the user rejected; also when the window was closed without an
    // answer, so that only an explicit accept reads as one.
    bool Rechazo = true;

    Fmensage();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void TimerColor_Timer();
};

namespace Inicio_Sesion {
void Registra_Fmensage();
}  // namespace Inicio_Sesion
