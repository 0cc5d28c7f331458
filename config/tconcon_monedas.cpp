// The foreign currencies a company enables module by module (AD_COMO), shown
// as the selection of the caller's currency list and in currency combos.
#include "config/tconcon.h"

#include <set>

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace config {
namespace {

std::string Sql_Modulo(int32_t empresa, std::string_view modulo) {
    return "SELECT * FROM AD_COMO WHERE CODIEMPR = " + N(empresa) + " AND TIPOMODU = '" +
           Rutinas::Duplica_Comillas(modulo) + "'";
}

// The currency code of an item of the caller's list.
double Moneda_De(const forms::ListBox& lista, int32_t i) { return LVelm::Valor_Subcadena(lista.List(i), 41, 10); }

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Moneda_TiposCarga(int32_t empresa, std::string_view modulo, forms::ListBox& lista) {
    return Rutinas::Protege("Config_Moneda_TiposCarga", [&] {
        std::set<double> habilitadas;
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Modulo(empresa, modulo));
        for (; !rs.Eof(); rs.MoveNext()) habilitadas.insert(LVelm::Valor_Numerico(rs("CODITIMO").Value()));
        rs.Close();
        // Items of currencies not enabled are left as they were.
        for (int32_t i = 0; i < lista.ListCount(); ++i)
            if (habilitadas.count(Moneda_De(lista, i)) > 0) lista.Selected(i, true);
    });
}

bool TConCon::Config_Moneda_TiposRegis(int32_t empresa, std::string_view modulo, forms::ListBox& lista) {
    std::vector<int32_t> elegidas;
    for (int32_t i = 0; i < lista.ListCount(); ++i)
        if (lista.Selected(i)) elegidas.push_back(static_cast<int32_t>(Moneda_De(lista, i)));
    std::string sql = Sql_Modulo(empresa, modulo);
    return Guarda_Lista("Config_Moneda_TiposRegis", "DELETE" + sql.substr(sql.find(" FROM")), sql,
                        static_cast<int32_t>(elegidas.size()), [&](ado::Recordset& rs, int32_t i) {
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("TIPOMODU").Value(vb::Variant(std::string(modulo)));
                            rs("CODITIMO").Value(vb::Variant(elegidas[static_cast<size_t>(i)]));
                        });
}

void TConCon::Moneda_Instrumento_Carga(int32_t empresa, forms::ComboBox& combo, std::string_view condicion,
                                       bool agrega_local, bool sin_relleno) {
    combo.Clear();
    bool ok = Rutinas::Protege("Moneda_Instrumento_Carga", [&] {
        combo.Clear();
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT CO.*, MO.DESCMONE, MO.IDENMONE FROM AD_COMO CO INNER JOIN MO_TIPO MO ON "
                                  "MO.CODITIMO = CO.CODITIMO WHERE CODIEMPR = " +
                                      N(empresa) + " " + std::string(condicion) + " ORDER BY MO.CODITIMO");
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string ident = LVelm::Valor_Texto(rs("IDENMONE").Value(), true);
            if (!sin_relleno) ident = Rutinas::Alinea_Izquierda(vb::Variant(ident), 10);
            std::string texto = ident + " " + LVelm::Valor_Texto(rs("DESCMONE").Value(), true);
            combo.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(texto), 100) +
                          Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Numerico(rs("CODITIMO").Value())), 10));
        }
        rs.Close();
    });
    if (ok && agrega_local) combo.AddItem("(Local)", 0);
}

bool TConCon::Verifica_Uso_Moneda(int32_t empresa, std::string_view modulo) {
    return Rutinas::Select_Existe("SELECT TOP 1 CODIEMPR FROM AD_COMO WHERE CODIEMPR = " + N(empresa) +
                                  " AND TIPOMODU = '" + Rutinas::Duplica_Comillas(modulo) + "'");
}
