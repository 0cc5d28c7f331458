// Logins, transactions with the original server's nesting count, the error
// numbers the system tests, two sessions contending for one row, procedures.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine_fixture.h"

using namespace enginetest;

namespace {

constexpr int32_t kGeneric = static_cast<int32_t>(0x80004005u);
constexpr int32_t kSyntax = static_cast<int32_t>(0x80040E14u);
constexpr int32_t kConstraint = static_cast<int32_t>(0x80040E2Fu);
constexpr int32_t kTimeout = static_cast<int32_t>(0x80040E31u);
constexpr int32_t kLogin = static_cast<int32_t>(0x80040E4Du);
constexpr int32_t kNoTable = static_cast<int32_t>(0x80040E37u);

class ServerBehaviour : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Run("CREATE TABLE CA_CAJA (CODICAJA INT NOT NULL PRIMARY KEY, DESCCAJA VARCHAR(30) NOT NULL, "
            "SALDCAJA MONEY NOT NULL DEFAULT 0 CHECK (SALDCAJA >= 0))");
        Run("CREATE TABLE CA_CMOV (CODICMOV INT IDENTITY(1,1) PRIMARY KEY, CODICAJA INT NOT NULL "
            "REFERENCES CA_CAJA (CODICAJA), MONTCMOV MONEY NOT NULL, REFECMOV VARCHAR(20) NULL)");
        Run("INSERT INTO CA_CAJA (CODICAJA, DESCCAJA, SALDCAJA) VALUES (1, 'Caja uno', 100)");
    }
};

TEST_F(ServerBehaviour, LoginsAreChecked) {
    engine::admin::CreateLogin("SRV", "cajero", "Clave-2026");
    EXPECT_TRUE(engine::admin::LoginExists("SRV", "CAJERO"));
    EXPECT_TRUE(engine::admin::CheckLogin("SRV", "cajero", "Clave-2026"));
    EXPECT_FALSE(engine::admin::CheckLogin("SRV", "cajero", "clave-2026"));
    EXPECT_FALSE(engine::admin::CheckLogin("SRV", "nadie", "Clave-2026"));

    const struct {
        const char* database;
        const char* user;
        const char* password;
        int32_t number;  // 0: opens
        int32_t native;
    } cases[] = {
        {"Dorvan", "cajero", "Clave-2026", 0, 0},
        {"dorvan", "CAJERO", "Clave-2026", 0, 0},
        {"Dorvan", "cajero", "otra", kLogin, 18456},
        {"Dorvan", "cajero", "", kLogin, 18456},
        {"Dorvan", "intruso", "Clave-2026", kLogin, 18456},
        {"NoExiste", "cajero", "Clave-2026", kGeneric, 4060},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.database) + "/" + c.user + "/" + c.password);
        try {
            auto s = Open(c.database, c.user, c.password);
            EXPECT_EQ(c.number, 0);
            EXPECT_EQ(s->LoginName(), c.user);
        } catch (const engine::DbError& e) {
            EXPECT_EQ(e.Number(), c.number);
            ASSERT_FALSE(e.Errors().empty());
            EXPECT_EQ(e.Errors()[0].native, c.native);
        }
    }
    engine::admin::SetPassword("SRV", "cajero", "Nueva#9");
    EXPECT_THROW(Open("Dorvan", "cajero", "Clave-2026"), engine::DbError);
    EXPECT_NO_THROW(Open("Dorvan", "cajero", "Nueva#9"));
    EXPECT_THROW(engine::admin::CreateLogin("SRV", "Cajero", "x"), engine::DbError);

    // the password is never kept as written
    for (auto& e : std::filesystem::directory_iterator(root_ + "/SRV")) {
        std::ifstream f(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("Nueva#9"), std::string::npos) << e.path();
    }
    // a database name cannot leave the server folder
    EXPECT_THROW(engine::admin::CreateDatabase("SRV", "../fuera"), vb::Error);
}

TEST_F(ServerBehaviour, TransactionsNestAsTheOriginalServer) {
    Run("BEGIN TRAN");
    Run("BEGIN TRANSACTION");
    EXPECT_EQ(db_->TranCount(), 2);
    EXPECT_EQ(Scalar("SELECT @@TRANCOUNT").ToLong(), 2);
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 10)");
    Run("COMMIT TRANSACTION");  // inner commit only counts down
    EXPECT_EQ(db_->TranCount(), 1);
    Run("ROLLBACK");  // rolls back everything
    EXPECT_EQ(db_->TranCount(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CMOV").ToLong(), 0);

    Run("BEGIN TRAN INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 20) COMMIT");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CMOV").ToLong(), 1);

    // the system's cleanup after a failed posting
    Run("BEGIN TRAN BEGIN TRAN BEGIN TRAN");
    Run("UPDATE CA_CAJA SET SALDCAJA = 0");
    Run("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
    EXPECT_EQ(db_->TranCount(), 0);
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA").ToDouble(), 100);

    EXPECT_EQ(ErrorOf("COMMIT TRANSACTION").Errors()[0].native, 3902);
    EXPECT_EQ(ErrorOf("ROLLBACK TRANSACTION").Errors()[0].native, 3903);

    // a failing statement leaves the transaction open, as the original server does
    Run("BEGIN TRAN");
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 30)");
    EXPECT_THROW(Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (99, 30)"), engine::DbError);
    EXPECT_EQ(db_->TranCount(), 1);
    Run("COMMIT");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CMOV").ToLong(), 2);

    // closing a session rolls back what it left open
    auto other = Open();
    other->Execute("BEGIN TRAN DELETE FROM CA_CMOV");
    other.reset();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CMOV").ToLong(), 2);
}

TEST_F(ServerBehaviour, SavepointsUndoPartOfATransaction) {
    auto count = [&] { return Scalar("SELECT COUNT(*) FROM CA_CMOV").ToLong(); };
    Run("BEGIN TRAN Cobro");
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 10)");
    Run("SAVE TRAN Antes");
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 20)");
    Run("SAVE TRANSACTION Despues");
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 30)");
    EXPECT_EQ(count(), 3);
    Run("ROLLBACK TRAN Antes");  // back past both later points; the transaction stays open
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(db_->TranCount(), 1);
    EXPECT_EQ(ErrorOf("ROLLBACK TRAN Despues").Errors()[0].native, 6401);  // gone with the rollback
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 40)");
    Run("ROLLBACK TRAN Antes");  // a savepoint can be returned to again
    EXPECT_EQ(count(), 1);
    Run("COMMIT");
    EXPECT_EQ(count(), 1);

    // the transaction's own name rolls back all of it
    Run("BEGIN TRAN Cobro SAVE TRAN P1 INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 50) ROLLBACK TRAN Cobro");
    EXPECT_EQ(db_->TranCount(), 0);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(ErrorOf("SAVE TRAN Suelto").Errors()[0].native, 628);
    // savepoints do not outlive their transaction
    Run("BEGIN TRAN SAVE TRAN Viejo COMMIT");
    Run("BEGIN TRAN");
    EXPECT_EQ(ErrorOf("ROLLBACK TRAN Viejo").Errors()[0].native, 6401);
    Run("ROLLBACK");
}

TEST_F(ServerBehaviour, ErrorsCarryTheServerNumbers) {
    // made here: the other tests write several movements without a reference, which a unique index refuses
    Run("CREATE UNIQUE INDEX IX_CMOV_REFE ON CA_CMOV (REFECMOV)");
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV, REFECMOV) VALUES (1, 5, 'R1')");
    const struct {
        const char* sql;
        int32_t number;
        int32_t native;
    } cases[] = {
        {"INSERT INTO CA_CAJA (CODICAJA, DESCCAJA) VALUES (1, 'otra')", kConstraint, 2627},
        {"INSERT INTO CA_CMOV (CODICAJA, MONTCMOV, REFECMOV) VALUES (1, 5, 'r1 ')", kConstraint, 2601},
        {"INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (7, 5)", kConstraint, 547},
        {"DELETE FROM CA_CAJA WHERE CODICAJA = 1", kConstraint, 547},
        {"UPDATE CA_CAJA SET SALDCAJA = -1", kConstraint, 547},
        {"INSERT INTO CA_CAJA (CODICAJA) VALUES (2)", kConstraint, 515},
        {"SELECT * FROM CA_NADA", kNoTable, 208},
        {"SELECT NOEXISTE FROM CA_CAJA", kSyntax, 207},
        {"SELEC * FROM CA_CAJA", kSyntax, 156},
        {"SELECT * FROM CA_CAJA WHERE", kSyntax, 102},
        {"SELECT 'sin cerrar", kSyntax, 105},
        {"SELECT * FROM CA_CAJA FOR XML AUTO", kSyntax, 156},
        {"SELECT NOFUNC(1)", kSyntax, 195},
        {"EXEC pa_NoExiste 1", kSyntax, 2812},
        {"INSERT INTO CA_CMOV (CODICMOV, CODICAJA, MONTCMOV) VALUES (5, 1, 1)", kSyntax, 544},
        {"SELECT 1 / 0", kSyntax, 8134},
        {"SELECT CAST('abc' AS INT)", static_cast<int32_t>(0x80040E07u), 245},
        {"INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES ('uno', 1)", static_cast<int32_t>(0x80040E07u), 245},
        {"UPDATE CA_CAJA SET DESCCAJA = 'una descripción demasiado larga para la caja'",
         static_cast<int32_t>(0x80040E57u), 8152},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto e = ErrorOf(c.sql);
        EXPECT_EQ(e.Number(), c.number) << e.Description();
        ASSERT_FALSE(e.Errors().empty());
        EXPECT_EQ(e.Errors()[0].native, c.native) << e.Description();
        EXPECT_FALSE(e.Description().empty());
    }
    // what failed changed nothing
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CAJA").ToLong(), 1);
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA").ToDouble(), 100);
}

TEST_F(ServerBehaviour, ARowHeldPastTheTimeoutFailsInsteadOfHanging) {
    auto a = Open();
    auto b = Open();
    b->SetCommandTimeout(1);
    a->Execute("BEGIN TRAN UPDATE CA_CAJA SET SALDCAJA = SALDCAJA + 50 WHERE CODICAJA = 1");
    auto start = std::chrono::steady_clock::now();
    try {
        b->Execute("UPDATE CA_CAJA SET SALDCAJA = SALDCAJA + 7 WHERE CODICAJA = 1");
        ADD_FAILURE() << "the second session wrote through a held lock";
    } catch (const engine::DbError& e) {
        EXPECT_EQ(e.Number(), kTimeout);
    }
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::seconds(10));
    // readers are not blocked and see the committed value
    EXPECT_EQ(b->Execute("SELECT SALDCAJA FROM CA_CAJA").rowsets[0].rows[0][0].ToDouble(), 100);
    a->Execute("COMMIT");
    b->Execute("UPDATE CA_CAJA SET SALDCAJA = SALDCAJA + 7 WHERE CODICAJA = 1");
    // nothing lost: both changes are there
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA").ToDouble(), 157);

    // the timeout bounds a whole command, a loop that never ends included
    start = std::chrono::steady_clock::now();
    try {
        b->Execute("DECLARE @i INT SET @i = 0 WHILE 1 = 1 SET @i = @i + 1");
        ADD_FAILURE() << "an endless loop ended";
    } catch (const engine::DbError& e) {
        EXPECT_EQ(e.Number(), kTimeout);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(ServerBehaviour, ATransactionThatHasOnlyReadAlreadyHoldsOffOtherWriters) {
    auto a = Open();
    auto b = Open();
    b->SetCommandTimeout(1);
    a->Execute("BEGIN TRAN");
    EXPECT_EQ(a->Execute("SELECT SALDCAJA FROM CA_CAJA").rowsets[0].rows[0][0].ToDouble(), 100);
    // what the transaction read cannot change under it before it writes
    try {
        b->Execute("UPDATE CA_CAJA SET SALDCAJA = 80");
        ADD_FAILURE() << "a write went through under an open transaction's read";
    } catch (const engine::DbError& e) {
        EXPECT_EQ(e.Number(), kTimeout);
    }
    a->Execute("UPDATE CA_CAJA SET SALDCAJA = SALDCAJA + 1");
    a->Execute("COMMIT");
    EXPECT_EQ(a->TranCount(), 0);
    b->Execute("UPDATE CA_CAJA SET SALDCAJA = SALDCAJA - 20");
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA").ToDouble(), 81);
}

// An example procedure: registers a cash movement and answers its number.
void pa_Caja_MoviPrueba(engine::ProcContext& ctx) {
    auto& caja = ctx.Param(0);
    auto& monto = ctx.Param(1);
    auto& numero = ctx.Param(2);
    std::vector<engine::Parameter> p(2);
    p[0].value = caja.value;
    p[1].value = monto.value;
    auto saldo = ctx.Db().Execute("SELECT SALDCAJA FROM CA_CAJA WHERE CODICAJA = ?", {p[0]});
    if (saldo.rowsets[0].rows.empty()) ctx.Fail(50001, "La caja no existe.");
    if (saldo.rowsets[0].rows[0][0].ToDouble() + monto.value.ToDouble() < 0) {
        ctx.Message({50002, 10, 1, "Saldo insuficiente.", "01000"});
        ctx.SetReturnValue(1);
        return;
    }
    ctx.Db().Execute("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (?, ?)", p);
    numero.value = ctx.Db().LastIdentity();
    ctx.Db().Execute("UPDATE CA_CAJA SET SALDCAJA = SALDCAJA + ? WHERE CODICAJA = ?", {p[1], p[0]});
    ctx.AddRowSet(ctx.Db().Execute("SELECT SALDCAJA FROM CA_CAJA WHERE CODICAJA = ?", {p[0]}).rowsets[0]);
}

TEST_F(ServerBehaviour, ProceduresRunOnTheCallersSessionAndTransaction) {
    engine::RegisterProcedure("pa_Caja_MoviPrueba", pa_Caja_MoviPrueba);
    EXPECT_TRUE(engine::ProcedureExists("PA_CAJA_MOVIPRUEBA"));

    std::vector<engine::Parameter> params(3);
    params[0].value = vb::Variant(int32_t{1});
    params[1].value = vb::Variant::Currency(25);
    params[2].direction = engine::Direction::Output;
    Run("BEGIN TRAN");
    auto r = db_->CallProcedure("[dbo].[pa_Caja_MoviPrueba]", params);
    EXPECT_EQ(params[2].value.ToLong(), 1);
    EXPECT_EQ(r.returnValue, 0);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_EQ(r.rowsets.size(), 1u);
    EXPECT_EQ(r.rowsets[0].rows[0][0].ToDouble(), 125);
    Run("ROLLBACK TRANSACTION");  // the caller's rollback takes the procedure's writes too
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA").ToDouble(), 100);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CMOV").ToLong(), 0);

    // a warning is left without failing; a refusal fails with its number
    params[1].value = vb::Variant::Currency(-500);
    r = db_->CallProcedure("pa_Caja_MoviPrueba", params);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].native, 50002);
    EXPECT_EQ(r.returnValue, 1);
    params[0].value = vb::Variant(int32_t{9});
    try {
        db_->CallProcedure("pa_Caja_MoviPrueba", params);
        ADD_FAILURE();
    } catch (const engine::DbError& e) {
        EXPECT_EQ(e.Errors()[0].native, 50001);
        EXPECT_EQ(e.Description(), "La caja no existe.");
    }
    std::vector<engine::Parameter> few(1);
    EXPECT_EQ([&] {
        try {
            db_->CallProcedure("pa_Caja_MoviPrueba", few);
        } catch (const engine::DbError& e) {
            return e.Errors()[0].native;
        }
        return 0;
    }(), 201);

    // a return-value parameter appended first, as ADO does, is not the procedure's first parameter
    std::vector<engine::Parameter> withReturn(4);
    withReturn[0].direction = engine::Direction::ReturnValue;
    withReturn[1].value = vb::Variant(int32_t{1});
    withReturn[2].value = vb::Variant::Currency(-1000);
    withReturn[3].direction = engine::Direction::Output;
    db_->CallProcedure("pa_Caja_MoviPrueba", withReturn);
    EXPECT_EQ(withReturn[0].value.ToLong(), 1);

    // from T-SQL text, output and return value into variables
    r = Run("DECLARE @n INT, @rc INT\n"
            "EXEC @rc = pa_Caja_MoviPrueba 1, 10, @n OUTPUT\n"
            "SELECT @n, @rc, (SELECT MAX(CODICMOV) FROM CA_CMOV)");
    ASSERT_EQ(r.rowsets.size(), 2u);
    EXPECT_EQ(r.rowsets[1].rows[0][0].ToLong(), r.rowsets[1].rows[0][2].ToLong());
    EXPECT_EQ(r.rowsets[1].rows[0][1].ToLong(), 0);
}

TEST_F(ServerBehaviour, TablesChangedByAnotherSessionAreSeen) {
    auto other = Open();
    EXPECT_EQ(ErrorOf("INSERT INTO CA_NUEVA (A) VALUES (1)").Errors()[0].native, 208);
    other->Execute("CREATE TABLE CA_NUEVA (A INT NOT NULL)");
    Run("INSERT INTO CA_NUEVA (A) VALUES (1)");
    other->Execute("ALTER TABLE CA_NUEVA ADD B VARCHAR(10) NULL, C DATETIME NULL");
    Run("INSERT INTO CA_NUEVA (A, B, C) VALUES (2, 'dos', '01/31/2026')");
    Run("UPDATE CA_NUEVA SET C = '02/01/2026' WHERE A = 1");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_NUEVA WHERE C >= '01/31/2026'").ToLong(), 2);
    EXPECT_EQ(Scalar("SELECT C FROM CA_NUEVA WHERE A = 2").Type(), vb::VarType::Date);
}

vb::Variant Fu_Doble(const std::vector<vb::Variant>& args) {
    if (args.size() != 1) vb::Raise(5, "Fu_Doble espera un argumento.");
    if (args[0].IsNull()) return vb::Variant(vb::Null);
    return vb::Variant::Currency(args[0].ToDouble() * 2);
}

vb::Variant Fu_Vence(const std::vector<vb::Variant>& args) {
    return vb::Variant(vb::DateSerial(2026, 1, 1 + static_cast<int>(args.at(0).ToLong())));
}

TEST_F(ServerBehaviour, DatabaseFunctionsAreCalledWithTheirOwner) {
    engine::RegisterFunction("Fu_Doble", Fu_Doble, engine::DataType::Currency);
    engine::RegisterFunction("Fu_Vence", Fu_Vence, engine::DataType::DBTimeStamp);
    EXPECT_TRUE(engine::FunctionExists("FU_DOBLE"));
    auto r = Run("SELECT dbo.Fu_Doble(SALDCAJA), [dbo].[Fu_Vence](30) FROM CA_CAJA");
    EXPECT_EQ(r.rowsets[0].rows[0][0].Type(), vb::VarType::Currency);
    EXPECT_EQ(r.rowsets[0].rows[0][0].ToDouble(), 200);
    EXPECT_EQ(r.rowsets[0].rows[0][1].ToDate(), vb::DateSerial(2026, 1, 31));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CAJA WHERE dbo.Fu_Doble(SALDCAJA) > 150").ToLong(), 1);
    EXPECT_EQ(ErrorOf("SELECT dbo.Fu_Doble(1, 2)").Errors()[0].native, 50000);
    EXPECT_EQ(ErrorOf("SELECT dbo.Fu_NoExiste(1)").Errors()[0].native, 4121);
}

engine::Parameter Valor(const vb::Variant& v) {
    engine::Parameter p;
    p.value = v;
    return p;
}

// A box's movements summed by a query of the caller's own session.
vb::Variant Fu_SumaMovimientos(engine::Session& db, const std::vector<vb::Variant>& args) {
    auto r = db.Execute("SELECT ISNULL(SUM(MONTCMOV), 0) FROM CA_CMOV WHERE CODICAJA = ?", {Valor(args.at(0))});
    return r.rowsets.at(0).rows.at(0).at(0);
}
vb::Variant Fu_Escribe(engine::Session& db, const std::vector<vb::Variant>&) {
    db.Execute("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 5)");
    return vb::Variant(1);
}
vb::Variant Fu_LlamaProcedimiento(engine::Session& db, const std::vector<vb::Variant>&) {
    std::vector<engine::Parameter> ps;
    db.CallProcedure("pa_Cualquiera", ps);
    return vb::Variant(1);
}
vb::Variant Fu_SeLlama(engine::Session& db, const std::vector<vb::Variant>& args) {
    return db.Execute("SELECT dbo.Fu_SeLlama(?)", {Valor(args.at(0))}).rowsets.at(0).rows.at(0).at(0);
}
vb::Variant Fu_LeeOtraTabla(engine::Session& db, const std::vector<vb::Variant>&) {
    return db.Execute("SELECT COUNT(*) FROM NO_EXISTE").rowsets.at(0).rows.at(0).at(0);
}

TEST_F(ServerBehaviour, FunctionsThatReadTablesRunInTheCallersStatement) {
    engine::RegisterQueryFunction("Fu_SumaMovimientos", Fu_SumaMovimientos, engine::DataType::Currency);
    EXPECT_TRUE(engine::FunctionExists("fu_sumamovimientos"));
    Run("INSERT INTO CA_CAJA (CODICAJA, DESCCAJA, SALDCAJA) VALUES (2, 'Caja dos', 0)");
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 10), (1, 15.5), (2, 7)");

    // out of any transaction: each row of the update reads its own sum
    Run("UPDATE CA_CAJA SET SALDCAJA = dbo.Fu_SumaMovimientos(CODICAJA)");
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA WHERE CODICAJA = 1").ToDouble(), 25.5);
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA WHERE CODICAJA = 2").ToDouble(), 7);

    // inside one: the function sees the caller's rows not yet committed, another session
    // neither them nor what the update computed from them, and a rollback takes both back
    auto other = Open();
    Run("BEGIN TRAN");
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (2, 3)");
    Run("UPDATE CA_CAJA SET SALDCAJA = dbo.Fu_SumaMovimientos(2) WHERE CODICAJA = 2");
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA WHERE CODICAJA = 2").ToDouble(), 10);
    EXPECT_EQ(db_->TranCount(), 1);
    EXPECT_EQ(other->Execute("SELECT SALDCAJA FROM CA_CAJA WHERE CODICAJA = 2").rowsets[0].rows[0][0].ToDouble(), 7);
    Run("ROLLBACK");
    EXPECT_EQ(Scalar("SELECT SALDCAJA FROM CA_CAJA WHERE CODICAJA = 2").ToDouble(), 7);
    EXPECT_EQ(Scalar("SELECT dbo.Fu_SumaMovimientos(2)").ToDouble(), 7);

    // a function only reads; what it cannot do fails the calling statement, which leaves nothing
    engine::RegisterQueryFunction("Fu_Escribe", Fu_Escribe, engine::DataType::Integer);
    engine::RegisterQueryFunction("Fu_LlamaProcedimiento", Fu_LlamaProcedimiento, engine::DataType::Integer);
    engine::RegisterQueryFunction("Fu_SeLlama", Fu_SeLlama, engine::DataType::Integer);
    engine::RegisterQueryFunction("Fu_LeeOtraTabla", Fu_LeeOtraTabla, engine::DataType::Integer);
    const struct {
        const char* funcion;
        int32_t native;
    } fallas[] = {
        {"Fu_Escribe", 443},
        {"Fu_LlamaProcedimiento", 443},
        {"Fu_SeLlama", 217},
        {"Fu_LeeOtraTabla", 208},
    };
    for (bool enTransaccion : {false, true}) {
        for (const auto& f : fallas) {
            SCOPED_TRACE(std::string(f.funcion) + (enTransaccion ? " en transacción" : ""));
            if (enTransaccion) Run("BEGIN TRAN");
            const auto e = ErrorOf(std::string("UPDATE CA_CAJA SET SALDCAJA = SALDCAJA + dbo.") + f.funcion + "(1)");
            ASSERT_FALSE(e.Errors().empty());
            EXPECT_EQ(e.Errors()[0].native, f.native);
            EXPECT_EQ(Scalar("SELECT SUM(SALDCAJA) FROM CA_CAJA").ToDouble(), 32.5);
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CA_CMOV").ToLong(), 3);
            if (enTransaccion) {
                EXPECT_EQ(db_->TranCount(), 1);
                Run("COMMIT");
            }
        }
    }
    // the session goes on reading and writing
    Run("UPDATE CA_CAJA SET SALDCAJA = dbo.Fu_SumaMovimientos(CODICAJA) + 1");
    EXPECT_EQ(Scalar("SELECT SUM(SALDCAJA) FROM CA_CAJA").ToDouble(), 34.5);
    EXPECT_EQ(db_->TranCount(), 0);
}

TEST_F(ServerBehaviour, ColumnsDescribeTheirTable) {
    auto cols = db_->DescribeTable("dbo.CA_CMOV");
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_TRUE(cols[0].isKey);
    EXPECT_TRUE(cols[0].isIdentity);
    EXPECT_EQ(cols[0].type, engine::DataType::Integer);
    EXPECT_EQ(cols[2].type, engine::DataType::Currency);
    EXPECT_EQ(cols[3].type, engine::DataType::VarChar);
    EXPECT_EQ(cols[3].definedSize, 20);
    EXPECT_TRUE(cols[3].nullable);
    EXPECT_FALSE(cols[1].nullable);

    auto r = Run("SELECT TOP 0 * FROM CA_CMOV");
    ASSERT_EQ(r.rowsets.size(), 1u);
    EXPECT_EQ(r.rowsets[0].rows.size(), 0u);
    ASSERT_EQ(r.rowsets[0].columns.size(), 4u);
    EXPECT_EQ(r.rowsets[0].columns[0].baseTable, "CA_CMOV");
    EXPECT_TRUE(r.rowsets[0].columns[0].isIdentity);
    EXPECT_EQ(r.rowsets[0].columns[2].type, engine::DataType::Currency);

    r = Run("SELECT DESCCAJA AS [Descripción de la caja], SALDCAJA + 1, c.CODICAJA FROM CA_CAJA c");
    EXPECT_EQ(r.rowsets[0].columns[0].name, "Descripción de la caja");
    EXPECT_EQ(r.rowsets[0].columns[1].name, "");
    EXPECT_EQ(r.rowsets[0].columns[2].name, "CODICAJA");

    // an expression has no base column and types by what it computes
    r = Run("SELECT DESCCAJA + '!' AS D, SALDCAJA * 2 AS S, GETDATE() AS F FROM CA_CAJA");
    auto& c = r.rowsets[0].columns;
    EXPECT_TRUE(c[0].baseTable.empty());
    EXPECT_TRUE(c[0].readOnly);
    EXPECT_EQ(c[0].type, engine::DataType::VarChar);
    EXPECT_EQ(c[1].type, engine::DataType::Currency);
    EXPECT_EQ(c[2].type, engine::DataType::DBTimeStamp);
    EXPECT_EQ(r.rowsets[0].rows[0][2].Type(), vb::VarType::Date);

    // identity values come back for the row just written, per session
    Run("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 1)");
    auto other = Open();
    other->Execute("INSERT INTO CA_CMOV (CODICAJA, MONTCMOV) VALUES (1, 2)");
    EXPECT_EQ(db_->LastIdentity().ToLong(), 1);
    EXPECT_EQ(other->LastIdentity().ToLong(), 2);
    EXPECT_EQ(Scalar("SELECT @@IDENTITY").ToLong(), 1);
    EXPECT_EQ(Scalar("SELECT IDENT_CURRENT('dbo.CA_CMOV')").ToLong(), 2);  // the table's, whoever wrote it
    EXPECT_NE(db_->Spid(), other->Spid());
}

}  // namespace
