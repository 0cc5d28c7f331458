// The statement tree written out as SQLite SQL. Types are followed through the
// expressions so that `+` joins or adds as the original server did, date literals
// are read in the session's DATEFORMAT where they meet a date, and result columns
// come back typed.
#include <cctype>
#include <set>
#include <unordered_map>

#include "errors.h"
#include "session_impl.h"
#include "type_rules.h"
#include "vb/strings.h"

namespace engine {

using namespace tsql;

namespace {

bool IsRowVersion(const tsql::SqlType& t) { return t.name == "TIMESTAMP" || t.name == "ROWVERSION"; }

std::string Quote(std::string_view name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

std::string Literal(std::string_view text) {
    std::string r = "'";
    bool nul = false;
    for (char c : text) {
        if (c == '\'') r += '\'';
        // SQLite's text ends at a NUL: the character is joined in instead
        if (c == '\0') {
            r += "' || char(0) || '";
            nul = true;
            continue;
        }
        r += c;
    }
    r += "'";
    return nul ? "(" + r + ")" : r;
}

std::string Lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

SqlType T(const char* name) {
    SqlType t;
    t.name = name;
    return t;
}

using rules::DecimalResult;
using rules::DecimalType;
using rules::IsDecimal;
using rules::NK;
using rules::Num;
using rules::NumOf;

struct Source {
    std::string alias;  // name the source is known by in the statement
    const TableMeta* meta = nullptr;
    std::vector<std::pair<std::string, SqlType>> derived;  // derived table columns
};

struct Scope {
    std::vector<Source> sources;
    const Scope* parent = nullptr;
};

struct Out {
    std::string sql;
    SqlType type;
    bool column = false;   // a plain column reference (its collation and index apply)
    bool literal = false;  // a string literal
    std::string text;      // the literal's text
    // The length of sql when it is a run of joined text or of sums, written one
    // level deep so that a long run does not overflow SQLite's parser; any
    // later rewrite of sql changes its length and ends the run.
    size_t concatRun = 0;
    int concatParts = 0;  // SQLite takes at most 127 arguments: a longer run nests
    size_t sumRun = 0;
    bool exactRun = false;  // the run is one tsql_dadd call of exact terms
    size_t productRun = 0;  // the same for * and %
};

class Emitter {
public:
    Emitter(SessionImpl& s, Emitted& out) : s_(s), e_(out) {}

    // ------------------------------------------------------------ names
    // A table reference: the SQL and the meta of the table when known.
    std::string TableName(const std::vector<std::string>& parts, const TableMeta** meta) {
        auto [schema, name] = s_.ResolveTable(parts);
        if (meta) *meta = s_.Meta(schema, name);
        if (schema == "temp" && (name == "SYS_SQL_LOGINS" || name == "SYS_DM_EXEC_SESSIONS" || name.rfind("SYS_SERVER_", 0) == 0))
            e_.readsLogins = true;
        if (schema == "main" || schema.empty()) return Quote(name);
        if (schema == "temp") return Quote(name);
        return Quote(schema) + "." + Quote(name);
    }

    std::string ShortName(const std::vector<std::string>& parts) {
        return parts.empty() ? std::string() : parts.back();
    }

    // ------------------------------------------------------------ binds
    std::string BindVar(const std::string& name) {
        Bind b;
        b.kind = Bind::Var;
        b.name = Lower(name);
        e_.binds.push_back(b);
        return "?" + std::to_string(e_.binds.size());
    }
    std::string BindGlobal(const std::string& name) {
        Bind b;
        b.kind = Bind::Global;
        b.name = name;
        e_.binds.push_back(b);
        return "?" + std::to_string(e_.binds.size());
    }
    std::string BindParam(int index) {
        Bind b;
        b.kind = Bind::CallerParam;
        b.index = index - 1;
        e_.binds.push_back(b);
        return "?" + std::to_string(e_.binds.size());
    }

    // ------------------------------------------------------------ columns
    bool ColumnType(const Scope* sc, const std::vector<std::string>& parts, SqlType& type, std::string& qual) {
        if (FindColumn(sc, parts, type, qual)) return true;
        if (reloaded_) return false;
        // another connection may have added the column since the table was read
        reloaded_ = true;
        bool any = false;
        for (const Scope* s = sc; s; s = s->parent)
            for (auto& src : s->sources)
                if (src.meta) {
                    s_.Reload(src.meta->schema, src.meta->name);
                    any = true;
                }
        return any && FindColumn(sc, parts, type, qual);
    }

    bool FindColumn(const Scope* sc, const std::vector<std::string>& parts, SqlType& type, std::string& qual) {
        const std::string& col = parts.back();
        std::string q = parts.size() >= 2 ? parts[parts.size() - 2] : "";
        for (const Scope* s = sc; s; s = s->parent) {
            for (auto& src : s->sources) {
                if (!q.empty() && !IEquals(src.alias, q)) continue;
                if (src.meta) {
                    if (auto* c = src.meta->Find(col)) {
                        type = c->type;
                        qual = src.alias;
                        return true;
                    }
                } else {
                    for (auto& [n, t] : src.derived) {
                        if (IEquals(n, col)) {
                            type = t;
                            qual = src.alias;
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    // ------------------------------------------------------------ expressions
    Out Expr(const tsql::Expr& x, const Scope* sc) {
        Out o;
        switch (x.kind) {
            case EK::Number:
                o.sql = x.text;
                o.type = NumberLiteralType(x.text);
                if (o.type.name == "FLOAT") rules::FloatLiteral(x.text);
                return o;
            case EK::String:
                o.sql = Literal(x.text);
                o.type = T(x.unicode ? "NVARCHAR" : "VARCHAR");
                o.literal = true;
                o.text = x.text;
                return o;
            case EK::Binary:
                o.sql = "X'" + (x.text.size() % 2 ? "0" + x.text : x.text) + "'";
                o.type = T("VARBINARY");
                return o;
            case EK::Null:
                o.sql = "NULL";
                return o;
            case EK::DatePartName:
                o.sql = Literal(x.text);
                return o;
            case EK::Param:
                o.sql = BindParam(x.param);
                return o;
            case EK::Slot: {
                Bind b;
                b.kind = Bind::Literal;
                b.index = x.param;
                e_.binds.push_back(b);
                o.sql = "?" + std::to_string(e_.binds.size());
                o.type = x.type;
                return o;
            }
            case EK::Variable: {
                const Variable* v = s_.FindVar(x.text);
                if (!v) Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + x.text + "\".", 15);
                if (live_.count(Lower(x.text))) o.sql = "tsql_var(" + Literal(Lower(x.text)) + ")";
                else o.sql = BindVar(x.text);
                o.type = v->type;
                return o;
            }
            case EK::Global:
                return Global(x.text);
            case EK::Column: {
                SqlType t;
                std::string qual;
                if (x.parts.size() == 1 && !ColumnType(sc, x.parts, t, qual)) {
                    // T-SQL reads a few niladic functions without parentheses
                    std::string u = Upper(x.parts[0]);
                    if (u == "CURRENT_TIMESTAMP") return Call("GETDATE", {}, sc, x);
                    if (u == "SYSTEM_USER" || u == "CURRENT_USER" || u == "SESSION_USER" || u == "USER") {
                        o.sql = BindGlobal("LOGIN");
                        o.type = T("VARCHAR");
                        return o;
                    }
                } else if (x.parts.size() > 1) {
                    ColumnType(sc, x.parts, t, qual);
                }
                if (x.parts.size() >= 2) o.sql = Quote(x.parts[x.parts.size() - 2]) + "." + Quote(x.parts.back());
                else if (!qual.empty() && !unqualifiedTo_.empty()) o.sql = Quote(qual) + "." + Quote(x.parts.back());
                else o.sql = Quote(x.parts.back());
                o.type = t;
                o.column = !t.empty();
                return o;
            }
            case EK::Star:
                o.sql = x.parts.empty() ? "*" : Quote(x.parts.back()) + ".*";
                return o;
            case EK::Unary: {
                Out a = Expr(*x.args[0], sc);
                if (x.text == "NOT") {
                    o.sql = "(NOT " + a.sql + ")";
                    o.type = T("BIT");
                } else if (x.text == "-") {
                    o.sql = "(-" + a.sql + ")";
                    o.type = a.type;
                } else {
                    o.sql = "(~" + a.sql + ")";
                    o.type = a.type;
                }
                return o;
            }
            case EK::Binary2:
                return Binary(x, sc);
            case EK::IsNull: {
                Out a = Expr(*x.args[0], sc);
                o.sql = "(" + a.sql + (x.negated ? " IS NOT NULL)" : " IS NULL)");
                o.type = T("BIT");
                return o;
            }
            case EK::Like: {
                Out a = Expr(*x.args[0], sc);
                Out p = Expr(*x.args[1], sc);
                std::string call = "tsql_like(" + p.sql + ", " + a.sql;
                if (x.args.size() > 2) call += ", " + Expr(*x.args[2], sc).sql;
                call += ")";
                o.sql = x.negated ? "(NOT " + call + ")" : call;
                o.type = T("BIT");
                return o;
            }
            case EK::Between: {
                Out a = Expr(*x.args[0], sc);
                Out lo = Against(Expr(*x.args[1], sc), a);
                Out hi = Against(Expr(*x.args[2], sc), a);
                std::string left = a.sql + Collate(a, lo);
                o.sql = "(" + left + (x.negated ? " NOT BETWEEN " : " BETWEEN ") + lo.sql + " AND " + hi.sql + ")";
                o.type = T("BIT");
                return o;
            }
            case EK::In: {
                Out a = Expr(*x.args[0], sc);
                std::string list;
                bool textual = a.type.Class() == TypeClass::Text;
                if (x.sub) {
                    list = SelectSql(*x.sub, sc, nullptr);
                } else if (LongLiteralList(x)) {
                    // One bound array instead of a marker a literal: a list of
                    // thousands is read in linear time and stays under SQLite's
                    // count of markers.
                    Bind b;
                    b.kind = Bind::LiteralList;
                    for (size_t i = 1; i < x.args.size(); ++i) {
                        const tsql::Expr* e = x.args[i].get();
                        // a negative number is its literal's ordinal, negated and less one
                        b.list.push_back(e->kind == EK::Slot ? e->param : -1 - e->args[0]->param);
                    }
                    e_.binds.push_back(std::move(b));
                    Out item;
                    item.sql = "value";
                    item.type = ListItem(*x.args[1])->type;
                    item = Against(std::move(item), a);
                    if (item.type.Class() == TypeClass::Text) textual = true;
                    list = "SELECT " + item.sql + " FROM json_each(?" + std::to_string(e_.binds.size()) + ")";
                } else {
                    // SQLite compares each computed item with every earlier one: a
                    // list of thousands of them would take minutes
                    if (x.args.size() > kLongComputedList) PlanTooLarge();
                    for (size_t i = 1; i < x.args.size(); ++i) {
                        Out v = Against(Expr(*x.args[i], sc), a);
                        if (v.type.Class() == TypeClass::Text) textual = true;
                        if (i > 1) list += ", ";
                        list += v.sql;
                    }
                }
                std::string left = a.sql;
                if (textual && !a.column) left += " COLLATE TSQL";
                o.sql = "(" + left + (x.negated ? " NOT IN (" : " IN (") + list + "))";
                o.type = T("BIT");
                return o;
            }
            case EK::Exists:
                o.sql = "(EXISTS (" + SelectSql(*x.sub, sc, nullptr) + "))";
                o.type = T("BIT");
                return o;
            case EK::Subquery: {
                std::vector<SqlType> types;
                if (OneRowAtMost(*x.sub)) {
                    o.sql = "(" + SelectSql(*x.sub, sc, &types) + ")";
                } else {
                    // a value from a subquery that gives several rows is refused (512)
                    const SelItem& first = x.sub->cores[0].items.at(0);
                    std::string name = !first.alias.empty()               ? first.alias
                                       : first.expr->kind == EK::Column ? first.expr->parts.back()
                                                                         : "__v";
                    const SelectCore* saved = valueCore_;
                    valueCore_ = name == "__v" ? &x.sub->cores[0] : nullptr;
                    std::string inner = SelectSql(*x.sub, sc, &types);
                    valueCore_ = saved;
                    o.sql = "(SELECT tsql_single(" + Quote(name) + ") FROM (" + inner + "))";
                }
                if (!types.empty()) o.type = types[0];
                return o;
            }
            case EK::Case: {
                o.sql = "(CASE";
                size_t i = 0;
                Out operand;
                if (x.caseOperand) {
                    operand = Expr(*x.args[0], sc);
                    o.sql += " " + operand.sql;
                    if (operand.type.Class() == TypeClass::Text && !operand.column) o.sql += " COLLATE TSQL";
                    i = 1;
                }
                size_t end = x.args.size() - (x.caseElse ? 1 : 0);
                std::vector<std::string> whens;
                std::vector<Out> results;
                for (; i + 1 < end + 1 && i < end; i += 2) {
                    Out w = Expr(*x.args[i], sc);
                    if (x.caseOperand) w = Against(std::move(w), operand);
                    whens.push_back(std::move(w.sql));
                    results.push_back(Expr(*x.args[i + 1], sc));
                    o.type = Branches(o.type, results.back().type);
                }
                if (x.caseElse) {
                    results.push_back(Expr(*x.args.back(), sc));
                    o.type = Branches(o.type, results.back().type);
                }
                for (size_t k = 0; k < results.size(); ++k) {
                    std::string v = Converted(std::move(results[k]), o.type);
                    o.sql += k < whens.size() ? " WHEN " + whens[k] + " THEN " + v : " ELSE " + v;
                }
                o.sql += " END)";
                return o;
            }
            case EK::Cast:
                return Cast(x, sc);
            case EK::Func:
                return Call(x.text, x.args, sc, x);
        }
        return o;
    }

    // An IN list long enough to be bound as one array: literals lifted out of
    // the text, all texts or all numbers.
    static constexpr size_t kLongComputedList = 10000;
    // The literal of an item of such a list (a negative number's too), or null.
    static const tsql::Expr* ListItem(const tsql::Expr& e) {
        if (e.kind == EK::Slot) return &e;
        if (e.kind == EK::Unary && e.text == "-" && e.args[0]->kind == EK::Slot &&
            e.args[0]->type.Class() != TypeClass::Text)
            return e.args[0].get();
        return nullptr;
    }
    static bool LongLiteralList(const tsql::Expr& in) {
        constexpr size_t kLong = 64;
        if (in.args.size() <= kLong) return false;
        const tsql::Expr* first = ListItem(*in.args[1]);
        if (!first) return false;
        bool text = first->type.Class() == TypeClass::Text;
        for (size_t i = 1; i < in.args.size(); ++i) {
            const tsql::Expr* e = ListItem(*in.args[i]);
            if (!e || (e->type.Class() == TypeClass::Text) != text) return false;
        }
        return true;
    }

    // A subquery that cannot give more than one row: values without FROM, an
    // aggregate without GROUP BY, or TOP 1.
    static bool OneRowAtMost(const tsql::Select& sel) {
        if (sel.cores.size() != 1) return false;
        const SelectCore& c = sel.cores[0];
        if (c.top && c.top->kind == EK::Number && c.top->text == "1") return true;
        if (c.from.empty()) return true;  // a SELECT of values alone gives one row
        if (!c.groupBy.empty() || c.items.empty()) return false;
        for (auto& it : c.items)
            if (!IsAggregate(*it.expr)) return false;
        return true;
    }

    static bool IsAggregate(const tsql::Expr& e) {
        if (e.kind != EK::Func || e.parts.size() > 1) return false;
        const std::string& f = e.text;
        return f == "COUNT" || f == "COUNT_BIG" || f == "SUM" || f == "AVG" || f == "MIN" || f == "MAX";
    }

    // The type of a CASE: the highest of its branches' types by the server's
    // precedence (0 ELSE an amount is money, 'a' ELSE 1 is int).
    static SqlType Branches(const SqlType& sofar, const SqlType& next) {
        if (sofar.empty()) return next;
        if (next.empty()) return sofar;
        if (sofar.Class() == TypeClass::Binary || next.Class() == TypeClass::Binary) return sofar;
        return rules::HigherType(sofar, next);
    }

    // A branch of a CASE in the CASE's type: a text where a number or a date
    // won is converted, and refused (245, 241 ...) when it is none.
    std::string Converted(Out v, const SqlType& to) {
        TypeClass from = v.type.Class();
        if (from != TypeClass::Text) return v.sql;
        switch (to.Class()) {
            case TypeClass::Integer:
            case TypeClass::Bit:
                return "tsql_int(" + v.sql + ", " +
                       std::to_string(static_cast<int>(to.Class() == TypeClass::Bit ? IntKind::Int : IntKindOf(to))) + ")";
            case TypeClass::Money:
            case TypeClass::Float:
                return ToNumber(v.sql, to);
            case TypeClass::Date: {
                Out d;
                d.type = to;
                return Against(std::move(v), d).sql;
            }
            default: return v.sql;
        }
    }

    Out Global(const std::string& name) {
        Out o;
        static const std::set<std::string> ints = {"@@TRANCOUNT", "@@SPID", "@@ROWCOUNT", "@@ERROR", "@@IDLE",
                                                   "@@DATEFIRST", "@@IDENTITY", "@@CPU_BUSY", "@@MAX_CONNECTIONS",
                                                   "@@LANGID", "@@NESTLEVEL", "@@PROCID", "@@TIMETICKS"};
        static const std::set<std::string> texts = {"@@SERVERNAME", "@@VERSION", "@@LANGUAGE", "@@SERVICENAME"};
        if (ints.count(name)) {
            o.type = T(name == "@@IDENTITY" ? "NUMERIC" : "INT");
            if (name == "@@IDENTITY") o.type.precision = 38;
        } else if (texts.count(name)) {
            o.type = T("NVARCHAR");
        } else {
            Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + name + "\".", 15);
        }
        o.sql = BindGlobal(name);
        return o;
    }

    // A string literal that meets a date is read as a date, in the session's DATEFORMAT.
    Out Against(Out v, const Out& other) {
        if (other.type.Class() != TypeClass::Date) return v;
        bool dateOnly = other.type.DateOnly();
        if (v.literal) {
            auto iso = ParseDateText(v.text, s_.settings.dateFormat, dateOnly);
            if (!iso) DateConversionFailed(v.text, s_.settings.dateFormat, dateOnly);
            v.sql = Literal(*iso);
            v.text = *iso;
            v.type = other.type;
            return v;
        }
        if (v.type.Class() == TypeClass::Text || v.type.empty()) {
            if (v.type.empty() && v.sql.rfind("?", 0) != 0) return v;
            v.sql = "tsql_todate(" + v.sql + ", -1, " + (dateOnly ? "1" : "0") + ")";
            v.type = other.type;
        }
        return v;
    }

    // Text compared outside a column takes the server's collation explicitly.
    static std::string Collate(const Out& a, const Out& b) {
        bool text = a.type.Class() == TypeClass::Text || b.type.Class() == TypeClass::Text;
        if (!text || a.column || b.column) return "";
        return " COLLATE TSQL";
    }

    Out Binary(const tsql::Expr& x, const Scope* sc) {
        Out o;
        const std::string& op = x.text;
        if (op == "AND" || op == "OR") {
            // A run of the same operator is written flat inside one pair of
            // parentheses: nesting each link overflows SQLite's parser stack
            // on the long key-plus-columns conditions of a row write-back.
            std::vector<const tsql::Expr*> terms, pending{&x};
            while (!pending.empty()) {
                const tsql::Expr* e = pending.back();
                pending.pop_back();
                if (e->kind == EK::Binary2 && e->text == op) {
                    pending.push_back(e->args[1].get());
                    pending.push_back(e->args[0].get());
                } else {
                    terms.push_back(e);
                }
            }
            o.sql = "(";
            for (size_t i = 0; i < terms.size(); ++i) {
                if (i) o.sql += " " + op + " ";
                o.sql += Expr(*terms[i], sc).sql;
            }
            o.sql += ")";
            o.type = T("BIT");
            return o;
        }
        // A chain of any other operator (a + b - c ...) is a tree as deep as it is
        // long, leaning left: it is walked down its left side with a list and
        // put together from the innermost link out, never by recursion.
        std::vector<const tsql::Expr*> chain;
        const tsql::Expr* leftmost = &x;
        while (leftmost->kind == EK::Binary2 && leftmost->text != "AND" && leftmost->text != "OR") {
            chain.push_back(leftmost);
            leftmost = leftmost->args[0].get();
        }
        Out acc = Expr(*leftmost, sc);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            Out right = Expr(*(*it)->args[1], sc);
            acc = Link((*it)->text, std::move(acc), std::move(right));
        }
        return acc;
    }

    // One link of a chain: the left side so far and the next operand.
    Out Link(const std::string& op, Out a, Out b) {
        Out o;
        if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
            b = Against(std::move(b), a);
            a = Against(std::move(a), b);
            o.sql = "(" + a.sql + Collate(a, b) + " " + (op == "<>" ? "<>" : op) + " " + b.sql + ")";
            o.type = T("BIT");
            return o;
        }
        TypeClass ca = a.type.Class(), cb = b.type.Class();
        auto numeric = [](TypeClass c) {
            return c == TypeClass::Integer || c == TypeClass::Float || c == TypeClass::Money || c == TypeClass::Bit;
        };
        if (op == "+") {
            std::string flag = s_.settings.concatNullYieldsNull ? "1" : "0";
            if (ca == TypeClass::Text && cb == TypeClass::Text) {
                std::string tail = ", " + flag + ")";
                if (a.concatRun == a.sql.size() && a.concatParts < 100 && a.sql.size() > tail.size() &&
                    a.sql.compare(a.sql.size() - tail.size(), tail.size(), tail) == 0) {
                    // extended in place: a long run is written in time linear in its length
                    o.sql = std::move(a.sql);
                    o.sql.resize(o.sql.size() - tail.size());
                    o.sql += ", ";
                    o.sql += b.sql;
                    o.sql += tail;
                    o.concatParts = a.concatParts + 1;
                } else {
                    o.sql = "tsql_concat(" + a.sql + ", " + b.sql + tail;
                    o.concatParts = 2;
                }
                o.concatRun = o.sql.size();
                o.type = a.type;
                o.type.size = 0;
                return o;
            }
            if (ca == TypeClass::Date && numeric(cb)) {
                DaysOnlyOnDatetime(a, b);
                o.sql = "tsql_dateadd('DAY', " + b.sql + ", " + a.sql + ")";
                o.type = a.type;
                return o;
            }
            if (Exact(op, a, b, o)) return o;
            if (numeric(ca) && numeric(cb)) {
                o.type = Wider(a.type, b.type);
                if (IsFloat(o.type)) {
                    o.sql = "tsql_fadd(" + a.sql + ", " + b.sql + ")";
                    return o;
                }
                size_t run = a.sumRun;
                o.sql = Sum(a, run, " + ", b);
                o.sumRun = o.sql.size();
                return o;
            }
            if ((numeric(ca) && cb == TypeClass::Text) || (ca == TypeClass::Text && numeric(cb))) {
                o.sql = "(tsql_number(" + a.sql + ") + tsql_number(" + b.sql + "))";
                o.type = numeric(ca) ? a.type : b.type;
                return o;
            }
            o.sql = "tsql_add(" + a.sql + ", " + b.sql + ", " + flag + ")";
            o.type = ca == TypeClass::Text ? a.type : cb == TypeClass::Text ? b.type : SqlType{};
            return o;
        }
        if (op == "-" && ca == TypeClass::Date && numeric(cb)) {
            DaysOnlyOnDatetime(a, b);
            o.sql = "tsql_dateadd('DAY', -(" + b.sql + "), " + a.sql + ")";
            o.type = a.type;
            return o;
        }
        if (Exact(op, a, b, o)) return o;
        if (op == "/") {
            o.type = Wider(a.type, b.type);
            if (o.type.Class() == TypeClass::Float) o.sql = "tsql_fdiv(" + a.sql + ", " + b.sql + ")";
            else o.sql = "tsql_div(" + a.sql + ", " + b.sql + ")";
            return o;
        }
        SqlType wider = Wider(a.type, b.type);
        if ((op == "-" || op == "*") && numeric(ca) && numeric(cb) && IsFloat(wider)) {
            // float arithmetic that overflows is refused, never Inf
            o.sql = std::string(op == "-" ? "tsql_fsub(" : "tsql_fmul(") + a.sql + ", " + b.sql + ")";
        } else if (op == "-" && numeric(ca) && numeric(cb)) {
            size_t run = a.sumRun;
            o.sql = Sum(a, run, " - ", b);
            o.sumRun = o.sql.size();
        } else if ((op == "*" || op == "%") && numeric(ca) && numeric(cb)) {
            size_t run = a.productRun;
            o.sql = Sum(a, run, op == "*" ? " * " : " % ", b);
            o.productRun = o.sql.size();
        } else {
            o.sql = "(" + a.sql + " " + op + " " + b.sql + ")";
        }
        o.type = op == "%" ? T("INT") : wider;
        return o;
    }

    // Adding to a run of sums extends it inside its own parentheses: + and -
    // written flat still go left to right. The run is taken over and extended
    // in place, so that a long one is written in time linear in its length.
    static std::string Sum(Out& a, size_t run, const char* op, const Out& b) {
        if (!a.exactRun && run == a.sql.size() && a.sql.size() > 2 && a.sql.back() == ')') {
            std::string r = std::move(a.sql);
            r.pop_back();
            r += op;
            r += b.sql;
            r += ')';
            return r;
        }
        return "(" + a.sql + op + b.sql + ")";
    }

    static bool IsFloat(const SqlType& t) { return t.Class() == TypeClass::Float && !IsDecimal(t); }

    // Days are added to DATETIME and SMALLDATETIME only: the server refuses a
    // number added to a DATE.
    static void DaysOnlyOnDatetime(const Out& date, const Out& n) {
        if (date.type.name == "DATETIME" || date.type.name == "SMALLDATETIME") return;
        std::string other = n.type.empty() ? "int" : Lower(n.type.name);
        Fail(ado::CantConvert, 206, "Operand type clash: " + Lower(date.type.name) + " is incompatible with " + other);
    }

    // + - * / where MONEY or DECIMAL meets a number that is not FLOAT: exact, typed
    // by the server's rules. An operand of unknown type (a parameter, a Null)
    // takes the other's type.
    bool Exact(const std::string& op, Out& a, const Out& b, Out& o) {
        if (op != "+" && op != "-" && op != "*" && op != "/" && op != "%") return false;
        Num na = NumOf(a.type), nb = NumOf(b.type);
        auto exact = [](const Num& n) { return n.k == NK::Money || n.k == NK::Dec; };
        if (!exact(na) && !exact(nb)) return false;
        if (na.k == NK::Float || nb.k == NK::Float) return false;
        if ((na.k == NK::None && !a.type.empty()) || (nb.k == NK::None && !b.type.empty())) return false;
        if (na.k == NK::None) na = nb;
        if (nb.k == NK::None) nb = na;
        bool money = na.k != NK::Dec && nb.k != NK::Dec;
        o.type = money ? T("MONEY") : DecimalResult(op, na, nb);
        std::string scale = std::to_string(money ? 4 : o.type.scale);
        if (op == "+" || op == "-") {
            std::string term = op == "-" ? "-(" + b.sql + ")" : b.sql;
            if (a.exactRun && a.sumRun == a.sql.size() && a.concatParts < 100) {
                o.sql = std::move(a.sql);
                o.sql.pop_back();
                o.sql += ", ";
                o.sql += term;
                o.sql += ')';
                o.concatParts = a.concatParts + 1;
            } else {
                o.sql = "tsql_dadd(" + a.sql + ", " + term + ")";
                o.concatParts = 2;
            }
            o.sumRun = o.sql.size();
            o.exactRun = true;
        } else if (op == "*") {
            o.sql = "tsql_dmul(" + a.sql + ", " + b.sql + ", " + scale + ", " + (money ? "1" : "0") + ")";
        } else if (op == "%") {
            o.sql = "tsql_dmod(" + a.sql + ", " + b.sql + ")";
        } else {
            o.sql = "tsql_ddiv(" + a.sql + ", " + b.sql + ", " + scale + ")";
        }
        return true;
    }

    static SqlType Wider(const SqlType& a, const SqlType& b) {
        auto rank = [](const SqlType& t) {
            switch (t.Class()) {
                case TypeClass::Float: return 4;
                case TypeClass::Money: return 3;
                case TypeClass::Integer: return t.name == "BIGINT" ? 2 : 1;
                case TypeClass::Bit: return 0;
                default: return -1;
            }
        };
        SqlType r = rank(a) >= rank(b) ? a : b;
        // arithmetic on small integers is done in int, as on the original server
        if (r.name == "SMALLINT" || r.name == "TINYINT" || r.name == "INTEGER") return T("INT");
        if (r.Class() == TypeClass::Float) {
            bool decA = a.name == "DECIMAL" || a.name == "NUMERIC";
            bool decB = b.name == "DECIMAL" || b.name == "NUMERIC";
            if (a.Class() == TypeClass::Float && b.Class() == TypeClass::Float && !(decA && decB)) return T("FLOAT");
            if (decA && decB) r.scale = std::max(a.scale, b.scale);
        }
        return r;
    }

    // How CONVERT writes a value of this type as text (see tsql_str).
    static int TextKind(const SqlType& t) {
        if (t.Class() == TypeClass::Date) return 1;
        if (t.Class() == TypeClass::Money) return 2;
        if (IsDecimal(t)) return 100 + t.scale;
        if (t.Class() == TypeClass::Float) return 3;
        return 0;
    }

    // A value as a number of this type: MONEY and DECIMAL rounded to their
    // scale and refused when they do not fit.
    static std::string ToNumber(const std::string& sql, const SqlType& t) {
        if (t.Class() == TypeClass::Money) return "tsql_todec(" + sql + ", 0, 4)";
        if (IsDecimal(t)) {
            Num n = NumOf(t);
            return "tsql_todec(" + sql + ", " + std::to_string(n.p) + ", " + std::to_string(n.s) + ")";
        }
        return "tsql_number(" + sql + ")";
    }

    // CHAR(n) and NCHAR(n) hold exactly n characters: shorter texts are filled with blanks.
    static std::string Padded(const std::string& sql, const SqlType& t) {
        if ((t.name == "CHAR" || t.name == "NCHAR") && t.size > 0)
            return "tsql_pad(" + sql + ", " + std::to_string(t.size) + ")";
        return sql;
    }

    Out Cast(const tsql::Expr& x, const Scope* sc) {
        Out v = Expr(*x.args[0], sc);
        std::string style = x.args.size() > 1 ? Expr(*x.args[1], sc).sql : "-1";
        Out o;
        o.type = x.type;
        switch (x.type.Class()) {
            case TypeClass::Text:
                o.sql = "tsql_str(" + v.sql + ", " + style + ", " + std::to_string(x.type.size > 0 ? x.type.size : 0) +
                        ", " + std::to_string(TextKind(v.type)) + ")";
                o.sql = Padded(o.sql, x.type);
                break;
            case TypeClass::Integer:
                o.sql = "tsql_int(" + v.sql + ", " + std::to_string(static_cast<int>(IntKindOf(x.type))) +
                        (IsFloat(v.type) ? ", 0, 1)" : ")");
                break;
            case TypeClass::Float:
            case TypeClass::Money:
                o.sql = ToNumber(v.sql, x.type);
                break;
            case TypeClass::Bit:
                o.sql = "tsql_bit(" + v.sql + ")";
                break;
            case TypeClass::Date:
                if (v.literal && x.args.size() == 1) {
                    Out d;
                    d.type = x.type;
                    o = Against(v, d);
                    o.literal = false;
                } else {
                    o.sql = "tsql_todate(" + v.sql + ", " + style + ", " + (x.type.DateOnly() ? "1" : "0") + ")";
                }
                break;
            case TypeClass::Binary:
                o.sql = "CAST(" + v.sql + " AS BLOB)";
                break;
            default:
                Unsupported("CAST AS " + x.type.name);
        }
        o.type = x.type;
        return o;
    }

    Out Call(const std::string& fname, const std::vector<ExprP>& args, const Scope* sc, const tsql::Expr& x) {
        Out o;
        std::vector<Out> a;
        bool countStar = false;
        for (auto& arg : args) {
            if (arg->kind == EK::Star && arg->parts.empty()) {
                countStar = true;
                continue;
            }
            a.push_back(Expr(*arg, sc));
        }
        auto need = [&](size_t lo, size_t hi) {
            if (a.size() < lo || a.size() > hi)
                Fail(ado::Syntax, 174, "The " + Lower(fname) + " function requires " + std::to_string(lo) +
                                           " argument(s).", 15);
        };
        auto join = [&](const char* fn) {
            std::string r = std::string(fn) + "(";
            for (size_t i = 0; i < a.size(); ++i) r += (i ? ", " : "") + a[i].sql;
            return r + ")";
        };
        auto dateArg = [&](Out v) {
            // a literal handed to a date function is a date in the session's format
            if (v.literal) {
                Out d;
                d.type = T("DATETIME");
                return Against(std::move(v), d);
            }
            return v;
        };
        // server functions called with their owner: [dbo].[ObtenerFecha]()
        if (x.parts.size() > 1) {
            if (fname == "OBTENERFECHA") {
                need(0, 0);
                o.sql = "tsql_getdate()";
                o.type = T("DATETIME");
                return o;
            }
            DataType result;
            if (UserFunctionType(x.parts.back(), result)) {
                o.sql = "tsql_udf(" + Literal(x.parts.back());
                for (auto& v : a) o.sql += ", " + v.sql;
                o.sql += ")";
                switch (result) {
                    case DataType::Date:
                    case DataType::DBDate:
                    case DataType::DBTimeStamp: o.type = T("DATETIME"); break;
                    case DataType::Currency: o.type = T("MONEY"); break;
                    case DataType::Integer:
                    case DataType::SmallInt:
                    case DataType::TinyInt: o.type = T("INT"); break;
                    case DataType::Double:
                    case DataType::Numeric:
                    case DataType::Decimal: o.type = T("FLOAT"); break;
                    case DataType::Boolean: o.type = T("BIT"); break;
                    case DataType::VarChar:
                    case DataType::Char:
                    case DataType::WChar:
                    case DataType::VarWChar: o.type = T("VARCHAR"); break;
                    default: break;
                }
                return o;
            }
            std::string full;
            for (size_t i = 0; i < x.parts.size(); ++i) full += (i ? "." : "") + x.parts[i];
            Fail(ado::Syntax, 4121, "Cannot find either column \"" + x.parts[0] +
                                        "\" or the user-defined function or aggregate \"" + full +
                                        "\", or the name is ambiguous.");
        }
        const std::string& f = fname;
        if (f == "COUNT" || f == "COUNT_BIG") {
            if (!countStar) need(1, 1);
            o.sql = countStar ? "count(*)" : std::string("count(") + (x.distinct ? "DISTINCT " : "") + a.at(0).sql + ")";
            o.type = T("INT");
            return o;
        }
        if (f == "SUM" || f == "AVG" || f == "MIN" || f == "MAX") {
            need(1, 1);
            Num n = NumOf(a[0].type);
            if ((f == "SUM" || f == "AVG") && (n.k == NK::Money || n.k == NK::Dec)) {
                // exact totals: SUM keeps the scale, AVG of a decimal shows at least six decimals
                std::string distinct = x.distinct ? "DISTINCT " : "";
                o.type = rules::AggregateType(f, a[0].type);
                int scale = n.k == NK::Money ? 4 : o.type.scale;
                // AVG is the total over the count, a quotient cut to the scale
                o.sql = f == "SUM" ? "tsql_dsum(" + distinct + a[0].sql + ")"
                                   : "tsql_ddiv(tsql_dsum(" + distinct + a[0].sql + "), count(" + distinct + a[0].sql +
                                         "), " + std::to_string(scale) + ")";
                return o;
            }
            o.sql = Lower(f) + "(" + (x.distinct ? "DISTINCT " : "") + a[0].sql + ")";
            if (f == "AVG" && a[0].type.Class() == TypeClass::Integer) o.sql = "tsql_int(" + o.sql + ")";
            o.type = rules::AggregateType(f, a[0].type);
            return o;
        }
        if (f == "ISNULL") {
            need(2, 2);
            Out second = Against(a[1], a[0]);
            // the result is of the first argument's type and length
            const SqlType& t = a[0].type;
            if (!t.empty() && t.Class() != TypeClass::Date && second.sql != "NULL") {
                TypeClass c = t.Class();
                if (c == TypeClass::Text && t.size > 0 && t.name != "TEXT" && t.name != "NTEXT") {
                    if (!(second.literal && static_cast<int>(second.text.size()) <= t.size && t.name != "CHAR" && t.name != "NCHAR"))
                        second.sql = Padded("tsql_left(" + second.sql + ", " + std::to_string(t.size) + ")", t);
                } else if (c == TypeClass::Money || IsDecimal(t)) {
                    Num want = NumOf(t), got = NumOf(second.type);
                    if (!(got.k == NK::Int || (got.k == want.k && got.s <= want.s))) second.sql = ToNumber(second.sql, t);
                } else if (c == TypeClass::Integer && second.type.Class() != TypeClass::Integer &&
                           second.type.Class() != TypeClass::Bit) {
                    second.sql = "tsql_int(" + second.sql + ")";
                }
            }
            o.sql = "coalesce(" + a[0].sql + ", " + second.sql + ")";
            o.type = a[0].type.empty() ? a[1].type : a[0].type;
            return o;
        }
        if (f == "DATALENGTH") {
            need(1, 1);
            // the server's bytes: one a character for VARCHAR (code page 1252), two for NVARCHAR
            int width = 0;
            const SqlType& t = a[0].type;
            if (t.Class() == TypeClass::Text) width = t.name[0] == 'N' ? 2 : 1;
            else if (t.Class() == TypeClass::Binary || t.empty()) width = 0;
            else if (IsDecimal(t)) {
                int p = NumOf(t).p;
                width = -(p <= 9 ? 5 : p <= 19 ? 9 : p <= 28 ? 13 : 17);
            } else {
                int size = t.DefinedSize();
                if (t.Class() == TypeClass::Bit) size = 1;
                else if (t.name == "DATE") size = 3;
                width = -size;
            }
            o.sql = "tsql_datalength(" + a[0].sql + ", " + std::to_string(width) + ")";
            o.type = T("INT");
            return o;
        }
        if (f == "COALESCE") {
            o.sql = join("coalesce");
            for (auto& v : a)
                if (o.type.empty()) o.type = v.type;
            return o;
        }
        if (f == "NULLIF") {
            need(2, 2);
            o.sql = join("nullif");
            o.type = a[0].type;
            return o;
        }
        struct Simple {
            const char* name;
            const char* fn;
            size_t lo, hi;
            const char* type;  // "" keeps the first argument's type
        };
        static const Simple simple[] = {
            {"LEN", "tsql_len", 1, 1, "INT"},
            {"LEFT", "tsql_left", 2, 2, "VARCHAR"},
            {"RIGHT", "tsql_right", 2, 2, "VARCHAR"},
            {"SUBSTRING", "tsql_substring", 3, 3, "VARCHAR"},
            {"LTRIM", "tsql_ltrim", 1, 1, "VARCHAR"},
            {"RTRIM", "tsql_rtrim", 1, 1, "VARCHAR"},
            {"UPPER", "tsql_upper", 1, 1, "VARCHAR"},
            {"LOWER", "tsql_lower", 1, 1, "VARCHAR"},
            {"REPLACE", "tsql_replace", 3, 3, "VARCHAR"},
            {"CHARINDEX", "tsql_charindex", 2, 3, "INT"},
            {"SPACE", "tsql_space", 1, 1, "VARCHAR"},
            {"REPLICATE", "tsql_replicate", 2, 2, "VARCHAR"},
            {"REVERSE", "tsql_reverse", 1, 1, "VARCHAR"},
            {"STR", "tsql_strfn", 1, 3, "VARCHAR"},
            {"ASCII", "tsql_ascii", 1, 1, "INT"},
            {"UNICODE", "tsql_unicode", 1, 1, "INT"},
            {"CHAR", "tsql_char", 1, 1, "VARCHAR"},
            {"NCHAR", "tsql_nchar", 1, 1, "NVARCHAR"},
            {"ISNUMERIC", "tsql_isnumeric", 1, 1, "INT"},
            {"ISDATE", "tsql_isdate", 1, 1, "INT"},
            {"ABS", "tsql_abs", 1, 1, ""},
            {"ROUND", "tsql_round", 2, 3, ""},
            {"SIGN", "tsql_sign", 1, 1, ""},
            {"FLOOR", "tsql_floor", 1, 1, ""},
            {"CEILING", "tsql_ceiling", 1, 1, ""},
            {"POWER", "tsql_power", 2, 2, "FLOAT"},
            {"SQRT", "tsql_sqrt", 1, 1, "FLOAT"},
            {"GETDATE", "tsql_getdate", 0, 0, "DATETIME"},
            {"SYSDATETIME", "tsql_getdate", 0, 0, "DATETIME"},
            {"GETUTCDATE", "tsql_getutcdate", 0, 0, "DATETIME"},
            {"HOST_NAME", "tsql_host_name", 0, 0, "NVARCHAR"},
            {"CONTEXT_INFO", "tsql_context_info", 0, 0, "VARBINARY"},
            {"OBJECT_ID", "tsql_object_id", 1, 2, "INT"},
            {"NEWID", "tsql_newid", 0, 0, "UNIQUEIDENTIFIER"},
            {"RAND", "tsql_rand", 0, 1, "FLOAT"},
            {"SERVERPROPERTY", "tsql_serverproperty", 1, 1, "SQL_VARIANT"},
        };
        if (f == "ROUND" && (a.size() == 2 || a.size() == 3)) {
            Num n = NumOf(a[0].type);
            if (n.k == NK::Money || n.k == NK::Dec) {
                // the result keeps the argument's type: rounded past its precision it overflows (8115)
                o.sql = "tsql_dround(" + a[0].sql + ", " + a[1].sql + ", " + (a.size() == 3 ? a[2].sql : "0") + ", " +
                        std::to_string(n.k == NK::Money ? 0 : n.p) + ", " + std::to_string(n.s) + ")";
                o.type = a[0].type;
                return o;
            }
        }
        for (auto& sf : simple) {
            if (f != sf.name) continue;
            need(sf.lo, sf.hi);
            if (f == "ROUND" && a.size() == 2) {
                Out zero;
                zero.sql = "0";
                zero.type = T("INT");
                a.push_back(zero);
            }
            if (f == "REPLICATE") {
                // the result is as long as its type allows: 8,000 bytes unless the text is of a max type
                bool max = a[0].type.size < 0;
                bool wide = a[0].type.name == "NVARCHAR" || a[0].type.name == "NCHAR";
                Out cap;
                cap.sql = max ? "0" : wide ? "4000" : "8000";
                a.push_back(cap);
                o.sql = join(sf.fn);
                o.type = a[0].type.Class() == TypeClass::Text ? a[0].type : T("VARCHAR");
                if (!max) o.type.size = 0;
                return o;
            }
            o.sql = join(sf.fn);
            o.type = *sf.type ? T(sf.type) : a[0].type;
            if (f == "CHAR" || f == "NCHAR" || f == "STR") o.type.size = 0;
            if (f == "FLOOR" || f == "CEILING") o.type = rules::WholeNumberType(a[0].type);
            return o;
        }
        if (f == "YEAR" || f == "MONTH" || f == "DAY") {
            need(1, 1);
            o.sql = "tsql_datepart('" + f + "', " + dateArg(a[0]).sql + ")";
            o.type = T("INT");
            return o;
        }
        if (f == "DATEPART" || f == "DATENAME") {
            need(2, 2);
            o.sql = std::string(f == "DATEPART" ? "tsql_datepart(" : "tsql_datename(") + a[0].sql + ", " +
                    dateArg(a[1]).sql + ")";
            o.type = T(f == "DATEPART" ? "INT" : "NVARCHAR");
            return o;
        }
        if (f == "DATEADD") {
            need(3, 3);
            Out d = dateArg(a[2]);
            o.type = d.type.Class() == TypeClass::Date ? d.type : T("DATETIME");
            // a text becomes a datetime, never a date: its hours and minutes count
            std::string dateOnly = d.type.empty() ? "-1" : o.type.DateOnly() ? "1" : "0";
            o.sql = "tsql_dateadd(" + a[0].sql + ", " + a[1].sql + ", " + d.sql + ", " + dateOnly + ")";
            return o;
        }
        if (f == "DATEDIFF") {
            need(3, 3);
            o.sql = "tsql_datediff(" + a[0].sql + ", " + dateArg(a[1]).sql + ", " + dateArg(a[2]).sql + ")";
            o.type = T("INT");
            return o;
        }
        if (f == "IDENT_CURRENT") {
            need(1, 1);
            o.sql = "tsql_ident_current(" + a[0].sql + ")";
            o.type = T("NUMERIC");
            o.type.precision = 38;
            return o;
        }
        if (f == "SCOPE_IDENTITY") {
            o.sql = BindGlobal("@@IDENTITY");
            o.type = T("NUMERIC");
            return o;
        }
        if (f == "DB_NAME" || f == "SUSER_SNAME" || f == "USER_NAME" || f == "SUSER_NAME" || f == "APP_NAME") {
            o.sql = BindGlobal(f == "DB_NAME" ? "DB" : f == "APP_NAME" ? "APP" : "LOGIN");
            o.type = T("NVARCHAR");
            return o;
        }
        if (f == "OBTENERFECHA")
            Fail(ado::Syntax, 195, "'ObtenerFecha' is not a recognized built-in function name.", 15);
        std::string shown = x.parts.empty() ? fname : x.parts.back();
        Fail(ado::Syntax, 195, "'" + shown + "' is not a recognized built-in function name.", 15);
    }

    // ------------------------------------------------------------ select
    std::string FromSql(const std::vector<TableRef>& from, Scope& sc, const Scope* outer) {
        // emitted in two passes: sources first (so ON clauses can name later aliases), then joins
        std::unordered_map<const TableRef*, std::string> parts;
        AddSources(from, sc, outer, parts);
        return JoinSql(from, sc, parts);
    }

    void AddSources(const std::vector<TableRef>& from, Scope& sc, const Scope* outer,
                    std::unordered_map<const TableRef*, std::string>& parts) {
        for (size_t i = 0; i < from.size(); ++i) {
            const TableRef& r = from[i];
            if (!r.nested.empty()) {
                AddSources(r.nested, sc, outer, parts);
                continue;
            }
            Source src;
            std::string part;
            if (r.sub) {
                std::vector<SqlType> types;
                std::vector<std::string> names;
                part = "(" + SelectSql(*r.sub, outer, &types, &names) + ")";
                src.alias = r.alias;
                for (size_t k = 0; k < names.size(); ++k)
                    src.derived.emplace_back(names[k], k < types.size() ? types[k] : SqlType{});
            } else {
                const TableMeta* meta = nullptr;
                part = TableName(r.name, &meta);
                src.meta = meta;
                src.alias = r.alias.empty() ? ShortName(r.name) : r.alias;
                // a table of another schema is stored under a longer name: its own name stays usable
                if (r.alias.empty() && !r.name.empty() && part != Quote(r.name.back()) && &r != updateCopy_)
                    part += " AS " + Quote(src.alias);
                if (&r == updateCopy_) {
                    // SQLite hides rowid inside UPDATE ... FROM joins; the copy carries it as a column
                    part = "(SELECT rowid AS __rid, * FROM " + part + ") AS " + Quote(src.alias);
                }
            }
            if (!r.alias.empty() && &r != updateCopy_) part += " AS " + Quote(r.alias);
            sc.sources.push_back(std::move(src));
            parts[&r] = part;
        }
    }

    std::string JoinSql(const std::vector<TableRef>& from, Scope& sc,
                        const std::unordered_map<const TableRef*, std::string>& parts) {
        std::string sql;
        for (size_t i = 0; i < from.size(); ++i) {
            const TableRef& r = from[i];
            if (i > 0) {
                if (r.join == ",") sql += ", ";
                else if (r.join == "INNER") sql += " JOIN ";
                else if (r.join == "CROSS") sql += " CROSS JOIN ";
                else sql += " " + r.join + " JOIN ";
            }
            sql += r.nested.empty() ? parts.at(&r) : "(" + JoinSql(r.nested, sc, parts) + ")";
            if (r.on) sql += " ON " + Expr(*r.on, &sc).sql;
        }
        return sql;
    }

    std::string CoreSql(const SelectCore& c, const Scope* outer, std::vector<SqlType>* types,
                        std::vector<std::string>* names, bool topLevel, const std::vector<OrderItem>* order,
                        std::string* orderSql) {
        Scope sc;
        sc.parent = outer;
        // texts that are told apart (DISTINCT, UNION) compare by the server's collation
        bool fold = c.distinct || foldTexts_;
        foldTexts_ = false;
        std::string from;
        if (!c.from.empty()) from = FromSql(c.from, sc, outer);
        std::string sql = "SELECT ";
        if (c.distinct) sql += "DISTINCT ";
        bool sawStar = false;
        // SELECT @total = @total + x: each row sees the value the previous row left
        if (topLevel)
            for (auto& it : c.items)
                if (!it.assign.empty()) live_.insert(Lower(it.assign));
        for (size_t i = 0; i < c.items.size(); ++i) {
            const SelItem& it = c.items[i];
            if (i) sql += ", ";
            Out v = Expr(*it.expr, &sc);
            sql += v.sql;
            if (fold && !v.column && v.type.Class() == TypeClass::Text) sql += " COLLATE TSQL";
            std::string name = it.alias;
            if (name.empty() && it.expr->kind == EK::Column) name = it.expr->parts.back();
            if (!it.alias.empty()) sql += " AS " + Quote(it.alias);
            else if (i == 0 && &c == valueCore_) sql += " AS \"__v\"";
            else if (topLevel && it.expr->kind != EK::Column && it.expr->kind != EK::Star) sql += " AS \"\"";  // unnamed, as on the original server
            if (it.expr->kind == EK::Star) {
                sawStar = true;
                if (names) {
                    for (auto& src : sc.sources) {
                        if (!it.expr->parts.empty() && !IEquals(src.alias, it.expr->parts.back())) continue;
                        if (src.meta)
                            for (auto& col : src.meta->cols) {
                                names->push_back(col.name);
                                if (types) types->push_back(col.type);
                            }
                        else
                            for (auto& [n, t] : src.derived) {
                                names->push_back(n);
                                if (types) types->push_back(t);
                            }
                    }
                }
                continue;
            }
            if (!it.assign.empty()) {
                if (!s_.FindVar(it.assign))
                    Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + it.assign + "\".", 15);
                if (topLevel) e_.assign.push_back(Lower(it.assign));
            }
            if (names) names->push_back(name);
            if (types) types->push_back(v.type);
            if (topLevel && !sawStar) {
                e_.hints.push_back(v.type);
                e_.hintsUntil = e_.hints.size();
            }
        }
        if (topLevel && !sawStar) e_.hintsUntil = e_.hints.size();
        if (topLevel && sawStar) e_.hintsUntil = std::min(e_.hintsUntil, e_.hints.size());
        if (!from.empty()) sql += " FROM " + from;
        if (c.where) sql += " WHERE " + Expr(*c.where, &sc).sql;
        if (!c.groupBy.empty()) {
            sql += " GROUP BY ";
            for (size_t i = 0; i < c.groupBy.size(); ++i) sql += (i ? ", " : "") + Expr(*c.groupBy[i], &sc).sql;
        }
        if (c.having) sql += " HAVING " + Expr(*c.having, &sc).sql;
        Grouped(c, sc);
        if (order && orderSql) *orderSql = OrderSql(*order, sc, c);
        return sql;
    }

    // In a grouped SELECT every column of the list stands in the GROUP BY or
    // inside an aggregate (8120); columns of an outer query are values here.
    void Grouped(const SelectCore& c, const Scope& sc) {
        bool aggregates = false;
        for (auto& it : c.items) aggregates = aggregates || HasAggregate(*it.expr);
        if (c.groupBy.empty() && !aggregates) return;
        Scope local;
        local.sources = sc.sources;
        for (auto& it : c.items) {
            if (it.expr->kind == EK::Star) continue;
            if (const tsql::Expr* bad = Ungrouped(*it.expr, c.groupBy, local)) {
                SqlType t;
                std::string qual;
                FindColumn(&local, bad->parts, t, qual);
                Fail(ado::Syntax, 8120, "Column '" + ShownName(qual) + "." + bad->parts.back() +
                                            "' is invalid in the select list because it is not contained in either an "
                                            "aggregate function or the GROUP BY clause.");
            }
        }
    }

    // Walked with a list of its own, not by recursion: a flat chain of
    // thousands of operators is as deep as it is long.
    static bool HasAggregate(const tsql::Expr& top) {
        std::vector<const tsql::Expr*> pending{&top};
        while (!pending.empty()) {
            const tsql::Expr& e = *pending.back();
            pending.pop_back();
            if (IsAggregate(e)) return true;
            if (e.kind == EK::Subquery || e.kind == EK::Exists || e.kind == EK::In) {
                if (e.kind == EK::In && !e.args.empty() && e.args[0]) pending.push_back(e.args[0].get());
                continue;
            }
            for (auto& a : e.args)
                if (a) pending.push_back(a.get());
        }
        return false;
    }

    // The first column of this query that is neither grouped nor aggregated.
    const tsql::Expr* Ungrouped(const tsql::Expr& e, const std::vector<ExprP>& groupBy, const Scope& local) {
        if (IsAggregate(e) || e.kind == EK::Subquery || e.kind == EK::Exists) return nullptr;
        for (auto& g : groupBy)
            if (SameExpr(e, *g)) return nullptr;
        if (e.kind == EK::Column) {
            SqlType t;
            std::string qual;
            return FindColumn(&local, e.parts, t, qual) ? &e : nullptr;
        }
        if (e.kind == EK::In && e.sub) return e.args.empty() ? nullptr : Ungrouped(*e.args[0], groupBy, local);
        for (auto& a : e.args)
            if (a)
                if (const tsql::Expr* bad = Ungrouped(*a, groupBy, local)) return bad;
        return nullptr;
    }

    static bool SameExpr(const tsql::Expr& a, const tsql::Expr& b) {
        // a literal may be kept as written on one side and lifted out on the other
        auto literal = [](const tsql::Expr& e) { return e.kind == EK::Number || e.kind == EK::String || e.kind == EK::Slot; };
        if (literal(a) && literal(b)) return a.kind == b.kind ? (a.kind == EK::Slot || a.text == b.text) : true;
        if (a.kind != b.kind || a.args.size() != b.args.size() || a.negated != b.negated || a.distinct != b.distinct)
            return false;
        if (a.kind == EK::Column) {
            if (!IEquals(a.parts.back(), b.parts.back())) return false;
            // a.X and X name the same column when only one side is qualified
            if (a.parts.size() >= 2 && b.parts.size() >= 2 && !IEquals(a.parts[a.parts.size() - 2], b.parts[b.parts.size() - 2]))
                return false;
            return true;
        }
        if (a.kind == EK::Subquery || a.kind == EK::Exists || a.sub || b.sub) return false;
        if (a.kind == EK::Slot) {
            // a tree serves texts that differ in their values: literals of one kind match
            if (a.type.name != b.type.name) return false;
        } else if (a.text != b.text) {
            return false;
        }
        if (a.kind == EK::Cast && a.type.Declared() != b.type.Declared()) return false;
        for (size_t i = 0; i < a.args.size(); ++i) {
            if (!a.args[i] || !b.args[i]) {
                if (a.args[i] != b.args[i]) return false;
                continue;
            }
            if (!SameExpr(*a.args[i], *b.args[i])) return false;
        }
        return true;
    }

    std::string OrderSql(const std::vector<OrderItem>& order, const Scope& sc, const SelectCore& c) {
        if (c.distinct) DistinctOrder(order, c);
        std::string sql;
        for (size_t i = 0; i < order.size(); ++i) {
            const OrderItem& o = order[i];
            std::string e;
            // an alias of the select list is named as it stands
            if (o.expr->kind == EK::Column && o.expr->parts.size() == 1) {
                for (auto& it : c.items)
                    if (!it.alias.empty() && IEquals(it.alias, o.expr->parts[0])) e = Quote(it.alias);
            }
            if (e.empty()) e = Expr(*o.expr, &sc).sql;
            sql += (i ? ", " : "") + e + (o.desc ? " DESC" : "");
        }
        return sql;
    }

    // Rows told apart by DISTINCT are ordered by what they show only (145).
    static void DistinctOrder(const std::vector<OrderItem>& order, const SelectCore& c) {
        for (auto& it : c.items)
            if (it.expr->kind == EK::Star) return;
        for (auto& o : order) {
            const tsql::Expr& e = *o.expr;
            if (e.kind == EK::Number || e.kind == EK::Slot) continue;  // a position in the list
            bool shown = false;
            for (auto& it : c.items) {
                if (e.kind == EK::Column && e.parts.size() == 1 && !it.alias.empty() && IEquals(it.alias, e.parts[0]))
                    shown = true;
                else if (SameExpr(e, *it.expr))
                    shown = true;
                if (shown) break;
            }
            if (!shown)
                Fail(ado::Syntax, 145, "ORDER BY items must appear in the select list if SELECT DISTINCT is specified.", 15);
        }
    }

    std::string TopSql(const tsql::Expr& top, const Scope* sc) { return " LIMIT " + Expr(top, sc).sql; }

    std::string SelectSql(const tsql::Select& s, const Scope* outer, std::vector<SqlType>* types,
                          std::vector<std::string>* names = nullptr, bool topLevel = false) {
        std::string sql;
        if (s.cores.size() == 1) {
            std::string order;
            sql = CoreSql(s.cores[0], outer, types, names, topLevel, &s.orderBy, &order);
            if (!order.empty()) sql += " ORDER BY " + order;
            if (s.cores[0].top) sql += TopSql(*s.cores[0].top, outer);
            return sql;
        }
        bool distinctRows = false;
        for (auto& op : s.ops) distinctRows = distinctRows || op != "UNION ALL";
        for (size_t i = 0; i < s.cores.size(); ++i) {
            if (i) sql += " " + s.ops[i - 1] + " ";
            foldTexts_ = distinctRows;
            std::vector<SqlType> t;
            std::vector<std::string> n;
            std::string core = CoreSql(s.cores[i], outer, i == 0 ? types : &t, i == 0 ? names : &n,
                                       topLevel && i == 0, nullptr, nullptr);
            if (s.cores[i].top) core = "SELECT * FROM (" + core + TopSql(*s.cores[i].top, outer) + ")";
            sql += core;
        }
        if (!s.orderBy.empty()) {
            // a compound is ordered by its result columns
            sql += " ORDER BY ";
            for (size_t i = 0; i < s.orderBy.size(); ++i) {
                const OrderItem& o = s.orderBy[i];
                std::string e;
                if (o.expr->kind == EK::Column) e = Quote(o.expr->parts.back());
                else if (o.expr->kind == EK::Number) e = o.expr->text;
                else Unsupported("ORDER BY expression on a UNION");
                sql += (i ? ", " : "") + e + (o.desc ? " DESC" : "");
            }
        }
        return sql;
    }

    // ------------------------------------------------------------ statements
    static const ColumnMeta* TargetColumn(const TableMeta* meta, const std::string& name) {
        const ColumnMeta* c = meta->Find(name);
        if (!c) Fail(ado::Syntax, 207, "Invalid column name '" + name + "'.", 16);
        return c;
    }

    // A value written into a column: date texts read as dates.
    std::string ValueFor(const ColumnMeta* col, const tsql::Expr& v, const Scope* sc) {
        Out o = Expr(v, sc);
        if (!col) return o.sql;
        if (col->type.Class() == TypeClass::Date) {
            Out target;
            target.type = col->type;
            if (o.literal) return Against(o, target).sql;
            if (o.type.Class() == TypeClass::Date || v.kind == EK::Null) return o.sql;
            return "tsql_todate(" + o.sql + ", -1, " + (col->type.DateOnly() ? "1" : "0") + ")";
        }
        TypeClass vc = o.type.Class();
        switch (col->type.Class()) {
            case TypeClass::Bit:
                // a bit holds 0 or 1 whatever number it is given
                if (v.kind == EK::Number && (v.text == "0" || v.text == "1")) return o.sql;
                return "tsql_bit(" + o.sql + ")";
            case TypeClass::Integer: {
                // a value out of the column's range is refused, as the original server does
                IntKind kind = IntKindOf(col->type);
                if (v.kind == EK::Null) return o.sql;
                if (vc != TypeClass::Text && BareBind(o.sql)) {
                    e_.binds[std::stoul(o.sql.substr(1)) - 1].range = kind;
                    return o.sql;
                }
                if (o.column && vc == TypeClass::Integer && IntegerRank(o.type) <= IntegerRank(col->type)) return o.sql;
                return "tsql_int(" + o.sql + ", " + std::to_string(static_cast<int>(kind)) + (IsFloat(o.type) ? ", 1, 1)" : ", 1)");
            }
            case TypeClass::Float:
            case TypeClass::Money:
                if (v.kind == EK::Null) return o.sql;
                if (col->type.Class() == TypeClass::Money || IsDecimal(col->type)) {
                    // a value of the column's own type is already rounded and fits
                    Num want = NumOf(col->type), got = NumOf(o.type);
                    if (got.k == want.k && got.s == want.s && (got.p <= want.p || got.k == NK::Money)) return o.sql;
                    if (BareBind(o.sql)) {
                        Bind& b = e_.binds[std::stoul(o.sql.substr(1)) - 1];
                        b.exactPrecision = want.k == NK::Money ? 0 : want.p;
                        b.exactScale = want.s;
                        return o.sql;
                    }
                    return ToNumber(o.sql, col->type);
                }
                if (vc == TypeClass::Text) return "tsql_number(" + o.sql + ")";
                return o.sql;
            case TypeClass::Text:
                // the original server refuses text longer than the column
                if (col->type.size > 0 && col->type.name != "TEXT" && col->type.name != "NTEXT" &&
                    (vc == TypeClass::Text || vc == TypeClass::Unknown) && v.kind != EK::Null) {
                    // a text literal lifted out of the statement is fitted as it is bound
                    if (v.kind == EK::Slot && vc == TypeClass::Text && BareBind(o.sql)) {
                        Bind& b = e_.binds[std::stoul(o.sql.substr(1)) - 1];
                        if (b.kind == Bind::Literal) {
                            b.fit = col->type.size;
                            return Padded(o.sql, col->type);
                        }
                    }
                    return Padded("tsql_fit(" + o.sql + ", " + std::to_string(col->type.size) + ")", col->type);
                }
                return Padded(o.sql, col->type);
            default:
                return o.sql;
        }
    }

    // "?N": a value bound as it stands
    static bool BareBind(const std::string& sql) {
        return sql.size() > 1 && sql[0] == '?' && sql.find_first_not_of("0123456789", 1) == std::string::npos;
    }
    static int IntegerRank(const SqlType& t) {
        switch (IntKindOf(t)) {
            case IntKind::TinyInt: return 1;
            case IntKind::SmallInt: return 2;
            case IntKind::Int: return 3;
            default: return 4;
        }
    }

    void Insert(const Stmt& st) {
        const TableMeta* meta = nullptr;
        std::string table = TableName(st.table, &meta);
        if (!meta) {
            auto [schema, name] = s_.ResolveTable(st.table);
            Fail(ado::NoTable, 208, "Invalid object name '" + ShownName(name) + "'.", 16);
        }
        e_.writes = meta->schema;
        for (auto& n : st.columns)
            if (!meta->Find(n)) {
                meta = s_.Reload(meta->schema, meta->name);
                break;
            }
        // copies: evaluating a value may read the table's columns again
        std::vector<ColumnMeta> cols;
        if (st.columns.empty()) {
            for (auto& c : meta->cols)
                if (!c.identity && !IsRowVersion(c.type)) cols.push_back(c);
        } else {
            for (auto& n : st.columns) cols.push_back(*TargetColumn(meta, n));
        }
        for (auto& c : cols) {
            if (IsRowVersion(c.type))
                Fail(ado::Syntax, 273,
                     "Cannot insert an explicit value into a timestamp column. Use INSERT with a column list to exclude "
                     "the timestamp column, or insert a DEFAULT into the timestamp column.");
            if (c.identity && !IEquals(s_.identityInsert, meta->name))
                Fail(ado::Syntax, 544, "Cannot insert explicit value for identity column in table '" + meta->name +
                                            "' when IDENTITY_INSERT is set to OFF.");
        }
        std::string sql = "INSERT INTO " + table;
        if (!st.defaultValues) {
            sql += " (";
            for (size_t i = 0; i < cols.size(); ++i) sql += (i ? ", " : "") + Quote(cols[i].name);
            sql += ")";
        }
        Scope sc;
        if (st.defaultValues) {
            sql += " DEFAULT VALUES";
        } else if (st.select) {
            std::vector<SqlType> types;
            std::vector<std::string> names;
            std::string sel = SelectSql(*st.select, nullptr, &types, &names);
            if (!names.empty() && names.size() != cols.size())
                Fail(ado::Syntax, 213, "Column name or number of supplied values does not match table definition.");
            // money, decimals and fixed-width texts take the column's form, as single values do
            bool convert = false;
            std::string list, conv;
            for (size_t i = 0; i < cols.size(); ++i) {
                const SqlType& t = cols[i].type;
                std::string c = "\"__c" + std::to_string(i) + "\"";
                list += (i ? ", " : "") + c;
                std::string v = c;
                if (t.Class() == TypeClass::Money || IsDecimal(t)) {
                    Num want = NumOf(t), got = i < types.size() ? NumOf(types[i]) : Num{};
                    if (!(got.k == want.k && got.p <= want.p && got.s == want.s)) v = ToNumber(c, t);
                } else {
                    v = Padded(c, t);
                }
                convert = convert || v != c;
                conv += (i ? ", " : "") + v;
            }
            if (convert && names.size() == cols.size())
                sql += " WITH __ins(" + list + ") AS (" + sel + ") SELECT " + conv + " FROM __ins";
            else
                sql += " " + sel;
        } else {
            sql += " VALUES ";
            for (size_t r = 0; r < st.rows.size(); ++r) {
                auto& row = st.rows[r];
                if (row.size() != cols.size())
                    Fail(ado::Syntax, st.columns.empty() ? 213 : 110,
                         st.columns.empty() ? "Column name or number of supplied values does not match table definition."
                                            : "There are fewer columns in the INSERT statement than values specified in the VALUES clause.");
                sql += r ? ", (" : "(";
                for (size_t i = 0; i < row.size(); ++i) sql += (i ? ", " : "") + ValueFor(&cols[i], *row[i], &sc);
                sql += ")";
            }
        }
        e_.sql = sql;
        if (meta->identity >= 0) {
            std::string schemaPrefix = meta->schema == "main" || meta->schema == "temp" ? "" : Quote(meta->schema) + ".";
            e_.identitySql = "SELECT " + Quote(meta->cols[meta->identity].name) + " FROM " + schemaPrefix +
                             Quote(meta->name) + " WHERE rowid = last_insert_rowid()";
        }
    }

    void Update(const Stmt& st) {
        // The target is a table, or the alias of one of the FROM sources.
        const TableMeta* meta = nullptr;
        std::vector<std::string> targetName = st.table;
        std::string alias;
        if (!st.from.empty() && st.table.size() == 1) {
            for (auto& r : st.from) {
                if (!r.sub && IEquals(r.alias, st.table[0])) {
                    targetName = r.name;
                    alias = r.alias;
                }
            }
        }
        std::string table = TableName(targetName, &meta);
        if (!meta) {
            auto [schema, name] = s_.ResolveTable(targetName);
            Fail(ado::NoTable, 208, "Invalid object name '" + ShownName(name) + "'.", 16);
        }
        e_.writes = meta->schema;
        for (auto& set : st.sets)
            if (set.first[0][0] != '@' && !meta->Find(set.first.back())) {
                meta = s_.Reload(meta->schema, meta->name);
                break;
            }
        Scope sc;
        std::string sql = "UPDATE " + table;
        std::string from, joinCond;
        bool targetInFrom = false;
        if (!st.from.empty()) {
            for (auto& r : st.from)
                if (!r.sub && ((!alias.empty() && IEquals(r.alias, alias)) ||
                               (alias.empty() && r.alias.empty() && IEquals(ShortName(r.name), ShortName(targetName))))) {
                    targetInFrom = true;
                    updateCopy_ = &r;
                }
            if (targetInFrom) {
                sql += " AS \"__target\"";
                from = FromSql(st.from, sc, nullptr);
                updateCopy_ = nullptr;
                std::string ref = alias.empty() ? ShortName(targetName) : alias;
                joinCond = "\"__target\".rowid = " + Quote(ref) + ".__rid";
                // unqualified columns would be ambiguous between the target and its copy in FROM
                unqualifiedTo_ = ref;
            } else {
                Source self;
                self.alias = ShortName(targetName);
                self.meta = meta;
                sc.sources.push_back(std::move(self));
                from = FromSql(st.from, sc, nullptr);
            }
        } else {
            Source self;
            self.alias = ShortName(targetName);
            self.meta = meta;
            sc.sources.push_back(std::move(self));
        }
        sql += " SET ";
        for (size_t i = 0; i < st.sets.size(); ++i) {
            auto& [target, value] = st.sets[i];
            if (target[0][0] == '@') Unsupported("UPDATE ... SET @variable");
            ColumnMeta col = *TargetColumn(meta, target.back());
            if (col.identity) Fail(ado::Syntax, 8102, "Cannot update identity column '" + col.name + "'.");
            if (IsRowVersion(col.type)) Fail(ado::Syntax, 272, "Cannot update a timestamp column.");
            sql += (i ? ", " : "") + Quote(target.back()) + " = " + ValueFor(&col, *value, &sc);
        }
        if (!from.empty()) sql += " FROM " + from;
        std::string where = st.where ? Expr(*st.where, &sc).sql : "";
        if (!joinCond.empty()) where = where.empty() ? joinCond : joinCond + " AND " + where;
        if (st.top) {
            std::string schemaPrefix = meta->schema == "main" || meta->schema == "temp" ? "" : Quote(meta->schema) + ".";
            where = "rowid IN (SELECT rowid FROM " + schemaPrefix + Quote(meta->name) +
                    (where.empty() ? "" : " WHERE " + where) + " LIMIT " + Expr(*st.top, &sc).sql + ")";
        }
        if (!where.empty()) sql += " WHERE " + where;
        unqualifiedTo_.clear();
        e_.sql = sql;
    }

    void Delete(const Stmt& st) {
        const TableMeta* meta = nullptr;
        std::vector<std::string> targetName = st.table;
        std::string alias;
        if (!st.from.empty() && st.table.size() == 1) {
            for (auto& r : st.from)
                if (!r.sub && IEquals(r.alias, st.table[0])) {
                    targetName = r.name;
                    alias = r.alias;
                }
        }
        std::string table = TableName(targetName, &meta);
        if (!meta) {
            auto [schema, name] = s_.ResolveTable(targetName);
            Fail(ado::NoTable, 208, "Invalid object name '" + ShownName(name) + "'.", 16);
        }
        e_.writes = meta->schema;
        std::string sql = "DELETE FROM " + table;
        Scope sc;
        if (!st.from.empty()) {
            bool targetInFrom = false;
            std::string ref = alias.empty() ? ShortName(targetName) : alias;
            for (auto& r : st.from)
                if (!r.sub && (IEquals(r.alias, ref) || (r.alias.empty() && IEquals(ShortName(r.name), ref))))
                    targetInFrom = true;
            std::string from;
            if (targetInFrom) {
                from = FromSql(st.from, sc, nullptr);
            } else {
                Source self;
                self.alias = ShortName(targetName);
                self.meta = meta;
                sc.sources.push_back(std::move(self));
                from = table + ", " + FromSql(st.from, sc, nullptr);
                ref = ShortName(targetName);
            }
            std::string inner = "SELECT " + Quote(ref) + ".rowid FROM " + from;
            if (st.where) inner += " WHERE " + Expr(*st.where, &sc).sql;
            sql += " WHERE rowid IN (" + inner + ")";
        } else {
            Source self;
            self.alias = ShortName(targetName);
            self.meta = meta;
            sc.sources.push_back(std::move(self));
            std::string where = st.where ? Expr(*st.where, &sc).sql : "";
            if (st.top)
                where = "rowid IN (SELECT rowid FROM " + table + (where.empty() ? "" : " WHERE " + where) + " LIMIT " +
                        Expr(*st.top, &sc).sql + ")";
            if (!where.empty()) sql += " WHERE " + where;
        }
        e_.sql = sql;
    }

    std::string unqualifiedTo_;
    const SelectCore* valueCore_ = nullptr;  // its first column is named __v
    bool foldTexts_ = false;                 // the next core's rows are told apart (UNION)
    const TableRef* updateCopy_ = nullptr;
    bool reloaded_ = false;
    std::set<std::string> live_;
    SessionImpl& s_;
    Emitted& e_;
};

// A unique key of the server lets one Null through, SQLite's any number:
// triggers refuse a second row whose key columns are Null where the other's are.
std::vector<std::string> NullUniqueTriggers(const std::string& schema, const std::string& table,
                                            const std::vector<std::string>& cols, const std::string& triggerBase,
                                            int native, const std::string& message) {
    bool temp = schema == "temp";
    std::string create = temp ? "CREATE TEMP TRIGGER " : "CREATE TRIGGER ";
    auto name = [&](const char* kind) {
        std::string t = Quote(triggerBase + "_" + kind);
        return temp || schema == "main" ? t : Quote(schema) + "." + t;
    };
    std::string anyNull, same, list;
    for (size_t i = 0; i < cols.size(); ++i) {
        anyNull += (i ? " OR NEW." : "NEW.") + Quote(cols[i]) + " IS NULL";
        same += (i ? " AND " : "") + Quote(cols[i]) + " IS NEW." + Quote(cols[i]);
        list += (i ? ", " : "") + Quote(cols[i]);
    }
    std::string raise = "SELECT RAISE(ABORT, " + Literal("#" + std::to_string(native) + ":" + message) + ") WHERE EXISTS (SELECT 1 FROM " +
                        Quote(table) + " WHERE " + same;
    return {create + name("ins") + " BEFORE INSERT ON " + Quote(table) + " WHEN " + anyNull + " BEGIN " + raise + "); END",
            create + name("upd") + " BEFORE UPDATE OF " + list + " ON " + Quote(table) + " WHEN " + anyNull + " BEGIN " +
                raise + " AND rowid <> NEW.rowid); END"};
}

}  // namespace

// The types the money and decimal columns a view computes keep, by view and column.
static std::string ViewTypesTable(const std::string& schema) {
    return (schema == "temp" ? std::string("temp") : Quote(schema)) + ".__viewtypes";
}

static std::vector<std::string> ViewTypes(const std::string& schema, const std::string& view) {
    return {"CREATE TABLE IF NOT EXISTS " + ViewTypesTable(schema) +
                " (vista TEXT NOT NULL COLLATE NOCASE, col TEXT NOT NULL COLLATE NOCASE, tipo TEXT NOT NULL, "
                "PRIMARY KEY (vista, col))",
            "DELETE FROM " + ViewTypesTable(schema) + " WHERE vista = " + Literal(view)};
}

std::shared_ptr<Emitted> EmitStatement(SessionImpl& s, const Stmt& st) {
    auto out = std::make_shared<Emitted>();
    Emitter em(s, *out);
    switch (st.kind) {
        case SK::Select: {
            const SelectCore& first = st.select->cores[0];
            if (!first.into.empty()) {
                s.RequireSchema(first.into);
                auto [schema, name] = s.ResolveTable(first.into);
                std::vector<SqlType> types;
                std::string sel = em.SelectSql(*st.select, nullptr, &types, nullptr, false);
                out->sql = std::string(schema == "temp" ? "CREATE TEMP TABLE " : "CREATE TABLE ") +
                           (schema == "main" || schema == "temp" ? Quote(name) : Quote(schema) + "." + Quote(name)) +
                           " AS " + sel;
                out->ddl = true;
                break;
            }
            out->sql = em.SelectSql(*st.select, nullptr, nullptr, nullptr, true);
            out->rowset = out->assign.empty();
            if (!out->assign.empty() && out->assign.size() != first.items.size())
                Fail(ado::Syntax, 141,
                     "A SELECT statement that assigns a value to a variable must not be combined with data-retrieval operations.");
            break;
        }
        case SK::Insert: em.Insert(st); break;
        case SK::Update: em.Update(st); break;
        case SK::Delete: em.Delete(st); break;
        case SK::Truncate: {
            const TableMeta* meta = nullptr;
            out->sql = "DELETE FROM " + em.TableName(st.table, &meta);
            // the identity starts again from its seed
            if (meta && meta->identity >= 0) {
                std::string prefix = meta->schema == "temp" ? "temp." : Quote(meta->schema) + ".";
                out->extra.push_back("UPDATE " + prefix + "__identity SET cur = seed - inc WHERE tbl = " + Literal(meta->name));
                std::string master = meta->schema == "temp" ? "temp.sqlite_master" : Quote(meta->schema) + ".sqlite_master";
                out->extra.push_back("SELECT tsql_ident_forget((SELECT sql FROM " + master +
                                     " WHERE type = 'trigger' AND name = " + Literal("__identity_" + meta->name) + "))");
            }
            break;
        }
        case SK::CreateView: {
            s.RequireSchema(st.table);
            auto [schema, name] = s.ResolveTable(st.table);
            std::vector<SqlType> types;
            std::vector<std::string> names;
            std::string sel = em.SelectSql(*st.select, nullptr, &types, &names);
            if (!out->binds.empty()) SyntaxError("Views cannot hold variables or parameters.", 1049);
            std::string cols;
            if (!st.columns.empty()) {
                cols = "(";
                for (size_t i = 0; i < st.columns.size(); ++i) cols += (i ? ", " : "") + Quote(st.columns[i]);
                cols += ")";
            }
            out->sql = "CREATE VIEW " + (schema == "main" ? Quote(name) : Quote(schema) + "." + Quote(name)) + cols +
                       " AS " + sel;
            // SQLite declares no type for a column the view computes (ISNULL(MONTO, 0)): the
            // money and decimals among them keep theirs here, so that they add up exactly
            out->extra = ViewTypes(schema, name);
            for (size_t i = 0; i < types.size() && i < names.size(); ++i) {
                const std::string& col = i < st.columns.size() ? st.columns[i] : names[i];
                if (col.empty() || (types[i].Class() != TypeClass::Money && !IsDecimal(types[i]))) continue;
                out->extra.push_back("INSERT OR REPLACE INTO " + ViewTypesTable(schema) + " VALUES (" + Literal(name) +
                                     ", " + Literal(col) + ", " + Literal(types[i].Declared()) + ")");
            }
            out->ddl = true;
            break;
        }
        case SK::CreateTable: {
            auto stmts = EmitCreateTable(s, st);
            out->sql = stmts[0];
            out->extra.assign(stmts.begin() + 1, stmts.end());
            out->ddl = true;
            break;
        }
        case SK::DropTable:
        case SK::DropView: {
            auto [schema, name] = s.ResolveTable(st.table);
            std::string full = (schema == "main" || schema == "temp") ? Quote(schema) + "." + Quote(name)
                                                                        : Quote(schema) + "." + Quote(name);
            out->sql = std::string(st.kind == SK::DropTable ? "DROP TABLE " : "DROP VIEW ") +
                       (st.ifExists ? "IF EXISTS " : "") + full;
            if (st.kind == SK::DropTable)
                out->extra.push_back("DELETE FROM " + Quote(schema) + ".__identity WHERE tbl = " + Literal(name));
            else
                out->extra = ViewTypes(schema, name);
            out->ddl = true;
            break;
        }
        case SK::CreateIndex: {
            auto [schema, name] = s.ResolveTable(st.table);
            std::string sql = std::string(st.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                              (schema == "main" || schema == "temp" ? "" : Quote(schema) + ".") + Quote(st.option) +
                              " ON " + Quote(name) + " (";
            for (size_t i = 0; i < st.columns.size(); ++i) sql += (i ? ", " : "") + Quote(st.columns[i]);
            out->sql = sql + ")";
            if (st.unique)
                out->extra = NullUniqueTriggers(schema, name, st.columns, "__uniquenull_ix_" + st.option, 2601,
                                                "Cannot insert duplicate key row in object 'dbo." + ShownName(name) +
                                                    "' with unique index '" + st.option + "'. The duplicate key value is (<NULL>).");
            out->ddl = true;
            break;
        }
        case SK::DropIndex: {
            std::string schema = "main";
            if (!st.table.empty()) schema = s.ResolveTable(st.table).first;
            out->sql = std::string("DROP INDEX ") + (st.ifExists ? "IF EXISTS " : "") + Quote(schema) + "." +
                       Quote(st.option);
            for (const char* kind : {"_ins", "_upd"})
                out->extra.push_back("DROP TRIGGER IF EXISTS " + Quote(schema) + "." + Quote("__uniquenull_ix_" + st.option + kind));
            out->ddl = true;
            break;
        }
        default:
            Unsupported("statement");
    }
    return out;
}

std::shared_ptr<Emitted> EmitScalar(SessionImpl& s, const tsql::Expr& e, SqlType* type, bool condition) {
    auto out = std::make_shared<Emitted>();
    Emitter em(s, *out);
    Scope sc;
    Out o = em.Expr(e, &sc);
    if (condition) out->sql = "SELECT CASE WHEN " + o.sql + " THEN 1 ELSE 0 END";
    else out->sql = "SELECT " + o.sql;
    out->hints.push_back(o.type);
    out->hintsUntil = 1;
    if (type) *type = o.type;
    out->rowset = true;
    return out;
}

// CREATE TABLE and ALTER TABLE ADD: the SQLite DDL, then the identity bookkeeping.
std::vector<std::string> EmitCreateTable(SessionImpl& s, const Stmt& st) {
    Emitted scratch;
    Emitter em(s, scratch);
    if (st.kind == SK::CreateTable) s.RequireSchema(st.table);
    // Named variables, not a structured binding: the lambdas below capture
    // them, which clang (the fuzz build) refuses for bindings.
    const auto resolved = s.ResolveTable(st.table);
    const std::string& schema = resolved.first;
    const std::string& name = resolved.second;
    bool temp = schema == "temp";
    std::string qualified = temp ? Quote(name) : Quote(schema) + "." + Quote(name);
    std::vector<std::string> out;
    // key columns never hold Null on the original server; SQLite would let them
    std::set<std::string> keyCols;
    for (auto& c : st.constraints)
        if (c.kind == "PRIMARY KEY")
            for (auto& col : c.columns) keyCols.insert(Upper(col));
    auto columnSql = [&](const ColumnDef& c, bool inAlter) {
        std::string sql = Quote(c.name) + " " + c.type.Declared();
        // identity and row version columns are filled after the insert, so SQLite must accept them empty
        if ((c.notNull || c.primaryKey || keyCols.count(Upper(c.name))) && !c.identity && !IsRowVersion(c.type)) {
            if (inAlter && !c.defaultValue)
                Fail(ado::Syntax, 4901,
                     "ALTER TABLE only allows columns to be added that can contain nulls, or have a DEFAULT definition "
                     "specified, or the column being added is an identity or timestamp column.");
            sql += " NOT NULL";
        }
        if (c.primaryKey) sql += " PRIMARY KEY";
        if (c.unique) sql += " UNIQUE";
        if (c.type.Class() == TypeClass::Text) sql += " COLLATE TSQL";
        if (c.defaultValue) {
            Scope none;
            Out d = em.Expr(*c.defaultValue, &none);
            if (c.type.Class() == TypeClass::Date && d.literal) {
                Out target;
                target.type = c.type;
                d = em.Against(d, target);
            }
            // a fixed-width column's default is stored filled with blanks, as any value it takes
            if ((c.type.name == "CHAR" || c.type.name == "NCHAR") && c.type.size > 0 && d.literal &&
                vb::Len(d.text) < c.type.size)
                d.sql = Literal(d.text + std::string(static_cast<size_t>(c.type.size - vb::Len(d.text)), ' '));
            if (!scratch.binds.empty()) SyntaxError("Variables are not allowed in the DEFAULT of a column.", 128);
            sql += " DEFAULT (" + d.sql + ")";
        }
        if (c.check) {
            Scope self;
            Source src;
            TableMeta tm;
            tm.name = name;
            ColumnMeta cm;
            cm.name = c.name;
            cm.type = c.type;
            tm.cols.push_back(cm);
            src.meta = &tm;
            src.alias = name;
            self.sources.push_back(src);
            sql += " CHECK (" + em.Expr(*c.check, &self).sql + ")";
        }
        if (!c.refTable.empty()) {
            auto ref = s.ResolveTable(c.refTable);
            sql += " REFERENCES " + Quote(ref.second);
            if (!c.refColumns.empty()) sql += "(" + Quote(c.refColumns[0]) + ")";
            if (!c.onDelete.empty()) sql += " ON DELETE " + c.onDelete;
            if (!c.onUpdate.empty()) sql += " ON UPDATE " + c.onUpdate;
        }
        return sql;
    };
    const ColumnDef* identity = nullptr;
    for (auto& c : st.coldefs)
        if (c.identity) {
            if (identity) Fail(ado::Syntax, 2744, "Multiple identity columns specified for table '" + name + "'. Only one identity column per table is allowed.");
            identity = &c;
        }
    const ColumnDef* rowVersion = nullptr;
    for (auto& c : st.coldefs)
        if (IsRowVersion(c.type)) {
            if (st.kind == SK::AlterAdd) Unsupported("ALTER TABLE ADD of a timestamp column");
            if (rowVersion)
                Fail(ado::Syntax, 2738, "A table can only have one timestamp column. Because table '" + name +
                                            "' already has one, the column '" + c.name + "' cannot be added.");
            rowVersion = &c;
        }
    if (st.kind == SK::AlterAdd) {
        for (auto& c : st.constraints) Unsupported("ALTER TABLE ADD " + c.kind);
        for (auto& c : st.coldefs) {
            if (c.identity) Unsupported("ALTER TABLE ADD of an identity column");
            if (c.primaryKey || c.unique) Unsupported("ALTER TABLE ADD of a key column");
            out.push_back("ALTER TABLE " + qualified + " ADD COLUMN " + columnSql(c, true));
        }
        return out;
    }
    std::string sql = std::string(temp ? "CREATE TEMP TABLE " : "CREATE TABLE ") + qualified + " (";
    for (size_t i = 0; i < st.coldefs.size(); ++i) sql += (i ? ", " : "") + columnSql(st.coldefs[i], false);
    TableMeta tm;
    tm.name = name;
    for (auto& c : st.coldefs) {
        ColumnMeta cm;
        cm.name = c.name;
        cm.type = c.type;
        tm.cols.push_back(cm);
    }
    auto colList = [](const std::vector<std::string>& cols) {
        std::string r = "(";
        for (size_t i = 0; i < cols.size(); ++i) r += (i ? ", " : "") + Quote(cols[i]);
        return r + ")";
    };
    for (auto& c : st.constraints) {
        for (auto& col : c.columns)
            if (!tm.Find(col)) Fail(ado::Syntax, 1911, "Column name '" + col + "' does not exist in the target table or view.");
        std::string named = c.name.empty() ? "" : "CONSTRAINT " + Quote(c.name) + " ";
        if (c.kind == "PRIMARY KEY" || c.kind == "UNIQUE") {
            sql += ", " + named + c.kind + " " + colList(c.columns);
        } else if (c.kind == "FOREIGN KEY") {
            auto ref = s.ResolveTable(c.refTable);
            sql += ", " + named + "FOREIGN KEY " + colList(c.columns) + " REFERENCES " + Quote(ref.second);
            if (!c.refColumns.empty()) sql += " " + colList(c.refColumns);
            if (!c.onDelete.empty()) sql += " ON DELETE " + c.onDelete;
            if (!c.onUpdate.empty()) sql += " ON UPDATE " + c.onUpdate;
        } else if (c.kind == "CHECK") {
            Scope self;
            Source src;
            src.meta = &tm;
            src.alias = name;
            self.sources.push_back(src);
            sql += ", " + named + "CHECK (" + em.Expr(*c.check, &self).sql + ")";
        } else {
            Unsupported("table constraint " + c.kind);
        }
    }
    sql += ")";
    out.push_back(sql);
    int uniques = 0;
    auto nullUnique = [&](const std::vector<std::string>& cols, const std::string& constraint) {
        bool nullable = false;
        for (auto& col : cols)
            for (auto& c : st.coldefs)
                if (IEquals(c.name, col) && !c.notNull && !c.primaryKey && !keyCols.count(Upper(c.name))) nullable = true;
        if (!nullable) return;
        std::string shown = constraint.empty() ? "UQ_" + name : constraint;
        for (auto& t : NullUniqueTriggers(schema, name, cols, "__uniquenull_" + name + "_" + std::to_string(++uniques), 2627,
                                          "Violation of UNIQUE KEY constraint '" + shown +
                                              "'. Cannot insert duplicate key in object 'dbo." + ShownName(name) +
                                              "'. The duplicate key value is (<NULL>)."))
            out.push_back(t);
    };
    for (auto& c : st.coldefs)
        if (c.unique && !c.primaryKey) nullUnique({c.name}, "");
    for (auto& c : st.constraints)
        if (c.kind == "UNIQUE") nullUnique(c.columns, c.name);
    if (identity) {
        std::string idTable = Quote(schema) + ".__identity";
        out.push_back("INSERT OR REPLACE INTO " + idTable + " (tbl, col, seed, inc, cur) VALUES (" + Literal(name) +
                      ", " + Literal(identity->name) + ", " + std::to_string(identity->seed) + ", " +
                      std::to_string(identity->increment) + ", " + std::to_string(identity->seed - identity->increment) +
                      ")");
        std::string trig = Quote("__identity_" + name);
        std::string col = Quote(identity->name);
        std::string trigName = temp ? trig : Quote(schema) + "." + trig;
        out.push_back(std::string(temp ? "CREATE TEMP TRIGGER " : "CREATE TRIGGER ") + trigName + " AFTER INSERT ON " +
                      Quote(name) + " BEGIN UPDATE __identity SET cur = CASE WHEN NEW." + col + " IS NULL THEN " +
                      (temp ? std::string("cur + inc") : "tsql_ident_next('" + NewIdentityToken() + "', cur, inc)") + " WHEN inc > 0 THEN max(cur, NEW." + col + ") ELSE min(cur, NEW." + col +
                      ") END WHERE tbl = " + Literal(name) + "; UPDATE " + Quote(name) + " SET " + col +
                      " = (SELECT cur FROM __identity WHERE tbl = " + Literal(name) + ") WHERE rowid = NEW.rowid AND NEW." +
                      col + " IS NULL; END");
    }
    if (rowVersion) {
        // One counter per database, bumped by every insert and update of a row
        // of any table with a row version: another connection's change shows
        // as a different, greater value.
        std::string counter = temp ? "temp.__dbts" : Quote(schema) + ".__dbts";
        out.push_back("CREATE TABLE IF NOT EXISTS " + counter + " (v INTEGER NOT NULL)");
        out.push_back("INSERT INTO " + counter + " (v) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM " + counter + ")");
        std::string col = Quote(rowVersion->name);
        std::string body = " BEGIN UPDATE __dbts SET v = v + 1; UPDATE " + Quote(name) + " SET " + col +
                           " = (SELECT tsql_rowversion(v) FROM __dbts) WHERE rowid = NEW.rowid; END";
        std::string create = temp ? "CREATE TEMP TRIGGER " : "CREATE TRIGGER ";
        auto trigName = [&](const std::string& kind) {
            std::string t = Quote("__rowversion_" + kind + "_" + name);
            return temp ? t : Quote(schema) + "." + t;
        };
        out.push_back(create + trigName("ins") + " AFTER INSERT ON " + Quote(name) + body);
        // the caller can never set the column, so a change of it is the trigger's own
        out.push_back(create + trigName("upd") + " AFTER UPDATE ON " + Quote(name) + " WHEN NEW." + col +
                      " IS OLD." + col + body);
    }
    return out;
}

}  // namespace engine
