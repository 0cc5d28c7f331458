// The smaller switches of the installation's settings row (A_CONSCONF) and
// the two locks kept outside it: disbursements of a company and a bank.
#include "config/tconcon.h"

#include <string>

#include "ado/ado.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/variant.h"

namespace {

constexpr const char* kSql = "SELECT * FROM A_CONSCONF ";

// One switch of the existing settings row, 1 or 0; nothing without a row.
bool Pon_Interruptor(const char* rutina, const char* columna, bool valor) {
    return Rutinas::Protege(rutina, [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, kSql);
        if (rs.RecordCount() > 0) {
            Rutinas::Edicion edicion(rs);
            rs(columna).Value(vb::Variant(static_cast<int16_t>(valor ? 1 : 0)));
            edicion.Update();
        }
        rs.Close();
    });
}

}  // namespace

bool TConCon::Config_Gen_Actualiza(int16_t consolidado, std::string_view estructura, int16_t sincronizacion,
                                   int16_t cierre_diario) {
    return Rutinas::Protege("Config_Gen_Actualiza", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, kSql);
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            rs("CIERDISP").Value(vb::Variant(int16_t{0}));
        }
        rs("CATACONS").Value(vb::Variant(static_cast<int16_t>(consolidado != 0 ? 1 : 0)));
        rs("ESTRCATA").Value(vb::Variant(std::string(estructura)));
        rs("DATASYNC").Value(vb::Variant(sincronizacion));
        rs("BOCIEDIA").Value(vb::Variant(cierre_diario));
        edicion.Update();
        rs.Close();
    });
}

bool TConCon::Config_Gen_CierreAutomatico(bool disponible) {
    return Pon_Interruptor("Config_Gen_CierreAutomatico", "CIERDISP", disponible);
}

bool TConCon::Config_Gen_ProcesoCierre(bool en_proceso) {
    return Pon_Interruptor("Config_Gen_ProcesoCierre", "PROCCIER", en_proceso);
}

bool TConCon::Config_Gen_EsProcesoCierre() {
    return Rutinas::Select_Existe("SELECT TOP 1 * FROM A_CONSCONF WHERE PROCCIER = 1 ");
}

bool TConCon::Config_Gen_BloqueoDesembolso(std::string_view accion, int32_t usuario) {
    if (accion == "V") return !Rutinas::Select_Existe("SELECT TOP 1 1 FROM A_CONTMODU WHERE BLOQDESE<>0 ");
    if (accion != "B" && accion != "D") return true;
    return Rutinas::Protege("Config_Gen_BloqueoDesembolso", [&] {
        const std::string empresa = std::to_string(Sesion::Codigo_Empresa);
        if (accion == "B") {
            TDatCon::ConDat().Execute("UPDATE A_CONTMODU SET BLOQDESE=" + std::to_string(Sesion::Codigo_Usuario) +
                                      " WHERE CODIEMPR=" + empresa);
            return;
        }
        std::string sql = "UPDATE A_CONTMODU SET BLOQDESE=0 WHERE CODIEMPR=" + empresa;
        if (usuario != 0) sql += " AND BLOQDESE=" + std::to_string(usuario);
        TDatCon::ConDat().Execute(sql);
    });
}

bool TConCon::Config_Gen_BloqueoBanco(std::string_view accion, int32_t banco) {
    bool libre = true;
    const bool ok = Rutinas::Protege("Config_Gen_BloqueoBanco", [&] {
        libre = true;
        ado::Recordset rs = ado::Recordset::New();
        // The key travels with the lock so that the row can be written back.
        Rutinas::Acceso_Datos(rs, "SELECT CODIBANC, BLOQUSUA FROM CH_BANC WHERE CODIBANC=" + std::to_string(banco));
        if (rs.RecordCount() > 0) {
            if (accion == "V") {
                libre = LVelm::Valor_Numerico(rs("BLOQUSUA").Value()) == 0;
            } else if (accion == "B" || accion == "D") {
                Rutinas::Edicion edicion(rs);
                rs("BLOQUSUA").Value(vb::Variant(static_cast<int16_t>(accion == "B" ? 1 : 0)));
                edicion.Update();
            }
        }
        rs.Close();
    });
    return ok && libre;
}
