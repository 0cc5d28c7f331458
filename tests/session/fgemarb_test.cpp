// The plate renewal window is a shell: its loader gives nothing, so a caller
// never gets to show it.
#include <gtest/gtest.h>

#include "forms/form.h"
#include "session/fgemarb.h"
#include "vb/variant.h"

namespace {

TEST(Marbetes, TheLoaderGivesNothingAndTheWindowHasNoControls) {
    Inicio_Sesion::Registra_Fgemarb();
    auto w = forms::Create("Fgemarb");
    w->Member("CODICLIE", vb::Variant(int32_t{15}));
    w->Member("FechProc", vb::Variant("17/12/2026"));
    w->Member("Tipo", vb::Variant(int16_t{2}));
    auto* marbete = dynamic_cast<Fgemarb*>(w.get());
    ASSERT_NE(marbete, nullptr);
    const vb::Variant datos = marbete->CargarDatos();
    EXPECT_TRUE(datos.IsEmpty());
    EXPECT_FALSE(w->IsLoaded());
    EXPECT_EQ(marbete->CODICLIE, 15);
    EXPECT_FALSE(marbete->Ok);
    EXPECT_EQ(w->Member("Codipese").ToLong(), 0);
    EXPECT_EQ(w->Caption(), "Form1");
    EXPECT_EQ(w->Width(), 4680);
    EXPECT_EQ(w->Height(), 3195);
    EXPECT_TRUE(w->Controls().empty());
}

}  // namespace
