// The enciphered login files: written and read back, and written by hand from
// the file layout the installations already hold.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/cifrado_login.h"
#include "core/data/origen_datos_ajustes.h"
#include "core/data/sesion.h"
#include "core/files/clsmd5.h"
#include "core/files/clssha.h"
#include "core/files/clssha256.h"

namespace {

namespace fs = std::filesystem;

class SettingsCifrado : public ::testing::Test {
protected:
    void SetUp() override {
        Sesion::Reinicia();
        AjustesInstalacion::Reinicia();
        dir_ = fs::temp_directory_path() /
               ("dorvan_cifrado_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Sesion::Ruta_Programa = dir_.string();
        AjustesInstalacion::Establece_Clave_Cifrado("Clave-De-Prueba-Con-Treinta-Y-Cinco");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        Sesion::Reinicia();
        AjustesInstalacion::Reinicia();
    }
    std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }
    static std::string Lee(const std::string& ruta) {
        std::ifstream in(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Escribe(const std::string& ruta, const std::string& bytes) {
        std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
    }
    void Cifra(const std::string& texto, int algoritmo, const std::string& ruta, std::string clave = {}) {
        int16_t relleno = 9;
        TConLEn en;
        en.Login_Rellenar_EncriptarString(texto, clave.empty() ? en.clave() : clave, algoritmo, ruta, relleno);
    }
    fs::path dir_;
};

// Digest bytes as the layout defines them: the hexadecimal text read in
// pairs from its second digit, the last digit alone.
std::string D(int algoritmo, const std::string& texto) {
    std::string hex = algoritmo == 1 ? clsMD5().DigestStrToHexStr(texto)
                      : algoritmo == 2 ? clsSHA().SHA1(texto)
                                       : clsSHA256().SHA256(texto);
    std::string out;
    for (size_t i = 1; i < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, i + 1 < hex.size() ? 2 : 1), nullptr, 16));
    return out;
}

int64_t LargoRelleno(int64_t n, int64_t p) { return n * p + n * (n + 1) / 2; }

}  // namespace

TEST_F(SettingsCifrado, WrittenAndReadBack) {
    struct Caso {
        std::string texto;
        int algoritmo;
        int bloque;
    };
    const std::string largo(150, 'x');
    const Caso casos[] = {
        {"", 3, 32},
        {"sa\r\nS3cret0", 3, 32},
        {"usuario\r\nPeña ñandú €", 1, 16},
        {"usuario\r\nclave", 2, 20},
        {largo, 3, 32},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.substr(0, 20) + " / " + std::to_string(c.algoritmo));
        const std::string ruta = Ruta("datos.enc");
        int16_t relleno = 9;
        std::vector<double> progreso;
        TConLEn en;
        en.Login_Rellenar_EncriptarString(c.texto, en.clave(), c.algoritmo, ruta, relleno,
                                          [&](double f) { progreso.push_back(f); });
        const std::string bytes = Lee(ruta);
        ASSERT_GE(bytes.size(), 8u);
        EXPECT_EQ(bytes.substr(0, 3), "enc");
        EXPECT_EQ(int(bytes[3]), c.algoritmo);
        EXPECT_EQ(uint8_t(bytes[7]) & 0x80, 0) << "N is never negative";
        EXPECT_EQ(TConLDe().Archivo_BuscarDatos(ruta), c.texto);
        ASSERT_FALSE(progreso.empty());
        EXPECT_EQ(progreso.back(), 0.0);
        if (progreso.size() > 1) {
            EXPECT_DOUBLE_EQ(progreso[progreso.size() - 2], 1.0);
        }
    }
}

TEST_F(SettingsCifrado, FileSizeFollowsThePadding) {
    struct Caso {
        std::string texto;  // plain ASCII, one byte per character
        int algoritmo;
        int16_t relleno;
    };
    const Caso casos[] = {{"", 3, 9}, {"a", 1, 9}, {"ab\r\ncd", 2, 9}, {"abc", 3, 9}, {"a", 1, 15}};
    for (const auto& c : casos) {
        const std::string ruta = Ruta("t.enc");
        int16_t relleno = c.relleno;
        TConLEn().Login_Rellenar_EncriptarString(c.texto, "k", c.algoritmo, ruta, relleno);
        const int64_t b = c.algoritmo == 1 ? 16 : c.algoritmo == 2 ? 20 : 32;
        EXPECT_EQ(int64_t(fs::file_size(ruta)), 8 + b + LargoRelleno(int64_t(c.texto.size()), c.relleno))
            << c.texto << " " << c.relleno;
        EXPECT_EQ(relleno, c.relleno + int16_t(c.texto.size()));
    }
    // Sixteen padded characters fill exactly one MD5 block: no empty second block.
    EXPECT_EQ(fs::file_size(Ruta("t.enc")), 8u + 16u + 16u);
}

TEST_F(SettingsCifrado, SameTextTwiceGivesTwoFiles) {
    Cifra("sa\r\nclave", 3, Ruta("a.enc"));
    Cifra("sa\r\nclave", 3, Ruta("b.enc"));
    EXPECT_NE(Lee(Ruta("a.enc")), Lee(Ruta("b.enc")));
    EXPECT_EQ(TConLDe().Archivo_BuscarDatos(Ruta("a.enc")), "sa\r\nclave");
    EXPECT_EQ(TConLDe().Archivo_BuscarDatos(Ruta("b.enc")), "sa\r\nclave");
}

TEST_F(SettingsCifrado, HandWrittenFileIsRead) {
    // Built byte by byte from the layout: marker, algorithm, N, check block,
    // then the padded text XORed with D(key?C), C starting at NOT N.
    const std::string clave = AjustesInstalacion::Clave_Cifrado();
    const std::string plano = "operador\r\nContraseña1";  // ñ is byte 0xF1 on disk
    const std::string ansi = "operador\r\nContrase\xF1" "a1";
    for (int algoritmo : {1, 2, 3}) {
        SCOPED_TRACE(algoritmo);
        const int32_t n = 1234567 * algoritmo;
        std::string padded;
        for (size_t i = 0; i < ansi.size(); ++i) {
            padded += std::string(9 + i, char('A' + i % 26));
            padded += ansi[i];
        }
        std::string archivo = "enc";
        archivo += char(algoritmo);
        for (int i = 0; i < 4; ++i) archivo += char(uint32_t(n) >> (8 * i));
        archivo += D(algoritmo, clave + "?" + std::to_string(n));
        const size_t b = D(algoritmo, "x").size();
        int32_t contador = -n - 1;
        for (size_t pos = 0; pos < padded.size(); pos += b, ++contador) {
            const std::string flujo = D(algoritmo, clave + "?" + std::to_string(contador));
            for (size_t i = pos; i < std::min(pos + b, padded.size()); ++i) archivo += char(padded[i] ^ flujo[i - pos]);
        }
        Escribe(Ruta("config.rut.enc"), archivo);
        EXPECT_EQ(TConLDe().Archivo_BuscarDatos(), plano);
        std::string usuario = "x", pass = "y";
        EXPECT_TRUE(TConLDe().Login_BuscarLogin(usuario, pass));
        EXPECT_EQ(usuario, "operador");
        EXPECT_EQ(pass, "Contraseña1");
    }
}

TEST_F(SettingsCifrado, ForeignOrDamagedFilesReadAsEmpty) {
    Cifra("sa\r\nclave", 3, Ruta("bueno.enc"));
    const std::string bueno = Lee(Ruta("bueno.enc"));
    struct Caso {
        const char* que;
        size_t posicion;
        char valor;
    };
    const Caso casos[] = {
        {"marker", 0, 'E'},
        {"algorithm 0", 3, 0},
        {"algorithm 4", 3, 4},
        {"number N", 5, 0x55},
        {"check block", 12, 0x00},
    };
    for (const auto& c : casos) {
        std::string malo = bueno;
        malo[c.posicion] = malo[c.posicion] == c.valor ? char(c.valor + 1) : c.valor;
        Escribe(Ruta("malo.enc"), malo);
        EXPECT_EQ(TConLDe().Archivo_BuscarDatos(Ruta("malo.enc")), "") << c.que;
    }
    Escribe(Ruta("corto.enc"), "enc");
    EXPECT_EQ(TConLDe().Archivo_BuscarDatos(Ruta("corto.enc")), "");
    EXPECT_EQ(TConLDe().Archivo_BuscarDatos(Ruta("no_existe.enc")), "");

    // Another key: the check block does not match.
    AjustesInstalacion::Establece_Clave_Cifrado("otra clave");
    EXPECT_EQ(TConLDe().Archivo_BuscarDatos(Ruta("bueno.enc")), "");
}

TEST_F(SettingsCifrado, LoginFile) {
    struct Caso {
        const char* que;
        bool existe;
        std::string texto;
        std::string clave_escritura;  // empty: the installation's key
        bool hallado;
        std::string usuario, pass;
    };
    const Caso casos[] = {
        {"no file", false, "", "", false, "", ""},
        {"two lines", true, "sa\r\nS3cret", "", true, "sa", "S3cret"},
        {"trimmed", true, "  sa  \r\n  S3cret \r\n", "", true, "sa", "S3cret"},
        {"more lines count two", true, "sa\r\nuno\r\ndos", "", true, "sa", "uno"},
        {"other key", true, "sa\r\nS3cret", "no es la clave", true, "", ""},
        {"empty text", true, "", "", true, "", ""},
        {"one line", true, "sa", "", true, "sa", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove(Ruta("config.rut.enc"));
        if (c.existe) Cifra(c.texto, 3, Ruta("config.rut.enc"), c.clave_escritura);
        std::string usuario = "antes", pass = "antes";
        EXPECT_EQ(TConLDe().Login_ExisteArchivo(), c.existe);
        EXPECT_EQ(TConLDe().Login_BuscarLogin(usuario, pass), c.hallado);
        EXPECT_EQ(usuario, c.usuario);
        EXPECT_EQ(pass, c.pass);
    }
}

TEST(SettingsCifradoAjustes, KeyIsASettingWithABuiltInDefault) {
    AjustesInstalacion::Reinicia();
    ::unsetenv("DORVAN_CLAVE_CIFRADO");
    TConLEn en;
    EXPECT_EQ(en.clave().size(), 35u);
    EXPECT_EQ(en.ALGORITMO(), "3");
    EXPECT_EQ(en.ARCHIVO_SALIDA(), "config.rut.enc");
    EXPECT_EQ(en.RELLENO(), 9);
    ::setenv("DORVAN_CLAVE_CIFRADO", "desde el entorno", 1);
    EXPECT_EQ(en.clave(), "desde el entorno");
    AjustesInstalacion::Establece_Clave_Cifrado("fijada");
    EXPECT_EQ(en.clave(), "fijada");
    ::unsetenv("DORVAN_CLAVE_CIFRADO");
    AjustesInstalacion::Reinicia();
}
