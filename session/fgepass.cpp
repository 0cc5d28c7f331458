#include "session/fgepass.h"

#include "ado/ado.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "session/clave_usuario.h"

Fgepass::Fgepass() : Form("Fgepass") {
    Caption("Autorización");
    Label1.Caption("Usuario:");
    forms::LabelFor(Label1, IDUSUA);
    Label2.Caption("Clave:");
    forms::LabelFor(Label2, CLAVE);
    LETR.WordWrap(true);
    Bok.Caption("Ok");
    Bok.Default(true);
    Bcancel.Caption("Cancel");
    Bcancel.Cancel(true);
    Expose("TITULO", TITULO);
    Expose("LETRERO", LETRERO);
    Expose("USU_IDEN", USU_IDEN);
    Expose("USU_PASS", USU_PASS);
    Expose("PASS", PASS);
    Expose("Cancelar", Cancelar);
    Expose("ValidaUsuario", ValidaUsuario);
    Expose("CODCLA", CODCLA);
    Expose("RESPUESTA", RESPUESTA);
    Expose("RESPUESTA2", RESPUESTA2);
    Bok.Click = [this] { Bok_Click(); };
    Bcancel.Click = [this] {
        aceptado_ = false;
        forms::Unload(*this);
    };
    IDUSUA.GotFocus = [this] { Rutinas::Selecciona_Texto(&IDUSUA); };
    CLAVE.GotFocus = [this] { Rutinas::Selecciona_Texto(&CLAVE); };
}

void Fgepass::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        Rutinas::Formato_Formulario(*this);
        aceptado_ = false;
        if (!TITULO.empty()) Caption(TITULO);
        LETR.Caption(LETRERO);
        IDUSUA.Text(USU_IDEN);
        CLAVE.Text(USU_PASS);
        CLAVE.PasswordChar(PASS ? "*" : "");
        CODCLA = 0;
        Cancelar = 0;
    });
}

void Fgepass::Form_Activate() {
    forms::DoEvents();
    Rutinas::Pone_Foco(&IDUSUA, &CLAVE);
}

void Fgepass::Bok_Click() {
    if (!ValidaUsuario) {
        aceptado_ = true;
        forms::Unload(*this);
        return;
    }
    // The typed pair is checked under the stored transform; what was typed
    // goes into no message and no log.
    int32_t codigo = 0;
    bool fila = false;
    const bool consulta = Rutinas::Protege("Bok_Click", [&] {
        ado::Recordset rs = ado::Recordset::New();
        if (!LVelm::Valida_Usuario(rs, IDUSUA.Text(), LVelm::Codifica_Clave(CLAVE.Text()))) return;
        if (rs.State() != 0 && !rs.Eof()) {
            fila = true;
            codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIUSUA").Value()));
        }
        if (rs.State() != 0) rs.Close();
    });
    if (!consulta || !fila) {
        Rutinas::Muestra_Mensaje("El usuario no existe");
        Rutinas::Pone_Foco(&IDUSUA);
        return;
    }
    CODCLA = codigo;
    if (CODCLA > 0) {
        aceptado_ = true;
        forms::Unload(*this);
        return;
    }
    Rutinas::Muestra_Mensaje("Identificador y/o password son incorrectos");
    Rutinas::Pone_Foco(&IDUSUA);
}

void Fgepass::Form_Unload(int16_t& /*Cancel*/) {
    Rutinas::Protege("Form_Unload", [&] {
        if (aceptado_) {
            USU_IDEN = IDUSUA.Text();
            USU_PASS = CLAVE.Text();
            Cancelar = 0;
        } else {
            USU_IDEN.clear();
            USU_PASS.clear();
            Cancelar = 1;
        }
    });
}

namespace Inicio_Sesion {
void Registra_Fgepass() { forms::Register<Fgepass>("Fgepass"); }
}  // namespace Inicio_Sesion
