// "Cambio de Usuario": a second user's consent by each rule, the checks
// before it, and the user change of a running module.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/text/numeros.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/user.h"
#include "session/fcacaus.h"
#include "session/ventana_modulo.h"
#include "startup_entorno.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace {

struct Fmodulo : forms::Form, LVelm::Ventana_Modulo {
    int cargas = 0;
    Fmodulo() : Form("Fadmcaj") {}
    forms::ControlArray<forms::Menu>* Arreglo_Menu(std::string_view) override { return nullptr; }
    void Recarga() override {
        ++cargas;
        Sesion::Nombre_Usuario = "Usuario " + Sesion::Usuario_Login;
    }
};

class Autorizacion : public ::testing::Test {
protected:
    void SetUp() override {
        run.Empresa();
        ana = run.Usuario("ANA", "clave.ana");
        luis = run.Usuario("LUIS", "clave.luis");
        run.srv.Exec("UPDATE SE_USUA SET CODICLAS = 10 WHERE IDENUSUA = 'ANA'\n"
                     "UPDATE SE_USUA SET CODICLAS = 20 WHERE IDENUSUA = 'LUIS'\n"
                     "INSERT INTO SE_CXPA (CODICLAS, SUPEUSUA) VALUES (10, 1), (20, 0)\n"
                     "CREATE TABLE PR_LIMI (CODIUSUA INT, MONTMAXI MONEY, TASAMINI MONEY, TASAMAXI MONEY)\n"
                     "INSERT INTO PR_LIMI VALUES (" + std::to_string(ana) + ", 5000, 10, 20), (" +
                     std::to_string(luis) + ", 100, 30, 40)");
        TDatCon::ConDat().Open(run.srv.MainConnectionString());
        TDatCon::Parametros_PorDefecto();
        usuario = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario);
    }
    void TearDown() override { forms::SetUser(nullptr); }

    // Shows the window for a rule; the script acts in it, then it must be closed.
    std::shared_ptr<Fcacaus> Muestra(int16_t regla, const std::string& filtro,
                                     std::function<void(Fcacaus&)> script) {
        auto w = forms::New<Fcacaus>();
        w->SOLO_AUTO = 1;
        w->SOLO_AUTO_SOLI = regla;
        w->AUTO_SOLI_FILTRO = filtro;
        usuario->whenShown("Fcacaus", [script](forms::Form& f) { script(static_cast<Fcacaus&>(f)); });
        w->Show(forms::vbModal);
        return w;
    }
    void Teclea(Fcacaus& w, const char* login, const char* clave, const char* monto = nullptr,
                const char* notas = nullptr) {
        usuario->type(w.Usua, login);
        usuario->type(w.Clave, clave);
        if (monto) usuario->type(w.valor, monto);
        if (notas) usuario->type(w.Notas, notas);
        usuario->click(w.cmdOK);
    }
    arranque::Corrida run;
    int32_t ana = 0, luis = 0;
    std::shared_ptr<forms::ScriptedUser> usuario;
};

TEST_F(Autorizacion, EachRuleLetsOnlyItsUsersAuthorise) {
    const std::string montos = "SELECT * FROM PR_LIMI WHERE MONTMAXI >= ";
    const std::string rangos = "SELECT * FROM PR_LIMI WHERE 1=1";
    const std::string listados = "SELECT * FROM PR_LIMI WHERE MONTMAXI > 1000";
    struct Caso {
        int16_t regla;
        std::string filtro;
        const char* login;
        const char* clave;
        const char* monto;
        const char* notas;
        bool autoriza;
    };
    const std::vector<Caso> casos = {
        {-1, "", "LUIS", "clave.luis", nullptr, nullptr, true},
        {0, "", "ANA", "clave.ana", nullptr, nullptr, true},
        {0, "", "LUIS", "clave.luis", nullptr, nullptr, false},
        {1, montos, "ANA", "clave.ana", "1500", "pago parcial", true},
        {1, montos, "LUIS", "clave.luis", "1500", "pago parcial", false},
        {2, rangos, "ANA", "clave.ana", "15", "", true},  // notes are not required
        {2, rangos, "LUIS", "clave.luis", "15", "", false},
        {3, listados, "ANA", "clave.ana", nullptr, nullptr, true},
        {3, listados, "LUIS", "clave.luis", nullptr, nullptr, false},
        {3, "", "ANA", "clave.ana", nullptr, nullptr, false},  // no query from the caller: nobody qualifies
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.regla) + " " + c.login);
        const size_t antes = usuario->messages().size();
        auto w = Muestra(c.regla, c.filtro, [&](Fcacaus& f) {
            Teclea(f, c.login, c.clave, c.monto, c.notas);
            if (f.IsLoaded()) usuario->click(f.cmdCancel);
        });
        EXPECT_EQ(w->USUA_CODI, c.autoriza ? (std::string(c.login) == "ANA" ? ana : luis) : 0);
        if (c.autoriza) {
            EXPECT_EQ(w->NOMB_USUA, std::string("Usuario ") + c.login);
            if (c.regla == 1 || c.regla == 2) {
                EXPECT_EQ(w->AUTO_SOLI_NOTAS, c.notas);
                EXPECT_EQ(LVelm::Valor_Numerico(vb::Variant(vb::Replace(w->AUTO_SOLI_VALOR, ",", ""))),
                          std::stod(c.monto));
            }
        } else {
            ASSERT_GT(usuario->messages().size(), antes);
            EXPECT_EQ(usuario->messages().back().Prompt, "Usuario no tiene privilegios para autorizar");
        }
        EXPECT_EQ(w->SOLO_AUTO, 0);  // reset on close
    }
}

TEST_F(Autorizacion, RefusalsKeepTheWindowOpenForAnotherTry) {
    struct Caso {
        int16_t regla;
        const char* login;
        const char* clave;
        const char* monto;
        const char* notas;
        const char* mensaje;
        const char* foco;
    };
    const Caso casos[] = {
        {-1, "", "x", nullptr, nullptr, "Usuario no puede estar en blanco", "Usua"},
        {-1, "ANA", "", nullptr, nullptr, "La clave no debe estar en blanco", "Clave"},
        {-1, "ANA", "mala", nullptr, nullptr, "El usuario no existe", "Clave"},
        {-1, "ANA", "CLAVE.ANA", nullptr, nullptr, "El usuario no existe", "Usua"},  // letter case counts
        {-1, "NADIE", "clave.ana", nullptr, nullptr, "El usuario no existe", "Clave"},
        // The amount and notes are checked before the password.
        {1, "ANA", "mala", "0", "nota", "Debe especificar el valor a aprobar.", "valor"},
        {1, "ANA", "mala", "100", "", "Debe especificar las notas.", "Notas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        const size_t antes = usuario->messages().size();
        auto w = Muestra(c.regla, "SELECT * FROM PR_LIMI WHERE MONTMAXI >= ", [&](Fcacaus& f) {
            Teclea(f, c.login, c.clave, c.monto, c.notas);
            EXPECT_TRUE(f.IsLoaded());
            ASSERT_GT(usuario->messages().size(), antes);
            EXPECT_EQ(usuario->messages().back().Prompt, c.mensaje);
            ASSERT_NE(f.ActiveControl(), nullptr);
            EXPECT_EQ(f.ActiveControl()->Name(), c.foco);
            // Another user may try without reopening the window.
            f.Usua.Text("");
            f.Clave.Text("");
            f.Notas.Text("");
            vb::Variant vacio(std::string(""));
            f.valor.Text(vacio);
            const bool pide = c.regla == 1;
            Teclea(f, "ANA", "clave.ana", pide ? "100" : nullptr, pide ? "otra" : nullptr);
        });
        EXPECT_EQ(w->USUA_CODI, ana);
    }
}

TEST_F(Autorizacion, AmountAndNotesOnlyForTheRulesThatAskThem) {
    for (int16_t regla : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(regla);
        const bool grande = regla == 1 || regla == 2;
        auto w = forms::New<Fcacaus>();
        w->SOLO_AUTO = 1;
        w->SOLO_AUTO_SOLI = regla;
        w->AUTO_SOLI_CAPTION = "Aprobación de descuento";
        w->AUTO_SOLI_VALOR = regla == 2 ? "250" : "";
        forms::Load(*w);
        EXPECT_EQ(w->valor.Visible(), grande);
        EXPECT_EQ(w->Notas.Enabled(), grande);
        EXPECT_EQ(w->Height(), grande ? 4500 : 2925);
        EXPECT_EQ(w->cmdOK.Top(), grande ? 3170 : 1635);
        EXPECT_EQ(w->Caption(), grande ? "Aprobación de descuento" : "Autorización");
        if (grande) EXPECT_DOUBLE_EQ(w->valor.Text(), regla == 2 ? 250 : 0);
        forms::Unload(*w);
    }
}

TEST_F(Autorizacion, CancelLeavesNobodyAuthorising) {
    auto w = Muestra(-1, "", [&](Fcacaus& f) {
        usuario->type(f.Usua, "ANA");
        usuario->click(f.cmdCancel);
    });
    EXPECT_EQ(w->USUA_CODI, 0);
    EXPECT_EQ(w->NOMB_USUA, "");
}

TEST_F(Autorizacion, AUserChangeClosesTheWindowEitherWay) {
    auto principal = forms::New<Fmodulo>();
    forms::Load(*principal);
    struct Caso {
        const char* clave;
        const char* mensaje;
        int cargas;
    };
    for (const Caso& c : {Caso{"mala", "No se puedo cambiar de usuario", 0},
                          Caso{"clave.luis", "Su nuevo usuario es Usuario LUIS", 1}}) {
        SCOPED_TRACE(c.clave);
        auto w = forms::New<Fcacaus>();
        w->Formu = principal.get();
        usuario->whenShown("Fcacaus", [&](forms::Form& f) {
            auto& v = static_cast<Fcacaus&>(f);
            usuario->type(v.Usua, "LUIS");
            usuario->type(v.Clave, c.clave);
            usuario->click(v.cmdOK);
        });
        w->Show(forms::vbModal);
        EXPECT_FALSE(w->IsLoaded());
        EXPECT_EQ(usuario->messages().back().Prompt, c.mensaje);
        EXPECT_EQ(principal->cargas, c.cargas);
    }
    EXPECT_EQ(Sesion::Usuario_Login, "LUIS");
    forms::Unload(*principal);
}

}  // namespace
