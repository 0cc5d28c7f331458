#pragma once
// A fresh server with the session's main connection open on it and a scripted
// user in front of the message boxes; everything is put back when it goes.
#include <memory>
#include <string>

#include "forms/user.h"
#include "support/fixture.h"
#include "vb/variant.h"

namespace prueba {

class Entorno {
public:
    Entorno();
    ~Entorno();
    fixture::TestServer srv;
    std::shared_ptr<forms::ScriptedUser> usuario;
};

// Same value: numbers by value, texts by text, Null only with Null.
bool Igual(const vb::Variant& a, const vb::Variant& b);
std::string Muestra(const vb::Variant& v);

}  // namespace prueba
