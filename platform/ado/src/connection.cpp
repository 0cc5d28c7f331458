#include "ado/ado.h"

#include <algorithm>
#include <cctype>

#include "ado_internal.h"
#include "vb/strings.h"

namespace ado {

namespace {

const char* TextOf(int32_t number) {
    switch (number) {
    case adErrInvalidArgument:
        return "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another.";
    case adErrNoCurrentRecord:
        return "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.";
    case adErrIllegalOperation:
        return "Operation is not allowed in this context.";
    case adErrFeatureNotAvailable:
        return "Current Recordset does not support updating. This may be a limitation of the provider, or of the selected locktype.";
    case adErrItemNotFound:
        return "Item cannot be found in the collection corresponding to the requested name or ordinal.";
    case adErrObjectNotSet:
        return "Object variable or With block variable not set.";
    case adErrDataConversion:
        return "Application uses a value of the wrong type for the current operation.";
    case adErrObjectClosed:
        return "Operation is not allowed when the object is closed.";
    case adErrObjectOpen:
        return "Operation is not allowed when the object is open.";
    case adErrProviderNotFound:
        return "Provider cannot be found. It may not be properly installed.";
    case adErrInvalidConnection:
        return "The connection cannot be used to perform this operation. It is either closed or invalid in this context.";
    case kRowNotFound:
        return "Row cannot be located for updating. Some values may have been changed since it was last read.";
    case kMultipleStep:
        return "Multiple-step operation generated errors. Check each status value.";
    case kNoTransaction:
        return "No transaction is active.";
    default:
        return "Operation failed.";
    }
}

std::string Lower(std::string_view s) {
    std::string r(s);
    for (auto& ch : r) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return r;
}

std::string Blanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

void Fail(int32_t number, std::string_view source) {
    throw vb::Error(number, TextOf(number), std::string(source));
}

void FailText(int32_t number, std::string text, std::string_view source) {
    throw vb::Error(number, std::move(text), std::string(source));
}

Error::Error(int32_t number, std::string description, std::string source, int32_t nativeError,
             std::string sqlState)
    : number_(number),
      description_(std::move(description)),
      source_(std::move(source)),
      native_(nativeError),
      sqlState_(std::move(sqlState)) {}

// ---- connection strings ----

ConnectionStringParts ParseConnectionString(std::string_view text) {
    ConnectionStringParts parts;
    size_t i = 0;
    while (i < text.size()) {
        size_t eq = text.find('=', i);
        if (eq == std::string_view::npos) break;
        std::string key = Lower(Blanks(text.substr(i, eq - i)));
        size_t v = eq + 1;
        while (v < text.size() && (text[v] == ' ' || text[v] == '\t')) ++v;
        std::string value;
        size_t next;
        if (v < text.size() && (text[v] == '"' || text[v] == '\'')) {
            // Quoted values may hold ';' (a password); the quote doubled stands for itself.
            char q = text[v];
            size_t k = v + 1;
            while (k < text.size()) {
                if (text[k] == q) {
                    if (k + 1 < text.size() && text[k + 1] == q) {
                        value += q;
                        k += 2;
                        continue;
                    }
                    break;
                }
                value += text[k++];
            }
            next = text.find(';', k);
        } else {
            next = text.find(';', v);
            value = Blanks(text.substr(v, next == std::string_view::npos ? std::string_view::npos : next - v));
        }
        if (key == "provider") parts.provider = value;
        else if (key == "user id" || key == "uid" || key == "user") parts.userId = value;
        else if (key == "password" || key == "pwd") parts.password = value;
        else if (key == "initial catalog" || key == "database") parts.initialCatalog = value;
        else if (key == "data source" || key == "server" || key == "address" || key == "addr")
            parts.dataSource = value;
        else if (key == "connect timeout" || key == "connection timeout" || key == "timeout") {
            try {
                parts.connectTimeout = std::stoi(value);
            } catch (...) {
                FailText(adErrInvalidArgument, "Invalid connection string attribute: Connect Timeout", "ADODB.Connection");
            }
        } else if (key == "driver" && parts.provider.empty()) {
            parts.provider = value;
        }
        if (next == std::string_view::npos) break;
        i = next + 1;
    }
    return parts;
}

// ---- ConnectionImpl ----

engine::Session& ConnectionImpl::Db(std::string_view source) {
    if (!session) Fail(adErrInvalidConnection, source);
    return *session;
}

namespace {
int32_t g_wait_limit = 0;
}  // namespace

void SetWaitLimit(int32_t seconds) { g_wait_limit = seconds > 0 ? seconds : 0; }
int32_t WaitLimit() { return g_wait_limit; }

void ConnectionImpl::Timeout(int32_t seconds) {
    if (g_wait_limit > 0 && (seconds <= 0 || seconds > g_wait_limit)) seconds = g_wait_limit;
    if (seconds == sessionTimeout) return;
    session->SetCommandTimeout(seconds);
    sessionTimeout = seconds;
}

void ConnectionImpl::TakeError(const vb::Error& e) {
    errors.clear();
    if (auto* db = dynamic_cast<const engine::DbError*>(&e)) {
        for (const auto& m : db->Errors())
            errors.emplace_back(e.Number(), m.text, e.Source(), m.native, m.sqlState);
        if (!db->Errors().empty()) return;
    }
    errors.emplace_back(e.Number(), e.Description(), e.Source(), 0, std::string());
}

void ConnectionImpl::TakeMessages(const std::vector<engine::ServerMessage>& messages) {
    if (messages.empty()) return;
    errors.clear();
    for (const auto& m : messages) {
        int32_t number = m.severity > 10 ? vb::err::AdoGeneric : 0;
        errors.emplace_back(number, m.text, "Microsoft OLE DB Provider for SQL Server", m.native, m.sqlState);
    }
}

engine::BatchResult ConnectionImpl::Run(std::string_view batch, const std::vector<engine::Parameter>& params,
                                        int32_t timeout) {
    auto& db = Db("ADODB.Connection");
    try {
        Timeout(timeout);
        auto result = db.Execute(batch, params);
        TakeMessages(result.messages);
        return result;
    } catch (const vb::Error& e) {
        TakeError(e);
        throw;
    }
}

engine::BatchResult ConnectionImpl::Call(std::string_view name, std::vector<engine::Parameter>& params,
                                         int32_t timeout) {
    auto& db = Db("ADODB.Command");
    try {
        Timeout(timeout);
        auto result = db.CallProcedure(name, params);
        TakeMessages(result.messages);
        return result;
    } catch (const vb::Error& e) {
        TakeError(e);
        throw;
    }
}

// ---- Errors ----

int32_t Errors::Count() const { return c_ ? static_cast<int32_t>(c_->errors.size()) : 0; }

Error Errors::Item(int32_t index) const {
    if (!c_ || index < 0 || index >= Count()) Fail(adErrItemNotFound, "ADODB.Errors");
    return c_->errors[static_cast<size_t>(index)];
}

void Errors::Clear() {
    if (c_) c_->errors.clear();
}

// ---- Connection ----

Connection Connection::New() { return Connection(std::make_shared<ConnectionImpl>()); }

ConnectionImpl& Connection::impl() const {
    if (!p_) p_ = std::make_shared<ConnectionImpl>();
    return *p_;
}

std::string Connection::ConnectionString() const { return impl().connectionString; }

void Connection::ConnectionString(std::string_view value) {
    auto& c = impl();
    if (c.IsOpen()) Fail(adErrObjectOpen, "ADODB.Connection");
    c.connectionString = std::string(value);
}

void Connection::Open(std::string_view connectionString, std::string_view userId, std::string_view password,
                      int32_t) {
    auto& c = impl();
    if (c.IsOpen()) Fail(adErrObjectOpen, "ADODB.Connection");
    if (!connectionString.empty()) c.connectionString = std::string(connectionString);
    auto parts = ParseConnectionString(c.connectionString);
    if (!parts.provider.empty()) {
        std::string p = Lower(parts.provider);
        // Only the SQL Server providers reach our engine.
        if (p.rfind("sqloledb", 0) != 0 && p.rfind("sqlncli", 0) != 0 && p.rfind("msoledbsql", 0) != 0 &&
            p.rfind("sql server", 0) != 0)
            Fail(adErrProviderNotFound, "ADODB.Connection");
    }
    engine::ConnectOptions o;
    o.server = parts.dataSource;
    o.database = !parts.initialCatalog.empty() ? parts.initialCatalog : c.defaultDatabase;
    o.user = !userId.empty() ? std::string(userId) : parts.userId;
    o.password = !userId.empty() || !password.empty() ? std::string(password) : parts.password;
    if (parts.connectTimeout >= 0) c.connectionTimeout = parts.connectTimeout;
    o.connectTimeoutSeconds = c.connectionTimeout;
    try {
        c.session = engine::Session::Open(o);
        c.sessionTimeout = -1;
    } catch (const vb::Error& e) {
        c.TakeError(e);
        throw;
    }
    c.options = o;
    c.defaultDatabase = c.session->DatabaseName();
}

void Connection::Close() {
    auto& c = impl();
    if (!c.IsOpen()) Fail(adErrObjectClosed, "ADODB.Connection");
    c.session.reset();
}

int32_t Connection::State() const { return impl().IsOpen() ? adStateOpen : adStateClosed; }

Recordset Connection::Execute(std::string_view commandText) {
    int32_t affected = 0;
    return Execute(commandText, affected, adOptionUnspecified);
}

Recordset Connection::Execute(std::string_view commandText, ExecuteOptionEnum options) {
    int32_t affected = 0;
    return Execute(commandText, affected, options);
}

Recordset Connection::Execute(std::string_view commandText, int32_t& recordsAffected, int32_t options) {
    auto& c = impl();
    c.Db("ADODB.Connection");
    auto rs = std::make_shared<RecordsetImpl>();
    rs->cursorLocation = adUseClient;
    rs->cursorType = adOpenForwardOnly;
    rs->lockType = adLockReadOnly;
    rs->source = std::string(commandText);
    rs->options = options == adOptionUnspecified ? adCmdUnknown : (options & ~adExecuteNoRecords);
    if (rs->options == 0) rs->options = adCmdUnknown;
    rs->Execute(p_);
    recordsAffected = rs->lastAffected;
    if (options != adOptionUnspecified && (options & adExecuteNoRecords)) rs->Reset();
    return Recordset(rs);
}

int32_t Connection::BeginTrans() {
    auto& c = impl();
    c.Run("BEGIN TRANSACTION", {}, c.commandTimeout);
    return c.session->TranCount();
}

void Connection::CommitTrans() {
    auto& c = impl();
    if (c.Db("ADODB.Connection").TranCount() == 0) Fail(kNoTransaction, "ADODB.Connection");
    c.Run("COMMIT TRANSACTION", {}, c.commandTimeout);
}

void Connection::RollbackTrans() {
    auto& c = impl();
    if (c.Db("ADODB.Connection").TranCount() == 0) Fail(kNoTransaction, "ADODB.Connection");
    c.Run("ROLLBACK TRANSACTION", {}, c.commandTimeout);
}

int32_t Connection::CommandTimeout() const { return impl().commandTimeout; }
void Connection::CommandTimeout(int32_t seconds) {
    if (seconds < 0) Fail(adErrInvalidArgument, "ADODB.Connection");
    impl().commandTimeout = seconds;
}
int32_t Connection::ConnectionTimeout() const { return impl().connectionTimeout; }
void Connection::ConnectionTimeout(int32_t seconds) {
    if (seconds < 0) Fail(adErrInvalidArgument, "ADODB.Connection");
    impl().connectionTimeout = seconds;
}
int32_t Connection::CursorLocation() const { return impl().cursorLocation; }
void Connection::CursorLocation(int32_t value) {
    if (value != adUseNone && value != adUseServer && value != adUseClient) Fail(adErrInvalidArgument, "ADODB.Connection");
    impl().cursorLocation = value;
}

std::string Connection::DefaultDatabase() const {
    auto& c = impl();
    return c.IsOpen() ? c.session->DatabaseName() : c.defaultDatabase;
}

void Connection::DefaultDatabase(std::string_view database) {
    auto& c = impl();
    if (!c.IsOpen()) {
        c.defaultDatabase = std::string(database);
        return;
    }
    // The session belongs to one database file: switching opens a new session
    // with the same login.
    engine::ConnectOptions o = c.options;
    o.database = std::string(database);
    try {
        auto s = engine::Session::Open(o);
        c.session = std::move(s);
        c.sessionTimeout = -1;
        c.options = o;
        c.defaultDatabase = o.database;
    } catch (const vb::Error& e) {
        c.TakeError(e);
        throw;
    }
}

Errors Connection::Errors() const {
    impl();
    return ado::Errors(p_);
}

Connection::ChangeMark Connection::TableChangeMark(std::string_view table) const {
    const engine::ChangeMark m = impl().Db("ADODB.Connection").TableChangeMark(table);
    return {m.session, m.version};
}

}  // namespace ado
