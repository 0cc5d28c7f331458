// Small lists of the cash desk kept per company: the breakdown order of
// payment assignments (CA_DASI), the arrears ratings (PR_CAAT) and the vault
// typification of the movement kinds (CA_BOTI). The savings passbook kinds
// live with the savings settings (config/tconcon_ahorros.cpp).
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace config {
namespace {

std::string De_Desglose(std::string_view tipo) { return " AND TIPODESG = '" + Rutinas::Duplica_Comillas(tipo) + "'"; }

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Caj_AsigDesglose_Carga(int32_t empresa, forms::ListControl& lista, std::string_view tipo) {
    return Rutinas::Protege("Config_Caj_AsigDesglose_Carga", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CA_DASI WHERE CODIEMPR = " + N(empresa) + De_Desglose(tipo) +
                                      " ORDER BY ORDEDESG");
        lista.Clear();
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(vb::Variant(LVelm::Valor_Texto(rs("DESCDESG").Value())), 40) +
                          Izq(vb::Variant(LVelm::Valor_Texto(rs("TIPOREGI").Value())), 10) +
                          Izq(vb::Variant(LVelm::Valor_Texto(rs("TIPODESG").Value())), 10));
        rs.Close();
    });
}

bool TConCon::Config_Caj_AsigDesglose_Registra(int32_t empresa, forms::ListControl& lista, std::string_view tipo) {
    // The kind written is the item's own, not the argument.
    return Guarda_Lista("Config_Caj_AsigDesglose_Registra",
                        "DELETE FROM CA_DASI WHERE CODIEMPR = " + N(empresa) + De_Desglose(tipo),
                        "SELECT TOP 0 * FROM CA_DASI ", lista.ListCount(), [&](ado::Recordset& rs, int32_t i) {
                            std::string item = lista.List(i);
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("DESCDESG").Value(vb::Variant(LVelm::Subcadena(item, 1, 40, true)));
                            rs("TIPOREGI").Value(vb::Variant(LVelm::Subcadena(item, 41, 10, true)));
                            rs("TIPODESG").Value(vb::Variant(LVelm::Subcadena(item, 51, 10, true)));
                            rs("ORDEDESG").Value(vb::Variant(i + 1));
                        });
}

bool TConCon::Config_Caj_CalificacionAtraso_Busca(int32_t empresa, double dias, std::string& calificacion) {
    calificacion.clear();
    bool hay = false;
    bool ok = Rutinas::Protege("Config_Caj_CalificacionAtraso_Busca", [&] {
        std::string d = vb::Format(vb::Variant(dias), "0");
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 IDENCALI FROM PR_CAAT WHERE CODIEMPR = " + N(empresa) +
                                      " AND RANGINIC <= " + d + " AND RANGFINA >= " + d);
        hay = rs.RecordCount() > 0;
        if (hay) calificacion = LVelm::Valor_Texto(rs("IDENCALI").Value());
        rs.Close();
    });
    return ok && hay;
}

bool TConCon::Config_Caj_CalificacionAtraso_Carga(int32_t empresa, forms::ListControl& lista) {
    return Rutinas::Protege("Config_Caj_CalificacionAtraso_Carga", [&] {
        lista.Clear();
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_CAAT WHERE CODIEMPR = " + N(empresa) + " ORDER BY RANGFINA ");
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(vb::Variant(LVelm::Valor_Numerico(rs("RANGINIC").Value())), 10) + "  " +
                          Izq(vb::Variant(LVelm::Valor_Numerico(rs("RANGFINA").Value())), 10) + "  " +
                          Izq(vb::Variant(LVelm::Valor_Texto(rs("IDENCALI").Value())), 10) + "  ");
        rs.Close();
    });
}

bool TConCon::Config_Caj_CalificacionAtraso_Registra(int32_t empresa, forms::ListControl& lista) {
    return Guarda_Lista("Config_Caj_CalificacionAtraso_Registra", "DELETE FROM PR_CAAT WHERE CODIEMPR = " + N(empresa),
                        "SELECT TOP 0 * FROM PR_CAAT ", lista.ListCount(), [&](ado::Recordset& rs, int32_t i) {
                            std::string item = lista.List(i);
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("RANGINIC").Value(vb::Variant(LVelm::Valor_Subcadena(item, 1, 10)));
                            rs("RANGFINA").Value(vb::Variant(LVelm::Valor_Subcadena(item, 13, 10)));
                            rs("IDENCALI").Value(vb::Variant(LVelm::Subcadena(item, 25, 10, true)));
                        });
}

bool TConCon::Carga_Tipificacion_Boveda(int32_t empresa, forms::ListControl& lista) {
    if (lista.ListCount() == 0) return false;
    return Rutinas::Protege("Carga_Tipificacion_Boveda", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CA_BOTI WHERE CODIEMPR = " + N(empresa));
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string tipo = LVelm::Valor_Texto(rs("TIPOMOVI").Value());
            std::string tipifica = LVelm::Valor_Texto(rs("TIPIFICA").Value());
            for (int32_t i = 0; i < lista.ListCount(); ++i) {
                std::string item = lista.List(i);
                if (LVelm::Subcadena(item, 56, 10, true) != tipo) continue;
                lista.List(i, Reemplaza_Posiciones(item, 41, 15, vb::Variant(tipifica.empty() ? "-" : tipifica)));
                break;
            }
        }
        rs.Close();
    });
}

bool TConCon::Registra_Tipificacion_Boveda(int32_t empresa, forms::ListControl& lista) {
    if (lista.ListCount() == 0) return false;
    std::string donde = "CA_BOTI WHERE CODIEMPR = " + N(empresa);
    return Guarda_Lista("Registra_Tipificacion_Boveda", "DELETE FROM " + donde, "SELECT * FROM " + donde,
                        lista.ListCount(), [&](ado::Recordset& rs, int32_t i) {
                            std::string item = lista.List(i);
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("TIPIFICA").Value(vb::Variant(LVelm::Subcadena(item, 41, 15, true)));
                            rs("TIPOMOVI").Value(vb::Variant(LVelm::Subcadena(item, 56, 10, true)));
                        });
}

bool TConCon::Busca_Tipificacion_Boveda(int32_t empresa, std::string_view tipo, std::string& tipificacion) {
    tipificacion.clear();
    if (tipo.empty()) return false;
    bool hay = false;
    bool ok = Rutinas::Protege("Busca_Tipificacion_Boveda", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 TIPIFICA FROM CA_BOTI WHERE CODIEMPR = " + N(empresa) +
                                      " AND TIPOMOVI = '" + Rutinas::Duplica_Comillas(tipo) + "'");
        hay = rs.RecordCount() > 0;
        if (hay) {
            tipificacion = LVelm::Valor_Texto(rs("TIPIFICA").Value());
            if (tipificacion == "-" || tipificacion.empty()) tipificacion = "BO";
        }
        rs.Close();
    });
    return ok && hay;
}
