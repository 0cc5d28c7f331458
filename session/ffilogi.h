#pragma once
// The start-up window "Control Entrada.-": settles where the data lives, opens
// the two session connections, reads the command line of the import run and
// logs the user in without being seen; the same window is the login window
// when a person must type a login.
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

class Ffilogi : public forms::Form {
public:
    forms::Frame Frame1{this, "Frame1"};
    forms::TextBox Usua{this, "Usua"};
    forms::TextBox Clave{this, "Clave"};
    forms::CommandButton cmdOK{this, "cmdOK"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::CommandButton Bempresas{this, "Bempresas"};
    forms::Image Image1{this, "Image1"};

    // The program's command line: seven comma-separated fields (login,
    // password, company, collector identifier, collector code, group
    // collection, workstation). Set before the window loads.
    static void Establece_Linea_Comandos(std::string linea);
    // Set by the program when a person sits at it without a command line: the
    // window stays open as the login window instead of ending the program.
    static void Establece_Modo_Entrada(bool interactivo);

    Ffilogi();

    // The data-source settings: servers, databases, connection strings and
    // folders. An empty login or password takes the configured one.
    void Busca_Ruta_Datos(std::string& login, std::string& clave);
    // True when both session connections are open; `tipo` is always 0.
    bool Valida_Base_Datos(int16_t& tipo);
    // Reads and logs the command line and, when it carries a login, logs in.
    void Busca_Usuario();
    // Session initialisation and the import after a successful login.
    void Inicia_Importacion();
    // True when a second copy of the import program is running.
    bool Valida_proceso();

    // Values of the command line kept for the import window.
    int32_t Empresa_Importacion = 0;
    std::string Cobrador_Importacion;
    int16_t Codigo_Cobrador = 0;
    int32_t Codigo_Grupo = 0;
    int32_t Numero_Maquina = 0;
    std::string Base_Datos_Defecto;
    std::string Servidor_Defecto;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    // Ends the program with `codigo`; a failure's one-line reason goes to
    // standard error (and, once the run log is open, its stop line).
    void Termina(int codigo, const std::string& motivo = {});

    bool termina_al_descargar_ = false;
    int codigo_salida_ = 0;
    std::string motivo_salida_;  // the one-line reason of a failure's exit
    // Unloads the window and ends the program with that code and reason.
    [[noreturn]] void Sale(int codigo, const std::string& motivo);
};

namespace Inicio_Sesion {
// The database login of the installation: the configured one (settings),
// else the one of the enciphered login file beside the program. Never logged.
void Login_Instalacion(std::string& login, std::string& clave);
// Registers the start-up, about and code-validation windows by their names.
void Registra_Ventanas();
// Overwrites with "x" the password field (the second of the command line's
// comma-separated fields) in the program's own arguments, so that the process
// list does not show it; call it once the line has been copied. The line is
// the arguments joined by blanks, as the program reads it.
void Oculta_Clave(int argc, char** argv);
}  // namespace Inicio_Sesion
