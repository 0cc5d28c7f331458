#pragma once
// The "go to" menu of a module's main window.
#include <cstdint>

namespace forms { class Form; }

namespace LVelm {

// Rebuilds the main window's "go to" menu (MsIrA, items MIrA) from the user's
// TIPOMENU: one item per "1", captioned with the module's name, tagged with its
// position. Nothing without a window, without the menu, or without a user row.
// Errors go to the handler under "Activa_Menu".
void Activa_Menu(int32_t usuario, forms::Form* principal);

}  // namespace LVelm
