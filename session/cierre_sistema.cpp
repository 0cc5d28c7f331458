#include "session/cierre_sistema.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "session/inicializa_sistema.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"

namespace fs = std::filesystem;

namespace Rutinas {
namespace {

constexpr int32_t Avisos_Por_Omision = 10;

// X.EXE warns through X.SAL. A name without a three-letter extension (the
// programs here have none) takes ".SAL" after it rather than losing letters.
std::string Nombre_Marca(std::string_view programa) {
    std::string nombre(programa);
    if (nombre.size() > 4 && nombre[nombre.size() - 4] == '.') return nombre.substr(0, nombre.size() - 3) + "SAL";
    return nombre + ".SAL";
}

// Minutes since `texto` ("DD/MM/YYYY HH:MM:SS"); nothing when it is no date.
std::optional<int64_t> Minutos_Desde(const std::string& texto) {
    const auto fecha = vb::ParseDate(texto);
    if (!fecha) return std::nullopt;
    return vb::DateDiff("n", *fecha, vb::Now());
}

// The idle test: 1 close, 0 go on, -1 not idle (the update marker decides).
int Inactividad() {
    if (Sesion::Minutos_Inactividad <= 0) return -1;
    // This workstation has no input of its own to watch: a person at a window
    // reaches the database, so the last data access bounds the idle time. A
    // session that never read anything is not counted as idle.
    const auto inactivo = Minutos_Desde(Sesion::Ultimo_Acceso_Datos);
    if (!inactivo || *inactivo <= Sesion::Minutos_Inactividad) return -1;
    const std::string ultima = Ultima_Actividad_Sesion();
    if (ultima.empty()) return 1;
    const auto servidor = Minutos_Desde(ultima);
    if (!servidor) return 1;
    if (*servidor <= Sesion::Minutos_Inactividad) return -1;
    ado::Recordset rs;
    Acceso_Datos(rs, "SELECT PROCCIER FROM A_CONSCONF WHERE PROCCIER = 1");
    return rs.Eof() ? 1 : 0;
}

int32_t Avisos_De(const fs::path& marca) {
    std::ifstream f(marca);
    std::string linea;
    if (!f || !std::getline(f, linea)) return Avisos_Por_Omision;
    const double n = vb::Val(linea);
    return n > 0 ? static_cast<int32_t>(n) : Avisos_Por_Omision;
}

void Muestra_Aviso(const std::string& texto) {
    if (!forms::IsRegistered("Ffimens")) {
        Muestra_Mensaje("No está disponible la ventana de mensajes (Ffimens). " + texto);
        return;
    }
    std::shared_ptr<forms::Form> ventana = forms::Create("Ffimens");
    auto* etiqueta = dynamic_cast<forms::Label*>(ventana->FindControl("Lmensa"));
    if (!etiqueta) throw vb::Error(438, "La ventana de mensajes no tiene la etiqueta Lmensa", "Verifica_Cierre_Sistema");
    etiqueta->Caption(texto);
    ventana->Show();
}

}  // namespace

bool Verifica_Cierre_Sistema(forms::Timer& timer, std::string_view programa) {
    bool cerrar = true;  // any error closes
    const bool completo = Sin_Reporte([&] {
        const int inactivo = Inactividad();
        if (inactivo >= 0) {
            cerrar = inactivo == 1;
            return;
        }
        const fs::path carpeta(Sesion::Carpeta_Programa());
        fs::path marca = carpeta / Nombre_Marca(programa);
        if (!fs::exists(marca)) marca = carpeta / "DORVAN.SAL";
        if (!fs::exists(marca)) {
            timer.Tag("");
            cerrar = false;
            return;
        }
        const int32_t avisos = Avisos_De(marca);
        const int32_t contador = static_cast<int32_t>(vb::Val(timer.Tag())) + 1;
        timer.Tag(std::to_string(contador));
        if (contador > avisos) return;
        timer.Interval(10000);
        Muestra_Aviso("El Sistema Dorvanesco será actualizado.\rFavor de cerrar el sistema. (" +
                      std::to_string(contador) + "/" + std::to_string(avisos) + ")");
        cerrar = false;
    });
    if (!completo) {
        Err().Clear();
        return true;
    }
    return cerrar;
}

}  // namespace Rutinas
