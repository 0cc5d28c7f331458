// The digests against the standard vectors and against OpenSSL's libcrypto,
// loaded at run time so that only this test binary depends on it.
#include <dlfcn.h>
#include <openssl/md5.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/files/clsmd5.h"
#include "core/files/clssha.h"
#include "core/files/clssha256.h"
#include "core/files/tconmd5.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

struct LibCrypto {
    using DigestFn = unsigned char* (*)(const unsigned char*, size_t, unsigned char*);
    using InitFn = int (*)(MD5_CTX*);
    using TransformFn = void (*)(MD5_CTX*, const unsigned char*);
    void* handle = nullptr;
    DigestFn md5 = nullptr, sha1 = nullptr, sha256 = nullptr;
    InitFn md5_init = nullptr;
    TransformFn md5_transform = nullptr;

    LibCrypto() {
        for (const char* name : {"libcrypto.so.3", "libcrypto.so"}) {
            handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (handle) break;
        }
        if (!handle) return;
        md5 = reinterpret_cast<DigestFn>(dlsym(handle, "MD5"));
        sha1 = reinterpret_cast<DigestFn>(dlsym(handle, "SHA1"));
        sha256 = reinterpret_cast<DigestFn>(dlsym(handle, "SHA256"));
        md5_init = reinterpret_cast<InitFn>(dlsym(handle, "MD5_Init"));
        md5_transform = reinterpret_cast<TransformFn>(dlsym(handle, "MD5_Transform"));
    }
    bool ok() const { return md5 && sha1 && sha256 && md5_init && md5_transform; }
};

const LibCrypto& Crypto() {
    static LibCrypto c;
    return c;
}

std::string Hex(const unsigned char* p, size_t n, bool upper) {
    const char* d = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

const unsigned char* U(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string RefMd5(const std::string& m) {
    unsigned char out[16];
    Crypto().md5(U(m), m.size(), out);
    return Hex(out, 16, true);
}
std::string RefSha1(const std::string& m) {
    unsigned char out[20];
    Crypto().sha1(U(m), m.size(), out);
    return Hex(out, 20, true);
}
std::string RefSha256(const std::string& m) {
    unsigned char out[32];
    Crypto().sha256(U(m), m.size(), out);
    return Hex(out, 32, false);
}

// The system's MD5 for the lengths where it leaves RFC 1321 (r = 56, or r > 56
// past the first block): the last waiting block with the bit count written
// over its bytes 56 to 63, and no end marker. Built on libcrypto's own block
// transform, so only the finishing rule is restated here.
std::string RefMd5Sistema(const std::string& m) {
    const size_t r = m.size() % 64;
    if (r < 56 || (r > 56 && m.size() < 64)) return RefMd5(m);
    MD5_CTX ctx;
    Crypto().md5_init(&ctx);
    size_t full = m.size() - r;
    for (size_t off = 0; off < full; off += 64) Crypto().md5_transform(&ctx, U(m) + off);
    unsigned char last[64] = {};
    std::copy(m.begin() + std::ptrdiff_t(full), m.end(), last);
    const uint64_t bits = uint64_t(m.size()) * 8;
    for (int i = 0; i < 8; ++i) last[56 + i] = uint8_t(bits >> (8 * i));
    Crypto().md5_transform(&ctx, last);
    unsigned char out[16];
    const uint32_t w[4] = {ctx.A, ctx.B, ctx.C, ctx.D};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 4; ++i) out[k * 4 + i] = uint8_t(w[k] >> (8 * i));
    return Hex(out, 16, true);
}

std::string Lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(uint8_t(c)));
    return s;
}

}  // namespace

TEST(FilesDigest, StandardVectors) {
    struct Caso {
        std::string texto, md5, sha1, sha256;
    };
    const std::string digitos80 = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    const Caso casos[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72", "A9993E364706816ABA3E25717850C26C9CD0D89D",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0", "", ""},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B", "", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F", "",
         ""},
        {digitos80, "57EDF4A22BE3C955AC49DA2E2107B67A", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        if (!c.md5.empty()) {
            EXPECT_EQ(clsMD5().DigestStrToHexStr(c.texto), c.md5);
            EXPECT_EQ(TconMd5().DigestStrToHexStr(c.texto), Lower(c.md5));
            EXPECT_EQ(TconMd5().Encripta(c.texto), Lower(c.md5));
        }
        if (!c.sha1.empty()) {
            EXPECT_EQ(clsSHA().SHA1(c.texto), c.sha1);
        }
        if (!c.sha256.empty()) {
            EXPECT_EQ(clsSHA256().SHA256(c.texto), c.sha256);
        }
    }
}

TEST(FilesDigest, RandomMessagesAgreeWithLibcrypto) {
    ASSERT_TRUE(Crypto().ok()) << "libcrypto could not be loaded";
    std::mt19937 azar(20240607);
    std::uniform_int_distribution<int> byte(0, 255);
    clsMD5 md5;
    clsSHA sha1;
    clsSHA256 sha256;
    for (size_t largo = 0; largo <= 300; ++largo) {
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            std::string m(largo, '\0');
            for (auto& c : m) c = char(byte(azar));
            SCOPED_TRACE(largo);
            ASSERT_EQ(md5.DigestBytesToHexStr(m), RefMd5Sistema(m));
            ASSERT_EQ(sha1.SHA1Bytes(m), RefSha1(m));
            ASSERT_EQ(sha256.SHA256Bytes(m), RefSha256(m));
        }
    }
    // Longer messages, several blocks each.
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        std::string m(size_t(std::uniform_int_distribution<int>(300, 5000)(azar)), '\0');
        for (auto& c : m) c = char(byte(azar));
        ASSERT_EQ(md5.DigestBytesToHexStr(m), RefMd5Sistema(m));
        ASSERT_EQ(sha1.SHA1Bytes(m), RefSha1(m));
        ASSERT_EQ(sha256.SHA256Bytes(m), RefSha256(m));
    }
}

TEST(FilesDigest, RandomTextsGoThroughWindows1252) {
    ASSERT_TRUE(Crypto().ok());
    std::mt19937 azar(77);
    // Printable Windows-1252 codes with a character of their own (0x81, 0x8D,
    // 0x8F, 0x90 and 0x9D have none).
    std::vector<int> codigos;
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) codigos.push_back(c);
    std::uniform_int_distribution<size_t> pick(0, codigos.size() - 1);
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        std::string ansi(size_t(vuelta % 130), '\0');
        for (auto& c : ansi) c = char(codigos[pick(azar)]);
        const std::string texto = vb::FromCp1252(ansi);
        ASSERT_EQ(clsMD5().DigestStrToHexStr(texto), RefMd5Sistema(ansi));
        ASSERT_EQ(TconMd5().DigestStrToHexStr(texto), Lower(RefMd5Sistema(ansi)));
        ASSERT_EQ(clsSHA().SHA1(texto), RefSha1(ansi));
    }
}

TEST(FilesDigest, Md5LeavesRfc1321OnlyWhereStoredDigestsDid) {
    ASSERT_TRUE(Crypto().ok());
    struct Caso {
        size_t largo;
        bool como_rfc;
    };
    const Caso casos[] = {{55, true}, {56, false}, {57, true}, {63, true}, {64, true}, {120, false},
                          {121, false}, {127, false}, {184, false}, {183, true}};
    for (const auto& c : casos) {
        std::string m;
        for (size_t i = 0; i < c.largo; ++i) m += char('a' + i % 26);
        SCOPED_TRACE(c.largo);
        const std::string ours = clsMD5().DigestStrToHexStr(m);
        EXPECT_EQ(ours == RefMd5(m), c.como_rfc);
        EXPECT_EQ(ours, RefMd5Sistema(m));
    }
}

TEST(FilesDigest, Md5OfPiecesEqualsMd5OfTheWhole) {
    const std::string texto = "El socio pagó la cuota número 12 del préstamo 001-0042 en la caja";
    const std::string bytes = vb::ToCp1252(texto);
    TconMd5 m;
    m.MD5Init();
    std::vector<uint8_t> parte;
    for (size_t i = 0; i < bytes.size(); i += 7) {
        parte.assign(bytes.begin() + std::ptrdiff_t(i), bytes.begin() + std::ptrdiff_t(std::min(i + 7, bytes.size())));
        parte.push_back(0xEE);  // a byte past InputLen is not taken
        m.MD5Update(int32_t(parte.size() - 1), parte);
    }
    m.MD5Final();
    EXPECT_EQ(m.GetValues(), TconMd5().DigestStrToHexStr(texto));
    EXPECT_THROW(m.MD5Update(5, std::vector<uint8_t>(3)), vb::Error);
}

TEST(FilesDigest, TextBytesPerClass) {
    ASSERT_TRUE(Crypto().ok());
    // An accented letter has one byte in all classes; the euro sign is 0x80
    // in Windows-1252 but the low byte of U+20AC (0xAC) for SHA-256.
    EXPECT_EQ(clsMD5().DigestStrToHexStr("Peña"), RefMd5("Pe\xF1" "a"));
    EXPECT_EQ(clsSHA().SHA1("Peña"), RefSha1("Pe\xF1" "a"));
    EXPECT_EQ(clsSHA256().SHA256("Peña"), RefSha256("Pe\xF1" "a"));
    EXPECT_EQ(clsMD5().DigestStrToHexStr("€5"), RefMd5("\x80" "5"));
    EXPECT_EQ(clsSHA().SHA1("€5"), RefSha1("\x80" "5"));
    EXPECT_EQ(clsSHA256().SHA256("€5"), RefSha256("\xAC" "5"));
}

TEST(FilesDigest, RegistersAndRotation) {
    TconMd5 m;
    m.MD5Init();
    EXPECT_EQ(m.RegisterA(), "1732584193");
    EXPECT_EQ(m.RegisterB(), "-271733879");
    EXPECT_EQ(m.RegisterC(), "-1732584194");
    EXPECT_EQ(m.RegisterD(), "271733878");
    EXPECT_EQ(m.GetValues(), "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(clsMD5().GetValues(), "0123456789ABCDEFFEDCBA9876543210");

    struct Caso {
        int32_t valor, bits, esperado, bits_despues;
    };
    const Caso casos[] = {
        {0x12345678, 32, 0x12345678, 0},
        {0x12345678, 0, 0x12345678, 0},
        {int32_t(0x80000001u), 1, 3, 1},
        {0x12345678, 36, 0x23456781, 4},
        {0x00000001, 31, int32_t(0x80000000u), 31},
    };
    for (const auto& c : casos) {
        int32_t v = c.valor, b = c.bits;
        EXPECT_EQ(clsMD5::LongLeftRotate(v, b), c.esperado);
        EXPECT_EQ(v, c.esperado);
        EXPECT_EQ(b, c.bits_despues);
    }
}

TEST(FilesDigest, FileDigest) {
    const auto dir = std::filesystem::temp_directory_path() / ("dorvan_md5_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += char(i * 7);
    struct Caso {
        std::string nombre, contenido;
    };
    const Caso casos[] = {{"vacio.bin", ""}, {"bloque56.bin", bytes.substr(0, 56)}, {"largo.bin", bytes}};
    for (const auto& c : casos) {
        const auto ruta = (dir / c.nombre).string();
        std::ofstream(ruta, std::ios::binary) << c.contenido;
        EXPECT_EQ(TconMd5().DigestFileToHexStr(ruta), TconMd5().DigestStrToHexStr(vb::FromCp1252(c.contenido)))
            << c.nombre;
    }
    EXPECT_EQ(TconMd5().DigestFileToHexStr((dir / "vacio.bin").string()), "d41d8cd98f00b204e9800998ecf8427e");
    try {
        TconMd5().DigestFileToHexStr((dir / "no_existe.bin").string());
        ADD_FAILURE() << "a missing file must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::FileNotFound);
    }
    std::filesystem::remove_all(dir);
}
