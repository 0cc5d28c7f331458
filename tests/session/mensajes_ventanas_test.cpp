// The self-closing message, the blinking alert, the note editor and the
// suggestion box, on the forms layer's clock.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/data/sesion.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/user.h"
#include "session/ffimens.h"
#include "session/ffinota.h"
#include "session/fmensage.h"
#include "session/sugerencias.h"
#include "support/sesion_prueba.h"

namespace {

class VentanasMensaje : public ::testing::Test {
protected:
    void SetUp() override {
        forms::Reset();
        Inicio_Sesion::Registra_Ffimens();
        Inicio_Sesion::Registra_Fmensage();
        Inicio_Sesion::Registra_Ffinota();
        usuario = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario);
    }
    void TearDown() override {
        forms::Reset();
        forms::SetUser(nullptr);
        Sesion::Usuario_Cierre = false;
    }
    std::shared_ptr<forms::ScriptedUser> usuario;
};

TEST_F(VentanasMensaje, TheMessageClosesItselfEightSecondsAfterLoading) {
    auto w = forms::Create("Ffimens");
    static_cast<Ffimens&>(*w).Lmensa.Caption("El sistema se cerrará");
    w->Show();
    forms::AdvanceClock(7999);
    EXPECT_TRUE(w->IsLoaded());
    forms::AdvanceClock(1);
    EXPECT_FALSE(w->IsLoaded());

    auto otra = forms::Create("Ffimens");
    otra->Show();
    usuario->click(static_cast<Ffimens&>(*otra).Command1);
    EXPECT_FALSE(otra->IsLoaded());
    forms::AdvanceClock(10000);  // its timer went with it
}

TEST_F(VentanasMensaje, TheAlertIsRejectedUnlessAccepted) {
    struct Caso {
        const char* nota;
        std::function<void(Fmensage&)> accion;
        bool rechazo;
    };
    const Caso casos[] = {
        {"Enter: the default action", [&](Fmensage&) { usuario->press(forms::vbKeyReturn); }, true},
        {"reject", [&](Fmensage& f) { usuario->click(f.Rechaza); }, true},
        {"accept", [&](Fmensage& f) { usuario->click(f.SSCommand19[0]); }, false},
        {"closed without an answer", [&](Fmensage& f) { usuario->close(f); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        auto w = forms::New<Fmensage>();
        w->Rechazo = !c.rechazo;
        usuario->whenShown("Fmensage", [&](forms::Form& f) {
            auto& m = static_cast<Fmensage&>(f);
            ASSERT_NE(m.ActiveControl(), nullptr);
            EXPECT_EQ(m.ActiveControl()->Name(), "Rechaza");
            c.accion(m);
        });
        w->Show(forms::vbModal);
        EXPECT_EQ(w->Rechazo, c.rechazo);
    }
}

TEST_F(VentanasMensaje, TheAlertBlinksAboutAMinuteThenStaysWhite) {
    auto w = forms::New<Fmensage>();
    w->Label35.Caption("Cuenta con retención judicial");
    usuario->whenShown("Fmensage", [&](forms::Form& f) {
        auto& m = static_cast<Fmensage&>(f);
        EXPECT_EQ(m.Label35.ForeColor(), 0xFFFFFF);
        usuario->wait(500);
        EXPECT_EQ(m.Label35.ForeColor(), 0);
        usuario->wait(500);
        EXPECT_EQ(m.Label35.ForeColor(), 0xFFFFFF);
        usuario->wait(500 * 119);  // 121 swaps in all
        EXPECT_TRUE(m.TimerColor.Enabled());
        EXPECT_EQ(m.Label35.ForeColor(), 0);
        usuario->wait(500);
        EXPECT_FALSE(m.TimerColor.Enabled());
        EXPECT_EQ(m.Label35.ForeColor(), 0xFFFFFF);
        EXPECT_EQ(m.TimerColor.Tag(), "0");
        usuario->click(m.SSCommand19[0]);
    });
    w->Show(forms::vbModal);
    EXPECT_FALSE(w->Rechazo);
}

TEST_F(VentanasMensaje, TheNoteOfAProcessedRecordIsEditableOnlyDuringTheClosing) {
    struct Caso {
        bool procesada, cierre, solo_ver;
        bool editable;
    };
    for (const Caso& c : {Caso{false, false, false, true}, Caso{true, false, false, false},
                          Caso{true, true, false, true}, Caso{false, false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.procesada) + std::to_string(c.cierre) + std::to_string(c.solo_ver));
        Sesion::Usuario_Cierre = c.cierre;
        auto w = forms::New<Ffinota>();
        w->Nota = "nota vieja";
        w->TITULO = "  Notas del préstamo ";
        w->Procesada = c.procesada;
        w->SoloVer = c.solo_ver;
        usuario->whenShown("Ffinota", [&](forms::Form& f) {
            auto& n = static_cast<Ffinota&>(f);
            EXPECT_EQ(n.Caption(), "Notas del préstamo");
            EXPECT_EQ(n.Notas.Text(), "nota vieja");
            EXPECT_EQ(n.Notas.Enabled(), c.editable);
            EXPECT_EQ(n.Command1.Enabled(), c.editable);
            EXPECT_EQ(n.Notas.Locked(), c.solo_ver);
            if (c.solo_ver) EXPECT_EQ(n.Notas.BackColor(), 14737632);
            if (c.editable && !c.solo_ver) {
                n.Notas.Text("");
                usuario->type(n.Notas, "nota nueva");
                usuario->click(n.Command1);
            } else {
                usuario->click(n.Command2);
            }
        });
        w->Show(forms::vbModal);
        EXPECT_EQ(w->Nota, c.editable && !c.solo_ver ? "nota nueva" : "nota vieja");
        EXPECT_EQ(w->TITULO, "");
        EXPECT_FALSE(w->SoloVer);
        EXPECT_EQ(w->Procesada, c.procesada);
    }
}

TEST_F(VentanasMensaje, CancellingTheNoteKeepsIt) {
    auto w = forms::New<Ffinota>();
    w->Nota = "sin cambios";
    usuario->whenShown("Ffinota", [&](forms::Form& f) {
        auto& n = static_cast<Ffinota&>(f);
        usuario->type(n.Notas, " y algo más");
        usuario->click(n.Command2);
    });
    w->Show(forms::vbModal);
    EXPECT_EQ(w->Nota, "sin cambios");
}

std::string Archivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Sugerencias, AreStoredAndOnlyAClosingUserRunsAStatement) {
    fixture::EntornoSesion e;
    e.srv.Exec("INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA) VALUES ('ANA', 'Ana')");
    Sesion::Ruta_Programa = e.srv.Root();
    Sesion::Codigo_Usuario = 7;
    Sesion::Nombre_Usuario = "Ana";
    const std::string archivo = e.srv.Root() + "/SUGIERE.TXT";
    const std::string borra = "SQLDELETE FROM SE_USUASQL";

    e.usuario->answerInput(borra);
    LVelm::Sugerencias();
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM SE_USUA").ToLong(), 1);
    const std::string linea = Archivo(archivo);
    EXPECT_EQ(linea.substr(0, linea.find("\",\"", 8) + 1), "7,\"Ana\",\"" + borra + "\"");
    EXPECT_EQ(linea.substr(linea.size() - 2), "\r\n");
    EXPECT_EQ(e.sesion.Mensajes().back(), "Gracias por su cooperación");

    e.usuario->answerInput(std::string("Más ayuda en pantalla"));
    LVelm::Sugerencias();
    EXPECT_NE(Archivo(archivo).find("\r\n7,\"Ana\",\"M\xE1s ayuda en pantalla\","), std::string::npos);

    const std::string antes = Archivo(archivo);
    e.usuario->answerInput(std::nullopt);  // cancelled: nothing
    LVelm::Sugerencias();
    EXPECT_EQ(Archivo(archivo), antes);

    Sesion::Usuario_Cierre = true;
    e.usuario->answerInput(borra);
    e.usuario->answer(forms::vbNo);
    LVelm::Sugerencias();
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM SE_USUA").ToLong(), 1);

    e.usuario->answerInput(borra);
    e.usuario->answer(forms::vbYes);
    LVelm::Sugerencias();
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM SE_USUA").ToLong(), 0);
    EXPECT_EQ(e.sesion.Mensajes().back(), "Todo Super Fine");
    EXPECT_EQ(Archivo(archivo).find(borra, linea.size()), std::string::npos);
}

}  // namespace
