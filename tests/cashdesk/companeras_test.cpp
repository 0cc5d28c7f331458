// The windows the teller's mode buttons open by name: the call fails with a
// message naming a window that is not part of the program, and the exchange
// window, when there is one, gets the box and the cashier and hands the
// teller back to the savings mode; the cash count gets the box, the rate and
// the drawer; the in-transit list's answer is followed up.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cajero_entorno.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcaoptr.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"
#include "vb/error.h"

namespace {

struct Recibido {
    int32_t caja = 0, cajero = 0;
    std::string fecha;
};
Recibido g_recibido;

class FcainteDePrueba : public forms::Form {
public:
    int32_t CODICAJA = 0, CODICAJE = 0, CODISUCU = 0, CODIUSUA = 0;
    std::string FechProc;
    double TASATIMO = 0;
    FcainteDePrueba() : Form("Fcainte") {
        Expose("CODICAJA", CODICAJA);
        Expose("CODICAJE", CODICAJE);
        Expose("CODISUCU", CODISUCU);
        Expose("CODIUSUA", CODIUSUA);
        Expose("FechProc", FechProc);
        Expose("TASATIMO", TASATIMO);
    }

protected:
    void Form_Activate() override {
        g_recibido = {CODICAJA, CODICAJE, FechProc};
        forms::Unload(*this);
    }
};

// The cash count: what the teller hands it, kept when it opens.
struct Cuadre {
    bool disponible = false;  // the test's cash count stands in for the missing window
    int32_t caja = 0;
    double tasa = 0;
    std::vector<std::string> cajon;
    int32_t abierta = 0;
} g_cuadre;

class FcacuadDePrueba : public forms::Form {
public:
    int32_t CAJACODI = 0;
    double CAJA_TASAEQUI = 0;
    bool CUADRADA = false;
    forms::ListBox LcajaDistribucion{this, "LcajaDistribucion"};
    FcacuadDePrueba() : Form("Fcacuad") {
        Expose("CAJACODI", CAJACODI);
        Expose("CAJA_TASAEQUI", CAJA_TASAEQUI);
        Expose("CUADRADA", CUADRADA);
    }

protected:
    void Form_Activate() override {
        ++g_cuadre.abierta;
        g_cuadre.caja = CAJACODI;
        g_cuadre.tasa = CAJA_TASAEQUI;
        g_cuadre.cajon.clear();
        for (int32_t i = 0; i < LcajaDistribucion.ListCount(); ++i) g_cuadre.cajon.push_back(LcajaDistribucion.List(i));
        Hide();  // not balanced
    }
};

// Until a test asks for it, the window stays missing as it is in the program.
std::shared_ptr<forms::Form> Fabrica_Fcacuad() {
    if (!g_cuadre.disponible)
        vb::Raise(forms::err::NoSuchWindow, "La ventana 'Fcacuad' no existe en este programa", "forms");
    return forms::MakeForm<FcacuadDePrueba>();
}

// The in-transit list: answers one scripted reply per opening.
struct Respuesta {
    std::string linea;
    int32_t boton = 0;
    bool cambia = false;
    int32_t contador = 0;
};
struct Transito {
    std::vector<Respuesta> respuestas;
    std::vector<int32_t> codigos;  // Codi_OPTR received at each opening
    int32_t grupos = 0;            // openings of the group-collection list
    bool integra = false;
    std::string derechos;
} g_transito;

class FcaoptrDePrueba : public forms::Form {
public:
    int32_t CAJACODI = 0, USUAANTE = 0, Codi_OPTR = 0, BcogrIndex = 0;
    std::string filtroMonedasCaja, LreciText;
    bool cambiaUsua = false;
    vb::Variant CONTREVA = vb::Variant(0);
    FcaoptrDePrueba() : Form("Fcaoptr") {
        Expose("CAJACODI", CAJACODI);
        Expose("USUAANTE", USUAANTE);
        Expose("Codi_OPTR", Codi_OPTR);
        Expose("BcogrIndex", BcogrIndex);
        Expose("filtroMonedasCaja", filtroMonedasCaja);
        Expose("LreciText", LreciText);
        Expose("cambiaUsua", cambiaUsua);
        Expose("CONTREVA", CONTREVA);
    }

protected:
    void Form_Activate() override {
        g_transito.codigos.push_back(Codi_OPTR);
        Respuesta r;
        if (!g_transito.respuestas.empty()) {
            r = g_transito.respuestas.front();
            g_transito.respuestas.erase(g_transito.respuestas.begin());
        }
        LreciText = r.linea;
        BcogrIndex = r.boton;
        cambiaUsua = r.cambia;
        CONTREVA = vb::Variant(r.contador);
        Hide();
    }
};

class FprvicgDePrueba : public forms::Form {
public:
    bool INTEGRA = false;
    int32_t SelecCod = 0;
    FprvicgDePrueba() : Form("Fprvicg") {
        Expose("INTEGRA", INTEGRA);
        Expose("SelecCod", SelecCod);
    }

protected:
    void Form_Activate() override {
        ++g_transito.grupos;
        g_transito.integra = INTEGRA;
        g_transito.derechos = Tag();
        Hide();  // nothing chosen
    }
};

// A line of the in-transit list as the list writes it: currency, kind, name,
// amount, then the codes in ten columns each from column 71.
std::string Linea_Transito(const std::string& tipo, int32_t registro, int32_t actividad, int32_t transaccion,
                           int32_t relacion, double monto, const std::string& nombre = "Cliente de paso") {
    auto izq = [](std::string t, size_t n) {
        t.resize(n, ' ');
        return t;
    };
    auto num = [&](int64_t v) { return izq(std::to_string(v), 10); };
    char importe[32];
    std::snprintf(importe, sizeof importe, "%15.2f", monto);
    return izq("RD$", 5) + izq(tipo, 4) + izq(nombre, 43) + importe + "   " + num(registro) + num(actividad) +
           izq(tipo, 10) + num(0) + izq("", 10) + num(relacion) + num(1) + num(transaccion) + num(1);
}

class Companeras : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;

    void SetUp() override {
        prueba_caja::Prepara_Cajero(srv);
        forms::Register("Fcacuad", &Fabrica_Fcacuad, typeid(FcacuadDePrueba));
        f = forms::New<Fcamenu>();
        f->Show();
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
        g_cuadre = {};
        g_transito = {};
        Caja_Ventanas::Registra_Fcaoptr();
    }
};

TEST_F(Companeras, AModeWhoseWindowIsMissingSaysWhichOne) {
    const struct {
        int16_t modo;
        const char* ventana;
    } casos[] = {{4, "Fcacuad"}, {5, "Fcavimo"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        const size_t antes = usuario->messageTexts().size();
        f->Bactiva[c.modo].Visible(true);
        usuario->answer(forms::vbYes);  // the handler's "Cancelar ?": leave
        f->Bactiva_Click(c.modo);
        const std::vector<std::string> m = usuario->messageTexts();
        ASSERT_EQ(m.size(), antes + 1);
        EXPECT_NE(m.back().find(std::string("La ventana '") + c.ventana + "' no existe en este programa"),
                  std::string::npos);
    }
}

TEST_F(Companeras, TheExchangeGetsTheBoxAndCashierAndLeavesTheTellerInSavings) {
    forms::Register<FcainteDePrueba>("Fcainte");
    f->Bactiva[9].Visible(true);
    f->Bactiva_Click(9);
    EXPECT_EQ(g_recibido.caja, f->CAJACODI);
    EXPECT_EQ(g_recibido.cajero, f->Codigo_Cajero);
    EXPECT_GT(g_recibido.cajero, 0);
    EXPECT_EQ(g_recibido.fecha, "05/02/2025");
    EXPECT_EQ(f->Modo_Ventana, 1);
    EXPECT_TRUE(f->Fingr.Visible());
}

TEST_F(Companeras, TheCashCountGetsTheBoxTheReportRateAndTheDrawer) {
    g_cuadre.disponible = true;
    f->CAJA_TASAEQUI = 58.75;
    f->Lcaja.Clear();
    f->Lcaja.AddItem("RD$ 1,000.00        3");
    f->Lcaja.AddItem("RD$   100.00       12");
    f->Bactiva[4].Visible(true);
    f->Bactiva_Click(4);
    EXPECT_EQ(g_cuadre.abierta, 1);
    EXPECT_EQ(g_cuadre.caja, f->CAJACODI);
    EXPECT_DOUBLE_EQ(g_cuadre.tasa, 58.75);
    EXPECT_EQ(g_cuadre.cajon, (std::vector<std::string>{"RD$ 1,000.00        3", "RD$   100.00       12"}));
    // Not balanced: the count is closed and the teller goes on.
    EXPECT_TRUE(f->IsLoaded());
    for (forms::Form* w : forms::Forms()) EXPECT_NE(w->Name(), "Fcacuad");
}

TEST_F(Companeras, TheInTransitListsAnswerIsFollowedUp) {
    forms::Register<FcaoptrDePrueba>("Fcaoptr");
    forms::Register<FprvicgDePrueba>("Fprvicg");
    f->Bactiva[8].Visible(true);

    // A group button: the group-collection list opens with its rights, then the
    // in-transit list again; the operation waiting to be chosen goes only once.
    f->Codi_OPTR = 7;
    g_transito.respuestas = {{"", 1, false, 0}, {"", 0, false, 0}};
    f->Bactiva_Click(8);
    EXPECT_EQ(g_transito.grupos, 1);
    EXPECT_TRUE(g_transito.integra);
    EXPECT_EQ(g_transito.codigos, (std::vector<int32_t>{7, 0}));
    EXPECT_EQ(f->Codi_OPTR, 0);
    const size_t antes = usuario->messageTexts().size();

    // A chosen line is loaded: a loan that is not there is refused and the list
    // opens again (its counter is the one the teller window keeps).
    g_transito.respuestas = {{Linea_Transito("CO", 11, 1, 0, 5, 100), 0, false, 4}, {"", 0, false, 6}};
    f->Bactiva_Click(8);
    EXPECT_EQ(f->Contador_Transito.ToString(), "6");
    std::vector<std::string> m = usuario->messageTexts();
    ASSERT_EQ(m.size(), antes + 1);
    EXPECT_EQ(m.back(), "Préstamo indicado no existe");
    EXPECT_EQ(g_transito.codigos.size(), 4u);

    // A user switch done in the list takes the teller back to the previous user.
    f->Usuario_Anterior = 1;
    g_transito.respuestas = {{"", 0, true, 0}};
    f->Bactiva_Click(8);
    m = usuario->messageTexts();
    ASSERT_GT(m.size(), antes + 1);
    EXPECT_EQ(m.back(), "Se realizó el cambio al usuario anterior");
    EXPECT_EQ(f->Usuario_Anterior, 0);
    for (forms::Form* w : forms::Forms()) EXPECT_NE(w->Name(), "Fcaoptr");
}

TEST_F(Companeras, AChosenMiscellaneousReceiptIsLoadedForItsPayment) {
    forms::Register<FcaoptrDePrueba>("Fcaoptr");
    f->Bactiva[8].Visible(true);
    srv.Exec("INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, TIPOCONC) VALUES (1, 'RV1', 'Cuota social', 'CA')\n"
             "INSERT INTO GE_CLIE (NOMBCLIE, APELCLI1) VALUES ('Rosa', 'Peña')");
    const auto concepto = srv.Value("SELECT MAX(CODICONC) FROM GE_CONC").ToLong();
    const auto cliente = srv.Value("SELECT MAX(CODICLIE) FROM GE_CLIE").ToLong();
    struct Caso {
        const char* tipo;
        const char* marco;
        const char* total;
        const char* letrero;
        bool recibe;
    };
    for (const Caso& c : {Caso{"RV", "Recibos Varios", "1,234.50", "Monto a Recibir:", true},
                          Caso{"RR", "Recibos de Retiros", "1234.5", "Monto a entregar:", false}}) {
        SCOPED_TRACE(c.tipo);
        srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, ESTATRAN, TIPORECI, MONTTRAN, CODICONC, CODICAJA) VALUES (1, 'A', '" +
                 std::string(c.tipo) + "', 1234.5, " + std::to_string(concepto) + ", -1)");
        const auto t = static_cast<int32_t>(srv.Value("SELECT MAX(CODITRAN) FROM CA_TRAN").ToLong());
        srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI, CODIACTI, MONTREGI, CODICLIE, "
                 "CODITIMO, CODITRAN) VALUES (1, 'A', 1, '" + std::string(c.tipo) + "', " + std::to_string(t) + ", " +
                 std::to_string(t) + ", 1234.5, " + std::to_string(cliente) + ", 0, " + std::to_string(t) + ")");
        const auto r = static_cast<int32_t>(srv.Value("SELECT MAX(CODIRELA) FROM CA_RELA").ToLong());
        g_transito.respuestas = {{Linea_Transito(c.tipo, t, t, t, r, 1234.5), 0, false, 2}};
        f->Bactiva_Click(8);
        EXPECT_EQ(f->Modo_Ventana, 2);
        EXPECT_EQ(f->Contador_Transito.ToString(), "2");
        EXPECT_EQ(f->Fpres.Caption(), c.marco);
        EXPECT_EQ(f->Ltotope.Caption(), c.total);
        EXPECT_EQ(f->Lentrega.Caption(), c.letrero);
        EXPECT_EQ(f->Montoentrega.Caption(), c.total);
        EXPECT_EQ(f->Fdemo[0].Visible(), c.recibe);
        EXPECT_FALSE(f->numconB.Enabled());
        EXPECT_EQ(f->LetrReci[0].Caption(), "Concepto: RV1 Cuota social");
        // The relation and the customer the posting reads.
        EXPECT_EQ(f->Relacion_Transito, std::to_string(r));
        EXPECT_EQ(f->Tipo_Transito, c.tipo);
        EXPECT_EQ(f->Transaccion_Transito, t);
        EXPECT_EQ(f->Cliente_Operacion(), cliente);
        EXPECT_EQ(f->Moneda_Operacion(), 0);
        EXPECT_EQ(f->FdataP.TextMatrix(1, 0), srv.Value("SELECT NOMBAPEL FROM Qgeclie").ToString());
        f->Limpia_ReciboTran();
        EXPECT_TRUE(f->Relacion_Transito.empty());
        EXPECT_TRUE(f->Tipo_Transito.empty());
    }
}

TEST_F(Companeras, AnOperationThisProgramCannotPostIsNotLoaded) {
    forms::Register<FcaoptrDePrueba>("Fcaoptr");
    f->Bactiva[8].Visible(true);
    for (const char* tipo : {"FO", "AH", "AP"}) {
        SCOPED_TRACE(tipo);
        g_transito = {};
        g_transito.respuestas = {{Linea_Transito(tipo, 3, 4, 0, 9, 50), 0, false, 0}};
        f->Bactiva_Click(8);
        EXPECT_NE(usuario->messageTexts().back().find("no está disponible en este programa"), std::string::npos);
        EXPECT_EQ(g_transito.codigos.size(), 2u);  // the list opened again
    }
}

}  // namespace
