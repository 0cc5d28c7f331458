#pragma once
// A fresh temporary server folder with a main and a report database and one
// login, the session pointed at it, and a temporary program folder; everything
// put back when the test ends.
#include <memory>
#include <string>
#include <vector>

#include "forms/user.h"

namespace prueba {

struct Entorno {
    // With a server: SRV, databases Dorvan and DorvRep, login dorvan/clave.
    explicit Entorno(bool con_servidor = true);
    ~Entorno();
    Entorno(const Entorno&) = delete;
    Entorno& operator=(const Entorno&) = delete;

    // Session strings set, ConDat and ConRep opened as the start-up window does.
    void Abre_Conexiones();
    // A scripted user in front of the windows.
    forms::ScriptedUser& Usuario();

    std::string raiz;       // temporary root of everything
    std::string programa;   // program folder
    std::string datos;      // server folders root
    static constexpr const char* Servidor = "SRV";
    static constexpr const char* Login = "dorvan";
    static constexpr const char* Clave = "clave";

private:
    std::shared_ptr<forms::ScriptedUser> usuario_;
};

std::string Cadena(const std::string& base, const std::string& login = Entorno::Login,
                   const std::string& clave = Entorno::Clave);
// The file's bytes as they are on disk.
std::string Lee(const std::string& ruta);
// The file read as Windows-1252 and split in lines at CR LF (the last, empty
// piece after a final line end dropped).
std::vector<std::string> Lineas(const std::string& ruta);

}  // namespace prueba
