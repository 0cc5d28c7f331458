#pragma once
// The enciphered files that hold database logins and their password beside
// the program: the login file "config.rut.enc" and the companion of the local
// configuration file. TConLEn pads and enciphers a text into a file, TConLDe
// checks, deciphers and unpads one. The key stream comes from a digest
// (1 MD5, 2 SHA-1, 3 SHA-256) keyed with the installation's file-cipher key
// and a random number per file. Logins and passwords read here are settings:
// they never go to a log.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Drawn on while a file is written: the fraction of the file done (0 to 1)
// after each block, and 0 once more when the file is closed (the bar cleared).
using Progreso_Archivo = std::function<void(double fraccion)>;

class TConLEn {
public:
    std::string clave() const;           // the installation's file-cipher key
    std::string ALGORITMO() const;       // "3"
    std::string ARCHIVO_SALIDA() const;  // "config.rut.enc"
    int16_t RELLENO() const;             // 9

    // Writes OutFileName (replacing it); NumeRelleno1 grows by one per plain
    // character. Errors other than 5 go to the shared handler under this name.
    void Login_Rellenar_EncriptarString(std::string_view DataEncriptar, std::string_view key, int32_t Algorithm,
                                        const std::string& OutFileName, int16_t& NumeRelleno1,
                                        const Progreso_Archivo& progreso = {});
};

class TConLDe {
public:
    // True when "config.rut.enc" is in the program folder, even when it cannot
    // be deciphered (both outputs then stay empty).
    bool Login_BuscarLogin(std::string& usuario, std::string& clave);
    // The whole plain text of the file (the login file when no name is given);
    // empty text for a missing, foreign or damaged file.
    std::string Archivo_BuscarDatos(const std::string& archivo = {});
    bool Login_ExisteArchivo();

private:
    void Desencriptar_Desrellenar(const std::string& ruta, std::string_view key, int16_t relleno,
                                  std::string& linea1, std::string& linea2);
    std::string Login_Desencriptar_DesrellenarTODO(const std::string& ruta, std::string_view key, int16_t relleno);
};
