// Departments of a company, printed headers and conditions: three small
// catalogs read by the payables, banks and expense windows.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/edicion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

using namespace catalogs;
using Rutinas::Alinea_Izquierda;

namespace {

std::string Departamento(int32_t empresa) { return "SELECT * FROM GE_DEPA WHERE CODIEMPR = " + N(empresa); }

// A column taken as it stands: a Null in it is an error of the lookup.
std::string Directo(const ado::Recordset& rs, const char* columna) { return vb::CStr(rs(columna).Value()); }

}  // namespace

// ---- departments ------------------------------------------------------------------

bool TConGen::Depart_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc,
                           int32_t& encabezado, std::string& cuenta, std::string& cuenta_gasto, int16_t& marca_cuenta,
                           int16_t& marca_gasto) {
    iden.clear();
    desc.clear();
    encabezado = 0;
    cuenta.clear();
    cuenta_gasto.clear();
    marca_cuenta = 0;
    marca_gasto = 0;
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("Depart_Busca", [&] {
        ado::Recordset rs = Abre(Departamento(empresa) + " AND CODIDEPA = " + N(codigo));
        if (Hay_Fila(rs)) {
            iden = Directo(rs, "IDENDEPA");
            desc = Directo(rs, "DESCDEPA");
            encabezado = Entero(rs, "CODIENCA");
            cuenta = Texto(rs, "CUENDEPA");
            cuenta_gasto = Texto(rs, "CUGADEPA");
            marca_cuenta = static_cast<int16_t>(Entero(rs, "DESGCUEN"));
            marca_gasto = static_cast<int16_t>(Entero(rs, "DESGCUGA"));
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::Depart_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& desc,
                              std::string& encabezado, std::string& cuenta, std::string& cuenta_gasto,
                              vb::Variant& valor1, vb::Variant& valor2) {
    desc.clear();
    encabezado.clear();
    cuenta.clear();
    valor1 = vb::Variant(vb::Null);
    valor2 = vb::Variant(vb::Null);
    if (iden.empty()) return false;
    bool hallado = false;
    // Quiet: a failure is no more than "not found" to its callers.
    Rutinas::Protege(
        "Depart_BuscaIde",
        [&] {
            ado::Recordset rs = Abre(Departamento(empresa) + " AND IDENDEPA = " + Q(iden));
            if (Hay_Fila(rs)) {
                iden = Directo(rs, "IDENDEPA");
                desc = Directo(rs, "DESCDEPA");
                codigo = vb::CLng(rs("CODIDEPA").Value());
                cuenta = Texto(rs, "CUENDEPA");
                cuenta_gasto = Texto(rs, "CUGADEPA");
                hallado = true;
            }
            Cierra(rs);
        },
        {}, [&](int32_t) {
            hallado = false;
            return true;
        });
    return hallado;
}

bool TConGen::Depart_Registra(int32_t empresa, int32_t& codigo, const std::string& iden, const std::string& desc,
                              int32_t encabezado, const vb::Variant& cuenta, const vb::Variant& cuenta_gasto,
                              int16_t marca_cuenta, int16_t marca_gasto) {
    return Guarda(
        "Depart_Registra", Departamento(empresa) + " AND CODIDEPA = " + N(codigo),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) rs("CODIEMPR") = empresa;
            rs("IDENDEPA") = iden;
            rs("DESCDEPA") = desc;
            rs("CODIENCA") = encabezado > 0 ? vb::Variant(encabezado) : vb::Variant(vb::Null);
            rs("DESGCUEN") = marca_cuenta;
            rs("DESGCUGA") = marca_gasto;
            // An account that reads as no number keeps the one stored.
            if (LVelm::Valor_Numerico(cuenta) > 0) rs("CUENDEPA") = vb::CStr(cuenta);
            if (LVelm::Valor_Numerico(cuenta_gasto) > 0) rs("CUGADEPA") = vb::CStr(cuenta_gasto);
        },
        &codigo, "CODIDEPA");
}

void TConGen::Depart_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro) {
    std::string sql = Departamento(empresa);
    if (!filtro.empty()) sql += " AND " + std::string(filtro);
    Llena("Depart_Carga", lista, sql, [](const ado::Recordset& rs) {
        const std::string mostrado = Alinea_Izquierda(rs("IDENDEPA").Value(), 10) + " " + Texto(rs, "DESCDEPA");
        return Alinea_Izquierda(vb::Variant(mostrado), 40) + Alinea_Izquierda(rs("CODIDEPA").Value(), 10);
    });
}

// ---- printed headers --------------------------------------------------------------

bool TConGen::Enca_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden) {
    if (vb::Trim(orden).empty()) orden = "IDENENCA";
    bool hecho = false;
    Rutinas::Protege(
        "Enca_Consulta", [&] {
            Enlaza(control, Lista("[GE_ENCA]", filtro, orden));
            hecho = true;
        },
        {}, [](int32_t) { return true; });
    return hecho;
}

bool TConGen::Enca_Registra(int32_t codigo) {
    return Guarda(
        "Enca_Registra", "SELECT * FROM [GE_ENCA] WHERE CODIENCA = " + N(codigo),
        [&](ado::Recordset& rs, bool) {
            rs("IDENENCA") = ENC_IDE;
            rs("NOMBENCA") = ENC_NOM;
            rs("DIREENCA") = ENC_DIR;
            rs("TELEENCA") = ENC_TEL;
            rs("RNCENCA") = ENC_RNC;
        },
        &ENC_COD, "CODIENCA");
}

namespace {

void Lee_Encabezado(TConGen& g, const ado::Recordset& rs) {
    g.ENC_COD = vb::CLng(rs("CODIENCA").Value());
    g.ENC_IDE = Texto(rs, "IDENENCA");
    g.ENC_NOM = Texto(rs, "NOMBENCA");
    g.ENC_DIR = Texto(rs, "DIREENCA");
    g.ENC_TEL = Texto(rs, "TELEENCA");
    g.ENC_RNC = Texto(rs, "RNCENCA");
}

}  // namespace

bool TConGen::Enca_Busca_Cod(const vb::Variant& codigo) {
    ENC_IDE.clear();
    ENC_NOM.clear();
    ENC_DIR.clear();
    ENC_TEL.clear();
    ENC_RNC.clear();
    if (codigo.IsNull()) return false;
    bool hallado = false;
    Rutinas::Protege("Enca_Busca_Cod", [&] {
        ado::Recordset rs = Abre("SELECT * FROM [GE_ENCA] WHERE CODIENCA = " +
                                 N(static_cast<int64_t>(LVelm::Valor_Numerico(codigo))));
        if (Hay_Fila(rs)) {
            Lee_Encabezado(*this, rs);
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::Enca_Busca_Ide(const std::string& iden) {
    ENC_COD = 0;
    ENC_IDE.clear();
    ENC_NOM.clear();
    ENC_DIR.clear();
    ENC_TEL.clear();
    ENC_RNC.clear();
    if (vb::Trim(iden).empty()) return false;
    bool hallado = false;
    Rutinas::Protege("Enca_Busca_Ide", [&] {
        ado::Recordset rs = Abre("SELECT * FROM [GE_ENCA] WHERE IDENENCA = " + Q(iden));
        if (Hay_Fila(rs)) {
            Lee_Encabezado(*this, rs);
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::Enca_Borra(int32_t codigo) {
    return Borra("Enca_Borra", "SELECT * FROM [GE_ENCA] WHERE CODIENCA = " + N(codigo));
}

bool TConGen::Enca_Existe(std::string_view filtro) {
    std::string sql = "SELECT * FROM [GE_ENCA]";
    if (!vb::Trim(filtro).empty()) sql += " WHERE " + std::string(filtro);
    return Existe("Enca_Existe", sql);
}

void TConGen::Enca_Carga(forms::ListControl& lista, std::string_view filtro) {
    Llena("Enca_Carga", lista, "SELECT * FROM [GE_ENCA] " + std::string(filtro) + " ORDER BY IDENENCA",
          [](const ado::Recordset& rs) {
              return Alinea_Izquierda(rs("IDENENCA").Value(), 6) + Alinea_Izquierda(rs("NOMBENCA").Value(), 34) +
                     vb::Trim(Texto(rs, "CODIENCA"));
          });
}

// ---- conditions ----------------------------------------------------------------------

bool TConGen::Cond_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden) {
    if (vb::Trim(orden).empty()) orden = "DESCCOND";
    return Consulta("Cond_Consulta", control, Lista("GE_COND", filtro, orden));
}

bool TConGen::Cond_Busca(int32_t codigo, std::string& desc, int32_t& dias) {
    desc.clear();
    dias = 0;
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("Cond_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_COND WHERE CODICOND = " + N(codigo));
        if (Hay_Fila(rs)) {
            desc = Directo(rs, "DESCCOND");
            dias = vb::CLng(rs("DIASFACT").Value());
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::Cond_Registra(int32_t& codigo, const std::string& desc, int32_t dias) {
    return Guarda(
        "Cond_Registra", "SELECT * FROM GE_COND WHERE CODICOND = " + N(codigo),
        [&](ado::Recordset& rs, bool) {
            rs("DESCCOND") = desc;
            rs("DIASFACT") = dias;
        },
        &codigo, "CODICOND");
}

bool TConGen::Cond_Borra(int32_t codigo) { return Borra("Cond_Borra", "SELECT * FROM GE_COND WHERE CODICOND = " + N(codigo)); }

void TConGen::Cond_Carga(forms::ListControl& lista, std::string_view filtro) {
    std::string sql = "SELECT * FROM GE_COND";
    if (!filtro.empty()) sql += " WHERE " + std::string(filtro);
    Llena("Cond_Carga", lista, sql + " ORDER BY DIASFACT", [](const ado::Recordset& rs) {
        return Alinea_Izquierda(rs("DESCCOND").Value(), 40) + Alinea_Izquierda(rs("CODICOND").Value(), 10) +
               Alinea_Izquierda(rs("DIASFACT").Value(), 10);
    });
}
