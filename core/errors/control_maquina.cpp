#include "core/errors/control_maquina.h"

#include <sys/statvfs.h>

#include <string>
#include <string_view>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace Rutinas {

namespace {

// The original fell back on the system drive's volume serial number; the root
// file system's identifier plays that part here.
int32_t SerieVolumen() {
    struct statvfs v {};
    if (statvfs("/", &v) != 0) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(v.f_fsid));
}

int32_t NumeroTrabajo(std::string_view nombre) {
    int32_t resultado = 40501;
    int32_t serie = SerieVolumen();
    Protege(nombre, [&] {
        ado::Recordset rs;
        Acceso_Datos(rs,
                     "select cast(@@SPID as varchar(10))+cast(datepart(hour,[dbo].[ObtenerFecha]()) as varchar(10))"
                     "+cast(datepart(minute,[dbo].[ObtenerFecha]()) as varchar(10))+ cast(datepart(second,[dbo]."
                     "[ObtenerFecha]()) as varchar(10))+cast(datepart(ms,[dbo].[ObtenerFecha]()) as varchar(10)) "
                     "AS MILISECOND");
        if (rs.RecordCount() == 0) {
            resultado = serie;
            rs.Close();
            return;
        }
        vb::Variant valor = rs("MILISECOND").Value();
        std::string texto = valor.IsNull() ? std::string() : vb::CStr(valor);
        if (vb::Val(texto) == 0) {
            // The server's idle counter stands in when the clock digits read as nothing.
            Acceso_Datos(rs, "SELECT @@IDLE AS MILISECOND");
            valor = rs("MILISECOND").Value();
            texto = valor.IsNull() ? std::string() : vb::CStr(valor);
        }
        resultado = Numero_Trabajo(Sesion::Codigo_Usuario, texto);
        rs.Close();
    });
    return resultado;
}

}  // namespace

int32_t Numero_Trabajo(int32_t usuario, std::string_view digitos) {
    std::string texto(digitos);
    if (vb::Len(texto) > 9) texto = vb::Right(texto, 9);
    std::string combinado = std::to_string(usuario) + texto;
    if (vb::Val(combinado) < 2147483647.0) return vb::CLng(vb::Variant(vb::Val(combinado)));
    return vb::CLng(vb::Variant(vb::Val(texto)));
}

int32_t Control_Maquina() { return NumeroTrabajo("Control_Maquina"); }

int32_t Control_Aleatorio() { return NumeroTrabajo("Control_Aleatorio"); }

}  // namespace Rutinas
