// The closing check of a module's timer: the update countdown read from the
// marker file, the warning window, and the idle session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/data/sesion.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/user.h"
#include "session/cierre_sistema.h"
#include "startup_entorno.h"
#include "vb/date.h"

namespace fs = std::filesystem;

namespace {

// The message window as far as the countdown needs it.
struct AvisoPrueba : forms::Form {
    forms::Label Lmensa{this, "Lmensa"};
    AvisoPrueba() : Form("Ffimens") {}
};

struct Principal : forms::Form {
    forms::Timer Timer1{this, "Timer1"};
    Principal() : Form("Principal") {}
};

class Cierre : public ::testing::Test {
protected:
    void SetUp() override {
        usuario = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario);
    }
    void TearDown() override { forms::SetUser(nullptr); }
    void Marca(const std::string& nombre, const std::string& contenido) {
        std::ofstream(fs::path(run.programa) / nombre) << contenido;
    }
    // The text of the open warning window, "" when none is open.
    static std::string Aviso() {
        for (forms::Form* f : forms::Forms())
            if (f->Name() == "Ffimens") return static_cast<AvisoPrueba*>(f)->Lmensa.Caption();
        return "";
    }
    arranque::Corrida run;
    std::shared_ptr<forms::ScriptedUser> usuario;
    Principal ventana;
};

TEST_F(Cierre, TheMarkerCountsWarningsInTheTimerTagUntilTheProgramMustClose) {
    // The warning window may not be built yet: the countdown still reaches the
    // user as a message and the program goes on.
    if (!forms::IsRegistered("Ffimens")) {
        Marca("modulo.SAL", "3\r\n");
        EXPECT_FALSE(Rutinas::Verifica_Cierre_Sistema(ventana.Timer1, "modulo.exe"));
        ASSERT_EQ(usuario->messageTexts().size(), 1u);
        EXPECT_NE(usuario->messageTexts()[0].find("Ffimens"), std::string::npos);
        EXPECT_NE(usuario->messageTexts()[0].find("(1/3)"), std::string::npos);
        fs::remove(fs::path(run.programa) / "modulo.SAL");
    }
    forms::Register<AvisoPrueba>("Ffimens");

    struct Caso {
        const char* nota;
        const char* archivo;  // marker written, "" none
        const char* contenido;
        const char* programa;
        const char* etiqueta;  // timer tag before
        bool cerrar;
        const char* etiqueta_despues;
        const char* aviso;  // "" no window
    };
    const Caso casos[] = {
        {"no marker clears the counter", "", "", "modulo.exe", "4", false, "", ""},
        {"first warning", "modulo.SAL", "3\r\n", "modulo.exe", "", false, "1",
         "El Sistema Dorvanesco será actualizado.\rFavor de cerrar el sistema. (1/3)"},
        {"last warning", "modulo.SAL", "3", "modulo.exe", "2", false, "3",
         "El Sistema Dorvanesco será actualizado.\rFavor de cerrar el sistema. (3/3)"},
        {"past the count", "modulo.SAL", "3", "modulo.exe", "3", true, "4", ""},
        {"common marker, default count", "DORVAN.SAL", "", "modulo.exe", "9", false, "10",
         "El Sistema Dorvanesco será actualizado.\rFavor de cerrar el sistema. (10/10)"},
        {"zero count is the default", "DORVAN.SAL", "0", "modulo.exe", "10", true, "11", ""},
        {"name without extension", "dorvan.SAL", "2", "dorvan", "", false, "1",
         "El Sistema Dorvanesco será actualizado.\rFavor de cerrar el sistema. (1/2)"},
        {"another program's marker is not ours", "otro.SAL", "2", "modulo.exe", "1", false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        forms::Reset();
        forms::SetUser(usuario);
        for (const auto& e : fs::directory_iterator(run.programa))
            if (e.path().extension() == ".SAL") fs::remove(e.path());
        if (*c.archivo) Marca(c.archivo, c.contenido);
        ventana.Timer1.Interval(500);
        ventana.Timer1.Tag(c.etiqueta);
        EXPECT_EQ(Rutinas::Verifica_Cierre_Sistema(ventana.Timer1, c.programa), c.cerrar);
        EXPECT_EQ(ventana.Timer1.Tag(), c.etiqueta_despues);
        EXPECT_EQ(Aviso(), c.aviso);
        EXPECT_EQ(ventana.Timer1.Interval(), *c.aviso ? 10000 : 500);
    }
}

TEST_F(Cierre, AnIdleSessionClosesWhenTheServerShowsNoLaterActivity) {
    Sesion::Minutos_Inactividad = 30;
    struct Caso {
        const char* nota;
        double minutos_atras;  // of the last data access; < 0 none
        bool cerrar;
    };
    const Caso casos[] = {
        {"recent access", 5, false},
        {"never read anything", -1, false},
        // No server session can be read here: nothing proves activity.
        {"idle past the limit", 45, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Sesion::Ultimo_Acceso_Datos =
            c.minutos_atras < 0 ? "" : vb::DateText(vb::DateAdd("n", -c.minutos_atras, vb::Now()));
        ventana.Timer1.Tag("");
        EXPECT_EQ(Rutinas::Verifica_Cierre_Sistema(ventana.Timer1, "modulo.exe"), c.cerrar);
    }
}

}  // namespace
