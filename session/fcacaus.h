#pragma once
// "Cambio de Usuario": another person takes over the running module (user
// change), or a second user consents to an operation (authorisation) by one
// of five rules, the amount to approve and notes asked under two of them.
#include <cstdint>
#include <string>

#include "core/ui/ctrnumer.h"
#include "forms/controls.h"
#include "forms/form.h"

class Fcacaus : public forms::Form {
public:
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Usua{this, "Usua"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Clave{this, "Clave"};
    forms::Label Label3{this, "Label3"};
    CtrNumer valor{this, "valor"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Notas{this, "Notas"};
    forms::Image Image1{this, "Image1"};
    forms::CommandButton cmdOK{this, "cmdOK"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};

    // In: the module's main window handed to the user switch.
    forms::Form* Formu = nullptr;
    // In: 0 user change; any other value authorisation (1 captions "Autorización").
    int16_t SOLO_AUTO = 0;
    // In: who may authorise: -1 any valid user; 0 a supervisor class of the
    // payables rights table (SE_CXPA); 1 a user listed by AUTO_SOLI_FILTRO for
    // the amount (amount and notes required); 2 a user whose rate range
    // (TASAMINI, TASAMAXI) holds the amount; 3 a user listed by AUTO_SOLI_FILTRO.
    int16_t SOLO_AUTO_SOLI = 0;
    // In: the start of the caller's query of the users allowed (rules 1 to 3),
    // ending so that " AND …" conditions may follow it (rule 1 appends the amount first).
    std::string AUTO_SOLI_FILTRO;
    std::string AUTO_SOLI_CAPTION;
    std::string AUTO_SOLI_VALOR;  // in and out (rules 1 and 2)
    std::string AUTO_SOLI_NOTAS;  // out (rules 1 and 2)
    std::string NOMB_USUA;        // out: the authorising user's name
    int32_t USUA_CODI = 0;        // out: the authorising user's code; below 1 nobody authorised

    Fcacaus();

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void cmdOK_Click();
    bool Califica(int32_t codigo, int32_t clase);
    int16_t autorizado_ = 0;
};

namespace Inicio_Sesion {
void Registra_Fcacaus();
}  // namespace Inicio_Sesion
