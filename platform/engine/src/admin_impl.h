#pragma once
// Where servers and databases live on disk; shared by the session and admin code.
#include <sqlite3.h>

#include <string>

#include "engine/engine.h"

namespace engine {

std::string SafeName(const std::string& name, const char* what);
// The server's folder; with mustExist a missing server fails as an unreachable one (native 17).
std::string ServerFolder(const std::string& server, bool mustExist);
std::string DatabasePath(const std::string& server, const std::string& database);
// A new database file: WAL and the identity bookkeeping table.
void InitDatabaseFile(sqlite3* db);
int AllocateSpid(const std::string& server);
void ReleaseSpid(const std::string& server, int spid);

}  // namespace engine
