#pragma once
// What a maintenance window needs to know whether the user changed anything,
// a filler of test values, and aids for a person stepping through the code.
#include <cstdint>
#include <string>

namespace forms {
class Form;
class ListBox;
class FlexGrid;
}  // namespace forms
namespace ado { class Command; }

namespace LVelm {

// The window's input values joined in control order: the text of every text
// box, combo box and date box, the value of every check box and option
// button. A window takes it after loading a record and again when the user
// wants to leave; different texts mean unsaved changes.
std::string Valores_Formulario(const forms::Form& ventana);

// The stored procedure's name and its parameter values written as SQL, for a
// person stepping through the code; the answer has no other use. Errors go to
// the handler under "DebuggStore" (leave: "").
std::string DebuggStore(const ado::Command& comando);
// Every item, one per line. Errors go to the handler under "DebuggListBox".
std::string DebuggListBox(const forms::ListBox& lista);
// Every cell padded to `ancho`, one line per row. Errors go to the handler
// under "DebuggMSFlexGrid".
std::string DebuggMSFlexGrid(const forms::FlexGrid& grilla, int32_t ancho);

}  // namespace LVelm

namespace Rutinas {

// Fills the window with test values (controls tagged "NOTOCAR" are left
// alone): text boxes up to their maximum length, masked boxes with their mask
// ("#" as "9"), date boxes "01/06/2019", combos on their second item (first
// when they have one). Failures go to the caller.
void Llena_Formulario_Prueba(forms::Form& ventana);

}  // namespace Rutinas
