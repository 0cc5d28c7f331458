#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <vector>

#include "core/text/numeros.h"
#include "data_entorno.h"
#include "vb/error.h"

namespace {

TEST(TextNumeros, RedondeaHalvesAwayFromZeroOnBothSigns) {
    struct Caso {
        double x, esperado;
    } casos[] = {
        {2.675, 2.68},  {1.005, 1.01},   {-1.005, -1.01}, {0.125, 0.13},  {-0.125, -0.13},
        {0.005, 0.01},  {-0.005, -0.01}, {0.0049999, 0},  {-0.0049999, 0}, {100, 100},
        {-2.5, -2.5},   {1234567.895, 1234567.9},          {0, 0},          {-0.004, 0},
        {10.0 / 3, 3.33}, {-10.0 / 3, -3.33},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        double r = Rutinas::Redondea(c.x);
        EXPECT_DOUBLE_EQ(r, c.esperado);
        EXPECT_FALSE(std::signbit(r) && r == 0) << "negative zero";
    }
}

// Rounding reads the hundredths back through 15 significant digits, as the
// workstation wrote them: amounts a hair under a half cent (binary noise of a
// product or a sum) round up with it, a real shortfall does not.
TEST(TextNumeros, RedondeaReadsHundredthsAsFifteenDigitsWrite) {
    auto por_texto = [](double x) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", std::fabs(x) * 100.0 + 0.5);
        const double r = std::floor(std::strtod(buf, nullptr)) / 100.0;
        return x < 0 && r != 0 ? -r : r;
    };
    std::vector<double> valores = {1.005, 2.675, 0.1 * 3, 1.1 * 1.1, 1224.995, 1224.9949999999999,
                                   1224.994999999, 99999999.995, 12345678901.234, 1e12, 3.0e15, -0.0049999999999999};
    for (double base : {0.005, 0.015, 1.005, 10.125, 1225.005, 250000.035, 987654321.005}) {
        // from well under the half cent to just past it, through the noise a
        // product leaves around it
        for (double d : {-1e-3, -1e-7, -1e-9, -1e-11, -1e-12, -1e-13, -1e-14, -1e-15, 0.0, 1e-15, 1e-12})
            for (double s : {1.0, -1.0}) valores.push_back(s * (base + d));
        double x = base;
        for (int i = 0; i < 4; ++i) valores.push_back(x = std::nextafter(x, 0.0));
    }
    for (int k = 0; k < 3000; ++k) valores.push_back(k * 0.37 * 1.15 / 3 - 100);
    for (double x : valores) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << x);
        EXPECT_EQ(Rutinas::Redondea(x), por_texto(x));
    }
}

TEST(TextNumeros, RedondeaTextoRoundsInBinaryWithoutLeadingZero) {
    struct Caso {
        double x;
        int16_t d;
        const char* esperado;
    } casos[] = {
        {0.5, 2, ".50"},    {1.005, 2, "1.00"}, {234.5, 0, "235"},  {12.3456, 3, "12.346"},
        {0, 2, ""},         {-0.125, 2, "-.12"}, {-0.001, 2, "-.00"}, {0.001, 2, ".00"},
        {-12.5, 0, "-12"},  {1500, 2, "1500.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Rutinas::Redondea_Texto(c.x, c.d), c.esperado);
    }
}

TEST(TextNumeros, RedondeaMultiplo) {
    EXPECT_DOUBLE_EQ(Rutinas::Redondea_Multiplo(-2.5, 1), -2);
    EXPECT_DOUBLE_EQ(Rutinas::Redondea_Multiplo(101, 5), 105);
    EXPECT_DOUBLE_EQ(Rutinas::Redondea_Multiplo(100, 5), 100);
    EXPECT_DOUBLE_EQ(Rutinas::Redondea_Multiplo(7.3, 0), 7.3);
}

TEST(TextNumeros, ValorNumericoReadsTheLeadingNumber) {
    struct Caso {
        vb::Variant v;
        double esperado;
    } casos[] = {
        {vb::Variant(vb::Null), 0}, {vb::Variant(), 0},        {vb::Variant("12abc"), 12},
        {vb::Variant("1,234"), 1},  {vb::Variant("1 2 3"), 123}, {vb::Variant("abc"), 0},
        {vb::Variant("-4.5E2"), -450}, {vb::Variant(int32_t{7}), 7}, {vb::Variant(0.1 + 0.2), 0.3},
        {vb::Variant::Currency(12.3456), 12.3456}, {vb::Variant(-3.0), -3}, {vb::Variant(int16_t{-5}), -5},
        // past 15 digits a number reads as its 15-digit text
        {vb::Variant(1234567890123456.0), 1234567890123460},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.v.TypeName());
        EXPECT_DOUBLE_EQ(LVelm::Valor_Numerico(c.v), c.esperado);
    }
}

TEST(TextNumeros, ValorTextoAndComoTexto) {
    EXPECT_EQ(LVelm::Valor_Texto(vb::Variant(vb::Null)), "");
    EXPECT_EQ(LVelm::Valor_Texto(vb::Variant()), "");
    EXPECT_EQ(LVelm::Valor_Texto(vb::Variant("  ab  ")), "  ab  ");
    EXPECT_EQ(LVelm::Valor_Texto(vb::Variant("  ab  "), true), "ab");
    EXPECT_EQ(LVelm::Valor_Texto(vb::Variant(1234.5)), "1234.5");
    EXPECT_EQ(LVelm::Valor_Texto(vb::Variant(int16_t{-3})), "-3");
}

TEST(TextNumeros, ValorDecimalReadsTheDisplayFormat) {
    struct Caso {
        const char* t;
        bool raw;
        double esperado;
    } casos[] = {
        {"1,234.567", false, 1234.57}, {"1,234.567", true, 1234.567}, {"   ", false, 0},
        {"12abc", false, 0},            {"-1,000.5", true, -1000.5},    {"", false, 0},
        {"12.", true, 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.t);
        EXPECT_DOUBLE_EQ(Rutinas::Valor_Decimal(c.t, c.raw), c.esperado);
    }
    EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena("ITEM      0012.50  X", 11, 7), 12.5);
    EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena("ITEM 3,000.755", 6), 3000.755);
}

TEST(TextNumeros, LogicalAndBlankReadersCompareWithZero) {
    EXPECT_FALSE(Rutinas::Valor_Logico(vb::Variant(vb::Null)));
    EXPECT_FALSE(Rutinas::Valor_Logico(vb::Variant(int32_t{0})));
    EXPECT_TRUE(Rutinas::Valor_Logico(vb::Variant(int32_t{1})));
    EXPECT_TRUE(Rutinas::Valor_Logico(vb::Variant("1")));
    EXPECT_EQ(Rutinas::Blanco_Si_Cero(vb::Variant(0.0)), "");
    EXPECT_EQ(Rutinas::Blanco_Si_Cero(vb::Variant(vb::Null)), "");
    EXPECT_EQ(Rutinas::Blanco_Si_Cero(vb::Variant(12.5)), "12.5");
    for (const char* texto : {"abc", "12x"}) {
        SCOPED_TRACE(texto);
        try {
            Rutinas::Valor_Logico(vb::Variant(texto));
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::TypeMismatch);
        }
        EXPECT_THROW(Rutinas::Blanco_Si_Cero(vb::Variant(texto)), vb::Error);
    }
}

TEST(TextNumeros, SmallNumberHelpers) {
    EXPECT_EQ(Rutinas::Parte_Decimal(12.3456), "346");
    EXPECT_EQ(Rutinas::Parte_Decimal(12.5), "5");
    EXPECT_EQ(Rutinas::Parte_Decimal(12), "");
    EXPECT_EQ(Rutinas::Parte_Decimal(-3.25), "25");
    EXPECT_EQ(LVelm::Valor_Minimo(3, 7), 7);
    EXPECT_EQ(LVelm::Valor_Minimo(7, 3), 7);
    EXPECT_DOUBLE_EQ(Rutinas::Valor_Positivo(-1), 0);
    EXPECT_DOUBLE_EQ(Rutinas::Valor_Positivo(2), 2);
    EXPECT_TRUE(Rutinas::Mismo_Signo(-1, -2).ToBool());
    EXPECT_TRUE(Rutinas::Mismo_Signo(0, 5).ToBool());
    EXPECT_TRUE(Rutinas::Mismo_Signo(-1, 0).IsEmpty());
}

TEST(TextNumeros, DesviacionEstandarIsTheSampleDeviation) {
    std::vector<double> v{2, 4, 4, 4, 5, 5, 7, 9};
    EXPECT_NEAR(Rutinas::Desviacion_Estandar(v, 8), 2.1380899, 1e-6);
    EXPECT_NEAR(Rutinas::Desviacion_Estandar(v, 2), 1.4142136, 1e-6);  // only the first two
    EXPECT_DOUBLE_EQ(Rutinas::Desviacion_Estandar(v, 1), 0);
    EXPECT_DOUBLE_EQ(Rutinas::Desviacion_Estandar(v, 9), 0);  // more than there are
}

TEST(TextNumeros, ExcedeDecimalesTrimsTheCallersText) {
    std::string t = "  12.345 ";
    EXPECT_DOUBLE_EQ(Rutinas::Excede_Decimales(t), 1);
    EXPECT_EQ(t, "12.345");
    std::string u = " 12.34";
    EXPECT_DOUBLE_EQ(Rutinas::Excede_Decimales(u), 0);
    std::string w = "1234";
    EXPECT_DOUBLE_EQ(Rutinas::Excede_Decimales(w), 0);
}

TEST(TextNumeros, ValidaDecimalesShowsTheLimit) {
    prueba::Entorno entorno(false);
    auto& usuario = entorno.Usuario();
    int16_t maximo = 0;
    EXPECT_FALSE(Rutinas::Valida_Decimales(12.345, maximo));
    EXPECT_EQ(maximo, 2) << "a maximum of 0 becomes 2 for the caller";
    int16_t tres = 3;
    EXPECT_TRUE(Rutinas::Valida_Decimales(12.34, tres));
    EXPECT_TRUE(Rutinas::Valida_Decimales(-12.345, tres));
    EXPECT_FALSE(Rutinas::Valida_Decimales(0.1234, tres));
    EXPECT_TRUE(Rutinas::Valida_Decimales(100, maximo));
    std::vector<std::string> esperados = {"No se permiten mas de 2 decimales", "No se permiten mas de 3 decimales"};
    EXPECT_EQ(usuario.messageTexts(), esperados);
}

TEST(TextNumeros, SeparaGuiones) {
    struct Caso {
        const char* t;
        int32_t a, b, c;
    } casos[] = {
        {"1-2-3-4", 1, 2, 4}, {"7", -1, -1, 7}, {"1-2", 1, -1, 2}, {"5-", 5, -1, -1},
        {"9-8-7", 9, 8, 7},   {"1000000000000-2", 0, -1, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.t);
        int32_t a = 99, b = 99, d = 99;
        Rutinas::Separa_Guiones(c.t, a, b, d);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(d, c.c);
    }
    int32_t a, b, c;
    try {
        Rutinas::Separa_Guiones("1-5000000000", a, b, c);
        ADD_FAILURE() << "no overflow";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::Overflow);
    }
}

}  // namespace
