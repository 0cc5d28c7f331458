#include "session/fgevali.h"

#include "ado/ado.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "vb/strings.h"

Fgevali::Fgevali() : Form("Fgevali") {
    Caption("Validación");
    Label1.Caption("Ingrese su código de autorización:");
    // The four digits side by side under their label, the buttons below.
    Label1.Move(240, 240, 3600, 300);
    for (int16_t i = 0; i < 4; ++i) txtCod[i].Move(240 + i * 600.0f, 600, 450, 420);
    BValida.Move(240, 1260, 1500, 420);
    BSalida.Move(2040, 1260, 1500, 420);
    Width(4320);
    Height(2340);
    BValida.Caption("&Validar");
    BSalida.Caption("Salida");
    txtCod.Wire([this](forms::TextBox& t, int16_t i) {
        t.MaxLength(1);
        t.KeyPress = [this, i](int16_t& KeyAscii) { txtCod_KeyPress(i, KeyAscii); };
    });
    Expose("CODISOLI", CODISOLI);
    Expose("AUTOUSUA", AUTOUSUA);
    Expose("USUASOLI", USUASOLI);
    Expose("FECHAUTO", FECHAUTO);
    Expose("VALIDO", VALIDO);
    BValida.Click = [this] { BValida_Click(); };
    BSalida.Click = [this] { forms::Unload(*this); };
}

void Fgevali::Form_Load() {
    Rutinas::Protege(
        "Form_Load",
        [&] {
            Rutinas::Formato_Formulario(*this);
            Caption("Validación (" + Sesion::Nombre_Empresa + ") ");
            Rutinas::Pone_Foco(&txtCod[0]);
        },
        {}, [](int32_t n) { return n == 94; });
}

void Fgevali::Form_Activate() { Rutinas::Pone_Foco(&txtCod[0]); }

void Fgevali::txtCod_KeyPress(int16_t Index, int16_t& KeyAscii) {
    if (!Rutinas::Solo_Numeros(KeyAscii)) KeyAscii = 0;
    if (KeyAscii == forms::vbKeyBack) {
        if (Index > 0) Rutinas::Pone_Foco(&txtCod[static_cast<int16_t>(Index - 1)]);
        return;
    }
    if (Index < 3) Rutinas::Pone_Foco(&txtCod[static_cast<int16_t>(Index + 1)]);
    else Rutinas::Pone_Foco(&BValida);
}

void Fgevali::LimpiarCodigo() {
    Rutinas::Protege("LimpiarCodigo", [&] {
        for (int16_t i = 0; i < 4; ++i) txtCod[i].Text("");
    });
}

void Fgevali::BValida_Click() {
    Rutinas::Protege("BValida_Click", [&] {
        std::string texto;
        for (int16_t i = 0; i < 4; ++i) {
            const std::string t = vb::Trim(txtCod[i].Text());
            texto += std::to_string(static_cast<int64_t>(LVelm::Valor_Numerico(vb::Variant(t.empty() ? "0" : t))));
        }
        const int64_t codigo = static_cast<int64_t>(LVelm::Valor_Numerico(vb::Variant(texto)));
        if (codigo == 0) {
            Rutinas::Muestra_Mensaje("El código no puede estar en blanco");
            return;
        }
        ado::Recordset mail = ado::Recordset::New();
        Rutinas::Acceso_Datos(mail, "SELECT * FROM GE_MAIL WHERE CODISOLI_TISO = " + std::to_string(CODISOLI) +
                                        " AND NUMERAND = " + std::to_string(codigo));
        const bool hay = !mail.Eof();
        const vb::Variant aprobador = hay ? mail("CODIUSUA").Value() : vb::Variant();
        mail.Close();
        ado::Recordset rs = ado::Recordset::New();
        if (hay) Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_SOLI WHERE CODISOLI = " + std::to_string(CODISOLI));
        // a code opens only a request still waiting for it: one processed,
        // cancelled or annulled is not authorised again by an old code
        const std::string estado = hay && !rs.Eof() ? vb::Trim(LVelm::Valor_Texto(rs("ESTASOLI").Value())) : "";
        if (!hay || estado == "P" || estado == "C" || estado == "N") {
            if (rs.State() != 0) rs.Close();
            VALIDO = false;
            Rutinas::Muestra_Mensaje("Código es incorrecto");
            LimpiarCodigo();
            return;
        }
        VALIDO = true;
        if (!rs.Eof()) {
            Rutinas::Edicion edicion(rs);
            rs("USUASOLI").Value(vb::Variant(USUASOLI));
            rs("ESTASOLI").Value(vb::Variant("A"));
            rs("USUAAUTO").Value(aprobador);
            rs("FECHAUTO").Value(vb::Trim(FECHAUTO).empty() ? vb::Variant(vb::Null) : vb::Variant(FECHAUTO));
            edicion.Update();
        }
        rs.Close();
        forms::Unload(*this);
    });
}

namespace Inicio_Sesion {
void Registra_Fgevali() { forms::Register<Fgevali>("Fgevali"); }
}  // namespace Inicio_Sesion
