// What a collection did, in words, for its printed receipt: the instalments it
// settled or only credited, the charges it paid, up to when it paid interest,
// the principal it paid and what the touched instalments still owe.
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/fechas.h"
#include "core/text/numeros.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Num(const ado::Recordset& rs, const char* c) { return catalogs::Numero(rs, c); }
std::string Txt(const ado::Recordset& rs, const char* c) { return catalogs::Texto(rs, c); }

void Agrega(std::string& lista, const std::string& item) {
    if (!lista.empty()) lista += ", ";
    lista += item;
}

std::string Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty() || !vb::IsDate(v)) return {};
    return vb::Format(vb::CDate(v), "dd/mm/yyyy");
}

}  // namespace

std::string TConPre2::Recibo_CreaConceptoCobro(int32_t actividad, std::string& interes_capital, std::string& cuotas,
                                               std::string& adicionales_cargos, std::string& resta) {
    std::string resultado;
    Rutinas::Protege("Recibo_CreaConceptoCobro", [&] {
        resultado.clear();
        interes_capital.clear();
        cuotas.clear();
        adicionales_cargos.clear();
        resta.clear();
        ado::Recordset a = catalogs::Abre(
            "SELECT A.*, P.CANTCUOT AS CUOTPRES FROM PR_ACTI A INNER JOIN PR_PRES P ON P.CODIPRES = A.CODIPRES "
            "WHERE A.CODIACTI = " +
            N(actividad));
        if (a.Eof()) return;
        const int32_t cantidad = static_cast<int32_t>(Num(a, "CUOTPRES"));
        const int32_t relacionada = static_cast<int32_t>(Num(a, "ACTIRELA"));
        int32_t empresa = static_cast<int32_t>(Num(a, "CODIEMPR"));
        int32_t prestamo = static_cast<int32_t>(Num(a, "CODIPRES"));
        const std::string efectiva = Fecha(a("FECHEFEC").Value());
        const std::string tipo = vb::Trim(Txt(a, "TIPOACTI"));
        if (tipo == "ND") {
            resultado = "NOTA DE DEBITO";
            return;
        }
        if (tipo == "NC") resultado = Num(a, "ACTICOBR") == 1 ? "ABONO AL CAPITAL" : "NOTA DE CREDITO";
        if ((tipo == "NC" || tipo == "CO") && R(Num(a, "BALARESU")) <= 0) {
            resultado = "SALDO A PRESTAMO";
            return;
        }
        catalogs::Cierra(a);

        TConPre pre;
        double original = 0;
        const double base = pre.Prestamo_BalanceBase(empresa, prestamo, 0, original);
        TConCon conf;
        conf.Config_Emp_Busca(empresa);
        pre.Prestamo_Busca(empresa, prestamo);
        const bool mensual = pre.PRE_FPAG == "M";

        std::string filtro = "CODIACTI = " + N(actividad);
        if (relacionada > 0) filtro = "(CODIACTI = " + N(actividad) + " OR CODIACTI = " + N(relacionada) + ")";
        ado::Recordset filas =
            catalogs::Abre("SELECT * FROM Qpresta WHERE " + filtro + " AND ESTAACTI = 'A' ORDER BY FECHCUOT, SECUPAGO");
        ado::Recordset tabla =
            catalogs::Abre("SELECT * FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) + " ORDER BY SECUPAGO");

        std::string saldo_regular, abono_regular, saldo_adicional, abono_adicional, saldo_cargos, abono_cargos;
        std::string texto_interes, texto_capital;
        double resta_total = 0;
        int32_t de_interes = 0;
        const bool con_seguros = conf.CEMP_CACODE1 == 0;
        auto restante = [&](double capi, double capo, double inte, double comi, double segu, double otro,
                            const ado::Recordset& f, double interes_due, double comision_due) {
            double r = R(Num(f, "CAPICUOT") - capi) + R(Num(f, "CAPIOTRO") - capo) + R(interes_due - inte) +
                       R(comision_due - comi);
            if (con_seguros) r += R(Num(f, "SEGUCUOT") - segu) + R(Num(f, "OTROCUOT") - otro);
            return r;
        };
        for (; !filas.Eof(); filas.MoveNext()) {
            if (R(Num(filas, "PAGODECR")) != 0) continue;
            double interes_due = Num(filas, "INTECUOT"), comision_due = Num(filas, "COMICUOT");
            std::string clase;
            const int32_t codigo = static_cast<int32_t>(Num(filas, "CODICUOT"));
            if (!tabla.Eof() || !tabla.Bof()) {
                tabla.MoveFirst();
                while (!tabla.Eof() && static_cast<int32_t>(Num(tabla, "CODICUOT")) != codigo) tabla.MoveNext();
                if (!tabla.Eof()) {
                    bool actividades = true, cobro = false;
                    LVelm::Apagar_Acumulado_Cuota(tabla, pre, conf, interes_due, comision_due, base, actividades,
                                                  false, cobro);
                    clase = vb::Trim(Txt(tabla, "TIPOCUOT"));
                }
            }
            const std::string marca =
                Rutinas::Select_Existe("SELECT CODIACTI FROM Qprcurv WHERE CODIPRES = " + N(prestamo) +
                                       " AND CODICUOT = " + N(codigo) + " AND CODIACTI < " + N(actividad))
                    ? "(R)"
                    : "";
            double resto = restante(Num(filas, "PAGOCAPI"), Num(filas, "PAGOCAPO"), Num(filas, "PAGOINTE"),
                                    Num(filas, "PAGOCOMI"), Num(filas, "PAGOSEGU"), Num(filas, "PAGOOTRO"), filas,
                                    interes_due, comision_due);
            double pagado = R(Num(filas, "PAGOCAPI") + Num(filas, "PAGOCAPO") + Num(filas, "PAGOINTE") +
                              Num(filas, "PAGOCOMI") + Num(filas, "PAGOMORA"));
            if (con_seguros) pagado = R(pagado + Num(filas, "PAGOSEGU") + Num(filas, "PAGOOTRO"));
            const double interes_pagado = R(Num(filas, "PAGOINTE")) + R(Num(filas, "PAGOCOMI"));
            const double capital_pagado = R(Num(filas, "PAGOCAPI")) + R(Num(filas, "PAGOCAPO"));
            {
                ado::Recordset antes = catalogs::Abre(
                    "SELECT SUM(PAGOCAPI) AS CAPI, SUM(PAGOCAPO) AS CAPO, SUM(PAGOINTE) AS INTE, SUM(PAGOCOMI) AS "
                    "COMI, SUM(PAGOSEGU) AS SEGU, SUM(PAGOOTRO) AS OTRO FROM Qpresta WHERE CODICUOT = " +
                    N(codigo) + " AND ESTAACTI = 'A' AND CODIACTI < " + N(static_cast<int32_t>(Num(filas, "CODIACTI"))));
                if (!antes.Eof() && !antes("CAPI").Value().IsNull())
                    resto = restante(Num(filas, "PAGOCAPI") + Num(antes, "CAPI"),
                                     Num(filas, "PAGOCAPO") + Num(antes, "CAPO"),
                                     Num(filas, "PAGOINTE") + Num(antes, "INTE"),
                                     Num(filas, "PAGOCOMI") + Num(antes, "COMI"),
                                     Num(filas, "PAGOSEGU") + Num(antes, "SEGU"),
                                     Num(filas, "PAGOOTRO") + Num(antes, "OTRO"), filas, interes_due, comision_due);
                catalogs::Cierra(antes);
            }
            std::string etiqueta = Txt(filas, "NUMECUOT");
            std::string mes;
            if (mensual && vb::IsDate(filas("FECHCUOT").Value()))
                mes = "(" + vb::Left(vb::UCase(Rutinas::Nombre_Mes(vb::Month(vb::CDate(filas("FECHCUOT").Value())))),
                                     3) +
                      ")";
            if (clase == "A" && conf.CEMP_CACODE0 == 1) {
                ado::Recordset ad = catalogs::Abre("SELECT CUADNOTA, DESCCONC FROM QPRCUAD WHERE CODICUOT = " +
                                                   N(codigo));
                if (!ad.Eof()) {
                    const std::string nota = Txt(ad, "CUADNOTA"), desc = Txt(ad, "DESCCONC");
                    if (!(nota + desc).empty()) {
                        etiqueta = desc.empty() ? vb::Left(nota, 50) : desc;
                        mes.clear();
                    }
                }
                catalogs::Cierra(ad);
            }
            std::string item = marca + etiqueta;
            if (clase == "A" && conf.CEMP_CACODE3 == 1) item += " $" + vb::Format(pagado, "#,##0.00");
            item += mes;
            if (clase != "I") {
                if (resto <= 0) {
                    Agrega(clase == "A" ? saldo_adicional : saldo_regular, item);
                } else {
                    if (pagado > 0) Agrega(clase == "A" ? abono_adicional : abono_regular, item);
                    resta_total = R(resta_total + resto);
                }
            }
            if (interes_pagado > 0 || clase == "I") {
                texto_interes = "PAGO DE INTERESES HASTA EL " + efectiva;
                if (clase == "I") ++de_interes;
            }
            if (capital_pagado > 0) texto_capital = "ABONO AL CAPITAL DE " + vb::Format(capital_pagado, "#,##0.00");
        }
        catalogs::Cierra(filas);
        catalogs::Cierra(tabla);

        ado::Recordset cargos = catalogs::Abre(
            "SELECT R.NUEVESTA, R.MONTCARG, C.DESCCARG FROM PR_ACRE R INNER JOIN Qprcarg C ON C.CODICARG = R.CODICARG "
            "WHERE R.CODIACTI = " +
            N(actividad) + " ORDER BY R.CODICARG");
        for (; !cargos.Eof(); cargos.MoveNext()) {
            const bool saldado = vb::Trim(Txt(cargos, "NUEVESTA")) == "P";
            Agrega(saldado ? saldo_cargos : abono_cargos, Txt(cargos, "DESCCARG") + (saldado ? " (Pago:" : " (Abono:") +
                                                             vb::Format(Num(cargos, "MONTCARG"), "#,###,##0.00") + ")");
        }
        catalogs::Cierra(cargos);

        const bool alguna = !(saldo_regular.empty() && abono_regular.empty() && saldo_adicional.empty() &&
                              abono_adicional.empty() && saldo_cargos.empty() && abono_cargos.empty());
        if (alguna) {
            auto prefijo = [](std::string& l, const char* p) {
                if (!l.empty()) l = p + l;
            };
            prefijo(saldo_regular, "SALDO A CUOTA ");
            prefijo(saldo_adicional, "SALDO A CUOTA ");
            prefijo(abono_regular, "ABONO A CUOTA ");
            prefijo(abono_adicional, "ABONO A CUOTA ");
            prefijo(saldo_cargos, "SALDO A CARGOS ");
            prefijo(abono_cargos, "ABONO A CARGOS ");
            auto une = [](const std::string& x, const std::string& y) {
                return x + (!x.empty() && !y.empty() ? " Y " : "") + y;
            };
            if (!saldo_regular.empty() || !abono_regular.empty())
                cuotas = une(saldo_regular, abono_regular) + "/" + N(cantidad);
            if (!saldo_adicional.empty() || !abono_adicional.empty())
                adicionales_cargos = une(saldo_adicional, abono_adicional);
            if (!saldo_cargos.empty() || !abono_cargos.empty())
                adicionales_cargos += " " + une(saldo_cargos, abono_cargos);
            if (resta_total > 0) resta = "RESTA " + vb::Format(resta_total, "#,##0.00");
            resultado = vb::Trim(cuotas);
            if (!vb::Trim(adicionales_cargos).empty()) resultado += (resultado.empty() ? "" : ", ") + adicionales_cargos;
            if (!vb::Trim(resta).empty()) resultado += (resultado.empty() ? "" : " Y ") + resta;
        }
        if (!texto_interes.empty() || !texto_capital.empty())
            interes_capital =
                texto_interes + (!texto_interes.empty() && !texto_capital.empty() ? " Y " : "") + texto_capital;
        if (!texto_interes.empty() && de_interes > 0) resultado += (resultado.empty() ? "" : ", ") + texto_interes;
    });
    return resultado;
}
