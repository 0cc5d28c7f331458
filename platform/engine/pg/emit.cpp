// The T-SQL tree written as PostgreSQL, keeping T-SQL's meaning: text without
// case, MONEY as numeric(19,4) checked against its range, + joining texts,
// ISNULL, TOP, CONVERT's common styles, three-part names as schemas.
#include <cstring>
#include <set>

#include "errors.h"
#include "pg.h"
#include "type_rules.h"

namespace engine::pg {

using namespace tsql;

namespace {

std::string Lower(std::string_view s) { return LowerAscii(s); }

bool IsText(const SqlType& t) { return t.Class() == TypeClass::Text; }

class Emitter {
public:
    Emitter(PgSession& s, PgEmitted& out) : s_(s), out_(out) {}

    std::string Expr(const tsql::Expr& e, SqlType* type = nullptr);
    std::string Select(const tsql::Select& sel, bool top = false);
    std::string Core(const SelectCore& c, const std::vector<OrderItem>* order);
    std::string From(const std::vector<TableRef>& from);
    std::string Ref(const TableRef& tr);
    std::string TableName(const std::vector<std::string>& parts, const PgTable** meta = nullptr);
    std::string Condition(const tsql::Expr& e) {
        SqlType t;
        std::string x = Expr(e, &t);
        return x;
    }
    void Statement(const Stmt& st);

private:
    PgSession& s_;
    PgEmitted& out_;
    // tables in scope: alias -> meta, for the types of columns
    std::vector<std::pair<std::string, const PgTable*>> scope_;
    int depth_ = 0;
    // Only the outermost select's names reach the caller as written; names
    // inside (derived tables, subqueries, views) are read back by other
    // clauses, which name them in any case: those are kept in lower case.
    int nest_ = 0;
    bool view_ = false;
    std::string ItemName(const std::string& n) const {
        return QuoteIdent(nest_ == 1 && !view_ ? n : Lower(n));
    }

    std::string Bind(PgBind b) {
        out_.binds.push_back(std::move(b));
        return "$" + std::to_string(out_.binds.size());
    }
    SqlType ColumnType(const tsql::Expr& e);
    std::string Function(const tsql::Expr& e, SqlType* type);
    std::string Cast(const SqlType& to, const std::string& x, const SqlType& from, int style);
    void CreateTable(const Stmt& st);
};

SqlType Emitter::ColumnType(const tsql::Expr& e) {
    const std::string& col = e.parts.back();
    for (auto it = scope_.rbegin(); it != scope_.rend(); ++it) {
        if (!it->second) continue;
        if (e.parts.size() > 1 && !IEquals(it->first, e.parts[e.parts.size() - 2])) continue;
        if (auto* c = it->second->Find(col)) return c->type;
    }
    return {};
}

std::string Emitter::TableName(const std::vector<std::string>& parts, const PgTable** meta) {
    auto [schema, name] = s_.Resolve(parts);
    if (meta) *meta = s_.Meta(schema, name);
    return (schema.empty() ? std::string() : QuoteIdent(schema) + ".") + QuoteIdent(name);
}

std::string Emitter::Cast(const SqlType& to, const std::string& x, const SqlType& from, int style) {
    if (IsText(to)) {
        std::string n = to.size > 0 ? "varchar(" + std::to_string(to.size) + ")" : to.size < 0 ? "text" : "varchar(30)";
        if (from.Class() == TypeClass::Date) {
            const char* fmt = style == 103   ? "DD/MM/YYYY"
                              : style == 101 ? "MM/DD/YYYY"
                              : style == 112 ? "YYYYMMDD"
                              : style == 120 ? "YYYY-MM-DD HH24:MI:SS"
                              : style == 108 ? "HH24:MI:SS"
                                             : "Mon DD YYYY HH12:MIAM";
            return "CAST(to_char(" + x + ", '" + fmt + "') AS " + n + ")";
        }
        if (from.Class() == TypeClass::Money && style == 1) return "CAST(to_char(" + x + ", 'FM999,999,999,999,990.00') AS " + n + ")";
        if (from.Class() == TypeClass::Money && style != 2) return "CAST(round(" + x + ", 2)::numeric(19,2) AS " + n + ")";
        return "CAST(" + x + " AS " + n + ")";
    }
    if (to.Class() == TypeClass::Money) return "public.tsql_money(CAST(" + x + " AS numeric))";
    return "CAST(" + x + " AS " + PgType(to, false) + ")";
}

std::string Emitter::Function(const tsql::Expr& e, SqlType* type) {
    std::string name = Upper(e.text.empty() && !e.parts.empty() ? e.parts.back() : e.text);
    if (!e.parts.empty()) name = Upper(e.parts.back());
    std::vector<std::string> a;
    std::vector<SqlType> t(e.args.size());
    for (size_t i = 0; i < e.args.size(); ++i) a.push_back(e.args[i] ? Expr(*e.args[i], &t[i]) : std::string("NULL"));
    auto set = [&](SqlType x) {
        if (type) *type = std::move(x);
    };
    auto text = [&] { set(SqlType{"VARCHAR", 8000}); };
    if (e.parts.size() > 1 || name == "OBTENERFECHA") {
        if (name == "OBTENERFECHA") {
            set(SqlType{"DATETIME"});
            return "public.\"ObtenerFecha\"()";
        }
    }
    if (name == "ISNULL" && a.size() == 2) {
        set(t[0].empty() ? t[1] : t[0]);
        return "COALESCE(" + a[0] + ", " + a[1] + ")";
    }
    if (name == "COALESCE") {
        std::string r = "COALESCE(";
        for (size_t i = 0; i < a.size(); ++i) r += (i ? ", " : "") + a[i];
        set(t.empty() ? SqlType{} : t[0]);
        return r + ")";
    }
    if (name == "LEN" && a.size() == 1) {
        set(SqlType{"INT"});
        return "length(rtrim(CAST(" + a[0] + " AS text)))";
    }
    if ((name == "UPPER" || name == "LOWER" || name == "LTRIM" || name == "RTRIM") && a.size() == 1) {
        text();
        return Lower(name) + "(CAST(" + a[0] + " AS text))";
    }
    if ((name == "LEFT" || name == "RIGHT") && a.size() == 2) {
        text();
        return Lower(name) + "(CAST(" + a[0] + " AS text), " + a[1] + ")";
    }
    if (name == "SUBSTRING" && a.size() == 3) {
        text();
        return "substr(CAST(" + a[0] + " AS text), " + a[1] + ", " + a[2] + ")";
    }
    if (name == "REPLICATE" && a.size() == 2) {
        text();
        return "repeat(CAST(" + a[0] + " AS text), " + a[1] + ")";
    }
    if (name == "REPLACE" && a.size() == 3) {
        text();
        return "replace(CAST(" + a[0] + " AS text), " + a[1] + ", " + a[2] + ")";
    }
    if (name == "CHARINDEX" && a.size() == 2) {
        set(SqlType{"INT"});
        return "strpos(lower(CAST(" + a[1] + " AS text)), lower(CAST(" + a[0] + " AS text)))";
    }
    if (name == "GETDATE" || name == "CURRENT_TIMESTAMP") {
        set(SqlType{"DATETIME"});
        return "localtimestamp(3)";
    }
    if ((name == "ABS" || name == "ROUND" || name == "FLOOR" || name == "CEILING") && !a.empty()) {
        set(t[0]);
        std::string r = name == "ROUND" && a.size() >= 2
                            ? (t[0].Class() == TypeClass::Float ? "round(CAST(" + a[0] + " AS numeric), " + a[1] + ")::double precision"
                                                                : "round(" + a[0] + ", " + a[1] + ")")
                            : Lower(name) + "(" + a[0] + ")";
        if (t[0].Class() == TypeClass::Money) return "public.tsql_money(" + r + ")";
        return r;
    }
    if (name == "COUNT") {
        set(SqlType{"INT"});
        if (e.args.empty() || (e.args[0] && e.args[0]->kind == EK::Star)) return "CAST(count(*) AS integer)";
        return std::string("CAST(count(") + (e.distinct ? "DISTINCT " : "") + a[0] + ") AS integer)";
    }
    if ((name == "SUM" || name == "MIN" || name == "MAX" || name == "AVG") && a.size() == 1) {
        set(rules::AggregateType(name, t[0]));
        std::string r = Lower(name) + "(" + (e.distinct ? "DISTINCT " : "") + a[0] + ")";
        if (name == "SUM" && t[0].Class() == TypeClass::Integer) r = "CAST(" + r + " AS integer)";
        if (name == "AVG" && t[0].Class() == TypeClass::Integer) r = "CAST(trunc(" + r + ") AS integer)";
        // a decimal total keeps the scale T-SQL gives it
        SqlType at = rules::AggregateType(name, t[0]);
        if (rules::IsDecimal(at) && at.precision > 0)
            r = "CAST(" + (name == "AVG" ? "trunc(" + r + ", " + std::to_string(at.scale) + ")" : r) + " AS numeric(" +
                std::to_string(at.precision) + "," + std::to_string(at.scale) + "))";
        return r;
    }
    if (name == "DATEADD" && a.size() == 3 && e.args[0]->kind == EK::DatePartName) {
        std::string part = Lower(e.args[0]->text);
        static const std::map<std::string, std::string> units{
            {"day", "day"},    {"dd", "day"},       {"d", "day"},        {"month", "month"}, {"mm", "month"},
            {"m", "month"},    {"year", "year"},    {"yy", "year"},      {"yyyy", "year"},   {"hour", "hour"},
            {"hh", "hour"},    {"minute", "minute"}, {"mi", "minute"},   {"n", "minute"},    {"second", "second"},
            {"ss", "second"},  {"s", "second"},     {"week", "week"},    {"wk", "week"}};
        auto u = units.find(part);
        if (u == units.end()) Unsupported("DATEADD(" + part + ")");
        set(t[2].name == "DATE" ? t[2] : SqlType{"DATETIME"});
        std::string base = t[2].Class() == TypeClass::Date ? a[2] : "CAST(" + a[2] + " AS timestamp(3))";
        return "(" + base + " + (" + a[1] + ") * interval '1 " + u->second + "')";
    }
    if (name == "DATEDIFF" && a.size() == 3 && e.args[0]->kind == EK::DatePartName) {
        std::string part = Lower(e.args[0]->text);
        set(SqlType{"INT"});
        std::string x = "CAST(" + a[1] + " AS timestamp)", y = "CAST(" + a[2] + " AS timestamp)";
        if (part == "day" || part == "dd" || part == "d") return "(CAST(" + y + " AS date) - CAST(" + x + " AS date))";
        if (part == "month" || part == "mm" || part == "m")
            return "CAST((date_part('year', " + y + ") - date_part('year', " + x + ")) * 12 + date_part('month', " + y +
                   ") - date_part('month', " + x + ") AS integer)";
        if (part == "year" || part == "yy" || part == "yyyy")
            return "CAST(date_part('year', " + y + ") - date_part('year', " + x + ") AS integer)";
        Unsupported("DATEDIFF(" + part + ")");
    }
    if ((name == "DATEPART" || name == "YEAR" || name == "MONTH" || name == "DAY")) {
        set(SqlType{"INT"});
        std::string part, arg;
        if (name == "DATEPART") {
            part = Lower(e.args[0]->text);
            arg = a[1];
        } else {
            part = Lower(name);
            arg = a[0];
        }
        static const std::map<std::string, std::string> parts{
            {"year", "year"}, {"yy", "year"}, {"yyyy", "year"}, {"month", "month"}, {"mm", "month"}, {"m", "month"},
            {"day", "day"},   {"dd", "day"},  {"d", "day"},     {"hour", "hour"},   {"hh", "hour"},  {"minute", "minute"},
            {"mi", "minute"}, {"second", "second"}, {"ss", "second"}, {"dayofyear", "doy"}, {"dy", "doy"}};
        if (part == "weekday" || part == "dw")
            return "CAST((date_part('dow', CAST(" + arg + " AS timestamp)) + 7 - " + std::to_string(s_.dateFirst % 7) +
                   ")::integer % 7 + 1 AS integer)";
        auto p = parts.find(part);
        if (p == parts.end()) Unsupported("DATEPART(" + part + ")");
        return "CAST(date_part('" + p->second + "', CAST(" + arg + " AS timestamp)) AS integer)";
    }
    if (name == "ISNUMERIC" && a.size() == 1) {
        set(SqlType{"INT"});
        return "(CASE WHEN CAST(" + a[0] + " AS text) ~ '^\\s*[-+]?\\$?\\s*([0-9][0-9,]*\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?\\s*$' "
               "THEN 1 ELSE 0 END)";
    }
    if (name == "SPACE" && a.size() == 1) {
        text();
        return "repeat(' ', " + a[0] + ")";
    }
    if (name == "STR" && !a.empty()) {
        text();
        return "lpad(round(CAST(" + a[0] + " AS numeric), " + (a.size() > 2 ? a[2] : std::string("0")) + ")::text, " +
               (a.size() > 1 ? a[1] : std::string("10")) + ")";
    }
    if (name == "NEWID") {
        set(SqlType{"UNIQUEIDENTIFIER"});
        return "gen_random_uuid()";
    }
    Unsupported("function " + name);
}

std::string Emitter::Expr(const tsql::Expr& e, SqlType* type) {
    // a long chain of operators nests as deep as it is long: refused before the stack runs out
    struct Depth {
        int& d;
        explicit Depth(int& x) : d(x) {
            if (++d > 400) PlanTooLarge();
        }
        ~Depth() { --d; }
    } guard(depth_);
    SqlType local;
    SqlType& t = type ? *type : local;
    switch (e.kind) {
        case EK::Number:
            t = NumberLiteralType(e.text);
            if (t.Class() == TypeClass::Float) return "CAST(" + e.text + " AS double precision)";
            return e.text;
        case EK::String:
            // left untyped: PostgreSQL reads it as the other operand's type, as
            // T-SQL converts a text to the number or date it meets
            t = SqlType{e.unicode ? "NVARCHAR" : "VARCHAR", static_cast<int>(e.text.size())};
            return QuoteLiteral(e.text);
        case EK::Null:
            t = {};
            return "NULL";
        case EK::Column: {
            t = ColumnType(e);
            std::string r;
            for (size_t i = e.parts.size() > 2 ? e.parts.size() - 2 : 0; i < e.parts.size(); ++i)
                r += (r.empty() ? "" : ".") + QuoteIdent(i + 1 < e.parts.size() ? e.parts[i] : Lower(e.parts[i]));
            if (e.parts.size() > 1) {
                // a qualifier is an alias or a table, kept as written
                r = QuoteIdent(Lower(e.parts[e.parts.size() - 2])) + "." + QuoteIdent(Lower(e.parts.back()));
            }
            return r;
        }
        case EK::Star:
            return e.parts.empty() ? "*" : QuoteIdent(Lower(e.parts.back())) + ".*";
        case EK::Variable: {
            auto it = s_.Vars().find(Lower(e.text));
            if (it == s_.Vars().end()) Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + e.text + "\".");
            t = it->second.type;
            return "CAST(" + Bind({PgBind::Var, 0, Lower(e.text)}) + " AS " + PgType(t) + ")";
        }
        case EK::Global: {
            std::string n = Upper(e.text);
            t = SqlType{n == "@@IDENTITY" ? "NUMERIC" : "INT", 0, n == "@@IDENTITY" ? 38 : 0, 0};
            return "CAST(" + Bind({PgBind::Global, 0, n}) + " AS " + (n == "@@IDENTITY" ? "numeric" : "integer") + ")";
        }
        case EK::Param:
            t = {};
            return Bind({PgBind::Caller, e.param - 1, {}});
        case EK::Unary: {
            std::string x = Expr(*e.args[0], &t);
            if (Upper(e.text) == "NOT") return "(NOT " + x + ")";
            return "(" + e.text + x + ")";
        }
        case EK::Binary2: {
            SqlType a, b;
            std::string x = Expr(*e.args[0], &a), y = Expr(*e.args[1], &b);
            std::string op = Upper(e.text);
            if (op == "AND" || op == "OR") return "(" + x + " " + op + " " + y + ")";
            if (op == "=" || op == "<>" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=") {
                if (op == "!=") op = "<>";
                // T-SQL compares texts without their trailing blanks
                if (IsText(a) && IsText(b))
                    return "(rtrim(" + x + ") COLLATE public.tsql_ci " + op + " rtrim(" + y + ") COLLATE public.tsql_ci)";
                // a text against a date is read as a date, by the session's DATEFORMAT
                if (a.Class() == TypeClass::Date && IsText(b)) y = "CAST(" + y + " AS timestamp)";
                if (b.Class() == TypeClass::Date && IsText(a)) x = "CAST(" + x + " AS timestamp)";
                return "(" + x + " " + op + " " + y + ")";
            }
            if (op == "+" && (IsText(a) || a.empty()) && (IsText(b) || b.empty()) && (IsText(a) || IsText(b))) {
                t = SqlType{"VARCHAR", 8000};
                if (!s_.concatNullYieldsNull) return "(COALESCE(" + x + ", '') || COALESCE(" + y + ", ''))";
                return "(" + x + " || " + y + ")";
            }
            rules::Num na = rules::NumOf(a), nb = rules::NumOf(b);
            if (na.k == rules::NK::Dec || nb.k == rules::NK::Dec) {
                t = rules::DecimalResult(op, na, nb);
            } else {
                t = rules::Precedence(a) >= rules::Precedence(b) ? a : b;
                if (IsText(t) || t.empty()) t = SqlType{"INT"};
            }
            if (op == "/" && t.Class() == TypeClass::Integer) return "(" + x + " / " + y + ")";
            // a quotient keeps the scale T-SQL gives it, cut rather than rounded
            if (op == "/" && t.Class() == TypeClass::Money) return "public.tsql_money(trunc(CAST(" + x + " / " + y + " AS numeric), 4))";
            if (rules::IsDecimal(t) && t.precision > 0) {
                std::string v = op == "/" ? "trunc(CAST(" + x + " / " + y + " AS numeric), " + std::to_string(t.scale) + ")"
                                          : "(" + x + " " + op + " " + y + ")";
                return "CAST(" + v + " AS numeric(" + std::to_string(t.precision) + "," + std::to_string(t.scale) + "))";
            }
            if (op == "%") return "mod(" + x + ", " + y + ")";
            if (t.Class() == TypeClass::Money) return "public.tsql_money(" + x + " " + op + " " + y + ")";
            return "(" + x + " " + op + " " + y + ")";
        }
        case EK::Func:
            return Function(e, &t);
        case EK::Case: {
            std::string r = "(CASE";
            size_t i = 0;
            if (e.caseOperand) r += " " + Expr(*e.args[i++]);
            size_t pairsEnd = e.args.size() - (e.caseElse ? 1 : 0);
            t = {};
            for (; i + 1 < pairsEnd + 1 && i < pairsEnd; i += 2) {
                SqlType bt;
                r += " WHEN " + Expr(*e.args[i]);
                std::string v = Expr(*e.args[i + 1], &bt);
                t = t.empty() ? bt : rules::HigherType(t, bt);
                r += " THEN " + v;
            }
            if (e.caseElse) {
                SqlType bt;
                std::string v = Expr(*e.args.back(), &bt);
                t = t.empty() ? bt : rules::HigherType(t, bt);
                r += " ELSE " + v;
            }
            return r + " END)";
        }
        case EK::Cast: {
            SqlType from;
            std::string x = Expr(*e.args[0], &from);
            int style = 0;
            if (e.args.size() > 1 && e.args[1]) style = std::atoi(e.args[1]->text.c_str());
            t = e.type;
            return Cast(e.type, x, from, style);
        }
        case EK::Exists:
            t = SqlType{"BIT"};
            return std::string(e.negated ? "(NOT EXISTS (" : "(EXISTS (") + Select(*e.sub) + "))";
        case EK::In: {
            SqlType a;
            std::string x = Expr(*e.args[0], &a);
            std::string r = "(" + (IsText(a) ? "rtrim(" + x + ") COLLATE public.tsql_ci" : x) + (e.negated ? " NOT IN (" : " IN (");
            if (e.sub) return r + Select(*e.sub) + "))";
            for (size_t i = 1; i < e.args.size(); ++i) {
                SqlType b;
                std::string y = Expr(*e.args[i], &b);
                r += (i > 1 ? ", " : "") + (IsText(a) && IsText(b) ? "rtrim(" + y + ")" : y);
            }
            t = SqlType{"BIT"};
            return r + "))";
        }
        case EK::Between: {
            std::string r = "(" + Expr(*e.args[0]) + (e.negated ? " NOT BETWEEN " : " BETWEEN ") + Expr(*e.args[1]) +
                            " AND " + Expr(*e.args[2]) + ")";
            t = SqlType{"BIT"};
            return r;
        }
        case EK::Like: {
            // LIKE does not work under a collation that ignores case: compared
            // in the plain collation without case, which T-SQL's LIKE ignores too
            std::string x = Expr(*e.args[0]), y = Expr(*e.args[1]);
            t = SqlType{"BIT"};
            std::string esc = e.args.size() > 2 ? " ESCAPE " + Expr(*e.args[2]) : "";
            return "((CAST(" + x + " AS text) COLLATE \"C\")" + (e.negated ? " NOT ILIKE " : " ILIKE ") + "(CAST(" + y +
                   " AS text) COLLATE \"C\")" + esc + ")";
        }
        case EK::IsNull:
            t = SqlType{"BIT"};
            return "(" + Expr(*e.args[0]) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
        case EK::Subquery: {
            std::string r = "(" + Select(*e.sub) + ")";
            return r;
        }
        case EK::DatePartName:
            return QuoteLiteral(e.text);
        default:
            Unsupported("expression");
    }
}

std::string Emitter::Ref(const TableRef& tr) {
    std::string one;
    if (tr.sub) {
        one = "(" + Select(*tr.sub) + ")";
        scope_.push_back({tr.alias, nullptr});
    } else if (!tr.nested.empty()) {
        one = "(" + From(tr.nested) + ")";
    } else {
        const PgTable* meta = nullptr;
        one = TableName(tr.name, &meta);
        scope_.push_back({tr.alias.empty() ? tr.name.back() : tr.alias, meta});
    }
    if (!tr.alias.empty()) one += " AS " + QuoteIdent(Lower(tr.alias));
    else if (!tr.sub && tr.nested.empty()) one += " AS " + QuoteIdent(Lower(tr.name.back()));
    return one;
}

std::string Emitter::From(const std::vector<TableRef>& from) {
    std::string r;
    for (const auto& tr : from) {
        std::string one = Ref(tr);
        if (tr.join.empty()) r += one;
        else if (tr.join == ",") r += ", " + one;
        else r += " " + tr.join + " JOIN " + one;
        if (tr.on) r += " ON " + Condition(*tr.on);
    }
    return r;
}

std::string Emitter::Core(const SelectCore& c, const std::vector<OrderItem>* order) {
    size_t scopeMark = scope_.size();
    std::string from = c.from.empty() ? "" : " FROM " + From(c.from);
    std::string r = "SELECT ";
    if (c.distinct) r += "DISTINCT ";
    bool first = true;
    for (const auto& it : c.items) {
        SqlType t;
        std::string x = Expr(*it.expr, &t);
        if (!first) r += ", ";
        first = false;
        r += x;
        if (!it.alias.empty()) r += " AS " + ItemName(it.alias);
        else if (it.expr->kind == EK::Column) r += " AS " + ItemName(it.expr->parts.back());
        else if (it.expr->kind != EK::Star) r += " AS \"?dorvan?\"";  // T-SQL leaves it without a name
        if (!it.assign.empty()) out_.assign.push_back(Lower(it.assign));
        if (it.expr->kind != EK::Star) out_.types.push_back(t);
    }
    r += from;
    if (c.where) r += " WHERE " + Condition(*c.where);
    if (!c.groupBy.empty()) {
        r += " GROUP BY ";
        for (size_t i = 0; i < c.groupBy.size(); ++i) r += (i ? ", " : "") + Expr(*c.groupBy[i]);
    }
    if (c.having) r += " HAVING " + Condition(*c.having);
    if (order && !order->empty()) {
        r += " ORDER BY ";
        for (size_t i = 0; i < order->size(); ++i) {
            const tsql::Expr& x = *(*order)[i].expr;
            std::string o;
            // a select list alias, named in any case
            if (x.kind == EK::Column && x.parts.size() == 1)
                for (const auto& it : c.items)
                    if (!it.alias.empty() && IEquals(it.alias, x.parts[0])) o = ItemName(it.alias);
            if (o.empty()) o = Expr(x);
            r += (i ? ", " : "") + o + ((*order)[i].desc ? " DESC" : "");
        }
    }
    if (c.top) r += " LIMIT " + Expr(*c.top);
    scope_.resize(scopeMark);
    return r;
}

std::string Emitter::Select(const tsql::Select& sel, bool) {
    struct Nest {
        int& n;
        explicit Nest(int& x) : n(++x) {}
        ~Nest() { --n; }
    } nest(nest_);
    if (sel.cores.size() == 1) return Core(sel.cores[0], &sel.orderBy);
    std::string r;
    for (size_t i = 0; i < sel.cores.size(); ++i) {
        if (i) r += " " + sel.ops[i - 1] + " ";
        r += "(" + Core(sel.cores[i], nullptr) + ")";
    }
    if (!sel.orderBy.empty()) {
        r += " ORDER BY ";
        for (size_t i = 0; i < sel.orderBy.size(); ++i)
            r += (i ? ", " : "") + Expr(*sel.orderBy[i].expr) + (sel.orderBy[i].desc ? " DESC" : "");
    }
    return r;
}

void Emitter::CreateTable(const Stmt& st) {
    auto [schema, name] = s_.Resolve(st.table);
    std::string full = (schema.empty() ? "" : QuoteIdent(schema) + ".") + QuoteIdent(name);
    std::string r = std::string("CREATE ") + (schema.empty() ? "TEMPORARY " : "") + "TABLE " + full + " (";
    std::string comments;
    for (size_t i = 0; i < st.coldefs.size(); ++i) {
        const auto& c = st.coldefs[i];
        if (i) r += ", ";
        r += QuoteIdent(Lower(c.name)) + " " + PgType(c.type, true);
        if (c.identity)
            r += " GENERATED BY DEFAULT AS IDENTITY (START WITH " + std::to_string(c.seed) + " INCREMENT BY " +
                 std::to_string(c.increment) + ")";
        if (c.notNull || c.primaryKey) r += " NOT NULL";
        if (c.primaryKey) r += " PRIMARY KEY";
        if (c.unique) r += " UNIQUE";
        if (c.defaultValue) r += " DEFAULT " + Expr(*c.defaultValue);
        if (c.check) r += " CHECK " + Condition(*c.check);
        if (!c.refTable.empty()) r += " REFERENCES " + TableName(c.refTable);
        // the T-SQL type, read back with the table's columns
        comments += "COMMENT ON COLUMN " + full + "." + QuoteIdent(Lower(c.name)) + " IS " +
                    QuoteLiteral(c.type.Declared() + (c.identity ? " IDENTITY" : "")) + ";";
    }
    for (const auto& k : st.constraints) {
        if (k.kind == "DEFAULT") continue;
        r += ", ";
        if (!k.name.empty()) r += "CONSTRAINT " + QuoteIdent(k.name) + " ";
        if (k.kind == "CHECK") {
            r += "CHECK " + Condition(*k.check);
            continue;
        }
        r += k.kind + " (";
        for (size_t i = 0; i < k.columns.size(); ++i) r += (i ? ", " : "") + QuoteIdent(Lower(k.columns[i]));
        r += ")";
        if (k.kind == "FOREIGN KEY") {
            r += " REFERENCES " + TableName(k.refTable);
            if (!k.refColumns.empty()) {
                r += " (";
                for (size_t i = 0; i < k.refColumns.size(); ++i) r += (i ? ", " : "") + QuoteIdent(Lower(k.refColumns[i]));
                r += ")";
            }
        }
    }
    out_.sql = r + ");" + comments;
    s_.Forget(schema, name);
}

void Emitter::Statement(const Stmt& st) {
    switch (st.kind) {
        case SK::Select:
            out_.sql = Select(*st.select);
            return;
        case SK::Insert: {
            const PgTable* meta = nullptr;
            std::string r = "INSERT INTO " + TableName(st.table, &meta);
            scope_.push_back({st.table.back(), meta});
            std::vector<std::string> cols = st.columns;
            if (cols.empty() && meta)
                for (const auto& c : meta->cols)
                    if (!c.identity) cols.push_back(c.name);
            if (!cols.empty()) {
                r += " (";
                for (size_t i = 0; i < cols.size(); ++i) r += (i ? ", " : "") + QuoteIdent(Lower(cols[i]));
                r += ")";
            }
            if (meta)
                for (const auto& c : meta->cols)
                    if (c.identity) {
                        out_.identityTable = c.name;
                        for (const auto& x : cols)
                            if (IEquals(x, c.name)) r += " OVERRIDING SYSTEM VALUE";
                    }
            if (st.defaultValues) {
                r += " DEFAULT VALUES";
            } else if (st.select) {
                r += " " + Select(*st.select);
            } else {
                r += " VALUES ";
                for (size_t i = 0; i < st.rows.size(); ++i) {
                    r += (i ? ", (" : "(");
                    for (size_t j = 0; j < st.rows[i].size(); ++j) {
                        SqlType vt;
                        std::string v = Expr(*st.rows[i][j], &vt);
                        const PgColumn* c = meta && j < cols.size() ? meta->Find(cols[j]) : nullptr;
                        if (c && c->type.Class() == TypeClass::Money) v = "public.tsql_money(CAST(" + v + " AS numeric))";
                        else if (c && c->type.Class() == TypeClass::Date && IsText(vt)) v = "CAST(" + v + " AS timestamp)";
                        r += (j ? ", " : "") + v;
                    }
                    r += ")";
                }
            }
            if (!out_.identityTable.empty()) r += " RETURNING " + QuoteIdent(Lower(out_.identityTable));
            out_.sql = r;
            return;
        }
        case SK::Update: {
            // UPDATE x ... FROM T AS x JOIN U ON ...: the target is the FROM's
            // table of that name or alias; the others join it through WHERE
            int k = -1;
            for (size_t i = 0; i < st.from.size() && k < 0; ++i) {
                const auto& f = st.from[i];
                if (f.sub || !f.nested.empty()) continue;
                if (IEquals(f.alias, st.table.back()) || (f.alias.empty() && IEquals(f.name.back(), st.table.back())))
                    k = static_cast<int>(i);
            }
            const std::vector<std::string>& targetName = k >= 0 ? st.from[k].name : st.table;
            std::string alias = k >= 0 && !st.from[k].alias.empty() ? st.from[k].alias : targetName.back();
            const PgTable* meta = nullptr;
            std::string target = TableName(targetName, &meta);
            scope_.push_back({alias, meta});
            std::string from, conds;
            for (size_t i = 0; i < st.from.size(); ++i) {
                if (static_cast<int>(i) == k) continue;
                const auto& f = st.from[i];
                if (!f.join.empty() && f.join != "," && f.join != "INNER" && f.join != "CROSS")
                    Unsupported("UPDATE ... FROM with an outer join");
                from += (from.empty() ? "" : ", ") + Ref(f);
                if (f.on) conds += (conds.empty() ? "" : " AND ") + Condition(*f.on);
            }
            if (k >= 0 && st.from[k].on) conds += (conds.empty() ? "" : " AND ") + Condition(*st.from[k].on);
            std::string r = "UPDATE " + target + " AS " + QuoteIdent(Lower(alias)) + " SET ";
            for (size_t i = 0; i < st.sets.size(); ++i) {
                const auto& col = st.sets[i].first.back();
                const PgColumn* c = meta ? meta->Find(col) : nullptr;
                std::string v = Expr(*st.sets[i].second);
                if (c && c->type.Class() == TypeClass::Money) v = "public.tsql_money(CAST(" + v + " AS numeric))";
                r += (i ? ", " : "") + QuoteIdent(Lower(col)) + " = " + v;
            }
            if (!from.empty()) r += " FROM " + from;
            if (st.where) conds += (conds.empty() ? "" : " AND ") + Condition(*st.where);
            out_.sql = r + (conds.empty() ? "" : " WHERE " + conds);
            return;
        }
        case SK::Delete: {
            const PgTable* meta = nullptr;
            std::string target = TableName(st.table, &meta);
            scope_.push_back({st.table.back(), meta});
            std::string r = "DELETE FROM " + target + " AS " + QuoteIdent(Lower(st.table.back()));
            if (!st.from.empty()) r += " USING " + From(st.from);
            out_.sql = r + (st.where ? " WHERE " + Condition(*st.where) : "");
            return;
        }
        case SK::CreateTable:
            CreateTable(st);
            return;
        case SK::DropTable: {
            auto [schema, name] = s_.Resolve(st.table);
            s_.Forget(schema, name);
            out_.sql = std::string("DROP TABLE ") + (st.ifExists ? "IF EXISTS " : "") +
                       (schema.empty() ? "" : QuoteIdent(schema) + ".") + QuoteIdent(name);
            return;
        }
        case SK::CreateView: {
            auto [schema, name] = s_.Resolve(st.table);
            s_.Forget(schema, name);
            std::string r = "CREATE VIEW " + QuoteIdent(schema) + "." + QuoteIdent(name);
            if (!st.columns.empty()) {
                r += " (";
                for (size_t i = 0; i < st.columns.size(); ++i) r += (i ? ", " : "") + QuoteIdent(Lower(st.columns[i]));
                r += ")";
            }
            view_ = true;
            out_.sql = r + " AS " + Select(*st.select);
            return;
        }
        case SK::DropView: {
            auto [schema, name] = s_.Resolve(st.table);
            s_.Forget(schema, name);
            out_.sql = std::string("DROP VIEW ") + (st.ifExists ? "IF EXISTS " : "") + QuoteIdent(schema) + "." + QuoteIdent(name);
            return;
        }
        case SK::AlterAdd: {
            auto [schema, name] = s_.Resolve(st.table);
            std::string full = (schema.empty() ? "" : QuoteIdent(schema) + ".") + QuoteIdent(name);
            std::string r = "ALTER TABLE " + full + " ", comments;
            for (size_t i = 0; i < st.coldefs.size(); ++i) {
                const auto& c = st.coldefs[i];
                r += (i ? ", ADD COLUMN " : "ADD COLUMN ") + QuoteIdent(Lower(c.name)) + " " + PgType(c.type, true);
                if (c.identity)
                    r += " GENERATED BY DEFAULT AS IDENTITY (START WITH " + std::to_string(c.seed) + " INCREMENT BY " +
                         std::to_string(c.increment) + ")";
                if (c.notNull) r += " NOT NULL";
                if (c.defaultValue) r += " DEFAULT " + Expr(*c.defaultValue);
                comments += "COMMENT ON COLUMN " + full + "." + QuoteIdent(Lower(c.name)) + " IS " +
                            QuoteLiteral(c.type.Declared() + (c.identity ? " IDENTITY" : "")) + ";";
            }
            if (st.coldefs.empty() && !st.constraints.empty()) {
                const auto& k = st.constraints[0];
                if (k.kind == "CHECK" || k.kind == "DEFAULT") Unsupported("ALTER TABLE ADD " + k.kind);
                r += "ADD " + (k.name.empty() ? std::string() : "CONSTRAINT " + QuoteIdent(k.name) + " ") + k.kind + " (";
                for (size_t i = 0; i < k.columns.size(); ++i) r += (i ? ", " : "") + QuoteIdent(Lower(k.columns[i]));
                r += ")";
                if (k.kind == "FOREIGN KEY") r += " REFERENCES " + TableName(k.refTable);
            }
            s_.Forget(schema, name);
            out_.sql = r + ";" + comments;
            return;
        }
        case SK::Truncate:
            out_.sql = "TRUNCATE TABLE " + TableName(st.table);
            return;
        case SK::CreateIndex: {
            out_.sql = std::string("CREATE ") + (st.unique ? "UNIQUE " : "") + "INDEX " + QuoteIdent(st.option) + " ON " +
                       TableName(st.table) + " (";
            for (size_t i = 0; i < st.columns.size(); ++i) out_.sql += (i ? ", " : "") + QuoteIdent(Lower(st.columns[i]));
            out_.sql += ")";
            return;
        }
        default:
            Unsupported("statement");
    }
}

}  // namespace

std::string PgType(const SqlType& t, bool column) {
    const std::string ci = column ? " COLLATE public.tsql_ci" : "";
    const std::string& n = t.name;
    if (n == "INT" || n == "INTEGER") return "integer";
    if (n == "SMALLINT" || n == "TINYINT") return "smallint";
    if (n == "BIGINT") return "bigint";
    if (n == "BIT") return "smallint";
    if (n == "MONEY" || n == "SMALLMONEY") return "numeric(19,4)";
    if (n == "DECIMAL" || n == "NUMERIC")
        return t.precision > 0 ? "numeric(" + std::to_string(t.precision) + "," + std::to_string(t.scale) + ")" : "numeric(18,0)";
    if (n == "FLOAT" || n == "REAL") return "double precision";
    if (n == "DATETIME" || n == "SMALLDATETIME" || n == "DATETIME2") return "timestamp(3)";
    if (n == "DATE") return "date";
    if (n == "UNIQUEIDENTIFIER") return "uuid";
    if (n == "VARBINARY" || n == "BINARY" || n == "IMAGE" || n == "TIMESTAMP" || n == "ROWVERSION") return "bytea";
    if (n == "TEXT" || n == "NTEXT" || t.size < 0) return "text" + ci;
    if (n == "CHAR" || n == "NCHAR" || n == "VARCHAR" || n == "NVARCHAR")
        return "varchar(" + std::to_string(t.size > 0 ? t.size : 1) + ")" + ci;
    if (n.empty()) return "text";
    Unsupported("type " + n);
}

PgEmitted EmitPgStatement(PgSession& s, const Stmt& st) {
    PgEmitted out;
    Emitter e(s, out);
    e.Statement(st);
    return out;
}

PgEmitted EmitPgScalar(PgSession& s, const tsql::Expr& x, SqlType* type) {
    PgEmitted out;
    Emitter e(s, out);
    out.sql = "SELECT " + e.Expr(x, type);
    return out;
}

}  // namespace engine::pg
