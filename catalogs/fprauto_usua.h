#pragma once
// The approvers window of the approval gate: the requester picks which of the
// users who attend the portfolio in the branch, and hold a code setting for
// the event type, are to receive the authorisation code. The choice is left in
// TMP_FILT under the requester's work number for the database to read.
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

class Fprauto_usua : public forms::Form {
public:
    forms::Label Label1{this, "Label1"};
    forms::ListBox Lusua{this, "Lusua"};
    forms::CommandButton BtnSolicitar{this, "BtnSolicitar"};
    forms::CommandButton btnCancelar{this, "btnCancelar"};

    int32_t CODICARA = 0, CODISUCU = 0, CODITISO = 0, NUMMAQ = 0;
    int16_t Confirmacion = 0;

    Fprauto_usua();
    // True when at least one user was listed; the first item ends current.
    bool Llena_Usuarios();
    // " AND CODIUSUA IN (…)" over the codes of the checked items, "" when the
    // list holds at most one item or nothing is checked.
    std::string Filtro_Usuarios() const;

protected:
    void Form_Load() override;

private:
    void Lusua_ItemCheck();
    void BtnSolicitar_Click();
    void btnCancelar_Click();
};
