#pragma once
// The T-SQL shell of dorvan-db: batches in, result sets and messages out.
#include <iosfwd>
#include <string_view>

namespace engine {
class Session;
}

namespace dorvandb {

// Runs the batches of a script as they arrive (each GO line sends the text
// before it, so a person typing sees each answer at once), printing each
// result set as a table with its row count (or as CSV) to `out` and the
// server's messages and errors, with their native numbers, to `err`. A failed
// batch does not stop the ones after it. Answers false when any batch failed.
bool RunScript(engine::Session& db, std::istream& in, bool csv, std::ostream& out, std::ostream& err);

}  // namespace dorvandb
