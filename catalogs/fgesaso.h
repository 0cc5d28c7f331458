#pragma once
// "Solicitud de autorización de eventos": the request dialog of the approval
// gate. The gate sets the public fields, shows it modal and reads back the
// action ("AU" confirmed, "CA" cancelled, "NO" closed), the rate asked for and
// the requester's note.
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

class Fgesaso : public forms::Form {
public:
    forms::Label Label1{this, "Label1"};
    forms::TextBox dessol{this, "dessol"};
    forms::TextBox notacons{this, "notacons"};
    forms::Label lins{this, "lins"};
    forms::TextBox idepre{this, "idepre"};
    forms::Label Lclie{this, "Lclie"};
    forms::TextBox cliente{this, "cliente"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Notasol{this, "Notasol"};
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox TazInv{this, "TazInv"};
    forms::CommandButton Bautoriza{this, "Bautoriza"};
    forms::CommandButton Bcancela{this, "Bcancela"};
    forms::CommandButton BSalida{this, "BSalida"};
    forms::CommandButton Bayuda{this, "Bayuda"};

    int16_t Enproceso = 0;
    std::string descsoli, notaconse, idenpres, NOMBCLIE;
    int16_t estaza = 0;
    int32_t CODITINV = 0, CANTCUOT = 0;
    double MONTOINV = 0, TASAAUME = 0, TASADISM = 0, tasaOriginal = 0;
    int16_t CANCANTI = 0;
    std::string Accion;
    double tazainV = 0;
    std::string NOTSOL;

    Fgesaso();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Carga_Datos();
    void Bautoriza_Click();
};
