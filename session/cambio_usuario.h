#pragma once
// Another person takes over a running module without restarting it.
#include <string_view>

namespace forms { class Form; }

namespace LVelm {

// Checks the login and password against the user table and, when they match,
// makes them the session's login and has the main window set itself up again
// for that user (status bar: session title, login). True when the module now
// works for the other user; false after "El usuario es incorrecto", or after
// a message when `principal` is no main window a user change can reload
// (nothing changed then). Errors go to the handler under "Cambio_Usuario".
bool Cambio_Usuario(std::string_view login, std::string_view clave, forms::Form* principal);

// The mark that the login comes from a user change, set by Cambio_Usuario
// until the main window next reads its command line: the command line's
// login must not replace the new user's then. Toma_Marca answers it and clears it.
bool Marca_Cambio_Usuario();
bool Toma_Marca_Cambio_Usuario();

}  // namespace LVelm
