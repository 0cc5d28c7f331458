// Times 10,000 rows through ado with T-SQL text against raw SQLite prepared
// statements on the same database file: insert in one transaction, select by
// key (timed on a second pass, pages and statement cache warm), update by
// key. Prints each ratio (raw time / ado time: 1.0 is raw speed).
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "ado/ado.h"
#include "core/text/numeros.h"
#include "engine/engine.h"
#include "server/server.h"

namespace {

constexpr int kRows = 10000;
constexpr int kRounds = 3;  // each figure is the best of its rounds: a busy machine only slows

double Millis(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Check(int rc, sqlite3* db, int want = SQLITE_OK) {
    if (rc != want) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

struct Figures {
    double insert, select, update;
};

Figures Raw(const std::string& file) {
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    // BRAW was declared through the engine like the other two tables, so the
    // raw statements work on a table of exactly the same shape (key index,
    // column types) and only the engine's and ado's own work is measured.
    sqlite3_stmt *ins, *sel, *upd;
    Check(sqlite3_prepare_v2(db, "INSERT INTO BRAW (CODI, NOMB, MONT) VALUES (?, ?, ?)", -1, &ins, nullptr), db);
    Check(sqlite3_prepare_v2(db, "SELECT CODI, NOMB, MONT FROM BRAW WHERE CODI = ?", -1, &sel, nullptr), db);
    Check(sqlite3_prepare_v2(db, "UPDATE BRAW SET MONT = MONT + 1 WHERE CODI = ?", -1, &upd, nullptr), db);
    Figures f{1e300, 1e300, 1e300};
    double sum = 0;
    for (int round = 0; round < kRounds; ++round) {
        Check(sqlite3_exec(db, "DELETE FROM BRAW", nullptr, nullptr, nullptr), db);
        f.insert = std::min(f.insert, Millis([&] {
                                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                                for (int i = 1; i <= kRows; ++i) {
                                    std::string name = "Nombre " + std::to_string(i);
                                    sqlite3_bind_int(ins, 1, i);
                                    sqlite3_bind_text(ins, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                                    sqlite3_bind_double(ins, 3, i * 1.5);
                                    Check(sqlite3_step(ins), db, SQLITE_DONE);
                                    sqlite3_reset(ins);
                                }
                                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                            }));
        auto selectAll = [&] {
            for (int i = 1; i <= kRows; ++i) {
                sqlite3_bind_int(sel, 1, i);
                Check(sqlite3_step(sel), db, SQLITE_ROW);
                sum += sqlite3_column_double(sel, 2);
                sqlite3_reset(sel);
            }
        };
        selectAll();  // the pages read once, as for ado
        f.select = std::min(f.select, Millis(selectAll));
        f.update = std::min(f.update, Millis([&] {
                                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                                for (int i = 1; i <= kRows; ++i) {
                                    sqlite3_bind_int(upd, 1, i);
                                    Check(sqlite3_step(upd), db, SQLITE_DONE);
                                    sqlite3_reset(upd);
                                }
                                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                            }));
    }
    sqlite3_finalize(ins);
    sqlite3_finalize(sel);
    sqlite3_finalize(upd);
    sqlite3_close(db);
    if (sum <= 0) std::exit(1);
    return f;
}

// The system's way: each statement composed as literal text, a code as
// std::to_string and an amount through Rutinas::Como_Texto, as its routines
// write them.
Figures AdoText(ado::Connection& con, const char* table) {
    std::string t = table;
    Figures f{1e300, 1e300, 1e300};
    double sum = 0;
    for (int round = 0; round < kRounds; ++round) {
        con.Execute("DELETE FROM " + t);
        f.insert =
            std::min(f.insert, Millis([&] {
                         con.BeginTrans();
                         for (int i = 1; i <= kRows; ++i)
                             con.Execute("INSERT INTO " + t + " (CODI, NOMB, MONT) VALUES (" + std::to_string(i) +
                                         ", 'Nombre " + std::to_string(i) + "', " + Rutinas::Como_Texto(vb::Variant(i * 1.5)) + ")");
                         con.CommitTrans();
                     }));
        auto selectAll = [&] {
            for (int i = 1; i <= kRows; ++i) {
                ado::Recordset rs =
                    con.Execute("SELECT CODI, NOMB, MONT FROM " + t + " WHERE CODI = " + std::to_string(i));
                sum += rs("MONT").Value().ToDouble();
            }
        };
        selectAll();  // second pass: every statement text seen once already
        f.select = std::min(f.select, Millis(selectAll));
        f.update =
            std::min(f.update, Millis([&] {
                         con.BeginTrans();
                         for (int i = 1; i <= kRows; ++i)
                             con.Execute("UPDATE " + t + " SET MONT = MONT + 1 WHERE CODI = " + std::to_string(i));
                         con.CommitTrans();
                     }));
    }
    if (sum <= 0) std::exit(1);
    return f;
}

// The same statements as commands with parameters: one text each, so the
// statement cache is warm after the first row.
Figures AdoCommand(ado::Connection& con, const char* table) {
    std::string t = table;
    auto make = [&](const std::string& sql, int n) {
        ado::Command c = ado::Command::New();
        c.ActiveConnection(con);
        c.CommandText(sql);
        for (int k = 0; k < n; ++k) c.Parameters().Append(c.CreateParameter("", ado::adVariant, ado::adParamInput));
        return c;
    };
    auto ins = make("INSERT INTO " + t + " (CODI, NOMB, MONT) VALUES (?, ?, ?)", 3);
    auto sel = make("SELECT CODI, NOMB, MONT FROM " + t + " WHERE CODI = ?", 1);
    auto upd = make("UPDATE " + t + " SET MONT = MONT + 1 WHERE CODI = ?", 1);
    Figures f{1e300, 1e300, 1e300};
    double sum = 0;
    for (int round = 0; round < kRounds; ++round) {
        con.Execute("DELETE FROM " + t);
        f.insert = std::min(f.insert, Millis([&] {
                                con.BeginTrans();
                                for (int i = 1; i <= kRows; ++i) {
                                    ins(0).Value(vb::Variant(int32_t{i}));
                                    ins(1).Value(vb::Variant("Nombre " + std::to_string(i)));
                                    ins(2).Value(vb::Variant(i * 1.5));
                                    ins.Execute(ado::adExecuteNoRecords);
                                }
                                con.CommitTrans();
                            }));
        auto selectAll = [&] {
            for (int i = 1; i <= kRows; ++i) {
                sel(0).Value(vb::Variant(int32_t{i}));
                ado::Recordset rs = sel.Execute();
                sum += rs("MONT").Value().ToDouble();
            }
        };
        selectAll();
        f.select = std::min(f.select, Millis(selectAll));
        f.update = std::min(f.update, Millis([&] {
                                con.BeginTrans();
                                for (int i = 1; i <= kRows; ++i) {
                                    upd(0).Value(vb::Variant(int32_t{i}));
                                    upd.Execute(ado::adExecuteNoRecords);
                                }
                                con.CommitTrans();
                            }));
    }
    if (sum <= 0) std::exit(1);
    return f;
}

void Print(const char* what, const Figures& ado, const Figures& raw) {
    std::printf("%s\n", what);
    std::printf("  %-22s %10s %10s %8s\n", "operación", "ado ms", "sqlite ms", "razón");
    const std::pair<const char*, std::pair<double, double>> rows[] = {
        {"insertar (1 transacción)", {ado.insert, raw.insert}},
        {"leer por clave", {ado.select, raw.select}},
        {"actualizar por clave", {ado.update, raw.update}},
    };
    for (auto& [name, t] : rows)
        std::printf("  %-22s %10.1f %10.1f %8.2f\n", name, t.first, t.second, t.second / t.first);
}

}  // namespace

int main() {
    char templ[] = "/tmp/dorvan-bench-XXXXXX";
    if (!mkdtemp(templ)) return 1;
    std::string root = templ;
    engine::SetDataRoot(root);
    try {
        server::CreateOptions o;
        o.server = "BENCH";
        o.adminLogin = "bench";
        o.adminPassword = "bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        o.names.report.clear();
        o.names.audit.clear();
        o.applySchema = false;  // the benchmark makes its own tables
        server::CreateServer(o);
        ado::Connection con = ado::Connection::New();
        con.CursorLocation(ado::adUseClient);
        con.Open("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + o.adminLogin +
                 ";Password=" + o.adminPassword + ";Initial Catalog=" + o.names.main + ";Data Source=" + o.server);
        con.Execute("CREATE TABLE BTXT (CODI INT PRIMARY KEY, NOMB VARCHAR(40), MONT MONEY)");
        con.Execute("CREATE TABLE BCMD (CODI INT PRIMARY KEY, NOMB VARCHAR(40), MONT MONEY)");
        con.Execute("CREATE TABLE BRAW (CODI INT PRIMARY KEY, NOMB VARCHAR(40), MONT MONEY)");
        std::string file = root + "/BENCH/" + o.names.main + ".db";
        if (!std::filesystem::exists(file)) {
            std::fprintf(stderr, "no se encontró %s\n", file.c_str());
            return 1;
        }
        Figures text = AdoText(con, "BTXT");
        Figures cmd = AdoCommand(con, "BCMD");
        Figures raw = Raw(file);
        std::printf(
            "%d filas, mejor de %d rondas; razón = tiempo de SQLite directo / tiempo por ado (1.00 = igual de "
            "rápido)\n\n",
            kRows, kRounds);
        Print("ado, T-SQL como texto literal:", text, raw);
        Print("ado, Command con parámetros:", cmd, raw);
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "Error %d: %s\n", e.Number(), e.Description().c_str());
        std::filesystem::remove_all(root);
        return 1;
    }
    std::filesystem::remove_all(root);
    return 0;
}
