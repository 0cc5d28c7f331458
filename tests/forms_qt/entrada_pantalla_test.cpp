// The login window on screen: drawn from its controls, and a person's typing
// through Qt logs in (or is refused) as the window's own logic decides.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms_qt/screen.h"
#include "session/ffilogi.h"
#include "startup_entorno.h"

namespace {

using arranque::FadmpriDePrueba;

class EntradaEnPantalla : public ::testing::Test {
protected:
    arranque::Corrida run;
    std::shared_ptr<forms_qt::ScreenUser> u;
    forms::Form* entrada = nullptr;

    void SetUp() override {
        run.Empresa();
        run.Usuario("CAJERO", "secreto-1");
        forms::Register<FadmpriDePrueba>("Fadmpri");
        Ffilogi::Establece_Modo_Entrada(true);
        u = std::make_shared<forms_qt::ScreenUser>();
        forms::SetUser(u);
        ASSERT_EQ(run.Ejecuta(""), std::nullopt);
        ASSERT_FALSE(forms::Forms().empty());
        entrada = forms::Forms().front();
    }
    QWidget* W(const char* nombre) { return u->WidgetOf(*entrada->FindControl(nombre)); }
};

TEST_F(EntradaEnPantalla, TheLoginWindowIsDrawnFromItsControls) {
    entrada->Show();
    u->Sync();
    QWidget* top = u->WindowOf(*entrada);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->windowTitle(), QString("Control Entrada.-"));
    auto* ok = qobject_cast<QPushButton*>(W("cmdOK"));
    auto* cancel = qobject_cast<QPushButton*>(W("cmdCancel"));
    auto* clave = qobject_cast<QLineEdit*>(W("Clave"));
    ASSERT_TRUE(ok && cancel && clave);
    EXPECT_EQ(ok->text(), QString("&Aceptar"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(cancel->text(), QString("&Cancelar"));
    EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(W("Usua")->isVisible());
    EXPECT_EQ(ok->mapTo(top, QPoint()).y(), cancel->mapTo(top, QPoint()).y());
    EXPECT_LT(W("Usua")->mapTo(top, QPoint()).y(), clave->mapTo(top, QPoint()).y());
    const std::string png = run.srv.Root() + "/entrada.png";
    std::string error;
    ASSERT_TRUE(forms_qt::Capture(*entrada, png, error)) << error;
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST_F(EntradaEnPantalla, APersonTypesTheLoginThroughQt) {
    struct Caso {
        const char* clave;
        int salida;
        const char* usuario_sesion;
    } casos[] = {{"secreto-1", 0, "CAJERO"}, {"otra", 1, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        if (c.salida != 0) {
            forms::Reset();
            forms::Register<FadmpriDePrueba>("Fadmpri");
            Sesion::Usuario_Login.clear();
            forms::SetUser(u);
            ASSERT_EQ(run.Ejecuta(""), std::nullopt);
            entrada = forms::Forms().front();
        }
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(W("Usua"), Qt::LeftButton);
            QTest::keyClicks(W("Usua"), "CAJERO");
            QTest::keyClick(W("Usua"), Qt::Key_Tab);
            QTest::keyClicks(W("Clave"), c.clave);
            QTest::keyClick(W("Clave"), Qt::Key_Return);
        });
        std::optional<int> salida;
        try {
            entrada->Show(forms::vbModal);
        } catch (const Rutinas::Fin_Programa& fin) {
            salida = fin.codigo;
        }
        EXPECT_EQ(salida, c.salida);
        EXPECT_EQ(Sesion::Usuario_Login, c.usuario_sesion);
    }
}

}  // namespace
