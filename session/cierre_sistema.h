#pragma once
// Closing a module program that sat idle too long or is about to be updated.
// A timer of the module's main window calls it; the warning counter lives in
// that timer's tag.
#include <string_view>

namespace forms { class Timer; }

namespace Rutinas {

// −1 when the calling program must close now, 0 to go on. Closes when the
// session was idle longer than Minutos_Inactividad (here and on the server)
// and no daily closing runs, or once the update marker (<program>.SAL, else
// DORVAN.SAL in the program folder) has been warned about more times than its
// first line says (10 by default); each earlier tick shows the countdown in
// the message window "Ffimens". Any error answers −1, cleared.
bool Verifica_Cierre_Sistema(forms::Timer& timer, std::string_view programa);

}  // namespace Rutinas
