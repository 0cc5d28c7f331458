// A processed payment assignment posted at the teller window: each customer's
// destinations posted as a cashier would post them, the customer and the
// process marked integrated, the destinations carrying what their posting
// made; destinations that cannot be posted are skipped without stopping the
// run, and a run that stops leaves the process to be posted again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "entorno_prestamos.h"
#include "support/sesion_prueba.h"

namespace {

double Num(const vb::Variant& v) { return v.IsNull() ? 0 : v.ToDouble(); }

class Asignacion : public ::testing::Test {
public:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;
    int32_t prestamo = 0;

    void SetUp() override {
        prueba_caja::Empresa_Con_Caja(srv, "P", "", "", "1");
        prueba_caja::Cuentas_Cobro(srv);
        Sesion::Tabla_Transacciones = "CO_TRAN";
        prestamo = Prestamo("P-000123", "A");
        Cuota(1, "01/15/2025", 200, 25);
        Cuota(2, "02/15/2025", 180, 0);
        Cuota(3, "04/15/2025", 160, 0);
        f = forms::New<Fcamenu>();
        f->Show();
        ASSERT_TRUE(f->IsLoaded());
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    int32_t Prestamo(const std::string& numero, const std::string& estado) {
        srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                 "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
                 "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
                 "BALAMDIS, FECHVENC) VALUES (1, 1, 1, 1, '" + numero + "', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, "
                 "1000, 3000, 0, 3, 'M', 3000, 3000, 0, 15, '" + estado + "', '12/15/2024', 0, 0, 0, '04/15/2025')");
        return static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
    }
    void Cuota(int numero, const std::string& fecha, double interes, double mora) {
        srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                 "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                 "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI, COMICUOT, DEBICRED) VALUES (1, " +
                 std::to_string(prestamo) + ", " + std::to_string(numero) + ", " + std::to_string(numero) +
                 ", 'P', 'A', '" + fecha + "', 1000, " + std::to_string(interes) + ", " + std::to_string(interes) +
                 ", " + std::to_string(mora) + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    }
    // Process 1 in `estado`, saved by Ana for 1,225.00.
    void Proceso(const std::string& estado = "P") {
        srv.Exec("INSERT INTO CA_ASIG (CODIEMPR, FECHASIG, ESTAASIG, DESCASIG, TOTAPAGO, CODIUSUA) VALUES (1, "
                 "'03/10/2025', '" + estado + "', 'Nomina de marzo', 1225, 1)");
    }
    void Cliente(int32_t cliente, double total, const std::string& estado = "A") {
        srv.Exec("INSERT INTO CA_ASDC (CODIASIG, CODICLIE, TOTAPAGA, ESTAASDC) VALUES (1, " + std::to_string(cliente) +
                 ", " + std::to_string(total) + ", '" + estado + "')");
    }
    void Destino(int32_t cliente, const std::string& tipo, int32_t codigo, double monto,
                 const std::string& movimiento = "NULL") {
        srv.Exec("INSERT INTO CA_ASDE (CODIASIG, CODICLIE, TIPORELA, CODIRELA, MONTRELA, CANCRELA, CODICMOV) VALUES "
                 "(1, " + std::to_string(cliente) + ", '" + tipo + "', " + std::to_string(codigo) + ", " +
                 std::to_string(monto) + ", 0, " + movimiento + ")");
    }
    std::string Estado_Proceso() { return srv.Value("SELECT ESTAASIG FROM CA_ASIG").ToString(); }
    std::string Estado_Cliente(int32_t cliente) {
        return srv.Value("SELECT ESTAASDC FROM CA_ASDC WHERE CODICLIE = " + std::to_string(cliente)).ToString();
    }
    int64_t Filas(const std::string& tabla) { return srv.Value("SELECT COUNT(*) FROM " + tabla).ToLong(); }
    std::string Mensajes() const {
        std::string t;
        for (const auto& m : usuario->messageTexts()) t += m + "\n";
        return t;
    }
    bool Dijo(const std::string& texto) const { return Mensajes().find(texto) != std::string::npos; }
    // The cashier confirms the run and does not print.
    void Procesa() {
        usuario->answer(forms::vbYes);
        usuario->answer(forms::vbNo);
        f->ProcesarAsignacion_Cliente(1);
    }
    // The window is handed back as a cashier finds it.
    void Ventana_Normal() {
        EXPECT_FALSE(f->Proceso_Lote);
        EXPECT_FALSE(f->Cobro_En_Lote);
        EXPECT_FALSE(f->Posteo_Asignacion);
        EXPECT_TRUE(f->Proceso_Asignacion.empty());
        EXPECT_TRUE(f->BSalida.Enabled());
        EXPECT_EQ(f->Modo_Ventana, 2);
    }
};

TEST_F(Asignacion, ALoanDestinationIsPostedAndTheCustomerAndProcessIntegrated) {
    Proceso();
    Cliente(1, 1225);
    Destino(1, "PR", prestamo, 1225);
    Procesa();

    ASSERT_EQ(Filas("PR_ACTI"), 1) << Mensajes();
    EXPECT_EQ(Num(srv.Value("SELECT DEBICRED FROM PR_ACTI")), 1000);
    EXPECT_EQ(Num(srv.Value("SELECT MONTINTE FROM PR_ACTI")), 200);
    EXPECT_EQ(Num(srv.Value("SELECT MONTMORA FROM PR_ACTI")), 25);
    // The destination names the cash movement and the loan activity it made.
    const auto d = srv.Rows("SELECT CODICMOV, INTEMOVI FROM CA_ASDE");
    EXPECT_EQ(Num(d[0][0]), Num(srv.Value("SELECT CODICMOV FROM CA_CMOV")));
    EXPECT_EQ(Num(d[0][1]), Num(srv.Value("SELECT CODIACTI FROM PR_ACTI")));
    EXPECT_EQ(Estado_Cliente(1), "I");
    EXPECT_EQ(Estado_Proceso(), "I");

    // The confirmation shows the process, then the summary counts the customer.
    const std::string pregunta = usuario->messageTexts().at(0);
    EXPECT_NE(pregunta.find("PROCESO DE ASIGNACION:\nFecha: 10/03/2025\nControl: 000001\nUsuario: Ana Caja\n"
                            "Descripción: Nomina de marzo\nMonto a pagar: 1,225.00\n\nSe procederá a registrar. "
                            "Desea continuar?"),
              std::string::npos)
        << pregunta;
    EXPECT_TRUE(Dijo("Fin del proceso. Se procesaron 1 registros")) << Mensajes();
    EXPECT_FALSE(Dijo("Préstamos sin registrar")) << Mensajes();
    Ventana_Normal();
}

// Nothing to post: the process is not processed, its customers pay nothing
// or were integrated already.
TEST_F(Asignacion, AProcessWithNothingPendingSaysSoAndChangesNothing) {
    struct Caso {
        const char* nombre;
        const char* proceso;
        double total;
        const char* cliente;
    };
    Proceso();
    for (const Caso& c : {Caso{"active process", "A", 1225, "A"}, Caso{"total of zero", "P", 0, "A"},
                          Caso{"customer integrated", "P", 1225, "I"}}) {
        SCOPED_TRACE(c.nombre);
        srv.Exec("DELETE FROM CA_ASDC\nDELETE FROM CA_ASDE");
        srv.Exec("UPDATE CA_ASIG SET ESTAASIG = '" + std::string(c.proceso) + "'");
        Cliente(1, c.total, c.cliente);
        Destino(1, "PR", prestamo, 1225);
        const size_t antes = usuario->messageTexts().size();
        f->ProcesarAsignacion_Cliente(1);
        const auto dichos = usuario->messageTexts();
        ASSERT_EQ(dichos.size(), antes + 1);
        EXPECT_EQ(dichos.back(), "No hay registros pendientes para integrar");
        EXPECT_EQ(Estado_Proceso(), c.proceso);
        EXPECT_EQ(Estado_Cliente(1), c.cliente);
        EXPECT_EQ(Filas("PR_ACTI"), 0);
    }
}

TEST_F(Asignacion, AnsweringNoPostsNothing) {
    Proceso();
    Cliente(1, 1225);
    Destino(1, "PR", prestamo, 1225);
    usuario->answer(forms::vbNo);
    f->ProcesarAsignacion_Cliente(1);
    EXPECT_EQ(Filas("PR_ACTI"), 0);
    EXPECT_EQ(Estado_Cliente(1), "A");
    EXPECT_EQ(Estado_Proceso(), "P");
    EXPECT_FALSE(f->Proceso_Lote);
}

// Destinations that cannot be posted are skipped: the customer is still
// integrated but not counted as processed.
TEST_F(Asignacion, DestinationsThatCannotBePostedAreSkippedAndTheCustomerIsNotCounted) {
    const int32_t cancelado = Prestamo("P-000777", "C");
    Proceso();
    Cliente(1, 300);
    Destino(1, "PR", cancelado, 100);   // not active
    Destino(1, "PR", 9999, 100);        // no such loan
    Destino(1, "AH", 9999, 100);        // no such account
    Destino(1, "PR", prestamo, 100, "55");  // posted by a run that stopped before marking the customer
    Procesa();
    EXPECT_TRUE(Dijo("Préstamo indicado no existe")) << Mensajes();
    EXPECT_EQ(Filas("PR_ACTI"), 0) << Mensajes();
    EXPECT_EQ(Estado_Cliente(1), "I");
    EXPECT_EQ(Estado_Proceso(), "I");
    EXPECT_TRUE(Dijo("Fin del proceso. Se procesaron 0 de 1 registros")) << Mensajes();
    EXPECT_EQ(Num(srv.Value("SELECT COUNT(*) FROM CA_ASDE WHERE CODICMOV IS NOT NULL")), 1);
    Ventana_Normal();
}

// A destination whose posting this program cannot make yet stops the run
// with its reason: the customer and the process are left to post again.
TEST_F(Asignacion, ADepositDestinationStopsTheRunAndLeavesTheProcessToPostAgain) {
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, ESTAAHOR, TIPOCUEN, BALAACTU) VALUES (1, 1, "
             "'0010000251', 'A', 'A', 100)");
    const int32_t cuenta = static_cast<int32_t>(srv.Value("SELECT MAX(CODIAHOR) FROM AH_CUEN").ToLong());
    Proceso();
    Cliente(1, 500);
    Destino(1, "AH", cuenta, 500);
    usuario->answer(forms::vbYes);
    usuario->answer(forms::vbNo);
    usuario->answer(forms::vbYes);  // the error handler: leave
    f->ProcesarAsignacion_Cliente(1);
    EXPECT_TRUE(Dijo("no está disponible en este programa")) << Mensajes();
    EXPECT_FALSE(Dijo("Fin del proceso")) << Mensajes();
    EXPECT_EQ(Estado_Cliente(1), "A");
    EXPECT_EQ(Estado_Proceso(), "P");
    EXPECT_TRUE(srv.Value("SELECT CODICMOV FROM CA_ASDE").IsNull());
    // The deposit had the account in the boxes and the default deposit operation.
    EXPECT_EQ(f->Coper.Text().substr(0, 2), "DE");
    Ventana_Normal();
}

}  // namespace
