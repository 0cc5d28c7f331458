#pragma once
// "Visualización de notas del cliente": a customer's identity, state and
// notes, newest first; only the notes presented by default (PRESNOTA 1)
// unless PresentarTodo asks for every one.
#include <cstdint>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

class Fgevino : public forms::Form {
public:
    forms::ControlArray<forms::TextBox> CAMPINFO{this, "CAMPINFO", 3};
    forms::ListView LvNota{this, "LvNota"};
    forms::TextBox DESNOT{this, "DESNOT"};
    forms::CommandButton Command1{this, "Command1"};
    forms::Label Label1{this, "Label1"};

    int32_t CODICLIE = 0;
    bool PresentarTodo = false;

    Fgevino();

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void Muestra_Nota();
};

namespace Clientes_Ventanas {
// Registers the customer windows by their names (Fgevino).
void Registra_Ventanas();
}  // namespace Clientes_Ventanas
