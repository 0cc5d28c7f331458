#pragma once
// What a module's main window offers the session routines that rebuild it for
// another user: its menu arrays and its own load routine. A main window
// derives from forms::Form and from this; the routines take the window as a
// forms::Form and ask it for this side.
#include <cstdint>
#include <string_view>

namespace forms {
class Menu;
template <class T>
class ControlArray;
}  // namespace forms

namespace LVelm {

class Ventana_Modulo {
public:
    virtual ~Ventana_Modulo();
    // The menu control array of that name ("MIrA" …), nullptr when the window has none.
    virtual forms::ControlArray<forms::Menu>* Arreglo_Menu(std::string_view nombre) = 0;
    // Runs the window's load routine again, as it ran when the window loaded.
    virtual void Recarga() = 0;
};

}  // namespace LVelm
