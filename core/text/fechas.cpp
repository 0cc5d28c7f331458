#include "core/text/fechas.h"

#include <cmath>
#include <cstdio>

#include "core/errors/maneja_error.h"
#include "core/text/fechas_internas.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/strings.h"

using fechas::Dma;

namespace {

const char* const Meses[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const char* const Dias[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};

std::string Dos(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

Dma Mas_Meses(const Dma& f, int32_t m) {
    if (m < 0) vb::Raise(vb::err::InvalidCall);
    int dia = f.dia, mes = f.mes, ano = f.ano;
    if (m / 12 > 0) {
        ano += m / 12;
        m %= 12;
    }
    if (mes + m < 13) {
        mes += m;
    } else {
        mes = mes + m - 12;
        ano += 1;
    }
    return fechas::Compone(dia, mes, ano);
}

Dma Menos_Meses(const Dma& f, int32_t m) {
    if (m < 0) vb::Raise(vb::err::InvalidCall);
    int dia = f.dia, mes = f.mes, ano = f.ano;
    if (m / 12 > 0) {
        ano -= m / 12;
        m %= 12;
    }
    if (mes - m > 0) {
        mes -= m;
    } else {
        mes = mes + 12 - m;
        ano -= 1;
    }
    return fechas::Compone(dia, mes, ano);
}

// Exactly DD/MM/YYYY, as the month count requires.
Dma Lee_Estricto(std::string_view t) {
    Dma f = fechas::Lee_O_Error(t);
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') vb::Raise(vb::err::TypeMismatch);
    return f;
}

}  // namespace

namespace Rutinas {

bool ISDATE2(std::string_view text) {
    Dma f;
    return fechas::Lee(text, f) && fechas::Serial(f) >= fechas::Serial(Dma{1, 1, 1753});
}

std::string Nombre_Mes(int32_t month) {
    if (month == 0) return {};
    if (month < 1 || month > 12) vb::Raise(vb::err::SubscriptOutOfRange);
    return Meses[month - 1];
}

std::string Nombre_Dia(std::string_view date, int16_t* weekday) {
    int d = fechas::Dia_Semana(fechas::Lee_O_Error(date));
    if (weekday) *weekday = static_cast<int16_t>(d);
    return Dias[d - 1];
}

std::string Ultimo_Dia_Mes(std::string_view month_text) {
    Dma f;
    if (!fechas::Lee("01/" + std::string(vb::Trim(month_text)), f)) vb::Raise(vb::err::InvalidCall);
    return Dos(fechas::Dias_Del_Mes(f.mes, f.ano)) + "/" + std::string(month_text);
}

std::string Ultimo_Dia_MesAno(int32_t month, int32_t year) {
    if (month < 1 || month > 12 || year < 100 || year > 9999) vb::Raise(vb::err::InvalidCall);
    return Dos(fechas::Dias_Del_Mes(month, year)) + "/" + Dos(month) + "/" + std::to_string(year);
}

std::string Ultimo_Dia_MesAnterior(std::string_view date) {
    Dma f = fechas::Lee_O_Error(date);
    int mes = f.mes - 1, ano = f.ano;
    if (mes == 0) {
        mes = 12;
        --ano;
    }
    return fechas::Escribe(Dma{fechas::Dias_Del_Mes(mes, ano), mes, ano});
}

std::string Primer_Dia_MesSiguiente(std::string& date) {
    Dma f;
    if (!fechas::Lee(date, f)) {
        f = fechas::Hoy();
        date = fechas::Escribe(f);
    }
    int mes = f.mes + 1, ano = f.ano;
    if (mes == 13) {
        mes = 1;
        ++ano;
    }
    return fechas::Escribe(Dma{1, mes, ano});
}

std::string Mismo_Dia_MesAnterior(std::string_view date) {
    return fechas::Escribe(Menos_Meses(fechas::Lee_O_Error(date), 1));
}

std::string Mismo_Dia_AnoSiguiente(std::string_view date) {
    Dma f = fechas::Lee_O_Error(date);
    return fechas::Escribe(fechas::Compone(f.dia, f.mes, f.ano + 1));
}

std::string Arma_Fecha(int32_t day, int32_t month, int32_t year) {
    return fechas::Escribe(fechas::Compone(day, month, year));
}

std::string Fecha_ConDia(int32_t day, std::string_view date, const vb::Variant&) {
    if (day < 1) day = 1;
    Dma f;
    if (!fechas::Lee(date, f)) {
        double dia = Lectura_Numero(vb::Left(date, 2)) - 1;
        std::string otra = Como_Texto(vb::Variant(dia)) + vb::Mid(date, 3);
        if (!fechas::Lee(otra, f)) f = fechas::Hoy();
    }
    return fechas::Escribe(fechas::Compone(day, f.mes, f.ano));
}

std::string Suma_Meses(std::string_view date, int32_t months) {
    return fechas::Escribe(Mas_Meses(fechas::Lee_O_Error(date), months));
}

std::string Resta_Meses(std::string_view date, int32_t months) {
    return fechas::Escribe(Menos_Meses(fechas::Lee_O_Error(date), months));
}

int32_t Meses_Entre_Fechas(std::string_view from, std::string_view to) {
    Dma a = Lee_Estricto(from), b = Lee_Estricto(to);
    if (fechas::Serial(a) >= fechas::Serial(b)) return 0;
    return (b.ano - a.ano) * 12 + (b.mes - a.mes);
}

int32_t Cuenta_Domingos(std::string_view from, std::string_view to) {
    Dma a = fechas::Lee_O_Error(from), b = fechas::Lee_O_Error(to);
    int32_t n = 0;
    for (int64_t s = fechas::Serial(a), fin = fechas::Serial(b); s <= fin; ++s)
        if (fechas::Dia_Semana(fechas::De_Serial(s)) == 7) ++n;
    return n;
}

std::string Busca_Sabado(std::string_view from, std::string_view to) {
    std::string r;
    Protege("Busca_Sabado", [&] {
        Dma a = fechas::Lee_O_Error(from), b = fechas::Lee_O_Error(to);
        r = std::string(to);
        for (int64_t s = fechas::Serial(b), ini = fechas::Serial(a); s >= ini; --s) {
            Dma d = fechas::De_Serial(s);
            if (fechas::Dia_Semana(d) == 6) {
                r = fechas::Escribe(d);
                break;
            }
        }
    });
    return r;
}

void Semana_Actual(std::string& from, std::string& to) {
    Dma hoy = fechas::Hoy();
    Dma lunes = fechas::Suma_Dias(hoy, 1 - fechas::Dia_Semana(hoy));
    from = fechas::Escribe(lunes);
    to = fechas::Escribe(fechas::Suma_Dias(lunes, 6));
}

double Buscar_DifHora(std::string_view from, std::string_view to) {
    auto a = vb::ParseDate(vb::Trim(from));
    auto b = vb::ParseDate(vb::Trim(to));
    if (!a || !b) return 0;
    return Redondea((b->serial - a->serial) * 24.0);
}

std::string Formato_Segundos(double s, std::string_view mode) {
    double h = s >= 3600 ? std::floor(s / 3600) : 0;
    s -= 3600 * h;
    double m = s >= 60 ? std::floor(s / 60) : 0;
    s -= 60 * m;
    double seg = std::nearbyint(s);  // halves to even
    char buf[64];
    const char* sep = mode == "SEG" ? "." : ":";
    std::snprintf(buf, sizeof buf, "%02.0f%s%02.0f.%02.0f", h, sep, m, seg);
    return buf;
}

}  // namespace Rutinas

namespace LVelm {

bool Es_Fin_Mes(std::string_view date) {
    Dma f = fechas::Lee_O_Error(date);
    return fechas::Suma_Dias(f, 1).mes != f.mes;
}

void Diferencia_Fechas(std::string_view later, std::string_view earlier, int32_t& days, int32_t& years,
                       int32_t& months, double& fraction) {
    Dma b = fechas::Lee_O_Error(later), a = fechas::Lee_O_Error(earlier);
    int64_t sb = fechas::Serial(b);
    days = static_cast<int32_t>(sb - fechas::Serial(a));
    years = b.ano - a.ano;
    if (fechas::Serial(fechas::Compone(a.dia, a.mes, a.ano + years)) > sb) --years;
    months = 12 * (b.ano - a.ano) + (b.mes - a.mes);
    double resto = static_cast<double>(sb - fechas::Serial(fechas::Compone(a.dia, a.mes, a.ano + years)));
    fraction = resto < 0 ? 0 : Rutinas::Redondea(resto / 30.0);
}

void Calcula_Anos_Meses_dias(std::string_view from, std::string_view to, int32_t& days, int32_t& months,
                             int32_t& years) {
    Dma a, b;
    if (!fechas::Lee(from, a) || !fechas::Lee(to, b)) return;
    days = months = years = 0;
    if (fechas::Serial(a) >= fechas::Serial(b)) return;
    int32_t m = 12 * (b.ano - a.ano) + (b.mes - a.mes);
    if (m < 0) m = 0;
    auto dias_desde = [&](int32_t meses) {
        int mes0 = a.mes - 1 + meses;
        Dma base = fechas::Compone(a.dia, mes0 % 12 + 1, a.ano + mes0 / 12);
        return static_cast<int32_t>(fechas::Serial(b) - fechas::Serial(base));
    };
    int32_t d = dias_desde(m);
    if (d < 0 && m > 0) {
        --m;
        d = dias_desde(m);
    }
    months = m;
    days = d;
}

void Meses_Depreciacion(std::string_view later, std::string_view earlier, int32_t& months, double& factor,
                        double& total) {
    Dma b = fechas::Lee_O_Error(later), a = fechas::Lee_O_Error(earlier);
    months = 12 * (b.ano - a.ano) + b.mes - a.mes + 1;
    factor = 1;
    total = months;
    if (a.ano == b.ano && a.mes == b.mes && fechas::Serial(b) > fechas::Serial(a)) {
        factor = Rutinas::Redondea((31.0 - a.dia) / 30.0);
        total = months + factor;
    }
}

}  // namespace LVelm
