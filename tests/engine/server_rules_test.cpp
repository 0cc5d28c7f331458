// T-SQL answers as the original server gives them: the type of decimal
// results and aggregates, texts without a length, date texts in date
// arithmetic, CASE by type precedence, float text and overflow, ISNUMERIC,
// @@ROWCOUNT and @@ERROR, errors that end only their statement, XACT_ABORT,
// lock timeouts, long IN lists and long names. Each table holds the server's
// documented answers.
#include "engine_fixture.h"

#include <chrono>
#include <limits>
#include <string>

using namespace enginetest;

namespace {

class ServerRulesTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Run("CREATE TABLE PR_CUOT (NUME INT NOT NULL, CUOT INT NOT NULL, PLAN_ DECIMAL(10,2) NOT NULL, "
            "PAGO DECIMAL(10,2) NOT NULL, PRIMARY KEY (NUME, CUOT))");
        Run("INSERT INTO PR_CUOT VALUES (1, 1, 40.05, 0), (1, 2, 40.05, 0), (2, 1, 100.10, 100.10), (2, 2, 40.05, 0.01)");
    }

    int NativeOf(const std::string& sql) {
        try {
            db_->Execute(sql);
        } catch (const engine::DbError& e) {
            return e.Errors().empty() ? -1 : e.Errors()[0].native;
        }
        return 0;
    }

    struct ErrorCase {
        const char* sql;
        int native;
    };
    void CheckErrors(std::initializer_list<ErrorCase> cases) {
        for (const auto& c : cases) EXPECT_EQ(NativeOf(c.sql), c.native) << c.sql;
    }
};

// + - * / and the aggregates type a decimal result by the server's rules: the
// whole digits are kept first, the scale gives way past 38 digits.
TEST_F(ServerRulesTest, DecimalResultsKeepTheServersScale) {
    Check({
        {"SELECT CONVERT(VARCHAR(50), CAST(0.05 AS DECIMAL(38,2)) + CAST(0.01 AS DECIMAL(38,2)))", "0.06"},
        {"SELECT CONVERT(VARCHAR(50), CAST(0.05 AS DECIMAL(38,2)) - CAST(0.01 AS DECIMAL(38,2)))", "0.04"},
        {"SELECT CONVERT(VARCHAR(50), CAST(0.05 AS DECIMAL(38,4)) + CAST(1 AS DECIMAL(10,0)))", "1.0500"},
        {"SELECT CONVERT(VARCHAR(50), CAST(1.5 AS DECIMAL(20,2)) * CAST(2.25 AS DECIMAL(20,2)))", "3.3750"},
        {"SELECT CONVERT(VARCHAR(50), CAST(10 AS DECIMAL(38,2)) / CAST(3 AS DECIMAL(38,2)))", "3.333333"},
        {"SELECT CONVERT(VARCHAR(50), CAST(10 AS DECIMAL(10,2)) / CAST(3 AS DECIMAL(5,2)))", "3.33333333"},
        {"SELECT CONVERT(VARCHAR(50), SUM(PLAN_)) FROM PR_CUOT", "220.25"},
        {"SELECT CONVERT(VARCHAR(50), AVG(PLAN_)) FROM PR_CUOT WHERE NUME = 1", "40.050000"},
        {"SELECT CONVERT(VARCHAR(50), MAX(PLAN_)) FROM PR_CUOT", "100.10"},
        {"SELECT CONVERT(VARCHAR(50), MAX(PLAN_) - SUM(PAGO)) FROM PR_CUOT WHERE NUME = 1", "40.05"},
        // the instalments' own pattern: what is still owed, to the cent
        {"SELECT COUNT(*) FROM (SELECT NUME FROM PR_CUOT GROUP BY NUME HAVING MAX(PLAN_) - SUM(PAGO) > 0) X", "1"},
        {"SELECT MAX(PLAN_) - SUM(PAGO) FROM PR_CUOT WHERE NUME = 2", "-0.01"},
        {"SELECT SUM(PLAN_) - SUM(PAGO) FROM PR_CUOT WHERE NUME = 2", "40.04"},
    });
    // money a view computes keeps its type: the same pattern through the view is exact too
    Run("CREATE TABLE PR_TASC (NUME INT NOT NULL, PLAN_ MONEY NULL, PAGO MONEY NULL)");
    Run("INSERT INTO PR_TASC VALUES (1, 0.8, 0.7), (1, 0.8, 0.1), (2, 0.3, 0.1), (2, 0.3, 0.2)");
    Run("CREATE VIEW QPR_TASC AS SELECT NUME, ISNULL(PLAN_, 0) AS CARG_PLAN, ISNULL(PAGO, 0) AS CARG_PAGO FROM PR_TASC");
    Check({
        {"SELECT COUNT(*) FROM (SELECT NUME FROM QPR_TASC GROUP BY NUME HAVING MAX(CARG_PLAN) - SUM(CARG_PAGO) > 0) X", "0"},
        {"SELECT CONVERT(VARCHAR(20), SUM(CARG_PAGO)) FROM QPR_TASC", "1.10"},
    });
    Run("DROP VIEW QPR_TASC");
    Run("CREATE VIEW QPR_TASC AS SELECT NUME, ISNULL(PLAN_, 0) AS CARG_PLAN FROM PR_TASC");
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM QPR_TASC"), "4");
    // the types as the result columns describe them
    struct Typed {
        const char* sql;
        int precision, scale;
    } typed[] = {
        {"SELECT CAST(0.05 AS DECIMAL(38,2)) + CAST(0.01 AS DECIMAL(38,2))", 38, 2},
        {"SELECT CAST(1 AS DECIMAL(10,2)) + CAST(1 AS DECIMAL(12,4))", 13, 4},
        {"SELECT CAST(1 AS DECIMAL(38,10)) * CAST(1 AS DECIMAL(38,10))", 38, 6},
        {"SELECT CAST(1 AS DECIMAL(10,2)) * CAST(1 AS DECIMAL(5,3))", 16, 5},
        {"SELECT CAST(1 AS DECIMAL(10,2)) / CAST(3 AS DECIMAL(5,2))", 18, 8},
        {"SELECT SUM(PLAN_) FROM PR_CUOT", 38, 2},
        {"SELECT AVG(PLAN_) FROM PR_CUOT", 38, 6},
        {"SELECT MAX(PLAN_) FROM PR_CUOT", 10, 2},
        {"SELECT MAX(PLAN_) - SUM(PAGO) FROM PR_CUOT", 38, 2},
        {"SELECT FLOOR(-123.45)", 5, 0},
        {"SELECT CEILING(CAST(2.5 AS DECIMAL(10,3)))", 10, 0},
    };
    for (const auto& t : typed) {
        auto r = Run(t.sql);
        ASSERT_EQ(r.rowsets.size(), 1u) << t.sql;
        EXPECT_EQ(r.rowsets[0].columns[0].precision, t.precision) << t.sql;
        EXPECT_EQ(r.rowsets[0].columns[0].scale, t.scale) << t.sql;
    }
}

// FLOOR and CEILING keep their argument's type (scale 0), ROUND its type and
// overflows when the rounded value no longer fits it.
TEST_F(ServerRulesTest, RoundingFunctionsKeepTheirTypes) {
    Check({
        {"SELECT CONVERT(VARCHAR(20), FLOOR(-123.45))", "-124"},
        {"SELECT CONVERT(VARCHAR(20), CEILING(-2.5))", "-2"},
        {"SELECT CONVERT(VARCHAR(20), CEILING(2.01))", "3"},
        {"SELECT CONVERT(VARCHAR(20), FLOOR(CAST(2.75 AS MONEY)), 2)", "2.0000"},
        {"SELECT FLOOR(-7)", "-7"},
        {"SELECT FLOOR(2.5e0)", "2"},
        {"SELECT CONVERT(VARCHAR(20), ROUND(748.58, -2))", "700.00"},
        {"SELECT CONVERT(VARCHAR(20), ROUND(748.58, 1))", "748.60"},
        {"SELECT CONVERT(VARCHAR(20), ROUND(CAST(748.58 AS DECIMAL(6,2)), -3))", "1000.00"},
        {"SELECT ROUND(748, -3)", "1000"},
        {"SELECT -7 / 2", "-3"},
        {"SELECT -7 % 2", "-1"},
        {"DECLARE @a INT = -5 SELECT @a / 2", "-2"},
    });
    CheckErrors({
        {"SELECT ROUND(748.58, -3)", 8115},
        {"SELECT ROUND(CAST(999.99 AS DECIMAL(5,2)), 0)", 8115},
        {"SELECT ROUND(CAST(922337203685477.5807 AS MONEY), 0)", 8115},
    });
}

// A text type without a length is 30 characters in CAST and CONVERT, one in a declaration.
TEST_F(ServerRulesTest, TextsWithoutLength) {
    Run("CREATE TABLE CA_MOVI (FECHOPER DATETIME NOT NULL, MONT MONEY NOT NULL)");
    Run("INSERT INTO CA_MOVI VALUES ('05/07/2026 10:30', 1234.5)");
    Check({
        {"SELECT CAST(12345 AS VARCHAR)", "12345"},
        {"SELECT CONVERT(VARCHAR, FECHOPER, 103) FROM CA_MOVI", "07/05/2026"},
        {"SELECT COUNT(*) FROM CA_MOVI WHERE CONVERT(VARCHAR, FECHOPER, 103) = '07/05/2026'", "1"},
        {"SELECT CONVERT(VARCHAR, MONT) FROM CA_MOVI", "1234.50"},
        {"SELECT CONVERT(NVARCHAR, MONT, 1) FROM CA_MOVI", "1,234.50"},
        {"SELECT LEN(CAST(REPLICATE('x', 40) AS VARCHAR))", "30"},
        {"SELECT DATALENGTH(CAST('ab' AS CHAR))", "30"},
        {"DECLARE @c VARCHAR SET @c = 'abc' SELECT @c", "a"},
        {"DECLARE @c CHAR SET @c = 'xyz' SELECT @c", "x"},
    });
}

// A text meeting date arithmetic is a datetime: its hours and minutes count.
TEST_F(ServerRulesTest, DateTextsAreDatetimes) {
    Run("CREATE TABLE D (F DATE NOT NULL)");
    Run("INSERT INTO D VALUES ('01/01/2027')");
    Check({
        {"SELECT CONVERT(VARCHAR(19), DATEADD(minute, -1, '01/01/2027'), 120)", "2026-12-31 23:59:00"},
        {"SELECT CONVERT(VARCHAR(19), DATEADD(hour, 1, '01/01/2027'), 120)", "2027-01-01 01:00:00"},
        {"SELECT CONVERT(VARCHAR(19), DATEADD(second, -1, '01/01/2027'), 120)", "2026-12-31 23:59:59"},
        {"SELECT CONVERT(VARCHAR(19), DATEADD(day, 1, '01/01/2027'), 120)", "2027-01-02 00:00:00"},
        // a DATE column stays a date
        {"SELECT CONVERT(VARCHAR(10), DATEADD(day, 1, F), 120) FROM D", "2027-01-02"},
        {"SELECT CASE WHEN DATEADD(day, 1, F) = '01/02/2027' THEN 1 ELSE 0 END FROM D", "1"},
    });
}

// CASE takes the type of highest precedence among its branches: a text that
// cannot become that type fails the statement.
TEST_F(ServerRulesTest, CaseTypeByPrecedence) {
    Check({
        {"SELECT CASE WHEN 1=0 THEN 'a' ELSE 1 END", "1"},
        {"SELECT CASE WHEN 1=1 THEN '12' ELSE 1 END + 1", "13"},
        {"SELECT CASE WHEN 1=1 THEN 'a' ELSE 'bb' END", "a"},
        {"SELECT CONVERT(VARCHAR(20), CASE WHEN 1=1 THEN 0 ELSE CAST(2.5 AS MONEY) END, 2)", "0.0000"},
        {"SELECT CONVERT(VARCHAR(10), CASE WHEN 1=1 THEN '01/02/2027' ELSE GETDATE() END, 103)", "02/01/2027"},
    });
    CheckErrors({
        {"SELECT CASE WHEN 1=1 THEN 'a' ELSE 1 END", 245},
        {"SELECT CASE WHEN 1=1 THEN 'x' ELSE CAST(1 AS DECIMAL(5,2)) END", 8114},
    });
}

// A float becomes text in six significant digits, as the server writes it;
// its overflow is an error, never Inf, 0 or a Null stored.
TEST_F(ServerRulesTest, FloatsAsTheServerWritesThem) {
    Run("CREATE TABLE F (M MONEY NULL, D DECIMAL(18,2) NULL, R FLOAT NULL)");
    Check({
        {"SELECT CAST(CAST(1234567.891 AS FLOAT) AS VARCHAR)", "1.23457e+006"},
        {"SELECT CAST(CAST(12345.678 AS FLOAT) AS VARCHAR(30))", "12345.7"},
        {"SELECT CONVERT(VARCHAR, CAST(0.00001 AS FLOAT))", "1e-005"},
        {"SELECT CONVERT(VARCHAR, CAST(100 AS FLOAT))", "100"},
        {"SELECT CONVERT(VARCHAR, CAST(-0.5 AS FLOAT))", "-0.5"},
        {"SELECT CONVERT(VARCHAR(30), CAST(1234567.891 AS FLOAT), 1)", "1.2345679e+006"},
        {"SELECT CONVERT(VARCHAR(30), CAST(1234567.891 AS FLOAT), 2)", "1.234567891000000e+006"},
        {"SELECT 'Total: ' + CONVERT(VARCHAR, CAST(2.5 AS FLOAT))", "Total: 2.5"},
        {"SELECT 1e308 * 1", "1E+308"},
    });
    CheckErrors({
        {"SELECT 1e308 * 10", 8115},
        {"SELECT -1e308 - 1e308", 8115},
        {"SELECT 1e308 + 1e308", 8115},
        {"SELECT 1e308 / 1e-10", 8115},
        {"SELECT POWER(10.0e0, 400)", 8115},
        {"SELECT POWER(-1.0e0, 0.5)", 3623},
        {"DECLARE @f FLOAT = 1e300 DECLARE @m MONEY SET @m = @f * @f", 8115},
        {"DECLARE @f FLOAT = 1e300 INSERT INTO F (M) VALUES (@f * @f)", 8115},
        {"DECLARE @f FLOAT = 1e300 INSERT INTO F (D) VALUES (@f)", 8115},
        {"INSERT INTO F (M) VALUES (1e20)", 8115},
        {"INSERT INTO F (D) VALUES (1e30)", 8115},
        {"INSERT INTO F (M) VALUES (1e309)", 168},
        {"SELECT CAST(CAST(1234567.891 AS FLOAT) AS VARCHAR(5))", 8115},
        {"SELECT CAST(1e10 AS INT)", 232},
        {"SELECT SUBSTRING('x', 1e309, 3)", 168},
        {"SELECT SUBSTRING('x', 1e300, 3)", 232},
    });
    // a program's Inf or NaN is no float the server holds: refused, never stored as Inf or a Null
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        std::vector<engine::Parameter> p(1);
        p[0].value = vb::Variant(bad);
        try {
            db_->Execute("INSERT INTO F (R) VALUES (?)", p);
            ADD_FAILURE() << "stored " << bad;
        } catch (const engine::DbError& e) {
            EXPECT_EQ(e.Errors().at(0).native, 8115);
        }
    }
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM F"), "0");  // nothing stored by the refused inserts
}

// ISNUMERIC answers 1 for what some number type takes: signs, a currency
// sign, a point or commas alone convert to money.
TEST_F(ServerRulesTest, IsNumericAsDocumented) {
    struct Numeric {
        const char* text;
        int expected;
    } cases[] = {
        {"$", 1},    {"+", 1},    {"-", 1},     {".", 1},     {",", 1},      {"$1,000.50", 1}, {"-$5", 1},
        {"1e5", 1},  {"1d2", 1},  {" 12 ", 1},  {"-12.5", 1}, {"\xE2\x82\xAC" "5", 1},
        {"", 0},     {" ", 0},    {"a", 0},     {"1e", 0},    {"1 2", 0},    {"1.2.3", 0},     {"+-1", 0},
        {"$1e5", 0}, {"e5", 0},   {"0x1A", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueText(std::string("SELECT ISNUMERIC('") + c.text + "')"), std::to_string(c.expected)) << c.text;
    Run("CREATE TABLE GE_IDEN (ID VARCHAR(10) NOT NULL)");
    Run("INSERT INTO GE_IDEN VALUES ('123'), ('A12'), ('-'), ('45')");
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM GE_IDEN WHERE ISNUMERIC(ID) = 1"), "3");
}

// @@ROWCOUNT is 0 after BEGIN TRAN, COMMIT, PRINT and SET options, 1 after an
// assignment; @@ERROR is cleared by every statement that succeeds.
TEST_F(ServerRulesTest, RowCountAndErrorAfterEachStatement) {
    Check({
        {"SELECT NUME FROM PR_CUOT SELECT @@ROWCOUNT", "4"},
        {"SELECT NUME FROM PR_CUOT BEGIN TRAN SELECT @@ROWCOUNT ROLLBACK", "0"},
        {"BEGIN TRAN SELECT NUME FROM PR_CUOT COMMIT SELECT @@ROWCOUNT", "0"},
        {"SELECT NUME FROM PR_CUOT PRINT 'x' SELECT @@ROWCOUNT", "0"},
        {"SELECT NUME FROM PR_CUOT SET NOCOUNT ON SELECT @@ROWCOUNT", "0"},
        {"DECLARE @n INT SELECT NUME FROM PR_CUOT SET @n = 5 SELECT @@ROWCOUNT", "1"},
        {"UPDATE PR_CUOT SET PAGO = PAGO WHERE NUME = 1 SELECT @@ROWCOUNT", "2"},
        {"DECLARE @r INT UPDATE PR_CUOT SET PAGO = PAGO SET @r = @@ROWCOUNT SELECT @r", "4"},
    });
}

// A duplicate key or a constraint ends only its statement: the batch goes on,
// @@ERROR holds the number, an open transaction stays open; the caller still
// hears of the error when the batch ends.
TEST_F(ServerRulesTest, StatementErrorsEndOnlyTheStatement) {
    Run("CREATE TABLE K (ID INT NOT NULL PRIMARY KEY, V INT NULL CHECK (V > 0))");
    Run("CREATE TABLE H (ID INT NOT NULL REFERENCES K (ID))");
    Run("CREATE TABLE LOGE (N INT NOT NULL)");
    Run("INSERT INTO K VALUES (1, 1)");
    struct Case {
        const char* failing;
        int native;
    } cases[] = {
        {"INSERT INTO K VALUES (1, 1)", 2627},
        {"INSERT INTO K VALUES (2, -1)", 547},
        {"INSERT INTO H VALUES (99)", 547},
        {"INSERT INTO K (V) VALUES (1)", 515},
        {"UPDATE K SET V = 1 / 0", 8134},
        {"UPDATE K SET V = 2147483647 + ID", 8115},
    };
    for (const auto& c : cases) {
        Run("DELETE FROM LOGE");
        std::string batch = std::string("BEGIN TRAN INSERT INTO LOGE VALUES (1) ") + c.failing +
                            " INSERT INTO LOGE VALUES (@@ERROR) INSERT INTO LOGE VALUES (@@TRANCOUNT) "
                            "INSERT INTO LOGE VALUES (@@ERROR)";
        try {
            db_->Execute(batch);
            ADD_FAILURE() << "no error: " << c.failing;
        } catch (const engine::DbError& e) {
            ASSERT_FALSE(e.Errors().empty());
            EXPECT_EQ(e.Errors()[0].native, c.native) << c.failing;
        }
        EXPECT_EQ(db_->TranCount(), 1) << c.failing;
        Run("COMMIT");
        auto r = Run("SELECT N FROM LOGE ORDER BY N");
        ASSERT_EQ(r.rowsets[0].rows.size(), 4u) << c.failing;
        std::string seen;
        for (auto& row : r.rowsets[0].rows) seen += row[0].ToString() + " ";
        EXPECT_EQ(seen, "0 1 1 " + std::to_string(c.native) + " ") << c.failing;
        EXPECT_EQ(ValueText("SELECT COUNT(*) FROM K"), "1") << c.failing;
    }
    // what the batch gave before and after the failure comes with the error
    try {
        db_->Execute("SELECT 1 INSERT INTO K VALUES (1, 1) SELECT @@ERROR");
        ADD_FAILURE() << "no error";
    } catch (const engine::DbError& e) {
        ASSERT_NE(e.Partial(), nullptr);
        ASSERT_EQ(e.Partial()->rowsets.size(), 2u);
        EXPECT_EQ(e.Partial()->rowsets[1].rows[0][0].ToLong(), 2627);
        ASSERT_EQ(e.RowsetsBefore().size(), e.Errors().size());
        EXPECT_EQ(e.RowsetsBefore()[0], 1u);
    }
    // an error of another kind still ends the batch
    EXPECT_EQ(NativeOf("INSERT INTO LOGE VALUES (CAST('x' AS INT)) INSERT INTO LOGE VALUES (7)"), 245);
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM LOGE WHERE N = 7"), "0");
}

// SET XACT_ABORT ON: a statement error rolls the transaction back and ends the batch.
TEST_F(ServerRulesTest, XactAbortRollsBackAndEndsTheBatch) {
    Run("CREATE TABLE K (ID INT NOT NULL PRIMARY KEY)");
    Run("INSERT INTO K VALUES (1)");
    EXPECT_EQ(NativeOf("SET XACT_ABORT ON BEGIN TRAN INSERT INTO K VALUES (2) INSERT INTO K VALUES (1) "
                       "INSERT INTO K VALUES (3)"),
              2627);
    EXPECT_EQ(db_->TranCount(), 0);
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM K"), "1");
    // the setting lasts for the session, and OFF restores the statement's own end
    EXPECT_EQ(NativeOf("BEGIN TRAN INSERT INTO K VALUES (4) INSERT INTO K VALUES (1)"), 2627);
    EXPECT_EQ(db_->TranCount(), 0);
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM K"), "1");
    EXPECT_EQ(NativeOf("SET XACT_ABORT OFF BEGIN TRAN INSERT INTO K VALUES (5) INSERT INTO K VALUES (1)"), 2627);
    EXPECT_EQ(db_->TranCount(), 1);
    Run("COMMIT");
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM K"), "2");
}

// DISTINCT rows are ordered by what they show only (145).
TEST_F(ServerRulesTest, DistinctOrderedByItsColumns) {
    Check({
        {"SELECT DISTINCT NUME FROM PR_CUOT ORDER BY NUME DESC", "2"},
        {"SELECT DISTINCT NUME AS N FROM PR_CUOT ORDER BY N DESC", "2"},
        {"SELECT DISTINCT P.NUME FROM PR_CUOT P ORDER BY NUME DESC", "2"},
        {"SELECT DISTINCT NUME, CUOT FROM PR_CUOT ORDER BY 2 DESC, 1 DESC", "2"},
        {"SELECT DISTINCT NUME * 2 FROM PR_CUOT ORDER BY NUME * 2 DESC", "4"},
        {"SELECT NUME FROM PR_CUOT ORDER BY CUOT DESC, NUME DESC", "2"},
    });
    CheckErrors({
        {"SELECT DISTINCT NUME FROM PR_CUOT ORDER BY CUOT", 145},
        {"SELECT DISTINCT NUME FROM PR_CUOT ORDER BY NUME, PLAN_", 145},
    });
}

// Names longer than 128 characters are refused; so are integers out of a
// small type's range (220) and texts out of an integer's (244, 248).
TEST_F(ServerRulesTest, LimitsOfNamesAndIntegers) {
    std::string longName(129, 'C');
    CheckErrors({
        {"SELECT CAST(300 AS TINYINT)", 220},
        {"SELECT CAST(-1 AS TINYINT)", 220},
        {"SELECT CAST(40000 AS SMALLINT)", 220},
        {"SELECT CAST('300' AS TINYINT)", 244},
        {"SELECT CAST('3000000000' AS INT)", 248},
    });
    EXPECT_EQ(NativeOf("CREATE TABLE " + longName + " (ID INT)"), 103);
    EXPECT_EQ(NativeOf("SELECT 1 AS [" + longName + "]"), 103);
    EXPECT_EQ(NativeOf("DECLARE @" + longName + " INT"), 103);
    EXPECT_EQ(NativeOf("CREATE TABLE " + longName.substr(1) + " (ID INT)"), 0);
    EXPECT_EQ(ValueText("SELECT CAST(255 AS TINYINT)"), "255");
}

// An IN list of hundreds of thousands of literals and a long run of sums are
// read in time linear in their length; a limit met is a numbered error.
TEST_F(ServerRulesTest, LongStatementsInLinearTime) {
    auto timed = [&](const std::string& sql, std::string& shown, int& native) {
        auto start = std::chrono::steady_clock::now();
        native = 0;
        try {
            shown = ValueText(sql);
        } catch (const engine::DbError& e) {
            native = e.Errors().empty() ? -1 : e.Errors()[0].native;
        }
        return std::chrono::steady_clock::now() - start;
    };
    std::string numbers, negatives, texts;
    for (int i = 0; i < 250000; ++i) {
        numbers += (i ? "," : "") + std::to_string(i * 2);
        negatives += (i ? ",-" : "-") + std::to_string(i);
        texts += std::string(i ? "," : "") + "'K" + std::to_string(i) + "'";
    }
    std::string shown;
    int native = 0;
    EXPECT_LT(timed("SELECT COUNT(*) FROM PR_CUOT WHERE CUOT IN (" + numbers + ")", shown, native),
              std::chrono::seconds(10));
    EXPECT_EQ(native, 0);
    EXPECT_EQ(shown, "2");  // the second instalments
    EXPECT_LT(timed("SELECT COUNT(*) FROM PR_CUOT WHERE -CUOT IN (" + negatives + ")", shown, native),
              std::chrono::seconds(10));
    EXPECT_EQ(shown, "4");
    EXPECT_LT(timed("SELECT COUNT(*) FROM PR_CUOT WHERE 'k' + CONVERT(VARCHAR(10), NUME) IN (" + texts + ")", shown, native),
              std::chrono::seconds(10));
    EXPECT_EQ(shown, "4");  // texts compare by the server's collation
    // a list of computed values too long for a plan, and a run of sums too deep: refused, at once
    std::string computed = "SELECT COUNT(*) FROM PR_CUOT WHERE CUOT IN (NUME";
    for (int i = 0; i < 20000; ++i) computed += ", NUME + " + std::to_string(i);
    EXPECT_LT(timed(computed + ")", shown, native), std::chrono::seconds(10));
    EXPECT_EQ(native, 8623);
    std::string sum = "SELECT 1";
    for (int i = 0; i < 500000; ++i) sum += "+1";
    EXPECT_LT(timed(sum, shown, native), std::chrono::seconds(10));
    EXPECT_EQ(native, 191);
    std::string markers = "SELECT COUNT(*) FROM PR_CUOT WHERE CUOT = 1";
    for (int i = 0; i < 40000; ++i) markers += " OR NUME = " + std::to_string(i + 10);
    EXPECT_LT(timed(markers, shown, native), std::chrono::seconds(10));
    EXPECT_NE(native, 0);
    EXPECT_NE(native, -1);
}

// A lock held by another connection is waited for as SET LOCK_TIMEOUT says:
// past it the statement fails with 1222 and the transaction stays.
TEST_F(ServerRulesTest, LockTimeoutEndsTheStatement) {
    Run("CREATE TABLE K (ID INT NOT NULL PRIMARY KEY)");
    auto other = Open();
    other->Execute("BEGIN TRAN INSERT INTO K VALUES (1)");
    Run("SET LOCK_TIMEOUT 200");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(NativeOf("INSERT INTO K VALUES (2)"), 1222);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    other->Execute("ROLLBACK");
    Run("INSERT INTO K VALUES (2)");
    EXPECT_EQ(ValueText("SELECT COUNT(*) FROM K"), "1");
}

}  // namespace
