#include "core/text/numeros.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/errors/mensajes.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

// The workstation writes numbers with at most 15 significant digits; reading
// that text back is what removes the binary noise of a product.
std::string Quince_Digitos(double x) {
    if (x == 0) return std::signbit(x) ? "-0" : "0";
    return vb::CStr(vb::Variant(x));  // the runtime's own "%.15G", without printf
}

double Por_Texto(double x) { return std::strtod(Quince_Digitos(x).c_str(), nullptr); }

bool Es_Digito(char c) { return c >= '0' && c <= '9'; }

// The display format the system requires of the workstation: "," groups
// thousands, "." marks decimals. Anything else is not a number.
bool Lee_Formato_Pantalla(std::string_view t, double& out) {
    size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    while (n > i && t[n - 1] == ' ') --n;
    std::string plano;
    if (i < n && (t[i] == '-' || t[i] == '+')) {
        if (t[i] == '-') plano += '-';
        ++i;
    }
    bool digitos = false;
    for (; i < n && (Es_Digito(t[i]) || t[i] == ','); ++i) {
        if (t[i] == ',') {
            if (!digitos) return false;
            continue;
        }
        plano += t[i];
        digitos = true;
    }
    if (i < n && t[i] == '.') {
        plano += '.';
        for (++i; i < n && Es_Digito(t[i]); ++i) {
            plano += t[i];
            digitos = true;
        }
    }
    if (!digitos) return false;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        plano += 'E';
        ++i;
        if (i < n && (t[i] == '-' || t[i] == '+')) plano += t[i++];
        bool exp = false;
        for (; i < n && Es_Digito(t[i]); ++i) {
            plano += t[i];
            exp = true;
        }
        if (!exp) return false;
    }
    if (i != n) return false;
    out = std::strtod(plano.c_str(), nullptr);
    return std::isfinite(out);
}

}  // namespace

namespace Rutinas {

double Redondea(double x) {
    const double y = std::fabs(x) * 100.0 + 0.5;
    // Reading y back through 15 significant digits moves it by at most one
    // unit of its 15th digit, never below its whole part: only a y that
    // close under the next whole number can floor any differently. Every
    // amount is rounded after each step, so the text is written only there.
    double f = std::floor(y);
    if (!(y < 1e13 && f + 1.0 - y > y * 1e-13)) f = std::floor(Por_Texto(y));
    double r = f / 100.0;
    if (x < 0 && r != 0) return -r;
    return r;  // never −0
}

double Redondea_Multiplo(double amount, double unit) {
    if (unit == 0) return amount;
    double r = std::floor(amount / unit) * unit;
    if (amount > r) r += unit;
    return r;
}

std::string Redondea_Texto(double x, int16_t decimals) {
    if (x == 0) return {};
    int d = decimals < 0 ? 0 : decimals;
    double n = std::floor(x * std::pow(10.0, d) + 0.5);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(n));
    std::string digits = buf;
    std::string sign = x < 0 ? "-" : "";
    if (d == 0) return sign + digits;
    if (static_cast<int>(digits.size()) < d) digits.insert(0, d - digits.size(), '0');
    return sign + digits.substr(0, digits.size() - d) + "." + digits.substr(digits.size() - d);
}

vb::Variant Redondea_Cinco(double amount) { return vb::Variant(amount); }

double Valor_Decimal(std::string_view text, bool raw) {
    if (vb::Trim(text).empty()) return 0;
    double v = 0;
    if (!Lee_Formato_Pantalla(text, v)) return 0;
    return raw ? v : Redondea(v);
}

double Valor_Positivo(double x) { return x < 0 ? 0 : x; }

namespace {
// Comparison with 0 as the language makes it: numbers, Null and Empty only;
// a text must read as a number or it is a type mismatch.
bool Es_Cero(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return true;
    if (v.Type() == vb::VarType::String) {
        if (!vb::IsNumeric(v)) vb::Raise(vb::err::TypeMismatch);
        return vb::CDbl(v) == 0;
    }
    if (v.Type() == vb::VarType::Date) return v.ToDate().serial == 0;
    if (v.Type() == vb::VarType::ByteArray) vb::Raise(vb::err::TypeMismatch);
    return v.ToDouble() == 0;
}
}  // namespace

bool Valor_Logico(const vb::Variant& value) { return !Es_Cero(value); }

std::string Blanco_Si_Cero(const vb::Variant& value) {
    if (Es_Cero(value)) return {};
    return Como_Texto(value);
}

vb::Variant Mismo_Signo(double a, double b) {
    if ((a < 0 && b < 0) || (a >= 0 && b >= 0)) return vb::Variant(true);
    return vb::Variant();
}

std::string Parte_Decimal(double x) {
    double milesimas = std::floor(Por_Texto(std::fabs(x) * 1000.0 + 0.5));
    long long resto = static_cast<long long>(std::fmod(milesimas, 1000.0));
    if (resto == 0) return {};
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03lld", resto);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

double Desviacion_Estandar(const std::vector<double>& values, int16_t n) {
    if (n <= 1 || static_cast<size_t>(n) > values.size()) return 0;
    double suma = 0;
    for (int i = 0; i < n; ++i) suma += values[i];
    double media = suma / n;
    double cuadrados = 0;
    for (int i = 0; i < n; ++i) cuadrados += (values[i] - media) * (values[i] - media);
    double r = std::sqrt(cuadrados / (n - 1));
    return std::isfinite(r) ? r : 0;
}

double Excede_Decimales(std::string& text) {
    text = vb::Trim(text);
    int64_t p = vb::InStr(text, ".");
    if (p > 0 && vb::Len(text) - p > 2) return 1;
    return 0;
}

bool Valida_Decimales(double amount, int16_t& maximum) {
    if (maximum == 0) maximum = 2;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7f", amount - std::floor(amount));
    std::string s = buf;
    size_t punto = s.find('.');
    int decimales = 0;
    if (punto != std::string::npos) {
        while (s.size() > punto + 1 && s.back() == '0') s.pop_back();
        decimales = static_cast<int>(s.size() - punto - 1);
    }
    if (decimales > maximum) {
        std::string texto = "No se permiten mas de " + std::to_string(maximum) + " decimales";
        Muestra_Mensaje(std::string_view(texto));
        return false;
    }
    return true;
}

void Separa_Guiones(std::string_view text, int32_t& first, int32_t& second, int32_t& last) {
    first = second = last = -1;
    auto parte = [](std::string_view s) -> int32_t {
        double v = Lectura_Numero(s);
        if (v >= 999999999999.99) return 0;
        return vb::CLng(vb::Variant(v));
    };
    std::vector<std::string> partes = vb::Split(text, "-");
    if (partes.size() >= 2) first = parte(partes[0]);
    if (partes.size() >= 3) second = parte(partes[1]);
    if (!partes.empty() && !partes.back().empty()) last = parte(partes.back());
}

std::string Como_Texto(const vb::Variant& value) {
    switch (value.Type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null:
            return {};
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Double:
        case vb::VarType::Currency:
        case vb::VarType::Byte:
            return Quince_Digitos(value.ToDouble());
        case vb::VarType::String:
            return value.StringRef();
        default:
            return vb::CStr(value);
    }
}

double Lectura_Numero(std::string_view text) { return vb::Val(text); }

}  // namespace Rutinas

namespace LVelm {

double Valor_Numerico(const vb::Variant& value) {
    if (value.IsNull() || value.IsEmpty()) return 0;
    switch (value.Type()) {
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Double:
        case vb::VarType::Currency:
        case vb::VarType::Byte: {
            // A whole number of up to 15 digits reads back from its text as it
            // is: the text is only made for the others (read on every column).
            const double x = value.ToDouble();
            if (x == std::trunc(x) && std::fabs(x) < 1e15 && !(x == 0 && std::signbit(x))) return x;
            break;
        }
        default:
            break;
    }
    return Rutinas::Lectura_Numero(Rutinas::Como_Texto(value));
}

std::string Valor_Texto(const vb::Variant& value, bool trim) {
    std::string s = Rutinas::Como_Texto(value);
    return trim ? vb::Trim(s) : s;
}

int16_t Valor_Minimo(int16_t a, int16_t b) { return a >= b ? a : b; }

double Valor_Subcadena(std::string_view text, int32_t start, int32_t length) {
    return Rutinas::Valor_Decimal(vb::Mid(text, start, length < 0 ? -1 : length), true);
}

}  // namespace LVelm
