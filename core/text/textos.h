#pragma once
// Fixed-width text, case and character helpers. Widths and positions count
// characters, never bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace forms { class Control; }

namespace Rutinas {

// The value as text padded with blanks or cut to exactly `width` characters
// (the description column of keyed list items).
std::string Alinea_Izquierda(const vb::Variant& value, int32_t width);
// The trimmed value right-aligned in `width`; a longer text keeps its right end.
std::string Alinea_Derecha(const vb::Variant& value, int32_t width);
std::string Corta_Texto(const vb::Variant& value, int32_t width);
// Centred in `width`; a value longer than the width raises 5.
std::string Centra_Texto(const vb::Variant& value, int32_t width);
std::string Rellena_Ceros(std::string_view text, int32_t width);
std::string Mayusculas(std::string_view text);
std::string Primera_Letra_Mayuscula(std::string_view text);
std::string Quita_DobleEspacio(std::string_view text);
std::string Primera_Palabra(std::string_view text, int16_t always = 0);
// Accents off, then every character outside letters, digits and the printable
// symbols becomes a blank. Changes the caller's text and returns it.
std::string Limpia_Caracteres(std::string& text);
// DOS code-page letters read as Windows-1252 back to á é í ó ú ñ Ñ, in place.
std::string Convierte_OemAnsi(std::string& text);
std::string Quita_Acentos(std::string& text);
std::string Formato_Guion(std::string_view text);
std::string Quita_Guion(std::string_view text);
std::string Quita_Comas(std::string& text);
std::string Solo_Digitos(std::string_view text);
bool Es_Numero(std::string_view text);
bool Contiene_Letras(std::string_view text);

}  // namespace Rutinas

namespace LVelm {

// From `start` (1-based) over `length` characters (0 or less: to the end).
std::string Subcadena(std::string_view text, int32_t start, int32_t length = 0, bool trim = false);
// The part before the first `separator`; the whole text when there is none or
// the text begins with it.
std::string Antes_De(std::string_view text, std::string_view separator);
// Sets the control's text; a control that takes no text is left alone.
void Asigna_Texto(forms::Control* control, std::string_view text);

}  // namespace LVelm
