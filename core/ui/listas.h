#pragma once
// List and combo helpers. Items carry their key inside the text: the
// description padded to a width (40 by default) and the key after it, read
// back with the leading-number reading (numeric keys) or trimmed (letters).
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace forms {
class ListControl;
class ListBox;
class ComboBox;
}  // namespace forms

namespace Rutinas {

// Selects the first item whose slice reads as the value's number. Start and
// length of 0 or less become 41 and 10 (written back). Null does nothing; no
// match leaves the current item.
void Busca_ItemLista(const vb::Variant& value, forms::ListControl& list, int32_t& start, int32_t& length);
// Selects the first item whose trimmed slice equals the trimmed value, letter
// case ignored. Start and length of 0 or less become 1 (written back).
void Busca_ItemCombo(const vb::Variant& value, forms::ListControl& combo, int32_t& start, int32_t& length);
// Selects the first item whose trimmed slice is exactly the value; false when none.
bool Busca_ItemTexto(forms::ListControl& list, std::string_view value, int32_t start, int32_t length);
// Clears the target and copies the items (and, with copy_selection 1, which are selected).
void Copia_Lista(forms::ListControl& source, forms::ListControl& target, int16_t copy_selection);
// The sum of the numbers at the slice of every item (or of the selected ones).
double Suma_Lista(forms::ListControl& list, int16_t only_selected, int32_t start, int32_t length);
// Keeps the "all" item 0 of a multi-select list consistent after a click.
void Selecciona_Todos(forms::ListBox& list);
// True as soon as an item is selected; otherwise shows the message (when not
// empty and show is −1) and answers false. Failures go to the handler under
// "Valida_ListaSelect".
bool Valida_ListaSelect(forms::ListBox& list, std::string_view message, int16_t show);
void Carga_DiasSemana(forms::ListControl& list);
void Carga_Meses(forms::ListControl& list);

}  // namespace Rutinas

namespace LVelm {

void Carga_EstadoCivil(forms::ComboBox& combo, int16_t add_first, std::string_view first_text);
// Loads a combo from a code table kept per company and branch: the
// description padded to `width`, then the code padded to 10. `tail` is SQL
// text of the caller's own (an ordering clause). False when the handler
// answered leave.
bool Carga_Datos(int32_t company, int32_t branch, std::string_view table, std::string_view description_column,
                 std::string_view code_column, std::string_view filter_column, int32_t filter_value, int16_t width,
                 forms::ComboBox& combo, std::string_view tail);
// Moves instalment n between the two instalment lists («, 3, 4»).
void Lista_Cuotas(double amount, std::string& a, std::string& b, std::string_view n);

}  // namespace LVelm
