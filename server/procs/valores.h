#pragma once
// Reading a procedure's parameters and staged rows: the callers send numbers
// as numbers or as text, and leave optional values Empty or Null.
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "vb/variant.h"

namespace server::procs {

engine::Parameter P(vb::Variant v);
// Null, Empty and blank text read as 0; other text as Val reads it.
double Num(const vb::Variant& v);
int32_t Ent(const vb::Variant& v);
std::string Txt(const vb::Variant& v);
// To the cent, a binary hair away from zero so that 0.125 stored as 0.12499… still rounds up.
double R2(double x);
// A plain table or column name (letters, digits, underscore), the only kind a
// procedure puts into a statement's text.
bool Nombre_Tabla_Valido(const std::string& nombre);

}  // namespace server::procs
