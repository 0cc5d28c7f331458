#pragma once
// "Nota de autorización": shows the supervisor's note on an earlier request
// before the approval gate goes on.
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

class Fgenota : public forms::Form {
public:
    forms::Label Label1{this, "Label1"};
    forms::TextBox dessol{this, "dessol"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox notacons{this, "notacons"};
    forms::CommandButton BSalida{this, "BSalida"};

    std::string NOTAUTO, DESCTISO;

    Fgenota();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
