// A running module's main window taken over by another user, and its "go to"
// menu rebuilt from the user's menu type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "session/modulos.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/user.h"
#include "session/activa_menu.h"
#include "session/cambio_usuario.h"
#include "session/ventana_modulo.h"
#include "startup_entorno.h"

namespace {

// A module's main window: its load sets the session title from the login it
// finds, as a real one does through the session start.
struct Fmodulo : forms::Form, LVelm::Ventana_Modulo {
    forms::Menu MsIrA{this, "MsIrA"};
    forms::ControlArray<forms::Menu> MIrA{this, "MIrA", 1};
    forms::StatusBar Sbarra{this, "Sbarra"};
    int cargas = 0;
    std::string login_cargado;
    Fmodulo() : Form("Fmodulo") {
        for (int i = 0; i < 3; ++i) Sbarra.AddPanel();
    }
    forms::ControlArray<forms::Menu>* Arreglo_Menu(std::string_view nombre) override {
        return nombre == "MIrA" ? &MIrA : nullptr;
    }
    void Recarga() override { Form_Load(); }

protected:
    void Form_Load() override {
        ++cargas;
        login_cargado = Sesion::Usuario_Login;
        Sesion::Titulo_Sesion = "Empresa de " + Sesion::Usuario_Login;
    }
};

class VentanaModulo : public ::testing::Test {
protected:
    void SetUp() override {
        run.Empresa();
        TDatCon::ConDat().Open(run.srv.MainConnectionString());
        TDatCon::Parametros_PorDefecto();
        Abre();
    }
    // A fresh user at the keyboard and the main window loaded for the earlier user.
    void Abre() {
        forms::Reset();
        usuario = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario);
        ventana = forms::New<Fmodulo>();
        Sesion::Usuario_Login = "ANTERIOR";
        Sesion::Clave_Usuario = "vieja";
        forms::Load(*ventana);
        ventana->Sbarra.Panels(1).Text = "titulo anterior";
        ventana->Sbarra.Panels(3).Text = "ANTERIOR";
        LVelm::Toma_Marca_Cambio_Usuario();
    }
    void TearDown() override { forms::SetUser(nullptr); }
    // The "go to" items a person sees (none under a hidden menu): caption and tag.
    std::vector<std::pair<std::string, std::string>> Visibles() const {
        std::vector<std::pair<std::string, std::string>> v;
        if (!ventana->MsIrA.Visible()) return v;
        for (int16_t i : ventana->MIrA.Indexes())
            if (ventana->MIrA[i].Visible()) v.emplace_back(ventana->MIrA[i].Caption(), ventana->MIrA[i].Tag());
        return v;
    }
    arranque::Corrida run;
    std::shared_ptr<forms::ScriptedUser> usuario;
    std::shared_ptr<Fmodulo> ventana;
};

TEST_F(VentanaModulo, AUserChangeReloadsTheWindowOnlyForAValidLoginAndPassword) {
    run.Usuario("NUEVO", "clave1");
    struct Caso {
        const char* nota;
        const char* login;
        const char* clave;
        bool cambia;
    };
    const Caso casos[] = {
        {"right login and password", "NUEVO", "clave1", true},
        {"wrong password", "NUEVO", "clave2", false},
        {"password in another case", "NUEVO", "CLAVE1", false},
        {"unknown login", "OTRO", "clave1", false},
        {"password with a comma", "NUEVO", "clave1,x", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Abre();
        ASSERT_EQ(ventana->cargas, 1);
        EXPECT_EQ(LVelm::Cambio_Usuario(c.login, c.clave, ventana.get()), c.cambia);
        if (c.cambia) {
            EXPECT_EQ(ventana->cargas, 2);
            EXPECT_EQ(ventana->login_cargado, c.login);
            EXPECT_EQ(Sesion::Usuario_Login, c.login);
            EXPECT_EQ(Sesion::Clave_Usuario, c.clave);
            EXPECT_EQ(ventana->Sbarra.Panels(1).Text, "Empresa de NUEVO");
            EXPECT_EQ(ventana->Sbarra.Panels(3).Text, "NUEVO");
            EXPECT_TRUE(usuario->messageTexts().empty());
            // The reloaded window's next reading of its command line must keep the new user.
            EXPECT_TRUE(LVelm::Marca_Cambio_Usuario());
            bool tercero = true;
            LVelm::Lee_Linea_Comando("ANTERIOR,vieja", tercero);
            EXPECT_EQ(Sesion::Usuario_Login, c.login);
            EXPECT_FALSE(LVelm::Marca_Cambio_Usuario());
        } else {
            EXPECT_EQ(ventana->cargas, 1);
            EXPECT_EQ(Sesion::Usuario_Login, "ANTERIOR");
            EXPECT_EQ(Sesion::Clave_Usuario, "vieja");
            EXPECT_EQ(ventana->Sbarra.Panels(1).Text, "");
            EXPECT_EQ(ventana->Sbarra.Panels(3).Text, "ANTERIOR");
            EXPECT_EQ(usuario->messageTexts(), std::vector<std::string>{"El usuario es incorrecto"});
            EXPECT_FALSE(LVelm::Marca_Cambio_Usuario());
        }
    }
}

TEST_F(VentanaModulo, AUserChangeWithoutAMainWindowChangesNothing) {
    run.Usuario("NUEVO", "clave1");
    struct Otra : forms::Form {
        Otra() : Form("Fotra") {}
    };
    auto otra = forms::New<Otra>();
    forms::Load(*otra);
    auto cerrada = forms::New<Fmodulo>();  // a main window never loaded
    for (forms::Form* f : {static_cast<forms::Form*>(nullptr), static_cast<forms::Form*>(otra.get()),
                           static_cast<forms::Form*>(cerrada.get())}) {
        EXPECT_FALSE(LVelm::Cambio_Usuario("NUEVO", "clave1", f));
        EXPECT_EQ(Sesion::Usuario_Login, "ANTERIOR");
        EXPECT_FALSE(LVelm::Marca_Cambio_Usuario());
    }
    ASSERT_EQ(usuario->messageTexts().size(), 3u);
    EXPECT_NE(usuario->messageTexts()[0].find("ventana principal"), std::string::npos);
    EXPECT_EQ(cerrada->cargas, 0);
}

TEST_F(VentanaModulo, TheGoToMenuHasOneItemPerModuleOfTheMenuType) {
    const int32_t codigo = run.Usuario("MENU", "clave1");
    using Items = std::vector<std::pair<std::string, std::string>>;
    struct Caso {
        const char* nota;
        const char* antes;  // menu type of an earlier build, "" none
        const char* tipo;
        Items items;
    };
    const Caso casos[] = {
        {"two modules", "", "0101", {{"Cobros", "1"}, {"Plataforma", "3"}}},
        {"first and last named", "", "1000000001", {{"Gerencial", "0"}, {"Invesiones", "9"}}},
        {"no module", "", "0000", {}},
        {"a position past the named modules", "", "00000000001", {{"", "10"}}},
        {"a shorter list after a longer one", "1111", "0100", {{"Cobros", "1"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Abre();
        if (*c.antes) {
            run.srv.Exec("UPDATE SE_USUA SET TIPOMENU = '" + std::string(c.antes) + "' WHERE CODIUSUA = " +
                         std::to_string(codigo));
            LVelm::Activa_Menu(codigo, ventana.get());
            ASSERT_EQ(Visibles().size(), 4u);
        }
        run.srv.Exec("UPDATE SE_USUA SET TIPOMENU = '" + std::string(c.tipo) + "' WHERE CODIUSUA = " +
                     std::to_string(codigo));
        LVelm::Activa_Menu(codigo, ventana.get());
        EXPECT_EQ(Visibles(), c.items);
        EXPECT_EQ(ventana->MsIrA.Visible(), !c.items.empty());
        for (int16_t i : ventana->MIrA.Indexes()) EXPECT_FALSE(ventana->MIrA[i].Checked());
    }
}

TEST_F(VentanaModulo, TheGoToMenuStaysAsItWasWithoutAUserRow) {
    ventana->MsIrA.Visible(true);
    ventana->MIrA[0].Caption("Caja");
    LVelm::Activa_Menu(987654, ventana.get());
    EXPECT_TRUE(ventana->MsIrA.Visible());
    EXPECT_EQ(ventana->MIrA[0].Caption(), "Caja");
    LVelm::Activa_Menu(987654, nullptr);  // no window: nothing to do, no error
    EXPECT_TRUE(usuario->messageTexts().empty());
}

}  // namespace
