#include "core/ui/estado_formulario.h"

#include "ado/ado.h"
#include "core/errors/maneja_error.h"
#include "core/text/textos.h"
#include "core/ui/ctrfecha.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace LVelm {

std::string Valores_Formulario(const forms::Form& ventana) {
    std::string valores;
    for (forms::Control* c : ventana.Controls()) {
        if (auto* t = dynamic_cast<forms::TextBox*>(c)) valores += t->Text();
        else if (auto* k = dynamic_cast<forms::ComboBox*>(c)) valores += k->Text();
        else if (auto* f = dynamic_cast<CtrFecha*>(c)) valores += f->Text();
        else if (auto* x = dynamic_cast<forms::CheckBox*>(c)) valores += std::to_string(x->Value());
        else if (auto* o = dynamic_cast<forms::OptionButton*>(c)) valores += o->Value() ? "True" : "False";
    }
    return valores;
}

std::string DebuggStore(const ado::Command& comando) {
    std::string texto;
    Rutinas::Protege("DebuggStore", [&] {
        std::string nombre = comando.CommandText();
        for (const char* quita : {"(", ")", "{", "?", ",", "call", "}"}) nombre = vb::Replace(nombre, quita, "");
        std::string valores;
        const ado::Parameters ps = comando.Parameters();
        for (int32_t i = 0; i < ps.Count(); ++i) {
            const ado::Parameter p = ps.Item(i);
            const vb::Variant v = p.Value();
            const bool nulo = v.IsNull() || v.IsEmpty();
            std::string s;
            switch (p.Type()) {
                case ado::adInteger:
                case ado::adDouble:
                case ado::adSmallInt:
                    s = nulo ? "null" : vb::CStr(v);
                    break;
                case ado::adDate:
                case ado::adDBDate:
                case ado::adDBTimeStamp:
                    s = !nulo && vb::IsDate(v) ? "'" + vb::Format(v, "MM/DD/YYYY") + "'" : "Null";
                    break;
                case ado::adBinary:
                case ado::adVarBinary:
                case ado::adLongVarBinary:
                    s = "null";
                    break;
                default:
                    s = nulo ? "null" : "'" + vb::CStr(v) + "'";
            }
            if (!valores.empty()) valores += ",";
            valores += s;
        }
        texto = vb::Trim(nombre) + " " + valores;
    });
    return texto;
}

std::string DebuggListBox(const forms::ListBox& lista) {
    std::string texto;
    Rutinas::Protege("DebuggListBox", [&] {
        for (int32_t i = 0; i < lista.ListCount(); ++i) texto += lista.List(i) + "\n";
    });
    return texto;
}

std::string DebuggMSFlexGrid(const forms::FlexGrid& grilla, int32_t ancho) {
    std::string texto;
    Rutinas::Protege("DebuggMSFlexGrid", [&] {
        for (int32_t f = 0; f < grilla.Rows(); ++f) {
            for (int32_t c = 0; c < grilla.Cols(); ++c)
                texto += Rutinas::Alinea_Izquierda(vb::Variant(grilla.TextMatrix(f, c)), ancho);
            texto += "\n";
        }
    });
    return texto;
}

}  // namespace LVelm

namespace Rutinas {

void Llena_Formulario_Prueba(forms::Form& ventana) {
    ventana.BackColor(forms::vbButtonFace);
    for (forms::Control* c : ventana.Controls()) {
        if (c->Tag() == "NOTOCAR") continue;
        if (auto* t = dynamic_cast<forms::TextBox*>(c)) {
            std::string s = t->Text();
            if (t->MaxLength() > 0)
                while (vb::Len(s) < t->MaxLength()) s += "01234567890123456789abcdefghijklmnopqrst";
            t->Text(s);
        } else if (auto* m = dynamic_cast<forms::MaskEdBox*>(c)) {
            m->Text(vb::Replace(vb::Trim(m->Mask()), "#", "9"));
        } else if (auto* f = dynamic_cast<CtrFecha*>(c)) {
            f->Text("01/06/2019");
        } else if (auto* k = dynamic_cast<forms::ComboBox*>(c)) {
            if (k->ListCount() >= 2) k->ListIndex(1);
            else if (k->ListCount() >= 1) k->ListIndex(0);
        }
    }
}

}  // namespace Rutinas
