#pragma once
// The session of a test on a fresh server: the session values and the main
// connection reset, the main connection (and the report one when asked)
// opened on the server with the session statements, and a scripted user in
// front of the message boxes. Everything is put back when it goes, so each
// area's fixture only adds the rows and switches of its own.
#include <memory>
#include <string>
#include <vector>

#include "forms/user.h"
#include "support/fixture.h"
#include "vb/variant.h"

namespace fixture {

class SesionPrueba {
public:
    explicit SesionPrueba(TestServer& srv, bool abre_reportes = false);
    ~SesionPrueba();
    SesionPrueba(const SesionPrueba&) = delete;
    SesionPrueba& operator=(const SesionPrueba&) = delete;

    std::shared_ptr<forms::ScriptedUser> usuario;
    // Texts of the message boxes shown so far.
    std::vector<std::string> Mensajes() const;
};

// A fresh server with its test session, for areas that need no more.
struct EntornoSesion {
    TestServer srv;
    SesionPrueba sesion{srv};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
};

// Rows given with their own codes in a table whose code is an identity column.
void Inserta_Con_Codigos(TestServer& srv, const std::string& tabla, const std::string& columnas,
                         const std::string& valores);

// Same value: numbers by value, texts by text, Null only with Null.
bool Igual(const vb::Variant& a, const vb::Variant& b);
std::string Muestra(const vb::Variant& v);

}  // namespace fixture
