#pragma once
// The session: one SQLite connection, its settings, variables, catalog knowledge
// and statement caches. Shared by the emitter, the executor and the functions.
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "tsql.h"

namespace engine {

struct ColumnMeta {
    std::string name;
    tsql::SqlType type;
    bool notNull = false;
    bool pk = false;
    bool identity = false;
};

struct TableMeta {
    std::string schema;  // SQLite schema: main, temp or an attached database
    std::string name;    // as stored
    bool view = false;
    std::vector<ColumnMeta> cols;
    int identity = -1;
    // The file's schema cookie it was read under: while it stays, a reload
    // would read the same (identity columns are declared with their DDL).
    int64_t schemaVersion = -1;
    const ColumnMeta* Find(std::string_view col) const;
};

struct Settings {
    std::string dateFormat = "mdy";
    int dateFirst = 7;
    bool concatNullYieldsNull = true;
    std::string Key() const;
};

struct Variable {
    tsql::SqlType type;
    vb::Variant value;
};

// The integer types and their ranges, shared by CAST, the stores and the reads.
enum class IntKind { None = 0, Int = 1, SmallInt = 2, TinyInt = 3, BigInt = 4 };
bool IntFits(int kind, int64_t v);
std::string IntKindName(int kind);
IntKind IntKindOf(const tsql::SqlType& t);  // of a type of the integer class
// A text stored in a column of `size` characters: it fits, only trailing blanks
// go (`cut` holds what is kept), or it is too long (8152).
enum class TextFit { Fits, Cut, TooLong };
TextFit FitText(std::string_view text, int64_t size, std::string& cut);

// Something bound to a `?NNN` marker of an emitted statement.
struct Bind {
    // LiteralList: the literals of a long IN list, bound as one JSON array
    enum Kind { CallerParam, Var, Global, Literal, LiteralList } kind = CallerParam;
    int index = 0;     // caller parameter, 0-based; literal ordinal
    std::vector<int> list;  // LiteralList: the literals' ordinals
    std::string name;  // variable or global name
    IntKind range = IntKind::None;  // stored in an integer column: checked against its range when bound
    // stored in a MONEY (precision 0) or DECIMAL(p,s) column: rounded and checked when bound
    int exactPrecision = -1, exactScale = 0;
    int fit = 0;  // a text literal stored in a column of that many characters: fitted when bound
};

struct Emitted {
    std::string sql;
    std::vector<Bind> binds;
    std::vector<tsql::SqlType> hints;  // result column types by position, when known
    size_t hintsUntil = 0;             // hints are positional only before the first star
    std::vector<std::string> assign;   // SELECT @a = ..., @b = ...
    std::string identitySql;           // after an INSERT: reads the identity just given
    bool rowset = false;
    std::vector<std::string> extra;    // statements run after the main one (DDL companions)
    bool ddl = false;
    bool readsLogins = false;          // reads the server's logins: refreshed before each run
    std::string writes;                // the SQLite schema of the table an INSERT, UPDATE or DELETE writes
    // The result columns as last described, for the prepared statement they came from:
    // a statement run again describes the same columns.
    struct Described {
        sqlite3_stmt* st = nullptr;
        std::vector<ColumnInfo> columns;
        std::vector<tsql::SqlType> types;
        bool complete = false;  // types known before any row: the columns need no finishing
    };
    mutable std::shared_ptr<Described> described;
    // The prepared statement of this translation, valid while the session's cache
    // is of the same generation (a cache cleared finalizes its statements).
    mutable sqlite3_stmt* prepared = nullptr;
    mutable uint64_t preparedGeneration = 0;
};

// Tables of a schema other than dbo share the database file under "schema$table".
bool IsDefaultSchema(std::string_view schema);
std::string SchemaTableName(std::string_view schema, std::string_view table);
// "schema$table" shown back as "schema.table" in messages.
std::string ShownName(std::string_view stored);
// The temp object that answers sys.<name>; empty when the engine has none.
std::string CatalogView(std::string_view name);
// Catalog tables of a database file (schemas, users, role members) and the
// session's views over them.
void EnsureCatalogTables(sqlite3* db, const std::string& schema);
void SetupCatalogViews(sqlite3* db);
// The sessions this process holds open, for sys.dm_exec_sessions.
void NoteSession(int spid, const std::string& server, const std::string& login, const std::string& database);
void ForgetSession(int spid);

// Date text in the storage form, from the text and the session's DATEFORMAT.
std::optional<std::string> ParseDateText(std::string_view text, std::string_view dateFormat, bool dateOnly);
std::optional<vb::Date> IsoToDate(std::string_view iso);
// Why a text is no date: 242 when it names a day that does not exist and the
// target is a DATETIME, 241 otherwise; and the server's text for 242.
int DateErrorNumber(std::string_view text, std::string_view dateFormat, bool dateOnly);
std::string DateOutOfRangeText();
[[noreturn]] void DateConversionFailed(std::string_view text, std::string_view dateFormat, bool dateOnly);
std::string DateToIso(vb::Date d, bool dateOnly = false);

// Rows of any table may have changed in a way no row hook sees (a rollback, a
// change of schema): every TableChangeMark moves.
void NoteAllTablesChanged();

class SessionImpl;
void RegisterFunctions(sqlite3* db, SessionImpl* s);
// Identity numbers kept past a rollback (identity.cpp): the token names a table's counter.
void RegisterIdentityFunctions(sqlite3* db);
std::string NewIdentityToken();
// Counters belong to the server folders under one data root: another root
// (a copy of a server holds the same tokens) starts from the tables' own.
void ForgetIdentityCounters();
// MONEY and DECIMAL arithmetic, conversions and totals (numeric.cpp).
void RegisterNumericFunctions(sqlite3* db);
// A number as CONVERT writes an exact one as text: a decimal with its scale's
// digits, money with two (style 0), grouped (style 1) or four (style 2); false
// in `ok` when the value reads as no number.
std::string ExactNumberText(sqlite3_value* v, int scale, bool money, int style, bool& ok);
// A registered database function and the type it answers.
bool UserFunctionType(std::string_view name, DataType& result);
// sqlite3 error -> DbError with the server's numbers.
[[noreturn]] void RaiseSqlite(SessionImpl& s, int rc, const std::string& sqliteMessage, const std::string& verb);

class SessionImpl final : public Session {
public:
    SessionImpl(sqlite3* db, ConnectOptions opt, int spid);
    ~SessionImpl() override;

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

    // --- shared with the emitter and the functions
    sqlite3* Db() const { return db_; }
    Settings settings;
    std::string contextInfo;  // raw bytes
    vb::Variant lastIdentity_;
    int64_t rowCount = 0;
    int32_t lastError = 0;
    std::string identityInsert;  // table with IDENTITY_INSERT ON
    std::string tranName;                 // BEGIN TRAN name of the outermost transaction
    std::vector<std::string> savepoints;  // SAVE TRAN names, oldest first

    const TableMeta* Meta(const std::string& schema, const std::string& name);
    // The table read again: another connection may have added columns. Earlier
    // pointers to its columns are no longer valid.
    const TableMeta* Reload(const std::string& schema, const std::string& name);
    // Resolves db.schema.name to the SQLite schema alias and table, attaching other databases.
    std::pair<std::string, std::string> ResolveTable(const std::vector<std::string>& parts);
    const Variable* FindVar(const std::string& name) const;
    vb::Variant GlobalValue(const std::string& name) const;
    std::string DatabaseOfSchema(const std::string& schema) const;
    void SchemaChanged();
    // CREATE in a schema that was never created fails as on the original server.
    void RequireSchema(const std::vector<std::string>& parts);
    // CREATE/DROP SCHEMA, LOGIN, USER; ALTER ROLE ... ADD MEMBER.
    void RunAdmin(const tsql::Stmt& st, const std::vector<vb::Variant>& values);
    void AddRoleMember(const std::string& role, const std::string& member);
    // The server's logins and this process's sessions copied into the session's views of them.
    void RefreshLogins();
    // Inside a transaction, the write lock of another database before the statement
    // that writes it reads anything of it: waited for as the lock timeout allows;
    // a wait that closes a cycle with other sessions' waits ends this transaction
    // as the deadlock victim (1205).
    void LockForWrite(const std::string& schema);
    // The own database's write lock, taken by BEGIN TRANSACTION.
    void NoteMainLocked();
    // The locks of a transaction that has ended are no longer this session's.
    void SyncLocks();
    // SQLite's busy wait, kept so that a lock wait of our own can restore it.
    void SetBusyMs(int ms);
    // SET LOCK_TIMEOUT: a lock waited for longer fails the statement with 1222;
    // -1 waits as long as the command timeout allows.
    void SetLockTimeout(int ms);
    bool LockTimeoutSet() const { return lockTimeoutMs_ >= 0; }

private:
    friend class Executor;
    sqlite3* db_;
    ConnectOptions opt_;
    int spid_;
    int tranCount_ = 0;
    int timeoutSeconds_ = 30;
    std::map<std::string, Variable> vars_;  // batch variables, by lower-case name
    std::map<std::string, std::string> attached_;  // lower db name -> schema alias
    struct CachedBatch {
        std::shared_ptr<tsql::Batch> batch;
        std::vector<std::pair<int, std::string>> fixed;  // literals the tree keeps as written
    };
    // by the text with its literal values taken out
    std::unordered_map<std::string, std::vector<CachedBatch>> batches_;
    // translations by tree node; each keeps the tree it was made of, so that a
    // node's address is never reused while its translation is here
    struct CachedEmit {
        std::string key;
        std::shared_ptr<Emitted> emitted;
        std::shared_ptr<const tsql::Batch> owner;
    };
    std::unordered_map<const void*, CachedEmit> emitted_;
    std::unordered_map<std::string, sqlite3_stmt*> stmts_;
    uint64_t stmtGeneration_ = 1;
    std::vector<tsql::Token> literalsBuf_;
    std::map<std::string, std::optional<TableMeta>> catalog_;
    std::string keyBuf_;
    // The shapes of the last texts, most recent first, each with the entries of
    // batches_ its texts reached, by their number literals' marks (a money
    // amount written "150", "150.5" or "1500.25" gives three keys). Node
    // references stay valid until batches_ is cleared, which clears these.
    struct RecentShape {
        tsql::KeyShape shape;
        std::unordered_map<std::string, std::vector<CachedBatch>*> byMarks;
    };
    std::vector<RecentShape> shapes_;
    std::string marksBuf_;
    void RememberShape(std::string_view text, const std::vector<tsql::Token>& literals, size_t shapeAt,
                       std::vector<CachedBatch>* variants);
    std::vector<std::string> locked_;  // lock keys held by the open transaction
    int busyMs_ = 30000;
    int lockTimeoutMs_ = -1;
    uint64_t serial_ = 0;                  // this session among all of the process's, for TableChangeMark
    sqlite3_stmt* dataVersion_ = nullptr;  // PRAGMA data_version, kept prepared
    int64_t lastDataVersion_ = -1;
    uint64_t outsideCommits_ = 0;          // other connections' commits seen
    // TableExists's answers by the name asked, valid for one schema version of
    // the database and one count of the changes no row hook sees.
    std::unordered_map<std::string, bool> exists_;
    int64_t existsVersion_ = -1;
    uint64_t existsAll_ = 0;
    sqlite3_stmt* mainVersion_ = nullptr;  // PRAGMA main.schema_version, kept prepared
    std::string LockKey(const std::string& database) const;  // the statement cache's key, rebuilt for every batch without reallocating

    std::string Attach(const std::string& database);
    std::optional<TableMeta> LoadMeta(const std::string& schema, const std::string& name);
    int64_t SchemaVersion(const std::string& schema);  // -1 when it cannot be read

public:
    // executor internals
    // The parsed batch and the values of its literals, by ordinal.
    std::shared_ptr<tsql::Batch> GetBatch(std::string_view text, std::vector<tsql::Token>& literals);
    sqlite3_stmt* Prepare(const std::string& sql);
    uint64_t StmtGeneration() const { return stmtGeneration_; }
    std::map<std::string, Variable>& Vars() { return vars_; }
    int& TranCountRef() { return tranCount_; }
    std::shared_ptr<Emitted> EmitCached(const void* node, const std::string& key);
    void StoreEmitted(const void* node, const std::string& key, std::shared_ptr<Emitted> e,
                      std::shared_ptr<const tsql::Batch> owner);
    int TimeoutSeconds() const { return timeoutSeconds_; }
    bool xactAbort_ = false;
    // The command timeout bounds a whole call, long statements and loops included.
    std::chrono::steady_clock::time_point deadline{};
    bool hasDeadline = false;
    int depth = 0;
    // Database functions that read tables, running inside a statement of this
    // session: while above 0 the session only reads, and its statement cache
    // keeps every statement, the running ones among them.
    int functionDepth = 0;
    bool PastDeadline() const { return hasDeadline && std::chrono::steady_clock::now() > deadline; }
};

// Translation of one statement or expression into SQLite.
std::shared_ptr<Emitted> EmitStatement(SessionImpl& s, const tsql::Stmt& stmt);
std::shared_ptr<Emitted> EmitScalar(SessionImpl& s, const tsql::Expr& e, tsql::SqlType* type, bool condition);
std::vector<std::string> EmitCreateTable(SessionImpl& s, const tsql::Stmt& stmt);

}  // namespace engine
