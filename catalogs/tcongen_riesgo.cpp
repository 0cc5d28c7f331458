// Risk factors with their sub-classifications and exclusion lists, customer
// classes and customer categories.
#include "catalogs/tcongen.h"

#include <set>

#include "ado/ado.h"
#include "catalogs/perfiles.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/strings.h"

using namespace catalogs;
using catalogs::perfiles::Familia;
using Columnas::Lee;
using Columnas::Limpia;

namespace {

const Familia kFactor{.tabla = "GE_FACT", .codigo = "CODIFACT", .iden = "IDENFACT", .desc = "DESCFACT",
                      .guardia = perfiles::Guardia::Cero, .ide_fijo = true, .rotulo = perfiles::Rotulo::Pegado,
                      .ancho = 50};
const Familia kFactorClas{.tabla = "GE_FACL", .codigo = "CODIFACL", .iden = "IDENFACL", .desc = "DESCFACL",
                          .guardia = perfiles::Guardia::Cero, .ide_fijo = true, .rotulo = perfiles::Rotulo::Pegado,
                          .ancho = 50, .extras = {{"CODIFACT", Lee::Crudo}}};
// Only their lists and deletes go through the shared families.
const Familia kClase{.tabla = "GE_CLTI", .codigo = "CODITIPO", .iden = nullptr, .desc = "DESCTIPO",
                     .rotulo = perfiles::Rotulo::Descripcion, .lee_lista = Lee::Texto};
const Familia kCategoria{.tabla = "GE_CLCA", .codigo = "CODICATE", .iden = nullptr, .desc = "DESCCATE",
                         .rotulo = perfiles::Rotulo::Descripcion, .lee_lista = Lee::Texto};

// An exclusion list: the owner's rows in the relation table, the partner's
// code at a fixed position of the list items.
struct Exclusion {
    const char* tabla;
    const char* duenio;
    const char* pareja;
    int32_t posicion;
};
const Exclusion kExclusionFactor{"GE_FACT2", "CODIFACT", "FACTRELA", 101};
const Exclusion kExclusionClas{"GE_FACL2", "CODIFACL", "FACLRELA", 111};

int32_t Pareja(const Exclusion& x, const std::string& item) {
    return static_cast<int32_t>(LVelm::Valor_Subcadena(item, x.posicion, 10));
}

bool Rela_Regis(const Exclusion& x, std::string_view metodo, int32_t codigo, const forms::ListBox& lista) {
    return Rutinas::Protege(metodo, [&] {
        // The list is replaced whole or not at all.
        Rutinas::Transaccion tx(TDatCon::ConDat());
        TDatCon::ConDat().Execute("DELETE " + std::string(x.tabla) + " WHERE " + x.duenio + "=" + N(codigo));
        ado::Recordset rs = Abre("SELECT TOP 0 * FROM " + std::string(x.tabla) + " ");
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            if (!lista.Selected(i)) continue;
            rs.AddNew();
            rs(x.duenio) = codigo;
            rs(x.pareja) = Pareja(x, lista.List(i));
            rs.Update();
        }
        Cierra(rs);
        tx.Commit();
    });
}

void Rela_Carga(const Exclusion& x, std::string_view metodo, int32_t codigo, forms::ListBox& lista) {
    Rutinas::Protege(metodo, [&] {
        std::set<int32_t> parejas;
        ado::Recordset rs = Abre("SELECT * FROM " + std::string(x.tabla) + " WHERE " + x.duenio + "=" + N(codigo));
        for (; Hay_Fila(rs); rs.MoveNext()) parejas.insert(Entero(rs, x.pareja));
        Cierra(rs);
        for (int32_t i = 0; i < lista.ListCount(); ++i) lista.Selected(i, parejas.count(Pareja(x, lista.List(i))) > 0);
    });
}

// " AND " before a filter that is not blank, written back as the caller's.
const std::string& Con_And(std::string& filtro) {
    if (!vb::Trim(filtro).empty()) filtro = " AND " + filtro;
    return filtro;
}

// The in/out filter and order of the class and category grids.
std::string Grilla(const char* tabla, std::string& filtro, std::string& orden, const char* defecto) {
    if (vb::Trim(orden).empty()) orden = defecto;
    if (!vb::Trim(filtro).empty()) filtro = " WHERE " + filtro;
    return "SELECT * FROM " + std::string(tabla) + " " + filtro + " ORDER BY " + orden;
}

}  // namespace

// ---- Risk factors ---------------------------------------------------------------

bool TConGen::Factor_Busca(int32_t& codigo, std::string& iden, std::string& desc) {
    return perfiles::Busca_Ide(kFactor, "Factor_Busca", 0, iden, codigo, desc);
}
bool TConGen::Factor_Buscacod(int32_t codigo, std::string& iden, std::string& desc) {
    return perfiles::Busca_Codigo(kFactor, "Factor_Buscacod", 0, codigo, &iden, desc);
}
bool TConGen::Factor_Existe(const std::string& iden, std::string& filtro) {
    if (iden.empty()) return false;
    return perfiles::Existe(kFactor, "Factor_Existe", 0, iden, Con_And(filtro));
}
bool TConGen::Factor_Registra(int32_t codigo, const std::string& iden, const std::string& desc) {
    return perfiles::Registra(kFactor, "Factor_Registra", 0, codigo, &iden, desc);
}
bool TConGen::Factor_Borra(int32_t codigo) { return perfiles::Borra(kFactor, "Factor_Borra", 0, codigo); }
bool TConGen::Factor_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return perfiles::Consulta(kFactor, "Factor_Consulta", 0, control, filtro, orden);
}
void TConGen::Factor_Carga(forms::ListControl& lista, std::string_view filtro) {
    perfiles::Carga(kFactor, "Factor_Carga", 0, lista, filtro, false);
}
bool TConGen::Factor_RelaRegis(int32_t codigo, const forms::ListBox& lista) {
    return Rela_Regis(kExclusionFactor, "Factor_RelaRegis", codigo, lista);
}
void TConGen::Factor_RelaCarga(int32_t codigo, forms::ListBox& lista) {
    Rela_Carga(kExclusionFactor, "Factor_RelaCarga", codigo, lista);
}

bool TConGen::FactorClas_Busca(int32_t& codigo, std::string& iden, std::string& desc, vb::Variant& factor) {
    return perfiles::Busca_Ide(kFactorClas, "FactorClas_Busca", 0, iden, codigo, desc, {&factor});
}
bool TConGen::FactorClas_Buscacod(int32_t codigo, std::string& iden, std::string& desc, vb::Variant& factor) {
    return perfiles::Busca_Codigo(kFactorClas, "FactorClas_Buscacod", 0, codigo, &iden, desc, {&factor});
}
bool TConGen::FactorClas_Existe(const std::string& iden, std::string& filtro) {
    if (iden.empty()) return false;
    return perfiles::Existe(kFactorClas, "FactorClas_Existe", 0, iden, Con_And(filtro));
}
bool TConGen::FactorClas_Registra(int32_t codigo, const std::string& iden, const std::string& desc,
                                  const vb::Variant& factor) {
    return perfiles::Registra(kFactorClas, "FactorClas_Registra", 0, codigo, &iden, desc, {perfiles::D(factor)});
}
bool TConGen::FactorClas_Borra(int32_t codigo) { return perfiles::Borra(kFactorClas, "FactorClas_Borra", 0, codigo); }
bool TConGen::FactorClas_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return perfiles::Consulta(kFactorClas, "FactorClas_Consulta", 0, control, filtro, orden);
}
void TConGen::FactorClas_Carga(forms::ListControl& lista, std::string_view filtro) {
    perfiles::Carga(kFactorClas, "FactorClas_Carga", 0, lista, filtro, false);
}
bool TConGen::FactorClas_RelaRegis(int32_t codigo, const forms::ListBox& lista) {
    return Rela_Regis(kExclusionClas, "FactorClas_RelaRegis", codigo, lista);
}
void TConGen::FactorClas_RelaCarga(int32_t codigo, forms::ListBox& lista) {
    Rela_Carga(kExclusionClas, "FactorClas_RelaCarga", codigo, lista);
}

// ---- Customer classes -------------------------------------------------------------

bool TConGen::Clas_Cliente_Busca(int32_t codigo, std::string& desc, double& monto_desde, double& monto_hasta,
                                 int32_t& plazo_desde, int32_t& plazo_hasta, int32_t& prestamos_desde,
                                 int32_t& prestamos_hasta) {
    desc.clear();
    if (codigo <= 0) return false;
    const Columnas::Columna t[] = {
        {"DESCTIPO", &desc, Lee::Texto},           {"MONTPRO1", &monto_desde, Lee::Numero},
        {"MONTPRO2", &monto_hasta, Lee::Numero},   {"CANTPLA1", &plazo_desde, Lee::Numero},
        {"CANTPLA2", &plazo_hasta, Lee::Numero},   {"CANTPRE1", &prestamos_desde, Lee::Numero},
        {"CANTPRE2", &prestamos_hasta, Lee::Numero},
    };
    return perfiles::Una_Fila("Clas_Cliente_Busca", "SELECT * FROM GE_CLTI WHERE CODITIPO = " + N(codigo), t);
}

bool TConGen::Clas_Cliente_Registra(int32_t& codigo, const std::string& desc, double monto_desde, double monto_hasta,
                                    int32_t plazo_desde, int32_t plazo_hasta, int32_t prestamos_desde,
                                    int32_t prestamos_hasta) {
    using perfiles::D;
    const Columnas::Columna t[] = {
        {"DESCTIPO", D(desc), Lee::Ninguna},           {"MONTPRO1", &monto_desde, Lee::Ninguna},
        {"MONTPRO2", &monto_hasta, Lee::Ninguna},      {"CANTPLA1", &plazo_desde, Lee::Ninguna},
        {"CANTPLA2", &plazo_hasta, Lee::Ninguna},      {"CANTPRE1", &prestamos_desde, Lee::Ninguna},
        {"CANTPRE2", &prestamos_hasta, Lee::Ninguna},
    };
    return Guarda(
        "Clas_Cliente_Registra", "SELECT * FROM GE_CLTI WHERE CODITIPO = " + N(codigo),
        [&](ado::Recordset& rs, bool) { Columnas::Escribe_Fila(t, rs); }, &codigo, "CODITIPO");
}

bool TConGen::Clas_Cliente_Existe(const std::string& desc, std::string& filtro) {
    if (!filtro.empty()) filtro = " AND " + filtro;
    return catalogs::Existe("Clas_Cliente_Existe", "SELECT TOP 1 * FROM GE_CLTI WHERE DESCTIPO = " + Q(desc) + filtro);
}

bool TConGen::Clas_Cliente_Borra(int32_t codigo) { return perfiles::Borra(kClase, "Clas_Cliente_Borra", 0, codigo); }

bool TConGen::Clas_Cliente_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden) {
    return catalogs::Consulta("Clas_Cliente_Consulta", control, Grilla("GE_CLTI", filtro, orden, "DESCTIPO"));
}

bool TConGen::Clas_Cliente_Carga(forms::ListControl& lista, std::string_view filtro) {
    return perfiles::Carga(kClase, "Clas_Cliente_Carga", 0, lista, filtro, false);
}

// ---- Customer categories ----------------------------------------------------------

bool TConGen::Cate_Cliente_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc,
                                 int32_t& rango_desde, int32_t& rango_hasta, bool& evalua_atraso) {
    desc.clear();
    if (codigo <= 0) return false;
    const Columnas::Columna t[] = {
        {"IDENCATE", &iden, Lee::Texto},          {"DESCCATE", &desc, Lee::Texto},
        {"RANGINIC", &rango_desde, Lee::Numero},  {"RANGFINA", &rango_hasta, Lee::Numero},
        {"EVALATRA", &evalua_atraso, Lee::Numero},
    };
    return perfiles::Una_Fila("Cate_Cliente_Busca",
                    "SELECT * FROM GE_CLCA WHERE CODIEMPR = " + N(empresa) + " AND CODICATE = " + N(codigo), t);
}

bool TConGen::Cate_Cliente_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,
                                    const std::string& desc, int32_t rango_desde, int32_t rango_hasta,
                                    bool evalua_atraso) {
    using perfiles::D;
    int16_t evalua = evalua_atraso ? 1 : 0;  // stored 1 or 0
    const Columnas::Columna t[] = {
        {"CODIEMPR", &empresa, Lee::Ninguna},        {"IDENCATE", D(iden), Lee::Ninguna},
        {"DESCCATE", D(desc), Lee::Ninguna},         {"RANGINIC", &rango_desde, Lee::Ninguna},
        {"RANGFINA", &rango_hasta, Lee::Ninguna},    {"EVALATRA", &evalua, Lee::Ninguna},
    };
    return Guarda(
        "Cate_Cliente_Registra",
        "SELECT * FROM GE_CLCA WHERE CODICATE = " + N(codigo) + " AND CODIEMPR = " + N(empresa),
        [&](ado::Recordset& rs, bool) { Columnas::Escribe_Fila(t, rs); }, &codigo, "CODICATE");
}

bool TConGen::Cate_Cliente_Existe(const std::string& iden, const std::string& desc, std::string& filtro) {
    std::string condicion = " WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa);
    if (!filtro.empty()) condicion += " AND " + filtro;
    if (!iden.empty())
        condicion += " AND IDENCATE = " + Q(iden);
    else if (!desc.empty())
        condicion += " AND DESCCATE = " + Q(desc);
    filtro = condicion;
    return catalogs::Existe("Cate_Cliente_Existe", "SELECT TOP 1 * FROM GE_CLCA " + filtro);
}

bool TConGen::Cate_Cliente_Borra(int32_t codigo) {
    return perfiles::Borra(kCategoria, "Cate_Cliente_Borra", 0, codigo);
}

bool TConGen::Cate_Cliente_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden) {
    return catalogs::Consulta("Cate_Cliente_Consulta", control, Grilla("GE_CLCA", filtro, orden, "DESCCATE"));
}

bool TConGen::Cate_Cliente_Carga(forms::ListControl& lista, std::string_view filtro) {
    return perfiles::Carga(kCategoria, "Cate_Cliente_Carga", 0, lista, filtro, false);
}

std::string TConGen::Cate_Cliente_ProximoIde(int32_t) {
    return perfiles::Proximo_Ide("Cate_Cliente_ProximoIde", "GE_CLCA", "IDENCATE");
}
