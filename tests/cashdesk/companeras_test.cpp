// The windows the teller's mode buttons open by name: the call fails with a
// message naming a window that is not part of the program, and the exchange
// window, when there is one, gets the box and the cashier and hands the
// teller back to the savings mode; the cash count gets the box, the rate and
// the drawer; the in-transit list's answer is followed up.
#include <gtest/gtest.h>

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

    // A chosen line keeps the relation's counter and says its loading is not available.
    g_transito.respuestas = {{"  CO  PR000011 linea elegida", 0, false, 4}};
    f->Bactiva_Click(8);
    EXPECT_EQ(f->Contador_Transito.ToString(), "4");
    std::vector<std::string> m = usuario->messageTexts();
    ASSERT_EQ(m.size(), antes + 1);
    EXPECT_NE(m.back().find("operación en tránsito elegida no está disponible"), std::string::npos);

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

}  // namespace
