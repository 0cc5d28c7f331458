#pragma once
// Reading a procedure's parameters and staged rows: the callers send numbers
// as numbers or as text, and leave optional values Empty or Null.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
// The movement's date as the teller sends it, day-first text
// "DD/MM/YYYY HH:MM:SS" (a date passes as it is); anything else is Null.
vb::Variant Fecha_Movimiento(const vb::Variant& v);
// A plain table or column name (letters, digits, underscore), the only kind a
// procedure puts into a statement's text.
bool Nombre_Tabla_Valido(const std::string& nombre);

// The rows of the first result of a statement (none when it answers no rows).
std::vector<std::vector<vb::Variant>> Filas(engine::Session& db, const std::string& sql,
                                            const std::vector<engine::Parameter>& ps = {});

// Runs `paso` in a transaction of its own (nested in the caller's, when it
// holds one): committed when it completes; on any failure everything is
// rolled back and the failure passes on, so nothing of it is half written.
void Atomico(engine::Session& db, const std::function<void()>& paso);

}  // namespace server::procs
