// T-SQL as the system writes it, answered against a fresh server folder.
#include <iterator>
#include <map>
#include <optional>

#include "engine_fixture.h"
#include "vb/date.h"
#include "vb/strings.h"

using namespace enginetest;

namespace {

std::string Show(const vb::Variant& v) {
    switch (v.Type()) {
        case vb::VarType::Null: return "NULL";
        case vb::VarType::Empty: return "EMPTY";
        case vb::VarType::Date: return vb::IsoText(v.ToDate());
        default: return v.ToString();
    }
}

class TsqlTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Run("SET DATEFORMAT mdy SET CONCAT_NULL_YIELDS_NULL OFF SET DATEFIRST 7");
        Run("CREATE TABLE GE_CIUD (CODICIUD INT NOT NULL PRIMARY KEY, NOMBCIUD VARCHAR(40) NOT NULL)");
        Run("CREATE TABLE GE_CLIE (CODICLIE INT IDENTITY(1,1) NOT NULL, NOMBCLIE VARCHAR(60) NOT NULL, "
            "CODICIUD INT NULL, FECHNACI DATETIME NULL, REFECLIE VARCHAR(20) NULL, SALDCLIE MONEY NOT NULL DEFAULT 0, "
            "ACTICLIE BIT NOT NULL DEFAULT 1, "
            "CONSTRAINT PK_GE_CLIE PRIMARY KEY (CODICLIE), "
            "CONSTRAINT FK_CLIE_CIUD FOREIGN KEY (CODICIUD) REFERENCES GE_CIUD (CODICIUD))");
        Run("INSERT INTO GE_CIUD VALUES (1, 'Santo Domingo'), (2, 'Santiago'), (3, 'La Romana')");
        Run("INSERT INTO GE_CLIE (NOMBCLIE, CODICIUD, FECHNACI, REFECLIE, SALDCLIE) VALUES "
            "('José Peña', 1, '05/06/1980', '05/06/2026', 1500.25), "
            "('María Núñez', 2, '12/31/1975 14:30:00', 'A-1', 0), "
            "('Pedro Ruiz  ', 1, NULL, NULL, 250.5)");
        Run("CREATE TABLE DorvRep.dbo.TPRESCU (NUMEMAQU INT NOT NULL, TEXTO VARCHAR(50) NULL)");
    }
};

struct Case {
    const char* sql;
    const char* expected;
};

TEST_F(TsqlTest, ScalarExpressions) {
    vb::SetClock(vb::Date(vb::DateSerial(2026, 5, 6).serial + 0.5));
    const Case cases[] = {
        // + is typed: text joins, numbers add, a numeric text adds to a number
        {"SELECT 'ab' + 'cd'", "abcd"},
        {"SELECT 1 + 2", "3"},
        {"SELECT '5' + 2", "7"},
        {"SELECT NOMBCLIE + '/' + REFECLIE FROM GE_CLIE WHERE CODICLIE = 2", "María Núñez/A-1"},
        {"SELECT 'x' + REFECLIE FROM GE_CLIE WHERE CODICLIE = 3", "x"},
        {"SELECT 7 / 2", "3"},
        {"SELECT 7.0 / 2", "3.5"},
        {"SELECT ISNULL(REFECLIE, 'sin') FROM GE_CLIE WHERE CODICLIE = 3", "sin"},
        {"SELECT CONVERT(VARCHAR(10), FECHNACI, 103) FROM GE_CLIE WHERE CODICLIE = 1", "06/05/1980"},
        {"SELECT CONVERT(VARCHAR(10), FECHNACI, 101) FROM GE_CLIE WHERE CODICLIE = 1", "05/06/1980"},
        {"SELECT CONVERT(VARCHAR(8), FECHNACI, 112) FROM GE_CLIE WHERE CODICLIE = 2", "19751231"},
        {"SELECT CONVERT(VARCHAR(8), FECHNACI, 108) FROM GE_CLIE WHERE CODICLIE = 2", "14:30:00"},
        {"SELECT CONVERT(DATETIME, '31/12/2025', 103)", "2025-12-31"},
        {"SELECT CAST('12' AS INT) + 1", "13"},
        {"SELECT CAST(SALDCLIE AS VARCHAR(20)) FROM GE_CLIE WHERE CODICLIE = 3", "250.50"},  // money shows two decimals
        {"SELECT LEN('abc   ')", "3"},
        {"SELECT LEN(NOMBCLIE) FROM GE_CLIE WHERE CODICLIE = 3", "10"},
        {"SELECT LEFT('Peña', 3) + RIGHT('Núñez', 2)", "Peñez"},
        {"SELECT SUBSTRING('República', 2, 4)", "epúb"},
        {"SELECT '[' + LTRIM('  a ') + ']' + RTRIM(' b  ') + ']'", "[a ] b]"},
        {"SELECT UPPER('peña') + LOWER('ÁRBOL')", "PEÑAárbol"},
        {"SELECT REPLACE('Santo Domingo', 'o', '0')", "Sant0 D0ming0"},
        {"SELECT ISNUMERIC('12.5') + ISNUMERIC('12a') + ISNUMERIC(' 7 ')", "2"},
        {"SELECT ABS(-4) + SIGN(-9)", "3"},
        {"SELECT ROUND(2.675, 2)", "2.68"},
        {"SELECT ROUND(-1.5, 0)", "-2"},
        {"SELECT YEAR(FECHNACI) * 10000 + MONTH(FECHNACI) * 100 + DAY(FECHNACI) FROM GE_CLIE WHERE CODICLIE = 1", "19800506"},
        {"SELECT DATEPART(dw, '05/10/2026')", "1"},
        {"SELECT DATEPART(hh, FECHNACI) FROM GE_CLIE WHERE CODICLIE = 2", "14"},
        {"SELECT DATEADD(dd, 30, '01/15/2026')", "2026-02-14"},
        {"SELECT DATEADD(month, 1, '01/31/2026')", "2026-02-28"},
        {"SELECT DATEDIFF(day, '12/31/2025', '01/02/2026')", "2"},
        {"SELECT DATEDIFF(month, FECHNACI, '06/01/1980') FROM GE_CLIE WHERE CODICLIE = 1", "1"},
        {"SELECT ISDATE('02/30/2026') + ISDATE('02/28/2026') * 10", "10"},
        {"SELECT CASE WHEN SALDCLIE > 1000 THEN 'alto' ELSE 'bajo' END FROM GE_CLIE WHERE CODICLIE = 1", "alto"},
        {"SELECT CASE CODICIUD WHEN 1 THEN 'SD' WHEN 2 THEN 'STI' END FROM GE_CLIE WHERE CODICLIE = 2", "STI"},
        {"SELECT [dbo].[ObtenerFecha]()", "2026-05-06 12:00:00"},
        {"SELECT GETDATE()", "2026-05-06 12:00:00"},
        {"SELECT DATEPART(ms, DATEADD(ms, 250, GETDATE()))", "250"},
        {"SELECT CASE WHEN DATEADD(ms, 250, GETDATE()) > GETDATE() THEN 'si' END", "si"},
        {"SELECT @@TRANCOUNT", "0"},
        {"SELECT @@SERVERNAME", "SRV"},
        {"SELECT CASE WHEN @@IDLE >= 0 THEN 'si' END", "si"},
        {"SELECT CASE WHEN @@VERSION LIKE '%SQLite%' THEN 'si' END", "si"},
        {"SELECT CASE WHEN LEN(HOST_NAME()) > 0 THEN 'si' END", "si"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE NOMBCLIE LIKE 'jos_ PE%'", "1"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE NOMBCLIE LIKE '[MP]%'", "2"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE NOMBCLIE = 'MARÍA NÚÑEZ   '", "1"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE NOMBCLIE = 'Pedro Ruiz'", "1"},
        // the collation: case and trailing blanks ignored, accents kept, Spanish letter order
        {"SELECT CASE WHEN 'PEÑA' = 'peña  ' THEN 'si' ELSE 'no' END", "si"},
        {"SELECT CASE WHEN 'Núñez' = 'NÚÑEZ' THEN 'si' ELSE 'no' END", "si"},
        {"SELECT CASE WHEN 'Núñez' = 'NUÑEZ' THEN 'si' ELSE 'no' END", "no"},
        {"SELECT CASE WHEN 'José' = 'Jose' THEN 'si' ELSE 'no' END", "no"},
        {"SELECT CASE WHEN 'ñu' > 'nz' AND 'ñ' < 'o' THEN 'si' ELSE 'no' END", "si"},
        {"SELECT CASE WHEN 'ábaco' < 'abeja' THEN 'si' ELSE 'no' END", "si"},
        {"SELECT CASE WHEN UPPER(NOMBCLIE) = 'maría núñez' THEN 'si' ELSE 'no' END FROM GE_CLIE WHERE CODICLIE = 2",
         "si"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE NOMBCLIE LIKE '%ÑEZ'", "1"},
        {"SELECT TOP 1 NOMBCLIE FROM GE_CLIE WHERE NOMBCLIE > 'jz' ORDER BY NOMBCLIE", "María Núñez"},
        {"SELECT CODICLIE FROM GE_CLIE WHERE FECHNACI = '05/06/1980'", "1"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE FECHNACI BETWEEN '01/01/1975' AND '12/31/1979 23:59:59'", "1"},
        {"SELECT CODICLIE FROM GE_CLIE WHERE REFECLIE = '05/06/2026'", "1"},
        {"SELECT REFECLIE FROM GE_CLIE WHERE CODICLIE = 1", "05/06/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            EXPECT_EQ(Show(Scalar(c.sql)), c.expected);
        } catch (const engine::DbError& e) {
            ADD_FAILURE() << e.Description();
        }
    }
    vb::SetClock(std::nullopt);
}

std::string Rows(const engine::RowSet& rs) {
    std::string out;
    for (size_t r = 0; r < rs.rows.size(); ++r) {
        if (r) out += ";";
        for (size_t c = 0; c < rs.rows[r].size(); ++c) out += (c ? "," : "") + Show(rs.rows[r][c]);
    }
    return out;
}

TEST_F(TsqlTest, Queries) {
    Run("INSERT INTO DorvRep.dbo.TPRESCU (NUMEMAQU, TEXTO) VALUES (7, 'uno')");
    const Case cases[] = {
        {"SELECT TOP   2 CODICLIE FROM GE_CLIE ORDER BY CODICLIE DESC", "3;2"},
        {"SELECT TOP (1) NOMBCLIE FROM dbo.[GE_CLIE] ORDER BY SALDCLIE", "María Núñez"},
        {"SELECT DISTINCT CODICIUD FROM GE_CLIE ORDER BY CODICIUD", "1;2"},
        {"SELECT c.CODICLIE, d.NOMBCIUD FROM GE_CLIE c INNER JOIN GE_CIUD d ON d.CODICIUD = c.CODICIUD "
         "WHERE c.CODICLIE < 3 ORDER BY 1", "1,Santo Domingo;2,Santiago"},
        {"SELECT d.NOMBCIUD, COUNT(c.CODICLIE) FROM GE_CIUD d LEFT JOIN GE_CLIE c ON c.CODICIUD = d.CODICIUD "
         "GROUP BY d.NOMBCIUD HAVING COUNT(c.CODICLIE) < 2 ORDER BY d.NOMBCIUD", "La Romana,0;Santiago,1"},
        {"SELECT d.CODICIUD FROM GE_CLIE c RIGHT JOIN GE_CIUD d ON d.CODICIUD = c.CODICIUD WHERE c.CODICLIE IS NULL",
         "3"},
        {"SELECT c.CODICLIE FROM GE_CLIE c, GE_CIUD d WHERE d.CODICIUD = c.CODICIUD AND d.NOMBCIUD = 'santiago'", "2"},
        {"SELECT x.TOTAL FROM (SELECT SUM(SALDCLIE) AS TOTAL FROM GE_CLIE) x", "1750.75"},
        {"SELECT CODICLIE FROM GE_CLIE WHERE CODICIUD IN (SELECT CODICIUD FROM GE_CIUD WHERE NOMBCIUD LIKE 'San%') "
         "ORDER BY CODICLIE", "1;2;3"},
        {"SELECT CODICLIE FROM GE_CLIE WHERE CODICLIE NOT IN (1, 3)", "2"},
        {"SELECT NOMBCIUD FROM GE_CIUD WHERE CODICIUD = 1 UNION SELECT NOMBCLIE FROM GE_CLIE WHERE CODICLIE = 2 "
         "ORDER BY 1", "María Núñez;Santo Domingo"},
        {"SELECT Nombre = NOMBCLIE, Saldo = SALDCLIE FROM GE_CLIE WHERE CODICLIE = 1", "José Peña,1500.25"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE EXISTS (SELECT 1 FROM GE_CIUD WHERE GE_CIUD.CODICIUD = GE_CLIE.CODICIUD "
         "AND NOMBCIUD = 'Santiago')", "1"},
        {"SELECT TEXTO FROM DorvRep.dbo.TPRESCU WHERE NUMEMAQU = 7", "uno"},
        {"SELECT TOP 1 COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'ge_clie' AND COLUMN_NAME = 'fechnaci'",
         "FECHNACI"},
        {"SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME IN ('GE_CLIE', 'GE_CIUD')", "2"},
        {"SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'GE_CLIE' AND COLUMN_NAME = 'NOEXISTE'", "0"},
        {"SELECT ACTICLIE, SALDCLIE FROM GE_CLIE WHERE CODICLIE = 2", "True,0"},
        {"SELECT COUNT(*) FROM GE_CLIE c CROSS APPLY GE_CIUD d", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            auto r = Run(c.sql);
            ASSERT_FALSE(r.rowsets.empty());
            EXPECT_EQ(Rows(r.rowsets.back()), c.expected);
        } catch (const engine::DbError& e) {
            ADD_FAILURE() << e.Description();
        }
    }
}

TEST_F(TsqlTest, TextsThatDifferOnlyInValuesShareATranslationButNotTheirAnswers) {
    // literals are lifted out of the cached translation; each text still answers for itself
    const Case cases[] = {
        {"SELECT CODICLIE FROM GE_CLIE WHERE NOMBCLIE = 'José Peña'", "1"},
        {"SELECT CODICLIE FROM GE_CLIE WHERE NOMBCLIE = 'María Núñez'", "2"},
        {"SELECT TOP 1 CODICLIE FROM GE_CLIE ORDER BY 1 DESC", "3"},
        {"SELECT TOP 2 CODICLIE FROM GE_CLIE ORDER BY 1 DESC", "3;2"},
        {"SELECT TOP 2 CODICLIE, NOMBCLIE FROM GE_CLIE ORDER BY 2", "1;2"},
        {"SELECT 'Saldo' = SALDCLIE FROM GE_CLIE WHERE CODICLIE = 3", "250.5"},
        {"SELECT 'Otro' = SALDCLIE FROM GE_CLIE WHERE CODICLIE = 1", "1500.25"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE FECHNACI < '01/01/1979'", "1"},
        {"SELECT COUNT(*) FROM GE_CLIE WHERE FECHNACI < '01/01/1981'", "2"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.sql);
            auto r = Run(c.sql);
            ASSERT_FALSE(r.rowsets.empty());
            std::string first;
            for (size_t i = 0; i < r.rowsets[0].rows.size(); ++i)
                first += (i ? ";" : "") + Show(r.rowsets[0].rows[i][0]);
            EXPECT_EQ(first, c.expected);
        }
    }
    auto r = Run("SELECT 'Saldo' = SALDCLIE FROM GE_CLIE WHERE CODICLIE = 3");
    EXPECT_EQ(r.rowsets[0].columns[0].name, "Saldo");
    r = Run("SELECT 'Otro' = SALDCLIE FROM GE_CLIE WHERE CODICLIE = 3");
    EXPECT_EQ(r.rowsets[0].columns[0].name, "Otro");

    Run("SELECT CODICLIE, NOMBCLIE INTO #COPIA FROM GE_CLIE WHERE SALDCLIE > 100");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM #COPIA").ToLong(), 2);
}

TEST_F(TsqlTest, CachedTextsKeepTheirLexicalEdges) {
    // texts that a careless cache key would merge: comments, brackets, quotes, number forms
    const Case cases[] = {
        {"SELECT 1 /* uno /* anidado */ */ + 2", "3"},
        {"SELECT 1 -- resto\n + 5", "6"},
        {"SELECT 10-2", "8"},
        {"SELECT 10 - -2", "12"},
        {"SELECT 1.5 * 2", "3"},
        {"SELECT 15 * 2", "30"},
        {"SELECT 1e2 + 0", "100"},
        {"SELECT 'it''s' + 'x'", "it'sx"},
        {"SELECT N'ñ' + 'x'", "ñx"},
        {"SELECT [a]]b] FROM (SELECT 7 AS [a]]b]) t", "7"},
        {"SELECT \"c d\" FROM (SELECT 9 AS [c d]) t", "9"},
        {"SELECT 0x41 + 0x42", "AB"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.sql);
            auto v = Scalar(c.sql);
            EXPECT_EQ(v.Type() == vb::VarType::ByteArray ? v.StringRef() : Show(v), c.expected);
        }
    }
    // text the tokenizer refuses still fails with its own error, cached or not
    struct Bad {
        const char* sql;
        int native;
    } bad[] = {{"SELECT 'abierta", 105}, {"SELECT 1 /* sin fin", 113}, {"SELECT [abierta", 105}, {"SELECT 1 ` 2", 102}};
    for (int round = 0; round < 2; ++round)
        for (auto& b : bad) {
            SCOPED_TRACE(b.sql);
            EXPECT_EQ(ErrorOf(b.sql).Errors().at(0).native, b.native);
        }
}

TEST_F(TsqlTest, ATextLikeAnEarlierOneIsReadAsItsOwn) {
    auto answer = [&](const std::string& sql) {
        try {
            auto v = Scalar(sql);
            return v.Type() == vb::VarType::ByteArray ? "0x" + v.StringRef() : Show(v);
        } catch (const engine::DbError& e) {
            return "error " + std::to_string(e.Errors().at(0).native);
        }
    };
    // what a session that never saw a text of the same layout answers
    auto cold = [&](const std::string& sql) {
        auto fresh = Open();
        std::swap(db_, fresh);
        std::string a = answer(sql);
        std::swap(db_, fresh);
        return a;
    };
    // each text right after one of the same layout, then after an unrelated one: the same answer
    struct Pair {
        const char* before;
        const char* text;
    } pairs[] = {
        {"SELECT 214748364 + 1", "SELECT 2147483647 + 1"},           // a number of another type
        {"SELECT CAST(2.5 AS VARCHAR(9))", "SELECT CAST(2.50 AS VARCHAR(9))"},  // another scale
        {"SELECT DATALENGTH('ab')", "SELECT DATALENGTH(N'ab')"},
        {"SELECT 1 + 1", "SELECT '1' + '1'"},                        // text where a number stood
        {"SELECT 'a' + 'b'", "SELECT 'a'' + ''b' + 'c'"},            // a quote doubled inside
        {"SELECT N'ñ' + 'b'", "SELECT 'ñ' + 'b'"},                   // no longer unicode
        {"SELECT 10x", "SELECT 0x"},                                 // a binary constant, not a number
        {"SELECT 1 + 2", "SELECT 1 - 2"},                            // the text between differs
        {"SELECT 1 + 2", "SELECT 1 + 2 + 3"},                        // longer
        {"SELECT TOP 1 NOMBCLIE FROM GE_CLIE ORDER BY 1", "SELECT TOP 1 NOMBCLIE FROM GE_CLIE ORDER BY 1 DESC"},
        {"SELECT TOP 1 CODICLIE, NOMBCLIE FROM GE_CLIE ORDER BY 1 DESC",
         "SELECT TOP 1 CODICLIE, NOMBCLIE FROM GE_CLIE ORDER BY 2 DESC"},  // a literal the tree keeps
    };
    for (auto& p : pairs) {
        SCOPED_TRACE(p.text);
        std::string expected = cold(p.text);
        answer(p.before);
        EXPECT_EQ(answer(p.text), expected);
        answer("SELECT LEN('otra forma')");
        EXPECT_EQ(answer(p.text), expected);
        EXPECT_EQ(answer(p.text), expected);
    }
    // Amounts written as the system writes them change type from row to row
    // (150, 150.5, 1500.25), and several statements take turns: each text of
    // one layout, in any order, more layouts than the session keeps, reads
    // as it does cold.
    const char* layouts[] = {
        "SELECT CAST(%s * 3 AS VARCHAR(40))",  "SELECT CAST(%s AS INT) + 1", "SELECT CAST(%s / 7 AS VARCHAR(40))",
        "SELECT %s + 2147483647",              "SELECT CAST(%s AS MONEY) * 2", "SELECT SQL_VARIANT_PROPERTY(%s, 'BaseType')",
        "SELECT CAST(%s AS DECIMAL(5,1))",    "SELECT ROUND(%s, 1)",        "SELECT CAST(%s % 2 AS VARCHAR(40))",
        "SELECT ABS(-%s)",
    };
    const char* amounts[] = {"150", "150.5", "1500.25", "2147483647", "2147483648", "0.001", "99999.9", "7", ".5"};
    std::map<std::string, std::string> expected;
    auto text = [](const char* layout, const char* amount) {
        std::string t = layout;
        return t.replace(t.find("%s"), 2, amount);
    };
    for (const char* l : layouts)
        for (const char* a : amounts) expected[text(l, a)] = cold(text(l, a));
    for (int round = 0; round < 3; ++round)
        for (size_t k = 0; k < std::size(amounts); ++k)
            for (size_t m = 0; m < std::size(layouts); ++m) {
                // another order of amounts each round, so that each text follows others of its layout
                const std::string t = text(layouts[m], amounts[(k * (round + 2) + m) % std::size(amounts)]);
                EXPECT_EQ(answer(t), expected[t]) << t;
            }
}

TEST_F(TsqlTest, ManyTextsOfOneLayoutThenAnother) {
    // texts that differ only in a literal the tree keeps (a type's size) pile up
    // under one key until the cache lets them go; whatever comes next is read as
    // itself, not as a translation of a tree that was let go
    for (int k = 1; k <= 60; ++k)
        EXPECT_EQ(Scalar("SELECT CAST(NOMBCLIE AS VARCHAR(" + std::to_string(k) + ")) FROM GE_CLIE WHERE CODICLIE = 1")
                      .ToString(),
                  vb::Left("José Peña", k))
            << k;
    EXPECT_EQ(Scalar("SELECT CAST(NOMBCLIE AS CHAR(3)) FROM GE_CLIE WHERE CODICLIE = 2").ToString(), "Mar");
    EXPECT_EQ(Scalar("SELECT CAST(NOMBCLIE AS VARCHAR(4)) FROM GE_CLIE WHERE CODICLIE = 3").ToString(), "Pedr");
    EXPECT_EQ(Scalar("SELECT LEFT(NOMBCLIE, 2) FROM GE_CLIE WHERE CODICLIE = 2").ToString(), "Ma");
}

TEST_F(TsqlTest, TextLiteralsStoredInShorterColumns) {
    Run("CREATE TABLE GE_CORT (CODI INT NOT NULL PRIMARY KEY, CINC VARCHAR(5) NULL, FIJO CHAR(4) NULL, "
        "UNIC NVARCHAR(3) NULL)");
    struct Row {
        const char* sql;
        int native;            // 0: written
    } rows[] = {
        {"INSERT INTO GE_CORT (CODI, CINC) VALUES (1, 'Peña')", 0},
        {"INSERT INTO GE_CORT (CODI, CINC) VALUES (2, 'Núñez')", 0},  // more bytes than characters
        {"INSERT INTO GE_CORT (CODI, CINC) VALUES (3, 'abc      ')", 0},  // blanks beyond the size dropped
        {"INSERT INTO GE_CORT (CODI, CINC) VALUES (4, 'abcdef')", 8152},
        {"INSERT INTO GE_CORT (CODI, FIJO) VALUES (5, 'ab')", 0},
        {"INSERT INTO GE_CORT (CODI, FIJO) VALUES (6, 'abcde')", 8152},
        {"INSERT INTO GE_CORT (CODI, UNIC) VALUES (7, N'ñáé ')", 0},
        {"UPDATE GE_CORT SET CINC = 'x12345' WHERE CODI = 1", 8152},
        {"UPDATE GE_CORT SET CINC = 'xy   z' WHERE CODI = 1", 8152},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.sql);
        if (r.native) {
            EXPECT_EQ(ErrorOf(r.sql).Errors().at(0).native, r.native);
            continue;
        }
        Run(r.sql);
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GE_CORT").ToLong(), 5);  // what failed wrote nothing
    EXPECT_EQ(Scalar("SELECT CINC FROM GE_CORT WHERE CODI = 1").ToString(), "Peña");
    struct Stored {
        int codi;
        const char* column;
        const char* expected;
    } stored[] = {{2, "CINC", "[Núñez]"}, {3, "CINC", "[abc  ]"}, {5, "FIJO", "[ab  ]"}, {7, "UNIC", "[ñáé]"}};
    for (auto& w : stored)
        EXPECT_EQ(Scalar(std::string("SELECT '[' + ") + w.column + " + ']' FROM GE_CORT WHERE CODI = " +
                         std::to_string(w.codi))
                      .ToString(),
                  w.expected);
}

TEST_F(TsqlTest, RepeatedSelectDescribesColumnsAddedByAnotherConnection) {
    Run("CREATE TABLE GE_NOTA (ID INT PRIMARY KEY, TEXTO VARCHAR(20))");
    Run("INSERT INTO GE_NOTA VALUES (1, 'uno')");
    const std::string sql = "SELECT * FROM GE_NOTA WHERE ID = 1";
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Run(sql).rowsets.at(0).columns.size(), 2u);
    auto other = Open();
    other->Execute("ALTER TABLE GE_NOTA ADD FECHA DATETIME NULL");
    other->Execute("UPDATE GE_NOTA SET FECHA = '05/06/2026' WHERE ID = 1");
    auto r = Run(sql);
    ASSERT_EQ(r.rowsets.at(0).columns.size(), 3u);
    EXPECT_EQ(r.rowsets[0].columns[2].name, "FECHA");
    EXPECT_EQ(r.rowsets[0].columns[2].type, engine::DataType::DBTimeStamp);
    EXPECT_EQ(r.rowsets[0].rows.at(0)[2].ToDate(), vb::DateSerial(2026, 5, 6));
    EXPECT_TRUE(r.rowsets[0].columns[0].isKey);
    // a column typed only by its values is typed again on every run
    const std::string mixed = "SELECT CASE WHEN ID = 1 THEN NULL END AS X FROM GE_NOTA WHERE ID = ?";
    engine::Parameter p;
    p.value = vb::Variant(int32_t{1});
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Run(mixed, {p}).rowsets.at(0).rows.at(0)[0].IsNull());
}

TEST_F(TsqlTest, SessionFunctions) {
    Run("SET CONTEXT_INFO 0x0102FF");
    auto v = Scalar("SELECT CONTEXT_INFO()");
    ASSERT_EQ(v.Type(), vb::VarType::ByteArray);
    ASSERT_EQ(v.StringRef().size(), 128u);
    EXPECT_EQ(v.StringRef().substr(0, 3), std::string("\x01\x02\xFF", 3));
    EXPECT_EQ(Scalar("SELECT @@SPID").ToLong(), db_->Spid());
    // the session tag as the system sets it
    Run("DECLARE @INFORMACION VARBINARY(128);\r\nSET @INFORMACION = CAST(LEFT('KOVE;jperez;12;Dorvan', 128) AS "
        "VARBINARY(128));\r\nSET CONTEXT_INFO @INFORMACION;\r\n");
    v = Scalar("SELECT CONTEXT_INFO()");
    EXPECT_EQ(v.StringRef().substr(0, 21), "KOVE;jperez;12;Dorvan");
    // a work number built from the session number and the server clock
    vb::Variant work = Scalar(
        "select cast(@@SPID as varchar(10))+cast(datepart(hour,[dbo].[ObtenerFecha]()) as varchar(10))+"
        "cast(datepart(minute,[dbo].[ObtenerFecha]()) as varchar(10))+ cast(datepart(second,[dbo].[ObtenerFecha]()) "
        "as varchar(10))+cast(datepart(ms,[dbo].[ObtenerFecha]()) as varchar(10)) AS MILISECOND");
    EXPECT_EQ(work.Type(), vb::VarType::String);
    EXPECT_EQ(work.ToString().substr(0, std::to_string(db_->Spid()).size()), std::to_string(db_->Spid()));
    // the first day of the week is the session's
    EXPECT_EQ(Scalar("SELECT DATEPART(dw, '05/10/2026')").ToLong(), 1);  // a Sunday
    Run("SET DATEFIRST 1");
    EXPECT_EQ(Scalar("SELECT DATEPART(dw, '05/10/2026')").ToLong(), 7);
    EXPECT_EQ(Scalar("SELECT @@DATEFIRST").ToLong(), 1);
    EXPECT_EQ(ErrorOf("SET DATEFIRST 9").Errors()[0].native, 2740);
    EXPECT_EQ(ErrorOf("SET DATEFORMAT xyz").Errors()[0].native, 2741);
    EXPECT_EQ(ErrorOf("SET FORCEPLAN ON").Errors()[0].native, 156);
    // another session has its own context
    auto other = Open();
    EXPECT_TRUE(other->Execute("SELECT CONTEXT_INFO()").rowsets[0].rows[0][0].IsNull());
}

}  // namespace
