// The exchanges staged to pay part of a teller transaction in another
// currency: listed among the received cash under the window's own work
// number, opened again in the exchange window by a cashier, and removed with
// their lines once the teller confirms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "ado/ado.h"
#include "core/data/tdatcon.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"

namespace {

// What the exchange window was handed, and what it stages before it closes.
struct Abierta {
    int veces = 0;
    int32_t caja = 0, cajero = 0, numemaqu = 0, procindi = 0, procmult = 0, moneda = 0, cliente = 0;
    double requerido = 0, tasa = 0;
    std::string fecha;
    std::string al_cerrar;  // SQL the window runs on OK
} g_abierta;

class FcainteDoble : public forms::Form {
public:
    int32_t CODICAJA = 0, CODICAJE = 0, CODISUCU = 0, CODIUSUA = 0, CODICLIE = 0;
    int32_t MULTI_NUMEMAQU = 0, MULTI_PROCINDI = 0, MULTI_CODITIMO = 0;
    int16_t MULTI_PROCMULT = 0;
    double MULTI_MONTREQU = 0, TASATIMO = 0;
    bool MULTI_NOMENSAJE = false;
    std::string FechProc;
    FcainteDoble() : Form("Fcainte") {
        Expose("CODICAJA", CODICAJA);
        Expose("CODICAJE", CODICAJE);
        Expose("CODISUCU", CODISUCU);
        Expose("CODIUSUA", CODIUSUA);
        Expose("CODICLIE", CODICLIE);
        Expose("FechProc", FechProc);
        Expose("MULTI_NUMEMAQU", MULTI_NUMEMAQU);
        Expose("MULTI_PROCMULT", MULTI_PROCMULT);
        Expose("MULTI_PROCINDI", MULTI_PROCINDI);
        Expose("MULTI_MONTREQU", MULTI_MONTREQU);
        Expose("MULTI_CODITIMO", MULTI_CODITIMO);
        Expose("MULTI_NOMENSAJE", MULTI_NOMENSAJE);
        Expose("TASATIMO", TASATIMO);
    }

protected:
    void Form_Activate() override {
        ++g_abierta.veces;
        g_abierta.caja = CODICAJA;
        g_abierta.cajero = CODICAJE;
        g_abierta.numemaqu = MULTI_NUMEMAQU;
        g_abierta.procindi = MULTI_PROCINDI;
        g_abierta.procmult = MULTI_PROCMULT;
        g_abierta.moneda = MULTI_CODITIMO;
        g_abierta.cliente = CODICLIE;
        g_abierta.requerido = MULTI_MONTREQU;
        g_abierta.tasa = TASATIMO;
        g_abierta.fecha = FechProc;
        if (!g_abierta.al_cerrar.empty()) TDatCon::ConDat().Execute(g_abierta.al_cerrar);
        Hide();  // modal: the opener goes on and unloads it
    }
};

class Intercambios : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<Fcamenu> v;
    std::string propio, otro;

    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        g_abierta = {};
        srv.Exec("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (100, 0, 1)");
        srv.Exec("INSERT INTO MO_TIPO (PRESMONE, DESCMONE, IDENMONE) VALUES ('US$', 'Dólar', 'USD')");
        v = forms::New<Fcamenu>();
        v->Fpres.Visible(true);  // loans: the deposits frame is hidden
        v->Fingr.Visible(false);
        v->Fdemo[0].Visible(true);
        v->Fdemo[1].Visible(true);
        v->Ldecu[4].Visible(true);
        v->Modo_Ventana = 2;
        v->Moneda_Presentacion = "RD$";
        v->Numero_Multimoneda = 4711;
        propio = "4711";
        otro = "4712";
        // Two exchanges of this window (one in dollars, one without a received
        // currency) and one of another window; each with a cash line.
        for (const auto& f : std::vector<std::string>{propio + ", 2, 1, 50", propio + ", 1, 0, 1234.5",
                                                      otro + ", 1, 1, 300"})
            srv.Exec("INSERT INTO TCAMULT (CODIUNIC, PROCINDI, RCODITIMO, EMONTEFEC) VALUES (" + f + ")");
        for (const auto& f : std::vector<std::string>{propio + ", 1", propio + ", 2", otro + ", 1"})
            srv.Exec("INSERT INTO TCAMUDE (CODIUNIC, PROCINDI, TIPOTRAN, TIPOREGI, TIPODESG, CODITIDI, CANTDIST) "
                     "VALUES (" + f + ", 'RE', 'EF', 'R', 1, 1)");
    }
    void TearDown() override {
        if (v && v->IsLoaded()) forms::Unload(*v);
    }
    void Operacion(const std::string& monto) {
        v->Lcapi.Text(monto);
        v->Moneda_Calcula_Total(0);
    }
    void Suprime(int32_t linea) {
        v->Ldecu[4].ListIndex(linea);
        int16_t k = 46;
        v->Ldecu_KeyDown(4, k, 0);
    }
    std::vector<std::string> Filas(const char* tabla) {
        std::vector<std::string> r;
        for (const auto& f : srv.Rows(std::string("SELECT CODIUNIC, PROCINDI FROM ") + tabla +
                                      " ORDER BY CODIUNIC, PROCINDI"))
            r.push_back(std::to_string(f[0].ToLong()) + "/" + std::to_string(f[1].ToLong()));
        return r;
    }
};

TEST_F(Intercambios, TheWindowsOwnExchangesAreListedAndCountAsReceivedCash) {
    v->Moneda_Muestra_Intercambios_Temporales();
    ASSERT_EQ(v->Ldecu[4].ListCount(), 2);
    const std::string local = v->Ldecu[4].List(0), dolar = v->Ldecu[4].List(1);
    EXPECT_EQ(local.substr(0, 22), "(Local) @ 1,234.50    ");
    EXPECT_EQ(dolar.substr(0, 16), "US$     @ 50.00 ");
    EXPECT_EQ(local.size(), 101u);
    EXPECT_EQ(local.substr(100), "1");
    EXPECT_EQ(dolar.substr(100), "2");

    // Listing again does not repeat the lines.
    v->Moneda_Muestra_Intercambios_Temporales();
    EXPECT_EQ(v->Ldecu[4].ListCount(), 2);

    Operacion("1500");
    v->idemon[0].Text("100");
    v->canmon[0].Text("2");
    int16_t enter = 13;
    v->idemon_KeyPress(0, enter);
    EXPECT_EQ(v->Ltota[0].Caption(), "1,484.50");
    EXPECT_EQ(v->Ldevo.Caption(), "Faltante RD$:");
    EXPECT_EQ(v->Ltotdevo.Caption(), "15.50");
}

TEST_F(Intercambios, DeletingAnExchangeAsksAndRemovesItWithItsLinesOnly) {
    v->Moneda_Muestra_Intercambios_Temporales();
    Operacion("1500");
    ASSERT_EQ(v->Ltota[0].Caption(), "1,284.50");

    sesion.usuario->answer(forms::vbNo);
    Suprime(1);
    EXPECT_EQ(sesion.Mensajes().back(), "Desea eliminar este intercambio temporal?");
    EXPECT_EQ(v->Ldecu[4].ListCount(), 2);
    EXPECT_EQ(Filas("TCAMULT"), (std::vector<std::string>{propio + "/1", propio + "/2", otro + "/1"}));

    sesion.usuario->answer(forms::vbYes);
    Suprime(1);
    ASSERT_EQ(v->Ldecu[4].ListCount(), 1);
    EXPECT_EQ(v->Ldecu[4].List(0).substr(100), "1");
    EXPECT_EQ(Filas("TCAMULT"), (std::vector<std::string>{propio + "/1", otro + "/1"}));
    EXPECT_EQ(Filas("TCAMUDE"), (std::vector<std::string>{propio + "/1", otro + "/1"}));
    EXPECT_EQ(v->Ltota[0].Caption(), "1,234.50");
    EXPECT_EQ(v->Ltotdevo.Caption(), "265.50");

    // Clearing the breakdown drops the rest of this window's exchanges, never another's.
    v->Limpia_Campos_Desglose(true);
    EXPECT_EQ(Filas("TCAMULT"), (std::vector<std::string>{otro + "/1"}));
    EXPECT_EQ(Filas("TCAMUDE"), (std::vector<std::string>{otro + "/1"}));
}

TEST_F(Intercambios, ADoubleClickReopensTheExchangeForACashierOnly) {
    v->Moneda_Muestra_Intercambios_Temporales();
    Operacion("1500");
    v->Ldecu[4].ListIndex(1);

    // Not a cashier: refused before any window opens.
    v->Codigo_Cajero = 0;
    forms::Register<FcainteDoble>("Fcainte");
    v->Ldecu_DblClick(4);
    EXPECT_EQ(sesion.Mensajes().back(), "Usuario no es Cajero. No puede realizar esta opción");
    EXPECT_EQ(g_abierta.veces, 0);

    // A cashier: the window gets the exchange and what is still required; what
    // it stages is listed and counted when it closes.
    v->Codigo_Cajero = 8;
    v->CAJACODI = 3;
    v->Fecha_Caja = "05/02/2025";
    v->Tasa_Cambio = 58.5;
    g_abierta.al_cerrar = "UPDATE TCAMULT SET EMONTEFEC = 75 WHERE CODIUNIC = " + propio + " AND PROCINDI = 2";
    v->Ldecu_DblClick(4);
    EXPECT_EQ(g_abierta.veces, 1);
    EXPECT_EQ(g_abierta.caja, 3);
    EXPECT_EQ(g_abierta.cajero, 8);
    EXPECT_EQ(g_abierta.numemaqu, 4711);
    EXPECT_EQ(g_abierta.procindi, 2);
    EXPECT_EQ(g_abierta.procmult, 1);
    EXPECT_EQ(g_abierta.fecha, "05/02/2025");
    EXPECT_DOUBLE_EQ(g_abierta.tasa, 58.5);
    EXPECT_DOUBLE_EQ(g_abierta.requerido, 1500 - 1284.5);
    EXPECT_EQ(v->Ldecu[4].List(1).substr(0, 16), "US$     @ 75.00 ");
    EXPECT_EQ(v->Ltota[0].Caption(), "1,309.50");
    for (forms::Form* w : forms::Forms()) EXPECT_NE(w->Name(), "Fcainte");
}

}  // namespace
