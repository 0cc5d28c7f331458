#pragma once
// "Estado de solicitudes de autorización": the requester's list of approval
// requests of the current branch, by state. From it a waiting request can be
// cancelled or settled by its code, and an authorised one chosen: the caller
// reads back TIPOSOLI, CODIENTI, CODISOLI and numero (all empty or 0 when
// nothing was chosen).
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"

class Fgesoes : public forms::Form {
public:
    forms::Label Label1{this, "Label1"};
    forms::ComboBox Cesta{this, "Cesta"};
    forms::DataControl Deven{this, "Deven"};
    forms::DataGrid Dbusca{this, "Dbusca"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox cliente{this, "cliente"};
    forms::Label LINSTTRUMENTO{this, "LINSTTRUMENTO"};
    forms::TextBox codins{this, "codins"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox notaut{this, "notaut"};
    forms::CommandButton Belige{this, "Belige"};
    forms::CommandButton Bcancela{this, "Bcancela"};
    forms::CommandButton BSalida{this, "BSalida"};
    forms::CommandButton Bayuda{this, "Bayuda"};

    int16_t Enproceso = 0;
    std::string FILTRO;
    int32_t TIPOSOLI = 0, CODIENTI = 0, CODISOLI = 0, CODIOPER = 0;
    std::string numero;

    Fgesoes();
    // Reads the list again under the state chosen and the caller's filter.
    void Forma_filtro();
    void Columnas_Lista();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Detalle();
    void Procesa();
    void Bcancela_Click();
    void BSalida_Click();

    std::string tipo_instrumento_;  // "AH", "AD", "PS", "PR", "FO", "CE", "OT"; empty until a detail is shown
    std::string fecha_trabajo_;
};
