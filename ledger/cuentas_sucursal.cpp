#include "ledger/cuentas_sucursal.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "ledger/tconcue.h"
#include "vb/convert.h"

using namespace catalogs;

namespace LVelm {

vb::Variant Cuenta_Sucursal(int32_t empresa, const vb::Variant& cuenta, const vb::Variant& sucursal) {
    vb::Variant resultado = cuenta;
    if (sucursal.IsNull() || cuenta.IsNull()) return resultado;
    TConCue base;
    if (!base.Cuenta_Busca(empresa, cuenta)) return resultado;
    const std::string suc = N(static_cast<int64_t>(Valor_Numerico(sucursal)));
    bool hay_sucursal = false;
    std::string sufijo;
    if (!Rutinas::Protege("Cuenta_Sucursal", [&] {
            ado::Recordset rs = ado::Recordset::New();
            if (Sesion::Usa_Parametros) {
                std::string sql = "SELECT IDCUENAD FROM GE_SUCU WHERE CODISUCU=@CODISUCU ";
                std::string decl = " @CODISUCU INT";
                std::string vals = " @CODISUCU=" + suc;
                if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, vals)) return;
            } else {
                Rutinas::Acceso_Datos(rs, "SELECT IDCUENAD FROM GE_SUCU WHERE CODISUCU=" + suc);
            }
            hay_sucursal = Hay_Fila(rs);
            if (hay_sucursal) sufijo = Texto(rs, "IDCUENAD");
            Cierra(rs);
        }))
        return resultado;
    if (!hay_sucursal) return resultado;
    TConCue propia;
    if (propia.Cuenta_BuscaIde(empresa, vb::Variant(base.CUE_IDE + sufijo)) && propia.CUE_SUB <= 0)
        resultado = vb::Variant(propia.CUE_COD);
    return resultado;
}

vb::Variant Cuenta_Sucursal_Tabla(int32_t /*empresa*/, const vb::Variant& cuenta, const vb::Variant& sucursal,
                                  ado::Recordset& cuentas, ado::Recordset& sucursales) {
    vb::Variant resultado = cuenta;
    if (sucursal.IsNull() || cuenta.IsNull()) return resultado;
    Rutinas::Protege("Cuenta_Sucursal_Tabla", [&] {
        if (cuentas.RecordCount() == 0) return;
        cuentas.MoveFirst();
        cuentas.Find("CODICUEN = " + N(static_cast<int64_t>(Valor_Numerico(cuenta))));
        if (cuentas.Eof()) return;
        const std::string iden = Texto(cuentas, "IDENCUEN");
        if (sucursales.RecordCount() == 0) return;
        sucursales.MoveFirst();
        sucursales.Find("CODISUCU = " + N(static_cast<int64_t>(Valor_Numerico(sucursal))));
        if (sucursales.Eof()) return;
        const std::string sufijo = Texto(sucursales, "IDCUENAD");
        cuentas.MoveFirst();
        cuentas.Find("IDENCUEN = " + Q(iden + sufijo));
        if (cuentas.Eof()) return;
        if (Numero(cuentas, "CANTSUBC") <= 0) resultado = cuentas("CODICUEN").Value();
    });
    return resultado;
}

std::string Cuenta_Identificador(const vb::Variant& cuenta) {
    std::string iden;
    Rutinas::Protege("Cuenta_Identificador", [&] {
        ado::Recordset rs = Abre("SELECT IDENCUEN FROM CO_CUEN WHERE CODICUEN = " +
                                 N(static_cast<int64_t>(Valor_Numerico(cuenta))));
        if (Hay_Fila(rs)) iden = Texto(rs, "IDENCUEN");
        Cierra(rs);
    });
    return iden;
}

}  // namespace LVelm
