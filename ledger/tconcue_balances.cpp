// Ledger balances moved at posting time (the account, every account above it
// and their branch rows), and movement totals read back from the entry lines.
#include "ledger/tconcue.h"

#include "ledger/columnas_balance.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/fechas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

#include <cmath>
#include <vector>

#include "vb/error.h"

namespace {

std::string N(int64_t n) { return std::to_string(n); }

// Posting a debit or undoing a credit's undo raises the accumulated debits;
// credits and the undoing of credits leave them.
bool Es_Debito(double monto, int16_t deshacer) { return (monto > 0 && deshacer == 0) || (monto < 0 && deshacer == -1); }

// The balance columns of the journal pair in use move by `monto`; the history
// pair moves nothing.
void Mueve_Columnas(ado::Recordset& rs, double monto, bool periodo_siguiente, int16_t deshacer) {
    auto suma = [&](const char* col) {
        rs(col).Value(vb::Variant(Rutinas::Redondea(monto + LVelm::Valor_Numerico(rs(col).Value()))));
    };
    const std::string par = Rutinas::Mayusculas(vb::Trim(Sesion::Tabla_Transacciones));
    if (par == "CO_NTRA") {
        suma("BALAACTUT");
        if (Es_Debito(monto, deshacer)) suma("DEBIACUMT");
    } else if (par != "CO_HTRA") {
        suma("BALAACTU");
        if (Es_Debito(monto, deshacer)) suma("DEBIACUM");
        if (periodo_siguiente) {
            suma("BALAPASAT");
            suma("BALAACTUT");
        }
    }
}

// The packed dates of SQL text.
std::string Fecha_Sql(const std::string& fecha) { return vb::Format(vb::CDate(vb::Variant(fecha)), "mm/dd/yyyy"); }

// Lines of the account and of its sub-accounts.
std::string Filtro_Cuenta(const std::string& iden) {
    const std::string q = Rutinas::Duplica_Comillas(iden);
    return "(IDENCUEN='" + q + "' OR IDENCUEN like '" + q + "-%' OR IDENCUEN like '" + q + ".%')";
}

}  // namespace

bool TConCue::Cuenta_ActBala(int32_t& empresa, const std::string& iden, double monto, int16_t deshacer,
                             const std::string& DESGSUCU, ado::Connection* con) {
    bool r = false;
    Rutinas::Protege("Cuenta_ActBala", [&] {
        TConCon conf;
        conf.Config_Conta_Busca(empresa, con);
        const bool siguiente = conf.CONT_NPER != 0;
        // The account and every account above it: each "-" or "." closes a level.
        std::string filtro = " (IDENCUEN='" + Rutinas::Duplica_Comillas(iden) + "'";
        for (int64_t i = vb::Len(iden); i >= 1; --i) {
            const std::string c = vb::Mid(iden, i, 1);
            if (c == "-" || c == ".")
                filtro += " OR IDENCUEN='" + Rutinas::Duplica_Comillas(vb::Left(iden, i - 1)) + "'";
        }
        filtro += ")";
        r = Cuenta_ActBalaCuentas(empresa, filtro, monto, siguiente, deshacer, DESGSUCU, con);
    });
    return r;
}

bool TConCue::Cuenta_ActBalaCuentas(int32_t empresa, const std::string& filtro, double monto,
                                    bool periodo_siguiente, int16_t deshacer, const std::string& DESGSUCU,
                                    ado::Connection* con) {
    bool r = false;
    Rutinas::Protege("Cuenta_ActBalaCuentas", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CO_CUEN WHERE CODIEMPR = " + N(empresa) + " AND " + filtro, con);
        const bool historia = Rutinas::Mayusculas(vb::Trim(Sesion::Tabla_Transacciones)) == "CO_HTRA";
        while (!rs.Eof()) {
            Mueve_Columnas(rs, monto, periodo_siguiente, deshacer);
            rs.Update();
            if (!historia) {
                const int32_t codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICUEN").Value()));
                for (int64_t p = 1; p < vb::Len(DESGSUCU); p += 25) {
                    const auto sucursal = static_cast<int32_t>(LVelm::Valor_Subcadena(DESGSUCU, p, 10));
                    double parte = LVelm::Valor_Subcadena(DESGSUCU, p + 10, 15);
                    Cuenta_ActBalaSucursal(empresa, codigo, sucursal, parte, periodo_siguiente, deshacer, monto);
                }
            }
            rs.MoveNext();
        }
        rs.Close();
        r = true;
    });
    return r;
}

bool TConCue::Cuenta_ActBalaSucursal(int32_t empresa, int32_t cuenta, int32_t sucursal, double& parte,
                                     bool periodo_siguiente, int16_t deshacer, double monto) {
    bool r = false;
    Rutinas::Protege("Cuenta_ActBalaSucursal", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CO_CUSU WHERE CODIEMPR=" + N(empresa) + " AND CODICUEN=" +
                                      N(cuenta) + " AND CODISUCU=" + N(sucursal));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("CODICUEN").Value(vb::Variant(cuenta));
            rs("CODISUCU").Value(vb::Variant(sucursal));
            for (const char* c : {"BALAINIC", "BALAACTU", "BALAPASA", "DEBIACUM", "BALAACTUT", "BALAPASAT",
                                  "DEBIACUMT"})
                rs(c).Value(vb::Variant(0.0));
        }
        const double firmada = monto < 0 ? -std::abs(parte) : std::abs(parte);
        Mueve_Columnas(rs, firmada, periodo_siguiente, deshacer);
        rs.Update();
        rs.Close();
        r = true;
    });
    return r;
}

bool TConCue::Cuenta_Balance_AlOrig(int32_t empresa, const std::string& iden, double inicial,
                                    const std::string& fecha, double& balance, double& DACUM, int32_t CODSUC) {
    balance = inicial;
    DACUM = 0;
    bool r = false;
    Rutinas::Protege("Cuenta_Balance_AlOrig", [&] {
        std::string sql = "SELECT SUM(MONTASIE) AS MONTASIE, SUM(MONTASIE*(SIGN(MONTASIE)+1))/2 AS ACUMDEBI FROM " +
                          Vista_DetalleAsientos(Sesion::Tabla_Transacciones, CODSUC) +
                          " WHERE CODIEMPR=" + N(empresa) + " AND " + Filtro_Cuenta(iden) + " AND FECHTRAN<='" +
                          Fecha_Sql(fecha) + "' ";
        if (CODSUC > 0) sql += " AND SUCUASIE=" + N(CODSUC);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        if (!rs.Eof()) {
            balance = Rutinas::Redondea(balance + LVelm::Valor_Numerico(rs("MONTASIE").Value()));
            DACUM = Rutinas::Redondea(DACUM + LVelm::Valor_Numerico(rs("ACUMDEBI").Value()));
        }
        rs.Close();
        r = true;
    });
    return r;
}

bool TConCue::Cuenta_Calcula_Movi(int32_t empresa, const std::string& iden, const std::string& desde,
                                  const std::string& hasta, double& debitos, double& creditos, int32_t sucursal,
                                  ado::Recordset* rresu) {
    debitos = 0;
    creditos = 0;
    Rutinas::Protege("Cuenta_Calcula_Movi", [&] {
        const std::string vista = Vista_DetalleAsientos(Sesion::Tabla_Transacciones, sucursal);
        const std::string periodo = " WHERE CODIEMPR=" + N(empresa) + " AND FECHTRAN BETWEEN '" + Fecha_Sql(desde) +
                                    "' AND '" + Fecha_Sql(hasta) + "'" +
                                    (sucursal > 0 ? " AND SUCUASIE=" + N(sucursal) : std::string());
        const std::string sumas = "SELECT SUM(CASE WHEN MONTASIE > 0 THEN MONTASIE ELSE 0 END) AS DEBI, "
                                  "SUM(CASE WHEN MONTASIE > 0 THEN 0 ELSE ABS(MONTASIE) END) AS CRED";
        if (rresu == nullptr) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, sumas + " FROM " + vista + periodo + " AND " + Filtro_Cuenta(iden));
            if (!rs.Eof()) {
                debitos = LVelm::Valor_Numerico(rs("DEBI").Value());
                creditos = LVelm::Valor_Numerico(rs("CRED").Value());
            }
            rs.Close();
            return;
        }
        // One grouped read serves every account of the period while the caller keeps it open.
        if (!(rresu->State() == ado::adStateOpen))
            Rutinas::Acceso_Datos(*rresu, sumas + ", IDENCUEN, LEFT(IDENCUEN,1) AS INICCUEN FROM " + vista + periodo +
                                              " GROUP BY LEFT(IDENCUEN,1), IDENCUEN ORDER BY IDENCUEN");
        if (rresu->Eof() && rresu->Bof()) return;
        rresu->MoveFirst();
        const std::string inicial = vb::Left(iden, 1);
        while (!rresu->Eof() && LVelm::Valor_Texto((*rresu)("INICCUEN").Value()) != inicial) rresu->MoveNext();
        while (!rresu->Eof() && LVelm::Valor_Texto((*rresu)("INICCUEN").Value()) == inicial) {
            const std::string c = LVelm::Valor_Texto((*rresu)("IDENCUEN").Value());
            if (c == iden || vb::Left(c, vb::Len(iden) + 1) == iden + "-" || vb::Left(c, vb::Len(iden) + 1) == iden + ".") {
                debitos = Rutinas::Redondea(debitos + LVelm::Valor_Numerico((*rresu)("DEBI").Value()));
                creditos = Rutinas::Redondea(creditos + LVelm::Valor_Numerico((*rresu)("CRED").Value()));
            }
            rresu->MoveNext();
        }
    });
    return true;
}

std::string TConCue::Vista_DetalleAsientos(const std::string& tabla_transacciones, int32_t sucursal) {
    return LVelm::Vista_DetalleAsientos(Rutinas::Mayusculas(vb::Trim(tabla_transacciones)), sucursal);
}

namespace {

// Runs a ledger totals procedure: parameters by position, on the main connection.
struct Parametro {
    const char* nombre;
    int32_t tipo;
    int32_t direccion;
    int32_t tamano;
    vb::Variant valor;
    int32_t precision;
};

void Llama(const char* procedimiento, const std::vector<Parametro>& ps, std::vector<vb::Variant>& salida) {
    ado::Connection& c = TDatCon::ConDat();
    ado::Command cmd = ado::Command::New();
    cmd.ActiveConnection(c);
    cmd.CommandText(procedimiento);
    cmd.CommandType(ado::adCmdStoredProc);
    cmd.CommandTimeout(340);
    for (const Parametro& p : ps) {
        ado::Parameter a = cmd.CreateParameter(p.nombre, p.tipo, p.direccion, p.tamano, p.valor);
        if (p.precision) a.Precision(p.precision);
        cmd.Parameters().Append(a);
    }
    c.Errors().Clear();
    cmd.Execute();
    if (c.Errors().Count() > 0) {
        const ado::Error e = c.Errors().Item(0);
        vb::Raise(e.Number(), e.Description(), e.Source());
    }
    salida.clear();
    for (size_t i = 0; i < ps.size(); ++i) salida.push_back(cmd.Parameters().Item(static_cast<int32_t>(i)).Value());
}

double Unidades(double x) { return vb::Val(vb::Format(x, "###########0")); }

}  // namespace

bool TConCue::Cuenta_Balance_Al(int32_t empresa, std::string& iden, double inicial, const std::string& fecha,
                                double& balance, double& DACUM, int32_t CODSUC, int16_t SOLOBALA,
                                const std::string& FILOTR, int16_t REDOND_DECIMALES) {
    bool r = false;
    Rutinas::Protege(
        "Cuenta_Balance_Al",
        [&] {
            balance = inicial;
            DACUM = 0;
            iden = vb::Trim(iden);
            const std::string vista = Vista_DetalleAsientos(Sesion::Tabla_Transacciones, CODSUC);
            const std::string q = Rutinas::Duplica_Comillas(iden);
            const bool parametros = Sesion::Usa_Parametros && FILOTR.empty();
            std::string filtro;
            if (parametros) {
                filtro = vista + " WHERE CODIEMPR=@CODIEMPR AND FECHTRAN<=@FECHTRAN" +
                         (CODSUC > 0 ? " AND SUCUASIE=@CODISUCU " : std::string()) +
                         " AND (IDENCUEN=@IDENCUEN OR IDENCUEN LIKE (@IDENCUEN + '-%') OR IDENCUEN LIKE (@IDENCUEN + "
                         "'.%') )";
            } else {
                filtro = vista + " WHERE CODIEMPR=" + N(empresa) + " AND FECHTRAN<='" + Fecha_Sql(fecha) + "'" +
                         (CODSUC > 0 ? " AND SUCUASIE=" + N(CODSUC) : std::string()) + " AND (IDENCUEN='" + q +
                         "' OR IDENCUEN like '" + q + "-%' OR IDENCUEN like '" + q + ".%')" + FILOTR;
            }
            std::vector<vb::Variant> salida;
            Llama("pa_bala",
                  {{"MONT", ado::adDouble, ado::adParamInputOutput, 0, vb::Variant(inicial), 15},
                   {"DEBI", ado::adDouble, ado::adParamInputOutput, 0, vb::Variant(0.0), 15},
                   {"FILT1", ado::adVarChar, ado::adParamInput, 250, vb::Variant(filtro), 0},
                   {"SOLBAL", ado::adTinyInt, ado::adParamInput, 0, vb::Variant(SOLOBALA), 3},
                   {"ACCEPARA", ado::adTinyInt, ado::adParamInput, 0, vb::Variant(int16_t(parametros ? 1 : 0)), 3},
                   {"FECHTRAN", ado::adDBTimeStamp, ado::adParamInput, 0, vb::Variant(vb::CDate(vb::Variant(fecha))), 0},
                   {"CODIEMPR", ado::adInteger, ado::adParamInput, 0, vb::Variant(empresa), 10},
                   {"CODISUCU", ado::adInteger, ado::adParamInput, 0, vb::Variant(CODSUC), 10},
                   {"IDENCUEN", ado::adVarChar, ado::adParamInput, 45, vb::Variant(vb::Left(iden, 45)), 0},
                   {"OTROFILT", ado::adVarChar, ado::adParamInput, 100, vb::Variant(vb::Left(FILOTR, 100)), 0}},
                  salida);
            if (!salida[0].IsNull()) {
                balance = Rutinas::Redondea(balance + LVelm::Valor_Numerico(salida[0]));
                if (REDOND_DECIMALES) balance = Unidades(balance);
            }
            if (!salida[1].IsNull()) DACUM = Rutinas::Redondea(LVelm::Valor_Numerico(salida[1]));
            r = true;
        },
        [&] { TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION"); });
    return r;
}

bool TConCue::Cuenta_Calcula_DebCre(int32_t empresa, const std::string& iden, const std::string& FECHINIC,
                                    const std::string& hasta, int32_t sucursal, double& debitos, double& creditos,
                                    double& neto, const std::string& FILOTRO, int16_t REDOND_DECIMALES) {
    debitos = creditos = neto = 0;
    bool r = false;
    Rutinas::Protege("Cuenta_Calcula_DebCre", [&] {
        std::string filtro = Vista_DetalleAsientos(Sesion::Tabla_Transacciones, sucursal) + " WHERE CODIEMPR = " +
                             N(empresa) + " AND " + Filtro_Cuenta(iden);
        int64_t s = 0;
        auto es_fecha = [&](const std::string& f) { return !f.empty() && vb::IsDate(vb::Variant(f)); };
        (void)s;
        if (es_fecha(FECHINIC)) filtro += " AND FECHTRAN >= '" + Fecha_Sql(FECHINIC) + "' ";
        if (es_fecha(hasta)) filtro += " AND FECHTRAN <= '" + Fecha_Sql(hasta) + "' ";
        if (sucursal > 0) filtro += " AND CODISUCU = " + N(sucursal);
        filtro += FILOTRO;
        std::vector<vb::Variant> salida;
        Llama("pa_contabilidad_DebCre",
              {{"FILTRO", ado::adVarChar, ado::adParamInput, 1024, vb::Variant(filtro), 0},
               {"DEBI", ado::adDouble, ado::adParamInputOutput, 0, vb::Variant(0.0), 15},
               {"CRED", ado::adDouble, ado::adParamInputOutput, 0, vb::Variant(0.0), 15},
               {"NETO", ado::adDouble, ado::adParamInputOutput, 0, vb::Variant(0.0), 15}},
              salida);
        double* destinos[3] = {&debitos, &creditos, &neto};
        for (int i = 0; i < 3; ++i)
            if (!salida[i + 1].IsNull()) {
                *destinos[i] = Rutinas::Redondea(LVelm::Valor_Numerico(salida[i + 1]));
                if (REDOND_DECIMALES) *destinos[i] = Unidades(*destinos[i]);
            }
        r = true;
    });
    return r;
}
