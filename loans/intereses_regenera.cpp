// Interest of an instalment counted again while its schedule is rebuilt.
#include "loans/intereses.h"

#include <algorithm>
#include <cmath>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre.h"
#include "vb/date.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t v) { return std::to_string(v); }
double R(double x) { return Rutinas::Redondea(x); }
double Serial(std::string_view t) {
    auto d = vb::ParseDate(vb::Trim(t));
    return d ? vb::DateValue(*d).serial : 0;
}
std::string Texto(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return {};
    if (v.Type() == vb::VarType::String) return v.ToString();
    return vb::DateText(vb::DateValue(v.ToDate()));
}

}  // namespace

namespace LVelm {

void Interes_HastaDesembolso(std::string& desde, std::string_view hasta, double& monto, std::string_view fecha,
                             double& balance, double balance_base, std::string_view tipo_mes, const TConCon& conf,
                             const TConPre& pre, double& interes, double& comision, double& anotado, double tb,
                             double ti, double tc) {
    if (!(monto > 0) || Serial(fecha) == 0 || Serial(fecha) > Serial(hasta)) return;
    const int32_t dia = Rutinas::Dia_CuotaMayor(pre.PRE_DCUO, pre.PRE_DCUO2, pre.PRE_FPAG, tipo_mes);
    const int32_t dias =
        std::max(0, Rutinas::Dias_Entre_Fechas(desde, fecha, tipo_mes, conf, pre.PRE_FPAG, false, dia));
    Interes_Dias(balance, balance_base, interes, comision, dias, tb, ti, tc);
    balance = R(balance + monto);
    anotado = R(anotado + monto);
    monto = 0;
    if (dias > 0) desde = std::string(fecha);
}

void IntereCuota(int32_t empresa, double balance_base, int32_t prestamo, const TConCon& conf, const TConPre& pre,
                 double& balance, std::string& desde, std::string_view hasta, double& interes, double& comision,
                 double& anotado, double& monto_desembolso, std::string_view fecha_desembolso, int32_t secuencia,
                 bool sin_buscar, int32_t dias_primer_dia, bool ignora_ultimo_calculo, bool sin_detalle,
                 IntereCuota_Extra* extra) {
    (void)empresa;
    IntereCuota_Extra propio;
    IntereCuota_Extra& x = extra ? *extra : propio;
    interes = comision = anotado = 0;
    x.inte_recontado = x.comi_recontado = -1;
    if (balance == 0 && !(pre.PRE_LICR == 1 && pre.PRE_TACU == "V")) return;
    Rutinas::Protege("IntereCuota", [&] {
        const std::string tipo_mes = conf.CEMP_TMES;
        const std::string recibido = desde;
        const double dias_ano = conf.CEMP_DANO > 0 ? conf.CEMP_DANO : 365;
        const double tb = pre.PRE_INTB / dias_ano / 100, ti = pre.PRE_INTE / dias_ano / 100,
                     tc = pre.PRE_COMI / dias_ano / 100;
        const int32_t dia = Rutinas::Dia_CuotaMayor(pre.PRE_DCUO, pre.PRE_DCUO2, pre.PRE_FPAG, tipo_mes);
        const double inicio_prestamo = Serial(Texto(pre.PRE_FINI));
        bool hallada = false;
        int32_t cuota = 0;
        std::string ultimo;
        if (!sin_buscar && secuencia >= 1) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT CODICUOT, FECHCUOT, ACUMINTE, ACUMCOMI, ULTICALC, DINTECUOT, INTECUOT FROM "
                                      "PR_PRTA WHERE CODIPRES = " + N(prestamo) + " AND SECUPAGO = " + N(secuencia) +
                                          " AND TIPOCUOT <> 'A'");
            if (!rs.Eof()) {
                hallada = true;
                cuota = static_cast<int32_t>(Valor_Numerico(rs("CODICUOT").Value()));
                const double acum_inte = Valor_Numerico(rs("ACUMINTE").Value());
                const double acum_comi = Valor_Numerico(rs("ACUMCOMI").Value());
                interes = acum_inte;
                comision = acum_comi;
                ultimo = Texto(rs("ULTICALC").Value());
                // What accrued up to the last calculation stays; the count goes on from there.
                bool movido = false;
                if (Serial(ultimo) > Serial(desde) && !ignora_ultimo_calculo &&
                    Valor_Numerico(rs("DINTECUOT").Value()) + interes != 0) {
                    desde = ultimo;
                    movido = true;
                }
                if (x.reinicia) {
                    // The accrued part of the period counted again from its start.
                    std::string hasta_ultimo = Serial(ultimo) > Serial(hasta) ? std::string(hasta) : ultimo;
                    const bool con_inicio = Serial(x.inicio_interes) > 0;
                    const std::string inicio = con_inicio ? x.inicio_interes : recibido;
                    double base_recuento = balance;
                    if (pre.PRE_TCAL == "S") {
                        ado::Recordset d;
                        Rutinas::Acceso_Datos(d, "SELECT PAGODECR, FECHDOCU FROM Qprdepa WHERE CODIPRES = " +
                                                     N(prestamo) + " AND CODICUOT = " + N(cuota) +
                                                     " AND ESTAACTI = 'A'");
                        double notas = 0;
                        for (; !d.Eof(); d.MoveNext())
                            if (Serial(Texto(d("FECHDOCU").Value())) <= Serial(hasta_ultimo))
                                notas += Valor_Numerico(d("PAGODECR").Value());
                        d.Close();
                        base_recuento += R(notas);
                    }
                    const int32_t dias = Rutinas::Dias_Entre_Fechas(inicio, hasta_ultimo, tipo_mes, conf, pre.PRE_FPAG,
                                                                    false, dia);
                    const auto cuatro = [](double v) { return std::round(v * 10000) / 10000; };
                    x.inte_recontado = cuatro(ti * dias * base_recuento);
                    x.comi_recontado = cuatro(tc * dias * base_recuento);
                    if ((inicio_prestamo > 0 && Serial(inicio) == inicio_prestamo) || x.cambio_tasa) {
                        interes = movido ? x.inte_recontado : 0;
                        comision = movido ? x.comi_recontado : 0;
                    }
                    if (con_inicio) {
                        const double d1 = Serial(ultimo) - Serial(recibido);
                        if (d1 >= 1) {
                            const double dias_inicio = Serial(x.inicio_interes) - Serial(recibido);
                            interes += acum_inte / d1 * dias_inicio;
                            comision += acum_comi / d1 * dias_inicio;
                        }
                        x.inte_recontado = interes;
                        x.comi_recontado = comision;
                    }
                }
            }
            rs.Close();
        }
        // A line of credit that skips the first day, on the 31st: no first-day interest.
        if (Serial(conf.CEMP_FECH) > 0 && vb::Day(vb::Date(Serial(conf.CEMP_FECH))) == 31 && pre.PRE_LICR == 1 &&
            pre.TIP_CPDIA == 1 && pre.TIP_CPNCDIA == 1)
            x.interes_anticipado = true;
        if (hallada) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT CODIACTI, TIPOACTI, FECHDOCU, FECHEFEC, FECHCUOT, PAGODECR FROM Qprdepa "
                                      "WHERE CODIPRES = " + N(prestamo) + " AND CODICUOT = " + N(cuota) +
                                          " AND ESTAACTI = 'A' ORDER BY CODIACTI");
            for (; !rs.Eof(); rs.MoveNext()) {
                const double nota = R(Valor_Numerico(rs("PAGODECR").Value()));
                const std::string documento = Texto(rs("FECHDOCU").Value());
                std::string fecha = documento;
                if (!sin_detalle) {
                    if (Serial(fecha) < Serial(desde)) fecha = desde;
                    const std::string vence = Texto(rs("FECHCUOT").Value());
                    if (!vence.empty() && Serial(fecha) > Serial(vence)) fecha = vence;
                    if (pre.PRE_TCAL != "N") {
                        const int32_t dias =
                            std::max(0, Rutinas::Dias_Entre_Fechas(desde, fecha, tipo_mes, conf, pre.PRE_FPAG, false, 0));
                        Interes_Dias(balance, balance_base, interes, comision, dias, tb, ti, tc);
                        if (pre.PRE_TCAL == "S") balance = R(balance + nota);
                    }
                }
                const std::string t = Valor_Texto(rs("TIPOACTI").Value());
                if (t == "NC" || t == "ND") anotado = R(anotado + nota);
                if (!sin_detalle) desde = fecha;
                // The first day of a disbursement made by debit note, less what it already charged.
                if (t == "ND" && Serial(documento) >= Serial(ultimo) && Serial(documento) > inicio_prestamo &&
                    pre.TIP_CPDIA == 1 && !x.interes_anticipado) {
                    ado::Recordset d;
                    Rutinas::Acceso_Datos(d, "SELECT * FROM PR_DESE WHERE CODIACTI = " +
                                                 N(static_cast<int64_t>(Valor_Numerico(rs("CODIACTI").Value()))) +
                                                 " AND ESTADESE = 'E' ");
                    if (!d.Eof()) {
                        double fi = 0, fc = 0;
                        Interes_Dias(nota, 0, fi, fc, 1, tb, ti, tc);
                        const double di = Valor_Numerico(d("DINTDESE").Value());
                        const double dc = Valor_Numerico(d("DCOMDESE").Value());
                        x.inte_primer_dia = R(x.inte_primer_dia + fi - di);
                        x.comi_primer_dia = R(x.comi_primer_dia + fc - dc);
                        interes = interes + fi - R(di);
                        comision = comision + fc - R(dc);
                    }
                    d.Close();
                }
            }
            rs.Close();
        }
        int32_t primer_dia = dias_primer_dia;
        bool dentro = false;
        if (Serial(fecha_desembolso) > 0 && Serial(fecha_desembolso) < Serial(desde)) {
            dentro = true;
            primer_dia = 0;
        }
        const auto menos_dias = [&](const std::string& f, int32_t n) {
            return n > 0 ? vb::DateText(vb::Date(Serial(f) - n)) : f;
        };
        if (monto_desembolso > 0 && pre.TIP_CPDIA == 1 && !dentro && !x.interes_anticipado) {
            // A disbursement of this instalment under the first-day switch.
            const int32_t dias = std::max(
                0, Rutinas::Dias_Entre_Fechas(menos_dias(desde, primer_dia), hasta, tipo_mes, conf, pre.PRE_FPAG, false,
                                              dia));
            if (pre.PRE_TCAL == "S") {
                Interes_Dias(monto_desembolso, 0, interes, comision, dias - primer_dia + 1, tb, ti, tc);
                if (primer_dia == 0) {
                    double fi = 0, fc = 0;
                    Interes_Dias(monto_desembolso, 0, fi, fc, 1, tb, ti, tc);
                    x.inte_primer_dia = R(x.inte_primer_dia + fi);
                    x.comi_primer_dia = R(x.comi_primer_dia + fc);
                }
            } else {
                if (!x.paga_interes) {
                    double fi = 0, fc = 0;
                    Interes_Dias(monto_desembolso, 0, fi, fc, 1 - primer_dia, tb, ti, tc);
                    interes += fi;
                    comision += fc;
                    x.inte_primer_dia = R(x.inte_primer_dia + fi);
                    x.comi_primer_dia = R(x.comi_primer_dia + fc);
                }
                anotado = R(anotado + monto_desembolso);
                monto_desembolso = 0;
            }
            Interes_Dias(balance, balance_base, interes, comision, dias, tb, ti, tc);
            if (pre.PRE_TCAL == "S") balance = R(balance + monto_desembolso);
            anotado = R(anotado + monto_desembolso);
            monto_desembolso = 0;
        } else {
            if (x.interes_anticipado) primer_dia = 0;
            if (pre.PRE_TCAL == "N") {
                anotado = R(anotado + monto_desembolso);
                monto_desembolso = 0;
            }
            Interes_HastaDesembolso(desde, hasta, monto_desembolso, fecha_desembolso, balance, balance_base, tipo_mes,
                                    conf, pre, interes, comision, anotado, tb, ti, tc);
            if (pre.PRE_LICR != 1) {
                const int32_t dias = std::max(0, Rutinas::Dias_Entre_Fechas(menos_dias(desde, primer_dia), hasta,
                                                                            tipo_mes, conf, pre.PRE_FPAG, false, dia));
                Interes_Dias(balance, balance_base, interes, comision, dias, tb, ti, tc);
            }
        }
        interes = R(interes);
        comision = R(comision);
    });
}

}  // namespace LVelm
