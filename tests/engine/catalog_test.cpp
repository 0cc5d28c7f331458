// Schemas inside a database, and the logins, users and roles the server's
// catalog views show.
#include "engine_fixture.h"

using namespace enginetest;

namespace {

std::vector<std::string> Column(const engine::BatchResult& r, size_t col = 0) {
    std::vector<std::string> out;
    if (r.rowsets.empty()) return out;
    for (auto& row : r.rowsets.back().rows) out.push_back(row[col].IsNull() ? "NULL" : row[col].ToString());
    return out;
}

class CatalogTest : public ServerTest {};

TEST_F(CatalogTest, SchemaTablesAreKeptApartFromDboTables) {
    Run("CREATE TABLE TABLA (ID INT PRIMARY KEY, ORIGEN VARCHAR(10))");
    Run("INSERT INTO TABLA VALUES (1, 'dbo')");
    Run("IF NOT EXISTS (SELECT * FROM sys.schemas WHERE name = 'Auditorias') EXEC('CREATE SCHEMA Auditorias')");
    // run twice: the second time the schema exists and nothing happens
    Run("IF NOT EXISTS (SELECT * FROM sys.schemas WHERE name = 'Auditorias') EXEC('CREATE SCHEMA Auditorias')");
    Run("CREATE TABLE [Auditorias].[TABLA] (ID INT PRIMARY KEY, ORIGEN VARCHAR(10), FECHA DATETIME)");
    Run("INSERT INTO Auditorias.TABLA (ID, ORIGEN, FECHA) VALUES (1, 'aud', '05/06/2026'), (2, 'aud', NULL)");

    struct Case {
        const char* sql;
        const char* want;
    } cases[] = {
        {"SELECT COUNT(*) FROM TABLA", "1"},
        {"SELECT COUNT(*) FROM dbo.TABLA", "1"},
        {"SELECT COUNT(*) FROM Auditorias.TABLA", "2"},
        {"SELECT COUNT(*) FROM [Auditorias].[TABLA]", "2"},
        {"SELECT COUNT(*) FROM Dorvan.Auditorias.TABLA", "2"},
        {"SELECT COUNT(*) FROM auditorias.tabla WHERE ORIGEN = 'AUD'", "2"},
        // the table's own name qualifies its columns, as does an alias
        {"SELECT TABLA.ORIGEN FROM Auditorias.TABLA WHERE TABLA.ID = 1", "aud"},
        {"SELECT a.ORIGEN FROM Auditorias.TABLA a JOIN dbo.TABLA d ON d.ID = a.ID", "aud"},
        {"SELECT YEAR(FECHA) FROM Auditorias.TABLA WHERE ID = 1", "2026"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Scalar(c.sql).ToString(), c.want);
    }

    Run("UPDATE Auditorias.TABLA SET ORIGEN = 'cambio' WHERE ID = 2");
    Run("DELETE FROM Auditorias.TABLA WHERE ID = 1");
    EXPECT_EQ(Column(Run("SELECT ORIGEN FROM Auditorias.TABLA")), std::vector<std::string>{"cambio"});
    EXPECT_EQ(Scalar("SELECT ORIGEN FROM TABLA").ToString(), "dbo");

    // the report database reaches the schema's table by its three-part name
    auto rep = Open("DorvRep");
    auto r = rep->Execute("SELECT ORIGEN FROM Dorvan.Auditorias.TABLA");
    EXPECT_EQ(Column(r), std::vector<std::string>{"cambio"});

    auto cols = db_->DescribeTable("Auditorias.TABLA");
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_TRUE(cols[0].isKey);
    EXPECT_EQ(cols[2].type, engine::DataType::DBTimeStamp);

    EXPECT_EQ(Column(Run("SELECT TABLE_SCHEMA + '.' + TABLE_NAME FROM INFORMATION_SCHEMA.TABLES ORDER BY 1")),
              (std::vector<std::string>{"Auditorias.TABLA", "dbo.TABLA"}));
    EXPECT_EQ(Column(Run("SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = 'auditorias' "
                         "AND TABLE_NAME = 'tabla' ORDER BY ORDINAL_POSITION")),
              (std::vector<std::string>{"ID", "ORIGEN", "FECHA"}));

    Run("SELECT ID, ORIGEN INTO Auditorias.COPIA FROM TABLA");
    EXPECT_EQ(Scalar("SELECT ORIGEN FROM Auditorias.COPIA").ToString(), "dbo");
    Run("DROP TABLE Auditorias.TABLA");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TABLA").ToLong(), 1);

    // identity columns count per table, whatever its schema
    Run("CREATE TABLE Auditorias.LOG (ID INT IDENTITY(1,1) PRIMARY KEY, TEXTO VARCHAR(10))");
    Run("CREATE TABLE LOG (ID INT IDENTITY(100,1) PRIMARY KEY, TEXTO VARCHAR(10))");
    Run("INSERT INTO Auditorias.LOG (TEXTO) VALUES ('a') INSERT INTO Auditorias.LOG (TEXTO) VALUES ('b')");
    EXPECT_EQ(Scalar("SELECT @@IDENTITY").ToLong(), 2);
    Run("INSERT INTO LOG (TEXTO) VALUES ('c')");
    EXPECT_EQ(Scalar("SELECT @@IDENTITY").ToLong(), 100);
    EXPECT_TRUE(db_->DescribeTable("[Auditorias].[LOG]").at(0).isIdentity);
}

TEST_F(CatalogTest, SchemaErrors) {
    Run("CREATE SCHEMA temprep");
    Run("CREATE TABLE temprep.T (X INT)");
    struct Case {
        const char* sql;
        int native;
        const char* text;  // part of the server's message
    } cases[] = {
        {"CREATE SCHEMA temprep", 2714, "'temprep'"},
        {"CREATE SCHEMA dbo", 2714, "'dbo'"},
        {"CREATE TABLE noexiste.T (X INT)", 2760, "\"noexiste\""},
        {"SELECT 1 AS X INTO noexiste.T", 2760, "\"noexiste\""},
        {"SELECT * FROM noexiste.T", 208, "'noexiste.T'"},
        {"SELECT * FROM temprep.OTRA", 208, "'temprep.OTRA'"},
        {"DROP SCHEMA temprep", 3729, "object 'T'"},
        {"DROP SCHEMA noexiste", 3701, "'noexiste'"},
        {"EXEC('SELECT * FROM')", 102, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto e = ErrorOf(c.sql);
        ASSERT_FALSE(e.Errors().empty());
        EXPECT_EQ(e.Errors()[0].native, c.native);
        EXPECT_NE(e.Errors()[0].text.find(c.text), std::string::npos) << e.Errors()[0].text;
    }
    Run("DROP TABLE temprep.T");
    Run("DROP SCHEMA temprep");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sys.schemas WHERE name = 'temprep'").ToLong(), 0);
    // a schema made inside a transaction that rolls back is gone with it
    Run("BEGIN TRAN CREATE SCHEMA efimero ROLLBACK");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sys.schemas WHERE name = 'efimero'").ToLong(), 0);
}

TEST_F(CatalogTest, LoginsUsersAndRolesAsTheUnifiedLayoutPreparesThem) {
    // the statements the unified report layout sends, in its order
    const char* steps[] = {
        "IF NOT EXISTS (SELECT 1 FROM sys.schemas WHERE name = 'temprep') EXEC('CREATE SCHEMA [temprep]')",
        "IF EXISTS (SELECT 1 FROM sys.database_principals WHERE name = 'reptemp') DROP USER [reptemp]",
        "IF EXISTS (SELECT 1 FROM sys.sql_logins WHERE name = 'reptemp') DROP LOGIN [reptemp]",
        "IF NOT EXISTS (SELECT 1 FROM sys.sql_logins WHERE name = 'reptemp') CREATE LOGIN [reptemp] WITH PASSWORD = "
        "'Cl@ve''1', DEFAULT_DATABASE = [Dorvan], CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF",
        "IF NOT EXISTS (SELECT 1 FROM sys.database_principals WHERE name = 'reptemp') CREATE USER [reptemp] FOR LOGIN "
        "[reptemp] WITH DEFAULT_SCHEMA = [temprep]",
        "ALTER ROLE db_datareader ADD MEMBER [reptemp]; ALTER ROLE db_datawriter ADD MEMBER [reptemp]; "
        "ALTER ROLE db_ddladmin ADD MEMBER [reptemp]; ",
    };
    for (int round = 0; round < 2; ++round)
        for (auto* sql : steps) {
            SCOPED_TRACE(sql);
            Run(sql);
        }
    EXPECT_TRUE(engine::admin::CheckLogin("SRV", "reptemp", "Cl@ve'1"));
    EXPECT_NO_THROW(Open("Dorvan", "reptemp", "Cl@ve'1"));

    EXPECT_EQ(Column(Run("SELECT r.name FROM sys.database_role_members rm "
                         "INNER JOIN sys.database_principals r ON r.principal_id = rm.role_principal_id "
                         "INNER JOIN sys.database_principals m ON m.principal_id = rm.member_principal_id "
                         "WHERE m.name = 'reptemp' ORDER BY r.name")),
              (std::vector<std::string>{"db_datareader", "db_datawriter", "db_ddladmin"}));
    EXPECT_EQ(Scalar("SELECT default_schema_name FROM sys.database_principals WHERE name = 'reptemp'").ToString(),
              "temprep");
    const std::string sysadmins = "SELECT m.name FROM master.sys.server_role_members rm "
                                  "INNER JOIN master.sys.server_principals r ON r.principal_id = rm.role_principal_id "
                                  "INNER JOIN master.sys.server_principals m ON m.principal_id = rm.member_principal_id "
                                  "WHERE r.name = 'sysadmin' ORDER BY 1";
    EXPECT_EQ(Column(Run(sysadmins)), std::vector<std::string>{"sa"});
    // the same text again sees a login made meanwhile by another route
    engine::admin::CreateLogin("SRV", "jefe", "Otra#2", true);
    EXPECT_EQ(Column(Run(sysadmins)), (std::vector<std::string>{"jefe", "sa"}));
    // sp_addrolemember is the cloud form of ALTER ROLE
    Run("EXEC sp_addRoleMember 'db_owner', 'reptemp'");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sys.database_role_members WHERE role_principal_id = 16384").ToLong(), 2);
}

TEST_F(CatalogTest, ServerProperties) {
    // the edition query the unified report layout sends first
    auto r = Run("SELECT CASE CAST(SERVERPROPERTY('EngineEdition') AS INT) "
                 "WHEN 1 THEN 'Personal' WHEN 2 THEN 'Standard' WHEN 3 THEN 'Enterprise' WHEN 4 THEN 'Express' "
                 "WHEN 5 THEN 'SQL Database' ELSE 'Unknown' END AS EngineEdition, "
                 "CAST(SERVERPROPERTY('EngineEdition') AS INT) AS EngineEditionNumero");
    ASSERT_EQ(r.rowsets.at(0).rows.size(), 1u);
    EXPECT_EQ(r.rowsets[0].rows[0][0].ToString(), "Express");
    EXPECT_EQ(r.rowsets[0].rows[0][1].ToLong(), 4);
    EXPECT_EQ(Scalar("SELECT SERVERPROPERTY('ServerName')").ToString(), "SRV");
    EXPECT_EQ(Scalar("SELECT SERVERPROPERTY('MachineName')").ToString(), Scalar("SELECT HOST_NAME()").ToString());
    EXPECT_NE(Scalar("SELECT SERVERPROPERTY('Edition')").ToString().find("Express"), std::string::npos);
    EXPECT_EQ(Scalar("SELECT SERVERPROPERTY('ProductVersion')").ToString().substr(0, 4), "1.0.");
    EXPECT_TRUE(Scalar("SELECT SERVERPROPERTY('NoExiste')").IsNull());
}

TEST_F(CatalogTest, SessionsOfThisProcess) {
    engine::admin::CreateLogin("SRV", "cajero", "Caja#1", false);
    auto cajero = Open("DorvRep", "cajero", "Caja#1");
    const std::string sql = "SELECT session_id, login_name, database_name, status, host_name FROM sys.dm_exec_sessions "
                            "ORDER BY session_id";
    auto r = Run(sql);
    ASSERT_EQ(r.rowsets.at(0).rows.size(), 2u);
    std::vector<std::string> seen;
    for (auto& row : r.rowsets[0].rows)
        seen.push_back(row[0].ToString() + " " + row[1].ToString() + " " + row[2].ToString() + " " + row[3].ToString());
    EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(db_->Spid()) + " sa Dorvan running",
                                              std::to_string(cajero->Spid()) + " cajero DorvRep sleeping"}));
    EXPECT_EQ(r.rowsets[0].rows[0][4].ToString(), Scalar("SELECT HOST_NAME()").ToString());
    cajero.reset();  // a closed session leaves the list, even for a text already run
    EXPECT_EQ(Run(sql).rowsets.at(0).rows.size(), 1u);
    EXPECT_EQ(Scalar("SELECT login_name FROM sys.dm_exec_sessions WHERE session_id = @@SPID").ToString(), "sa");
}

TEST_F(CatalogTest, OnlyAdministratorsCreateLoginsAndUsers) {
    engine::admin::CreateLogin("SRV", "cajero", "Caja#1", false);
    auto cajero = Open("Dorvan", "cajero", "Caja#1");
    struct Case {
        const char* sql;
        engine::Session* who;
        int native;
    } cases[] = {
        {"CREATE LOGIN intruso WITH PASSWORD = 'x'", cajero.get(), 15247},
        {"CREATE USER cajero FOR LOGIN cajero", cajero.get(), 15247},
        {"CREATE SCHEMA propio", cajero.get(), 15247},
        {"CREATE LOGIN cajero WITH PASSWORD = 'x'", db_.get(), 15025},
        {"CREATE USER fantasma FOR LOGIN fantasma", db_.get(), 15007},
        {"ALTER ROLE db_owner ADD MEMBER fantasma", db_.get(), 15151},
        {"ALTER ROLE no_rol ADD MEMBER dbo", db_.get(), 15151},
        {"DROP USER dbo", db_.get(), 15150},
        {"DROP LOGIN sa", db_.get(), 15434},
        {"DROP LOGIN fantasma", db_.get(), 15151},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto e = ErrorOf(c.sql, c.who);
        ASSERT_FALSE(e.Errors().empty());
        EXPECT_EQ(e.Errors()[0].native, c.native);
    }
    EXPECT_FALSE(engine::admin::LoginExists("SRV", "intruso"));

    // a database owner that is not sysadmin manages its own database, not the server
    Run("CREATE USER cajero FOR LOGIN cajero");
    EXPECT_EQ(ErrorOf("CREATE USER otro FOR LOGIN cajero").Errors()[0].native, 15063);
    Run("ALTER ROLE db_owner ADD MEMBER cajero");
    cajero->Execute("CREATE SCHEMA propio");
    EXPECT_EQ(ErrorOf("CREATE LOGIN intruso WITH PASSWORD = 'x'", cajero.get()).Errors()[0].native, 15247);
    Run("ALTER ROLE db_owner DROP MEMBER cajero");
    EXPECT_EQ(ErrorOf("CREATE SCHEMA otro", cajero.get()).Errors()[0].native, 15247);
}

}  // namespace

// TableExists keeps its answers while the schema stays: a table created or
// dropped by this session or another, or created in a transaction that is
// rolled back, is answered as INFORMATION_SCHEMA.TABLES answers it then.
TEST_F(CatalogTest, TableExistsFollowsTheSchema) {
    auto otra = Open();
    const auto igual = [&](const char* tabla, bool esperado, const char* paso) {
        const bool vista = !Run("SELECT 1 FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = '" + std::string(tabla) +
                                "'")
                                .rowsets.back()
                                .rows.empty();
        EXPECT_EQ(vista, esperado) << tabla << ": " << paso;
        EXPECT_EQ(db_->TableExists(tabla), esperado) << tabla << ": " << paso;
    };
    igual("TEXISTE", false, "al principio");
    Run("CREATE TABLE TEXISTE (ID INT)");
    igual("TEXISTE", true, "creada aqui");
    igual("texiste", true, "otra caja de letras");
    Run("CREATE VIEW VEXISTE AS SELECT ID FROM TEXISTE");
    igual("VEXISTE", true, "vista");

    igual("TOTRA", false, "antes de la otra sesion");
    otra->Execute("CREATE TABLE TOTRA (ID INT)");
    igual("TOTRA", true, "creada por otra sesion");
    otra->Execute("DROP TABLE TOTRA");
    igual("TOTRA", false, "borrada por otra sesion");

    // created inside a transaction: seen there, gone after the rollback, even
    // when another session then brings the schema to the same version number
    Run("BEGIN TRANSACTION");
    Run("CREATE TABLE TDESHECHA (ID INT)");
    EXPECT_TRUE(db_->TableExists("TDESHECHA"));
    Run("ROLLBACK TRANSACTION");
    otra->Execute("CREATE TABLE TTERCERA (ID INT)");
    igual("TDESHECHA", false, "tras deshacer");
    igual("TTERCERA", true, "creada tras deshacer");
}
