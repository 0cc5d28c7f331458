// A loadable SQLite extension with the engine's collation and functions, so
// that the sqlite3 shell can check and read a server's database files:
//   sqlite3 -cmd ".load /path/to/dorvan" Dorvan.db "PRAGMA integrity_check"
// Functions that need a session (variables, context info, database functions
// registered by the program) answer as in a session that has none.
#include <sqlite3.h>

#include "session_impl.h"

extern "C" int sqlite3_dorvan_init(sqlite3* db, char** errorMessage, const sqlite3_api_routines*) {
    try {
        engine::RegisterFunctions(db, nullptr);
    } catch (...) {
        if (errorMessage) *errorMessage = sqlite3_mprintf("dorvan: the functions could not be registered");
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}
