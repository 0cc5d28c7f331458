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

}  // namespace
