#include "vb/strings.h"

#include <algorithm>

#include "text_internal.h"
#include "vb/error.h"

namespace vb {

namespace detail {

char32_t NextChar(std::string_view s, size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : 0;
    if (b0 >= 0xF5) extra = 0;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b0;
    }
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return b0;
    }
    i += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t UpperChar(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0x161 || c == 0x153 || c == 0x17E) return c - 1;
    return c;
}

char32_t LowerChar(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c == 0x160 || c == 0x152 || c == 0x17D) return c + 1;
    return c;
}

namespace {
// Windows-1252 codes 0x80..0x9F; 0 where the code page leaves a hole (the
// hole passes through as the control character of the same number).
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t FromCode(unsigned char b) {
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80]) return kHigh[b - 0x80];
    return b;
}
}  // namespace

int ToCp1252Code(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] == c) return 0x80 + k;
        if (kHigh[k] == 0 && c == static_cast<char32_t>(0x80 + k)) return 0x80 + k;
    }
    return -1;
}

}  // namespace detail

using namespace detail;

namespace {

std::u32string Decode(std::string_view s) {
    std::u32string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) r += NextChar(s, i);
    return r;
}

std::string Encode(std::u32string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char32_t c : s) AppendUtf8(r, c);
    return r;
}

// Byte offset of character number n (0-based), or s.size() when past the end.
size_t ByteOffset(std::string_view s, int64_t n) {
    size_t i = 0;
    while (n > 0 && i < s.size()) {
        NextChar(s, i);
        --n;
    }
    return i;
}

std::u32string Folded(std::string_view s) {
    std::u32string r = Decode(s);
    for (auto& c : r) c = LowerChar(c);
    return r;
}

}  // namespace

int64_t Len(std::string_view s) {
    int64_t n = 0;
    for (size_t i = 0; i < s.size();) {
        NextChar(s, i);
        ++n;
    }
    return n;
}

std::string Left(std::string_view s, int64_t n) {
    if (n < 0) Raise(err::InvalidCall);
    return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, int64_t n) {
    if (n < 0) Raise(err::InvalidCall);
    int64_t len = Len(s);
    if (n >= len) return std::string(s);
    return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, int64_t start, int64_t length) {
    if (start < 1 || length < -1) Raise(err::InvalidCall);
    size_t from = ByteOffset(s, start - 1);
    std::string_view rest = s.substr(from);
    if (length < 0) return std::string(rest);
    return std::string(rest.substr(0, ByteOffset(rest, length)));
}

void MidAssign(std::string& s, int64_t start, int64_t length, std::string_view replacement) {
    int64_t len = Len(s);
    if (start < 1 || start > len || length < -1) Raise(err::InvalidCall);
    int64_t n = Len(replacement);
    if (length >= 0) n = std::min(n, length);
    n = std::min(n, len - start + 1);
    size_t from = ByteOffset(s, start - 1);
    size_t to = from + ByteOffset(std::string_view(s).substr(from), n);
    std::string piece(replacement.substr(0, ByteOffset(replacement, n)));
    s.replace(from, to - from, piece);
}

void MidAssign(std::string& s, int64_t start, std::string_view replacement) {
    MidAssign(s, start, -1, replacement);
}

int64_t InStr(std::string_view s, std::string_view find, CompareMethod cmp) {
    return InStr(1, s, find, cmp);
}

int64_t InStr(int64_t start, std::string_view s, std::string_view find, CompareMethod cmp) {
    if (start < 1) Raise(err::InvalidCall);
    if (s.empty()) return 0;
    if (find.empty()) return start <= Len(s) ? start : 0;
    if (cmp == CompareMethod::Binary) {
        size_t from = ByteOffset(s, start - 1);
        size_t at = s.find(find, from);
        if (at == std::string_view::npos) return 0;
        return Len(s.substr(0, at)) + 1;
    }
    std::u32string hs = Folded(s), nd = Folded(find);
    if (static_cast<size_t>(start - 1) >= hs.size()) return 0;
    size_t at = hs.find(nd, static_cast<size_t>(start - 1));
    return at == std::u32string::npos ? 0 : static_cast<int64_t>(at) + 1;
}

int64_t InStrRev(std::string_view s, std::string_view find, int64_t start, CompareMethod cmp) {
    if (start == 0 || start < -1) Raise(err::InvalidCall);
    std::u32string hs = cmp == CompareMethod::Text ? Folded(s) : Decode(s);
    std::u32string nd = cmp == CompareMethod::Text ? Folded(find) : Decode(find);
    auto len = static_cast<int64_t>(hs.size());
    if (start == -1) start = len;
    if (start > len) return 0;
    if (nd.empty()) return start;
    if (static_cast<int64_t>(nd.size()) > start) return 0;
    size_t at = hs.rfind(nd, static_cast<size_t>(start) - nd.size());
    return at == std::u32string::npos ? 0 : static_cast<int64_t>(at) + 1;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with, int64_t start,
                    int64_t count, CompareMethod cmp) {
    if (start < 1 || count < -1) Raise(err::InvalidCall);
    // The result starts at `start`, as the original's did.
    std::string_view rest = s.substr(ByteOffset(s, start - 1));
    if (find.empty() || count == 0) return std::string(rest);
    std::string out;
    if (cmp == CompareMethod::Binary) {
        size_t pos = 0;
        while (count != 0) {
            size_t at = rest.find(find, pos);
            if (at == std::string_view::npos) break;
            out.append(rest.substr(pos, at - pos));
            out.append(with);
            pos = at + find.size();
            if (count > 0) --count;
        }
        out.append(rest.substr(pos));
        return out;
    }
    std::u32string hs = Decode(rest), fhs = Folded(rest), nd = Folded(find);
    size_t pos = 0;
    while (count != 0) {
        size_t at = fhs.find(nd, pos);
        if (at == std::u32string::npos) break;
        out += Encode(std::u32string_view(hs).substr(pos, at - pos));
        out.append(with);
        pos = at + nd.size();
        if (count > 0) --count;
    }
    out += Encode(std::u32string_view(hs).substr(pos));
    return out;
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string LTrim(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string UCase(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) AppendUtf8(r, UpperChar(NextChar(s, i)));
    return r;
}

std::string LCase(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) AppendUtf8(r, LowerChar(NextChar(s, i)));
    return r;
}

std::string Space(int64_t n) {
    if (n < 0) Raise(err::InvalidCall);
    return std::string(static_cast<size_t>(n), ' ');
}

std::string String(int64_t n, std::string_view character) {
    if (n < 0 || character.empty()) Raise(err::InvalidCall);
    std::string_view one = character.substr(0, ByteOffset(character, 1));
    std::string r;
    r.reserve(one.size() * static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) r.append(one);
    return r;
}

std::string StrReverse(std::string_view s) {
    std::u32string r = Decode(s);
    std::reverse(r.begin(), r.end());
    return Encode(r);
}

int StrComp(std::string_view a, std::string_view b, CompareMethod cmp) {
    int c;
    if (cmp == CompareMethod::Binary) {
        c = a.compare(b);
    } else {
        c = Folded(a).compare(Folded(b));
    }
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter, int64_t limit) {
    if (limit < -1) Raise(err::InvalidCall);
    std::vector<std::string> parts;
    if (s.empty() || limit == 0) return parts;
    if (delimiter.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t pos = 0;
    while (limit == -1 || static_cast<int64_t>(parts.size()) < limit - 1) {
        size_t at = s.find(delimiter, pos);
        if (at == std::string_view::npos) break;
        parts.emplace_back(s.substr(pos, at - pos));
        pos = at + delimiter.size();
    }
    parts.emplace_back(s.substr(pos));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string r;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) r.append(delimiter);
        r.append(parts[k]);
    }
    return r;
}

std::string Chr(int code) {
    if (code < 0 || code > 255) Raise(err::InvalidCall);
    std::string r;
    AppendUtf8(r, FromCode(static_cast<unsigned char>(code)));
    return r;
}

int Asc(std::string_view s) {
    if (s.empty()) Raise(err::InvalidCall);
    size_t i = 0;
    int code = ToCp1252Code(NextChar(s, i));
    return code < 0 ? '?' : code;
}

std::string ChrW(int32_t codepoint) {
    if (codepoint < 0 && codepoint >= -32768) codepoint += 65536;
    if (codepoint < 0 || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF))
        Raise(err::InvalidCall);
    std::string r;
    AppendUtf8(r, static_cast<char32_t>(codepoint));
    return r;
}

int32_t AscW(std::string_view s) {
    if (s.empty()) Raise(err::InvalidCall);
    size_t i = 0;
    return static_cast<int32_t>(NextChar(s, i));
}

std::string PadRight(std::string_view s, int64_t n) {
    if (n < 0) Raise(err::InvalidCall);
    int64_t len = Len(s);
    if (len >= n) return std::string(s.substr(0, ByteOffset(s, n)));
    return std::string(s) + std::string(static_cast<size_t>(n - len), ' ');
}

// Right-aligned in n characters; a longer text keeps its first n characters.
std::string PadLeft(std::string_view s, int64_t n) {
    if (n < 0) Raise(err::InvalidCall);
    int64_t len = Len(s);
    if (len >= n) return std::string(s.substr(0, ByteOffset(s, n)));
    return std::string(static_cast<size_t>(n - len), ' ') + std::string(s);
}

std::string ToCp1252(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t before = i;
        char32_t c = NextChar(utf8, i);
        // A stray byte that is not UTF-8 is taken as already being Windows-1252.
        if (i == before + 1 && c >= 0x80) {
            r += static_cast<char>(c);
            continue;
        }
        int code = ToCp1252Code(c);
        r += static_cast<char>(code < 0 ? '?' : code);
    }
    return r;
}

std::string FromCp1252(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) AppendUtf8(r, FromCode(b));
    return r;
}

std::string FoldCase(std::string_view s) {
    std::string r = LCase(s);
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

}  // namespace vb
