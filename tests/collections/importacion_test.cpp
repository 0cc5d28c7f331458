// The unattended import run from its command line: which company databases
// it visits, what it tells the teller window of each, how it stamps the
// upload's row, and what it writes to the run log and the handheld log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <string>
#include <vector>

#include "collections/fadmpri.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/registro.h"
#include "engine/engine.h"
#include "forms/form.h"
#include "server/server.h"
#include "startup_entorno.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "ado/ado.h"

namespace {

// What the teller window was told when it became active.
struct Visita {
    int32_t CAJACODI = 0, caja = 0, grupo = 0, maquina = 0, cobrador = 0;
    bool movil = false;
    int32_t empresa = 0, usuario = 0, sucursal = 0;
    std::string base;
    bool automatico = false, caja_movil = false;
};
std::vector<Visita> g_visitas;
bool g_falla_ventana = false;  // the teller window fails while it loads
bool g_sin_cobranza = false;   // the teller window refuses the box: nothing of the group is posted

class FcamenuDePrueba : public forms::Form {
public:
    int32_t CAJACODI = 0;
    bool trabajaViaSmartPhone = false;
    int32_t trabajaViaSmartPhone_codigoGrupo = 0, trabajaViaSmartPhone_codigoCaja = 0,
            trabajaViaSmartPhone_numeroMaquina = 0;
    int16_t trabajaViaSmartPhone_codigoCobrador = 0;
    bool trabajaViaSmartPhone_procesado = false;
    FcamenuDePrueba() : Form("Fcamenu") {
        Expose("CAJACODI", CAJACODI);
        Expose("trabajaViaSmartPhone", trabajaViaSmartPhone);
        Expose("trabajaViaSmartPhone_codigoGrupo", trabajaViaSmartPhone_codigoGrupo);
        Expose("trabajaViaSmartPhone_codigoCaja", trabajaViaSmartPhone_codigoCaja);
        Expose("trabajaViaSmartPhone_numeroMaquina", trabajaViaSmartPhone_numeroMaquina);
        Expose("trabajaViaSmartPhone_codigoCobrador", trabajaViaSmartPhone_codigoCobrador);
        Expose("trabajaViaSmartPhone_procesado", trabajaViaSmartPhone_procesado);
    }

protected:
    void Form_Load() override {
        if (g_falla_ventana) throw vb::Error(5, "La caja no pudo abrirse", "Fcamenu");
    }
    void Form_Activate() override {
        const std::string& cadena = Sesion::Cadena_Conexion;
        const auto i = cadena.find("Initial Catalog=");
        const std::string base = i == std::string::npos ? "" : cadena.substr(i + 16, cadena.find(';', i) - i - 16);
        g_visitas.push_back({CAJACODI, trabajaViaSmartPhone_codigoCaja, trabajaViaSmartPhone_codigoGrupo,
                             trabajaViaSmartPhone_numeroMaquina, trabajaViaSmartPhone_codigoCobrador,
                             trabajaViaSmartPhone, Sesion::Codigo_Empresa, Sesion::Codigo_Usuario,
                             Sesion::Codigo_Sucursal, base, Sesion::Proceso_Automatico, Sesion::Modo_Caja_Movil});
        trabajaViaSmartPhone_procesado = !g_sin_cobranza;
        // The batch is done: every row integrated, the batch with it.
        if (!g_sin_cobranza)
            TDatCon::ConDat().Execute("UPDATE PR_COGR SET ESTACOGR = 'I' WHERE CODICOGR = " +
                                      std::to_string(trabajaViaSmartPhone_codigoGrupo));
        forms::Unload(*this);
    }
};

bool Contiene(const std::vector<std::string>& lineas, const std::string& texto) {
    return std::any_of(lineas.begin(), lineas.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

// Position of the first line holding the text; -1 when none.
int Donde(const std::vector<std::string>& lineas, const std::string& texto) {
    for (size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i].find(texto) != std::string::npos) return static_cast<int>(i);
    return -1;
}

class Importacion : public ::testing::Test {
protected:
    void SetUp() override {
        g_visitas.clear();
        g_falla_ventana = false;
        g_sin_cobranza = false;
        Cobros::Registra_Ventanas();
        forms::Register<FcamenuDePrueba>("Fcamenu");
        run.Empresa();
        run.Usuario("COBROS", "clave-1");
        cajero = run.Usuario("CAJERA", "clave-2");
        run.srv.Exec("INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, CODIEMPR, ESTADO) VALUES (7, 1, 'A')");
    }
    // A collector with the identifier C01 in a company of a database: with a
    // cash box in branch `sucursal` served by the cashier user `usuario`, or
    // without a box when `caja` is false.
    void Cobrador(const std::string& base, int32_t empresa, bool caja, int32_t sucursal, int32_t usuario) {
        run.srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA) VALUES (" + std::to_string(empresa) + ", " +
                         std::to_string(sucursal) + ", 'CJ')\n"
                         "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA) VALUES (" + std::to_string(empresa) + ", " +
                         std::to_string(usuario) + ")\n"
                         "INSERT INTO CA_CARE (CODICAJA, CODICAJE) SELECT MAX(CODICAJA), (SELECT MAX(CODICAJE) FROM CA_CAJE) FROM CA_CAJA\n"
                         "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, CODICAJA, IDENTRAN, ESTACOBR) SELECT " +
                         std::to_string(empresa) + ", 'COB', " + (caja ? "MAX(CODICAJA)" : "NULL") +
                         ", 'C01', 'A' FROM CA_CAJA\n"
                         "SET IDENTITY_INSERT PR_COGR ON\n"
                         "INSERT INTO PR_COGR (CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, NUMEROMAQUINA, COBRCOGR) "
                         "SELECT 44, " + std::to_string(empresa) + ", '000001', 'P', 7, MAX(CODICOBR) FROM PR_COBR\n"
                         "SET IDENTITY_INSERT PR_COGR OFF",
                     base);
    }
    void Lista(const std::string& base, const std::string& servidor, int32_t empresa) {
        run.srv.Exec("INSERT INTO AD_PDAF (NOMBBDAT, NOMBSERV, NOMBEMPR, CODIEMPR) VALUES ('" + base + "', '" + servidor +
                     "', 'Empresa', " + std::to_string(empresa) + ")");
    }
    std::string Base() const { return run.srv.Names().main; }
    int Corre() { return run.Ejecuta("COBROS,clave-1,1,C01,9,44,7").value_or(-1); }

    arranque::Corrida run;
    int32_t cajero = 0;
};

TEST_F(Importacion, TheTellerWindowIsOpenedForTheCollectorsBoxAndTheUploadStamped) {
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);

    EXPECT_EQ(Corre(), 0);

    ASSERT_EQ(g_visitas.size(), 1u);
    const Visita& v = g_visitas[0];
    const int32_t caja = run.srv.Value("SELECT CODICAJA FROM PR_COBR").ToLong();
    EXPECT_EQ(v.CAJACODI, caja);
    EXPECT_EQ(v.caja, caja);
    EXPECT_TRUE(v.movil);
    EXPECT_EQ(v.grupo, 44);
    EXPECT_EQ(v.maquina, 7);
    EXPECT_EQ(v.cobrador, run.srv.Value("SELECT CODICOBR FROM PR_COBR").ToLong());  // found, not the command line's 9
    EXPECT_EQ(v.empresa, 1);
    EXPECT_EQ(v.usuario, cajero);
    EXPECT_EQ(v.sucursal, 1);
    EXPECT_TRUE(v.automatico);
    EXPECT_TRUE(v.caja_movil);

    auto fila = run.srv.Rows("SELECT FECHINIC, FECHFINA, ESTADO FROM TPRPDA_CARGA WHERE NUMEROMAQUINA = 7");
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_FALSE(fila[0][0].IsNull());
    EXPECT_FALSE(fila[0][1].IsNull());
    EXPECT_EQ(fila[0][2].ToString(), "I");

    const auto log = run.Textos_Corrida();
    const std::string abre = " MSG:Inicio CargaFormCaja. CODIEMPR:1 CODICOBR:" + std::to_string(v.cobrador) +
                             " CODICAJA:" + std::to_string(caja) + " CODIUSUA:" + std::to_string(cajero) +
                             " MOD:CargaFormCaja";
    const int a = Donde(log, " MSG:Inicio Formulario: Fadmpri MOD:Form_Load");
    const int b = Donde(log, " MSG:Inicio Formulario: Fadmpri. MOD:Registra_Cobros");
    const int c = Donde(log, abre);
    const int d = Donde(log, " MSG:Fin Formulario: Fadmpri: Registra_Cobros MOD:Registra_Cobros");
    EXPECT_TRUE(a >= 0 && a < b && b < c && c < d) << a << " " << b << " " << c << " " << d;
    EXPECT_TRUE(run.Log_Movil().empty());
}

TEST_F(Importacion, ACollectorInTwoCompaniesOpensOneTellerWindowPerCompanyInListOrder) {
    const std::string otra = "Empresa2";
    engine::admin::CreateDatabase(run.srv.Server(), otra);
    server::Upgrade(run.srv.Server(), otra, server::Role::Main, run.srv.Login(), run.srv.Password(),
                    {});
    Cobrador(otra, 2, true, 5, 77);
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(otra, run.srv.Server(), 2);
    Lista(Base(), run.srv.Server(), 1);

    EXPECT_EQ(Corre(), 0);

    ASSERT_EQ(g_visitas.size(), 2u);
    EXPECT_EQ(g_visitas[0].base, Base());  // "Dorvan" before "Empresa2"
    EXPECT_EQ(g_visitas[0].empresa, 1);
    EXPECT_EQ(g_visitas[0].usuario, cajero);
    EXPECT_EQ(g_visitas[1].base, otra);
    EXPECT_EQ(g_visitas[1].empresa, 2);
    EXPECT_EQ(g_visitas[1].usuario, 77);
    EXPECT_EQ(g_visitas[1].sucursal, 5);
    // The end is stamped in the start-up database.
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "I");
}

TEST_F(Importacion, AnEmptyListStampsTheUploadAndPostsNothing) {
    EXPECT_EQ(Corre(), 0);
    EXPECT_TRUE(g_visitas.empty());
    auto fila = run.srv.Rows("SELECT FECHINIC, FECHFINA, ESTADO FROM TPRPDA_CARGA");
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_FALSE(fila[0][0].IsNull());
    EXPECT_FALSE(fila[0][1].IsNull());
    EXPECT_EQ(fila[0][2].ToString(), "I");
    EXPECT_TRUE(Contiene(run.Textos_Corrida(), " MSG:Fin Formulario: Fadmpri: Registra_Cobros"));
}

// Refusals of the pre-check: every company is checked, nothing is posted or stamped.
TEST_F(Importacion, APreCheckRefusalIsWrittenToTheHandheldLogAndStopsTheRun) {
    struct Caso {
        const char* caso;
        bool caja;
        const char* servidor;  // "" for the test server
        std::string esperado;
    };
    const Caso casos[] = {
        {"cobrador sin caja", false, "", "Cobrador 1 No tiene caja asignada en la empresa 1"},
        {"base inalcanzable", true, "SINSERVIDOR", "No se conecto con la base de datos.Dorvan,SINSERVIDOR, validando la caja 44"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        run.srv.Exec("DELETE FROM PR_COBR\nDELETE FROM AD_PDAF\nDELETE FROM CA_CARE\nDELETE FROM PR_COGR\n"
                     "UPDATE TPRPDA_CARGA SET FECHINIC = NULL, FECHFINA = NULL, ESTADO = 'A'");
        const auto antes = run.Log_Movil().size();
        g_visitas.clear();
        Cobrador(Base(), 1, c.caja, 1, cajero);
        Lista(Base(), *c.servidor ? c.servidor : run.srv.Server(), 1);

        EXPECT_EQ(Corre(), Fadmpri::Salida_Corrida_Incompleta);

        EXPECT_TRUE(g_visitas.empty());
        const auto movil = run.Log_Movil();
        ASSERT_EQ(movil.size(), antes + 3);
        EXPECT_EQ(movil[antes].size(), 19u);  // "YYYY/MM/DD HH:MM:SS"
        EXPECT_EQ(movil[antes][4], '/');
        EXPECT_EQ(movil[antes + 1], c.esperado);
        EXPECT_EQ(movil[antes + 2], "---");
        auto fila = run.srv.Rows("SELECT FECHINIC, FECHFINA, ESTADO FROM TPRPDA_CARGA");
        EXPECT_TRUE(fila[0][0].IsNull());
        EXPECT_TRUE(fila[0][1].IsNull());
        EXPECT_EQ(fila[0][2].ToString(), "A");
        EXPECT_FALSE(Contiene(run.Textos_Corrida(), "Fin Formulario: Fadmpri: Registra_Cobros"));
        forms::Reset();
        std::filesystem::remove_all(run.programa + "/LogDescarga");
    }
}

TEST_F(Importacion, WithoutTheCompanyColumnTheUploadOnlyGetsItsState) {
    run.srv.Exec("DROP TABLE TPRPDA_CARGA\n"
                 "CREATE TABLE TPRPDA_CARGA (NUMEROMAQUINA INT NOT NULL, FECHINIC DATETIME NULL, FECHFINA DATETIME NULL, ESTADO VARCHAR(1) NULL)\n"
                 "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, ESTADO) VALUES (7, 'A')\n"
                 "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, ESTADO) VALUES (7, 'A')\n"
                 "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, ESTADO) VALUES (8, 'A')");
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);

    EXPECT_EQ(Corre(), 0);

    EXPECT_EQ(g_visitas.size(), 1u);
    auto filas = run.srv.Rows("SELECT NUMEROMAQUINA, FECHINIC, FECHFINA, ESTADO FROM TPRPDA_CARGA ORDER BY NUMEROMAQUINA");
    ASSERT_EQ(filas.size(), 3u);
    for (const auto& f : filas) {
        EXPECT_TRUE(f[1].IsNull());
        EXPECT_TRUE(f[2].IsNull());
        EXPECT_EQ(f[3].ToString(), f[0].ToLong() == 7 ? "I" : "A");
    }
}

TEST_F(Importacion, ATellerWindowThatFailsIsLoggedAndTheUploadIsNotTakenForDone) {
    g_falla_ventana = true;
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);

    EXPECT_EQ(Corre(), Fadmpri::Salida_Corrida_Incompleta);

    const auto log = run.Textos_Corrida();
    const int error = Donde(log, " MSG:Error no especificado. CODIEMPR:1 ");
    const int sin_integrar = Donde(log, " MSG:Carga sin integrar");
    EXPECT_GE(error, 0);
    EXPECT_GT(sin_integrar, error);
    EXPECT_TRUE(Contiene(log, "La caja no pudo abrirse"));
    EXPECT_FALSE(Contiene(log, "Fin Formulario: Fadmpri: Registra_Cobros"));
    EXPECT_TRUE(g_visitas.empty());
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "A");
    EXPECT_TRUE(run.srv.Value("SELECT FECHFINA FROM TPRPDA_CARGA").IsNull());
}

// An error of the run itself (a table it needs is gone): the handler's line,
// then the stop line with the error's description; the program ends at once,
// with a start stamp and without an end stamp.
TEST_F(Importacion, AnErrorOfTheRunStopsItWithItsReasonAndWithoutAnEndStamp) {
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);
    run.srv.Exec("DROP TABLE CA_CAJA");

    EXPECT_EQ(Corre(), Fadmpri::Salida_Corrida_Detenida);

    EXPECT_TRUE(g_visitas.empty());
    const auto log = run.Textos_Corrida();
    ASSERT_FALSE(log.empty());
    const std::string parada = " MSG:Trasvolet --> Se detuvo la ejecución debido a este error: ";
    EXPECT_EQ(log.back().rfind(parada, 0), 0u) << log.back();
    EXPECT_NE(log.back().find("CA_CAJA"), std::string::npos) << log.back();
    EXPECT_NE(log.back().find(" MOD:Registra_Cobros"), std::string::npos) << log.back();
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log[log.size() - 2].find("CA_CAJA"), std::string::npos) << "the handler's own line comes first";
    EXPECT_FALSE(Contiene(log, "Fin Formulario: Fadmpri: Registra_Cobros"));
    auto fila = run.srv.Rows("SELECT FECHINIC, FECHFINA, ESTADO FROM TPRPDA_CARGA");
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_FALSE(fila[0][0].IsNull());
    EXPECT_TRUE(fila[0][1].IsNull());
    EXPECT_EQ(fila[0][2].ToString(), "A");
}

TEST_F(Importacion, ATellerWindowThatPostedNothingLeavesTheUploadUnintegrated) {
    g_sin_cobranza = true;
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);

    EXPECT_EQ(Corre(), Fadmpri::Salida_Corrida_Incompleta);

    const auto log = run.Textos_Corrida();
    const int sin_cobranza = Donde(log, " MSG:La ventana de caja no registró la cobranza del grupo. CODIEMPR:1 ");
    EXPECT_GE(sin_cobranza, 0);
    EXPECT_GT(Donde(log, " MSG:Carga sin integrar"), sin_cobranza);
    EXPECT_EQ(g_visitas.size(), 1u);
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "A");
    EXPECT_TRUE(run.srv.Value("SELECT FECHFINA FROM TPRPDA_CARGA").IsNull());
}

// What the command line names must exist and belong together: a company,
// collector, batch or workstation that does not is named in the run log, the
// run ends with its own code and nothing is visited or stamped.
TEST_F(Importacion, AnUnknownIdentifierOfTheCommandLineStopsTheRunBeforeAnything) {
    struct Caso {
        const char* caso;
        const char* linea;
        const char* preparacion;
        const char* dice;
    };
    const Caso casos[] = {
        {"empresa", "COBROS,clave-1,5,C01,9,44,7", "", "La empresa 5 de la línea de comandos no existe"},
        {"cobrador", "COBROS,clave-1,1,C09,9,44,7", "", "El cobrador C09 no está registrado en ninguna de las empresas"},
        {"grupo inexistente", "COBROS,clave-1,1,C01,9,45,7", "", "El grupo de cobro 45 no existe en la empresa 1"},
        {"grupo de otro cobrador", "COBROS,clave-1,1,C01,9,44,7", "UPDATE PR_COGR SET COBRCOGR = 99",
         "El grupo de cobro 44 de la empresa 1 es del cobrador 99, no del cobrador C01"},
        {"máquina", "COBROS,clave-1,1,C01,9,44,8", "", "No existe la carga de la máquina 8 en la empresa 1"},
        {"grupo de la carga", "COBROS,clave-1,1,C01,9,44,7", "UPDATE TPRPDA_CARGA SET CODICOGR = 45",
         "La carga de la máquina 7 es del grupo 45, no del grupo 44 de la línea de comandos"},
    };
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        run.srv.Exec("UPDATE PR_COGR SET COBRCOGR = (SELECT MAX(CODICOBR) FROM PR_COBR)\n"
                     "UPDATE TPRPDA_CARGA SET CODICOGR = NULL");
        if (*c.preparacion) run.srv.Exec(c.preparacion);
        g_visitas.clear();
        forms::Reset();
        std::filesystem::remove_all(run.programa + "/LogDescarga");

        EXPECT_EQ(run.Ejecuta(c.linea).value_or(-1), Rutinas::Salida_Dato_Desconocido);

        EXPECT_TRUE(g_visitas.empty());
        const auto log = run.Textos_Corrida();
        ASSERT_FALSE(log.empty());
        EXPECT_GE(Donde(log, c.dice), 0);
        EXPECT_NE(log.back().find(" MSG:Trasvolet --> Se detuvo la ejecución debido a este error: "), std::string::npos)
            << log.back();
        EXPECT_NE(log.back().find(c.dice), std::string::npos) << log.back();
        auto fila = run.srv.Rows("SELECT FECHINIC, FECHFINA, ESTADO, CORRPROC FROM TPRPDA_CARGA");
        EXPECT_TRUE(fila[0][0].IsNull());
        EXPECT_TRUE(fila[0][1].IsNull());
        EXPECT_EQ(fila[0][2].ToString(), "A");
        EXPECT_TRUE(fila[0][3].IsNull());
    }
}

// The upload is held by the run that imports it: a claim of a run still alive
// turns the next run away with its own code, a claim left by a run that ended
// (its process gone, or a claim from another machine older than an hour) is
// taken over; the run releases its claim when it ends.
TEST_F(Importacion, ARunThatFindsItsUploadHeldByALiveRunStopsAtOnce) {
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);
    char maquina[256] = {};
    gethostname(maquina, sizeof maquina - 1);
    std::string propio;  // this test's own process: alive
    {
        std::ifstream f("/proc/self/stat");
        std::string l;
        std::getline(f, l);
        std::istringstream resto(l.substr(l.rfind(')') + 2));
        std::string campo;
        for (int i = 3; i <= 22 && resto >> campo; ++i) {}
        propio = std::string(maquina) + " " + std::to_string(getpid()) + " " + campo;
    }
    struct Caso {
        const char* caso;
        std::string duenio;
        const char* desde;
        int codigo;
    };
    const Caso casos[] = {
        {"corrida viva en esta máquina", propio, "[dbo].[ObtenerFecha]()", Rutinas::Salida_Corrida_En_Curso},
        {"proceso terminado", std::string(maquina) + " 999999999 1", "[dbo].[ObtenerFecha]()", 0},
        {"otra máquina, reciente", "OTRAMAQUINA 12 34", "[dbo].[ObtenerFecha]()", Rutinas::Salida_Corrida_En_Curso},
        {"otra máquina, de hace dos horas", "OTRAMAQUINA 12 34", "DATEADD(hh, -2, [dbo].[ObtenerFecha]())", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        run.srv.Exec("UPDATE TPRPDA_CARGA SET ESTADO = 'A', FECHINIC = NULL, CORRPROC = '" + c.duenio +
                     "', CORRFECH = " + c.desde + "\nUPDATE PR_COGR SET ESTACOGR = 'P'");
        g_visitas.clear();
        forms::Reset();
        std::filesystem::remove_all(run.programa + "/LogDescarga");

        EXPECT_EQ(Corre(), c.codigo);

        const auto log = run.Textos_Corrida();
        auto fila = run.srv.Rows("SELECT ESTADO, CORRPROC, FECHINIC FROM TPRPDA_CARGA");
        if (c.codigo == 0) {
            EXPECT_EQ(g_visitas.size(), 1u);
            EXPECT_EQ(fila[0][0].ToString(), "I");
            EXPECT_TRUE(fila[0][1].IsNull()) << "released at the end";
        } else {
            EXPECT_TRUE(g_visitas.empty());
            EXPECT_GE(Donde(log, "Otra corrida del cobrador C01 (grupo 44, máquina 7) está en curso: " + c.duenio), 0);
            EXPECT_NE(log.back().find("Se detuvo la ejecución"), std::string::npos);
            EXPECT_EQ(fila[0][0].ToString(), "A");
            EXPECT_EQ(fila[0][1].ToString(), c.duenio) << "another run's claim is left as it was";
            EXPECT_TRUE(fila[0][2].IsNull());
        }
    }
}

// A lock another session keeps longer than the run's wait (a setting, here
// one second) stops the run with the lock's code and a line that says the
// database was busy, instead of a silent wait of the long command timeout.
TEST_F(Importacion, ALockHeldLongerThanTheWaitStopsTheRunAsBusy) {
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);
    setenv("DORVAN_ESPERA_BLOQUEO", "1", 1);
    ado::Connection otra = run.srv.Connect();
    otra.BeginTrans();
    otra.Execute("UPDATE TPRPDA_CARGA SET ESTADO = 'A'");

    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(Corre(), Rutinas::Salida_Base_Ocupada);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(30));

    otra.RollbackTrans();
    unsetenv("DORVAN_ESPERA_BLOQUEO");
    ado::SetWaitLimit(0);
    const auto log = run.Textos_Corrida();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("Se detuvo la ejecución debido a este error: La base de datos está ocupada"),
              std::string::npos)
        << log.back();
    EXPECT_TRUE(g_visitas.empty());
}

// A line break in a field of the command line cannot start a line of the run
// log of its own; the collector's name for the log file keeps every byte
// that is not part of a whole character out of the file name.
TEST_F(Importacion, CommandLineFieldsReachTheLogsWithoutControlCharacters) {
    struct Caso {
        const char* caso;
        std::string cobrador;
        std::string en_log;
        std::string archivo;
    };
    const Caso casos[] = {
        {"salto de línea", "C0\n1", "C0?1", "C0_1"},
        {"retorno y tabulador", "C\r0\t1", "C?0?1", "C_0_1"},
        {"byte alto seguido de separador", "\xf6" "a/b", "", "_a_b"},
        {"carácter entero", "Ñ/1", "Ñ/1", "Ñ_1"},
    };
    Cobrador(Base(), 1, true, 1, cajero);
    Lista(Base(), run.srv.Server(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        forms::Reset();
        std::filesystem::remove_all(run.programa + "/LogDescarga");
        EXPECT_EQ(run.Ejecuta("COBROS,clave-1,1," + c.cobrador + ",9,44,7").value_or(-1),
                  Rutinas::Salida_Dato_Desconocido);
        EXPECT_EQ(Sesion::Archivo_Log_Corrida,
                  "LogDescarga/Descarga_" + vb::Format(vb::Today(), "ddmmyyyy") + "_" + c.archivo + ".log");
        std::ifstream f(run.programa + "/" + Sesion::Archivo_Log_Corrida, std::ios::binary);
        std::string todo((std::istreambuf_iterator<char>(f)), {});
        // Every line of the log is a line the run wrote: a date, or the run separator.
        size_t inicio = 0;
        while (inicio < todo.size()) {
            size_t fin = todo.find("\r\n", inicio);
            if (fin == std::string::npos) fin = todo.size();
            const std::string l = todo.substr(inicio, fin - inicio);
            EXPECT_TRUE(l.empty() || l == " " || l[0] == '-' || (l.size() > 10 && l[2] == '/' && l[5] == '/')) << l;
            EXPECT_EQ(l.find('\n'), std::string::npos) << l;
            inicio = fin + 2;
        }
        if (!c.en_log.empty())
            EXPECT_GE(Donde(run.Textos_Corrida(), "Inicio TRASVOLET: Filogi. COBROS,,1," + c.en_log + ",9,44,7"), 0);
    }
}

}  // namespace
