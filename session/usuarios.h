#pragma once
// The users' family of the general data-access record: user lists, a user's
// name and type, the search by login and password and the password history.
// It lives in the session area because start-up and login need it below the
// catalogs; the catalogs' general record may forward to it.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb { class Variant; }
namespace forms { class ComboBox; class DataControl; }

class TConUsu {
public:
    std::string USU_NOM;   // user name of the last Usuario_Informacion
    int16_t USU_TIPO = 0;  // user type of the last Usuario_Informacion

    // Fills the combo with the users of Qausuemp (the caller's WHERE clause and
    // order; "CODIUSUA, NOMBUSUA" when none), the master user left out: name
    // in 40 characters, code in 10, then the login when `agrega_login` is 1.
    // Errors go to the handler under "Usuario_Carga".
    void Usuario_Carga(forms::ComboBox& combo, std::string_view filtro, std::string_view orden, int16_t agrega_login);
    // Binds a search grid's data control to the users of Qadusem and detaches
    // its recordset. False when the handler left "Usuario_Consulta".
    bool Usuario_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    // USU_NOM and USU_TIPO of the user (emptied first; Null reads as 0).
    void Usuario_Informacion(const vb::Variant& codigo);
    // Login and name of the user, both empty when it does not exist.
    void Busca_DatosUsuario(int32_t codigo, std::string& login, std::string& nombre);
    // CODIUSUA of that login and password (quotes doubled, then transformed),
    // 0 when none; errors are cleared and give 0.
    int32_t Usuario_BuscaClav(std::string_view login, std::string_view clave);
    // One SE_HCLU row with the four values as given; false when the handler left.
    bool HistoricoCambioClave_Registra(std::string_view login, std::string_view clave, std::string_view anterior,
                                       std::string_view fecha);

private:
    int32_t UsuMaster();
};
