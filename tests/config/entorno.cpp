#include "entorno.h"

#include <thread>

#include "ado/ado.h"
#include "core/data/clave_ajustes.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/dialogs.h"
#include "vb/convert.h"
#include "vb/error.h"

namespace prueba {

Entorno::Entorno() {}

Entorno::~Entorno() {
    Rutinas::Establece_Clave_Ajustes("");
}

void Entorno::Asegura_Tabla(std::string_view nombre, std::string_view definicion) {
    vb::Variant n = srv.Value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = '" +
                              std::string(nombre) + "'");
    if (vb::CLng(n) == 0) srv.Exec("CREATE TABLE " + std::string(nombre) + " (" + std::string(definicion) + ")");
}

void Entorno::Inserta(std::string_view tabla, std::string_view insercion) {
    try {
        srv.Exec(insercion);
    } catch (const vb::Error& e) {
        if (std::string(e.Description()).find("IDENTITY_INSERT") == std::string::npos) throw;
        std::string t(tabla);
        srv.Exec("SET IDENTITY_INSERT " + t + " ON\n" + std::string(insercion) + "\nSET IDENTITY_INSERT " + t +
                 " OFF");
    }
}

std::vector<std::string> Entorno::Mensajes() const { return usuario->messageTexts(); }

void Pon(TConCon& r, Ref m, const vb::Variant& v) {
    std::visit(
        [&](auto p) {
            using T = std::remove_cvref_t<decltype(r.*p)>;
            if constexpr (std::is_same_v<T, std::string>) r.*p = vb::CStr(v);
            else if constexpr (std::is_same_v<T, int32_t>) r.*p = vb::CLng(v);
            else if constexpr (std::is_same_v<T, int16_t>) r.*p = vb::CInt(v);
            else if constexpr (std::is_same_v<T, double>) r.*p = vb::CDbl(v);
            else r.*p = v;
        },
        m);
}

std::array<std::string, 2> En_Dos_Hilos(const std::function<void(int)>& trabajo) {
    std::array<std::string, 2> fallo;
    auto hilo = [&](int h) {
        try {
            trabajo(h);
        } catch (const std::exception& ex) {
            fallo[static_cast<size_t>(h)] = ex.what();
        }
    };
    std::thread a(hilo, 0), b(hilo, 1);
    a.join();
    b.join();
    return fallo;
}

vb::Variant Toma(const TConCon& r, Ref m) {
    return std::visit([&](auto p) { return vb::Variant(r.*p); }, m);
}



}  // namespace prueba
