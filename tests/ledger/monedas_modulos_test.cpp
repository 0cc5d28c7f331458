// The currency list of a module's windows: only the currencies the company
// enabled for the module ("AH", "PR", "FO"), only those of the cash box for
// the teller ("CA"), the caller's filter applied where it belongs, and the
// local currency alone when nothing is enabled.
#include <gtest/gtest.h>

#include <vector>

#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "ledger/tconcue.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

struct MonedasModulos : ::testing::Test {
    prueba::Entorno e;
    TConCue cue;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo{f.get(), "cMone"};

    void SetUp() override {
        e.Inserta("MO_TIPO", "CODITIMO, PRESMONE, DESCMONE, IDENMONE, TIPOCALC, IDENINTE",
                  "(2, 'US$', 'DOLAR', 'USD', 'M', 'USA'), (3, 'EU', 'EURO', 'EUR', 'M', NULL), "
                  "(4, 'J', 'YEN', 'JPY', 'D', NULL), (7, 'F', 'FRANCO', 'CHF', 'M', NULL)");
        e.srv.Exec("INSERT INTO AD_COMO (CODIEMPR, TIPOMODU, CODITIMO) VALUES "
                   "(1, 'PR', 3), (1, 'PR', 2), (1, 'AH', 4), (1, 'FO', 7), (1, 'FO', 2)");
        e.srv.Exec("INSERT INTO CA_CAMO (CODICAJA, CODITIMO, INFOCIER, MONEDEFE) VALUES "
                   "(5, 4, 0, 0), (5, 3, 0, 1), (6, 2, 0, 0)");
    }

    // The codes the window reads back at position 41, in list order.
    std::vector<int> Codigos() {
        std::vector<int> codigos;
        for (int i = 0; i < combo.ListCount(); ++i)
            codigos.push_back(vb::CLng(vb::Variant(vb::Val(vb::Mid(combo.List(i), 41, 10)))));
        return codigos;
    }
};

TEST_F(MonedasModulos, CadaModuloListaSusMonedas) {
    struct Caso {
        const char* modulo;
        int32_t caja;
        const char* filtro;
        std::vector<int> codigos;  // after the local currency, by description
    };
    const Caso casos[] = {
        {"PR", 0, "", {2, 3}},
        {"AH", 0, "", {4}},
        {"FO", 0, "", {2, 7}},
        // The box the teller works on does not narrow a module's list.
        {"PR", 6, "", {2, 3}},
        {"PR", 0, " AND CODITIMO = 3", {3}},
        // The teller's box filter comes without a leading blank.
        {"FO", 0, "AND ISNULL(CODITIMO,0) IN (0, 7)", {7}},
        {"CA", 5, "", {3, 4}},
        {"CA", 6, "", {2}},
        // The cash box's list takes no filter.
        {"CA", 5, " AND CODITIMO = 3", {3, 4}},
        {"CA", 9, "", {}},
        // Any other module lists the whole catalog.
        {"CO", 0, "", {2, 3, 7, 4}},
    };
    for (const auto& c : casos) {
        cue.Moneda_Carga(combo, true, c.modulo, false, false, false, c.caja, 0, c.filtro);
        std::vector<int> esperados{0};
        esperados.insert(esperados.end(), c.codigos.begin(), c.codigos.end());
        EXPECT_EQ(Codigos(), esperados) << c.modulo << " " << c.caja << " [" << c.filtro << "]";
        EXPECT_EQ(combo.ListIndex(), 0) << c.modulo;
    }
    EXPECT_TRUE(e.Mensajes().empty());
}

TEST_F(MonedasModulos, LasVistasDanLasColumnasDeLaMoneda) {
    // Prefix, calculation kind and both identifiers come through the views.
    cue.Moneda_Carga(combo, false, "AH", false, false, false, 0, 0, "");
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), Pad("JPY YEN", 40) + Pad(" 4", 10) + Pad("J", 10) + Pad("D", 10));

    cue.Moneda_Carga(combo, false, "CA", false, true, false, 6, 0, "");
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), Pad("USA DOLAR", 40) + Pad(" 2", 10) + Pad("US$", 10) + Pad("M", 10));

    cue.Moneda_Carga(combo, false, "CA", false, false, false, 5, -1, "");
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), Pad("EUR", 40) + Pad(" 3", 10) + Pad("EU", 10) + Pad("M", 10) + Pad("EURO", 40));
}

TEST_F(MonedasModulos, ModuloSinMonedasDejaSoloLaLocal) {
    e.srv.Exec("DELETE FROM AD_COMO WHERE TIPOMODU = 'PR'");
    struct Caso {
        bool local, total;
        std::vector<std::string> items;
    };
    const std::string cero = Pad("0", 10);
    const Caso casos[] = {
        {true, false, {Pad("(Local)", 40) + cero}},
        {true, true, {Pad("(Total)", 40) + cero, Pad("(Local)", 40) + cero}},
        {false, false, {}},
    };
    for (const auto& c : casos) {
        cue.Moneda_Carga(combo, c.local, "PR", c.total, false, false, 0, 0, "");
        std::vector<std::string> items;
        for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
        EXPECT_EQ(items, c.items) << c.local << c.total;
        EXPECT_EQ(combo.ListIndex(), c.items.empty() ? -1 : 0);
    }
    EXPECT_TRUE(e.Mensajes().empty());
}

}  // namespace
