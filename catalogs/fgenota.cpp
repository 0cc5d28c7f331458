#include "catalogs/fgenota.h"

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/ui/navegacion.h"

Fgenota::Fgenota() : Form("Fgenota") {
    Caption("Nota de autorización");
    Label1.Caption("Solicitud:");
    Label2.Caption("Nota de autorización:");
    dessol.Locked(true);
    notacons.Locked(true);
    notacons.MultiLine(true);
    BSalida.Caption("Salida");
    BSalida.Cancel(true);
    Expose("NOTAUTO", NOTAUTO);
    Expose("DESCTISO", DESCTISO);
    BSalida.Click = [this] { forms::Unload(*this); };
}

void Fgenota::Form_Load() {
    Rutinas::Protege(
        "Form_Load",
        [&] {
            Rutinas::Formato_Formulario(*this);
            Caption("Nota de autorización (" + Sesion::Nombre_Empresa + ") ");
        },
        {}, [](int32_t n) { return n == 94; });
}

void Fgenota::Form_Activate() {
    dessol.Text(DESCTISO);
    notacons.Text(NOTAUTO);
}
