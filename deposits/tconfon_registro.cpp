// Investment certificates: registration. The record travels as the
// parameters of pa_Inversion_Registra; its lists (co-holders, interest
// destinations, origins of funds, loans, withholdings, rate policy, and the
// pledges of the pledge registration) are staged as TFOINVE rows of one batch
// and kind, read from the list items by character position.
#include "deposits/tconfon.h"

#include <functional>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/conexiones.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

std::string Texto_En(const std::string& item, int32_t desde, int32_t hasta) {
    return LVelm::Subcadena(item, desde, hasta - desde + 1, true);
}
double Numero_En(const std::string& item, int32_t desde, int32_t hasta) {
    return LVelm::Valor_Subcadena(item, desde, hasta - desde + 1);
}
vb::Variant Entero_En(const std::string& item, int32_t desde, int32_t hasta) {
    return vb::Variant(static_cast<int32_t>(Numero_En(item, desde, hasta)));
}

void Borra_Lote(int32_t lote, const std::string& tipo = {}) {
    try {
        TDatCon::ConDat().Execute("DELETE FROM TFOINVE WHERE " +
                                  (tipo.empty() ? std::string() : "TIPOREGI = '" + tipo + "' AND ") +
                                  "CODIUNIC = " + N(lote));
    } catch (...) {
        // The connection is gone: its rows are not reachable either.
    }
}

// The rows of one kind: the batch's earlier rows of the kind go, then one row
// per item from `primero` (0-based), filled by `llena`. A failure removes
// the kind's rows of the batch before the handler sees it.
bool Escenifica(const char* rutina, int32_t empresa, int32_t lote, const std::string& tipo, forms::ListControl& lista,
                int32_t primero, const std::function<void(ado::Recordset&, const std::string&)>& llena) {
    return Rutinas::Protege(
        rutina,
        [&] {
            Borra_Lote(lote, tipo);
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM TFOINVE WHERE TIPOREGI = '" + tipo + "' AND CODIUNIC = " + N(lote));
            for (int32_t i = primero; i < lista.ListCount(); ++i) {
                rs.AddNew();
                rs("CODIUNIC").Value(vb::Variant(lote));
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("TIPOREGI").Value(vb::Variant(tipo));
                llena(rs, lista.List(i));
                rs.Update();
            }
            rs.Close();
        },
        [&] { Borra_Lote(lote, tipo); });
}

vb::Variant Fecha_O(const vb::Variant& v, bool nulo) {
    if (Columnas::Es_Fecha(v)) return Columnas::Fecha_O_Nulo(v);
    return nulo ? vb::Variant(vb::Null) : vb::Variant();
}

}  // namespace

bool TConFon::Inversion_SpRegistraAsoc(int32_t empresa, int32_t lote, forms::ListControl& lista) {
    // The first item is the holder's own.
    return Escenifica("Inversion_SpRegistraAsoc", empresa, lote, "AS", lista, 1,
                      [](ado::Recordset& rs, const std::string& item) { rs("CODICLIE").Value(Entero_En(item, 81, 90)); });
}

bool TConFon::Inversion_SpRegistraDest(int32_t empresa, int32_t lote, forms::ListControl& lista) {
    return Escenifica("Inversion_SpRegistraDest", empresa, lote, "DE", lista, 0,
                      [](ado::Recordset& rs, const std::string& item) {
                          const std::string tipo = Texto_En(item, 1, 2);
                          rs("TIPOASOC").Value(vb::Variant(tipo));
                          rs("MONTDEST").Value(vb::Variant(Numero_En(item, 34, 43)));
                          rs("MONTPIGN").Value(vb::Variant(Numero_En(item, 44, 52)));
                          if (vb::Trim(tipo) == "EX") {
                              rs("CODIPRES").Value(Entero_En(item, 61, 70));
                              rs("DESCPIGN").Value(vb::Variant(Texto_En(item, 17, 33)));
                          } else {
                              rs("CODIASOC").Value(Entero_En(item, 61, 70));
                          }
                      });
}

bool TConFon::Inversion_SpRegistraori(int32_t empresa, int32_t lote, forms::ListControl& lista) {
    TConCon cfg;
    int32_t e = Sesion::Codigo_Empresa;
    cfg.Config_Emp_Busca(e);
    return Escenifica("Inversion_SpRegistraori", empresa, lote, "OR", lista, 0,
                      [&](ado::Recordset& rs, const std::string& item) {
                          const std::string tipo = Texto_En(item, 1, 2);
                          rs("TIPOASOC").Value(vb::Variant(tipo));
                          rs("MONTDEST").Value(vb::Variant(Numero_En(item, 34, 45)));
                          rs("CODIASOC").Value(Entero_En(item, 61, 70));
                          rs("CODIACDE").Value(Entero_En(item, 81, 90));
                          rs("CODICLIE").Value(vb::Variant(Sesion::Codigo_Usuario));
                          // The concept of the debit on the origin account.
                          if (tipo == "AP") rs("CODIPRES").Value(cfg.CEMP_DPAP);
                          if (tipo == "AH") rs("CODIPRES").Value(cfg.CEMP_CNAH);
                          if (tipo == "DE") rs("CODIPRES").Value(cfg.CEMP_CNDE);
                      });
}

bool TConFon::Inversion_SpRegistraPres(int32_t empresa, int32_t lote, forms::ListControl& lista) {
    return Escenifica("Inversion_SpRegistraPres", empresa, lote, "PR", lista, 0,
                      [](ado::Recordset& rs, const std::string& item) { rs("CODIRETE").Value(Entero_En(item, 101, 110)); });
}

bool TConFon::Inversion_SpRegistraRete(int32_t empresa, int32_t lote, forms::ListControl& lista) {
    return Escenifica("Inversion_SpRegistraRete", empresa, lote, "RT", lista, 0,
                      [](ado::Recordset& rs, const std::string& item) { rs("CODIRETE").Value(Entero_En(item, 101, 110)); });
}

bool TConFon::Inversion_SpRegistraPota(int32_t empresa, int32_t lote, forms::ListControl& lista) {
    return Escenifica("Inversion_SpRegistraPota", empresa, lote, "PT", lista, 0,
                      [](ado::Recordset& rs, const std::string& item) {
                          rs("CANTMESE").Value(Entero_En(item, 1, 10));
                          rs("PORCTASA").Value(vb::Variant(Numero_En(item, 12, 21)));
                      });
}

bool TConFon::Inversion_SpRegistradeta(int32_t empresa, int32_t CODIINVE, int32_t lote, forms::ListControl& lista) {
    return Escenifica("Inversion_SpRegistradeta", empresa, lote, "PI", lista, 0,
                      [&](ado::Recordset& rs, const std::string& item) {
                          rs("CODICLIE").Value(vb::Variant(CODIINVE));
                          const std::string descripcion = Texto_En(item, 1, 50);
                          const double monto = Numero_En(item, 63, 77);
                          rs("DESCPIGN").Value(vb::Variant(descripcion));
                          rs("MONTPIGN").Value(vb::Variant(monto));
                          const std::string fecha = LVelm::Subcadena(item, 52, 10);
                          const bool es_fecha = vb::IsDate(vb::Variant(fecha));
                          if (es_fecha) rs("FECHPIGN").Value(vb::Variant(vb::CDate(vb::Variant(fecha))));
                          if (Numero_En(item, 101, 110) > 0) rs("CODIPRES").Value(Entero_En(item, 101, 110));
                          if (Texto_En(item, 81, 90) == "S") {
                              int32_t nota = 0;
                              InversionNota_Registra(nota, CODIINVE, es_fecha ? fecha : std::string(),
                                                     vb::Format(LVelm::Fecha_Servidor(), "HH:MM"),
                                                     Sesion::Codigo_Usuario,
                                                     descripcion + " Monto:" + vb::Format(monto, "#,###,##0.00"));
                          }
                      });
}

bool TConFon::Inversion_SpRegistra(int32_t lote, int32_t empresa, int32_t& CODIINVE, forms::ListControl& asociados,
                                   forms::ListControl& destinos, forms::ListControl& origenes,
                                   forms::ListControl& prestamos, std::string& marca_origen,
                                   forms::ListControl& retenciones, forms::ListControl& politica) {
    struct Paso {
        bool (TConFon::*escenifica)(int32_t, int32_t, forms::ListControl&);
        forms::ListControl& lista;
        const char* mensaje;
    };
    const Paso pasos[] = {
        {&TConFon::Inversion_SpRegistraAsoc, asociados,
         "No se pudo registrar la relación fondo de inversión - asociados "},
        {&TConFon::Inversion_SpRegistraDest, destinos,
         "No se pudo registrar la relación fondo de inversión - Destino de intereses"},
        {&TConFon::Inversion_SpRegistraori, origenes,
         "No se pudo registrar la relación fondo de inversión - origen de pago"},
        {&TConFon::Inversion_SpRegistraPres, prestamos,
         "No se pudo registrar la relación fondo de inversión - préstamos que la garantiza"},
        {&TConFon::Inversion_SpRegistraRete, retenciones,
         "No se pudo registrar la relación fondo de inversión - retención"},
        {&TConFon::Inversion_SpRegistraPota, politica,
         "No se pudo registrar la relación fondo de inversión - política de tasa"},
    };
    for (const Paso& p : pasos)
        if (!(this->*p.escenifica)(empresa, lote, p.lista)) {
            Rutinas::Muestra_Mensaje(p.mensaje);
            Borra_Lote(lote);
            return false;
        }
    if (!Inversion_SpEjecutaOperacion(lote, empresa, CODIINVE, {}, marca_origen)) {
        Rutinas::Muestra_Mensaje("Error al registrar el fondo de inversiones");
        Borra_Lote(lote);
        return false;
    }
    return true;
}

bool TConFon::Inversion_Registra(int32_t empresa, int32_t& CODIINVE, const std::string& tipo) {
    if (Inversion_SpEjecutaOperacion(0, empresa, CODIINVE, tipo, {})) return true;
    Rutinas::Muestra_Mensaje("Error al registrar el fondo de inversiones");
    return false;
}

bool TConFon::Inversion_SpEjecutaOperacion(int32_t lote, int32_t empresa, int32_t& CODIINVE, const std::string&,
                                           const std::string& marca_origen) {
    using namespace ado;
    FON_IDSU = Rutinas::Quita_Guion(FON_IDSU);
    const vb::Variant sin_valor;
    auto Entero_Positivo = [&](int32_t v) { return v > 0 ? vb::Variant(v) : sin_valor; };
    auto T = [](int16_t v) { return vb::Variant(v); };
    std::vector<Rutinas::ParametroSP> p{
        {"CODIUNIC", adInteger, adParamInput, 0, vb::Variant(lote)},
        {"CODIINVE", adInteger, adParamInputOutput, 0, vb::Variant(CODIINVE)},
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"FON_SUCU", adInteger, adParamInput, 0, FON_SUCU},
        {"FON_DIST", adInteger, adParamInput, 0, FON_DIST},
        {"FON_ESTA", adVarChar, adParamInput, 1, vb::Variant(FON_ESTA)},
        {"FON_IDEN", adVarChar, adParamInput, 14, vb::Variant(FON_IDEN)},
        {"FON_CLIE", adInteger, adParamInput, 0, FON_CLIE},
        {"FON_CONT", adVarChar, adParamInput, 10, vb::Variant(FON_CONT)},
        {"FON_PORC", adDouble, adParamInput, 0, vb::Variant(FON_PORC)},
        {"FON_TIPO", adInteger, adParamInput, 0, FON_TIPO},
        {"FON_FVEN", adDate, adParamInput, 0, Fecha_O(FON_FVEN, true)},
        {"FON_FINV", adDate, adParamInput, 0, Fecha_O(FON_FINV, true)},
        {"FON_BACT", adDouble, adParamInput, 0, vb::Variant(FON_BACT)},
        {"FON_CUOT", adInteger, adParamInput, 0, vb::Variant(FON_CUOT)},
        {"FON_NOTA", adInteger, adParamInput, 0, FON_NOTA},
        {"FON_FCAN", adDate, adParamInput, 0, Fecha_O(FON_FCAN, false)},
        {"FON_CARA", adInteger, adParamInput, 0, FON_CARA},
        {"FON_NEGO", adInteger, adParamInput, 0, FON_NEGO},
        {"FON_AGEN", adInteger, adParamInput, 0, FON_AGEN},
        {"FON_COBR", adInteger, adParamInput, 0, FON_COBR},
        {"FON_MONT", adDouble, adParamInput, 0, vb::Variant(FON_MONT)},
        {"FON_INBE", adInteger, adParamInput, 0, FON_INBE},
        {"FON_ULTC", adDate, adParamInput, 0, Fecha_O(vb::Variant(FON_ULTC), false)},
        {"FON_ACUM", adDouble, adParamInput, 0, vb::Variant(FON_ACUM)},
        {"FON_IPAG", adDouble, adParamInput, 0, vb::Variant(FON_IPAG)},
        {"FON_IREI", adDouble, adParamInput, 0, vb::Variant(FON_IREI)},
        {"FON_IACU", adDouble, adParamInput, 0, vb::Variant(FON_IACU)},
        {"FON_AURE", adTinyInt, adParamInput, 0, FON_AURE},
        {"FON_REOR", adVarChar, adParamInput, 1, vb::Variant(vb::Trim(marca_origen))},
        {"FON_CLAS", adInteger, adParamInput, 0, FON_CLAS},
        {"FON_IDSU", adVarChar, adParamInput, 18, vb::Variant(FON_IDSU)},
        {"FON_TICL", adInteger, adParamInput, 0, FON_TICL},
        {"FON_DICL", adInteger, adParamInput, 0, Entero_Positivo(FON_DICL)},
        {"FON_EMCL", adInteger, adParamInput, 0, Entero_Positivo(FON_EMCL)},
        {"FON_COVE", adVarChar, adParamInput, 40, vb::Variant(vb::Left(FON_COVE, 40))},
        {"MODEIDEN", adTinyInt, adParamInput, 0, T(0)},
        {"FON_CINI", adTinyInt, adParamInput, 0, T(FON_CINI)},
        {"FON_CAAN", adTinyInt, adParamInput, 0, T(FON_CAAN)},
        {"FON_TICH", adTinyInt, adParamInput, 0, T(FON_TICH)},
        {"FON_REFE", adVarChar, adParamInput, 30, vb::Variant(FON_REFE)},
        {"FON_SECT", adInteger, adParamInput, 0, FON_SECT},
        {"FON_PROM", adInteger, adParamInput, 0, FON_PROM},
        {"FON_OFNE", adInteger, adParamInput, 0, FON_OFNE},
        {"FON_FOCO", adVarChar, adParamInput, 1, vb::Variant(FON_FOCO)},
        {"FON_CODI", adInteger, adParamInput, 0, vb::Variant(FON_CODI)},
        {"FON_COFR", adInteger, adParamInput, 0, vb::Variant(FON_COFR)},
        {"FON_ULAP", adDate, adParamInput, 0, Fecha_O(vb::Variant(FON_ULAP), true)},
        {"FON_PRAP", adDate, adParamInput, 0, Fecha_O(vb::Variant(FON_PRAP), true)},
        {"FON_TIIN", adInteger, adParamInput, 0, FON_TIIN},
        {"FON_TIMO", adInteger, adParamInput, 0, FON_TIMO},
        {"FON_TASAPREF", adTinyInt, adParamInput, 0, T(FON_TASAPREF)},
        {"FON_VCHEQ", adTinyInt, adParamInput, 0, T(FON_VCHEQ)},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Inversion_Registra", "Inversion_SpEjecutaOperacion", p, 0)) return false;
    const vb::Variant& codigo = p[1].valor;
    if (!codigo.IsNull() && !codigo.IsEmpty()) CODIINVE = static_cast<int32_t>(LVelm::Valor_Numerico(codigo));
    return true;
}
