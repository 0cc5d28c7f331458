// Comparison and conversion of field values, and the criteria of Filter and Find.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ado_internal.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace ado {

namespace {

bool IsNumber(const vb::Variant& v) {
    switch (v.Type()) {
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Double:
    case vb::VarType::Currency:
    case vb::VarType::Byte:
    case vb::VarType::Boolean:
        return true;
    default:
        return false;
    }
}

std::optional<double> NumberOf(const vb::Variant& v) {
    if (IsNumber(v)) return v.ToDouble();
    if (v.Type() == vb::VarType::String && vb::IsNumeric(v)) return v.ToDouble();
    return std::nullopt;
}

std::optional<double> DateOf(const vb::Variant& v) {
    if (v.Type() == vb::VarType::Date) return v.ToDate().serial;
    if (IsNumber(v)) return v.ToDouble();
    if (v.Type() == vb::VarType::String) {
        if (auto d = vb::ParseDate(v.StringRef())) return d->serial;
    }
    return std::nullopt;
}

std::string Folded(const vb::Variant& v) { return vb::FoldCase(vb::RTrim(v.ToString())); }

// Order of Spanish text: accented vowels beside their plain letter, ñ after n.
// Equality stays with the folded text, so "angel" and "ángel" differ, as
// the original server's accent-sensitive collation has it.
std::string OrderKey(const std::string& folded) {
    static const std::pair<const char*, const char*> map[] = {
        {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ü", "u"}, {"ñ", "n\x7f"}};
    std::string out;
    for (size_t i = 0; i < folded.size();) {
        bool done = false;
        for (auto& [from, to] : map) {
            size_t n = std::char_traits<char>::length(from);
            if (folded.compare(i, n, from) == 0) {
                out += to;
                i += n;
                done = true;
                break;
            }
        }
        if (!done) out += folded[i++];
    }
    return out;
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

}  // namespace

int CompareValues(const vb::Variant& a, const vb::Variant& b) {
    bool an = a.IsNull() || a.IsEmpty(), bn = b.IsNull() || b.IsEmpty();
    if (an || bn) return an && bn ? 0 : (an ? -1 : 1);
    if (a.Type() == vb::VarType::Date || b.Type() == vb::VarType::Date) {
        auto x = DateOf(a), y = DateOf(b);
        if (x && y) return Sign(*x - *y);
    }
    if (IsNumber(a) || IsNumber(b)) {
        auto x = NumberOf(a), y = NumberOf(b);
        if (x && y) return Sign(*x - *y);
    }
    if (a.Type() == vb::VarType::ByteArray && b.Type() == vb::VarType::ByteArray)
        return a.StringRef().compare(b.StringRef()) < 0 ? -1 : (a.StringRef() == b.StringRef() ? 0 : 1);
    std::string x = Folded(a), y = Folded(b);
    if (x == y) return 0;
    std::string kx = OrderKey(x), ky = OrderKey(y);
    if (kx != ky) return kx < ky ? -1 : 1;
    return x < y ? -1 : 1;
}

vb::Variant ConvertForColumn(const engine::ColumnInfo& col, const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    try {
        switch (static_cast<int32_t>(col.type)) {
        case adTinyInt:
        case adUnsignedTinyInt:
        case adSmallInt: {
            int32_t n = v.ToLong();
            if (n < -32768 || n > 32767) throw vb::Error(vb::err::Overflow);
            return vb::Variant(static_cast<int16_t>(n));
        }
        case adInteger:
            return vb::Variant(v.ToLong());
        case adBigInt:
        case adSingle:
        case adDouble:
        case adDecimal:
        case adNumeric:
        case adVarNumeric:
            return vb::Variant(v.ToDouble());
        case adCurrency:
            return vb::Variant::CurrencyRaw(v.CurrencyValue());
        case adBoolean:
            return vb::Variant(v.ToBool());
        case adDate:
        case adDBDate:
        case adDBTime:
        case adDBTimeStamp:
            return vb::Variant(v.ToDate());
        case adBinary:
        case adVarBinary:
        case adLongVarBinary:
            if (v.Type() == vb::VarType::ByteArray) return v;
            return vb::Variant::Bytes(v.ToString());
        case adChar:
        case adWChar:
        case adVarChar:
        case adVarWChar:
        case adLongVarChar:
        case adLongVarWChar:
        case adBSTR: {
            std::string s = v.ToString();
            // A text longer than the column would be cut by the server; the
            // provider refuses it instead, so nothing is lost unnoticed.
            if (col.definedSize > 0 && col.definedSize < (1 << 30) && vb::Len(s) > col.definedSize)
                throw vb::Error(kMultipleStep);
            return vb::Variant(std::move(s));
        }
        default:
            return v;
        }
    } catch (const vb::Error&) {
        FailText(kMultipleStep, "Multiple-step operation generated errors. Check each status value.", "ADODB.Field");
    }
}

engine::DataType ToEngineType(int32_t adoType) { return static_cast<engine::DataType>(adoType); }

int32_t FixedSize(int32_t adoType) {
    switch (adoType) {
    case adTinyInt:
    case adUnsignedTinyInt:
        return 1;
    case adSmallInt:
    case adBoolean:
        return 2;
    case adInteger:
    case adSingle:
        return 4;
    case adBigInt:
    case adDouble:
    case adCurrency:
    case adDate:
        return 8;
    case adDecimal:
    case adNumeric:
        return 19;
    case adDBTimeStamp:
        return 16;
    case adDBDate:
        return 6;
    case adDBTime:
        return 6;
    case adGUID:
        return 16;
    default:
        return 0;
    }
}

// ---- criteria ----


namespace {

class CriteriaParser {
public:
    explicit CriteriaParser(std::string_view t) : t_(t) {}

    std::shared_ptr<Criteria> Expression() {
        auto left = Term();
        while (Keyword("OR")) {
            auto n = std::make_shared<Criteria>();
            n->kind = Criteria::Kind::Or;
            n->left = left;
            n->right = Term();
            left = n;
        }
        return left;
    }
    std::shared_ptr<Criteria> Term() {
        auto left = Factor();
        while (Keyword("AND")) {
            auto n = std::make_shared<Criteria>();
            n->kind = Criteria::Kind::And;
            n->left = left;
            n->right = Factor();
            left = n;
        }
        return left;
    }
    std::shared_ptr<Criteria> Factor() {
        Skip();
        if (Peek() == '(') {
            ++i_;
            auto e = Expression();
            Skip();
            if (Peek() != ')') Bad();
            ++i_;
            return e;
        }
        return Comparison();
    }
    std::shared_ptr<Criteria> Comparison() {
        auto n = std::make_shared<Criteria>();
        n->field = Name();
        Skip();
        if (Keyword("LIKE")) {
            n->op = "LIKE";
        } else {
            std::string op;
            while (i_ < t_.size() && (t_[i_] == '<' || t_[i_] == '>' || t_[i_] == '=')) op += t_[i_++];
            if (op != "=" && op != "<>" && op != "<" && op != ">" && op != "<=" && op != ">=") Bad();
            n->op = op;
        }
        Skip();
        Value(*n);
        return n;
    }
    void End() {
        Skip();
        if (i_ != t_.size()) Bad();
    }
    bool AtEnd() {
        Skip();
        return i_ >= t_.size();
    }

private:
    [[noreturn]] void Bad() { Fail(adErrInvalidArgument, "ADODB.Recordset"); }
    char Peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    void Skip() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    bool Keyword(std::string_view kw) {
        Skip();
        if (t_.size() - i_ < kw.size()) return false;
        for (size_t k = 0; k < kw.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(t_[i_ + k])) != kw[k]) return false;
        size_t after = i_ + kw.size();
        if (after < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[after])) || t_[after] == '_'))
            return false;
        i_ = after;
        return true;
    }
    std::string Name() {
        Skip();
        std::string name;
        if (Peek() == '[') {
            ++i_;
            while (i_ < t_.size() && t_[i_] != ']') name += t_[i_++];
            if (Peek() != ']') Bad();
            ++i_;
        } else {
            while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '_' ||
                                      static_cast<unsigned char>(t_[i_]) >= 0x80))
                name += t_[i_++];
        }
        if (name.empty()) Bad();
        return name;
    }
    void Value(Criteria& n) {
        char c = Peek();
        if (c == '\'' || c == '"') {
            ++i_;
            std::string s;
            while (true) {
                if (i_ >= t_.size()) Bad();
                if (t_[i_] == c) {
                    if (i_ + 1 < t_.size() && t_[i_ + 1] == c) {
                        s += c;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                s += t_[i_++];
            }
            n.value = vb::Variant(std::move(s));
        } else if (c == '#') {
            ++i_;
            size_t e = t_.find('#', i_);
            if (e == std::string_view::npos) Bad();
            n.value = MonthFirstDate(t_.substr(i_, e - i_));
            i_ = e + 1;
        } else if (Keyword("NULL")) {
            n.value = vb::Variant(vb::Null);
        } else {
            size_t b = i_;
            while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.' ||
                                      t_[i_] == '-' || t_[i_] == '+' || t_[i_] == 'e' || t_[i_] == 'E'))
                ++i_;
            if (b == i_) Bad();
            std::string num(t_.substr(b, i_ - b));
            char* end = nullptr;
            double d = std::strtod(num.c_str(), &end);
            if (!end || *end) Bad();
            n.value = vb::Variant(d);
        }
    }
    // #MM/DD/YYYY[ hh:mm[:ss]]# as criteria write dates.
    vb::Variant MonthFirstDate(std::string_view s) {
        int m = 0, d = 0, y = 0, hh = 0, mi = 0, ss = 0;
        std::string text(s);
        int got = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &m, &d, &y, &hh, &mi, &ss);
        if (got < 3) {
            auto iso = vb::ParseDate(text);
            if (!iso) Bad();
            return vb::Variant(*iso);
        }
        if (y < 100) y += y < 30 ? 2000 : 1900;
        if (m < 1 || m > 12 || d < 1 || d > 31) Bad();
        vb::Date date(vb::DateSerial(y, m, d).serial + vb::TimeSerial(hh, mi, ss).serial);
        return vb::Variant(date);
    }

    std::string_view t_;
    size_t i_ = 0;
};

bool Like(std::string_view s, std::string_view p) {
    // '*' and '%' stand for any run of characters, '_' and '?' for one byte.
    size_t si = 0, pi = 0, star = std::string_view::npos, mark = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '*' || p[pi] == '%')) {
            star = pi++;
            mark = si;
        } else if (pi < p.size() && (p[pi] == s[si] || p[pi] == '_' || p[pi] == '?')) {
            ++pi;
            ++si;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && (p[pi] == '*' || p[pi] == '%')) ++pi;
    return pi == p.size();
}

}  // namespace

std::shared_ptr<Criteria> ParseCriteria(std::string_view text, bool single) {
    CriteriaParser p(text);
    auto c = single ? p.Comparison() : p.Expression();
    p.End();
    return c;
}

bool Matches(const Criteria& c, const RecordsetImpl& rs, const Row& row) {
    switch (c.kind) {
    case Criteria::Kind::And:
        return Matches(*c.left, rs, row) && Matches(*c.right, rs, row);
    case Criteria::Kind::Or:
        return Matches(*c.left, rs, row) || Matches(*c.right, rs, row);
    case Criteria::Kind::Cmp:
        break;
    }
    int idx = rs.ColumnIndex(c.field);
    if (idx < 0) Fail(adErrInvalidArgument, "ADODB.Recordset");
    const vb::Variant& v = row.values[static_cast<size_t>(idx)];
    bool vn = v.IsNull() || v.IsEmpty(), ln = c.value.IsNull();
    if (vn || ln) {
        if (c.op == "=") return vn && ln;
        if (c.op == "<>") return vn != ln;
        return false;
    }
    if (c.op == "LIKE") return Like(Folded(v), vb::FoldCase(c.value.ToString()));
    int r = CompareValues(v, c.value);
    if (c.op == "=") return r == 0;
    if (c.op == "<>") return r != 0;
    if (c.op == "<") return r < 0;
    if (c.op == ">") return r > 0;
    if (c.op == "<=") return r <= 0;
    return r >= 0;
}

}  // namespace ado
