#pragma once
// Rights of window options. Rights are kept per user class in one rights
// table per module (SE_GENE, SE_PRES, SE_CAJA …), one column per option; the
// answer is a three-character code: position 1 create, 2 modify, 3 delete,
// "2" granted, anything else denied, "7" in position 3 also grants the
// window's special right. A caller keeps the code in the window's tag and the
// window applies it each time it becomes active.
#include <cstdint>
#include <string>
#include <string_view>

namespace forms {
class Control;
class ToolbarButton;
}  // namespace forms

namespace LVelm {

// The rights code of the user's class for `opcion` in the rights table
// `tabla` (a module's rights table name). "227" when the database keeps no
// column for the option (the option is not under rights control). A right
// that cannot be read is refused: "111" when the user or the user's class has
// no row, the rights table name is no plain table name, or the lookup fails
// (the failure goes to the handler under "Acceso_Opcion"); a class cell that
// is Null or empty gives "", which Habilita_Acceso reads as "111".
std::string Acceso_Opcion(int32_t usuario, std::string_view tabla, std::string_view opcion);

// Reads the rights code (empty counts as "111"; missing positions deny) into
// the four switches and enables the create control by create and the delete
// control by delete; a control that is missing (nullptr) is skipped. The
// third control is not touched. Never fails.
void Habilita_Acceso(std::string_view codigo, forms::Control* crea_control, forms::Control* borra_control,
                     forms::Control* no_usado, bool& crea, bool& modifica, bool& borra, bool& especial);
// The same when the create and delete buttons are toolbar buttons.
void Habilita_Acceso(std::string_view codigo, forms::ToolbarButton* crea_boton, forms::ToolbarButton* borra_boton,
                     forms::Control* no_usado, bool& crea, bool& modifica, bool& borra, bool& especial);

}  // namespace LVelm
