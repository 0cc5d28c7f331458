// The approval requests of special events on the database's side.
//
// pa_SoliciAutorizacion_registra writes a new request (GE_SOLI) from its 21
// parameters and answers its code in the first; a code sent in is the
// caller's previous request and is not reused.
//
// pa_Notificaciones_Autorizaciones queues, for every approver who may settle
// the request by a code, one message with a fresh four-digit code (GE_MAIL):
// the users who hold a code setting for the event type (GE_AUCL, e-mail or
// text message) and are marked to authorise it in the request's company
// (GE_TIUS). When the requester chose approvers (TMP_FILT under the work
// number, without the "all" row 0), only those; the choice is used once.
// Messages go out through a process outside the system.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/date.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

enum : size_t {
    pCODISOLI, pNUMESOLI, pTIPOSOLI, pESTASOLI, pFECHSOLI, pUSUASOLI, pCODICLIE, pCODIENTI, pCODIOPER, pNOTASOLI,
    pCODEMPR, pCODISUCU, pNOTACONS, pTAZAINVE, pSECUACCI, pMONTSOLI, pDESCSEGU, pDESCINTE, pDESCMORA, pDESCCARG,
    pXMLINFSOL, kParametrosSolicitud
};


vb::Variant Texto(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? vb::Variant(vb::Null) : vb::Variant(Txt(v)); }

void SoliciAutorizacion_Registra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(kParametrosSolicitud - 1);
    if (Ent(V(pTIPOSOLI)) <= 0) ctx.Fail(kErrorUsuario, "Falta el tipo de evento de la solicitud de autorización.");
    if (Ent(V(pCODEMPR)) <= 0) ctx.Fail(kErrorUsuario, "Falta la empresa de la solicitud de autorización.");
    std::string estado = vb::UCase(vb::Trim(Txt(V(pESTASOLI))));
    if (estado.empty()) estado = "S";
    const vb::Variant fecha = V(pFECHSOLI).IsEmpty() || Txt(V(pFECHSOLI)).empty() ? vb::Variant(vb::Now()) : V(pFECHSOLI);
    db.Execute(
        "INSERT INTO GE_SOLI (CODIEMPR, NUMESOLI, TIPOSOLI, ESTASOLI, FECHSOLI, USUASOLI, CODICLIE, CODIENTI, CODIOPER, "
        "NOTASOLI, CODISUCU, NOTACONS, TAZAINVE, SECUACCI, MONTSOLI, DESCSEGU, DESCINTE, DESCMORA, DESCCARG, XMLINFSOL, "
        "SOLOUSUA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
        {P(vb::Variant(Ent(V(pCODEMPR)))), P(vb::Variant(Ent(V(pNUMESOLI)))), P(vb::Variant(Ent(V(pTIPOSOLI)))),
         P(vb::Variant(estado)), P(fecha), P(vb::Variant(Ent(V(pUSUASOLI)))), P(vb::Variant(Ent(V(pCODICLIE)))),
         P(vb::Variant(Ent(V(pCODIENTI)))), P(vb::Variant(Ent(V(pCODIOPER)))), P(Texto(V(pNOTASOLI))),
         P(vb::Variant(Ent(V(pCODISUCU)))), P(Texto(V(pNOTACONS))), P(vb::Variant(Num(V(pTAZAINVE)))),
         P(vb::Variant(Ent(V(pSECUACCI)))), P(vb::Variant(Num(V(pMONTSOLI)))), P(vb::Variant(Num(V(pDESCSEGU)))),
         P(vb::Variant(Num(V(pDESCINTE)))), P(vb::Variant(Num(V(pDESCMORA)))), P(vb::Variant(Num(V(pDESCCARG)))),
         P(Texto(V(pXMLINFSOL)))});
    ctx.Param(pCODISOLI).value = vb::Variant(Ent(db.LastIdentity()));
}

int32_t Codigo_Aleatorio() {
    static std::random_device fuente;
    std::uniform_int_distribution<int32_t> d(1000, 9999);  // four digits, none lost to a leading zero
    return d(fuente);
}

void Notificaciones_Autorizaciones(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(7);
    const int32_t tipo = Ent(V(0)), solicitud = Ent(V(1)), maquina = Ent(V(7));
    auto soli = Filas(db, "SELECT CODIEMPR FROM GE_SOLI WHERE CODISOLI = ?", {P(vb::Variant(solicitud))});
    if (soli.empty()) ctx.Fail(kErrorUsuario, "La solicitud de autorización a notificar no existe.");
    const int32_t empresa = Ent(soli[0][0]);

    std::vector<int32_t> elegidos;
    bool todos = true;
    if (maquina != 0) {
        auto filas = Filas(db, "SELECT CODIRELA FROM TMP_FILT WHERE NUMEMAQU = ?", {P(vb::Variant(maquina))});
        if (!filas.empty()) {
            todos = false;
            for (auto& f : filas) {
                if (Ent(f[0]) == 0) todos = true;
                elegidos.push_back(Ent(f[0]));
            }
            db.Execute("DELETE FROM TMP_FILT WHERE NUMEMAQU = ?", {P(vb::Variant(maquina))});
        }
    }
    auto aprobadores = Filas(db,
                             "SELECT A.CODIUSUA, MAX(ISNULL(A.AUTEMAIL, 0)), MAX(ISNULL(A.AUTORSMS, 0)) FROM GE_AUCL A "
                             "WHERE A.CODITISO = ? AND ISNULL(A.TIPORELA, 'US') = 'US' AND ISNULL(A.CODIUSUA, 0) > 0 "
                             "AND (A.AUTEMAIL = 1 OR A.AUTORSMS = 1) AND EXISTS (SELECT 1 FROM GE_TIUS T WHERE "
                             "T.CODIUSUA = A.CODIUSUA AND T.CODITISO = A.CODITISO AND T.CODIEMPR = ? AND "
                             "T.MARCCONT = 1) GROUP BY A.CODIUSUA ORDER BY A.CODIUSUA",
                             {P(vb::Variant(tipo)), P(vb::Variant(empresa))});
    const std::string concepto = Txt(V(3));
    const std::string texto = vb::Trim(concepto + "|" + Txt(V(4)) + "|" + Txt(V(5)));
    for (auto& a : aprobadores) {
        const int32_t usuario = Ent(a[0]);
        if (!todos && std::find(elegidos.begin(), elegidos.end(), usuario) == elegidos.end()) continue;
        const std::string canal = Ent(a[1]) == 1 ? "E" : "S";
        db.Execute(
            "INSERT INTO GE_MAIL (CODISOLI_TISO, CODITISO, CODIUSUA, NUMERAND, ESTAMAIL, TIPOMAIL, FECHMAIL, ASUNMAIL, "
            "TEXTMAIL) VALUES (?, ?, ?, ?, 'P', ?, ?, ?, ?)",
            {P(vb::Variant(solicitud)), P(vb::Variant(tipo)), P(vb::Variant(usuario)),
             P(vb::Variant(Codigo_Aleatorio())), P(vb::Variant(canal)), P(vb::Variant(vb::Now())),
             P(vb::Variant(vb::Left("Solicitud de autorización " + std::to_string(solicitud) +
                                        (concepto.empty() ? "" : " " + concepto),
                                    350))),
             P(vb::Variant(vb::Left(texto, 8000)))});
    }
}

}  // namespace

void Registra_Autorizaciones() {
    engine::RegisterProcedure("pa_SoliciAutorizacion_registra", &SoliciAutorizacion_Registra);
    engine::RegisterProcedure("pa_Notificaciones_Autorizaciones", &Notificaciones_Autorizaciones);
}

}  // namespace server::procs
