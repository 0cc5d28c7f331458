#pragma once
// A fresh server with the session's main connection open on it and a scripted
// user in front of the message boxes; everything is put back when it goes.
#include <memory>
#include <string>
#include <vector>

#include "forms/user.h"
#include "support/fixture.h"

namespace prueba {

class Entorno {
public:
    Entorno();
    ~Entorno();
    fixture::TestServer srv;
    std::shared_ptr<forms::ScriptedUser> usuario;
    // Texts of the message boxes shown so far.
    std::vector<std::string> Mensajes() const;
};

}  // namespace prueba
