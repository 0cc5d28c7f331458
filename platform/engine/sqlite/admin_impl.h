#pragma once
// Where servers and databases live on disk; shared by the session and admin code.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

std::string SafeName(const std::string& name, const char* what);
// The server's folder; with mustExist a missing server fails as an unreachable one (native 17).
std::string ServerFolder(const std::string& server, bool mustExist);
std::string DatabasePath(const std::string& server, const std::string& database);
// A new database file: WAL and the identity bookkeeping table.
void InitDatabaseFile(sqlite3* db);
struct LoginRow {
    std::string name;
    bool sysadmin = false;
    int64_t id = 0;
};
std::vector<LoginRow> ListLogins(const std::string& server);
bool IsSysadmin(const std::string& server, const std::string& login);
void DropLogin(const std::string& server, const std::string& login);
int AllocateSpid(const std::string& server);
void ReleaseSpid(const std::string& server, int spid);

}  // namespace engine
