#pragma once
// Internal to the messages family: the one place that hands a box to the
// forms layer's presenter (a user, a test script, or the unattended log).
#include <cstdint>
#include <string>
#include <string_view>

namespace forms { class ListBox; }

namespace Rutinas::detalle {

// MsgBox: answers vbYes, vbNo, vbOK … as the presenter does.
int16_t Caja(std::string_view texto, int32_t botones, std::string_view titulo);

// Lets the window messages waiting run (the original's DoEvents).
void Procesa_Eventos();

// Adds a text as a new item of a list box.
void Agrega_A_Lista(forms::ListBox& lista, std::string_view texto);

// Caption of the active window; "" when no window is active.
bool Ventana_Activa(std::string& titulo);

}  // namespace Rutinas::detalle
