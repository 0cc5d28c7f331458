#include "support/fixture.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>

#include "engine/engine.h"

namespace fixture {

namespace {

std::string MakeTempRoot() {
    std::string templ = (std::filesystem::temp_directory_path() / "dorvan-test-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("no se pudo crear la carpeta temporal");
    return templ;
}

std::string GeneratePassword() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::random_device rd;
    std::uniform_int_distribution<size_t> pick(0, sizeof(alphabet) - 2);
    std::string p;
    for (int i = 0; i < 20; ++i) p += alphabet[pick(rd)];
    return p;
}

// Building a server from the schema files costs about a second, most of a
// test's time; a copy of the folder costs a few milliseconds. Each kind of
// server a test process asks for is built once into a template folder and
// copied per test, with the template's administrator password.
struct Plantilla {
    std::string root, password;
};

class Plantillas {
public:
    ~Plantillas() {
        std::error_code ec;
        for (auto& [clave, p] : porClave_) std::filesystem::remove_all(p.root, ec);
    }
    std::map<std::string, Plantilla> porClave_;
};

Plantillas& Registro() {
    static Plantillas r;
    return r;
}

// The folder tree of `desde` into `hacia` (which exists). The shared-memory
// index of a database in WAL mode is left behind: the first connection to the
// copy rebuilds it from the log.
void CopiaCarpeta(const std::string& desde, const std::string& hacia) {
    namespace fs = std::filesystem;
    for (const auto& e : fs::recursive_directory_iterator(desde)) {
        const fs::path destino = fs::path(hacia) / fs::relative(e.path(), desde);
        if (e.is_directory()) {
            fs::create_directories(destino);
        } else if (e.is_regular_file()) {
            const std::string nombre = e.path().filename().string();
            if (nombre.size() > 4 && nombre.compare(nombre.size() - 4, 4, "-shm") == 0) continue;
            fs::copy_file(e.path(), destino, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

TestServer::TestServer() { Build({}, true); }

TestServer::TestServer(std::vector<std::string> schemaFiles) {
    bool any = !schemaFiles.empty();
    Build(std::move(schemaFiles), any);
}

TestServer::TestServer(NoSchema) { Build({}, false); }

void TestServer::Build(std::vector<std::string> schemaFiles, bool applySchema) {
    if (const char* env = std::getenv("DORVAN_DATA")) {
        hadEnv_ = true;
        oldEnv_ = env;
    }
    server::RegisterProcedures();
    std::string clave = applySchema ? "+" : "-";
    for (const auto& f : schemaFiles) clave += f + ",";
    // On PostgreSQL a server is a database of the cluster, which a copy of the
    // folder would not take along: each test builds its own server there.
    const char* motor = std::getenv("DORVAN_MOTOR");
    const bool propio = motor && std::string(motor).rfind("postgres", 0) == 0;
    auto& plantillas = Registro().porClave_;
    auto it = propio ? plantillas.end() : plantillas.find(clave);
    if (it == plantillas.end()) {
        Plantilla p{MakeTempRoot(), GeneratePassword()};
        setenv("DORVAN_DATA", p.root.c_str(), 1);
        engine::SetDataRoot(p.root);
        server::CreateOptions o;
        o.server = server_;
        o.names = names_;
        o.adminLogin = login_;
        o.adminPassword = p.password;
        o.files = std::move(schemaFiles);
        o.applySchema = applySchema;
        try {
            server::CreateServer(o);
        } catch (...) {
            engine::SetDataRoot({});
            std::error_code ec;
            std::filesystem::remove_all(p.root, ec);
            if (hadEnv_) setenv("DORVAN_DATA", oldEnv_.c_str(), 1);
            else unsetenv("DORVAN_DATA");
            throw;
        }
        if (propio) {
            root_ = p.root;
            password_ = p.password;
            return;
        }
        it = plantillas.emplace(clave, std::move(p)).first;
    }
    root_ = MakeTempRoot();
    password_ = it->second.password;
    try {
        CopiaCarpeta(it->second.root, root_);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        throw;
    }
    setenv("DORVAN_DATA", root_.c_str(), 1);
    engine::SetDataRoot(root_);
}

TestServer::~TestServer() {
    shared_.clear();
    engine::SetDataRoot({});
    if (hadEnv_) setenv("DORVAN_DATA", oldEnv_.c_str(), 1);
    else unsetenv("DORVAN_DATA");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::string TestServer::ConnectionString(std::string_view database) const {
    return ConnectionString(database, login_, password_);
}

std::string TestServer::ConnectionString(std::string_view database, std::string_view login,
                                         std::string_view password) const {
    return "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + std::string(login) + ";Password=" +
           std::string(password) + ";Initial Catalog=" + std::string(database) + ";Data Source=" + server_ +
           ";Connect Timeout=60";
}

void TestServer::AddLogin(const std::string& login, const std::string& password) const {
    engine::admin::CreateLogin(server_, login, password, false);
}

ado::Connection TestServer::Connect(std::string_view database) const {
    ado::Connection con = ado::Connection::New();
    con.CursorLocation(ado::adUseClient);
    con.Open(ConnectionString(database.empty() ? names_.main : database));
    con.Execute("SET DATEFORMAT mdy ");
    con.Execute("SET CONCAT_NULL_YIELDS_NULL OFF ");
    con.Execute("SET DATEFIRST 7");
    con.Errors().Clear();
    return con;
}

ado::Connection& TestServer::Shared(std::string_view database) const {
    std::string name(database.empty() ? names_.main : database);
    auto it = shared_.find(name);
    if (it == shared_.end() || it->second.State() != ado::adStateOpen) it = shared_.insert_or_assign(name, Connect(name)).first;
    return it->second;
}

void TestServer::Exec(std::string_view script, std::string_view database) const {
    ado::Connection& con = Shared(database);
    try {
        for (auto& batch : server::SplitBatches(script)) con.Execute(batch);
    } catch (...) {
        con.Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
        con.Errors().Clear();
        throw;
    }
    if (con.Execute("SELECT @@TRANCOUNT")(0).Value().ToLong() > 0) {
        con.Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
        throw std::runtime_error("el guion dejó una transacción abierta; se deshizo");
    }
}

std::vector<std::vector<vb::Variant>> TestServer::Rows(std::string_view sql, std::string_view database) const {
    ado::Recordset rs = Shared(database).Execute(sql);
    std::vector<std::vector<vb::Variant>> rows;
    if (rs.State() != ado::adStateOpen) return rows;
    int32_t n = rs.Fields().Count();
    while (!rs.Eof()) {
        std::vector<vb::Variant> row;
        for (int32_t i = 0; i < n; ++i) row.push_back(rs(i).Value());
        rows.push_back(std::move(row));
        rs.MoveNext();
    }
    return rows;
}

vb::Variant TestServer::Value(std::string_view sql, std::string_view database) const {
    auto rows = Rows(sql, database);
    if (rows.empty() || rows[0].empty()) return vb::Variant();
    return rows[0][0];
}

}  // namespace fixture
