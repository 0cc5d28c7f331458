#pragma once
// Setting the session up after a login, and the session services around it:
// the context tag on the connections, the record of entries and exits, and
// the exclusive use of a module per company.
#include <cstdint>
#include <string>
#include <string_view>

namespace LVelm {

// Reads the user again and checks it, sets the user's session values,
// activates the last company and branch, loads the accounting and general
// configuration, chooses the accounting tables and refuses entry on
// "SOLOSYNC.RUT" without synchronisation and while the daily closing runs
// (unless `cierre_permitido`). False after the refusal's message (or when the
// shared handler left "Inicializa_Sistema").
bool Inicializa_Sistema(bool cierre_permitido);

// −1 when the workstation writes dates as DD/MM/YYYY and numbers as
// "4,444,444.00"; otherwise its message and 0.
bool Valida_Configuracion_Regional();

// Adds an entry ("E", `entrando`) or exit ("S") row to SE_SESI; errors ignored.
void Registra_Sesion(bool entrando);

// Takes the module `columna` of A_CONTMODU for the user: true when the user
// holds it now; false with `titular` = the user holding it. Errors go to the
// handler under "Acceso_MonoUsuario" (leave: false).
bool Acceso_MonoUsuario(int32_t empresa, std::string_view columna, int32_t usuario, int32_t& titular);
// Releases it when held by `usuario` (or by anybody with user 0).
bool Acceso_MonoUsuarioElimina(int32_t empresa, std::string_view columna, int32_t usuario);

// −1 when a program whose application name holds "(<modulo>)" is connected
// to the database "Dorvan" (the server's session list); 0 otherwise or on error.
bool Modulo_Conectado(std::string_view modulo);

}  // namespace LVelm

namespace Rutinas {
// Start of the latest request of this workstation's server sessions of the
// logged-in user; "" when none or on error.
std::string Ultima_Actividad_Sesion();
// The session context tag on both session connections when A_CONSCONF asks
// for it (USARCONT = 1). Errors are cleared.
void Contexto_Sesion();
// The tag itself (before the server cuts it to 128 characters).
std::string Etiqueta_Contexto();
}  // namespace Rutinas
