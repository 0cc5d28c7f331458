// Connections: connection strings as the system writes them, logins,
// transactions, Execute and the Errors collection.
#include <gtest/gtest.h>

#include <functional>

#include "ado/ado.h"
#include "vb/error.h"
#include "engine/engine.h"
#include "support/fixture.h"

namespace {

struct ConnStringCase {
    const char* text;
    const char* user;
    const char* password;
    const char* catalog;
    const char* source;
    int timeout;
};

TEST(ConnectionString, ReadsTheSystemsFormsWhateverTheSpacingAndCase) {
    const ConnStringCase cases[] = {
        {"Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Password=x1;Initial Catalog=Dorvan;"
         "Data Source=SRV;Connect Timeout=60",
         "sa", "x1", "Dorvan", "SRV", 60},
        // the form of the routine that opens any other connection
        {"Provider=SQLOLEDB.1;Persist Security Info=False; User ID=ana; PassWord = cl ave;Initial Catalog= DorvRep"
         ";Data Source=S2;Connect Timeout=60 ",
         "ana", "cl ave", "DorvRep", "S2", 60},
        {"provider=sqloledb;UID=u;PWD='a;b''c';DATABASE=D;server=X", "u", "a;b'c", "D", "X", -1},
        {"Data Source=;User ID=;Password=", "", "", "", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto p = ado::ParseConnectionString(c.text);
        EXPECT_EQ(p.userId, c.user);
        EXPECT_EQ(p.password, c.password);
        EXPECT_EQ(p.initialCatalog, c.catalog);
        EXPECT_EQ(p.dataSource, c.source);
        EXPECT_EQ(p.connectTimeout, c.timeout);
    }
}

class ConnectionTest : public ::testing::Test {
protected:
    fixture::TestServer srv{fixture::kNoSchema};
    void SetUp() override { srv.Exec("CREATE TABLE CTA (ID INT PRIMARY KEY, NOMB VARCHAR(20))"); }
};

TEST_F(ConnectionTest, OpensWithTheRoutinesSpacedFormAndClosesBack) {
    ado::Connection con = ado::Connection::New();
    EXPECT_EQ(con.State(), ado::adStateClosed);
    con.Open("Provider=SQLOLEDB.1;Persist Security Info=False; User ID=" + srv.Login() + "; PassWord = " +
             srv.Password() + ";Initial Catalog= " + srv.Names().report + ";Data Source=" + srv.Server() +
             ";Connect Timeout=60 ");
    EXPECT_EQ(con.State(), ado::adStateOpen);
    EXPECT_EQ(con.ConnectionTimeout(), 60);
    EXPECT_EQ(con.DefaultDatabase(), srv.Names().report);
    try {
        con.Open();
        FAIL() << "opening an open connection must fail";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ado::adErrObjectOpen);
    }
    con.Close();
    EXPECT_EQ(con.State(), ado::adStateClosed);
    try {
        con.Execute("SELECT 1");
        FAIL() << "a closed connection must refuse work";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ado::adErrInvalidConnection);
    }
}

TEST_F(ConnectionTest, FailedOpenGivesTheProviderNumberAndTheNativeList) {
    struct Case {
        std::string text;
        int32_t number;
        int32_t native;
    };
    const Case cases[] = {
        {"Provider=SQLOLEDB.1;User ID=" + srv.Login() + ";Password=wrong;Initial Catalog=" + srv.Names().main +
             ";Data Source=" + srv.Server(),
         vb::err::AdoLoginFailed, 18456},
        {"Provider=SQLOLEDB.1;User ID=nadie;Password=" + srv.Password() + ";Initial Catalog=" + srv.Names().main +
             ";Data Source=" + srv.Server(),
         vb::err::AdoLoginFailed, 18456},
        {"Provider=SQLOLEDB.1;User ID=" + srv.Login() + ";Password=" + srv.Password() +
             ";Initial Catalog=NoExiste;Data Source=" + srv.Server(),
         0, 4060},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ado::Connection con = ado::Connection::New();
        try {
            con.Open(c.text);
            FAIL() << "must not open";
        } catch (const vb::Error& e) {
            if (c.number) {
                EXPECT_EQ(e.Number(), c.number);
            }
            ASSERT_GE(con.Errors().Count(), 1);
            EXPECT_EQ(con.Errors()(0).NativeError(), c.native);
            EXPECT_EQ(con.Errors()(0).Number(), e.Number());
        }
        EXPECT_EQ(con.State(), ado::adStateClosed);
    }
}

TEST_F(ConnectionTest, OtherLoginsOfTheServerConnectWithTheirOwnPassword) {
    srv.AddLogin("cajero", "Clave.Cajero");
    ado::Connection con;
    con.Open(srv.ConnectionString(srv.Names().main, "cajero", "Clave.Cajero"));
    EXPECT_EQ(con.State(), ado::adStateOpen);
    ado::Connection bad;
    EXPECT_THROW(bad.Open(srv.ConnectionString(srv.Names().main, "cajero", srv.Password())), vb::Error);
}

TEST_F(ConnectionTest, ProviderOtherThanSqlServerIsNotFound) {
    ado::Connection con;
    try {
        con.Open("DRIVER=Firebird/InterBase(r) driver;UID=a;PWD=b;DBNAME=c");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ado::adErrProviderNotFound);
    }
}

TEST_F(ConnectionTest, ExecuteCountsRowsAndAnswersRowsOnlyForQueries) {
    auto con = srv.Connect();
    int32_t n = -1;
    auto rs = con.Execute("INSERT INTO CTA (ID, NOMB) SELECT 1, 'A' UNION ALL SELECT 2, 'B'", n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    con.Execute("UPDATE CTA SET NOMB = 'Z'", n);
    EXPECT_EQ(n, 2);
    rs = con.Execute("SELECT NOMB FROM CTA ORDER BY ID");
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs("nomb").Value().ToString(), "Z");
}

TEST_F(ConnectionTest, TransactionsNestRollBackAndCommit) {
    auto con = srv.Connect();
    EXPECT_EQ(con.BeginTrans(), 1);
    con.Execute("INSERT INTO CTA VALUES (1, 'A')");
    con.RollbackTrans();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CTA").ToLong(), 0);

    EXPECT_EQ(con.BeginTrans(), 1);
    EXPECT_EQ(con.BeginTrans(), 2);
    con.Execute("INSERT INTO CTA VALUES (2, 'B')");
    con.CommitTrans();
    con.CommitTrans();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CTA").ToLong(), 1);

    try {
        con.CommitTrans();
        FAIL() << "commit without a transaction";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), static_cast<int32_t>(0x8004D00Eu));
    }
}

// The mark of every table ("*") stays while only reads run and moves with
// any row written, by this connection or another, and with a rollback.
TEST_F(ConnectionTest, TheMarkOfEveryTableMovesWithAnyWrite) {
    srv.Exec("CREATE TABLE OTRA (ID INT PRIMARY KEY)");
    auto con = srv.Connect();
    struct Paso {
        const char* que;
        std::function<void()> haz;
        bool mueve;
    } pasos[] = {
        {"a read", [&] { con.Execute("SELECT * FROM CTA"); }, false},
        {"a write of this connection", [&] { con.Execute("INSERT INTO CTA VALUES (1, 'A')"); }, true},
        {"a write of another table", [&] { con.Execute("INSERT INTO OTRA VALUES (1)"); }, true},
        {"an update that finds no row", [&] { con.Execute("UPDATE CTA SET NOMB = 'B' WHERE ID = 9"); }, false},
        {"a commit of another connection", [&] { srv.Exec("INSERT INTO OTRA VALUES (2)"); }, true},
        {"a rollback",
         [&] {
             con.BeginTrans();
             con.Execute("DELETE FROM OTRA");
             con.RollbackTrans();
         },
         true},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.que);
        const auto antes = con.TableChangeMark("*");
        p.haz();
        EXPECT_EQ(!(con.TableChangeMark("*") == antes), p.mueve);
    }
    auto otra = srv.Connect();
    EXPECT_FALSE(otra.TableChangeMark("*") == con.TableChangeMark("*")) << "another connection's mark";
}

TEST_F(ConnectionTest, CommandTimeoutEndsTheWaitForALockedRow) {
    srv.Exec("INSERT INTO CTA VALUES (1, 'A')");
    auto holder = srv.Connect();
    auto waiter = srv.Connect();
    holder.BeginTrans();
    holder.Execute("UPDATE CTA SET NOMB = 'H' WHERE ID = 1");
    waiter.CommandTimeout(1);
    try {
        waiter.Execute("UPDATE CTA SET NOMB = 'W' WHERE ID = 1");
        FAIL() << "the row is locked";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::AdoTimeout);
        EXPECT_GE(waiter.Errors().Count(), 1);
    }
    holder.CommitTrans();
    waiter.Execute("UPDATE CTA SET NOMB = 'W' WHERE ID = 1");
    EXPECT_EQ(srv.Value("SELECT NOMB FROM CTA WHERE ID = 1").ToString(), "W");
}

TEST_F(ConnectionTest, CloseRollsBackWhatWasNotCommitted) {
    auto con = srv.Connect();
    con.BeginTrans();
    con.Execute("INSERT INTO CTA VALUES (3, 'C')");
    con.Close();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CTA").ToLong(), 0);
}

TEST_F(ConnectionTest, ServerErrorsFillErrorsWithNativeNumbersUntilCleared) {
    srv.Exec("INSERT INTO CTA VALUES (1, 'A')");
    struct Case {
        const char* sql;
        int32_t native;
    };
    const Case cases[] = {
        {"INSERT INTO CTA VALUES (1, 'B')", 2627},
        {"SELECT * FROM NOEXISTE", 208},
        {"SELECT NOCOLUMNA FROM CTA", 207},
    };
    auto con = srv.Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            con.Execute(c.sql);
            FAIL() << "must fail";
        } catch (const vb::Error& e) {
            ASSERT_GE(con.Errors().Count(), 1);
            EXPECT_EQ(con.Errors()(0).NativeError(), c.native);
            EXPECT_EQ(con.Errors()(0).Number(), e.Number());
            EXPECT_FALSE(con.Errors()(0).Description().empty());
        }
    }
    // A later success leaves the list as it was: callers clear it.
    con.Execute("SELECT 1");
    EXPECT_EQ(con.Errors().Count(), 1);
    con.Errors().Clear();
    EXPECT_EQ(con.Errors().Count(), 0);
    EXPECT_EQ(srv.Value("SELECT NOMB FROM CTA WHERE ID = 1").ToString(), "A");
}

TEST_F(ConnectionTest, CopiesAreTheSameObjectAndNothingIsDistinct) {
    ado::Connection a;
    EXPECT_TRUE(a.IsNothing());
    a = srv.Connect();
    ado::Connection b = a;
    EXPECT_TRUE(a.Is(b));
    b.Close();
    EXPECT_EQ(a.State(), ado::adStateClosed);
    EXPECT_FALSE(a.Is(ado::Connection::New()));
}

}  // namespace
