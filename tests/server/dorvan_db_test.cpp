// dorvan-db run as administrators run it: a separate process, batches with
// GO on standard input, passwords from options, the environment or nowhere.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.h"
#include "support/fixture.h"

namespace {

struct Run {
    int code;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs dorvan-db with the arguments and the text on its standard input,
// detached from any terminal so that a missing password cannot be prompted.
Run DorvanDb(const fixture::TestServer& srv, const std::string& args, const std::string& input,
             const std::string& env = {}) {
    std::string in = srv.Root() + "/in.sql", out = srv.Root() + "/out.txt", err = srv.Root() + "/err.txt";
    std::ofstream(in, std::ios::binary) << input;
    std::string cmd = "env -u DORVAN_DB_PASSWORD DORVAN_DATA=" + Quote(srv.Root()) + " " + env + " setsid -w " +
                      Quote(DORVAN_DB_EXE) + " " + args + " <" + Quote(in) + " >" + Quote(out) + " 2>" + Quote(err);
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

class DorvanDbTest : public ::testing::Test {
protected:
    fixture::TestServer srv{fixture::kNoSchema};
    std::string Login() const { return "-S " + srv.Server() + " -U " + srv.Login() + " -P " + Quote(srv.Password()); }
};

TEST_F(DorvanDbTest, SqlRunsBatchesPrintsTablesAndCountsAndFailsOnError) {
    const std::string script =
        "CREATE TABLE DCLI (CODI INT PRIMARY KEY, NOMB VARCHAR(20))\n"
        "GO\n"
        "INSERT INTO DCLI VALUES (1, 'Ana')\n"
        "INSERT INTO DCLI VALUES (2, NULL)\n"
        "go\n"
        "SELECT CODI, NOMB FROM DCLI ORDER BY CODI\n"
        "GO\n"
        "INSERT INTO DCLI VALUES (1, 'Repetido')\n"
        "GO\n"
        "SELECT COUNT(*) AS TOTAL FROM DCLI\n";
    auto r = DorvanDb(srv, "sql " + Login() + " -d " + srv.Names().main, script);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.out.find("CODI NOMB\n---- ----\n1    Ana\n2    NULL\n\n(2 filas)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TOTAL\n-----\n2\n\n(1 fila)"), std::string::npos) << r.out;  // the batch after the failure ran
    EXPECT_NE(r.err.find("Msg 2627"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find(srv.Password()), std::string::npos);
    EXPECT_EQ(r.err.find(srv.Password()), std::string::npos);

    auto ok = DorvanDb(srv, "sql --csv " + Login(), "SELECT CODI, NOMB, 'Pérez, \"Ana\"' AS TEXTO FROM DCLI ORDER BY CODI");
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_EQ(ok.out, "CODI,NOMB,TEXTO\r\n1,Ana,\"Pérez, \"\"Ana\"\"\"\r\n2,,\"Pérez, \"\"Ana\"\"\"\r\n");

    // money and decimals keep their scale
    auto amounts = DorvanDb(srv, "sql --csv " + Login(),
                            "SELECT SUM(V) AS S, CAST(1234.5 AS MONEY) AS M FROM "
                            "(SELECT CAST(100.25 AS DECIMAL(18,2)) AS V UNION ALL SELECT 50.25) T");
    EXPECT_EQ(amounts.code, 0) << amounts.err;
    EXPECT_EQ(amounts.out, "S,M\r\n150.50,1234.5000\r\n");
}

TEST_F(DorvanDbTest, PasswordComesFromTheEnvironmentAndIsNeverAssumed) {
    std::string who = "-S " + srv.Server() + " -U " + srv.Login();
    std::ofstream(srv.Root() + "/guion.sql") << "SELECT 1 AS UNO\nGO\n";
    auto env = DorvanDb(srv, "sql " + who + " -i " + Quote(srv.Root() + "/guion.sql"), "",
                        "DORVAN_DB_PASSWORD=" + Quote(srv.Password()));
    EXPECT_EQ(env.code, 0) << env.err;
    EXPECT_EQ(env.out, "UNO\n---\n1\n\n(1 fila)\n\n");
    auto none = DorvanDb(srv, "sql " + who, "SELECT 1");
    EXPECT_NE(none.code, 0);
    EXPECT_NE(none.err.find("Falta la clave"), std::string::npos) << none.err;
    auto wrong = DorvanDb(srv, "sql " + who + " -P equivocada", "SELECT 1");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.err.find("18456"), std::string::npos) << wrong.err;
}

// A password given with -P leaves the command line other local users read,
// without a mark of its length left behind.
TEST_F(DorvanDbTest, PasswordLeavesTheCommandLine) {
    std::string pid = srv.Root() + "/pid";
    std::string cmd = "(sleep 3 | env DORVAN_DATA=" + Quote(srv.Root()) + " " + Quote(DORVAN_DB_EXE) + " sql " + Login() +
                      " >/dev/null 2>&1 & echo $! > " + Quote(pid) + ")";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string proc = "/proc/" + Slurp(pid).substr(0, Slurp(pid).find('\n')) + "/cmdline";
    std::string line;
    for (int i = 0; i < 200; ++i) {
        line = Slurp(proc);
        // the program itself (not the shell that starts it), its line rewritten as one text
        if (line.rfind(DORVAN_DB_EXE, 0) == 0 && line.find(" -S ") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(line.find(srv.Password()), std::string::npos) << line;
    EXPECT_NE(line.find("sql -S " + srv.Server() + " -U " + srv.Login()), std::string::npos) << line;
    EXPECT_EQ(line.find("-P"), std::string::npos) << line;
    EXPECT_EQ(line.find("xxx"), std::string::npos) << line;
    EXPECT_EQ(line.find(std::string(2, '\0')), std::string::npos) << line.size();
}

// A statement that fails alone leaves the batch running: its rows and the
// error are printed in their order.
TEST_F(DorvanDbTest, SqlPrintsWhatABatchGaveAroundAFailedStatement) {
    auto r = DorvanDb(srv, "sql " + Login(),
                      "CREATE TABLE DK (ID INT PRIMARY KEY)\nINSERT INTO DK VALUES (1)\nINSERT INTO DK VALUES (1)\n"
                      "SELECT @@ERROR AS E\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Msg 2627"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "E\n----\n2627\n\n(1 fila)\n\n");
}

TEST_F(DorvanDbTest, LoginsAreAddedAndTheirPasswordsChanged) {
    auto add = DorvanDb(srv, "login add " + Login() + " --nuevo cajero1 --clave-nueva Primera.1", "");
    ASSERT_EQ(add.code, 0) << add.err;
    EXPECT_TRUE(engine::admin::CheckLogin(srv.Server(), "cajero1", "Primera.1"));
    EXPECT_NE(DorvanDb(srv, "login add " + Login() + " --nuevo cajero1 --clave-nueva Otra.2", "").code, 0);

    auto own = DorvanDb(srv, "login password -S " + srv.Server() + " -U cajero1 -P Primera.1", "",
                        "DORVAN_DB_NEW_PASSWORD=Segunda.2");
    ASSERT_EQ(own.code, 0) << own.err;
    EXPECT_FALSE(engine::admin::CheckLogin(srv.Server(), "cajero1", "Primera.1"));
    EXPECT_TRUE(engine::admin::CheckLogin(srv.Server(), "cajero1", "Segunda.2"));
    auto denied = DorvanDb(srv, "login add -S " + srv.Server() + " -U cajero1 -P malaclave --nuevo x --clave-nueva y", "");
    EXPECT_NE(denied.code, 0);
    EXPECT_FALSE(engine::admin::LoginExists(srv.Server(), "x"));
}

// Creating logins and setting another login's password are the server
// administrator's; any other login may change only its own password.
TEST_F(DorvanDbTest, OnlyTheAdministratorCreatesLoginsOrSetsAnothersPassword) {
    srv.AddLogin("cajero1", "Primera.1");
    srv.AddLogin("cajero2", "Segunda.2");
    const std::string asCajero = "-S " + srv.Server() + " -U cajero1 -P Primera.1";
    struct Case {
        std::string args;
        bool allowed;
    } cases[] = {
        {"login add " + asCajero + " --nuevo intruso --clave-nueva Nueva.3", false},
        {"login password " + asCajero + " --nuevo cajero2 --clave-nueva Nueva.3", false},
        {"login password " + asCajero + " --nuevo " + srv.Login() + " --clave-nueva Nueva.3", false},
        {"login password " + Login() + " --nuevo cajero2 --clave-nueva Cambiada.4", true},
        {"login password " + asCajero + " --nuevo CAJERO1 --clave-nueva Propia.5", true},
    };
    for (const auto& c : cases) {
        auto r = DorvanDb(srv, c.args, "");
        if (c.allowed) {
            EXPECT_EQ(r.code, 0) << c.args << "\n" << r.err;
        } else {
            EXPECT_NE(r.code, 0) << c.args;
            EXPECT_NE(r.err.find("no es administrador del servidor"), std::string::npos) << r.err;
        }
    }
    EXPECT_FALSE(engine::admin::LoginExists(srv.Server(), "intruso"));
    EXPECT_TRUE(engine::admin::CheckLogin(srv.Server(), srv.Login(), srv.Password()));
    EXPECT_TRUE(engine::admin::CheckLogin(srv.Server(), "cajero2", "Cambiada.4"));
    EXPECT_TRUE(engine::admin::CheckLogin(srv.Server(), "cajero1", "Propia.5"));
    EXPECT_TRUE(engine::admin::IsSysadmin(srv.Server(), srv.Login()));
    EXPECT_FALSE(engine::admin::IsSysadmin(srv.Server(), "cajero1"));
    EXPECT_FALSE(engine::admin::IsSysadmin(srv.Server(), "nadie"));
}

// Builds with every shipped schema file: a file the engine cannot take, or
// one that upgrade would change again, fails here.
TEST_F(DorvanDbTest, CreateBuildsANewServerAndUpgradeFindsNothingToDo) {
    auto created = DorvanDb(srv, "create -S NUEVO -U jefe -P Clave.Inicial --principal Empresa2", "");
    ASSERT_EQ(created.code, 0) << created.err;
    EXPECT_NE(created.out.find("base de datos Empresa2 creada"), std::string::npos) << created.out;
    EXPECT_TRUE(engine::admin::DatabaseExists("NUEVO", "DorvRep"));
    EXPECT_TRUE(engine::admin::CheckLogin("NUEVO", "jefe", "Clave.Inicial"));
    auto up = DorvanDb(srv, "upgrade -S NUEVO -U jefe -P Clave.Inicial --principal Empresa2", "");
    EXPECT_EQ(up.code, 0) << up.err;
    EXPECT_NE(up.out.find("Sin cambios"), std::string::npos) << up.out;
    EXPECT_EQ(DorvanDb(srv, "upgrade -S NUEVO -U jefe -P Clave.Inicial -d DorvRep --rol report", "").code, 0);
    EXPECT_EQ(DorvanDb(srv, "upgrade -S NUEVO -U jefe -P Clave.Inicial -d DorvRep --rol otra", "").code, 2);
    EXPECT_EQ(DorvanDb(srv, "upgrade -S NUEVO -U jefe -P Clave.Inicial -d NoExiste", "").code, 1);
    auto usage = DorvanDb(srv, "create -S NUEVO2", "");
    EXPECT_EQ(usage.code, 2);
    EXPECT_NE(usage.err.find("Falta el login"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(srv.Root() + "/NUEVO2"));
}

// A machine that stops during creation: run again, create finishes the job.
TEST_F(DorvanDbTest, AnInterruptedCreateIsFinishedByRunningItAgain) {
    const std::string args = "create -S CORTADO -U jefe -P Clave.Inicial --esquema GE";
    // What an in-place creation killed at its start left: an empty database and its journal.
    std::filesystem::create_directories(srv.Root() + "/CORTADO");
    std::ofstream(srv.Root() + "/CORTADO/Dorvan.db") << "";
    std::ofstream(srv.Root() + "/CORTADO/Dorvan.db-wal") << "";
    // Killed at several points of its work, each run over what the last one left.
    for (int ms : {5, 30, 80, 150, 250, 400, 700}) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("DORVAN_DATA", srv.Root().c_str(), 1);
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(DORVAN_DB_EXE, DORVAN_DB_EXE, "create", "-S", "CORTADO", "-U", "jefe", "-P", "Clave.Inicial",
                  "--esquema", "GE", static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    auto again = DorvanDb(srv, args, "");
    ASSERT_EQ(again.code, 0) << again.err;
    auto up = DorvanDb(srv, "upgrade -S CORTADO -U jefe -P Clave.Inicial --esquema GE", "");
    EXPECT_EQ(up.code, 0) << up.err;
    EXPECT_NE(up.out.find("Sin cambios"), std::string::npos) << up.out;
    for (auto& e : std::filesystem::directory_iterator(srv.Root() + "/CORTADO"))
        EXPECT_EQ(e.path().filename().string().find(".creando"), std::string::npos) << e.path();
}

}  // namespace
