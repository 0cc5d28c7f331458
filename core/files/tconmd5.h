#pragma once
// The twin of clsMD5 with lower-case results, the file digest and the
// password digest other areas store in the database (Encripta).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace digest_int { class Md5Motor; }

class TconMd5 {
public:
    TconMd5();
    ~TconMd5();
    TconMd5(const TconMd5&) = delete;
    TconMd5& operator=(const TconMd5&) = delete;

    // Chaining words as signed 32-bit decimal texts.
    std::string RegisterA() const;
    std::string RegisterB() const;
    std::string RegisterC() const;
    std::string RegisterD() const;
    // Raises the file error (53 and friends) when the file cannot be opened.
    std::string DigestFileToHexStr(const std::string& FileName);
    std::string DigestStrToHexStr(std::string_view SourceString);
    std::string Encripta(std::string_view SourceString);
    std::string GetValues() const;
    void MD5Init();
    void MD5Final();
    void MD5Update(int32_t InputLen, const std::vector<uint8_t>& InputBuffer);
    static int32_t LongLeftRotate(int32_t& value, int32_t& bits);

private:
    std::unique_ptr<digest_int::Md5Motor> m_;
};
