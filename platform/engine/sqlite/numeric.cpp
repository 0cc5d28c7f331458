// MONEY and DECIMAL arithmetic as the original server does it: exact, with
// the scale the operands' types give the result, rounded half away from zero,
// and conversions that refuse what does not fit. Errors carry the native
// number as "#NNN:" for the session to map.
#include <sqlite3.h>

#include <cmath>
#include <string>

#include "decimal.h"
#include "session_impl.h"

namespace engine {

namespace {

using dec::Dec;

void Error(sqlite3_context* ctx, int native, const std::string& text) {
    std::string m = "#" + std::to_string(native) + ":" + text;
    sqlite3_result_error(ctx, m.c_str(), -1);
}

std::string Text(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v))) : std::string();
}

// A value read as an exact number; false (with the error set) when it is no number.
bool Arg(sqlite3_context* ctx, sqlite3_value* v, Dec& out, bool money = false) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: out = dec::FromInt(sqlite3_value_int64(v)); return true;
        case SQLITE_FLOAT: out = dec::FromDouble(sqlite3_value_double(v)); return true;
        case SQLITE_TEXT: {
            std::string s = Text(v);
            if (auto d = dec::Parse(s, money)) {
                out = *d;
                return true;
            }
            if (money) Error(ctx, 235, "Cannot convert a char value to money. The char value has incorrect syntax.");
            else Error(ctx, 8114, "Error converting data type varchar to numeric.");
            return false;
        }
        default:
            Error(ctx, 206, std::string("Operand type clash: varbinary is incompatible with ") + (money ? "money" : "numeric"));
            return false;
    }
}

void Result(sqlite3_context* ctx, const Dec& d) {
    if (dec::Overflowed(d))
        return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type numeric.");
    sqlite3_result_double(ctx, dec::ToDouble(d));
}

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

// The largest money value, in ten-thousandths.
const dec::Int kMoneyMax = static_cast<dec::Int>(922337203685477) * 10000 + 5807;

bool MoneyFits(const Dec& d) {
    Dec r = dec::Rescale(d, 4);
    return r.m <= kMoneyMax && r.m >= -kMoneyMax - 1;
}

// tsql_dadd(a, b, ...): a run of sums, each term already signed.
void FnAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    Dec total;
    for (int i = 0; i < argc; ++i) {
        Dec d;
        if (!Arg(ctx, argv[i], d)) return;
        total = dec::Add(total, d);
    }
    Result(ctx, total);
}

// tsql_dmul(a, b, scale, money)
void FnMul(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv)) return sqlite3_result_null(ctx);
    Dec a, b;
    if (!Arg(ctx, argv[0], a) || !Arg(ctx, argv[1], b)) return;
    Dec r = dec::Mul(a, b);
    int scale = sqlite3_value_int(argv[2]);
    if (scale >= 0 && scale < r.s) r = dec::Rescale(r, scale);
    if (sqlite3_value_int(argv[3]) && !MoneyFits(r))
        return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type money.");
    Result(ctx, r);
}

// tsql_ddiv(a, b, scale): the quotient cut to the scale of its type, as the server cuts it
void FnDiv(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv)) return sqlite3_result_null(ctx);
    Dec a, b, r;
    if (!Arg(ctx, argv[0], a) || !Arg(ctx, argv[1], b)) return;
    int scale = sqlite3_value_int(argv[2]);
    if (scale < 0) scale = std::max(6, std::max(a.s, b.s));
    if (!dec::Div(a, b, scale, r)) return Error(ctx, 8134, "Divide by zero error encountered.");
    Result(ctx, r);
}

// tsql_dmod(a, b): the remainder, with the sign of a, at the larger scale.
void FnMod(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv)) return sqlite3_result_null(ctx);
    Dec a, b;
    if (!Arg(ctx, argv[0], a) || !Arg(ctx, argv[1], b)) return;
    int s = std::max(a.s, b.s);
    a = dec::Rescale(a, s);
    b = dec::Rescale(b, s);
    if (b.m == 0) return Error(ctx, 8134, "Divide by zero error encountered.");
    if (dec::Overflowed(a) || dec::Overflowed(b)) return Result(ctx, Dec{dec::kOverflow, s});
    Result(ctx, Dec{a.m % b.m, s});
}

// Float operands, never integer ones; false (with the error set) for a text that is no number.
bool FloatArgs(sqlite3_context* ctx, sqlite3_value** argv, double& a, double& b) {
    for (int i = 0; i < 2; ++i)
        if (sqlite3_value_numeric_type(argv[i]) != SQLITE_INTEGER && sqlite3_value_numeric_type(argv[i]) != SQLITE_FLOAT) {
            Error(ctx, 8114, "Error converting data type varchar to float.");
            return false;
        }
    a = sqlite3_value_double(argv[0]);
    b = sqlite3_value_double(argv[1]);
    return true;
}

// A float result past the largest double is an overflow (8115), never Inf or a Null.
void FloatResult(sqlite3_context* ctx, double r) {
    if (!std::isfinite(r)) return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type float.");
    sqlite3_result_double(ctx, r);
}

// tsql_fdiv(a, b): division of float operands, never an integer one.
void FnFloatDiv(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv)) return sqlite3_result_null(ctx);
    double a, b;
    if (!FloatArgs(ctx, argv, a, b)) return;
    if (b == 0) return Error(ctx, 8134, "Divide by zero error encountered.");
    FloatResult(ctx, a / b);
}

// tsql_fadd, tsql_fsub, tsql_fmul: + - * of float operands.
template <char Op>
void FnFloatOp(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (AnyNull(2, argv)) return sqlite3_result_null(ctx);
    double a, b;
    if (!FloatArgs(ctx, argv, a, b)) return;
    FloatResult(ctx, Op == '+' ? a + b : Op == '-' ? a - b : a * b);
}

const char* SourceName(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return "int";
        case SQLITE_TEXT: return "varchar";
        default: return "numeric";
    }
}

// tsql_todec(x, p, s): x as DECIMAL(p,s), or as MONEY when p is 0.
void FnToDec(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    int p = sqlite3_value_int(argv[1]), s = sqlite3_value_int(argv[2]);
    bool money = p == 0;
    Dec d;
    if (!Arg(ctx, argv[0], d, money)) return;
    d = dec::Rescale(d, s);
    if (money) {
        if (!MoneyFits(d)) return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type money.");
    } else if (dec::IntegerDigits(d) > p - s) {
        return Error(ctx, 8115, std::string("Arithmetic overflow error converting ") + SourceName(argv[0]) +
                                    " to data type numeric.");
    }
    Result(ctx, d);
}

// The rounded value in its type, DECIMAL(p,s) or money (p 0): 8115 when it no longer fits.
void Rounded(sqlite3_context* ctx, const Dec& r, int p, int s) {
    if (dec::Overflowed(r)) return Result(ctx, r);
    if (p == 0) {
        if (!MoneyFits(r)) return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type money.");
    } else if (p > 0 && dec::IntegerDigits(r) > p - s) {
        return Error(ctx, 8115, "Arithmetic overflow error converting expression to data type numeric.");
    }
    Result(ctx, r);
}

// tsql_dround(x, n, truncate[, p, s]): rounded in the type of x, DECIMAL(p,s) or money (p 0)
void FnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(2, argv)) return sqlite3_result_null(ctx);
    Dec d;
    if (!Arg(ctx, argv[0], d)) return;
    int n = sqlite3_value_int(argv[1]);
    bool truncate = sqlite3_value_type(argv[2]) != SQLITE_NULL && sqlite3_value_int(argv[2]) != 0;
    int p = argc > 3 ? sqlite3_value_int(argv[3]) : -1, s = argc > 4 ? sqlite3_value_int(argv[4]) : d.s;
    if (n >= d.s) return Rounded(ctx, d, p, s);
    if (n >= 0) return Rounded(ctx, dec::Rescale(dec::Rescale(d, n, truncate), d.s), p, s);
    // to tens, hundreds ...: through the whole part
    Dec r = dec::Rescale(Dec{d.m, d.s - n}, 0, truncate);
    Rounded(ctx, Dec{n < -38 ? 0 : r.m * dec::Pow10(-n), 0}, p, s);
}

// SUM of exact numbers.
struct Total {
    Dec sum;
    int64_t count = 0;
    bool failed = false;
};

// SQLite hands aggregates memory aligned for 8 bytes; a 128-bit total needs
// 16, so the context holds a pointer to it.
Total* TotalOf(sqlite3_context* ctx, bool create) {
    auto** slot = static_cast<Total**>(sqlite3_aggregate_context(ctx, create ? sizeof(Total*) : 0));
    if (!slot) return nullptr;
    if (!*slot && create) *slot = new Total();
    return *slot;
}

void TotalStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Total* t = TotalOf(ctx, true);
    if (!t || t->failed) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    Dec d;
    if (!Arg(ctx, argv[0], d)) {
        t->failed = true;
        return;
    }
    t->sum = dec::Add(t->sum, d);
    ++t->count;
}

void SumFinal(sqlite3_context* ctx) {
    Total* t = TotalOf(ctx, false);
    if (!t || t->count == 0) sqlite3_result_null(ctx);
    else Result(ctx, t->sum);
    delete t;
}

// tsql_single(v): a subquery used as a value gives at most one row.
struct Single {
    int64_t rows = 0;
    sqlite3_value* value = nullptr;
};

void SingleStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* s = static_cast<Single*>(sqlite3_aggregate_context(ctx, sizeof(Single)));
    if (!s) return;
    if (++s->rows > 1) {
        if (s->value) sqlite3_value_free(s->value);
        s->value = nullptr;
        return Error(ctx, 512,
                     "Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, <= , "
                     ">, >= or when the subquery is used as an expression.");
    }
    s->value = sqlite3_value_dup(argv[0]);
}

void SingleFinal(sqlite3_context* ctx) {
    auto* s = static_cast<Single*>(sqlite3_aggregate_context(ctx, 0));
    if (!s || !s->value) return sqlite3_result_null(ctx);
    sqlite3_result_value(ctx, s->value);
    sqlite3_value_free(s->value);
    s->value = nullptr;
}

}  // namespace

std::string ExactNumberText(sqlite3_value* v, int scale, bool money, int style, bool& ok) {
    ok = true;
    Dec d;
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: d = dec::FromInt(sqlite3_value_int64(v)); break;
        case SQLITE_FLOAT: d = dec::FromDouble(sqlite3_value_double(v)); break;
        case SQLITE_TEXT: {
            auto p = dec::Parse(Text(v), money);
            if (!p) {
                ok = false;
                return Text(v);
            }
            d = *p;
            break;
        }
        default: ok = false; return std::string();
    }
    if (money) {
        // style 0 and 1 show two decimals (1 with thousands separators), 2 shows four
        if (style == 2) return dec::ToText(dec::Rescale(d, 4));
        d = dec::Rescale(d, 2);
        return style == 1 ? dec::ToGroupedText(d) : dec::ToText(d);
    }
    return dec::ToText(dec::Rescale(d, scale));
}

void RegisterNumericFunctions(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "tsql_dadd", -1, flags, nullptr, FnAdd, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_dmul", 4, flags, nullptr, FnMul, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_ddiv", 3, flags, nullptr, FnDiv, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_dmod", 2, flags, nullptr, FnMod, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_fdiv", 2, flags, nullptr, FnFloatDiv, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_fadd", 2, flags, nullptr, FnFloatOp<'+'>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_fsub", 2, flags, nullptr, FnFloatOp<'-'>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_fmul", 2, flags, nullptr, FnFloatOp<'*'>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_todec", 3, flags, nullptr, FnToDec, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_dround", 3, flags, nullptr, FnRound, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_dround", 5, flags, nullptr, FnRound, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_dsum", 1, flags, nullptr, nullptr, TotalStep, SumFinal, nullptr);
    sqlite3_create_function_v2(db, "tsql_single", 1, flags, nullptr, nullptr, SingleStep, SingleFinal, nullptr);
}

}  // namespace engine
