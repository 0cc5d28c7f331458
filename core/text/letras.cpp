#include "core/text/letras.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/text/fechas.h"
#include "core/text/fechas_internas.h"
#include "core/text/numeros.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

const char* const Unidades[] = {"", "uno ", "dos ", "tres ", "cuatro ", "cinco ", "seis ", "siete ", "ocho ", "nueve "};
const char* const Centenas[] = {"",           "",            "doscientos ", "trescientos ", "cuatrocientos ",
                                "quinientos ", "seiscientos ", "setecientos ", "ochocientos ", "novecientos "};
const char* const Diez_Quince[] = {"diez ", "once ", "doce ", "trece ", "catorce ", "quince "};
const char* const Decenas[] = {"", "", "", "treinta ", "cuarenta ", "cincuenta ", "sesenta ", "setenta ", "ochenta ", "noventa "};
const char* const Decenas_Y[] = {"",           "",           "",           "treinta y ", "cuarenta y ",
                                 "cincuenta y ", "sesenta y ", "setenta y ", "ochenta y ", "noventa y "};

// The integer digits of D read as a number, from place `alto` down to `bajo`.
int Grupo(const std::string& D, int n, int alto, int bajo) {
    int v = 0;
    for (int p = alto; p >= bajo; --p) {
        v *= 10;
        if (p <= n) v += D[n - p] - '0';
    }
    return v;
}

std::string Palabras(const std::string& D) {
    const int n = static_cast<int>(D.size());
    auto digito = [&](int place) { return place >= 1 && place <= n ? D[n - place] - '0' : 0; };
    std::string w;
    bool omite_unidad = false;
    for (int place = n; place >= 1; --place) {
        int d = digito(place);
        switch (place % 3) {
            case 0:  // hundreds
                if (d == 1)
                    w += (digito(place - 1) == 0 && digito(place - 2) == 0) ? "cien " : "ciento ";
                else
                    w += Centenas[d];
                break;
            case 2: {  // tens
                int u = digito(place - 1);
                if (d == 1) {
                    if (u <= 5) {
                        w += Diez_Quince[u];
                        omite_unidad = true;
                    } else {
                        w += "dieci";
                        omite_unidad = false;
                    }
                } else if (d == 2) {
                    w += u == 0 ? "veinte " : "veinti";
                    omite_unidad = u == 0;
                } else if (d >= 3) {
                    w += u == 0 ? Decenas[d] : Decenas_Y[d];
                    omite_unidad = u == 0;
                } else {
                    omite_unidad = false;
                }
                break;
            }
            default:  // units
                if (!omite_unidad) w += (d == 1 && place != 1) ? "un " : Unidades[d];
                break;
        }
        // Group words.
        if (n >= 4 && n <= 6) {
            if (place == 4) w += "mil ";
        } else if (n >= 7 && n <= 9) {
            if (place == 7) w += (n == 7 && D[0] == '1') ? "millón " : "millones ";
            if (place == 4 && Grupo(D, n, 6, 4) != 0) w += "mil ";
        } else if (n >= 10 && n <= 12) {
            if (place == 10) w += "mil ";
            if (place == 7) w += Grupo(D, n, 9, 7) == 1 ? "millón " : "millones ";
            if (place == 4 && Grupo(D, n, 6, 4) != 0) w += "mil ";
        } else if (n >= 13) {
            if (place == 13) w += (n == 13 && D[0] == '1') ? "billón " : "billones ";
            if (place == 10 && Grupo(D, n, 12, 10) != 0) w += "mil ";
            if (place == 7) {
                int millones = Grupo(D, n, 9, 7);
                if (millones == 1)
                    w += "millón ";
                else if (millones > 1 || Grupo(D, n, 12, 10) != 0)
                    w += "millones ";
            }
            if (place == 4 && Grupo(D, n, 6, 4) != 0) w += "mil ";
        }
    }
    return w;
}

const char* const Units_En[] = {"", "ONE ", "TWO ", "THREE ", "FOUR ", "FIVE ", "SIX ", "SEVEN ", "EIGHT ", "NINE "};
const char* const Teens_En[] = {"TEN ",     "ELEVEN ",  "TWELVE ",    "THIRTEEN ", "FOURTEEN ",
                                "FIFTEEN ", "SIXTEEN ", "SEVENTEEN ", "EIGHTEEN ", "NINETEEN "};
const char* const Tens_En[] = {"", "", "TWENTY ", "THIRTY ", "FORTY ", "FIFTY ", "SIXTY ", "SEVENTY ", "EIGHTY ", "NINETY "};

std::string Grupo_En(int g) {
    std::string w;
    int h = g / 100, t = g / 10 % 10, u = g % 10;
    if (h > 0) w += std::string(Units_En[h]) + "HUNDRED ";
    if (t == 1) return w + Teens_En[u];
    w += Tens_En[t];
    w += Units_En[u];
    return w;
}

// The amount with exactly two decimals, halves away from zero.
std::string Dos_Decimales(double amount) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", Rutinas::Redondea(amount));
    return buf;
}

}  // namespace

namespace Rutinas {

std::string Monto_Letras(double amount, int16_t no_cents, int16_t with_currency, std::string_view currency) {
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e16) return "Error en el dato introducido";
    std::string escrito = Dos_Decimales(amount);
    double leido = std::strtod(escrito.c_str(), nullptr);
    if (leido < -999999999999999.0 || leido > 999999999999999.0) return "Error en el dato introducido";
    if (leido == 0) return "0";
    bool negativo = escrito[0] == '-';
    std::string cifras = negativo ? escrito.substr(1) : escrito;
    size_t punto = cifras.find('.');
    std::string D = cifras.substr(0, punto);
    std::string C = cifras.substr(punto + 1, 2);
    std::string centavos = no_cents == -1 ? std::string() : C + "/100";
    std::string W = Palabras(D);
    std::string moneda = vb::Trim(currency).empty() ? std::string("pesos") : std::string(currency);
    std::string r;
    if (no_cents == -1)
        r = (negativo ? "Menos " : "") + W;
    else if (!negativo)
        r = with_currency != 0 ? W + moneda + " con " + centavos : W + " con " + centavos;
    else
        r = with_currency != 0 ? "Menos " + W + moneda + " con " + centavos : "Menos " + W + "con " + centavos;
    return vb::UCase(r);
}

std::string Monto_LetrasIngles(double amount) {
    if (!(amount <= 9999999999.0) || amount < -9999999999.0) return {};
    // Negative amounts are written as their size with MINUS in front, so that a
    // document never shows a debit as a positive sum.
    std::string signo = amount < 0 ? "MINUS " : "";
    double entero = std::floor(std::fabs(amount));
    long long n = static_cast<long long>(entero);
    std::string w;
    const long long escalas[] = {1000000000LL, 1000000LL, 1000LL, 1LL};
    const char* const nombres[] = {"BILLION ", "MILLION ", "THOUSAND ", ""};
    for (int i = 0; i < 4; ++i) {
        int g = static_cast<int>(n / escalas[i] % 1000);
        if (i == 0) g = static_cast<int>(n / escalas[i]);
        if (g != 0) w += Grupo_En(g) + nombres[i];
    }
    if (n == 0) w = "ZERO ";
    w += w == "ONE " ? "DOLLAR AND " : "DOLLARS AND ";
    std::string escrito = Dos_Decimales(amount);
    std::string cents = escrito.substr(escrito.size() - 2);
    w += cents + " CENT";
    if (std::atoi(cents.c_str()) > 1) w += "S";
    return vb::Left(signo + w, 100);
}

vb::Variant Monto_Letras_Idioma(std::string_view language, double amount) {
    std::string l = vb::Trim(language);
    if (l == "ES" || l.empty()) return vb::Variant(Monto_Letras(amount, 0, 0, ""));
    if (l == "EN") return vb::Variant(Monto_LetrasIngles(amount));
    return vb::Variant();
}

std::string Monto_LetrasSinCentavos(double amount) {
    std::string s = Monto_Letras(amount, 0, 0, "");
    return vb::Left(s, vb::InStr(s, "CON") - 2);
}

std::string Fecha_Letras(std::string_view date, int16_t style) {
    fechas::Dma f;
    if (!fechas::Lee(date, f) || style < 0 || style > 3) return {};
    auto en_letras = [](int n) {
        std::string s = Monto_Letras(n, 0, 0, "");
        return vb::Trim(vb::Left(s, vb::Len(s) - 11));
    };
    char dd[8], yyyy[8];
    std::snprintf(dd, sizeof dd, "%02d", f.dia);
    std::snprintf(yyyy, sizeof yyyy, "%04d", f.ano);
    std::string mes = Nombre_Mes(f.mes);
    std::string dia = std::to_string(f.dia);
    switch (style) {
        case 0:
        case 3:
            return vb::UCase(en_letras(f.dia) + " (" + dd + (style == 0 ? ") DIAS DEL MES DE " : ") DE ") + mes +
                             " DEL AÑO " + en_letras(f.ano) + " (" + yyyy + ")");
        case 1:
            return vb::UCase((f.dia == 1 ? std::string("1ero.") : dia) + " DE " + mes + " DEL " + yyyy);
        default:
            return (f.dia == 1 ? std::string("UNO") : Monto_Letras(f.dia, -1, 0, "")) + "(" + dia +
                   ") DE CADA MES, A PARTIR DEL MES DE " + vb::UCase(mes) + " DEL AÑO " +
                   Monto_Letras(f.ano, -1, 0, "") + " (" + yyyy + ")";
    }
}

}  // namespace Rutinas
