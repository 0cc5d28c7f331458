#include "session/fgemarb.h"

Fgemarb::Fgemarb() : Form("Fgemarb") {
    Caption("Form1");
    Width(4680);
    Height(3195);
    Expose("RENO_Valores", RENO_Valores);
    Expose("CODICLIE", CODICLIE);
    Expose("CODIUSUA", CODIUSUA);
    Expose("CODISERV", CODISERV);
    Expose("CODICAJA", CODICAJA);
    Expose("FechProc", FechProc);
    Expose("NUMEMAQU", NUMEMAQU);
    Expose("Tipo", Tipo);
    Expose("Ok", Ok);
    Expose("Codipese", Codipese);
    Expose("CONS_Placa", CONS_Placa);
    Expose("CONS_CedulaComprador", CONS_CedulaComprador);
    Expose("CONS_Monto", CONS_Monto);
}

vb::Variant Fgemarb::CargarDatos() { return vb::Variant(); }

namespace Inicio_Sesion {
void Registra_Fgemarb() { forms::Register<Fgemarb>("Fgemarb"); }
}  // namespace Inicio_Sesion
