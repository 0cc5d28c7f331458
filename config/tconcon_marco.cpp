#include "config/tconcon_marco.h"

#include <cstdio>

#include "ado/ado.h"
#include "config/sincronizacion.h"
#include "core/data/conexiones.h"
#include "core/data/edicion.h"
#include "forms/data.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/text/numeros.h"
#include "core/errors/maneja_error.h"
#include "core/text/textos.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace config {

namespace {

Registra_Sincronizacion g_sincroniza = nullptr;

}  // namespace

Columnas::Claves Clave_Empresa(int32_t empresa) {
    return [empresa](ado::Recordset& rs) { rs("CODIEMPR").Value(vb::Variant(empresa)); };
}

Columnas::Claves Claves_Sucursal(int32_t empresa, int32_t sucursal) {
    return [empresa, sucursal](ado::Recordset& rs) {
        rs("CODIEMPR").Value(vb::Variant(empresa));
        rs("CODISUCU").Value(vb::Variant(sucursal));
    };
}

void Establece_Sincronizacion(Registra_Sincronizacion fn) { g_sincroniza = fn; }

void Verifica_Sincronizacion() {
    if (Sesion::Usa_Sincronizacion && g_sincroniza == nullptr)
        vb::Raise(vb::err::InvalidCall,
                  "La sincronización de sucursales está activa pero su registro (Sync_Registra) no está disponible");
}

void Sincroniza(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave) {
    if (!Sesion::Usa_Sincronizacion) return;
    Verifica_Sincronizacion();
    g_sincroniza(empresa, tipo, entidad, clave, false);  // its answer is not looked at
}

// ---- Stored procedures ------------------------------------------------------

struct Llamada_SP::Impl {
    ado::Command cmd;
    bool por_lista = false;
};

Llamada_SP::Llamada_SP(std::string_view procedimiento, std::span<const ParametroSP> parametros) : p_(new Impl) {
    p_->cmd = ado::Command::New();
    p_->cmd.CommandText(procedimiento);
    p_->cmd.CommandType(ado::adCmdStoredProc);
    for (const ParametroSP& ps : parametros)
        p_->cmd.Parameters().Append(p_->cmd.CreateParameter(ps.nombre, ps.tipo, ps.direccion, ps.tamano, ps.valor));
}

Llamada_SP::~Llamada_SP() {
    try { p_->cmd.ActiveConnection(ado::Connection()); } catch (...) {}
    delete p_;
}

void Llamada_SP::Ejecuta() {
    ado::Connection con = TDatCon::ConDat();
    con.Errors().Clear();
    p_->cmd.ActiveConnection(con);
    p_->cmd.CommandTimeout(340);
    p_->por_lista = false;
    p_->cmd.Execute();
    ado::Errors errores = con.Errors();
    if (errores.Count() > 0) {
        ado::Error e = errores.Item(0);
        p_->por_lista = true;
        vb::Raise(e.Number(), e.Description(), e.Source());
    }
}

bool Llamada_SP::Fallo_Por_Lista() const { return p_->por_lista; }

vb::Variant Llamada_SP::Salida(std::string_view nombre) const { return p_->cmd.Parameters().Item(nombre).Value(); }

// ---- Lists ------------------------------------------------------------------

bool Guarda_Lista(const char* nombre, std::string_view borra, std::string_view abre, int32_t cuantas,
                  const std::function<void(ado::Recordset&, int32_t)>& fila) {
    if (!borra.empty() &&
        !Rutinas::Protege(nombre, [&] { TDatCon::ConDat().Execute(borra, ado::adExecuteNoRecords); }))
        return false;
    ado::Recordset rs = ado::Recordset::New();
    if (!Rutinas::Protege(nombre, [&] { Rutinas::Acceso_Datos(rs, abre); })) return false;
    for (int32_t i = 0; i < cuantas; ++i) {
        bool ok = Rutinas::Protege(nombre, [&] {
            Rutinas::Edicion edicion(rs);
            rs.AddNew();
            fila(rs, i);
            edicion.Update();
        });
        if (!ok) return false;
    }
    rs.Close();
    return true;
}

bool Consulta_Tabla(const char* nombre, forms::DataControl& control, std::string_view desde, std::string_view filtro,
                    std::string& orden, const char* por_defecto) {
    return Rutinas::Protege(nombre, [&] {
        if (orden.empty()) orden = por_defecto;
        control.RecordSource = std::string(desde) + std::string(filtro) + " ORDER BY " + orden;
        Rutinas::Acceso_Tabla(control);
        control.Recordset().ActiveConnection(ado::Connection());
    });
}

std::string Reemplaza_Posiciones(std::string_view item, int32_t desde, int32_t ancho, const vb::Variant& texto) {
    std::string antes = vb::Left(item, desde - 1);
    int64_t falta = (desde - 1) - vb::Len(antes);
    if (falta > 0) antes += std::string(static_cast<size_t>(falta), ' ');
    return antes + Rutinas::Alinea_Izquierda(texto, ancho) + vb::Mid(item, desde + ancho);
}

// ---- The older password transformation ---------------------------------------

std::string Codifica_Texto(std::string_view texto) {
    int valor = static_cast<int>(vb::Len(texto));
    std::string r;
    for (int64_t i = 1; i <= vb::Len(texto); ++i) {
        valor ^= vb::Asc(vb::Mid(texto, i, 1));
        r += vb::Chr(valor);  // outside 0..255 raises 5
    }
    return r;
}

std::string Decodifica_Texto(std::string_view texto) {
    int ultimo = static_cast<int>(vb::Len(texto));
    std::string r;
    for (int64_t i = 1; i <= vb::Len(texto); ++i) {
        int codigo = vb::Asc(vb::Mid(texto, i, 1));
        r += vb::Chr(codigo ^ ultimo);
        ultimo = codigo;
    }
    return r;
}

}  // namespace config
