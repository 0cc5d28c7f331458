// A customer's dated notes (GE_CLNO) and the mail with attachments made for
// him: the files staged in TEMP_GE_EMAI_DA, the mail by the database.
#include "customers/tconcli.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "customers/fotos_cliente.h"
#include "customers/procedimiento_cliente.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {
std::string N(long long v) { return std::to_string(v); }

// "YYYY/MM/DD" of a date text (day first, as the windows hand it), else the text as it stands.
std::string Fecha_Nota(std::string_view fecha) {
    const vb::Variant v{std::string(fecha)};
    if (Columnas::Es_Fecha(v)) return vb::Format(vb::CDate(Columnas::Fecha_O_Nulo(v)), "yyyy/mm/dd");
    return std::string(fecha);
}
std::string Hora_Nota(std::string_view hora) {
    const std::string h = vb::Trim(std::string(hora));
    if (h.empty()) return "00:00:00";
    try {
        return vb::Format(vb::CDate(vb::Variant(h)), "hh:nn:ss");
    } catch (...) {
        return h;
    }
}
}  // namespace

bool TConCli::ClienteNota_Registra(int32_t& CODICLNO, int32_t CODICLIE, std::string_view FECHCLNO,
                                   std::string_view HORACLNO, std::string_view ORIGCLNO, int32_t usuario,
                                   std::string_view nota, int16_t PRESNOTA) {
    return Rutinas::Protege("ClienteNota_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLNO WHERE CODICLNO = " + N(CODICLNO));
        if (rs.Eof()) rs.AddNew();
        rs("CODICLIE").Value(vb::Variant(CODICLIE));
        rs("FECHCLNO").Value(vb::Variant(Fecha_Nota(FECHCLNO) + " " + Hora_Nota(HORACLNO)));
        rs("CODIUSUA").Value(vb::Variant(usuario));
        rs("DESCNOTA").Value(vb::Variant(std::string(nota)));
        rs("ORIGCLNO").Value(vb::Variant(std::string(ORIGCLNO)));
        rs("PRESNOTA").Value(vb::Variant(PRESNOTA));
        rs.Update();
        CODICLNO = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLNO").Value()));
        rs.Close();
    });
}

bool TConCli::ClienteNota_Borrar(int32_t& CODICLNO) {
    bool borrada = false;
    Rutinas::Protege("ClienteNota_Borrar", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLNO WHERE CODICLNO = " + N(CODICLNO));
        if (!rs.Eof()) {
            rs.Delete();
            borrada = true;
        }
        rs.Close();
    });
    return borrada;
}

bool TConCli::GuardarAdjuntos(int32_t CODICLIE, std::string_view NUMEMAQU, std::string_view RUTADOAD,
                              int16_t LIMPIARTEMPORAL) {
    return Rutinas::Protege("GuardarAdjuntos", [&] {
        if (LIMPIARTEMPORAL)
            TDatCon::ConDat().Execute("DELETE FROM TEMP_GE_EMAI_DA WHERE NUMEMAQU='" + Rutinas::Duplica_Comillas(NUMEMAQU) +
                                      "' AND CODICLIE=" + N(CODICLIE));
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM TEMP_GE_EMAI_DA ");
        rs.AddNew();
        rs("NUMEMAQU").Value(vb::Variant(std::string(NUMEMAQU)));
        rs("CODICLIE").Value(vb::Variant(CODICLIE));
        rs("RUTADOAD").Value(vb::Variant(std::string(RUTADOAD)));
        ado::Field campo = rs("ARCHIVO");
        Rutinas::GuardaFoto(campo, RUTADOAD);
        rs.Update();
        rs.Close();
    });
}

bool TConCli::CrearCorreosAdjuntos(int32_t CODICLIE, int32_t NUMEMAQU, std::string_view DESCORIG,
                                   std::string_view TITUMAIL, std::string_view CUERMAIL, std::string_view PIEMAIL,
                                   bool USARHTML, bool sinCommit, std::string_view FECHENVIO, int32_t CODIEMTR,
                                   int32_t CODINOTI, const vb::Variant& CODIPRES) {
    const auto T = [](std::string_view s) { return vb::Variant(std::string(s)); };
    const std::vector<clientes::Parametro> ps = {
        {"CODICLIE", ado::adInteger, ado::adParamInput, 0, -1, CODICLIE},
        {"NUMEMAQU", ado::adInteger, ado::adParamInput, 0, -1, NUMEMAQU},
        {"DESCORIG", ado::adVarChar, ado::adParamInput, 100, -1, T(DESCORIG)},
        {"TITUMAIL", ado::adVarChar, ado::adParamInput, 100, -1, T(TITUMAIL)},
        {"CUERMAIL", ado::adVarChar, ado::adParamInput, 6000, -1, T(CUERMAIL)},
        {"PIEMAIL", ado::adVarChar, ado::adParamInput, 1000, -1, T(PIEMAIL)},
        {"USARHTML", ado::adBoolean, ado::adParamInput, 0, -1, USARHTML},
        {"sinCommit", ado::adBoolean, ado::adParamInput, 0, -1, sinCommit},
        {"CODIEMTR", ado::adInteger, ado::adParamInput, 0, -1, CODIEMTR},
        {"FECHENVIO", ado::adDate, ado::adParamInput, 0, -1,
         FECHENVIO.empty() ? vb::Variant(vb::Null) : clientes::Fecha_O_Nulo(T(FECHENVIO))},
        {"CODINOTI", ado::adInteger, ado::adParamInput, 0, -1, CODINOTI},
        {"CODIPRES", ado::adInteger, ado::adParamInput, 0, -1, CODIPRES.IsEmpty() ? vb::Variant(vb::Null) : CODIPRES},
    };
    bool exito = false;
    const bool completo = Rutinas::Protege("CrearCorreosAdjuntos", [&] {
        ado::Command cmd = clientes::Prepara("pa_Notificaciones_CrearMailAdjunto", ps);
        const clientes::Reporte r = clientes::Ejecuta(cmd);
        if (r.hay) {
            Rutinas::Registra_Log_Error(r.numero, r.descripcion);
            Rutinas::Guarda_Pantalla();
            Rutinas::Muestra_Mensaje(r.descripcion);
            return;
        }
        cmd.ActiveConnection(ado::Connection());
        exito = true;
    });
    return completo && exito;
}
