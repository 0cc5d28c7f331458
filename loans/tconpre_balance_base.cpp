// Loan: the base balance of a loan backed by a contribution certificate, the
// part of its balance that the certificate and the accounts pledged to it
// cover (and that earns the base rate instead of the interest rate).
#include "loans/tconpre.h"
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "deposits/tconing.h"
#include "loans/tconpre_int.h"
#include "vb/error.h"

using loans::N;

namespace {

double Primero(ado::Recordset& rs, const char* columna) {
    const double v = rs.Eof() ? 0.0 : LVelm::Valor_Numerico(rs(columna).Value());
    rs.Close();
    return v;
}

// Pledged accounts of the loan added to the base; "no row" leaves it as it is.
void Suma_Pignoradas(int32_t prestamo, double& base) {
    ado::Recordset rs;
    loans::Abre(rs, "SELECT sum(MONTGARA) AS MONTGARA FROM PR_ASOC WHERE CODIPRES = " + N(prestamo) + " ",
                "SELECT sum(MONTGARA) AS MONTGARA FROM PR_ASOC WHERE CODIPRES = @CODIPRES ", " @CODIPRES INT",
                " @CODIPRES=" + N(prestamo));
    if (!rs.Eof()) base = Rutinas::Redondea(LVelm::Valor_Numerico(rs("MONTGARA").Value()) + base);
    rs.Close();
}

// Steps shared by both forms once the net certificate balance, the earlier
// loans and the cap are known.
double Base(int32_t prestamo, double neto, double otros, double tope, double noIncluirBalance, int32_t BALACLIE) {
    double base = Rutinas::Valor_Positivo(neto - otros) + noIncluirBalance;
    if (BALACLIE <= 0 && tope < base) base = tope;
    if (prestamo > 0) Suma_Pignoradas(prestamo, base);
    return base;
}

}  // namespace

double TConPre2::Balance_Prestamosaportaciones(int32_t empresa, int32_t certificado, int32_t prestamo,
                                               bool solo_este) {
    double r = 0;
    Rutinas::Protege("Balance_Prestamosaportaciones", [&] {
        const std::string filtro =
            prestamo > 0 ? std::string(" AND CODIPRES ") + (solo_este ? " = " : " < ") : std::string();
        const std::string sql =
            "SELECT SUM(CASE WHEN ISNULL(PR_PRES.APPOBAAP, 0) = 0 THEN BALAACTU ELSE DBO.FNR(BALAACTU * "
            "ISNULL(PR_TIMO.PORCBALA, 0) / 100.00) END) AS BALA FROM PR_PRES INNER JOIN PR_TIMO ON PR_PRES.CODITIPO = "
            "PR_TIMO.CODITIPO AND ISNULL(PR_PRES.CODITIMO,0) = ISNULL(PR_TIMO.CODITIMO,0) WHERE PR_PRES.CODIEMPR = ";
        const std::string resto = " AND PR_PRES.ESTAPRES = 'A' AND PR_PRES.BALAACTU >= 0 ";
        ado::Recordset rs;
        loans::Abre(rs,
                    sql + N(empresa) + " AND PR_PRES.CODICERT = " + N(certificado) + resto +
                        (prestamo > 0 ? filtro + N(prestamo) : std::string()),
                    sql + "@CODIEMPR AND PR_PRES.CODICERT = @CODICERT" + resto +
                        (prestamo > 0 ? filtro + "@CODIPRES" : std::string()),
                    " @CODIEMPR INT, @CODICERT INT, @CODIPRES INT",
                    " @CODIEMPR=" + N(empresa) + ", @CODICERT=" + N(certificado) + ", @CODIPRES=" + N(prestamo));
        r = Primero(rs, "BALA");
    });
    return r;
}

double TConPre2::Cliente_BalanceBase(int32_t empresa, int32_t prestamo, int32_t certificado, std::string_view Fecha,
                                     double& Borig, double montoPrestamoGarantizar, double noIncluirBalance,
                                     int32_t BALACLIE) {
    Borig = 0;
    if (Sesion::Tipo_Sistema != 1) return 0;
    double r = 0;
    Rutinas::Protege("Cliente_BalanceBase", [&] {
        TConIng ing;
        double disp = 0, tran = 0, pign = 0, mpre = 0, rdis = 0, bala = 0;
        ing.Aportacion_Balance(empresa, certificado, disp, tran, pign, mpre, std::string(Fecha), 0, rdis, 0, 0, 0,
                               false, false, bala);
        const double otros = Balance_Prestamosaportaciones(empresa, certificado, prestamo, false);
        const double tope =
            prestamo > 0 ? Balance_Prestamosaportaciones(empresa, certificado, prestamo, true) : montoPrestamoGarantizar;
        r = Base(prestamo, disp + mpre, otros, tope, noIncluirBalance, BALACLIE);
    });
    return r;
}

double TConPre2::Cliente_BalanceBase2(int32_t empresa, int32_t prestamo, int32_t certificado, std::string_view Fecha,
                                      double& Borig, double montoPrestamoGarantizar, double noIncluirBalance,
                                      int32_t BALACLIE, double PagoCapital) {
    Borig = 0;
    if (Sesion::Tipo_Sistema != 1) return 0;
    double r = 0;
    Rutinas::Protege("Cliente_BalanceBase2", [&] {
        const std::string pago = loans::Numero_Sql(PagoCapital);
        ado::Recordset rs;
        // Literal on purpose: the payment goes into the expression itself.
        Rutinas::Acceso_Datos(
            rs, " SELECT SUM(CASE WHEN ISNULL(PR_PRES.APPOBAAP, 0) = 0 THEN (BALAACTU - " + pago +
                    ") ELSE DBO.FNR((BALAACTU - " + pago + ") * ISNULL(PR_TIMO.PORCBALA, 0) / 100.00) END) AS BALA "
                    " FROM PR_PRES INNER JOIN PR_TIMO ON PR_PRES.CODITIPO = PR_TIMO.CODITIPO AND PR_PRES.CODITIMO = "
                    "PR_TIMO.CODITIMO  WHERE PR_PRES.CODIEMPR = " + N(empresa) + " AND PR_PRES.CODICERT = " +
                    N(certificado) + " AND PR_PRES.ESTAPRES = 'A' AND PR_PRES.BALAACTU >= 0 AND PR_PRES.CODIPRES = " +
                    N(prestamo));
        const double propio = Primero(rs, "BALA");
        const double otros = Balance_Prestamosaportaciones(empresa, certificado, prestamo, false);
        TConIng ing;
        double disp = 0, tran = 0, pign = 0, mpre = otros + propio, rdis = 0, bala = 0;
        ing.Aportacion_Balance2(empresa, certificado, disp, tran, pign, mpre, std::string(Fecha), 0, rdis, 0, 0, 0,
                                false, false, bala);
        const double tope = prestamo > 0 ? propio : montoPrestamoGarantizar;
        r = Base(prestamo, disp + mpre, otros, tope, noIncluirBalance, BALACLIE);
    });
    return r;
}

double TConPre::Prestamo_BalanceBase(int32_t empresa, int32_t prestamo, int32_t certificado, double& Borig) {
    if (Sesion::Tipo_Sistema != 1 || prestamo <= 0) return 0;
    double r = 0;
    Rutinas::Protege("Prestamo_BalanceBase", [&] {
        if (certificado <= 0) certificado = static_cast<int32_t>(LVelm::Valor_Numerico(Prestamo_BuscaAportacion(empresa, prestamo)));
        TConPre2 act;
        r = Rutinas::Redondea(act.Cliente_BalanceBase(empresa, prestamo, certificado, "", Borig, 0, 0, 0));
    });
    return r;
}

double TConPre::Prestamo_BalanceBase2(int32_t empresa, int32_t prestamo, int32_t certificado, double& Borig,
                                      double PagoCapital) {
    if (Sesion::Tipo_Sistema != 1 || prestamo <= 0) return 0;
    double r = 0;
    Rutinas::Protege("Prestamo_BalanceBase2", [&] {
        if (certificado <= 0) certificado = static_cast<int32_t>(LVelm::Valor_Numerico(Prestamo_BuscaAportacion(empresa, prestamo)));
        TConPre2 act;
        r = Rutinas::Redondea(act.Cliente_BalanceBase2(empresa, prestamo, certificado, "", Borig, 0, 0, 0, PagoCapital));
    });
    return r;
}

bool TConPre::Prestamo_Verfica_Balance_AP_PR(int32_t certificado, int32_t prestamo, double PRESBALA,
                                             const vb::Variant& Borig) {
    bool cubierto = false;
    Rutinas::Protege("Prestamo_Verfica_Balance_AP_PR", [&] {
        TConCon conf;
        int32_t empresa = Sesion::Codigo_Empresa;
        conf.Config_Emp_Busca(empresa);
        if (LVelm::Valor_Numerico(conf.CEMP_NOMR) != 1) return;
        double cobertura = 0;
        ado::Recordset rs;
        if (Borig.IsEmpty()) {
            loans::Abre(rs, "SELECT * FROM CE_CERT WHERE CODIEMPR=" + N(empresa) + " AND CODICERT=" + N(certificado) + " ",
                        "SELECT * FROM CE_CERT WHERE CODIEMPR=@CODIEMPR AND CODICERT=@CODICERT ",
                        " @CODIEMPR INT, @CODICERT INT", " @CODIEMPR=" + N(empresa) + ", @CODICERT=" + N(certificado));
            cobertura = Rutinas::Redondea(Primero(rs, "BALAACTU"));
        } else {
            cobertura = LVelm::Valor_Numerico(Borig);
        }
        loans::Abre(rs, "SELECT SUM(MONTGARA) AS SUMABALA FROM PR_ASOC WHERE CODIPRES = " + N(prestamo) + " ",
                    "SELECT SUM(MONTGARA) AS SUMABALA FROM PR_ASOC WHERE CODIPRES = @CODIPRES ", " @CODIPRES INT",
                    " @CODIPRES=" + N(prestamo));
        if (!rs.Eof()) cobertura = LVelm::Valor_Numerico(rs("SUMABALA").Value()) + cobertura;
        rs.Close();
        cubierto = PRESBALA < cobertura;
    });
    return cubierto;
}

double TConPre::Prestamo_Calcula_Mora_Directa(double cuota, double tasa) { return cuota * (tasa / 100) / 12; }
