// What a schedule rebuild does around the regular instalments: the insurance
// and other charges of a rebuilt instalment, and the additional instalments
// moved after the new last regular one.
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"

#include <algorithm>
#include <cmath>
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t v) { return std::to_string(v); }
double R(double x) { return Rutinas::Redondea(x); }
double Col(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
double Valor(const std::string& l, int32_t i, int32_t n) { return LVelm::Valor_Subcadena(l, i, n); }
std::string Campo(const std::string& l, int32_t i, int32_t n) { return vb::Trim(LVelm::Subcadena(l, i, n)); }
double Serial(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return 0;
    if (v.Type() == vb::VarType::String) {
        auto d = vb::ParseDate(vb::Trim(v.ToString()));
        return d ? vb::DateValue(*d).serial : 0;
    }
    return vb::DateValue(v.ToDate()).serial;
}
std::string Texto(const vb::Variant& v) {
    const double s = Serial(v);
    return s > 0 ? vb::DateText(vb::Date(s)) : std::string();
}
vb::Variant Fecha(const std::string& t) {
    auto d = vb::ParseDate(vb::Trim(t));
    return d ? vb::Variant(vb::DateValue(*d)) : vb::Variant(vb::Null);
}

}  // namespace

void TConPre2::Regenera_Seguro_Cargo(int32_t prestamo, double& TOTSEG, double& TOTCAR, double PRE_MONT,
                                     forms::ListBox* Lsegu, int32_t cuotaActual, double CapitalCuota) {
    TOTSEG = TOTCAR = 0;
    const auto tasa = [&](double a, bool por_mil) { return R(PRE_MONT * a / (por_mil ? 1000 : 100)); };
    Rutinas::Protege("Regenera_Seguro_Cargo", [&] {
        if (Lsegu && Lsegu->ListCount() > 0) {
            for (int32_t i = 0; i < Lsegu->ListCount(); ++i) {
                const std::string l = Lsegu->List(i);
                double A = Valor(l, 49, 14);
                const int32_t H = static_cast<int32_t>(Valor(l, 251, 10));
                const bool seguro = Campo(l, 201, 10) == "S";
                if (H == cuotaActual || (CapitalCuota > 0 && std::abs(CapitalCuota - PRE_MONT) <= 0.1)) {
                    const double extra = A * (H - cuotaActual);
                    if (extra >= 0 && !seguro && Valor(l, 211, 10) == 1) A += extra;
                }
                if (Campo(l, 241, 10) == "1") A = tasa(A, Valor(l, 261, 10) == 1);
                (seguro ? TOTSEG : TOTCAR) += A;
            }
            return;
        }
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT Qprtise.*, dbo.PR_PRES.CANTCUOT FROM Qprtise INNER JOIN dbo.PR_PRES ON "
                                  "dbo.Qprtise.CODIPRES = dbo.PR_PRES.CODIPRES WHERE qprtise.CODIPRES = " +
                                      N(prestamo) + " ORDER BY qprtise.TIPOREGI");
        for (; !rs.Eof(); rs.MoveNext()) {
            double A = Col(rs, "MONTSEGU");
            const double resto = Col(rs, "MONTTOTA") - A * (Col(rs, "HASTCUOT") - Col(rs, "CUOTINIC") + 1);
            const bool seguro = LVelm::Valor_Texto(rs("TIPOREGI").Value()) == "S";
            if (Col(rs, "DEUDGENE") == 1 && !seguro && resto >= A &&
                (Col(rs, "HASTCUOT") == cuotaActual || (CapitalCuota > 0 && CapitalCuota == PRE_MONT)))
                A += resto;
            if (LVelm::Valor_Texto(rs("SEGUPORC").Value()) == "1")
                A = tasa(A, LVelm::Valor_Texto(rs("TIPOPORC").Value()) == "1");
            (seguro ? TOTSEG : TOTCAR) += A;
        }
        rs.Close();
    });
    TOTSEG = R(TOTSEG);
    TOTCAR = R(TOTCAR);
}

bool TConPre2::Regenera_CuotaAdicionalOrden(int32_t empresa, int32_t prestamo) {
    const std::string pres = N(prestamo);
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT TOP 1 SECUPAGO FROM PR_PRTA WHERE CODIEMPR = " + N(empresa) + " AND CODIPRES = " +
                                  pres + " AND TIPOCUOT <> 'A' ORDER BY SECUPAGO DESC");
    if (rs.Eof()) return true;
    int32_t secuencia = static_cast<int32_t>(Col(rs, "SECUPAGO"));
    rs.Close();
    Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + pres +
                                  " AND TIPOCUOT = 'A' ORDER BY FECHCUOT, NUMECUOT");
    for (; !rs.Eof(); rs.MoveNext()) {
        rs("SECUPAGO").Value(vb::Variant(++secuencia));
        rs.Update();
    }
    rs.Close();
    return true;
}

bool TConPre2::Regenera_CuotaAdicional(int32_t empresa, int32_t prestamo, int32_t ultima, std::string_view fecha_proceso,
                                       forms::ListBox& Ladic, std::string_view PRE_TMOR, const TConCon& conf) {
    const std::string pres = N(prestamo);
    return Rutinas::Protege("Regenera_CuotaAdicional", [&] {
        ado::Recordset rs, cuad;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + pres +
                                      " AND TIPOCUOT = 'A' ORDER BY FECHCUOT, NUMECUOT");
        Rutinas::Acceso_Datos(cuad, "SELECT * FROM PR_CUAD WHERE CODIPRES = " + pres);
        const double proceso = Serial(vb::Variant(std::string(fecha_proceso)));
        int32_t numero = 1, secuencia = ultima;
        for (; !rs.Eof(); rs.MoveNext()) {
            ++secuencia;
            const int32_t codigo = static_cast<int32_t>(Col(rs, "CODICUOT"));
            if (LVelm::Valor_Texto(rs("ESTACUOT").Value()) == "C") {
                ++numero;
                continue;
            }
            std::string linea;
            for (int32_t i = 0; i < Ladic.ListCount(); ++i)
                if (static_cast<int32_t>(Valor(Ladic.List(i), 161, 10)) == codigo) {
                    linea = Ladic.List(i);
                    break;
                }
            rs("NUMECUOT").Value(vb::Variant(numero));
            rs("SECUPAGO").Value(vb::Variant(secuencia));
            if (!linea.empty()) {
                rs("FECHCUOT").Value(Fecha(Campo(linea, 28, 14)));
                const double interes = std::max(0.0, R(Valor(linea, 49, 15) - (Col(rs, "CAPICUOT") + Col(rs, "OTROCUOT"))));
                rs("INTECUOT").Value(vb::Variant(interes));
                rs("ACUMINTE").Value(vb::Variant(interes));
                const vb::Variant inicio = Fecha(Campo(linea, 191, 10));
                rs("FINICALC").Value(inicio.IsNull() ? rs("ULTICALC").Value() : inicio);
            } else {
                rs("FINICALC").Value(rs("ULTICALC").Value());
            }
            const double vence = Serial(rs("FECHCUOT").Value()), ulti = Serial(rs("ULTICALC").Value());
            if (ulti == 0 || ulti < vence || vence > proceso) rs("ULTICALC").Value(rs("FECHCUOT").Value());
            rs.Update();
            if (!linea.empty() && !(cuad.Bof() && cuad.Eof())) {
                cuad.MoveFirst();
                while (!cuad.Eof() && static_cast<int32_t>(Col(cuad, "CODICUOT")) != codigo) cuad.MoveNext();
                if (!cuad.Eof()) {
                    const double tasa = Valor(linea, 65, 8);
                    const double ulti = Serial(rs("ULTICALC").Value());
                    if (tasa > 0 && Col(cuad, "CUADPMOR") == 0 && Col(rs, "ACUMMORA") == 0 &&
                        ulti > Serial(rs("FECHCUOT").Value())) {
                        // A late-charge rate given to an overdue instalment
                        // charges what it has earned up to its last calculation.
                        const std::string vence = Texto(rs("FECHCUOT").Value());
                        Mora_Cuota m;
                        m.Fecdoc = Texto(rs("ULTICALC").Value());
                        m.PRE_DCUO = static_cast<int32_t>(vb::Val(vb::Left(vence, 2)));
                        m.PRE_DGRA = static_cast<int32_t>(Valor(linea, 74, 5));
                        m.PRE_FPAG = "M";
                        m.PRE_MCUO = R(Col(rs, "CAPICUOT") - Col(rs, "DCAPICUOT") + Col(rs, "INTECUOT") -
                                       Col(rs, "DINTECUOT") + Col(rs, "COMICUOT") - Col(rs, "DCOMICUOT"));
                        m.PRE_MORA = tasa;
                        m.PRE_TMOR = std::string(PRE_TMOR);
                        m.PRE_BAL = Col(cuad, "CUADMPRE");
                        m.F_INICUO = vence;
                        const std::string fecha_mora = Texto(rs("FECHMORA").Value());
                        m.FULTMOR = fecha_mora.empty() ? m.Fecdoc : fecha_mora;
                        rs("ACUMMORA").Value(vb::Variant(Calcula_Mora_Cuota(rs, conf, m)));
                        rs("FECHMORA").Value(rs("ULTICALC").Value());
                        rs.Update();
                    }
                    cuad("CUADPORC").Value(vb::Variant(Valor(linea, 17, 10)));
                    cuad("CUADDIAS").Value(vb::Variant(static_cast<int32_t>(Valor(linea, 211, 10))));
                    cuad("CUADFINI").Value(Fecha(Campo(linea, 191, 10)));
                    cuad("CUADFFIN").Value(Fecha(Campo(linea, 28, 14)));
                    cuad("CUADMCUO").Value(vb::Variant(Valor(linea, 49, 15)));
                    cuad("CUADPMOR").Value(vb::Variant(Valor(linea, 65, 8)));
                    cuad("CUADDGRA").Value(vb::Variant(static_cast<int32_t>(Valor(linea, 74, 5))));
                    cuad("CUADINVE").Value(vb::Variant(Valor(linea, 221, 10)));
                    cuad("CUADINPE").Value(vb::Variant(Valor(linea, 231, 15)));
                    cuad.Update();
                }
            }
            if (Sesion::Usa_Sincronizacion) catalogs::Sincroniza(empresa, "MOD", "PR_PRTA", vb::Variant(codigo));
            ++numero;
        }
        rs.Close();
        cuad.Close();
    });
}
