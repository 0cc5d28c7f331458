#pragma once
// The keyboard's Caps Lock, kept for the whole process. The windows that want
// codes and names typed in capitals turn it on when they load; a screen
// renderer reads it to shape typed letters and reports a key press of the
// person at the keyboard through Establece_Mayusculas.
namespace Rutinas {

// Turns Caps Lock on when it is off; nothing when it is already on.
void Activa_Mayusculas();

// The current state, and setting it (a renderer feeding the real keyboard).
bool Mayusculas_Activas();
void Establece_Mayusculas(bool activas);

}  // namespace Rutinas
