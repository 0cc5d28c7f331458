#pragma once
// Server errors as the provider reports them: the ADO number and the native list.
#include <string>

#include "engine/engine.h"

namespace engine {

namespace ado {
constexpr int32_t Generic = static_cast<int32_t>(0x80004005u);
constexpr int32_t Syntax = static_cast<int32_t>(0x80040E14u);
constexpr int32_t Constraint = static_cast<int32_t>(0x80040E2Fu);
constexpr int32_t Timeout = static_cast<int32_t>(0x80040E31u);
constexpr int32_t LoginFailed = static_cast<int32_t>(0x80040E4Du);
constexpr int32_t NoTable = static_cast<int32_t>(0x80040E37u);
constexpr int32_t CantConvert = static_cast<int32_t>(0x80040E07u);
}  // namespace ado

[[noreturn]] void Fail(int32_t adoNumber, int32_t native, std::string text, int32_t severity = 16,
                       std::string sqlState = "42000");
// "Incorrect syntax near 'x'." (102) and friends.
[[noreturn]] void SyntaxError(std::string text, int32_t native = 102);
// Error 191: the statement nests deeper than the engine's recursion allows.
[[noreturn]] void TooDeep();
// Error 8623: a statement too large to run (more literals than SQLite binds,
// an IN list of too many computed values).
[[noreturn]] void PlanTooLarge();
// A construct the engine does not translate: a syntax error that names it.
[[noreturn]] void Unsupported(const std::string& construct);

}  // namespace engine
