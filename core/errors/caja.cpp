#include "core/errors/caja.h"

#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace Rutinas::detalle {

int16_t Caja(std::string_view texto, int32_t botones, std::string_view titulo) {
    return forms::MsgBox(texto, botones, titulo);
}

void Procesa_Eventos() { forms::DoEvents(); }

void Agrega_A_Lista(forms::ListBox& lista, std::string_view texto) { lista.AddItem(std::string(texto)); }

bool Ventana_Activa(std::string& titulo) {
    forms::Form* f = forms::Screen.ActiveForm();
    if (!f) return false;
    titulo = f->Caption();
    return true;
}

}  // namespace Rutinas::detalle
