#include <gtest/gtest.h>

#include "core/text/textos.h"
#include "vb/error.h"

namespace {

TEST(TextTextos, FixedWidthColumns) {
    struct Caso {
        const char* nombre;
        std::string obtenido, esperado;
    } casos[] = {
        {"izq corto", Rutinas::Alinea_Izquierda("ABC", 5), "ABC  "},
        {"izq largo", Rutinas::Alinea_Izquierda("ABCDEFG", 5), "ABCDE"},
        {"izq acentos cuentan caracteres", Rutinas::Alinea_Izquierda("Año", 5), "Año  "},
        {"izq null", Rutinas::Alinea_Izquierda(vb::Variant(vb::Null), 3), "   "},
        {"izq numero", Rutinas::Alinea_Izquierda(vb::Variant(int32_t{42}), 4), "42  "},
        {"der", Rutinas::Alinea_Derecha(" 12", 5), "   12"},
        {"der largo", Rutinas::Alinea_Derecha("1234567", 5), "34567"},
        {"corta", Rutinas::Corta_Texto("ABC DEF", 4), "ABC"},
        {"centra 6", Rutinas::Centra_Texto("AB", 6), "  AB  "},
        {"centra 7", Rutinas::Centra_Texto("AB", 7), "  AB   "},
        {"centra 9", Rutinas::Centra_Texto("AB", 9), "    AB   "},
        {"centra 3", Rutinas::Centra_Texto("AB", 3), " AB"},
        {"centra justo", Rutinas::Centra_Texto("AB", 2), "AB"},
        {"ceros", Rutinas::Rellena_Ceros("45", 6), "000045"},
        {"ceros ya largo", Rutinas::Rellena_Ceros("1234567", 6), "1234567"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.obtenido, c.esperado);
    }
    try {
        Rutinas::Centra_Texto("ABCD", 3);
        ADD_FAILURE() << "a value longer than the width must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidCall);
    }
}

TEST(TextTextos, WordsAndCase) {
    struct Caso {
        const char* nombre;
        std::string obtenido, esperado;
    } casos[] = {
        {"mayusculas", Rutinas::Mayusculas("peña"), "PEÑA"},
        {"primera letra", Rutinas::Primera_Letra_Mayuscula("  JUAN  perez "), "Juan  Perez"},
        {"primera letra acento", Rutinas::Primera_Letra_Mayuscula("ángel núñez"), "Ángel Núñez"},
        {"doble espacio", Rutinas::Quita_DobleEspacio("a   b  c d"), "a b c d"},
        {"palabra", Rutinas::Primera_Palabra("Juan Perez", 0), "Juan"},
        {"palabra corta", Rutinas::Primera_Palabra("de la Cruz", 0), "de la Cruz"},
        {"palabra sin blanco", Rutinas::Primera_Palabra("Ana", -1), ""},
        {"palabra siempre", Rutinas::Primera_Palabra("de la Cruz", -1), "de"},
        {"guion", Rutinas::Formato_Guion("0011234567"), "001-1234567"},
        {"quita guion", Rutinas::Quita_Guion("001-123-4"), "0011234"},
        {"solo digitos", Rutinas::Solo_Digitos("RD$ 1,234.50\b"), "1234.50\b"},
        {"antes de", LVelm::Antes_De("ABC-12", "-"), "ABC"},
        {"antes de al inicio", LVelm::Antes_De("-12", "-"), "-12"},
        {"antes de sin separador", LVelm::Antes_De("ABC", "-"), "ABC"},
        {"subcadena", LVelm::Subcadena("Señor Pérez", 7, 5), "Pérez"},
        {"subcadena al final", LVelm::Subcadena("ABCDEF", 4), "DEF"},
        {"subcadena recortada", LVelm::Subcadena("AB  CD  ", 3, 0, true), "CD"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.obtenido, c.esperado);
    }
    EXPECT_TRUE(Rutinas::Es_Numero("12.50"));
    EXPECT_TRUE(Rutinas::Es_Numero(""));
    EXPECT_FALSE(Rutinas::Es_Numero("-12"));
    EXPECT_TRUE(Rutinas::Contiene_Letras("12a"));
    EXPECT_FALSE(Rutinas::Contiene_Letras("ñ 12"));
}

TEST(TextTextos, InPlaceCharacterCleanersChangeTheCallersText) {
    std::string a = "Ñandú Éxito ü";
    EXPECT_EQ(Rutinas::Quita_Acentos(a), "Nandu Exito u");
    EXPECT_EQ(a, "Nandu Exito u");

    std::string b = "Peña´s «calle» #5 @x ç";
    EXPECT_EQ(Rutinas::Limpia_Caracteres(b), "Pena s  calle  #5 @x  ");
    EXPECT_EQ(b, "Pena s  calle  #5 @x  ");

    // DOS bytes read as Windows-1252: A0 82 A1 A2 A3 A4 A5.
    std::string c = "Jos\u201A Mu\u00A4oz, \u00A0rea, p\u00A1o, ni\u00A2, \u00A3til, \u00A5";
    EXPECT_EQ(Rutinas::Convierte_OemAnsi(c), "José Muñoz, área, pío, nió, útil, Ñ");
    EXPECT_EQ(c, "José Muñoz, área, pío, nió, útil, Ñ");

    std::string d = "1,234,5";
    EXPECT_EQ(Rutinas::Quita_Comas(d), "1 234 5");
    EXPECT_EQ(d, "1 234 5");
}

}  // namespace
