// Ledger accounts: the account record, its lookups, lists, save, deletion and
// the branch relation check. The lookups run for every line of every entry:
// an account found by code is kept while nothing of the account table changes.
#include "ledger/tconcue.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "ledger/columnas_balance.h"
#include "vb/convert.h"
#include "vb/error.h"

using namespace catalogs;

namespace {

// The parameterised form selects only the columns the record reads.
std::string Columnas_Parametros() {
    return "SELECT " + LVelm::Campo_BalanceActual() + "," + LVelm::Campo_BalancePasado() +
           ",PROYCUEN, CODIEMPR,CODICUEN,IDENCUEN,NOMBCUEN,TITUCUEN,CANTSUBC,NIVECUEN,NOFICUEN,SUCUCUEN,ORIGDBCR,"
           "ESTACUEN ";
}

}  // namespace

TConCue::TConCue() = default;
TConCue::~TConCue() = default;

namespace {

// The account record's columns. The two balances are those of the journal
// pair in use; the code, the balances and the debit/credit origin are the
// database's and the posting's to write, never the record's.
struct Columnas_Cuenta {
    std::string actual = LVelm::Campo_BalanceActual(), pasado = LVelm::Campo_BalancePasado();
    std::vector<Columnas::Columna> Tabla(TConCue& c) const {
        using Columnas::Escribe;
        using Columnas::Lee;
        using Columnas::Limpia;
        return {
            {"IDENCUEN", &c.CUE_IDE, Lee::Texto},
            {"NOMBCUEN", &c.CUE_NOM, Lee::Texto},
            {"TITUCUEN", &c.CUE_TIT, Lee::EsUno, Escribe::Bandera},
            {"CANTSUBC", &c.CUE_SUB},
            {"NIVECUEN", &c.CUE_NIV},
            {"PROYCUEN", &c.CUE_PRO, Lee::EsUno, Escribe::Bandera},
            {"NOFICUEN", &c.CUE_NFI},
            {actual.c_str(), &c.CUE_BPER, Lee::Numero, Escribe::Ninguna},
            {pasado.c_str(), &c.CUE_BPAS, Lee::Numero, Escribe::Ninguna},
            {"CODICUEN", &c.CUE_COD, Lee::Numero, Escribe::Ninguna},
            {"SUCUCUEN", &c.CUE_SUC, Lee::Crudo, Escribe::NuloSiVacio},
            {"ESTACUEN", &c.CUE_EST, Lee::Texto, Escribe::Valor, Limpia::Valor, "A"},
            {"ORIGDBCR", &c.CUE_ORI, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
        };
    }
};

void Lee_Cuenta(TConCue& c, const ado::Recordset& rs) { Columnas::Lee_Fila(Columnas_Cuenta().Tabla(c), rs); }

// A payment looks up the same few accounts a dozen times (its entry lines,
// the cash desk's, the receipt's). What a load by code left in the record is
// kept, by company, code and the balance columns in use, while the account
// table's mark on the connection read stays: no row of it written by this
// process or another, no rollback, the same connection.
struct Cuenta_Leida {
    ado::Connection::ChangeMark marca;
    std::vector<Columnas::Valor_Campo> campos;
};
using Clave_Cuenta = std::tuple<int32_t, int64_t, std::string, bool>;
std::map<Clave_Cuenta, Cuenta_Leida>& Cuentas_Leidas() {
    static std::map<Clave_Cuenta, Cuenta_Leida> l;
    return l;
}
// False when the connection cannot say (closed): then nothing is kept.
bool Marca_Cuentas(ado::Connection* con, ado::Connection::ChangeMark& marca) {
    try {
        ado::Connection& c = con && !con->IsNothing() ? *con : TDatCon::ConDat();
        if (c.IsNothing() || c.State() != ado::adStateOpen) return false;
        marca = c.TableChangeMark("CO_CUEN");
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

}  // namespace

void TConCue::Cuenta_Limpia() { Columnas::Limpia_Campos(Columnas_Cuenta().Tabla(*this)); }

bool TConCue::Cuenta_Busca(int32_t empresa, const vb::Variant& codigo, ado::Connection* con) {
    Cuenta_Limpia();
    const double cod = LVelm::Valor_Numerico(codigo);
    if (cod == 0) return false;
    const std::string n = N(static_cast<int64_t>(cod));
    bool hallado = false;
    const Columnas_Cuenta columnas;
    const auto campos = columnas.Tabla(*this);
    const Clave_Cuenta clave{empresa, static_cast<int64_t>(cod), columnas.actual + "|" + columnas.pasado,
                             Sesion::Usa_Parametros};
    ado::Connection::ChangeMark marca;
    const bool guarda = Marca_Cuentas(con, marca);
    if (guarda) {
        const auto it = Cuentas_Leidas().find(clave);
        if (it != Cuentas_Leidas().end() && it->second.marca == marca) {
            Columnas::Pone_Campos(campos, it->second.campos);
            return true;
        }
        if (it != Cuentas_Leidas().end()) Cuentas_Leidas().erase(it);
    }
    // The handler speaks under the caller's procedure name.
    const std::string procedimiento = Sesion::Procedimiento_Actual;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs = ado::Recordset::New();
        if (Sesion::Usa_Parametros) {
            std::string sql = Columnas_Parametros() +
                              " FROM [CO_CUEN] WHERE CODIEMPR = @CODIEMPR AND CODICUEN=@CODICUEN";
            std::string decl = "@CODIEMPR INT, @CODICUEN INT";
            std::string vals = "@CODIEMPR=" + N(empresa) + ", @CODICUEN=" + n;
            if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, vals, con)) return;
        } else {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM [CO_CUEN] WHERE CODIEMPR=" + N(empresa) + " AND CODICUEN=" + n,
                                  con);
        }
        if (Hay_Fila(rs)) {
            Columnas::Lee_Fila(campos, rs);
            hallado = true;
        }
        Cierra(rs);
    });
    // only a row read whole is kept
    if (guarda && hallado && Columnas::Campos_Copiables(campos)) {
        if (Cuentas_Leidas().size() >= 1024) Cuentas_Leidas().clear();
        Cuentas_Leidas()[clave] = Cuenta_Leida{marca, Columnas::Copia_Campos(campos)};
    }
    return hallado;
}

bool TConCue::Cuenta_BuscaIde(int32_t empresa, const vb::Variant& iden, ado::Connection* con) {
    Cuenta_Limpia();
    const std::string ide = LVelm::Valor_Texto(iden);
    if (ide.empty()) return false;
    bool hallado = false;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs = ado::Recordset::New();
        if (Sesion::Usa_Parametros) {
            std::string sql =
                Columnas_Parametros() + "FROM [CO_CUEN] WHERE CODIEMPR = @CODIEMPR AND IDENCUEN=@IDENCUEN";
            std::string decl = "@CODIEMPR INT, @IDENCUEN VARCHAR(45)";
            std::string vals = "@CODIEMPR=" + N(empresa) + ", @IDENCUEN=" + Q(ide);
            // The batch is opened directly: this lookup never reports, not even
            // through the parameterised helper's own handler.
            Rutinas::Acceso_Datos(rs, Rutinas::Lote_Parametros(sql, decl, vals, false), con);
        } else {
            Rutinas::Acceso_Datos(
                rs, "SELECT * FROM [CO_CUEN] WHERE CODIEMPR=" + N(empresa) + " AND IDENCUEN=" + Q(ide), con);
        }
        if (Hay_Fila(rs)) {
            Lee_Cuenta(*this, rs);
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConCue::Cuenta_Titular(int32_t empresa, const std::string& iden) {
    if (iden.empty()) return false;
    bool titular = false;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs = ado::Recordset::New();
        if (Sesion::Usa_Parametros) {
            std::string sql = "SELECT * FROM [CO_CUEN] WHERE CODIEMPR = @CODIEMPR AND IDENCUEN=@IDENCUEN";
            std::string decl = "@CODIEMPR INT, @IDENCUEN VARCHAR(45)";
            std::string vals = "@CODIEMPR=" + N(empresa) + ", @IDENCUEN=" + Q(iden);
            Rutinas::Acceso_Datos(rs, Rutinas::Lote_Parametros(sql, decl, vals, false));
        } else {
            Rutinas::Acceso_Datos(rs,
                                  "SELECT * FROM [CO_CUEN] WHERE CODIEMPR=" + N(empresa) + " AND IDENCUEN=" + Q(iden));
        }
        titular = Hay_Fila(rs) && Entero(rs, "TITUCUEN") == 1;
        Cierra(rs);
    });
    return titular;
}

bool TConCue::Cuenta_Registra(int32_t empresa, int32_t& codigo, bool sincroniza) {
    std::string tipo = "MOD";
    const std::string procedimiento = Sesion::Procedimiento_Actual;
    bool hecho = false;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs =
            Abre("SELECT * FROM CO_CUEN WHERE CODIEMPR=" + N(empresa) + " AND CODICUEN=" + N(codigo));
        if (!Hay_Fila(rs)) {
            rs.AddNew();
            rs("CODIEMPR") = empresa;
            for (const char* c : {"BALAINIC", "BALAACTU", "BALAACTUT", "BALAPASA", "BALAPASAT", "DEBIACUM", "DEBIACUMT"})
                rs(c) = 0;
            rs("ORIGDBCR") = 1;
            tipo = "NUE";
        }
        Rutinas::Edicion edicion(rs);
        Columnas::Escribe_Fila(Columnas_Cuenta().Tabla(*this), rs);
        edicion.Update();
        codigo = Entero(rs, "CODICUEN");
        Cierra(rs);
        hecho = true;
    });
    if (hecho && sincroniza)
        Rutinas::Protege(procedimiento, [&] { Sincroniza(empresa, tipo, "CO_CUEN", vb::Variant(CUE_IDE)); });
    return hecho;
}

bool TConCue::Cuenta_Borra(int32_t empresa, int32_t codigo) {
    const std::string procedimiento = Sesion::Procedimiento_Actual;
    bool borrado = false;
    std::string iden;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs =
            Abre("SELECT CODICUEN,IDENCUEN FROM CO_CUEN WHERE CODIEMPR=" + N(empresa) + " AND CODICUEN=" + N(codigo));
        if (Hay_Fila(rs)) {
            iden = Texto(rs, "IDENCUEN");
            rs.Delete();
            borrado = true;
        }
        Cierra(rs);
    });
    if (borrado) Rutinas::Protege(procedimiento, [&] { Sincroniza(empresa, "BOR", "CO_CUEN", vb::Variant(iden)); });
    return borrado;
}

bool TConCue::Cuenta_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden,
                              int16_t SOLOTOPS) {
    if (orden.empty()) orden = "IDENCUEN";
    std::string sql = "SELECT ";
    if (SOLOTOPS != 1) sql += " TOP 50";
    sql += " CODIEMPR,CODICUEN,IDENCUEN,NOMBCUEN,TITUCUEN,NOFICUEN FROM [CO_CUEN] " + std::string(filtro) +
           " ORDER BY " + orden;
    bool hecho = false;
    Rutinas::Protege(std::string(Sesion::Procedimiento_Actual), [&] {
        Enlaza(control, sql);
        hecho = true;
    });
    return hecho;
}

void TConCue::Cuenta_Carga(int32_t empresa, forms::ListControl& combo, std::string_view filtro) {
    Llena(std::string(Sesion::Procedimiento_Actual), combo,
          "SELECT * FROM CO_CUEN WHERE CODIEMPR=" + N(empresa) + std::string(filtro), [](const ado::Recordset& rs) {
              return Rutinas::Alinea_Izquierda(rs("IDENCUEN").Value(), 40) +
                     Rutinas::Alinea_Izquierda(rs("CODICUEN").Value(), 10);
          });
}

bool TConCue::Cuenta_ValRelacion(int32_t sucursal_linea, const TConCue& cuenta, int32_t SUCUTRAN) {
    if (!cuenta.CUE_SUC.IsNull() && !cuenta.CUE_SUC.IsEmpty()) {
        const double suc = LVelm::Valor_Numerico(cuenta.CUE_SUC);
        if (sucursal_linea != suc) {
            Rutinas::Muestra_Mensaje("Esta sucursal no puede ser asignada a esta cuenta");
            return false;
        }
        if (SUCUTRAN != suc) {
            Rutinas::Muestra_Mensaje("Esta sucursal debe ser igual a la sucursal de la transacción");
            return false;
        }
    }
    bool tiene = false;
    const bool leido = Rutinas::Protege(std::string(Sesion::Procedimiento_Actual), [&] {
        ado::Recordset rs = Abre("SELECT * FROM Qadussu WHERE CODISUCU=" + N(sucursal_linea) +
                                 " AND CODIUSUA=" + N(Sesion::Codigo_Usuario) +
                                 " AND CODIEMPR=" + N(Sesion::Codigo_Empresa));
        tiene = Hay_Fila(rs);
        Cierra(rs);
    });
    if (!leido) return false;
    if (!tiene) {
        Rutinas::Muestra_Mensaje("Este usuario no tiene acceso a esta sucursal");
        return false;
    }
    return true;
}
