// A module's main window set up from the user's menu rights: its menu
// entries and toolbar from the user's menu columns, its module menu from the
// user's menu type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/user.h"
#include "session/menu_acceso.h"
#include "session/ventana_modulo.h"
#include "startup_entorno.h"

namespace {

// The loans module's main window, as far as the menu rights reach it.
struct Fadmpre : forms::Form, LVelm::Ventana_Modulo {
    forms::ControlArray<forms::Menu> OPR1{this, "OPR1", {1, 2, 3, 4, 5, 6}};
    forms::ControlArray<forms::Menu> OPR2{this, "OPR2", {1}};
    forms::ControlArray<forms::Menu> OPR3{this, "OPR3", {1}};
    forms::ControlArray<forms::Menu> OPR4{this, "OPR4", {1}};
    forms::ControlArray<forms::Menu> OPR5{this, "OPR5", {1}};
    forms::ControlArray<forms::Menu> OPR6{this, "OPR6", {1}};
    forms::ControlArray<forms::Menu> Mmodu{this, "Mmodu", 1};
    forms::Menu Msmodu{this, "Msmodu"};
    forms::Toolbar Toolbar1{this, "Toolbar1"};
    Fadmpre() : Form("Fadmpre") {
        for (int i = 1; i <= 7; ++i) Toolbar1.AddButton();
        Msmodu.Visible(false);
        Mmodu[0].Caption("(ninguno)");
    }
    forms::ControlArray<forms::Menu>* Arreglo_Menu(std::string_view n) override {
        for (auto* a : {&OPR1, &OPR2, &OPR3, &OPR4, &OPR5, &OPR6, &Mmodu})
            if (a->Name() == n) return a;
        return nullptr;
    }
    void Recarga() override {}
};

class MenuAcceso : public ::testing::Test {
protected:
    void SetUp() override {
        run.Empresa();
        run.srv.Exec(
            "ALTER TABLE SE_USUA ADD OP201 SMALLINT NULL, OP202 SMALLINT NULL, OP203 SMALLINT NULL, "
            "OP204 SMALLINT NULL, OP205 SMALLINT NULL, OP206 SMALLINT NULL, OP211 SMALLINT NULL, "
            "OP221 SMALLINT NULL, OP231 SMALLINT NULL, OP241 SMALLINT NULL, OP251 SMALLINT NULL");
        TDatCon::ConDat().Open(run.srv.MainConnectionString());
        TDatCon::Parametros_PorDefecto();
        usuario = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario);
        ventana = forms::New<Fadmpre>();
        forms::Load(*ventana);
    }
    void TearDown() override {
        forms::Unload(*ventana);
        forms::SetUser(nullptr);
    }
    int32_t Usuario(const std::string& tipomenu) {
        const int32_t u = run.Usuario("U" + std::to_string(++usuarios), "clave");
        run.srv.Exec("UPDATE SE_USUA SET TIPOMENU = '" + tipomenu + "' WHERE CODIUSUA = " + std::to_string(u));
        return u;
    }
    std::vector<std::string> Modulos() const {
        std::vector<std::string> v;
        if (!ventana->Msmodu.Visible()) return v;
        for (int16_t i : ventana->Mmodu.Indexes()) v.push_back(ventana->Mmodu[i].Caption() + "/" + ventana->Mmodu[i].Tag());
        return v;
    }
    arranque::Corrida run;
    int usuarios = 0;
    std::shared_ptr<forms::ScriptedUser> usuario;
    std::shared_ptr<Fadmpre> ventana;
};

TEST_F(MenuAcceso, EntriesAndToolbarFollowTheUsersMenuColumns) {
    const int32_t u = Usuario("1");
    run.srv.Exec("UPDATE SE_USUA SET OP201 = 1, OP202 = 0, OP203 = NULL, OP204 = 2, OP205 = 0, OP206 = 5, "
                 "OP211 = 0, OP221 = 1, OP231 = 1, OP241 = 0, OP251 = 1 WHERE CODIUSUA = " + std::to_string(u));
    Sesion::Codigo_Usuario = u;
    LVelm::Activa_Acceso_Usuario(*ventana);
    const bool esperado[] = {true, false, false, true, false, true};
    for (int16_t i = 1; i <= 6; ++i) EXPECT_EQ(ventana->OPR1[i].Enabled(), esperado[i - 1]) << i;
    EXPECT_EQ(ventana->OPR1[6].Tag(), "5");
    EXPECT_EQ(ventana->OPR1[3].Tag(), "");
    EXPECT_FALSE(ventana->OPR2[1].Enabled());
    EXPECT_TRUE(ventana->OPR3[1].Enabled());
    EXPECT_FALSE(ventana->OPR5[1].Enabled());
    // Buttons 2 to 7 follow OPR1(5), OPR1(6), OPR1(1), OPR1(2), OPR2(1), OPR3(1).
    const bool botones[] = {false, true, true, false, false, true};
    for (int16_t b = 2; b <= 7; ++b) EXPECT_EQ(ventana->Toolbar1.Buttons(b).Enabled, botones[b - 2]) << b;
    EXPECT_TRUE(ventana->Toolbar1.Buttons(1).Enabled);
}

TEST_F(MenuAcceso, AMissingMenuColumnGoesToTheHandler) {
    Sesion::Codigo_Usuario = Usuario("1");
    ventana->OPR6.Load(2);  // its column OP252 does not exist
    usuario->answer(forms::vbYes);
    LVelm::Activa_Acceso_Usuario(*ventana);
    EXPECT_EQ(usuario->pendingAnswers(), 0u);
    EXPECT_FALSE(usuario->messageTexts().empty());
}

TEST_F(MenuAcceso, TheModuleMenuListsTheGrantedModules) {
    struct Caso {
        const char* tipomenu;
        const char* modulo;
        std::vector<std::string> listados;
    };
    const std::vector<Caso> casos = {
        {"1", "CAJA", {}},
        {"111", "CAJA", {"PLATAFORMA/0"}},
        {"111", "PLATAFORMA", {"CAJA/1"}},
        // The calling module's own digit is 0: the list stops there.
        {"1110111", "COBROS", {"PLATAFORMA/0", "CAJA/1"}},
        // Module 3 has no name unless the system type is 1.
        {"111111", "CAJA", {"PLATAFORMA/0", "COBROS/2", "AHORROS/4"}},
        {"1X1", "CAJA", {}},
        {"9011", "PRESTAMOS", {"CAJA/1", "COBROS/2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipomenu) + " " + c.modulo);
        const int32_t u = Usuario(c.tipomenu);
        EXPECT_EQ(LVelm::Activa_ModuMenu(u, c.modulo, *ventana), static_cast<int16_t>(c.listados.size()));
        EXPECT_EQ(Modulos(), c.listados);
        ventana->Msmodu.Visible(false);
    }
    // A user without a row leaves the menu as it was.
    if (!ventana->Mmodu.Exists(1)) ventana->Mmodu.Load(1);
    EXPECT_EQ(LVelm::Activa_ModuMenu(999, "CAJA", *ventana), 0);
    EXPECT_TRUE(ventana->Mmodu.Exists(1));
}

TEST_F(MenuAcceso, AModuleIsDeniedOnlyByAZeroInItsPosition) {
    const int32_t u = Usuario("1101");
    struct Caso {
        const char* modulo;
        bool acceso;
    };
    for (const Caso& c : {Caso{"PLATAFORMA", true}, Caso{"CAJA", false}, Caso{"COBROS", true},
                          Caso{"AHORROS", true} /* beyond the menu type */, Caso{"OTRO", true}}) {
        SCOPED_TRACE(c.modulo);
        EXPECT_EQ(LVelm::Acceso_ModuMenu(u, c.modulo), c.acceso);
    }
    EXPECT_FALSE(LVelm::Acceso_ModuMenu(999, "PLATAFORMA"));
}

TEST_F(MenuAcceso, TheMainWindowIsRefreshedForTheSessionUser) {
    const int32_t u = Usuario("1");
    run.srv.Exec("UPDATE SE_USUA SET NOMBUSUA = '(S) Supervisor', OP201 = 1, OP202 = 0 WHERE CODIUSUA = " +
                 std::to_string(u));
    Sesion::Codigo_Usuario = u;
    LVelm::Usuario_Acceso(*ventana, true);
    EXPECT_EQ(Sesion::Nombre_Usuario, "(S) Supervisor");
    EXPECT_TRUE(Sesion::Usuario_Cierre);
    EXPECT_EQ(Sesion::Codigo_Empresa, 1);
    EXPECT_EQ(Sesion::Codigo_Sucursal, 1);
    EXPECT_TRUE(ventana->OPR1[1].Enabled());
    EXPECT_FALSE(ventana->OPR1[2].Enabled());

    Sesion::Usuario_Cierre = true;
    Sesion::Codigo_Usuario = 999;
    LVelm::Usuario_Acceso(*ventana, false);
    EXPECT_FALSE(Sesion::Usuario_Cierre);
    EXPECT_EQ(Sesion::Nombre_Usuario, "(S) Supervisor");
}

}  // namespace
