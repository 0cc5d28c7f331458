#pragma once
// The database's own side: the schema declared in server/schema/<PREFIX>.sql
// (embedded at build time), the stored procedures of server/procs, and the
// building and upgrading of a server folder from them.
//
// A schema file holds CREATE TABLE, CREATE VIEW and CREATE INDEX statements,
// separated by ';' or GO lines. Its first line may say which databases it
// belongs to: "-- database: main", "-- database: report", "-- database: audit"
// (several separated by commas); without it the file is the main database's.
// Adding a table is adding or editing a schema file; upgrade adds it (and new
// columns, views and indexes) to existing databases without losing a row.
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class Role { Main, Report, Audit };

// Database names of a server folder; each is a setting of the installation.
struct DatabaseNames {
    std::string main = "Dorvan";
    std::string report = "DorvRep";
    std::string audit = "DorvAud";
};

// The embedded schema files, by name ("GE.sql" …), in name order.
std::vector<std::string> SchemaFiles();
// Text of one embedded file; unknown names raise vb::Error 53.
std::string SchemaText(std::string_view fileName);
// The roles a schema text declares in its first line (Main when none).
std::vector<Role> SchemaRoles(std::string_view text);

// Batches of a T-SQL script: the text between lines that hold only GO (any
// letter case), as administrators' tools split them. Blank batches are dropped.
std::vector<std::string> SplitBatches(std::string_view script);

// Registers every stored procedure of server/procs with the engine. Called
// once at start by every program and test binary (repeated calls are harmless).
void RegisterProcedures();

struct CreateOptions {
    std::string server;        // server folder under the data root
    DatabaseNames names;
    std::string adminLogin;    // the first administrator; created when missing
    std::string adminPassword;
    std::vector<std::string> files;  // schema files to apply; empty: all of them
    bool applySchema = true;         // false: the databases are left empty
};

// Builds the server folder, the administrator login and the three databases
// with their schema; databases that exist already are upgraded instead.
// Answers what was done, one line per action. Fails with vb::Error.
std::vector<std::string> CreateServer(const CreateOptions& options);

// Brings one database up to what the schema files declare for its role: new
// tables, new columns of existing tables, views (rebuilt) and indexes. All of
// it in one transaction: on failure nothing changes. Answers the actions.
std::vector<std::string> Upgrade(const std::string& server, const std::string& database, Role role,
                                 const std::string& login, const std::string& password,
                                 const std::vector<std::string>& files = {});

// The same from T-SQL texts given by the caller (tests and tools).
std::vector<std::string> UpgradeWith(const std::string& server, const std::string& database,
                                     const std::string& login, const std::string& password,
                                     const std::vector<std::string>& schemaTexts);

}  // namespace server
