// Two installation-wide tables kept one entry at a time by a text key: the
// telephone directory (A_TELEDIRE, DIR_*) and the shared chart-of-accounts
// structure (A_CONSCUEN, CAT_*).
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace config {
namespace {

using T = TConCon;

// The name is cut to 60 characters when saved (written by hand).
const Campo kDirectorio[] = {
    {"NOMBDIRE", &T::DIR_NOM, Lee::Texto, Escribe::Ninguna},
    {"CONTDIRE", &T::DIR_CON, Lee::Texto},
    {"DIREDIRE", &T::DIR_DIR, Lee::Texto},
    {"TELEDIRE", &T::DIR_TEL, Lee::Texto},
    {"APARDIRE", &T::DIR_APA, Lee::Texto},
    {"EMAIDIRE", &T::DIR_EMA, Lee::Texto},
    {"RNCDIRE", &T::DIR_RNC, Lee::Texto},
    {"CODIPROV", &T::DIR_PRO, Lee::Crudo},
    {"CELUDIRE", &T::DIR_CEL, Lee::Texto},
    {"FAXDIRE", &T::DIR_FAX, Lee::Texto},
    {"NOTADIRE", &T::DIR_NOT, Lee::Texto},
};

// The heading switch is a Boolean in memory and 1/0 in the table (read and
// written by hand).
const Campo kCatalogo[] = {
    {"NOMBCUEN", &T::CAT_NOM, Lee::Estricto},
    {"CANTSUBC", &T::CAT_SUB},
    {"TITUCUEN", &T::CAT_TIT, Lee::Ninguna, Escribe::Ninguna},
    {"NIVECUEN", &T::CAT_NIV},
    {"NOFICUEN", &T::CAT_NFI},
};

std::string Sql_Directorio(std::string_view cols, std::string_view codigo) {
    return "SELECT " + std::string(cols) + " FROM A_TELEDIRE WHERE CODIDIRE = '" + Rutinas::Duplica_Comillas(codigo) +
           "'";
}
std::string Sql_Catalogo(std::string_view cols, std::string_view identificador) {
    return "SELECT " + std::string(cols) + " FROM A_CONSCUEN WHERE IDENCUEN = '" +
           Rutinas::Duplica_Comillas(identificador) + "'";
}

// Whether the entry exists; with `borra` it is deleted too.
bool Existe_O_Borra(const char* nombre, const std::string& sql, bool borra, bool& hay) {
    hay = false;
    return Rutinas::Protege(nombre, [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, sql);
        hay = rs.RecordCount() > 0;
        if (hay && borra) rs.Delete();
        rs.Close();
    });
}

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Directo_Busca(std::string_view codigo) {
    if (codigo.empty()) return false;
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kDirectorio));
    bool hay = false;
    bool ok = Rutinas::Protege("Directo_Busca", [&] {
        hay = Columnas::Carga_Fila(Columnas::Enlaza(*this, kDirectorio), Sql_Directorio("*", codigo));
    });
    return ok && hay;
}

bool TConCon::Directo_Registra(std::string_view codigo) {
    return Rutinas::Protege("Directo_Registra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Directorio("*", codigo));
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            rs("CODIDIRE").Value(vb::Variant(std::string(codigo)));
        }
        rs("NOMBDIRE").Value(vb::Variant(vb::Left(DIR_NOM, 60)));
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kDirectorio), rs);
        edicion.Update();
        rs.Close();
    });
}

bool TConCon::Directo_Existe(std::string_view codigo) {
    if (codigo.empty()) return false;
    bool hay = false;
    return Existe_O_Borra("Directo_Existe", Sql_Directorio("CODIDIRE", codigo), false, hay) && hay;
}

bool TConCon::Directo_Borra(std::string_view codigo) {
    bool hay = false;
    return Existe_O_Borra("Directo_Borra", Sql_Directorio("*", codigo), true, hay) && hay;
}

bool TConCon::Directo_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Consulta_Tabla("Directo_Consulta", control, "SELECT * FROM [A_TELEDIRE] ", filtro, orden, "NOMBDIRE");
}

void TConCon::Catalog_Limpia() {
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kCatalogo));
    CAT_TIT = vb::Variant(false);
}

bool TConCon::Catalog_Busca(const vb::Variant& identificador) {
    Catalog_Limpia();
    if (identificador.IsNull()) return false;
    bool hay = false;
    bool ok = Rutinas::Protege("Catalog_Busca", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Catalogo("*", LVelm::Valor_Texto(identificador)));
        hay = rs.RecordCount() > 0;
        if (hay) {
            Columnas::Lee_Fila(Columnas::Enlaza(*this, kCatalogo), rs);
            CAT_TIT = vb::Variant(LVelm::Valor_Numerico(rs("TITUCUEN").Value()) == 1);
        }
        rs.Close();
    });
    return ok && hay;
}

bool TConCon::Catalog_Registra(std::string_view identificador, bool sincroniza) {
    bool nuevo = false;
    const std::string id(identificador);
    // Null counts as not a heading.
    int16_t titulo = !CAT_TIT.IsNull() && !CAT_TIT.IsEmpty() && vb::CBool(CAT_TIT) ? 1 : 0;
    auto t = Columnas::Enlaza(*this, kCatalogo);
    t.push_back({"TITUCUEN", &titulo, Lee::Ninguna});
    if (!Rutinas::Protege("Catalog_Registra", [&] {
            if (sincroniza) Verifica_Sincronizacion();
            nuevo = Columnas::Guarda_Fila(t, Sql_Catalogo("*", id),
                                          [&](ado::Recordset& rs) { rs("IDENCUEN").Value(vb::Variant(id)); });
        }))
        return false;
    // A failure of the record goes to the handler after the entry is saved;
    // it does not change the answer.
    if (sincroniza)
        Rutinas::Protege("Catalog_Registra", [&] { Sincroniza(0, nuevo ? "NUE" : "MOD", "A_CONSCUEN", vb::Variant(id)); });
    return true;
}

bool TConCon::Catalog_Existe(const vb::Variant& identificador) {
    if (identificador.IsNull()) return false;
    bool hay = false;
    return Existe_O_Borra("Catalog_Existe", Sql_Catalogo("IDENCUEN", LVelm::Valor_Texto(identificador)), false, hay) &&
           hay;
}

bool TConCon::Catalog_Borra(std::string_view identificador) {
    bool hay = false;
    const std::string id(identificador);
    if (!Existe_O_Borra("Catalog_Borra", Sql_Catalogo("IDENCUEN", id), true, hay) || !hay) return false;
    Rutinas::Protege("Catalog_Borra", [&] { Sincroniza(0, "BOR", "A_CONSCUEN", vb::Variant(id)); });
    return true;
}

bool TConCon::Catalog_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Consulta_Tabla("Catalog_Consulta", control, "SELECT * FROM [A_CONSCUEN] ", filtro, orden, "IDENCUEN");
}
