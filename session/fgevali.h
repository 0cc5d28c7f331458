#pragma once
// "Validación": the requester types the four-digit code an approver received
// for a special-event request; a code sent for that request marks it
// authorised in the name of the approver who received it.
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

class Fgevali : public forms::Form {
public:
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::TextBox> txtCod{this, "txtCod", 4};
    forms::CommandButton BValida{this, "BValida"};
    forms::CommandButton BSalida{this, "BSalida"};

    int32_t CODISOLI = 0;
    int32_t AUTOUSUA = 0;  // accepted, not used
    int32_t USUASOLI = 0;
    std::string FECHAUTO;
    bool VALIDO = false;

    Fgevali();
    void LimpiarCodigo();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void txtCod_KeyPress(int16_t Index, int16_t& KeyAscii);
    void BValida_Click();
};

namespace Inicio_Sesion {
void Registra_Fgevali();
}  // namespace Inicio_Sesion
