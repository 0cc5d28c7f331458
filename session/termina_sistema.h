#pragma once
// The one way the program ends: every open window unloaded (each runs its own
// unload work), both session connections closed, the process ended.
#include <string_view>

namespace Rutinas {
// Unloads every window but `conservar` and the survivors, closes ConDat and
// ConRep when open and ends the program (Rutinas::Termina_Programa) with
// `codigo` as its exit code.
[[noreturn]] void Termina_Sistema(std::string_view conservar, int codigo = 0);
// True while Termina_Sistema unloads the windows: a window whose own unload
// would end the program leaves that to it.
bool Terminando();
// Unloads every loaded window named otherwise than `conservar`, except Ffimenu,
// Fabout and Fadmcxc; with an empty name every window, those three included.
void Descarga_Formularios(std::string_view conservar);
// The same with the survivors Ffimenu, Fadmpre and Fabout.
void Descarga_Formularios_Adm(std::string_view conservar);
// Unloads the first loaded window of that exact name, or with `por_tag` whose
// tag equals it in any letter case; an empty name does nothing.
void Cierra_Formulario(std::string_view nombre, bool por_tag = false);
}  // namespace Rutinas

namespace LVelm {
bool Ventana_Cargada(std::string_view nombre);
// −1 when a loaded window with another name is visible.
bool Otra_Ventana_Visible(std::string_view nombre);
}  // namespace LVelm
