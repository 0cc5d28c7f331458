// Fiscal receipt numbers: drawn and checked on the server, and the checks and
// warnings around a document's issue.
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_fiscal_int.h"
#include "config/tconcon_marco.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace config {
namespace {

bool Blanco(std::string_view s) { return vb::Trim(s).empty(); }

int32_t Restante(const TConCon& r, const Rango_Fiscal& k) { return r.*k.can + r.*k.num - r.*k.ult - 1; }
bool Agotado(const TConCon& r, const Rango_Fiscal& k) { return Restante(r, k) <= 0; }

std::string Mensaje_Agotado(const Rango_Fiscal& k) {
    return std::string("Se han agotado los comprobantes fiscales configurados") + k.etiqueta;
}

// The company keeps its sequences per branch only when its master says so;
// reloads the company master into the record it is given.
int32_t Sucursal_Secuencia(TConCon& con, int32_t empresa, int32_t sucursal) {
    con.Empresa_Busca(vb::Variant(empresa));
    return con.EMPR_SECS == 1 ? sucursal : 0;
}

// The registration date when it reads as one, else the company's business
// date (loaded when the record does not hold it yet). Empty when neither is a date.
std::string Fecha_Referencia(TConCon& r, int32_t empresa, const std::string& fecha_registro) {
    if (Es_Fecha(vb::Variant(fecha_registro))) return fecha_registro;
    if (!Es_Fecha(vb::Variant(r.CEMP_FECH))) {
        int32_t e = empresa;
        r.Config_Emp_Busca(e);
    }
    return r.CEMP_FECH;
}

// Days from the reference date to the kind's expiry date; a reference that
// is not a date is a type mismatch, so the check is refused rather than skipped.
int64_t Dias_Al_Vencimiento(const TConCon& r, const Rango_Fiscal& k, const std::string& referencia) {
    if (!Es_Fecha(vb::Variant(referencia)))
        vb::Raise(vb::err::TypeMismatch, "No se pudo determinar la fecha de referencia de los comprobantes fiscales");
    vb::Date desde = Fecha_O_Nulo(vb::Variant(referencia)).ToDate();
    vb::Date hasta = Fecha_O_Nulo(r.*k.fve).ToDate();
    return vb::DateDiff("d", vb::DateValue(desde), vb::DateValue(hasta));
}

// Expiry step of a check or warning: false when the range is expired. The
// reference date is taken only when the range has an expiry date.
bool Revisa_Vencimiento(TConCon& r, const Rango_Fiscal& k, int32_t empresa, const std::string& fecha_registro,
                        bool silencioso) {
    if (!Es_Fecha(r.*k.fve)) return true;
    int64_t dias = Dias_Al_Vencimiento(r, k, Fecha_Referencia(r, empresa, fecha_registro));
    if (dias > r.COMP_DIASAVIS) return true;
    std::string fecha = Texto_Fecha(r.*k.fve);
    if (dias < 0) {
        Rutinas::Muestra_Mensaje(std::string("Aviso: Comprobantes fiscales ") + k.etiqueta +
                                     " vencidos. Fecha de vencimiento: (" + fecha + ")",
                                 silencioso);
        return false;
    }
    Rutinas::Muestra_Mensaje(std::string("Aviso: Comprobantes fiscales ") + k.etiqueta +
                                 " llegando al límite de vencimiento (" + fecha + ")",
                             silencioso);
    return true;
}

// The customer's kind for a consumer request ("F"). `rnc` and the two
// switches are those of the customer record; an "RNC" identification without
// any receipt kind marks the record in memory as a tax-number holder.
template <class Gob>
const Rango_Fiscal& Tipo_Del_Cliente(const TConCon& r, std::string k, std::string_view tipo_identificacion,
                                     std::string& rnc, Gob& gob, Gob& imp) {
    if (Blanco(k)) k = r.COMP_CODE;
    if (tipo_identificacion == "RNC" && Blanco(k)) {
        k = "V";
        rnc = "X";
        gob = Gob(static_cast<int16_t>(0));
        imp = Gob(static_cast<int16_t>(0));
    }
    if (Blanco(k)) k = Blanco(rnc) ? "F" : "V";
    char letra = 'F';
    if (LVelm::Valor_Numerico(vb::Variant(gob)) == 1) letra = 'B';
    else if (LVelm::Valor_Numerico(vb::Variant(imp)) == 1) letra = 'E';
    else if (vb::Trim(k) == "V") letra = 'V';
    return *Rango_De(letra);
}

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Fiscal_Secuencia(int32_t empresa, int32_t sucursal, std::string_view tipo, int32_t cliente,
                                      std::string& prefijo, std::string& secuencia, int32_t actualiza,
                                      int16_t& aviso_tope, std::string& tipo_usado,
                                      std::string_view tipo_identificacion, int32_t cliente_cxc,
                                      int16_t& aviso_vencimiento, std::string& fecha_vencimiento) {
    using namespace ado;
    const ParametroSP ps[] = {
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"TIPOCOMP", adVarChar, adParamInput, 1, vb::Variant(tipo)},
        {"CODISUCU", adInteger, adParamInput, 0, vb::Variant(sucursal)},
        {"CODICLIE", adInteger, adParamInput, 0, vb::Variant(cliente)},
        {"COMPFISC", adVarChar, adParamInputOutput, 11, vb::Variant(prefijo)},
        {"COMPFSEC", adVarChar, adParamInputOutput, 10, vb::Variant(secuencia)},
        {"ACTUALIZA", adTinyInt, adParamInput, 0, vb::Variant(static_cast<int16_t>(actualiza))},
        {"AVISTOPE", adTinyInt, adParamInputOutput, 0, vb::Variant(aviso_tope)},
        {"TICOMFIS", adVarChar, adParamInputOutput, 1, vb::Variant(tipo_usado)},
        {"CUALTIPO", adVarChar, adParamInput, 3, vb::Variant(tipo_identificacion)},
        {"CLIECXCO", adInteger, adParamInput, 0, vb::Variant(cliente_cxc)},
        {"sinCommit", adTinyInt, adParamInput, 0, vb::Variant(static_cast<int16_t>(0))},
        {"CINTCOMP", adInteger, adParamInput, 0, vb::Variant(vb::Null)},
        {"AVISFVEN", adTinyInt, adParamInputOutput, 0, vb::Variant(vb::Null)},
        {"COMPFEVE", adDBTimeStamp, adParamInputOutput, 0, vb::Variant(vb::Null)},
    };
    Llamada_SP sp("pa_comprobante_fiscal", ps);
    bool sin_sentencia = false;
    bool ok = Rutinas::Protege(
        "Config_Fiscal_Secuencia",
        [&] {
            // A failure reported only in the connection's error list left no
            // statement to repeat: a retry ends the call as a leave would.
            if (sin_sentencia) return;
            sp.Ejecuta();
            vb::Variant v;
            if (!(v = sp.Salida("COMPFISC")).IsNull()) prefijo = LVelm::Valor_Texto(v);
            if (!(v = sp.Salida("COMPFSEC")).IsNull()) secuencia = LVelm::Valor_Texto(v);
            if (!(v = sp.Salida("AVISTOPE")).IsNull()) aviso_tope = static_cast<int16_t>(LVelm::Valor_Numerico(v));
            if (!(v = sp.Salida("TICOMFIS")).IsNull()) tipo_usado = LVelm::Valor_Texto(v);
            if (!(v = sp.Salida("AVISFVEN")).IsNull())
                aviso_vencimiento = static_cast<int16_t>(LVelm::Valor_Numerico(v));
            if (!(v = sp.Salida("COMPFEVE")).IsNull()) fecha_vencimiento = LVelm::Valor_Texto(v);
        },
        [&] {
            sin_sentencia = sp.Fallo_Por_Lista();
            TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
        });
    return ok && !sin_sentencia;
}

bool TConCon::Config_Fiscal_ExisteSecuencia(int32_t empresa, std::string_view tipo, std::string_view prefijo,
                                            std::string_view secuencia, std::string_view tabla, int16_t& existe,
                                            std::string& nueva_secuencia, std::string& filtro) {
    using namespace ado;
    const ParametroSP ps[] = {
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"TIPOCOMP", adVarChar, adParamInput, 1, vb::Variant(tipo)},
        {"COMPFISC", adVarChar, adParamInput, 11, vb::Variant(prefijo)},
        {"COMPFSEC", adVarChar, adParamInput, 10, vb::Variant(secuencia)},
        {"TABLREGI", adVarChar, adParamInput, 10, vb::Variant(tabla)},
        {"SECUEXIS", adTinyInt, adParamInputOutput, 0, vb::Variant(existe)},
        {"NUEVFSEC", adVarChar, adParamInputOutput, 10, vb::Variant(nueva_secuencia)},
        {"FILTADIC", adVarChar, adParamInput, 1024, vb::Variant(filtro)},
    };
    Llamada_SP sp("pa_CompFiscal_ExisteSecuencia", ps);
    bool sin_sentencia = false;
    bool ok = Rutinas::Protege(
        "Config_Fiscal_ExisteSecuencia",
        [&] {
            if (sin_sentencia) return;
            sp.Ejecuta();
            vb::Variant v;
            if (!(v = sp.Salida("SECUEXIS")).IsNull()) existe = static_cast<int16_t>(LVelm::Valor_Numerico(v));
            if (!(v = sp.Salida("NUEVFSEC")).IsNull()) nueva_secuencia = LVelm::Valor_Texto(v);
        },
        [&] { sin_sentencia = sp.Fallo_Por_Lista(); });
    return ok && !sin_sentencia;
}

bool TConCon::Config_Fiscal_Validar(int32_t& empresa, TConCon& con, int32_t sucursal, std::string& tipo,
                                    Datos_Fiscales_Cliente& cliente, std::string_view tipo_identificacion,
                                    std::string& mensaje, int32_t& restante, std::string& fecha_registro,
                                    bool& silencioso) {
    bool resultado = false;
    Rutinas::Protege("Config_Fiscal_Validar", [&] {
        resultado = false;
        if (con.EMPR_CFIS == 0) {
            resultado = true;
            return;
        }
        int32_t suc = Sucursal_Secuencia(con, empresa, sucursal);
        Config_Fiscal_Busca(empresa, suc);
        const Rango_Fiscal* k = nullptr;
        if (tipo == "D" || tipo == "C" || tipo == "P") {
            k = Rango_De(tipo[0]);
            if (Agotado(*this, *k)) {
                Rutinas::Muestra_Mensaje(Mensaje_Agotado(*k), silencioso);
                return;
            }
        } else if (tipo == "G") {
            k = Rango_De('G');
            if (Agotado(*this, *k)) {
                Rutinas::Muestra_Mensaje(Mensaje_Agotado(*k) + mensaje, silencioso);
                return;
            }
            // The quantity minus the last number, as the callers expect it.
            restante = COMP_GCAN - COMP_GULT;
        } else if (tipo == "F") {
            k = &Tipo_Del_Cliente(*this, cliente.CLI_COM, tipo_identificacion, cliente.CLI_RNC, cliente.CLI_GOB,
                                  cliente.CLI_IMP);
            if (Agotado(*this, *k)) {
                Rutinas::Muestra_Mensaje(Mensaje_Agotado(*k), silencioso);
                return;
            }
        } else {
            resultado = true;
            return;
        }
        resultado = Revisa_Vencimiento(*this, *k, empresa, fecha_registro, silencioso);
    });
    return resultado;
}

bool TConCon::Config_Fiscal_ValidarCxc(int32_t& empresa, TConCon& con, int32_t sucursal, std::string& tipo,
                                       Datos_Fiscales_Cxc& cxc, std::string_view tipo_identificacion) {
    bool resultado = false;
    Rutinas::Protege("Config_Fiscal_ValidarCxc", [&] {
        resultado = false;
        if (con.EMPR_CFIS == 0) {
            resultado = true;
            return;
        }
        int32_t suc = Sucursal_Secuencia(con, empresa, sucursal);
        Config_Fiscal_Busca(empresa, suc);
        const Rango_Fiscal* k = nullptr;
        if (tipo == "D" || tipo == "C" || tipo == "P" || tipo == "G") {
            k = Rango_De(tipo[0]);
        } else if (tipo == "F") {
            k = &Tipo_Del_Cliente(*this, std::string(), tipo_identificacion, cxc.CAT_RNC, cxc.CLI_GOB, cxc.CLI_IMP);
        } else {
            resultado = true;
            return;
        }
        if (Agotado(*this, *k)) {
            Rutinas::Muestra_Mensaje(Mensaje_Agotado(*k), false);
            return;
        }
        resultado = true;
    });
    return resultado;
}

void TConCon::Config_Fiscal_Aviso_Tope(int32_t empresa, TConCon& con, int32_t sucursal, std::string prefijo,
                                       int32_t solicitud, int32_t prestamo, int32_t actividad, int32_t transaccion,
                                       std::string& fecha_registro, bool& silencioso) {
    Rutinas::Protege("Config_Fiscal_Aviso_Tope", [&] {
        if (EMPR_CFIS == 0) return;
        if (prefijo.empty() && (prestamo > 0 || solicitud != 0 || actividad > 0 || transaccion > 0)) {
            auto busca = [&](const std::string& sql) {
                ado::Recordset rs = ado::Recordset::New();
                Rutinas::Acceso_Datos(rs, sql);
                if (rs.RecordCount() > 0) prefijo = LVelm::Valor_Texto(rs("COMPFISC").Value());
                rs.Close();
            };
            if (solicitud >= 1)
                busca("SELECT COMPFISC, COMPFSEC FROM PR_SOLI WHERE CODIEMPR = " + N(empresa) +
                      " AND CODISOLI = " + N(solicitud));
            if (prestamo > 0) busca("SELECT COMPFISC, COMPFSEC FROM PR_PRES WHERE CODIPRES = " + N(prestamo));
            if (actividad > 0) busca("SELECT COMPFISC, COMPFSEC FROM PR_ACTI WHERE CODIACTI = " + N(actividad));
            if (transaccion >= 1)
                busca("SELECT COMPFISC, COMPFSEC FROM CA_TRAN WHERE CODIEMPR = " + N(empresa) +
                      " AND CODITRAN = " + N(transaccion));
        }
        if (prefijo.empty()) return;
        int32_t suc = Sucursal_Secuencia(con, empresa, sucursal);
        Config_Fiscal_Busca(empresa, suc);
        const Rango_Fiscal* k = nullptr;
        for (char letra : {'B', 'E', 'F', 'V', 'D', 'C'}) {
            const Rango_Fiscal* c = Rango_De(letra);
            if (this->*c->ncf == prefijo) {
                k = c;
                break;
            }
        }
        if (k == nullptr) return;
        int32_t queda = Restante(*this, *k);
        if (this->*k->avi >= 1 && queda <= this->*k->avi)
            Rutinas::Muestra_Mensaje(std::string("Aviso: Comprobantes fiscales llegando al límite de cantidades") +
                                         k->etiqueta_aviso + " " + std::to_string(queda),
                                     silencioso);
        Revisa_Vencimiento(*this, *k, empresa, fecha_registro, silencioso);
    });
}
