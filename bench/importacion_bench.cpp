// Times the unattended import of a collector's batch of 1,000 and of 10,000
// payments: the real `dorvan` program on one core against a fresh server
// folder, and raw SQLite prepared statements writing the same rows to the
// same tables of a copy of the database taken before the import, one
// transaction per payment as the import commits them. Prints payments per
// second and the ratio of the two times (raw time / import time: 1.0 is raw
// speed), and the import's time per payment for each size, so that a step
// that grows with the batch shows.
//
//   build/bench/importacion_bench [cantidades...]      (default: 1000 10000)
#include <sched.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "engine/engine.h"
#include "server/server.h"
#include "session/clave_usuario.h"

namespace fs = std::filesystem;

namespace {

const char* kServidor = "BENCH";
const char* kAdmin = "bench_admin";

void Falla(const std::string& m) {
    std::fprintf(stderr, "%s\n", m.c_str());
    std::exit(1);
}

void Check(int rc, sqlite3* db, int want = SQLITE_OK) {
    if (rc != want) Falla(std::string("sqlite: ") + sqlite3_errmsg(db));
}

std::string Clave() {
    std::string c;
    const char* abc = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    FILE* f = std::fopen("/dev/urandom", "rb");
    for (int i = 0; i < 16; ++i) c += abc[static_cast<unsigned char>(std::fgetc(f)) % 57];
    std::fclose(f);
    return c;
}

// The core the bench started on: the import and the raw writes run there only.
void UnNucleo() {
    cpu_set_t s;
    CPU_ZERO(&s);
    CPU_SET(sched_getcpu(), &s);
    sched_setaffinity(0, sizeof s, &s);
}

double Cpu_Ms(const rusage& u) {
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// The company, the collector with its box and cashier, `n` active loans with
// three instalments each, and batch 1 with one payment of 1,400.00 per loan
// (the first instalment, 1,225.00, is posted and the rest closed as a receipt).
void Prepara(ado::Connection& c, int n, const std::string& clave_usuario) {
    c.Execute(
        "INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')\n"
        "INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, 'PRIN', 'Principal')\n"
        "INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, "
        "REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, "
        "TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC, PRESCPDA) VALUES (1, 'S', 'T', 'R', 365, 1, 1, "
        "0, 0, 'P', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, '03/10/2025', 1)\n"
        "INSERT INTO GE_CONC (CODIEMPR, DESCCONC, TIPOCONC, ORIGCONC, CUENCONC, DESGCUEN) "
        "VALUES (1, 'Cobros por SmartPhone', 'PR', 'CA', 77, 0)\n"
        "INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, CLAVUSUA, TIPOUSUA, ESTAUSUA, ESTABLOQ, USUAAUTO, ULTIEMPR, "
        "ULTISUCU) VALUES ('COBROS', 'Usuario de cobros', '" + [&] {
            std::string s;
            for (char ch : LVelm::Codifica_Clave(clave_usuario)) s += ch == '\'' ? std::string("''") : std::string(1, ch);
            return s;
        }() + "', 2, 'A', '', 0, 1, 1)\n"
        "INSERT INTO SE_USEM (CODIUSUA, CODIEMPR) VALUES (1, 1)\n"
        "INSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (1, 1)\n"
        "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD, CODICUEN) "
        "VALUES (1, 1, 'C01', 'Caja del cobrador', 'A', '03/10/2025', 1, 1)\n"
        "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE, ESTACAJE) VALUES (1, 1, 1, 'CJ01', 'A')\n"
        "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 1)\n"
        "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, NOMBCOBR, CODICAJA, IDENTRAN, ESTACOBR, CODIUSUA) "
        "VALUES (1, 'COB1', 'Cobrador', 1, 'C01', 'A', 1)\n"
        "INSERT INTO AD_PDAF (NOMBBDAT, NOMBSERV, NOMBEMPR, CODIEMPR) VALUES ('Dorvan', '" + std::string(kServidor) +
        "', 'Cooperativa', 1)\n"
        "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, CODIEMPR, CODICOGR, ESTADO) VALUES (7, 1, 1, 'A')\n"
        "INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('001', 'Rosa', 'Peña')\n"
        "INSERT INTO PR_TIPO (CODIEMPR, IDENTIPO, DESCTIPO, CODITIPR, DESCMONT, DIASPAGO, ESTATIPO) "
        "VALUES (1, 'CON', 'Consumo', 1, 1, 15, 'A')\n"        "INSERT INTO PR_TIMO (CODITIPO, CODITIMO, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, MINIINTE, "
        "MINICOMI, MINIMORA, CAPIVIGE, CAPIVEN1, CAPIVEN2, INTEVIGE, INTEVEN1, INTEVEN2, MORAVIGE, MORAVEN1, MORAVEN2) "
        "VALUES (1, NULL, 99, 99, 99, 99, 0, 0, 0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4)\n"
        "INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '1101', 'CAJA')\n"
        "INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '1201', 'PRESTAMOS')\n"
        "INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '4101', 'INTERESES')\n"
        "INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '4102', 'MORA')\n"
        "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (1000, 0, 1)\n"
        "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (100, 0, 1)\n"
        "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (25, 0, 1)\n"
        "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (1, 0, 1)\n"
        "INSERT INTO PR_COGR (CODIEMPR, NUMECOGR, ESTACOGR, NUMEROMAQUINA, COBRCOGR, SUCUCOGR) "
        "VALUES (1, '000001', 'P', 7, 1, 1)");
    c.BeginTrans();
    for (int i = 1; i <= n; ++i) {
        const std::string p = std::to_string(i);
        c.Execute("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                  "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, "
                  "BALAULPA, CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, "
                  "LINECRED, MONTADIC, BALAMDIS, FECHVENC) VALUES (1, 1, 1, 1, 'P-" + p + "', 0, 0, 24, 0, 5, 'S', 'C', "
                  "'C', 1200, 1000, 3000, 0, 3, 'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0, '04/15/2025')");
        const char* fechas[] = {"01/15/2025", "02/15/2025", "04/15/2025"};
        for (int k = 0; k < 3; ++k)
            c.Execute("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                      "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                      "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI, COMICUOT, DEBICRED) VALUES (1, " + p +
                      ", " + std::to_string(k + 1) + ", " + std::to_string(k + 1) + ", 'P', 'A', '" + fechas[k] +
                      "', 1000, 200, 200, " + (k == 0 ? "25" : "0") + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        char pda[16];
        std::snprintf(pda, sizeof pda, "%07d", i);
        c.Execute("INSERT INTO PR_CGDE (CODIEMPR, CODICOGR, CODIPRES, MONTPAGO, ESTADETA, NUMERPDA, REFECOGR) VALUES "
                  "(1, 1, " + p + ", 1400, 'A', '" + pda + "', '" + std::to_string(i) + "')");
    }
    c.CommitTrans();
}

struct Tabla {
    std::string nombre;
    std::vector<std::string> columnas;
    std::vector<std::vector<sqlite3_value*>> filas;  // the rows the import added
};

// The rows the import added to each table (rowid above what the copy holds)
// and the rows it changed in the batch detail and the collector.
std::vector<Tabla> Filas_Nuevas(sqlite3* despues, sqlite3* antes) {
    std::vector<Tabla> r;
    sqlite3_stmt* t;
    Check(sqlite3_prepare_v2(antes, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'",
                             -1, &t, nullptr),
          antes);
    while (sqlite3_step(t) == SQLITE_ROW) {
        const std::string nombre = reinterpret_cast<const char*>(sqlite3_column_text(t, 0));
        sqlite3_stmt* m;
        if (sqlite3_prepare_v2(antes, ("SELECT IFNULL(MAX(rowid), 0) FROM \"" + nombre + "\"").c_str(), -1, &m,
                               nullptr) != SQLITE_OK)
            continue;
        sqlite3_step(m);
        const sqlite3_int64 tope = sqlite3_column_int64(m, 0);
        sqlite3_finalize(m);
        sqlite3_stmt* s;
        if (sqlite3_prepare_v2(despues, ("SELECT * FROM \"" + nombre + "\" WHERE rowid > ?").c_str(), -1, &s,
                               nullptr) != SQLITE_OK)
            continue;
        sqlite3_bind_int64(s, 1, tope);
        Tabla tb{nombre, {}, {}};
        for (int i = 0; i < sqlite3_column_count(s); ++i) tb.columnas.push_back(sqlite3_column_name(s, i));
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<sqlite3_value*> fila;
            for (int i = 0; i < sqlite3_column_count(s); ++i) fila.push_back(sqlite3_value_dup(sqlite3_column_value(s, i)));
            tb.filas.push_back(std::move(fila));
        }
        sqlite3_finalize(s);
        if (!tb.filas.empty()) r.push_back(std::move(tb));
    }
    sqlite3_finalize(t);
    return r;
}

sqlite3* Abre(const std::string& archivo, const std::string& extension) {
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(archivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    sqlite3_enable_load_extension(db, 1);
    char* error = nullptr;
    if (sqlite3_load_extension(db, extension.c_str(), nullptr, &error) != SQLITE_OK)
        Falla("no se pudo cargar " + extension + ": " + (error ? error : ""));
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    return db;
}

// The same rows written with prepared statements: each payment's share of the
// added rows and the update of its detail row and of the collector, in one
// transaction per payment.
double Crudo(sqlite3* db, const std::vector<Tabla>& tablas, int pagos, double& cpu) {
    std::vector<sqlite3_stmt*> ins;
    for (const Tabla& t : tablas) {
        std::string cols, marcas;
        for (const auto& c : t.columnas) {
            cols += (cols.empty() ? "\"" : ", \"") + c + "\"";
            marcas += marcas.empty() ? "?" : ", ?";
        }
        sqlite3_stmt* s;
        Check(sqlite3_prepare_v2(db, ("INSERT INTO \"" + t.nombre + "\" (" + cols + ") VALUES (" + marcas + ")").c_str(),
                                 -1, &s, nullptr),
              db);
        ins.push_back(s);
    }
    sqlite3_stmt *det, *cob;
    Check(sqlite3_prepare_v2(db, "UPDATE PR_CGDE SET ESTADETA = 'I', INTERCVR = 1, MENSERRO = ? WHERE CODICGDE = ?",
                             -1, &det, nullptr),
          db);
    Check(sqlite3_prepare_v2(db, "UPDATE PR_COBR SET ULTICOBR = ? WHERE CODICOBR = 1", -1, &cob, nullptr), db);
    const auto t0 = std::chrono::steady_clock::now();
    rusage u0{};
    getrusage(RUSAGE_SELF, &u0);
    std::vector<size_t> hecho(tablas.size(), 0);
    for (int p = 1; p <= pagos; ++p) {
        Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (size_t k = 0; k < tablas.size(); ++k) {
            const size_t hasta = tablas[k].filas.size() * static_cast<size_t>(p) / static_cast<size_t>(pagos);
            for (; hecho[k] < hasta; ++hecho[k]) {
                const auto& fila = tablas[k].filas[hecho[k]];
                for (size_t i = 0; i < fila.size(); ++i) sqlite3_bind_value(ins[k], static_cast<int>(i + 1), fila[i]);
                Check(sqlite3_step(ins[k]), db, SQLITE_DONE);
                sqlite3_reset(ins[k]);
            }
        }
        sqlite3_bind_text(det, 1, "El préstamo no tiene cuotas pendientes", -1, SQLITE_STATIC);
        sqlite3_bind_int(det, 2, p);
        Check(sqlite3_step(det), db, SQLITE_DONE);
        sqlite3_reset(det);
        sqlite3_bind_int(cob, 1, p);
        Check(sqlite3_step(cob), db, SQLITE_DONE);
        sqlite3_reset(cob);
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    rusage u1{};
    getrusage(RUSAGE_SELF, &u1);
    cpu = Cpu_Ms(u1) - Cpu_Ms(u0);
    for (auto* s : ins) sqlite3_finalize(s);
    sqlite3_finalize(det);
    sqlite3_finalize(cob);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> cantidades;
    for (int i = 1; i < argc; ++i) cantidades.push_back(std::atoi(argv[i]));
    if (cantidades.empty()) cantidades = {1000, 10000};
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const std::string dorvan = (build / "apps/dorvan/dorvan").string();
    const std::string extension = (build / "platform/engine/dorvan").string();
    if (!fs::exists(dorvan)) Falla("no está " + dorvan + ": compile el programa primero");
    UnNucleo();
    server::RegisterProcedures();

    std::printf("%8s %12s %10s %12s %10s %14s\n", "pagos", "importación", "pagos/s", "crudo SQLite", "razón",
                "ms por pago");
    for (int n : cantidades) {
        char plantilla[] = "/tmp/dorvan-importacion-XXXXXX";
        if (!mkdtemp(plantilla)) Falla("mkdtemp");
        const std::string raiz = plantilla;
        const std::string datos = raiz + "/data", programa = raiz + "/programa";
        fs::create_directories(datos);
        fs::create_directories(programa);
        engine::SetDataRoot(datos);
        const std::string clave_admin = Clave(), clave_usuario = Clave();
        server::CreateOptions o;
        o.server = kServidor;
        o.adminLogin = kAdmin;
        o.adminPassword = clave_admin;
        server::CreateServer(o);
        engine::admin::CreateLogin(kServidor, "COBROS", clave_usuario, false);
        const std::string base = datos + "/" + kServidor + "/" + o.names.main + ".db";
        {
            ado::Connection c = ado::Connection::New();
            c.CursorLocation(ado::adUseClient);
            c.Open("Provider=SQLOLEDB;Data Source=" + std::string(kServidor) + ";Initial Catalog=" + o.names.main +
                   ";User ID=" + kAdmin + ";Password=" + clave_admin);
            c.Execute("SET DATEFORMAT mdy ");
            Prepara(c, n, clave_usuario);
            c.Close();
        }
        {
            sqlite3* db = Abre(base, extension);
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        const std::string copia = raiz + "/antes.db";
        fs::copy_file(base, copia);

        if (getenv("DORVAN_BENCH_CONSERVA")) {
            // To run the same import again by hand (the folder is kept).
            FILE* f = std::fopen((raiz + "/corre.sh").c_str(), "w");
            std::fprintf(f, "export DORVAN_DATA='%s' DORVAN_HOME='%s' DORVAN_SERVIDOR=%s DORVAN_LOGIN_BD=%s "
                            "DORVAN_CLAVE_BD='%s'\n\"${DORVAN:-%s}\" 'COBROS,%s,1,C01,1,1,7'\n",
                         datos.c_str(), programa.c_str(), kServidor, kAdmin, clave_admin.c_str(), dorvan.c_str(),
                         clave_usuario.c_str());
            std::fclose(f);
            fs::copy_file(base, raiz + "/inicial.db");
        }
        std::fflush(stdout);
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t hijo = fork();
        if (hijo == 0) {
            setenv("DORVAN_DATA", datos.c_str(), 1);
            setenv("DORVAN_HOME", programa.c_str(), 1);
            setenv("DORVAN_SERVIDOR", kServidor, 1);
            setenv("DORVAN_LOGIN_BD", kAdmin, 1);
            setenv("DORVAN_CLAVE_BD", clave_admin.c_str(), 1);
            const std::string linea = "COBROS," + clave_usuario + ",1,C01,1,1,7";
            if (!freopen("/dev/null", "w", stdout)) _exit(126);
            execl(dorvan.c_str(), "dorvan", linea.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int estado = 0;
        rusage uso{};
        wait4(hijo, &estado, 0, &uso);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const int salida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;

        sqlite3* despues = Abre(base, extension);
        sqlite3* antes = Abre(copia, extension);
        sqlite3_stmt* q;
        Check(sqlite3_prepare_v2(despues, "SELECT COUNT(*) FROM PR_CGDE WHERE ESTADETA = 'I'", -1, &q, nullptr),
              despues);
        sqlite3_step(q);
        const int integrados = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
        if (salida != 0 || integrados != n)
            std::fprintf(stderr, "aviso: dorvan terminó con %d y dejó %d de %d pagos integrados (%s)\n", salida,
                         integrados, n, programa.c_str());
        const auto tablas = Filas_Nuevas(despues, antes);
        double crudo_cpu = 0;
        const double crudo = Crudo(antes, tablas, n, crudo_cpu);
        const double cpu = Cpu_Ms(uso);
        sqlite3_close(despues);
        sqlite3_close(antes);
        std::printf("%8d %10.0f ms %10.1f %9.0f ms %10.3f %14.3f   cpu: %.0f ms (%.2f ms/pago), crudo %.0f ms, "
                    "razón %.3f\n",
                    n, ms, n / (ms / 1000), crudo, crudo / ms, ms / n, cpu, cpu / n, crudo_cpu, crudo_cpu / cpu);
        std::fflush(stdout);
        for (const auto& t : tablas)
            for (const auto& f : t.filas)
                for (auto* v : f) sqlite3_value_free(v);
        if (!getenv("DORVAN_BENCH_CONSERVA")) fs::remove_all(raiz);
    }
    return 0;
}
