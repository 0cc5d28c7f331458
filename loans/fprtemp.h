#pragma once
// Fprtemp: how a loan payment was spread over the instalments, before it is
// posted. The caller copies its distribution lines into Ldeta, sets the loan,
// calls Carga_Tabla and shows the window modal; nothing is written.
#include <cstdint>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"

class Fprtemp : public forms::Form {
public:
    Fprtemp();
    ~Fprtemp() override;

    // Distribution lines as the teller window builds them: instalment code at
    // 1-10, capital 11-30, interest 41-50, commission 51-60, insurance 61-70,
    // late charge 71-80, other capital 121-140, charges 141-150 and 161-170.
    forms::ListBox Ldeta{this, "Ldeta"};
    forms::FlexGrid Mdeta{this, "Mdeta"};
    forms::CommandButton Bsalida{this, "Bsalida"};
    forms::CommandButton Command1{this, "Command1"};
    forms::ControlArray<forms::Label> Ltota{this, "Ltota", 9};

    int32_t CODIPRES = 0;  // the loan whose instalments are shown

    // One grid row per line of Ldeta whose instalment still exists, in the
    // order of the lines; nothing when the loan, its customer or its
    // instalments cannot be read.
    void Carga_Tabla();
    void Mdeta_Inicia();

protected:
    void Form_Load() override;
};
