#include "core/data/origen_datos_ajustes.h"

#include <cstdlib>

#include "core/data/sesion.h"

namespace AjustesInstalacion {

namespace {

// 35 characters, as the installed system's key.
constexpr const char* kClaveCifradoDefecto = "Dv7kQ2mRt9XpL4wZc8NhB3sFy6JgT1aVe5U";

std::optional<std::string> servidor, login, clave, clave_cifrado, unidad;

std::string Lee(const std::optional<std::string>& fijado, const char* variable, const char* defecto) {
    if (fijado) return *fijado;
    if (const char* v = std::getenv(variable); v && *v) return v;
    return defecto;
}

}  // namespace

std::string Servidor_Defecto() { return Lee(servidor, "DORVAN_SERVIDOR", ""); }
std::string Login_Defecto() { return Lee(login, "DORVAN_LOGIN_BD", ""); }
std::string Clave_Defecto() { return Lee(clave, "DORVAN_CLAVE_BD", ""); }
std::string Clave_Cifrado() { return Lee(clave_cifrado, "DORVAN_CLAVE_CIFRADO", kClaveCifradoDefecto); }

void Establece_Servidor_Defecto(std::optional<std::string> v) { servidor = std::move(v); }
void Establece_Login_Defecto(std::optional<std::string> v) { login = std::move(v); }
void Establece_Clave_Defecto(std::optional<std::string> v) { clave = std::move(v); }
void Establece_Clave_Cifrado(std::optional<std::string> v) { clave_cifrado = std::move(v); }

std::string Unidad_Documentos() {
    if (unidad) return *unidad;
    if (const char* v = std::getenv("DORVAN_UNIDAD_DOCUMENTOS"); v && *v) return v;
    return Sesion::Carpeta_Programa();
}
void Establece_Unidad_Documentos(std::optional<std::string> v) { unidad = std::move(v); }

void Reinicia() {
    unidad.reset();
    servidor.reset();
    login.reset();
    clave.reset();
    clave_cifrado.reset();
}

}  // namespace AjustesInstalacion
