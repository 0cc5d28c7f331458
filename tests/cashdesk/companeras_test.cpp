// The windows the teller's mode buttons open by name: the call fails with a
// message naming a window that is not part of the program, and the exchange
// window, when there is one, gets the box and the cashier and hands the
// teller back to the savings mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cajero_entorno.h"
#include "cashdesk/fcamenu.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"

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

class Companeras : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;

    void SetUp() override {
        prueba_caja::Prepara_Cajero(srv);
        f = forms::New<Fcamenu>();
        f->Show();
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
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

}  // namespace
