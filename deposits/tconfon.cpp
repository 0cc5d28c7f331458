// Investment certificates: the record and the ledger accounts of its product.
#include "deposits/tconfon.h"

#include "ado/ado.h"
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
    {"CODITIPO", &TConFon::FON_TIPO, Lee::Crudo},
    {"CODITIMO", &TConFon::FON_TIMO, Lee::NumeroCortado},
    {"ESTAINVE", &TConFon::FON_ESTA, Lee::Texto},
    {"BALAACTU", &TConFon::FON_BACT},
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
