#pragma once
// What the session takes from the general configuration: its start-up
// switches (system type, screen image on errors, minutes of inactivity,
// branch synchronisation, daily closing in progress, ledger accounts per
// branch). The load itself sets parameterised access and the outside-register
// settings.

namespace Inicio_Sesion {

// Loads the general configuration and sets the switches from it. False when
// the shared handler ended the load; the switches then hold what was read
// before the failure (0 for the rest, ledger accounts per branch on).
bool Aplica_Configuracion_General();

}  // namespace Inicio_Sesion
