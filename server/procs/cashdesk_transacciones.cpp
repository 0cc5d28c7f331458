// The accounting cash transaction of a module (pa_Caja_TransContaRegistra):
// one CA_TRAN row written with every field its caller prepared, committed by
// the procedure itself; CODITRAN comes back with the new code.
//
// The receivable debit, payable debit and bank deposit that the three flags
// would generate have no records here yet: a call asking for one is refused
// whole, so that no transaction is left without what it was meant to produce.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

enum : size_t {
    pCODIEMPR, pCODITRAN, pTRA_SUCU, pTRA_DOCU, pTRA_FECH, pTRA_DESC, pTRA_MONT, pTRA_TORI, pTRA_CORI, pTRA_PRES,
    pTRA_INVE, pTRA_CERT, pTRA_AHOR, pTRA_CONT, pTRA_CLIE, pTRA_ESTA, pTRA_ORDE, pTRA_CONC, pTRA_TIRE, pTRA_CAJA,
    pTRA_DEOT, pTRA_SCON, pTRA_TASA, pTRA_CFIS, pTRA_CFSE, pTRA_CFTI, pTRA_RNC, pTRA_SOSP, pCODIUSUA, pCODITIMO,
    psinCommit, pgeneraDebitoCxc, pgeneraDebitoCxp, pTRA_NUMETARG, pgeneraDeposito, pCODIBANC, pTRA_CEDU,
    pTRA_PASA, pTRA_CLAV, kParametros
};

// Codes and texts as the caller left them: Empty and Null are stored as Null.
vb::Variant Tal_Cual(const vb::Variant& v) { return v.IsEmpty() ? vb::Variant(vb::Null) : v; }
vb::Variant Entero(const vb::Variant& v) {
    return v.IsNull() || v.IsEmpty() ? vb::Variant(vb::Null) : vb::Variant(Ent(v));
}
vb::Variant Texto(const vb::Variant& v, int largo) {
    return v.IsNull() || v.IsEmpty() ? vb::Variant(vb::Null) : vb::Variant(vb::Left(Txt(v), largo));
}

void Caja_TransContaRegistra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(kParametros - 1);

    if (Ent(V(pgeneraDebitoCxc)) != 0 || Ent(V(pgeneraDebitoCxp)) != 0 || Ent(V(pgeneraDeposito)) != 0)
        ctx.Fail(kErrorUsuario,
                 "La transacción contable no se registró: la generación de débitos de cuentas por cobrar o por "
                 "pagar y de depósitos bancarios no está disponible.");
    const int32_t empresa = Ent(V(pCODIEMPR));
    if (empresa < 1) ctx.Fail(kErrorUsuario, "Falta la empresa de la transacción contable.");
    vb::Variant fecha = Tal_Cual(V(pTRA_FECH));
    if (!fecha.IsNull() && fecha.Type() == vb::VarType::String) {
        const auto d = vb::ParseDate(vb::Trim(fecha.ToString()));
        if (!d) ctx.Fail(kErrorUsuario, "La fecha de la transacción contable no es válida.");
        fecha = vb::Variant(*d);
    }

    std::vector<engine::Parameter> ps = {
        P(vb::Variant(empresa)),       P(Entero(V(pTRA_SUCU))),         P(Entero(V(pTRA_DOCU))),
        P(fecha),                      P(Texto(V(pTRA_DESC), 200)),     P(vb::Variant(R2(Num(V(pTRA_MONT))))),
        P(Texto(V(pTRA_TORI), 2)),     P(Entero(V(pTRA_CORI))),         P(Entero(V(pTRA_PRES))),
        P(Entero(V(pTRA_INVE))),       P(Entero(V(pTRA_CERT))),         P(Entero(V(pTRA_AHOR))),
        P(Entero(V(pTRA_CONT))),       P(Entero(V(pTRA_CLIE))),         P(Texto(V(pTRA_ESTA), 1)),
        P(Texto(V(pTRA_ORDE), 70)),    P(Entero(V(pTRA_CONC))),         P(Texto(V(pTRA_TIRE), 2)),
        P(Entero(V(pTRA_CAJA))),       P(Texto(V(pTRA_DEOT), 200)),     P(Entero(V(pTRA_SCON))),
        P(V(pTRA_TASA).IsNull() || V(pTRA_TASA).IsEmpty() ? vb::Variant(vb::Null) : vb::Variant(Num(V(pTRA_TASA)))),
        P(Texto(V(pTRA_CFIS), 11)),    P(Texto(V(pTRA_CFSE), 8)),       P(Texto(V(pTRA_CFTI), 1)),
        P(Texto(V(pTRA_RNC), 15)),     P(vb::Variant(Ent(V(pTRA_SOSP)))), P(Entero(V(pCODIUSUA))),
        P(Entero(V(pCODITIMO))),       P(Texto(V(pTRA_NUMETARG), 50)),  P(Texto(V(pTRA_CEDU), 13)),
        P(Texto(V(pTRA_PASA), 30)),
    };
    db.Execute("BEGIN TRANSACTION");
    try {
        db.Execute("INSERT INTO CA_TRAN (CODIEMPR, CODISUCU, NUMEDOCU, FECHTRAN, DESCTRAN, MONTTRAN, ORIGTRAN, "
                   "CODIORIG, CODIPRES, CODIINVE, CODICERT, CODIAHOR, CODICONT, CODICLIE, ESTATRAN, ALAORDEN, "
                   "CODICONC, TIPORECI, CODICAJA, DESCOTRA, SUCUCONT, TASATRAN, COMPFISC, COMPFSEC, TIPOCOMP, "
                   "RNCCLIE, SOSPTRAN, CODIUSUA, CODITIMO, NUMETARJ, CEDUCLIE, PASACLIE) VALUES (?, ?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   ps);
        const int32_t tran = Ent(db.LastIdentity());
        db.Execute("COMMIT TRANSACTION");
        ctx.Param(pCODITRAN).value = vb::Variant(tran);
    } catch (...) {
        try { db.Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); } catch (...) {}
        throw;
    }
}

}  // namespace

void Registra_Cashdesk_transacciones() {
    engine::RegisterProcedure("pa_Caja_TransContaRegistra", &Caja_TransContaRegistra);
}

}  // namespace server::procs
