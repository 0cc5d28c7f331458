#pragma once
// Accumulates a long text one short piece at a time without copying the
// whole text at each step: the text sits in one block that grows in whole
// mebibytes. Lengths and indexes count the 16-bit characters the system's
// strings were made of (an accented letter is one, as everywhere).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class clsStringBuilder {
public:
    clsStringBuilder();

    std::string ToString() const;
    // `length` characters from character `index` (from 0); the caller keeps
    // index + length within the text, else error 5.
    std::string valor(int32_t index, int32_t length) const;
    void Clear();  // empties the text, the block back to 1 MiB
    void Append(std::string_view text);
    int32_t length() const;

    int64_t Capacidad() const { return capacidad_; }  // bytes of the block

private:
    std::vector<char16_t> bloque_;
    int64_t capacidad_ = 0;  // bytes
    int64_t usados_ = 0;     // bytes
};
