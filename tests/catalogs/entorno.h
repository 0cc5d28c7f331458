#pragma once
// A fresh server with the session's main connection open on it and a scripted
// user in front of the message boxes; everything is put back when it goes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogs/tcongen.h"
#include "forms/user.h"

namespace forms {
class ComboBox;
class DataControl;
class Form;
class ListBox;
}  // namespace forms
#include "support/fixture.h"
#include "support/sesion_prueba.h"

namespace prueba {

class Entorno {
public:
    Entorno();
    ~Entorno();
    // Only the schema files these tables (and the views beside them) live in,
    // so that a table half-declared in another area cannot stop these tests.
    fixture::TestServer srv{{"AD", "GE", "CH", "SE", "CO", "MO", "EF", "CA", "PR", "VE", "CP", "CC", "CE", "CM", "T", "TMP", "TSERVCUE"}};
    fixture::SesionPrueba sesion{srv, true};  // with the report database: the work tables live there
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    // Texts of the message boxes shown so far.
    std::vector<std::string> Mensajes() const;
    // Rows with their own codes in a table whose code is an identity column.
    void Inserta(const std::string& tabla, const std::string& columnas, const std::string& valores);
    // Turns branch synchronisation on with a recorder of the queued changes
    // ("<company>|<kind>|<table>|<key>").
    void Registra_Sincronizacion();
    static std::vector<std::string>& Sincronizados();
};

// A window holding the controls the catalog methods fill: a combo box, a
// multi-select list box and a data control, with the combo's items.
struct Controles {
    Controles();
    ~Controles();
    std::shared_ptr<forms::Form> f;
    std::unique_ptr<forms::ComboBox> combo;
    std::unique_ptr<forms::ListBox> lista;
    std::unique_ptr<forms::DataControl> datos;
    std::vector<std::string> Items() const;
};

// What most catalog tests stand on: the server, the controls and the class.
struct Fixture : ::testing::Test {
    Entorno e;
    Controles ctl;
    forms::ComboBox& combo = *ctl.combo;
    forms::DataControl& datos = *ctl.datos;
    TConGen gen;
    std::vector<std::string> Items() const { return ctl.Items(); }
};

// A text fitted to n characters, as the fixed-width list items are.
std::string Pad(std::string s, size_t n);

}  // namespace prueba
