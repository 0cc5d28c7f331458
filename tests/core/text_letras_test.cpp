#include <gtest/gtest.h>

#include "core/text/letras.h"
#include "vb/error.h"

namespace {

TEST(TextLetras, SpanishAmountsInWords) {
    struct Caso {
        double monto;
        const char* esperado;
    } casos[] = {
        {0, "0"},
        {0.50, " CON 50/100"},
        {1, "UNO  CON 00/100"},
        {16, "DIECISEIS  CON 00/100"},
        {21, "VEINTIUNO  CON 00/100"},
        {22, "VEINTIDOS  CON 00/100"},
        {31, "TREINTA Y UNO  CON 00/100"},
        {100, "CIEN  CON 00/100"},
        {101, "CIENTO UNO  CON 00/100"},
        {115, "CIENTO QUINCE  CON 00/100"},
        {1000, "UN MIL  CON 00/100"},
        {1100, "UN MIL CIEN  CON 00/100"},
        {21000, "VEINTIUN MIL  CON 00/100"},
        {101000, "CIENTO UN MIL  CON 00/100"},
        {10001, "DIEZ MIL UNO  CON 00/100"},
        {15005, "QUINCE MIL CINCO  CON 00/100"},
        {1000000, "UN MILLÓN  CON 00/100"},
        {1005000, "UN MILLÓN CINCO MIL  CON 00/100"},
        {2000000, "DOS MILLONES  CON 00/100"},
        {21000000, "VEINTIUN MILLONES  CON 00/100"},
        {1000000000, "UN MIL MILLONES  CON 00/100"},
        {1001000000, "UN MIL UN MILLÓN  CON 00/100"},
        {1000001000, "UN MIL MILLONES UN MIL  CON 00/100"},
        {1000000000000, "UN BILLÓN  CON 00/100"},
        {1001000000000, "UN BILLÓN UN MIL MILLONES  CON 00/100"},
        {1000001000000, "UN BILLÓN UN MILLÓN  CON 00/100"},
        {1234567.89, "UN MILLÓN DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE  CON 89/100"},
        {999.999, "UN MIL  CON 00/100"},
        {-5, "MENOS CINCO CON 00/100"},
        {-1000000, "MENOS UN MILLÓN CON 00/100"},
        {-100000, "MENOS CIEN MIL CON 00/100"},
        {1000000000000000, "Error en el dato introducido"},
        {-1000000000000000, "Error en el dato introducido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.monto);
        EXPECT_EQ(Rutinas::Monto_Letras(c.monto), c.esperado);
    }
}

TEST(TextLetras, SpanishCurrencyAndNoCentsForms) {
    EXPECT_EQ(Rutinas::Monto_Letras(1234.50, 0, 1, ""), "UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100");
    EXPECT_EQ(Rutinas::Monto_Letras(1, 0, 1, "dólares"), "UNO DÓLARES CON 00/100");
    EXPECT_EQ(Rutinas::Monto_Letras(-2, 0, 1, ""), "MENOS DOS PESOS CON 00/100");
    EXPECT_EQ(Rutinas::Monto_Letras(21, -1, 0, ""), "VEINTIUNO ");
    EXPECT_EQ(Rutinas::Monto_Letras(-21, -1, 1, "pesos"), "MENOS VEINTIUNO ");
    EXPECT_EQ(Rutinas::Monto_LetrasSinCentavos(21), "VEINTIUNO ");
    EXPECT_EQ(Rutinas::Monto_LetrasSinCentavos(-5), "MENOS CINCO");
    try {
        Rutinas::Monto_LetrasSinCentavos(0);
        ADD_FAILURE() << "a zero amount has no cents part to cut";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidCall);
    }
}

TEST(TextLetras, EnglishAmountsInWords) {
    struct Caso {
        double monto;
        std::string esperado;
    } casos[] = {
        {1, "ONE DOLLAR AND 00 CENT"},
        {1.01, "ONE DOLLAR AND 01 CENT"},
        {0.02, "ZERO DOLLARS AND 02 CENTS"},
        {21, "TWENTY ONE DOLLARS AND 00 CENT"},
        {119, "ONE HUNDRED NINETEEN DOLLARS AND 00 CENT"},
        {1000005, "ONE MILLION FIVE DOLLARS AND 00 CENT"},
        {1005000, "ONE MILLION FIVE THOUSAND DOLLARS AND 00 CENT"},
        {1005000000, "ONE BILLION FIVE MILLION DOLLARS AND 00 CENT"},
        {10000000000, ""},
        {-5, "MINUS FIVE DOLLARS AND 00 CENT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.monto);
        EXPECT_EQ(Rutinas::Monto_LetrasIngles(c.monto), c.esperado);
    }
    std::string largo = Rutinas::Monto_LetrasIngles(9999999999);
    EXPECT_EQ(largo.size(), 100u);
    EXPECT_EQ(largo.rfind("NINE BILLION NINE HUNDRED NINETY NINE MILLION", 0), 0u);

    EXPECT_EQ(Rutinas::Monto_Letras_Idioma(" EN ", 1).ToString(), "ONE DOLLAR AND 00 CENT");
    EXPECT_EQ(Rutinas::Monto_Letras_Idioma("", 1).ToString(), "UNO  CON 00/100");
    EXPECT_TRUE(Rutinas::Monto_Letras_Idioma("FR", 1).IsEmpty());
}

TEST(TextLetras, DatesInWords) {
    struct Caso {
        const char* fecha;
        int16_t estilo;
        const char* esperado;
    } casos[] = {
        {"05/03/2024", 0, "CINCO (05) DIAS DEL MES DE MARZO DEL AÑO DOS MIL VEINTICUATRO (2024)"},
        {"01/03/2024", 1, "1ERO. DE MARZO DEL 2024"},
        {"05/03/2024", 1, "5 DE MARZO DEL 2024"},
        {"05/03/2024", 2,
         "CINCO (5) DE CADA MES, A PARTIR DEL MES DE MARZO DEL AÑO DOS MIL VEINTICUATRO  (2024)"},
        {"01/07/2024", 2, "UNO(1) DE CADA MES, A PARTIR DEL MES DE JULIO DEL AÑO DOS MIL VEINTICUATRO  (2024)"},
        {"05/03/2024", 3, "CINCO (05) DE MARZO DEL AÑO DOS MIL VEINTICUATRO (2024)"},
        {"21/12/1999", 0, "VEINTIUNO (21) DIAS DEL MES DE DICIEMBRE DEL AÑO UN MIL NOVECIENTOS NOVENTA Y NUEVE (1999)"},
        {"30/02/2024", 0, ""},
        {"05/03/2024", 4, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fecha) + " estilo " + std::to_string(c.estilo));
        EXPECT_EQ(Rutinas::Fecha_Letras(c.fecha, c.estilo), c.esperado);
    }
}

}  // namespace
