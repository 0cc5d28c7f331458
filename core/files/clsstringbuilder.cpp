#include "core/files/clsstringbuilder.h"

#include <cstring>

#include "core/files/utf16_int.h"
#include "vb/error.h"

namespace {
constexpr int64_t kMiB = 1048576;
}

clsStringBuilder::clsStringBuilder() : bloque_(size_t(kMiB / 2), u'\0'), capacidad_(kMiB) {}

std::string clsStringBuilder::ToString() const {
    return texto_int::FromUtf16(std::u16string_view(bloque_.data(), size_t(usados_ / 2)));
}

std::string clsStringBuilder::valor(int32_t index, int32_t length) const {
    if (index < 0 || length < 0 || int64_t(index) + length > usados_ / 2) vb::Raise(vb::err::InvalidCall);
    return texto_int::FromUtf16(std::u16string_view(bloque_.data() + index, size_t(length)));
}

void clsStringBuilder::Clear() {
    std::fill(bloque_.begin(), bloque_.begin() + usados_ / 2, u'\0');
    usados_ = 0;
    capacidad_ = kMiB;
    bloque_.resize(size_t(kMiB / 2));
    bloque_.shrink_to_fit();
}

void clsStringBuilder::Append(std::string_view text) {
    const std::u16string u = texto_int::ToUtf16(text);
    const int64_t n = int64_t(u.size()) * 2;
    if (capacidad_ < usados_ + n) {
        int64_t nueva = capacidad_ + ((usados_ + n) / capacidad_) * kMiB + kMiB;
        while (nueva < usados_ + n) nueva += kMiB;
        bloque_.resize(size_t(nueva / 2), u'\0');
        capacidad_ = nueva;
    }
    if (!u.empty()) std::memcpy(bloque_.data() + usados_ / 2, u.data(), size_t(n));
    usados_ += n;
}

int32_t clsStringBuilder::length() const { return int32_t(usados_ / 2); }
