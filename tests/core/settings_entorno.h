#pragma once
// A fresh program folder for the settings tests, with the session, the
// installation settings and the local configuration instance reset.
#include <filesystem>
#include <string>

namespace settings_prueba {

class Carpeta {
public:
    Carpeta();
    ~Carpeta();
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;

    std::string Ruta(const std::string& nombre) const;
    void Escribe(const std::string& nombre, const std::string& bytes) const;
    std::string Lee(const std::string& nombre) const;
    // Enciphers `texto` into `nombre` with the installation's key (SHA-256, padding 9).
    void Cifra(const std::string& nombre, const std::string& texto) const;

    std::filesystem::path raiz;
    std::filesystem::path programa;
};

}  // namespace settings_prueba
