#pragma once
// Mouse-wheel scrolling for the controls that do not scroll by themselves: a
// window taken in hand (Activa_Rueda) applies each wheel message to the first
// visible control under the pointer. Positions are screen twips: a control's
// window is its rectangle on its window's client area, placed at the
// window's Left and Top.
#include <cstdint>

namespace forms {
class Form;
class Control;
class FlexGrid;
class PictureBox;
}  // namespace forms

namespace MouseWheel {

inline constexpr int32_t WM_MOUSEWHEEL = 0x020A;

// Takes the window in hand / gives it back; failures are ignored.
void Activa_Rueda(forms::Form& ventana);
void Desactiva_Rueda(forms::Form& ventana);
// Whether the window is in hand.
bool Rueda_Activa(const forms::Form& ventana);

// The window procedure of a window in hand: a wheel message (key state in the
// low word of `wparam`, the signed delta in its high word, the pointer's x and
// y in the low and high words of `lparam`) over the window goes to
// Rueda_Formulario; every message answers 0, as the window's own procedure
// does for those it does not handle.
int32_t Procesa_Mensaje(forms::Form& ventana, int32_t mensaje, int32_t wparam, int32_t lparam);

// The open window of that name, or nullptr.
forms::Form* Busca_Formulario(const char* nombre);
// −1 when the screen point lies in the control's window (edges included);
// 0 too for a control without a window (a timer, an image list).
bool Punto_En_Ventana(const forms::Control& control, float x, float y);
bool Punto_En_Ventana(const forms::Form& ventana, float x, float y);

// The first visible control of the window under the point decides: a flex
// grid scrolls by a page, a picture box shows the wheel, an enabled list,
// text or combo box takes the focus (it then scrolls by itself); other kinds
// let the next control decide.
void Rueda_Formulario(int16_t teclas, int16_t delta, float x, float y, forms::Form& ventana);
// Scrolls by the rows that fit in the grid (nothing when all fit); towards
// the user (delta 0 or less) down, away up.
void Desplaza_Grilla(forms::FlexGrid& grilla, int16_t teclas, int16_t delta, float x, float y);
// Clears the picture and prints "MouseWheel Down" or "MouseWheel Up".
void Muestra_Rueda(forms::PictureBox& imagen, int16_t teclas, int16_t delta, float x, float y);

}  // namespace MouseWheel
