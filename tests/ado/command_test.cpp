// Commands: text with parameters, stored procedures with inputs, outputs,
// a return value, rows, warnings and failures.
#include <gtest/gtest.h>

#include <functional>

#include "ado/ado.h"
#include "vb/error.h"
#include "engine/engine.h"
#include "support/fixture.h"

namespace {

// Doubles @Valor into @Doble, adds 1 to @Contador, answers the rows of CMOV
// above @Valor, adds a row to CMOV and returns the count of rows answered. @Valor < 0 fails as
// RAISERROR would; @Valor = 0 leaves a warning without failing.
void DobleProc(engine::ProcContext& ctx) {
    int32_t valor = ctx.Param(0).value.ToLong();
    if (valor < 0) ctx.Fail(50000, "Valor negativo");
    if (valor == 0) ctx.Message({50001, 10, 1, "Valor cero", "01000"});
    ctx.Param(1).value = vb::Variant(valor * 2);
    ctx.Param(2).value = vb::Variant(ctx.Param(2).value.ToLong() + 1);
    std::vector<engine::Parameter> ps(1);
    ps[0].type = engine::DataType::Integer;
    ps[0].value = vb::Variant(valor);
    auto r = ctx.Db().Execute("SELECT CODI FROM CMOV WHERE CODI > ? ORDER BY CODI", ps);
    int32_t n = r.rowsets.empty() ? 0 : static_cast<int32_t>(r.rowsets[0].rows.size());
    if (!r.rowsets.empty()) ctx.AddRowSet(std::move(r.rowsets[0]));
    ctx.Db().Execute("INSERT INTO CMOV (CODI) SELECT MAX(CODI) + 1 FROM CMOV");
    ctx.SetReturnValue(n);
}

class CommandTest : public ::testing::Test {
protected:
    fixture::TestServer srv{fixture::kNoSchema};
    ado::Connection con;
    static void SetUpTestSuite() { engine::RegisterProcedure("pa_Prueba_Doble", DobleProc); }
    void SetUp() override {
        srv.Exec("CREATE TABLE CMOV (CODI INT PRIMARY KEY, NOMB VARCHAR(20) NULL)\nGO\n"
                 "INSERT INTO CMOV VALUES (1, 'uno')\nINSERT INTO CMOV VALUES (2, 'dos')\n"
                 "INSERT INTO CMOV VALUES (3, 'tres')");
        con = srv.Connect();
    }
    ado::Command Proc(int32_t valor) {
        ado::Command cmd = ado::Command::New();
        cmd.ActiveConnection(con);
        cmd.CommandType(ado::adCmdStoredProc);
        cmd.CommandText("[dbo].[pa_Prueba_Doble]");
        cmd.CommandTimeout(340);
        auto ps = cmd.Parameters();
        ps.Append(cmd.CreateParameter("RETURN_VALUE", ado::adInteger, ado::adParamReturnValue));
        ps.Append(cmd.CreateParameter("@Valor", ado::adInteger, ado::adParamInput, 4, vb::Variant(valor)));
        ps.Append(cmd.CreateParameter("@Doble", ado::adInteger, ado::adParamOutput, 4));
        ps.Append(cmd.CreateParameter("@Contador", ado::adInteger, ado::adParamInputOutput, 4, vb::Variant(int32_t{41})));
        return cmd;
    }
};

TEST_F(CommandTest, TextCommandBindsParametersInOrder) {
    ado::Command cmd = ado::Command::New();
    cmd.ActiveConnection(con);
    cmd.CommandText("SELECT NOMB FROM CMOV WHERE CODI >= ? AND NOMB <> ? ORDER BY CODI");
    cmd.Parameters().Append(cmd.CreateParameter("@Desde", ado::adInteger, ado::adParamInput, 4, vb::Variant(int32_t{2})));
    cmd.Parameters().Append(cmd.CreateParameter("@Fuera", ado::adVarChar, ado::adParamInput, 20, vb::Variant("it's")));
    auto rs = cmd.Execute();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs("NOMB").Value().ToString(), "dos");
    cmd("@desde").Value(vb::Variant(int32_t{3}));  // by name, any case
    EXPECT_EQ(cmd.Execute().RecordCount(), 1);
    int32_t n = 0;
    ado::Command upd = ado::Command::New();
    upd.ActiveConnection(con);
    upd.CommandText("UPDATE CMOV SET NOMB = ? WHERE CODI < ?");
    upd.Parameters().Append(upd.CreateParameter("a", ado::adVarChar, ado::adParamInput, 20, vb::Variant("O'Neil")));
    upd.Parameters().Append(upd.CreateParameter("b", ado::adInteger, ado::adParamInput, 4, vb::Variant(int32_t{3})));
    upd.Execute(n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CMOV WHERE NOMB = 'O''Neil'").ToLong(), 2);
}

TEST_F(CommandTest, StoredProcedureWritesOutputsReturnValueAndRows) {
    auto cmd = Proc(1);
    auto rs = cmd.Execute();
    EXPECT_EQ(cmd("@Doble").Value().ToLong(), 2);
    EXPECT_EQ(cmd("@Contador").Value().ToLong(), 42);
    EXPECT_EQ(cmd("RETURN_VALUE").Value().ToLong(), 2);
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs("CODI").Value().ToLong(), 2);
    EXPECT_EQ(con.Errors().Count(), 0);
}

TEST_F(CommandTest, ProcedureRunsInsideTheCallersTransaction) {
    con.BeginTrans();
    Proc(1).Execute();
    con.RollbackTrans();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CMOV").ToLong(), 3);
    Proc(1).Execute();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CMOV").ToLong(), 4);
}

TEST_F(CommandTest, WarningsAndFailuresReachTheErrorsCollection) {
    Proc(0).Execute();  // succeeds with a warning: callers see an entry in Errors
    ASSERT_EQ(con.Errors().Count(), 1);
    EXPECT_EQ(con.Errors()(0).NativeError(), 50001);
    EXPECT_EQ(con.Errors()(0).Description(), "Valor cero");
    con.Errors().Clear();

    auto cmd = Proc(-1);
    try {
        cmd.Execute();
        FAIL() << "the procedure failed";
    } catch (const vb::Error& e) {
        ASSERT_EQ(con.Errors().Count(), 1);
        EXPECT_EQ(con.Errors()(0).NativeError(), 50000);
        EXPECT_EQ(con.Errors()(0).Number(), e.Number());
        EXPECT_NE(e.Number(), 0);
    }
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CMOV").ToLong(), 4);  // the warning's call only
}

TEST_F(CommandTest, RecordsetOpensOnACommandAndRequeriesWithItsParameters) {
    auto cmd = Proc(2);
    ado::Recordset rs = ado::Recordset::New();
    rs.Open(cmd, ado::adOpenStatic, ado::adLockReadOnly);
    EXPECT_EQ(rs.RecordCount(), 1);
    cmd("@Valor").Value(vb::Variant(int32_t{1}));
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 3);  // 2, 3 and the row the first call added
}

TEST_F(CommandTest, MisuseGivesTheObjectModelsNumbers) {
    struct Case {
        const char* what;
        int32_t number;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"no connection", ado::adErrInvalidConnection, [] { ado::Command::New().Execute(); }},
        {"unknown parameter", ado::adErrItemNotFound, [this] { Proc(1)("@Nada"); }},
        {"parameter index", ado::adErrItemNotFound, [this] { Proc(1).Parameters().Item(9); }},
        {"bad direction", ado::adErrInvalidArgument,
         [] { ado::Command::New().CreateParameter("x", ado::adInteger, 9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            FAIL();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number);
        }
    }
}

}  // namespace
