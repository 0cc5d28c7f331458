#include <gtest/gtest.h>

#include "core/text/teclas.h"

namespace {

const std::string Vacia = "_(___)___-____ E. _____";

TEST(TextTeclas, KeyFilters) {
    struct Caso {
        int16_t tecla;
        bool numeros, alfanumerico;
    } casos[] = {
        {'0', true, true}, {'9', true, true}, {8, true, true},    {'a', false, true}, {'Z', false, true},
        {' ', false, true}, {'-', false, true}, {'.', false, true}, {',', false, false}, {'/', false, false},
        {241, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecla);
        EXPECT_EQ(Rutinas::Solo_Numeros(c.tecla), c.numeros);
        EXPECT_EQ(Rutinas::Solo_Alfanumerico(c.tecla), c.alfanumerico);
    }
    int16_t k = 97;
    Rutinas::Tecla_Mayuscula(k);
    EXPECT_EQ(k, 65);
    k = 241;
    Rutinas::Tecla_Mayuscula(k);
    EXPECT_EQ(k, 241);
    k = 'Q';
    Rutinas::Tecla_Mayuscula(k);
    EXPECT_EQ(k, 'Q');
}

TEST(TextTeclas, MaskCleaner) {
    EXPECT_EQ(Rutinas::Limpia_Mascara("001-1234567-8"), "00112345678");
    EXPECT_EQ(Rutinas::Limpia_Mascara("___-_______-_"), "");
    EXPECT_EQ(Rutinas::Limpia_Mascara(" 1(809)555-1234 E. 12 "), "18095551234 E 12");
    EXPECT_EQ(Rutinas::Limpia_Mascara(" 1(809)555-1234 E. 12 ", true), "1809555123412");
    EXPECT_EQ(Rutinas::Limpia_Mascara("a/b\\c.d,e+f*g"), "abcdefg");
}

TEST(TextTeclas, PhoneMaskRoundTrip) {
    struct Caso {
        const char* compacto;
        std::string mascara;
    } casos[] = {
        {"(809)555-1234", "_(809)555-1234 E. _____"},
        {"1(809)555-1234", "1(809)555-1234 E. _____"},
        {"(809)555-1234 E. 12", "_(809)555-1234 E. 12___"},
        {"(809)555- 1234", "_(809)555-1234 E. _____"},
        {"555-1234", Vacia},
        {"", Vacia},
        {"(___)___-____", Vacia},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.compacto);
        EXPECT_EQ(Rutinas::Mascara_Telefono(c.compacto), c.mascara);
    }
    EXPECT_EQ(Rutinas::Telefono_SinMascara("_(809)555-1234 E. _____"), "(809)555-1234");
    EXPECT_EQ(Rutinas::Telefono_SinMascara("1(809)555-1234 E. _____"), "1(809)555-1234");
    EXPECT_EQ(Rutinas::Telefono_SinMascara(Vacia), "");
    std::string con_ext = Rutinas::Telefono_SinMascara("_(809)555-1234 E. 12___");
    EXPECT_EQ(con_ext.rfind("(809)555-1234 E. 12", 0), 0u);
    EXPECT_EQ(Rutinas::Mascara_Telefono(con_ext), "_(809)555-1234 E. 12___");
    EXPECT_EQ(Rutinas::Mascara_TelefonoVacia(), Vacia);
}

TEST(TextTeclas, PhoneCheck) {
    struct Caso {
        std::string mascara;
        bool valido;
        const char* mensaje;
    } casos[] = {
        {Vacia, true, ""},
        {"_(809)555-1234 E. _____", true, ""},
        {"0(809)555-1234 E. 12___", true, ""},
        {"2(809)555-1234 E. _____", false, "El primer dígito debe estar en blanco o ser igual a cero ó 1"},
        {"_(809)555-12__ E. _____", false, "El teléfono es incorrecto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mascara);
        std::string msg = "previo";
        EXPECT_EQ(Rutinas::Valida_Telefono(c.mascara, msg), c.valido);
        EXPECT_EQ(msg, c.mensaje);
    }
}

TEST(TextTeclas, PhoneFromParts) {
    EXPECT_EQ(LVelm::Formato_Telefono("1", "809", "5551234", "12"), "1(809)555-1234 Ext. 12");
    EXPECT_EQ(LVelm::Formato_Telefono("", "", "5551234", ""), "555-1234");
    EXPECT_EQ(LVelm::Formato_Telefono(" ", "809", "555-1234", ""), "(809)555-1234");
    EXPECT_EQ(LVelm::Formato_Telefono("", "", "1234", ""), "000-1234");
    EXPECT_EQ(LVelm::Formato_Telefono("", "", "", ""), "");
}

TEST(TextTeclas, EmailCheck) {
    struct Caso {
        const char* direccion;
        bool valida;
    } casos[] = {
        {"juan.perez@banco-popular.com.do", true},
        {"j_p-1@x.info", true},
        {"9ana@empresa.do", true},
        {"", false},
        {"@empresa.com", false},
        {"juan..perez@empresa.com", false},
        {"juan@empresa..com", false},
        {"juan@empresa.c", false},
        {"juan@empresa.comercial", false},
        {"juan@empresa.comxx.do", false},
        {"juan@empresa", false},
        {"juan@@empresa.com", false},
        {"juan@em@presa.com", false},
        {"-juan@empresa.com", false},
        {"juan@empresa.co-m", false},
        {"josé@empresa.com", false},
        {"juan perez@empresa.com", false},
        {"juan.@empresa.com", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direccion);
        EXPECT_EQ(Rutinas::Valida_Email(c.direccion), c.valida);
    }
}

}  // namespace
