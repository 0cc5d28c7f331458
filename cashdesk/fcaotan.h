#pragma once
// "Anular Transacción En Tránsito": the reason and the note of the annulment
// of an in-transit collection, asked before it is undone.
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

class Fcaotan : public forms::Form {
public:
    Fcaotan();

    forms::Frame Frazo{this, "Frazo"};
    forms::Label Label1{this, "Label1"};
    forms::ComboBox Ctanu{this, "Ctanu"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Concepto{this, "Concepto"};
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton SSCommand2{this, "SSCommand2"};

    int32_t CODIRELA = 0;   // in: the in-transit relation
    bool RESULT = false;    // out: the user confirmed
    int32_t CODITANU = 0;   // out: the reason chosen, 0 for none
    std::string TEXTNOTA;   // out: the note

    void SSCommand1_Click();

protected:
    void Form_Load() override;
};

namespace Caja_Ventanas {
void Registra_Fcaotan();
}  // namespace Caja_Ventanas
