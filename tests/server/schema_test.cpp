// Building and upgrading databases from schema texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/engine.h"
#include "server/server.h"
#include "support/fixture.h"

namespace {

const char* kV1 =
    "-- database: main\n"
    "CREATE TABLE SCLI (CODI INT NOT NULL PRIMARY KEY, NOMB VARCHAR(30) NOT NULL);\n"
    "CREATE INDEX IX_SCLI_NOMB ON SCLI (NOMB)\n"
    "GO\n"
    "CREATE VIEW QSCLI AS SELECT CODI, NOMB FROM SCLI\n"
    "GO\n";

const char* kV2 =
    "-- a newer release: one more column, one more table, the view changed\n"
    "CREATE TABLE SCLI (\n"
    "  CODI INT NOT NULL PRIMARY KEY,\n"
    "  NOMB VARCHAR(30) NOT NULL, -- a comment, with a comma\n"
    "  ESTA CHAR(1) NOT NULL DEFAULT 'A',\n"
    "  NOTA VARCHAR(100) NULL,\n"
    "  CONSTRAINT CK_SCLI CHECK (CODI > 0)\n"
    ")\n"
    "GO\n"
    "CREATE INDEX IX_SCLI_NOMB ON SCLI (NOMB);\n"
    "CREATE TABLE SDIR ([CODI] INT NOT NULL, [LINEA] VARCHAR(60) NULL);\n"
    "CREATE VIEW QSCLI AS SELECT CODI, NOMB, ESTA FROM SCLI /* ; inside a comment */\n";

class SchemaTest : public ::testing::Test {
protected:
    fixture::TestServer srv{fixture::kNoSchema};
    std::vector<std::string> Apply(const char* text) {
        return server::UpgradeWith(srv.Server(), srv.Names().main, srv.Login(), srv.Password(), {text});
    }
};

TEST_F(SchemaTest, UpgradeAddsTablesColumnsAndViewsKeepingEveryRow) {
    auto first = Apply(kV1);
    EXPECT_NE(std::find(first.begin(), first.end(), "tabla SCLI creada"), first.end());
    srv.Exec("INSERT INTO SCLI VALUES (1, 'Ana')\nINSERT INTO SCLI VALUES (2, 'Luis')");

    auto second = Apply(kV2);
    for (const char* expected : {"columna SCLI.ESTA agregada", "columna SCLI.NOTA agregada", "tabla SDIR creada"})
        EXPECT_NE(std::find(second.begin(), second.end(), expected), second.end()) << expected;
    auto rows = srv.Rows("SELECT CODI, NOMB, ESTA FROM QSCLI ORDER BY CODI");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][1].ToString(), "Luis");
    EXPECT_EQ(rows[1][2].ToString(), "A");
    srv.Exec("INSERT INTO SDIR VALUES (1, 'Calle 1')");

    // Applying the same files again changes nothing.
    EXPECT_TRUE(Apply(kV2).empty());
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM SCLI").ToLong(), 2);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM SDIR").ToLong(), 1);
}

TEST_F(SchemaTest, FailedUpgradeLeavesTheDatabaseAsItWas) {
    Apply(kV1);
    srv.Exec("INSERT INTO SCLI VALUES (1, 'Ana')");
    struct Case {
        const char* text;
        const char* where;  // what the message names
    };
    const Case broken[] = {
        // a column that rows already there could not hold
        {"CREATE TABLE SNEW (A INT);\n"
         "CREATE TABLE SCLI (CODI INT NOT NULL PRIMARY KEY, NOMB VARCHAR(30) NOT NULL, OTRA VARCHAR(5) NOT NULL);\n",
         "columna SCLI.OTRA"},
        // a view over a column that does not exist
        {"CREATE TABLE SNEW (A INT);\n"
         "CREATE TABLE SCLI (CODI INT NOT NULL PRIMARY KEY, NOMB VARCHAR(30) NOT NULL, OTRA VARCHAR(5) NULL);\n"
         "CREATE VIEW QROTA AS SELECT NOEXISTE FROM SCLI\n",
         "vista QROTA"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.text);
        try {
            Apply(c.text);
            ADD_FAILURE() << "must fail";
        } catch (const vb::Error& e) {
            EXPECT_NE(e.Description().find(c.where), std::string::npos) << e.Description();
        }
        auto cols = srv.Rows("SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'SCLI'");
        EXPECT_EQ(cols.size(), 2u);
        EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME IN ('SNEW', 'QROTA')")
                      .ToLong(),
                  0);
        EXPECT_EQ(srv.Value("SELECT NOMB FROM QSCLI").ToString(), "Ana");
    }
}

TEST_F(SchemaTest, OnlyDeclarationsBelongInSchemaFiles) {
    for (const char* bad : {"INSERT INTO SCLI VALUES (1, 'x')", "DROP TABLE SCLI", "CREATE TABLE SX ()"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Apply(bad), vb::Error);
    }
}

TEST(SchemaRoles, FirstLineNamesTheDatabases) {
    using R = server::Role;
    struct Case {
        const char* text;
        std::vector<R> roles;
    };
    const Case cases[] = {
        {"CREATE TABLE A (X INT)", {R::Main}},
        {"-- database: report\nCREATE TABLE T (X INT)", {R::Report}},
        {"--Database: Main, Audit\n", {R::Main, R::Audit}},
        {"-- tablas generales\n-- database: report\n", {R::Main}},  // only the first line counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(server::SchemaRoles(c.text), c.roles);
    }
    EXPECT_THROW(server::SchemaRoles("-- database: otra"), vb::Error);
}

TEST(SplitBatches, GoLinesSeparateBatches) {
    struct Case {
        const char* script;
        std::vector<std::string> batches;
    };
    const Case cases[] = {
        {"SELECT 1\nGO\nSELECT 2\n", {"SELECT 1\n", "SELECT 2\n"}},
        {"SELECT 1\r\n  go  \r\nSELECT 2", {"SELECT 1\r\n", "SELECT 2\n"}},
        {"GO\n\nGO\n", {}},
        {"SELECT 'GO'\nSELECT 1 AS GOAL\n", {"SELECT 'GO'\nSELECT 1 AS GOAL\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(server::SplitBatches(c.script), c.batches);
    }
}

TEST(EmbeddedSchema, HoldsEveryFileOfTheSchemaFolder) {
    std::vector<std::string> onDisk;
    if (std::filesystem::exists(DORVAN_SCHEMA_DIR))
        for (auto& e : std::filesystem::directory_iterator(DORVAN_SCHEMA_DIR))
            if (e.path().extension() == ".sql") onDisk.push_back(e.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(server::SchemaFiles(), onDisk);
    for (auto& f : onDisk) EXPECT_FALSE(server::SchemaText(f).empty()) << f;
    try {
        server::SchemaText("NOEXISTE");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::FileNotFound);
    }
}

TEST(CreateServer, BuildsThreeDatabasesAndChecksAnExistingAdministrator) {
    fixture::TestServer srv{fixture::kNoSchema};
    for (auto& db : {srv.Names().main, srv.Names().report, srv.Names().audit})
        EXPECT_TRUE(engine::admin::DatabaseExists(srv.Server(), db)) << db;
    EXPECT_EQ(srv.Connect(srv.Names().audit).State(), ado::adStateOpen);

    server::CreateOptions o;
    o.server = srv.Server();
    o.adminLogin = srv.Login();
    o.adminPassword = "no es la clave";
    try {
        server::CreateServer(o);
        FAIL() << "a wrong administrator password must not rebuild anything";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::AdoLoginFailed);
    }
    o.adminPassword = srv.Password();
    o.files = {"NOEXISTE"};
    EXPECT_THROW(server::CreateServer(o), vb::Error);
    o.files.clear();
    o.applySchema = false;  // the shipped schema is dorvan-db create's test
    o.names.main = "OtraBase";
    auto actions = server::CreateServer(o);
    EXPECT_NE(std::find(actions.begin(), actions.end(), "base de datos OtraBase creada"), actions.end());
    EXPECT_TRUE(engine::admin::DatabaseExists(srv.Server(), "OtraBase"));
}

}  // namespace
