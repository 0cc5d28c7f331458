#pragma once
// The database server stand-in: T-SQL batches answered by an embedded engine
// over SQLite files. A server is a folder, a database a file in it.
// Everything here throws vb::Error (engine::DbError for server errors).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vb/error.h"
#include "vb/variant.h"

namespace engine {

// Column and parameter types, numbered as ADO numbers them (DataTypeEnum).
enum class DataType : int32_t {
    Empty = 0,
    SmallInt = 2,
    Integer = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    Boolean = 11,
    Variant = 12,
    Decimal = 14,
    TinyInt = 16,
    UnsignedTinyInt = 17,
    BigInt = 20,
    GUID = 72,
    Binary = 128,
    Char = 129,
    WChar = 130,
    Numeric = 131,
    DBDate = 133,
    DBTime = 134,
    DBTimeStamp = 135,
    VarChar = 200,
    LongVarChar = 201,
    VarWChar = 202,
    LongVarWChar = 203,
    VarBinary = 204,
    LongVarBinary = 205,
};

struct ColumnInfo {
    std::string name;
    DataType type = DataType::VarChar;
    int32_t definedSize = 0;  // characters for text, bytes otherwise
    uint8_t precision = 0;
    uint8_t scale = 0;
    bool nullable = true;
    bool isKey = false;        // part of the base table's primary key
    bool isIdentity = false;
    bool readOnly = false;     // computed, identity or not from a single base column
    std::string baseTable;     // set when the column comes straight from one table
    std::string baseColumn;
    std::string baseDatabase;  // empty for the session's own database
};

struct RowSet {
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<vb::Variant>> rows;
};

// One entry of the server's error/message list, as the provider reports it.
struct ServerMessage {
    int32_t native = 0;   // SQL Server number: 547, 2627, 208, 18456 ...
    int32_t severity = 0; // 0..10 information, 11+ error
    int32_t state = 1;
    std::string text;
    std::string sqlState;  // "42000", "23000", "HYT00" ...
};

struct BatchResult;

class DbError : public vb::Error {
public:
    DbError(int32_t adoNumber, std::vector<ServerMessage> errors, std::string source = "Microsoft OLE DB Provider for SQL Server");
    const std::vector<ServerMessage>& Errors() const noexcept { return errors_; }

    // A batch whose failing statements ended alone ran to its end: what it
    // gave meanwhile, and for each error how many of its rowsets came before.
    const BatchResult* Partial() const noexcept { return partial_.get(); }
    const std::vector<size_t>& RowsetsBefore() const noexcept { return before_; }
    void SetPartial(std::shared_ptr<const BatchResult> partial, std::vector<size_t> before) {
        partial_ = std::move(partial);
        before_ = std::move(before);
    }

private:
    std::vector<ServerMessage> errors_;
    std::shared_ptr<const BatchResult> partial_;
    std::vector<size_t> before_;
};

enum class Direction : int32_t { Input = 1, Output = 2, InputOutput = 3, ReturnValue = 4 };

struct Parameter {
    std::string name;  // "@Codigo" or empty
    DataType type = DataType::Variant;
    Direction direction = Direction::Input;
    int32_t size = 0;
    vb::Variant value;
};

struct BatchResult {
    std::vector<RowSet> rowsets;      // one per statement that returned rows, in order
    int64_t recordsAffected = -1;     // rows touched by the last statement that changed rows
    std::vector<ServerMessage> messages;  // information and warnings left by the batch
    int32_t returnValue = 0;          // of a procedure call
};

struct ConnectOptions {
    std::string server;    // Data Source
    std::string database;  // Initial Catalog
    std::string user;      // User ID
    std::string password;
    int connectTimeoutSeconds = 15;
};

// Where the server folders live: $DORVAN_DATA, else "data/" beside the program.
std::string DataRoot();
void SetDataRoot(std::string root);  // tests; empty restores the default

struct ChangeMark {
    uint64_t session = 0;
    uint64_t version = 0;
    friend bool operator==(const ChangeMark&, const ChangeMark&) = default;
};

class Session {
public:
    // Fails with 0x80040E4D / native 18456 (login) or native 4060 (database).
    static std::unique_ptr<Session> Open(const ConnectOptions& options);
    virtual ~Session();

    // A T-SQL batch. `?` markers are bound in order to `params` (ADO commands with text).
    virtual BatchResult Execute(std::string_view batch, const std::vector<Parameter>& params = {}) = 0;
    // A stored procedure by name, parameters by position; output values written back.
    virtual BatchResult CallProcedure(std::string_view name, std::vector<Parameter>& params) = 0;

    virtual int TranCount() const = 0;
    virtual void SetCommandTimeout(int seconds) = 0;  // 0 waits without end
    // Columns of a table (keys, identity, types) for writing recordset rows back.
    virtual std::vector<ColumnInfo> DescribeTable(std::string_view table) = 0;
    virtual vb::Variant LastIdentity() const = 0;  // @@IDENTITY
    virtual int32_t Spid() const = 0;               // @@SPID
    virtual const std::string& ServerName() const = 0;
    virtual const std::string& DatabaseName() const = 0;
    virtual const std::string& LoginName() const = 0;
    // Changes whenever `table` of this session's database may have changed
    // since the last call: rows of it written by any session of this process,
    // any rollback or schema change, a commit of another connection to the
    // database file. Another session never answers the same mark. Lets a
    // caller keep what it read of a table while the mark stays. "*" marks
    // every table at once: it moves with a row written to any of them.
    virtual ChangeMark TableChangeMark(std::string_view table) = 0;
    // Whether this database has a table or view of that name, as a query of
    // INFORMATION_SCHEMA.TABLES by TABLE_NAME answers it. The answer is kept
    // while the database's schema stays and no rollback happened.
    virtual bool TableExists(std::string_view table) = 0;
};

// Stored procedures are functions of the database, registered by name and run
// on the caller's session inside its transaction.
class ProcContext {
public:
    virtual ~ProcContext();
    virtual Session& Db() = 0;
    virtual size_t ParamCount() const = 0;
    virtual Parameter& Param(size_t index) = 0;  // by position; missing raises a server error
    virtual void AddRowSet(RowSet rows) = 0;
    virtual void Message(ServerMessage msg) = 0;  // a warning left in the connection's Errors
    virtual void SetReturnValue(int32_t value) = 0;
    // RAISERROR: fails the call with the server's error.
    [[noreturn]] virtual void Fail(int32_t native, std::string text, int32_t severity = 16) = 0;
};

using ProcFn = void (*)(ProcContext&);
void RegisterProcedure(std::string_view name, ProcFn fn);  // case-insensitive names
bool ProcedureExists(std::string_view name);

// Scalar functions of the database, called with their owner as dbo.Name(...).
// They run inside the statement that calls them: they compute from their
// arguments and must not run statements of their own. A vb::Error they raise
// fails the statement.
using FunctionFn = vb::Variant (*)(const std::vector<vb::Variant>& args);
void RegisterFunction(std::string_view name, FunctionFn fn, DataType result = DataType::Variant);
// A scalar function that reads tables. It runs its queries on the session of
// the statement that calls it, inside that statement and its transaction, so
// it sees the rows the caller wrote and has not committed. It may only read:
// a statement that writes, changes the schema, begins or ends a transaction
// or runs a procedure fails the calling statement with the server's 443, and
// a function that reaches its own running statement again fails with 217.
using QueryFunctionFn = vb::Variant (*)(Session& db, const std::vector<vb::Variant>& args);
void RegisterQueryFunction(std::string_view name, QueryFunctionFn fn, DataType result = DataType::Variant);
bool FunctionExists(std::string_view name);

// Server administration: dorvan-db and the tests' fixtures.
namespace admin {
void CreateServer(const std::string& server);
void CreateDatabase(const std::string& server, const std::string& database);
bool DatabaseExists(const std::string& server, const std::string& database);
// Gives a database file the engine's own tables when it lacks them (its
// creation was cut short by an older, in-place creation); true when it did.
bool CompleteDatabase(const std::string& server, const std::string& database);
// Logins hold salted, slow password hashes; never the password itself.
void CreateLogin(const std::string& server, const std::string& login, const std::string& password,
                 bool sysadmin = false);
void SetPassword(const std::string& server, const std::string& login, const std::string& password);
bool CheckLogin(const std::string& server, const std::string& login, const std::string& password);
bool LoginExists(const std::string& server, const std::string& login);
bool IsSysadmin(const std::string& server, const std::string& login);  // false for an unknown login
}  // namespace admin

}  // namespace engine
