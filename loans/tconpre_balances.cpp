// Loan: balance-like figures of a loan at a date, from the database's
// procedures and functions, and two small lookups.
#include "loans/tconpre.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"

using loans::N;

namespace {

struct Param {
    const char* nombre;
    int32_t tipo;
    int32_t direccion;
    int32_t precision;
    vb::Variant valor;
};

vb::Variant Fecha_Valor(std::string_view texto) { return vb::Variant(vb::CDate(vb::Variant(std::string(texto)))); }

// One call of a balance procedure: a new command, parameters appended in
// order, 340 s (or `espera`), the first listed error raised. Outputs back.
std::vector<vb::Variant> Llama(const std::string& nombre, const std::vector<Param>& params, ado::Connection* con,
                               int32_t espera = 340) {
    ado::Connection& c = con ? *con : TDatCon::ConDat();
    ado::Command cmd = ado::Command::New();
    cmd.ActiveConnection(c);
    cmd.CommandText(nombre);
    cmd.CommandType(ado::adCmdStoredProc);
    cmd.CommandTimeout(espera);
    for (const Param& p : params) {
        ado::Parameter q = cmd.CreateParameter(p.nombre, p.tipo, p.direccion, 0, p.valor);
        q.Precision(p.precision);
        cmd.Parameters().Append(q);
    }
    c.Errors().Clear();
    cmd.Execute();
    if (c.Errors().Count() > 0) {
        const ado::Error e = c.Errors().Item(0);
        vb::Raise(e.Number(), e.Description(), e.Source());
    }
    std::vector<vb::Variant> salida;
    for (int32_t i = 0; i < cmd.Parameters().Count(); ++i) salida.push_back(cmd.Parameters().Item(i).Value());
    cmd.ActiveConnection(ado::Connection());
    return salida;
}

void Deshace() { TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION"); }

bool Es_Fecha(std::string_view t) {
    int64_t s = 0;
    return loans::Serial_Fecha(t, s) && vb::IsDate(vb::Variant(std::string(t)));
}

bool Nulo(const vb::Variant& v) { return v.IsNull() || v.IsEmpty(); }

}  // namespace

double TConPre::Prestamo_Bala_Afecha(int32_t empresa, int32_t CODIPRES, std::string_view fecha, ado::Connection* con) {
    double r = 0;
    if (CODIPRES == 0 || !Es_Fecha(fecha)) return 0;
    Rutinas::Protege(
        "Prestamo_Bala_Afecha",
        [&] {
            const auto s = Llama("pa_prestamo_balafecha",
                                 {{"CODIEMPR", ado::adInteger, ado::adParamInput, 10, vb::Variant(empresa)},
                                  {"CODIPRES", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIPRES)},
                                  {"FECHBALA", ado::adDBDate, ado::adParamInput, 0, Fecha_Valor(fecha)},
                                  {"BALARESU", ado::adDouble, ado::adParamOutput, 15, vb::Variant(0.0)}},
                                 con);
            if (!Nulo(s[3])) r = LVelm::Valor_Numerico(s[3]);
        },
        [] { Deshace(); });
    return r;
}

double TConPre::Prestamo_BalanceDeudaGenerada(int32_t CODIEMPR, int32_t CODIPRES, std::string_view FechBala,
                                              int32_t CodiActi) {
    double r = 0;
    if (CODIPRES == 0 || !Es_Fecha(FechBala)) return 0;
    Rutinas::Protege(
        "Prestamo_BalanceDeudaGenerada",
        [&] {
            const auto s = Llama("pa_Prestamo_BalanceDeudaGenerada",
                                 {{"CODIEMPR", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIEMPR)},
                                  {"CODIPRES", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIPRES)},
                                  {"FECHBALA", ado::adDBDate, ado::adParamInput, 0, Fecha_Valor(FechBala)},
                                  {"CODIACTI", ado::adInteger, ado::adParamInput, 10, vb::Variant(CodiActi)},
                                  {"BALARESU", ado::adDouble, ado::adParamOutput, 15, vb::Variant(0.0)}},
                                 nullptr);
            if (!Nulo(s[4])) r = LVelm::Valor_Numerico(s[4]);
        },
        [] { Deshace(); });
    return r;
}

bool TConPre::Prestamo_Bala_Adic(int32_t empresa, int32_t CODIPRES, std::string_view fecha, double& balaresu,
                                 double& BALACAPA, double& BALACOMI, bool FiltrarConceptos, int32_t NUMEMAQU) {
    balaresu = 0;
    BALACAPA = 0;
    BALACOMI = 0;
    if (CODIPRES == 0 || !Es_Fecha(fecha)) return false;
    bool r = false;
    Rutinas::Protege(
        "Prestamo_Bala_Adic",
        [&] {
            const auto s = Llama("pa_prestamo_balaAdic",
                                 {{"CODIEMPR", ado::adInteger, ado::adParamInput, 10, vb::Variant(empresa)},
                                  {"CODIPRES", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIPRES)},
                                  {"FECHBALA", ado::adDBDate, ado::adParamInput, 0, Fecha_Valor(fecha)},
                                  {"BALARESU", ado::adDouble, ado::adParamOutput, 15, vb::Variant(0.0)},
                                  {"BALACAPA", ado::adDouble, ado::adParamOutput, 15, vb::Variant(0.0)},
                                  {"BALACOMI", ado::adDouble, ado::adParamOutput, 15, vb::Variant(0.0)},
                                  {"FILTCONC", ado::adTinyInt, ado::adParamInput, 3,
                                   vb::Variant(int16_t{FiltrarConceptos ? 1 : 0})},
                                  {"NUMEMAQU", ado::adDouble, ado::adParamInput, 15, vb::Variant(NUMEMAQU)}},
                                 nullptr);
            if (!Nulo(s[3])) balaresu = Rutinas::Redondea(LVelm::Valor_Numerico(s[3]));
            if (!Nulo(s[4])) BALACAPA = Rutinas::Redondea(LVelm::Valor_Numerico(s[4]));
            if (!Nulo(s[5])) BALACOMI = Rutinas::Redondea(LVelm::Valor_Numerico(s[5]));
            r = balaresu != 0;
        },
        [] { Deshace(); });
    return r;
}

bool TConPre::Determina_CapitalVencidofecha(int32_t empresa, int32_t CODIPRES, std::string_view fecha,
                                            double& CapiVenc, ado::Connection* con) {
    bool r = false;
    Rutinas::Protege(
        "Determina_CapitalVencidofecha",
        [&] {
            const vb::Variant f = Es_Fecha(fecha) ? Fecha_Valor(fecha) : vb::Variant();
            const auto s = Llama("pa_prestamo_CapiVencAfecha",
                                 {{"CODIEMPR", ado::adInteger, ado::adParamInput, 10, vb::Variant(empresa)},
                                  {"CODIPRES", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIPRES)},
                                  {"CAPIVENC", ado::adDouble, ado::adParamInputOutput, 15, vb::Variant(CapiVenc)},
                                  {"FECHBALA", ado::adDBDate, ado::adParamInput, 0, f}},
                                 con);
            if (!Nulo(s[2])) CapiVenc = LVelm::Valor_Numerico(s[2]);
            r = true;
        },
        [] { Deshace(); });
    return r;
}

bool TConPre::AcumulaValoresPresupuesto(int32_t empresa, int32_t CODIPERI, std::string_view inicio,
                                        std::string_view fin, std::string_view convagru, std::string_view Stored,
                                        ado::Connection* con) {
    bool r = false;
    Rutinas::Protege(
        "AcumulaValoresPresupuesto",
        [&] {
            const auto fecha = [](std::string_view t) { return Es_Fecha(t) ? Fecha_Valor(t) : vb::Variant(); };
            Llama(std::string(Stored),
                  {{"@CODIEMPR", ado::adInteger, ado::adParamInput, 10, vb::Variant(empresa)},
                   {"@CODIPERI", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIPERI)},
                   {"@FECHINIC", ado::adDBDate, ado::adParamInput, 0, fecha(inicio)},
                   {"@FECHFINA", ado::adDBDate, ado::adParamInput, 0, fecha(fin)},
                   {"@CONVAGRU", ado::adVarChar, ado::adParamInput, 0, vb::Variant(std::string(convagru))}},
                  con, 1800);
            r = true;
        },
        [] { Deshace(); });
    return r;
}

double TConPre::Prestamo_BalanceAnticipo(int32_t CODIPRES, std::string_view fechaEvaluacion) {
    double r = 0;
    std::string fecha(fechaEvaluacion);
    // Records no name of its own: the caller's stays current.
    const std::string actual = Sesion::Procedimiento_Actual;
    Rutinas::Protege(actual, [&] {
        if (!Es_Fecha(fecha)) fecha = vb::Format(LVelm::Fecha_Servidor(), "dd/mm/yyyy");
        const std::string mdy = vb::Format(vb::CDate(vb::Variant(fecha)), "mm/dd/yyyy");
        // What the loan holds of advances today (received less applied), less
        // what active activities after the date received and applied.
        const auto consulta = [](const std::string& prestamo, const std::string& fecha) {
            return "SELECT MONTO = ISNULL(P.ANTIRECI, 0) - ISNULL(P.ANTICOBR, 0) - ISNULL((SELECT "
                   "SUM(ISNULL(A.MONTANRE, 0) - ISNULL(A.MONTANCO, 0)) FROM PR_ACTI A WHERE A.CODIPRES = P.CODIPRES "
                   "AND A.ESTAACTI = 'A' AND A.FECHDOCU > " + fecha + "), 0) FROM PR_PRES P WHERE P.CODIPRES = " +
                   prestamo;
        };
        ado::Recordset rs;
        loans::Abre(rs, consulta(N(CODIPRES), "'" + mdy + "'"), consulta("@CODIPRES", "@FECHEVAL"),
                    " @CODIPRES INT, @FECHEVAL DATETIME", " @CODIPRES=" + N(CODIPRES) + ", @FECHEVAL='" + mdy + "'");
        if (!rs.Eof()) r = Rutinas::Redondea(LVelm::Valor_Numerico(rs("MONTO").Value()));
        rs.Close();
    });
    return r;
}

bool TConPre::Prestamo_BalanceCliente(int32_t empresa, int32_t CODICLIE, double& total) {
    total = 0;
    const std::string actual = Sesion::Procedimiento_Actual;
    return Rutinas::Protege(actual, [&] {
        ado::Recordset rs;
        const std::string sql = "SELECT SUM(BALAACTU) AS SUMABALA From PR_PRES WHERE CODIEMPR=";
        loans::Abre(rs, sql + N(empresa) + " AND CODICLIE=" + N(CODICLIE) + " AND ESTAPRES='A' GROUP BY CODICLIE",
                    sql + "@CODIEMPR AND CODICLIE=@CODICLIE AND ESTAPRES='A' GROUP BY CODICLIE",
                    " @CODIEMPR INT, @CODICLIE INT", " @CODIEMPR=" + N(empresa) + ", @CODICLIE=" + N(CODICLIE));
        if (!rs.Eof() && !rs("SUMABALA").Value().IsNull()) total = vb::CDbl(rs("SUMABALA").Value());
        rs.Close();
    });
}

vb::Variant TConPre::Prestamo_BuscaAportacion(int32_t, int32_t CODIPRES) {
    vb::Variant r(vb::Null);
    Rutinas::Protege("Prestamo_BuscaAportacion", [&] {
        ado::Recordset rs;
        loans::Abre(rs, "SELECT CODICERT FROM PR_PRES WHERE CODIPRES = " + N(CODIPRES),
                    "SELECT CODICERT FROM PR_PRES WHERE CODIPRES=@CODIPRES ", " @CODIPRES INT",
                    " @CODIPRES=" + N(CODIPRES));
        if (!rs.Eof()) r = rs("CODICERT").Value();
        rs.Close();
    });
    return r;
}
