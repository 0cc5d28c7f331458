// The closing history: one GE_HICI row per run of the daily closing.
#include "config/tconcon.h"

#include <string>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/variant.h"

namespace {

vb::Date Fecha(std::string_view ddmmyyyy) { return vb::CDate(vb::Variant(std::string(ddmmyyyy))); }
std::string Mdy(std::string_view ddmmyyyy) { return vb::Format(Fecha(ddmmyyyy), "mm/dd/yyyy"); }
// The server's clock as the history keeps the start and end of a run.
std::string Hora_Servidor() { return vb::Format(LVelm::Fecha_Servidor(), "hh:mm:ss AMPM"); }

}  // namespace

bool TConCon::Historico_Cierre_Guarda(int32_t maquina, int32_t& anulada, std::string_view fecha_proceso,
                                      std::string_view fecha_cierre, int32_t usuario, bool& anulado) {
    const std::string mdy = Mdy(fecha_proceso);
    bool hay = false;
    int32_t encontrada = 0;
    if (!Rutinas::Protege("Historico_Cierre_Guarda", [&] {
            ado::Recordset rs = ado::Recordset::New();
            Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM GE_HICI WHERE FECHPROC = '" + mdy +
                                          "' AND ESTACIER = 'A' ORDER BY CODHICIE DESC");
            hay = rs.RecordCount() > 0;
            if (hay) encontrada = static_cast<int32_t>(LVelm::Valor_Numerico(rs("NUMEMAQU").Value()));
            rs.Close();
        }))
        return false;
    if (hay) {
        // Every running entry of the date is annulled: only the new run is running.
        if (!Rutinas::Protege("Historico_Cierre_Guarda", [&] {
                TDatCon::ConDat().Execute("UPDATE GE_HICI SET ESTACIER = 'N' WHERE FECHPROC = '" + mdy +
                                          "' AND ESTACIER = 'A'");
            }))
            return false;
        anulada = encontrada;
        anulado = true;
    }
    return Rutinas::Protege("Historico_Cierre_Guarda", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_HICI WHERE CODHICIE = 0");
        Rutinas::Edicion edicion(rs);
        rs.AddNew();
        rs("NUMEMAQU").Value(vb::Variant(anulada != 0 ? anulada : maquina));
        rs("ESTACIER").Value(vb::Variant(std::string("A")));
        rs("FECHPROC").Value(vb::Variant(Fecha(fecha_proceso)));
        rs("FECHCIER").Value(vb::Variant(Fecha(fecha_cierre)));
        rs("CODIUSUA").Value(vb::Variant(usuario));
        rs("HORAINIC").Value(vb::Variant(Hora_Servidor()));
        rs("HORAFINA").Value(vb::Variant(std::string()));
        rs("TIEMCIER").Value(vb::Variant(0.0));
        edicion.Update();
        rs.Close();
    });
}

bool TConCon::Historico_Cierre_Actualiza(int32_t maquina, std::string_view fecha_proceso, double duracion) {
    const std::string mdy = Mdy(fecha_proceso);
    return Rutinas::Protege("Historico_Cierre_Actualiza", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 *, CAST(@@SERVERNAME AS VARCHAR(100)) AS SERVNOMB1, "
                                  "CAST(@@VERSION AS VARCHAR(200)) AS SERVVERS1 FROM GE_HICI WHERE NUMEMAQU = " +
                                      std::to_string(maquina) + " AND FECHPROC = '" + mdy +
                                      "' AND ESTACIER = 'A' ORDER BY CODHICIE DESC");
        if (rs.RecordCount() == 0) {
            rs.Close();
            return;
        }
        Rutinas::Edicion edicion(rs);
        rs("ESTACIER").Value(vb::Variant(std::string("C")));
        rs("HORAFINA").Value(vb::Variant(Hora_Servidor()));
        rs("TIEMCIER").Value(vb::Variant(Rutinas::Redondea(duracion)));
        rs("SERVNOMB").Value(vb::Variant(LVelm::Valor_Texto(rs("SERVNOMB1").Value())));
        rs("SERVVERS").Value(vb::Variant(LVelm::Valor_Texto(rs("SERVVERS1").Value())));
        edicion.Update();
        rs.Close();
    });
}
