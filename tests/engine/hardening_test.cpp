// The engine against hostile input: statements nested thousands deep, functions
// asked for more than a value can hold, integers out of their type's range,
// NUL bytes inside names.
#include <pthread.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine_fixture.h"

using namespace enginetest;

namespace {

class HardeningTest : public ServerTest {};

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Runs f on a thread with a 1 MiB stack, as a small worker thread has.
void OnSmallStack(const std::function<void()>& f) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 1 << 20);
    pthread_t t;
    auto body = [](void* p) -> void* {
        try {
            (*static_cast<const std::function<void()>*>(p))();
        } catch (const vb::Error& e) {
            ADD_FAILURE() << "error on the small stack: " << e.Description();
        }
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&t, &attr, body, const_cast<std::function<void()>*>(&f)), 0);
    pthread_join(t, nullptr);
    pthread_attr_destroy(&attr);
}

int NativeOf(engine::Session& s, const std::string& sql) {
    try {
        s.Execute(sql);
    } catch (const engine::DbError& e) {
        return e.Errors().empty() ? -1 : e.Errors()[0].native;
    }
    return 0;
}

TEST_F(HardeningTest, DeepNestingIsRefusedWithinASmallStack) {
    const int n = 3000;
    struct Case {
        const char* what;
        std::string sql;
    } cases[] = {
        {"parentheses", "SELECT " + Repeat("(", n) + "1" + Repeat(")", n)},
        {"NOT", "SELECT 1 WHERE " + Repeat("NOT ", n) + "1 = 1"},
        {"CASE", "SELECT " + Repeat("CASE WHEN 1 = 1 THEN ", n) + "1" + Repeat(" END", n)},
        {"unary minus", "SELECT " + Repeat("- ", n) + "1"},
        {"subqueries", "SELECT " + Repeat("(SELECT ", n) + "1" + Repeat(")", n)},
        {"derived tables", "SELECT * FROM " + Repeat("(SELECT * FROM ", n) + "(SELECT 1 AS X) AS T" +
                               Repeat(") AS T", n)},
        {"IF", Repeat("IF 1 = 1 ", n) + "SELECT 1"},
        {"BEGIN/END", Repeat("BEGIN ", n) + "SELECT 1" + Repeat(" END", n)},
        {"WHILE", Repeat("WHILE 1 = 0 ", n) + "SELECT 1"},
    };
    OnSmallStack([&] {
        for (const auto& c : cases) EXPECT_EQ(NativeOf(*db_, c.sql), 191) << c.what;
    });
    // the same constructs a few levels deep still run (SQLite's own parser takes
    // some ten levels of CASE or subqueries)
    OnSmallStack([&] {
        EXPECT_EQ(Scalar("SELECT " + Repeat("(", 40) + "1" + Repeat(")", 40)).ToLong(), 1);
        EXPECT_EQ(Scalar("SELECT " + Repeat("(SELECT ", 10) + "7" + Repeat(")", 10)).ToLong(), 7);
        EXPECT_EQ(Scalar("SELECT " + Repeat("CASE WHEN 1 = 1 THEN ", 10) + "2" + Repeat(" END", 10)).ToLong(), 2);
        EXPECT_EQ(Scalar(Repeat("IF 1 = 1 ", 60) + "SELECT 3").ToLong(), 3);
    });
}

// A chain of one operator is as long as the text: no recursion walks it, and
// SQLite's own depth limit answers as the server does when it is too long.
TEST_F(HardeningTest, LongFlatChainsNeverOverflowTheStack) {
    OnSmallStack([&] {
        EXPECT_EQ(Scalar("SELECT 1" + Repeat(" + 1", 899)).ToLong(), 900);
        EXPECT_EQ(Scalar("SELECT 10000" + Repeat(" - 1", 899)).ToLong(), 9101);
        EXPECT_EQ(Scalar("SELECT 2" + Repeat(" * 1", 500)).ToLong(), 2);
        for (const char* op : {" + 1", " * 1", " - 1", " % 7", " / 1", " & 1", " | 1", " = 1", " + 'x'"}) {
            int native = NativeOf(*db_, "SELECT 1" + Repeat(op, 3600));
            EXPECT_TRUE(native == 0 || native == 191 || native == 245) << op << " gave " << native;
        }
        for (const char* op : {" AND 1 = 1", " OR 1 = 0"}) {
            int native = NativeOf(*db_, "SELECT 1 WHERE 1 = 1" + Repeat(op, 3600));
            EXPECT_TRUE(native == 0 || native == 191) << op << " gave " << native;
        }
        EXPECT_EQ(Scalar("SELECT 'a'" + Repeat(" + 'b'", 900)).ToString().size(), 901u);
    });
}

TEST_F(HardeningTest, FunctionsStayInsideWhatTheirResultHolds) {
    struct Case {
        std::string sql;
        const char* expected;  // "Null" for a Null
    } cases[] = {
        {"SELECT STR(12.5, -1)", "Null"},
        {"SELECT STR(12.5, 0)", "Null"},
        {"SELECT STR(12.5, 10, -1)", "Null"},
        {"SELECT STR(12.5, 6, 1)", "  12.5"},
        {"SELECT STR(12.5)", "        13"},
        {"SELECT STR(123456, 3)", "***"},
        {"SELECT LEN(STR(1, 8000, 20))", "8000"},
        {"SELECT LEN(REPLICATE('x', 100000000000))", "8000"},
        {"SELECT LEN(REPLICATE('xyz', 1000000000))", "8000"},
        {"SELECT REPLICATE('ab', 3)", "ababab"},
        {"SELECT REPLICATE('ab', -1)", "Null"},
        {"SELECT LEN(REPLICATE(N'ñ', 100000))", "4000"},
        {"SELECT LEN(REPLICATE(CAST('x' AS VARCHAR(MAX)), 20000))", "20000"},
        {"SELECT LEN(SPACE(100000000000)) + DATALENGTH(SPACE(9000))", "8000"},
        {"SELECT SUBSTRING('abc', 2.9e0, 3)", "bc"},
        {"SELECT SUBSTRING('abc', 2, 9223372036854775807)", "bc"},
        {"SELECT SUBSTRING('abc', -9223372036854775807, 9223372036854775807)", ""},
        {"SELECT CASE WHEN 'abc' LIKE '%" + std::string("a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%b") + "' THEN 1 ELSE 0 END", "0"},
        {"SELECT CASE WHEN 'a_c' LIKE 'a!_c' ESCAPE '!' THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN 'abXc' LIKE '%[X-Z]_' THEN 1 ELSE 0 END", "1"},
    };
    for (const auto& c : cases) {
        vb::Variant v = Scalar(c.sql);
        EXPECT_EQ(v.IsNull() ? std::string("Null") : v.ToString(), c.expected) << c.sql;
    }
    // a LIKE of thousands of % answers at once instead of trying every split
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Scalar("SELECT CASE WHEN REPLICATE('a', 5000) LIKE '" + Repeat("%a", 2000) + "%b' THEN 1 ELSE 0 END").ToLong(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // more than SQLite keeps is refused, not attempted
    EXPECT_EQ(NativeOf(*db_, "SELECT REPLICATE(CAST('x' AS VARCHAR(MAX)), 100000000000)"), 7119);
}

TEST_F(HardeningTest, NoExceptionCrossesSqlite) {
    engine::RegisterFunction(
        "Revienta", [](const std::vector<vb::Variant>&) -> vb::Variant { throw std::runtime_error("boom"); },
        engine::DataType::Integer);
    engine::RegisterFunction(
        "SinMemoria", [](const std::vector<vb::Variant>&) -> vb::Variant { throw std::bad_alloc(); },
        engine::DataType::Integer);
    EXPECT_EQ(NativeOf(*db_, "SELECT dbo.Revienta()"), 50000);
    EXPECT_EQ(NativeOf(*db_, "SELECT dbo.SinMemoria()"), 701);
    // the session goes on
    EXPECT_EQ(Scalar("SELECT 1").ToLong(), 1);
}

TEST_F(HardeningTest, TheCommandTimeoutStopsAnyStatement) {
    Run("CREATE TABLE D (N INT NOT NULL)");
    Run("INSERT INTO D VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9), (10)");
    db_->SetCommandTimeout(1);
    auto start = std::chrono::steady_clock::now();
    try {
        db_->Execute("SELECT COUNT(*) FROM D A, D B, D C, D E, D F, D G, D H, D I, D J, D K WHERE A.N + B.N + C.N > 0");
        ADD_FAILURE() << "ten billion rows counted";
    } catch (const engine::DbError& e) {
        EXPECT_EQ(e.Number(), static_cast<int32_t>(0x80040E31u));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(HardeningTest, IntegersStayInTheirTypesRange) {
    Run("CREATE TABLE R (T TINYINT NULL, S SMALLINT NULL, I INT NULL, B BIGINT NULL)");
    struct Case {
        std::string sql;
        int native;
    } cases[] = {
        {"DECLARE @i INT SET @i = 2147483647 SET @i = @i + 1", 8115},
        {"DECLARE @i INT SET @i = -2147483648 SET @i = @i - 1", 8115},
        {"DECLARE @i INT SET @i = 3000000000", 8115},
        {"DECLARE @t TINYINT SET @t = 300", 220},
        {"DECLARE @t TINYINT SET @t = -1", 220},
        {"DECLARE @s SMALLINT SET @s = 70000", 220},
        {"SELECT CAST(2147483648 AS INT)", 8115},
        {"SELECT CAST(300 AS TINYINT)", 220},
        {"SELECT CAST('99999' AS SMALLINT)", 244},
        {"SELECT CAST(1e30 AS BIGINT)", 232},
        {"SELECT CONVERT(INT, '2147483648')", 248},
        {"INSERT INTO R (T) VALUES (300)", 220},
        {"INSERT INTO R (S) VALUES (70000)", 220},
        {"INSERT INTO R (I) VALUES (2147483648)", 8115},
        {"INSERT INTO R (I) VALUES (2147483647.5 * 2)", 8115},
        {"DECLARE @b BIGINT SET @b = 5000000000 INSERT INTO R (I) VALUES (@b)", 8115},
        {"DECLARE @i INT SET @i = 2147483647 SELECT @i + 1", 8115},
        // the largest and smallest values of each type are kept
        {"INSERT INTO R (T, S, I, B) VALUES (255, 32767, 2147483647, 9223372036854775807)", 0},
        {"INSERT INTO R (T, S, I, B) VALUES (0, -32768, -2147483648, -9223372036854775807)", 0},
        {"DECLARE @t TINYINT, @s SMALLINT, @i INT SET @t = 255 SET @s = -32768 SET @i = -2147483648", 0},
        {"SELECT CAST(255 AS TINYINT) + CAST(2147483647 AS BIGINT)", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(NativeOf(*db_, c.sql), c.native) << c.sql;
    EXPECT_EQ(NativeOf(*db_, "UPDATE R SET I = I + 1 WHERE I = 2147483647"), 8115);
    EXPECT_EQ(NativeOf(*db_, "UPDATE R SET T = T + 1 WHERE T = 255"), 220);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM R").ToLong(), 2);
    EXPECT_EQ(Scalar("SELECT MAX(I) FROM R").ToLong(), 2147483647);
    // values sent as parameters are held to the column's range too
    std::vector<engine::Parameter> p(1);
    p[0].value = vb::Variant(static_cast<int32_t>(300));
    try {
        Run("INSERT INTO R (T) VALUES (?)", p);
        ADD_FAILURE() << "a tinyint took 300";
    } catch (const engine::DbError& e) {
        EXPECT_EQ(e.Errors()[0].native, 220);
        EXPECT_EQ(e.Errors()[0].text, "Arithmetic overflow error for data type tinyint, value = 300.");
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM R").ToLong(), 2);
}

TEST_F(HardeningTest, ANulByteNeverCutsAStatement) {
    Run("CREATE TABLE N (A VARCHAR(10) NULL)");
    std::string nulName = std::string("SELECT 1 AS [a") + '\0' + "b] FROM N; DELETE FROM N";
    Run("INSERT INTO N VALUES ('x')");
    EXPECT_EQ(NativeOf(*db_, nulName), 102);
    EXPECT_EQ(NativeOf(*db_, std::string("SELECT \"a") + '\0' + "\" FROM N"), 102);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM N").ToLong(), 1);
    // inside a text the byte is kept, also where the text is written into the translation
    Run(std::string("CREATE TABLE M (A VARCHAR(10) NULL DEFAULT 'p") + '\0' + "q')");
    Run("INSERT INTO M DEFAULT VALUES");
    EXPECT_EQ(Scalar("SELECT DATALENGTH(A) FROM M").ToLong(), 3);
}

// A transaction that writes another database waits for that database's lock
// as long as its own command timeout allows.
TEST_F(HardeningTest, ATransactionWaitsForEveryDatabaseItWrites) {
    auto rep = Open("DorvRep");
    rep->Execute("CREATE TABLE TMP_LINEA (N INT NOT NULL)");
    for (int timeout : {0, 5}) {
        db_->SetCommandTimeout(timeout);
        rep->Execute("BEGIN TRAN INSERT INTO TMP_LINEA VALUES (1)");
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            rep->Execute("COMMIT TRAN");
        });
        auto start = std::chrono::steady_clock::now();
        std::string failure;
        try {
            Run("BEGIN TRAN");
            Run("INSERT INTO DorvRep.dbo.TMP_LINEA VALUES (2)");
            Run("COMMIT TRAN");
        } catch (const vb::Error& e) {
            failure = e.Description();
            Run("WHILE @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
        }
        release.join();
        EXPECT_EQ(failure, "") << "timeout " << timeout;
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DorvRep.dbo.TMP_LINEA").ToLong(), 4);
    // held past the timeout, it ends with the timeout error, not at once
    db_->SetCommandTimeout(1);
    rep->Execute("BEGIN TRAN INSERT INTO TMP_LINEA VALUES (9)");
    Run("BEGIN TRAN");
    auto start = std::chrono::steady_clock::now();
    engine::DbError e = ErrorOf("INSERT INTO DorvRep.dbo.TMP_LINEA VALUES (3)");
    EXPECT_EQ(static_cast<uint32_t>(e.Number()), 0x80040E31u);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    Run("WHILE @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
    rep->Execute("ROLLBACK TRAN");
}

// Two transactions that each hold one database and want the other's: one of them
// is chosen as the deadlock victim at once instead of both waiting out their timeouts.
TEST_F(HardeningTest, TwoDatabasesTakenInOppositeOrderAreADeadlock) {
    Run("CREATE TABLE CUENTA (N INT NOT NULL)");
    auto rep = Open("DorvRep");
    rep->Execute("CREATE TABLE TMP_LINEA (N INT NOT NULL)");
    db_->SetCommandTimeout(20);
    rep->SetCommandTimeout(20);
    Run("BEGIN TRAN INSERT INTO CUENTA VALUES (1)");
    rep->Execute("BEGIN TRAN INSERT INTO TMP_LINEA VALUES (1)");
    auto start = std::chrono::steady_clock::now();
    std::string first;
    std::thread a([&] {
        try {
            db_->Execute("INSERT INTO DorvRep.dbo.TMP_LINEA VALUES (2) COMMIT TRAN");
        } catch (const engine::DbError& e) {
            first = std::to_string(e.Errors()[0].native);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int second = 0;
    try {
        rep->Execute("INSERT INTO Dorvan.dbo.CUENTA VALUES (2) COMMIT TRAN");
    } catch (const engine::DbError& e) {
        second = e.Errors()[0].native;
    }
    a.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // exactly one victim, rolled back whole; the other committed
    EXPECT_TRUE((first == "" && second == 1205) || (first == "1205" && second == 0)) << first << " / " << second;
    EXPECT_EQ(db_->TranCount() + rep->TranCount(), 0);
    // the survivor's two rows are there, none of the victim's
    int survivor = second == 1205 ? 1 : 2;
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CUENTA").ToLong(), 1);
    EXPECT_EQ(Scalar("SELECT MIN(N) FROM CUENTA").ToLong(), survivor == 1 ? 1 : 2);
    EXPECT_EQ(Scalar("SELECT MIN(N) FROM DorvRep.dbo.TMP_LINEA").ToLong(), survivor == 1 ? 2 : 1);
}

// The sqlite3 shell reads and checks a database file once it has loaded the
// engine's extension; without it the file's collation is unknown to SQLite.
TEST_F(HardeningTest, ThePlainSqliteLibraryReadsOurFilesWithTheExtension) {
    Run("CREATE TABLE CLIENTE (CODI INT IDENTITY(1,1) NOT NULL PRIMARY KEY, NOMB VARCHAR(30) NOT NULL, "
        "SALD MONEY NOT NULL DEFAULT 0 CHECK (SALD >= 0), VERS ROWVERSION)");
    Run("CREATE INDEX IX_CLIENTE_NOMB ON CLIENTE (NOMB)");
    Run("CREATE VIEW VCLIENTE AS SELECT CODI, UPPER(NOMB) + ' ' + CONVERT(VARCHAR(10), SALD) AS LINEA FROM CLIENTE");
    Run("INSERT INTO CLIENTE (NOMB, SALD) VALUES ('Núñez', 10), ('nuñez ', 20), ('Peña', 5)");
    std::string file = root_ + "/SRV/Dorvan.db";
    db_.reset();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    auto text = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return std::string("error: ") + sqlite3_errmsg(db);
        std::string out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* v = sqlite3_column_text(st, i);
                out += (out.empty() ? "" : "|") + std::string(v ? reinterpret_cast<const char*>(v) : "NULL");
            }
        if (rc != SQLITE_DONE) out = std::string("error: ") + sqlite3_errmsg(db);
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_NE(text("SELECT COUNT(*) FROM CLIENTE WHERE NOMB = 'NUÑEZ'").find("no such collation"), std::string::npos);
    ASSERT_EQ(sqlite3_enable_load_extension(db, 1), SQLITE_OK);
    char* err = nullptr;
    ASSERT_EQ(sqlite3_load_extension(db, DORVAN_SQLITE_EXTENSION, nullptr, &err), SQLITE_OK) << (err ? err : "");
    EXPECT_EQ(text("PRAGMA integrity_check"), "ok");
    // the server's comparison: case and trailing blanks ignored, accents not
    EXPECT_EQ(text("SELECT CODI FROM CLIENTE WHERE NOMB = 'NUÑEZ'"), "2");
    EXPECT_EQ(text("SELECT LINEA FROM VCLIENTE WHERE CODI = 3"), "PEÑA 5.00");
    // a row written by the shell gets its identity and row version as the engine's would
    EXPECT_EQ(text("INSERT INTO CLIENTE (NOMB) VALUES ('Ruiz')"), "");
    EXPECT_EQ(text("SELECT CODI, length(VERS) FROM CLIENTE WHERE NOMB = 'ruiz'"), "4|8");
    EXPECT_EQ(text("PRAGMA integrity_check"), "ok");
    sqlite3_close(db);
}

}  // namespace
