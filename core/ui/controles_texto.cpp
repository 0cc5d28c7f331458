// The text helpers that touch controls: kept apart so that the pure text
// helpers build without the window layer.
#include "core/ui/controles_int.h"

#include "core/errors/maneja_error.h"
#include "core/text/fechas.h"
#include "core/text/teclas.h"
#include "core/text/textos.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/lists.h"

namespace controles {

std::string Texto(const forms::Control* c) {
    if (!c) return {};
    if (auto* t = dynamic_cast<const forms::TextBox*>(c)) return t->Text();
    if (auto* t = dynamic_cast<const forms::ComboBox*>(c)) return t->Text();
    if (auto* t = dynamic_cast<const forms::MaskEdBox*>(c)) return t->Text();
    if (auto* t = dynamic_cast<const forms::ListBox*>(c)) return t->Text();
    if (auto* t = dynamic_cast<const forms::Label*>(c)) return t->Caption();
    if (auto* t = dynamic_cast<const forms::Frame*>(c)) return t->Caption();
    return {};
}

bool Pon_Texto(forms::Control* c, std::string_view texto) {
    if (!c) return false;
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) {
        t->Text(std::string(texto));
    } else if (auto* t = dynamic_cast<forms::ComboBox*>(c)) {
        t->Text(std::string(texto));
    } else if (auto* t = dynamic_cast<forms::MaskEdBox*>(c)) {
        t->Text(std::string(texto));
    } else if (auto* t = dynamic_cast<forms::Label*>(c)) {
        t->Caption(std::string(texto));
    } else if (auto* t = dynamic_cast<forms::Frame*>(c)) {
        t->Caption(std::string(texto));
    } else {
        return false;
    }
    return true;
}

}  // namespace controles

namespace LVelm {

void Asigna_Texto(forms::Control* control, std::string_view text) {
    Rutinas::Sin_Reporte([&] {
        if (auto* t = dynamic_cast<forms::TextBox*>(control)) t->Text(std::string(text));
        else if (auto* c = dynamic_cast<forms::ComboBox*>(control)) c->Text(std::string(text));
        else if (auto* m = dynamic_cast<forms::MaskEdBox*>(control)) m->Text(std::string(text));
    });
}

}  // namespace LVelm

namespace Rutinas {

void Semana_ActualControles(forms::Control* from, forms::Control* to) {
    std::string desde, hasta;
    Semana_Actual(desde, hasta);
    controles::Pon_Texto(from, desde);
    controles::Pon_Texto(to, hasta);
}

bool Solo_Decimal(int16_t key) {
    if (key == 8 || (key >= '0' && key <= '9')) return true;
    if (key != '.') return false;
    // A control without text counts as empty.
    return controles::Texto(forms::Screen.ActiveControl()).find('.') == std::string::npos;
}

void Limpia_Telefono(forms::Control* masked_box) { controles::Pon_Texto(masked_box, Mascara_Telefono_Vacia); }

}  // namespace Rutinas
