#pragma once
// A fresh server with the session's main connection open on it and a scripted
// user in front of the message boxes; everything is put back when it goes.
#include "support/sesion_prueba.h"

namespace prueba {

using Entorno = fixture::EntornoSesion;
using fixture::Igual;
using fixture::Muestra;

}  // namespace prueba
