// Money and decimals as the original server computes them, and the typing
// rules around them: each table holds the server's documented answers.
#include "engine_fixture.h"

#include <string>

using namespace enginetest;

namespace {

class MoneyTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Run("CREATE TABLE PR_CUOT (CODI INT NOT NULL PRIMARY KEY, MONTO MONEY NOT NULL, CAPI DECIMAL(18,2) NOT NULL, "
            "CUOT INT NOT NULL, TASA DECIMAL(5,2) NULL)");
        Run("INSERT INTO PR_CUOT VALUES (1, 1000, 1000, 12, NULL), (2, 0.10, 0.10, 3, 1.5), (3, 0.20, 0.20, 3, 2)");
    }

    struct ErrorCase {
        const char* sql;
        int native;
        const char* words;  // a part of the server's text
    };
    void CheckErrors(std::initializer_list<ErrorCase> cases) {
        for (const auto& c : cases) {
            engine::DbError e = ErrorOf(c.sql);
            ASSERT_FALSE(e.Errors().empty()) << c.sql;
            EXPECT_EQ(e.Errors()[0].native, c.native) << c.sql;
            EXPECT_NE(e.Errors()[0].text.find(c.words), std::string::npos) << c.sql << ": " << e.Errors()[0].text;
        }
    }
};

// A division is typed by its operands' declared types, never by the value a
// column happens to hold: a whole amount of money still divides as money.
TEST_F(MoneyTest, DivisionFollowsTheDeclaredTypes) {
    Check({
        {"SELECT MONTO / 12 FROM PR_CUOT WHERE CODI = 1", "83.3333"},
        {"SELECT MONTO / CUOT FROM PR_CUOT WHERE CODI = 1", "83.3333"},
        {"SELECT CAST(1 AS MONEY) / 3", "0.3333"},
        {"SELECT CAST(2 AS MONEY) / 3", "0.6666"},  // a quotient is cut, not rounded
        {"SELECT CAST(100 AS MONEY) / 339 * 10000", "2949"},
        {"DECLARE @m MONEY SET @m = 1000 SELECT @m / 12", "83.3333"},
        {"SELECT CONVERT(VARCHAR(40), CAPI / 12) FROM PR_CUOT WHERE CODI = 1", "83.3333333333333"},
        {"SELECT CONVERT(VARCHAR(40), CAPI / CUOT) FROM PR_CUOT WHERE CODI = 1", "83.3333333333333"},
        {"SELECT CONVERT(VARCHAR(40), 7 / 2.0)", "3.500000"},
        {"SELECT CONVERT(VARCHAR(40), 2.0 / 3)", "0.666666666666"},
        {"SELECT CONVERT(VARCHAR(40), CAST(1.67574 AS DECIMAL(38,10)) / CAST(10000 AS DECIMAL(38,10)))", "0.000167"},
        {"SELECT 7 / 2", "3"},
        {"SELECT CUOT / 5 FROM PR_CUOT WHERE CODI = 1", "2"},
        {"SELECT CAST(7 AS FLOAT) / 2", "3.5"},
        {"SELECT CAST(10.5 AS MONEY) % 3", "1.5"},
        {"SELECT CONVERT(VARCHAR(20), CAST(-7.25 AS DECIMAL(5,2)) % 2)", "-1.25"},
    });
    CheckErrors({{"SELECT MONTO / 0 FROM PR_CUOT", 8134, "Divide by zero"}});
}

// Sums of money and decimals are exact, so a balance compared with = holds.
TEST_F(MoneyTest, SumsAreExact) {
    Run("CREATE TABLE CA_MOVI (V DECIMAL(18,2) NOT NULL, M MONEY NOT NULL)");
    for (int i = 0; i < 10; ++i) Run("INSERT INTO CA_MOVI VALUES (0.10, 0.10)");
    Check({
        {"SELECT CASE WHEN SUM(CAPI) = 0.30 THEN 1 ELSE 0 END FROM PR_CUOT WHERE CODI > 1", "1"},
        {"SELECT COUNT(*) FROM PR_CUOT WHERE CAPI + 0.20 = 0.30", "1"},
        {"SELECT COUNT(*) FROM PR_CUOT WHERE MONTO + 0.20 = 0.30", "1"},
        {"SELECT CASE WHEN 0.10 + 0.20 = 0.30 THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN SUM(V) = 1 AND SUM(M) = 1 THEN 1 ELSE 0 END FROM CA_MOVI", "1"},
        {"SELECT CASE WHEN SUM(V) - 1.00 = 0 THEN 1 ELSE 0 END FROM CA_MOVI", "1"},
        {"SELECT CASE WHEN CAST(0.1 AS DECIMAL(18,2)) * 3 = 0.3 THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN 1.1 * 1.1 = 1.21 THEN 1 ELSE 0 END", "1"},
        {"SELECT CONVERT(VARCHAR(40), CAST(1.10 AS DECIMAL(5,2)) * CAST(1.10 AS DECIMAL(5,2)))", "1.2100"},
        {"SELECT CAST(1.5 AS MONEY) * CAST(1.5 AS MONEY)", "2.25"},
        {"SELECT AVG(MONTO) FROM PR_CUOT WHERE CODI > 1", "0.15"},
        {"SELECT CONVERT(VARCHAR(40), AVG(CAPI)) FROM PR_CUOT WHERE CODI > 1", "0.150000"},
        {"SELECT AVG(DISTINCT MONTO) FROM PR_CUOT", "333.4333"},
        {"SELECT CONVERT(VARCHAR(40), ROUND(CAST(2.675 AS DECIMAL(10,3)), 2))", "2.680"},
        {"SELECT CONVERT(VARCHAR(40), ROUND(CAST(2.675 AS DECIMAL(10,3)), 2, 1))", "2.670"},
        {"SELECT ROUND(CAST(-2.5 AS MONEY), 0)", "-3"},
        {"SELECT CONVERT(VARCHAR(40), ROUND(CAST(1234.5 AS DECIMAL(10,2)), -2))", "1200.00"},
        {"SELECT SUM(MONTO) FROM PR_CUOT WHERE CODI > 9", "Null"},
        {"SELECT CASE WHEN SUM(CASE WHEN CODI = 1 THEN 0 ELSE CAPI END) = 0.3 THEN 1 ELSE 0 END FROM PR_CUOT", "1"},
    });
    // a running total kept in a variable stays exact too
    Check({{"DECLARE @t DECIMAL(18,2) SET @t = 0 "
            "SELECT @t = @t + V FROM CA_MOVI "
            "SELECT CASE WHEN @t = 1 THEN 1 ELSE 0 END",
            "1"}});
}

// A value that does not fit its DECIMAL(p,s) is refused; a text that is no
// number is refused naming the type.
TEST_F(MoneyTest, PrecisionIsEnforced) {
    Run("CREATE TABLE GE_TASA (D DECIMAL(5,2) NULL)");
    CheckErrors({
        {"INSERT INTO GE_TASA VALUES (1234.5)", 8115, "Arithmetic overflow"},
        {"INSERT INTO GE_TASA VALUES (999.995)", 8115, "Arithmetic overflow"},
        {"INSERT INTO GE_TASA SELECT MONTO FROM PR_CUOT WHERE CODI = 1", 8115, "Arithmetic overflow"},
        {"SELECT CAST(1234.5 AS DECIMAL(5,2))", 8115, "to data type numeric"},
        {"DECLARE @d DECIMAL(5,2) SET @d = 1234.5", 8115, "to data type numeric"},
        {"SELECT CAST('12,50' AS DECIMAL(18,2))", 8114, "varchar to numeric"},
        {"DECLARE @d DECIMAL(18,2) SET @d = '12,50'", 8114, "varchar to numeric"},
        {"SELECT CAST('abc' AS MONEY)", 235, "money"},
        {"SELECT CAST(922337203685478 AS MONEY)", 8115, "money"},
    });
    Run("INSERT INTO GE_TASA VALUES (999.994)");
    Run("UPDATE GE_TASA SET D = D - 0.004");
    Check({
        {"SELECT CONVERT(VARCHAR(20), D) FROM GE_TASA", "999.99"},
        {"SELECT CAST('12.50' AS DECIMAL(18,2))", "12.5"},
        {"SELECT CAST('1,234.50' AS MONEY)", "1234.5"},
        {"SELECT CAST(' -3.456 ' AS DECIMAL(18,2))", "-3.46"},
    });
    CheckErrors({{"UPDATE GE_TASA SET D = 1000", 8115, "Arithmetic overflow"}});
}

// Text shows the declared scale; money style 1 groups the thousands.
TEST_F(MoneyTest, ScaleIsKeptInText) {
    Run("CREATE TABLE CA_SALD (V DECIMAL(18,2) NOT NULL)");
    Run("INSERT INTO CA_SALD VALUES (100.25), (50.25)");
    Check({
        {"SELECT CONVERT(VARCHAR(30), SUM(V)) FROM CA_SALD", "150.50"},
        {"SELECT CAST(SUM(V) AS VARCHAR(30)) FROM CA_SALD", "150.50"},
        {"SELECT CONVERT(VARCHAR(30), CAST(1234.5 AS MONEY))", "1234.50"},
        {"SELECT CONVERT(VARCHAR(30), CAST(1234.5 AS MONEY), 0)", "1234.50"},
        {"SELECT CONVERT(VARCHAR(30), CAST(1234.5 AS MONEY), 1)", "1,234.50"},
        {"SELECT CONVERT(VARCHAR(30), CAST(1234.5 AS MONEY), 2)", "1234.5000"},
        {"SELECT CONVERT(VARCHAR(30), CAST(1234.567 AS MONEY))", "1234.57"},
        {"SELECT CAST(CAST(5 AS DECIMAL(10,3)) AS VARCHAR(20))", "5.000"},
        {"SELECT 'Total: ' + CONVERT(VARCHAR(20), CAST(-1234567.891 AS MONEY), 1)", "Total: -1,234,567.89"},
        {"SELECT CONVERT(VARCHAR(30), MONTO) FROM PR_CUOT WHERE CODI = 1", "1000.00"},
    });
}

// A subquery used as a value gives one row or none: several are refused.
TEST_F(MoneyTest, ScalarSubqueryGivesOneRow) {
    CheckErrors({
        {"DECLARE @v INT SET @v = (SELECT CUOT FROM PR_CUOT WHERE CODI > 1)", 512, "more than 1 value"},
        {"SELECT (SELECT CUOT + 1 FROM PR_CUOT)", 512, "more than 1 value"},
        {"SELECT 1 WHERE 3 = (SELECT CUOT FROM PR_CUOT WHERE CODI > 1)", 512, "more than 1 value"},
    });
    Check({
        {"SELECT (SELECT CUOT FROM PR_CUOT WHERE CODI = 1)", "12"},
        {"SELECT (SELECT MAX(CUOT) FROM PR_CUOT)", "12"},
        {"SELECT (SELECT TOP 1 CUOT FROM PR_CUOT ORDER BY CUOT)", "3"},
        {"SELECT (SELECT CUOT FROM PR_CUOT WHERE CODI = 9)", "Null"},
        {"SELECT COUNT(*) FROM PR_CUOT p WHERE CUOT = (SELECT q.CUOT FROM PR_CUOT q WHERE q.CODI = p.CODI)", "3"},
        {"DECLARE @v INT SET @v = (SELECT CUOT AS C FROM PR_CUOT WHERE CODI = 1) SELECT @v", "12"},
    });
}

}  // namespace

namespace {

class TextAndRulesTest : public ServerTest {
protected:
    int NativeOf(const std::string& sql) {
        engine::DbError e = ErrorOf(sql);
        return e.Errors().empty() ? 0 : e.Errors()[0].native;
    }
    using Case = ValueCase;
};

// Fixed-width texts are filled with blanks; DATALENGTH counts the server's
// bytes; ISNULL answers in its first argument's type and length.
TEST_F(TextAndRulesTest, FixedWidthText) {
    Run("CREATE TABLE GE_FIJO (C CHAR(5) NULL, V VARCHAR(10) NULL, N NVARCHAR(10) NULL, D DECIMAL(10,2) NULL, "
        "E CHAR(3) NOT NULL DEFAULT 'A')");
    Run("INSERT INTO GE_FIJO (C, V, N, D) VALUES ('ab', 'ñandú', N'ñandú', NULL)");
    Run("INSERT INTO GE_FIJO (V) SELECT 'x'");
    const Case cases[] = {
        {"SELECT C + '|' FROM GE_FIJO WHERE V = 'ñandú'", "ab   |"},
        {"SELECT E + '|' FROM GE_FIJO WHERE V = 'ñandú'", "A  |"},
        {"SELECT LEN(C) FROM GE_FIJO WHERE V = 'ñandú'", "2"},
        {"SELECT DATALENGTH(C) FROM GE_FIJO WHERE V = 'ñandú'", "5"},
        {"SELECT DATALENGTH(V) FROM GE_FIJO WHERE V = 'ñandú'", "5"},
        {"SELECT DATALENGTH(N) FROM GE_FIJO WHERE V = 'ñandú'", "10"},
        {"SELECT DATALENGTH('ñandú')", "5"},
        {"SELECT DATALENGTH(N'ñandú')", "10"},
        {"SELECT DATALENGTH(CAST(5 AS INT))", "4"},
        {"SELECT DATALENGTH(CAST(5 AS MONEY))", "8"},
        {"SELECT COUNT(*) FROM GE_FIJO WHERE C = 'ab'", "1"},
        {"SELECT CAST('x' AS CHAR(3)) + '|'", "x  |"},
        {"DECLARE @c CHAR(4) SET @c = 'a' SELECT @c + '|'", "a   |"},
        {"DECLARE @v VARCHAR(3) SELECT ISNULL(@v, 'abcdef')", "abc"},
        {"SELECT ISNULL(CAST(NULL AS INT), 2.7)", "2"},
        {"SELECT CONVERT(VARCHAR(20), ISNULL(D, 1.235)) FROM GE_FIJO WHERE V = 'ñandú'", "1.24"},
        {"SELECT ISNULL(C, 'x') + '|' FROM GE_FIJO WHERE V = 'x'", "x    |"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueText(c.sql), c.expected) << c.sql;
}

// Texts told apart by UNION or DISTINCT compare as the server's collation
// does; a trailing blank of a LIKE pattern counts, one of the value does not.
TEST_F(TextAndRulesTest, CollationInSetsAndLike) {
    Run("CREATE TABLE GE_NOMB (N VARCHAR(10) NULL)");
    Run("INSERT INTO GE_NOMB VALUES ('Ana'), ('ana'), ('ANA  ')");
    const Case cases[] = {
        {"SELECT COUNT(*) FROM (SELECT 'abc' AS X UNION SELECT 'ABC ') T", "1"},
        {"SELECT COUNT(*) FROM (SELECT N + '' AS X FROM GE_NOMB UNION SELECT 'ANA') T", "1"},
        {"SELECT COUNT(*) FROM (SELECT DISTINCT N + '' AS X FROM GE_NOMB) T", "1"},
        {"SELECT COUNT(*) FROM (SELECT 'abc' AS X UNION ALL SELECT 'ABC') T", "2"},
        {"SELECT CASE WHEN 'abc' LIKE 'abc ' THEN 1 ELSE 0 END", "0"},
        {"SELECT CASE WHEN 'abc ' LIKE 'abc' THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN 'abc  ' LIKE 'abc ' THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN CAST('abc' AS CHAR(6)) LIKE 'abc ' THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN 'abc' LIKE 'ABC' THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN 'abcd' LIKE 'abc ' THEN 1 ELSE 0 END", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueText(c.sql), c.expected) << c.sql;
}

// Smaller rules, each a wrong answer before rather than an error.
TEST_F(TextAndRulesTest, GroupingKeysIdentityAndDates) {
    Run("CREATE TABLE PR_PAGO (CODI INT IDENTITY(1,1) NOT NULL PRIMARY KEY, CLIE INT NOT NULL, MONT MONEY NOT NULL, "
        "REFE VARCHAR(10) NULL UNIQUE, FECH DATE NULL)");
    Run("INSERT INTO PR_PAGO (CLIE, MONT, REFE) VALUES (1, 10, NULL), (1, 20, 'A'), (2, 5, 'B')");
    const struct {
        const char* sql;
        int native;
    } errors[] = {
        {"SELECT CLIE, MONT, SUM(MONT) FROM PR_PAGO GROUP BY CLIE", 8120},
        {"SELECT CLIE, COUNT(*) FROM PR_PAGO", 8120},
        {"INSERT INTO PR_PAGO (CLIE, MONT, REFE) VALUES (3, 1, NULL)", 2627},
        {"UPDATE PR_PAGO SET REFE = NULL WHERE REFE = 'A'", 2627},
        {"SELECT FECH + 1 FROM PR_PAGO", 206},
        {"SELECT CAST('02/30/2026' AS DATETIME)", 242},
        {"DECLARE @f DATETIME SET @f = '04/31/2026'", 242},
        {"SELECT CAST('02/30/2026' AS DATE)", 241},
    };
    for (const auto& c : errors) EXPECT_EQ(NativeOf(c.sql), c.native) << c.sql;
    const Case cases[] = {
        {"SELECT CLIE, SUM(MONT) FROM PR_PAGO GROUP BY CLIE ORDER BY CLIE", "1"},
        {"SELECT CLIE + 1 FROM PR_PAGO GROUP BY CLIE + 1 ORDER BY 1", "2"},
        {"SELECT COUNT(*) FROM PR_PAGO p WHERE MONT = (SELECT MAX(q.MONT) FROM PR_PAGO q WHERE q.CLIE = p.CLIE)", "2"},
        {"SELECT CONVERT(VARCHAR(30), CAST('12/31/2026 23:59:59.999' AS DATETIME), 121)", "2027-01-01 00:00:00.000"},
        {"SELECT CONVERT(VARCHAR(30), CAST('12/31/2026 10:00:00.002' AS DATETIME), 121)", "2026-12-31 10:00:00.003"},
        {"SELECT CONVERT(VARCHAR(30), CAST('12/31/2026 10:00:00.005' AS DATETIME), 121)", "2026-12-31 10:00:00.007"},
        {"SELECT CONVERT(VARCHAR(10), DATEADD(DAY, 1, CAST('12/31/2026' AS DATE)), 103)", "01/01/2027"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueText(c.sql), c.expected) << c.sql;

    // TRUNCATE TABLE starts the identity again from its seed
    Run("TRUNCATE TABLE PR_PAGO");
    Run("INSERT INTO PR_PAGO (CLIE, MONT, REFE) VALUES (9, 1, 'T1')");
    EXPECT_EQ(ValueText("SELECT CODI FROM PR_PAGO"), "1");

    // a number handed out inside a rolled-back transaction is never handed out again
    Run("BEGIN TRAN INSERT INTO PR_PAGO (CLIE, MONT, REFE) VALUES (9, 2, 'T2') ROLLBACK");
    Run("INSERT INTO PR_PAGO (CLIE, MONT, REFE) VALUES (9, 3, 'T3')");
    EXPECT_EQ(ValueText("SELECT CODI FROM PR_PAGO WHERE MONT = 3"), "3");
}

}  // namespace
