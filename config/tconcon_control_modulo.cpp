// Module control of a company (A_CONTMODU with the installation's CRM lock)
// and the company's security questions (A_CONSCONF_PREG).
#include "config/tconcon.h"

#include <string>

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/error.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace config {
namespace {

using T = TConCon;

// In the table's order; every column holds the user holding the process (0 free).
const Campo kControlModulo[] = {
    {"AHORMGRA", &T::COMO_AHMGA}, {"AHORMGRD", &T::COMO_AHMGD}, {"AHORVIMG", &T::COMO_AHVMG},
    {"AHORAPIN", &T::COMO_AHAI},  {"AHORCAIN", &T::COMO_AHCI},  {"CIERGENE", &T::COMO_CIGE},
    {"INVEPAGR", &T::COMO_INPGR}, {"CERTMGRU", &T::COMO_CEMGR}, {"CERTVIMG", &T::COMO_CEVMG},
    {"CERTDIDI", &T::COMO_CEDID}, {"BLOQDESE", &T::COMO_BDESE},
};

std::string Sql_Control(int32_t empresa) { return "SELECT * FROM A_CONTMODU WHERE CODIEMPR = " + std::to_string(empresa); }

constexpr int32_t kAnchoPregunta = 150;

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::ControlModulo_Busca(int32_t empresa) {
    return Rutinas::Protege("ControlModulo_Busca", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Control(empresa));
        if (rs.RecordCount() == 0) {
            rs.Close();
            return;
        }
        Columnas::Lee_Fila(Columnas::Enlaza(*this, kControlModulo), rs);
        Rutinas::Acceso_Datos(rs, "SELECT BLOQCRM FROM A_CONSCONF ");
        if (rs.RecordCount() > 0) COMO_BCRM = static_cast<int16_t>(LVelm::Valor_Numerico(rs("BLOQCRM").Value()));
        rs.Close();
    });
}

bool TConCon::ControlModulo_Registra(int32_t empresa) {
    return Rutinas::Protege("ControlModulo_Registra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Control(empresa));
        {
            Rutinas::Edicion edicion(rs);
            if (rs.RecordCount() == 0) {
                rs.AddNew();
                rs("CODIEMPR").Value(vb::Variant(empresa));
            }
            Columnas::Escribe_Fila(Columnas::Enlaza(*this, kControlModulo), rs);
            edicion.Update();
        }
        Rutinas::Acceso_Datos(rs, "SELECT * FROM A_CONSCONF ");
        if (rs.RecordCount() > 0) {
            Rutinas::Edicion edicion(rs);
            rs("BLOQCRM").Value(vb::Variant(COMO_BCRM));
            edicion.Update();
        }
        rs.Close();
    });
}

bool TConCon::Seguridad_BuscaTablaPreguntas(int32_t empresa, std::string_view estado, forms::ListBox& lista) {
    lista.Clear();
    return Rutinas::Protege("Seguridad_BuscaTablaPreguntas", [&] {
        lista.Clear();
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM A_CONSCONF_PREG WHERE CODIEMPR=" + std::to_string(empresa) +
                                      " AND ESTAPREG = '" + Rutinas::Duplica_Comillas(estado) + "'");
        for (; !rs.Eof(); rs.MoveNext()) {
            const vb::Variant codigo = rs("CODIPREG").Value();
            lista.AddItem(Rutinas::Alinea_Izquierda(rs("PREGUNTA").Value(), kAnchoPregunta) +
                          Rutinas::Alinea_Derecha(vb::Variant(static_cast<int32_t>(LVelm::Valor_Numerico(codigo))), 10));
        }
        rs.Close();
    });
}

bool TConCon::Seguridad_RegistraTablaPreguntas(int32_t empresa, forms::ListBox& lista) {
    const std::string emp = std::to_string(empresa);
    // The questions pass through the state 'N' while the save runs: one
    // transaction, so that a failed save leaves the list as it was.
    return Rutinas::Protege("Seguridad_RegistraTablaPreguntas", [&] {
        ado::Connection& db = TDatCon::ConDat();
        Rutinas::Transaccion tr(db);
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM A_CONSCONF_PREG WHERE CODIEMPR=" + emp);
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            const std::string item = lista.List(i);
            const int32_t codigo = static_cast<int32_t>(LVelm::Valor_Subcadena(item, kAnchoPregunta + 1, 10));
            Rutinas::Edicion edicion(rs);
            if (codigo == -1) {
                rs.AddNew();
            } else {
                bool hallada = false;
                if (rs.RecordCount() > 0) {
                    rs.MoveFirst();
                    for (; !rs.Eof(); rs.MoveNext())
                        if (static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIPREG").Value())) == codigo) {
                            hallada = true;
                            break;
                        }
                }
                if (!hallada)
                    throw vb::Error(3021, "La pregunta de seguridad " + std::to_string(codigo) + " no existe",
                                    "Seguridad_RegistraTablaPreguntas");
            }
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("PREGUNTA").Value(vb::Variant(vb::Left(item, kAnchoPregunta)));
            rs("ESTAPREG").Value(vb::Variant(std::string("N")));
            edicion.Update();
        }
        rs.Close();
        db.Execute("UPDATE A_CONSCONF_PREG SET ESTAPREG = 'I' WHERE CODIEMPR =" + emp +
                   " AND ESTAPREG NOT IN ('N','I')");
        db.Execute("UPDATE A_CONSCONF_PREG SET ESTAPREG = 'A' WHERE CODIEMPR =" + emp + " AND ESTAPREG = 'N'");
        tr.Commit();
    });
}
