#pragma once
// A fresh server with the session's main connection open on it, company 1,
// the current journal pair, and a scripted user in front of the message boxes.
#include <memory>
#include <string>
#include <vector>

#include "forms/user.h"
#include "support/fixture.h"
#include "support/sesion_prueba.h"

namespace prueba {

class Entorno {
public:
    Entorno();
    // The same with the payables tables too (supplier types, payables work rows).
    struct ConPagos {};
    explicit Entorno(ConPagos);
    ~Entorno();
    // Only the schema files these tables (and the views beside them) live in,
    // so that a table half-declared in another area cannot stop these tests.
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::vector<std::string> Mensajes() const;
    // Rows with their own codes in a table whose code is an identity column.
    void Inserta(const std::string& tabla, const std::string& columnas, const std::string& valores);

private:
    explicit Entorno(bool pagos);
};

}  // namespace prueba
