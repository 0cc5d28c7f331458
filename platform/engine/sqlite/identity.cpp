// Identity numbers are never handed out twice, not even after the transaction
// that took one is rolled back: the highest number taken in each table is kept
// outside the database file, where no rollback reaches it. Each identity table
// names its counter with a token written into its insert trigger when created.
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <string>

#include "session_impl.h"

namespace engine {

namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, int64_t>& Taken() {
    static std::map<std::string, int64_t> taken;
    return taken;
}

std::string Text(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v))) : std::string();
}

// tsql_ident_next(token, cur, inc): the next number after both the table's
// counter and every number this process has handed out for it.
void FnNext(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::string token = Text(argv[0]);
    int64_t cur = sqlite3_value_int64(argv[1]), inc = sqlite3_value_int64(argv[2]);
    try {
        std::lock_guard<std::mutex> lock(Mutex());
        auto [it, fresh] = Taken().try_emplace(token, cur);
        int64_t base = fresh ? cur : inc > 0 ? std::max(cur, it->second) : std::min(cur, it->second);
        it->second = base + inc;
        sqlite3_result_int64(ctx, it->second);
    } catch (...) {
        sqlite3_result_error_nomem(ctx);
    }
}

// tsql_ident_forget(trigger sql): TRUNCATE TABLE starts the numbers again.
void FnForget(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::string sql = Text(argv[0]);
    const std::string mark = "tsql_ident_next('";
    auto p = sql.find(mark);
    if (p != std::string::npos) {
        auto end = sql.find('\'', p + mark.size());
        try {
            std::lock_guard<std::mutex> lock(Mutex());
            Taken().erase(sql.substr(p + mark.size(), end - p - mark.size()));
        } catch (...) {
        }
    }
    sqlite3_result_null(ctx);
}

}  // namespace

std::string NewIdentityToken() {
    unsigned char b[12];
    sqlite3_randomness(sizeof b, b);
    static const char* hex = "0123456789abcdef";
    std::string t;
    for (unsigned char c : b) {
        t += hex[c >> 4];
        t += hex[c & 15];
    }
    return t;
}

void ForgetIdentityCounters() {
    std::lock_guard<std::mutex> lock(Mutex());
    Taken().clear();
}

void RegisterIdentityFunctions(sqlite3* db) {
    sqlite3_create_function_v2(db, "tsql_ident_next", 3, SQLITE_UTF8, nullptr, FnNext, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_ident_forget", 1, SQLITE_UTF8, nullptr, FnForget, nullptr, nullptr, nullptr);
}

}  // namespace engine
