// Faults met by the system's own callers: long write-back conditions, quoted
// column names, row version counters, empty text against dates, and two
// connections drawing numbers inside their transactions.
#include "engine_fixture.h"

#include <string>
#include <thread>

#include "vb/date.h"

using namespace enginetest;

namespace {

class ReportedTest : public ServerTest {};

// A row write-back names the key and every changed column in its WHERE.
TEST_F(ReportedTest, LongChainsOfConditions) {
    std::string create = "CREATE TABLE ANCHA (ID INT NOT NULL PRIMARY KEY";
    for (int i = 0; i < 300; ++i) create += ", C" + std::to_string(i) + " INT NOT NULL DEFAULT 0";
    Run(create + ")");
    Run("INSERT INTO ANCHA (ID) VALUES (1)");
    Run("INSERT INTO ANCHA (ID) VALUES (2)");

    std::string update = "UPDATE ANCHA SET C0 = 5 WHERE ID = 1";
    for (int i = 0; i < 300; ++i) update += " AND C" + std::to_string(i) + " = 0";
    EXPECT_EQ(Run(update).recordsAffected, 1);
    EXPECT_EQ(Scalar("SELECT C0 FROM ANCHA WHERE ID = 1").ToLong(), 5);

    std::string ors = "SELECT COUNT(*) FROM ANCHA WHERE ID = 2";
    for (int i = 0; i < 300; ++i) ors += " OR C" + std::to_string(i) + " = 5";
    EXPECT_EQ(Scalar(ors).ToLong(), 2);

    // the precedence of a mixed chain stays T-SQL's: AND before OR, parentheses kept
    struct Case {
        const char* where;
        long count;
    } cases[] = {
        {"ID = 1 OR ID = 2 AND C0 = 5", 1},
        {"(ID = 1 OR ID = 2) AND C0 = 5", 1},
        {"(ID = 1 OR ID = 2) AND (C0 = 0 OR C1 = 1)", 1},
        {"NOT (ID = 1 AND C0 = 5) AND C1 = 0", 1},
        {"ID = 2 AND C0 = 0 OR ID = 1 AND C0 = 5 OR ID = 3", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scalar(std::string("SELECT COUNT(*) FROM ANCHA WHERE ") + c.where).ToLong(), c.count) << c.where;
}

// Long runs of + and - (a report line built from many columns) are written
// flat too; their order of evaluation and Null rules stay T-SQL's.
TEST_F(ReportedTest, LongRunsOfJoinsAndSums) {
    Run("CREATE TABLE T (N VARCHAR(5) NULL, M MONEY NULL)");
    Run("INSERT INTO T VALUES ('ab', 2)");
    std::string text = "SELECT N", sum = "SELECT M";
    for (int i = 0; i < 300; ++i) {
        text += " + N";
        sum += i % 2 ? " + M" : " - M + M";
    }
    EXPECT_EQ(Scalar(text + " FROM T").ToString().size(), 602u);
    EXPECT_EQ(Scalar(sum + " FROM T").ToDouble(), 302);

    struct Case {
        const char* sql;
        const char* expected;  // as text; "Null" for a Null
    } cases[] = {
        {"SELECT 10 - 2 - 3", "5"},
        {"SELECT 10 - (2 - 3)", "11"},
        {"SELECT 10 - 2 + 3", "11"},
        {"SELECT 2 + 3 * 4 - 1", "13"},
        {"SELECT (2 + 3) * 4", "20"},
        {"SELECT 'a' + 'b' + LEFT('cd' + 'e', 2) + 'f'", "abcdf"},
        {"SELECT 'a' + NULL + 'b'", "Null"},
        {"SET CONCAT_NULL_YIELDS_NULL OFF SELECT 'a' + NULL + 'b' + NULL", "ab"},
        {"SET CONCAT_NULL_YIELDS_NULL OFF SELECT NULL + N + NULL FROM T", "ab"},
        {"SET CONCAT_NULL_YIELDS_NULL OFF SELECT CAST(NULL AS VARCHAR(5)) + CAST(NULL AS VARCHAR(5))", "Null"},
    };
    for (const auto& c : cases) {
        vb::Variant v = Scalar(c.sql);
        EXPECT_EQ(v.IsNull() ? std::string("Null") : v.ToString(), c.expected) << c.sql;
    }
}

TEST_F(ReportedTest, QuotedColumnAliasesKeepTheirNames) {
    Run("CREATE TABLE T (ID INT NOT NULL PRIMARY KEY)");
    Run("INSERT INTO T VALUES (7)");
    struct Case {
        const char* sql;
        const char* name;
    } cases[] = {
        {"SELECT ID AS [A B] FROM T", "A B"},
        {"SELECT ID AS \"A B\" FROM T", "A B"},
        {"SELECT [A B] = ID FROM T", "A B"},
        {"SELECT \"A B\" = ID FROM T", "A B"},
        {"SELECT ID [Código] FROM T", "Código"},
        {"SELECT ID AS 'A B' FROM T", "A B"},
        {"SELECT ID AS Simple FROM T", "Simple"},
    };
    for (const auto& c : cases) for (int again = 0; again < 2; ++again) {
        auto r = Run(c.sql);
        ASSERT_EQ(r.rowsets.size(), 1u) << c.sql;
        ASSERT_EQ(r.rowsets[0].columns.size(), 1u) << c.sql;
        EXPECT_EQ(r.rowsets[0].columns[0].name, c.name) << c.sql;
        EXPECT_EQ(r.rowsets[0].rows[0][0].ToLong(), 7) << c.sql;
    }
}

// The loan record keeps the row version it loaded and compares it, as bytes,
// before saving: another connection's change must show as a greater value.
TEST_F(ReportedTest, RowVersionChangesOnEveryWriteAndIsNeverWritable) {
    Run("CREATE TABLE PR_PRES (NUMEPRES INT NOT NULL PRIMARY KEY, SALDPRES MONEY NOT NULL, VERSION ROWVERSION)");
    Run("CREATE TABLE PR_OTRA (ID INT IDENTITY(1,1) PRIMARY KEY, NOMB VARCHAR(10), MARCA TIMESTAMP NOT NULL)");
    Run("INSERT INTO PR_PRES (NUMEPRES, SALDPRES) VALUES (1, 100)");
    Run("INSERT INTO PR_PRES VALUES (2, 50)");  // the version needs no value of its own

    auto version = [&](engine::Session& s, const char* sql) {
        auto r = s.Execute(sql);
        EXPECT_EQ(r.rowsets.at(0).columns.at(0).type, engine::DataType::Binary);
        const vb::Variant& v = r.rowsets.at(0).rows.at(0).at(0);
        EXPECT_EQ(v.Type(), vb::VarType::ByteArray);
        EXPECT_EQ(v.StringRef().size(), 8u);
        return v.StringRef();
    };
    const char* one = "SELECT VERSION FROM PR_PRES WHERE NUMEPRES = 1";
    std::string loaded = version(*db_, one);
    std::string two = version(*db_, "SELECT VERSION FROM PR_PRES WHERE NUMEPRES = 2");
    EXPECT_GT(two, loaded);  // database-wide: each write takes the next value

    auto other = Open();
    other->Execute("UPDATE PR_PRES SET SALDPRES = 90 WHERE NUMEPRES = 1");
    std::string changed = version(*db_, one);
    EXPECT_GT(changed, loaded);
    EXPECT_GT(changed, two);
    EXPECT_EQ(version(*db_, "SELECT VERSION FROM PR_PRES WHERE NUMEPRES = 2"), two);  // untouched row keeps its own

    // another table's writes draw from the same counter
    other->Execute("INSERT INTO PR_OTRA (NOMB) VALUES ('a')");
    std::string otra = version(*other, "SELECT MARCA FROM PR_OTRA");
    EXPECT_GT(otra, changed);
    Run("UPDATE PR_PRES SET SALDPRES = SALDPRES WHERE NUMEPRES = 1");  // a write without a change still counts
    EXPECT_GT(version(*db_, one), otra);

    // the saved version selects the row only while nobody else changed it
    engine::Parameter p;
    p.type = engine::DataType::Binary;
    p.value = vb::Variant::Bytes(loaded);
    EXPECT_EQ(Run("UPDATE PR_PRES SET SALDPRES = 1 WHERE NUMEPRES = 1 AND VERSION = ?", {p}).recordsAffected, 0);
    p.value = vb::Variant::Bytes(version(*db_, one));
    EXPECT_EQ(Run("UPDATE PR_PRES SET SALDPRES = 1 WHERE NUMEPRES = 1 AND VERSION = ?", {p}).recordsAffected, 1);

    struct Case {
        const char* sql;
        int native;
    } refused[] = {
        {"INSERT INTO PR_PRES (NUMEPRES, SALDPRES, VERSION) VALUES (3, 1, 0x01)", 273},
        {"UPDATE PR_PRES SET VERSION = 0x01 WHERE NUMEPRES = 1", 272},
        {"CREATE TABLE DOBLE (A INT, V1 ROWVERSION, V2 TIMESTAMP)", 2738},
    };
    for (const auto& c : refused) EXPECT_EQ(ErrorOf(c.sql).Errors().at(0).native, c.native) << c.sql;
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PR_PRES").ToLong(), 2);

    // a work table's rows are versioned too
    Run("CREATE TABLE #TRABAJO (A INT NOT NULL, V ROWVERSION)");
    Run("INSERT INTO #TRABAJO (A) VALUES (1)");
    std::string first = version(*db_, "SELECT V FROM #TRABAJO");
    Run("UPDATE #TRABAJO SET A = 2");
    EXPECT_GT(version(*db_, "SELECT V FROM #TRABAJO"), first);
}

// Empty text taken as a date is the server's day zero, 01/01/1900 00:00.
TEST_F(ReportedTest, EmptyTextAsADateIsDayZero) {
    Run("SET DATEFORMAT mdy");
    Run("CREATE TABLE PR_PLAN (ID INT NOT NULL PRIMARY KEY, FECHINIC DATETIME NULL, NOTA VARCHAR(10) NOT NULL)");
    Run("INSERT INTO PR_PLAN VALUES (1, NULL, ''), (2, '03/15/2026', ' '), (3, '', 'x')");
    const vb::Date zero = vb::DateSerial(1900, 1, 1);
    struct Case {
        const char* sql;
        vb::Date expected;
    } dates[] = {
        {"SELECT ISNULL(FECHINIC, '') FROM PR_PLAN WHERE ID = 1", zero},
        {"SELECT ISNULL(FECHINIC, '') FROM PR_PLAN WHERE ID = 2", vb::DateSerial(2026, 3, 15)},
        {"SELECT ISNULL(FECHINIC, NOTA) FROM PR_PLAN WHERE ID = 1", zero},
        {"SELECT FECHINIC FROM PR_PLAN WHERE ID = 3", zero},
        {"SELECT CONVERT(DATETIME, '  ')", zero},
        {"DECLARE @d DATETIME SET @d = '' SELECT @d", zero},
    };
    for (const auto& c : dates) {
        vb::Variant v = Scalar(c.sql);
        EXPECT_EQ(v.Type(), vb::VarType::Date) << c.sql;
        if (v.Type() == vb::VarType::Date) {
            EXPECT_EQ(v.ToDate(), c.expected) << c.sql;
        }
    }
    struct Count {
        const char* sql;
        long expected;
    } counts[] = {
        {"SELECT COUNT(*) FROM PR_PLAN WHERE FECHINIC = ''", 1},
        {"SELECT COUNT(*) FROM PR_PLAN WHERE FECHINIC <> ''", 1},  // a Null is neither
        {"SELECT COUNT(*) FROM PR_PLAN WHERE ISNULL(FECHINIC, '') = ''", 2},
        {"SELECT COUNT(*) FROM PR_PLAN WHERE FECHINIC > '' AND ID = 2", 1},
        {"SELECT ISDATE('')", 0},
        {"SELECT ISDATE('03/15/2026')", 1},
    };
    for (const auto& c : counts) EXPECT_EQ(Scalar(c.sql).ToLong(), c.expected) << c.sql;
    // text that is not a date still fails as on the server
    EXPECT_EQ(ErrorOf("SELECT ISNULL(FECHINIC, 'mañana') FROM PR_PLAN").Errors().at(0).native, 241);
}

// Two connections drawing numbers, each reading then writing inside its own
// transaction: the second waits for the first and then draws the next number.
TEST_F(ReportedTest, TransactionsThatReadThenWriteTakeTurns) {
    Run("CREATE TABLE CONTADOR (CODIGO INT NOT NULL PRIMARY KEY, ULTIMO INT NOT NULL)");
    Run("CREATE TABLE SACADOS (NUMERO INT NOT NULL PRIMARY KEY, SESION INT NOT NULL)");
    Run("INSERT INTO CONTADOR VALUES (1, 0)");
    constexpr int kDraws = 25;
    auto draw = [&](int who, std::string* failure) {
        try {
            auto s = Open();
            s->SetCommandTimeout(20);
            for (int i = 0; i < kDraws; ++i) {
                s->Execute("BEGIN TRAN");
                auto r = s->Execute("SELECT ULTIMO FROM CONTADOR WHERE CODIGO = 1");
                int n = r.rowsets.at(0).rows.at(0).at(0).ToLong() + 1;
                std::this_thread::yield();
                s->Execute("UPDATE CONTADOR SET ULTIMO = " + std::to_string(n) + " WHERE CODIGO = 1");
                s->Execute("INSERT INTO SACADOS VALUES (" + std::to_string(n) + ", " + std::to_string(who) + ")");
                s->Execute("COMMIT TRAN");
            }
        } catch (const vb::Error& e) {
            *failure = e.Description();
        }
    };
    std::string fail1, fail2;
    std::thread a(draw, 1, &fail1), b(draw, 2, &fail2);
    a.join();
    b.join();
    EXPECT_EQ(fail1, "");
    EXPECT_EQ(fail2, "");
    EXPECT_EQ(Scalar("SELECT ULTIMO FROM CONTADOR").ToLong(), 2 * kDraws);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM SACADOS").ToLong(), 2 * kDraws);  // none twice: the key would refuse it
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT SESION) FROM SACADOS").ToLong(), 2);

    // a transaction held past the other's command timeout still ends it with the timeout error
    Run("BEGIN TRAN");
    Run("UPDATE CONTADOR SET ULTIMO = 0");
    auto other = Open();
    other->SetCommandTimeout(1);
    engine::DbError e = ErrorOf("BEGIN TRAN UPDATE CONTADOR SET ULTIMO = 7", other.get());
    EXPECT_EQ(static_cast<uint32_t>(e.Number()), 0x80040E31u);
    EXPECT_EQ(e.Description(), "Query timeout expired");
    Run("COMMIT");
    other->Execute("WHILE @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
    EXPECT_EQ(Scalar("SELECT ULTIMO FROM CONTADOR").ToLong(), 0);

    // the lock is the transaction's own database's: the report database it has
    // read stays writable by the program's report connection meanwhile
    auto rep = Open("DorvRep");
    rep->SetCommandTimeout(1);
    rep->Execute("CREATE TABLE TMP_REPORTE (LINEA INT NOT NULL)");
    Run("SELECT COUNT(*) FROM DorvRep.dbo.TMP_REPORTE");
    Run("BEGIN TRAN");
    rep->Execute("BEGIN TRAN DELETE TMP_REPORTE INSERT INTO TMP_REPORTE VALUES (1) COMMIT TRAN");
    Run("UPDATE CONTADOR SET ULTIMO = 1");
    Run("COMMIT TRAN");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DorvRep.dbo.TMP_REPORTE").ToLong(), 1);
}

}  // namespace
