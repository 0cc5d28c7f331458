#include "core/text/fechas_internas.h"

#include <cmath>
#include <cstdio>

#include "vb/date.h"
#include "vb/error.h"

namespace fechas {

bool Bisiesto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int Dias_Del_Mes(int m, int a) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && Bisiesto(a) ? 29 : dias[m - 1];
}

bool Valida(const Dma& f) {
    return f.ano >= 100 && f.ano <= 9999 && f.mes >= 1 && f.mes <= 12 && f.dia >= 1 &&
           f.dia <= Dias_Del_Mes(f.mes, f.ano);
}

bool Lee(std::string_view t, Dma& f) {
    size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    while (n > i && t[n - 1] == ' ') --n;
    int partes[3] = {0, 0, 0};
    size_t largos[3] = {0, 0, 0};
    int k = 0;
    for (; i < n; ++i) {
        char c = t[i];
        if (c == '/') {
            if (++k > 2) return false;
        } else if (c >= '0' && c <= '9') {
            partes[k] = partes[k] * 10 + (c - '0');
            if (++largos[k] > 4) return false;
        } else {
            return false;
        }
    }
    if (k != 2 || largos[0] < 1 || largos[0] > 2 || largos[1] < 1 || largos[1] > 2 || largos[2] != 4)
        return false;
    Dma r{partes[0], partes[1], partes[2]};
    if (!Valida(r)) return false;
    f = r;
    return true;
}

Dma Lee_O_Error(std::string_view texto) {
    Dma f;
    if (!Lee(texto, f)) vb::Raise(vb::err::TypeMismatch);
    return f;
}

std::string Escribe(const Dma& f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", f.dia, f.mes, f.ano);
    return buf;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
static int64_t Dias_Civiles(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

static const int64_t Base_1899 = Dias_Civiles(1899, 12, 30);

int64_t Serial(const Dma& f) { return Dias_Civiles(f.ano, f.mes, f.dia) - Base_1899; }

Dma De_Serial(int64_t serial) {
    int64_t z = serial + Base_1899 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    Dma r;
    r.dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    r.mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    r.ano = static_cast<int>(yoe + era * 400 + (r.mes <= 2));
    return r;
}

Dma Suma_Dias(const Dma& f, int64_t dias) { return De_Serial(Serial(f) + dias); }

int Dia_Semana(const Dma& f) {
    // 30/12/1899 was a Saturday (6).
    int64_t w = (Serial(f) + 5) % 7;
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

Dma Compone(int dia, int mes, int ano) {
    if (mes < 1 || mes > 12 || dia < 1 || ano < 100 || ano > 9999) vb::Raise(vb::err::InvalidCall);
    int ultimo = Dias_Del_Mes(mes, ano);
    return Dma{dia > ultimo ? ultimo : dia, mes, ano};
}

Dma Hoy() {
    vb::Date d = vb::Today();
    return De_Serial(static_cast<int64_t>(std::floor(d.serial)));
}

}  // namespace fechas
