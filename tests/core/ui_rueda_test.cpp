// The mouse wheel over a window taken in hand: grids scroll by a page, lists
// and text boxes take the focus, pictures show the wheel.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/rueda.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "forms/user.h"

namespace {

struct Flista : forms::Form {
    forms::FlexGrid Grilla{this, "Grilla"};
    forms::ListBox Lista{this, "Lista"};
    forms::TextBox Texto{this, "Texto"};
    forms::PictureBox Imagen{this, "Imagen"};
    forms::FlexGrid Corta{this, "Corta"};
    Flista() : Form("Flista") {
        Move(1000, 2000, 9000, 6000);
        Grilla.Move(0, 0, 3000, 1200);  // four rows of 300 fit
        Grilla.Rows(20);
        Grilla.FixedRows(1);
        for (int r = 0; r < 20; ++r) Grilla.RowHeight(r, 300);
        Lista.Move(3500, 0, 2000, 2000);
        Texto.Move(3500, 2500, 2000, 400);
        Imagen.Move(6000, 0, 1500, 1500);
        Corta.Move(0, 3000, 3000, 1200);
        Corta.Rows(3);
        for (int r = 0; r < 3; ++r) Corta.RowHeight(r, 300);
    }
};

int32_t Rueda(int16_t delta) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16); }
int32_t Punto(int x, int y) { return static_cast<int32_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x)); }

class RuedaRaton : public ::testing::Test {
protected:
    void SetUp() override {
        usuario = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario);
        w = forms::New<Flista>();
        w->Show();
        MouseWheel::Activa_Rueda(*w);
    }
    void TearDown() override {
        forms::Unload(*w);
        forms::SetUser(nullptr);
    }
    void Gira(int16_t delta, int x, int y) {
        EXPECT_EQ(MouseWheel::Procesa_Mensaje(*w, MouseWheel::WM_MOUSEWHEEL, Rueda(delta), Punto(x, y)), 0);
    }
    std::shared_ptr<forms::ScriptedUser> usuario;
    std::shared_ptr<Flista> w;
};

TEST_F(RuedaRaton, AGridScrollsByAPageAndStopsAtItsEnds) {
    ASSERT_EQ(w->Grilla.TopRow(), 1);
    Gira(-120, 1100, 2100);  // towards the user: down
    const int32_t pagina = w->Grilla.TopRow() - 1;
    EXPECT_GT(pagina, 0);
    EXPECT_LE(pagina, 4);
    Gira(120, 1100, 2100);
    EXPECT_EQ(w->Grilla.TopRow(), 1);
    Gira(120, 1100, 2100);  // never above the first row under the fixed one
    EXPECT_EQ(w->Grilla.TopRow(), 1);
    for (int i = 0; i < 20; ++i) Gira(-120, 1100, 2100);
    EXPECT_LE(w->Grilla.TopRow(), 19);

    const int32_t arriba = w->Corta.TopRow();
    Gira(-120, 1100, 5100);  // every row of the short grid fits: unchanged
    EXPECT_EQ(w->Corta.TopRow(), arriba);
}

TEST_F(RuedaRaton, ListsAndTextBoxesTakeTheFocusUnlessDisabled) {
    Gira(-120, 4600, 2100);
    ASSERT_NE(w->ActiveControl(), nullptr);
    EXPECT_EQ(w->ActiveControl()->Name(), "Lista");
    Gira(-120, 4600, 4600);
    EXPECT_EQ(w->ActiveControl()->Name(), "Texto");
    w->Lista.Enabled(false);
    Gira(-120, 4600, 2100);
    EXPECT_EQ(w->ActiveControl()->Name(), "Texto");
}

TEST_F(RuedaRaton, APictureShowsTheWheelAndOtherMessagesPassThrough) {
    Gira(-120, 7100, 2100);
    EXPECT_EQ(w->Imagen.Printed(), std::vector<std::string>{"MouseWheel Down"});
    Gira(120, 7100, 2100);
    EXPECT_EQ(w->Imagen.Printed(), std::vector<std::string>{"MouseWheel Up"});

    EXPECT_EQ(MouseWheel::Procesa_Mensaje(*w, 0x0200, Rueda(-120), Punto(1100, 2100)), 0);
    EXPECT_EQ(w->Grilla.TopRow(), 1);
    Gira(-120, 500, 500);  // outside the window
    EXPECT_EQ(w->Grilla.TopRow(), 1);

    EXPECT_TRUE(MouseWheel::Rueda_Activa(*w));
    EXPECT_EQ(MouseWheel::Busca_Formulario("Flista"), w.get());
    EXPECT_EQ(MouseWheel::Busca_Formulario("Otra"), nullptr);
    MouseWheel::Desactiva_Rueda(*w);
    EXPECT_FALSE(MouseWheel::Rueda_Activa(*w));
    Gira(-120, 1100, 2100);  // given back: the window's own handling
    EXPECT_EQ(w->Grilla.TopRow(), 1);
}

}  // namespace
