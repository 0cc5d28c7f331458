#pragma once
// SHA-1 of a text, 40 upper-case hexadecimal digits. Texts become bytes in
// Windows-1252; the bit length kept is its low 32 bits.
#include <string>
#include <string_view>

class clsSHA {
public:
    std::string SHA1(std::string_view inMessage);
    // The same for bytes taken as they are.
    std::string SHA1Bytes(std::string_view bytes);
};
