// Schemas, database users and roles, and the sys views that show them and the
// server's logins. A schema's tables live in the database file as "schema$table";
// users and role members are rows of the database's own catalog tables.
#include <sqlite3.h>

#include <unistd.h>

#include <map>
#include <mutex>
#include <optional>

#include "admin_impl.h"
#include "backend.h"
#include "errors.h"
#include "session_impl.h"
#include "vb/date.h"

namespace engine {

using namespace tsql;

namespace {

std::string Q(std::string_view name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

std::string L(std::string_view text) {
    std::string r = "'";
    for (char c : text) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

void Run(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string m = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        Fail(ado::Generic, 0, m);
    }
}

// First column of the first row, or nothing; text arguments bound in order.
std::optional<int64_t> Lookup(sqlite3* db, const std::string& sql, std::initializer_list<std::string> args) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    int i = 0;
    for (auto& a : args) sqlite3_bind_text(st, ++i, a.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<int64_t> out;
    if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return out;
}

void Change(SessionImpl& s, const std::string& sql, std::initializer_list<std::string> args) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(s.Db(), sql.c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        int i = 0;
        for (auto& a : args) sqlite3_bind_text(st, ++i, a.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    std::string msg = sqlite3_errmsg(s.Db());
    int ext = sqlite3_extended_errcode(s.Db());
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) RaiseSqlite(s, ext, msg, "UPDATE");
}

struct Fixed {
    const char* name;
    int id;
};
// The users and roles every database has, with the server's own numbers.
constexpr Fixed kUsers[] = {{"dbo", 1}, {"guest", 2}, {"INFORMATION_SCHEMA", 3}, {"sys", 4}};
constexpr Fixed kRoles[] = {{"public", 0},
                            {"db_owner", 16384},
                            {"db_accessadmin", 16385},
                            {"db_securityadmin", 16386},
                            {"db_ddladmin", 16387},
                            {"db_backupoperator", 16389},
                            {"db_datareader", 16390},
                            {"db_datawriter", 16391},
                            {"db_denydatareader", 16392},
                            {"db_denydatawriter", 16393}};
constexpr int kDbOwner = 16384;
constexpr int kSysadmin = 3;

int FixedId(std::string_view name, bool roles) {
    if (roles) {
        for (auto& r : kRoles)
            if (IEquals(r.name, name)) return r.id;
    } else {
        for (auto& u : kUsers)
            if (IEquals(u.name, name)) return u.id;
    }
    return -1;
}

}  // namespace

bool IsDefaultSchema(std::string_view schema) { return schema.empty() || IEquals(schema, "dbo"); }

std::string SchemaTableName(std::string_view schema, std::string_view table) {
    return std::string(schema) + "$" + std::string(table);
}

std::string ShownName(std::string_view stored) {
    auto p = stored.find('$');
    if (p == std::string_view::npos || p == 0) return std::string(stored);
    return std::string(stored.substr(0, p)) + "." + std::string(stored.substr(p + 1));
}

std::string CatalogView(std::string_view name) {
    static const char* views[] = {"schemas",           "database_principals", "database_role_members",
                                  "server_principals", "server_role_members", "sql_logins",
                                  "dm_exec_sessions"};
    for (auto* v : views)
        if (IEquals(v, name)) return "SYS_" + Upper(v);
    return "";
}

void EnsureCatalogTables(sqlite3* db, const std::string& schema) {
    std::string p = Q(schema) + ".";
    // an existing database is only read: opening it must not take the write lock
    if (Lookup(db, "SELECT 1 FROM " + p + "sqlite_master WHERE name = '__role_members'", {})) return;
    Run(db, "CREATE TABLE IF NOT EXISTS " + p +
                "__schemas (schema_id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
                "principal_id INTEGER NOT NULL DEFAULT 1)");
    Run(db, "CREATE TABLE IF NOT EXISTS " + p +
                "__principals (principal_id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
                "type TEXT NOT NULL, login TEXT COLLATE NOCASE, default_schema TEXT)");
    Run(db, "CREATE TABLE IF NOT EXISTS " + p +
                "__role_members (role_principal_id INTEGER NOT NULL, member_principal_id INTEGER NOT NULL, "
                "PRIMARY KEY (role_principal_id, member_principal_id))");
}

void SetupCatalogViews(sqlite3* db) {
    Run(db, "CREATE TEMP TABLE IF NOT EXISTS __sys_logins (principal_id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
            "sysadmin INTEGER NOT NULL)");
    // the fixed rows first, named, then the database's own rows
    std::string schemas = "SELECT 'dbo' AS n, 1 AS i, 1 AS p";
    std::string principals = "SELECT 'public' AS n, 0 AS i, 'R' AS t, 'DATABASE_ROLE' AS d, NULL AS s, 0 AS f";
    for (auto& u : kUsers) {
        std::string id = std::to_string(u.id);
        if (u.id > 1) schemas += " UNION ALL SELECT " + L(u.name) + ", " + id + ", " + id;
        principals += " UNION ALL SELECT " + L(u.name) + ", " + id + ", 'S', 'SQL_USER', " +
                      (u.id <= 2 ? L(u.name) : std::string("NULL")) + ", 0";
    }
    for (auto& r : kRoles) {
        if (r.id == 0) continue;
        std::string id = std::to_string(r.id);
        schemas += " UNION ALL SELECT " + L(r.name) + ", " + id + ", " + id;
        principals += " UNION ALL SELECT " + L(r.name) + ", " + id + ", 'R', 'DATABASE_ROLE', NULL, 1";
    }
    Run(db, "CREATE TEMP VIEW IF NOT EXISTS SYS_SCHEMAS AS SELECT n COLLATE TSQL AS name, i AS schema_id, "
            "p AS principal_id FROM (" + schemas +
                " UNION ALL SELECT name, schema_id, principal_id FROM main.__schemas)");
    Run(db, "CREATE TEMP VIEW IF NOT EXISTS SYS_DATABASE_PRINCIPALS AS SELECT n COLLATE TSQL AS name, i AS principal_id, "
            "t AS type, d AS type_desc, s COLLATE TSQL AS default_schema_name, f AS is_fixed_role FROM (" +
                principals +
                " UNION ALL SELECT name, principal_id, type, CASE type WHEN 'R' THEN 'DATABASE_ROLE' ELSE 'SQL_USER' END, "
                "default_schema, 0 FROM main.__principals)");
    Run(db, "CREATE TEMP VIEW IF NOT EXISTS SYS_DATABASE_ROLE_MEMBERS AS SELECT " + std::to_string(kDbOwner) +
                " AS role_principal_id, 1 AS member_principal_id UNION ALL "
                "SELECT role_principal_id, member_principal_id FROM main.__role_members");
    Run(db, "CREATE TEMP VIEW IF NOT EXISTS SYS_SQL_LOGINS AS SELECT name COLLATE TSQL AS name, principal_id, "
            "'S' AS type, 'SQL_LOGIN' AS type_desc, 0 AS is_disabled FROM temp.__sys_logins");
    Run(db, "CREATE TEMP VIEW IF NOT EXISTS SYS_SERVER_PRINCIPALS AS SELECT n COLLATE TSQL AS name, i AS principal_id, "
            "t AS type, d AS type_desc, 0 AS is_disabled FROM (SELECT 'public' AS n, 2 AS i, 'R' AS t, 'SERVER_ROLE' AS d "
            "UNION ALL SELECT 'sysadmin', " + std::to_string(kSysadmin) + ", 'R', 'SERVER_ROLE' UNION ALL "
            "SELECT name, principal_id, 'S', 'SQL_LOGIN' FROM temp.__sys_logins)");
    Run(db, "CREATE TEMP TABLE IF NOT EXISTS __sys_sessions (session_id SMALLINT PRIMARY KEY, login_name NVARCHAR(128), "
            "host_name NVARCHAR(128), database_name NVARCHAR(128), login_time DATETIME, status NVARCHAR(30))");
    Run(db, "CREATE TEMP VIEW IF NOT EXISTS SYS_DM_EXEC_SESSIONS AS SELECT session_id, login_name COLLATE TSQL AS login_name, "
            "host_name COLLATE TSQL AS host_name, 'Dorvan' AS program_name, status, login_time, "
            "database_name COLLATE TSQL AS database_name, 1 AS is_user_process FROM temp.__sys_sessions");
    Run(db, "CREATE TEMP VIEW IF NOT EXISTS SYS_SERVER_ROLE_MEMBERS AS SELECT " + std::to_string(kSysadmin) +
                " AS role_principal_id, principal_id AS member_principal_id FROM temp.__sys_logins WHERE sysadmin <> 0");
}

namespace {

struct OpenSession {
    std::string server, login, database, loginTime;
};
std::mutex g_sessionsMutex;
std::map<int, OpenSession>& OpenSessions() {
    static std::map<int, OpenSession> sessions;
    return sessions;
}

}  // namespace

void NoteSession(int spid, const std::string& server, const std::string& login, const std::string& database) {
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    OpenSessions()[spid] = OpenSession{server, login, database, DateToIso(vb::Now())};
}

void ForgetSession(int spid) {
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    OpenSessions().erase(spid);
}

void SessionImpl::RefreshLogins() {
    std::vector<LoginRow> logins = ListLogins(ServerName());
    Run(db_, "DELETE FROM temp.__sys_logins");
    for (auto& l : logins)
        Change(*this, "INSERT INTO temp.__sys_logins (principal_id, name, sysadmin) VALUES (?1, ?2, ?3)",
               {std::to_string(256 + l.id), l.name, l.sysadmin ? "1" : "0"});
    // the sessions this process holds on the same server
    std::vector<std::pair<int, OpenSession>> mine;
    {
        std::lock_guard<std::mutex> lock(g_sessionsMutex);
        for (auto& [spid, os] : OpenSessions())
            if (IEquals(os.server, ServerName())) mine.emplace_back(spid, os);
    }
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) host[0] = 0;
    Run(db_, "DELETE FROM temp.__sys_sessions");
    for (auto& [spid, os] : mine)
        Change(*this,
               "INSERT INTO temp.__sys_sessions (session_id, login_name, host_name, database_name, login_time, status) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
               {std::to_string(spid), os.login, Upper(host), os.database, os.loginTime,
                spid == Spid() ? "running" : "sleeping"});
}

void SessionImpl::RequireSchema(const std::vector<std::string>& parts) {
    if (parts.size() < 2 || IsDefaultSchema(parts[parts.size() - 2]) || parts.back().rfind('#', 0) == 0) return;
    const std::string& schema = parts[parts.size() - 2];
    std::string alias = ResolveTable(parts).first;
    if (alias == "temp") return;
    if (!Lookup(db_, "SELECT 1 FROM " + Q(alias) + ".__schemas WHERE name = ?1", {schema}))
        Fail(ado::Syntax, 2760,
             "The specified schema name \"" + schema + "\" either does not exist or you do not have permission to use it.");
}

namespace {

// The database user of a login: the one created for it, or dbo for a sysadmin.
bool OwnsDatabase(SessionImpl& s) {
    if (IsSysadmin(s.ServerName(), s.LoginName())) return true;
    return Lookup(s.Db(),
                  "SELECT 1 FROM main.__principals p JOIN main.__role_members m ON m.member_principal_id = p.principal_id "
                  "WHERE p.login = ?1 AND m.role_principal_id = " + std::to_string(kDbOwner),
                  {s.LoginName()})
        .has_value();
}

void NeedSysadmin(SessionImpl& s) {
    if (!IsSysadmin(s.ServerName(), s.LoginName()))
        Fail(ado::Syntax, 15247, "User does not have permission to perform this action.", 16, "42000");
}

void NeedOwner(SessionImpl& s) {
    if (!OwnsDatabase(s)) Fail(ado::Syntax, 15247, "User does not have permission to perform this action.", 16, "42000");
}

std::optional<int64_t> UserId(SessionImpl& s, const std::string& name) {
    int fixed = FixedId(name, false);
    if (fixed >= 0) return fixed;
    return Lookup(s.Db(), "SELECT principal_id FROM main.__principals WHERE name = ?1 AND type = 'S'", {name});
}

}  // namespace

void SessionImpl::AddRoleMember(const std::string& role, const std::string& member) {
    NeedOwner(*this);
    EnsureCatalogTables(db_, "main");
    int roleId = FixedId(role, true);
    if (roleId <= 0) Fail(ado::Syntax, 15151, "Cannot alter the role '" + role + "', because it does not exist or you do not have permission.");
    auto memberId = UserId(*this, member);
    if (!memberId) Fail(ado::Syntax, 15151, "Cannot add the principal '" + member + "', because it does not exist or you do not have permission.");
    Change(*this, "INSERT OR IGNORE INTO main.__role_members (role_principal_id, member_principal_id) VALUES (?1, ?2)",
           {std::to_string(roleId), std::to_string(*memberId)});
}

void SessionImpl::RunAdmin(const Stmt& st, const std::vector<vb::Variant>& values) {
    const std::string& verb = st.option;
    const std::string& name = st.value;
    if (verb == "CREATE SCHEMA") {
        NeedOwner(*this);
        EnsureCatalogTables(db_, "main");
        if (FixedId(name, false) >= 0 || FixedId(name, true) >= 0 ||
            Lookup(db_, "SELECT 1 FROM main.__schemas WHERE name = ?1", {name}))
            Fail(ado::Syntax, 2714, "There is already an object named '" + name + "' in the database.", 16, "42S01");
        Change(*this, "INSERT INTO main.__schemas (schema_id, name) SELECT max(5, coalesce(max(schema_id), 0) + 1), ?1 FROM main.__schemas",
               {name});
    } else if (verb == "DROP SCHEMA") {
        NeedOwner(*this);
        if (!Lookup(db_, "SELECT 1 FROM main.__schemas WHERE name = ?1", {name})) {
            if (st.ifExists) return;
            Fail(ado::Syntax, 3701, "Cannot drop the schema '" + name + "', because it does not exist or you do not have permission.");
        }
        sqlite3_stmt* q = nullptr;
        std::string used;
        if (sqlite3_prepare_v2(db_, "SELECT name FROM main.sqlite_master WHERE type IN ('table','view') AND "
                                    "lower(substr(name, 1, length(?1) + 1)) = lower(?1 || '$') LIMIT 1",
                               -1, &q, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(q, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW) used = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        }
        sqlite3_finalize(q);
        if (!used.empty())
            Fail(ado::Syntax, 3729, "Cannot drop schema '" + name + "' because it is being referenced by object '" +
                                        ShownName(used).substr(name.size() + 1) + "'.");
        Change(*this, "DELETE FROM main.__schemas WHERE name = ?1", {name});
    } else if (verb == "CREATE LOGIN") {
        NeedSysadmin(*this);
        if (values.empty() || values[0].IsNull()) Fail(ado::Syntax, 15021, "Invalid value given for parameter PASSWORD. Specify a valid parameter value.");
        embedded::CreateLogin(ServerName(), name, values[0].ToString(), false);
    } else if (verb == "DROP LOGIN") {
        NeedSysadmin(*this);
        if (IEquals(name, LoginName()))
            Fail(ado::Syntax, 15434, "Could not drop login '" + name + "' as the user is currently logged in.");
        DropLogin(ServerName(), name);
    } else if (verb == "CREATE USER") {
        NeedOwner(*this);
        EnsureCatalogTables(db_, "main");
        std::string login = st.columns.empty() || st.columns[0].empty() ? name : st.columns[0];
        std::string schema = st.columns.size() > 1 && !st.columns[1].empty() ? st.columns[1] : "dbo";
        if (UserId(*this, name) || FixedId(name, true) >= 0 ||
            Lookup(db_, "SELECT 1 FROM main.__principals WHERE name = ?1", {name}))
            Fail(ado::Syntax, 15023, "User, group, or role '" + name + "' already exists in the current database.");
        if (!embedded::LoginExists(ServerName(), login))
            Fail(ado::Syntax, 15007, "'" + login + "' is not a valid login or you do not have permission.");
        if (Lookup(db_, "SELECT 1 FROM main.__principals WHERE login = ?1", {login}))
            Fail(ado::Syntax, 15063, "The login already has an account under a different user name.");
        Change(*this,
               "INSERT INTO main.__principals (principal_id, name, type, login, default_schema) "
               "SELECT max(5, coalesce(max(principal_id), 0) + 1), ?1, 'S', ?2, ?3 FROM main.__principals WHERE principal_id < 16384",
               {name, login, schema});
    } else if (verb == "DROP USER") {
        NeedOwner(*this);
        if (FixedId(name, false) >= 0) Fail(ado::Syntax, 15150, "Cannot drop the user '" + name + "'.");
        auto id = UserId(*this, name);
        if (!id) {
            if (st.ifExists) return;
            Fail(ado::Syntax, 15151, "Cannot drop the user '" + name + "', because it does not exist or you do not have permission.");
        }
        Change(*this, "DELETE FROM main.__role_members WHERE member_principal_id = ?1", {std::to_string(*id)});
        Change(*this, "DELETE FROM main.__principals WHERE principal_id = ?1", {std::to_string(*id)});
    } else if (verb == "ALTER ROLE ADD") {
        AddRoleMember(name, st.columns.at(0));
    } else if (verb == "ALTER ROLE DROP") {
        NeedOwner(*this);
        int roleId = FixedId(name, true);
        auto id = UserId(*this, st.columns.at(0));
        if (roleId <= 0 || !id)
            Fail(ado::Syntax, 15151, "Cannot drop the principal '" + st.columns.at(0) + "', because it does not exist or you do not have permission.");
        Change(*this, "DELETE FROM main.__role_members WHERE role_principal_id = ?1 AND member_principal_id = ?2",
               {std::to_string(roleId), std::to_string(*id)});
    } else {
        Unsupported(verb);
    }
}

}  // namespace engine
