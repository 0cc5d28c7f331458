#pragma once
// The MD5 engine shared by clsMD5 and TconMd5. Its finishing step keeps the
// two places where the system's digest has always differed from RFC 1321:
// password digests stored in the databases were computed with them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace digest_int {

class Md5Motor {
public:
    void Init();
    void Update(const uint8_t* data, size_t len);
    // Raises overflow (6) for messages of 2^29 bytes or more.
    void Final();
    uint32_t Word(int i) const { return w_[i]; }
    // A, B, C, D, each as its 4 bytes lowest first.
    std::string Hex(bool upper) const;

private:
    void Transform(const uint8_t* block);
    uint32_t w_[4]{};
    uint64_t count_ = 0;
    uint8_t buf_[64]{};
};

// Hex text of an MD5 of raw bytes with the system's finishing rules.
std::string Md5Hex(std::string_view bytes, bool upper);

uint32_t RotateLeft(uint32_t value, uint32_t bits);
std::string HexBytes(const uint8_t* bytes, size_t n, bool upper);

}  // namespace digest_int
