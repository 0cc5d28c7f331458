#pragma once
// A second person's consent: the caller sets the caption and the text, shows
// the window and reads back the login and password typed (empty, with
// Cancelar 1, when the person cancelled or closed it). With ValidaUsuario the
// window checks the pair against the users itself and gives the user's code
// in CODCLA. The password is handed back to the caller only: never logged
// or shown in a message.
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

class Fgepass : public forms::Form {
public:
    forms::Label LETR{this, "LETR"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox IDUSUA{this, "IDUSUA"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox CLAVE{this, "CLAVE"};
    forms::CommandButton Bok{this, "Bok"};
    forms::CommandButton Bcancel{this, "Bcancel"};

    std::string TITULO;
    std::string LETRERO;
    std::string USU_IDEN;  // shown at load, the login typed at close
    std::string USU_PASS;  // shown at load, the password typed at close
    bool PASS = false;     // the password box shows "*"
    int16_t Cancelar = 0;  // 1 cancelled, 0 confirmed
    bool ValidaUsuario = false;
    int32_t CODCLA = 0;    // the user the check found
    std::string RESPUESTA, RESPUESTA2;  // kept for callers; the window does not use them

    Fgepass();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void Bok_Click();
    bool aceptado_ = false;
};

namespace Inicio_Sesion {
void Registra_Fgepass();
}  // namespace Inicio_Sesion
