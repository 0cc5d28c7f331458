#pragma once
// Which backend answers a server, and the backends' ways in. Only the engine's
// own files see this: nothing above the engine knows which backend runs.
#include <memory>
#include <string>

#include "engine/engine.h"

namespace engine {

enum class Backend { Embedded, Postgres };

struct ServerBackend {
    Backend backend = Backend::Embedded;
    // PostgreSQL: the libpq connection text of the cluster (host, port, user,
    // password, sslmode ...) without the database; the server's database.
    std::string conninfo;
    std::string database;
};

// DORVAN_MOTOR ("embebido" or "postgres") chooses for every server; else the
// server's line of the data root's "origenes.conf", else the embedded engine.
// A malformed setting fails as an unreachable server, naming the setting.
ServerBackend BackendOf(const std::string& server);

// A registered procedure by name ("[dbo].[pa_X]" as "pa_X"); null when none.
ProcFn FindProcedure(std::string_view name);

std::unique_ptr<Session> OpenEmbeddedSession(const ConnectOptions& options);
std::unique_ptr<Session> OpenPostgresSession(const ConnectOptions& options, const ServerBackend& where);

// The server administration of each backend, as engine::admin declares it.
#define DORVAN_ADMIN_DECLS                                                                                     \
    void CreateServer(const std::string& server);                                                              \
    void CreateDatabase(const std::string& server, const std::string& database);                               \
    bool DatabaseExists(const std::string& server, const std::string& database);                               \
    bool CompleteDatabase(const std::string& server, const std::string& database);                             \
    void CreateLogin(const std::string& server, const std::string& login, const std::string& password,         \
                     bool sysadmin);                                                                           \
    void SetPassword(const std::string& server, const std::string& login, const std::string& password);        \
    bool CheckLogin(const std::string& server, const std::string& login, const std::string& password);         \
    bool LoginExists(const std::string& server, const std::string& login);                                     \
    bool IsSysadmin(const std::string& server, const std::string& login);
namespace embedded {
DORVAN_ADMIN_DECLS
}
namespace pgadmin {
DORVAN_ADMIN_DECLS
}
#undef DORVAN_ADMIN_DECLS

}  // namespace engine
