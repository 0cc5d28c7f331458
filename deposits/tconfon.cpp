// Investment certificates: the record, its lookups, the update counter, the
// one-column update and the ledger accounts of its product.
#include "deposits/tconfon.h"
#include "deposits/tconfon_int.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/sincronizacion.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "ledger/cuentas_sucursal.h"
#include "vb/convert.h"
#include "vb/strings.h"

using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;

namespace {

std::string N(long long v) { return std::to_string(v); }

constexpr Escribe W = Escribe::Valor;

// Columns read without a Null guard are Estricto: a Null in them is an error
// for the handler, as the record has always treated them.
const Columnas::Campo<TConFon> kInversion[] = {
    {"CODISUCU", &TConFon::FON_SUCU, Lee::Crudo},
    {"CODIDIST", &TConFon::FON_DIST, Lee::Crudo},
    {"IDENINVE", &TConFon::FON_IDEN, Lee::Estricto},
    {"CODICLIE", &TConFon::FON_CLIE, Lee::Crudo},
    {"NUMECONT", &TConFon::FON_CONT, Lee::Estricto, W, Limpia::Valor, "0"},
    {"PORCINTE", &TConFon::FON_PORC, Lee::Estricto},
    {"FONDIDBC", &TConFon::FON_IDEN2, Lee::Texto},
    {"CODITIPO", &TConFon::FON_TIPO, Lee::Crudo},
    {"FECHVENC", &TConFon::FON_FVEN, Lee::Crudo},
    {"FECHREIN", &TConFon::FON_FREN, Lee::Crudo},
    {"FECHINVE", &TConFon::FON_FINV, Lee::Crudo},
    {"BALAACTU", &TConFon::FON_BACT, Lee::Estricto},
    {"CANTCUOT", &TConFon::FON_CUOT, Lee::Estricto},
    {"ESTAINVE", &TConFon::FON_ESTA, Lee::Estricto, W, Limpia::Valor, "A"},
    {"IDENSUPE2", &TConFon::FON_IDSU, Lee::TextoRecortado},
    {"CODITIMO", &TConFon::FON_TIMO, Lee::NumeroCortado},
    {"CODINOTA", &TConFon::FON_NOTA, Lee::Crudo},
    {"FECHCANC", &TConFon::FON_FCAN, Lee::Crudo},
    {"CODICARA", &TConFon::FON_CARA, Lee::Crudo},
    {"CODITINE", &TConFon::FON_NEGO, Lee::Crudo},
    {"CODIAGEN", &TConFon::FON_AGEN, Lee::Crudo},
    {"CODICOBR", &TConFon::FON_COBR, Lee::Crudo},
    {"ULTICALC", &TConFon::FON_ULTC, Lee::FechaTexto},
    {"CODICLAS", &TConFon::FON_CLAS, Lee::Crudo},
    {"CODITICL", &TConFon::FON_TICL, Lee::Crudo},
    {"MONTINVE", &TConFon::FON_MONT, Lee::Estricto},
    {"ACUMINTE", &TConFon::FON_ACUM, Lee::Estricto},
    {"INTEACUM", &TConFon::FON_IACU, Lee::Estricto},
    {"INTEREIN", &TConFon::FON_IREI, Lee::Estricto},
    {"INTEPAGA", &TConFon::FON_IPAG, Lee::Estricto},
    {"CODIBENE", &TConFon::FON_INBE, Lee::Crudo},
    {"AUTORENO", &TConFon::FON_AURE, Lee::Crudo, W, Limpia::Cero},
    {"CODIDICL", &TConFon::FON_DICL, Lee::NumeroCortado},
    {"CODISECT", &TConFon::FON_SECT, Lee::Crudo},
    {"CODIOFNE", &TConFon::FON_OFNE, Lee::Crudo},
    {"CODIPROM", &TConFon::FON_PROM, Lee::Crudo},
    {"CODITIIN", &TConFon::FON_TIIN, Lee::Crudo},
    {"CODIEMCL", &TConFon::FON_EMCL, Lee::NumeroCortado},
    {"CODIVERI", &TConFon::FON_COVE, Lee::Texto},
    {"CINTPDIA", &TConFon::FON_CINI, Lee::NumeroCortado},
    {"CANCANTI", &TConFon::FON_CAAN, Lee::NumeroCortado},
    {"TIPOCHEQ", &TConFon::FON_TICH, Lee::NumeroCortado},
    {"REFEINVE", &TConFon::FON_REFE, Lee::Texto},
    {"OTROESTA", &TConFon::FON_OTRE, Lee::Texto},
    {"MONTEMBA", &TConFon::FON_MEMB, Lee::Numero},
    {nullptr, &TConFon::FON_BDIS, Lee::Ninguna},
    {"VIACHEQU", &TConFon::FON_VCHEQ, Lee::NumeroCortado},
    {"FORMCORT", &TConFon::FON_FOCO, Lee::Texto, W, Limpia::Valor, "F"},
    {"CORTEDIA", &TConFon::FON_CODI, Lee::Numero, W, Limpia::Valor, "31"},
    {"CORTDIFR", &TConFon::FON_COFR, Lee::Numero, W, Limpia::Valor, "30"},
    {"FECHULAP", &TConFon::FON_ULAP, Lee::FechaTexto},
    {"FECHPRAP", &TConFon::FON_PRAP, Lee::FechaTexto},
    {"TASAPREF", &TConFon::FON_TASAPREF, Lee::Numero},
};

// A date column read as text: kept only when it is a date.
void Solo_Fecha(std::string& campo) {
    if (!campo.empty() && Columnas::Texto_Fecha(vb::Variant(campo)).empty()) campo.clear();
}

// What the short lookups set: code, balance, holder, branch, state and the
// balance free of seizure of the current row.
void Datos_Cortos(TConFon& f, const ado::Recordset& rs, int32_t& codigo, bool todos) {
    codigo = catalogs::Entero(rs, "CODIINVE");
    f.FON_BACT = LVelm::Valor_Numerico(rs("BALAACTU").Value());
    f.FON_BDIS = Rutinas::Redondea(f.FON_BACT - LVelm::Valor_Numerico(rs("MONTEMBA").Value()));
    if (!todos) return;
    f.FON_CLIE = rs("CODICLIE").Value();
    f.FON_SUCU = rs("CODISUCU").Value();
    f.FON_ESTA = LVelm::Valor_Texto(rs("ESTAINVE").Value());
}

}  // namespace

void TConFon::Inversion_Limpia() {
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kInversion));
    FON_BDIS = 0;
}

bool TConFon::Inversion_Busca(int32_t empresa, int32_t& CODIINVE, const std::string& identificador,
                              const std::string& filtro) {
    Inversion_Limpia();
    // Without a code only an identifier names a certificate (a blank one names none).
    if (CODIINVE < 1 && vb::Trim(identificador).empty()) return false;
    bool hay = false;
    const auto t = Columnas::Enlaza(*this, kInversion);
    Rutinas::Protege("Inversion_Busca", [&] {
        const std::string clave = CODIINVE < 1 ? " AND IDENINVE = '" + Rutinas::Duplica_Comillas(identificador) + "'"
                                               : " AND CODIINVE = " + N(CODIINVE);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT *,DBO.GuionPonerIdsuperintendencia(IDENSUPE) AS IDENSUPE2 FROM FO_INVE "
                                  "WHERE CODIEMPR=" +
                                      N(empresa) + filtro + clave);
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        Columnas::Lee_Fila(t, rs);
        FON_BDIS = Rutinas::Redondea(FON_BACT - FON_MEMB);
        Solo_Fecha(FON_ULAP);
        Solo_Fecha(FON_PRAP);
        CODIINVE = catalogs::Entero(rs, "CODIINVE");
        rs.Close();
        hay = true;
    });
    if (!hay) Inversion_Limpia();
    return hay;
}

bool TConFon::Inversion_Busca(int32_t empresa, const int32_t& CODIINVE, const std::string& identificador,
                              const std::string& filtro) {
    int32_t codigo = CODIINVE;
    return Inversion_Busca(empresa, codigo, identificador, filtro);
}

bool TConFon::Inversion_BuscaIde(int32_t empresa, const vb::Variant& identificador, const std::string& contrato,
                                 int32_t& CODIINVE, const std::string& filtro) {
    CODIINVE = 0;
    FON_SUCU = vb::Variant(int32_t{0});
    bool hay = false;
    Rutinas::Protege("Inversion_BuscaIde", [&] {
        std::string condicion;
        const std::string iden = LVelm::Valor_Texto(identificador);
        if (!vb::Trim(iden).empty()) condicion = " AND IDENINVE='" + Rutinas::Duplica_Comillas(iden) + "'";
        if (!vb::Trim(contrato).empty()) condicion += " AND NUMECONT='" + Rutinas::Duplica_Comillas(contrato) + "' ";
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM FO_INVE WHERE CODIEMPR=" + N(empresa) + condicion + filtro);
        if (!rs.Eof()) {
            Datos_Cortos(*this, rs, CODIINVE, true);
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConFon::Inversion_ExisteIde(int32_t empresa, const std::string& texto, int32_t& CODIINVE,
                                  const std::string& filtro) {
    CODIINVE = 0;
    FON_SUCU = vb::Variant(int32_t{0});
    bool hay = false;
    Rutinas::Protege("Inversion_ExisteIde", [&] {
        const std::string contrato = Rutinas::Formato_Guion(Rutinas::Quita_Guion(texto));
        const std::string iden = Rutinas::Duplica_Comillas(texto);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM FO_INVE WHERE CODIEMPR=" + N(empresa) + " AND  (IDENINVE='" + iden +
                                      "' OR NUMECONT='" + Rutinas::Duplica_Comillas(contrato) + "')" + filtro);
        if (!rs.Eof()) {
            Datos_Cortos(*this, rs, CODIINVE, true);
            rs.Close();
            hay = true;
            return;
        }
        rs.Close();
        if (filtro.empty()) return;
        // The identifier may be one a co-holder knows the certificate by.
        ado::Recordset asociados;
        Rutinas::Acceso_Datos(asociados, "SELECT * FROM FO_ASOC WHERE CODIEMPR=" + N(empresa));
        for (; !asociados.Eof() && !hay; asociados.MoveNext()) {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM FO_INVE WHERE CODIEMPR=" + N(empresa) + " AND IDENINVE='" + iden +
                                          "' AND CODIINVE=" + N(catalogs::Entero(asociados, "CODIINVE")));
            if (!rs.Eof()) {
                Datos_Cortos(*this, rs, CODIINVE, false);
                hay = true;
            }
            rs.Close();
        }
        asociados.Close();
    });
    return hay;
}

bool TConFon::Inversion_ExisteCliente(int32_t empresa, double cliente, std::string& identificador,
                                      bool& por_asociado) {
    por_asociado = false;
    bool hay = false;
    Rutinas::Protege("Inversion_ExisteCliente", [&] {
        const std::string c = vb::CStr(vb::Variant(cliente));
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM FO_INVE WHERE CODIEMPR=" + N(empresa) + " AND  CODICLIE=" + c);
        if (!rs.Eof()) {
            identificador = LVelm::Valor_Texto(rs("IDENINVE").Value());
            rs.Close();
            hay = true;
            return;
        }
        rs.Close();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM FO_ASOC WHERE CODIEMPR=" + N(empresa) + " AND CODICLIE=" + c);
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        por_asociado = true;
        const int32_t codigo = catalogs::Entero(rs, "CODIINVE");
        Rutinas::Acceso_Datos(rs, "SELECT * FROM FO_INVE WHERE CODIEMPR=" + N(empresa) + " AND CODIINVE=" + N(codigo));
        if (!rs.Eof()) {
            identificador = LVelm::Valor_Texto(rs("IDENINVE").Value());
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConFon::Inversion_Ultima_Busca(int32_t empresa, int32_t sucursal, int32_t distrito, int32_t& ultimo) {
    return Rutinas::Protege("Inversion_Ultima_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(
            rs, "SELECT TOP 1 FO_INVE.IDENINVE FROM FO_INVE INNER JOIN GE_DIST ON FO_INVE.CODIDIST = GE_DIST.CODIDIST "
                "AND SUBSTRING(FO_INVE.IDENINVE, 4, 3) = GE_DIST.IDENDIST WHERE FO_INVE.CODIEMPR = " +
                    N(empresa) + " AND FO_INVE.CODISUCU = " + N(sucursal) + " AND FO_INVE.CODIDIST = " + N(distrito) +
                    " ORDER BY CODIINVE DESC");
        ultimo = rs.Eof() ? 0
                          : static_cast<int32_t>(
                                vb::Fix(vb::Val(vb::Mid(LVelm::Valor_Texto(rs("IDENINVE").Value()), 8, 5))));
        rs.Close();
    });
}

bool TConFon::Inversion_Consulta(forms::DataControl& control, const std::string& donde, std::string& orden,
                                 const std::string&, bool consulta, bool asociados) {
    std::string vista = "Qfoinve2";
    if (consulta) vista = "Qfocons";
    if (asociados) vista = "Qfoinve3";
    if (orden.empty()) orden = "IDENINVE";
    return catalogs::Consulta("Inversion_Consulta", control,
                              "SELECT TOP 50 * FROM [" + vista + "] " + donde + " ORDER BY " + orden);
}

vb::Variant TConFon::Inversion_ContadorActu(int32_t, int32_t CODIINVE) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT CONTACTU AS CONTACTU FROM FO_INVE WHERE CODIINVE = " + N(CODIINVE));
    vb::Variant contador(int32_t{0});
    if (!rs.Eof()) contador = rs("CONTACTU").Value();
    rs.Close();
    return contador;
}

namespace {
// The counter's bytes: a binary value as it stands, anything else as text.
std::string Bytes_Contador(const vb::Variant& v) {
    if (v.Type() == vb::VarType::ByteArray) return v.StringRef();
    return LVelm::Valor_Texto(v);
}
}  // namespace

bool TConFon::Inversion_CambioContadorActu(int32_t empresa, int32_t CODIINVE, const vb::Variant& contador) {
    if (contador.IsNull() || contador.IsEmpty()) return false;
    const std::string dado = Bytes_Contador(contador);
    if (vb::Trim(dado).empty()) return false;
    // Containment, as the counter has always been compared.
    return Bytes_Contador(Inversion_ContadorActu(empresa, CODIINVE)).find(dado) == std::string::npos;
}

bool inversiones::Actualiza_Columna(const char* rutina, const std::string& tabla, const std::string& clave,
                                    int32_t empresa, int32_t codigo, const std::string& columna,
                                    const vb::Variant& valor) {
    bool hecho = false;
    Rutinas::Protege(rutina, [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM " + tabla + " WHERE " + clave + "=" + N(codigo));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        rs(columna).Value(valor);
        rs.Update();
        rs.Close();
        hecho = true;
    });
    if (hecho && Sesion::Usa_Sincronizacion)
        Rutinas::Protege("Sync_Registra", [&] { catalogs::Sincroniza(empresa, "MOD", tabla, vb::Variant(codigo)); });
    return hecho;
}

bool TConFon::Inversion_ActualizaCampo(int32_t empresa, int32_t CODIINVE, const std::string& columna,
                                       const vb::Variant& valor) {
    return inversiones::Actualiza_Columna("Inversion_ActualizaCampo", "FO_INVE", "CODIINVE", empresa, CODIINVE,
                                          columna, valor);
}

bool TConFon::Inversion_ExisteNoDocumento(int32_t empresa, int32_t sucursal, const std::string& identificador,
                                          const std::string& documento) {
    bool hay = false;
    Rutinas::Protege("Inversion_ExisteNoDocumento", [&] {
        hay = Rutinas::Select_Existe("SELECT * FROM FO_INVE WHERE CODIEMPR=" + N(empresa) + " AND CODISUCU =" +
                                     N(sucursal) + " AND IDENINVE<>'" + Rutinas::Duplica_Comillas(identificador) +
                                     "' AND NUMECONT='" + Rutinas::Duplica_Comillas(documento) + "'");
    });
    return hay;
}

bool TConFon::Inversion_CuentaContable(int32_t empresa, int32_t CODIINVE, Cuentas& cuentas) {
    cuentas = Cuentas{};
    bool hay = false;
    Rutinas::Protege("Inversion_CuentaContable", [&] {
        cuentas = Cuentas{};
        vb::Variant sucursal;
        const Columnas::Columna columnas[] = {
            {"CUENCAPI", &cuentas.capital},
            {"ICUENCAPI", &cuentas.capital_i},
            {"CUENPIGN", &cuentas.pignoracion},
            {"ICUENPIGN", &cuentas.pignoracion_i},
            {"CODISUCU", &sucursal, Lee::Crudo},
        };
        hay = Columnas::Carga_Fila(columnas,
                                   "SELECT T.CUENCAPI, T.ICUENCAPI, T.CUENPIGN, T.ICUENPIGN, I.CODISUCU FROM FO_INVE I "
                                   "INNER JOIN FO_TIPO T ON T.CODITIPO = I.CODITIPO WHERE I.CODIEMPR = " +
                                       N(empresa) + " AND I.CODIINVE = " + N(CODIINVE));
        if (hay && Sesion::Cuentas_Por_Sucursal)
            for (int32_t* c : {&cuentas.capital, &cuentas.capital_i, &cuentas.pignoracion, &cuentas.pignoracion_i})
                *c = static_cast<int32_t>(
                    LVelm::Valor_Numerico(LVelm::Cuenta_Sucursal(empresa, vb::Variant(*c), sucursal)));
    });
    return hay;
}

double TConFon::Inversion_BalanceDisp(int32_t empresa, int32_t CODIINVE, double& balance, double& pignorado) {
    balance = 0;
    TConFon inversion;
    if (!inversion.Inversion_Busca(empresa, CODIINVE, "", " AND ESTAINVE='A'")) return 0;
    TConCon cfg;
    int32_t e = empresa;
    cfg.Config_Emp_Busca(e);
    pignorado = Inversion_PignBala(empresa, CODIINVE);
    double libre = Rutinas::Redondea(inversion.FON_BACT - inversion.FON_IREI - inversion.FON_MEMB) * cfg.CEMP_PPIGI /
                       100 -
                   pignorado;
    if (libre < 0) libre = 0;
    balance = inversion.FON_BACT;
    return libre;
}
