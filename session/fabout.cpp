#include "session/fabout.h"

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "session/inicializa_sistema.h"
#include "session/termina_sistema.h"

Fabout::Fabout() : Form("Fabout") {
    Caption("Zelmora");
    Visible(false);
    Label1.Caption(" Datos Empresa");
    // Scratch lists and grid of the whole system: a person never sees them.
    for (int16_t i = 0; i < 4; ++i) Ldato[i].Visible(false);
    for (int16_t i = 0; i < 2; ++i) Ldecu[i].Visible(false);
    Detalle.Visible(false);
    Lsort.Visible(false);
    File1.Visible(false);
    MSFlexGrid1.Visible(false);
    Lsort.Sorted(true);
    Image1.DblClick = [] { Rutinas::Termina_Sistema("Fabout"); };
}

void Fabout::Form_Activate() {
    Label1.Caption(Sesion::Nombre_Empresa.empty() ? std::string("Palturesa") : Sesion::Nombre_Empresa);
    if (!LVelm::Inicializa_Sistema(false)) Rutinas::Termina_Programa(1);
    Hide();
    MSFlexGrid1.FixedRows(0);
    MSFlexGrid1.Rows(0);
}

namespace Inicio_Sesion {
void Registra_Fabout() { forms::Register<Fabout>("Fabout"); }
}  // namespace Inicio_Sesion
