#pragma once
// The T-SQL shell of dorvan-db: batches in, result sets and messages out.
#include <iosfwd>
#include <string_view>

namespace engine {
class Session;
}

namespace dorvandb {

// Runs every batch of the script on the session, printing each result set as
// a table with its row count (or as CSV) to `out` and the server's messages
// and errors, with their native numbers, to `err`. A failed batch does not
// stop the ones after it. Answers false when any batch failed.
bool RunScript(engine::Session& db, std::string_view script, bool csv, std::ostream& out, std::ostream& err);

}  // namespace dorvandb
