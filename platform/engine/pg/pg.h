#pragma once
// The PostgreSQL backend: one PostgreSQL database per server, one schema per
// T-SQL database, one role per login. Shared by its administration, its
// session and its translation of the T-SQL tree.
#include <libpq-fe.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "engine/engine.h"
#include "tsql.h"

namespace engine::pg {

// The server's PostgreSQL database: the connection text's dbname, else
// "dorvan_<server>"; with DORVAN_PG_POR_RAIZ=1 one per data root, so that
// installations sharing one cluster (tests, demos) keep apart.
std::string ServerDatabase(const std::string& server, const ServerBackend& where);
// The role of a login of the server: logins are the server's, roles the cluster's.
std::string RoleName(const std::string& pgDatabase, const std::string& login);
// The role every login of the server acts as, so that what one creates the others reach.
std::string GroupRole(const std::string& pgDatabase);
std::string SysadminRole(const std::string& pgDatabase);

// Names are kept in lower case: T-SQL names them in any case.
std::string LowerAscii(std::string_view s);
std::string QuoteIdent(const std::string& name);
std::string QuoteLiteral(const std::string& text);

struct Conn {
    PGconn* c = nullptr;
    Conn() = default;
    explicit Conn(PGconn* p) : c(p) {}
    Conn(const Conn&) = delete;
    Conn& operator=(const Conn&) = delete;
    ~Conn() {
        if (c) PQfinish(c);
    }
};
// Connects with the cluster's own credentials (administration) or a login's;
// null with `why` set when it cannot.
PGconn* Connect(const ServerBackend& where, const std::string& dbname, const std::string* user,
                const std::string* password, int timeoutSeconds, std::string& why);
// A statement run for its effect or its rows; a failure raised as the server's error.
struct Result {
    PGresult* r = nullptr;
    Result() = default;
    explicit Result(PGresult* p) : r(p) {}
    Result(Result&& o) noexcept : r(o.r) { o.r = nullptr; }
    Result& operator=(Result&& o) noexcept {
        std::swap(r, o.r);
        return *this;
    }
    ~Result() {
        if (r) PQclear(r);
    }
};
Result Exec(PGconn* c, const std::string& sql, const std::vector<std::string>* params = nullptr,
            const std::vector<bool>* nulls = nullptr);
// The PostgreSQL error as the original server's (native number, text, state).
[[noreturn]] void RaiseResult(PGconn* c, const PGresult* r);
[[noreturn]] void RaiseConnection(const std::string& why, const std::string& database, const std::string& login);

// What a new server database holds before any T-SQL database: the collation
// of text, the operators and functions the translation relies on.
void InstallBasics(PGconn* c);

class PgSession;

// One translated statement: PostgreSQL text with $n parameters, what they are
// bound to, and the T-SQL types of the result columns where known.
struct PgBind {
    enum Kind { Caller, Var, Global } kind = Caller;
    int index = 0;
    std::string name;
};
struct PgEmitted {
    std::string sql;
    std::vector<PgBind> binds;
    std::vector<tsql::SqlType> types;
    std::vector<std::string> assign;  // SELECT @a = ...
    std::string identityTable;        // an INSERT into a table with an identity column
};
PgEmitted EmitPgStatement(PgSession& s, const tsql::Stmt& st);
PgEmitted EmitPgScalar(PgSession& s, const tsql::Expr& e, tsql::SqlType* type);
// The column type (with the collation of text) or the type a CAST names.
std::string PgType(const tsql::SqlType& t, bool column = false);

struct PgColumn {
    std::string name;
    tsql::SqlType type;
    bool notNull = false, pk = false, identity = false;
};
struct PgTable {
    std::string schema, name;
    bool view = false;
    std::vector<PgColumn> cols;
    const PgColumn* Find(std::string_view n) const;
};

class PgSession final : public Session {
public:
    PgSession(PGconn* c, ConnectOptions opt, ServerBackend where, std::string pgdb);
    ~PgSession() override;

    BatchResult Execute(std::string_view batch, const std::vector<Parameter>& params = {}) override;
    BatchResult CallProcedure(std::string_view name, std::vector<Parameter>& params) override;
    int TranCount() const override { return tranCount_; }
    void SetCommandTimeout(int seconds) override;
    std::vector<ColumnInfo> DescribeTable(std::string_view table) override;
    vb::Variant LastIdentity() const override { return lastIdentity_; }
    int32_t Spid() const override { return spid_; }
    const std::string& ServerName() const override { return opt_.server; }
    const std::string& DatabaseName() const override { return opt_.database; }
    const std::string& LoginName() const override { return opt_.user; }
    ChangeMark TableChangeMark(std::string_view table) override;
    bool TableExists(std::string_view table) override;

    // --- shared with the translation
    PGconn* Db() const { return c_; }
    // db.schema.name as the PostgreSQL schema and table; #temp tables in the session's temporary schema.
    std::pair<std::string, std::string> Resolve(const std::vector<std::string>& parts);
    const PgTable* Meta(const std::string& schema, const std::string& name);
    void Forget(const std::string& schema, const std::string& name);
    struct Variable {
        tsql::SqlType type;
        vb::Variant value;
    };
    std::map<std::string, Variable>& Vars() { return vars_; }
    vb::Variant GlobalValue(const std::string& name) const;
    bool concatNullYieldsNull = true;
    std::string dateFormat = "mdy";
    int dateFirst = 7;
    bool xactAbort = false;

private:
    friend class PgRunner;
    PGconn* c_;
    ConnectOptions opt_;
    ServerBackend where_;
    std::string pgdb_;
    int spid_ = 0;
    int tranCount_ = 0;
    int timeoutSeconds_ = 30;
    int64_t rowCount_ = 0;
    int32_t lastError_ = 0;
    vb::Variant lastIdentity_;
    std::map<std::string, Variable> vars_;
    std::map<std::string, std::optional<PgTable>> catalog_;
    uint64_t serial_ = 0, version_ = 0;
    std::string identityInsert_;
};

}  // namespace engine::pg
