#include "core/files/tconmd5.h"

#include <fstream>

#include "core/files/md5_int.h"
#include "vb/error.h"
#include "vb/strings.h"

TconMd5::TconMd5() : m_(std::make_unique<digest_int::Md5Motor>()) { m_->Init(); }
TconMd5::~TconMd5() = default;

std::string TconMd5::RegisterA() const { return std::to_string(int32_t(m_->Word(0))); }
std::string TconMd5::RegisterB() const { return std::to_string(int32_t(m_->Word(1))); }
std::string TconMd5::RegisterC() const { return std::to_string(int32_t(m_->Word(2))); }
std::string TconMd5::RegisterD() const { return std::to_string(int32_t(m_->Word(3))); }

std::string TconMd5::DigestFileToHexStr(const std::string& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    if (!in) vb::Raise(vb::err::FileNotFound, "File not found: " + FileName);
    m_->Init();
    char block[64];
    while (in) {
        in.read(block, sizeof block);
        const auto got = in.gcount();
        if (got > 0) m_->Update(reinterpret_cast<const uint8_t*>(block), size_t(got));
    }
    if (in.bad()) vb::Raise(vb::err::DeviceIO, "Device I/O error: " + FileName);
    m_->Final();
    return m_->Hex(false);
}

std::string TconMd5::DigestStrToHexStr(std::string_view SourceString) {
    const std::string bytes = vb::ToCp1252(SourceString);
    m_->Init();
    m_->Update(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    m_->Final();
    return m_->Hex(false);
}

std::string TconMd5::Encripta(std::string_view SourceString) { return DigestStrToHexStr(SourceString); }

std::string TconMd5::GetValues() const { return m_->Hex(false); }
void TconMd5::MD5Init() { m_->Init(); }
void TconMd5::MD5Final() { m_->Final(); }

void TconMd5::MD5Update(int32_t InputLen, const std::vector<uint8_t>& InputBuffer) {
    if (InputLen < 0 || size_t(InputLen) > InputBuffer.size()) vb::Raise(vb::err::SubscriptOutOfRange);
    m_->Update(InputBuffer.data(), size_t(InputLen));
}

int32_t TconMd5::LongLeftRotate(int32_t& value, int32_t& bits) {
    bits = int32_t(uint32_t(bits) & 31u);
    value = int32_t(digest_int::RotateLeft(uint32_t(value), uint32_t(bits)));
    return value;
}
