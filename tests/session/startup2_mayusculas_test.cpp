// Caps Lock turned on by the windows that want capitals.
#include <gtest/gtest.h>

#include "core/ui/mayusculas.h"

namespace {

TEST(Mayusculas, TurningCapsLockOnLeavesItOnWhateverItWas) {
    for (bool antes : {false, true}) {
        SCOPED_TRACE(antes);
        Rutinas::Establece_Mayusculas(antes);
        Rutinas::Activa_Mayusculas();
        EXPECT_TRUE(Rutinas::Mayusculas_Activas());
        // A second call must not toggle it back off.
        Rutinas::Activa_Mayusculas();
        EXPECT_TRUE(Rutinas::Mayusculas_Activas());
    }
    Rutinas::Establece_Mayusculas(false);
}

}  // namespace
