// dorvan: with a command line, the unattended import run; without, the login
// window (on screen when there is a display, else at the terminal).
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "cashdesk/fcamenu.h"
#include "catalogs/autorizaciones.h"
#include "customers/fgevino.h"
#include "catalogs/sincronizacion.h"
#include "catalogs/ventanas_catalogo.h"
#include "collections/fadmpri.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/registro.h"
#include "core/tools/fcompara.h"
#include "guarantees/tcongar.h"
#include "loans/ventanas_prestamo.h"
#include "forms/form.h"
#include "forms/user.h"
#include "forms_qt/screen.h"
#include "server/server.h"
#include "vb/error.h"
#include "session/clave_usuario.h"
#include "session/ffilogi.h"
#include "session/inicializa_sistema.h"
#include "session/sync_registra.h"

namespace {

using Rutinas::Salida_Error_No_Controlado;

// A person at a terminal: the login window asks for the login and the
// password (without echo) and presses OK; messages are printed.
class Consola : public forms::Nobody {
public:
    void RunModal(forms::Form& f) override {
        auto* entrada = dynamic_cast<Ffilogi*>(&f);
        if (!entrada) {
            forms::Nobody::RunModal(f);
            return;
        }
        while (entrada->IsLoaded()) {
            std::string login, clave;
            std::cerr << "Usuario" << (entrada->Usua.Text().empty() ? "" : " [" + entrada->Usua.Text() + "]") << ": ";
            if (!std::getline(std::cin, login)) break;
            if (login.empty()) login = entrada->Usua.Text();
            std::cerr << "Contraseña: ";
            termios antes{};
            const bool tty = tcgetattr(STDIN_FILENO, &antes) == 0;
            if (tty) {
                termios sin_eco = antes;
                sin_eco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
                tcsetattr(STDIN_FILENO, TCSANOW, &sin_eco);
            }
            const bool leida = static_cast<bool>(std::getline(std::cin, clave));
            if (tty) tcsetattr(STDIN_FILENO, TCSANOW, &antes);
            std::cerr << '\n';
            if (!leida) break;
            entrada->Usua.Text(login);
            entrada->Clave.Text(clave);
            entrada->cmdOK.Value(true);
        }
        if (entrada->IsLoaded()) entrada->cmdCancel.Value(true);
    }
    int16_t Answer(forms::Message& m) override {
        std::cerr << m.Prompt << '\n';
        return m.DefaultAnswer();
    }
};

// The stored form of a user's password (read from standard input, one line)
// as a T-SQL text literal, for scripts that create users: the one transform of
// the program, never a copy of it.
int Codifica_Clave_Entrada() {
    std::string clave;
    if (!std::getline(std::cin, clave)) {
        std::fprintf(stderr, "dorvan: falta la clave en la entrada estándar\n");
        return 2;
    }
    if (!clave.empty() && clave.back() == '\r') clave.pop_back();
    std::string literal = "'";
    for (char c : LVelm::Codifica_Clave(clave)) {
        if (c == '\'') literal += '\'';
        literal += c;
    }
    std::printf("%s'\n", literal.c_str());
    return 0;
}

int Corre(int argc, char** argv);
void Instala_Enlaces();
int Captura(const std::string& ventana, const std::string& archivo, const std::string& usuario);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("dorvan %s\n", DORVAN_VERSION);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--codifica-clave") == 0) return Codifica_Clave_Entrada();
    // Whatever escapes the run's own handling still ends it with a trace and a
    // documented code, never with an abort.
    try {
        return Corre(argc, argv);
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "dorvan: error no controlado %d: %s (%s)\n", e.Number(), e.Description().c_str(),
                     e.Source().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvan: error no controlado: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "dorvan: error no controlado\n");
    }
    return Salida_Error_No_Controlado;
}

namespace {

// Every routine a lower area calls up through is installed here, before
// anything runs, and nowhere else: nothing registers itself while the program
// loads. The README lists them.
void Instala_Enlaces() {
    server::RegisterProcedures();
    TConCon::Registra_Lectores_Configuracion();
    Inicio_Sesion::Registra_Sincronizacion();
    catalogs::Establece_Sincronizacion(&LVelm::Sync_Registra);
}

int Corre(int argc, char** argv) {
    Instala_Enlaces();
    Inicio_Sesion::Registra_Ventanas();
    Cobros::Registra_Ventanas();
    Prestamo_Ventanas::Registra_Ventanas();
    Garantias::Registra_Ventanas();
    Caja_Ventanas::Registra_Ventanas();
    Autorizaciones::Registra_Ventanas();
    Clientes_Ventanas::Registra_Ventanas();
    Catalogos::Registra_Ventanas();
    Herramientas::Registra_Fcompara();

    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--captura") == 0)
        return Captura(argv[2], argv[3], argc == 5 ? argv[4] : "");

    // The command line as the program receives it, one text; the password is
    // then wiped from the arguments, which every local user can read.
    std::string linea;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) linea += ' ';
        linea += argv[i];
    }
    Inicio_Sesion::Oculta_Clave(argc, argv);
    // Only a person without a command line sees a window; the unattended run never starts the screen.
    const bool pantalla = linea.empty() && forms_qt::HasDisplay();
    const bool persona = linea.empty() && (pantalla || isatty(STDIN_FILENO));
    Ffilogi::Establece_Linea_Comandos(linea);
    Ffilogi::Establece_Modo_Entrada(persona);
    std::shared_ptr<forms_qt::ScreenUser> en_pantalla;
    if (pantalla) {
        en_pantalla = std::make_shared<forms_qt::ScreenUser>();
        forms::SetUser(en_pantalla);
    } else if (persona) {
        forms::SetUser(std::make_shared<Consola>());
    }

    forms::Form& entrada = forms::Default("Ffilogi");
    forms::Load(entrada);
    // The command line did not log in: the window stays as the login window.
    if (persona) {
        entrada.Show(forms::vbModal);
        // The windows the login left open stay until the person closes them.
        if (en_pantalla) en_pantalla->Run();
        Rutinas::Termina_Programa(0);
    }
    // Nobody can type at an unattended run.
    std::fprintf(stderr, "dorvan: la entrada no se completó; vea el registro de la corrida\n");
    Rutinas::Termina_Programa(1);
}

// Draws a window into a PNG file without a display: the start-up window opens
// the databases first, as for a person, and nobody answers its messages. With
// a user (its password on standard input, never on the command line) the
// session is set up first, for the windows that work in one.
int Captura(const std::string& ventana, const std::string& archivo, const std::string& usuario) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Ffilogi::Establece_Linea_Comandos("");
    Ffilogi::Establece_Modo_Entrada(true);
    forms::Form& entrada = forms::Default("Ffilogi");
    forms::Load(entrada);
    if (!usuario.empty()) {
        std::string clave;
        if (!std::getline(std::cin, clave)) {
            std::fprintf(stderr, "dorvan: falta la clave en la entrada estándar\n");
            Rutinas::Termina_Programa(2);
        }
        if (!clave.empty() && clave.back() == '\r') clave.pop_back();
        Sesion::Usuario_Login = usuario;
        Sesion::Clave_Usuario = clave;
        if (!LVelm::Inicializa_Sistema(false)) Rutinas::Termina_Programa(1);
    }
    forms::Form& f = forms::Default(ventana);
    f.Show(forms::vbModeless);
    std::string error;
    if (!forms_qt::Capture(f, archivo, error)) {
        std::fprintf(stderr, "dorvan: %s\n", error.c_str());
        Rutinas::Termina_Programa(1);
    }
    Rutinas::Termina_Programa(0);
}

}  // namespace
