#include "core/files/clssha256.h"

#include <cstdint>
#include <vector>

#include "core/files/md5_int.h"
#include "core/files/utf16_int.h"

namespace {

constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

uint32_t Ror(uint32_t v, int n) { return (v >> n) | (v << (32 - n)); }

}  // namespace

std::string clsSHA256::SHA256(std::string_view sMessage) {
    const std::u16string units = texto_int::ToUtf16(sMessage);
    std::string bytes;
    bytes.reserve(units.size());
    for (char16_t u : units) bytes += char(uint8_t(u & 0xFF));
    return SHA256Bytes(bytes);
}

std::string clsSHA256::SHA256Bytes(std::string_view bytes) {
    // Words most significant byte first, then 0x80; ((n + 8) div 64 + 1) * 16
    // words in all; the last two carry the bit count (n >> 29, then n * 8).
    const uint64_t n = bytes.size();
    const size_t words = size_t(((n + 8) / 64 + 1) * 16);
    std::vector<uint32_t> w(words, 0);
    for (size_t i = 0; i < n; ++i) w[i / 4] |= uint32_t(uint8_t(bytes[i])) << (24 - 8 * (i % 4));
    w[n / 4] |= uint32_t(0x80) << (24 - 8 * (n % 4));
    w[words - 1] = uint32_t(n * 8);
    w[words - 2] = uint32_t(n >> 29);

    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint32_t s[64];
    for (size_t off = 0; off < words; off += 16) {
        for (int t = 0; t < 16; ++t) s[t] = w[off + t];
        for (int t = 16; t < 64; ++t) {
            const uint32_t s0 = Ror(s[t - 15], 7) ^ Ror(s[t - 15], 18) ^ (s[t - 15] >> 3);
            const uint32_t s1 = Ror(s[t - 2], 17) ^ Ror(s[t - 2], 19) ^ (s[t - 2] >> 10);
            s[t] = s[t - 16] + s0 + s[t - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int t = 0; t < 64; ++t) {
            const uint32_t t1 = hh + (Ror(e, 6) ^ Ror(e, 11) ^ Ror(e, 25)) + ((e & f) ^ (~e & g)) + kK[t] + s[t];
            const uint32_t t2 = (Ror(a, 2) ^ Ror(a, 13) ^ Ror(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
    }
    uint8_t out[32];
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) out[i * 4 + j] = uint8_t(h[i] >> (24 - 8 * j));
    return digest_int::HexBytes(out, 32, false);
}
