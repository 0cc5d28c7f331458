#include "core/ui/navegacion.h"

#include <cmath>

#include "core/errors/auditoria.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/ui/controles_int.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {

bool Bloqueado(forms::Control& c) {
    if (auto* t = dynamic_cast<forms::TextBox*>(&c)) return t->Locked();
    if (auto* t = dynamic_cast<forms::ComboBox*>(&c)) return t->Locked();
    return false;
}

bool Tiene_Bloqueo(forms::Control& c) {
    return dynamic_cast<forms::TextBox*>(&c) != nullptr || dynamic_cast<forms::ComboBox*>(&c) != nullptr;
}

void Da_Formato(forms::Control& c) {
    const std::string& tipo = c.TypeName();
    const bool bus = c.Tag() == "BUS";
    if (tipo == "Label") {
        auto& l = static_cast<forms::Label&>(c);
        l.BackColor(forms::vbButtonFace);
        l.ForeColor(forms::vbHighlight);
        if (l.BorderStyle() == 0) {
            l.BackStyle(0);
        } else if (l.BorderStyle() == 1) {
            l.ForeColor(4210752);
            l.BackColor(Rutinas::Color_Gris);
        }
        if (bus) {
            l.BackColor(Rutinas::Color_Marco_Busqueda);
            l.ForeColor(forms::vbActiveTitleBar);
        }
    } else if (tipo == "TextBox" || tipo == "CtrFecha" || tipo == "ComboBox") {
        c.BackColor(bus ? Rutinas::Color_Busqueda : Rutinas::Color_Blanco);
        c.ForeColor(forms::vbWindowText);
        if (Bloqueado(c) || !c.Enabled()) c.BackColor(Rutinas::Color_Gris);
    } else if (tipo == "MaskEdBox") {
        c.BackColor(bus ? Rutinas::Color_Busqueda : Rutinas::Color_Blanco);
        c.ForeColor(forms::vbWindowText);
        if (!c.Enabled()) c.BackColor(Rutinas::Color_Gris);
    } else if (tipo == "Frame") {
        c.BackColor(bus ? Rutinas::Color_Marco_Busqueda : forms::vbButtonFace);
        c.ForeColor(bus ? forms::vbActiveTitleBar : Rutinas::Color_Titulo);
    } else if (tipo == "CheckBox") {
        c.ForeColor(Rutinas::Color_Titulo);
    } else if (tipo == "SSPanel") {
        c.BackColor(bus ? Rutinas::Color_Marco_Busqueda : Rutinas::Color_Panel);
        c.ForeColor(bus ? forms::vbActiveTitleBar : Rutinas::Color_Panel);
    } else if (tipo == "ListBox") {
        c.BackColor(c.Tag() == "DIG" ? Rutinas::Color_Lista_Digitable : Rutinas::Color_Blanco);
    }
}

// Estimated text extent of a font without a screen: MS Sans Serif 8.25 gives
// about 6 pixels a character and 13 a line.
void Mide(const forms::Font& f, std::string_view texto, int32_t& ancho, int32_t& alto) {
    double px = f.Size * 96.0 / 72.0;
    double por_caracter = px * 0.55 * (f.Bold ? 1.1 : 1.0);
    ancho = static_cast<int32_t>(std::lround(static_cast<double>(vb::Len(texto)) * por_caracter));
    alto = static_cast<int32_t>(std::lround(px * 1.2));
}

}  // namespace

namespace Rutinas {

void Formato_Formulario(forms::Form& form, int16_t) {
    form.BackColor(forms::vbButtonFace);
    for (forms::Control* c : form.Controls()) {
        if (c->Tag() == "NOTOCAR") continue;
        Da_Formato(*c);
    }
    Auditoria_Espe_Pantalla(form);
}

void Navega_Controles(int16_t& key, forms::Form& form, int16_t count, int16_t& forward_key, int16_t& backward_key) {
    if (forward_key == 0) forward_key = forms::vbKeyEnd;
    if (backward_key == 0) backward_key = forms::vbKeyHome;
    if (key != forward_key && key != backward_key) return;
    forms::Control* actual = form.ActiveControl();
    int indice = actual ? actual->TabIndex() : -1;
    int paso;
    int buscado;
    if (actual && indice == count - 1) {
        buscado = 0;
        paso = 1;
    } else if (key == forward_key) {
        buscado = indice + 1;
        paso = 1;
    } else {
        buscado = indice - 1 < 0 ? 0 : indice - 1;
        paso = -1;
    }
    for (;;) {
        forms::Control* hallado = nullptr;
        for (forms::Control* c : form.Controls()) {
            if (c->HasTabIndex() && c->TabIndex() == buscado) {
                hallado = c;
                break;
            }
        }
        if (!hallado) break;
        if (hallado->Enabled() && hallado->Visible()) {
            Pone_Foco(hallado);
            break;
        }
        buscado += paso;
    }
    key = 0;
}

void Pone_Foco(forms::Control* control, forms::Control* fallback) {
    Sin_Reporte([&] {
        if (control && control->Enabled() && control->Visible()) {
            control->SetFocus();
        } else if (fallback && fallback->Enabled() && fallback->Visible()) {
            fallback->SetFocus();
        }
    });
}

void Mensaje_Foco(forms::Control* control, std::string_view message, bool no_box) {
    Pone_Foco(control);
    Muestra_Mensaje(message, no_box);
}

void Selecciona_Texto(forms::Control* control) {
    Sin_Reporte([&] {
        if (!control) return;
        if (auto* t = dynamic_cast<forms::TextBox*>(control)) {
            t->SelStart(0);
            t->SelLength(static_cast<int32_t>(vb::Len(t->Text())));
        } else if (auto* c = dynamic_cast<forms::ComboBox*>(control)) {
            c->SelStart(0);
            c->SelLength(static_cast<int32_t>(vb::Len(c->Text())));
        } else if (auto* m = dynamic_cast<forms::MaskEdBox*>(control)) {
            m->SelStart(0);
            m->SelLength(static_cast<int32_t>(vb::Len(m->Text())));
        }
    });
}

void Ubica_Panel(forms::Control& panel, forms::Control& reference) {
    Sin_Reporte([&] {
        panel.Left(reference.Left());
        panel.Top(reference.Top() + reference.Height());
        panel.ZOrder(0);
    });
}

void Arrastra_Control(int16_t& dragging, forms::Control& control, forms::Control* container, float y_down, float y,
                      float x_down, float x) {
    if (dragging != -1) return;
    float alto = container ? container->Height() : control.Parent()->Height();
    float ancho = container ? container->Width() : control.Parent()->Width();
    float top = control.Top() + (y - y_down);
    float left = control.Left() + (x - x_down);
    if (top < 1) top = 1;
    if (left < 1) left = 1;
    if (top > alto - control.Height()) top = alto - control.Height();
    if (left > ancho - control.Width()) left = ancho - control.Width();
    control.Top(top);
    control.Left(left);
    forms::DoEvents();
}

void Muestra_Ayuda(forms::ComboBox& combo, forms::Control& tip, forms::Control* tab, int32_t start, int32_t length,
                   float width, float offset) {
    Sin_Reporte([&] {
        if (!combo.Visible()) {
            tip.Visible(false);
            return;
        }
        float desplazamiento = 0;
        if (tab) {
            offset += tab->Top();
            desplazamiento = tab->Left();
        }
        tip.Top(combo.Top() + combo.Height() + offset);
        tip.Left(combo.Left() + desplazamiento);
        std::string texto = vb::Mid(combo.Text(), start < 1 ? 1 : start, length > 0 ? length : -1);
        tip.Width(width == -1 ? 4260 : width);
        if (tab && tip.Left() + tip.Width() > tab->Left() + tab->Width())
            tip.Left(tip.Left() - ((tip.Left() + tip.Width()) - (tab->Left() + tab->Width()) + 50));
        if (vb::Trim(texto).empty()) {
            tip.Visible(false);
            return;
        }
        controles::Pon_Texto(&tip, texto);
        tip.Visible(true);
        tip.ZOrder(0);
        combo.ZOrder(0);
    });
}

void Oculta_Ayuda(forms::Control& tip) { tip.Visible(false); }

int32_t Aplicar_ScrollBar(forms::ListBox& list, int32_t width_chars, int16_t all_items) {
    int32_t extension = 0;
    Protege("Aplicar_ScrollBar", [&] {
        int32_t w = static_cast<int32_t>(std::nearbyint(width_chars * 6.96132596685083));
        int32_t ancho = 0, alto = 0;
        Ancho_Texto(list, list.List(0), ancho, alto);
        extension = ancho - w;
        if (all_items != 0) {
            for (int32_t i = 0, n = list.ListCount(); i < n; ++i) {
                Ancho_Texto(list, list.List(i), ancho, alto);
                if (extension < ancho) extension = ancho + 25;
            }
        }
    });
    return extension;
}

int32_t Ancho_Texto(forms::Control& control, std::string_view text, int32_t& width, int32_t& height) {
    int32_t r = 0;
    Protege("Aplicar_ScrollBar", [&] {
        if (control.Parent() == nullptr) {
            r = -1;
            return;
        }
        Mide(control.Font(), text, width, height);
    });
    return r;
}

void Bloquea_Control(forms::Control* control, bool locked) {
    if (!control) return;
    if (auto* t = dynamic_cast<forms::TextBox*>(control)) t->Locked(locked);
    if (auto* c = dynamic_cast<forms::ComboBox*>(control)) c->Locked(locked);
    control->BackColor(locked ? Color_Gris : Color_Blanco);
}

void Deshabilita_Control(forms::Control* control, bool disable) {
    if (!control) return;
    control->Enabled(!disable);
    control->BackColor(disable ? Color_Gris : Color_Blanco);
}

void Color_Control(forms::Control* control) {
    Sin_Reporte([&] {
        if (!control) return;
        bool editable = control->Enabled() && !(Tiene_Bloqueo(*control) && Bloqueado(*control));
        control->BackColor(editable ? Color_Blanco : Color_Gris);
    });
}

void Incrementa_Valor(forms::Control* control) {
    Sin_Reporte([&] {
        if (auto* p = dynamic_cast<forms::ProgressBar*>(control)) p->Value(p->Value() + 1);
    });
}

}  // namespace Rutinas
