#pragma once
// Where the installation's data lives: servers, databases, logins and the
// document folders, gathered at start-up into the session values.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace LVelm {

// Gathers the data-source settings, each source over the one before it:
// the installation's defaults, "RREMOTA.RUT" beside the program, the login
// file "config.rut.enc" (login and password only) and the local
// configuration file (everything it holds, blank fields included). Builds
// Cadena_Conexion and Cadena_Conexion_Reportes (carrying `aplicacion` and
// the user's login), Ruta_Reportes and Ruta_Documentos. Error 5 skips a
// step; other errors go to the shared handler under "Busca_Ruta_Datos".
// Logins and passwords read here are never written to any log.
void Busca_Ruta_Datos(std::string_view aplicacion);

// The document folders from the general configuration: RUTADOCU (blank:
// the folder Document on the documents drive), per-branch sub-folders when
// GEN_RUTADSUC = 1, the template folder RUTAORIG and Salva_Imagen. Missing
// folders are created; a RUTADOCU that does not exist leaves every folder
// under the program folder and creates nothing.
void Busca_Ruta_Documentos();

// What Busca_Ruta_Documentos needs of the general configuration. The
// configuration area registers its reader at start-up; without one the
// routine reports that the general configuration cannot be read.
struct Configuracion_Documentos {
    std::string RUTADOCU;   // document folder
    std::string RUTAORIG;   // template folder
    int16_t SALVIMAG = 0;   // save a screen image on errors
    int32_t GEN_RUTADSUC = 0;  // 1: one document folder per branch
};
// Answers true when the configuration was read (also without a row).
using Lector_Configuracion_General = std::function<bool(Configuracion_Documentos&)>;
void Establece_Lector_Configuracion_General(Lector_Configuracion_General lector);

}  // namespace LVelm
