#include "errors.h"

#include <utility>

namespace engine {

DbError::DbError(int32_t adoNumber, std::vector<ServerMessage> errors, std::string source)
    : vb::Error(adoNumber, errors.empty() ? std::string("Unspecified error") : errors.front().text, std::move(source)),
      errors_(std::move(errors)) {}

void Fail(int32_t adoNumber, int32_t native, std::string text, int32_t severity, std::string sqlState) {
    ServerMessage m;
    m.native = native;
    m.severity = severity;
    m.text = std::move(text);
    m.sqlState = std::move(sqlState);
    throw DbError(adoNumber, {std::move(m)});
}

void SyntaxError(std::string text, int32_t native) {
    Fail(ado::Syntax, native, std::move(text), 15, "42000");
}

void TooDeep() {
    Fail(ado::Syntax, 191,
         "Some part of your SQL statement is nested too deeply. Rewrite the query or break it up into smaller queries.",
         15);
}

void PlanTooLarge() {
    Fail(ado::Generic, 8623,
         "The query processor ran out of internal resources and could not produce a query plan. This is a rare event "
         "and only expected for extremely complex queries or queries that reference a very large number of tables or "
         "partitions. Please simplify the query.");
}

void Unsupported(const std::string& construct) {
    SyntaxError("The construct '" + construct + "' is not supported by this server.", 156);
}

}  // namespace engine
