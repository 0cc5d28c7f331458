#include "deposits/procedimiento_int.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "forms/lists.h"
#include "vb/strings.h"
#include "core/data/tdatcon.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/error.h"

namespace deposits {

std::vector<vb::Variant> Ejecuta(const char* procedimiento, const std::vector<Parametro>& parametros) {
    ado::Connection& c = TDatCon::ConDat();
    ado::Command cmd = ado::Command::New();
    cmd.ActiveConnection(c);
    cmd.CommandText(procedimiento);
    cmd.CommandType(ado::adCmdStoredProc);
    cmd.CommandTimeout(340);
    for (const Parametro& p : parametros) {
        ado::Parameter q = cmd.CreateParameter(p.nombre, p.tipo, p.direccion, p.tamano, p.valor);
        q.Precision(p.precision);
        cmd.Parameters().Append(q);
    }
    c.Errors().Clear();
    cmd.Execute();
    if (c.Errors().Count() > 0) {
        const ado::Error e = c.Errors().Item(0);
        vb::Raise(e.Number(), e.Description(), e.Source());
    }
    std::vector<vb::Variant> salida;
    for (int32_t i = 0; i < cmd.Parameters().Count(); ++i) salida.push_back(cmd.Parameters().Item(i).Value());
    cmd.ActiveConnection(ado::Connection());
    return salida;
}

vb::Variant Fecha_Parametro(const std::string& fecha) {
    if (fecha.empty() || !vb::IsDate(vb::Variant(fecha))) return vb::Variant();
    return vb::Variant(vb::CDate(vb::Variant(fecha)));
}

void Lee_Salida(const vb::Variant& v, double& destino) {
    if (!v.IsNull() && !v.IsEmpty()) destino = LVelm::Valor_Numerico(v);
}

}  // namespace deposits

namespace deposits {

void Abre(ado::Recordset& rs, const std::string& literal, std::string sql, std::string decl, std::string val) {
    if (!Sesion::Usa_Parametros) {
        Rutinas::Acceso_Datos(rs, literal);
        return;
    }
    if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, val)) vb::Raise(0);
}

void Carga_Relacionados(const std::string& vista, const std::string& campo, int32_t empresa, int32_t codigo,
                        forms::ListControl& lista, forms::ComboBox& Cpers, const std::string& filtro) {
    lista.Clear();
    const std::string condicion = vb::Trim(filtro).empty() ? std::string() : " AND " + filtro;
    const std::string e = std::to_string(empresa), c = std::to_string(codigo);
    ado::Recordset rs;
    Abre(rs, "SELECT * FROM " + vista + " WHERE CODIEMPR = " + e + " AND " + campo + " = " + c + condicion +
                 " ORDER BY CODICLIE",
         "SELECT * FROM " + vista + " WHERE CODIEMPR=@CODIEMPR AND " + campo + "=@" + campo + condicion +
             " ORDER BY CODICLIE",
         " @CODIEMPR INT, @" + campo + " INT", " @CODIEMPR=" + e + ", @" + campo + "=" + c);
    auto T = [&](const char* columna) { return LVelm::Valor_Texto(rs(columna).Value(), true); };
    for (; !rs.Eof(); rs.MoveNext()) {
        int32_t inicio = 1, largo = 1;
        Rutinas::Busca_ItemCombo(rs("TIPOPERS").Value(), Cpers, inicio, largo);
        const std::string relacion = Cpers.Text();
        const double porcentaje = LVelm::Valor_Numerico(rs("PORCBENE").Value());
        const std::string identidad = LVelm::Valor_Texto(rs("IDENCLIE").Value()) + "  " + T("NOMBCLIE") + " " +
                                      T("APELCLIE") + " " + T("APELCLI2");
        const std::string parte =
            porcentaje > 0 ? Rutinas::Alinea_Derecha(vb::Variant(porcentaje), 15) : std::string(15, ' ');
        lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(identidad), 40) +
                      Rutinas::Alinea_Izquierda(vb::Variant(relacion), 15) + parte + std::string(10, ' ') +
                      Rutinas::Alinea_Izquierda(rs("CODICLIE").Value(), 10) +
                      Rutinas::Alinea_Izquierda(vb::Variant(vb::Left(relacion, 1)), 10));
    }
    rs.Close();
}

}  // namespace deposits
