// Investment certificates: activities (the opening, interest payments,
// adjustments, credit and debit notes) posted through the database with
// their detail lines, their document sequence, lists and one-column update,
// the check that an annulment leaves the pledges covered, and the annulment
// of an activity or of a whole certificate with their cheques.
#include "deposits/tconfon.h"
#include "deposits/tconfon_int.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/control_maquina.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

using namespace ado;

std::string N(long long v) { return std::to_string(v); }

void Deshace() {
    try {
        TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
    } catch (...) {
        // The connection is gone: nothing is left open on it.
    }
}

vb::Variant Nulo_Si_Vacio(const vb::Variant& v) { return v.IsEmpty() ? vb::Variant(vb::Null) : v; }

// A date field as the date parameter's value (Null when it holds none).
vb::Variant Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    if (vb::IsDate(v)) return vb::Variant(vb::CDate(v));
    return vb::Variant(vb::Null);
}

// The cheque of an investment that goes with its annulment. Voiding and
// annulling bank operations belongs to the banks module, which this program
// does not carry: a live cheque is left as it is and the user is told which,
// so that it is annulled there; one already annulled needs nothing.
void Cheque_De_La_Anulacion(int32_t empresa, int32_t cheque) {
    ado::Recordset rs = catalogs::Abre("SELECT FASEOPER FROM CH_OPER WHERE CODIEMPR=" + N(empresa) +
                                       " AND CODIOPER=" + N(cheque));
    const bool vivo = !rs.Eof() && vb::Trim(catalogs::Texto(rs, "FASEOPER")) != "A";
    rs.Close();
    if (vivo)
        Rutinas::Muestra_Mensaje("La operación bancaria " + N(cheque) +
                                 " de la inversión sigue activa: anúlela en el módulo de bancos.");
}

}  // namespace

void TConFon::Inversion_ActividadLimpia() {
    ACT_ESTA.clear();
    ACT_TIPO.clear();
    ACT_FEDO = vb::Variant(std::string());
    ACT_FEEF = vb::Variant(std::string());
    ACT_DECR = ACT_IAHO = ACT_MITP = ACT_MIPA = ACT_MIRE = ACT_MIAC = ACT_IPRE = 0;
    ACT_TASA = ACT_BANT = ACT_DESC = ACT_INME = ACT_RETE = ACT_PENA = 0;
    ACT_NUME = 0;
    ACT_RECO = 0;
    ACT_APPA = 0;
    for (vb::Variant* v : {&ACT_ACHE, &ACT_AHOR, &ACT_PRES, &ACT_CERT, &ACT_BENE, &ACT_CNOT, &ACT_USUA, &ACT_ORIG})
        *v = vb::Variant(vb::Null);
}

bool TConFon::Inversion_ActividadRegisDetalle(int32_t lote, forms::ListControl* Lacde) {
    return Rutinas::Protege("Inversion_ActividadRegisDetalle", [&] {
        TDatCon::ConDat().Execute("DELETE FROM TFOACTI WHERE CODIUNIC = " + N(lote));
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 0 * FROM TFOACTI ");
        for (int32_t i = 0; Lacde && i < Lacde->ListCount(); ++i) {
            const std::string l = Lacde->List(i);
            rs.AddNew();
            rs("CODIUNIC").Value(vb::Variant(lote));
            rs("TIPOREGI").Value(vb::Variant(std::string("DE")));
            rs("TIPOORIG").Value(vb::Variant(LVelm::Subcadena(l, 1, 10, true)));
            rs("CODIORIG").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Subcadena(l, 11, 10))));
            rs("CODISUCU").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Subcadena(l, 21, 10))));
            rs("MONTORIG").Value(vb::Variant(LVelm::Valor_Subcadena(l, 31, 15)));
            rs("MONTCARG").Value(vb::Variant(LVelm::Valor_Subcadena(l, 46, 15)));
            rs.Update();
        }
        rs.Close();
    });
}

bool TConFon::Inversion_ActividadRegis(int32_t empresa, int32_t& CODIACTI, int32_t CODIINVE,
                                       const vb::Variant& CONTACTU, int32_t SECUCAJA, forms::ListControl* Lacde) {
    const int32_t lote = Rutinas::Control_Maquina();
    if (!Inversion_ActividadRegisDetalle(lote, Lacde)) {
        Rutinas::Muestra_Mensaje("No se pudo registrar los datos del detalle de la inversión");
        Deshace();
        return false;
    }
    const bool sin_contador =
        CONTACTU.IsNull() || CONTACTU.IsEmpty() ||
        (CONTACTU.Type() == vb::VarType::String && CONTACTU.StringRef().empty());
    auto D = [](double v) { return vb::Variant(v); };
    std::vector<Rutinas::ParametroSP> p{
        {"CODIUNIC", adInteger, adParamInput, 0, vb::Variant(lote)},
        {"CODIINVE", adInteger, adParamInputOutput, 0, vb::Variant(CODIACTI)},
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODIINVE", adInteger, adParamInput, 0, vb::Variant(CODIINVE)},
        {"ACT_SUCU", adInteger, adParamInput, 0, vb::Variant(ACT_SUCU)},
        {"ACT_ESTA", adVarChar, adParamInput, 1, vb::Variant(ACT_ESTA)},
        {"ACT_TIPO", adVarChar, adParamInput, 2, vb::Variant(ACT_TIPO)},
        {"ACT_FEDO", adDate, adParamInput, 0, Fecha(ACT_FEDO)},
        {"ACT_FEEF", adDate, adParamInput, 0, Fecha(ACT_FEEF)},
        {"ACT_DECR", adDouble, adParamInput, 0, D(ACT_DECR)},
        {"ACT_MITP", adDouble, adParamInput, 0, D(ACT_MITP)},
        {"ACT_MIPA", adDouble, adParamInput, 0, D(ACT_MIPA)},
        {"ACT_MIRE", adDouble, adParamInput, 0, D(ACT_MIRE)},
        {"ACT_MIAC", adDouble, adParamInput, 0, D(ACT_MIAC)},
        {"ACT_ACHE", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_ACHE)},
        {"ACT_AHOR", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_AHOR)},
        {"ACT_CERT", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_CERT)},
        {"ACT_BENE", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_BENE)},
        {"ACT_PRES", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_PRES)},
        {"ACT_CNOT", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_CNOT)},
        {"ACT_USUA", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_USUA)},
        {"ACT_ORIG", adInteger, adParamInput, 0, Nulo_Si_Vacio(ACT_ORIG)},
        {"ACT_NUME", adInteger, adParamInputOutput, 0, vb::Variant(ACT_NUME)},
        {"SECUCAJA", adInteger, adParamInput, 0, vb::Variant(int32_t{SECUCAJA != 0 ? 1 : 0})},
        {"ACT_RECO", adInteger, adParamInput, 0, vb::Variant(int32_t{ACT_RECO})},
        {"ACT_TASA", adDouble, adParamInput, 0, D(ACT_TASA)},
        {"ACT_BANT", adDouble, adParamInput, 0, D(ACT_BANT)},
        {"ACT_APPA", adTinyInt, adParamInput, 0, vb::Variant(ACT_APPA)},
        {"ACT_IAHO", adDouble, adParamInput, 0, D(ACT_TIPO == "ND" ? ACT_IAHO : 0.0)},
        {"CONTACTU", adVarBinary, adParamInput, 8, sin_contador ? vb::Variant(vb::Null) : CONTACTU},
        {"ACT_IPRE", adDouble, adParamInput, 0, D(ACT_IPRE)},
        {"ACT_DESC", adDouble, adParamInput, 0, D(ACT_DESC)},
        {"ACT_INME", adDouble, adParamInput, 0, D(ACT_INME)},
        {"ACT_RETE", adDouble, adParamInput, 0, D(ACT_RETE)},
        {"ACT_PENA", adDouble, adParamInput, 0, D(ACT_PENA)},
        {"INVEACTI", adDouble, adParamInput, 0, vb::Variant(vb::Null)},
        {"CODITIMO", adDouble, adParamInput, 0, vb::Variant(vb::Null)},
        {"TASATRAN", adDouble, adParamInput, 0, vb::Variant(vb::Null)},
        {"ACT_CANC", adDouble, adParamInput, 0, D(ACT_CANC)},
    };
    // The generic provider error is tried again a few times before it is reported.
    if (!Rutinas::Ejecuta_Registro("pa_Inversion_ActiRegistra", "Inversion_ActividadRegis", p, 3)) return false;
    if (!p[1].valor.IsNull()) CODIACTI = static_cast<int32_t>(LVelm::Valor_Numerico(p[1].valor));
    if (!p[22].valor.IsNull()) ACT_NUME = static_cast<int32_t>(LVelm::Valor_Numerico(p[22].valor));
    return true;
}

bool TConFon::Inversion_ActiSecuencia(int32_t empresa, int32_t sucursal, const std::string& tipo, int32_t& secuencia,
                                      int32_t actualiza) {
    std::vector<Rutinas::ParametroSP> p{
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODISUCU", adInteger, adParamInput, 0, vb::Variant(sucursal)},
        {"TIPO", adVarChar, adParamInput, 2, vb::Variant(tipo)},
        {"SECU", adInteger, adParamOutput, 0, vb::Variant()},
        {"ACTUALIZA", adInteger, adParamInput, 0, vb::Variant(actualiza)},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Inversion_ActiSecuencia", "Inversion_ActiSecuencia", p, 0)) return false;
    if (!p[3].valor.IsNull() && !p[3].valor.IsEmpty())
        secuencia = static_cast<int32_t>(LVelm::Valor_Numerico(p[3].valor));
    return true;
}

bool TConFon::Inversion_ActividadConsulta(forms::DataControl& control, const std::string& filtro, std::string& orden,
                                          int32_t CODIAHOR, int32_t CODICERT) {
    if (orden.empty()) orden = "IDENINVE";
    const std::string columnas =
        "Qfoacti.*, (IDENSUCU + ' ' + DESCSUCU) AS SUCU, (IDENDIST + ' ' + DESCDIST) as DIST, "
        "(NOMBCLIE+' '+APELCLIE) AS CLIE ";
    std::string sql = "SELECT " + columnas + "FROM Qfoacti " + filtro + " ORDER BY " + orden;
    if (CODICERT > 0)
        sql = "SELECT DISTINCT " + columnas +
              "FROM Qfoacti INNER JOIN (SELECT CODIORIG From CE_MOVI WHERE (ESTAMOVI = 'A') AND (TIPOORIG = 'FOAC') "
              "AND CODICERT = " +
              N(CODICERT) + ") X ON X.CODIORIG = Qfoacti.CODIACTI " + filtro + " ORDER BY " + orden;
    else if (CODIAHOR > 0)
        sql = "SELECT DISTINCT " + columnas +
              "FROM Qfoacti INNER JOIN (SELECT CODIORIG From AH_MOVI WHERE (ESTAMOVI = 'A') AND (TIPOORIG = 'FOAC') "
              "AND CODIAHOR = " +
              N(CODIAHOR) + ") X ON X.CODIORIG = Qfoacti.CODIACTI " + filtro + " ORDER BY " + orden;
    return catalogs::Consulta("Inversion_ActividadConsulta", control, sql);
}

bool TConFon::Inversion_ActividadActCampo(int32_t empresa, int32_t CODIACTI, const std::string& columna,
                                          const vb::Variant& valor) {
    return inversiones::Actualiza_Columna("Inversion_ActividadActCampo", "FO_ACTI", "CODIACTI", empresa, CODIACTI,
                                          columna, valor);
}

bool TConFon::Inversion_CancelaPendCarga(int32_t empresa, forms::ListControl& combo, const std::string& filtro) {
    auto Pad = [](const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); };
    catalogs::Llena("Inversion_CancelaPendCarga", combo,
                    "SELECT * FROM Qfoacde2 WHERE CODIEMPR = " + N(empresa) + " " + filtro,
                    [&](const ado::Recordset& rs) {
                        return Pad(vb::Variant(Pad(rs("NUMECONT").Value(), 11) + " " +
                                               catalogs::Texto(rs, "DESCTRAN")),
                                   60) +
                               Pad(rs("CODITRAN").Value(), 10) + Pad(rs("CODIINVE").Value(), 10) +
                               Pad(rs("MONTORIG").Value(), 15) + Pad(rs("CODIACDE").Value(), 10);
                    });
    return true;
}

bool TConFon::Inversion_ActividadVal_Anula(int32_t empresa, int32_t CODIACTI) {
    bool puede = false;
    Rutinas::Protege("Inversion_ActividadVal_Anula", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM FO_ACTI WHERE CODIACTI=" + N(CODIACTI));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        double monto = catalogs::Numero(rs, "DEBICRED");
        const std::string tipo = vb::Trim(catalogs::Texto(rs, "TIPOACTI"));
        if (tipo == "NC") monto = -monto;
        const int32_t inversion = catalogs::Entero(rs, "CODIINVE");
        rs.Close();
        rs = catalogs::Abre("SELECT * FROM FO_INVE WHERE CODIINVE=" + N(inversion));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const double balance = catalogs::Numero(rs, "BALAACTU");
        const double reinvertido = catalogs::Numero(rs, "INTEREIN");
        rs.Close();
        const double queda = tipo == "FO" ? balance - monto : Rutinas::Redondea(balance + monto);
        const double pignorado = Inversion_PignBala(empresa, inversion, "");
        puede = !(pignorado != 0 && pignorado > Rutinas::Redondea(reinvertido + queda));
    });
    return puede;
}

bool TConFon::Inversion_ActividadAnula(int32_t empresa, int32_t CODIACTI) {
    bool hecho = false;
    Rutinas::Protege("Inversion_ActividadAnula", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1 * FROM FO_ACTI WHERE CODIACTI = " + N(CODIACTI));
        const int32_t cheque = rs.Eof() ? 0 : catalogs::Entero(rs, "CODIACHE");
        rs.Close();
        std::vector<Rutinas::ParametroSP> p{
            {"CODIUNIC", adInteger, adParamInput, 0, vb::Variant(int32_t{0})},
            {"CODIACTI", adInteger, adParamInput, 0, vb::Variant(CODIACTI)},
            {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
            {"CODIUSUA", adInteger, adParamInput, 0, vb::Variant(Sesion::Codigo_Usuario)},
        };
        if (!Rutinas::Ejecuta_Registro("pa_Inversion_ActiAnula", "Inversion_ActividadAnula", p, 0)) return;
        hecho = true;
        if (cheque > 0) Cheque_De_La_Anulacion(empresa, cheque);
    });
    Deshace();
    return hecho;
}

bool TConFon::Inversion_Anula(int32_t empresa, int32_t CODIINVE, int16_t reversion, int32_t CONCNCAH,
                              int32_t CONCNCAP) {
    bool hecho = false;
    Rutinas::Protege("Inversion_Anula", [&] {
        std::vector<Rutinas::ParametroSP> p{
            {"CODIUNIC", adInteger, adParamInput, 0, vb::Variant(int32_t{0})},
            {"CODIINVE", adInteger, adParamInput, 0, vb::Variant(CODIINVE)},
            {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
            {"CODIUSUA", adInteger, adParamInput, 0, vb::Variant(Sesion::Codigo_Usuario)},
            {"REVERSIO", adTinyInt, adParamInput, 0, vb::Variant(static_cast<int16_t>(reversion != 0 ? 1 : 0))},
            {"CONCNCAH", adInteger, adParamInput, 0, vb::Variant(CONCNCAH)},
            {"CONCNCAP", adInteger, adParamInput, 0, vb::Variant(CONCNCAP)},
        };
        if (!Rutinas::Ejecuta_Registro("pa_Inversion_Anula", "Inversion_Anula", p, 0)) return;
        hecho = true;
        ado::Recordset rs = catalogs::Abre("SELECT CODIOPER,FASEOPER FROM CH_OPER WHERE CODIEMPR=" + N(empresa) +
                                           " AND MODUTRAN='FOFO' AND CODIMODU=" + N(CODIINVE) +
                                           " AND FASEOPER<>'A' ");
        for (; !rs.Eof(); rs.MoveNext()) Cheque_De_La_Anulacion(empresa, catalogs::Entero(rs, "CODIOPER"));
        rs.Close();
    });
    Deshace();
    return hecho;
}
