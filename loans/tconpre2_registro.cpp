// Posting a loan activity: its detail staged in TACPRDE under the caller's
// batch number, then one call of the database's posting procedure, alone or
// together with the teller's cash movement.
#include "loans/tconpre2.h"

#include "loans/tconpre2_filas.h"

#include "ado/ado.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/letras.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "vb/date.h"
#include "vb/strings.h"

#include <vector>

namespace {

std::string N(int64_t v) { return std::to_string(v); }

// The date of a DD/MM/YYYY text, or Null when it is not one.
vb::Variant Fecha_O_Nulo(const std::string& texto) {
    if (vb::Trim(texto).empty()) return vb::Variant(vb::Null);
    auto d = vb::ParseDate(vb::Trim(texto));
    return d ? vb::Variant(*d) : vb::Variant(vb::Null);
}
std::string Letras(double monto) { return vb::Left(Rutinas::Monto_Letras(Rutinas::Redondea(monto)), 100); }

void Pon(ado::Recordset& rs, const char* col, const vb::Variant& v) { rs(col).Value(v); }
void Pon(ado::Recordset& rs, const char* col, double v) { rs(col).Value(vb::Variant(v)); }

// An empty code or date is sent as Null; a date given as text is read DD/MM/YYYY.
vb::Variant Codigo(const vb::Variant& v) {
    if (v.IsEmpty() || v.IsNull()) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::String && vb::Trim(v.ToString()).empty()) return vb::Variant(vb::Null);
    return v;
}
vb::Variant Fecha(const vb::Variant& v) {
    if (v.IsEmpty() || v.IsNull()) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::String) return Fecha_O_Nulo(v.ToString());
    return v;
}
vb::Variant Contador(const vb::Variant& v) {
    if (v.IsEmpty() || v.IsNull()) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::String && v.ToString().empty()) return vb::Variant(vb::Null);
    return v;
}
vb::Variant T(int16_t v) { return vb::Variant(v); }
vb::Variant D(double v) { return vb::Variant(v); }
vb::Variant I(int32_t v) { return vb::Variant(v); }
vb::Variant S(std::string_view v) { return vb::Variant(std::string(v)); }

// The parameters of one posting call, appended in the procedure's order.
struct Llamada {
    std::vector<Rutinas::ParametroSP> p;
    void Agrega(const char* nombre, int32_t tipo, int32_t direccion, const vb::Variant& valor, int32_t tamano = 0) {
        // An empty code or date goes as a Null the server reads.
        p.push_back({nombre, tipo, direccion, tamano, valor.IsEmpty() ? vb::Variant(vb::Null) : valor});
    }
    vb::Variant Salida(const char* nombre) const {
        for (const auto& x : p)
            if (x.nombre == nombre) return x.valor;
        return vb::Variant(vb::Null);
    }
};

// The activity's parameters shared by both procedures, from ACT_SUCU to
// ACT_NCUO, in their order; `con_nota` puts ACT_NOTA after ACT_NCUO.
void Parametros_Actividad(Llamada& sp, const TConPre2& a, int32_t unic, int32_t actividad,
                          int32_t empresa, bool con_nota) {
    using namespace ado;
    sp.Agrega("CODIUNIC", adInteger, adParamInput, I(unic));
    sp.Agrega("CODIACTI", adInteger, adParamInputOutput, I(actividad));
    sp.Agrega("CODIEMPR", adInteger, adParamInput, I(empresa));
    sp.Agrega("ACT_SUCU", adInteger, adParamInput, Codigo(a.ACT_SUCU));
    sp.Agrega("ACT_PRES", adInteger, adParamInput, Codigo(a.ACT_PRES));
    sp.Agrega("ACT_RELA", adInteger, adParamInput, Codigo(a.ACT_RELA));
    sp.Agrega("ACT_ESTA", adVarChar, adParamInput, S(a.ACT_ESTA), 1);
    sp.Agrega("ACT_TIPO", adVarChar, adParamInput, S(a.ACT_TIPO), 2);
    sp.Agrega("ACT_FECH", adDBDate, adParamInput, Fecha(a.ACT_FECH));
    sp.Agrega("ACT_FEFE", adDBDate, adParamInput, Fecha(a.ACT_FEFE));
    sp.Agrega("ACT_DECR", adDouble, adParamInput, D(a.ACT_DECR));
    sp.Agrega("ACT_INTE", adDouble, adParamInput, D(a.ACT_INTE));
    sp.Agrega("ACT_COMI", adDouble, adParamInput, D(a.ACT_COMI));
    sp.Agrega("ACT_MORA", adDouble, adParamInput, D(a.ACT_MORA));
    sp.Agrega("ACT_OTRO", adDouble, adParamInput, D(a.ACT_OTRO));
    sp.Agrega("ACT_CARG", adDouble, adParamInput, D(a.ACT_CARG));
    sp.Agrega("ACT_DESC", adDouble, adParamInput, D(a.ACT_DESC));
    sp.Agrega("ACT_NCUO", adInteger, adParamInput, I(a.ACT_NCUO));
    if (con_nota) sp.Agrega("ACT_NOTA", adInteger, adParamInput, Codigo(a.ACT_NOTA));
    sp.Agrega("ACT_CDEC", adInteger, adParamInput, Codigo(a.ACT_CDEC));
    sp.Agrega("ACT_CREC", adInteger, adParamInput, Codigo(a.ACT_CREC));
    sp.Agrega("ACT_USUA", adInteger, adParamInput, Codigo(a.ACT_USUA));
    sp.Agrega("ACT_SEGU", adDouble, adParamInput, D(a.ACT_SEGU));
    sp.Agrega("ACT_BARE", adDouble, adParamInput, D(a.ACT_BARE));
    sp.Agrega("ACT_INPE", adDouble, adParamInput, D(a.ACT_INPE));
    sp.Agrega("ACT_MOPE", adDouble, adParamInput, D(a.ACT_MOPE));
    sp.Agrega("ACT_COOR", adInteger, adParamInput, Codigo(a.ACT_COOR));
    sp.Agrega("ACT_TIOR", adVarChar, adParamInput, S(a.ACT_TIOR), 2);
    sp.Agrega("DES_NOTA", adVarChar, adParamInput, S(a.DES_NOTA), 1024);
    sp.Agrega("ACT_CAVE", adDouble, adParamInput, D(a.ACT_CAVE));
    sp.Agrega("ACT_CAMO", adDouble, adParamInput, D(a.ACT_CAMO));
    sp.Agrega("ACT_INVE", adDouble, adParamInput, D(a.ACT_INVE));
    sp.Agrega("ACT_INMO", adDouble, adParamInput, D(a.ACT_INMO));
    sp.Agrega("ACT_OPER", adInteger, adParamInput, I(a.ACT_OPER));
    sp.Agrega("ACT_SADM", adDouble, adParamInput, D(a.ACT_SADM));
}

// From CONTACTU to CODIOTMO, common to both procedures.
void Parametros_Medio(Llamada& sp, const TConPre2& a, const vb::Variant& CONTACTU, bool no_comprobante,
                      int16_t SOSPTRAN, int16_t GENECFCR, double CAS_DIS_CAP, double CAS_DIS_OTR, int16_t DEPOADMI,
                      double TOTADEPO, int32_t CUENDEPO, const std::string& CODOTMO) {
    using namespace ado;
    sp.Agrega("CONTACTU", adVarBinary, adParamInput, Contador(CONTACTU), 8);
    sp.Agrega("ACT_ACCO", adTinyInt, adParamInput, T(a.ACT_ACCO));
    sp.Agrega("ACT_IMPU", adDouble, adParamInput, D(a.ACT_IMPU));
    sp.Agrega("NOGECOMP", adTinyInt, adParamInput, T(no_comprobante ? 1 : 0));
    sp.Agrega("ACT_DEGE", adDouble, adParamInput, D(a.ACT_DEGE));
    sp.Agrega("SOSPTRAN", adTinyInt, adParamInput, T(SOSPTRAN));
    sp.Agrega("GENECFCR", adTinyInt, adParamInput, T(GENECFCR));
    sp.Agrega("ACT_ADIC", adTinyInt, adParamInput, T(a.ACT_ADIC));
    sp.Agrega("CAS_CAPI", adDouble, adParamInput, D(CAS_DIS_CAP));
    sp.Agrega("CAS_ADIC", adDouble, adParamInput, D(CAS_DIS_OTR));
    sp.Agrega("ACT_CONC", adVarChar, adParamInput, S(a.ACT_CONC), 3000);
    sp.Agrega("DEPOADMI", adTinyInt, adParamInput, T(DEPOADMI));
    sp.Agrega("TOTADEPO", adDouble, adParamInput, D(TOTADEPO));
    sp.Agrega("CODICUEN", adInteger, adParamInput, I(CUENDEPO));
    sp.Agrega("ACTIRENE", adTinyInt, adParamInput, T(a.ACT_RENE));
    sp.Agrega("CODIOTMO", adVarChar, adParamInputOutput, S(CODOTMO), 600);
}

// An output read only when the server left a value.
void Lee_Salida(const Llamada& sp, const char* nombre, int32_t& destino) {
    const vb::Variant v = sp.Salida(nombre);
    if (!v.IsNull() && !v.IsEmpty()) destino = static_cast<int32_t>(LVelm::Valor_Numerico(v));
}
void Lee_Salida(const Llamada& sp, const char* nombre, std::string& destino) {
    const vb::Variant v = sp.Salida(nombre);
    if (!v.IsNull() && !v.IsEmpty()) destino = LVelm::Valor_Texto(v);
}

}  // namespace

bool TConPre2::Actividad_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC, const Distribucion_Cobro& d,
                                           double TASAIMPU, const std::vector<Deposito_Cobro>* depositos) {
    const std::string lote = N(CODIUNIC);
    if (!Rutinas::Protege("Actividad_SPRegistraDetalle",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM TACPRDE WHERE CODIUNIC = " + lote); }))
        return false;
    return Rutinas::Protege("Actividad_SPRegistraDetalle", [&] {
        ado::Connection con = TDatCon::ConDat();
        Rutinas::Transaccion tr(con);
        const double t = TASAIMPU > 0 ? TASAIMPU / 100.0 : TASAIMPU;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM TACPRDE WHERE CODIUNIC = " + lote);
        const auto nueva = [&](const char* tipo) {
            rs.AddNew();
            Pon(rs, "CODIUNIC", I(CODIUNIC));
            Pon(rs, "CODIEMPR", I(empresa));
            Pon(rs, "TIPOREGI", S(tipo));
        };
        for (const Cargo_Cobrado& c : d.cargos) {
            nueva("CA");
            Pon(rs, "CODICARG", c.CODICARG);
            Pon(rs, "CACAPAGA", c.CACAPAGA);
            Pon(rs, "CAMOPAGA", c.CAMOPAGA);
            Pon(rs, "ESTACARG", S(c.saldo > c.CACAPAGA + c.CAMOPAGA ? "B" : "P"));
            rs.Update();
        }
        for (const Cuota_Cobrada& c : d.cuotas) {
            nueva("DC");
            Pon(rs, "CODICUOT", c.CODICUOT);
            Pon(rs, "PAGOCAPI", c.PAGOCAPI);
            Pon(rs, "PAGOCAPO", c.PAGOCAPO);
            Pon(rs, "PAGOINTE", c.PAGOINTE);
            Pon(rs, "PAGOCOMI", c.PAGOCOMI);
            Pon(rs, "PAGOSEGU", c.PAGOSEGU);
            Pon(rs, "PAGOMORA", c.PAGOMORA);
            Pon(rs, "DESCINTE", c.DESCINTE);
            Pon(rs, "DESCCOMI", c.DESCCOMI);
            Pon(rs, "DESCMORA", c.DESCMORA);
            Pon(rs, "DESCSEGU", c.DESCSEGU);
            Pon(rs, "PAGODECR", c.PAGODECR);
            Pon(rs, "PAGOOTRO", c.PAGOOTRO);
            Pon(rs, "PAGODEGE", c.PAGODEGE);
            Pon(rs, "DESCOTRO", c.DESCOTRO);
            // The tax included in the interest and commission actually charged.
            double impuesto = 0;
            if (t > 0) impuesto = t * (c.PAGOINTE + c.PAGOCOMI - c.DESCINTE - c.DESCCOMI) / (1 + t);
            Pon(rs, "PAGOIMPU", impuesto);
            rs.Update();
        }
        for (double cargo : d.cargos_pagados) {
            nueva("PA");
            Pon(rs, "CODICARG", cargo);
            rs.Update();
        }
        for (const Destino_Cobro& x : d.destinos) {
            nueva("CD");
            Pon(rs, "TIPODEST", S(x.TIPODEST));
            Pon(rs, "MONTDEST", x.MONTDEST);
            Pon(rs, "CODIDEST", x.CODIDEST);
            Pon(rs, "PAGOIMPU", x.PAGOIMPU);
            Pon(rs, "MONTLETR", S(Letras(x.MONTDEST)));
            const vb::Variant fecha = Fecha_O_Nulo(x.FECHDEPO);
            if (!fecha.IsNull()) Pon(rs, "FECHDEPO", fecha);
            if (x.TIPODEST == "PE" || x.TIPODEST == "PI") Pon(rs, "CODISUPL", x.CODISUPL);
            Pon(rs, "CODITIMO", x.CODITIMO);
            Pon(rs, "TIPOTRAN", x.TIPOTRAN);
            Pon(rs, "CODICONC", x.CODICONC);
            rs.Update();
        }
        if (depositos)
            for (size_t i = 0; i < depositos->size(); ++i) {
                const Deposito_Cobro& x = (*depositos)[i];
                if (x.CODIDEPO != 0) continue;  // a deposit that exists already
                nueva("CD");
                Pon(rs, "TIPODEST", S("TR"));
                Pon(rs, "MONTDEST", x.MONTDEPO);
                Pon(rs, "CODIDEST", x.CODIBANC);
                Pon(rs, "PAGOIMPU", x.PAGOIMPU);
                Pon(rs, "MONTLETR", S(Letras(x.MONTDEPO)));
                const vb::Variant fecha = Fecha_O_Nulo(x.FECHDEPO);
                if (!fecha.IsNull()) Pon(rs, "FECHDEPO", fecha);
                Pon(rs, "CODITIMO", x.CODITIMO);
                Pon(rs, "CODIDEPO", I(static_cast<int32_t>(i)));
                rs.Update();
            }
        tr.Commit();
        rs.Close();
    });
}

bool TConPre2::Actividad_SPRegistra(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                    const vb::Variant& CONTACTU, const Distribucion_Cobro& distribucion,
                                    double TASAIMPU, bool NO_ASIGNAR_COMPROBANTE, int16_t SOSPTRAN, int16_t GENECFCR,
                                    double& CAS_DIS_CAP, double& CAS_DIS_OTR, int16_t& DEPOADMI, double& TOTADEPO,
                                    int32_t& CUENDEPO, std::string& CODOTMO) {
    if (!Actividad_SPRegistraDetalle(empresa, CODIUNIC, distribucion, TASAIMPU, nullptr)) {
        Rutinas::Muestra_Mensaje("Error al registrar detalle de actividad");
        return false;
    }
    if (!Actividad_SPEjecutaRegistro(empresa, CODIUNIC, actividad, CONTACTU, NO_ASIGNAR_COMPROBANTE, SOSPTRAN,
                                     GENECFCR, CAS_DIS_CAP, CAS_DIS_OTR, DEPOADMI, TOTADEPO, CUENDEPO, CODOTMO, "")) {
        Rutinas::Muestra_Mensaje("Error al registrar la actividad de préstamo");
        return false;
    }
    return true;
}

bool TConPre2::Actividad_SPEjecutaRegistro(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                           const vb::Variant& CONTACTU, bool NO_ASIGNAR_COMPROBANTE,
                                           int16_t SOSPTRAN, int16_t GENECFCR, double& CAS_DIS_CAP,
                                           double& CAS_DIS_OTR, int16_t& DEPOADMI, double& TOTADEPO,
                                           int32_t& CUENDEPO, std::string& CODOTMO, std::string_view PROCDESC) {
    using namespace ado;
    Llamada sp;
    Parametros_Actividad(sp, *this, CODIUNIC, actividad, empresa, true);
    Parametros_Medio(sp, *this, CONTACTU, NO_ASIGNAR_COMPROBANTE, SOSPTRAN, GENECFCR, CAS_DIS_CAP, CAS_DIS_OTR,
                     DEPOADMI, TOTADEPO, CUENDEPO, CODOTMO);
    sp.Agrega("PROCDESC", adVarChar, adParamInput, S(PROCDESC), 40);
    sp.Agrega("ACT_ANRE", adDouble, adParamInput, D(ACT_ANRE));
    sp.Agrega("ACT_ANCO", adDouble, adParamInput, D(ACT_ANCO));
    // Three executions in all on the provider's generic failure.
    if (!Rutinas::Ejecuta_Registro("pa_prestamo_acti_registra", "Actividad_SPEjecutaRegistro", sp.p, 2)) return false;
    Lee_Salida(sp, "CODIACTI", actividad);
    Lee_Salida(sp, "CODIOTMO", CODOTMO);
    return true;
}

bool TConPre2::CajaMovi_ActiPrestamo_Registra(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                              const vb::Variant& CONTACTU, const Distribucion_Cobro& distribucion,
                                              const Desglose_Movimiento& desglose, double TASAIMPU,
                                              bool NO_ASIGNAR_COMPROBANTE, int16_t SOSPTRAN, int16_t GENECFCR,
                                              double& CAS_DIS_CAP, double& CAS_DIS_OTR, int16_t& DEPOADMI,
                                              double& TOTADEPO, int32_t& CUENDEPO, std::string& CODOTMO,
                                              Caja_Posteo& caja, Registro_Detalle_Caja& detalle_caja) {
    if (!detalle_caja.Registra_Detalle(empresa, CODIUNIC, desglose)) {
        Rutinas::Muestra_Mensaje("No se pudo registrar lso detalles de caja");
        return false;
    }
    if (!Actividad_SPRegistraDetalle(empresa, CODIUNIC, distribucion, TASAIMPU, &desglose.depositos)) {
        Rutinas::Muestra_Mensaje("Error al registrar detalle de actividad");
        return false;
    }
    if (!CajaMovi_ActiPrestamoEjecutaRegistro(empresa, CODIUNIC, actividad, CONTACTU, NO_ASIGNAR_COMPROBANTE,
                                              SOSPTRAN, GENECFCR, CAS_DIS_CAP, CAS_DIS_OTR, DEPOADMI, TOTADEPO,
                                              CUENDEPO, CODOTMO, caja)) {
        Rutinas::Muestra_Mensaje("Error al registrar la actividad de préstamo");
        return false;
    }
    return true;
}

bool TConPre2::CajaMovi_ActiPrestamoEjecutaRegistro(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                                    const vb::Variant& CONTACTU, bool NO_ASIGNAR_COMPROBANTE,
                                                    int16_t SOSPTRAN, int16_t GENECFCR, double& CAS_DIS_CAP,
                                                    double& CAS_DIS_OTR, int16_t& DEPOADMI, double& TOTADEPO,
                                                    int32_t& CUENDEPO, std::string& CODOTMO, Caja_Posteo& caja) {
    using namespace ado;
    Llamada sp;
    Parametros_Actividad(sp, *this, CODIUNIC, actividad, empresa, false);
    Parametros_Medio(sp, *this, CONTACTU, NO_ASIGNAR_COMPROBANTE, SOSPTRAN, GENECFCR, CAS_DIS_CAP, CAS_DIS_OTR,
                     DEPOADMI, TOTADEPO, CUENDEPO, CODOTMO);
    sp.Agrega("RealizaCobro", adTinyInt, adParamInput, T(caja.RealizaCobro));
    sp.Agrega("AbonoCapital", adDouble, adParamInput, D(caja.AbonoCapital));
    sp.Agrega("AsignaNota", adTinyInt, adParamInput, T(caja.AsignaNota));
    sp.Agrega("Montocargo", adDouble, adParamInput, D(caja.montoCargo));
    sp.Agrega("CAJACODI", adInteger, adParamInput, I(caja.CAJACODI));
    sp.Agrega("TransaccionSospechosa", adTinyInt, adParamInput, T(caja.TransaccionSospechosa));
    sp.Agrega("CODICAJE", adInteger, adParamInput, I(caja.CODICAJE));
    sp.Agrega("NUMECUAD", adInteger, adParamInput, I(caja.NUMECUAD));
    sp.Agrega("MONTEFEC", adDouble, adParamInput, D(caja.MONTOEFEC));
    sp.Agrega("Totalcheques", adDouble, adParamInput, D(caja.Totalcheques));
    sp.Agrega("TotalTarjetas", adDouble, adParamInput, D(caja.TotalTarjetas));
    sp.Agrega("CAJACUFO", adInteger, adParamInput, I(static_cast<int32_t>(LVelm::Valor_Numerico(caja.CAJACUFO))));
    sp.Agrega("CODILAVA", adInteger, adParamInput, I(caja.CODILAVA));
    sp.Agrega("TasaEquivalenteCaja", adDouble, adParamInput, D(LVelm::Valor_Numerico(caja.TasaEquivalenteCaja)));
    sp.Agrega("LASTCUOT", adInteger, adParamInputOutput, I(caja.LASTCUOT));
    sp.Agrega("CodigoAbono", adInteger, adParamInputOutput, I(caja.CodigoAbono));
    sp.Agrega("NUM_REC", adInteger, adParamInputOutput, I(caja.NUM_REC));
    sp.Agrega("CodigoMovCaja", adInteger, adParamInputOutput, I(caja.CodigoMovCaja));
    sp.Agrega("CODITRAN", adInteger, adParamInputOutput, I(caja.CODITRAN));
    sp.Agrega("PROCDESC", adVarChar, adParamInput, S(caja.OrigenTransaccion), 40);
    sp.Agrega("ACT_ANRE", adDouble, adParamInput, D(ACT_ANRE));
    sp.Agrega("ACT_ANCO", adDouble, adParamInput, D(ACT_ANCO));
    sp.Agrega("Totaldepositos", adDouble, adParamInput, D(caja.Totaldepositos));
    if (!Rutinas::Ejecuta_Registro("pa_Caja_ActiPrestamo_Registra", "CajaMovi_ActiPrestamoEjecutaRegistro", sp.p, 2))
        return false;
    Lee_Salida(sp, "CODIACTI", actividad);
    Lee_Salida(sp, "CODIOTMO", CODOTMO);
    Lee_Salida(sp, "LASTCUOT", caja.LASTCUOT);
    Lee_Salida(sp, "CodigoAbono", caja.CodigoAbono);
    Lee_Salida(sp, "NUM_REC", caja.NUM_REC);
    Lee_Salida(sp, "CodigoMovCaja", caja.CodigoMovCaja);
    Lee_Salida(sp, "CODITRAN", caja.CODITRAN);
    return true;
}
