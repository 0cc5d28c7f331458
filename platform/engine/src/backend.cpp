#include "backend.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "errors.h"

namespace engine {

namespace {

std::string Trim(std::string s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

[[noreturn]] void BadSetting(const std::string& what) {
    Fail(ado::Generic, 17, "[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied. (" + what + ")",
         16, "08001");
}

bool ParseBackend(const std::string& word, Backend& out) {
    std::string w = Lower(word);
    if (w == "embebido" || w == "sqlite") {
        out = Backend::Embedded;
        return true;
    }
    if (w == "postgres" || w == "postgresql") {
        out = Backend::Postgres;
        return true;
    }
    return false;
}

}  // namespace

ServerBackend BackendOf(const std::string& server) {
    ServerBackend r;
    // The data root's "origenes.conf": "SERVIDOR = motor [conexión]", "*" for every server;
    // the server's own line wins over "*".
    std::ifstream in(DataRoot() + "/origenes.conf");
    std::string line;
    bool exact = false;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) BadSetting("origenes.conf: " + line.substr(0, 40));
        std::string name = Trim(line.substr(0, eq));
        std::string rest = Trim(line.substr(eq + 1));
        bool mine = Lower(name) == Lower(server);
        if (!mine && (name != "*" || exact)) continue;
        size_t sp = rest.find_first_of(" \t");
        ServerBackend b;
        if (!ParseBackend(rest.substr(0, sp), b.backend)) BadSetting("origenes.conf: motor '" + rest.substr(0, sp) + "'");
        if (sp != std::string::npos) b.conninfo = Trim(rest.substr(sp));
        r = b;
        exact = mine;
    }
    if (const char* env = std::getenv("DORVAN_MOTOR"); env && *env) {
        Backend b;
        if (!ParseBackend(env, b)) BadSetting(std::string("DORVAN_MOTOR '") + env + "'");
        if (b != r.backend) r.conninfo.clear();
        r.backend = b;
    }
    if (r.backend == Backend::Postgres && r.conninfo.empty()) {
        if (const char* env = std::getenv("DORVAN_PG_CONEXION"); env) r.conninfo = env;
    }
    return r;
}

std::unique_ptr<Session> Session::Open(const ConnectOptions& options) {
    ServerBackend where = BackendOf(options.server);
    if (where.backend == Backend::Postgres) return OpenPostgresSession(options, where);
    return OpenEmbeddedSession(options);
}

namespace admin {

#define DORVAN_BY_BACKEND(call) \
    (BackendOf(server).backend == Backend::Postgres ? pgadmin::call : embedded::call)

void CreateServer(const std::string& server) { DORVAN_BY_BACKEND(CreateServer(server)); }
void CreateDatabase(const std::string& server, const std::string& database) {
    DORVAN_BY_BACKEND(CreateDatabase(server, database));
}
bool DatabaseExists(const std::string& server, const std::string& database) {
    return DORVAN_BY_BACKEND(DatabaseExists(server, database));
}
bool CompleteDatabase(const std::string& server, const std::string& database) {
    return DORVAN_BY_BACKEND(CompleteDatabase(server, database));
}
void CreateLogin(const std::string& server, const std::string& login, const std::string& password, bool sysadmin) {
    DORVAN_BY_BACKEND(CreateLogin(server, login, password, sysadmin));
}
void SetPassword(const std::string& server, const std::string& login, const std::string& password) {
    DORVAN_BY_BACKEND(SetPassword(server, login, password));
}
bool CheckLogin(const std::string& server, const std::string& login, const std::string& password) {
    return DORVAN_BY_BACKEND(CheckLogin(server, login, password));
}
bool LoginExists(const std::string& server, const std::string& login) {
    return DORVAN_BY_BACKEND(LoginExists(server, login));
}
bool IsSysadmin(const std::string& server, const std::string& login) {
    return DORVAN_BY_BACKEND(IsSysadmin(server, login));
}

#undef DORVAN_BY_BACKEND

}  // namespace admin

#ifndef DORVAN_CON_POSTGRES
std::unique_ptr<Session> OpenPostgresSession(const ConnectOptions&, const ServerBackend&) {
    BadSetting("este programa se compiló sin PostgreSQL");
}
namespace pgadmin {
[[noreturn]] static void Missing() { BadSetting("este programa se compiló sin PostgreSQL"); }
void CreateServer(const std::string&) { Missing(); }
void CreateDatabase(const std::string&, const std::string&) { Missing(); }
bool DatabaseExists(const std::string&, const std::string&) { Missing(); }
bool CompleteDatabase(const std::string&, const std::string&) { Missing(); }
void CreateLogin(const std::string&, const std::string&, const std::string&, bool) { Missing(); }
void SetPassword(const std::string&, const std::string&, const std::string&) { Missing(); }
bool CheckLogin(const std::string&, const std::string&, const std::string&) { Missing(); }
bool LoginExists(const std::string&, const std::string&) { Missing(); }
bool IsSysadmin(const std::string&, const std::string&) { Missing(); }
}  // namespace pgadmin
#endif

}  // namespace engine
