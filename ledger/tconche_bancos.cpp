// The bank account record: one row of CH_BANC per account and company.
#include "ledger/tconche.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/sincronizacion.h"
#include "core/data/columnas.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "core/data/sesion.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

using catalogs::N;
using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;
using T = TConChe;

// The company and the key are written by the save itself.
const Columnas::Campo<TConChe> kBanco[] = {
    {"CTABANC", &T::BAN_CTA, Lee::Texto},
    {"NOMBBANC", &T::BAN_NOM, Lee::Texto},
    {"DIR1BANC", &T::BAN_DR1, Lee::Texto},
    {"DIR2BANC", &T::BAN_DR2, Lee::Texto},
    {"DIR3BANC", &T::BAN_DR3, Lee::Texto},
    {"RUT1BANC", &T::BAN_RU1, Lee::Texto},
    {"PERMOPER", &T::BAN_OPE, Lee::Numero},
    {"FECHAPER", &T::BAN_APE, Lee::Texto, Escribe::Valor, Limpia::TextoVacio},
    {"DIACORTE", &T::BAN_DCO, Lee::Numero, Escribe::Valor, Limpia::Cero},
    {"CODICATE", &T::BAN_CAT, Lee::Numero, Escribe::Valor, Limpia::Cero},
    {"TASABANC", &T::BAN_TAS, Lee::Numero, Escribe::Valor, Limpia::Cero},
    {"REVITASA", &T::BAN_RTA, Lee::Texto, Escribe::Valor, Limpia::TextoVacio},
    {"RUT2BANC", &T::BAN_RU2, Lee::Texto},
    {"ULTICHEQ", &T::BAN_ULC, Lee::Numero},
    {"FECHCHEQ", &T::BAN_FCH, Lee::FechaTexto, Escribe::FechaONulo},
    {"CTACONT", &T::BAN_CUE, Lee::Numero, Escribe::Ninguna},
    {"FECHCONC", &T::BAN_FCO, Lee::FechaTexto, Escribe::FechaONulo},
    {"FECHPROC", &T::BAN_FPR, Lee::FechaTexto, Escribe::FechaONulo},
    {"PROGCONC", &T::BAN_PCO, Lee::Texto},
    {"PROXCONC", &T::BAN_FPC, Lee::FechaTexto, Escribe::FechaONulo},
    {"MODICHEQ", &T::BAN_MOD, Lee::Numero},
    {"REIMCHEQ", &T::BAN_REI, Lee::Numero},
    {"IDIOBANC", &T::BAN_IDI, Lee::Estricto},
    {"FORMIMPR", &T::BAN_FOR, Lee::Texto},
    {"CODISUCU", &T::BAN_SUC, Lee::Crudo},
    {"BLOQUSUA", &T::BAN_BLOQ, Lee::Numero},
    {"CODIENCA", &T::BAN_ENC, Lee::Crudo},
    {"SECUINGR", &T::BAN_SIN, Lee::Numero},
    {"SECUDEBI", &T::BAN_SDB, Lee::Numero},
    {"SECUCRED", &T::BAN_SCR, Lee::Numero},
    {"SECUBACI", &T::BAN_SBC, Lee::Numero},
    {"NOOPCHEQ", &T::BAN_NOCH, Lee::Numero},
    {"NOIMMOLE", &T::BAN_NOML, Lee::Numero},
    {"ENTICOMP", &T::BAN_COMP, Lee::Numero},
    {"CODIENTI", &T::BAN_ENT, Lee::Crudo},
    {"GECODSEG", &T::BAN_GENCODSEG, Lee::Numero},
    {"CODINSEG", &T::BEN_CODSEG, Lee::Numero},
    {"IMPRCHEQ", &T::BAN_IMP, Lee::Texto},
    {"EJECNOMB", &T::BAN_ENO, Lee::Texto},
    {"EJECTELE", &T::BAN_ETE, Lee::Texto},
    {"EJECEMAI", &T::BAN_EEM, Lee::Texto},
    {"FORMTRBA", &T::BAN_FTR, Lee::Texto},
    {"FRECCONC", &T::BAN_FRECONC, Lee::Texto, Escribe::Valor, Limpia::Valor, "M"},
    {"CODITIMO", &T::BAN_TIMO, Lee::Crudo, Escribe::NuloSiNoPositivo},
    {"CUENINTE", &T::BAN_CINTE, Lee::Crudo, Escribe::NuloSiNoPositivo},
    {"CUENGANA", &T::BAN_CGANA, Lee::Crudo, Escribe::NuloSiNoPositivo},
    {"CUENPERD", &T::BAN_CPERD, Lee::Crudo, Escribe::NuloSiNoPositivo},
    {"CODITIOP", &T::BAN_TIOP, Lee::Crudo},
    {"INCLENVI", &T::BAN_INEN, Lee::Numero},
};

std::string Sql(int32_t empresa, const vb::Variant& codigo) {
    return "SELECT * FROM CH_BANC WHERE CODIEMPR = " + N(empresa) + " AND CODIBANC = " +
           N(static_cast<int64_t>(LVelm::Valor_Numerico(codigo)));
}

}  // namespace

void TConChe::Banco_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kBanco)); }

bool TConChe::Banco_Busca(int32_t empresa, const vb::Variant& codigo) {
    Banco_Limpia();
    if (codigo.IsNull()) return false;
    bool hallado = false;
    Rutinas::Protege("Banco_Busca",
                     [&] { hallado = Columnas::Carga_Fila(Columnas::Enlaza(*this, kBanco), Sql(empresa, codigo)); });
    return hallado;
}

bool TConChe::Banco_Registra(int32_t empresa, int32_t& codigo) {
    return Rutinas::Protege("Banco_Registra", [&] {
        ado::Recordset rs = catalogs::Abre(Sql(empresa, vb::Variant(codigo)));
        const bool nueva = !catalogs::Hay_Fila(rs);
        if (nueva) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
        }
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kBanco), rs);
        // An account without a ledger account is stored with 1, never Null.
        rs("CTACONT").Value(vb::Variant(BAN_CUE > 0 ? BAN_CUE : 1));
        rs.Update();
        codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIBANC").Value()));
        catalogs::Cierra(rs);
        catalogs::Sincroniza(empresa, nueva ? "NUE" : "MOD", "CH_BANC", vb::Variant(codigo));
    });
}

bool TConChe::Banco_Borra(int32_t empresa, int32_t codigo) {
    bool borrado = false;
    Rutinas::Protege("Banco_Borra", [&] {
        ado::Recordset rs = catalogs::Abre(Sql(empresa, vb::Variant(codigo)));
        if (catalogs::Hay_Fila(rs)) {
            rs.Delete();
            borrado = true;
        }
        catalogs::Cierra(rs);
        if (borrado) catalogs::Sincroniza(empresa, "BOR", "CH_BANC", vb::Variant(codigo));
    });
    return borrado;
}

bool TConChe::Banco_Existe(int32_t empresa, const vb::Variant& codigo) {
    if (codigo.IsNull()) return false;
    bool existe = false;
    Rutinas::Protege("Banco_Existe", [&] {
        ado::Recordset rs = catalogs::Abre(Sql(empresa, codigo));
        existe = catalogs::Hay_Fila(rs);
        catalogs::Cierra(rs);
    });
    return existe;
}

bool TConChe::Banco_CambiaMoneda(int32_t empresa, int32_t codigo) {
    if (codigo <= 0) return false;
    bool puede = false;
    Rutinas::Protege("Banco_CambiaMoneda", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1 CODIOPER FROM CH_OPER WHERE CODIEMPR = " + N(empresa) +
                                           " AND CODIBANC = " + N(codigo) + " AND TIPOOPER <> 'OM' AND FASEOPER = '*'");
        puede = !catalogs::Hay_Fila(rs);
        catalogs::Cierra(rs);
    });
    return puede;
}

void TConChe::Banco_Carga(int32_t empresa, int32_t usuario, forms::ListControl& combo, const std::string& filtro,
                          int32_t& ancho, int16_t LIMITIDE) {
    combo.Clear();
    if (ancho == 0) ancho = 70;
    Rutinas::Protege("Banco_Carga", [&] {
        const std::string condicion = empresa == 0 ? " WHERE CODIEMPR <> 0 " : " WHERE CODIEMPR=" + N(empresa);
        const std::string sql = usuario > 0 ? "SELECT * FROM Qchusba " + condicion + filtro + " AND CODIUSUA=" +
                                                  N(usuario) + " ORDER BY CTABANC"
                                            : "SELECT * FROM Qchbanc " + condicion + filtro + " ORDER BY CTABANC";
        ado::Recordset rs = catalogs::Abre(sql);
        auto pad = [](const std::string& s, int32_t n) { return Rutinas::Alinea_Izquierda(vb::Variant(s), n); };
        while (!rs.Eof()) {
            const std::string cuenta = LVelm::Valor_Texto(rs("CTABANC").Value());
            const std::string etiqueta = (LIMITIDE == 1 ? vb::Trim(cuenta) : pad(cuenta, 25)) + " " +
                                         LVelm::Valor_Texto(rs("NOMBBANC").Value());
            combo.AddItem(pad(etiqueta, ancho) +
                          pad(N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODIBANC").Value()))), 10) +
                          pad(N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODITIMO").Value()))), 10) +
                          pad(LVelm::Valor_Texto(rs("IDENCUEN").Value()), 30) +
                          pad(N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODISUCU").Value()))), 10));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

bool TConChe::Banco_ExisteCta(int32_t empresa, const std::string& cuenta, vb::Variant& codigo) {
    if (codigo.IsNull()) return false;
    bool existe = false;
    Rutinas::Protege("Banco_ExisteCta", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT CODIBANC FROM Qchbanc WHERE CODIEMPR = " + N(empresa) +
                                           " AND IDENCUEN = " + catalogs::Q(cuenta));
        if (catalogs::Hay_Fila(rs)) {
            codigo = rs("CODIBANC").Value();
            existe = true;
        }
        catalogs::Cierra(rs);
    });
    return existe;
}

bool TConChe::Banco_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden) {
    if (orden.empty()) orden = "CTABANC";
    filtro += (filtro.empty() ? " WHERE CODIUSUA=" : " AND CODIUSUA=") + N(Sesion::Codigo_Usuario);
    return catalogs::Consulta("Banco_Consulta", control, "SELECT * FROM Qchusba " + filtro + " ORDER BY " + orden);
}

void TConChe::Banco_Carga2(int32_t empresa, int32_t usuario, forms::ListControl& combo, const std::string& filtro,
                           ado::Connection* con) {
    const std::string condicion = empresa == 0 ? " WHERE CODIEMPR<>0 " : " WHERE CODIEMPR=" + N(empresa);
    const std::string sql = usuario > 0 ? "SELECT * FROM Qchusba " + condicion + filtro + " AND CODIUSUA = " +
                                              N(usuario) + " ORDER BY CTABANC"
                                        : "SELECT * FROM Qchbanc " + condicion + filtro + " ORDER BY CTABANC";
    catalogs::Llena(
        "Banco_Carga2", combo, sql,
        [](const ado::Recordset& rs) {
            return Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Texto(rs("CTABANC").Value()) + "  " +
                                                         LVelm::Valor_Texto(rs("NOMBBANC").Value())),
                                             70) +
                   N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODIBANC").Value())));
        },
        con);
}

bool TConChe::Banco_ActualizaBC(int32_t empresa, int32_t codigo, const std::string& tipo, double monto,
                                const std::string& fecha) {
    bool hecho = false;
    Rutinas::Protege("Banco_ActualizaBC", [&] {
        const auto dia = vb::ParseDate(fecha);
        if (!dia) vb::Raise(13, "Fecha de operación no válida: " + fecha, "Banco_ActualizaBC");
        const double cambio = (tipo == "DB" || tipo == "CK") ? -monto : monto;
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CH_OPER WHERE CODIEMPR = " + N(empresa) +
                                           " AND CODIBANC = " + N(codigo) + " AND TIPOOPER = 'BC' AND FECHOPER > '" +
                                           vb::Format(vb::Variant(*dia), "MM/dd/yyyy") + "'");
        while (!rs.Eof()) {
            rs("MONTOPER").Value(
                vb::Variant(Rutinas::Redondea(cambio + LVelm::Valor_Numerico(rs("MONTOPER").Value()))));
            rs.Update();
            catalogs::Sincroniza(empresa, "MOD", "CH_OPER", rs("CODIOPER").Value());
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
        hecho = true;
    });
    return hecho;
}
