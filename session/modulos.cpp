#include "session/modulos.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/sesion.h"
#include "session/cambio_usuario.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/files/procesos.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "vb/error.h"
#include "vb/strings.h"

extern char** environ;

namespace fs = std::filesystem;

namespace LVelm {

namespace {

struct Modulo {
    const char* nombre;
    const char* titulo;
};

const Modulo kModulos[] = {
    {"PLATAFORMA", "Plataforma.- Sistema Dorvanesco"},
    {"CAJA", "Caja.- Sistema Dorvanesco"},
    {"COBROS", "Cobros.- Sistema Dorvanesco"},
    {"APORTACIONES", "Aportaciones.- Sistema Dorvanesco"},
    {"AHORROS", "Ahorros.- Sistema Dorvanesco"},
    {"PRESTAMOS", "Préstamos.- Sistema Dorvanesco"},
    {"INVERSIONES", "Inversiones.- Sistema Dorvanesco"},
    {"GENERAL", "General.- Sistema Dorvanesco"},
    {"NOMINA", "Nómina.- Sistema Dorvanesco"},
    {"CONTABILIDAD", "Contabilidad.- Sistema Dorvanesco"},
    {"CONTROL BANCARIO", "Control Bancario.- Sistema Dorvanesco"},
    {"CUENTA X PAGAR", "Cuenta x Pagar.- Sistema Dorvanesco"},
    {"PRESUPUESTO", "Presupuesto.- Sistema Dorvanesco"},
    {"INVENTARIO", "Inventario.- Sistema Dorvanesco"},
    {"ACTIVOS FIJOS", "Activos Fijos.- Sistema Dorvanesco"},
    {"GERENCIAL", "Gerencial.- Sistema Dorvanesco"},
    {"COLOCACIONES", "Colocaciones.- Sistema Dorvanesco"},
    {"INTERNET BANKING", "Internet Banking.- Sistema Dorvanesco"},
    {"CAJA DE SEGURIDAD", "Caja de Seguridad.- Sistema Dorvanesco"},
    {"MODULO DE CONFIGURACION", "Módulo de Configuración.- Sistema Dorvanesco"},
    {"CAJA CHICA", "Caja Chica.- Sistema Dorvanesco"},
    {"TESORERIA", "Tesoreria.- Sistema Dorvanesco"},
    {"CENTRO ANALISIS INF.", "Centro de Análisis de Información.- Sistema Dorvanesco"},
    {"CRM", "CRM.- Sistema Dorvanesco"},
};

// A sibling program this program started, and the title of its main window.
struct Hermano {
    pid_t pid;
    std::string titulo;
};

std::vector<Hermano>& Hermanos() {
    static std::vector<Hermano> hermanos;
    return hermanos;
}

// The siblings still running; the ended ones are forgotten (and reaped).
std::vector<Hermano>& Hermanos_Vivos() {
    auto& h = Hermanos();
    std::erase_if(h, [](const Hermano& x) { return !Rutinas::Proceso_Ejecutando(x.pid); });
    return h;
}

// Starts the program, without a shell, with its command line as one argument,
// and does not wait for it; its window is known by `titulo` while it runs.
void Inicia(const std::string& ruta, const std::string& argumento, const std::string& titulo) {
    std::vector<std::string> args = {ruta, argumento};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, ruta.c_str(), nullptr, nullptr, argv.data(), environ);
    if (r != 0) throw vb::Error(53, "No se pudo iniciar el programa " + ruta, "Ejecuta_Modulo");
    Hermanos_Vivos().push_back({pid, vb::Trim(titulo)});
}

std::string Titulo_Buscado(std::string_view titulo, bool exacto) {
    return vb::Trim(exacto ? std::string(titulo) : Titulo_Empresa(vb::Trim(titulo)));
}

std::string Ajuste(const char* nombre, const char* defecto) {
    const char* v = std::getenv(nombre);
    return v && *v ? std::string(v) : std::string(defecto);
}

bool Existe(const std::string& ruta) {
    std::error_code ec;
    return fs::is_regular_file(ruta, ec);
}

}  // namespace

void Datos_Modulo(int32_t indice, std::string& nombre, std::string& titulo, std::string& programa) {
    nombre.clear();
    titulo.clear();
    programa.clear();
    if (indice < 0 || indice > 23) return;
    if (indice == 3 && Sesion::Tipo_Sistema != 1) return;
    nombre = kModulos[indice].nombre;
    titulo = kModulos[indice].titulo;
    const std::string clave = "DORVAN_MODULO_" + std::to_string(indice);
    if (const char* v = std::getenv(clave.c_str()); v && *v) {
        programa = v;
        return;
    }
    programa = "dorvan-";
    for (char c : vb::LCase(nombre)) programa += c == ' ' ? '-' : c;
}

std::string Titulo_Empresa(std::string_view titulo) {
    return std::string(titulo) + " (" + Sesion::Nombre_Empresa + ")";
}

bool Activa_Ventana(std::string_view titulo, bool exacto) {
    const std::string buscado = Titulo_Buscado(titulo, exacto);
    for (forms::Form* f : forms::Forms()) {
        if (vb::Trim(f->Caption()) == buscado) {
            f->ZOrder(0);
            return true;
        }
    }
    // Another program's window has no screen here to come forward on: that it
    // is open is what the caller needs.
    for (const Hermano& h : Hermanos_Vivos())
        if (!h.titulo.empty() && h.titulo == buscado) return true;
    return false;
}

bool Cierra_Ventana(std::string_view titulo, bool exacto) {
    const std::string buscado = Titulo_Buscado(titulo, exacto);
    for (forms::Form* f : forms::Forms()) {
        if (vb::Trim(f->Caption()) != buscado) continue;
        // Posted, not sent: the window closes on the next turn of the loop,
        // if it is still open then.
        forms::Post([f] {
            for (forms::Form* abierta : forms::Forms())
                if (abierta == f) {
                    f->UserClose();
                    return;
                }
        });
        return true;
    }
    for (const Hermano& h : Hermanos_Vivos())
        if (!h.titulo.empty() && h.titulo == buscado) return kill(h.pid, SIGTERM) == 0;
    return false;
}

void Cierra_Modulos() {
    std::vector<std::string> modulos;
    for (int32_t i = 0; i <= 23; ++i) {
        std::string nombre, titulo, programa;
        Datos_Modulo(i, nombre, titulo, programa);
        if (!titulo.empty()) modulos.push_back(titulo);
    }
    modulos.push_back("Cuenta x Cobrar.- Sistema Dorvanesco");
    // Every top-level window: this program's, then the siblings'.
    std::vector<std::string> titulos;
    for (forms::Form* f : forms::Forms()) titulos.push_back(f->Caption());
    for (const Hermano& h : Hermanos_Vivos()) titulos.push_back(h.titulo);
    for (const std::string& t : titulos) {
        if (t.empty()) continue;
        for (const std::string& m : modulos)
            if (t.find(m) != std::string::npos) {
                Cierra_Ventana(t, true);
                break;
            }
    }
}

void Ejecuta_Modulo(std::string_view titulo, std::string_view programa, bool directo, std::string_view separador) {
    const std::string sep = separador.empty() ? std::string(",") : std::string(separador);
    const std::string sufijo = directo ? std::string() : sep + "1";
    Rutinas::Protege("Ejecuta_Modulo", [&] {
        if (Activa_Ventana(titulo, false)) return;
        const std::string ruta = (fs::path(Sesion::Carpeta_Programa()) / std::string(programa)).string();
        if (!Existe(ruta)) {
            Rutinas::Muestra_Mensaje("No existe programa de este módulo.");
            return;
        }
        Inicia(ruta, Sesion::Usuario_Login + sep + Sesion::Clave_Usuario + sufijo, Titulo_Empresa(vb::Trim(titulo)));
    });
}

void Ejecuta_Modulo_Carpeta(std::string_view carpeta, std::string_view programa, std::string_view titulo) {
    Rutinas::Protege("Ejecuta_Modulo_Carpeta", [&] {
        if (Activa_Ventana(titulo, true)) return;
        const std::string ruta = (fs::path(std::string(carpeta)) / std::string(programa)).string();
        if (!Existe(ruta)) {
            Rutinas::Muestra_Mensaje("No existe programa de este módulo.(" + std::string(programa) + ")");
            return;
        }
        Inicia(ruta, Sesion::Usuario_Login + ", " + Sesion::Clave_Usuario, std::string(titulo));
    });
}

void Ejecuta_Auditoria() {
    const std::string titulo = Ajuste("DORVAN_AUDITORIA_TITULO", "Auditoría.- Sistema Dorvanesco");
    const std::string programa = Ajuste("DORVAN_AUDITORIA", "dorvan-auditoria");
    Rutinas::Sin_Reporte([&] {
        if (Activa_Ventana(titulo, true)) return;
        const std::string ruta = (fs::path(Sesion::Carpeta_Programa()) / programa).string();
        if (!Existe(ruta)) {
            Rutinas::Muestra_Mensaje("No existe programa de este módulo.");
            return;
        }
        Inicia(ruta, Sesion::Usuario_Login + "," + Sesion::Clave_Usuario, titulo);
    });
}

std::string Titulo_Telefono() { return Ajuste("DORVAN_TELEFONO_TITULO", "Banca Telefónica.- Sistema Dorvanesco"); }

void Ejecuta_Modulo_Telefono(int32_t empresa, int32_t sucursal, int32_t usuario, int32_t cajero, int32_t caja,
                             int32_t cierre, std::string_view reporte1, std::string_view reporte2,
                             std::string_view reporte3, std::string_view reporte4) {
    const std::string titulo = Titulo_Telefono();
    const std::string programa = Ajuste("DORVAN_TELEFONO", "dorvan-telefono");
    Rutinas::Sin_Reporte([&] {
        if (Activa_Ventana(titulo, true)) return;
        const std::string ruta = (fs::path(Sesion::Carpeta_Programa()) / programa).string();
        if (!Existe(ruta)) {
            Rutinas::Muestra_Mensaje("No existe programa de este módulo.");
            return;
        }
        const std::string n = ",";
        Inicia(ruta,
               Sesion::Servidor_Principal + n + std::to_string(empresa) + n + std::to_string(sucursal) + n +
                   std::to_string(usuario) + n + Sesion::Usuario_Login + n + Sesion::Clave_Usuario + n +
                   std::to_string(cajero) + n + std::to_string(caja) + n + std::to_string(cierre) + n +
                   std::string(reporte1) + n + std::string(reporte2) + n + std::string(reporte3) + n +
                   std::string(reporte4),
               titulo);
    });
}

void Abre_Modulo(int32_t indice, bool directo) {
    std::string nombre, titulo, programa;
    Datos_Modulo(indice, nombre, titulo, programa);
    if (programa.empty()) return;
    Ejecuta_Modulo(titulo, programa, directo, "");
}

void Ejecuta_Programa_Propio(std::string_view no_usado, std::string_view nombre) {
    (void)no_usado;
    Rutinas::Protege("Ejecuta_Programa_Propio", [&] {
        const std::string ruta = (fs::path(Sesion::Carpeta_Programa()) / ("OR_" + std::string(nombre))).string();
        if (!Existe(ruta)) {
            Rutinas::Muestra_Mensaje("El programa OR_" + std::string(nombre) + " no existe.\r\n" +
                                     "Este programa debe ser creado por la propia empresa.");
            return;
        }
        Inicia(ruta, Sesion::Usuario_Login + "," + Sesion::Clave_Usuario, "");
    });
}

bool Proceso_Activo(int64_t proceso) { return Rutinas::Proceso_Ejecutando(proceso); }

void Lee_Linea_Comando(std::string_view linea, bool& tercero) {
    tercero = false;
    // A reload after a user switch must not read the old login back.
    if (Toma_Marca_Cambio_Usuario()) return;
    const std::string texto(linea);
    const size_t coma = texto.find(',');
    if (coma != std::string::npos) {
        Sesion::Usuario_Login = texto.substr(0, coma);
        const std::string resto = vb::Trim(texto.substr(coma + 1));
        const size_t otra = resto.find(',');
        if (otra == std::string::npos) {
            Sesion::Clave_Usuario = resto;
        } else {
            Sesion::Clave_Usuario = resto.substr(0, otra);
            tercero = true;
        }
    }
    Sesion::Usuario_Login = vb::Trim(Sesion::Usuario_Login);
    Sesion::Clave_Usuario = vb::Trim(Sesion::Clave_Usuario);
}

}  // namespace LVelm
