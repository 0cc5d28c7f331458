#include "catalogs/perfiles.h"

#include <cmath>
#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace catalogs::perfiles {

using Columnas::Lee;
using Columnas::Limpia;
using Rutinas::Alinea_Izquierda;

namespace {

bool Blanco(std::string_view s) { return vb::Trim(s).empty(); }

std::string Une(Union u, std::string_view filtro) {
    switch (u) {
        case Union::TalCual: return std::string(filtro);
        case Union::ConAnd: return Blanco(filtro) ? std::string() : " AND " + std::string(filtro);
        case Union::ConWhere: return Blanco(filtro) ? std::string() : " WHERE " + std::string(filtro);
    }
    return {};
}

// "SELECT * FROM <table> WHERE [CODIEMPR = e AND ]<condition>"
std::string Fila(const Familia& f, int32_t empresa, const std::string& condicion) {
    std::string sql = "SELECT * FROM " + std::string(f.tabla) + " WHERE ";
    if (f.empresa) sql += "CODIEMPR = " + N(empresa) + " AND ";
    return sql + condicion;
}

std::string Por_Codigo(const Familia& f, int32_t codigo) { return std::string(f.codigo) + " = " + N(codigo); }

const char* Clave(const Familia& f) { return f.iden ? f.iden : f.desc; }

// The extras of the family bound to the caller's variables, read by `lee`
// and cleared as the lookup says.
void Agrega_Extras(const Familia& f, Valores extras, bool por_codigo, std::vector<Columnas::Columna>& t) {
    size_t i = 0;
    for (const Columnas::Destino& d : extras) {
        const Extra& x = f.extras[i++];
        t.push_back({x.columna, d, x.lee, Columnas::Escribe::Valor, por_codigo ? x.limpia_codigo : x.limpia_ide});
    }
}

std::string Texto_Como(const ado::Recordset& rs, const char* columna, Lee lee) {
    return Texto(rs, columna, lee == Lee::TextoRecortado);
}

std::string Item(const Familia& f, const ado::Recordset& rs, bool compacto, int32_t ancho) {
    const std::string desc = Texto_Como(rs, f.desc, f.lee_lista);
    std::string rotulo;
    switch (f.rotulo) {
        case Rotulo::Ocupacion:
            rotulo = compacto ? desc : Alinea_Izquierda(Texto(rs, f.iden, true), f.relleno) + " " + desc;
            break;
        case Rotulo::Profesion: rotulo = compacto ? desc : Texto(rs, f.iden) + " " + desc; break;
        case Rotulo::Identificador: {
            const std::string iden = Texto(rs, f.iden, true);
            rotulo = (compacto ? iden : Alinea_Izquierda(iden, f.relleno)) + " " + desc;
            break;
        }
        case Rotulo::Pegado: {
            const std::string iden = Texto(rs, f.iden, true);
            rotulo = (compacto ? iden + " " : Alinea_Izquierda(iden, f.relleno)) + desc;
            break;
        }
        case Rotulo::Descripcion: rotulo = desc; break;
    }
    std::string item = Alinea_Izquierda(rotulo, ancho) + Alinea_Izquierda(rs(f.codigo).Value(), 10);
    if (f.sufijo) item += Alinea_Izquierda(rs(f.sufijo).Value(), 10);
    return item;
}

}  // namespace

bool Busca_Codigo(const Familia& f, std::string_view metodo, int32_t empresa, int32_t codigo, std::string* iden,
                  std::string& desc, Valores extras) {
    std::vector<Columnas::Columna> t;
    if (iden && f.iden) t.push_back({f.iden, iden, f.lee_codigo});
    t.push_back({f.desc, &desc, f.lee_codigo});
    Agrega_Extras(f, extras, true, t);
    Columnas::Limpia_Campos(t);
    if ((f.guardia == Guardia::Cero && codigo == 0) || (f.guardia == Guardia::NoPositivo && codigo <= 0)) return false;
    return Una_Fila(metodo, Fila(f, empresa, Por_Codigo(f, codigo)), t);
}

bool Busca_Ide(const Familia& f, std::string_view metodo, int32_t empresa, std::string& iden, int32_t& codigo,
               std::string& desc, Valores extras) {
    std::vector<Columnas::Columna> t;
    t.push_back({f.codigo, &codigo, Lee::Numero});
    if (f.devuelve_ide && f.iden) t.push_back({f.iden, &iden, f.lee_ide, Columnas::Escribe::Valor, Limpia::Conserva});
    t.push_back({f.desc, &desc, f.lee_ide});
    Agrega_Extras(f, extras, false, t);
    Columnas::Limpia_Campos(t);
    if ((f.vacio == Vacio::Vacio && iden.empty()) || (f.vacio == Vacio::Blanco && Blanco(iden))) return false;
    return Una_Fila(metodo, Fila(f, empresa, std::string(Clave(f)) + " = " + Q(iden)), t);
}

bool Carga(const Familia& f, std::string_view metodo, int32_t empresa, forms::ListControl& lista,
           std::string_view filtro, bool compacto, int32_t ancho) {
    std::string sql = "SELECT * FROM " + std::string(f.tabla) + " ";
    if (f.empresa) sql += "WHERE CODIEMPR = " + N(empresa) + " ";
    if (f.rotulo == Rotulo::Descripcion) {
        // These tables list in the database's own order.
        sql += Une(Union::ConWhere, filtro);
    } else {
        const char* orden = f.orden_lista ? f.orden_lista : f.iden;
        if (f.rotulo == Rotulo::Profesion && compacto) orden = f.desc;
        sql += std::string(filtro) + " ORDER BY " + orden;
    }
    if (ancho <= 0) ancho = f.ancho;
    return Rutinas::Protege(metodo, [&] {
        lista.Clear();
        ado::Recordset rs = Abre(sql);
        while (Hay_Fila(rs)) {
            lista.AddItem(Item(f, rs, compacto, ancho));
            rs.MoveNext();
        }
        Cierra(rs);
    });
}

bool Consulta(const Familia& f, std::string_view metodo, int32_t empresa, forms::DataControl& control,
              std::string_view filtro, std::string_view orden) {
    std::string sql = "SELECT " + std::string(f.seleccion) + " FROM " + (f.fuente ? f.fuente : f.tabla) + " ";
    if (f.empresa) sql += "WHERE CODIEMPR = " + N(empresa) + " ";
    const char* defecto = f.orden ? f.orden : Clave(f);
    sql += Une(f.consulta, filtro) + " ORDER BY " + (Blanco(orden) ? std::string(defecto) : std::string(orden));
    return catalogs::Consulta(metodo, control, sql);
}

bool Existe(const Familia& f, std::string_view metodo, int32_t empresa, const std::string& valor,
            std::string_view filtro) {
    if (f.iden && valor.empty()) return false;
    return catalogs::Existe(metodo, Fila(f, empresa, std::string(Clave(f)) + " = " + Q(valor) + " ") +
                                        Une(f.existe, filtro));
}

bool Una_Fila(std::string_view metodo, const std::string& sql, Columnas::Tabla t) {
    bool hallado = false;
    Rutinas::Protege(metodo, [&] {
        ado::Recordset rs = Abre(sql);
        if (Hay_Fila(rs)) {
            Columnas::Lee_Fila(t, rs);
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool Registra(const Familia& f, std::string_view metodo, int32_t empresa, int32_t& codigo, const std::string* iden,
              const std::string& desc, Valores extras) {
    std::vector<Columnas::Columna> t;
    t.push_back({f.desc, D(desc), Lee::Ninguna});
    Agrega_Extras(f, extras, true, t);
    return Guarda(
        metodo, Fila(f, empresa, Por_Codigo(f, codigo)),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo && f.empresa) rs("CODIEMPR") = empresa;
            if (iden && f.iden && (nuevo || !f.ide_fijo)) rs(f.iden) = *iden;
            Columnas::Escribe_Fila(t, rs);
        },
        f.ide_fijo ? nullptr : &codigo, f.codigo);
}

bool Borra(const Familia& f, std::string_view metodo, int32_t empresa, int32_t codigo) {
    return catalogs::Borra(metodo, Fila(f, empresa, Por_Codigo(f, codigo)));
}

std::string Proximo_Ide(std::string_view metodo, const char* tabla, const char* columna) {
    std::string propuesta = "001";
    Rutinas::Protege(metodo, [&] {
        const std::string c(columna);
        ado::Recordset rs = Abre("SELECT MAX(x." + c + ") AS " + c + " FROM (SELECT " + c + " FROM " + tabla +
                                 " WHERE ISNUMERIC(" + c + ") = 1) x ");
        double mayor = Hay_Fila(rs) ? Numero(rs, c) : 0;
        Cierra(rs);
        propuesta = vb::Format(std::round(mayor) + 1, "000");
    });
    return propuesta;
}

}  // namespace catalogs::perfiles
