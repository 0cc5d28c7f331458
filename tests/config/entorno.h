#pragma once
// A fresh server with the session's main connection open on it and a scripted
// user in front of the message boxes; everything is put back when it goes.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "config/tconcon.h"
#include "forms/user.h"
#include "support/fixture.h"
#include "support/sesion_prueba.h"

namespace prueba {

class Entorno {
public:
    Entorno();
    ~Entorno();
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;

    // Creates a table the configuration only reads (its owner's area declares
    // it in full) unless the schema already has it.
    void Asegura_Tabla(std::string_view nombre, std::string_view definicion);
    // An INSERT that gives the table's own codes: with IDENTITY_INSERT when
    // the table numbers its rows itself.
    void Inserta(std::string_view tabla, std::string_view insercion);
    // Texts of the message boxes shown so far.
    std::vector<std::string> Mensajes() const;
};

// A variable of the record, whatever its type, for tables of fields.
using Ref = std::variant<std::string TConCon::*, int32_t TConCon::*, int16_t TConCon::*, double TConCon::*,
                         vb::Variant TConCon::*>;
void Pon(TConCon& r, Ref m, const vb::Variant& v);
vb::Variant Toma(const TConCon& r, Ref m);
// Runs trabajo(0) and trabajo(1) at the same time, each on a thread of its
// own (two stations); answers what each one threw ("" when nothing).
std::array<std::string, 2> En_Dos_Hilos(const std::function<void(int)>& trabajo);

using fixture::Igual;
using fixture::Muestra;

}  // namespace prueba
