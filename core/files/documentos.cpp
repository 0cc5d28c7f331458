#include "core/files/documentos.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/files/escritorio.h"
#include "forms/constants.h"
#include "forms/dialogs.h"
#include "vb/strings.h"

namespace fs = std::filesystem;

namespace {

bool Separador(char c) { return c == '\\' || c == '/'; }

// The original's backslashes as this machine's separators.
std::string Local(std::string_view ruta) {
    std::string r(ruta);
    for (char& c : r)
        if (c == '\\') c = '/';
    return r;
}

std::string Con_Separador(std::string_view carpeta) {
    std::string c = Local(carpeta);
    if (!c.empty() && c.back() != '/') c += '/';
    return c;
}

bool Existe(const std::string& ruta) {
    std::error_code ec;
    return fs::exists(ruta, ec);
}

// A plain file name: no folder part, not "." or "..", so that the path built
// from it stays inside its folder.
bool Nombre_Simple(std::string_view nombre) {
    if (nombre.empty() || nombre == "." || nombre == "..") return false;
    for (char c : nombre)
        if (Separador(c) || c == '\0') return false;
    return true;
}

bool Termina_En(std::string_view texto, std::string_view fin) {
    return vb::UCase(vb::Right(texto, static_cast<int64_t>(fin.size()))) == fin;
}

}  // namespace

namespace Rutinas {

bool Abrir_Documento(std::string_view carpeta, std::string_view archivo, std::string_view origen) {
    if (!Nombre_Simple(archivo)) {
        Muestra_Mensaje("Nombre de documento no válido: " + std::string(archivo));
        return false;
    }
    bool abierto = false;
    Protege("Abrir_Documento", [&] {
        abierto = false;
        const std::string ruta = Con_Separador(carpeta) + std::string(archivo);
        if (!origen.empty()) {
            if (!Existe(Local(carpeta))) LVelm::Crea_Carpeta(carpeta);
            if (!Existe(ruta)) {
                const std::string modelo = Con_Separador(origen) + std::string(archivo);
                if (!Existe(modelo)) {
                    Muestra_Mensaje("Documento original no existe " + std::string(archivo));
                    return;
                }
                fs::copy_file(modelo, ruta, fs::copy_options::overwrite_existing);
            }
        }
        Escritorio::Shell& shell = Escritorio::Actual();
        const std::string programa = shell.Programa_Asociado(ruta);
        if (programa.empty()) {
            Muestra_Mensaje("No puedo encontrar el programa asociado a este archivo.");
            abierto = true;
            return;
        }
        bool ok = shell.Ejecuta(programa, ruta, true);
        if (!ok) {
            if (vb::Right(std::string(archivo), 4) == ".jpg") ok = shell.Abre(ruta, false);
            else ok = shell.Ejecuta(Escritorio::Procesador_Texto(), ruta, true);
        }
        if (!ok) Muestra_Mensaje("Archivo no pudo ser abierto.");
        abierto = true;
    });
    return abierto;
}

bool Abre_Archivo(std::string_view ruta_dada, forms::Form* dueno, bool puede_crear) {
    (void)dueno;
    if (ruta_dada.empty()) return false;
    const std::string ruta = Local(ruta_dada);
    bool resultado = false;
    const bool sin_error = Sin_Reporte([&] {
        Escritorio::Shell& shell = Escritorio::Actual();
        std::string programa = shell.Programa_Asociado(ruta);
        if (programa.empty()) {
            const bool imagen = Termina_En(ruta, ".BMP") || Termina_En(ruta, ".JPG") || Termina_En(ruta, ".GIF") ||
                                Termina_En(ruta, ".JPEG");
            if (imagen) programa = Escritorio::Editor_Imagenes();
            if (!imagen || !Existe(Local(programa))) {
                programa.clear();
                Muestra_Mensaje("No puedo encontrar el programa asociado a este archivo " + std::string(ruta_dada));
                if (!puede_crear) {
                    resultado = true;
                    return;
                }
                if (!Confirma_Mensaje("Desea crear este archivo?")) return;
                std::ofstream(ruta, std::ios::app);
                programa = shell.Programa_Asociado(ruta);
            }
        }
        const auto visor = programa.find("shimgvw.dll");
        if (visor != std::string::npos) programa.replace(visor, 11, "mspaint.exe");
        if (programa.empty() || !shell.Ejecuta(programa, ruta, true)) Muestra_Mensaje("Archivo no pudo ser abierto");
        resultado = true;
    });
    if (!sin_error) {
        forms::MsgBox("Archivo no pudo ser cargado", forms::vbOKOnly);
        return false;
    }
    return resultado;
}

std::string Busca_Carpeta(forms::Form* dueno) {
    (void)dueno;
    std::string carpeta;
    Sin_Reporte([&] {
        forms::CommonDialog dialogo(nullptr, "Carpeta");
        dialogo.DialogTitle = "C:\\";
        dialogo.ShowFolder();
        carpeta = dialogo.FileName.substr(0, dialogo.FileName.find('\0'));
        if (carpeta.size() > 300) carpeta.resize(300);
    });
    return carpeta;
}

bool Dir_Existe(std::string_view carpeta) {
    const std::string texto = std::string(vb::vbCrLf) + std::string(vb::vbCrLf) + "'" + std::string(carpeta) + "'";
    bool existe = false;
    std::error_code ec;
    existe = fs::is_directory(Local(carpeta), ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        Sesion::Procedimiento_Actual = "Dir_Existe";
        Muestra_Mensaje(ec.message() + texto);
        return false;
    }
    if (!existe) Muestra_Mensaje("El directorio no existe o el usuario no tiene acceso " + texto);
    return existe;
}

bool Valida_Ruta(std::string_view ruta_dada) {
    bool valida = false;
    Protege("Valida_Ruta", [&] {
        valida = false;
        const std::string ruta(ruta_dada);
        size_t desde = vb::Left(ruta, 2) == "\\\\" ? 2 : 0;
        for (size_t i = desde; i < ruta.size(); ++i) {
            if (!Separador(ruta[i])) continue;
            if (!Existe(Local(ruta.substr(0, i + 1)))) return;
        }
        valida = Existe(Local(ruta));
    });
    return valida;
}

}  // namespace Rutinas

namespace LVelm {

bool Copia_Carpeta(std::string_view origen, std::string_view destino) {
    Rutinas::Sin_Reporte([&] {
        const std::string fuente = Con_Separador(origen);
        if (!Carpeta_Tiene_Archivos(fuente)) return;
        if (!Crea_Carpeta(destino)) return;
        for (const auto& e : fs::directory_iterator(fuente)) {
            if (!e.is_regular_file()) continue;
            fs::copy_file(e.path(), fs::path(Local(destino)) / e.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    });
    return false;
}

bool Carpeta_Tiene_Archivos(std::string_view carpeta) {
    bool hay = false;
    Rutinas::Sin_Reporte([&] {
        for (const auto& e : fs::directory_iterator(Con_Separador(carpeta)))
            if (e.is_regular_file()) {
                hay = true;
                return;
            }
    });
    return hay;
}

std::string Limpia_NombreArchivo(std::string_view texto) {
    std::string r = vb::Replace(texto, "\r\n", " ");
    std::string limpio;
    for (char c : r)
        if (std::string_view("/\\:?\"<>|").find(c) == std::string_view::npos) limpio += c;
    return limpio;
}

std::string Carpeta_De_Ruta(std::string_view ruta) {
    const size_t p = ruta.find_last_of("\\/");
    return p == std::string_view::npos ? std::string() : std::string(ruta.substr(0, p));
}

bool Crea_Carpeta(std::string_view carpeta) {
    if (vb::Trim(carpeta).empty()) return false;
    const std::string local = Local(carpeta);
    if (Existe(local) && !fs::is_directory(local)) return true;
    bool creada = false;
    Rutinas::Sin_Reporte([&] {
        std::string hecha = Separador(carpeta.front()) ? "/" : "";
        size_t i = 0;
        while (i <= carpeta.size()) {
            size_t j = i;
            while (j < carpeta.size() && !Separador(carpeta[j])) ++j;
            const std::string parte(carpeta.substr(i, j - i));
            if (!parte.empty()) {
                hecha += parte + "/";
                if (parte.back() != ':' && !fs::is_directory(hecha)) fs::create_directory(hecha);
            }
            i = j + 1;
        }
        creada = true;
    });
    return creada;
}

}  // namespace LVelm
