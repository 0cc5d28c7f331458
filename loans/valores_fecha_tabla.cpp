// Loan: sums of its schedule, the statement text of a payment activity, and
// what its charges owed at a date.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/intereses.h"
#include "loans/tconpre_int.h"
#include "loans/valores_fecha_int.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using loans::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }

// A summed amount: a Null is an error for the handler, as the sums always were.
double Suma(ado::Recordset& rs, const char* columna) {
    const vb::Variant v = rs(columna).Value();
    if (v.IsNull()) vb::Raise(94);
    return vb::CDbl(v);
}

std::string Mdy(std::string_view ddmmyyyy) {
    return vb::Format(vb::CDate(vb::Variant(std::string(ddmmyyyy))), "mm/dd/yyyy");
}

// The schedule rows of the loan with a further condition, in payment order.
void Filas_Tabla(ado::Recordset& rs, int32_t prestamo, const std::string& condicion) {
    loans::Abre(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES=" + N(prestamo) + " " + condicion + " ORDER BY SECUPAGO",
                "SELECT * FROM PR_PRTA WHERE CODIPRES=@CODIPRES " + condicion + " ORDER BY SECUPAGO ",
                " @CODIPRES INT", " @CODIPRES=" + N(prestamo));
}

}  // namespace

void TConPre::Total_TablaPres(int32_t Empr, TConCon& Conf, TConPre& Pres, int32_t CODIPRES, double& inte,
                              double& CAPI, double& CAPO, double& BALA, std::string_view FILTRO, std::string_view,
                              double& totalOtros, double& TOTALSEGU) {
    inte = CAPI = CAPO = BALA = totalOtros = TOTALSEGU = 0;
    Rutinas::Protege("Total_TablaPres", [&] {
        inte = CAPI = CAPO = BALA = totalOtros = TOTALSEGU = 0;
        double borig = 0;
        const double base = Pres.Prestamo_BalanceBase(Empr, CODIPRES, 0, borig);
        int32_t codigo = CODIPRES;
        Pres.Prestamo_Busca(Empr, codigo);
        ado::Recordset rs;
        Filas_Tabla(rs, CODIPRES, std::string(FILTRO));
        for (; !rs.Eof(); rs.MoveNext()) {
            double i = 0, c = 0;
            bool actividades = false, cobro = false;
            LVelm::Apagar_Acumulado_Cuota(rs, Pres, Conf, i, c, base, actividades, false, cobro);
            const double capi = Suma(rs, "CAPICUOT"), capo = Suma(rs, "CAPIOTRO"), segu = Suma(rs, "SEGUCUOT"),
                         otro = Suma(rs, "OTROCUOT"), dcapi = Suma(rs, "DCAPICUOT"), dcapo = Suma(rs, "DCAPIOTRO"),
                         dinte = Suma(rs, "DINTECUOT"), dcomi = Suma(rs, "DCOMICUOT"), dsegu = Suma(rs, "DSEGUCUOT"),
                         dotro = Suma(rs, "DOTROCUOT");
            // The commission enters whole: what was paid of it is not taken off here.
            inte += R(i - dinte + c);
            CAPI += R(capi);
            CAPO += R(capo);
            BALA = R(BALA + capi + capo + i + c + segu + otro - (dcapi + dcapo + dinte + dcomi + dsegu + dotro));
            totalOtros += otro - dotro;
            TOTALSEGU += segu - dsegu;
        }
        rs.Close();
    });
}

void TConPre::Total_TablaPres_Afecha(int32_t, TConCon&, int32_t CODIPRES, double& CAPI, double& CAPO, double& inte,
                                     double& COMICI, double& mora, double& SEGU, double& otros,
                                     std::string_view Fecini, std::string_view Fecfin, std::string_view) {
    CAPI = CAPO = inte = COMICI = mora = SEGU = otros = 0;
    Rutinas::Protege("Total_TablaPres_Afecha", [&] {
        CAPI = CAPO = inte = COMICI = mora = SEGU = otros = 0;
        std::string ventana;
        if (Fecini != "__/__/____" && Fecfin != "__/__/____")
            ventana = " AND (FECHCUOT>'" + Mdy(Fecini) + "' AND FECHCUOT<='" + Mdy(Fecfin) + "')";
        ado::Recordset rs;
        Filas_Tabla(rs, CODIPRES, ventana);
        for (; !rs.Eof(); rs.MoveNext()) {
            inte += R(Suma(rs, "ACUMINTE"));
            COMICI += R(Suma(rs, "ACUMCOMI"));
            CAPI += R(Suma(rs, "CAPICUOT"));
            CAPO += R(Suma(rs, "CAPIOTRO"));
            otros += Suma(rs, "OTROCUOT");
            SEGU += Suma(rs, "SEGUCUOT");
            mora += R(Suma(rs, "ACUMMORA"));
        }
        rs.Close();
    });
}

void TConPre::Detalle_Cuota(int32_t, int32_t, int32_t CodiActi, std::string& Pagado, TConCon& conf,
                            std::string_view Tipo, std::string_view formpago, std::string_view FECHEFEC) {
    Rutinas::Protege("Detalle_Cuota", [&] {
        const std::string acti = N(CodiActi);
        std::string concepto;
        ado::Recordset rs;
        loans::Abre(rs, "SELECT CONCRECI FROM PR_ACTI WHERE CODIACTI = " + acti,
                    "SELECT CONCRECI FROM PR_ACTI WHERE CODIACTI = @CODIACTI", "@CODIACTI INT",
                    "@CODIACTI=" + acti);
        if (!rs.Eof()) concepto = LVelm::Valor_Texto(rs("CONCRECI").Value());
        rs.Close();

        const bool con_seguro = conf.CEMP_CACODE1 == 0;
        const bool mensual = formpago == "M";
        std::string saldadas, abonadas, saldada_1, saldada_n, abonada_1, abonada_n, intereses;
        int cuotas_interes = 0;
        const auto num = [](ado::Recordset& r, const char* c) { return LVelm::Valor_Numerico(r(c).Value()); };
        loans::Abre(rs, "SELECT * FROM Qpresta WHERE CODIACTI=" + acti + " AND ESTAACTI='A' ",
                    "SELECT * FROM Qpresta WHERE CODIACTI=@CODIACTI AND ESTAACTI='A' ", "@CODIACTI INT",
                    "@CODIACTI=" + acti);
        for (; !rs.Eof(); rs.MoveNext()) {
            double saldo = R(num(rs, "CAPICUOT") - num(rs, "PAGOCAPI"));
            saldo = R(saldo + R(num(rs, "CAPIOTRO") - num(rs, "PAGOCAPO")));
            saldo = R(saldo + R(num(rs, "INTECUOT") - num(rs, "PAGOINTE")));
            saldo = R(saldo + R(num(rs, "COMICUOT") - num(rs, "PAGOCOMI")));
            if (con_seguro) {
                saldo = R(saldo + R(num(rs, "SEGUCUOT") - num(rs, "PAGOSEGU")));
                saldo = R(saldo + R(num(rs, "OTROCUOT") - num(rs, "PAGOOTRO")));
            }
            double pagado =
                R(num(rs, "PAGOCAPI") + num(rs, "PAGOCAPO") + num(rs, "PAGOINTE") + num(rs, "PAGOCOMI"));
            if (con_seguro) pagado = R(pagado + num(rs, "PAGOSEGU") + num(rs, "PAGOOTRO"));
            const int32_t cuota = static_cast<int32_t>(num(rs, "CODICUOT"));
            // What the instalment still owed once this activity was applied.
            ado::Recordset antes;
            loans::Abre(antes,
                        "SELECT * FROM Qpresta WHERE CODICUOT=" + N(cuota) + " AND ESTAACTI = 'A' AND CODIACTI < " +
                            acti,
                        "SELECT * FROM Qpresta WHERE CODICUOT=@CODICUOT AND ESTAACTI = 'A' AND CODIACTI < @CODIACTI",
                        " @CODICUOT INT, @CODIACTI INT", " @CODICUOT=" + N(cuota) + ", @CODIACTI=" + acti);
            for (; !antes.Eof(); antes.MoveNext()) {
                for (const char* c : {"PAGOCAPI", "PAGOCAPO", "PAGOINTE", "PAGOCOMI"}) saldo = R(saldo - num(antes, c));
                if (con_seguro)
                    for (const char* c : {"PAGOSEGU", "PAGOOTRO"}) saldo = R(saldo - num(antes, c));
            }
            antes.Close();
            if (Tipo == "NC" || Tipo == "ND" || pagado == 0) continue;

            const std::string tipo = vb::Trim(LVelm::Valor_Texto(rs("TIPOCUOT").Value()));
            std::string numero = LVelm::Valor_Texto(rs("NUMECUOT").Value());
            std::string marca = tipo == "A" ? "A" : "";
            std::string periodo = " (" + vb::Format(rs("FECHCUOT").Value(), "mm/yyyy") + ")";
            if (tipo == "A" && conf.CEMP_CACODE0 == 1) {
                ado::Recordset cpt;
                loans::Abre(cpt, "SELECT CUADNOTA, DESCCONC FROM QPRCUAD WHERE CODICUOT=" + N(cuota),
                            "SELECT CUADNOTA, DESCCONC FROM QPRCUAD WHERE CODICUOT=@CODICUOT", " @CODICUOT INT",
                            " @CODICUOT=" + N(cuota));
                if (!cpt.Eof()) {
                    const std::string nota = LVelm::Valor_Texto(cpt("CUADNOTA").Value());
                    const std::string desc = LVelm::Valor_Texto(cpt("DESCCONC").Value());
                    if (!(nota + desc).empty()) {
                        numero = desc.empty() ? vb::Left(nota, 50) : desc;
                        periodo.clear();
                        marca.clear();
                    }
                }
                cpt.Close();
            }
            const std::string sufijo =
                tipo == "A" && conf.CEMP_CACODE3 == 1 ? " $" + vb::Format(vb::Variant(pagado), "#,##0.00") : "";
            if (tipo == "I") {
                ++cuotas_interes;
                const vb::Variant f{std::string(FECHEFEC)};
                intereses = "Pago Intereses Hasta el " +
                            (vb::IsDate(f) ? vb::Format(vb::Variant(vb::CDate(f)), "dd/mm/yyyy") : std::string(FECHEFEC));
                continue;
            }
            const std::string etiqueta = numero + marca + sufijo + periodo;
            if (saldo <= 0) {
                if (saldadas.empty()) saldadas = "Saldo cuota ";
                saldadas += "," + numero + marca;
                (saldada_1.empty() ? saldada_1 : saldada_n) = etiqueta;
            } else {
                abonadas += "," + numero + marca + sufijo + (mensual ? periodo : "");
                (abonada_1.empty() ? abonada_1 : abonada_n) = etiqueta;
            }
        }
        rs.Close();

        std::string texto = Pagado;
        if (!saldadas.empty()) texto = saldadas;
        if (!abonadas.empty()) texto = vb::Trim(saldadas + " Abono a Cuotas(s) " + abonadas);
        if (mensual && !saldada_1.empty()) {
            texto = "Saldo cuota " + saldada_1 + (saldada_n.empty() ? "" : " -" + saldada_n);
            if (!abonadas.empty())
                texto = vb::Trim(texto + " Abono a cuota " + abonada_1) + (abonada_n.empty() ? "" : " -" + abonada_n);
        }
        if (!intereses.empty() && cuotas_interes > 0) texto = texto.empty() ? intereses : texto + ", " + intereses;
        if (!concepto.empty()) texto = concepto;
        Pagado = texto;
    });
}

namespace {

// What the charges of a selection still owed at the date: a charge in state
// "A" its whole balance, the others their balance less what active
// activities paid of them up to the date (a debit note adds), never below 0.
double Cargos_AFecha(const std::string& literal, const std::string& parametrizado, const std::string& declaracion,
                     const std::string& valor, std::string_view Fecha) {
    double total = 0;
    std::string condicion;
    if (loans::valores::Es_Fecha(Fecha)) condicion = " AND PR_ACTI.FECHDOCU <= '" + Mdy(Fecha) + "'";
    ado::Recordset rs;
    loans::Abre(rs, literal, parametrizado, declaracion, valor);
    for (; !rs.Eof(); rs.MoveNext()) {
        double balance = LVelm::Valor_Numerico(rs("BALACARG").Value());
        if (vb::Trim(LVelm::Valor_Texto(rs("ESTACARG").Value())) != "A") {
            const std::string cargo = N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODICARG").Value())));
            const std::string sql =
                "SELECT SUM((dbo.PR_ACRE.MONTCARG + PR_ACRE.MORAACUM) * CASE WHEN TIPOACTI = 'ND' THEN - 1 ELSE 1 "
                "END) AS TOTALCARG FROM PR_ACTI INNER JOIN PR_ACRE ON PR_ACTI.CODIACTI = PR_ACRE.CODIACTI ";
            ado::Recordset pagos;
            loans::Abre(pagos, sql + "WHERE PR_ACRE.CODICARG = " + cargo + " AND PR_ACTI.ESTAACTI = 'A' " + condicion,
                        sql + "WHERE PR_ACRE.CODICARG = @CODICARG AND PR_ACTI.ESTAACTI = 'A' " + condicion,
                        " @CODICARG INT", " @CODICARG=" + cargo);
            if (!pagos.Eof()) balance = Rutinas::Valor_Positivo(balance - LVelm::Valor_Numerico(pagos("TOTALCARG").Value()));
            pagos.Close();
        }
        total += balance;
    }
    rs.Close();
    return total;
}

}  // namespace

double TConPre::Prestamo_CargoAFecha(int32_t CODIPRES, std::string_view Fecha) {
    double r = 0;
    if (!Rutinas::Protege("Prestamo_CargoAFecha", [&] {
            r = Cargos_AFecha("SELECT * FROM PR_CARG WHERE CODIPRES = " + N(CODIPRES) + " AND ESTACARG <> 'N' ",
                              "SELECT * FROM PR_CARG WHERE CODIPRES=@CODIPRES AND ESTACARG <> 'N' ", " @CODIPRES INT",
                              " @CODIPRES=" + N(CODIPRES), Fecha);
        }))
        return 0;
    return r;
}

double TConPre::Prestamo_Cargo_BalanceAFecha(int32_t CODICARG, std::string_view Fecha) {
    double r = 0;
    if (!Rutinas::Protege("Prestamo_Cargo_BalanceAFecha", [&] {
            r = Cargos_AFecha("SELECT * FROM PR_CARG WHERE CODICARG=" + N(CODICARG) + " AND ESTACARG <> 'N' ",
                              "SELECT * FROM PR_CARG WHERE CODICARG=@CODICARG AND ESTACARG <> 'N' ", " @CODICARG INT",
                              " @CODICARG=" + N(CODICARG), Fecha);
        }))
        return 0;
    return r;
}

bool TConPre::Prestamo_GeneraCargoPorAtraso(int32_t empresa, int32_t CODIUSUA) {
    std::vector<loans::valores::Arg> args{loans::valores::Entero("CODIEMPR", empresa),
                                          loans::valores::Entero("CODIUSUA", CODIUSUA)};
    return loans::valores::Ejecuta("Prestamo_GeneraCargoPorAtraso", "pa_prestamo_GeneraCargoPorAtraso", args);
}
