// Investment certificates: the record and the ledger accounts of its product.
#include "deposits/tconfon.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "ledger/cuentas_sucursal.h"

using Columnas::Lee;

namespace {

std::string N(long long v) { return std::to_string(v); }

const Columnas::Campo<TConFon> kInversion[] = {
    {"CODIINVE", &TConFon::FON_CODI},
    {"CODISUCU", &TConFon::FON_SUCU, Lee::Crudo},
    {"CODICLIE", &TConFon::FON_CLIE, Lee::Crudo},
    {"NUMECONT", &TConFon::FON_CONT, Lee::TextoRecortado},
    {"IDENINVE", &TConFon::FON_IDEN, Lee::Texto},
    {"CODITIPO", &TConFon::FON_TIPO, Lee::Crudo},
    {"CODITIMO", &TConFon::FON_TIMO, Lee::NumeroCortado},
    {"ESTAINVE", &TConFon::FON_ESTA, Lee::Texto},
    {"BALAACTU", &TConFon::FON_BACT},
    {"MONTINVE", &TConFon::FON_MONT},
    {"INTEREIN", &TConFon::FON_IREI},
    {"MONTEMBA", &TConFon::FON_MEMB},
};

}  // namespace

bool TConFon::Inversion_Busca(int32_t empresa, int32_t CODIINVE, const std::string& identificador,
                              const std::string& filtro) {
    const auto t = Columnas::Enlaza(*this, kInversion);
    Columnas::Limpia_Campos(t);
    bool hay = false;
    Rutinas::Protege("Inversion_Busca", [&] {
        const std::string clave = CODIINVE >= 1 ? "CODIINVE = " + N(CODIINVE)
                                                : "NUMECONT = '" + Rutinas::Duplica_Comillas(identificador) + "'";
        hay = Columnas::Carga_Fila(t, "SELECT * FROM FO_INVE WHERE CODIEMPR = " + N(empresa) + " AND " + clave + filtro);
    });
    if (!hay) Columnas::Limpia_Campos(t);
    return hay;
}

bool TConFon::Inversion_CuentaContable(int32_t empresa, int32_t CODIINVE, Cuentas& cuentas) {
    cuentas = Cuentas{};
    bool hay = false;
    Rutinas::Protege("Inversion_CuentaContable", [&] {
        cuentas = Cuentas{};
        vb::Variant sucursal;
        const Columnas::Columna columnas[] = {
            {"CUENCAPI", &cuentas.capital},
            {"ICUENCAPI", &cuentas.capital_i},
            {"CUENPIGN", &cuentas.pignoracion},
            {"ICUENPIGN", &cuentas.pignoracion_i},
            {"CODISUCU", &sucursal, Lee::Crudo},
        };
        hay = Columnas::Carga_Fila(columnas,
                                   "SELECT T.CUENCAPI, T.ICUENCAPI, T.CUENPIGN, T.ICUENPIGN, I.CODISUCU FROM FO_INVE I "
                                   "INNER JOIN FO_TIPO T ON T.CODITIPO = I.CODITIPO WHERE I.CODIEMPR = " +
                                       N(empresa) + " AND I.CODIINVE = " + N(CODIINVE));
        if (hay && Sesion::Cuentas_Por_Sucursal)
            for (int32_t* c : {&cuentas.capital, &cuentas.capital_i, &cuentas.pignoracion, &cuentas.pignoracion_i})
                *c = static_cast<int32_t>(
                    LVelm::Valor_Numerico(LVelm::Cuenta_Sucursal(empresa, vb::Variant(*c), sucursal)));
    });
    return hay;
}

double TConFon::Inversion_PignBala(int32_t empresa, int32_t CODIINVE, const std::string& filtro) {
    double pignorado = 0;
    Rutinas::Protege("Inversion_PignBala", [&] {
        pignorado = 0;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT SUM(MONTPIGN) AS BALANPIGN FROM FO_PIGN LEFT JOIN PR_PRES ON FO_PIGN.CODIPRES = "
                                  "PR_PRES.CODIPRES WHERE ESTAPIGN = 'A' AND FO_PIGN.CODIEMPR = " +
                                      N(empresa) + " AND FO_PIGN.CODIINVE = " + N(CODIINVE) +
                                      " AND (ESTAPRES = 'A' OR ESTAPRES IS NULL) " + filtro +
                                      " GROUP BY FO_PIGN.CODIEMPR, FO_PIGN.CODIINVE");
        if (!rs.Eof()) pignorado = LVelm::Valor_Numerico(rs("BALANPIGN").Value());
        rs.Close();
    });
    return pignorado;
}

double TConFon::Inversion_BalanceDisp(int32_t empresa, int32_t CODIINVE, double& balance, double& pignorado) {
    balance = 0;
    TConFon inversion;
    if (!inversion.Inversion_Busca(empresa, CODIINVE, "", " AND ESTAINVE='A'")) return 0;
    TConCon cfg;
    int32_t e = empresa;
    cfg.Config_Emp_Busca(e);
    pignorado = Inversion_PignBala(empresa, CODIINVE);
    double libre = Rutinas::Redondea(inversion.FON_BACT - inversion.FON_IREI - inversion.FON_MEMB) * cfg.CEMP_PPIGI /
                       100 -
                   pignorado;
    if (libre < 0) libre = 0;
    balance = inversion.FON_BACT;
    return libre;
}
