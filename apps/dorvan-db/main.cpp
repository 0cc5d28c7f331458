// dorvan-db: builds and keeps the server folders of Dorvan (databases, logins,
// schema) and answers T-SQL for administrators.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "server/server.h"
#include "shell.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

const char* kUsage =
    "Uso: dorvan-db <orden> [opciones]\n"
    "\n"
    "Órdenes:\n"
    "  create            crea la carpeta del servidor, el login administrador y las bases\n"
    "                    principal, de reportes y de auditoría con su esquema\n"
    "  upgrade           agrega a las bases lo que el esquema declara (tablas, columnas,\n"
    "                    vistas, índices) sin perder filas\n"
    "  login add         crea un login (--nuevo LOGIN)\n"
    "  login password    cambia la clave de un login (--nuevo LOGIN; sin él, la del propio -U)\n"
    "  sql               ejecuta lotes T-SQL separados por líneas GO (entrada estándar o -i)\n"
    "\n"
    "Opciones:\n"
    "  -S, --servidor NOMBRE    carpeta del servidor (obligatoria)\n"
    "  -d, --base NOMBRE        base de datos (sql; upgrade de una sola base)\n"
    "  -U, --login LOGIN        login (obligatorio)\n"
    "  -P, --clave CLAVE        clave; sin ella se toma de DORVAN_DB_PASSWORD o se pide sin eco\n"
    "      --nuevo LOGIN        login a crear o a cambiar (login add|password)\n"
    "      --clave-nueva CLAVE  clave del login nuevo; sin ella, DORVAN_DB_NEW_PASSWORD o se pide\n"
    "      --principal NOMBRE   base principal (Dorvan)\n"
    "      --reportes NOMBRE    base de reportes (DorvRep)\n"
    "      --auditoria NOMBRE   base de auditoría (DorvAud)\n"
    "      --esquema A,B        solo esos archivos de esquema (create, upgrade)\n"
    "      --rol main|report|audit  papel de la base dada con -d (upgrade; main por omisión)\n"
    "  -i, --archivo RUTA       guion T-SQL (sql; por omisión la entrada estándar)\n"
    "      --csv                resultados en CSV (sql)\n"
    "      --datos RUTA         carpeta raíz de los servidores (por omisión DORVAN_DATA o data/)\n";

constexpr int kLockWaitSeconds = 30;

struct Usage {
    std::string text;
};

struct Args {
    std::vector<std::string> words;
    std::map<std::string, std::string> opts;
    bool csv = false;
};

Args Parse(int argc, char** argv) {
    static const std::map<std::string, std::string> alias = {
        {"-S", "servidor"}, {"--servidor", "servidor"}, {"-d", "base"},      {"--base", "base"},
        {"-U", "login"},    {"--login", "login"},       {"-P", "clave"},     {"--clave", "clave"},
        {"-i", "archivo"},  {"--archivo", "archivo"},   {"--nuevo", "nuevo"}, {"--clave-nueva", "clave-nueva"},
        {"--principal", "principal"}, {"--reportes", "reportes"}, {"--auditoria", "auditoria"},
        {"--esquema", "esquema"},     {"--rol", "rol"},           {"--datos", "datos"}};
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string w = argv[i];
        if (w == "--csv") {
            a.csv = true;
        } else if (w == "-h" || w == "--help" || w == "--ayuda") {
            throw Usage{""};
        } else if (!w.empty() && w[0] == '-') {
            auto it = alias.find(w);
            if (it == alias.end()) throw Usage{"Opción desconocida: " + w};
            if (i + 1 >= argc) throw Usage{"Falta el valor de " + w};
            a.opts[it->second] = argv[++i];
        } else {
            a.words.push_back(w);
        }
    }
    return a;
}

// The passwords given with -P, --clave or --clave-nueva leave the command
// line once it is read: /proc/<pid>/cmdline shows a program's arguments to
// every local user while it runs. The line is written again without them as a
// single text whose last byte is not a NUL, which the kernel then shows only up
// to its end, so that neither the passwords nor their length show.
void HideSecrets(int argc, char** argv) {
    auto secret = [](const char* w) {
        return std::strcmp(w, "-P") == 0 || std::strcmp(w, "--clave") == 0 || std::strcmp(w, "--clave-nueva") == 0;
    };
    bool any = false;
    for (int i = 1; i + 1 < argc; ++i) any = any || secret(argv[i]);
    if (!any) return;
    std::string shown = argv[0];
    for (int i = 1; i < argc; ++i) {
        if (secret(argv[i]) && i + 1 < argc) {
            ++i;  // the option and its value go
            continue;
        }
        shown += ' ';
        shown += argv[i];
    }
    // the kernel lays the arguments out one after another in one block
    bool contiguous = true;
    for (int i = 1; i < argc; ++i) contiguous = contiguous && argv[i] == argv[i - 1] + std::strlen(argv[i - 1]) + 1;
    if (!contiguous) {
        for (int i = 1; i + 1 < argc; ++i)
            if (secret(argv[i])) std::memset(argv[i + 1], 0, std::strlen(argv[i + 1]));
        return;
    }
    char* begin = argv[0];
    char* last = argv[argc - 1] + std::strlen(argv[argc - 1]);  // the block's final NUL
    size_t room = static_cast<size_t>(last - begin);
    std::memset(begin, 0, room);
    std::memcpy(begin, shown.data(), std::min(shown.size(), room - 1));
    *last = ' ';
}

std::string Opt(const Args& a, const std::string& key, const std::string& def = {}) {
    auto it = a.opts.find(key);
    return it == a.opts.end() ? def : it->second;
}

std::string Required(const Args& a, const std::string& key, const char* what) {
    std::string v = Opt(a, key);
    if (v.empty()) throw Usage{std::string("Falta ") + what};
    return v;
}

// Reads a line from the terminal with echo off; the password never shows.
std::string Prompt(const std::string& question) {
    FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty) throw Usage{"Falta la clave: use -P, DORVAN_DB_PASSWORD o ejecute en una terminal"};
    int fd = fileno(tty);
    termios old{};
    bool restore = tcgetattr(fd, &old) == 0;
    if (restore) {
        termios quiet = old;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    std::fputs(question.c_str(), tty);
    std::fflush(tty);
    std::string line;
    int c;
    while ((c = std::fgetc(tty)) != EOF && c != '\n') line += static_cast<char>(c);
    if (restore) tcsetattr(fd, TCSAFLUSH, &old);
    std::fputs("\n", tty);
    std::fclose(tty);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string Password(const Args& a, const std::string& key, const char* env, const std::string& question,
                     bool confirm) {
    auto it = a.opts.find(key);
    if (it != a.opts.end()) return it->second;
    if (const char* e = std::getenv(env)) return e;
    std::string p = Prompt(question);
    if (confirm && Prompt("Repita la clave: ") != p) throw Usage{"Las claves no coinciden"};
    return p;
}

server::DatabaseNames Names(const Args& a) {
    server::DatabaseNames n;
    n.main = Opt(a, "principal", n.main);
    n.report = Opt(a, "reportes", n.report);
    n.audit = Opt(a, "auditoria", n.audit);
    return n;
}

std::vector<std::string> SchemaList(const Args& a) {
    std::vector<std::string> files;
    for (auto& f : vb::Split(Opt(a, "esquema"), ","))
        if (!vb::Trim(f).empty()) files.push_back(vb::Trim(f));
    return files;
}

void Print(const std::vector<std::string>& actions) {
    for (auto& a : actions) std::cout << a << '\n';
    if (actions.empty()) std::cout << "Sin cambios: las bases ya tienen lo que declara el esquema.\n";
}

void RequireLogin(const std::string& srv, const std::string& login, const std::string& password) {
    if (!engine::admin::CheckLogin(srv, login, password))
        throw engine::DbError(vb::err::AdoLoginFailed, {{18456, 14, 1, "Login failed for user '" + login + "'.", "28000"}});
}

int Create(const Args& a) {
    server::CreateOptions o;
    o.server = Required(a, "servidor", "el servidor (-S)");
    o.adminLogin = Required(a, "login", "el login del administrador (-U)");
    bool exists = false;
    try {
        exists = engine::admin::LoginExists(o.server, o.adminLogin);
    } catch (const vb::Error&) {
        // no server folder yet: the login is new
    }
    o.adminPassword = Password(a, "clave", "DORVAN_DB_PASSWORD", "Clave de " + o.adminLogin + ": ", !exists);
    if (!exists && o.adminPassword.empty()) throw Usage{"La clave del administrador no puede quedar vacía"};
    o.names = Names(a);
    o.files = SchemaList(a);
    Print(server::CreateServer(o));
    return 0;
}

int Upgrade(const Args& a) {
    std::string srv = Required(a, "servidor", "el servidor (-S)");
    std::string login = Required(a, "login", "el login (-U)");
    std::string pw = Password(a, "clave", "DORVAN_DB_PASSWORD", "Clave de " + login + ": ", false);
    auto files = SchemaList(a);
    std::vector<std::pair<server::Role, std::string>> dbs;
    if (!Opt(a, "base").empty()) {
        std::string rol = vb::LCase(Opt(a, "rol", "main"));
        server::Role r = rol == "main" ? server::Role::Main
                         : rol == "report" ? server::Role::Report
                         : rol == "audit" ? server::Role::Audit
                                          : throw Usage{"--rol debe ser main, report o audit"};
        dbs.emplace_back(r, Opt(a, "base"));
    } else {
        auto n = Names(a);
        dbs = {{server::Role::Main, n.main}, {server::Role::Report, n.report}, {server::Role::Audit, n.audit}};
    }
    std::vector<std::string> all;
    for (auto& [role, name] : dbs) {
        if (!engine::admin::DatabaseExists(srv, name)) {
            std::cerr << "La base " << name << " no existe en el servidor " << srv << " (use create)\n";
            return 1;
        }
        for (auto& x : server::Upgrade(srv, name, role, login, pw, files)) all.push_back(name + ": " + x);
    }
    Print(all);
    return 0;
}

int Login(const Args& a) {
    if (a.words.size() < 2 || (a.words[1] != "add" && a.words[1] != "password"))
        throw Usage{"Use: dorvan-db login add|password ..."};
    std::string srv = Required(a, "servidor", "el servidor (-S)");
    std::string login = Required(a, "login", "el login (-U)");
    std::string pw = Password(a, "clave", "DORVAN_DB_PASSWORD", "Clave de " + login + ": ", false);
    RequireLogin(srv, login, pw);
    std::string target = Opt(a, "nuevo", a.words[1] == "password" ? login : "");
    if (target.empty()) throw Usage{"Falta el login a crear (--nuevo)"};
    // creating logins and setting another's password are the server administrator's;
    // anyone else may change only its own password
    if (!engine::admin::IsSysadmin(srv, login)) {
        auto lower = [](std::string t) {
            for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return t;
        };
        if (a.words[1] == "add") {
            std::cerr << "El login " << login << " no es administrador del servidor: no puede crear logins\n";
            return 1;
        }
        if (lower(target) != lower(login)) {
            std::cerr << "El login " << login << " no es administrador del servidor: solo puede cambiar su propia clave\n";
            return 1;
        }
    }
    std::string fresh = Password(a, "clave-nueva", "DORVAN_DB_NEW_PASSWORD", "Clave nueva de " + target + ": ", true);
    if (fresh.empty()) throw Usage{"La clave nueva no puede quedar vacía"};
    if (a.words[1] == "add") {
        if (engine::admin::LoginExists(srv, target)) {
            std::cerr << "El login " << target << " ya existe\n";
            return 1;
        }
        engine::admin::CreateLogin(srv, target, fresh, false);
        std::cout << "Login " << target << " creado\n";
    } else {
        if (!engine::admin::LoginExists(srv, target)) {
            std::cerr << "El login " << target << " no existe\n";
            return 1;
        }
        engine::admin::SetPassword(srv, target, fresh);
        std::cout << "Clave de " << target << " cambiada\n";
    }
    return 0;
}

int Sql(const Args& a) {
    engine::ConnectOptions o;
    o.server = Required(a, "servidor", "el servidor (-S)");
    o.database = Opt(a, "base", server::DatabaseNames{}.main);
    o.user = Required(a, "login", "el login (-U)");
    o.password = Password(a, "clave", "DORVAN_DB_PASSWORD", "Clave de " + o.user + ": ", false);
    std::string file = Opt(a, "archivo");
    std::ifstream script;
    if (!file.empty()) {
        script.open(file, std::ios::binary);
        if (!script) {
            std::cerr << "No se pudo leer el archivo " << file << '\n';
            return 2;
        }
    }
    auto db = engine::Session::Open(o);
    // a script may run long; a lock another program holds is waited for as
    // long as the provider's command timeout, then the statement fails (1222)
    db->SetCommandTimeout(0);
    db->Execute("SET LOCK_TIMEOUT " + std::to_string(kLockWaitSeconds * 1000));
    std::istream& in = file.empty() ? std::cin : script;
    return dorvandb::RunScript(*db, in, a.csv, std::cout, std::cerr) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Args a = Parse(argc, argv);
        HideSecrets(argc, argv);
        if (a.words.empty()) throw Usage{""};
        if (!Opt(a, "datos").empty()) engine::SetDataRoot(Opt(a, "datos"));
        server::RegisterProcedures();
        const std::string& cmd = a.words[0];
        if (cmd == "create") return Create(a);
        if (cmd == "upgrade") return Upgrade(a);
        if (cmd == "login") return Login(a);
        if (cmd == "sql") return Sql(a);
        throw Usage{"Orden desconocida: " + cmd};
    } catch (const Usage& u) {
        if (!u.text.empty()) std::cerr << u.text << "\n\n";
        std::cerr << kUsage;
        return u.text.empty() ? 0 : 2;
    } catch (const engine::DbError& e) {
        for (auto& m : e.Errors()) std::cerr << "Msg " << m.native << ": " << m.text << '\n';
        if (e.Errors().empty()) std::cerr << "Error " << e.Number() << ": " << e.Description() << '\n';
        return 1;
    } catch (const vb::Error& e) {
        std::cerr << "Error " << e.Number() << ": " << e.Description() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << '\n';
        return 1;
    }
}
