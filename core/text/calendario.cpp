#include "core/text/calendario.h"

#include <cmath>
#include <cstdio>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/fechas.h"
#include "core/text/fechas_internas.h"
#include "core/text/numeros.h"
#include "vb/error.h"
#include "vb/strings.h"

using fechas::Dma;

namespace {

Rutinas::Carga_Dias_Ano carga_dias_ano = nullptr;

std::string Sql_Fecha(const Dma& f) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", f.mes, f.dia, f.ano);
    return buf;
}

// Day, month and year read by position from a DD/MM/YYYY text, whether or not
// the day exists (the commercial calendar has 30/02).
Dma Partes(std::string_view t) {
    std::vector<std::string> p = vb::Split(vb::Trim(t), "/");
    if (p.size() != 3) vb::Raise(vb::err::TypeMismatch);
    Dma f;
    for (int i = 0; i < 3; ++i) {
        if (p[i].empty() || p[i].find_first_not_of("0123456789") != std::string::npos) vb::Raise(vb::err::TypeMismatch);
    }
    f.dia = std::stoi(p[0]);
    f.mes = std::stoi(p[1]);
    f.ano = std::stoi(p[2]);
    return f;
}

bool Es_Ultimo_Febrero(const Dma& f) { return f.mes == 2 && f.dia == fechas::Dias_Del_Mes(2, f.ano); }

// Day count of one date on the 30-day calendar.
int64_t Cuenta_Comercial(const Dma& f, int32_t dia_pago) {
    int dia = f.dia;
    if (dia == 31) dia = 30;
    if (Es_Ultimo_Febrero(f)) {
        int minimo = fechas::Bisiesto(f.ano) ? 29 : 28;
        dia = dia_pago >= minimo ? (dia_pago > 30 ? 30 : dia_pago) : 30;
    }
    return static_cast<int64_t>(f.ano) * 360 + (f.mes - 1) * 30 + dia;
}

}  // namespace

namespace LVelm {

bool Es_Feriado(std::string_view date) {
    bool feriado = false;
    Rutinas::Protege("Es_Feriado", [&] {
        Dma f = fechas::Lee_O_Error(date);
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT CODIEMPR FROM AD_LIBR WHERE CODIEMPR=" + std::to_string(Sesion::Codigo_Empresa) +
                                      " AND FECHLIBR='" + Sql_Fecha(f) + "'");
        feriado = rs.State() == ado::adStateOpen && !rs.Eof();
        if (rs.State() == ado::adStateOpen) rs.Close();
    });
    return feriado;
}

std::string Proximo_Dia_Habil(std::string_view date) {
    Dma f = fechas::Lee_O_Error(date);
    for (int64_t b = 1;; ++b) {
        std::string d = fechas::Escribe(fechas::Suma_Dias(f, b));
        if (!Es_Feriado(d)) return d;
    }
}

std::string Dia_Habil_Anterior(std::string_view date) {
    Dma f = fechas::Lee_O_Error(date);
    for (int64_t b = 1;; ++b) {
        std::string d = fechas::Escribe(fechas::Suma_Dias(f, -b));
        if (!Es_Feriado(d)) return d;
    }
}

std::string Suma_Dias(std::string_view date, int32_t days, int16_t calendar_days, std::string_view frequency) {
    Dma f = fechas::Lee_O_Error(date);
    if (frequency != "D" || calendar_days != 0) return fechas::Escribe(fechas::Suma_Dias(f, days));
    if (days <= 0) return std::string(date);
    int32_t contados = 0;
    while (contados < days) {
        f = fechas::Suma_Dias(f, 1);
        if (fechas::Dia_Semana(f) != 7) ++contados;
    }
    return fechas::Escribe(f);
}

std::string Suma_Dias_Comerciales(std::string_view date, int32_t days) {
    Dma f = Partes(date);
    f.dia += days;
    if (f.dia > 30) {
        f.dia -= 30;
        if (++f.mes > 12) {
            f.mes = 1;
            ++f.ano;
        }
    }
    return fechas::Escribe(f);
}

int32_t Ajuste_Febrero(std::string_view month_type, std::string_view a, std::string_view b, std::string_view c,
                       int16_t flag) {
    Dma A, B, C;
    if (month_type != "C" || !fechas::Lee(a, A) || !fechas::Lee(b, B) || !fechas::Lee(c, C)) return 0;
    auto enero = [](const Dma& d) { return d.mes == 1 && (d.dia == 28 || d.dia == 29) ? (d.dia == 28 ? -2 : -1) : 0; };
    int32_t r = 0;
    bool a_igual_c = fechas::Serial(A) == fechas::Serial(C);
    if (a_igual_c && A.mes == 2 && (A.dia == 28 || A.dia == 29)) {
        r = enero(B);
    } else if (flag != 0) {
        r = (C.mes == 2 && B.dia <= fechas::Dias_Del_Mes(C.mes, C.ano)) ? enero(B) : 0;
    } else {
        r = (B.dia <= C.dia && C.mes == 2 && C.dia == 29 && A.mes == 2 && A.dia == 28) ? -1 : 0;
    }
    if (C.mes == 3 && A.mes == 3 && A.dia == 1) r = C.dia == 28 ? 2 : C.dia == 29 ? 1 : 0;
    return r;
}

double Meses_FormaPago(std::string_view frequency) {
    // The short periods are single-precision constants: "D" × 30 lands just above 1.
    if (frequency == "D") return static_cast<double>(1.0f / 30.0f);
    if (frequency == "I") return static_cast<double>(2.0f / 30.0f);
    if (frequency == "S") return static_cast<double>(7.0f / 30.0f);
    if (frequency == "E") return static_cast<double>(14.0f / 30.0f);
    if (frequency == "Q") return 0.5;
    if (frequency == "B") return 2;
    if (frequency == "T") return 3;
    if (frequency == "C") return 4;
    if (frequency == "6") return 6;
    if (frequency == "A") return 12;
    return 1;
}

std::string Fecha_Siguiente_Periodo(std::string& date, std::string_view frequency, int32_t payment_day) {
    Dma f;
    if (!fechas::Lee(date, f)) return date;
    double a = Meses_FormaPago(frequency);
    if (a < 1) {
        f = fechas::Suma_Dias(f, static_cast<int64_t>(std::floor(a * 30)));
        date = fechas::Escribe(f);
    }
    int dia = payment_day > 0 ? payment_day : f.dia;
    int mes = f.mes, ano = f.ano;
    if (a >= 1) {
        int total = mes - 1 + static_cast<int>(std::floor(a));
        ano += total / 12;
        mes = total % 12 + 1;
    }
    return fechas::Escribe(fechas::Compone(dia, mes, ano));
}

std::string Fecha_Vence_Plazo(std::string_view start, int32_t months, int32_t days, std::string_view mode,
                              int32_t period_days, std::string_view month_type) {
    Dma f;
    if (!fechas::Lee(start, f)) return {};
    std::string modo = mode.empty() ? std::string("F") : std::string(mode);
    int32_t periodo = period_days == 0 ? 30 : period_days;
    std::string tipo = month_type.empty() ? std::string("C") : std::string(month_type);
    if (modo != "I" || periodo == 30) {
        if (days > 0) return fechas::Escribe(fechas::Suma_Dias(f, days));
        int total = f.mes - 1 + months;
        int ano = f.ano + total / 12;
        int mes = total % 12;
        if (mes < 0) {
            mes += 12;
            --ano;
        }
        return fechas::Escribe(fechas::Compone(f.dia, mes + 1, ano));
    }
    std::string inicio = fechas::Escribe(f);
    for (Dma d = f;; d = fechas::Suma_Dias(d, 1)) {
        std::string t = fechas::Escribe(d);
        if (Rutinas::Dias_Comerciales_Tipo(inicio, t, d.dia, tipo) >= periodo) return t;
    }
}

void Proxima_Fecha_Dia(std::string_view date, int16_t day, std::string& result) {
    result = std::string(date);
    Dma f = fechas::Lee_O_Error(date);
    Dma en_mes = fechas::Compone(day, f.mes, f.ano);
    if (fechas::Serial(en_mes) > fechas::Serial(f)) {
        result = fechas::Escribe(en_mes);
        return;
    }
    int mes = f.mes == 12 ? 1 : f.mes + 1;
    int ano = f.mes == 12 ? f.ano + 1 : f.ano;
    result = fechas::Escribe(fechas::Compone(day, mes, ano));
}

namespace {
std::string Conciliacion_Mensual(const Dma& f) {
    std::string t = fechas::Escribe(f);
    Dma N = fechas::Lee_O_Error(Rutinas::Primer_Dia_MesSiguiente(t));
    if (f.dia >= 28) return fechas::Escribe(Dma{fechas::Dias_Del_Mes(N.mes, N.ano), N.mes, N.ano});
    return fechas::Escribe(fechas::Compone(f.dia, N.mes, N.ano));
}
}  // namespace

std::string Proxima_Conciliacion(std::string& date) {
    Dma f;
    if (!fechas::Lee(date, f)) return "__/__/____";
    return Conciliacion_Mensual(f);
}

std::string Proxima_Conciliacion(std::string& date, std::string_view BAN_FPC, std::string_view BAN_FRECONC) {
    Dma f;
    if (!fechas::Lee(date, f)) return "__/__/____";
    Dma proxima;
    if (fechas::Lee(BAN_FPC, proxima)) return fechas::Escribe(proxima);
    if (BAN_FRECONC != "M") return Fecha_Siguiente_Periodo(date, BAN_FRECONC, 0);
    return Conciliacion_Mensual(f);
}

}  // namespace LVelm

namespace Rutinas {

void Establece_Carga_Dias_Ano(Carga_Dias_Ano loader) { carga_dias_ano = loader; }

bool Valida_DiaAno(int32_t company) {
    bool valido = false;
    Protege("Valida_DiaAno", [&] {
        int16_t dias_ano = 0;
        if (carga_dias_ano == nullptr || !carga_dias_ano(company, dias_ano)) {
            Muestra_Mensaje(std::string_view("Error al cargar configuración de empresa."));
            valido = false;
            return;
        }
        if (dias_ano <= 0) {
            Muestra_Mensaje(std::string_view(
                "El día del año no debe ser menor o igual a cero. Debe configurar el día del año en configuración de empresa"));
            valido = false;
            return;
        }
        valido = true;
    });
    return valido;
}

bool Valida_FormaPago(std::string& frequency) {
    frequency = vb::Trim(frequency);
    if (frequency.empty()) return false;
    static const char* const validos[] = {"6", "A", "B", "C", "D", "I", "M", "Q", "S", "T"};
    for (const char* v : validos)
        if (frequency == v) return true;
    return false;
}

double Meses_Comerciales(std::string_view from, std::string_view to, int16_t whole) {
    Dma a = fechas::Lee_O_Error(from), b = fechas::Lee_O_Error(to);
    if (fechas::Serial(a) >= fechas::Serial(b)) return 0;
    int64_t cuenta = 0;
    for (int64_t s = fechas::Serial(a), fin = fechas::Serial(b); s <= fin; ++s) {
        Dma d = fechas::De_Serial(s);
        if (d.dia == 31)
            cuenta += 0;
        else if (Es_Ultimo_Febrero(d))
            cuenta += 1 + (30 - d.dia);
        else
            cuenta += 1;
    }
    double meses = static_cast<double>(cuenta > 1 ? cuenta - 1 : 0) / 30.0;
    return whole != 0 ? std::floor(meses) : meses;
}

int32_t Dias_Comerciales_Tipo(std::string_view first, std::string_view second, int32_t payment_day,
                              std::string_view) {
    int32_t r = 0;
    Protege("Dias_Comerciales_Tipo", [&] {
        Dma a = fechas::Lee_O_Error(first), b = fechas::Lee_O_Error(second);
        r = static_cast<int32_t>(Cuenta_Comercial(b, payment_day) - Cuenta_Comercial(a, payment_day));
    });
    return r;
}

}  // namespace Rutinas
