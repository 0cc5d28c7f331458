// The general cash posting of the teller: pa_Caja_MoviRegistra writes one
// cash movement with the payment breakdown its caller staged in TCADETR under
// the batch number, and the accounting transaction it belongs to, all or
// nothing.
//
//   CA_CMOV   the movement, state and kind as sent, its amount and codes
//   CA_CDEM   its payment totals; CA_CDEF cash lines, CA_CDEO cheques under the
//             code the staging reserved, CA_CDET cards and transfers
//   CA_CDTR   each transfer or deposit with its bank operation (CH_OPER): a
//             new deposit for a line staged as one, else the operation of the
//             accumulated payment the line was taken from
//   CA_TRAN   the accounting transaction (one is made unless CA_CODTRA names
//             one), with the journal lines staged in TCAASIE under the batch,
//             its customer and product taken from the element
//   CA_RELA   the in-transit relation CODIRELA, when given, closed (ESTARELA
//             "C"); refused when it is no longer active. The transaction
//             CA_CODTRA of such an item takes the box and, on its lines
//             without account, the box's cash account CAJACUFO
//
// Outputs: CA_CODMOV the new movement; SER_MOVI is handed back as it came.
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "bancos.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

// The parameters in the order the teller's posting appends them.
enum : size_t {
    pCODIUNIC, pNUMECUAD, pCODIEMPR, pCA_CODSUC, pCA_COCAJE, pCA_COCAJA, pCA_CODELE, pCA_TIPMOV, pCA_FECMOV,
    pCA_NUMDOC, pCA_MONTRA, pCA_CODORI, pCA_ESTMOV, pCA_MONEFE, pCA_MONCHE, pCA_MONTAR, pCA_MONOTR, pCA_CODMOV,
    pSER_MOVI, pSER_PTAS, pTIPOANUL, pCODIRELA, pCAJACUFO, pCA_CODTRA, pTASATRAN, pCODIUSUA, pORDEPAGO, pCODIAHOR,
    pCODICERT, pNOTAMOVI, pCA_CODBAN, pCODITIMO, pTASATIMO, pRELAINTE, pRELATIPO, pDESTTIMO, pDESTTASA, pDESTMONT,
    pCA_SERINT, pDOCUREFE, pSinCommit, pNUMETARJ, pTarjEstaReg, pBALATARJ, pCODIMTEX, pCMOVORIG, pCA_MONDEP,
    pCA_EVASEQ_CAJA, kParametros
};

// A missing or zero code is stored as Null.
vb::Variant Codigo(const vb::Variant& v) {
    const int32_t n = Ent(v);
    return n > 0 ? vb::Variant(n) : vb::Variant(vb::Null);
}
vb::Variant Texto(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? vb::Variant(vb::Null) : vb::Variant(Txt(v)); }

// The customer of a new cash transaction, which the large-cash check counts
// by: a product movement's holder (the element is the loan, account or
// certificate, whose code the transaction keeps too), a service's customer
// (the element itself); with the customer's documents.
void Cliente_Transaccion(engine::Session& db, int32_t tran, const std::string& tipo, int32_t elemento) {
    if (elemento <= 0) return;
    const std::string area = tipo.size() >= 4 ? tipo.substr(2, 2) : "";
    const std::string dos = tipo.substr(0, 2);
    struct Producto {
        const char *area, *tabla, *clave;
    } const productos[] = {{"PR", "PR_PRES", "CODIPRES"}, {"AH", "AH_CUEN", "CODIAHOR"}, {"AP", "CE_CERT", "CODICERT"}};
    const auto e = P(vb::Variant(elemento));
    const auto t = P(vb::Variant(tran));
    int32_t cliente = 0;
    for (const Producto& p : productos) {
        if (area != p.area) continue;
        const auto f = Filas(db, std::string("SELECT CODICLIE FROM ") + p.tabla + " WHERE " + p.clave + " = ?", {e});
        if (!f.empty()) cliente = Ent(f[0][0]);
        db.Execute(std::string("UPDATE CA_TRAN SET ") + p.clave + " = ? WHERE CODITRAN = ?", {e, t});
    }
    if (dos == "SE" || dos == "SC") cliente = elemento;
    if (cliente <= 0) return;
    const auto c = Filas(db, "SELECT CEDUCLIE, RNCCLIE, PASACLIE FROM GE_CLIE WHERE CODICLIE = ?",
                         {P(vb::Variant(cliente))});
    if (c.empty()) return;
    db.Execute("UPDATE CA_TRAN SET CODICLIE = ?, CEDUCLIE = ?, RNCCLIE = ?, PASACLIE = ? WHERE CODITRAN = ?",
               {P(vb::Variant(cliente)), P(vb::Variant(vb::Left(Txt(c[0][0]), 13))),
                P(vb::Variant(vb::Left(Txt(c[0][1]), 15))), P(vb::Variant(vb::Left(Txt(c[0][2]), 30))), t});
}

void Caja_MoviRegistra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(kParametros - 1);  // all of them, or the server's missing-parameter error

    const int32_t unic = Ent(V(pCODIUNIC));
    const int32_t empresa = Ent(V(pCODIEMPR));
    const int32_t caja = Ent(V(pCA_COCAJA));
    const std::string tipo = vb::UCase(vb::Trim(Txt(V(pCA_TIPMOV))));
    if (tipo.empty()) ctx.Fail(kErrorUsuario, "Falta el tipo del movimiento de caja.");
    if (caja < 1 || Filas(db, "SELECT CODICAJA FROM CA_CAJA WHERE CODICAJA = ? AND CODIEMPR = ?",
                          {P(vb::Variant(caja)), P(vb::Variant(empresa))})
                        .empty())
        ctx.Fail(kErrorUsuario, "La caja del movimiento no existe.");
    const vb::Variant fecha = Fecha_Movimiento(V(pCA_FECMOV));
    if (fecha.IsNull()) ctx.Fail(kErrorUsuario, "La fecha del movimiento de caja no es válida.");
    const double efectivo = R2(Num(V(pCA_MONEFE)));
    const double cheques = R2(Num(V(pCA_MONCHE)));
    const double tarjetas = R2(Num(V(pCA_MONTAR)));
    const double otros = R2(Num(V(pCA_MONOTR)) + Num(V(pCA_MONDEP)));
    const auto u = P(vb::Variant(unic));

    db.Execute("BEGIN TRANSACTION");
    try {
        // An in-transit operation posted by this movement is settled with it;
        // one another station settled or annulled meanwhile refuses it.
        if (Ent(V(pCODIRELA)) > 0 &&
            db.Execute("UPDATE CA_RELA SET ESTARELA = 'C' WHERE CODIRELA = ? AND CODIEMPR = ? AND ESTARELA = 'A'",
                       {P(vb::Variant(Ent(V(pCODIRELA)))), P(vb::Variant(empresa))})
                    .recordsAffected < 1)
            ctx.Fail(kErrorUsuario, "La operación en tránsito no existe, verifique");
        int32_t tran = Ent(V(pCA_CODTRA));
        if (tran <= 0) {
            db.Execute("INSERT INTO CA_TRAN (CODIEMPR, CODICAJA, CODIORIG, NUMEDOCU, FECHTRAN, ESTATRAN, TIPOTRAN, "
                       "CODISUCU, CODIUSUA) VALUES (?, ?, ?, ?, ?, 'A', ?, ?, ?)",
                       {P(vb::Variant(empresa)), P(vb::Variant(caja)), P(Codigo(V(pCA_CODORI))),
                        P(vb::Variant(Ent(V(pCA_NUMDOC)))), P(fecha), P(vb::Variant(vb::Left(tipo, 2))),
                        P(Codigo(V(pCA_CODSUC))), P(Codigo(V(pCODIUSUA)))});
            tran = Ent(db.LastIdentity());
            Cliente_Transaccion(db, tran, tipo, Ent(V(pCA_CODELE)));
            for (const auto& l : Filas(db,
                                       "SELECT CODICUEN, MONTASIE FROM TCAASIE WHERE NUMEMAQU = ? AND TIPODETA = 'AC' "
                                       "ORDER BY CODIASIE",
                                       {u}))
                db.Execute("INSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (?, ?, ?, ?)",
                           {P(vb::Variant(empresa)), P(vb::Variant(tran)), P(l[0]), P(vb::Variant(R2(Num(l[1]))))});
        } else if (Filas(db, "SELECT CODITRAN FROM CA_TRAN WHERE CODITRAN = ?", {P(vb::Variant(tran))}).empty()) {
            ctx.Fail(kErrorUsuario, "La transacción contable del movimiento no existe.");
        } else if (Ent(V(pCODIRELA)) > 0) {
            // The transaction another module prepared for the item: the box
            // takes it, and its lines left without account get the box's.
            const auto t = P(vb::Variant(tran));
            if (Ent(V(pCAJACUFO)) > 0)
                db.Execute("UPDATE CA_ASIE SET CODICUEN = ? WHERE CODITRAN = ? AND CODICUEN IS NULL",
                           {P(vb::Variant(Ent(V(pCAJACUFO)))), t});
            if (!Filas(db, "SELECT 1 FROM CA_ASIE WHERE CODITRAN = ? AND CODICUEN IS NULL", {t}).empty())
                ctx.Fail(kErrorUsuario, "La caja no tiene cuenta contable para la moneda de la operación; la "
                                        "transacción contable quedaría sin cuadrar.");
            db.Execute("UPDATE CA_TRAN SET CODICAJA = ? WHERE CODITRAN = ?", {P(vb::Variant(caja)), t});
        }

        const bool con_moneda = Ent(V(pCODITIMO)) > 0;
        const bool con_destino = Ent(V(pDESTTIMO)) > 0;
        db.Execute(
            "INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, NUMECUAD, FECHMOVI, ESTAMOVI, CODITIMO, CODICAJE, "
            "CODISUCU, CODIUSUA, CODIELEM, CODIORIG, CODITRAN, NUMEDOCU, MONTMOVI, TASACAJA, CAJACUFO, ORDEPAGO, "
            "SERVINTE, FECHSERV, CODIRELA, TASATIMO, CODIBANC, RELAINTE, RELATIPO, DESTTIMO, DESTTASA, DESTMONT, "
            "NOTAMOVI, DOCUREFE, NUMETARJ, CODIMTEX) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {P(vb::Variant(empresa)), P(vb::Variant(caja)), P(vb::Variant(tipo)), P(vb::Variant(Ent(V(pNUMECUAD)))),
             P(fecha), P(vb::Variant(vb::Left(Txt(V(pCA_ESTMOV)), 1))), P(con_moneda ? V(pCODITIMO) : vb::Variant(vb::Null)),
             P(Codigo(V(pCA_COCAJE))), P(Codigo(V(pCA_CODSUC))), P(Codigo(V(pCODIUSUA))), P(Codigo(V(pCA_CODELE))),
             P(vb::Variant(Ent(V(pCA_CODORI)))), P(vb::Variant(tran)), P(vb::Variant(Ent(V(pCA_NUMDOC)))),
             P(vb::Variant(R2(Num(V(pCA_MONTRA))))), P(V(pTASATRAN).IsNull() ? vb::Variant(vb::Null) : vb::Variant(Num(V(pTASATRAN)))),
             P(Codigo(V(pCAJACUFO))), P(vb::Variant(Ent(V(pORDEPAGO)))), P(Codigo(V(pCA_SERINT))),
             P(vb::Variant(vb::Now())), P(Codigo(V(pCODIRELA))),
             P(con_moneda ? vb::Variant(Num(V(pTASATIMO))) : vb::Variant(vb::Null)), P(Codigo(V(pCA_CODBAN))),
             P(Codigo(V(pRELAINTE))), P(Texto(V(pRELATIPO))), P(con_destino ? V(pDESTTIMO) : vb::Variant(vb::Null)),
             P(con_destino ? vb::Variant(Num(V(pDESTTASA))) : vb::Variant(vb::Null)),
             P(con_destino ? vb::Variant(R2(Num(V(pDESTMONT)))) : vb::Variant(vb::Null)), P(Texto(V(pNOTAMOVI))),
             P(Texto(V(pDOCUREFE))), P(Texto(V(pNUMETARJ))), P(Codigo(V(pCODIMTEX)))});
        const int32_t mov = Ent(db.LastIdentity());
        const auto m = P(vb::Variant(mov));
        Desglose_Movimiento_Registra(db, mov, unic, efectivo, cheques, tarjetas, otros);
        Depositos_Caja_Registra(ctx, unic, empresa, mov);
        db.Execute("UPDATE CA_TRAN SET CODICMOV = ? WHERE CODITRAN = ?", {m, P(vb::Variant(tran))});
        db.Execute("COMMIT TRANSACTION");
        ctx.Param(pCA_CODMOV).value = vb::Variant(mov);
    } catch (...) {
        // Nothing of this posting stays, whatever failed.
        try { db.Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); } catch (...) {}
        try { db.Execute("SET IDENTITY_INSERT CA_CDEO OFF"); } catch (...) {}
        throw;
    }
}

// The company's next sequence number of large-cash reports: kept in AD_CONF
// beside the company's settings; the caller's value comes back when the
// company has no settings row.
void Caja_UAFSecuencia(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    ctx.Param(2);
    const auto empresa = P(vb::Variant(Ent(ctx.Param(0).value)));
    db.Execute("BEGIN TRANSACTION");
    try {
        db.Execute("UPDATE AD_CONF SET SECULAVA = ISNULL(SECULAVA, 0) + 1 WHERE CODIEMPR = ?", {empresa});
        const auto filas = Filas(db, "SELECT SECULAVA FROM AD_CONF WHERE CODIEMPR = ?", {empresa});
        db.Execute("COMMIT TRANSACTION");
        if (!filas.empty()) ctx.Param(1).value = vb::Variant(Ent(filas[0][0]));
    } catch (...) {
        try { db.Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); } catch (...) {}
        throw;
    }
}

}  // namespace

void Registra_Cashdesk() {
    engine::RegisterProcedure("pa_Caja_MoviRegistra", &Caja_MoviRegistra);
    engine::RegisterProcedure("pa_Caja_UAFSecuencia", &Caja_UAFSecuencia);
}

}  // namespace server::procs
