#include "ado/ado.h"

#include <cctype>

#include "ado_internal.h"
#include "vb/strings.h"

namespace ado {

namespace {

constexpr const char* kSrc = "ADODB.Command";

std::string Bare(std::string_view name) {
    std::string s = vb::UCase(vb::Trim(name));
    if (!s.empty() && s[0] == '@') s.erase(0, 1);
    return s;
}

std::string ProcName(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != '[' && c != ']') s += c;
    s = vb::Trim(s);
    if (s.size() > 4 && vb::UCase(s.substr(0, 4)) == "DBO.") s = s.substr(4);
    return s;
}

engine::Parameter ToEngine(const ParameterImpl& p) {
    engine::Parameter e;
    e.name = p.name;
    e.type = ToEngineType(p.type);
    e.direction = static_cast<engine::Direction>(p.direction == adParamUnknown ? adParamInput : p.direction);
    e.size = p.size;
    e.value = p.value.IsEmpty() ? vb::Variant(vb::Null) : p.value;
    return e;
}

}  // namespace

// ---- CommandImpl ----

int32_t CommandImpl::FindParam(std::string_view name) const {
    std::string want = Bare(name);
    for (size_t i = 0; i < params.size(); ++i)
        if (Bare(params[i]->name) == want) return static_cast<int32_t>(i);
    return -1;
}

engine::BatchResult CommandImpl::Run() {
    if (!conn || !conn->IsOpen()) Fail(adErrInvalidConnection, kSrc);
    if (vb::Trim(text).empty()) Fail(adErrInvalidArgument, kSrc);
    int32_t kind = type;
    if (kind == adCmdUnknown && BareName(text))
        kind = engine::ProcedureExists(ProcName(text)) ? adCmdStoredProc : adCmdTable;
    if (kind == adCmdStoredProc) {
        std::vector<engine::Parameter> ps;
        std::vector<size_t> map;
        for (size_t i = 0; i < params.size(); ++i) {
            if (params[i]->direction == adParamReturnValue) continue;
            ps.push_back(ToEngine(*params[i]));
            map.push_back(i);
        }
        auto r = conn->Call(ProcName(text), ps, timeout);
        for (size_t k = 0; k < map.size() && k < ps.size(); ++k) {
            auto& p = *params[map[k]];
            if (p.direction == adParamOutput || p.direction == adParamInputOutput) p.value = ps[k].value;
        }
        for (auto& p : params)
            if (p->direction == adParamReturnValue) p->value = vb::Variant(r.returnValue);
        return r;
    }
    std::vector<engine::Parameter> ps;
    for (auto& p : params) ps.push_back(ToEngine(*p));
    std::string sql = kind == adCmdTable || kind == adCmdTableDirect ? "SELECT * FROM " + text : text;
    return conn->Run(sql, ps, timeout);
}

// ---- Parameter ----

Parameter Parameter::New() { return Parameter(std::make_shared<ParameterImpl>()); }

ParameterImpl& Parameter::impl() const {
    if (!p_) p_ = std::make_shared<ParameterImpl>();
    return *p_;
}

std::string Parameter::Name() const { return impl().name; }
void Parameter::Name(std::string_view name) { impl().name = std::string(name); }
int32_t Parameter::Type() const { return impl().type; }
void Parameter::Type(int32_t type) { impl().type = type; }
int32_t Parameter::Direction() const { return impl().direction; }
void Parameter::Direction(int32_t direction) {
    if (direction < adParamUnknown || direction > adParamReturnValue) Fail(adErrInvalidArgument, "ADODB.Parameter");
    impl().direction = direction;
}
int32_t Parameter::Size() const { return impl().size; }
void Parameter::Size(int32_t size) {
    if (size < 0) Fail(adErrInvalidArgument, "ADODB.Parameter");
    impl().size = size;
}
int32_t Parameter::Precision() const { return impl().precision; }
void Parameter::Precision(int32_t precision) { impl().precision = precision; }
int32_t Parameter::NumericScale() const { return impl().scale; }
void Parameter::NumericScale(int32_t scale) { impl().scale = scale; }
vb::Variant Parameter::Value() const { return impl().value; }
void Parameter::Value(const vb::Variant& value) { impl().value = value; }

// ---- Parameters ----

int32_t Parameters::Count() const { return static_cast<int32_t>(c_->params.size()); }

Parameter Parameters::Item(int32_t index) const {
    if (index < 0 || index >= Count()) Fail(adErrItemNotFound, "ADODB.Parameters");
    return Parameter(c_->params[static_cast<size_t>(index)]);
}

Parameter Parameters::Item(std::string_view name) const {
    int32_t i = c_->FindParam(name);
    if (i < 0) Fail(adErrItemNotFound, "ADODB.Parameters");
    return Parameter(c_->params[static_cast<size_t>(i)]);
}

void Parameters::Append(const Parameter& parameter) {
    if (parameter.IsNothing()) Fail(adErrInvalidArgument, "ADODB.Parameters");
    for (auto& p : c_->params)
        if (p == parameter.p_) Fail(adErrInvalidArgument, "ADODB.Parameters");
    c_->params.push_back(parameter.p_);
}

void Parameters::Delete(int32_t index) {
    if (index < 0 || index >= Count()) Fail(adErrItemNotFound, "ADODB.Parameters");
    c_->params.erase(c_->params.begin() + index);
}

void Parameters::Delete(std::string_view name) {
    int32_t i = c_->FindParam(name);
    if (i < 0) Fail(adErrItemNotFound, "ADODB.Parameters");
    c_->params.erase(c_->params.begin() + i);
}

// ---- Command ----

Command Command::New() { return Command(std::make_shared<CommandImpl>()); }

CommandImpl& Command::impl() const {
    if (!p_) p_ = std::make_shared<CommandImpl>();
    return *p_;
}

Connection Command::ActiveConnection() const {
    auto& c = impl();
    return c.conn ? Connection(c.conn) : Connection();
}

void Command::ActiveConnection(const Connection& connection) {
    impl().conn = connection.IsNothing() ? nullptr : (connection.impl(), connection.p_);
}

std::string Command::CommandText() const { return impl().text; }
void Command::CommandText(std::string_view text) { impl().text = std::string(text); }
int32_t Command::CommandType() const { return impl().type; }
void Command::CommandType(int32_t type) {
    if (type != adCmdText && type != adCmdTable && type != adCmdStoredProc && type != adCmdUnknown &&
        type != adCmdTableDirect && type != adCmdUnspecified)
        Fail(adErrInvalidArgument, kSrc);
    impl().type = type;
}
int32_t Command::CommandTimeout() const { return impl().timeout; }
void Command::CommandTimeout(int32_t seconds) {
    if (seconds < 0) Fail(adErrInvalidArgument, kSrc);
    impl().timeout = seconds;
}
bool Command::Prepared() const { return impl().prepared; }
void Command::Prepared(bool value) { impl().prepared = value; }

Parameter Command::CreateParameter(std::string_view name, int32_t type, int32_t direction, int32_t size,
                                   const vb::Variant& value) const {
    Parameter p = Parameter::New();
    p.Name(name);
    p.Type(type);
    p.Direction(direction);
    p.Size(size);
    p.Value(value);
    return p;
}

Parameters Command::Parameters() const {
    impl();
    return ado::Parameters(p_);
}

Parameter Command::operator()(std::string_view name) const { return Parameters().Item(name); }
Parameter Command::operator()(int32_t index) const { return Parameters().Item(index); }

Recordset Command::Execute() {
    int32_t affected = 0;
    return Execute(affected, adOptionUnspecified);
}

Recordset Command::Execute(ExecuteOptionEnum options) {
    int32_t affected = 0;
    return Execute(affected, options);
}

Recordset Command::Execute(int32_t& recordsAffected, int32_t options) {
    auto& c = impl();
    auto rs = std::make_shared<RecordsetImpl>();
    rs->cursorLocation = adUseClient;
    rs->lockType = adLockReadOnly;
    rs->command = p_;
    rs->source = c.text;
    rs->options = c.type;
    rs->Execute(c.conn);
    recordsAffected = rs->lastAffected;
    if (options != adOptionUnspecified && (options & adExecuteNoRecords)) rs->Reset();
    return Recordset(rs);
}

}  // namespace ado
