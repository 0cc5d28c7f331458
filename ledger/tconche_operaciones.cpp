// Bank operations: the long concept text an operation keeps in CH_CONC.
#include "ledger/tconche.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/strings.h"

bool TConChe::Opera_Regis_Conc(int32_t empresa, vb::Variant& concepto, const std::string& texto, int32_t operacion,
                               const vb::Variant& banco) {
    const auto codigo = static_cast<int32_t>(LVelm::Valor_Numerico(concepto));
    if (codigo == 0 && vb::Trim(texto).empty()) {
        concepto = vb::Variant(vb::Null);
        return true;
    }
    return Rutinas::Protege("Opera_Regis_Conc", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CH_CONC WHERE CODIEMPR=" + catalogs::N(empresa) +
                                           " AND CODICONC=" + catalogs::N(codigo));
        if (!catalogs::Hay_Fila(rs)) rs.AddNew();
        rs("CODIEMPR").Value(vb::Variant(empresa));
        rs("CONCOPER").Value(vb::Variant(texto));
        rs("CODIBANC").Value(banco);
        rs("CODIOPER").Value(operacion > 0 ? vb::Variant(operacion) : vb::Variant(vb::Null));
        rs.Update();
        concepto = rs("CODICONC").Value();
        catalogs::Cierra(rs);
    });
}
