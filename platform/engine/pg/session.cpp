// A session on PostgreSQL: the T-SQL batch parsed by the shared front end and
// run statement by statement, with T-SQL's transaction count, its statement-
// level errors (a savepoint per statement inside a transaction) and its
// writers queued at BEGIN TRANSACTION.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "errors.h"
#include "pg.h"
#include "type_rules.h"
#include "vb/date.h"

namespace engine::pg {

using namespace tsql;

namespace {

std::string Lower(std::string_view s) { return LowerAscii(s); }

std::atomic<uint64_t> g_serial{0};

bool IsText(const SqlType& t) { return t.Class() == TypeClass::Text; }

// A value as PostgreSQL reads it from text; false for a Null.
bool ValueText(const vb::Variant& v, std::string& out) {
    switch (v.Type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null: return false;
        case vb::VarType::Boolean: out = v.ToBool() ? "1" : "0"; return true;
        case vb::VarType::Date: out = vb::IsoText(v.ToDate()); return true;
        case vb::VarType::Currency: {
            int64_t c = v.CurrencyValue();
            bool neg = c < 0;
            uint64_t a = neg ? static_cast<uint64_t>(-(c + 1)) + 1 : static_cast<uint64_t>(c);
            char buf[40];
            std::snprintf(buf, sizeof buf, "%s%llu.%04llu", neg ? "-" : "", static_cast<unsigned long long>(a / 10000),
                          static_cast<unsigned long long>(a % 10000));
            out = buf;
            return true;
        }
        case vb::VarType::Double: {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", v.ToDouble());
            out = buf;
            return true;
        }
        default: out = v.ToString(); return true;
    }
}

SqlType TypeOfVariant(const vb::Variant& v) {
    switch (v.Type()) {
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Byte:
        case vb::VarType::Boolean: return SqlType{"INT"};
        case vb::VarType::Double: return SqlType{"FLOAT"};
        case vb::VarType::Currency: return SqlType{"MONEY"};
        case vb::VarType::Date: return SqlType{"DATETIME"};
        default: return SqlType{"VARCHAR", 8000};
    }
}

vb::Variant FromText(const char* v, Oid oid, const SqlType& want) {
    switch (oid) {
        case 16: return vb::Variant(v[0] == 't');
        case 21:
        case 23: {
            long x = std::strtol(v, nullptr, 10);
            if (want.name == "SMALLINT" || want.name == "TINYINT" || want.name == "BIT")
                return vb::Variant(static_cast<int16_t>(x));
            return vb::Variant(static_cast<int32_t>(x));
        }
        case 20: return vb::Variant(static_cast<int64_t>(std::strtoll(v, nullptr, 10)));
        case 700:
        case 701: return vb::Variant(std::strtod(v, nullptr));
        case 1700: {
            if (want.Class() == TypeClass::Money) {
                // exact: the ten-thousandths read from the digits, never through a double
                bool neg = *v == '-';
                const char* p = neg ? v + 1 : v;
                int64_t whole = std::strtoll(p, nullptr, 10), frac = 0;
                if (const char* dot = std::strchr(p, '.')) {
                    int n = 0;
                    for (const char* q = dot + 1; *q >= '0' && *q <= '9' && n < 4; ++q, ++n) frac = frac * 10 + (*q - '0');
                    for (; n < 4; ++n) frac *= 10;
                }
                int64_t raw = whole * 10000 + frac;
                return vb::Variant::CurrencyRaw(neg ? -raw : raw);
            }
            if (want.Class() == TypeClass::Integer) return vb::Variant(static_cast<int32_t>(std::strtol(v, nullptr, 10)));
            return vb::Variant(std::strtod(v, nullptr));
        }
        case 1082:
        case 1114:
        case 1184: {
            int y = 0, m = 0, d = 0, h = 0, mi = 0;
            double s = 0;
            std::sscanf(v, "%d-%d-%d %d:%d:%lf", &y, &m, &d, &h, &mi, &s);
            vb::Date day = vb::DateSerial(y, m, d);
            if (oid == 1082) return vb::Variant(day);
            return vb::Variant(vb::Date(day.serial + (h * 3600 + mi * 60 + s) / 86400.0));
        }
        default: return vb::Variant(std::string(v));
    }
}

DataType AdoOf(Oid oid, const SqlType& want) {
    if (!want.empty()) return want.Ado();
    switch (oid) {
        case 16: return DataType::Boolean;
        case 21: return DataType::SmallInt;
        case 23: return DataType::Integer;
        case 20: return DataType::BigInt;
        case 700:
        case 701: return DataType::Double;
        case 1700: return DataType::Numeric;
        case 1082: return DataType::DBDate;
        case 1114:
        case 1184: return DataType::DBTimeStamp;
        default: return DataType::VarChar;
    }
}

}  // namespace

const PgColumn* PgTable::Find(std::string_view n) const {
    for (const auto& c : cols)
        if (IEquals(c.name, n)) return &c;
    return nullptr;
}

PgSession::PgSession(PGconn* c, ConnectOptions opt, ServerBackend where, std::string pgdb)
    : c_(c), opt_(std::move(opt)), where_(std::move(where)), pgdb_(std::move(pgdb)) {
    spid_ = PQbackendPID(c_) % 32000 + 51;
    serial_ = ++g_serial;
}

PgSession::~PgSession() { PQfinish(c_); }

void PgSession::SetCommandTimeout(int seconds) {
    timeoutSeconds_ = seconds;
    Exec(c_, "SET statement_timeout = " + std::to_string(seconds > 0 ? seconds * 1000 : 0));
}

std::pair<std::string, std::string> PgSession::Resolve(const std::vector<std::string>& parts) {
    std::string name = parts.back();
    if (!name.empty() && name[0] == '#') return {"", Lower(name.substr(name[1] == '#' ? 2 : 1))};
    if (parts.size() >= 2 && IEquals(parts[parts.size() - 2], "INFORMATION_SCHEMA"))
        return {"public", "tsql_information_schema_" + Lower(name)};
    std::string database = parts.size() >= 3 && !parts[parts.size() - 3].empty() ? parts[parts.size() - 3] : opt_.database;
    std::string schema = parts.size() >= 2 ? parts[parts.size() - 2] : "";
    std::string pgSchema = Lower(database);
    if (!schema.empty() && !IEquals(schema, "dbo")) pgSchema += "$" + Lower(schema);
    return {pgSchema, Lower(name)};
}

void PgSession::Forget(const std::string& schema, const std::string& name) { catalog_.erase(schema + "." + name); }

const PgTable* PgSession::Meta(const std::string& schema, const std::string& name) {
    std::string key = schema + "." + name;
    auto it = catalog_.find(key);
    if (it != catalog_.end()) return it->second ? &*it->second : nullptr;
    std::vector<std::string> p{schema.empty() ? std::string("pg_temp") : schema, name};
    auto r = Exec(c_,
                  "SELECT a.attname, col_description(a.attrelid, a.attnum), a.attnotnull, a.attidentity <> '', "
                  "format_type(a.atttypid, a.atttypmod), c.relkind, "
                  "EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = c.oid AND i.indisprimary AND a.attnum = ANY(i.indkey)) "
                  "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                  "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
                  "WHERE c.relname = $2 AND (n.nspname = $1 OR ($1 = 'pg_temp' AND n.oid = pg_my_temp_schema())) "
                  "ORDER BY a.attnum",
                  &p);
    std::optional<PgTable> t;
    if (PQntuples(r.r) > 0) {
        t.emplace();
        t->schema = schema;
        t->name = name;
        t->view = PQgetvalue(r.r, 0, 5)[0] == 'v';
        for (int i = 0; i < PQntuples(r.r); ++i) {
            PgColumn c;
            c.name = PQgetvalue(r.r, i, 0);
            std::string declared = PQgetvalue(r.r, i, 1);
            bool ident = PQgetvalue(r.r, i, 3)[0] == 't';
            if (!declared.empty()) {
                auto sp = declared.find(" IDENTITY");
                c.type = ParseDeclaredType(sp == std::string::npos ? declared : declared.substr(0, sp));
            } else {
                std::string f = PQgetvalue(r.r, i, 4);
                c.type = f.rfind("integer", 0) == 0     ? SqlType{"INT"}
                         : f.rfind("numeric", 0) == 0   ? SqlType{"DECIMAL", 0, 38, 10}
                         : f.rfind("timestamp", 0) == 0 ? SqlType{"DATETIME"}
                         : f == "date"                  ? SqlType{"DATE"}
                         : f.rfind("double", 0) == 0    ? SqlType{"FLOAT"}
                         : f == "smallint"              ? SqlType{"SMALLINT"}
                         : f == "bigint"                ? SqlType{"BIGINT"}
                                                        : SqlType{"VARCHAR", 8000};
            }
            c.notNull = PQgetvalue(r.r, i, 2)[0] == 't';
            c.identity = ident;
            c.pk = PQgetvalue(r.r, i, 6)[0] == 't';
            t->cols.push_back(std::move(c));
        }
    }
    auto& slot = catalog_[key] = std::move(t);
    return slot ? &*slot : nullptr;
}

vb::Variant PgSession::GlobalValue(const std::string& name) const {
    if (name == "@@ROWCOUNT") return vb::Variant(static_cast<int32_t>(rowCount_));
    if (name == "@@TRANCOUNT") return vb::Variant(static_cast<int32_t>(tranCount_));
    if (name == "@@SPID") return vb::Variant(static_cast<int32_t>(spid_));
    if (name == "@@ERROR") return vb::Variant(static_cast<int32_t>(lastError_));
    if (name == "@@IDENTITY") return lastIdentity_;
    Unsupported(name);
}

std::vector<ColumnInfo> PgSession::DescribeTable(std::string_view table) {
    std::vector<std::string> parts;
    std::string t(table);
    size_t p = 0;
    while (true) {
        auto dot = t.find('.', p);
        std::string one = t.substr(p, dot == std::string::npos ? std::string::npos : dot - p);
        if (one.size() > 1 && one.front() == '[' && one.back() == ']') one = one.substr(1, one.size() - 2);
        parts.push_back(one);
        if (dot == std::string::npos) break;
        p = dot + 1;
    }
    auto [schema, name] = Resolve(parts);
    const PgTable* meta = Meta(schema, name);
    if (!meta) Fail(ado::NoTable, 208, "Invalid object name '" + std::string(table) + "'.");
    std::vector<ColumnInfo> out;
    for (const auto& c : meta->cols) {
        ColumnInfo ci;
        ci.name = c.name;
        ci.type = c.type.Ado();
        ci.definedSize = c.type.DefinedSize();
        ci.precision = static_cast<uint8_t>(c.type.precision);
        ci.scale = static_cast<uint8_t>(c.type.scale);
        ci.nullable = !c.notNull;
        ci.isKey = c.pk;
        ci.isIdentity = c.identity;
        ci.readOnly = c.identity || meta->view;
        ci.baseTable = meta->name;
        ci.baseColumn = c.name;
        out.push_back(std::move(ci));
    }
    return out;
}

ChangeMark PgSession::TableChangeMark(std::string_view) {
    // PostgreSQL's rows may change under any other connection at any time:
    // the mark moves at every call, so nothing read is kept.
    return ChangeMark{serial_, ++version_};
}

bool PgSession::TableExists(std::string_view table) {
    auto [schema, name] = Resolve({std::string(table)});
    return Meta(schema, name) != nullptr;
}

// ---------------------------------------------------------------- running a batch

class PgRunner {
public:
    PgRunner(PgSession& s, const std::vector<Parameter>* params, BatchResult& res) : s_(s), params_(params), res_(res) {}

    enum class Flow { Next, Break, Continue, Return };

    Flow Run(const std::vector<StmtP>& stmts) {
        for (const auto& st : stmts) {
            Flow f = One(*st);
            if (f != Flow::Next) return f;
        }
        return Flow::Next;
    }

    std::optional<DbError> failed_;
    std::vector<size_t> before_;  // rowsets the batch gave before each message

private:
    PgSession& s_;
    const std::vector<Parameter>* params_;
    BatchResult& res_;

    Result RunEmitted(const PgEmitted& em) {
        std::vector<std::string> vals;
        std::vector<bool> nulls;
        for (const auto& b : em.binds) {
            vb::Variant v;
            if (b.kind == PgBind::Caller) {
                if (!params_ || b.index >= static_cast<int>(params_->size()))
                    Fail(static_cast<int32_t>(0x80040E10u), 0, "No value given for one or more required parameters.");
                v = (*params_)[b.index].value;
            } else if (b.kind == PgBind::Var) {
                v = s_.Vars()[b.name].value;
            } else {
                v = s_.GlobalValue(b.name);
            }
            std::string text;
            bool has = ValueText(v, text);
            vals.push_back(has ? text : std::string());
            nulls.push_back(!has);
        }
        return Exec(s_.c_, em.sql, &vals, &nulls);
    }

    RowSet Rows(const PGresult* r, const std::vector<SqlType>& types) {
        RowSet rs;
        int nf = PQnfields(r);
        for (int i = 0; i < nf; ++i) {
            ColumnInfo ci;
            ci.name = PQfname(r, i);
            if (ci.name == "?dorvan?") ci.name.clear();
            SqlType want = i < static_cast<int>(types.size()) ? types[i] : SqlType{};
            ci.type = AdoOf(PQftype(r, i), want);
            int mod = PQfmod(r, i);
            if (want.Class() == TypeClass::Money) {
                ci.precision = 19;
                ci.scale = 4;
            } else if (want.precision > 0) {
                ci.precision = static_cast<uint8_t>(want.precision);
                ci.scale = static_cast<uint8_t>(want.scale);
            } else if (PQftype(r, i) == 1700 && mod >= 4) {
                // numeric(p,s) as PostgreSQL describes it
                ci.precision = static_cast<uint8_t>(((mod - 4) >> 16) & 0xFFFF);
                ci.scale = static_cast<uint8_t>((mod - 4) & 0xFFFF);
                if (want.empty()) ci.type = DataType::Numeric;
            }
            if (IsText(want) || PQftype(r, i) == 1043) ci.definedSize = want.size > 0 ? want.size : mod > 4 ? mod - 4 : 8000;
            rs.columns.push_back(std::move(ci));
        }
        for (int row = 0; row < PQntuples(r); ++row) {
            std::vector<vb::Variant> vals;
            for (int i = 0; i < nf; ++i) {
                if (PQgetisnull(r, row, i)) {
                    vals.push_back(vb::Variant(vb::Null));
                    continue;
                }
                SqlType want = i < static_cast<int>(types.size()) ? types[i] : SqlType{};
                vals.push_back(FromText(PQgetvalue(r, row, i), PQftype(r, i), want));
            }
            rs.rows.push_back(std::move(vals));
        }
        return rs;
    }

    vb::Variant Scalar(const Expr& e, SqlType* type = nullptr) {
        SqlType t;
        PgEmitted em = EmitPgScalar(s_, e, &t);
        auto r = RunEmitted(em);
        if (type) *type = t;
        if (PQntuples(r.r) == 0 || PQgetisnull(r.r, 0, 0)) return vb::Variant(vb::Null);
        return FromText(PQgetvalue(r.r, 0, 0), PQftype(r.r, 0), t);
    }

    bool Truth(const Expr& e) {
        vb::Variant v = Scalar(e);
        return !v.IsNull() && v.ToBool();
    }

    // One statement: inside a transaction under a savepoint, so that its
    // failure undoes it alone, as T-SQL's statement-level errors do.
    Flow One(const Stmt& st) {
        bool guarded = s_.tranCount_ > 0 && !s_.xactAbort && st.kind != SK::BeginTran && st.kind != SK::Commit &&
                       st.kind != SK::Rollback && st.kind != SK::If && st.kind != SK::While && st.kind != SK::Block;
        if (guarded) Exec(s_.c_, "SAVEPOINT dorvan_stmt");
        try {
            Flow f = Statement(st);
            if (guarded) Exec(s_.c_, "RELEASE SAVEPOINT dorvan_stmt");
            if (st.kind != SK::If && st.kind != SK::While && st.kind != SK::Block) s_.lastError_ = 0;
            return f;
        } catch (const DbError& e) {
            if (guarded && PQtransactionStatus(s_.c_) == PQTRANS_INERROR) PQclear(PQexec(s_.c_, "ROLLBACK TO SAVEPOINT dorvan_stmt"));
            if (e.Errors().empty() || !rules::EndsOnlyStatement(e.Errors()[0].native) || s_.xactAbort) throw;
            s_.lastError_ = e.Errors()[0].native;
            s_.rowCount_ = 0;
            if (!failed_) failed_.emplace(e);
            before_.resize(failed_->Errors().size(), res_.rowsets.size());
            return Flow::Next;
        }
    }

    void Begin() {
        if (s_.tranCount_ == 0) {
            Exec(s_.c_, "BEGIN");
            // writers of one database queue here as on the embedded engine, so
            // that the numbering that reads the highest code and adds one stays safe
            std::vector<std::string> p{s_.pgdb_ + "/" + Lower(s_.opt_.database)};
            Exec(s_.c_, "SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", &p);
        }
        ++s_.tranCount_;
    }

    void Declare(const Stmt& st) {
        for (const auto& d : st.decls) {
            PgSession::Variable v;
            v.type = d.type;
            v.value = vb::Variant(vb::Null);
            s_.Vars()[Lower(d.name)] = v;
            if (d.init) Assign(d.name, *d.init);
        }
    }

    void Assign(const std::string& name, const Expr& e) {
        auto it = s_.Vars().find(Lower(name));
        if (it == s_.Vars().end()) Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + name + "\".");
        SqlType t;
        PgEmitted em = EmitPgScalar(s_, e, &t);
        em.sql = "SELECT CAST((" + em.sql.substr(7) + ") AS " + PgType(it->second.type) + ")";
        auto r = RunEmitted(em);
        it->second.value = PQgetisnull(r.r, 0, 0) ? vb::Variant(vb::Null)
                                                  : FromText(PQgetvalue(r.r, 0, 0), PQftype(r.r, 0), it->second.type);
    }

    void SetOption(const Stmt& st) {
        std::string o = Upper(st.option), v = Upper(st.value);
        if (o == "DATEFORMAT") {
            s_.dateFormat = Lower(v);
            std::string style = v == "DMY" ? "ISO, DMY" : v == "YMD" ? "ISO, YMD" : "ISO, MDY";
            Exec(s_.c_, "SET datestyle = '" + style + "'");
        } else if (o == "DATEFIRST") {
            s_.dateFirst = std::atoi(v.c_str());
        } else if (o == "CONCAT_NULL_YIELDS_NULL") {
            s_.concatNullYieldsNull = v != "OFF";
        } else if (o == "XACT_ABORT") {
            s_.xactAbort = v == "ON";
        } else if (o == "LOCK_TIMEOUT") {
            Exec(s_.c_, "SET lock_timeout = " + std::to_string(std::max(0, std::atoi(v.c_str()))));
        } else if (o == "IDENTITY_INSERT") {
            s_.identityInsert_ = v;
        }
        // NOCOUNT, ANSI options, isolation level: the server's defaults already answer them
    }

    Flow Statement(const Stmt& st) {
        switch (st.kind) {
            case SK::Select: {
                PgEmitted em = EmitPgStatement(s_, st);
                auto r = RunEmitted(em);
                s_.rowCount_ = PQntuples(r.r);
                if (!em.assign.empty()) {
                    int n = PQntuples(r.r);
                    if (n > 0)
                        for (size_t i = 0; i < em.assign.size(); ++i) {
                            auto it = s_.Vars().find(em.assign[i]);
                            if (it == s_.Vars().end())
                                Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + em.assign[i] + "\".");
                            it->second.value = PQgetisnull(r.r, n - 1, static_cast<int>(i))
                                                   ? vb::Variant(vb::Null)
                                                   : FromText(PQgetvalue(r.r, n - 1, static_cast<int>(i)),
                                                              PQftype(r.r, static_cast<int>(i)), it->second.type);
                        }
                    return Flow::Next;
                }
                res_.rowsets.push_back(Rows(r.r, em.types));
                return Flow::Next;
            }
            case SK::Insert:
            case SK::Update:
            case SK::Delete: {
                PgEmitted em = EmitPgStatement(s_, st);
                auto r = RunEmitted(em);
                s_.rowCount_ = std::atoll(PQcmdTuples(r.r));
                res_.recordsAffected = s_.rowCount_;
                if (!em.identityTable.empty() && PQntuples(r.r) > 0)
                    s_.lastIdentity_ = vb::Variant(static_cast<int64_t>(std::strtoll(PQgetvalue(r.r, PQntuples(r.r) - 1, 0), nullptr, 10)));
                return Flow::Next;
            }
            case SK::CreateTable:
            case SK::DropTable:
            case SK::Truncate:
            case SK::CreateIndex:
            case SK::CreateView:
            case SK::DropView:
            case SK::AlterAdd: {
                PgEmitted em = EmitPgStatement(s_, st);
                Exec(s_.c_, em.sql);
                s_.rowCount_ = 0;
                return Flow::Next;
            }
            case SK::Declare: Declare(st); return Flow::Next;
            case SK::SetVar:
                for (const auto& [target, value] : st.sets) Assign(target.back(), *value);
                return Flow::Next;
            case SK::SetOption: SetOption(st); s_.rowCount_ = 0; return Flow::Next;
            case SK::BeginTran:
                Begin();
                s_.rowCount_ = 0;
                return Flow::Next;
            case SK::Commit:
                if (s_.tranCount_ == 0)
                    Fail(ado::Generic, 3902, "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
                if (--s_.tranCount_ == 0) Exec(s_.c_, "COMMIT");
                s_.rowCount_ = 0;
                return Flow::Next;
            case SK::Rollback:
                if (s_.tranCount_ == 0)
                    Fail(ado::Generic, 3903, "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.");
                s_.tranCount_ = 0;
                Exec(s_.c_, "ROLLBACK");
                s_.catalog_.clear();
                s_.rowCount_ = 0;
                return Flow::Next;
            case SK::If:
                if (Truth(*st.where)) return Run(st.body);
                return Run(st.elseBody);
            case SK::While:
                while (Truth(*st.where)) {
                    Flow f = Run(st.body);
                    if (f == Flow::Break) break;
                    if (f == Flow::Return) return f;
                }
                return Flow::Next;
            case SK::Block: return Run(st.body);
            case SK::Break: return Flow::Break;
            case SK::Continue: return Flow::Continue;
            case SK::Return: return Flow::Return;
            case SK::Print: s_.rowCount_ = 0; return Flow::Next;
            case SK::Nop: return Flow::Next;
            case SK::Raiserror: {
                std::string text = st.exprs.empty() ? std::string() : Scalar(*st.exprs[0]).ToString();
                Fail(ado::Generic, 50000, text, 16);
            }
            case SK::Exec: {
                std::vector<Parameter> params;
                for (const auto& a : st.args) {
                    Parameter p;
                    p.name = a.name;
                    if (a.value) p.value = Scalar(*a.value);
                    p.direction = a.output ? Direction::InputOutput : Direction::Input;
                    params.push_back(std::move(p));
                }
                BatchResult inner = s_.CallProcedure(st.table.empty() ? st.value : st.table.back(), params);
                for (auto& rs : inner.rowsets) res_.rowsets.push_back(std::move(rs));
                for (size_t i = 0; i < st.args.size(); ++i)
                    if (st.args[i].output && st.args[i].value && st.args[i].value->kind == EK::Variable)
                        s_.Vars()[Lower(st.args[i].value->text)].value = params[i].value;
                if (!st.returnVar.empty()) s_.Vars()[Lower(st.returnVar)].value = vb::Variant(inner.returnValue);
                return Flow::Next;
            }
            default: Unsupported("statement");
        }
    }
};

BatchResult PgSession::Execute(std::string_view batch, const std::vector<Parameter>& params) {
    BatchResult res;
    std::map<std::string, Variable> saved;
    saved.swap(vars_);
    try {
        auto tree = Parse(batch);
        if (tree->paramCount > static_cast<int>(params.size()))
            Fail(static_cast<int32_t>(0x80040E10u), 0, "No value given for one or more required parameters.");
        PgRunner run(*this, &params, res);
        run.Run(tree->stmts);
        vars_.swap(saved);
        if (run.failed_) {
            DbError e = *run.failed_;
            e.SetPartial(std::make_shared<const BatchResult>(std::move(res)), run.before_);
            throw e;
        }
        lastError_ = 0;
    } catch (const DbError& e) {
        if (!saved.empty() || vars_.empty()) vars_.swap(saved);
        lastError_ = e.Errors().empty() ? 0 : e.Errors().front().native;
        // a transaction PostgreSQL has ended, or one XACT_ABORT ends with the batch
        if (tranCount_ > 0 && (xactAbort || PQtransactionStatus(c_) == PQTRANS_INERROR || PQtransactionStatus(c_) == PQTRANS_IDLE)) {
            PQclear(PQexec(c_, "ROLLBACK"));
            tranCount_ = 0;
            catalog_.clear();
        }
        throw;
    }
    return res;
}

namespace {

class PgProcContext final : public ProcContext {
public:
    PgProcContext(PgSession& s, std::string name, std::vector<Parameter>& params, BatchResult& res)
        : s_(s), name_(std::move(name)), params_(params), res_(res) {
        for (size_t i = 0; i < params_.size(); ++i)
            if (params_[i].direction != Direction::ReturnValue) own_.push_back(i);
    }
    Session& Db() override { return s_; }
    size_t ParamCount() const override { return own_.size(); }
    Parameter& Param(size_t index) override {
        if (index >= own_.size())
            engine::Fail(ado::Generic, 201,
                 "Procedure or function '" + name_ + "' expects parameter #" + std::to_string(index + 1) +
                     ", which was not supplied.");
        return params_[own_[index]];
    }
    void AddRowSet(RowSet rows) override { res_.rowsets.push_back(std::move(rows)); }
    void Message(ServerMessage msg) override { res_.messages.push_back(std::move(msg)); }
    void SetReturnValue(int32_t value) override { res_.returnValue = value; }
    [[noreturn]] void Fail(int32_t native, std::string text, int32_t severity) override {
        engine::Fail(ado::Generic, native, std::move(text), severity);
    }

private:
    PgSession& s_;
    std::string name_;
    std::vector<Parameter>& params_;
    BatchResult& res_;
    std::vector<size_t> own_;
};

}  // namespace

BatchResult PgSession::CallProcedure(std::string_view name, std::vector<Parameter>& params) {
    ProcFn fn = FindProcedure(name);
    if (!fn) Fail(ado::Generic, 2812, "Could not find stored procedure '" + std::string(name) + "'.");
    BatchResult res;
    PgProcContext ctx(*this, std::string(name), params, res);
    fn(ctx);
    for (auto& p : params)
        if (p.direction == Direction::ReturnValue) p.value = vb::Variant(res.returnValue);
    return res;
}

}  // namespace engine::pg

namespace engine {

std::unique_ptr<Session> OpenPostgresSession(const ConnectOptions& o, const ServerBackend& where) {
    std::string pgdb = pg::ServerDatabase(o.server, where);
    std::string role = pg::RoleName(pgdb, o.user), why;
    PGconn* c = pg::Connect(where, pgdb, &role, &o.password, o.connectTimeoutSeconds, why);
    if (!c) {
        if (why.find("does not exist") != std::string::npos && why.find("database") != std::string::npos)
            Fail(ado::Generic, 17, "[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.", 16,
                 "08001");
        pg::RaiseConnection(why, o.database, o.user);
    }
    auto s = std::make_unique<pg::PgSession>(c, o, where, pgdb);
    std::string schema = pg::LowerAscii(o.database);
    std::vector<std::string> p{schema};
    auto r = pg::Exec(c, "SELECT 1 FROM pg_namespace WHERE nspname = $1", &p);
    if (PQntuples(r.r) == 0) pg::RaiseConnection("database \"" + o.database + "\" does not exist", o.database, o.user);
    pg::Exec(c, "SET ROLE " + pg::QuoteIdent(pg::GroupRole(pgdb)));
    pg::Exec(c, "SET search_path = " + pg::QuoteIdent(schema) + ", public");
    pg::Exec(c, "SET datestyle = 'ISO, MDY'");
    s->SetCommandTimeout(30);
    return s;
}

}  // namespace engine
