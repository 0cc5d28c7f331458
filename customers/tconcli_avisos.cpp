// The birthday or anniversary notice shown with a customer's instruments.
#include "customers/tconcli.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"

bool TConCli::Cliente_Cumple(int32_t cliente, int32_t empresa, std::string& mensaje) {
    mensaje.clear();
    return Rutinas::Protege("Cliente_Cumple", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT FECHPROC,CUMPCLIE FROM AD_CONF WHERE CODIEMPR=" + std::to_string(empresa));
        const bool avisa = !rs.Eof() && LVelm::Valor_Numerico(rs("CUMPCLIE").Value()) > 0;
        rs.Close();
        if (!avisa) return;
        const vb::Date hoy = LVelm::Fecha_Servidor();
        Rutinas::Acceso_Datos(rs, "SELECT TIPOCLIE, FECHNACI FROM GE_CLIE WHERE CODICLIE =" + std::to_string(cliente));
        if (rs.Eof() || rs("FECHNACI").Value().IsNull()) {
            rs.Close();
            return;
        }
        const vb::Date nacimiento = vb::CDate(rs("FECHNACI").Value());
        const std::string tipo = LVelm::Valor_Texto(rs("TIPOCLIE").Value());
        rs.Close();
        if (vb::Day(nacimiento) == vb::Day(hoy) && vb::Month(nacimiento) == vb::Month(hoy)) {
            mensaje = "Hoy es su ";
        } else if (vb::Month(nacimiento) == vb::Month(hoy) && vb::Day(nacimiento) < vb::Day(hoy)) {
            mensaje = "En este mes el día " + vb::Format(vb::Day(nacimiento), "00") + " ";
        } else {
            return;
        }
        mensaje += tipo == "F" ? "cumpleaños" : "aniversario";
    });
}
