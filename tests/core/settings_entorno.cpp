#include "settings_entorno.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/data/cifrado_login.h"
#include "core/data/config_local.h"
#include "core/data/origen_datos.h"
#include "core/data/origen_datos_ajustes.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "forms/form.h"

namespace fs = std::filesystem;

namespace settings_prueba {

Carpeta::Carpeta() {
    char plantilla[] = "/tmp/dorvan-settings-XXXXXX";
    raiz = mkdtemp(plantilla);
    programa = raiz / "programa";
    fs::create_directories(programa);
    Sesion::Reinicia();
    AjustesInstalacion::Reinicia();
    Reinicia_Configuracion_Local();
    LVelm::Establece_Lector_Configuracion_General(nullptr);
    Rutinas::Err().Clear();
    forms::Reset();
    Sesion::Ruta_Programa = programa.string();
    AjustesInstalacion::Establece_Clave_Cifrado("clave de archivos de la prueba");
}

Carpeta::~Carpeta() {
    forms::Reset();
    Sesion::Reinicia();
    AjustesInstalacion::Reinicia();
    Reinicia_Configuracion_Local();
    LVelm::Establece_Lector_Configuracion_General(nullptr);
    Rutinas::Err().Clear();
    std::error_code ec;
    fs::remove_all(raiz, ec);
}

std::string Carpeta::Ruta(const std::string& nombre) const { return (programa / nombre).string(); }

void Carpeta::Escribe(const std::string& nombre, const std::string& bytes) const {
    std::ofstream(Ruta(nombre), std::ios::binary | std::ios::trunc) << bytes;
}

std::string Carpeta::Lee(const std::string& nombre) const {
    std::ifstream in(Ruta(nombre), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Carpeta::Cifra(const std::string& nombre, const std::string& texto) const {
    TConLEn en;
    int16_t relleno = 9;
    en.Login_Rellenar_EncriptarString(texto, en.clave(), 3, Ruta(nombre), relleno);
}

}  // namespace settings_prueba
