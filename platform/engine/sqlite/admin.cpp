// Server folders, database files and logins.
#include "admin_impl.h"
#include "backend.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "errors.h"
#include "session_impl.h"
#include "tsql.h"
#include "vb/files.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::mutex g_mutex;
std::string g_root;  // empty: the default

constexpr int kIterations = 120000;
constexpr const char* kServerFile = "_server.sqlite";

std::string Hex(const unsigned char* p, size_t n) {
    static const char* d = "0123456789abcdef";
    std::string r;
    for (size_t i = 0; i < n; ++i) {
        r += d[p[i] >> 4];
        r += d[p[i] & 15];
    }
    return r;
}

std::string Unhex(const std::string& s) {
    std::string r;
    for (size_t i = 0; i + 1 < s.size(); i += 2) r += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
    return r;
}

std::string Derive(const std::string& password, const std::string& salt, int iterations) {
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                          EVP_sha256(), sizeof out, out) != 1)
        Fail(ado::Generic, 0, "The password could not be hashed.");
    return std::string(reinterpret_cast<char*>(out), sizeof out);
}

std::string MakeRecord(const std::string& password) {
    unsigned char salt[16];
    if (RAND_bytes(salt, sizeof salt) != 1) Fail(ado::Generic, 0, "No random salt could be drawn for the password.");
    std::string s(reinterpret_cast<char*>(salt), sizeof salt);
    std::string key = Derive(password, s, kIterations);
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + Hex(salt, sizeof salt) + "$" +
           Hex(reinterpret_cast<const unsigned char*>(key.data()), key.size());
}

// After one slow check succeeds, the process remembers a keyed digest of the
// password (never the password) so that reopening connections stays quick.
std::map<std::string, std::string>& VerifiedCache() {
    static std::map<std::string, std::string> cache;
    return cache;
}

std::string ProcessDigest(const std::string& password) {
    static std::array<unsigned char, 32> key = [] {
        std::array<unsigned char, 32> k{};
        RAND_bytes(k.data(), static_cast<int>(k.size()));
        return k;
    }();
    unsigned char out[32];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(password.data()),
         password.size(), out, &len);
    return std::string(reinterpret_cast<char*>(out), len);
}

bool VerifyRecord(const std::string& record, const std::string& password, const std::string& cacheKey) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = VerifiedCache().find(cacheKey + "\n" + record);
        if (it != VerifiedCache().end()) {
            std::string d = ProcessDigest(password);
            return d.size() == it->second.size() && CRYPTO_memcmp(d.data(), it->second.data(), d.size()) == 0;
        }
    }
    // pbkdf2-sha256$iter$salt$hash
    auto p1 = record.find('$'), p2 = record.find('$', p1 + 1), p3 = record.find('$', p2 + 1);
    if (p1 == std::string::npos || p2 == std::string::npos || p3 == std::string::npos) return false;
    if (record.substr(0, p1) != "pbkdf2-sha256") return false;
    int iterations = std::atoi(record.substr(p1 + 1, p2 - p1 - 1).c_str());
    std::string salt = Unhex(record.substr(p2 + 1, p3 - p2 - 1));
    std::string want = Unhex(record.substr(p3 + 1));
    if (iterations < 1 || want.size() != 32) return false;
    std::string got = Derive(password, salt, iterations);
    bool ok = CRYPTO_memcmp(got.data(), want.data(), 32) == 0;
    if (ok) {
        std::lock_guard<std::mutex> lock(g_mutex);
        VerifiedCache()[cacheKey + "\n" + record] = ProcessDigest(password);
    }
    return ok;
}

struct Db {
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close_v2(db); }
};

void Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string m = err ? err : "unknown error";
        sqlite3_free(err);
        Fail(ado::Generic, 0, m);
    }
}

// A new folder of the data root is the server account's alone (0700),
// whatever the umask; one that is there already keeps its mode.
void MakePrivateFolder(const std::string& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    fs::path parent = fs::path(folder).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) MakePrivateFolder(parent.string());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        Fail(ado::Generic, 0, "The server folder '" + folder + "' cannot be created.");
    if (::chmod(folder.c_str(), 0700) != 0)
        Fail(ado::Generic, 0, "The server folder '" + folder + "' cannot be made private.");
}

// Database files hold every row and the server file the logins' hashes: they
// are made 0600 before SQLite opens them, and its journals take their mode.
void CreatePrivateFile(const std::string& path) {
    if (!vb::CreatePrivate(path, 0600)) Fail(ado::Generic, 0, "The database file '" + path + "' cannot be created.");
}

void OpenServerFile(Db& d, const std::string& server) {
    std::string path = ServerFolder(server, true) + "/" + kServerFile;
    CreatePrivateFile(path);
    if (sqlite3_open_v2(path.c_str(), &d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        Fail(ado::Generic, 17, "The server folder '" + server + "' cannot be opened.");
    sqlite3_busy_timeout(d.db, 30000);
    Exec(d.db, "PRAGMA journal_mode=WAL");
    Exec(d.db,
         "CREATE TABLE IF NOT EXISTS logins (name TEXT PRIMARY KEY COLLATE NOCASE, hash TEXT NOT NULL, "
         "sysadmin INTEGER NOT NULL DEFAULT 0, created TEXT NOT NULL DEFAULT (datetime('now')))");
}

std::string LoginRecord(const std::string& server, const std::string& login) {
    Db d;
    OpenServerFile(d, server);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d.db, "SELECT hash FROM logins WHERE name = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, login.c_str(), -1, SQLITE_TRANSIENT);
    std::string rec;
    if (sqlite3_step(st) == SQLITE_ROW) rec = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return rec;
}

std::string FindEntry(const std::string& folder, const std::string& name) {
    std::error_code ec;
    if (fs::exists(folder + "/" + name, ec)) return name;
    for (auto& e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        if (tsql::IEquals(n, name)) return n;
    }
    return name;
}

}  // namespace

std::string DataRoot() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_root.empty()) return g_root;
    }
    if (const char* env = std::getenv("DORVAN_DATA"); env && *env) return env;
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        buf[n] = 0;
        return (fs::path(buf).parent_path() / "data").string();
    }
    return "data";
}

void SetDataRoot(std::string root) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_root == root) return;
        g_root = std::move(root);
    }
    ForgetIdentityCounters();
}

// Server and database names become file names: nothing that leaves the folder.
std::string SafeName(const std::string& name, const char* what) {
    std::string n = name;
    while (!n.empty() && n.back() == ' ') n.pop_back();
    while (!n.empty() && n.front() == ' ') n.erase(0, 1);
    for (auto& c : n)
        if (c == '\\') c = '_';  // SERVER\INSTANCE
    if (n.empty() || n[0] == '.' || n.find('/') != std::string::npos || n.find('\0') != std::string::npos ||
        n.find("..") != std::string::npos)
        Fail(ado::Generic, 0, std::string("Invalid ") + what + " name '" + name + "'.");
    return n;
}

std::string ServerFolder(const std::string& server, bool mustExist) {
    std::string root = DataRoot();
    std::string folder = root + "/" + FindEntry(root, SafeName(server, "server"));
    std::error_code ec;
    if (mustExist && !fs::is_directory(folder, ec))
        Fail(ado::Generic, 17, "[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.", 16,
             "08001");
    return folder;
}

std::string DatabasePath(const std::string& server, const std::string& database) {
    std::string folder = ServerFolder(server, true);
    return folder + "/" + FindEntry(folder, SafeName(database, "database") + ".db");
}

void InitDatabaseFile(sqlite3* db) {
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db,
         "CREATE TABLE IF NOT EXISTS __identity (tbl TEXT PRIMARY KEY COLLATE NOCASE, col TEXT NOT NULL, "
         "seed INTEGER NOT NULL, inc INTEGER NOT NULL, cur INTEGER NOT NULL)");
    EnsureCatalogTables(db, "main");
}

std::vector<LoginRow> ListLogins(const std::string& server) {
    Db d;
    OpenServerFile(d, server);
    std::vector<LoginRow> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d.db, "SELECT name, sysadmin, rowid FROM logins ORDER BY rowid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        LoginRow r;
        r.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        r.sysadmin = sqlite3_column_int(st, 1) != 0;
        r.id = sqlite3_column_int64(st, 2);
        out.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    return out;
}

bool IsSysadmin(const std::string& server, const std::string& login) {
    for (auto& r : ListLogins(server))
        if (tsql::IEquals(r.name, login)) return r.sysadmin;
    return false;
}

void DropLogin(const std::string& server, const std::string& login) {
    Db d;
    OpenServerFile(d, server);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d.db, "DELETE FROM logins WHERE name = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, login.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) Fail(ado::Generic, 0, sqlite3_errmsg(d.db));
    if (sqlite3_changes(d.db) == 0)
        Fail(ado::Syntax, 15151, "Cannot drop the login '" + login + "', because it does not exist or you do not have permission.");
}

// Session numbers are unique across every process sharing the server folder,
// since the system builds work numbers from @@SPID.
int AllocateSpid(const std::string& server) {
    Db d;
    OpenServerFile(d, server);
    Exec(d.db, "CREATE TABLE IF NOT EXISTS sessions (spid INTEGER PRIMARY KEY, pid INTEGER NOT NULL)");
    Exec(d.db, "BEGIN IMMEDIATE");
    int spid = 51;
    try {
        std::vector<std::pair<int, int>> rows;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(d.db, "SELECT spid, pid FROM sessions ORDER BY spid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) rows.emplace_back(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1));
        sqlite3_finalize(st);
        std::vector<int> taken;
        for (auto& [sp, pid] : rows) {
            // a process that ended without closing leaves its numbers behind
            if (kill(pid, 0) != 0 && errno == ESRCH) {
                Exec(d.db, ("DELETE FROM sessions WHERE spid = " + std::to_string(sp)).c_str());
                continue;
            }
            taken.push_back(sp);
        }
        for (int sp : taken) {
            if (sp == spid) ++spid;
            else if (sp > spid) break;
        }
        Exec(d.db, ("INSERT INTO sessions (spid, pid) VALUES (" + std::to_string(spid) + ", " +
                    std::to_string(static_cast<int>(getpid())) + ")").c_str());
        Exec(d.db, "COMMIT");
    } catch (...) {
        sqlite3_exec(d.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return spid;
}

void ReleaseSpid(const std::string& server, int spid) {
    try {
        Db d;
        OpenServerFile(d, server);
        Exec(d.db, ("DELETE FROM sessions WHERE spid = " + std::to_string(spid)).c_str());
    } catch (const vb::Error&) {
        // the folder may be gone already; its numbers go with it
    }
}

namespace embedded {

void CreateServer(const std::string& server) {
    MakePrivateFolder(DataRoot() + "/" + SafeName(server, "server"));
    Db d;
    OpenServerFile(d, server);
}

void CreateDatabase(const std::string& server, const std::string& database) {
    std::string folder = ServerFolder(server, true);
    std::string file = SafeName(database, "database") + ".db";
    if (DatabaseExists(server, database))
        Fail(ado::Syntax, 1801, "Database '" + database + "' already exists. Choose a different database name.");
    // Built aside under a name no reader looks for, then renamed into place:
    // a creation cut short leaves no half-built database, only a leftover
    // that the next creation removes once its process is gone.
    std::string prefix = file + ".creando-";
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        if (n.rfind(prefix, 0) != 0) continue;
        int pid = std::atoi(n.c_str() + prefix.size());
        if (pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH)) continue;
        fs::remove(e.path(), ec);
    }
    std::string aside = folder + "/" + prefix + std::to_string(static_cast<int>(getpid()));
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(aside + suffix, ec);
    CreatePrivateFile(aside);
    try {
        Db d;
        if (sqlite3_open_v2(aside.c_str(), &d.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Fail(ado::Generic, 0, "The database file '" + aside + "' cannot be created.");
        sqlite3_busy_timeout(d.db, 30000);
        InitDatabaseFile(d.db);
        // Closing the only connection writes the journal into the file and removes it.
    } catch (...) {
        fs::remove(aside, ec);
        throw;
    }
    std::string path = folder + "/" + file;
    if (fs::exists(aside + "-wal", ec) || renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        int why = errno;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(aside + suffix, ec);
        if (why == EEXIST)
            Fail(ado::Syntax, 1801, "Database '" + database + "' already exists. Choose a different database name.");
        Fail(ado::Generic, 0, "The database file '" + path + "' cannot be created.");
    }
    // The new name is only lasting once the folder itself is on disk.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool CompleteDatabase(const std::string& server, const std::string& database) {
    std::string path = DatabasePath(server, database);
    Db d;
    if (sqlite3_open_v2(path.c_str(), &d.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        Fail(ado::Generic, 0, "The database file '" + path + "' cannot be opened.");
    sqlite3_busy_timeout(d.db, 30000);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d.db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '__identity'", -1, &st,
                       nullptr);
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc == SQLITE_ROW) return false;
    if (rc != SQLITE_DONE) Fail(ado::Generic, 0, sqlite3_errmsg(d.db));
    InitDatabaseFile(d.db);
    return true;
}

bool DatabaseExists(const std::string& server, const std::string& database) {
    std::string folder = ServerFolder(server, false);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    return fs::exists(folder + "/" + FindEntry(folder, SafeName(database, "database") + ".db"), ec);
}

void CreateLogin(const std::string& server, const std::string& login, const std::string& password, bool sysadmin) {
    if (login.empty()) Fail(ado::Syntax, 15007, "A login name is required.");
    std::string record = MakeRecord(password);
    Db d;
    OpenServerFile(d, server);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d.db, "INSERT INTO logins (name, hash, sysadmin) VALUES (?1, ?2, ?3)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, login.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, record.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 3, sysadmin ? 1 : 0);
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if ((rc & 0xFF) == SQLITE_CONSTRAINT)
        Fail(ado::Syntax, 15025, "The server principal '" + login + "' already exists.");
    if (rc != SQLITE_DONE) Fail(ado::Generic, 0, sqlite3_errmsg(d.db));
}

void SetPassword(const std::string& server, const std::string& login, const std::string& password) {
    std::string record = MakeRecord(password);
    Db d;
    OpenServerFile(d, server);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d.db, "UPDATE logins SET hash = ?2 WHERE name = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, login.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, record.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) Fail(ado::Generic, 0, sqlite3_errmsg(d.db));
    if (sqlite3_changes(d.db) == 0)
        Fail(ado::Syntax, 15151, "Cannot alter the login '" + login + "', because it does not exist or you do not have permission.");
}

bool CheckLogin(const std::string& server, const std::string& login, const std::string& password) {
    std::string record = LoginRecord(server, login);
    if (record.empty()) return false;
    return VerifyRecord(record, password, tsql::Upper(server) + "\n" + tsql::Upper(login));
}

bool LoginExists(const std::string& server, const std::string& login) {
    return !LoginRecord(server, login).empty();
}

bool IsSysadmin(const std::string& server, const std::string& login) { return engine::IsSysadmin(server, login); }

}  // namespace embedded

}  // namespace engine
