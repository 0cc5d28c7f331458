#pragma once
// The data-access object model the business code is written against:
// Connection, Recordset, Field, Command, Parameter and Error, over the
// embedded engine.
//
// How the objects behave, in the original's terms:
// - Every object is an object variable: a copy refers to the same object
//   (shared state behind a handle). A default-constructed variable is
//   Nothing; `X::New()` gives a fresh object ("Set x = New X"), assigning a
//   default-constructed one is "Set x = Nothing". Using a Nothing variable
//   creates the object on first use, as a variable declared "As New" does.
//   `a.Is(b)` is the `Is` operator.
// - Properties are a getter `Name()` and a setter `Name(value)`.
// - `EOF` is a macro of the C library, so the two end tests are `Eof()` and `Bof()`.
// - Recordsets are always client-side copies: RecordCount is the number of
//   rows, and every move is free.
// - Failures throw vb::Error. Server errors carry the provider's number
//   (0x80004005 generic, 0x80040E14 syntax, 0x80040E2F constraint,
//   0x80040E31 timeout, 0x80040E4D login) and replace the connection's
//   Errors with the server's list (native numbers); a call that succeeds with
//   messages from the server puts them in Errors too. Errors is not cleared
//   by a successful call: callers clear it, as the system always did.
//   Errors of the object model itself (no current record, object closed …)
//   carry the object model's numbers (3021, 3704 …) and leave Errors alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vb/variant.h"

namespace ado {

// ---- Enumerations, with the original names and numbers ----

enum CursorTypeEnum : int32_t {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3,
};

enum LockTypeEnum : int32_t {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4,
};

enum CursorLocationEnum : int32_t {
    adUseNone = 1,
    adUseServer = 2,
    adUseClient = 3,
};

enum CommandTypeEnum : int32_t {
    adCmdUnspecified = -1,
    adCmdText = 1,
    adCmdTable = 2,
    adCmdStoredProc = 4,
    adCmdUnknown = 8,
    adCmdFile = 256,
    adCmdTableDirect = 512,
};

enum ExecuteOptionEnum : int32_t {
    adOptionUnspecified = -1,
    adAsyncExecute = 0x10,
    adAsyncFetch = 0x20,
    adExecuteNoRecords = 0x80,
};

enum ObjectStateEnum : int32_t {
    adStateClosed = 0,
    adStateOpen = 1,
    adStateConnecting = 2,
    adStateExecuting = 4,
    adStateFetching = 8,
};

enum ParameterDirectionEnum : int32_t {
    adParamUnknown = 0,
    adParamInput = 1,
    adParamOutput = 2,
    adParamInputOutput = 3,
    adParamReturnValue = 4,
};

enum DataTypeEnum : int32_t {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBSTR = 8,
    adError = 10,
    adBoolean = 11,
    adVariant = 12,
    adDecimal = 14,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adUnsignedSmallInt = 18,
    adUnsignedInt = 19,
    adBigInt = 20,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adVarNumeric = 139,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

enum FieldAttributeEnum : int32_t {
    adFldUnspecified = -1,
    adFldMayDefer = 0x2,
    adFldUpdatable = 0x4,
    adFldUnknownUpdatable = 0x8,
    adFldFixed = 0x10,
    adFldIsNullable = 0x20,
    adFldMayBeNull = 0x40,
    adFldLong = 0x80,
    adFldRowID = 0x100,
    adFldRowVersion = 0x200,
    adFldCacheDeferred = 0x1000,
    adFldKeyColumn = 0x8000,
};

enum EditModeEnum : int32_t {
    adEditNone = 0,
    adEditInProgress = 1,
    adEditAdd = 2,
    adEditDelete = 4,
};

enum AffectEnum : int32_t {
    adAffectCurrent = 1,
    adAffectGroup = 2,
    adAffectAll = 3,
    adAffectAllChapters = 4,
};

enum FilterGroupEnum : int32_t {
    adFilterNone = 0,
    adFilterPendingRecords = 1,
    adFilterAffectedRecords = 2,
    adFilterFetchedRecords = 3,
    adFilterConflictingRecords = 5,
};

enum SearchDirectionEnum : int32_t {
    adSearchBackward = -1,
    adSearchForward = 1,
};

enum BookmarkEnum : int32_t {
    adBookmarkCurrent = 0,
    adBookmarkFirst = 1,
    adBookmarkLast = 2,
};

enum PositionEnum : int32_t {
    adPosUnknown = -1,
    adPosBOF = -2,
    adPosEOF = -3,
};

enum ConnectOptionEnum : int32_t {
    adConnectUnspecified = -1,
    adAsyncConnect = 0x10,
};

// Errors raised by the object model itself (vb::Error numbers).
enum ErrorValueEnum : int32_t {
    adErrInvalidArgument = 3001,
    adErrNoCurrentRecord = 3021,
    adErrIllegalOperation = 3219,
    adErrFeatureNotAvailable = 3251,
    adErrItemNotFound = 3265,
    adErrObjectNotSet = 3420,
    adErrDataConversion = 3421,
    adErrObjectClosed = 3704,
    adErrObjectOpen = 3705,
    adErrProviderNotFound = 3706,
    adErrInvalidConnection = 3709,
};

// A process-wide ceiling on how long any statement of any connection may run
// or wait for a lock, whatever its own timeout says; 0 (the default) sets none.
// An unattended run sets it so that a lock another session holds cannot keep
// it waiting for the long timeouts of interactive work.
void SetWaitLimit(int32_t seconds);
int32_t WaitLimit();

class Connection;
class Recordset;
class Command;
struct ConnectionImpl;
struct RecordsetImpl;
struct CommandImpl;
struct ParameterImpl;

// ---- Errors ----

// One entry of a connection's Errors collection.
class Error {
public:
    Error() = default;
    Error(int32_t number, std::string description, std::string source, int32_t nativeError,
          std::string sqlState);
    int32_t Number() const noexcept { return number_; }
    const std::string& Description() const noexcept { return description_; }
    const std::string& Source() const noexcept { return source_; }
    int32_t NativeError() const noexcept { return native_; }
    const std::string& SQLState() const noexcept { return sqlState_; }

private:
    int32_t number_ = 0;
    std::string description_;
    std::string source_;
    int32_t native_ = 0;
    std::string sqlState_;
};

// The connection's Errors collection; a handle onto the connection.
class Errors {
public:
    int32_t Count() const;
    Error Item(int32_t index) const;  // 0-based; out of range raises 3265
    Error operator()(int32_t index) const { return Item(index); }
    void Clear();

private:
    friend class Connection;
    explicit Errors(std::shared_ptr<ConnectionImpl> c) : c_(std::move(c)) {}
    std::shared_ptr<ConnectionImpl> c_;
};

// ---- Connection ----

class Connection {
public:
    Connection() = default;  // Nothing
    static Connection New();
    bool IsNothing() const noexcept { return !p_; }
    bool Is(const Connection& other) const noexcept { return p_ == other.p_; }

    // "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=…;Password=…;
    // Initial Catalog=…;Data Source=…;Connect Timeout=60": keys in any letter
    // case, blanks around keys and values ignored. Setting it while open raises 3705.
    std::string ConnectionString() const;
    void ConnectionString(std::string_view value);

    // Empty arguments take the ConnectionString's values. Fails with the login
    // error 0x80040E4D (native 18456), the database error (native 4060), or 3705 when open.
    void Open(std::string_view connectionString = {}, std::string_view userId = {},
              std::string_view password = {}, int32_t options = adConnectUnspecified);
    void Close();  // rolls back an open transaction; closed raises 3704
    int32_t State() const;

    // Runs a batch; a batch with rows answers an open Recordset (read-only),
    // otherwise a closed one. The option alone is an ExecuteOptionEnum
    // (adExecuteNoRecords); with records affected any option number is taken.
    Recordset Execute(std::string_view commandText);
    Recordset Execute(std::string_view commandText, ExecuteOptionEnum options);
    Recordset Execute(std::string_view commandText, int32_t& recordsAffected,
                      int32_t options = adOptionUnspecified);

    int32_t BeginTrans();  // answers the nesting level
    void CommitTrans();    // without a transaction: 0x8004D00E
    void RollbackTrans();

    int32_t CommandTimeout() const;  // seconds, default 30; 0 waits without end
    void CommandTimeout(int32_t seconds);
    int32_t ConnectionTimeout() const;  // default 15
    void ConnectionTimeout(int32_t seconds);
    int32_t CursorLocation() const;  // default adUseServer; recordsets are client-side anyway
    void CursorLocation(int32_t value);
    std::string DefaultDatabase() const;
    void DefaultDatabase(std::string_view database);  // while open: reconnects to that database

    ado::Errors Errors() const;

    // Not of the original object model: a mark of `table` of the connection's
    // database that moves whenever its rows may have changed (by this
    // process or another), and differs between connections. What was read of
    // the table is still what it holds while the mark stays; "*" marks every
    // table of the database at once. Closed raises 3709.
    struct ChangeMark {
        uint64_t session = 0;
        uint64_t version = 0;
        friend bool operator==(const ChangeMark&, const ChangeMark&) = default;
    };
    ChangeMark TableChangeMark(std::string_view table) const;

private:
    friend class Recordset;
    friend class Command;
    friend struct RecordsetImpl;
    friend struct CommandImpl;
    explicit Connection(std::shared_ptr<ConnectionImpl> p) : p_(std::move(p)) {}
    ConnectionImpl& impl() const;
    mutable std::shared_ptr<ConnectionImpl> p_;
};

// ---- Fields ----

// One column of a recordset's current row. A Field follows the recordset:
// after a move it reads the new current row.
class Field {
public:
    std::string Name() const;
    int32_t Type() const;         // DataTypeEnum
    int32_t DefinedSize() const;  // characters for text, bytes otherwise
    int32_t ActualSize() const;   // length of the current value (characters, or bytes)
    int32_t Attributes() const;   // FieldAttributeEnum flags
    int32_t Precision() const;
    int32_t NumericScale() const;

    // No current row raises 3021. Setting starts an edit of the current row
    // (or fills the new one); a read-only recordset raises 3251; a value that
    // cannot become the field's type raises 0x80040E21.
    vb::Variant Value() const;
    void Value(const vb::Variant& value);
    vb::Variant OriginalValue() const;  // as read from the server, before pending edits

    // Long text and images read and written in pieces. GetChunk continues
    // where the previous call on the same row stopped and answers Null at the end.
    vb::Variant GetChunk(int32_t length);
    void AppendChunk(const vb::Variant& data);  // the first call after a move replaces the value

    operator vb::Variant() const { return Value(); }
    Field& operator=(const vb::Variant& value) {
        Value(value);
        return *this;
    }
    Field& operator=(const Field& other) {  // assigns the value, as "rs!A = rs2!A" does
        Value(other.Value());
        return *this;
    }
    Field(const Field&) = default;

private:
    friend class Fields;
    friend class Recordset;
    Field(std::shared_ptr<RecordsetImpl> r, int32_t index) : r_(std::move(r)), index_(index) {}
    std::shared_ptr<RecordsetImpl> r_;
    int32_t index_ = 0;
};

class Fields {
public:
    int32_t Count() const;
    Field Item(int32_t index) const;          // 0-based; out of range raises 3265
    Field Item(std::string_view name) const;  // any letter case; unknown raises 3265
    Field operator()(int32_t index) const { return Item(index); }
    Field operator()(std::string_view name) const { return Item(name); }
    Field operator[](int32_t index) const { return Item(index); }
    Field operator[](std::string_view name) const { return Item(name); }
    bool Exists(std::string_view name) const;
    // A recordset built by the program: append fields on a closed recordset,
    // then Open() it without a source.
    void Append(std::string_view name, int32_t type, int32_t definedSize = 0,
                int32_t attributes = adFldUnspecified);

private:
    friend class Recordset;
    explicit Fields(std::shared_ptr<RecordsetImpl> r) : r_(std::move(r)) {}
    std::shared_ptr<RecordsetImpl> r_;
};

// ---- Recordset ----

class Recordset {
public:
    Recordset() = default;  // Nothing
    static Recordset New();
    bool IsNothing() const noexcept { return !p_; }
    bool Is(const Recordset& other) const noexcept { return p_ == other.p_; }

    // Opens a T-SQL text (or a table name with adCmdTable, a procedure with
    // adCmdStoredProc; unless adCmdText is given, a name alone is taken as
    // the procedure of that name if there is one, else as the table). A
    // Nothing connection takes ActiveConnection. A batch without rows leaves
    // the recordset closed. An open recordset raises 3705.
    void Open(std::string_view source, const Connection& activeConnection = Connection(),
              int32_t cursorType = adOpenUnspecified, int32_t lockType = adLockUnspecified,
              int32_t options = adCmdUnspecified);
    // Opens the rows a command answers, with its parameters.
    void Open(const Command& command, int32_t cursorType = adOpenUnspecified,
              int32_t lockType = adLockUnspecified);
    // Opens an empty recordset over the fields appended by the program.
    void Open();
    void Close();  // pending edits are discarded; closed raises 3704
    int32_t State() const;
    // Runs the source again on the same connection; disconnected raises 3709.
    void Requery(int32_t options = adOptionUnspecified);
    // The next result of the batch (a closed recordset when there is none).
    Recordset NextRecordset();

    Connection ActiveConnection() const;  // Nothing once disconnected
    // A Nothing connection disconnects the recordset; its rows stay usable
    // and pending changes are written by UpdateBatch after reconnecting.
    void ActiveConnection(const Connection& connection);
    std::string Source() const;
    void Source(std::string_view source);

    int32_t CursorLocation() const;
    void CursorLocation(int32_t value);
    int32_t CursorType() const;
    void CursorType(int32_t value);
    int32_t LockType() const;
    void LockType(int32_t value);

    int32_t RecordCount() const;  // rows seen through the filter
    bool Eof() const;
    bool Bof() const;
    // Moving past the end (or before the start) raises 3021. Moving off a row
    // with pending edits saves them first, as the original does.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int32_t numRecords, const vb::Variant& start = vb::Variant());
    int32_t AbsolutePosition() const;  // 1-based, or adPosBOF / adPosEOF
    void AbsolutePosition(int32_t position);
    vb::Variant Bookmark() const;  // stable through Sort and Filter, shared by clones
    void Bookmark(const vb::Variant& bookmark);

    // Criteria text ("CODI = 5 AND NOMB LIKE 'JUAN*'", "FECH > #01/31/2026#"),
    // a FilterGroupEnum number, or "" / 0 for none; a bad text raises 3001.
    vb::Variant Filter() const;
    void Filter(const vb::Variant& criteria);
    std::string Sort() const;  // "NOMB, CODI DESC"
    void Sort(std::string_view fields);
    // One criterion ("CODI = 5", "NOMB LIKE 'PE*'"); not found leaves the
    // recordset at EOF (forward) or BOF (backward).
    void Find(std::string_view criteria, int32_t skipRecords = 0,
              int32_t searchDirection = adSearchForward, const vb::Variant& start = vb::Variant());
    // Another cursor on the same rows: changes show in both, position, filter
    // and sort are its own.
    Recordset Clone(int32_t lockType = adLockUnspecified) const;

    ado::Fields Fields() const;
    Field operator()(std::string_view name) const;  // rs("NOMB") as rs!NOMB
    Field operator()(int32_t index) const;

    // Changes are written back to the single table the rows come from, by its
    // key, checking that the changed columns still hold what was read
    // (0x80040E38 when another user changed or deleted the row). After
    // Update of a new row the row holds what the server stored, identity and
    // defaults included. A read-only recordset raises 3251; rows from more
    // than one table or without a key raise 0x80004005.
    int32_t EditMode() const;
    void AddNew();
    void AddNew(const std::vector<std::string>& fieldNames, const std::vector<vb::Variant>& values);
    void Update();
    void Update(std::string_view fieldName, const vb::Variant& value);
    void CancelUpdate();
    void Delete(int32_t affectRecords = adAffectCurrent);
    // With adLockBatchOptimistic (or while disconnected) Update and Delete stay
    // pending until UpdateBatch writes them all in one transaction.
    void UpdateBatch(int32_t affectRecords = adAffectAll);
    void CancelBatch(int32_t affectRecords = adAffectAll);

    // Notices for a bound control: the current row moved, a row changed, or
    // the whole recordset was (re)opened, closed, filtered or sorted. A
    // listener holding a copy of this recordset keeps it alive: remove it
    // when the control lets the recordset go.
    enum class Notice { Moved, RecordChanged, RecordsetChanged };
    int32_t AddListener(std::function<void(Notice)> listener);
    void RemoveListener(int32_t id);

private:
    friend class Field;
    friend class Fields;
    friend class Connection;
    friend class Command;
    friend struct RecordsetImpl;
    explicit Recordset(std::shared_ptr<RecordsetImpl> p) : p_(std::move(p)) {}
    RecordsetImpl& impl() const;
    mutable std::shared_ptr<RecordsetImpl> p_;
};

// ---- Command and Parameter ----

class Parameter {
public:
    Parameter() = default;  // Nothing
    static Parameter New();
    bool IsNothing() const noexcept { return !p_; }

    std::string Name() const;
    void Name(std::string_view name);
    int32_t Type() const;  // DataTypeEnum
    void Type(int32_t type);
    int32_t Direction() const;  // ParameterDirectionEnum
    void Direction(int32_t direction);
    int32_t Size() const;
    void Size(int32_t size);
    int32_t Precision() const;
    void Precision(int32_t precision);
    int32_t NumericScale() const;
    void NumericScale(int32_t scale);
    vb::Variant Value() const;  // outputs and the return value are filled by Execute
    void Value(const vb::Variant& value);

    operator vb::Variant() const { return Value(); }

private:
    friend class Command;
    friend class Parameters;
    friend struct CommandImpl;
    explicit Parameter(std::shared_ptr<ParameterImpl> p) : p_(std::move(p)) {}
    ParameterImpl& impl() const;
    mutable std::shared_ptr<ParameterImpl> p_;
};

class Parameters {
public:
    int32_t Count() const;
    Parameter Item(int32_t index) const;          // 0-based; out of range raises 3265
    Parameter Item(std::string_view name) const;  // "@Codigo" or "Codigo", any letter case
    Parameter operator()(int32_t index) const { return Item(index); }
    Parameter operator()(std::string_view name) const { return Item(name); }
    void Append(const Parameter& parameter);
    void Delete(int32_t index);
    void Delete(std::string_view name);

private:
    friend class Command;
    explicit Parameters(std::shared_ptr<CommandImpl> c) : c_(std::move(c)) {}
    std::shared_ptr<CommandImpl> c_;
};

class Command {
public:
    Command() = default;  // Nothing
    static Command New();
    bool IsNothing() const noexcept { return !p_; }
    bool Is(const Command& other) const noexcept { return p_ == other.p_; }

    Connection ActiveConnection() const;
    void ActiveConnection(const Connection& connection);  // Nothing detaches
    std::string CommandText() const;
    void CommandText(std::string_view text);
    int32_t CommandType() const;  // default adCmdText
    void CommandType(int32_t type);
    int32_t CommandTimeout() const;  // default 30
    void CommandTimeout(int32_t seconds);
    bool Prepared() const;  // statements are always cached by text; kept for callers
    void Prepared(bool value);

    Parameter CreateParameter(std::string_view name = {}, int32_t type = adEmpty,
                              int32_t direction = adParamInput, int32_t size = 0,
                              const vb::Variant& value = vb::Variant()) const;
    ado::Parameters Parameters() const;
    Parameter operator()(std::string_view name) const;  // cmd("@Codigo")
    Parameter operator()(int32_t index) const;

    // Text commands bind their parameters in order to the `?` markers; stored
    // procedures get them by position (the return value excluded) and write
    // outputs and the return value back. No connection raises 3709.
    Recordset Execute();
    Recordset Execute(ExecuteOptionEnum options);
    Recordset Execute(int32_t& recordsAffected, int32_t options = adOptionUnspecified);

private:
    friend class Recordset;
    friend struct RecordsetImpl;
    explicit Command(std::shared_ptr<CommandImpl> p) : p_(std::move(p)) {}
    CommandImpl& impl() const;
    mutable std::shared_ptr<CommandImpl> p_;
};

// The parts of a connection string the engine needs, as the provider reads
// them (keys in any letter case; "User ID"/"UID", "Password"/"PWD",
// "Initial Catalog"/"Database", "Data Source"/"Server", "Connect Timeout").
struct ConnectionStringParts {
    std::string provider;
    std::string userId;
    std::string password;
    std::string initialCatalog;
    std::string dataSource;
    int32_t connectTimeout = -1;  // -1 when not given
};
ConnectionStringParts ParseConnectionString(std::string_view text);

}  // namespace ado
