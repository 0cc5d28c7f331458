#include "core/text/textos.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

// Splits UTF-8 text into its characters.
template <class F>
void Por_Caracter(std::string_view s, F&& f) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = s.size() - i;
        f(s.substr(i, n));
        i += n;
    }
}

bool Es_Letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Es_Digito(char c) { return c >= '0' && c <= '9'; }

// Replaces whole characters by the table's pairs in one pass.
std::string Sustituye(std::string_view s, const std::pair<std::string_view, std::string_view>* tabla, size_t n) {
    std::string r;
    r.reserve(s.size());
    Por_Caracter(s, [&](std::string_view ch) {
        for (size_t i = 0; i < n; ++i) {
            if (tabla[i].first == ch) {
                r += tabla[i].second;
                return;
            }
        }
        r += ch;
    });
    return r;
}

}  // namespace

namespace Rutinas {

std::string Alinea_Izquierda(const vb::Variant& value, int32_t width) {
    return vb::PadRight(Como_Texto(value), std::max<int32_t>(width, 0));
}

std::string Alinea_Derecha(const vb::Variant& value, int32_t width) {
    std::string t = vb::Trim(Como_Texto(value));
    if (width <= 0) return {};
    if (vb::Len(t) >= width) return vb::Right(t, width);
    return vb::PadLeft(t, width);
}

std::string Corta_Texto(const vb::Variant& value, int32_t width) {
    return vb::Trim(vb::Left(Como_Texto(value), std::max<int32_t>(width, 0)));
}

std::string Centra_Texto(const vb::Variant& value, int32_t width) {
    std::string t = Como_Texto(value);
    double n = static_cast<double>(width) - static_cast<double>(vb::Len(t));
    if (n < 0) vb::Raise(vb::err::InvalidCall);
    if (n > 1) n = std::nearbyint(n / 2);  // halves to even, as the language rounds
    return vb::Left(vb::Space(static_cast<int64_t>(n)) + t + vb::Space(std::max<int32_t>(width, 0)),
                    std::max<int32_t>(width, 0));
}

std::string Rellena_Ceros(std::string_view text, int32_t width) {
    int64_t falta = width - vb::Len(text);
    if (falta <= 0) return std::string(text);
    return std::string(static_cast<size_t>(falta), '0') + std::string(text);
}

std::string Mayusculas(std::string_view text) { return vb::UCase(text); }

std::string Primera_Letra_Mayuscula(std::string_view text) {
    std::string bajo = vb::LCase(vb::Trim(text));
    std::string r;
    r.reserve(bajo.size());
    bool inicio = true;
    Por_Caracter(bajo, [&](std::string_view ch) {
        if (ch == " ") {
            r += ch;
            inicio = true;
            return;
        }
        r += inicio ? vb::UCase(ch) : std::string(ch);
        inicio = false;
    });
    return r;
}

std::string Quita_DobleEspacio(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !r.empty() && r.back() == ' ') continue;
        r += c;
    }
    return r;
}

std::string Primera_Palabra(std::string_view text, int16_t always) {
    int64_t p = vb::InStr(text, " ");
    if (always != 0) return p > 0 ? vb::Left(text, p - 1) : std::string();
    if (p > 0) {
        std::string antes = vb::Left(text, p - 1);
        if (vb::Len(antes) > 2) return antes;
    }
    return std::string(text);
}

std::string Limpia_Caracteres(std::string& text) {
    Quita_Acentos(text);
    static constexpr std::string_view simbolos = ".%()*+-,/\\:;<>=!_&~{}^?$#|@\"[]";
    std::string r;
    r.reserve(text.size());
    Por_Caracter(text, [&](std::string_view ch) {
        char c = ch[0];
        bool vale = ch.size() == 1 && (Es_Letra(c) || Es_Digito(c) || simbolos.find(c) != std::string_view::npos);
        r += vale ? std::string(ch) : std::string(" ");
    });
    text = r;
    return text;
}

std::string Convierte_OemAnsi(std::string& text) {
    static const std::pair<std::string_view, std::string_view> tabla[] = {
        {"\u00A0", "á"}, {"\u201A", "é"}, {"\u00A1", "í"}, {"\u00A2", "ó"},
        {"\u00A3", "ú"}, {"\u00A4", "ñ"}, {"\u00A5", "Ñ"},
    };
    text = Sustituye(text, tabla, std::size(tabla));
    return text;
}

std::string Quita_Acentos(std::string& text) {
    static const std::pair<std::string_view, std::string_view> tabla[] = {
        {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"Á", "A"}, {"É", "E"}, {"Í", "I"},
        {"Ó", "O"}, {"Ú", "U"}, {"ä", "a"}, {"ë", "e"}, {"ï", "i"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "A"},
        {"Ë", "E"}, {"Ï", "I"}, {"Ö", "O"}, {"Ü", "U"}, {"ñ", "n"}, {"Ñ", "N"},
    };
    text = Sustituye(text, tabla, std::size(tabla));
    return text;
}

std::string Formato_Guion(std::string_view text) { return vb::Left(text, 3) + "-" + vb::Mid(text, 4); }

std::string Quita_Guion(std::string_view text) {
    std::string r;
    for (char c : text)
        if (c != '-') r += c;
    return r;
}

std::string Quita_Comas(std::string& text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

std::string Solo_Digitos(std::string_view text) {
    std::string r;
    for (char c : text)
        if (Es_Digito(c) || c == '.' || c == '\b') r += c;
    return r;
}

bool Es_Numero(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return Es_Digito(c) || c == '.'; });
}

bool Contiene_Letras(std::string_view text) { return std::any_of(text.begin(), text.end(), Es_Letra); }

}  // namespace Rutinas

namespace LVelm {

std::string Subcadena(std::string_view text, int32_t start, int32_t length, bool trim) {
    std::string r = vb::Mid(text, start, length > 0 ? length : -1);
    return trim ? vb::Trim(r) : r;
}

std::string Antes_De(std::string_view text, std::string_view separator) {
    int64_t p = vb::InStr(text, separator);
    if (p <= 1) return std::string(text);
    return vb::Left(text, p - 1);
}

}  // namespace LVelm
