// Helpers shared by the method families of TConGen, and the synchronisation
// hook of the catalogs and the ledger.
#include "catalogs/sincronizacion.h"

#include "catalogs/registros.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/variant.h"

namespace catalogs {
namespace {
config::Registra_Sincronizacion g_sincroniza = nullptr;
}

void Establece_Sincronizacion(config::Registra_Sincronizacion fn) { g_sincroniza = fn; }

void Sincroniza(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave) {
    if (!Sesion::Usa_Sincronizacion) return;
    if (g_sincroniza == nullptr)
        vb::Raise(vb::err::InvalidCall,
                  "La sincronización de sucursales está activa pero su registro (Sync_Registra) no está disponible");
    g_sincroniza(empresa, tipo, entidad, clave, false);  // its answer is not looked at
}

ado::Recordset Abre(std::string_view sql, ado::Connection* con) {
    ado::Recordset rs = ado::Recordset::New();
    Rutinas::Acceso_Datos(rs, sql, con);
    return rs;
}

bool Hay_Fila(const ado::Recordset& rs) { return rs.State() != 0 && !rs.Eof() && !rs.Bof(); }

void Cierra(ado::Recordset& rs) {
    try {
        if (!rs.IsNothing() && rs.State() != 0) rs.Close();
    } catch (...) {
    }
}

std::string Texto(const ado::Recordset& rs, std::string_view columna, bool recorta) {
    return LVelm::Valor_Texto(rs(columna).Value(), recorta);
}

double Numero(const ado::Recordset& rs, std::string_view columna) { return LVelm::Valor_Numerico(rs(columna).Value()); }

int32_t Entero(const ado::Recordset& rs, std::string_view columna) { return vb::CLng(vb::Variant(Numero(rs, columna))); }

int16_t Entero16(const ado::Recordset& rs, std::string_view columna) {
    return static_cast<int16_t>(Numero(rs, columna));
}

int32_t Entero_Cortado(const ado::Recordset& rs, std::string_view columna) {
    return static_cast<int32_t>(Numero(rs, columna));
}

std::string N(int64_t n) { return std::to_string(n); }

void Enlaza(forms::DataControl& control, const std::string& sql) {
    control.RecordSource = sql;
    // Opened as it stands: the families double the quotes of what users type,
    // and the record-source repair would double them again, so that a search
    // for a name with an apostrophe would find nothing.
    ado::Recordset rs = ado::Recordset::New();
    Rutinas::Acceso_Datos(rs, sql);
    control.Recordset(rs);
    control.Recordset().ActiveConnection(ado::Connection());
}

std::string Q(const std::string& s) { return "'" + Rutinas::Duplica_Comillas(s) + "'"; }

vb::Variant Nulo_Si_Vacio(const vb::Variant& v) { return v.IsEmpty() ? vb::Variant(vb::Null) : v; }

bool Borra(std::string_view procedimiento, const std::string& sql) {
    bool borrado = false;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs = Abre(sql);
        if (Hay_Fila(rs)) {
            rs.Delete();
            borrado = true;
        }
        Cierra(rs);
    });
    return borrado;
}

bool Existe(std::string_view procedimiento, const std::string& sql) {
    bool hay = false;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs = Abre(sql);
        hay = Hay_Fila(rs);
        Cierra(rs);
    });
    return hay;
}

bool Consulta(std::string_view procedimiento, forms::DataControl& control, const std::string& sql) {
    bool hecho = false;
    Rutinas::Protege(procedimiento, [&] {
        Enlaza(control, sql);
        hecho = true;
    });
    return hecho;
}

bool Guarda(std::string_view procedimiento, const std::string& sql, const Escritura& escribe, int32_t* codigo,
            const char* columna_codigo) {
    bool hecho = false;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs = Abre(sql);
        bool nuevo = !Hay_Fila(rs);
        if (nuevo) rs.AddNew();
        // A failed save leaves the table as it was.
        Rutinas::Edicion edicion(rs);
        escribe(rs, nuevo);
        edicion.Update();
        if (codigo && columna_codigo) *codigo = Entero(rs, columna_codigo);
        Cierra(rs);
        hecho = true;
    });
    return hecho;
}

std::string Lista(std::string_view fuente, std::string_view filtro, std::string_view orden) {
    return "SELECT * FROM " + std::string(fuente) + " " + std::string(filtro) + " ORDER BY " + std::string(orden);
}

void Llena(std::string_view procedimiento, forms::ListControl& lista, const std::string& sql, const Item& item,
           ado::Connection* con) {
    Rutinas::Protege(procedimiento, [&] {
        lista.Clear();
        ado::Recordset rs = Abre(sql, con);
        while (Hay_Fila(rs)) {
            lista.AddItem(item(rs));
            rs.MoveNext();
        }
        Cierra(rs);
    });
}

}  // namespace catalogs
