#pragma once
// "Sistema Dorvanesco.- Mensajes": a message shown without waiting that closes
// itself 8 seconds after it loads, or on OK.
#include "forms/controls.h"
#include "forms/form.h"

class Ffimens : public forms::Form {
public:
    forms::Label Lmensa{this, "Lmensa"};
    forms::CommandButton Command1{this, "Command1"};
    forms::Timer Timer1{this, "Timer1"};

    Ffimens();

protected:
    void Form_Load() override;
};

namespace Inicio_Sesion {
void Registra_Ffimens();
}  // namespace Inicio_Sesion
