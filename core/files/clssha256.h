#pragma once
// SHA-256 of a text, 64 lower-case hexadecimal digits. Each character gives
// the low 8 bits of its 16-bit code unit (Latin-1 below U+0100), so the euro
// sign gives 0xAC where Windows-1252 would give 0x80.
#include <string>
#include <string_view>

class clsSHA256 {
public:
    std::string SHA256(std::string_view sMessage);
    // The same for bytes taken as they are.
    std::string SHA256Bytes(std::string_view bytes);
};
