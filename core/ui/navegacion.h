#pragma once
// Form navigation and layout: the house colours, keypad plus/minus moving
// between fields, panels and tip boxes placed under their field, dragging,
// list scroll extents and lock/disable colouring. Positions in twips, text
// extents in pixels. Without a screen, measuring estimates from the font and
// every property a routine sets is kept for a renderer.
#include <cstdint>
#include <string_view>

namespace forms {
class Form;
class Control;
class ComboBox;
class ListBox;
}  // namespace forms

namespace Rutinas {

inline constexpr int32_t Color_Gris = 14737632;     // E0E0E0: locked or disabled fields
inline constexpr int32_t Color_Blanco = 16777215;   // FFFFFF: editable fields
inline constexpr int32_t Color_Busqueda = 12648384; // C0FFC0: search fields
inline constexpr int32_t Color_Marco_Busqueda = 13818308;  // D2D9C4
inline constexpr int32_t Color_Titulo = 128;        // 000080
inline constexpr int32_t Color_Panel = 8421376;     // 808000
inline constexpr int32_t Color_Lista_Digitable = 12632064;  // C0C000

// The colour table applied to the form and its controls (tag "NOTOCAR" is
// left alone), then the screen audit of the form.
void Formato_Formulario(forms::Form& form, int16_t unused = 0);
// Keypad plus/minus (or the given keys; 0 means End/Home, written back) move
// the focus by tab order; the key is consumed.
void Navega_Controles(int16_t& key, forms::Form& form, int16_t count, int16_t& forward_key, int16_t& backward_key);
// Focus to the control when enabled and visible, else to the fallback; failures ignored.
void Pone_Foco(forms::Control* control, forms::Control* fallback = nullptr);
void Mensaje_Foco(forms::Control* control, std::string_view message, bool no_box = false);
void Selecciona_Texto(forms::Control* control);
void Ubica_Panel(forms::Control& panel, forms::Control& reference);
// Mouse-move handler of a drag: with the flag −1 moves the control by the
// mouse's travel, kept inside the container (a control, or the form when null).
void Arrastra_Control(int16_t& dragging, forms::Control& control, forms::Control* container, float y_down, float y,
                      float x_down, float x);
void Muestra_Ayuda(forms::ComboBox& combo, forms::Control& tip, forms::Control* tab, int32_t start, int32_t length,
                   float width, float offset);
void Oculta_Ayuda(forms::Control& tip);
// The horizontal extent (pixels) the list box is given; without a screen the
// answer is that extent. 0 when the handler said leave.
int32_t Aplicar_ScrollBar(forms::ListBox& list, int32_t width_chars, int16_t all_items);
// Width and height of the text in the control's font, in pixels; −1 without a window.
int32_t Ancho_Texto(forms::Control& control, std::string_view text, int32_t& width, int32_t& height);
void Bloquea_Control(forms::Control* control, bool locked);
void Deshabilita_Control(forms::Control* control, bool disable);
void Color_Control(forms::Control* control);
void Incrementa_Valor(forms::Control* control);

}  // namespace Rutinas
