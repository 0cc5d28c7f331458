// Payment requests and purchase prepayment requests, registered by the
// database from the SOL_ members and the detail lines staged in TCPSODE, the
// registration of the cheque that pays a request, and the invoices recorded
// per cheque (CP_SOLI).
#include "payables/tconcxp.h"

#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/registro_sp.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "payables/tconcxp_int.h"
#include "vb/convert.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;
using Rutinas::ParametroSP;

namespace {

using T = TConCxp;
using Columnas::Limpia;

// The request members a clear resets; the total, the charge code, the
// single-cheque flag and the payee are kept.
const Columnas::Campo<T> kSolicitud[] = {
    {nullptr, &T::SOL_CODI}, {nullptr, &T::SOL_SUPL}, {nullptr, &T::SOL_NUME}, {nullptr, &T::SOL_FECH},
    {nullptr, &T::SOL_DESC}, {nullptr, &T::SOL_FORM}, {nullptr, &T::SOL_TRAI}, {nullptr, &T::SOL_ENTI},
    {nullptr, &T::SOL_BANC}, {nullptr, &T::SOL_ESTA}, {nullptr, &T::SOL_USUA}, {nullptr, &T::SOL_ENPR},
    {nullptr, &T::SOL_CUEN}, {nullptr, &T::SOL_REF1}, {nullptr, &T::SOL_REF2}, {nullptr, &T::SOL_ENIN},
    {nullptr, &T::SOL_CUIN}, {nullptr, &T::SOL_NOTA}, {nullptr, &T::SOL_TASA}, {nullptr, &T::SOL_FEAP},
    {nullptr, &T::SOL_TIMO}, {nullptr, &T::SOL_DESCU}, {nullptr, &T::SOL_INE1}, {nullptr, &T::SOL_INE2},
    {nullptr, &T::SOL_MOCO}, {nullptr, &T::SOL_SUCU}, {nullptr, &T::SOL_CAMO}, {nullptr, &T::SOL_CACO},
    {nullptr, &T::SOL_CLTR},
    {nullptr, &T::SOL_TOTA, Columnas::Lee::Ninguna, Columnas::Escribe::Ninguna, Limpia::Conserva},
    {nullptr, &T::SOL_CCRE, Columnas::Lee::Ninguna, Columnas::Escribe::Ninguna, Limpia::Conserva},
    {nullptr, &T::SOL_UNIF, Columnas::Lee::Ninguna, Columnas::Escribe::Ninguna, Limpia::Conserva},
    {nullptr, &T::SOL_ALAO, Columnas::Lee::Ninguna, Columnas::Escribe::Ninguna, Limpia::Conserva},
};

constexpr int kReintentosEFail = 3;

ParametroSP Entero(const char* n, const vb::Variant& v, int32_t direccion = ado::adParamInput) {
    return ParametroSP{n, ado::adInteger, direccion, 0, v};
}
// Null for 0 or less.
ParametroSP Codigo(const char* n, int32_t v) {
    return Entero(n, v > 0 ? vb::Variant(v) : vb::Variant(vb::Null));
}
ParametroSP Doble(const char* n, double v) { return ParametroSP{n, ado::adDouble, ado::adParamInput, 0, vb::Variant(v)}; }
ParametroSP Texto(const char* n, int32_t largo, const std::string& v) {
    return ParametroSP{n, ado::adVarChar, ado::adParamInput, largo, vb::Variant(vb::Left(v, largo))};
}
ParametroSP Fecha(const char* n, const std::string& v) {
    return ParametroSP{n, ado::adDBTimeStamp, ado::adParamInput, 0, Columnas::Fecha_O_Nulo(vb::Variant(v))};
}
ParametroSP Byte(const char* n, const vb::Variant& v) {
    return ParametroSP{n, ado::adTinyInt, ado::adParamInput, 0,
                       v.IsNull() || v.IsEmpty() ? vb::Variant(vb::Null)
                                                 : vb::Variant(static_cast<int16_t>(LVelm::Valor_Numerico(v)))};
}

// A DD/MM/YYYY date of a detail line; blank (or no date) gives Null.
vb::Variant Fecha_Linea(const std::string& linea, int32_t inicio) {
    return Columnas::Fecha_O_Nulo(vb::Variant(LVelm::Subcadena(linea, inicio, 15, true)));
}

}  // namespace

void TConCxp::Solic_Limpiar() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kSolicitud)); }

bool TConCxp::SPSolic_Registra(int32_t EMPRESA, int32_t NUMEMAQU, int32_t& CODISOPA, forms::ListBox& Lista,
                               bool Avance) {
    if (!SPSolic_RegistraDetalle(EMPRESA, NUMEMAQU, Lista)) {
        Rutinas::Muestra_Mensaje("No se pudo registrar el detalle de Solicitud de Pago");
        return false;
    }
    if (SPSolic_EjecutaOperacion(EMPRESA, NUMEMAQU, CODISOPA, Avance)) return true;
    Rutinas::Muestra_Mensaje("No se pudo registrar la Solicitud de Pago");
    return false;
}

bool TConCxp::SPSolic_RegistraDetalle(int32_t EMPRESA, int32_t NUMEMAQU, forms::ListBox& Lista) {
    return Rutinas::Protege("SPSolic_RegistraDetalle", [&] {
        TDatCon::ConDat().Execute("DELETE FROM TCPSODE WHERE NUMEMAQU = " + N(NUMEMAQU));
        ado::Recordset rs = Abre("SELECT * FROM TCPSODE WHERE NUMEMAQU = " + N(NUMEMAQU));
        for (int32_t i = 0; i < Lista.ListCount(); ++i) {
            if (!Lista.Selected(i)) continue;
            const std::string linea = Lista.List(i);
            rs.AddNew();
            rs("NUMEMAQU") = vb::Variant(NUMEMAQU);
            rs("CODIEMPR") = vb::Variant(EMPRESA);
            rs("CODITRAN") = vb::Variant(vb::Val(LVelm::Subcadena(linea, 121, 10)));
            rs("MONTRETE") = vb::Variant(Rutinas::Valor_Decimal(LVelm::Subcadena(linea, 60, 13)));
            rs("BALATRAN") = vb::Variant(Rutinas::Valor_Decimal(LVelm::Subcadena(linea, 73, 13)));
            rs("MONTSOLI") = vb::Variant(Rutinas::Valor_Decimal(LVelm::Subcadena(linea, 86, 13)));
            rs("CODISUPL") = vb::Variant(vb::Val(LVelm::Subcadena(linea, 131, 10)));
            rs("PROXACUE") = Fecha_Linea(linea, 301);
            rs("ANTACUE") = Fecha_Linea(linea, 316);
            rs("MONTDESC") =
                vb::Variant(SOL_DESCU == 1 ? Rutinas::Valor_Decimal(LVelm::Subcadena(linea, 50, 10)) : 0.0);
            rs.Update();
        }
        catalogs::Cierra(rs);
    });
}

bool TConCxp::SPSolic_EjecutaOperacion(int32_t EMPRESA, int32_t NUMEMAQU, int32_t& CODISOPA, bool Avance) {
    std::vector<ParametroSP> ps = {
        Entero("CODIUNIC", vb::Variant(NUMEMAQU)),
        Entero("CODISOPA", vb::Variant(CODISOPA), ado::adParamInputOutput),
        Entero("CODIEMPR", vb::Variant(EMPRESA)),
        Codigo("CODISUPL", SOL_SUPL),
        Texto("NUMESOPA", 10, SOL_NUME),
        Fecha("FECHSOPA", SOL_FECH),
        Texto("DESCSOPA", 1024, SOL_DESC),
        Texto("FORMPAGO", 2, SOL_FORM),
        Entero("TRANINTE", vb::Variant(SOL_TRAI)),
        Codigo("CODIENTI", SOL_ENTI),
        Codigo("CODIBANC", SOL_BANC),
        Texto("ESTASOPA", 1, SOL_ESTA),
        Entero("CODIUSUA", vb::Variant(SOL_USUA)),
        Codigo("ENTIPROV", SOL_ENPR),
        Texto("CUENPROV", 30, SOL_CUEN),
        Texto("REFETRAN", 50, SOL_REF1),
        Texto("REFETRAN2", 50, SOL_REF2),
        Codigo("ENTIINTE", SOL_ENIN),
        Texto("CUENINTE", 30, SOL_CUIN),
        Texto("NOTATRAN", 3000, SOL_NOTA),
        Doble("TASATRAN", SOL_TASA),
        Fecha("FECHAPLI", SOL_FEAP),
        Codigo("CODITIMO", SOL_TIMO),
        Byte("DESCUENT", vb::Variant(SOL_DESCU)),
        Doble("TOTASOLI", SOL_TOTA),
        Texto("INSTESP1", 50, SOL_INE1),
        Texto("INSTESP2", 50, SOL_INE2),
        Doble("MONTCOMP", SOL_MOCO),
        Entero("CODISUCU", SOL_SUCU),
        Doble("CARGMONT", SOL_CAMO),
        Entero("CARGCONC", SOL_CACO),
        Entero("CARGCONC", vb::Variant(SOL_CCRE)),
        Entero("CODICLTR", SOL_CLTR),
        Byte("UNIFCHEQ", SOL_UNIF),
        ParametroSP{"ALAORDEN", ado::adVarChar, ado::adParamInput, 60,
                    SOL_ALAO.IsNull() || SOL_ALAO.IsEmpty() ? vb::Variant(vb::Null)
                                                            : vb::Variant(vb::Left(SOL_ALAO.ToString(), 60))},
    };
    const char* procedimiento = Avance ? "pa_InveSoliAvanceCompra_Registra" : "pa_SolicPago_Registra";
    if (!Rutinas::Ejecuta_Registro(procedimiento, "SPSolic_EjecutaOperacion", ps, 0, true)) {
        payables::Deshace_Transacciones();
        return false;
    }
    if (!ps[1].valor.IsNull() && !ps[1].valor.IsEmpty())
        CODISOPA = static_cast<int32_t>(LVelm::Valor_Numerico(ps[1].valor));
    return true;
}

bool TConCxp::Solic_CambiaEstado(int32_t EMPRESA, int32_t CODISOPA, const std::string& ESTADO, bool Avance) {
    ado::Recordset rs = Abre(Avance ? "SELECT * FROM IN_SOAC WHERE CODIEMPR = " + N(EMPRESA) + " AND CODISOAC = " +
                                          N(CODISOPA)
                                    : "SELECT * FROM CP_SOPA WHERE CODIEMPR = " + N(EMPRESA) + " AND CODISOPA = " +
                                          N(CODISOPA));
    if (!Hay_Fila(rs)) {
        catalogs::Cierra(rs);
        return false;
    }
    rs(Avance ? "ESTASOAC" : "ESTASOPA") = vb::Variant(ESTADO);
    rs.Update();
    catalogs::Cierra(rs);
    return true;
}

bool TConCxp::SolicPago_ChequeAvanceReg(int32_t EMPRESA, int32_t NUMEMAQU, int32_t CODISOPA, int32_t USUARIO,
                                        bool Avance) {
    std::vector<ParametroSP> ps = {
        Entero("CODIUNIC", vb::Variant(NUMEMAQU)),
        Entero("CODIEMPR", vb::Variant(EMPRESA)),
        Entero("CODISOPA", vb::Variant(CODISOPA)),
        Entero("CODIUSUA", vb::Variant(USUARIO)),
        Byte("AVANCOMP", vb::Variant(static_cast<int16_t>(Avance ? 1 : 0))),
    };
    if (Rutinas::Ejecuta_Registro("pa_SolicPago_ChequeReg", "SolicPago_ChequeAvanceReg", ps, kReintentosEFail, true))
        return true;
    payables::Deshace_Transacciones();
    return false;
}

bool TConCxp::Solic_Registra(int32_t EMPRESA, int32_t SUPLIDOR, int32_t REFECODI, const std::string& NUMEFACT,
                             int32_t CODICHEQ, double MONTO, double DESCUENTO, double RETENCION, int32_t MONEDA,
                             int32_t CLASE) {
    return catalogs::Guarda("Solic_Registra", "SELECT * FROM CP_SOLI WHERE CODISOLI = 0",
                            [&](ado::Recordset& rs, bool) {
                                rs("CODIEMPR") = vb::Variant(EMPRESA);
                                rs("CODISUPL") = vb::Variant(SUPLIDOR);
                                rs("REFECODI") = vb::Variant(REFECODI);
                                rs("NUMEFACT") = vb::Variant(NUMEFACT);
                                rs("MONTSOLI") = vb::Variant(MONTO);
                                rs("CODICHEQ") = vb::Variant(CODICHEQ);
                                rs("MONTDESC") = vb::Variant(DESCUENTO);
                                rs("MONTRETE") = vb::Variant(RETENCION);
                                rs("CODICLTR") = CLASE > 0 ? vb::Variant(CLASE) : vb::Variant(vb::Null);
                                if (MONEDA > 0) rs("CODITIMO") = vb::Variant(MONEDA);
                            });
}

bool TConCxp::Solic_Borrar(int32_t EMPRESA, int32_t CODICHEQ) {
    return Rutinas::Protege("Solic_Borrar", [&] {
        TDatCon::ConDat().Execute("DELETE FROM CP_SOLI WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICHEQ = " +
                                  N(CODICHEQ));
    });
}

bool TConCxp::Solic_ActuaPorc(int32_t EMPRESA, int32_t CODICHEQ, double PORCENTAJE, int32_t NUEVO) {
    return Rutinas::Protege("Solic_ActuaPorc", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CP_SOLI WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICHEQ = " +
                                 N(CODICHEQ));
        while (Hay_Fila(rs)) {
            rs("PORCMONT") = vb::Variant(PORCENTAJE);
            rs("CODICHEQ") = vb::Variant(NUEVO);
            rs.Update();
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

bool TConCxp::Solic_Existe(int32_t EMPRESA, int32_t CODICHEQ) {
    return catalogs::Existe("Solic_Existe",
                            "SELECT * FROM CP_SOLI WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICHEQ = " + N(CODICHEQ));
}
