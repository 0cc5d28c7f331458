#pragma once
// "Sistema Dorvanesco.- Notas": the note editor. The caller sets TITULO, Nota,
// Procesada and SoloVer, shows it modally and reads Nota afterwards.
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

class Ffinota : public forms::Form {
public:
    forms::TextBox Notas{this, "Notas"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::Label LETRERO{this, "LETRERO"};
    forms::Label Label1{this, "Label1"};

    std::string Nota;       // in: the note shown; out: the edited note after OK
    std::string TITULO;     // caption when not blank
    bool Procesada = false; // editable only by a user who may work during the daily closing
    bool SoloVer = false;   // view only
    int32_t CODICAJA = 0;   // kept for the caller

    Ffinota();

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
};

namespace Inicio_Sesion {
void Registra_Ffinota();
}  // namespace Inicio_Sesion
