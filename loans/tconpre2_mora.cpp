// The late charge one instalment has earned between its start and an
// evaluation date, under the loan's late-charge terms and the company's
// arrears settings. Nothing is written: the caller keeps the result.
#include "loans/tconpre2.h"

#include <cmath>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/calendario.h"
#include "core/text/numeros.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

double Col(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }

// A date text (DD/MM/YYYY) of a column; "" when it holds none.
std::string Fecha_Col(ado::Recordset& rs, const char* c) { return loans::Texto_Fecha(rs(c).Value()); }

int64_t Serial(const std::string& t) {
    int64_t s = 0;
    return loans::Serial_Fecha(t, s) ? s : 0;
}

std::string Mas_Dias(const std::string& fecha, int32_t dias) {
    auto d = vb::ParseDate(fecha);
    if (!d) return {};
    return vb::DateText(vb::Date(vb::DateValue(*d).serial + dias));
}

int32_t Dias(const std::string& desde, const std::string& hasta, bool domingos, const std::string& frecuencia,
             const std::string& mes) {
    if (desde.empty() || hasta.empty()) return 0;
    const int32_t d = static_cast<int32_t>(vb::CLng(Rutinas::Calcula_Dias_Cuota(desde, domingos, frecuencia, mes, hasta)));
    return d < 0 ? 0 : d;
}

// The due date after `desde` under the loan's frequency and payment days.
std::string Siguiente(const std::string& desde, const TConPre2::Mora_Cuota& m, const TConCon& conf) {
    std::string r;
    bool mismo = false;
    int32_t mes = 0, ano = 0;
    LVelm::Fecha_PrimeraCuota(desde, r, m.PRE_DCUO, 0, m.PRE_FPAG, conf.CEMP_CDOM == 1, false, mismo, mes, ano,
                              m.PRE_DCUO2, conf.CEMP_FECH, false, 0, 0);
    return r;
}

// base × days × annual rate over the year's days, to the fourth decimal.
double Parte(double base, int32_t dias, double tasa, int32_t dias_ano) {
    return std::round(base * dias * (tasa * (1.0 / dias_ano) / 100) * 10000) / 10000;
}

}  // namespace

double TConPre2::Calcula_Mora_Cuota(ado::Recordset& rs, const TConCon& conf, Mora_Cuota& m) {
    double resultado = 0;
    m.NFECMDIR.clear();
    if (m.PRE_MORA <= 0) return 0;
    Rutinas::Protege("Calcula_Mora_Cuota", [&] {
        const int32_t dias_ano = conf.CEMP_MDIA < 1 ? 360 : conf.CEMP_MDIA;
        const std::string tipo = m.PRE_TMOR;
        const bool por_periodo = tipo == "D" || tipo == "B";
        const bool ultima_libre =
            m.ULTICUOT && ((tipo == "D" && conf.CEMP_CMUD == 1) || (tipo == "B" && conf.CEMP_CMUB == 1));
        const bool un_periodo = por_periodo && !ultima_libre;
        const bool domingos = conf.CEMP_CDOM == 1;
        const std::string vence = Fecha_Col(rs, "FECHCUOT");
        const std::string fecha_mora = Fecha_Col(rs, "FECHMORA");
        std::string evaluacion = m.Fecdoc;

        std::string desde = conf.CEMP_MVIN == 1 ? m.F_INICUO : vence;
        std::string gracia = conf.CEMP_MCIN == 1 ? m.F_INICUO : vence;
        const std::string desde0 = desde;
        std::string referencia = desde;
        const std::string proxima = Siguiente(desde, m, conf);
        if ((conf.CEMP_MDIR == 1 || conf.CEMP_GRAS == 1) && !fecha_mora.empty()) m.FULTMOR = fecha_mora;
        const bool hay_ultima = Serial(m.FULTMOR) > 0;
        if (hay_ultima && Serial(m.FULTMOR) > Serial(desde) &&
            !(conf.CEMP_MCIN == 0 && Serial(m.FULTMOR) == Serial(vence)))
            desde = m.FULTMOR;
        if (conf.CEMP_GRAS == 1 && !fecha_mora.empty()) referencia = gracia = m.FULTMOR;
        if (m.Siempre_Ulti_Mora && hay_ultima) desde = gracia = m.FULTMOR;
        if (m.Proyectando) referencia = gracia = desde = Fecha_Col(rs, "ULTICALC");
        const int32_t dias_gracia = Dias(gracia, evaluacion, domingos, m.PRE_FPAG, "R");

        if (conf.CEMP_GRAS == 1 && m.PRE_FPAG != "D") {
            // Only whole periods count: up to the last due date reached.
            std::string paso = conf.CEMP_MVIN == 1 ? m.F_INICUO : vence, ultimo;
            bool primero = true;
            while (Serial(paso) > 0 && Serial(paso) < Serial(evaluacion)) {
                std::string limite;
                if (primero && Col(rs, "SECUPAGO") == 1) {
                    std::string inicio;
                    Determina_IniCuota2(static_cast<int32_t>(Col(rs, "CODIPRES")), 1, m.F_INICUO, inicio, limite);
                } else {
                    limite = Siguiente(paso, m, conf);
                }
                primero = false;
                if (Serial(limite) <= Serial(paso)) break;
                if (Serial(limite) <= Serial(evaluacion)) ultimo = limite;
                paso = limite;
            }
            if (ultimo.empty() || Serial(ultimo) <= Serial(referencia)) return;
            evaluacion = m.NFECMDIR = ultimo;
        }

        const double acumulada = Col(rs, "ACUMMORA");
        if (acumulada <= 0 && dias_gracia <= m.PRE_DGRA && !m.NoEvalua_Gracia) {
            m.NFECMDIR.clear();
            return;
        }
        if (acumulada > 0) {
            if (conf.CEMP_MDIR == 1 && un_periodo) return;
            if (conf.CEMP_GRAS == 1) desde = referencia;
        } else {
            if (conf.CEMP_MNFE == 1 &&
                (LVelm::Es_Feriado(evaluacion) || LVelm::Es_Feriado(Mas_Dias(evaluacion, -1))))
                return;
            if (!m.EvaluarConFecha) desde = desde0;
            if (conf.CEMP_MDIR == 1 && un_periodo) evaluacion = proxima;
        }
        if (un_periodo && Serial(evaluacion) > Serial(proxima)) evaluacion = proxima;
        int32_t dias = Dias(desde, evaluacion, domingos, m.PRE_FPAG, conf.CEMP_MTME);
        if (conf.CEMP_MDIR == 1 && (ultima_libre || !por_periodo)) {
            LVelm::Dias_PeriodosCompletos(dias, m.PRE_FPAG);
            m.NFECMDIR = Mas_Dias(desde, dias);
        }
        if (conf.CEMP_MCAP == 1) {
            const double pendiente = Rutinas::Redondea(acumulada - Col(rs, "MORACUOT") - Col(rs, "MORAPERI"));
            if (pendiente > 0) m.PRE_MCUO = Rutinas::Redondea(m.PRE_MCUO + pendiente);
        }
        double base = 0;
        if (tipo == "A" || tipo == "B") {
            base = m.PRE_MCUO;
        } else if (tipo == "C") {
            base = Col(rs, "CAPICUOT") - Col(rs, "DCAPICUOT");
        } else if (tipo == "T" || tipo == "D") {
            double adicion = 0;
            if (conf.CEMP_VACD == 1 || conf.CEMP_VACD == 3) adicion = Col(rs, "INTECUOT") + Col(rs, "COMICUOT");
            else if (conf.CEMP_VACD == 2) adicion = m.INTEPROY + m.COMIPROY;
            base = m.PRE_BAL + adicion;
        } else {
            return;  // "M" and unknown kinds earn nothing here
        }
        double otros = 0, seguro = 0;
        if (conf.CEMP_CALCMORAOTCA == 1)
            otros = Parte(Col(rs, "OTROCUOT") - Col(rs, "DOTROCUOT"), dias,
                          conf.CEMP_USATASAINTCA == 1 ? m.PRES_TASAINTE : m.PRE_MORA, dias_ano);
        if (conf.CEMP_CALCMORASEGU == 1)
            seguro = Parte(Col(rs, "SEGUCUOT") - Col(rs, "DSEGUCUOT"), dias,
                           conf.CEMP_USATASAINTSE == 1 ? m.PRES_TASAINTE : m.PRE_MORA, dias_ano);
        double principal = Parte(base, dias, m.PRE_MORA, dias_ano);
        if (tipo == "B") principal = Rutinas::Redondea(principal);
        const double suma = principal + otros + seguro;
        resultado = suma >= 0 ? suma : 0;
    });
    return resultado;
}

bool TConPre2::ReGenera_Cacula_Mora(int32_t empresa, int32_t prestamo, TConPre& pre, const TConCon& conf) {
    // The batch reports under whatever routine called it.
    const std::string nombre = Sesion::Procedimiento_Actual;
    ado::Recordset rs;
    bool abierto = false;
    const bool hecho = Rutinas::Protege(nombre, [&] {
        if (!abierto) {
            const std::string hoy = vb::Format(vb::CDate(vb::Variant(conf.CEMP_FECH)), "mm/dd/yyyy");
            const std::string consulta = "SELECT * FROM PR_PRTA WHERE CODIEMPR = ";
            const std::string resto = " AND TIPOCUOT <> 'A' AND ESTACUOT<>'C' AND FECHCUOT<=";
            loans::Abre(rs, consulta + loans::N(empresa) + " AND CODIPRES = " + loans::N(prestamo) + resto + "'" + hoy +
                                "' ORDER BY FECHCUOT, NUMECUOT",
                        consulta + "@CODIEMPR AND CODIPRES = @CODIPRES" + resto + "@FECHA ORDER BY FECHCUOT, NUMECUOT",
                        " @CODIEMPR INT, @CODIPRES INT, @FECHA DATETIME",
                        " @CODIEMPR=" + loans::N(empresa) + ", @CODIPRES=" + loans::N(prestamo) + ", @FECHA='" + hoy +
                            "'");
            abierto = true;
        }
        if (rs.Eof()) return;
        // A loan its contribution certificate covers earns no late charge.
        const bool permitida =
            !pre.Prestamo_Verfica_Balance_AP_PR(static_cast<int32_t>(LVelm::Valor_Numerico(pre.PRE_CERT)), prestamo,
                                                pre.PRE_BALA);
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string vence = Fecha_Col(rs, "FECHCUOT");
            const std::string ultimo = Fecha_Col(rs, "ULTICALC");
            const double acumulada = Col(rs, "ACUMMORA");
            double cargo = 0;
            if ((Serial(ultimo) > Serial(vence) || conf.CEMP_MCIN == 1) && acumulada == 0 && permitida) {
                Mora_Cuota m;
                m.Fecdoc = ultimo;
                m.PRE_DCUO = static_cast<int32_t>(vb::Val(vb::Left(vence, 2)));
                m.PRE_DGRA = pre.PRE_DGRA;
                m.PRE_FPAG = pre.PRE_FPAG;
                m.PRE_MCUO = Rutinas::Redondea(Col(rs, "CAPICUOT") - Col(rs, "DCAPICUOT") + Col(rs, "INTECUOT") -
                                               Col(rs, "DINTECUOT") + Col(rs, "COMICUOT") - Col(rs, "DCOMICUOT"));
                m.PRE_MORA = pre.PRE_MORA;
                m.PRE_TMOR = pre.PRE_TMOR;
                m.PRE_BAL = pre.PRE_BALA;
                m.F_INICUO = vence;
                const std::string fecha_mora = Fecha_Col(rs, "FECHMORA");
                m.FULTMOR = fecha_mora.empty() ? vence : fecha_mora;
                // No rate is handed to the batch: the loan's own interest rate
                // prices the other-charges and insurance parts when asked.
                m.PRES_TASAINTE = pre.PRE_INTE;
                cargo = Calcula_Mora_Cuota(rs, conf, m);
                rs("ACUMMORA").Value(vb::Variant(std::round((acumulada + cargo) * 10000) / 10000));
                if (cargo > 0 && Serial(fecha_mora) < Serial(ultimo)) rs("FECHMORA").Value(rs("ULTICALC").Value());
            }
            rs.Update();
        }
    });
    if (abierto) rs.Close();
    return hecho;
}
