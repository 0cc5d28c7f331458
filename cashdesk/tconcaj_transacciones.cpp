// Accounting cash transactions: the CA_TRAN header a module prepares for the
// cash desk (a miscellaneous receipt, a savings movement, a loan receipt),
// registered through the database's procedure, loaded, updated, and the check
// that an open box of the branch can take a kind of operation.
#include "cashdesk/tconcaj.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/sincronizacion.h"
#include "core/data/columnas.h"
#include "core/data/conexiones.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "payables/tconcxp.h"
#include "vb/error.h"
#include "vb/strings.h"

#include <cctype>

namespace {

using catalogs::N;
using Columnas::Lee;
using Columnas::Limpia;
using T = TConCaj;

// CA_TRAN to the record. Codes and dates keep a Null; amounts and the other
// numbers read Null as 0; the four texts every transaction has are read as
// they stand (a Null there is an error for the handler).
const Columnas::Campo<TConCaj> kTransaccion[] = {
    {"CODISUCU", &T::TRA_SUCU, Lee::Crudo},
    {"SUCUCONT", &T::TRA_SCON, Lee::Crudo},
    {"NUMEDOCU", &T::TRA_DOCU, Lee::Estricto},
    {"FECHTRAN", &T::TRA_FECH, Lee::Crudo},
    {"DESCTRAN", &T::TRA_DESC, Lee::Estricto},
    {"ORIGTRAN", &T::TRA_TORI, Lee::Estricto},
    {"CODICLIE", &T::TRA_CLIE, Lee::Crudo},
    {"ALAORDEN", &T::TRA_ORDE, Lee::Estricto},
    {"CODICONC", &T::TRA_CONC, Lee::Crudo},
    {"MONTTRAN", &T::TRA_MONT, Lee::Numero},
    {"CODIORIG", &T::TRA_CORI, Lee::Crudo},
    {"CODIPRES", &T::TRA_PRES, Lee::Crudo},
    {"CODIINVE", &T::TRA_INVE, Lee::Crudo},
    {"CODICONT", &T::TRA_CONT, Lee::Crudo},
    {"ESTATRAN", &T::TRA_ESTA, Lee::Crudo, Columnas::Escribe::Valor, Limpia::TextoVacio},
    {"CODIAHOR", &T::TRA_AHOR, Lee::Crudo},
    {"CODICERT", &T::TRA_CERT, Lee::Crudo},
    {"ENCONTA", &T::TRA_ENCO, Lee::Crudo, Columnas::Escribe::Valor, Limpia::TextoVacio},
    {"TRANCONT", &T::TRA_TRCO, Lee::Crudo},
    {"TIPORECI", &T::TRA_TIRE, Lee::Texto},
    {"CODICAJA", &T::TRA_CAJA, Lee::Crudo},
    {"DESCOTRA", &T::TRA_DEOT, Lee::Texto},
    {"CODIDEST", &T::TRA_CDES, Lee::Crudo},
    {"TASATRAN", &T::TRA_TASA, Lee::Crudo},
    {"COMPFISC", &T::TRA_CFIS, Lee::Texto},
    {"COMPFSEC", &T::TRA_CFSE, Lee::Texto},
    {"TIPOCOMP", &T::TRA_CFTI, Lee::Texto},
    {"RNCCLIE", &T::TRA_RNC, Lee::Texto},
    {"SOSPTRAN", &T::TRA_SOSP, Lee::Numero},
    {"CODITIMO", &T::TRA_TIMO, Lee::Numero},
    {"CODICXPA", &T::TRA_CXPA, Lee::Numero},
    {"CODICXCO", &T::TRA_CXCO, Lee::Numero},
    {"PASACLIE", &T::TRA_PASA, Lee::Texto},
    {"CEDUCLIE", &T::TRA_CEDU, Lee::Texto},
    {nullptr, &T::TRA_CLAV},
    {"NUMETARJ", &T::TRA_NUMETARJ, Lee::Texto},
};

constexpr int kReintentosEFail = 3;

void Sincroniza(int32_t empresa, const char* tipo, const vb::Variant& clave) {
    if (Sesion::Usa_Sincronizacion) catalogs::Sincroniza(empresa, tipo, "CA_TRAN", clave);
}

}  // namespace

void TConCaj::TransConta_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kTransaccion)); }

bool TConCaj::TransConta_Registra(int32_t empresa, int32_t& CODITRAN, bool en_transaccion, bool genera_debito_cxc,
                                  bool genera_debito_cxp, bool genera_deposito, int32_t CODIBANC) {
    using Rutinas::ParametroSP;
    auto ent = [](const char* n, vb::Variant v, int32_t dir = ado::adParamInput) {
        return ParametroSP{n, ado::adInteger, dir, 0, std::move(v)};
    };
    auto dbl = [](const char* n, vb::Variant v) { return ParametroSP{n, ado::adDouble, ado::adParamInput, 0, std::move(v)}; };
    auto txt = [](const char* n, int32_t largo, const std::string& v) {
        return ParametroSP{n, ado::adVarChar, ado::adParamInput, largo, vb::Variant(vb::Left(v, largo))};
    };
    auto byte = [](const char* n, int32_t v) {
        return ParametroSP{n, ado::adTinyInt, ado::adParamInput, 0, vb::Variant(static_cast<int16_t>(v))};
    };
    ParametroSP tire{"TRA_TIRE", ado::adVarChar, ado::adParamInput, 2, vb::Variant()};
    if (!vb::Trim(TRA_TIRE).empty()) tire.valor = vb::Variant(TRA_TIRE);
    std::vector<ParametroSP> ps = {
        ent("CODIEMPR", vb::Variant(empresa)),
        ent("CODITRAN", vb::Variant(CODITRAN), ado::adParamInputOutput),
        ent("TRA_SUCU", TRA_SUCU),
        txt("TRA_DOCU", 10, TRA_DOCU),
        ParametroSP{"TRA_FECH", ado::adDate, ado::adParamInput, 0, TRA_FECH},
        txt("TRA_DESC", 200, TRA_DESC),
        dbl("TRA_MONT", vb::Variant(TRA_MONT)),
        txt("TRA_TORI", 2, TRA_TORI),
        ent("TRA_CORI", TRA_CORI),
        ent("TRA_PRES", TRA_PRES),
        ent("TRA_INVE", TRA_INVE),
        ent("TRA_CERT", TRA_CERT),
        ent("TRA_AHOR", TRA_AHOR),
        ent("TRA_CONT", TRA_CONT),
        ent("TRA_CLIE", TRA_CLIE),
        ParametroSP{"TRA_ESTA", ado::adVarChar, ado::adParamInput, 1, TRA_ESTA},
        txt("TRA_ORDE", 70, TRA_ORDE),
        ent("TRA_CONC", TRA_CONC),
        tire,
        ent("TRA_CAJA", TRA_CAJA),
        txt("TRA_DEOT", 200, vb::Trim(vb::Left(TRA_DEOT, 200))),
        ent("TRA_SCON", TRA_SCON),
        dbl("TRA_TASA", TRA_TASA),
        txt("TRA_CFIS", 11, TRA_CFIS),
        txt("TRA_CFSE", 8, TRA_CFSE),
        txt("TRA_CFTI", 1, TRA_CFTI),
        txt("TRA_RNC", 15, TRA_RNC),
        byte("TRA_SOSP", TRA_SOSP),
        ent("CODIUSUA", vb::Variant(Sesion::Codigo_Usuario)),
        ent("CODITIMO", TRA_TIMO),
        byte("sinCommit", 0),
        byte("generaDebitoCxc", genera_debito_cxc ? 1 : 0),
        byte("generaDebitoCxp", genera_debito_cxp ? 1 : 0),
        txt("TRA_NUMETARG", 50, TRA_NUMETARJ),
        byte("generaDeposito", genera_deposito ? 1 : 0),
        ent("CODIBANC", vb::Variant(CODIBANC)),
        txt("TRA_CEDU", 13, TRA_CEDU),
        txt("TRA_PASA", 30, TRA_PASA),
        ent("TRA_CLAV", vb::Variant(TRA_CLAV)),
    };
    if (!Rutinas::Ejecuta_Registro("pa_Caja_TransContaRegistra", "TransConta_Registra", ps, kReintentosEFail,
                                   en_transaccion))
        return false;
    if (!ps[1].valor.IsNull() && !ps[1].valor.IsEmpty())
        CODITRAN = static_cast<int32_t>(LVelm::Valor_Numerico(ps[1].valor));
    return true;
}

bool TConCaj::TransConta_ActualizaCaja(int32_t CODITRAN, const vb::Variant& caja) {
    return Rutinas::Protege("TransConta_ActualizaCaja", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1 * FROM CA_TRAN WHERE CODITRAN = " + N(CODITRAN));
        if (rs.Eof()) return;
        rs("CODICAJA").Value(caja);
        rs.Update();
    });
}

bool TConCaj::TransConta_Actualiza(int32_t empresa, const std::string& condicion, const std::string& columna,
                                   const vb::Variant& valor) {
    bool hay = false;
    const bool ok = Rutinas::Protege("TranConta_Actualiza", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_TRAN WHERE CODIEMPR=" + N(empresa) + " AND " + condicion);
        if (rs.Eof()) return;
        rs(columna).Value(valor);
        rs.Update();
        Sincroniza(empresa, "MOD", rs("CODITRAN").Value());
        hay = true;
    });
    return ok && hay;
}

void TConCaj::TransConta_ActuCuenCaja(int32_t empresa, const std::string& tipo, int32_t codigo, int32_t origen,
                                      const vb::Variant& cuenta) {
    Rutinas::Protege("TranConta_ActuCuenCaja", [&] {
        std::string cond = "WHERE CODIEMPR=" + N(empresa) + " AND CODIORIG=" + N(origen) + " AND ESTATRAN='A' ";
        cond += (tipo == "FO" ? " AND CODIINVE=" : " AND CODIPRES=") + N(codigo);
        if (tipo == "RE" || tipo == "CO") cond += " AND ORIGTRAN='R' ";
        else if (tipo == "PR") cond += " AND ORIGTRAN='P' ";
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_TRAN " + cond);
        if (rs.Eof() || cuenta.IsNull() || cuenta.IsEmpty()) return;
        const vb::Variant tran = rs("CODITRAN").Value();
        TDatCon::ConDat().Execute("UPDATE CA_ASIE SET CODICUEN=" + N(static_cast<int64_t>(LVelm::Valor_Numerico(cuenta))) +
                                  " WHERE CODITRAN=" + N(tran.ToLong()) + " AND CODICUEN IS NULL");
        Sincroniza(empresa, "MOD", tran);
    });
}

bool TConCaj::TransConta_Busca(int32_t empresa, int32_t CODITRAN, ado::Connection* con) {
    TransConta_Limpia();
    if (CODITRAN < 1) return false;
    bool hay = false;
    const bool ok = Rutinas::Protege("TranConta_Busca", [&] {
        hay = Columnas::Carga_Fila(Columnas::Enlaza(*this, kTransaccion),
                                   "SELECT * FROM [CA_TRAN] WHERE CODIEMPR=" + N(empresa) + " AND CODITRAN=" +
                                       N(CODITRAN),
                                   con ? con : &TDatCon::ConDat());
    });
    return ok && hay;
}

bool TConCaj::TransConta_Existe(int32_t empresa, int32_t codigo, int32_t origen, const std::string& tipo,
                                int32_t& posterior) {
    posterior = 0;
    if (origen == 0) return false;
    std::string cuenta;
    if (tipo == "AP") cuenta = " AND CODICERT = ";
    else if (tipo == "AH") cuenta = " AND CODIAHOR = ";
    else if (tipo == "FO") cuenta = " AND CODIINVE = ";
    else if (tipo == "PR" || tipo == "CO") cuenta = " AND CODIPRES = ";
    else return false;
    bool hay = false;
    const bool ok = Rutinas::Protege("TranConta_Existe", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1 CODIORIG FROM CA_TRAN WHERE CODIEMPR = " + N(empresa) +
                                           cuenta + N(codigo) + " AND CODIORIG > " + N(origen) +
                                           " AND ESTATRAN = 'A' ORDER BY CODIORIG");
        if (rs.Eof()) return;
        posterior = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIORIG").Value()));
        hay = true;
        // A contribution movement this origin generated is the same operation.
        if (tipo == "AP" && Rutinas::Select_Existe("SELECT TOP 1 1 FROM CE_MOVI WHERE CODICERT = " + N(codigo) +
                                                   " AND CODIORIG = " + N(origen))) {
            posterior = 0;
            hay = false;
        }
    });
    return ok && hay;
}

bool TConCaj::ValidaCajasAbierta(int32_t moneda, const std::string& tipo, const std::string& modulo, int32_t grupo) {
    bool r = false;
    const bool ok = Rutinas::Protege("ValidaCajasAbierta", [&] {
        const std::string empresa = N(Sesion::Codigo_Empresa);
        const std::string sucursal = N(Sesion::Codigo_Sucursal);
        std::string columna;
        if (!vb::Trim(modulo).empty()) columna = "CAJA" + tipo + modulo;
        else if (tipo == "RE") columna = "CAJACORR";
        else if (tipo == "RI") columna = "CAJACORV";
        else if (tipo == "TR") columna = "CAJACOTR";
        else if (tipo == "FO") columna = "CAJAAPFO";
        // The column name comes from the callers' two-letter codes only.
        for (char c : columna)
            if (!std::isalnum(static_cast<unsigned char>(c))) vb::Raise(5, "Tipo de operación no válido: " + columna);
        const std::string condicion =
            columna.empty() ? std::string() : " AND (CONTOPER=0 OR ISNULL(" + columna + ",0)=0)";
        int32_t requerida = 0;
        bool hay_requerida = false;
        if (grupo > 0) {
            ado::Recordset g = catalogs::Abre("SELECT * FROM PR_GRUP WHERE CODIGRUP =" + N(grupo));
            if (!g.Eof()) {
                hay_requerida = true;
                requerida = static_cast<int32_t>(LVelm::Valor_Numerico(g("CODICAJA").Value()));
            }
        }
        const std::string fin = "La transacción no pudo ser registrada.";
        if (!Rutinas::Select_Existe("SELECT TOP 1 * FROM CA_CAJA WHERE CODIEMPR = " + empresa + " AND " +
                                    (hay_requerida ? "CODICAJA =" + N(requerida) : "CODISUCU = " + sucursal) +
                                    " AND ESTACAJA = 'A' " + condicion)) {
            if (!hay_requerida) {
                Rutinas::Muestra_Mensaje(
                    "No hay caja abierta en esta sucursal, que permita hacer este tipo de transaccion.\n" + fin);
            } else {
                ado::Recordset c =
                    catalogs::Abre("SELECT IDENCAJA, DESCCAJA FROM CA_CAJA WHERE CODICAJA =" + N(requerida));
                if (!c.Eof())
                    Rutinas::Muestra_Mensaje("La caja " + c("IDENCAJA").Value().ToString() + " " +
                                             c("DESCCAJA").Value().ToString() +
                                             " está cerrada y el grupo de préstamo la requiere.\n" + fin);
                else
                    Rutinas::Muestra_Mensaje(
                        "La caja especificada en el grupo está cerrada y se requiere para esta operación.\n" + fin);
            }
            return;
        }
        if (moneda > 0 &&
            !Rutinas::Select_Existe("SELECT TOP 1 CA_CAJA.CODICAJA FROM CA_CAJA INNER JOIN CA_CAMO ON "
                                    "CA_CAJA.CODICAJA = CA_CAMO.CODICAJA WHERE CA_CAJA.CODIEMPR = " + empresa +
                                    " AND CA_CAJA.CODISUCU = " + sucursal +
                                    " AND CA_CAJA.ESTACAJA = 'A' AND CA_CAMO.CODITIMO=" + N(moneda) + condicion)) {
            Rutinas::Muestra_Mensaje("No hay caja abierta en esta sucursal que soporte esta tipo moneda.\n" + fin);
            return;
        }
        r = true;
    });
    return ok && r;
}

vb::Variant TConCaj::Recibo_ContadorActu(int32_t CODITRAN) {
    vb::Variant contador(0);
    Rutinas::Protege("Recibo_ContadorActu", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1 CONTACTU FROM CA_RELA WHERE CODITRAN = " + N(CODITRAN) +
                                           " ORDER BY CODIRELA");
        if (!rs.Eof()) contador = rs("CONTACTU").Value();
    });
    return contador;
}

bool TConCaj::TransConta_AnularCod(int32_t empresa, int32_t CODITRAN, int32_t usuario) {
    if (CODITRAN <= 0) return false;
    bool anulada = false;
    const bool ok = Rutinas::Protege("TransConta_AnularCod", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_TRAN  WHERE CODIEMPR = " + N(empresa) +
                                           " AND CODITRAN = " + N(CODITRAN) + " AND ESTATRAN = 'A' ");
        if (rs.Eof()) return;
        // A payable the receipt generated goes with it only while nothing was paid on it.
        const auto cxp = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICXPA").Value()));
        int32_t suplidor = 0;
        bool hay_cxp = false;
        if (cxp > 0) {
            ado::Recordset p = catalogs::Abre("SELECT * FROM CP_TRAN WHERE CODITRAN = " + N(cxp) +
                                              " AND ESTATRAN = 'A' ");
            if (!p.Eof()) {
                const double pagado = Rutinas::Redondea(LVelm::Valor_Numerico(p("MONTTRAN").Value()) -
                                                        LVelm::Valor_Numerico(p("BALAPEND").Value()));
                if (pagado != 0) {
                    Rutinas::Muestra_Mensaje("El recibo tiene cuenta x pagar [Documento: " +
                                             LVelm::Valor_Texto(p("DOCUTRAN").Value(), true) +
                                             "] relacionada con pagos aplicados");
                    return;
                }
                hay_cxp = true;
                suplidor = static_cast<int32_t>(LVelm::Valor_Numerico(p("CODISUPL").Value()));
            }
        }
        // Receivables are kept by a module this program does not carry: a
        // receipt that generated one is not annulled half-way here.
        if (LVelm::Valor_Numerico(rs("CODICXCO").Value()) > 0) {
            Rutinas::Muestra_Mensaje("El recibo tiene cuenta x cobrar relacionada; su anulación no está disponible en "
                                     "este programa");
            return;
        }
        rs("ESTATRAN").Value(vb::Variant(std::string("N")));
        rs("USUAANUL").Value(vb::Variant(usuario));
        rs("FECHANUL").Value(vb::Variant(LVelm::Fecha_Servidor()));
        rs.Update();
        TConCxp cxp_clase;
        // An expense receipt undoes the payables it paid.
        if (LVelm::Valor_Texto(rs("TIPORECI").Value(), true) == "RR") cxp_clase.Transa_Elimina_TRANREEG(empresa, CODITRAN);
        if (hay_cxp && cxp_clase.Transa_Deshacer(empresa, cxp, suplidor)) cxp_clase.Transa_Anula(empresa, cxp);
        Sincroniza(empresa, "MOD", vb::Variant(CODITRAN));
        anulada = true;
    });
    return ok && anulada;
}
