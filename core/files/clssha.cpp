#include "core/files/clssha.h"

#include <cstdint>
#include <vector>

#include "core/files/md5_int.h"
#include "vb/strings.h"

namespace {

uint32_t Rol(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

}  // namespace

std::string clsSHA::SHA1(std::string_view inMessage) { return SHA1Bytes(vb::ToCp1252(inMessage)); }

std::string clsSHA::SHA1Bytes(std::string_view bytes) {
    // The message, 0x80, zeros to 56 mod 64, four zero bytes and the 32-bit bit count.
    std::vector<uint8_t> m(bytes.begin(), bytes.end());
    const uint32_t bits = uint32_t(uint64_t(bytes.size()) * 8);
    m.push_back(0x80);
    while (m.size() % 64 != 56) m.push_back(0);
    for (int i = 0; i < 4; ++i) m.push_back(0);
    for (int i = 3; i >= 0; --i) m.push_back(uint8_t(bits >> (8 * i)));

    uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    uint32_t w[80];
    for (size_t off = 0; off < m.size(); off += 64) {
        for (int t = 0; t < 16; ++t)
            w[t] = uint32_t(m[off + t * 4]) << 24 | uint32_t(m[off + t * 4 + 1]) << 16 |
                   uint32_t(m[off + t * 4 + 2]) << 8 | uint32_t(m[off + t * 4 + 3]);
        for (int t = 16; t < 80; ++t) w[t] = Rol(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int t = 0; t < 80; ++t) {
            uint32_t f, k;
            if (t < 20) { f = (b & c) | (~b & d); k = 0x5A827999; }
            else if (t < 40) { f = b ^ c ^ d; k = 0x6ED9EBA1; }
            else if (t < 60) { f = (b & c) | (b & d) | (c & d); k = 0x8F1BBCDC; }
            else { f = b ^ c ^ d; k = 0xCA62C1D6; }
            const uint32_t tmp = Rol(a, 5) + f + e + k + w[t];
            e = d;
            d = c;
            c = Rol(b, 30);
            b = a;
            a = tmp;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e;
    }
    uint8_t out[20];
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) out[i * 4 + j] = uint8_t(h[i] >> (24 - 8 * j));
    return digest_int::HexBytes(out, 20, true);
}
