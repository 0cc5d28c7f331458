#pragma once
// A program folder and a fresh server for runs of the start-up window: the
// database login of the installation points at the server, the program's end
// becomes an exception the test catches, and the logs are read back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "support/fixture.h"
#include "vb/variant.h"

namespace arranque {

// What the stand-in import window was handed by the login window.
struct Vista_Importacion {
    int16_t cobrador = 0;
    int32_t grupo = 0, maquina = 0, empresa_sesion = 0;
    std::string idecob, base, servidor;
    int registros = 0;
};
extern Vista_Importacion g_vista;

// Stands in for the import window: its register button keeps in g_vista what it holds.
class FadmpriDePrueba : public forms::Form {
public:
    forms::TextBox idecob{this, "idecob"};
    forms::CommandButton Bregistra{this, "Bregistra"};
    int16_t codigoCobrador = 0;
    int32_t codigoGrupo = 0, numeroMaquina = 0;
    vb::Variant BaseDeDatosDefault;
    std::string ServidorDefault;
    FadmpriDePrueba();
};

class Corrida {
public:
    Corrida();
    ~Corrida();
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    fixture::TestServer srv;
    std::string programa;  // the program folder

    // A user of the system: its SE_USUA row (password in the system's
    // transform) and its server login; rights to company 1 and branch 1.
    int32_t Usuario(const std::string& login, const std::string& clave, const std::string& estado = "A",
                    const std::string& bloqueo = "", int automatico = 0);
    // Company 1 with branch 1.
    void Empresa();

    // Loads the start-up window with this command line: the program's exit
    // code, or nothing when the window stayed open.
    std::optional<int> Ejecuta(const std::string& linea);

    // The run log and the handheld log of today, one element per line.
    std::vector<std::string> Log_Corrida() const;
    std::vector<std::string> Log_Movil() const;
    // Lines of the run log without the date and time in front.
    std::vector<std::string> Textos_Corrida() const;
};

}  // namespace arranque
