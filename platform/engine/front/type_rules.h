#pragma once
// T-SQL's typing rules as the original server applies them, apart from any
// backend: the numeric family and precedence of a type, the DECIMAL(p,s) of an
// operation or an aggregate, the text CONVERT writes for a float, what
// ISNUMERIC accepts, and which errors end only the statement that raised them.
// Every backend types its translations with these, so that both answer alike.
#include <string>
#include <string_view>

#include "tsql.h"

namespace engine::rules {

// The numeric family of a type, in the server's order of precedence: an
// operation is typed by its operands' declared types, never by the values.
enum class NK { None, Int, Money, Dec, Float };
struct Num {
    NK k = NK::None;
    int p = 0, s = 0;
};

Num NumOf(const tsql::SqlType& t);
bool IsDecimal(const tsql::SqlType& t);
// DECIMAL(p,s) with the precision held to 1..38 and the scale to 0..p.
tsql::SqlType DecimalType(int p, int s);
// The DECIMAL(p,s) of `a op b` for + - * / %: past 38 digits the scale gives
// way, keeping the whole digits for + - and at least six decimals for * /.
tsql::SqlType DecimalResult(std::string_view op, Num a, Num b);
// SUM, AVG, MIN and MAX of a value of type `t`: SUM of a decimal is
// DECIMAL(38,s), AVG DECIMAL(38,max(s,6)); money stays money, MIN and MAX keep
// the type; an empty type stays empty.
tsql::SqlType AggregateType(std::string_view fn, const tsql::SqlType& t);
// FLOOR and CEILING keep their argument's type, a decimal with scale 0.
tsql::SqlType WholeNumberType(const tsql::SqlType& t);

// The server's data type precedence: the higher wins an operation or a CASE.
// Texts stand below every number and date.
int Precedence(const tsql::SqlType& t);
// The type of a CASE or COALESCE of branches of types `a` and `b`.
tsql::SqlType HigherType(const tsql::SqlType& a, const tsql::SqlType& b);

// The length a text type written without one takes: 30 in CAST and CONVERT,
// 1 in a declaration.
constexpr int kCastTextLength = 30;

// A float as CONVERT writes it: style 0 six significant digits ("12345.7",
// "1.23457e+006"), 1 eight and 2 sixteen, always with an exponent, 3 the
// shortest text that reads back exactly.
std::string FloatText(double v, int style = 0);

// A number literal read as a float; one past the largest double is refused
// as the server refuses it (168).
double FloatLiteral(const std::string& text);

// ISNUMERIC: 1 when the text converts to some number type (int, float, money
// or decimal): a currency sign, a sign, thousands commas and a point alone
// are enough, as the money conversion takes them.
bool IsNumericText(std::string_view text);

// Errors that end only the statement that raised them: the batch goes on,
// @@ERROR holds the number and an open transaction stays open (unless
// XACT_ABORT is ON). Any other error ends the batch.
bool EndsOnlyStatement(int native);

}  // namespace engine::rules
