#pragma once
// The T-SQL front end: tokens, the statement tree and the parser.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace engine::tsql {

// ---------------------------------------------------------------- types

enum class TypeClass { Unknown, Text, Integer, Float, Money, Bit, Date, Binary };

struct SqlType {
    std::string name;  // upper case: VARCHAR, INT, DATETIME ...
    int size = 0;      // characters or bytes; -1 for MAX
    int precision = 0;
    int scale = 0;

    bool empty() const { return name.empty(); }
    TypeClass Class() const;
    DataType Ado() const;
    int32_t DefinedSize() const;
    bool DateOnly() const { return name == "DATE"; }
    // The declared type written into SQLite (keeps the T-SQL name so it can be read back).
    std::string Declared() const;
};
SqlType ParseDeclaredType(std::string_view declared);  // "VARCHAR(50)" -> {VARCHAR, 50}
// A number written in the text: INT, BIGINT, DECIMAL(p,s) with its digits, FLOAT with an exponent.
SqlType NumberLiteralType(std::string_view text);
// The statement cache's mark for a number literal: literals of one type share a tree.
std::string NumberLiteralKey(std::string_view text);

// ---------------------------------------------------------------- tokens

enum class Tok { End, Ident, QuotedIdent, Variable, Number, String, Binary, Param, Op };

struct Token {
    Tok kind = Tok::End;
    std::string text;  // identifiers without brackets; strings without quotes, '' undone
    bool unicode = false;  // N'...'
    size_t pos = 0;
    size_t end = 0;  // past the last character (literals read by ScanKey)
};

std::vector<Token> Tokenize(std::string_view sql);  // throws a syntax error on bad input
// The statement cache's key (the text with its literals taken out) and the
// literals, appended; false where Tokenize would raise an error.
bool ScanKey(std::string_view sql, std::string& key, std::vector<Token>& literals);

// Where the literals of a text ScanKey read stand in it. A later text equal to
// it outside those literals, each read there as a literal of the same kind,
// has the key of that text with its own numbers' type marks in place of the
// recorded ones: the statement cache finds it again from those marks without
// scanning the whole text.
struct KeyShape {
    struct Literal {
        size_t pos = 0, end = 0;
        Tok kind = Tok::End;
        bool unicode = false;
        bool point = false;  // a number written from its decimal point (".5")
    };
    std::string text;
    std::vector<Literal> literals;
};
void RecordShape(std::string_view sql, const std::vector<Token>& literals, KeyShape& shape);
// The type marks ScanKey writes for the number literals, in order, four bytes each.
void LiteralMarks(const std::vector<Token>& literals, std::string& marks);
// The literals of `sql` appended and their marks written when it has the
// shape; false, and nothing kept, when not.
bool ScanLikeShape(std::string_view sql, const KeyShape& shape, std::vector<Token>& literals, std::string& marks);

// ---------------------------------------------------------------- tree

struct Select;
struct Expr;
using ExprP = std::unique_ptr<Expr>;

enum class EK {
    Number, String, Binary, Null, Column, Star, Variable, Global, Param,
    Unary, Binary2, Func, Case, Cast, Exists, In, Between, Like, IsNull, Subquery, DatePartName,
    Slot  // a literal lifted out of the text; `param` is its ordinal among the literals
};

struct Expr {
    EK kind;
    std::string text;                 // literal, operator, function name, variable name
    std::vector<std::string> parts;   // Column: qualifiers then column; Star: qualifier; Func: qualified name
    std::vector<ExprP> args;          // operands / arguments / CASE pairs
    std::unique_ptr<Select> sub;
    SqlType type;                     // CAST / CONVERT target
    bool negated = false;             // NOT IN, NOT LIKE, NOT BETWEEN, IS NOT NULL
    bool unicode = false;
    bool distinct = false;            // COUNT(DISTINCT x)
    bool caseOperand = false;         // CASE x WHEN ...
    bool caseElse = false;
    int param = 0;                    // ? index, 1-based
    size_t pos = 0;

    explicit Expr(EK k) : kind(k) {}
    ~Expr();
};

struct TableRef {
    std::vector<std::string> name;  // db, schema, table (any prefix may be missing)
    std::unique_ptr<Select> sub;    // derived table
    std::string alias;
    std::string join;  // "" first, "," comma, "INNER", "LEFT", "RIGHT", "FULL", "CROSS"
    ExprP on;
    std::vector<TableRef> nested;   // a join in parentheses, or one whose ON comes after its own: (B JOIN C ON ...)
    ~TableRef();
    TableRef();
    TableRef(TableRef&&) noexcept;
};

struct SelItem {
    ExprP expr;
    std::string alias;
    std::string assign;  // SELECT @v = expr
};

struct SelectCore {
    bool distinct = false;
    ExprP top;
    std::vector<SelItem> items;
    std::vector<std::string> into;  // SELECT ... INTO t
    std::vector<TableRef> from;
    ExprP where;
    std::vector<ExprP> groupBy;
    ExprP having;
};

struct OrderItem {
    ExprP expr;
    bool desc = false;
};

struct Select {
    std::vector<SelectCore> cores;
    std::vector<std::string> ops;  // UNION, UNION ALL, EXCEPT, INTERSECT between cores
    std::vector<OrderItem> orderBy;
};

struct ColumnDef {
    std::string name;
    SqlType type;
    bool notNull = false;
    bool explicitNull = false;
    bool identity = false;
    int64_t seed = 1, increment = 1;
    bool primaryKey = false;
    bool unique = false;
    ExprP defaultValue;
    ExprP check;
    std::vector<std::string> refTable;
    std::vector<std::string> refColumns;
    std::string onDelete, onUpdate;
};

struct TableConstraint {
    std::string name;
    std::string kind;  // PRIMARY KEY, UNIQUE, FOREIGN KEY, CHECK, DEFAULT
    std::vector<std::string> columns;
    std::vector<std::string> refTable;
    std::vector<std::string> refColumns;
    std::string onDelete, onUpdate;
    ExprP check;
};

struct Declaration {
    std::string name;  // "@x"
    SqlType type;
    ExprP init;
};

enum class SK {
    Select, Insert, Update, Delete, CreateTable, DropTable, CreateView, DropView, CreateIndex, DropIndex,
    AlterAdd, Declare, SetVar, SetOption, BeginTran, Commit, Rollback, If, While, Block, Exec, Return,
    Print, Truncate, Break, Continue, Raiserror, Nop,
    Admin  // schemas, logins, users and roles: `option` names the verb, `value` the object
};

struct Stmt;
using StmtP = std::unique_ptr<Stmt>;

struct ExecArg {
    std::string name;  // @param = value
    ExprP value;
    bool output = false;
    bool isDefault = false;
};

struct Stmt {
    SK kind;
    size_t pos = 0;
    std::unique_ptr<Select> select;          // SELECT, INSERT ... SELECT, CREATE VIEW
    std::vector<std::string> table;          // target name
    std::vector<std::string> columns;        // INSERT columns, index columns
    std::vector<std::vector<ExprP>> rows;    // INSERT VALUES
    bool defaultValues = false;
    std::vector<std::pair<std::vector<std::string>, ExprP>> sets;  // UPDATE SET / SET @v
    std::vector<TableRef> from;              // UPDATE/DELETE ... FROM
    ExprP where;                             // WHERE, IF/WHILE condition, RETURN value
    ExprP top;
    std::vector<ColumnDef> coldefs;
    std::vector<TableConstraint> constraints;
    std::vector<Declaration> decls;
    std::string option, value;               // SET option value; index name; view name
    bool unique = false;
    bool ifExists = false;
    std::vector<StmtP> body;                 // THEN / loop body / block
    std::vector<StmtP> elseBody;
    std::vector<ExecArg> args;               // EXEC
    std::string returnVar;                   // EXEC @rc = proc
    std::vector<ExprP> exprs;                // PRINT, RAISERROR
    std::string viewSql;                     // CREATE VIEW: the select as written, re-parsed later

    explicit Stmt(SK k) : kind(k) {}
    ~Stmt();
};

struct Batch {
    std::vector<StmtP> stmts;
    int paramCount = 0;
};

// Throws DbError 0x80040E14 (native 102 / 156) naming the construct not understood.
std::unique_ptr<Batch> Parse(std::string_view sql);
// Literals in expressions become slots (EK::Slot); `slotted` lists their ordinals.
std::unique_ptr<Batch> ParseWithSlots(std::vector<Token> tokens, std::vector<int>& slotted);
std::vector<Declaration> ParseDeclarations(std::string_view text);  // "@a INT, @b VARCHAR(10)"
SqlType ParseTypeText(std::string_view text);

std::string Upper(std::string_view s);
bool IEquals(std::string_view a, std::string_view b);

}  // namespace engine::tsql
