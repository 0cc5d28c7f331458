#pragma once
// Menu rights of the suite's module main windows: the user's SE_USUA row holds
// one column per menu entry ("OP" + the array's prefix + the element number)
// and a menu type (TIPOMENU) with one digit per module from position 2 on.
// A main window offers its menu arrays and load routine through
// LVelm::Ventana_Modulo; its toolbar is "Toolbar1", its module menu the array
// "Mmodu" with the separator "Msmodu".
#include <cstdint>
#include <string_view>

namespace forms { class Form; }

namespace LVelm {

// Refreshes the session user on a main window (name and code from SE_USUA,
// Usuario_Cierre from a name that begins "(S)"), activates the user's last
// company (and last branch with `sucursal`) and applies the menu rights.
// Nothing changes when the user has no row. Errors go to the handler under
// "Usuario_Acceso".
void Usuario_Acceso(forms::Form& principal, bool sucursal);

// Enables the menu entries and mirrored toolbar buttons of a known module main
// window from the session user's row; each entry's tag gets the column's value.
// Other windows are left alone. A missing row or column goes to the handler
// under "Activa_Acceso_Usuario".
void Activa_Acceso_Usuario(forms::Form& principal);

// Fills the module menu with the modules the user's menu type grants, the
// calling module aside; stops at the calling module's own position when it is
// denied. Answers the entries shown (0 and the menu as it was without a row).
// Errors go to the handler under "Activa_ModuMenu".
int16_t Activa_ModuMenu(int32_t usuario, std::string_view modulo, forms::Form& principal);

// −1 when the user may use the module: 0 when TIPOMENU denies it or the user
// has no row. Errors go to the handler under "Acceso_ModuMenu" (leave: 0).
bool Acceso_ModuMenu(int32_t usuario, std::string_view modulo);

}  // namespace LVelm
