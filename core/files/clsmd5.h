#pragma once
// MD5 of texts, upper-case hexadecimal. The cipher of the login files draws
// its key stream from it (algorithm 1). Texts become bytes in Windows-1252,
// one byte per character. Finishing keeps the system's own rules: a message
// of 56 bytes mod 64, or of 57 to 63 mod 64 past the first block, gives a
// digest that differs from RFC 1321 (stored digests depend on it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace digest_int { class Md5Motor; }

class clsMD5 {
public:
    clsMD5();
    ~clsMD5();
    clsMD5(const clsMD5&) = delete;
    clsMD5& operator=(const clsMD5&) = delete;

    std::string DigestStrToHexStr(std::string_view SourceString);
    // The same for bytes taken as they are (no code-page conversion).
    std::string DigestBytesToHexStr(std::string_view bytes);
    std::string GetValues() const;
    void MD5Init();
    void MD5Final();  // overflow (6) for 536,870,912 bytes or more
    void MD5Update(int32_t InputLen, const std::vector<uint8_t>& InputBuffer);  // 9 when InputLen exceeds the buffer
    static int32_t LongLeftRotate(int32_t& value, int32_t& bits);

private:
    std::unique_ptr<digest_int::Md5Motor> m_;
};
