#include "data_entorno.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "engine/engine.h"
#include "forms/form.h"
#include "vb/strings.h"

namespace fs = std::filesystem;

namespace prueba {

Entorno::Entorno(bool con_servidor) {
    char plantilla[] = "/tmp/dorvan-core-XXXXXX";
    raiz = mkdtemp(plantilla);
    programa = raiz + "/programa";
    datos = raiz + "/datos";
    fs::create_directories(programa);
    fs::create_directories(datos);
    Sesion::Reinicia();
    TDatCon::Reinicia();
    Rutinas::Err().Clear();
    forms::Reset();
    Sesion::Ruta_Programa = programa;
    engine::SetDataRoot(datos);
    if (!con_servidor) return;
    engine::admin::CreateServer(Servidor);
    engine::admin::CreateDatabase(Servidor, "Dorvan");
    engine::admin::CreateDatabase(Servidor, "DorvRep");
    engine::admin::CreateLogin(Servidor, Login, Clave, true);
}

Entorno::~Entorno() {
    TDatCon::Reinicia();
    forms::Reset();
    Sesion::Reinicia();
    Rutinas::Err().Clear();
    Rutinas::Establece_Fin_Programa(nullptr);
    engine::SetDataRoot({});
    std::error_code ec;
    fs::remove_all(raiz, ec);
}

void Entorno::Abre_Conexiones() {
    Sesion::Servidor_Principal = Servidor;
    Sesion::Servidor_Reportes = Servidor;
    Sesion::Base_Datos_Principal = "Dorvan";
    Sesion::Base_Datos_Reportes = "DorvRep";
    Sesion::Login_Base_Datos = Login;
    Sesion::Clave_Base_Datos = Clave;
    Sesion::Cadena_Conexion = Cadena("Dorvan");
    Sesion::Cadena_Conexion_Reportes = Cadena("DorvRep");
    TDatCon::Parametros_Iniciales();
    TDatCon::ConDat().Open(Sesion::Cadena_Conexion);
    TDatCon::ConRep().Open(Sesion::Cadena_Conexion_Reportes);
    TDatCon::Parametros_PorDefecto();
}

forms::ScriptedUser& Entorno::Usuario() {
    if (!usuario_) {
        usuario_ = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario_);
    }
    return *usuario_;
}

std::string Cadena(const std::string& base, const std::string& login, const std::string& clave) {
    return "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + login + ";Password=" + clave +
           ";Initial Catalog=" + base + ";Data Source=" + Entorno::Servidor + ";Connect Timeout=60";
}

std::string Lee(const std::string& ruta) {
    std::string todo;
    if (std::FILE* f = std::fopen(ruta.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) todo.append(buf, n);
        std::fclose(f);
    }
    return todo;
}

std::vector<std::string> Lineas(const std::string& ruta) {
    std::string texto = vb::FromCp1252(Lee(ruta));
    std::vector<std::string> lineas;
    size_t inicio = 0;
    for (;;) {
        size_t fin = texto.find("\r\n", inicio);
        if (fin == std::string::npos) {
            if (inicio < texto.size()) lineas.push_back(texto.substr(inicio));
            break;
        }
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    return lineas;
}

}  // namespace prueba
