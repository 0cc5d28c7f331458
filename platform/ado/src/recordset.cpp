#include "ado/ado.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "ado_internal.h"
#include "vb/strings.h"

namespace ado {

namespace {

constexpr const char* kSrc = "ADODB.Recordset";

// Names fold ASCII letters only, as the "C" locale's toupper does, without
// its call per character: field lookups by name are the hottest path of
// every record load.
inline unsigned char Fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

std::string Bracket(std::string_view name) {
    std::string r = "[";
    for (char c : name) {
        r += c;
        if (c == ']') r += ']';
    }
    return r + "]";
}

std::string ProcName(std::string_view text) {
    // "[dbo].[pa_X]", "dbo.pa_X" and "pa_X" name the same procedure.
    std::string s;
    for (char c : text)
        if (c != '[' && c != ']') s += c;
    s = vb::Trim(s);
    if (s.size() > 4 && SameName(s.substr(0, 4), "dbo.")) s = s.substr(4);
    return s;
}

struct SortKey {
    int column;
    bool descending;
};

std::vector<SortKey> ParseSort(const RecordsetImpl& rs, std::string_view text) {
    std::vector<SortKey> keys;
    for (auto& part : vb::Split(text, ",")) {
        auto words = vb::Split(vb::Trim(part), " ");
        std::vector<std::string> w;
        for (auto& x : words)
            if (!x.empty()) w.push_back(x);
        if (w.empty()) continue;
        std::string name = w[0];
        if (name.size() > 1 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
        int idx = rs.ColumnIndex(name);
        if (idx < 0 || w.size() > 2) Fail(adErrItemNotFound, kSrc);
        bool desc = false;
        if (w.size() == 2) {
            if (SameName(w[1], "DESC")) desc = true;
            else if (!SameName(w[1], "ASC")) Fail(adErrInvalidArgument, kSrc);
        }
        keys.push_back({idx, desc});
    }
    return keys;
}

}  // namespace

// A source of one name alone ("CO_CFG", "[dbo].[TPRVECO]") is a table or a
// procedure, as the provider guesses when the caller does not say which.
bool BareName(std::string_view text) {
    // blanks cut without a copy: every statement sent as text passes here
    std::string_view t = text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.empty()) return false;
    for (char c : t)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '[' || c == ']' ||
              c == '#' || static_cast<unsigned char>(c) >= 0x80))
            return false;
    static const char* statements[] = {"COMMIT", "ROLLBACK", "BEGIN", "RETURN", "PRINT", "CHECKPOINT", "SELECT"};
    for (const char* k : statements)
        if (SameName(t, k)) return false;
    return !std::isdigit(static_cast<unsigned char>(t[0]));
}

// ---- RecordsetImpl ----

// The folded names of one set of columns and where each first appears. The
// same wide row (a settings table of hundreds of columns) is opened again
// and again: its index is built once per process and shared, found by the
// names themselves.
struct NameIndex {
    std::string folded;  // every name folded, each followed by '\0': the set it was made of
    std::unordered_map<std::string, int32_t> at;
};

namespace {

std::string FoldedNames(const std::vector<engine::ColumnInfo>& cols) {
    std::string k;
    size_t n = 0;
    for (const auto& c : cols) n += c.name.size() + 1;
    k.reserve(n);
    for (const auto& c : cols) {
        for (char ch : c.name) k += static_cast<char>(Fold(ch));
        k += '\0';
    }
    return k;
}

std::shared_ptr<const NameIndex> SharedNameIndex(const std::vector<engine::ColumnInfo>& cols) {
    // Few distinct wide column sets exist; the bound only keeps a program that
    // builds many by hand from growing without end.
    static std::mutex m;
    static std::unordered_map<std::string, std::shared_ptr<const NameIndex>> known;
    std::string folded = FoldedNames(cols);
    std::lock_guard<std::mutex> g(m);
    if (auto it = known.find(folded); it != known.end()) return it->second;
    auto ix = std::make_shared<NameIndex>();
    size_t from = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const size_t end = folded.find('\0', from);
        ix->at.emplace(folded.substr(from, end - from), static_cast<int32_t>(i));
        from = end + 1;
    }
    ix->folded = folded;
    if (known.size() >= 256) known.clear();
    known.emplace(std::move(folded), ix);
    return ix;
}

}  // namespace

int32_t RecordsetImpl::ColumnIndex(std::string_view name) const {
    const auto& cols = store ? store->columns : appended;
    // A wide row is read field by field: its names are indexed, the first of
    // equal names winning.
    if (cols.size() < 16) {
        for (size_t i = 0; i < cols.size(); ++i)
            if (SameName(cols[i].name, name)) return static_cast<int32_t>(i);
        return -1;
    }
    if (!nameIndex || nameIndexOf != &cols || nameIndexSize != cols.size()) {
        nameIndex = SharedNameIndex(cols);
        nameIndexOf = &cols;
        nameIndexSize = cols.size();
    }
    char buf[64];
    std::string k;
    if (name.size() <= sizeof buf) {
        for (size_t j = 0; j < name.size(); ++j) buf[j] = static_cast<char>(Fold(name[j]));
        k.assign(buf, name.size());
    } else {
        k.resize(name.size());
        for (size_t j = 0; j < k.size(); ++j) k[j] = static_cast<char>(Fold(name[j]));
    }
    const auto it = nameIndex->at.find(k);
    // Another set of columns may sit where the indexed one was: a hit is
    // checked and a miss looked for the long way, which renews the index.
    if (it != nameIndex->at.end() && static_cast<size_t>(it->second) < cols.size() &&
        SameName(cols[static_cast<size_t>(it->second)].name, name))
        return it->second;
    for (size_t i = 0; i < cols.size(); ++i)
        if (SameName(cols[i].name, name)) {
            nameIndexOf = nullptr;
            return static_cast<int32_t>(i);
        }
    return -1;
}

void RecordsetImpl::RequireOpen() const {
    if (!open) Fail(adErrObjectClosed, kSrc);
}

void RecordsetImpl::Notify(Recordset::Notice n) {
    auto copy = listeners;
    for (auto& [id, fn] : copy) fn(n);
}

void RecordsetImpl::Rebuild(std::optional<size_t> keepRow) {
    view.clear();
    std::shared_ptr<Criteria> crit;
    bool pendingOnly = false;
    if (filter.Type() == vb::VarType::String && !vb::Trim(filter.StringRef()).empty())
        crit = ParseCriteria(filter.StringRef(), false);
    else if (filter.IsNumericType() && filter.ToLong() == adFilterPendingRecords)
        pendingOnly = true;
    for (size_t i = 0; i < store->rows.size(); ++i) {
        const Row& r = store->rows[i];
        if (r.gone || r.st == Row::St::Deleted) continue;
        if (pendingOnly && r.st == Row::St::Clean) continue;
        if (crit && !Matches(*crit, *this, r)) continue;
        view.push_back(i);
    }
    if (!sort.empty()) {
        auto keys = ParseSort(*this, sort);
        std::stable_sort(view.begin(), view.end(), [&](size_t a, size_t b) {
            for (auto& k : keys) {
                int c = CompareValues(store->rows[a].values[k.column], store->rows[b].values[k.column]);
                if (c != 0) return k.descending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    viewVersion = store->version;
    onDeleted = false;
    pos = 0;
    if (keepRow) {
        auto it = std::find(view.begin(), view.end(), *keepRow);
        if (it != view.end()) pos = it - view.begin();
    }
}

void RecordsetImpl::Sync() {
    if (open && store && store->version != viewVersion) {
        std::optional<size_t> keep;
        if (pos >= 0 && pos < static_cast<int64_t>(view.size())) keep = view[static_cast<size_t>(pos)];
        Rebuild(keep);
    }
}

bool RecordsetImpl::HasCurrent() const {
    return open && !onDeleted && pos >= 0 && pos < static_cast<int64_t>(view.size()) &&
           !store->rows[view[static_cast<size_t>(pos)]].gone;
}

size_t RecordsetImpl::CurrentIndex() {
    RequireOpen();
    Sync();
    if (!HasCurrent()) Fail(adErrNoCurrentRecord, kSrc);
    return view[static_cast<size_t>(pos)];
}

Row& RecordsetImpl::Current() { return store->rows[CurrentIndex()]; }

void RecordsetImpl::Reset() {
    open = false;
    store.reset();
    view.clear();
    pos = -1;
    editMode = adEditNone;
    onDeleted = false;
    moreResults.clear();
    tableInfo.reset();
    chunkField = appendField = -1;
}

void RecordsetImpl::Load(engine::RowSet rs) {
    auto s = std::make_shared<RowStore>();
    s->columns = std::move(rs.columns);
    s->rows.reserve(rs.rows.size());
    size_t n = s->columns.size();
    for (auto& values : rs.rows) {
        Row r;
        values.resize(n);
        r.values = std::move(values);
        r.changed.assign(n, false);
        s->rows.push_back(std::move(r));
    }
    store = std::move(s);
    open = true;
    editMode = adEditNone;
    tableInfo.reset();
    chunkField = appendField = -1;
    if (cursorLocation == adUseClient || (conn && conn->cursorLocation == adUseClient)) cursorType = adOpenStatic;
    Rebuild();
}

void RecordsetImpl::Execute(const std::shared_ptr<ConnectionImpl>& c) {
    engine::BatchResult r;
    if (command) {
        r = command->Run();
    } else {
        if (!c) Fail(adErrInvalidConnection, kSrc);
        c->Db(kSrc);
        int32_t t = c->commandTimeout;
        int32_t kind = options;
        if ((kind == adCmdUnknown || kind == adCmdUnspecified) && BareName(source))
            kind = engine::ProcedureExists(ProcName(source)) ? adCmdStoredProc : adCmdTable;
        if (kind == adCmdStoredProc) {
            std::vector<engine::Parameter> none;
            r = c->Call(ProcName(source), none, t);
        } else if (kind == adCmdTable || kind == adCmdTableDirect) {
            r = c->Run("SELECT * FROM " + source, {}, t);
        } else {
            r = c->Run(source, {}, t);
        }
    }
    conn = command ? command->conn : c;
    lastAffected = static_cast<int32_t>(r.recordsAffected);
    Reset();
    if (r.rowsets.empty()) return;
    for (size_t i = 1; i < r.rowsets.size(); ++i) moreResults.push_back(std::move(r.rowsets[i]));
    Load(std::move(r.rowsets[0]));
}

bool RecordsetImpl::Updatable() const { return open && lockType != adLockReadOnly; }

void RecordsetImpl::RequireUpdatable() const {
    RequireOpen();
    if (!Updatable()) Fail(adErrFeatureNotAvailable, kSrc);
}

void RecordsetImpl::BeginEdit() {
    Row& r = Current();
    if (editMode != adEditNone) return;
    beforeEdit = r.values;
    beforeState = r.st;
    beforeChanged = r.changed;
    editMode = adEditInProgress;
}

void RecordsetImpl::SaveEdit() {
    if (editMode == adEditNone) return;
    Row& r = Current();
    bool any = r.st == Row::St::New || std::find(r.changed.begin(), r.changed.end(), true) != r.changed.end();
    if (!any) {
        editMode = adEditNone;
        return;
    }
    if (BatchMode()) {
        if (r.st == Row::St::Clean) r.st = Row::St::Modified;
    } else {
        Row copy = r;
        if (copy.st == Row::St::Clean) copy.st = Row::St::Modified;
        WriteRow(copy);
        r = std::move(copy);
    }
    editMode = adEditNone;
    appendField = -1;
    Notify(Recordset::Notice::RecordChanged);
}

void RecordsetImpl::FinishMove() {
    RequireOpen();
    Sync();
    if (editMode != adEditNone) SaveEdit();
    chunkField = appendField = -1;
}

void RecordsetImpl::MoveTo(int64_t newPos) {
    int64_t n = static_cast<int64_t>(view.size());
    pos = std::clamp<int64_t>(newPos, -1, n);
    onDeleted = false;
    Notify(Recordset::Notice::Moved);
}

// Writes one changed row to its table; on success the row is clean and, for a
// new row, holds what the server stored.
void RecordsetImpl::WriteRow(Row& row) {
    if (!conn) Fail(adErrInvalidConnection, kSrc);
    auto& db = conn->Db(kSrc);
    const auto& cols = store->columns;

    // The table written to: the one the columns come from.
    std::string table, database;
    bool several = false;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].baseTable.empty()) continue;
        if (table.empty()) {
            table = cols[i].baseTable;
            database = cols[i].baseDatabase;
        } else if (!SameName(table, cols[i].baseTable) || !SameName(database, cols[i].baseDatabase)) {
            several = true;
        }
    }
    if (several) {
        // Rows of a join can still be written when every change falls in one table.
        table.clear();
        for (size_t i = 0; i < cols.size(); ++i) {
            if (!row.changed[i] || cols[i].baseTable.empty()) continue;
            if (table.empty()) {
                table = cols[i].baseTable;
                database = cols[i].baseDatabase;
            } else if (!SameName(table, cols[i].baseTable) || !SameName(database, cols[i].baseDatabase)) {
                table.clear();
                break;
            }
        }
    }
    if (table.empty())
        FailText(vb::err::AdoGeneric, "Insufficient base table information for updating or refreshing.", kSrc);
    std::string qualified = database.empty() ? table : database + ".dbo." + table;
    std::string target = database.empty() ? Bracket(table) : Bracket(database) + ".dbo." + Bracket(table);
    std::vector<size_t> mine;
    for (size_t i = 0; i < cols.size(); ++i)
        if (SameName(cols[i].baseTable, table) && SameName(cols[i].baseDatabase, database)) mine.push_back(i);
    auto base = [&](size_t i) { return Bracket(cols[i].baseColumn.empty() ? cols[i].name : cols[i].baseColumn); };
    auto param = [&](size_t i, const vb::Variant& v) {
        engine::Parameter p;
        p.type = cols[i].type;
        p.size = cols[i].definedSize;
        p.value = v;
        return p;
    };
    if (!tableInfo) tableInfo = db.DescribeTable(qualified);
    // a table has one column of a name: it is a key column when it is among
    // the table's few key columns (a wide row is written with every change)
    std::vector<const std::string*> keyNames;
    for (auto& t : *tableInfo)
        if (t.isKey) keyNames.push_back(&t.name);
    auto describedKey = [&](const std::string& col) {
        for (const std::string* k : keyNames)
            if (SameName(*k, col)) return true;
        return false;
    };
    bool tableHasKey = std::any_of(tableInfo->begin(), tableInfo->end(), [](auto& t) { return t.isKey; });
    std::vector<size_t> keys;
    for (size_t i : mine)
        if (cols[i].isKey || describedKey(cols[i].baseColumn.empty() ? cols[i].name : cols[i].baseColumn))
            keys.push_back(i);
    auto isLong = [&](size_t i) {
        int32_t t = static_cast<int32_t>(cols[i].type);
        return t == adLongVarBinary || t == adLongVarChar || t == adLongVarWChar || t == adVarBinary ||
               t == adBinary;
    };

    // WHERE for an existing row: its key as read, and the changed columns as
    // read, so that a row another user changed meanwhile is not overwritten.
    auto where = [&](std::string& sql, std::vector<engine::Parameter>& ps, bool changedToo) {
        std::vector<size_t> w;
        if (!keys.empty()) {
            w = keys;
            if (changedToo)
                for (size_t i : mine)
                    if (row.changed[i] && !isLong(i) && std::find(keys.begin(), keys.end(), i) == keys.end())
                        w.push_back(i);
        } else {
            if (tableHasKey)
                FailText(vb::err::AdoGeneric, "Insufficient key column information for updating or refreshing.",
                         kSrc);
            for (size_t i : mine)
                if (!isLong(i)) w.push_back(i);
        }
        if (w.empty())
            FailText(vb::err::AdoGeneric, "Insufficient key column information for updating or refreshing.", kSrc);
        std::string cond = " WHERE ";
        std::vector<engine::Parameter> cps;
        for (size_t k = 0; k < w.size(); ++k) {
            if (k) cond += " AND ";
            const vb::Variant& o = row.Original()[w[k]];
            if (o.IsNull() || o.IsEmpty()) {
                cond += base(w[k]) + " IS NULL";
            } else {
                cond += base(w[k]) + " = ?";
                cps.push_back(param(w[k], o));
            }
        }
        if (keys.empty()) {
            // Without a key the row is found by all its values: more than one
            // match would change rows the user never saw.
            auto r = conn->Run("SELECT COUNT(*) FROM " + target + cond, cps, conn->commandTimeout);
            if (!r.rowsets.empty() && !r.rowsets[0].rows.empty() && r.rowsets[0].rows[0][0].ToLong() > 1)
                FailText(vb::err::AdoGeneric, "Insufficient key column information for updating or refreshing.",
                         kSrc);
        }
        sql += cond;
        ps.insert(ps.end(), cps.begin(), cps.end());
    };

    if (row.st == Row::St::Deleted) {
        std::string sql = "DELETE FROM " + target;
        std::vector<engine::Parameter> ps;
        where(sql, ps, false);
        auto r = conn->Run(sql, ps, conn->commandTimeout);
        if (r.recordsAffected == 0) Fail(kRowNotFound, kSrc);
        row.gone = true;
        return;
    }
    if (row.st == Row::St::New) {
        std::string names, marks;
        std::vector<engine::Parameter> ps;
        for (size_t i : mine) {
            if (!row.changed[i]) continue;
            if (!names.empty()) {
                names += ", ";
                marks += ", ";
            }
            names += base(i);
            marks += "?";
            ps.push_back(param(i, row.values[i]));
        }
        std::string sql = names.empty() ? "INSERT INTO " + target + " DEFAULT VALUES"
                                        : "INSERT INTO " + target + " (" + names + ") VALUES (" + marks + ")";
        conn->Run(sql, ps, conn->commandTimeout);

        // Read the row back as stored: by its identity, else by its key.
        std::string identity;
        for (auto& t : *tableInfo)
            if (t.isIdentity) identity = t.name;
        std::string sel;
        std::vector<engine::Parameter> sp;
        if (!identity.empty()) {
            sel = " WHERE " + Bracket(identity) + " = ?";
            engine::Parameter p;
            p.type = engine::DataType::Integer;
            p.value = db.LastIdentity();
            sp.push_back(p);
        } else if (tableHasKey) {
            for (auto& t : *tableInfo) {
                if (!t.isKey) continue;
                size_t found = cols.size();
                for (size_t i : mine)
                    if (SameName(cols[i].baseColumn.empty() ? cols[i].name : cols[i].baseColumn, t.name)) found = i;
                if (found == cols.size() || row.values[found].IsNull()) {
                    sel.clear();
                    break;
                }
                sel += sel.empty() ? " WHERE " : " AND ";
                sel += Bracket(t.name) + " = ?";
                sp.push_back(param(found, row.values[found]));
            }
        }
        if (!sel.empty()) {
            std::string list;
            for (size_t i : mine) list += (list.empty() ? "" : ", ") + base(i);
            auto r = conn->Run("SELECT " + list + " FROM " + target + sel, sp, conn->commandTimeout);
            if (!r.rowsets.empty() && r.rowsets[0].rows.size() == 1) {
                auto& got = r.rowsets[0].rows[0];
                for (size_t k = 0; k < mine.size() && k < got.size(); ++k) row.values[mine[k]] = got[k];
            }
        }
    } else {
        std::string sql = "UPDATE " + target + " SET ";
        std::vector<engine::Parameter> ps;
        bool first = true;
        for (size_t i : mine) {
            if (!row.changed[i]) continue;
            if (!first) sql += ", ";
            first = false;
            sql += base(i) + " = ?";
            ps.push_back(param(i, row.values[i]));
        }
        if (!first) {
            where(sql, ps, true);
            auto r = conn->Run(sql, ps, conn->commandTimeout);
            if (r.recordsAffected == 0) Fail(kRowNotFound, kSrc);
        }
    }
    row.Settle();
    std::fill(row.changed.begin(), row.changed.end(), false);
    row.st = Row::St::Clean;
}

// ---- Recordset ----

Recordset Recordset::New() { return Recordset(std::make_shared<RecordsetImpl>()); }

RecordsetImpl& Recordset::impl() const {
    if (!p_) p_ = std::make_shared<RecordsetImpl>();
    return *p_;
}

void Recordset::Open(std::string_view source, const Connection& activeConnection, int32_t cursorType,
                     int32_t lockType, int32_t options) {
    auto& r = impl();
    if (r.open) Fail(adErrObjectOpen, kSrc);
    std::shared_ptr<ConnectionImpl> c = activeConnection.IsNothing() ? r.conn : activeConnection.p_;
    if (!c || !c->IsOpen()) Fail(adErrInvalidConnection, kSrc);
    if (cursorType != adOpenUnspecified) r.cursorType = cursorType;
    if (lockType != adLockUnspecified) {
        r.lockType = lockType;
        r.lockTypeSet = true;
    }
    if (!source.empty()) r.source = std::string(source);
    if (r.source.empty()) Fail(adErrInvalidArgument, kSrc);
    r.options = options == adCmdUnspecified ? adCmdUnknown : options;
    r.command.reset();
    r.Execute(c);
    r.Notify(Notice::RecordsetChanged);
}

void Recordset::Open(const Command& command, int32_t cursorType, int32_t lockType) {
    auto& r = impl();
    if (r.open) Fail(adErrObjectOpen, kSrc);
    if (command.IsNothing()) Fail(adErrInvalidArgument, kSrc);
    if (cursorType != adOpenUnspecified) r.cursorType = cursorType;
    if (lockType != adLockUnspecified) {
        r.lockType = lockType;
        r.lockTypeSet = true;
    }
    r.command = command.p_;
    r.source = command.p_->text;
    r.options = command.p_->type;
    r.Execute(command.p_->conn);
    r.Notify(Notice::RecordsetChanged);
}

void Recordset::Open() {
    auto& r = impl();
    if (r.open) Fail(adErrObjectOpen, kSrc);
    if (r.appended.empty()) Fail(adErrInvalidConnection, kSrc);
    engine::RowSet rows;
    rows.columns = r.appended;
    r.conn.reset();
    r.command.reset();
    // A recordset built by the program exists to be filled.
    if (!r.lockTypeSet) r.lockType = adLockBatchOptimistic;
    r.cursorLocation = adUseClient;
    r.Load(std::move(rows));
    r.cursorType = adOpenStatic;
    r.Notify(Notice::RecordsetChanged);
}

void Recordset::Close() {
    auto& r = impl();
    r.RequireOpen();
    r.Reset();
    r.Notify(Notice::RecordsetChanged);
}

int32_t Recordset::State() const { return impl().open ? adStateOpen : adStateClosed; }

void Recordset::Requery(int32_t) {
    auto& r = impl();
    r.RequireOpen();
    if (r.command ? !r.command->conn : !r.conn) Fail(adErrInvalidConnection, kSrc);
    r.editMode = adEditNone;
    auto c = r.conn;
    r.Execute(c);
    r.Notify(Notice::RecordsetChanged);
}

Recordset Recordset::NextRecordset() {
    auto& r = impl();
    r.RequireOpen();
    if (r.moreResults.empty()) return Recordset();
    auto n = std::make_shared<RecordsetImpl>();
    n->conn = r.conn;
    n->cursorLocation = r.cursorLocation;
    n->lockType = r.lockType;
    n->source = r.source;
    n->options = r.options;
    auto rows = std::move(r.moreResults.front());
    r.moreResults.erase(r.moreResults.begin());
    n->moreResults = std::move(r.moreResults);
    r.moreResults.clear();
    n->Load(std::move(rows));
    return Recordset(n);
}

Connection Recordset::ActiveConnection() const {
    auto& r = impl();
    return r.conn ? Connection(r.conn) : Connection();
}

void Recordset::ActiveConnection(const Connection& connection) {
    auto& r = impl();
    if (r.command && r.open) Fail(adErrIllegalOperation, kSrc);
    r.conn = connection.IsNothing() ? nullptr : (connection.impl(), connection.p_);
}

std::string Recordset::Source() const { return impl().source; }
void Recordset::Source(std::string_view source) {
    auto& r = impl();
    if (r.open) Fail(adErrObjectOpen, kSrc);
    r.source = std::string(source);
}

int32_t Recordset::CursorLocation() const { return impl().cursorLocation; }
void Recordset::CursorLocation(int32_t value) {
    auto& r = impl();
    if (r.open) Fail(adErrObjectOpen, kSrc);
    r.cursorLocation = value;
}
int32_t Recordset::CursorType() const { return impl().cursorType; }
void Recordset::CursorType(int32_t value) {
    auto& r = impl();
    if (r.open) Fail(adErrObjectOpen, kSrc);
    r.cursorType = value;
}
int32_t Recordset::LockType() const { return impl().lockType; }
void Recordset::LockType(int32_t value) {
    auto& r = impl();
    if (r.open) Fail(adErrObjectOpen, kSrc);
    r.lockType = value;
    r.lockTypeSet = true;
}

int32_t Recordset::RecordCount() const {
    auto& r = impl();
    r.RequireOpen();
    r.Sync();
    return static_cast<int32_t>(r.view.size());
}

bool Recordset::Eof() const {
    auto& r = impl();
    r.RequireOpen();
    r.Sync();
    return r.view.empty() || r.pos >= static_cast<int64_t>(r.view.size());
}

bool Recordset::Bof() const {
    auto& r = impl();
    r.RequireOpen();
    r.Sync();
    return r.view.empty() || r.pos < 0;
}

void Recordset::MoveFirst() {
    auto& r = impl();
    r.FinishMove();
    if (r.view.empty()) Fail(adErrNoCurrentRecord, kSrc);
    r.MoveTo(0);
}

void Recordset::MoveLast() {
    auto& r = impl();
    r.FinishMove();
    if (r.view.empty()) Fail(adErrNoCurrentRecord, kSrc);
    r.MoveTo(static_cast<int64_t>(r.view.size()) - 1);
}

void Recordset::MoveNext() {
    auto& r = impl();
    r.FinishMove();
    if (r.onDeleted) {
        // The deleted row's successor already stands at its position.
        r.MoveTo(r.pos);
        return;
    }
    if (r.view.empty() || r.pos >= static_cast<int64_t>(r.view.size())) Fail(adErrNoCurrentRecord, kSrc);
    r.MoveTo(r.pos + 1);
}

void Recordset::MovePrevious() {
    auto& r = impl();
    r.FinishMove();
    if (r.view.empty() || r.pos < 0) Fail(adErrNoCurrentRecord, kSrc);
    r.MoveTo(r.pos - 1);
}

void Recordset::Move(int32_t numRecords, const vb::Variant& start) {
    auto& r = impl();
    r.FinishMove();
    int64_t from = r.pos;
    if (!start.IsEmpty() && !start.IsNull()) {
        Bookmark(start);
        from = r.pos;
    } else if (r.onDeleted && numRecords > 0) {
        from = r.pos - 1;
    }
    if (numRecords == 0) {
        if (!r.HasCurrent()) Fail(adErrNoCurrentRecord, kSrc);
        return;
    }
    int64_t n = static_cast<int64_t>(r.view.size());
    if ((numRecords > 0 && from >= n) || (numRecords < 0 && from < 0) || n == 0) Fail(adErrNoCurrentRecord, kSrc);
    r.MoveTo(from + numRecords);
}

int32_t Recordset::AbsolutePosition() const {
    auto& r = impl();
    r.RequireOpen();
    r.Sync();
    if (r.view.empty() || r.pos < 0) return adPosBOF;
    if (r.pos >= static_cast<int64_t>(r.view.size())) return adPosEOF;
    return static_cast<int32_t>(r.pos + 1);
}

void Recordset::AbsolutePosition(int32_t position) {
    auto& r = impl();
    r.FinishMove();
    if (position < 1 || position > static_cast<int32_t>(r.view.size())) Fail(adErrInvalidArgument, kSrc);
    r.MoveTo(position - 1);
}

vb::Variant Recordset::Bookmark() const {
    auto& r = impl();
    size_t i = r.CurrentIndex();
    return vb::Variant(static_cast<double>(i + 1));
}

void Recordset::Bookmark(const vb::Variant& bookmark) {
    auto& r = impl();
    r.FinishMove();
    double b = 0;
    try {
        b = bookmark.ToDouble();
    } catch (const vb::Error&) {
        Fail(adErrInvalidArgument, kSrc);
    }
    if (b < 1) Fail(adErrInvalidArgument, kSrc);
    size_t idx = static_cast<size_t>(b) - 1;
    auto it = std::find(r.view.begin(), r.view.end(), idx);
    if (it == r.view.end()) Fail(adErrInvalidArgument, kSrc);
    r.MoveTo(it - r.view.begin());
}

vb::Variant Recordset::Filter() const {
    auto& r = impl();
    return r.filter.IsEmpty() ? vb::Variant(int32_t{adFilterNone}) : r.filter;
}

void Recordset::Filter(const vb::Variant& criteria) {
    auto& r = impl();
    vb::Variant f;
    if (criteria.Type() == vb::VarType::String) {
        if (!vb::Trim(criteria.StringRef()).empty()) {
            ParseCriteria(criteria.StringRef(), false);  // a bad text fails before anything changes
            f = criteria;
        }
    } else if (criteria.IsNumericType()) {
        int32_t g = criteria.ToLong();
        if (g != adFilterNone && g != adFilterPendingRecords && g != adFilterAffectedRecords &&
            g != adFilterFetchedRecords && g != adFilterConflictingRecords)
            Fail(adErrInvalidArgument, kSrc);
        if (g == adFilterPendingRecords) f = criteria;
    } else if (!criteria.IsNull() && !criteria.IsEmpty()) {
        Fail(adErrInvalidArgument, kSrc);
    }
    if (!r.open) {
        r.filter = f;
        return;
    }
    r.FinishMove();
    vb::Variant old = r.filter;
    r.filter = f;
    try {
        r.Rebuild();
    } catch (...) {
        r.filter = old;
        r.Rebuild();
        throw;
    }
    r.Notify(Notice::RecordsetChanged);
}

std::string Recordset::Sort() const { return impl().sort; }

void Recordset::Sort(std::string_view fields) {
    auto& r = impl();
    r.RequireOpen();
    r.FinishMove();
    ParseSort(r, fields);
    r.sort = vb::Trim(fields);
    r.Rebuild();
    r.Notify(Notice::RecordsetChanged);
}

void Recordset::Find(std::string_view criteria, int32_t skipRecords, int32_t searchDirection,
                     const vb::Variant& start) {
    auto& r = impl();
    r.FinishMove();
    auto crit = ParseCriteria(criteria, true);
    if (r.ColumnIndex(crit->field) < 0) Fail(adErrInvalidArgument, kSrc);
    int64_t from;
    if (!start.IsEmpty() && !start.IsNull()) {
        Bookmark(start);
        from = r.pos;
    } else {
        if (!r.HasCurrent()) Fail(adErrNoCurrentRecord, kSrc);
        from = r.pos;
    }
    int64_t n = static_cast<int64_t>(r.view.size());
    int64_t step = searchDirection == adSearchBackward ? -1 : 1;
    for (int64_t i = from + step * skipRecords; i >= 0 && i < n; i += step) {
        if (Matches(*crit, r, r.store->rows[r.view[static_cast<size_t>(i)]])) {
            r.MoveTo(i);
            return;
        }
    }
    r.MoveTo(step > 0 ? n : -1);
}

Recordset Recordset::Clone(int32_t lockType) const {
    auto& r = impl();
    r.RequireOpen();
    auto c = std::make_shared<RecordsetImpl>();
    c->cursorLocation = r.cursorLocation;
    c->cursorType = r.cursorType;
    c->lockType = lockType == adLockUnspecified ? r.lockType : lockType;
    c->lockTypeSet = true;
    c->source = r.source;
    c->options = r.options;
    c->conn = r.conn;
    c->command = r.command;
    c->store = r.store;
    c->open = true;
    c->Rebuild();
    return Recordset(c);
}

Fields Recordset::Fields() const {
    impl();
    return ado::Fields(p_);
}

Field Recordset::operator()(std::string_view name) const { return Fields().Item(name); }
Field Recordset::operator()(int32_t index) const { return Fields().Item(index); }

int32_t Recordset::EditMode() const {
    auto& r = impl();
    r.RequireOpen();
    return r.editMode;
}

void Recordset::AddNew() {
    auto& r = impl();
    r.RequireUpdatable();
    r.FinishMove();
    r.rowBeforeAdd = r.HasCurrent() ? static_cast<int64_t>(r.view[static_cast<size_t>(r.pos)]) : -1;
    Row row;
    size_t n = r.store->columns.size();
    row.values.assign(n, vb::Variant(vb::Null));
    row.changed.assign(n, false);
    row.st = Row::St::New;
    r.store->rows.push_back(std::move(row));
    r.store->version++;
    r.view.push_back(r.store->rows.size() - 1);
    r.viewVersion = r.store->version;
    r.pos = static_cast<int64_t>(r.view.size()) - 1;
    r.onDeleted = false;
    r.editMode = adEditAdd;
    r.Notify(Notice::Moved);
}

void Recordset::AddNew(const std::vector<std::string>& fieldNames, const std::vector<vb::Variant>& values) {
    if (fieldNames.size() != values.size()) Fail(adErrInvalidArgument, kSrc);
    AddNew();
    for (size_t i = 0; i < fieldNames.size(); ++i) Fields().Item(fieldNames[i]).Value(values[i]);
    Update();
}

void Recordset::Update() {
    auto& r = impl();
    r.RequireOpen();
    r.Sync();
    r.SaveEdit();
}

void Recordset::Update(std::string_view fieldName, const vb::Variant& value) {
    Fields().Item(fieldName).Value(value);
    Update();
}

void Recordset::CancelUpdate() {
    auto& r = impl();
    r.RequireOpen();
    r.Sync();
    if (r.editMode == adEditAdd) {
        size_t idx = r.CurrentIndex();
        r.store->rows[idx].gone = true;
        r.store->version++;
        r.view.erase(r.view.begin() + r.pos);
        r.viewVersion = r.store->version;
        auto it = r.rowBeforeAdd >= 0 ? std::find(r.view.begin(), r.view.end(), static_cast<size_t>(r.rowBeforeAdd))
                                      : r.view.end();
        r.pos = it != r.view.end() ? it - r.view.begin() : static_cast<int64_t>(r.view.size());
    } else if (r.editMode == adEditInProgress) {
        Row& row = r.Current();
        row.values = r.beforeEdit;
        row.st = r.beforeState;
        row.changed = r.beforeChanged;
    }
    r.editMode = adEditNone;
    r.appendField = -1;
    r.Notify(Notice::RecordChanged);
}

void Recordset::Delete(int32_t affectRecords) {
    auto& r = impl();
    r.RequireUpdatable();
    r.Sync();
    if (affectRecords != adAffectCurrent) Fail(adErrInvalidArgument, kSrc);
    if (r.editMode == adEditAdd) {
        CancelUpdate();
        return;
    }
    size_t idx = r.CurrentIndex();
    Row& row = r.store->rows[idx];
    if (r.editMode == adEditInProgress) {
        row.values = r.beforeEdit;
        row.changed = r.beforeChanged;
        row.st = r.beforeState;
        r.editMode = adEditNone;
    }
    if (row.st == Row::St::New) {
        row.gone = true;  // never reached the server
    } else if (r.BatchMode()) {
        row.st = Row::St::Deleted;
    } else {
        Row copy = row;
        copy.st = Row::St::Deleted;
        r.WriteRow(copy);
        row.gone = true;
    }
    r.store->version++;
    r.view.erase(r.view.begin() + r.pos);
    r.viewVersion = r.store->version;
    r.onDeleted = true;
    r.Notify(Notice::RecordChanged);
}

void Recordset::UpdateBatch(int32_t affectRecords) {
    auto& r = impl();
    r.RequireUpdatable();
    r.Sync();
    if (r.editMode != adEditNone) r.SaveEdit();
    if (!r.conn) Fail(adErrInvalidConnection, kSrc);
    std::vector<size_t> pending;
    if (affectRecords == adAffectCurrent) {
        size_t i = r.CurrentIndex();
        if (r.store->rows[i].st != Row::St::Clean) pending.push_back(i);
    } else {
        for (size_t i = 0; i < r.store->rows.size(); ++i)
            if (!r.store->rows[i].gone && r.store->rows[i].st != Row::St::Clean) pending.push_back(i);
    }
    if (pending.empty()) return;
    // All or nothing: the rows keep their pending state until the server has them all.
    auto& db = r.conn->Db(kSrc);
    bool own = db.TranCount() == 0;
    if (own) r.conn->Run("BEGIN TRANSACTION", {}, r.conn->commandTimeout);
    std::vector<Row> written;
    try {
        for (size_t i : pending) {
            Row copy = r.store->rows[i];
            r.WriteRow(copy);
            written.push_back(std::move(copy));
        }
        if (own) r.conn->Run("COMMIT TRANSACTION", {}, r.conn->commandTimeout);
    } catch (...) {
        if (own && r.conn->IsOpen() && db.TranCount() > 0) {
            try {
                db.Execute("ROLLBACK TRANSACTION");
            } catch (...) {
            }
        }
        throw;
    }
    bool removed = false;
    for (size_t k = 0; k < pending.size(); ++k) {
        removed = removed || written[k].gone;
        r.store->rows[pending[k]] = std::move(written[k]);
    }
    if (removed) r.store->version++;
    r.Sync();
    r.Notify(Notice::RecordsetChanged);
}

void Recordset::CancelBatch(int32_t) {
    auto& r = impl();
    r.RequireOpen();
    r.Sync();
    if (r.editMode != adEditNone) CancelUpdate();
    bool changedRows = false;
    for (auto& row : r.store->rows) {
        if (row.gone || row.st == Row::St::Clean) continue;
        if (row.st == Row::St::New) {
            row.gone = true;
        } else {
            if (row.kept) row.values = row.original;
            row.Settle();
            std::fill(row.changed.begin(), row.changed.end(), false);
            row.st = Row::St::Clean;
        }
        changedRows = true;
    }
    if (changedRows) {
        r.store->version++;
        r.Rebuild();
    }
    r.Notify(Notice::RecordsetChanged);
}

int32_t Recordset::AddListener(std::function<void(Notice)> listener) {
    auto& r = impl();
    int32_t id = r.nextListener++;
    r.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Recordset::RemoveListener(int32_t id) {
    auto& r = impl();
    std::erase_if(r.listeners, [id](auto& l) { return l.first == id; });
}

}  // namespace ado
