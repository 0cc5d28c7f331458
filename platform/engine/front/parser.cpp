#include "tsql.h"

#include <algorithm>
#include <cstring>
#include <cctype>
#include <set>

#include "errors.h"
#include "type_rules.h"

namespace engine::tsql {

using rules::kCastTextLength;

// A long chain (a run of sums of thousands of terms) is a tree as deep as it is
// long: it is taken apart with a list, never by recursion.
Expr::~Expr() {
    if (args.empty()) return;
    std::vector<ExprP> pending;
    for (auto& a : args)
        if (a && !a->args.empty()) pending.push_back(std::move(a));
    while (!pending.empty()) {
        ExprP e = std::move(pending.back());
        pending.pop_back();
        for (auto& a : e->args)
            if (a && !a->args.empty()) pending.push_back(std::move(a));
    }
}
TableRef::TableRef() = default;
TableRef::~TableRef() = default;
TableRef::TableRef(TableRef&&) noexcept = default;
Stmt::~Stmt() = default;

std::string Upper(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// ---------------------------------------------------------------- types

TypeClass SqlType::Class() const {
    // asked for every value read and bound: decided by length first, then by name
    const std::string& n = name;
    auto is = [&](const char* w) { return n == w; };
    switch (n.size()) {
        case 3:
            if (is("INT")) return TypeClass::Integer;
            if (is("BIT")) return TypeClass::Bit;
            if (is("XML")) return TypeClass::Text;
            break;
        case 4:
            if (is("CHAR") || is("TEXT")) return TypeClass::Text;
            if (is("REAL")) return TypeClass::Float;
            if (is("DATE") || is("TIME")) return TypeClass::Date;
            break;
        case 5:
            if (is("NCHAR") || is("NTEXT")) return TypeClass::Text;
            if (is("FLOAT")) return TypeClass::Float;
            if (is("MONEY")) return TypeClass::Money;
            if (is("IMAGE")) return TypeClass::Binary;
            break;
        case 6:
            if (is("BIGINT")) return TypeClass::Integer;
            if (is("DOUBLE")) return TypeClass::Float;
            if (is("BINARY")) return TypeClass::Binary;
            break;
        case 7:
            if (is("VARCHAR") || is("SYSNAME")) return TypeClass::Text;
            if (is("INTEGER") || is("TINYINT")) return TypeClass::Integer;
            if (is("DECIMAL") || is("NUMERIC")) return TypeClass::Float;
            break;
        case 8:
            if (is("NVARCHAR")) return TypeClass::Text;
            if (is("SMALLINT")) return TypeClass::Integer;
            if (is("DATETIME")) return TypeClass::Date;
            break;
        case 9:
            if (is("DATETIME2")) return TypeClass::Date;
            if (is("VARBINARY") || is("TIMESTAMP")) return TypeClass::Binary;
            break;
        case 10:
            if (is("SMALLMONEY")) return TypeClass::Money;
            if (is("ROWVERSION")) return TypeClass::Binary;
            break;
        case 13:
            if (is("SMALLDATETIME")) return TypeClass::Date;
            break;
        case 16:
            if (is("UNIQUEIDENTIFIER")) return TypeClass::Text;
            break;
        default: break;
    }
    return TypeClass::Unknown;
}

DataType SqlType::Ado() const {
    const std::string& n = name;
    if (n == "VARCHAR" || n == "SYSNAME") return size < 0 ? DataType::LongVarChar : DataType::VarChar;
    if (n == "NVARCHAR") return size < 0 ? DataType::LongVarWChar : DataType::VarWChar;
    if (n == "CHAR") return DataType::Char;
    if (n == "NCHAR") return DataType::WChar;
    if (n == "TEXT") return DataType::LongVarChar;
    if (n == "NTEXT") return DataType::LongVarWChar;
    if (n == "INT" || n == "INTEGER") return DataType::Integer;
    if (n == "SMALLINT") return DataType::SmallInt;
    if (n == "TINYINT") return DataType::UnsignedTinyInt;
    if (n == "BIGINT") return DataType::BigInt;
    if (n == "DECIMAL" || n == "NUMERIC") return DataType::Numeric;
    if (n == "FLOAT" || n == "DOUBLE") return DataType::Double;
    if (n == "REAL") return DataType::Single;
    if (n == "MONEY" || n == "SMALLMONEY") return DataType::Currency;
    if (n == "BIT") return DataType::Boolean;
    if (Class() == TypeClass::Date) return DataType::DBTimeStamp;
    if (n == "IMAGE") return DataType::LongVarBinary;
    if (n == "VARBINARY") return size < 0 ? DataType::LongVarBinary : DataType::VarBinary;
    if (n == "BINARY" || n == "TIMESTAMP" || n == "ROWVERSION") return DataType::Binary;
    if (n == "UNIQUEIDENTIFIER") return DataType::GUID;
    return DataType::VarChar;
}

int32_t SqlType::DefinedSize() const {
    const std::string& n = name;
    switch (Class()) {
        case TypeClass::Text:
            if (n == "TEXT" || n == "NTEXT" || size < 0) return 2147483647;
            if (n == "SYSNAME") return 128;
            if (n == "UNIQUEIDENTIFIER") return 16;
            return size > 0 ? size : 1;
        case TypeClass::Binary:
            if (n == "IMAGE" || size < 0) return 2147483647;
            if (n == "TIMESTAMP" || n == "ROWVERSION") return 8;
            return size > 0 ? size : 1;
        case TypeClass::Integer:
            return n == "BIGINT" ? 8 : n == "SMALLINT" ? 2 : n == "TINYINT" ? 1 : 4;
        case TypeClass::Money: return n == "SMALLMONEY" ? 4 : 8;
        case TypeClass::Bit: return 2;
        case TypeClass::Date: return n == "SMALLDATETIME" ? 4 : 8;
        case TypeClass::Float: return n == "REAL" ? 4 : (n == "FLOAT" || n == "DOUBLE") ? 8 : 19;
        default: return 0;
    }
}

std::string SqlType::Declared() const {
    std::string r = name;
    if (size < 0) {
        r += "(-1)";  // MAX: SQLite type names take numbers only
    } else if (precision > 0) {
        r += "(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
    } else if (size > 0) {
        r += "(" + std::to_string(size) + ")";
    }
    return r;
}

SqlType ParseDeclaredType(std::string_view declared) {
    SqlType t;
    size_t i = 0;
    while (i < declared.size() && declared[i] != '(') ++i;
    std::string n = Upper(declared.substr(0, i));
    while (!n.empty() && n.back() == ' ') n.pop_back();
    t.name = n;
    if (i < declared.size()) {
        std::string inner(declared.substr(i + 1));
        auto close = inner.find(')');
        if (close != std::string::npos) inner = inner.substr(0, close);
        if (IEquals(inner, "MAX") || inner == "-1") {
            t.size = -1;
        } else {
            auto comma = inner.find(',');
            int a = std::atoi(inner.c_str());
            if (comma != std::string::npos) {
                t.precision = a;
                t.scale = std::atoi(inner.c_str() + comma + 1);
            } else if (t.name == "DECIMAL" || t.name == "NUMERIC") {
                t.precision = a;
                t.scale = 0;
            } else {
                t.size = a;
            }
        }
    } else if (t.name == "DECIMAL" || t.name == "NUMERIC") {
        t.precision = 18;
    } else if (t.name == "CHAR" || t.name == "VARCHAR" || t.name == "NCHAR" || t.name == "NVARCHAR" ||
               t.name == "BINARY" || t.name == "VARBINARY") {
        t.size = 1;
    }
    return t;
}

namespace {

// What a number literal's text makes of it, in one pass over its characters:
// 'R' float (an exponent), 'B' bigint, 'I' int, 'D' decimal with its precision and scale.
char NumberShape(std::string_view text, int& precision, int& scale) {
    size_t point = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == 'e' || c == 'E') return 'R';
        if (c == '.' && point == std::string_view::npos) point = i;
    }
    if (point == std::string_view::npos) return text.size() > 9 ? 'B' : 'I';
    // DECIMAL(p,s): s the digits after the point, p every digit but leading zeros
    int digits = 0, whole = 0;
    bool lead = true;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') continue;
        if (lead && c == '0') continue;
        lead = false;
        ++digits;
        if (i < point) ++whole;
    }
    int s = static_cast<int>(text.size() - point - 1);
    scale = std::min(s, 38);
    precision = std::min(38, std::max({whole + s, digits, 1}));
    return 'D';
}

}  // namespace

SqlType NumberLiteralType(std::string_view text) {
    SqlType t;
    int precision = 0, scale = 0;
    switch (NumberShape(text, precision, scale)) {
        case 'R': t.name = "FLOAT"; break;
        case 'B': t.name = "BIGINT"; break;
        case 'I': t.name = "INT"; break;
        default:
            t.name = "DECIMAL";
            t.precision = precision;
            t.scale = scale;
    }
    return t;
}

// The key of a number written into the statement cache's key, without building
// its type: asked for every number of every statement sent as text.
static size_t NumberKeyInto(std::string_view text, char* out) {
    int precision = 0, scale = 0;
    out[0] = '\x01';
    out[1] = NumberShape(text, precision, scale);
    if (out[1] != 'D') return 2;
    out[2] = static_cast<char>('A' + precision);
    out[3] = static_cast<char>('A' + scale);
    return 4;
}

std::string NumberLiteralKey(std::string_view text) {
    SqlType t = NumberLiteralType(text);
    if (t.name == "FLOAT") return "\x01R";
    if (t.name == "BIGINT") return "\x01B";
    if (t.name == "INT") return "\x01I";
    std::string k = "\x01D";
    k += static_cast<char>('A' + t.precision);
    k += static_cast<char>('A' + t.scale);
    return k;
}

// ---------------------------------------------------------------- tokenizer

namespace {

// The server's names hold at most 128 characters (103 past that).
void CheckNameLength(const std::string& name) {
    size_t chars = 0, cut = name.size();
    for (size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (++chars == 129) cut = i;
    }
    if (chars > 128)
        SyntaxError("The identifier that starts with '" + name.substr(0, cut) + "' is too long. Maximum length is 128.", 103);
}

}  // namespace

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    out.reserve(s.size() / 4 + 4);
    size_t i = 0, n = s.size();
    auto isIdentStart = [](unsigned char c) { return std::isalpha(c) || c == '_' || c == '#' || c >= 0x80; };
    auto isIdentChar = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '#' || c == '$' || c == '@' || c >= 0x80;
    };
    // A text or a bracketed name: runs to its closing mark, where a doubled
    // closing mark stands for one.
    auto ReadQuoted = [&](char close, std::string& text) {
        ++i;
        while (i < n) {
            if (s[i] == close) {
                if (i + 1 < n && s[i + 1] == close) { text += close; i += 2; continue; }
                ++i;
                return;
            }
            // a name ends where SQLite's text ends: it may hold no NUL
            if (s[i] == '\0' && close != '\'') SyntaxError("Incorrect syntax near '" + text + "': a name holds a NUL character.");
            text += s[i++];
        }
        SyntaxError("Unclosed quotation mark after the character string '" + text + "'.", 105);
    };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) { ++i; continue; }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            int depth = 1;
            i += 2;
            while (i < n && depth > 0) {
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') { ++depth; i += 2; }
                else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') { --depth; i += 2; }
                else ++i;
            }
            if (depth > 0) SyntaxError("Missing end comment mark '*/'.", 113);
            continue;
        }
        Token t;
        t.pos = i;
        if ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'') {
            t.unicode = true;
            ++i;
            c = '\'';
        }
        if (c == '\'' || c == '[') {
            t.kind = c == '[' ? Tok::QuotedIdent : Tok::String;
            ReadQuoted(c == '[' ? ']' : '\'', t.text);
            if (t.kind == Tok::QuotedIdent && t.text.size() > 128) CheckNameLength(t.text);
            out.push_back(std::move(t));
            continue;
        }
        if (c == '"') {
            t.kind = Tok::QuotedIdent;
            ++i;
            while (i < n && s[i] != '"') {
                if (s[i] == '\0') SyntaxError("Incorrect syntax near '" + t.text + "': a name holds a NUL character.");
                t.text += s[i++];
            }
            if (i >= n) SyntaxError("Unclosed quotation mark after the character string '" + t.text + "'.", 105);
            ++i;
            if (t.text.size() > 128) CheckNameLength(t.text);
            out.push_back(std::move(t));
            continue;
        }
        if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            t.kind = Tok::Binary;
            i += 2;
            while (i < n && std::isxdigit(static_cast<unsigned char>(s[i]))) t.text += s[i++];
            out.push_back(std::move(t));
            continue;
        }
        if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            t.kind = Tok::Number;
            while (i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) t.text += s[i++];
            if (i < n && (s[i] == 'e' || s[i] == 'E') && i + 1 < n &&
                (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '-' || s[i + 1] == '+')) {
                t.text += s[i++];
                t.text += s[i++];
                while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) t.text += s[i++];
            }
            out.push_back(std::move(t));
            continue;
        }
        if (c == '@') {
            t.kind = Tok::Variable;
            t.text += s[i++];
            if (i < n && s[i] == '@') t.text += s[i++];
            while (i < n && isIdentChar(static_cast<unsigned char>(s[i]))) t.text += s[i++];
            if (t.text == "@" || t.text == "@@") SyntaxError("Incorrect syntax near '@'.");
            if (t.text.size() > 128) CheckNameLength(t.text);
            out.push_back(std::move(t));
            continue;
        }
        if (isIdentStart(c)) {
            t.kind = Tok::Ident;
            while (i < n && isIdentChar(static_cast<unsigned char>(s[i]))) t.text += s[i++];
            if (t.text.size() > 128) CheckNameLength(t.text);
            out.push_back(std::move(t));
            continue;
        }
        if (c == '?') {
            t.kind = Tok::Param;
            t.text = "?";
            ++i;
            out.push_back(std::move(t));
            continue;
        }
        t.kind = Tok::Op;
        static const char* twos[] = {"<>", "!=", ">=", "<=", "!<", "!>", "+=", "-=", "*=", "/=", "||"};
        bool two = false;
        if (i + 1 < n) {
            for (auto* op : twos) {
                if (s[i] == op[0] && s[i + 1] == op[1]) {
                    t.text = op;
                    i += 2;
                    two = true;
                    break;
                }
            }
        }
        if (!two) {
            if (std::string_view("(),;.=<>+-*/%&|^~!:").find(static_cast<char>(c)) == std::string_view::npos)
                SyntaxError(std::string("Incorrect syntax near '") + static_cast<char>(c) + "'.");
            t.text = std::string(1, static_cast<char>(c));
            ++i;
        }
        out.push_back(std::move(t));
    }
    Token end;
    end.kind = Tok::End;
    end.pos = n;
    out.push_back(end);
    return out;
}

// The statement cache's key in one pass without building tokens: the text as
// the tokenizer would see it with literals replaced by their kind. It mirrors
// Tokenize; where Tokenize would fail it answers false and the caller tokenizes.
namespace {

// Character classes of the tokenizer, by byte: looked up, not asked of the locale.
enum : uint8_t { kSpace = 1, kAlpha = 2, kDigit = 4, kIdentStart = 8, kIdentChar = 16, kHex = 32 };
struct CharClasses {
    uint8_t c[256]{};
    CharClasses() {
        for (int i = 0; i < 256; ++i) {
            uint8_t v = 0;
            if (std::isspace(i)) v |= kSpace;
            if (std::isalpha(i)) v |= kAlpha;
            if (std::isdigit(i)) v |= kDigit;
            if (std::isxdigit(i)) v |= kHex;
            if (std::isalpha(i) || i == '_' || i == '#' || i >= 0x80) v |= kIdentStart;
            if (std::isalnum(i) || i == '_' || i == '#' || i == '$' || i == '@' || i >= 0x80) v |= kIdentChar;
            c[i] = v;
        }
    }
};
const CharClasses& Classes() {
    static const CharClasses cc;
    return cc;
}

}  // namespace

namespace {

// A string literal from its opening quote at `i`; the index past its closing
// quote, or npos when it never closes.
size_t ScanStringLiteral(std::string_view s, size_t i, std::string& text) {
    size_t n = s.size();
    ++i;
    while (i < n) {
        size_t q = s.find('\'', i);
        if (q == std::string_view::npos) return std::string_view::npos;
        text.append(s.data() + i, q - i);
        if (q + 1 < n && s[q + 1] == '\'') {
            text += '\'';
            i = q + 2;
            continue;
        }
        return q + 1;
    }
    return std::string_view::npos;
}

// A number literal from its first digit or point at `i`; the index past it.
size_t ScanNumberLiteral(std::string_view s, size_t i, const uint8_t* cls) {
    size_t n = s.size();
    auto digit = [&](size_t k) { return (cls[static_cast<unsigned char>(s[k])] & kDigit) != 0; };
    while (i < n && (digit(i) || s[i] == '.')) ++i;
    if (i < n && (s[i] == 'e' || s[i] == 'E') && i + 1 < n && (digit(i + 1) || s[i + 1] == '-' || s[i + 1] == '+')) {
        i += 2;
        while (i < n && digit(i)) ++i;
    }
    return i;
}

}  // namespace

void RecordShape(std::string_view s, const std::vector<Token>& literals, KeyShape& shape) {
    shape.text.assign(s.data(), s.size());
    shape.literals.resize(literals.size());
    for (size_t i = 0; i < literals.size(); ++i) {
        const Token& t = literals[i];
        KeyShape::Literal& l = shape.literals[i];
        l.pos = t.pos;
        l.end = t.end;
        l.kind = t.kind;
        l.unicode = t.unicode;
        l.point = t.kind == Tok::Number && s[t.pos] == '.';
    }
}

void LiteralMarks(const std::vector<Token>& literals, std::string& marks) {
    marks.clear();
    for (const Token& t : literals) {
        if (t.kind != Tok::Number) continue;
        char mark[4]{};
        NumberKeyInto(t.text, mark);
        marks.append(mark, sizeof mark);
    }
}

bool ScanLikeShape(std::string_view s, const KeyShape& shape, std::vector<Token>& literals, std::string& marks) {
    const std::string_view was = shape.text;
    const uint8_t* cls = Classes().c;
    auto digit = [cls](char c) { return (cls[static_cast<unsigned char>(c)] & kDigit) != 0; };
    size_t base = literals.size();
    marks.clear();
    auto fail = [&] {
        literals.resize(base);
        marks.clear();
        return false;
    };
    size_t at = 0, prev = 0;  // in s; in the recorded text
    for (const KeyShape::Literal& l : shape.literals) {
        size_t len = l.pos - prev;
        if (s.size() - at < len || s.compare(at, len, was.substr(prev, len)) != 0) return fail();
        at += len;
        prev = l.end;
        size_t n = s.size();
        if (at >= n) return fail();
        Token& t = literals.emplace_back();
        t.kind = l.kind;
        t.pos = at;
        if (l.kind == Tok::String) {
            // read where ScanKey would read a string: N'...' or '...'
            size_t q = at;
            if (l.unicode) {
                if (!(s[at] == 'N' || s[at] == 'n')) return fail();
                ++q;
            }
            if (q >= n || s[q] != '\'') return fail();
            t.unicode = l.unicode;
            at = ScanStringLiteral(s, q, t.text);
            if (at == std::string_view::npos) return fail();
        } else {
            // a number starting as the recorded one did, so that what precedes it reads the same;
            // "0x" starts a binary constant, not a number
            if (l.point ? !(s[at] == '.' && at + 1 < n && digit(s[at + 1]))
                        : !(digit(s[at]) && !(s[at] == '0' && at + 1 < n && (s[at + 1] == 'x' || s[at + 1] == 'X'))))
                return fail();
            size_t from = at;
            at = ScanNumberLiteral(s, at, cls);
            t.text.assign(s.data() + from, at - from);
            char mark[4]{};
            NumberKeyInto(t.text, mark);
            marks.append(mark, sizeof mark);
        }
        t.end = at;
    }
    if (s.size() - at != was.size() - prev || s.compare(at, std::string_view::npos, was.substr(prev)) != 0) return fail();
    return true;
}

bool ScanKey(std::string_view s, std::string& key, std::vector<Token>& literals) {
    size_t i = 0, n = s.size();
    const uint8_t* cls = Classes().c;
    auto has = [cls](unsigned char c, uint8_t what) { return (cls[c] & what) != 0; };
    auto isIdentStart = [&](unsigned char c) { return has(c, kIdentStart); };
    auto isIdentChar = [&](unsigned char c) { return has(c, kIdentChar); };
    // written through a pointer into room enough for the worst case: every byte a token of its own
    size_t base = key.size();
    key.resize(base + 3 * n + 4);
    char* out = key.data() + base;
    auto put = [&](char c) { *out++ = c; };
    auto putn = [&](const char* p, size_t len) {
        std::memcpy(out, p, len);
        out += len;
    };
    auto fail = [&] {
        key.resize(base);
        return false;
    };
    auto open = [&](Tok kind) { put(static_cast<char>('0' + static_cast<int>(kind))); };
    auto close = [&] { put('\x02'); };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (has(c, kSpace)) { ++i; continue; }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            int depth = 1;
            i += 2;
            while (i < n && depth > 0) {
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') { ++depth; i += 2; }
                else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') { --depth; i += 2; }
                else ++i;
            }
            if (depth > 0) return fail();
            continue;
        }
        size_t pos = i;
        bool unicode = false;
        if ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'') {
            unicode = true;
            ++i;
            c = '\'';
        }
        if (c == '\'') {
            Token& t = literals.emplace_back();
            t.kind = Tok::String;
            t.unicode = unicode;
            t.pos = pos;
            i = ScanStringLiteral(s, i, t.text);
            if (i == std::string_view::npos) return fail();
            t.end = i;
            putn(unicode ? "\x01N" : "\x01S", 2);
            continue;
        }
        if (c == '[') {
            open(Tok::QuotedIdent);
            ++i;
            bool closed = false;
            while (i < n) {
                if (s[i] == ']') {
                    if (i + 1 < n && s[i + 1] == ']') { put(']'); i += 2; continue; }
                    ++i;
                    closed = true;
                    break;
                }
                if (s[i] == '\0') return fail();
                put(s[i++]);
            }
            if (!closed) return fail();
            close();
            continue;
        }
        if (c == '"') {
            open(Tok::QuotedIdent);
            ++i;
            while (i < n && s[i] != '"') {
                if (s[i] == '\0') return fail();
                put(s[i++]);
            }
            if (i >= n) return fail();
            ++i;
            close();
            continue;
        }
        if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            open(Tok::Binary);
            i += 2;
            while (i < n && has(static_cast<unsigned char>(s[i]), kHex)) put(s[i++]);
            close();
            continue;
        }
        if (has(c, kDigit) || (c == '.' && i + 1 < n && has(static_cast<unsigned char>(s[i + 1]), kDigit))) {
            size_t from = i;
            i = ScanNumberLiteral(s, i, cls);
            Token& t = literals.emplace_back();
            t.kind = Tok::Number;
            t.pos = pos;
            t.end = i;
            t.text.assign(s.data() + from, i - from);
            {
                char mark[4];
                putn(mark, NumberKeyInto(t.text, mark));
            }
            continue;
        }
        if (c == '@') {
            open(Tok::Variable);
            size_t from = i++;
            if (i < n && s[i] == '@') ++i;
            while (i < n && isIdentChar(static_cast<unsigned char>(s[i]))) ++i;
            if (i - from == 1 || (i - from == 2 && s[from + 1] == '@')) return fail();
            putn(s.data() + from, i - from);
            close();
            continue;
        }
        if (isIdentStart(c)) {
            open(Tok::Ident);
            size_t from = i;
            while (i < n && isIdentChar(static_cast<unsigned char>(s[i]))) ++i;
            putn(s.data() + from, i - from);
            close();
            continue;
        }
        if (c == '?') {
            open(Tok::Param);
            put('?');
            close();
            ++i;
            continue;
        }
        open(Tok::Op);
        static const char* twos[] = {"<>", "!=", ">=", "<=", "!<", "!>", "+=", "-=", "*=", "/=", "||"};
        bool two = false;
        if (i + 1 < n && std::string_view("<!>+-*/|").find(static_cast<char>(c)) != std::string_view::npos) {
            for (auto* op : twos) {
                if (s[i] == op[0] && s[i + 1] == op[1]) {
                    putn(op, 2);
                    i += 2;
                    two = true;
                    break;
                }
            }
        }
        if (!two) {
            if (std::string_view("(),;.=<>+-*/%&|^~!:").find(static_cast<char>(c)) == std::string_view::npos) return fail();
            put(static_cast<char>(c));
            ++i;
        }
        close();
    }
    open(Tok::End);
    close();
    key.resize(static_cast<size_t>(out - key.data()));
    return true;
}

// ---------------------------------------------------------------- parser

namespace {

const std::set<std::string>& Reserved() {
    static const std::set<std::string> words = {
        "FROM", "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "JOIN", "INNER", "LEFT",
        "RIGHT", "FULL", "CROSS", "OUTER", "ON", "AND", "OR", "NOT", "AS", "SELECT", "INSERT", "UPDATE",
        "DELETE", "SET", "VALUES", "INTO", "WHEN", "THEN", "ELSE", "END", "IF", "WHILE", "BEGIN", "COMMIT",
        "ROLLBACK", "DECLARE", "EXEC", "EXECUTE", "RETURN", "PRINT", "WITH", "IS", "IN", "LIKE", "BETWEEN",
        "CASE", "DROP", "CREATE", "ALTER", "TRUNCATE", "GO", "OPTION", "FOR", "TOP", "DISTINCT", "BY", "ASC",
        "DESC", "NULL", "RAISERROR", "BREAK", "CONTINUE", "USE", "ALL", "EXISTS", "PRIMARY", "FOREIGN",
        "REFERENCES", "CONSTRAINT", "DEFAULT", "CHECK", "UNIQUE", "COLLATE", "ESCAPE", "SAVE", "GOTO"};
    return words;
}

// How deep the statement may nest: every recursive step of the parser counts
// one, so that the parser, the translation and SQLite's own parser stay well
// inside a 1 MiB thread stack.
constexpr int kMaxDepth = 128;

class Parser {
public:
    explicit Parser(std::vector<Token> toks, bool slots = false) : t_(std::move(toks)), slots_(slots) {
        int n = 0;
        for (auto& t : t_) {
            ordinal_.push_back(n);
            if (t.kind == Tok::Number || t.kind == Tok::String) ++n;
        }
    }
    std::vector<int> slotted;  // literal ordinals that became slots

    std::unique_ptr<Batch> ParseBatch() {
        auto b = std::make_unique<Batch>();
        while (!AtEnd()) {
            if (IsOp(";")) { ++p_; continue; }
            if (IsKw("GO")) { ++p_; continue; }
            b->stmts.push_back(Statement());
        }
        b->paramCount = params_;
        return b;
    }

    std::vector<Declaration> DeclList() {
        std::vector<Declaration> out;
        while (!AtEnd()) {
            Declaration d;
            if (Cur().kind != Tok::Variable) Near();
            d.name = Next().text;
            Accept("AS");
            d.type = Type();
            if (AcceptOp("=")) d.init = Expression();
            // sp_executesql style declarations may mark outputs
            if (!Accept("OUTPUT")) Accept("OUT");
            out.push_back(std::move(d));
            if (!AcceptOp(",")) break;
        }
        if (!AtEnd()) Near();
        return out;
    }

    SqlType TypeOnly() {
        SqlType t = Type();
        if (!AtEnd()) Near();
        return t;
    }

private:
    std::vector<Token> t_;
    size_t p_ = 0;
    int params_ = 0;
    bool slots_ = false;
    int noSlot_ = 0;
    std::vector<int> ordinal_;
    int depth_ = 0;

    struct Deeper {
        int& d;
        explicit Deeper(int& depth) : d(depth) {
            if (++d > kMaxDepth) {
                --d;
                TooDeep();
            }
        }
        ~Deeper() { --d; }
    };

    // A literal in an expression becomes a slot: the tree then serves every text
    // that differs from this one only in its values.
    ExprP Slot(EK literalKind) {
        auto e = Make(EK::Slot);
        e->text = Cur().text;
        e->unicode = Cur().unicode;
        e->param = ordinal_[p_];
        if (literalKind == EK::String) {
            e->type.name = e->unicode ? "NVARCHAR" : "VARCHAR";
        } else {
            e->type = NumberLiteralType(e->text);
        }
        slotted.push_back(e->param);
        ++p_;
        return e;
    }
    struct NoSlots {
        int& n;
        explicit NoSlots(int& c) : n(c) { ++n; }
        ~NoSlots() { --n; }
    };

    const Token& Cur() const { return t_[p_]; }
    const Token& Peek(size_t k = 1) const { return t_[std::min(p_ + k, t_.size() - 1)]; }
    const Token& Next() { return t_[p_ < t_.size() - 1 ? p_++ : p_]; }
    bool AtEnd() const { return Cur().kind == Tok::End; }
    bool IsKw(const char* kw, size_t k = 0) const {
        const Token& tk = Peek(k);
        return tk.kind == Tok::Ident && IEquals(tk.text, kw);
    }
    bool IsOp(const char* op, size_t k = 0) const {
        const Token& tk = Peek(k);
        return tk.kind == Tok::Op && tk.text == op;
    }
    bool Accept(const char* kw) {
        if (IsKw(kw)) { ++p_; return true; }
        return false;
    }
    bool AcceptOp(const char* op) {
        if (IsOp(op)) { ++p_; return true; }
        return false;
    }
    [[noreturn]] void Near() const {
        if (AtEnd()) SyntaxError("Incorrect syntax near the end of the batch.");
        const Token& tk = Cur();
        std::string shown = tk.kind == Tok::String ? "'" + tk.text + "'" : tk.text;
        if (tk.kind == Tok::Ident && Reserved().count(Upper(tk.text)))
            SyntaxError("Incorrect syntax near the keyword '" + Upper(tk.text) + "'.", 156);
        SyntaxError("Incorrect syntax near '" + shown + "'.");
    }
    void Expect(const char* kw) {
        if (!Accept(kw)) Near();
    }
    void ExpectOp(const char* op) {
        if (!AcceptOp(op)) Near();
    }
    bool IsName(size_t k = 0) const {
        const Token& tk = Peek(k);
        if (tk.kind == Tok::QuotedIdent) return true;
        return tk.kind == Tok::Ident && !Reserved().count(Upper(tk.text));
    }
    std::string Name() {
        const Token& tk = Cur();
        if (tk.kind == Tok::QuotedIdent || tk.kind == Tok::Ident) {
            ++p_;
            return tk.text;
        }
        Near();
    }
    // a.b.c with empty parts allowed (db..table)
    std::vector<std::string> QualifiedName() {
        std::vector<std::string> parts;
        parts.push_back(Name());
        while (IsOp(".")) {
            ++p_;
            if (IsOp(".")) { parts.emplace_back(); continue; }
            parts.push_back(Name());
        }
        return parts;
    }

    // ------------------------------------------------------------ types
    // A text or binary type without a length is one character long in a
    // declaration; CAST and CONVERT give it `unsized` instead.
    SqlType Type(int unsized = 1) {
        SqlType t;
        std::string n = Upper(Name());
        if (n == "DOUBLE" && IsKw("PRECISION")) { ++p_; n = "FLOAT"; }
        if (n == "CHARACTER") n = "CHAR";
        if (n == "DEC") n = "DECIMAL";
        if (n == "INTEGER") n = "INT";
        if (n == "NATIONAL") { n = "N" + Upper(Name()); }
        t.name = n;
        if (AcceptOp("(")) {
            if (Accept("MAX")) {
                t.size = -1;
            } else {
                if (Cur().kind != Tok::Number) Near();
                int a = std::atoi(Next().text.c_str());
                if (AcceptOp(",")) {
                    if (Cur().kind != Tok::Number) Near();
                    t.precision = a;
                    t.scale = std::atoi(Next().text.c_str());
                } else if (n == "DECIMAL" || n == "NUMERIC") {
                    t.precision = a;
                } else if (n == "FLOAT") {
                    // FLOAT(n): precision in bits only
                } else {
                    t.size = a;
                }
            }
            ExpectOp(")");
        } else if (n == "DECIMAL" || n == "NUMERIC") {
            t.precision = 18;
        } else if (n == "CHAR" || n == "VARCHAR" || n == "NCHAR" || n == "NVARCHAR" || n == "BINARY" ||
                   n == "VARBINARY") {
            t.size = unsized;
        }
        if (t.Class() == TypeClass::Unknown) SyntaxError("Column, parameter, or variable: Cannot find data type " + n + ".", 2715);
        return t;
    }

    // ------------------------------------------------------------ expressions
    ExprP Make(EK k) {
        auto e = std::make_unique<Expr>(k);
        e->pos = Cur().pos;
        return e;
    }

    ExprP Expression() {
        Deeper deeper(depth_);
        return Or();
    }

    ExprP Or() {
        ExprP l = And();
        while (IsKw("OR")) {
            ++p_;
            auto e = Make(EK::Binary2);
            e->text = "OR";
            e->args.push_back(std::move(l));
            e->args.push_back(And());
            l = std::move(e);
        }
        return l;
    }
    ExprP And() {
        ExprP l = NotExpr();
        while (IsKw("AND")) {
            ++p_;
            auto e = Make(EK::Binary2);
            e->text = "AND";
            e->args.push_back(std::move(l));
            e->args.push_back(NotExpr());
            l = std::move(e);
        }
        return l;
    }
    ExprP NotExpr() {
        if (IsKw("NOT")) {
            Deeper deeper(depth_);
            ++p_;
            auto e = Make(EK::Unary);
            e->text = "NOT";
            e->args.push_back(NotExpr());
            return e;
        }
        return Predicate();
    }
    ExprP Predicate() {
        if (IsKw("EXISTS")) {
            ++p_;
            auto e = Make(EK::Exists);
            ExpectOp("(");
            e->sub = SelectStmt();
            ExpectOp(")");
            return e;
        }
        ExprP l = Additive();
        for (;;) {
            const Token& tk = Cur();
            if (tk.kind == Tok::Op && (tk.text == "=" || tk.text == "<>" || tk.text == "!=" || tk.text == "<" ||
                                       tk.text == ">" || tk.text == "<=" || tk.text == ">=" || tk.text == "!<" ||
                                       tk.text == "!>")) {
                std::string op = Next().text;
                if (op == "!=") op = "<>";
                if (op == "!<") op = ">=";
                if (op == "!>") op = "<=";
                auto e = Make(EK::Binary2);
                e->text = op;
                e->args.push_back(std::move(l));
                if (IsKw("ALL") || IsKw("ANY") || IsKw("SOME")) Unsupported(Upper(Cur().text) + " subquery comparison");
                e->args.push_back(Additive());
                l = std::move(e);
                continue;
            }
            bool neg = false;
            size_t save = p_;
            if (IsKw("NOT") && (IsKw("IN", 1) || IsKw("LIKE", 1) || IsKw("BETWEEN", 1))) {
                neg = true;
                ++p_;
            }
            if (Accept("IS")) {
                auto e = Make(EK::IsNull);
                e->negated = Accept("NOT");
                Expect("NULL");
                e->args.push_back(std::move(l));
                l = std::move(e);
                continue;
            }
            if (Accept("IN")) {
                auto e = Make(EK::In);
                e->negated = neg;
                e->args.push_back(std::move(l));
                ExpectOp("(");
                if (IsKw("SELECT")) {
                    e->sub = SelectStmt();
                } else {
                    do e->args.push_back(Expression());
                    while (AcceptOp(","));
                }
                ExpectOp(")");
                l = std::move(e);
                continue;
            }
            if (Accept("LIKE")) {
                auto e = Make(EK::Like);
                e->negated = neg;
                e->args.push_back(std::move(l));
                e->args.push_back(Additive());
                if (Accept("ESCAPE")) e->args.push_back(Additive());
                l = std::move(e);
                continue;
            }
            if (Accept("BETWEEN")) {
                auto e = Make(EK::Between);
                e->negated = neg;
                e->args.push_back(std::move(l));
                e->args.push_back(Additive());
                Expect("AND");
                e->args.push_back(Additive());
                l = std::move(e);
                continue;
            }
            p_ = save;
            break;
        }
        return l;
    }
    ExprP Additive() {
        ExprP l = Multiplicative();
        while (IsOp("+") || IsOp("-") || IsOp("&") || IsOp("|") || IsOp("^") || IsOp("||")) {
            if (IsOp("||")) Near();
            auto e = Make(EK::Binary2);
            e->text = Next().text;
            e->args.push_back(std::move(l));
            e->args.push_back(Multiplicative());
            l = std::move(e);
        }
        return l;
    }
    ExprP Multiplicative() {
        ExprP l = Unary();
        while (IsOp("*") || IsOp("/") || IsOp("%")) {
            auto e = Make(EK::Binary2);
            e->text = Next().text;
            e->args.push_back(std::move(l));
            e->args.push_back(Unary());
            l = std::move(e);
        }
        return l;
    }
    ExprP Unary() {
        if (IsOp("-") || IsOp("+") || IsOp("~")) {
            Deeper deeper(depth_);
            std::string op = Next().text;
            ExprP inner = Unary();
            if (op == "+") return inner;
            if (op == "-" && inner->kind == EK::Number && inner->text[0] != '-') {
                inner->text = "-" + inner->text;
                return inner;
            }
            auto e = Make(EK::Unary);
            e->text = op;
            e->args.push_back(std::move(inner));
            return e;
        }
        return Primary();
    }

    static bool IsDatePartFunc(const std::string& u) {
        return u == "DATEPART" || u == "DATEADD" || u == "DATEDIFF" || u == "DATENAME";
    }

    ExprP Primary() {
        const Token& tk = Cur();
        switch (tk.kind) {
            case Tok::Number: {
                if (slots_ && !noSlot_) return Slot(EK::Number);
                auto e = Make(EK::Number);
                e->text = Next().text;
                return e;
            }
            case Tok::String: {
                if (slots_ && !noSlot_) return Slot(EK::String);
                auto e = Make(EK::String);
                e->unicode = tk.unicode;
                e->text = Next().text;
                return e;
            }
            case Tok::Binary: {
                auto e = Make(EK::Binary);
                e->text = Next().text;
                return e;
            }
            case Tok::Param: {
                auto e = Make(EK::Param);
                ++p_;
                e->param = ++params_;
                return e;
            }
            case Tok::Variable: {
                auto e = Make(tk.text.size() > 1 && tk.text[1] == '@' ? EK::Global : EK::Variable);
                e->text = tk.kind == Tok::Variable && tk.text[1] == '@' ? Upper(tk.text) : tk.text;
                ++p_;
                return e;
            }
            case Tok::Op:
                if (tk.text == "(") {
                    ++p_;
                    if (IsKw("SELECT")) {
                        auto e = Make(EK::Subquery);
                        e->sub = SelectStmt();
                        ExpectOp(")");
                        return e;
                    }
                    ExprP inner = Expression();
                    ExpectOp(")");
                    return inner;
                }
                if (tk.text == "*") {
                    ++p_;
                    return Make(EK::Star);
                }
                Near();
            case Tok::Ident:
            case Tok::QuotedIdent:
                break;
            case Tok::End:
                Near();
        }
        if (tk.kind == Tok::Ident) {
            std::string u = Upper(tk.text);
            if (u == "NULL") {
                ++p_;
                return Make(EK::Null);
            }
            if (u == "CASE") return CaseExpr();
            if (u == "CAST" && IsOp("(", 1)) {
                auto e = Make(EK::Cast);
                p_ += 2;
                e->args.push_back(Expression());
                Expect("AS");
                e->type = Type(kCastTextLength);
                ExpectOp(")");
                e->text = "CAST";
                return e;
            }
            if (u == "CONVERT" && IsOp("(", 1)) {
                auto e = Make(EK::Cast);
                p_ += 2;
                e->type = Type(kCastTextLength);
                ExpectOp(",");
                e->args.push_back(Expression());
                if (AcceptOp(",")) e->args.push_back(Expression());
                ExpectOp(")");
                e->text = "CONVERT";
                return e;
            }
            if (Reserved().count(u) && !(IsOp("(", 1) && (u == "LEFT" || u == "RIGHT"))) Near();
        }
        std::vector<std::string> parts;
        size_t start = Cur().pos;
        parts.push_back(Name());
        while (IsOp(".")) {
            ++p_;
            if (IsOp("*")) {
                ++p_;
                auto e = Make(EK::Star);
                e->parts = parts;
                return e;
            }
            if (IsOp(".")) { parts.emplace_back(); continue; }
            parts.push_back(Name());
        }
        if (IsOp("(")) {
            ++p_;
            auto e = Make(EK::Func);
            e->pos = start;
            e->text = Upper(parts.back());
            e->parts = parts;
            if (IsDatePartFunc(e->text) && parts.size() == 1) {
                auto dp = Make(EK::DatePartName);
                if (Cur().kind == Tok::String || Cur().kind == Tok::Ident) dp->text = Upper(Next().text);
                else Near();
                e->args.push_back(std::move(dp));
                if (!AcceptOp(",")) Near();
            }
            if (!IsOp(")")) {
                if (Accept("DISTINCT")) e->distinct = true;
                else Accept("ALL");
                do {
                    if (IsOp("*")) {
                        ++p_;
                        e->args.push_back(Make(EK::Star));
                    } else {
                        e->args.push_back(Expression());
                    }
                } while (AcceptOp(","));
            }
            ExpectOp(")");
            return e;
        }
        auto e = Make(EK::Column);
        e->pos = start;
        e->parts = std::move(parts);
        return e;
    }

    ExprP CaseExpr() {
        auto e = Make(EK::Case);
        ++p_;
        if (!IsKw("WHEN")) {
            e->caseOperand = true;
            e->args.push_back(Expression());
        }
        bool any = false;
        while (Accept("WHEN")) {
            any = true;
            e->args.push_back(Expression());
            Expect("THEN");
            e->args.push_back(Expression());
        }
        if (!any) Near();
        if (Accept("ELSE")) {
            e->caseElse = true;
            e->args.push_back(Expression());
        }
        Expect("END");
        return e;
    }

    // ------------------------------------------------------------ select
    std::unique_ptr<Select> SelectStmt() {
        Deeper deeper(depth_);
        auto s = std::make_unique<Select>();
        s->cores.push_back(Core());
        for (;;) {
            if (IsKw("UNION")) {
                ++p_;
                s->ops.push_back(Accept("ALL") ? "UNION ALL" : "UNION");
            } else if (IsKw("EXCEPT") || IsKw("INTERSECT")) {
                s->ops.push_back(Upper(Next().text));
            } else {
                break;
            }
            s->cores.push_back(Core());
        }
        if (Accept("ORDER")) {
            NoSlots keep(noSlot_);  // ORDER BY 1 names a column
            Expect("BY");
            do {
                OrderItem o;
                o.expr = Expression();
                if (Accept("DESC")) o.desc = true;
                else Accept("ASC");
                s->orderBy.push_back(std::move(o));
            } while (AcceptOp(","));
        }
        if (IsKw("OPTION")) Unsupported("OPTION");
        if (IsKw("FOR")) Unsupported("FOR " + Upper(Peek(1).text));
        return s;
    }

    SelectCore Core() {
        SelectCore c;
        if (AcceptOp("(")) {
            // a parenthesised member of a compound
            auto inner = SelectStmt();
            ExpectOp(")");
            if (inner->cores.size() != 1 || !inner->orderBy.empty()) Unsupported("parenthesised compound SELECT");
            return std::move(inner->cores[0]);
        }
        Expect("SELECT");
        if (Accept("DISTINCT")) c.distinct = true;
        else Accept("ALL");
        if (Accept("TOP")) {
            if (AcceptOp("(")) {
                c.top = Expression();
                ExpectOp(")");
            } else {
                c.top = Primary();
            }
            if (IsKw("PERCENT")) Unsupported("TOP PERCENT");
            if (IsKw("WITH") && IsKw("TIES", 1)) Unsupported("TOP WITH TIES");
        }
        do c.items.push_back(Item());
        while (AcceptOp(","));
        if (Accept("INTO")) c.into = QualifiedName();
        if (Accept("FROM")) c.from = FromList();
        if (Accept("WHERE")) c.where = Expression();
        if (Accept("GROUP")) {
            NoSlots keep(noSlot_);
            Expect("BY");
            do c.groupBy.push_back(Expression());
            while (AcceptOp(","));
        }
        if (Accept("HAVING")) c.having = Expression();
        return c;
    }

    SelItem Item() {
        SelItem it;
        if (Cur().kind == Tok::Variable && Cur().text[1] != '@' && IsOp("=", 1)) {
            it.assign = Next().text;
            ++p_;
            it.expr = Expression();
            return it;
        }
        if ((IsName() || Cur().kind == Tok::String) && IsOp("=", 1)) {
            it.alias = Next().text;
            ++p_;
            it.expr = Expression();
            return it;
        }
        it.expr = Expression();
        if (Accept("AS")) {
            if (Cur().kind == Tok::String || Cur().kind == Tok::Ident || Cur().kind == Tok::QuotedIdent) it.alias = Next().text;
            else Near();
        } else if (IsName() || Cur().kind == Tok::String) {
            it.alias = Next().text;
        }
        return it;
    }

    void TableHints() {
        // WITH (NOLOCK), (NOLOCK): locking hints mean nothing to this engine
        if (IsKw("WITH") && IsOp("(", 1)) {
            p_ += 2;
        } else if (IsOp("(") && Peek(1).kind == Tok::Ident &&
                   (IsKw("NOLOCK", 1) || IsKw("ROWLOCK", 1) || IsKw("UPDLOCK", 1) || IsKw("READPAST", 1) ||
                    IsKw("HOLDLOCK", 1) || IsKw("READUNCOMMITTED", 1) || IsKw("TABLOCK", 1) || IsKw("XLOCK", 1))) {
            ++p_;
        } else {
            return;
        }
        while (!IsOp(")")) {
            if (AtEnd()) Near();
            ++p_;
        }
        ++p_;
    }

    TableRef OneTable() {
        Deeper deeper(depth_);
        TableRef r;
        if (AcceptOp("(")) {
            if (!IsKw("SELECT")) {
                // a join in parentheses: its sources are the statement's, as if written flat
                r.nested.push_back(OneTable());
                JoinTail(r.nested, false);
                ExpectOp(")");
                return r;
            }
            r.sub = SelectStmt();
            ExpectOp(")");
        } else {
            r.name = QualifiedName();
            if (IsOp("(")) Unsupported("table-valued function " + r.name.back());
        }
        if (Accept("AS")) r.alias = Name();
        else if (IsName()) r.alias = Name();
        TableHints();
        if (r.sub && r.alias.empty()) SyntaxError("A derived table must have an alias.", 102);
        return r;
    }

    std::vector<TableRef> FromList() {
        std::vector<TableRef> refs;
        refs.push_back(OneTable());
        JoinTail(refs, true);
        return refs;
    }

    // JOIN, INNER JOIN, LEFT|RIGHT|FULL [OUTER] JOIN: taken, and its kind answered; "" otherwise.
    std::string QualifiedJoin() {
        if (Accept("JOIN")) return "INNER";
        if (IsKw("INNER") && IsKw("JOIN", 1)) {
            p_ += 2;
            return "INNER";
        }
        if ((IsKw("LEFT") || IsKw("RIGHT") || IsKw("FULL")) && (IsKw("JOIN", 1) || (IsKw("OUTER", 1) && IsKw("JOIN", 2)))) {
            std::string join = Upper(Next().text);
            Accept("OUTER");
            Expect("JOIN");
            return join;
        }
        return "";
    }
    bool AtQualifiedJoin() const {
        return IsKw("JOIN") || (IsKw("INNER") && IsKw("JOIN", 1)) ||
               ((IsKw("LEFT") || IsKw("RIGHT") || IsKw("FULL")) && (IsKw("JOIN", 1) || (IsKw("OUTER", 1) && IsKw("JOIN", 2))));
    }

    // The right side of a join: a source, or a join of its own whose ON comes
    // before the outer one's (A LEFT JOIN B RIGHT JOIN C ON B.x = C.x ON A.y = C.y).
    TableRef JoinOperand() {
        TableRef first = OneTable();
        if (!AtQualifiedJoin()) return first;
        Deeper deeper(depth_);
        TableRef group;
        group.nested.push_back(std::move(first));
        while (AtQualifiedJoin()) {
            std::string join = QualifiedJoin();
            TableRef r = JoinOperand();
            r.join = join;
            Expect("ON");
            r.on = Expression();
            group.nested.push_back(std::move(r));
        }
        return group;
    }

    void JoinTail(std::vector<TableRef>& refs, bool top) {
        for (;;) {
            std::string join;
            if (top && AcceptOp(",")) {
                join = ",";
            } else if (AtQualifiedJoin()) {
                join = QualifiedJoin();
                TableRef r = JoinOperand();
                r.join = join;
                Expect("ON");
                r.on = Expression();
                refs.push_back(std::move(r));
                continue;
            } else if (IsKw("CROSS") && IsKw("JOIN", 1)) {
                p_ += 2;
                join = "CROSS";
            } else if ((IsKw("CROSS") || IsKw("OUTER")) && IsKw("APPLY", 1)) {
                // applying a plain table is a join; a correlated subquery or function is not supported
                bool outer = IsKw("OUTER");
                p_ += 2;
                if (IsOp("(") || IsOp("(", 1) || (IsOp(".", 1) && IsOp("(", 3))) Unsupported(outer ? "OUTER APPLY" : "CROSS APPLY");
                TableRef r = OneTable();
                r.join = outer ? "LEFT" : "CROSS";
                if (outer) {
                    r.on = std::make_unique<Expr>(EK::Number);
                    r.on->text = "1";
                }
                refs.push_back(std::move(r));
                continue;
            } else {
                break;
            }
            TableRef r = OneTable();
            r.join = join;
            refs.push_back(std::move(r));
        }
    }

    // ------------------------------------------------------------ statements
    StmtP Statement() {
        Deeper deeper(depth_);
        const Token& tk = Cur();
        if (tk.kind == Tok::Op && tk.text == "(" && IsKw("SELECT", 1)) {
            auto s = std::make_unique<Stmt>(SK::Select);
            s->pos = tk.pos;
            s->select = SelectStmt();
            return s;
        }
        if (tk.kind != Tok::Ident) Near();
        std::string u = Upper(tk.text);
        size_t pos = tk.pos;
        StmtP s;
        if (u == "SELECT") {
            s = std::make_unique<Stmt>(SK::Select);
            s->select = SelectStmt();
        } else if (u == "INSERT") {
            s = InsertStmt();
        } else if (u == "UPDATE") {
            s = UpdateStmt();
        } else if (u == "DELETE") {
            s = DeleteStmt();
        } else if (u == "CREATE") {
            s = CreateStmt();
        } else if (u == "DROP") {
            s = DropStmt();
        } else if (u == "ALTER") {
            s = AlterStmt();
        } else if (u == "DECLARE") {
            ++p_;
            s = std::make_unique<Stmt>(SK::Declare);
            do {
                Declaration d;
                if (Cur().kind != Tok::Variable) Near();
                d.name = Next().text;
                Accept("AS");
                if (IsKw("TABLE") || IsKw("CURSOR")) Unsupported("DECLARE " + Upper(Cur().text));
                d.type = Type();
                if (AcceptOp("=")) d.init = Expression();
                s->decls.push_back(std::move(d));
            } while (AcceptOp(","));
        } else if (u == "SET") {
            s = SetStmt();
        } else if (u == "BEGIN") {
            ++p_;
            if (Accept("TRAN") || Accept("TRANSACTION")) {
                s = std::make_unique<Stmt>(SK::BeginTran);
                if (IsName()) s->value = Name();
                else if (Cur().kind == Tok::Variable) ++p_;
            } else if (IsKw("TRY") || IsKw("CATCH") || IsKw("DISTRIBUTED")) {
                Unsupported("BEGIN " + Upper(Cur().text));
            } else {
                s = std::make_unique<Stmt>(SK::Block);
                while (!IsKw("END")) {
                    if (AtEnd()) Near();
                    if (AcceptOp(";")) continue;
                    s->body.push_back(Statement());
                }
                ++p_;
            }
        } else if (u == "COMMIT" || u == "ROLLBACK") {
            ++p_;
            s = std::make_unique<Stmt>(u == "COMMIT" ? SK::Commit : SK::Rollback);
            if (Accept("TRAN") || Accept("TRANSACTION") || Accept("WORK")) {
                if (IsName()) s->value = Name();
                else if (Cur().kind == Tok::Variable) Unsupported(u + " TRANSACTION @variable");
            }
        } else if (u == "SAVE") {
            ++p_;
            if (!Accept("TRAN") && !Accept("TRANSACTION")) Near();
            s = std::make_unique<Stmt>(SK::Admin);
            s->option = "SAVE TRANSACTION";
            if (Cur().kind == Tok::Variable) Unsupported("SAVE TRANSACTION @variable");
            s->value = Name();
        } else if (u == "IF") {
            ++p_;
            s = std::make_unique<Stmt>(SK::If);
            s->where = Expression();
            s->body.push_back(Statement());
            while (AcceptOp(";")) {}
            if (Accept("ELSE")) s->elseBody.push_back(Statement());
        } else if (u == "WHILE") {
            ++p_;
            s = std::make_unique<Stmt>(SK::While);
            s->where = Expression();
            s->body.push_back(Statement());
        } else if (u == "EXEC" || u == "EXECUTE") {
            s = ExecStmt();
        } else if (u == "RETURN") {
            ++p_;
            s = std::make_unique<Stmt>(SK::Return);
            if (!AtEnd() && !IsOp(";") && !IsKw("END") && !IsKw("ELSE") && !StatementStart()) s->where = Expression();
        } else if (u == "PRINT") {
            ++p_;
            s = std::make_unique<Stmt>(SK::Print);
            s->exprs.push_back(Expression());
        } else if (u == "TRUNCATE") {
            ++p_;
            Expect("TABLE");
            s = std::make_unique<Stmt>(SK::Truncate);
            s->table = QualifiedName();
        } else if (u == "BREAK" || u == "CONTINUE") {
            ++p_;
            s = std::make_unique<Stmt>(u == "BREAK" ? SK::Break : SK::Continue);
        } else if (u == "RAISERROR") {
            ++p_;
            s = std::make_unique<Stmt>(SK::Raiserror);
            ExpectOp("(");
            do s->exprs.push_back(Expression());
            while (AcceptOp(","));
            ExpectOp(")");
            if (Accept("WITH")) {
                do Name();
                while (AcceptOp(","));
            }
        } else {
            if (Reserved().count(u)) Near();
            Unsupported(tk.text);
        }
        s->pos = pos;
        return s;
    }

    bool StatementStart() const {
        static const char* starts[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "CREATE", "DROP", "ALTER", "DECLARE",
                                       "SET", "BEGIN", "COMMIT", "ROLLBACK", "IF", "WHILE", "EXEC", "EXECUTE",
                                       "RETURN", "PRINT", "TRUNCATE", "RAISERROR"};
        for (auto* w : starts)
            if (IsKw(w)) return true;
        return false;
    }

    StmtP InsertStmt() {
        ++p_;
        auto s = std::make_unique<Stmt>(SK::Insert);
        Accept("INTO");
        s->table = QualifiedName();
        TableHints();
        if (IsOp("(") && !IsKw("SELECT", 1)) {
            ++p_;
            do s->columns.push_back(Name());
            while (AcceptOp(","));
            ExpectOp(")");
        }
        if (Accept("VALUES")) {
            do {
                ExpectOp("(");
                std::vector<ExprP> row;
                do {
                    if (Accept("DEFAULT")) Unsupported("DEFAULT in VALUES");
                    row.push_back(Expression());
                } while (AcceptOp(","));
                ExpectOp(")");
                s->rows.push_back(std::move(row));
            } while (AcceptOp(","));
        } else if (Accept("DEFAULT")) {
            Expect("VALUES");
            s->defaultValues = true;
        } else if (IsKw("SELECT") || IsOp("(")) {
            s->select = SelectStmt();
        } else if (IsKw("EXEC") || IsKw("EXECUTE")) {
            Unsupported("INSERT ... EXEC");
        } else {
            Near();
        }
        return s;
    }

    void TopClause(Stmt& s) {
        if (Accept("TOP")) {
            ExpectOp("(");
            s.top = Expression();
            ExpectOp(")");
        }
    }

    StmtP UpdateStmt() {
        ++p_;
        auto s = std::make_unique<Stmt>(SK::Update);
        TopClause(*s);
        s->table = QualifiedName();
        TableHints();
        Expect("SET");
        do {
            std::vector<std::string> target;
            if (Cur().kind == Tok::Variable) {
                target.push_back(Next().text);
            } else {
                target = QualifiedName();
            }
            std::string op = Cur().kind == Tok::Op ? Cur().text : "";
            if (op != "=" && op != "+=" && op != "-=" && op != "*=" && op != "/=") Near();
            ++p_;
            ExprP value = Expression();
            if (op != "=") {
                auto e = std::make_unique<Expr>(EK::Binary2);
                e->text = op.substr(0, 1);
                auto col = std::make_unique<Expr>(target[0][0] == '@' ? EK::Variable : EK::Column);
                if (col->kind == EK::Variable) col->text = target[0];
                else col->parts = target;
                e->args.push_back(std::move(col));
                e->args.push_back(std::move(value));
                value = std::move(e);
            }
            s->sets.emplace_back(std::move(target), std::move(value));
        } while (AcceptOp(","));
        if (Accept("FROM")) s->from = FromList();
        if (Accept("WHERE")) {
            if (IsKw("CURRENT")) Unsupported("WHERE CURRENT OF");
            s->where = Expression();
        }
        if (IsKw("OPTION")) Unsupported("OPTION");
        return s;
    }

    StmtP DeleteStmt() {
        ++p_;
        auto s = std::make_unique<Stmt>(SK::Delete);
        TopClause(*s);
        Accept("FROM");
        s->table = QualifiedName();
        TableHints();
        if (Accept("FROM")) s->from = FromList();
        if (Accept("WHERE")) {
            if (IsKw("CURRENT")) Unsupported("WHERE CURRENT OF");
            s->where = Expression();
        }
        return s;
    }

    void Refs(std::vector<std::string>& table, std::vector<std::string>& cols, std::string& onDelete,
              std::string& onUpdate) {
        table = QualifiedName();
        if (AcceptOp("(")) {
            do cols.push_back(Name());
            while (AcceptOp(","));
            ExpectOp(")");
        }
        while (IsKw("ON") && (IsKw("DELETE", 1) || IsKw("UPDATE", 1))) {
            ++p_;
            bool del = Upper(Next().text) == "DELETE";
            std::string action;
            if (Accept("CASCADE")) action = "CASCADE";
            else if (Accept("NO")) { Expect("ACTION"); action = "NO ACTION"; }
            else if (Accept("SET")) {
                if (Accept("NULL")) action = "SET NULL";
                else { Expect("DEFAULT"); action = "SET DEFAULT"; }
            } else Near();
            (del ? onDelete : onUpdate) = action;
        }
        if (Accept("NOT")) Expect("FOR");  // NOT FOR REPLICATION
        if (IsKw("REPLICATION")) ++p_;
    }

    std::vector<std::string> IndexColumns() {
        std::vector<std::string> cols;
        ExpectOp("(");
        do {
            cols.push_back(Name());
            if (!Accept("ASC")) Accept("DESC");
        } while (AcceptOp(","));
        ExpectOp(")");
        return cols;
    }

    void SkipStorageOptions() {
        for (;;) {
            if (IsKw("WITH") && IsOp("(", 1)) {
                p_ += 2;
                int depth = 1;
                while (depth > 0) {
                    if (AtEnd()) Near();
                    if (IsOp("(")) ++depth;
                    if (IsOp(")")) --depth;
                    ++p_;
                }
            } else if ((IsKw("ON") || IsKw("TEXTIMAGE_ON")) && (Peek(1).kind == Tok::QuotedIdent || IsKw("PRIMARY", 1))) {
                p_ += 2;
            } else {
                return;
            }
        }
    }

    bool TableConstraintDef(std::vector<TableConstraint>& out) {
        TableConstraint c;
        size_t save = p_;
        if (Accept("CONSTRAINT")) c.name = Name();
        if (Accept("PRIMARY")) {
            Expect("KEY");
            c.kind = "PRIMARY KEY";
            if (!Accept("CLUSTERED")) Accept("NONCLUSTERED");
            c.columns = IndexColumns();
            SkipStorageOptions();
        } else if (Accept("UNIQUE")) {
            c.kind = "UNIQUE";
            if (!Accept("CLUSTERED")) Accept("NONCLUSTERED");
            c.columns = IndexColumns();
            SkipStorageOptions();
        } else if (Accept("FOREIGN")) {
            Expect("KEY");
            c.kind = "FOREIGN KEY";
            c.columns = IndexColumns();
            Expect("REFERENCES");
            Refs(c.refTable, c.refColumns, c.onDelete, c.onUpdate);
        } else if (Accept("CHECK")) {
            c.kind = "CHECK";
            if (Accept("NOT")) Expect("FOR");
            if (IsKw("REPLICATION")) ++p_;
            ExpectOp("(");
            c.check = Expression();
            ExpectOp(")");
        } else if (Accept("DEFAULT")) {
            c.kind = "DEFAULT";
            c.check = Primary();
            Expect("FOR");
            c.columns.push_back(Name());
        } else {
            p_ = save;
            return false;
        }
        out.push_back(std::move(c));
        return true;
    }

    ColumnDef ColumnDefinition() {
        ColumnDef d;
        d.name = Name();
        d.type = Type();
        for (;;) {
            if (Accept("IDENTITY")) {
                d.identity = true;
                if (AcceptOp("(")) {
                    ExprP a = Unary();
                    ExpectOp(",");
                    ExprP b = Unary();
                    ExpectOp(")");
                    if (a->kind != EK::Number || b->kind != EK::Number) Near();
                    d.seed = std::atoll(a->text.c_str());
                    d.increment = std::atoll(b->text.c_str());
                }
                continue;
            }
            if (IsKw("NOT") && IsKw("NULL", 1)) {
                p_ += 2;
                d.notNull = true;
                continue;
            }
            if (Accept("NULL")) {
                d.explicitNull = true;
                continue;
            }
            if (Accept("CONSTRAINT")) {
                Name();
                continue;
            }
            if (Accept("PRIMARY")) {
                Expect("KEY");
                if (!Accept("CLUSTERED")) Accept("NONCLUSTERED");
                d.primaryKey = true;
                continue;
            }
            if (Accept("UNIQUE")) {
                if (!Accept("CLUSTERED")) Accept("NONCLUSTERED");
                d.unique = true;
                continue;
            }
            if (Accept("DEFAULT")) {
                d.defaultValue = Unary();
                continue;
            }
            if (Accept("CHECK")) {
                ExpectOp("(");
                d.check = Expression();
                ExpectOp(")");
                continue;
            }
            if (Accept("REFERENCES")) {
                Refs(d.refTable, d.refColumns, d.onDelete, d.onUpdate);
                continue;
            }
            if (IsKw("FOREIGN") && IsKw("KEY", 1)) {
                p_ += 2;
                Expect("REFERENCES");
                Refs(d.refTable, d.refColumns, d.onDelete, d.onUpdate);
                continue;
            }
            if (Accept("COLLATE")) {
                Name();
                continue;
            }
            if (Accept("ROWGUIDCOL")) continue;
            break;
        }
        return d;
    }

    StmtP CreateStmt() {
        NoSlots keep(noSlot_);  // DDL keeps its literals: defaults, seeds, checks
        ++p_;
        bool unique = Accept("UNIQUE");
        if (!Accept("CLUSTERED")) Accept("NONCLUSTERED");
        if (Accept("INDEX")) {
            auto s = std::make_unique<Stmt>(SK::CreateIndex);
            s->unique = unique;
            s->option = Name();
            Expect("ON");
            s->table = QualifiedName();
            s->columns = IndexColumns();
            if (Accept("INCLUDE")) IndexColumns();
            if (Accept("WHERE")) Unsupported("filtered index");
            SkipStorageOptions();
            return s;
        }
        if (unique) Near();
        if (Accept("TABLE")) {
            auto s = std::make_unique<Stmt>(SK::CreateTable);
            s->table = QualifiedName();
            ExpectOp("(");
            do {
                if (IsOp(")")) break;  // a trailing comma, as hand-written DDL often has
                if (!TableConstraintDef(s->constraints)) s->coldefs.push_back(ColumnDefinition());
            } while (AcceptOp(","));
            ExpectOp(")");
            SkipStorageOptions();
            return s;
        }
        if (Accept("VIEW")) {
            auto s = std::make_unique<Stmt>(SK::CreateView);
            s->table = QualifiedName();
            if (AcceptOp("(")) {
                do s->columns.push_back(Name());
                while (AcceptOp(","));
                ExpectOp(")");
            }
            if (Accept("WITH")) Name();
            Expect("AS");
            s->select = SelectStmt();
            if (Accept("WITH")) {
                Expect("CHECK");
                Expect("OPTION");
            }
            return s;
        }
        if (Accept("LOGIN")) {
            auto s = std::make_unique<Stmt>(SK::Admin);
            s->option = "CREATE LOGIN";
            s->value = Name();
            if (IsKw("FROM")) Unsupported("CREATE LOGIN FROM");
            Expect("WITH");
            Expect("PASSWORD");
            ExpectOp("=");
            s->exprs.push_back(Expression());
            if (IsKw("HASHED")) Unsupported("CREATE LOGIN ... HASHED");
            Accept("MUST_CHANGE");
            while (AcceptOp(",")) {
                Name();  // DEFAULT_DATABASE, CHECK_POLICY ...: the engine has nothing to keep for them
                ExpectOp("=");
                if (Cur().kind == Tok::Ident || Cur().kind == Tok::QuotedIdent) Name();
                else Expression();
            }
            return s;
        }
        if (Accept("USER")) {
            auto s = std::make_unique<Stmt>(SK::Admin);
            s->option = "CREATE USER";
            s->value = Name();
            s->columns = {"", ""};
            if (Accept("FOR") || Accept("FROM")) {
                Expect("LOGIN");
                s->columns[0] = Name();
            } else if (IsKw("WITHOUT")) {
                Unsupported("CREATE USER WITHOUT LOGIN");
            }
            if (Accept("WITH")) {
                do {
                    std::string opt = Upper(Name());
                    ExpectOp("=");
                    std::string v = Name();
                    if (opt == "DEFAULT_SCHEMA") s->columns[1] = v;
                } while (AcceptOp(","));
            }
            return s;
        }
        if (Accept("SCHEMA")) {
            auto s = std::make_unique<Stmt>(SK::Admin);
            s->option = "CREATE SCHEMA";
            s->value = Name();
            if (Accept("AUTHORIZATION")) Name();
            return s;
        }
        if (IsKw("PROCEDURE") || IsKw("PROC") || IsKw("FUNCTION") || IsKw("TRIGGER"))
            Unsupported("CREATE " + Upper(Cur().text));
        Near();
    }

    StmtP DropStmt() {
        NoSlots keep(noSlot_);
        ++p_;
        if (Accept("TABLE") || IsKw("VIEW")) {
            bool view = Accept("VIEW");
            auto s = std::make_unique<Stmt>(view ? SK::DropView : SK::DropTable);
            if (IsKw("IF") && IsKw("EXISTS", 1)) {
                p_ += 2;
                s->ifExists = true;
            }
            s->table = QualifiedName();
            if (IsOp(",")) Unsupported("DROP of several objects");
            return s;
        }
        if (IsKw("LOGIN") || IsKw("USER")) {
            auto s = std::make_unique<Stmt>(SK::Admin);
            s->option = "DROP " + Upper(Next().text);
            if (IsKw("IF") && IsKw("EXISTS", 1)) {
                p_ += 2;
                s->ifExists = true;
            }
            s->value = Name();
            return s;
        }
        if (Accept("SCHEMA")) {
            auto s = std::make_unique<Stmt>(SK::Admin);
            s->option = "DROP SCHEMA";
            if (IsKw("IF") && IsKw("EXISTS", 1)) {
                p_ += 2;
                s->ifExists = true;
            }
            s->value = Name();
            return s;
        }
        if (Accept("INDEX")) {
            auto s = std::make_unique<Stmt>(SK::DropIndex);
            if (IsKw("IF") && IsKw("EXISTS", 1)) {
                p_ += 2;
                s->ifExists = true;
            }
            auto n = QualifiedName();
            if (Accept("ON")) {
                s->option = n.back();
                s->table = QualifiedName();
            } else {
                s->option = n.back();
                if (n.size() > 1) s->table.assign(n.begin(), n.end() - 1);
            }
            return s;
        }
        Near();
    }

    StmtP AlterStmt() {
        NoSlots keep(noSlot_);
        ++p_;
        if (Accept("ROLE")) {
            auto s = std::make_unique<Stmt>(SK::Admin);
            s->value = Name();
            if (Accept("ADD")) s->option = "ALTER ROLE ADD";
            else if (Accept("DROP")) s->option = "ALTER ROLE DROP";
            else Near();
            Expect("MEMBER");
            s->columns.push_back(Name());
            return s;
        }
        if (!Accept("TABLE")) {
            if (AtEnd()) Near();
            Unsupported("ALTER " + Upper(Cur().text));
        }
        auto s = std::make_unique<Stmt>(SK::AlterAdd);
        s->table = QualifiedName();
        if (IsKw("WITH") && (IsKw("CHECK", 1) || IsKw("NOCHECK", 1))) p_ += 2;
        if (!Accept("ADD")) {
            if (AtEnd()) Near();
            Unsupported("ALTER TABLE " + Upper(Cur().text));
        }
        do {
            if (!TableConstraintDef(s->constraints)) s->coldefs.push_back(ColumnDefinition());
        } while (AcceptOp(","));
        return s;
    }

    StmtP SetStmt() {
        ++p_;
        if (Cur().kind == Tok::Variable) {
            auto s = std::make_unique<Stmt>(SK::SetVar);
            std::vector<std::string> target{Next().text};
            std::string op = Cur().kind == Tok::Op ? Cur().text : "";
            if (op != "=" && op != "+=" && op != "-=" && op != "*=" && op != "/=") Near();
            ++p_;
            ExprP value = Expression();
            if (op != "=") {
                auto e = std::make_unique<Expr>(EK::Binary2);
                e->text = op.substr(0, 1);
                auto v = std::make_unique<Expr>(EK::Variable);
                v->text = target[0];
                e->args.push_back(std::move(v));
                e->args.push_back(std::move(value));
                value = std::move(e);
            }
            s->sets.emplace_back(std::move(target), std::move(value));
            return s;
        }
        NoSlots keep(noSlot_);
        auto s = std::make_unique<Stmt>(SK::SetOption);
        if (Cur().kind != Tok::Ident) Near();
        std::string opt = Upper(Next().text);
        if (opt == "TRAN" || opt == "TRANSACTION") {
            Expect("ISOLATION");
            Expect("LEVEL");
            std::string level = Upper(Name());
            if (level == "READ" || level == "REPEATABLE") level += " " + Upper(Name());
            s->option = "ISOLATION";
            s->value = level;
            return s;
        }
        s->option = opt;
        if (opt == "CONTEXT_INFO" || opt == "LOCK_TIMEOUT" || opt == "ROWCOUNT" || opt == "TEXTSIZE") {
            s->where = Expression();
            return s;
        }
        if (opt == "IDENTITY_INSERT") {
            s->table = QualifiedName();
            s->value = Upper(Name());
            return s;
        }
        if (opt == "DEADLOCK_PRIORITY") {
            if (Cur().kind == Tok::Op && Cur().text == "-") ++p_;
            s->value = Upper(Next().text);
            return s;
        }
        // ON/OFF options may be listed together: SET ANSI_NULLS, QUOTED_IDENTIFIER ON
        std::vector<std::string> names{opt};
        while (AcceptOp(",")) names.push_back(Upper(Name()));
        if (Cur().kind == Tok::Ident || Cur().kind == Tok::Number || Cur().kind == Tok::String) {
            s->value = Upper(Next().text);
        } else {
            Near();
        }
        if (names.size() > 1) {
            auto block = std::make_unique<Stmt>(SK::Block);
            for (auto& n : names) {
                auto one = std::make_unique<Stmt>(SK::SetOption);
                one->option = n;
                one->value = s->value;
                block->body.push_back(std::move(one));
            }
            return block;
        }
        return s;
    }

    StmtP ExecStmt() {
        ++p_;
        auto s = std::make_unique<Stmt>(SK::Exec);
        if (AcceptOp("(")) {
            // EXEC ('text' + @v): the text runs as a batch of its own
            s->exprs.push_back(Expression());
            ExpectOp(")");
            return s;
        }
        if (Cur().kind == Tok::Variable && IsOp("=", 1)) {
            s->returnVar = Next().text;
            ++p_;
        }
        s->table = QualifiedName();
        if (AtEnd() || IsOp(";") || StatementStart() || IsKw("END") || IsKw("ELSE")) return s;
        do {
            ExecArg a;
            if (Cur().kind == Tok::Variable && Cur().text[1] != '@' && IsOp("=", 1)) {
                a.name = Next().text;
                ++p_;
            }
            if (Accept("DEFAULT")) a.isDefault = true;
            else a.value = Expression();
            if (Accept("OUTPUT") || Accept("OUT")) a.output = true;
            s->args.push_back(std::move(a));
        } while (AcceptOp(","));
        return s;
    }
};

}  // namespace

std::unique_ptr<Batch> Parse(std::string_view sql) {
    Parser p(Tokenize(sql));
    return p.ParseBatch();
}

std::unique_ptr<Batch> ParseWithSlots(std::vector<Token> tokens, std::vector<int>& slotted) {
    Parser p(std::move(tokens), true);
    auto b = p.ParseBatch();
    slotted = std::move(p.slotted);
    return b;
}

std::vector<Declaration> ParseDeclarations(std::string_view text) {
    Parser p(Tokenize(text));
    return p.DeclList();
}

SqlType ParseTypeText(std::string_view text) {
    Parser p(Tokenize(text));
    return p.TypeOnly();
}

}  // namespace engine::tsql
