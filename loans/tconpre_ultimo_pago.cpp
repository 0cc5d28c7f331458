// The last payment activity of a loan, and the receipt report of its payment form.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre_int.h"

using loans::N;

bool TConPre::Prestamo_UltimoPago(int32_t empresa, int32_t prestamo, std::string& fecha, int32_t& actividad) {
    bool r = false;
    Rutinas::Protege("Prestamo_UltimoPago", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 CODIACTI, FECHDOCU FROM PR_ACTI WHERE CODIEMPR = " + N(empresa) +
                                      " AND CODIPRES = " + N(prestamo) +
                                      " AND ESTAACTI = 'A' AND TIPOACTI IN ('PR', 'CO', 'AJ') ORDER BY CODIACTI DESC");
        if (!rs.Eof()) {
            actividad = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIACTI").Value()));
            fecha = loans::Texto_Fecha(rs("FECHDOCU").Value());
            r = true;
        }
        rs.Close();
    });
    return r;
}

std::string TConPre::Prestamo_BuscaFormaRep(const vb::Variant&, const vb::Variant& prestamo) {
    std::string reporte;
    Rutinas::Protege("Prestamo_BuscaFormaRep", [&] {
        reporte.clear();
        const std::string codigo = N(static_cast<int64_t>(LVelm::Valor_Numerico(prestamo)));
        const std::string sql = "SELECT TOP 1 * FROM PR_PRES INNER JOIN PR_FOPA ON PR_PRES.FORMPAGO = PR_FOPA.IDENFORM "
                                "WHERE PR_PRES.CODIPRES";
        ado::Recordset rs;
        loans::Abre(rs, sql + " = " + codigo, sql + "=@CODIPRES", " @CODIPRES INT", " @CODIPRES=" + codigo);
        if (!rs.Eof()) reporte = LVelm::Valor_Texto(rs("REPORECI").Value());
        rs.Close();
    });
    return reporte;
}
