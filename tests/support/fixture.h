#pragma once
// A fresh server for one test: a temporary data root holding a server folder
// with its main, report and audit databases built from the schema files (all
// of them, or only the ones named), and an administrator login with a
// generated password. Everything is removed again when the object goes.
//
//   fixture::TestServer srv;                    // every schema file
//   fixture::TestServer srv({"GE", "PR"});      // only GE.sql and PR.sql
//   fixture::TestServer srv{fixture::kNoSchema}; // empty databases (the test makes its tables)
//   srv.Exec("INSERT INTO GE_PAIS (CODIPAIS, NOMBPAIS) VALUES (1, 'RD')");
//   ado::Connection con = srv.Connect();        // as the program connects
//   EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM GE_PAIS").ToLong(), 1);
//
// While it lives, the engine's data root and $DORVAN_DATA point at the
// temporary root (child processes such as dorvan-db find the same server).
// The stored procedures of server/procs are registered. Each kind of server
// (its list of schema files) is built once per test process into a template
// folder and copied per test: every test still starts from its own copy.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ado/ado.h"
#include "server/server.h"
#include "vb/variant.h"

namespace fixture {

struct NoSchema {};
inline constexpr NoSchema kNoSchema{};

class TestServer {
public:
    TestServer();  // every schema file
    // Only the schema files named ("GE" or "GE.sql"); an empty list leaves the databases empty.
    explicit TestServer(std::vector<std::string> schemaFiles);
    explicit TestServer(NoSchema);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    const std::string& Root() const { return root_; }      // the temporary data root
    const std::string& Server() const { return server_; }  // server folder name
    const server::DatabaseNames& Names() const { return names_; }
    const std::string& Login() const { return login_; }
    const std::string& Password() const { return password_; }

    // In the system's own form ("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=…").
    std::string ConnectionString(std::string_view database) const;
    std::string ConnectionString(std::string_view database, std::string_view login,
                                 std::string_view password) const;
    // Another login of the server (a user of the system, not an administrator).
    void AddLogin(const std::string& login, const std::string& password) const;
    std::string MainConnectionString() const { return ConnectionString(names_.main); }
    std::string ReportConnectionString() const { return ConnectionString(names_.report); }

    // An open connection with client-side cursors and the session statements
    // the program runs ("SET DATEFORMAT mdy", CONCAT_NULL_YIELDS_NULL OFF, DATEFIRST 7).
    ado::Connection Connect(std::string_view database = {}) const;

    // Runs a script (batches separated by GO lines) on a database (main when
    // empty); the first failing batch throws its vb::Error after rolling back
    // what the script began. Exec, Rows and Value share one connection per
    // database (a login check costs tens of milliseconds); a script must not
    // leave a transaction open.
    void Exec(std::string_view script, std::string_view database = {}) const;
    // Rows of the first result of a query.
    std::vector<std::vector<vb::Variant>> Rows(std::string_view sql, std::string_view database = {}) const;
    // First column of the first row; Empty when there is no row.
    vb::Variant Value(std::string_view sql, std::string_view database = {}) const;

private:
    void Build(std::vector<std::string> schemaFiles, bool applySchema);
    ado::Connection& Shared(std::string_view database) const;
    mutable std::map<std::string, ado::Connection> shared_;
    std::string root_;
    std::string server_ = "PRUEBA";
    server::DatabaseNames names_;
    std::string login_ = "dorvan_admin";
    std::string password_;
    std::string oldEnv_;
    bool hadEnv_ = false;
};

}  // namespace fixture
