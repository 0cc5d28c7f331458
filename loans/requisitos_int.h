#pragma once
// Internal to loans/: what the physical-requirement files share.
#include <cstdint>
#include <string>
#include <string_view>

namespace loans {

// Relation kind of an identifier: "SOLI" 1, "COSO" 2, "CYSO" 3, "GARA" 4, else 0.
int32_t Relacion_Codigo(std::string_view identificador);
// The role folder of a relation kind ("Solicitante" …); "" for another kind.
std::string Rol_Relacion(int32_t clase);
// The company's documents root (CEMP_RUGA) trimmed, with "\" added when it
// ends in no separator; "" when blank.
std::string Raiz_Documentos(int32_t empresa);
// True when a component of the folder text is "..": it would leave the
// folder it is built under.
bool Sale_De_Carpeta(std::string_view texto);

}  // namespace loans
