#include "core/files/escritorio.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "forms/user.h"

namespace Escritorio {

namespace {

namespace fs = std::filesystem;

bool Persona_En_Pantalla() {
    forms::User& u = forms::CurrentUser();
    if (dynamic_cast<forms::Nobody*>(&u) || dynamic_cast<forms::ScriptedUser*>(&u)) return false;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::string En_Ruta(const std::string& programa) {
    if (programa.find('/') != std::string::npos) return fs::exists(programa) ? programa : "";
    const char* ruta = std::getenv("PATH");
    if (!ruta) return "";
    std::string todo(ruta);
    size_t i = 0;
    while (i <= todo.size()) {
        size_t j = todo.find(':', i);
        if (j == std::string::npos) j = todo.size();
        const fs::path p = fs::path(todo.substr(i, j - i)) / programa;
        std::error_code ec;
        if (j > i && fs::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0) return p.string();
        i = j + 1;
    }
    return "";
}

// Started and left alone, never waited for; a program that cannot be started
// is told back through a pipe closed on a successful exec.
bool Lanza(const std::string& programa, const std::string& archivo) {
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return false;
    const pid_t hijo = fork();
    if (hijo < 0) {
        close(tubo[0]);
        close(tubo[1]);
        return false;
    }
    if (hijo == 0) {
        setsid();
        const pid_t nieto = fork();
        if (nieto == 0) {
            execlp(programa.c_str(), programa.c_str(), archivo.c_str(), static_cast<char*>(nullptr));
            const char fallo = 1;
            (void)!write(tubo[1], &fallo, 1);
            _exit(127);
        }
        _exit(nieto < 0 ? 1 : 0);
    }
    close(tubo[1]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    char fallo = 0;
    ssize_t n;
    do n = read(tubo[0], &fallo, 1);
    while (n < 0 && errno == EINTR);
    close(tubo[0]);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && n == 0;
}

class Escritorio_Linux : public Shell {
public:
    std::string Programa_Asociado(const std::string&) override {
        return Persona_En_Pantalla() ? En_Ruta("xdg-open") : std::string();
    }
    bool Ejecuta(const std::string& programa, const std::string& archivo, bool) override {
        return Persona_En_Pantalla() && Lanza(programa, archivo);
    }
    bool Abre(const std::string& archivo, bool) override {
        const std::string abridor = En_Ruta("xdg-open");
        return Persona_En_Pantalla() && !abridor.empty() && Lanza(abridor, archivo);
    }
};

std::shared_ptr<Shell>& Instalado() {
    static std::shared_ptr<Shell> s;
    return s;
}

std::string Ajuste(const char* nombre, const char* defecto) {
    const char* v = std::getenv(nombre);
    return v && *v ? v : defecto;
}

}  // namespace

Shell::~Shell() = default;

void Establece(std::shared_ptr<Shell> shell) { Instalado() = std::move(shell); }

Shell& Actual() {
    static Escritorio_Linux defecto;
    return Instalado() ? *Instalado() : defecto;
}

std::string Procesador_Texto() { return Ajuste("DORVAN_PROCESADOR_TEXTO", "WINWORD.EXE"); }
std::string Editor_Imagenes() { return Ajuste("DORVAN_EDITOR_IMAGENES", "C:\\WINDOWS\\system32\\mspaint.exe"); }

}  // namespace Escritorio
