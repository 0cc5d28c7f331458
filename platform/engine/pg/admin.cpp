#include "pg.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "errors.h"

namespace engine::pg {

namespace {

// A short, stable digest of a text, for names PostgreSQL limits to 63 bytes.
std::string ShortDigest(const std::string& text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), md, &n, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string r;
    for (unsigned i = 0; i < 5; ++i) {
        r += hex[md[i] >> 4];
        r += hex[md[i] & 15];
    }
    return r;
}

std::string ConninfoDbname(const std::string& conninfo) {
    if (conninfo.empty()) return {};
    char* err = nullptr;
    PQconninfoOption* opts = PQconninfoParse(conninfo.c_str(), &err);
    if (err) PQfreemem(err);
    std::string r;
    if (opts) {
        for (auto* o = opts; o->keyword; ++o)
            if (std::strcmp(o->keyword, "dbname") == 0 && o->val) r = o->val;
        PQconninfoFree(opts);
    }
    return r;
}

void Message(std::vector<ServerMessage>& out, int32_t native, std::string text, std::string state, int severity = 16) {
    ServerMessage m;
    m.native = native;
    m.severity = severity;
    m.text = std::move(text);
    m.sqlState = std::move(state);
    out.push_back(std::move(m));
}

std::string Field(const PGresult* r, int code) {
    const char* v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? v : "";
}

}  // namespace

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string QuoteIdent(const std::string& name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

std::string QuoteLiteral(const std::string& text) {
    std::string r = "'";
    for (char c : text) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

std::string ServerDatabase(const std::string& server, const ServerBackend& where) {
    std::string named = ConninfoDbname(where.conninfo);
    if (!named.empty() && named != "postgres" && named != "template1") return named;
    std::string base = "dorvan_" + LowerAscii(server);
    for (char& c : base)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) c = '_';
    if (base.size() > 40) base = base.substr(0, 40);
    if (const char* per = std::getenv("DORVAN_PG_POR_RAIZ"); per && std::strcmp(per, "1") == 0) {
        std::error_code ec;
        auto root = std::filesystem::weakly_canonical(DataRoot(), ec).string();
        base += "_" + ShortDigest(root);
    }
    return base;
}

std::string RoleName(const std::string& pgDatabase, const std::string& login) {
    std::string r = pgDatabase + "$" + LowerAscii(login);
    if (r.size() > 63) r = pgDatabase.substr(0, 40) + "$" + ShortDigest(LowerAscii(login));
    return r;
}
std::string GroupRole(const std::string& pgDatabase) { return pgDatabase + "$usuarios"; }
std::string SysadminRole(const std::string& pgDatabase) { return pgDatabase + "$sysadmin"; }

PGconn* Connect(const ServerBackend& where, const std::string& dbname, const std::string* user,
                const std::string* password, int timeoutSeconds, std::string& why) {
    std::string timeout = std::to_string(timeoutSeconds > 0 ? timeoutSeconds : 15);
    std::vector<const char*> keys{"dbname", "dbname", "connect_timeout", "application_name", "client_encoding"};
    std::vector<const char*> values{where.conninfo.c_str(), dbname.c_str(), timeout.c_str(), "dorvan", "UTF8"};
    if (user) {
        keys.push_back("user");
        values.push_back(user->c_str());
        keys.push_back("password");
        values.push_back(password ? password->c_str() : "");
        // a login's password is the login's: never one from a password file
        keys.push_back("passfile");
        values.push_back("/dev/null");
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* c = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!c) {
        why = "sin memoria";
        return nullptr;
    }
    if (PQstatus(c) != CONNECTION_OK) {
        why = PQerrorMessage(c);
        PQfinish(c);
        return nullptr;
    }
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    return c;
}

Result Exec(PGconn* c, const std::string& sql, const std::vector<std::string>* params, const std::vector<bool>* nulls) {
    PGresult* r;
    if (params) {
        std::vector<const char*> vals;
        for (size_t i = 0; i < params->size(); ++i)
            vals.push_back(nulls && (*nulls)[i] ? nullptr : (*params)[i].c_str());
        r = PQexecParams(c, sql.c_str(), static_cast<int>(vals.size()), nullptr, vals.data(), nullptr, nullptr, 0);
    } else {
        r = PQexec(c, sql.c_str());
    }
    Result res(r);
    auto st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) RaiseResult(c, r);
    return res;
}

void RaiseConnection(const std::string& why, const std::string& database, const std::string& login) {
    std::vector<ServerMessage> msgs;
    if (why.find("password authentication failed") != std::string::npos ||
        why.find("no password supplied") != std::string::npos ||
        why.find("role \"") != std::string::npos && why.find("does not exist") != std::string::npos) {
        Message(msgs, 18456, "Login failed for user '" + login + "'.", "28000", 14);
        throw DbError(ado::LoginFailed, msgs);
    }
    if (why.find("database \"") != std::string::npos && why.find("does not exist") != std::string::npos) {
        Message(msgs, 4060, "Cannot open database \"" + database + "\" requested by the login. The login failed.", "42000",
                11);
        Message(msgs, 18456, "Login failed for user '" + login + "'.", "28000", 14);
        throw DbError(ado::Generic, msgs);
    }
    Message(msgs, 17, "[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.", "08001");
    throw DbError(ado::Generic, msgs);
}

void RaiseResult(PGconn* c, const PGresult* r) {
    std::string state = Field(r, PG_DIAG_SQLSTATE);
    std::string text = r ? Field(r, PG_DIAG_MESSAGE_PRIMARY) : std::string(PQerrorMessage(c));
    std::string table = Field(r, PG_DIAG_TABLE_NAME);
    std::string column = Field(r, PG_DIAG_COLUMN_NAME);
    std::string constraint = Field(r, PG_DIAG_CONSTRAINT_NAME);
    std::vector<ServerMessage> msgs;
    auto terminated = [&] { Message(msgs, 3621, "The statement has been terminated.", "01000", 0); };
    // Our own raised errors carry the native number in their text: "#NNN:text".
    if (state == "P0001" && text.size() > 1 && text[0] == '#') {
        auto colon = text.find(':');
        int native = std::atoi(text.c_str() + 1);
        std::string t = colon == std::string::npos ? text : text.substr(colon + 1);
        int32_t adoNumber = (native == 241 || native == 242 || native == 245 || native == 8114) ? ado::CantConvert
                            : native == 8152                                                 ? static_cast<int32_t>(0x80040E57u)
                                                                                             : ado::Syntax;
        Fail(adoNumber, native, t, 16, native == 241 ? "22007" : "42000");
    }
    if (state == "23505") {
        bool pk = constraint.size() > 5 && constraint.compare(constraint.size() - 5, 5, "_pkey") == 0;
        if (pk)
            Message(msgs, 2627,
                    "Violation of PRIMARY KEY constraint '" + constraint + "'. Cannot insert duplicate key in object 'dbo." +
                        table + "'.",
                    "23000", 14);
        else
            Message(msgs, 2601,
                    "Cannot insert duplicate key row in object 'dbo." + table + "' with unique index '" + constraint + "'.",
                    "23000", 14);
        terminated();
        throw DbError(ado::Constraint, msgs);
    }
    if (state == "23503" || state == "23514") {
        Message(msgs, 547,
                "The statement conflicted with the " + std::string(state == "23503" ? "FOREIGN KEY" : "CHECK") +
                    " constraint \"" + constraint + "\".",
                "23000");
        terminated();
        throw DbError(ado::Constraint, msgs);
    }
    if (state == "23502") {
        Message(msgs, 515,
                "Cannot insert the value NULL into column '" + column + "', table 'dbo." + table +
                    "'; column does not allow nulls.",
                "23000");
        terminated();
        throw DbError(ado::Constraint, msgs);
    }
    if (state == "42P01") {
        // relation "x" does not exist
        std::string name = text;
        auto a = text.find('"'), b = text.rfind('"');
        if (a != std::string::npos && b > a) name = text.substr(a + 1, b - a - 1);
        Fail(ado::NoTable, 208, "Invalid object name '" + name + "'.", 16);
    }
    if (state == "42703") {
        std::string name = text;
        auto a = text.find('"'), b = text.rfind('"');
        if (a != std::string::npos && b > a) name = text.substr(a + 1, b - a - 1);
        auto dot = name.rfind('.');
        if (dot != std::string::npos) name = name.substr(dot + 1);
        Fail(ado::Syntax, 207, "Invalid column name '" + name + "'.", 16);
    }
    if (state == "40P01") {
        Message(msgs, 1205,
                "Transaction (Process ID) was deadlocked on lock resources with another process and has been chosen as "
                "the deadlock victim. Rerun the transaction.",
                "40001", 13);
        throw DbError(ado::Generic, msgs);
    }
    if (state == "55P03") Fail(ado::Generic, 1222, "Lock request time out period exceeded.", 16, "HY000");
    if (state == "57014") {
        Message(msgs, 0, "Query timeout expired", "HYT00");
        throw DbError(ado::Timeout, msgs);
    }
    if (state == "22003") Fail(ado::Syntax, 8115, "Arithmetic overflow error converting expression to data type numeric.");
    if (state == "22012") Fail(ado::Syntax, 8134, "Divide by zero error encountered.");
    if (state == "22001") Fail(static_cast<int32_t>(0x80040E57u), 8152, "String or binary data would be truncated.");
    if (state == "22007" || state == "22008")
        Fail(ado::CantConvert, 241, "Conversion failed when converting date and/or time from character string.", 16, "22007");
    if (state == "22P02") Fail(ado::CantConvert, 245, "Conversion failed: " + text, 16);
    if (state == "42P07") Fail(ado::Syntax, 2714, "There is already an object named '" + table + "' in the database.");
    if (state == "42601") Fail(ado::Syntax, 102, "Incorrect syntax: " + text);
    if (state == "28P01" || state == "28000") {
        Message(msgs, 18456, "Login failed.", "28000", 14);
        throw DbError(ado::LoginFailed, msgs);
    }
    if (state.rfind("08", 0) == 0 || (c && PQstatus(c) == CONNECTION_BAD)) {
        Message(msgs, 10054, "[DBNETLIB][ConnectionWrite (send()).]General network error. Check your network documentation.",
                "08S01");
        throw DbError(ado::Generic, msgs);
    }
    Fail(ado::Generic, 50000, text + (state.empty() ? "" : " (" + state + ")"), 16);
}

// Raised whenever InstallBasics changes what it makes.
constexpr int kBasicsVersion = 2;

void InstallBasics(PGconn* c) {
    // Text compares without case, as the original server's collation did.
    Exec(c,
         "DO $$ BEGIN "
         "IF NOT EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'tsql_ci') THEN "
         "CREATE COLLATION public.tsql_ci (provider = icu, locale = 'und-u-ks-level2', deterministic = false); "
         "END IF; END $$");
    // text + text joins the texts, as T-SQL's + does
    Exec(c,
         "DO $$ BEGIN "
         "IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '+' AND oprleft = 'text'::regtype AND "
         "oprright = 'text'::regtype) THEN "
         "CREATE OPERATOR public.+ (LEFTARG = text, RIGHTARG = text, FUNCTION = textcat); "
         "END IF; END $$");
    Exec(c,
         "CREATE OR REPLACE FUNCTION public.tsql_raise(native integer, msg text) RETURNS integer "
         "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION '#%:%', native, msg; END $$");
    Exec(c,
         "CREATE OR REPLACE FUNCTION public.tsql_money(v numeric) RETURNS numeric(19,4) LANGUAGE sql IMMUTABLE AS "
         "$$ SELECT CASE WHEN round(v, 4) BETWEEN -922337203685477.5808 AND 922337203685477.5807 THEN round(v, 4)::numeric(19,4) "
         "ELSE public.tsql_raise(8115, 'Arithmetic overflow error converting expression to data type money.')::numeric END $$");
    Exec(c, "CREATE OR REPLACE FUNCTION public.\"ObtenerFecha\"() RETURNS timestamp(3) LANGUAGE sql STABLE AS "
            "$$ SELECT localtimestamp(3) $$");
    // INFORMATION_SCHEMA of the session's database: its own schema is dbo,
    // "<database>$<schema>" its other schemas
    const std::string tsqlSchema =
        "CASE WHEN n.nspname = current_schema() THEN 'dbo' ELSE substr(n.nspname, length(current_schema()) + 2) END";
    const std::string ofDatabase = "(n.nspname = current_schema() OR starts_with(n.nspname, current_schema() || '$'))";
    Exec(c, "CREATE OR REPLACE VIEW public.tsql_information_schema_tables AS SELECT "
            "CAST(current_schema() AS varchar(128)) AS table_catalog, "
            "CAST(" + tsqlSchema + " AS varchar(128)) COLLATE public.tsql_ci AS table_schema, "
            "CAST(c.relname AS varchar(128)) COLLATE public.tsql_ci AS table_name, "
            "CAST(CASE c.relkind WHEN 'v' THEN 'VIEW' ELSE 'BASE TABLE' END AS varchar(10)) AS table_type "
            "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "WHERE c.relkind IN ('r', 'v', 'p') AND " + ofDatabase);
    Exec(c, "CREATE OR REPLACE VIEW public.tsql_information_schema_columns AS SELECT "
            "CAST(current_schema() AS varchar(128)) AS table_catalog, "
            "CAST(" + tsqlSchema + " AS varchar(128)) COLLATE public.tsql_ci AS table_schema, "
            "CAST(c.relname AS varchar(128)) COLLATE public.tsql_ci AS table_name, "
            "CAST(a.attname AS varchar(128)) COLLATE public.tsql_ci AS column_name, "
            "CAST(a.attnum AS integer) AS ordinal_position, "
            "CAST(CASE WHEN a.attnotnull THEN 'NO' ELSE 'YES' END AS varchar(3)) AS is_nullable, "
            "CAST(lower(split_part(split_part(COALESCE(col_description(c.oid, a.attnum), format_type(a.atttypid, a.atttypmod)), "
            "'(', 1), ' ', 1)) AS varchar(128)) AS data_type, "
            "CAST(CASE WHEN a.atttypid IN (1043, 1042) AND a.atttypmod > 4 THEN a.atttypmod - 4 "
            "WHEN a.atttypid = 25 THEN -1 END AS integer) AS character_maximum_length "
            "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "WHERE c.relkind IN ('r', 'v', 'p') AND " + ofDatabase);
    Exec(c, "GRANT SELECT ON public.tsql_information_schema_tables, public.tsql_information_schema_columns TO PUBLIC");
}

}  // namespace engine::pg

namespace engine::pgadmin {

using namespace engine::pg;

namespace {

struct Admin {
    ServerBackend where;
    std::string pgdb;
    Conn conn;
};

// The cluster's own connection to the server's database (or to the cluster's).
void OpenAdmin(Admin& a, const std::string& server, bool serverDatabase) {
    a.where = BackendOf(server);
    a.pgdb = ServerDatabase(server, a.where);
    std::string why;
    a.conn.c = Connect(a.where, serverDatabase ? a.pgdb : std::string("postgres"), nullptr, nullptr, 15, why);
    if (!a.conn.c) {
        if (serverDatabase && why.find("does not exist") != std::string::npos)
            Fail(ado::Generic, 17, "[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.", 16,
                 "08001");
        RaiseConnection(why, a.pgdb, "");
    }
}

// The SCRAM verifier made here: the password itself never travels in a
// statement, so no server log or statement view can show it.
std::string Verifier(PGconn* c, const std::string& role, const std::string& password) {
    char* v = PQencryptPasswordConn(c, password.c_str(), role.c_str(), "scram-sha-256");
    if (!v) Fail(ado::Generic, 50000, std::string("No se pudo cifrar la clave: ") + PQerrorMessage(c));
    std::string r = QuoteLiteral(v);
    PQfreemem(v);
    return r;
}

bool Any(PGconn* c, const std::string& sql, const std::vector<std::string>& params) {
    auto r = Exec(c, sql, &params);
    return PQntuples(r.r) > 0;
}

// Databases made one per data root whose root is gone: left by tests and
// demos; dropped with their roles so that a shared cluster does not fill up.
void DropOrphans(PGconn* c) {
    auto r = Exec(c,
                  "SELECT d.datname, shobj_description(d.oid, 'pg_database') FROM pg_database d "
                  "WHERE shobj_description(d.oid, 'pg_database') LIKE 'dorvan raiz %'");
    for (int i = 0; i < PQntuples(r.r); ++i) {
        std::string name = PQgetvalue(r.r, i, 0);
        std::string root = std::string(PQgetvalue(r.r, i, 1)).substr(12);
        std::error_code ec;
        if (std::filesystem::exists(root, ec)) continue;
        try {
            Exec(c, "DROP DATABASE IF EXISTS " + QuoteIdent(name) + " WITH (FORCE)");
            std::vector<std::string> prefix{name + "$"};
            auto roles = Exec(c, "SELECT rolname FROM pg_roles WHERE starts_with(rolname, $1)", &prefix);
            for (int j = 0; j < PQntuples(roles.r); ++j)
                Exec(c, "DROP ROLE IF EXISTS " + QuoteIdent(PQgetvalue(roles.r, j, 0)));
        } catch (const vb::Error&) {
        }
    }
}

}  // namespace

void CreateServer(const std::string& server) {
    Admin a;
    OpenAdmin(a, server, false);
    if (std::getenv("DORVAN_PG_POR_RAIZ")) DropOrphans(a.conn.c);
    if (Any(a.conn.c, "SELECT 1 FROM pg_database WHERE datname = $1", {a.pgdb})) return;
    // The basics are made once in a template database and copied from it:
    // much quicker than installing them in each new server database.
    // named by the version of what it holds: a cluster keeps templates of older programs apart
    const std::string tmpl = "dorvan_plantilla_" + std::to_string(kBasicsVersion);
    if (!Any(a.conn.c, "SELECT 1 FROM pg_database WHERE datname = $1", {tmpl})) {
        // made under a name of its own and renamed whole: another process
        // never copies a template half made
        std::string mine = tmpl + "_" + std::to_string(getpid());
        Exec(a.conn.c, "DROP DATABASE IF EXISTS " + QuoteIdent(mine));
        Exec(a.conn.c, "CREATE DATABASE " + QuoteIdent(mine) + " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C.UTF-8'");
        {
            std::string why;
            Conn t(Connect(a.where, mine, nullptr, nullptr, 15, why));
            if (!t.c) RaiseConnection(why, mine, "");
            InstallBasics(t.c);
            Exec(t.c, "REVOKE CREATE ON SCHEMA public FROM PUBLIC");
        }
        try {
            Exec(a.conn.c, "ALTER DATABASE " + QuoteIdent(mine) + " RENAME TO " + QuoteIdent(tmpl));
            Exec(a.conn.c, "ALTER DATABASE " + QuoteIdent(tmpl) + " IS_TEMPLATE true");
        } catch (const DbError&) {
            // another process made it meanwhile
            Exec(a.conn.c, "DROP DATABASE IF EXISTS " + QuoteIdent(mine));
            if (!Any(a.conn.c, "SELECT 1 FROM pg_database WHERE datname = $1", {tmpl})) throw;
        }
    }
    Exec(a.conn.c, "CREATE DATABASE " + QuoteIdent(a.pgdb) + " TEMPLATE " + QuoteIdent(tmpl));
    if (std::getenv("DORVAN_PG_POR_RAIZ")) {
        std::error_code ec;
        auto root = std::filesystem::weakly_canonical(DataRoot(), ec).string();
        Exec(a.conn.c, "COMMENT ON DATABASE " + QuoteIdent(a.pgdb) + " IS " + QuoteLiteral("dorvan raiz " + root));
    }
    for (const auto& role : {GroupRole(a.pgdb), SysadminRole(a.pgdb)}) {
        if (!Any(a.conn.c, "SELECT 1 FROM pg_roles WHERE rolname = $1", {role}))
            Exec(a.conn.c, "CREATE ROLE " + QuoteIdent(role) + " NOLOGIN");
    }
    Exec(a.conn.c, "REVOKE ALL ON DATABASE " + QuoteIdent(a.pgdb) + " FROM PUBLIC");
    Exec(a.conn.c, "GRANT CONNECT, TEMPORARY ON DATABASE " + QuoteIdent(a.pgdb) + " TO " + QuoteIdent(GroupRole(a.pgdb)));
}

void CreateDatabase(const std::string& server, const std::string& database) {
    Admin a;
    OpenAdmin(a, server, true);
    std::string schema = LowerAscii(database);
    Exec(a.conn.c, "CREATE SCHEMA IF NOT EXISTS " + QuoteIdent(schema) + " AUTHORIZATION " + QuoteIdent(GroupRole(a.pgdb)));
}

bool DatabaseExists(const std::string& server, const std::string& database) {
    Admin a;
    OpenAdmin(a, server, true);
    return Any(a.conn.c, "SELECT 1 FROM pg_namespace WHERE nspname = $1", {LowerAscii(database)});
}

bool CompleteDatabase(const std::string&, const std::string&) { return false; }

void CreateLogin(const std::string& server, const std::string& login, const std::string& password, bool sysadmin) {
    Admin a;
    OpenAdmin(a, server, false);
    std::string role = RoleName(a.pgdb, login);
    if (Any(a.conn.c, "SELECT 1 FROM pg_roles WHERE rolname = $1", {role}))
        Fail(ado::Syntax, 15025, "The server principal '" + login + "' already exists.");
    Exec(a.conn.c, "CREATE ROLE " + QuoteIdent(role) + " LOGIN PASSWORD " + Verifier(a.conn.c, role, password) +
                       " IN ROLE " + QuoteIdent(GroupRole(a.pgdb)));
    if (sysadmin) Exec(a.conn.c, "GRANT " + QuoteIdent(SysadminRole(a.pgdb)) + " TO " + QuoteIdent(role));
}

void SetPassword(const std::string& server, const std::string& login, const std::string& password) {
    Admin a;
    OpenAdmin(a, server, false);
    std::string role = RoleName(a.pgdb, login);
    if (!Any(a.conn.c, "SELECT 1 FROM pg_roles WHERE rolname = $1", {role}))
        Fail(ado::Syntax, 15151, "Cannot alter the login '" + login + "', because it does not exist or you do not have permission.");
    Exec(a.conn.c, "ALTER ROLE " + QuoteIdent(role) + " PASSWORD " + Verifier(a.conn.c, role, password));
}

bool CheckLogin(const std::string& server, const std::string& login, const std::string& password) {
    ServerBackend where = BackendOf(server);
    std::string pgdb = ServerDatabase(server, where);
    std::string role = RoleName(pgdb, login), why;
    Conn c(Connect(where, pgdb, &role, &password, 15, why));
    return c.c != nullptr;
}

bool LoginExists(const std::string& server, const std::string& login) {
    Admin a;
    OpenAdmin(a, server, false);
    return Any(a.conn.c, "SELECT 1 FROM pg_roles WHERE rolname = $1", {RoleName(a.pgdb, login)});
}

bool IsSysadmin(const std::string& server, const std::string& login) {
    Admin a;
    OpenAdmin(a, server, false);
    return Any(a.conn.c, "SELECT 1 FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.roleid JOIN pg_roles u ON u.oid = m.member "
                         "WHERE r.rolname = $1 AND u.rolname = $2",
               {SysadminRole(a.pgdb), RoleName(a.pgdb, login)});
}

}  // namespace engine::pgadmin
