// The import run as the scheduler starts it: the built program, in a process
// of its own, killed with SIGKILL at every line its run log gets while it
// posts a batch and started again; two runs of one collector at once and runs
// of two collectors at once. After each, the money must add up: for every
// row, what was posted to the loan and the receipts of the row make what the
// collector brought; every journal entry balances; each loan's balance is its
// opening balance less the capital of its activities; nothing exists twice.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "escenario_lote.h"
#include "vb/date.h"
#include "vb/format.h"

namespace {

using lote_prueba::Escenario;

// Writes the settings the program reads from its environment and its folder,
// so that the process finds the test's server and program folder.
void Prepara_Programa(Escenario& e) {
    std::ofstream rut(e.run.programa + "/RREMOTA.RUT");
    rut << e.run.srv.Server() << "\r\n"
        << e.run.srv.Server() << "\r\n"
        << e.run.srv.Names().main << "\r\n"
        << e.run.srv.Names().report << "\r\n";
}

// Starts the program with a command line; its standard error goes to `error`.
pid_t Lanza(Escenario& e, const std::string& linea, const std::string& error) {
    Prepara_Programa(e);
    const pid_t hijo = fork();
    if (hijo != 0) return hijo;
    setenv("DORVAN_DATA", e.run.srv.Root().c_str(), 1);
    setenv("DORVAN_HOME", e.run.programa.c_str(), 1);
    setenv("DORVAN_SERVIDOR", e.run.srv.Server().c_str(), 1);
    setenv("DORVAN_LOGIN_BD", e.run.srv.Login().c_str(), 1);
    setenv("DORVAN_CLAVE_BD", e.run.srv.Password().c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    const int fd = open(error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) dup2(fd, 2);
    const int nulo = open("/dev/null", O_RDWR);
    if (nulo >= 0) {
        dup2(nulo, 0);
        dup2(nulo, 1);
    }
    execl(DORVAN_PROGRAMA, "dorvan", linea.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// The exit code of a finished program; -signal when a signal ended it.
int Espera(pid_t pid) {
    int estado = 0;
    if (waitpid(pid, &estado, 0) != pid) return -1000;
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    return -WTERMSIG(estado);
}

int Corre(Escenario& e, const std::string& linea = "COBROS,clave-1,1,C01,9,44,7") {
    return Espera(Lanza(e, linea, e.run.programa + "/stderr.txt"));
}

std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Log_Corrida(Escenario& e, const std::string& cobrador = "C01") {
    return e.run.programa + "/LogDescarga/Descarga_" + vb::Format(vb::Today(), "ddmmyyyy") + "_" + cobrador + ".log";
}

size_t Lineas(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    size_t n = 0;
    std::string l;
    while (std::getline(f, l)) ++n;
    return n;
}

// A batch that mixes what a run does with a row: a payment the loan takes
// whole, a payment whose rest becomes a shortfall receipt, and rows closed as
// miscellaneous receipts (a paid-off loan, a loan that does not exist).
void Lote_Mixto(Escenario& e) {
    e.Concepto();
    const int32_t cero = e.Prestamo("0000000111", 0);
    e.Cuentas();
    e.Fila(44, e.Prestamo_Con_Cuotas("0000000501"), "0001", "A", "NULL", 1400);
    e.Fila(44, e.Prestamo_Con_Cuotas("0000000502"), "0002", "A", "NULL", 1225);
    e.Fila(44, cero, "0003");
    e.Fila(44, 999, "0004");
}

// What must hold of the books whatever happened to the runs.
void Verifica_Libros(fixture::TestServer& srv, int32_t grupo, bool integrado) {
    for (const auto& f : srv.Rows("SELECT NUMERPDA, ESTADETA, CODIACTI, CODIPRES, MONTPAGO FROM PR_CGDE WHERE "
                                  "CODICOGR = " + std::to_string(grupo) + " ORDER BY NUMERPDA")) {
        const std::string pda = f[0].ToString();
        SCOPED_TRACE("fila " + pda);
        const double recibos = srv.Value("SELECT ISNULL(SUM(MONTTRAN), 0) FROM CA_TRAN WHERE TIPORECI = 'RV' AND "
                                         "DESCOTRA LIKE '%Pda: " + pda + "'")
                                   .ToDouble();
        const int64_t cantidad_recibos =
            srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE TIPORECI = 'RV' AND DESCOTRA LIKE '%Pda: " + pda + "'").ToLong();
        double posteado = 0;
        if (!f[2].IsNull()) {
            EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE CODIORIG = " + f[2].ToString() +
                                " AND CODIPRES = " + f[3].ToString())
                          .ToLong(),
                      1);
            posteado = srv.Value("SELECT MONTTRAN FROM CA_TRAN WHERE CODIORIG = " + f[2].ToString() +
                                 " AND CODIPRES = " + f[3].ToString())
                           .ToDouble();
        }
        EXPECT_LE(cantidad_recibos, 2);
        if (f[1].ToString() == "I") {
            EXPECT_NEAR(recibos + posteado, f[4].ToDouble(), 0.001) << "lo cobrado es lo registrado";
        } else {
            EXPECT_EQ(recibos + posteado, 0) << "una fila pendiente no tiene nada registrado";
            EXPECT_FALSE(integrado);
        }
    }
    // Each loan: one activity per row posted for it, and its balance its opening less their capital.
    for (const auto& p : srv.Rows("SELECT CODIPRES, MONTPRES, BALAACTU FROM PR_PRES")) {
        SCOPED_TRACE("préstamo " + p[0].ToString());
        const int64_t actividades = srv.Value("SELECT COUNT(*) FROM PR_ACTI WHERE CODIPRES = " + p[0].ToString()).ToLong();
        const int64_t filas = srv.Value("SELECT COUNT(*) FROM PR_CGDE WHERE CODIACTI IS NOT NULL AND CODIPRES = " +
                                        p[0].ToString())
                                  .ToLong();
        EXPECT_EQ(actividades, filas);
        const double capital =
            srv.Value("SELECT ISNULL(SUM(DEBICRED), 0) FROM PR_ACTI WHERE CODIPRES = " + p[0].ToString()).ToDouble();
        const double apertura = p[0].ToLong() == 1 ? 0 : 3000;  // the paid-off loan is the first
        EXPECT_NEAR(p[2].ToDouble(), apertura - capital, 0.001);
    }
    for (const char* asientos : {"CA_ASIE", "CO_ASIE"})
        EXPECT_EQ(srv.Value(std::string("SELECT COUNT(*) FROM (SELECT CODITRAN FROM ") + asientos +
                            " GROUP BY CODITRAN HAVING ROUND(SUM(MONTASIE), 2) <> 0) X")
                      .ToLong(),
                  0)
            << asientos << ": every entry balances";
    if (integrado) {
        EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM PR_CGDE WHERE ESTADETA = 'A' AND CODICOGR = " + std::to_string(grupo))
                      .ToLong(),
                  0);
        EXPECT_EQ(srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = " + std::to_string(grupo)).ToString(), "I");
    }
}

// Killed at every line the run log gets once the batch is read, and started
// again: the second run completes the batch and the books add up.
TEST(ImportacionProceso, TheProgramKilledAtEveryLineOfItsLogLosesNoCashWhenRunAgain) {
    size_t desde = 0, hasta = 0;
    {
        Escenario e;
        Lote_Mixto(e);
        ASSERT_EQ(Corre(e), 0) << Lee(e.run.programa + "/stderr.txt");
        Verifica_Libros(e.run.srv, 44, true);
        std::ifstream f(Log_Corrida(e), std::ios::binary);
        std::string l;
        size_t n = 0;
        while (std::getline(f, l)) {
            ++n;
            if (desde == 0 && l.find("Hay registros pendientes para integrar.") != std::string::npos) desde = n;
        }
        hasta = n;
    }
    ASSERT_GT(desde, 0u);
    ASSERT_GT(hasta, desde);
    for (size_t n = desde; n < hasta; ++n) {
        SCOPED_TRACE("muerto tras la línea " + std::to_string(n));
        Escenario e;
        Lote_Mixto(e);
        const std::string log = Log_Corrida(e);
        const pid_t hijo = Lanza(e, "COBROS,clave-1,1,C01,9,44,7", e.run.programa + "/stderr.txt");
        bool termino = false;
        for (;;) {
            if (Lineas(log) >= n) break;
            int estado = 0;
            if (waitpid(hijo, &estado, WNOHANG) == hijo) {
                termino = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (!termino) {
            kill(hijo, SIGKILL);
            Espera(hijo);
        }
        Verifica_Libros(e.run.srv, 44, false);
        EXPECT_EQ(Corre(e), 0) << Lee(e.run.programa + "/stderr.txt");
        Verifica_Libros(e.run.srv, 44, true);
        EXPECT_EQ(e.run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA WHERE NUMEROMAQUINA = 7").ToString(), "I");
        EXPECT_TRUE(e.run.srv.Value("SELECT CORRPROC FROM TPRPDA_CARGA WHERE NUMEROMAQUINA = 7").IsNull());
    }
}

// A second collector, C02, with its own cash box, batch 46 and upload of workstation 8.
void Segundo_Cobrador(Escenario& e) {
    const int32_t cajero = e.run.Usuario("CAJERO2", "clave-3");
    e.run.srv.Exec(
        "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD, CODICUEN) "
        "VALUES (1, 1, 'C02', 'Caja del segundo cobrador', 'A', '03/14/2025', 4, 1)\n"
        "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, " + std::to_string(cajero) +
        ", 1, 'CJ8')\n"
        "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (2, 2)\n"
        "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, CODICAJA, IDENTRAN, ESTACOBR, DESCCOBR) "
        "VALUES (1, 'CO2', 2, 'C02', 'A', 'Segundo cobrador')\n"
        "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, CODIEMPR, ESTADO) VALUES (8, 1, 'A')");
    fixture::Inserta_Con_Codigos(e.run.srv, "PR_COGR",
                                 "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, NUMEROMAQUINA, COBRCOGR, SUCUCOGR",
                                 "(46, 1, '000003', 'P', 8, 2, 1)");
    e.Fila(46, e.Prestamo_Con_Cuotas("0000000601"), "0101", "A", "NULL", 1400);
    e.Fila(46, e.Prestamo_Con_Cuotas("0000000602"), "0102", "A", "NULL", 1225);
    e.Fila(46, 998, "0103");
}

// Two runs of one collector started together: one posts, the other stops at
// once with its own code and says so; nothing is posted twice. Two
// collectors at once: both go through.
TEST(ImportacionProceso, OneRunPerCollectorAndBatchWhileOtherCollectorsRunAlongside) {
    {
        SCOPED_TRACE("el mismo cobrador dos veces");
        Escenario e;
        Lote_Mixto(e);
        const pid_t a = Lanza(e, "COBROS,clave-1,1,C01,9,44,7", e.run.programa + "/a.txt");
        const pid_t b = Lanza(e, "COBROS,clave-1,1,C01,9,44,7", e.run.programa + "/b.txt");
        const int ra = Espera(a), rb = Espera(b);
        EXPECT_TRUE((ra == 0 && (rb == 0 || rb == 8)) || (rb == 0 && ra == 8))
            << ra << " " << rb << "\n" << Lee(e.run.programa + "/a.txt") << Lee(e.run.programa + "/b.txt");
        if (ra == 8 || rb == 8) {
            const std::string error = Lee(e.run.programa + (ra == 8 ? "/a.txt" : "/b.txt"));
            EXPECT_NE(error.find("dorvan: Otra corrida del cobrador C01"), std::string::npos) << error;
            EXPECT_NE(Lee(Log_Corrida(e)).find("Se detuvo la ejecuci"), std::string::npos);
        }
        Verifica_Libros(e.run.srv, 44, true);
        EXPECT_EQ(Corre(e), 0);
        Verifica_Libros(e.run.srv, 44, true);
    }
    {
        // A database whose upload table keeps no claim: the rows themselves are
        // taken one at a time, so the second run reads each row the first one
        // integrated and leaves it.
        SCOPED_TRACE("el mismo cobrador dos veces, sin reserva de la carga");
        Escenario e;
        Lote_Mixto(e);
        e.run.srv.Exec("DROP TABLE TPRPDA_CARGA\n"
                       "CREATE TABLE TPRPDA_CARGA (NUMEROMAQUINA INT NOT NULL, CODIEMPR INT NULL, FECHINIC DATETIME "
                       "NULL, FECHFINA DATETIME NULL, ESTADO VARCHAR(1) NULL)\n"
                       "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, CODIEMPR, ESTADO) VALUES (7, 1, 'A')");
        const pid_t a = Lanza(e, "COBROS,clave-1,1,C01,9,44,7", e.run.programa + "/a.txt");
        const pid_t b = Lanza(e, "COBROS,clave-1,1,C01,9,44,7", e.run.programa + "/b.txt");
        EXPECT_EQ(Espera(a), 0) << Lee(e.run.programa + "/a.txt");
        EXPECT_EQ(Espera(b), 0) << Lee(e.run.programa + "/b.txt");
        Verifica_Libros(e.run.srv, 44, true);
    }
    {
        SCOPED_TRACE("dos cobradores a la vez");
        Escenario e;
        Lote_Mixto(e);
        Segundo_Cobrador(e);
        const pid_t a = Lanza(e, "COBROS,clave-1,1,C01,9,44,7", e.run.programa + "/a.txt");
        const pid_t b = Lanza(e, "COBROS,clave-1,1,C02,9,46,8", e.run.programa + "/b.txt");
        EXPECT_EQ(Espera(a), 0) << Lee(e.run.programa + "/a.txt");
        EXPECT_EQ(Espera(b), 0) << Lee(e.run.programa + "/b.txt");
        Verifica_Libros(e.run.srv, 44, true);
        Verifica_Libros(e.run.srv, 46, true);
        EXPECT_EQ(e.run.srv.Value("SELECT COUNT(*) FROM TPRPDA_CARGA WHERE ESTADO = 'I'").ToLong(), 2);
    }
}

// What a scheduler reads of a failed run: the exit code and, on standard
// error, one line that says why.
TEST(ImportacionProceso, EveryFailureEndsWithItsCodeAndOneLineOnStandardError) {
    struct Caso {
        const char* linea;
        int codigo;
        const char* dice;
    };
    const Caso casos[] = {
        {"COBROS,clave-1,1,C01", 2, "Línea de comandos inválida"},
        {"COBROS,otra-clave,1,C01,9,44,7", 1, "Usuario o clave incorrecta"},
        {"COBROS,clave-1,5,C01,9,44,7", 10, "La empresa 5 de la línea de comandos no existe"},
        {"COBROS,clave-1,1,C09,9,44,7", 10, "El cobrador C09 no está registrado"},
        {"COBROS,clave-1,1,C01,9,44,6", 10, "No existe la carga de la máquina 6"},
    };
    Escenario e;
    Lote_Mixto(e);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(Corre(e, c.linea), c.codigo);
        const std::string error = Lee(e.run.programa + "/stderr.txt");
        EXPECT_EQ(error.rfind("dorvan: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.dice), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
    }
    EXPECT_EQ(e.run.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 0);
    EXPECT_TRUE(e.run.srv.Value("SELECT FECHINIC FROM TPRPDA_CARGA").IsNull());
}

}  // namespace
