// Currencies and exchange rates: the rate in effect at a date, the conversion
// factor of each calculation kind (the inverse for "D"), the exchange data of
// windows and posting classes, the currency list, missing rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "ledger/tconcue.h"
#include "vb/convert.h"

namespace {

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

struct Monedas : ::testing::Test {
    prueba::Entorno e;
    TConCue cue;
    void SetUp() override {
        e.Inserta("MO_TIPO", "CODITIMO, PRESMONE, DESCMONE, IDENMONE, TIPOCALC, IDENINTE, IDENPLAN",
                  "(2, 'US$', 'DOLAR', 'USD', 'M', 'USA', NULL), (3, 'EU', 'EURO', 'EUR', 'M', NULL, 'PL3'), "
                  "(4, 'J', 'YEN', 'JPY', 'D', 'JPN', NULL), (7, 'F', 'FRANCO', 'CHF', 'M', NULL, NULL)");
        e.srv.Exec(
            "INSERT INTO MO_TASA (CODIEMPR, CODITIMO, TIPOCALC, FECHEFEC, TASAMONE, NOTATASA) VALUES "
            "(1, 2, 'M', '03/01/2024', 58.5, 'marzo'), (1, 2, 'M', '03/15/2024', 59.0, NULL), "
            "(2, 2, 'M', '03/10/2024', 70, NULL), "
            "(1, 4, 'D', '01/01/2024', 0.017, NULL), (1, 3, 'M', '01/01/2024', 0, NULL), "
            "(1, 5, 'D', '01/01/2024', 0.03125, NULL), (1, 6, 'M', '01/01/2024', 61.2345, NULL)");
    }
};

TEST_F(Monedas, TasaVigenteAUnaFecha) {
    struct Caso {
        int32_t empresa;
        const char* fecha;
        bool hallada;
        double tasa;
        const char* desde;
    };
    const Caso casos[] = {
        {1, "14/03/2024", true, 58.5, "01/03/2024"}, {1, "15/03/2024", true, 59.0, "15/03/2024"},
        {1, "28/02/2024", false, 0, ""},            {2, "14/03/2024", true, 70, "10/03/2024"},
        {1, "__/__/____", false, 0, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cue.Moneda_TasaBusca("MO_TASA", c.empresa, 2, c.fecha), c.hallada) << c.fecha;
        EXPECT_DOUBLE_EQ(cue.TAS_TAS, c.tasa) << c.fecha;
        EXPECT_EQ(cue.TAS_FEC, c.desde) << c.fecha;
    }
    ASSERT_TRUE(cue.Moneda_TasaBusca2(1, 2, "01/03/2024"));
    EXPECT_EQ(cue.TAS_OBS, "marzo");
    EXPECT_EQ(cue.TAS_TIMO, "2");
    EXPECT_EQ(cue.TAS_ACC, "M");
}

TEST_F(Monedas, TasaYFactorPorTipoDeCalculo) {
    struct Caso {
        const char* que;
        int32_t moneda;
        bool ok;
        double tasa, factor;
        bool mensaje;
    };
    const Caso casos[] = {
        {"multiplica", 2, true, 59.0, 59.0, false},
        {"divide", 4, true, 0.017, 1 / 0.017, false},
        {"moneda local", 0, true, 0, 0, false},
        {"tasa cero", 3, false, 0, 0, true},
        {"sin tasa", 9, false, 0, 0, true},
    };
    for (const auto& c : casos) {
        const size_t antes = e.Mensajes().size();
        double tasa = -1, factor = -1;
        cue.TAS_TAS = 123;  // the calling object's own rate stays as it was
        EXPECT_EQ(cue.Moneda_BuscaTasa(c.moneda, "20/03/2024", tasa, factor), c.ok) << c.que;
        EXPECT_DOUBLE_EQ(tasa, c.tasa) << c.que;
        EXPECT_DOUBLE_EQ(factor, c.factor) << c.que;
        EXPECT_EQ(cue.TAS_TAS, 123) << c.que;
        if (c.mensaje) {
            ASSERT_EQ(e.Mensajes().size(), antes + 1) << c.que;
            EXPECT_EQ(e.Mensajes().back(), "No existe configuración de tasa efectiva para la moneda seleccionada");
        } else {
            EXPECT_EQ(e.Mensajes().size(), antes) << c.que;
        }
    }
    EXPECT_DOUBLE_EQ(cue.Moneda_TasaCalculo("D", 0), 1);
    EXPECT_DOUBLE_EQ(cue.Moneda_TasaCalculo("D", 4), 0.25);
    EXPECT_DOUBLE_EQ(cue.Moneda_TasaCalculo("M", 4), 4);
}

TEST_F(Monedas, DatosDeIntercambioConSuRedondeo) {
    struct Caso {
        int32_t moneda;
        bool ok;
        double tasa_ventana, factor_ventana;  // four decimals, halves to even
        double tasa_clase, factor_clase;      // three decimals, halves away from zero
        const char* letrero;
        const char* descripcion;
    };
    const Caso casos[] = {
        {0, true, 1, 1, 1, 1, "(Local)", "(Local)"},
        {7, false, 1, 1, 1, 1, "CHF FRANCO", "FRANCO"},  // no rate: 1 and 1, with the message
        {3, true, 0, 1, 0, 1, "EUR EURO", "EURO"},        // a rate of 0 gives factor 1
        {2, true, 59, 59, 59, 59, "USD DOLAR", "DOLAR"},
        {4, true, 0.017, 1 / 0.017, 0.017, 1 / 0.017, "JPY YEN", "YEN"},
    };
    for (const auto& c : casos) {
        std::string letrero, descripcion;
        double f = 0, t = 0;
        EXPECT_EQ(cue.BuscaDatos_Intercambio(c.moneda, "20/03/2024", letrero, f, t), c.ok) << c.moneda;
        EXPECT_DOUBLE_EQ(t, c.tasa_ventana) << c.moneda;
        EXPECT_DOUBLE_EQ(f, c.factor_ventana) << c.moneda;
        EXPECT_EQ(letrero, c.letrero) << c.moneda;
        cue.InformacionTasaCambio_Actualiza(99, c.moneda, "20/03/2024", f, t, descripcion);
        EXPECT_DOUBLE_EQ(t, c.tasa_clase) << c.moneda;
        EXPECT_DOUBLE_EQ(f, c.factor_clase) << c.moneda;
        EXPECT_EQ(descripcion, c.descripcion) << c.moneda;
    }
    const auto m = e.Mensajes();
    EXPECT_EQ(std::count(m.begin(), m.end(), "No se pudo obtener la tasa de cambio para la moneda."), 2);
}

TEST_F(Monedas, RedondeoDeLaTasaAntesDeInvertir) {
    // Currency rows for the rates of codes 5 and 6.
    e.Inserta("MO_TIPO", "CODITIMO, DESCMONE, IDENMONE", "(5, 'PESO', 'P5'), (6, 'LIBRA', 'GBP')");
    std::string letrero, descripcion;
    double f = 0, t = 0;
    ASSERT_TRUE(cue.BuscaDatos_Intercambio(5, "20/03/2024", letrero, f, t));
    EXPECT_DOUBLE_EQ(t, 0.0312);  // 0.03125 to four decimals, half to even
    EXPECT_DOUBLE_EQ(f, 1 / 0.0312);
    cue.InformacionTasaCambio_Actualiza(1, 5, "20/03/2024", f, t, descripcion);
    EXPECT_DOUBLE_EQ(t, 0.031);
    EXPECT_DOUBLE_EQ(f, 1 / 0.031);
    cue.InformacionTasaCambio_Actualiza(1, 6, "20/03/2024", f, t, descripcion);
    EXPECT_DOUBLE_EQ(t, 61.235);  // half away from zero
    EXPECT_DOUBLE_EQ(f, 61.235);
}

TEST_F(Monedas, BusquedasYMantenimiento) {
    ASSERT_TRUE(cue.Moneda_Busca(2));
    EXPECT_EQ(cue.MON_PRE, "US$");
    EXPECT_EQ(cue.MON_INT, "USA");
    EXPECT_EQ(cue.MON_IDP, "");
    EXPECT_FALSE(cue.Moneda_Busca(0));
    EXPECT_EQ(cue.MON_DES, "");
    EXPECT_FALSE(cue.Moneda_Busca(99));

    int32_t codigo = 0;
    ASSERT_TRUE(cue.Moneda_Busca2("JPN", codigo));
    EXPECT_EQ(codigo, 4);
    EXPECT_EQ(cue.MON_ACC, "D");
    EXPECT_FALSE(cue.Moneda_Busca2("", codigo));

    cue.MON_DES = "PESO CUBANO";
    cue.MON_IDE = "CUP";
    cue.MON_ACC = "M";
    codigo = 0;
    ASSERT_TRUE(cue.Moneda_Registra(codigo));
    EXPECT_GT(codigo, 4);
    EXPECT_TRUE(cue.Moneda_Busca(codigo));
    EXPECT_EQ(cue.MON_IDE, "CUP");
    EXPECT_TRUE(cue.Moneda_Borra(codigo));
    EXPECT_FALSE(cue.Moneda_Borra(codigo));

    cue.TAS_TIMO = "2";
    cue.TAS_ACC = "M";
    cue.TAS_FEC = "20/03/2024";
    cue.TAS_TAS = 60.25;
    int32_t tasa = 0;
    ASSERT_TRUE(cue.Moneda_TasaRegistra("MO_TASA", 1, tasa));
    ASSERT_TRUE(cue.Moneda_TasaBusca2(1, 2, "21/03/2024"));
    EXPECT_DOUBLE_EQ(cue.TAS_TAS, 60.25);
    EXPECT_EQ(cue.TAS_FEC, "20/03/2024");
    EXPECT_TRUE(cue.Moneda_TasaBorrar("MO_TASA", 1, tasa));
    EXPECT_TRUE(cue.Moneda_TasaBorrar("MO_TASA", 1, tasa));  // true although nothing was left
    ASSERT_TRUE(cue.Moneda_TasaBusca2(1, 2, "21/03/2024"));
    EXPECT_DOUBLE_EQ(cue.TAS_TAS, 59.0);
}

TEST_F(Monedas, ListaDeMonedas) {
    auto f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo(f.get(), "cMone");
    const std::string cero = Pad("0", 10);
    cue.Moneda_Carga(combo, true, "", true, false, false, 0, 0, "");
    ASSERT_EQ(combo.ListCount(), 6);
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(combo.List(0), Pad("(Total)", 40) + cero);
    EXPECT_EQ(combo.List(1), Pad("(Local)", 40) + cero);
    EXPECT_EQ(combo.List(2), Pad("USD DOLAR", 40) + Pad(" 2", 10) + Pad("US$", 10) + Pad("M", 10));
    EXPECT_EQ(combo.List(3), Pad("EUR EURO", 40) + Pad(" 3", 10) + Pad("EU", 10) + Pad("M", 10));

    // International and template identifiers; the template one wins.
    cue.Moneda_Carga(combo, false, "XX", false, true, true, 0, 0, "");
    ASSERT_EQ(combo.ListCount(), 4);
    EXPECT_EQ(combo.List(0).substr(0, 40), Pad("USA DOLAR", 40));
    EXPECT_EQ(combo.List(1).substr(0, 40), Pad("PL3 EURO", 40));

    cue.Moneda_Carga(combo, true, "", false, false, false, 0, -1, "");
    EXPECT_EQ(combo.List(0), Pad("RD$", 40) + cero);
    EXPECT_EQ(combo.List(1), Pad("USD", 40) + Pad(" 2", 10) + Pad("US$", 10) + Pad("M", 10) + Pad("DOLAR", 40));
}

}  // namespace
