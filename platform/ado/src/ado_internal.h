#pragma once
// What the object model's own files share: the state behind each handle.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

#include "ado/ado.h"
#include "engine/engine.h"

namespace ado {

[[noreturn]] void Fail(int32_t number, std::string_view source);
[[noreturn]] void FailText(int32_t number, std::string text, std::string_view source);

// Provider numbers raised by the object model on write-back.
constexpr int32_t kRowNotFound = static_cast<int32_t>(0x80040E38u);
constexpr int32_t kMultipleStep = static_cast<int32_t>(0x80040E21u);
constexpr int32_t kNoTransaction = static_cast<int32_t>(0x8004D00Eu);

struct ConnectionImpl {
    std::string connectionString;
    int32_t commandTimeout = 30;
    int32_t connectionTimeout = 15;
    int32_t cursorLocation = adUseServer;
    std::string defaultDatabase;
    engine::ConnectOptions options;
    std::unique_ptr<engine::Session> session;
    std::vector<Error> errors;
    int32_t sessionTimeout = -1;  // what the session was last told
    void Timeout(int32_t seconds);

    bool IsOpen() const { return session != nullptr; }
    engine::Session& Db(std::string_view source);  // closed raises 3709
    // Every server call goes through here: server errors fill Errors and are
    // thrown on; messages of a successful call are put in Errors.
    engine::BatchResult Run(std::string_view batch, const std::vector<engine::Parameter>& params,
                            int32_t timeout);
    engine::BatchResult Call(std::string_view name, std::vector<engine::Parameter>& params,
                             int32_t timeout);
    void TakeError(const vb::Error& e);
    void TakeMessages(const std::vector<engine::ServerMessage>& messages);
};

struct ParameterImpl {
    std::string name;
    int32_t type = adEmpty;
    int32_t direction = adParamInput;
    int32_t size = 0;
    int32_t precision = 0;
    int32_t scale = 0;
    vb::Variant value;
};

struct CommandImpl {
    std::shared_ptr<ConnectionImpl> conn;
    std::string text;
    int32_t type = adCmdUnknown;
    int32_t timeout = 30;
    bool prepared = false;
    std::vector<std::shared_ptr<ParameterImpl>> params;

    engine::BatchResult Run();
    int32_t FindParam(std::string_view name) const;  // -1 when absent
};

struct Row {
    std::vector<vb::Variant> values;
    // As the server holds it. Most rows read are never changed: no copy is
    // kept until the first change (Keep), and Original is the values till then.
    std::vector<vb::Variant> original;
    bool kept = false;
    const std::vector<vb::Variant>& Original() const { return kept ? original : values; }
    void Keep() {
        if (!kept) original = values;
        kept = true;
    }
    void Settle() {  // the values are now what the server holds
        original.clear();
        kept = false;
    }
    std::vector<bool> changed;          // columns changed since read
    enum class St { Clean, Modified, New, Deleted };
    St st = St::Clean;
    bool gone = false;  // no longer part of the recordset
};

// The rows a recordset and its clones share.
struct RowStore {
    std::vector<engine::ColumnInfo> columns;
    std::vector<Row> rows;
    uint64_t version = 0;  // bumped when rows come or go
};

struct NameIndex;  // recordset.cpp

struct RecordsetImpl : std::enable_shared_from_this<RecordsetImpl> {
    int32_t cursorLocation = adUseServer;
    int32_t cursorType = adOpenForwardOnly;
    int32_t lockType = adLockReadOnly;
    bool lockTypeSet = false;
    std::string source;
    int32_t options = adCmdUnspecified;
    std::shared_ptr<ConnectionImpl> conn;
    std::shared_ptr<CommandImpl> command;  // when opened on a command
    bool open = false;

    std::shared_ptr<RowStore> store;
    std::vector<size_t> view;  // indices into store->rows, filtered and sorted
    uint64_t viewVersion = 0;
    int64_t pos = -1;  // index into view; -1 before the first, view.size() past the last
    vb::Variant filter;
    std::string sort;
    std::vector<engine::ColumnInfo> appended;  // fields of a recordset built by the program
    std::vector<engine::RowSet> moreResults;
    int32_t lastAffected = -1;
    bool onDeleted = false;      // the current row was just deleted
    int64_t rowBeforeAdd = -1;   // store index current before AddNew
    std::optional<std::vector<engine::ColumnInfo>> tableInfo;  // the write-back table, described once

    int32_t editMode = adEditNone;
    std::vector<vb::Variant> beforeEdit;  // to undo an edit
    Row::St beforeState = Row::St::Clean;
    std::vector<bool> beforeChanged;

    int32_t chunkField = -1;  // GetChunk position
    size_t chunkOffset = 0;
    int32_t appendField = -1;  // AppendChunk in progress

    std::vector<std::pair<int32_t, std::function<void(Recordset::Notice)>>> listeners;
    int32_t nextListener = 1;

    // helpers
    void RequireOpen() const;
    void Sync();  // rebuild the view after a clone added or removed rows
    bool HasCurrent() const;
    Row& Current();  // no current row raises 3021
    size_t CurrentIndex();
    void Rebuild(std::optional<size_t> keepRow = {});
    void Notify(Recordset::Notice n);
    void Load(engine::RowSet rows);
    void Execute(const std::shared_ptr<ConnectionImpl>& c);
    bool Updatable() const;
    void RequireUpdatable() const;
    void BeginEdit();
    void SaveEdit();       // Update
    void FinishMove();     // a pending edit is saved before moving
    void WriteRow(Row& row);
    void MoveTo(int64_t newPos);
    void Reset();
    int32_t ColumnIndex(std::string_view name) const;  // -1 when absent
    // ColumnIndex's index of folded names, shared by every recordset of the
    // same columns and looked up again when the columns it was made of change.
    mutable std::shared_ptr<const NameIndex> nameIndex;
    mutable const void* nameIndexOf = nullptr;
    mutable size_t nameIndexSize = 0;
    bool BatchMode() const { return lockType == adLockBatchOptimistic || !conn; }
};

// Values as the client cursor compares them: Null first, text without regard
// to letter case or trailing blanks, numbers and dates by value.
int CompareValues(const vb::Variant& a, const vb::Variant& b);
vb::Variant ConvertForColumn(const engine::ColumnInfo& col, const vb::Variant& v);

// Criteria of Filter and Find.
struct Criteria {
    enum class Kind { And, Or, Cmp } kind = Kind::Cmp;
    std::shared_ptr<Criteria> left, right;
    std::string field;
    std::string op;  // = <> < > <= >= LIKE
    vb::Variant value;
};
std::shared_ptr<Criteria> ParseCriteria(std::string_view text, bool single);
bool Matches(const Criteria& c, const RecordsetImpl& rs, const Row& row);

engine::DataType ToEngineType(int32_t adoType);
bool BareName(std::string_view text);  // a table or procedure name alone
int32_t FixedSize(int32_t adoType);

}  // namespace ado
