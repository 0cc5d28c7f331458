#include "core/files/clsmd5.h"

#include "core/files/md5_int.h"
#include "vb/error.h"
#include "vb/strings.h"

clsMD5::clsMD5() : m_(std::make_unique<digest_int::Md5Motor>()) { m_->Init(); }
clsMD5::~clsMD5() = default;

std::string clsMD5::DigestStrToHexStr(std::string_view SourceString) {
    return DigestBytesToHexStr(vb::ToCp1252(SourceString));
}

std::string clsMD5::DigestBytesToHexStr(std::string_view bytes) {
    m_->Init();
    m_->Update(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    m_->Final();
    return m_->Hex(true);
}

std::string clsMD5::GetValues() const { return m_->Hex(true); }
void clsMD5::MD5Init() { m_->Init(); }
void clsMD5::MD5Final() { m_->Final(); }

void clsMD5::MD5Update(int32_t InputLen, const std::vector<uint8_t>& InputBuffer) {
    if (InputLen < 0 || size_t(InputLen) > InputBuffer.size()) vb::Raise(vb::err::SubscriptOutOfRange);
    m_->Update(InputBuffer.data(), size_t(InputLen));
}

int32_t clsMD5::LongLeftRotate(int32_t& value, int32_t& bits) {
    bits = int32_t(uint32_t(bits) & 31u);
    value = int32_t(digest_int::RotateLeft(uint32_t(value), uint32_t(bits)));
    return value;
}
