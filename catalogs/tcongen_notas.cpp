// Free-text notes that decisions carry (a supervisor's reason, a comment of
// an operation), kept apart and referred to by their code.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/edicion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/strings.h"

bool TConGen::Nota_Regis(int32_t empresa, vb::Variant& codigo, const std::string& texto) {
    bool hecho = false;
    Rutinas::Protege("Nota_Regis", [&] {
        const int32_t actual = codigo.IsNull() || codigo.IsEmpty() ? 0 : static_cast<int32_t>(LVelm::Valor_Numerico(codigo));
        ado::Recordset rs = catalogs::Abre("SELECT * FROM GE_NOTA WHERE CODINOTA = " + catalogs::N(actual));
        Rutinas::Edicion edicion(rs);
        if (!catalogs::Hay_Fila(rs)) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
        }
        rs("DESCNOTA").Value(vb::Variant(vb::Left(texto, 300)));
        edicion.Update();
        codigo = vb::Variant(catalogs::Entero(rs, "CODINOTA"));
        catalogs::Cierra(rs);
        hecho = true;
    });
    return hecho;
}
