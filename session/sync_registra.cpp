#include "session/sync_registra.h"

#include <string>

#include "ado/ado.h"
#include "config/sincronizacion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "vb/date.h"
#include "vb/variant.h"

namespace LVelm {

bool Sync_Registra(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave,
                   bool mantener) {
    const std::string emp = std::to_string(empresa);
    const std::string t = Rutinas::Duplica_Comillas(tipo);
    const std::string e = Rutinas::Duplica_Comillas(entidad);
    const std::string k = Rutinas::Duplica_Comillas(clave);
    std::string clase = "TIPOSYNC = '" + t + "'";
    if (!mantener) {
        if (tipo == "BOR") clase = "TIPOSYNC IN ('BOR', 'MOD', 'NUE')";
        else if (tipo == "MOD") clase = "TIPOSYNC IN ('MOD', 'NUE')";
    }
    const std::string sql = "SELECT * FROM A_SYNC WHERE ESTASYNC = 'A' AND CODIEMPR = " + emp + " AND ENTISYNC = '" + e +
                            "' AND ORIGSYNC = '" + k + "' AND " + clase + " ORDER BY CODISYNC";
    ado::Recordset rs;
    bool agrega = true;
    if (!Rutinas::Protege("Sync_Registra", [&] { Rutinas::Acceso_Datos(rs, sql); })) return false;
    if (!rs.Eof()) {
        if (mantener || tipo == "MOD") {
            agrega = false;
        } else {
            const std::string codigo = rs.Fields()("CODISYNC").Value().ToString();
            if (!Rutinas::Protege("Sync_Registra", [&] {
                    TDatCon::ConDat().Execute("DELETE FROM A_SYNC WHERE CODISYNC = " + codigo);
                }))
                return false;
            if (tipo == "BOR") agrega = false;
        }
    }
    if (agrega) {
        if (!Rutinas::Protege("Sync_Registra", [&] {
                ado::Recordset nuevo;
                Rutinas::Acceso_Datos(nuevo, "SELECT TOP 0 * FROM A_SYNC");
                nuevo.AddNew();
                nuevo.Fields()("CODIEMPR").Value(vb::Variant(empresa));
                nuevo.Fields()("TIPOSYNC").Value(vb::Variant(std::string(tipo)));
                nuevo.Fields()("FECHSYNC").Value(vb::Variant(vb::Now()));
                nuevo.Fields()("ENTISYNC").Value(vb::Variant(std::string(entidad)));
                nuevo.Fields()("ORIGSYNC").Value(vb::Variant(clave.ToString()));
                nuevo.Fields()("USUASYNC").Value(vb::Variant(Sesion::Codigo_Usuario));
                nuevo.Update();
            }))
            return false;
    }
    return true;
}

}  // namespace LVelm

namespace Inicio_Sesion {
void Registra_Sincronizacion() { config::Establece_Sincronizacion(&LVelm::Sync_Registra); }
}  // namespace Inicio_Sesion
