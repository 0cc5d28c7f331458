// The teller window as the import run opens it: hidden, modal, in handheld
// mode for the collector's box. Every session check runs in order, each
// refusal is written to the run log, and the window always unloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "collections/fadmpri.h"
#include "core/data/sesion.h"
#include "forms/form.h"
#include "startup_entorno.h"
#include "support/sesion_prueba.h"
#include "vb/date.h"
#include "vb/format.h"

namespace {

int Donde(const std::vector<std::string>& lineas, const std::string& texto) {
    for (size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i].find(texto) != std::string::npos) return static_cast<int>(i);
    return -1;
}

class VentanaCaja : public ::testing::Test {
protected:
    void SetUp() override {
        Cobros::Registra_Ventanas();
        Caja_Ventanas::Registra_Ventanas();
        run.Empresa();
        run.Usuario("COBROS", "clave-1");
        cajero = run.Usuario("CAJERA", "clave-2");
        run.srv.Exec(
            "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD) "
            "VALUES (1, 1, 'C01', 'Caja del cobrador', 'A', '03/14/2025', 4)\n"
            "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, " + std::to_string(cajero) +
            ", 1, 'CJ7')\n"
            "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 1)\n"
            "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, CODICAJA, IDENTRAN, ESTACOBR) VALUES (1, 'COB', 1, 'C01', 'A')\n"
            "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, CODIEMPR, ESTADO) VALUES (7, 1, 'A')\n"
            "INSERT INTO PR_CGDE (CODIEMPR, CODICOGR, CODIPRES, MONTPAGO, ESTADETA, NUMERPDA) "
            "VALUES (1, 44, 999, 500, 'A', '0001')");
        // The collector's batch, with one row whose loan does not exist.
        fixture::Inserta_Con_Codigos(run.srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, NUMEROMAQUINA",
                                     "(44, 1, '000001', 'P', 7)");
        run.srv.Exec("INSERT INTO AD_PDAF (NOMBBDAT, NOMBSERV, NOMBEMPR, CODIEMPR) VALUES ('" + run.srv.Names().main +
                     "', '" + run.srv.Server() + "', 'Empresa', 1)");
    }
    int Corre() { return run.Ejecuta("COBROS,clave-1,1,C01,9,44,7").value_or(-1); }
    // The session the import leaves to the teller window, for a window opened by the test itself.
    std::unique_ptr<fixture::SesionPrueba> Sesion_Movil() {
        auto s = std::make_unique<fixture::SesionPrueba>(run.srv, true);
        Sesion::Ruta_Programa = run.programa;
        std::filesystem::create_directories(run.programa + "/LogDescarga");
        Sesion::Archivo_Log_Corrida = "LogDescarga/prueba.log";
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        Sesion::Codigo_Usuario = cajero;
        Sesion::Nombre_Usuario = "Usuario CAJERA";
        Sesion::Proceso_Automatico = Sesion::Modo_Caja_Movil = Sesion::Corrida_Importacion = true;
        return s;
    }
    std::shared_ptr<Fcamenu> Ventana_Movil() {
        auto v = forms::New<Fcamenu>();
        v->CAJACODI = v->trabajaViaSmartPhone_codigoCaja = 1;
        v->trabajaViaSmartPhone = true;
        v->trabajaViaSmartPhone_codigoGrupo = 44;
        return v;
    }
    bool Ventana_Abierta() const {
        auto abiertas = forms::Forms();
        return std::any_of(abiertas.begin(), abiertas.end(), [](forms::Form* f) { return f->Name() == "Fcamenu"; });
    }

    arranque::Corrida run;
    int32_t cajero = 0;
};

TEST_F(VentanaCaja, AnOpenBoxIsIdentifiedCheckedAndPutInLoansModeThenTheBatchRowIsClosed) {
    EXPECT_EQ(Corre(), 0);

    const auto log = run.Textos_Corrida();
    const int identificado = Donde(log, "Cajero identificado: CJ7 (Usuario COBROS), caja C01 Caja del cobrador, fecha de caja 14/03/2025");
    const int verificada = Donde(log, "Caja verificada: C01 Caja del cobrador estado A");
    const int prestamos = Donde(log, "Modo de préstamos elegido");
    const int cobranza = Donde(log, "Cierre como recibo vario. CODIPRES: 999 Referencia Pda: 0001");
    const int descargada = Donde(log, "Ventana de caja descargada");
    EXPECT_GE(identificado, 0);
    EXPECT_GT(verificada, identificado);
    EXPECT_GT(prestamos, verificada);
    EXPECT_GT(cobranza, prestamos);
    EXPECT_GT(descargada, cobranza);
    EXPECT_LT(Donde(log, "La ventana de caja no registró la cobranza del grupo."), 0);
    EXPECT_LT(Donde(log, "Caja abierta"), 0);  // it was open already
    // The upload is done and no teller window is left behind.
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "I");
    EXPECT_FALSE(Ventana_Abierta());
}

// The box date check: a box without a date works on the company's work date,
// and a company without one on today, so the activation goes on instead of
// refusing for want of a date.
TEST_F(VentanaCaja, ABoxWithoutADateOfACompanyWithoutOneWorksOnToday) {
    run.srv.Exec("UPDATE CA_CAJA SET FECHCAJA = NULL");
    EXPECT_EQ(Corre(), 0);
    const auto log = run.Textos_Corrida();
    EXPECT_GE(Donde(log, "Cajero identificado: CJ7 (Usuario COBROS), caja C01 Caja del cobrador, fecha de caja " +
                             vb::Format(vb::Today(), "dd/mm/yyyy")),
              0);
    EXPECT_LT(Donde(log, "Debe asignar fecha de caja"), 0);
    EXPECT_GE(Donde(log, "Modo de préstamos elegido"), 0);
    EXPECT_FALSE(Ventana_Abierta());
}

// Each refusal of the activation, in the order the checks run: its message in
// the run log, nothing of the group posted, and the window unloaded.
TEST_F(VentanaCaja, EveryActivationRefusalIsLoggedAndTheWindowUnloads) {
    struct Caso {
        const char* caso;
        const char* preparar;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"caja sin sucursal", "UPDATE CA_CAJA SET CODISUCU = NULL",
         "Usuario no tiene sucursal asignada, se cancela acceso a este registro"},
        {"caja de otra empresa", "UPDATE CA_CAJA SET CODIEMPR = 2", "Cajero no tiene caja asignada"},
        {"caja ligada a otra máquina", "UPDATE CA_CAJA SET IDENMAQU = '12'",
         "Máquina (7) No coincide con máquina asignada"},
        {"cierre general", "INSERT INTO A_CONTMODU (CODIEMPR, CIERGENE) VALUES (1, 1)",
         "El cierre general está en proceso de ejecución, no se pueden entrar a caja"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        run.srv.Exec(c.preparar);
        const auto antes = run.Textos_Corrida().size();

        EXPECT_EQ(Corre(), Fadmpri::Salida_Corrida_Incompleta);

        auto log = run.Textos_Corrida();
        log.erase(log.begin(), log.begin() + static_cast<long>(antes));
        const int refusal = Donde(log, c.mensaje);
        EXPECT_GE(refusal, 0);
        EXPECT_LT(Donde(log, "Modo de préstamos elegido"), 0);
        EXPECT_GT(Donde(log, "La ventana de caja no registró la cobranza del grupo."), refusal);
        EXPECT_FALSE(Ventana_Abierta());
        EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "A");

        // Back to the open box of the fixture for the next case.
        run.srv.Exec("UPDATE CA_CAJA SET CODIEMPR = 1, CODISUCU = 1, IDENMAQU = NULL\nDELETE FROM A_CONTMODU");
        forms::Reset();
        Cobros::Registra_Ventanas();
        Caja_Ventanas::Registra_Ventanas();
    }
}

TEST_F(VentanaCaja, AClosedBoxIsOpenedWithoutAQuestionUnderANewCountNumber) {
    run.srv.Exec("UPDATE CA_CAJA SET ESTACAJA = 'C', INFOCIER = 1\n"
                 "INSERT INTO CA_HCMOV (CODICMOV, CODIEMPR, CODICAJA, TIPOMOVI, NUMECUAD) VALUES (1, 1, 1, 'DEAH', 5)\n"
                 "INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, NUMECUAD) VALUES (1, 1, 'FOCA', 0)");

    EXPECT_EQ(Corre(), 0);

    const auto log = run.Textos_Corrida();
    const int inactiva = Donde(log, "Caja no está activa");
    const int abierta = Donde(log, "Caja abierta: C01 Caja del cobrador, cuadre 6");
    EXPECT_GE(inactiva, 0);
    EXPECT_GT(abierta, inactiva);
    EXPECT_GT(Donde(log, "Modo de préstamos elegido"), abierta);
    EXPECT_LT(Donde(log, "Desea activar esta caja?"), 0);
    // Count number 5 is taken by the history: the box opens under 6, with its opening fund.
    auto fila = run.srv.Rows("SELECT ESTACAJA, SECUCUAD, INFOCIER FROM CA_CAJA");
    EXPECT_EQ(fila[0][0].ToString(), "A");
    EXPECT_EQ(fila[0][1].ToLong(), 6);
    EXPECT_EQ(fila[0][2].ToLong(), 0);
    auto fondo = run.srv.Rows("SELECT NUMECUAD, FECHMOVI FROM CA_CMOV");
    EXPECT_EQ(fondo[0][0].ToLong(), 6);
    EXPECT_EQ(fondo[0][1].ToString().substr(0, 10), "14/03/2025");
    EXPECT_FALSE(Ventana_Abierta());
}

TEST_F(VentanaCaja, DuringTheDailyClosingTheWindowRefusesAndUnloads) {
    auto sesion = Sesion_Movil();
    Sesion::Cierre_Diario_Activo = true;
    auto ventana = Ventana_Movil();

    ventana->Show(forms::vbModal);

    const auto log = run.Textos_Corrida();
    const int cierre = Donde(log, "Se está realizando el proceso del cierre diario, no puede realizar transacciones");
    EXPECT_GE(Donde(log, "Cajero identificado"), 0);
    EXPECT_GT(cierre, Donde(log, "Cajero identificado"));
    EXPECT_LT(Donde(log, "Modo de préstamos elegido"), 0);
    EXPECT_FALSE(ventana->IsLoaded());
    EXPECT_FALSE(ventana->trabajaViaSmartPhone_procesado);
}

TEST_F(VentanaCaja, UnloadingDeletesTheWindowsOwnWorkRows) {
    auto sesion = Sesion_Movil();
    auto ventana = Ventana_Movil();
    forms::Load(*ventana);
    const std::string propio = std::to_string(ventana->Numero_Multimoneda);
    const std::string otro = std::to_string(ventana->Numero_Multimoneda + 1);
    const char* tablas[] = {"TCAMOVI", "TPRRECI", "TPRRECIA", "TCALIBR", "TCADESG", "TCASEMA"};
    for (const char* t : tablas)
        run.srv.Exec(std::string("INSERT INTO ") + t + " (NUMEMAQU, CODIEMPR) VALUES (" + propio + ", 1)\n" +
                         "INSERT INTO " + t + " (NUMEMAQU, CODIEMPR) VALUES (" + otro + ", 1)",
                     run.srv.Names().report);

    EXPECT_TRUE(forms::Unload(*ventana));

    for (const char* t : tablas) {
        SCOPED_TRACE(t);
        auto filas = run.srv.Rows(std::string("SELECT NUMEMAQU FROM ") + t, run.srv.Names().report);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(std::to_string(filas[0][0].ToLong()), otro);
    }
}

}  // namespace
