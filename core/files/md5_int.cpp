#include "core/files/md5_int.h"

#include <cstring>
#include <limits>

#include "vb/error.h"

namespace digest_int {

namespace {

constexpr uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr uint32_t kS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The size of the length field limits a message to what its bit count holds in 32 bits.
constexpr uint64_t kMaxBytes = 536870912;

}  // namespace

uint32_t RotateLeft(uint32_t value, uint32_t bits) {
    bits &= 31;
    return bits == 0 ? value : (value << bits) | (value >> (32 - bits));
}

std::string HexBytes(const uint8_t* bytes, size_t n, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

void Md5Motor::Init() {
    w_[0] = 0x67452301;
    w_[1] = 0xefcdab89;
    w_[2] = 0x98badcfe;
    w_[3] = 0x10325476;
    count_ = 0;
    std::memset(buf_, 0, sizeof buf_);
}

void Md5Motor::Transform(const uint8_t* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = w_[0], b = w_[1], c = w_[2], d = w_[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        const int round = i / 16;
        switch (round) {
            case 0: f = (b & c) | (~b & d); g = i; break;
            case 1: f = (b & d) | (c & ~d); g = (5 * i + 1) % 16; break;
            case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
            default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        const uint32_t t = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + kT[i] + x[g], kS[round][i % 4]);
        a = t;
    }
    w_[0] += a;
    w_[1] += b;
    w_[2] += c;
    w_[3] += d;
}

void Md5Motor::Update(const uint8_t* data, size_t len) {
    if (count_ + len > uint64_t(std::numeric_limits<int32_t>::max())) vb::Raise(vb::err::Overflow);
    size_t have = count_ % 64;
    count_ += len;
    while (len > 0) {
        const size_t take = std::min<size_t>(64 - have, len);
        std::memcpy(buf_ + have, data, take);
        have += take;
        data += take;
        len -= take;
        if (have == 64) {
            Transform(buf_);
            have = 0;
        }
    }
}

void Md5Motor::Final() {
    if (count_ >= kMaxBytes) vb::Raise(vb::err::Overflow);
    const uint64_t bits = count_ * 8;
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = uint8_t(bits >> (8 * i));
    const size_t r = count_ % 64;
    if (r <= 55) {
        buf_[r] = 0x80;
        std::memset(buf_ + r + 1, 0, 55 - r);
        std::memcpy(buf_ + 56, length, 8);
        Transform(buf_);
    } else if (r == 56 || count_ >= 64) {
        // No end marker and no extra block: the length lands on bytes 56 to 63
        // of the waiting block, over any message bytes standing there.
        std::memcpy(buf_ + 56, length, 8);
        Transform(buf_);
    } else {
        buf_[r] = 0x80;
        std::memset(buf_ + r + 1, 0, 63 - r);
        Transform(buf_);
        std::memset(buf_, 0, 56);
        std::memcpy(buf_ + 56, length, 8);
        Transform(buf_);
    }
}

std::string Md5Motor::Hex(bool upper) const {
    uint8_t out[16];
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 4; ++i) out[w * 4 + i] = uint8_t(w_[w] >> (8 * i));
    return HexBytes(out, 16, upper);
}

std::string Md5Hex(std::string_view bytes, bool upper) {
    Md5Motor m;
    m.Init();
    m.Update(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    m.Final();
    return m.Hex(upper);
}

}  // namespace digest_int
