// Annulment and reactivation of payable transactions, alone and of every
// transaction that a bank operation, a savings or petty-cash movement or a
// cash-desk receipt generated.
#include "payables/tconcxp.h"

#include <utility>
#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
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

bool Tiene_Asiento(const ado::Recordset& rs) {
    return LVelm::Valor_Texto(rs("ENCONTA").Value()) == payables::kMarcaContable;
}

// (CODITRAN, CODISUPL) of the rows the statement selects.
std::vector<std::pair<int32_t, int32_t>> Transacciones(const std::string& sql) {
    std::vector<std::pair<int32_t, int32_t>> r;
    ado::Recordset rs = Abre(sql);
    while (Hay_Fila(rs)) {
        r.emplace_back(catalogs::Entero(rs, "CODITRAN"), catalogs::Entero(rs, "CODISUPL"));
        rs.MoveNext();
    }
    catalogs::Cierra(rs);
    return r;
}

}  // namespace

bool TConCxp::Transa_Anula(int32_t EMPRESA, int32_t CODITRAN) {
    bool r = false;
    Rutinas::Protege("Transa_Anula", [&] {
        Rutinas::Transaccion tr(TDatCon::ConDat());
        ado::Recordset rs = Abre("SELECT * FROM CP_TRAN" + payables::Clave_Transaccion(EMPRESA, CODITRAN));
        if (!Hay_Fila(rs)) return;
        const double asiento = LVelm::Valor_Numerico(rs("TRANCONT").Value());
        if (Tiene_Asiento(rs) && asiento > 0) {
            TConTra tra;
            if (!tra.Transa_CambiaEstado(EMPRESA, static_cast<int32_t>(asiento), Sesion::Tabla_Transacciones, "N")) {
                Rutinas::Muestra_Mensaje("No se pudo eliminar transacción");
                return;
            }
        }
        // A withholding settlement gives back to pending what it settled.
        const int32_t retencion = catalogs::Texto(rs, "TIPOTRAN") == "C" && EMPRESA == Sesion::Codigo_Empresa
                                      ? catalogs::Entero(rs, "CODIRETE")
                                      : 0;
        rs("ESTATRAN") = vb::Variant(std::string("N"));
        rs.Update();
        catalogs::Cierra(rs);
        if (!Cxp_Historico(EMPRESA, Sesion::Codigo_Usuario, "ANU", "CP_TRAN", vb::Format(CODITRAN, "0"), "")) return;
        ado::Recordset refs = Abre("SELECT * FROM CP_REFE WHERE CODIEMPR = " + N(EMPRESA) + " AND CODITRAN = " +
                                   N(CODITRAN));
        while (Hay_Fila(refs)) {
            refs("ESTAREFE") = vb::Variant(std::string("N"));
            if (retencion > 0)
                TDatCon::ConDat().Execute("UPDATE CP_TRRE SET ESTARETE = 'P' WHERE CODIEMPR = " +
                                          N(Sesion::Codigo_Empresa) + " AND CODITRAN = " +
                                          N(catalogs::Entero(refs, "REFECODI")) + " AND CODIRETE = " + N(retencion));
            refs.Update();
            refs.MoveNext();
        }
        catalogs::Cierra(refs);
        tr.Commit();
        r = true;
    });
    return r;
}

bool TConCxp::Transa_Activa(int32_t EMPRESA, int32_t CODITRAN) {
    bool r = false;
    Rutinas::Protege("Transa_Activa", [&] {
        Rutinas::Transaccion tr(TDatCon::ConDat());
        ado::Recordset rs = Abre("SELECT * FROM CP_TRAN" + payables::Clave_Transaccion(EMPRESA, CODITRAN));
        if (!Hay_Fila(rs)) return;
        const vb::Variant asiento = rs("TRANCONT").Value();
        if (Tiene_Asiento(rs) && !asiento.IsNull()) {
            TConTra tra;
            if (!tra.Transa_CambiaEstado(EMPRESA, static_cast<int32_t>(LVelm::Valor_Numerico(asiento)),
                                         Sesion::Tabla_Transacciones, "A")) {
                Rutinas::Muestra_Mensaje("No se pudo activar la transacción");
                return;
            }
        }
        rs("ESTATRAN") = vb::Variant(std::string("A"));
        rs.Update();
        catalogs::Cierra(rs);
        TDatCon::ConDat().Execute("UPDATE CP_REFE SET ESTAREFE = 'A' WHERE CODIEMPR = " + N(EMPRESA) +
                                  " AND CODITRAN = " + N(CODITRAN));
        tr.Commit();
        r = true;
    });
    return r;
}

bool TConCxp::Elimina_Origen(const char* procedimiento, const char* columna, int32_t EMPRESA, int32_t codigo) {
    return Rutinas::Protege(procedimiento, [&] {
        for (const auto& [tran, suplidor] :
             Transacciones("SELECT CODITRAN, CODISUPL FROM CP_TRAN WHERE CODIEMPR = " + N(EMPRESA) +
                           " AND ESTATRAN = 'A' AND " + columna + " = " + N(codigo) + " ORDER BY CODITRAN")) {
            // The undo and the annulment of one transaction stand or fall
            // together; a failed one is left active and the next is tried.
            Rutinas::Transaccion tr(TDatCon::ConDat());
            if (Transa_Deshacer(EMPRESA, tran, suplidor) && Transa_Anula(EMPRESA, tran)) tr.Commit();
        }
    });
}

bool TConCxp::Transa_Elimina_TranCheq(int32_t EMPRESA, int32_t CODIOPER) {
    return Elimina_Origen("Transa_Elimina_TranCheq", "TRANCHEQ", EMPRESA, CODIOPER);
}

bool TConCxp::Transa_Elimina_TranAhor(int32_t EMPRESA, int32_t CODIMOVI) {
    return Elimina_Origen("Transa_Elimina_TranAhor", "TRANAHOR", EMPRESA, CODIMOVI);
}

bool TConCxp::Transa_Elimina_TranAhorChic(int32_t EMPRESA, int32_t CODIMOVI) {
    return Elimina_Origen("Transa_Elimina_TranAhorChic", "TRANCJCH", EMPRESA, CODIMOVI);
}

bool TConCxp::Transa_Elimina_TRANREEG(int32_t EMPRESA, int32_t CODITRAN) {
    return Elimina_Origen("Transa_Elimina_TRANREEG", "TRANREEG", EMPRESA, CODITRAN);
}

bool TConCxp::Transa_Activa_TranCheq(int32_t EMPRESA, int32_t CODIOPER) {
    return Rutinas::Protege("Transa_Activa_TranCheq", [&] {
        for (const auto& [tran, suplidor] :
             Transacciones("SELECT CODITRAN, CODISUPL FROM CP_TRAN WHERE CODIEMPR = " + N(EMPRESA) +
                           " AND ESTATRAN = 'N' AND TRANCHEQ = " + N(CODIOPER) + " ORDER BY CODITRAN")) {
            Rutinas::Transaccion tr(TDatCon::ConDat());
            if (Transa_Activa(EMPRESA, tran) && Transa_DetaActivar(EMPRESA, tran, suplidor)) tr.Commit();
        }
    });
}
