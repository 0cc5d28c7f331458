#include "core/ui/rueda.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/errors/maneja_error.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"

namespace MouseWheel {

namespace {

std::set<const forms::Form*>& En_Mano() {
    static std::set<const forms::Form*> s;
    return s;
}

struct Rectangulo {
    float izq, arriba, ancho, alto;
};

// The control's rectangle in screen twips: its position inside its
// containers, on the window's client area at the window's Left and Top.
Rectangulo Ventana_De(const forms::Control& c) {
    float x = c.Left(), y = c.Top();
    for (const forms::Control* k = c.Container(); k; k = k->Container()) {
        x += k->Left();
        y += k->Top();
    }
    if (const forms::Form* f = c.Parent()) {
        x += f->Left();
        y += f->Top();
    }
    return {x, y, c.Width(), c.Height()};
}

bool Dentro(const Rectangulo& r, float x, float y) {
    return x >= r.izq && x <= r.izq + r.ancho && y >= r.arriba && y <= r.arriba + r.alto;
}

// Kinds that have no window of their own.
bool Sin_Ventana(const forms::Control& c) {
    const std::string& t = c.TypeName();
    return t == "Timer" || t == "ImageList" || t == "Menu" || t == "CommonDialog" || t == "Label" || t == "Image";
}

}  // namespace

void Activa_Rueda(forms::Form& ventana) { En_Mano().insert(&ventana); }
void Desactiva_Rueda(forms::Form& ventana) { En_Mano().erase(&ventana); }
bool Rueda_Activa(const forms::Form& ventana) { return En_Mano().count(&ventana) > 0; }

int32_t Procesa_Mensaje(forms::Form& ventana, int32_t mensaje, int32_t wparam, int32_t lparam) {
    if (mensaje != WM_MOUSEWHEEL || !Rueda_Activa(ventana)) return 0;
    const auto teclas = static_cast<int16_t>(wparam & 0xFFFF);
    const auto delta = static_cast<int16_t>((wparam >> 16) & 0xFFFF);
    const auto x = static_cast<float>(static_cast<int16_t>(lparam & 0xFFFF));
    const auto y = static_cast<float>(static_cast<int16_t>((lparam >> 16) & 0xFFFF));
    if (ventana.IsLoaded() && Punto_En_Ventana(ventana, x, y)) Rueda_Formulario(teclas, delta, x, y, ventana);
    return 0;
}

forms::Form* Busca_Formulario(const char* nombre) {
    for (forms::Form* f : forms::Forms())
        if (f->Name() == nombre) return f;
    return nullptr;
}

bool Punto_En_Ventana(const forms::Control& control, float x, float y) {
    if (Sin_Ventana(control)) return false;
    return Dentro(Ventana_De(control), x, y);
}

bool Punto_En_Ventana(const forms::Form& ventana, float x, float y) {
    return Dentro({ventana.Left(), ventana.Top(), ventana.Width(), ventana.Height()}, x, y);
}

void Rueda_Formulario(int16_t teclas, int16_t delta, float x, float y, forms::Form& ventana) {
    for (forms::Control* c : ventana.Controls()) {
        if (Sin_Ventana(*c) || !c->Shown() || !Punto_En_Ventana(*c, x, y)) continue;
        if (auto* g = dynamic_cast<forms::FlexGrid*>(c)) {
            Desplaza_Grilla(*g, teclas, delta, x, y);
            return;
        }
        if (auto* p = dynamic_cast<forms::PictureBox*>(c)) {
            Muestra_Rueda(*p, teclas, delta, x, y);
            return;
        }
        if (dynamic_cast<forms::ListBox*>(c) || dynamic_cast<forms::TextBox*>(c) || dynamic_cast<forms::ComboBox*>(c)) {
            if (c->Enabled()) Rutinas::Sin_Reporte([&] { c->SetFocus(); });
            return;
        }
    }
}

void Desplaza_Grilla(forms::FlexGrid& grilla, int16_t, int16_t delta, float, float) {
    Rutinas::Sin_Reporte([&] {
        const float alto = grilla.Rows() > 0 ? grilla.RowHeight(0) : 0;
        const int32_t pagina = alto > 0 ? static_cast<int32_t>(grilla.Height() / alto) : 0;
        if (pagina > grilla.Rows()) return;
        const int32_t arriba = grilla.TopRow();
        int32_t d = pagina;
        while (d > 0 && (arriba + d >= grilla.Rows() || !grilla.RowIsVisible(arriba + d))) --d;
        int32_t nueva = delta <= 0 ? std::min(arriba + d, grilla.Rows() - 1) : std::max(arriba - d, 1);
        grilla.TopRow(nueva);
    });
}

void Muestra_Rueda(forms::PictureBox& imagen, int16_t, int16_t delta, float, float) {
    imagen.Cls();
    imagen.Print(std::string("MouseWheel ") + (delta < 0 ? "Down" : "Up"));
}

}  // namespace MouseWheel
