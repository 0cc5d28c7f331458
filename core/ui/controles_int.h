#pragma once
// What the core helpers share about reading and writing a control's text
// whatever its kind.
#include <string>
#include <string_view>

namespace forms { class Control; }

namespace controles {

// The text a control holds (Text, or Caption for labels and frames); "" for kinds without one.
std::string Texto(const forms::Control* c);
// Sets Text (or Caption); false for kinds without one.
bool Pon_Texto(forms::Control* c, std::string_view texto);

}  // namespace controles
