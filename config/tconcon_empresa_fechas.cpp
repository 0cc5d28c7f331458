// The company's holidays (AD_LIBR) and its supplier withholdings (AD_SURE,
// listed through Qadsure), shown and saved as list items.
#include "config/tconcon.h"

#include <cstdio>

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/fechas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace config {
namespace {

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }

// "Diciembre, 25 del 2024" padded to 30, then the date DD/MM/YYYY.
std::string Feriado_Largo(const vb::Variant& fecha) {
    std::string texto = Texto_Fecha(fecha);
    vb::Date d = vb::CDate(fecha);
    char dia[8];
    std::snprintf(dia, sizeof dia, "%02d", vb::Day(d));
    return Izq(vb::Variant(Rutinas::Nombre_Mes(vb::Month(d)) + ", " + dia + " del " + vb::Right(texto, 4)), 30) +
           Izq(vb::Variant(texto), 10);
}

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Emp_FechaCarga(int32_t empresa, forms::ListControl& lista) {
    return Rutinas::Protege("Config_Emp_FechaCarga", [&] {
        lista.Clear();
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM AD_LIBR WHERE CODIEMPR = " + N(empresa) + " ORDER BY FECHLIBR ");
        for (; !rs.Eof(); rs.MoveNext()) lista.AddItem(Feriado_Largo(rs("FECHLIBR").Value()));
        rs.Close();
    });
}

bool TConCon::Config_Emp_FechaCarga2(int32_t empresa, forms::ListControl& lista) {
    return Rutinas::Protege("Config_Emp_FechaCarga2", [&] {
        lista.Clear();
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM AD_LIBR WHERE CODIEMPR=" + N(empresa));
        for (; !rs.Eof(); rs.MoveNext()) lista.AddItem(Texto_Fecha(rs("FECHLIBR").Value()));
        rs.Close();
    });
}

bool TConCon::Config_Emp_FechaRegis(int32_t empresa, forms::ListControl& lista) {
    std::string donde = "AD_LIBR WHERE CODIEMPR=" + N(empresa);
    return Guarda_Lista("Config_Emp_FechaRegis", "DELETE FROM " + donde, "SELECT * FROM " + donde, lista.ListCount(),
                        [&](ado::Recordset& rs, int32_t i) {
                            std::string texto = LVelm::Subcadena(lista.List(i), 31, 10, true);
                            vb::Variant fecha = Fecha_O_Nulo(vb::Variant(texto));
                            if (fecha.IsNull())
                                vb::Raise(vb::err::TypeMismatch, "El día libre no es una fecha válida: " + texto);
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("FECHLIBR").Value(fecha);
                        });
}

bool TConCon::Config_Emp_BuscaRetencionesSuplidores(int32_t empresa, forms::ListControl& lista,
                                                    ado::Connection* con) {
    return Rutinas::Protege("Config_Emp_BuscaRetencionesSuplidores", [&] {
        lista.Clear();
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qadsure WHERE CODIEMPR = " + N(empresa), con);
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string nombre = Izq(rs("IDENRETE").Value(), 12) + " " + LVelm::Valor_Texto(rs("DESCRETE").Value());
            bool siempre = LVelm::Valor_Numerico(rs("INCLSIEM").Value()) == 1;
            lista.AddItem(Izq(vb::Variant(nombre), 40) + Izq(vb::Variant(siempre ? "X" : ""), 15) +
                          Izq(rs("CODIRETE").Value(), 10));
        }
        rs.Close();
    });
}

bool TConCon::Config_Emp_RegistraRetencionesSuplidores(int32_t empresa, forms::ListControl& lista) {
    // Every item becomes a row, marked or not.
    return Guarda_Lista("Config_Emp_RegistraRetencionesSuplidores", "DELETE AD_SURE WHERE CODIEMPR = " + N(empresa),
                        "SELECT TOP 0 * FROM ad_SURE ", lista.ListCount(), [&](ado::Recordset& rs, int32_t i) {
                            std::string item = lista.List(i);
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("INCLSIEM").Value(vb::Variant(
                                static_cast<int16_t>(LVelm::Subcadena(item, 41, 1, true) == "X" ? 1 : 0)));
                            rs("CODIRETE").Value(
                                vb::Variant(vb::CLng(vb::Variant(LVelm::Valor_Subcadena(item, 56, 10)))));
                        });
}
