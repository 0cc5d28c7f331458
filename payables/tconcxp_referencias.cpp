// References: payments and credit notes applied to invoices and debit notes,
// and the undo and re-apply of a paying transaction's references with the
// effect of its journal entry on the account balances.
#include "payables/tconcxp.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "ledger/tcontra.h"
#include "payables/tconcxp_int.h"
#include "vb/format.h"

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;

namespace {

vb::Variant Fecha(const std::string& texto) { return Columnas::Fecha_O_Nulo(vb::Variant(texto)); }

bool Tiene_Asiento(const ado::Recordset& rs) {
    return LVelm::Valor_Texto(rs("ENCONTA").Value()) == payables::kMarcaContable;
}

const char* const kSinDocumento = Aplicacion_Pagos::kSinDocumento;

}  // namespace

bool TConCxp::Transa_RefeRegis(int32_t EMPRESA, int32_t CODITRAN, int32_t SUPLIDOR, const std::string& FECHA,
                               const std::string& DOCUMENTO, double MONTO, int32_t REFECODI) {
    return catalogs::Guarda("Transa_RefeRegis", "SELECT * FROM CP_REFE WHERE CODIREFE = 0",
                            [&](ado::Recordset& rs, bool) {
                                rs("CODIEMPR") = vb::Variant(EMPRESA);
                                rs("CODISUPL") = vb::Variant(SUPLIDOR);
                                rs("DOCUREFE") = vb::Variant(DOCUMENTO);
                                rs("FECHREFE") = Fecha(FECHA);
                                rs("CODITRAN") = vb::Variant(CODITRAN);
                                rs("MONTREFE") = vb::Variant(Rutinas::Redondea(MONTO));
                                rs("REFECODI") = vb::Variant(REFECODI);
                            });
}

bool TConCxp::Transa_ActualiPend(ado::Recordset& rs, double& RESTANTE, double& MONTO, const std::string& FECHA) {
    bool rechazado = false;
    const bool hecho = Rutinas::Protege("Transa_ActualiPend", [&] {
        const double balance = LVelm::Valor_Numerico(rs("BALAPEND").Value());
        if (balance <= 0 && MONTO == 0) return;
        double restante = RESTANTE, monto = MONTO;
        const double nuevo = Aplicacion_Pagos::Aplica(balance, restante, monto);
        // A payable balance below zero would be owed back by the supplier:
        // such an amount belongs to a credit, not to this invoice.
        if (nuevo < 0) {
            rechazado = true;
            Rutinas::Muestra_Mensaje("El monto a aplicar (" + vb::Format(monto, "#,##0.00") +
                                     ") excede el balance pendiente de la transacción " +
                                     LVelm::Valor_Texto(rs("DOCUTRAN").Value(), true) + " (" +
                                     vb::Format(balance, "#,##0.00") + ").");
            return;
        }
        rs("BALAPEND") = vb::Variant(nuevo);
        rs("FCANTRAN") = Fecha(nuevo != 0 ? std::string(Aplicacion_Pagos::kFechaAbierta)
                                          : Ultima_Fecha_Docu(catalogs::Entero(rs, "CODISUPL"),
                                                              catalogs::Entero(rs, "CODITRAN"), FECHA));
        rs.Update();
        RESTANTE = restante;
        MONTO = monto;
    });
    return hecho && !rechazado;
}

std::string TConCxp::Ultima_Fecha_Docu(int32_t SUPLIDOR, int32_t REFECODI, const std::string& FECHA) {
    std::string r = FECHA;
    Rutinas::Protege("Ultima_Fecha_Docu",
                     [&] { r = Aplicacion_Pagos::Ultima_Fecha(payables::kLibro, SUPLIDOR, REFECODI, FECHA); });
    return r;
}

bool TConCxp::Transa_FactBalance(int32_t EMPRESA, int32_t CODIREFE, const std::string& FECHA, int32_t REFECODI,
                                 double& MONTO, std::string& COMPFISC, std::string& COMPFSEC, std::string& TICOMFIS) {
    bool r = false;
    MONTO = 0;
    Rutinas::Protege("Transa_FactBalance", [&] {
        r = Aplicacion_Pagos::Balance_Antes(payables::kLibro, EMPRESA, CODIREFE, FECHA, REFECODI, MONTO, COMPFISC,
                                            COMPFSEC, TICOMFIS);
    });
    return r;
}

bool TConCxp::Transa_Deshacer(int32_t EMPRESA, int32_t CODITRAN, int32_t /*SUPLIDOR*/) {
    bool r = false;
    Rutinas::Protege("Transa_Deshacer", [&] {
        Rutinas::Transaccion tr(TDatCon::ConDat());
        ado::Recordset pago = Abre("SELECT * FROM CP_TRAN" + payables::Clave_Transaccion(EMPRESA, CODITRAN));
        if (!Hay_Fila(pago)) return;
        const double asiento = LVelm::Valor_Numerico(pago("TRANCONT").Value());
        if (Tiene_Asiento(pago) && asiento > 0) {
            TConTra tra;
            if (!tra.Transa_DetaDeshacer(EMPRESA, static_cast<int32_t>(asiento), Sesion::Tabla_Asientos)) {
                Rutinas::Muestra_Mensaje("No se pudo deshacer detalle de transacción");
                return;
            }
        }
        catalogs::Cierra(pago);
        const bool completo = Aplicacion_Pagos::Recorre_Referencias(
            payables::kLibro, EMPRESA, CODITRAN, "", [&](ado::Recordset& doc, const ado::Recordset& ref) {
                if (!Aplicacion_Pagos::Devuelve(doc, ref)) return false;
                // The instalment date that the payment had moved on returns.
                ado::Recordset sode = Abre("SELECT ANTACUE FROM CP_SODE WHERE CODITRAN = " +
                                           N(catalogs::Entero(doc, "CODITRAN")) + " AND CTRAGEN = " + N(CODITRAN) +
                                           " AND ANTACUE IS NOT NULL");
                if (Hay_Fila(sode)) doc("FINIPLAN") = sode("ANTACUE").Value();
                catalogs::Cierra(sode);
                doc.Update();
                return true;
            });
        if (!completo) return;
        tr.Commit();
        r = true;
    });
    return r;
}

bool TConCxp::Transa_DeshacerRefe(int32_t EMPRESA, int32_t CODITRAN, int32_t /*SUPLIDOR*/) {
    bool r = false;
    Rutinas::Protege("Transa_DeshacerRefe", [&] {
        Rutinas::Transaccion tr(TDatCon::ConDat());
        const bool completo = Aplicacion_Pagos::Recorre_Referencias(
            payables::kLibro, EMPRESA, CODITRAN, "", [&](ado::Recordset& doc, const ado::Recordset& ref) {
                if (!Aplicacion_Pagos::Devuelve(doc, ref)) return false;
                doc.Update();
                return true;
            });
        if (!completo) return;
        TDatCon::ConDat().Execute("DELETE FROM CP_REFE WHERE CODIEMPR = " + N(EMPRESA) + " AND CODITRAN = " +
                                  N(CODITRAN));
        tr.Commit();
        r = true;
    });
    return r;
}

bool TConCxp::Transa_DetaActivar(int32_t EMPRESA, int32_t CODITRAN, int32_t SUPLIDOR) {
    bool r = false;
    Rutinas::Protege("Transa_DetaActivar", [&] {
        Rutinas::Transaccion tr(TDatCon::ConDat());
        ado::Recordset pago = Abre("SELECT * FROM CP_TRAN" + payables::Clave_Transaccion(EMPRESA, CODITRAN));
        if (!Hay_Fila(pago)) return;
        if (SUPLIDOR <= 0) SUPLIDOR = catalogs::Entero(pago, "CODISUPL");
        const vb::Variant asiento = pago("TRANCONT").Value();
        if (Tiene_Asiento(pago) && !asiento.IsNull()) {
            TConTra tra;
            if (!tra.Transa_DetaActivar(EMPRESA, static_cast<int32_t>(LVelm::Valor_Numerico(asiento)),
                                        Sesion::Tabla_Asientos)) {
                Rutinas::Muestra_Mensaje("No se pudo activar el detalle de la transacción");
                return;
            }
        }
        catalogs::Cierra(pago);
        const bool completo = Aplicacion_Pagos::Recorre_Referencias(
            payables::kLibro, EMPRESA, CODITRAN, "", [&](ado::Recordset& doc, const ado::Recordset& ref) {
                if (!Hay_Fila(doc)) {
                    Rutinas::Muestra_Mensaje(kSinDocumento);
                    return false;
                }
                const double monto = catalogs::Numero(ref, "MONTREFE");
                const double nuevo = Rutinas::Redondea(catalogs::Numero(doc, "BALAPEND") - monto);
                if (nuevo < 0) {
                    Rutinas::Muestra_Mensaje("No se puede aplicar de nuevo la referencia de " +
                                             vb::Format(monto, "#,##0.00") + " a la transacción " +
                                             catalogs::Texto(doc, "DOCUTRAN", true) +
                                             ": excede su balance pendiente de " +
                                             vb::Format(catalogs::Numero(doc, "BALAPEND"), "#,##0.00") + ".");
                    return false;
                }
                doc("BALAPEND") = vb::Variant(nuevo);
                // A document paid off again carries the date it was settled on.
                doc("FCANTRAN") = Fecha(nuevo != 0 ? std::string(Aplicacion_Pagos::kFechaAbierta)
                                                   : Aplicacion_Pagos::Ultima_Fecha(
                                                         payables::kLibro, catalogs::Entero(doc, "CODISUPL"),
                                                         catalogs::Entero(doc, "CODITRAN"),
                                                         Columnas::Texto_Fecha(ref("FECHREFE").Value())));
                doc.Update();
                return true;
            });
        if (!completo) return;
        tr.Commit();
        r = true;
    });
    return r;
}

bool TConCxp::Transa_DetaBorra(int32_t EMPRESA, int32_t CODITRAN) {
    return Rutinas::Protege("Transa_DetaBorra", [&] {
        ado::Connection& cn = TDatCon::ConDat();
        cn.Execute("DELETE FROM CP_REFE WHERE CODIEMPR = " + N(EMPRESA) + " AND CODITRAN = " + N(CODITRAN));
        cn.Execute("DELETE FROM CP_ASIE WHERE CODIEMPR = " + N(EMPRESA) + " AND CODITRAN = " + N(CODITRAN));
    });
}
