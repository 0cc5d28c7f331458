// The teller's posting of an operation another module left in transit for
// the cash desk. Each procedure runs one server transaction of its own: the
// cash movement, its payment breakdown, the cash side of the prepared
// accounting transaction and the settling of the in-transit relation are all
// written, or nothing is.
//
// pa_Caja_PrestamoRegistra (23 parameters): a loan collection ("RIPR") or a
// loan amount handed out ("NDPR") whose activity was prepared by the loans
// module:
//   CA_RELA   the relation of the loan and activity, still active, is closed
//             (ESTARELA "C"); another station's annulment or posting since it
//             was loaded refuses the whole posting
//   PR_ACTI   the prepared activity (active, of the loan, not yet paid at a
//             box) gets the movement, the box and the transaction
//   CA_TRAN   the prepared transaction of the activity (the caller's, the
//             activity's, or the loan module's "R"/"P" one) takes the box and
//             the movement, and its lines left without account take the box's
//             cash account CAJACUFO; without one, a header is made
//   CA_CMOV   the movement of the kind sent, the loan as element, the activity
//             as origin and its receipt number as document
// pa_Caja_ReciboVariosRegistra (22 parameters): a miscellaneous income
// ("RVRE") or expense ("RRRE", ES_RECRET 1) receipt prepared as an accounting
// transaction: the transaction (active, of the kind, not yet paid at a box)
// takes the box, the movement and the box's cash account on its open lines;
// its relation is closed; the movement has the transaction as its origin.
//
// Both write CA_CDEM, CA_CDEF, CA_CDEO, CA_CDET and CA_CDTR from the rows the
// caller staged under its batch number, as the general posting does. An
// accounting line still without account after the box's account was given
// refuses the posting: the entry would not balance. Output: CA_CODMOV.
// Errors: 50000 with a Spanish text.
#include <string>
#include <vector>

#include "bancos.h"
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

vb::Variant Codigo(const vb::Variant& v) {
    const int32_t n = Ent(v);
    return n > 0 ? vb::Variant(n) : vb::Variant(vb::Null);
}
vb::Variant Texto(const vb::Variant& v) {
    return v.IsNull() || v.IsEmpty() ? vb::Variant(vb::Null) : vb::Variant(Txt(v));
}

// What both postings check first: the box of the company and a valid date.
vb::Variant Caja_Y_Fecha(ProcContext& ctx, int32_t empresa, int32_t caja, const vb::Variant& fecha_texto) {
    if (caja < 1 || Filas(ctx.Db(), "SELECT CODICAJA FROM CA_CAJA WHERE CODICAJA = ? AND CODIEMPR = ?",
                          {P(vb::Variant(caja)), P(vb::Variant(empresa))})
                        .empty())
        ctx.Fail(kErrorUsuario, "La caja del movimiento no existe.");
    const vb::Variant fecha = Fecha_Movimiento(fecha_texto);
    if (fecha.IsNull()) ctx.Fail(kErrorUsuario, "La fecha del movimiento de caja no es válida.");
    return fecha;
}

// The prepared transaction's cash side: the box, and the box's cash account
// on the lines the preparing module could not know it for.
void Cuenta_Caja(ProcContext& ctx, int32_t tran, int32_t caja, const vb::Variant& cuenta) {
    engine::Session& db = ctx.Db();
    const auto t = P(vb::Variant(tran));
    if (Ent(cuenta) > 0)
        db.Execute("UPDATE CA_ASIE SET CODICUEN = ? WHERE CODITRAN = ? AND CODICUEN IS NULL",
                   {P(vb::Variant(Ent(cuenta))), t});
    if (!Filas(db, "SELECT 1 FROM CA_ASIE WHERE CODITRAN = ? AND CODICUEN IS NULL", {t}).empty())
        ctx.Fail(kErrorUsuario, "La caja no tiene cuenta contable para la moneda de la operación; la transacción "
                                "contable quedaría sin cuadrar.");
    db.Execute("UPDATE CA_TRAN SET CODICAJA = ? WHERE CODITRAN = ?", {P(vb::Variant(caja)), t});
}

// How the movement was paid, from the rows staged under the batch.
void Desglose(ProcContext& ctx, int32_t unic, int32_t empresa, int32_t mov, double efectivo, double cheques,
              double tarjetas, double otros) {
    Desglose_Movimiento_Registra(ctx.Db(), mov, unic, efectivo, cheques, tarjetas, otros);
    Depositos_Caja_Registra(ctx, unic, empresa, mov);
}

// The cashier's user, whom the movement is recorded under.
vb::Variant Usuario_Cajero(engine::Session& db, int32_t cajero) {
    const auto f = Filas(db, "SELECT CODIUSUA FROM CA_CAJE WHERE CODICAJE = ?", {P(vb::Variant(cajero))});
    return f.empty() ? vb::Variant(vb::Null) : Codigo(f[0][0]);
}

// Runs `paso` in the procedure's own transaction; whatever fails, nothing stays.
template <typename F>
void En_Transaccion(engine::Session& db, F&& paso) {
    db.Execute("BEGIN TRANSACTION");
    try {
        paso();
        db.Execute("COMMIT TRANSACTION");
    } catch (...) {
        try { db.Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); } catch (...) {}
        try { db.Execute("SET IDENTITY_INSERT CA_CDEO OFF"); } catch (...) {}
        throw;
    }
}

enum : size_t {
    prCODIUNIC, prCODIEMPR, prCODIPRES, prCODIACTI, prCAJACUFO, prREGITIPO, prNUMECUAD, prCA_TIPMOV, prCA_CODSUC,
    prCA_COCAJE, prCA_COCAJA, prCA_FECMOV, prCA_MONTRA, prCA_MONEFE, prCA_MONCHE, prCA_MONTAR, prCA_CODMOV,
    prCODIRELA, prCA_CODTRA, prTASATRAN, prPROCASIG, prNOTAMOVI, prCA_MONDEP, kParametrosPrestamo
};

void Caja_PrestamoRegistra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(kParametrosPrestamo - 1);

    const int32_t unic = Ent(V(prCODIUNIC)), empresa = Ent(V(prCODIEMPR)), prestamo = Ent(V(prCODIPRES));
    const int32_t actividad = Ent(V(prCODIACTI)), caja = Ent(V(prCA_COCAJA)), relacion = Ent(V(prCODIRELA));
    const std::string tipo = vb::UCase(vb::Trim(Txt(V(prCA_TIPMOV))));
    const std::string clase = vb::UCase(vb::Trim(Txt(V(prREGITIPO))));
    if (tipo.empty()) ctx.Fail(kErrorUsuario, "Falta el tipo del movimiento de caja.");
    const vb::Variant fecha = Caja_Y_Fecha(ctx, empresa, caja, V(prCA_FECMOV));
    const auto e = P(vb::Variant(empresa));
    const auto pr = P(vb::Variant(prestamo));
    const auto ac = P(vb::Variant(actividad));

    En_Transaccion(db, [&] {
        if (Filas(db, "SELECT 1 FROM PR_PRES WHERE CODIPRES = ? AND CODIEMPR = ?", {pr, e}).empty())
            ctx.Fail(kErrorUsuario, "El préstamo de la operación en tránsito no existe.");
        // The relation first: a station that settled or annulled it meanwhile wins.
        if (relacion > 0) {
            const auto r = db.Execute("UPDATE CA_RELA SET ESTARELA = 'C' WHERE CODIRELA = ? AND CODIEMPR = ? AND "
                                      "CODIREGI = ? AND ISNULL(CODIACTI, 0) = ? AND ESTARELA = 'A'",
                                      {P(vb::Variant(relacion)), e, pr, ac});
            if (r.recordsAffected < 1) ctx.Fail(kErrorUsuario, "La operación en tránsito no existe, verifique");
        }
        // The money moves for an activity the loans module wrote: without one
        // the cash would be taken and the loan never credited.
        if (actividad <= 0)
            ctx.Fail(kErrorUsuario, "La operación en tránsito no tiene actividad del préstamo que registrar.");
        const auto a = Filas(db, "SELECT CODIPRES, ESTAACTI, CODIRECI, CODITRAN, CODICMOV FROM PR_ACTI WHERE "
                                 "CODIACTI = ? AND CODIEMPR = ?",
                             {ac, e});
        if (a.empty() || Ent(a[0][0]) != prestamo)
            ctx.Fail(kErrorUsuario, "La actividad de la operación en tránsito no existe en el préstamo.");
        if (vb::UCase(vb::Trim(Txt(a[0][1]))) != "A")
            ctx.Fail(kErrorUsuario, "La actividad de la operación en tránsito no está activa.");
        if (Ent(a[0][4]) > 0) ctx.Fail(kErrorUsuario, "La actividad de la operación en tránsito ya fue registrada en caja.");
        const int32_t recibo = Ent(a[0][2]);

        int32_t tran = Ent(V(prCA_CODTRA));
        if (tran <= 0) tran = Ent(a[0][3]);
        if (tran <= 0) {
            const auto t = Filas(db, "SELECT CODITRAN FROM CA_TRAN WHERE CODIEMPR = ? AND CODIORIG = ? AND CODIPRES = "
                                     "? AND ESTATRAN = 'A' AND ORIGTRAN IN ('R', 'P') ORDER BY CODITRAN",
                                 {e, ac, pr});
            if (!t.empty()) tran = Ent(t[0][0]);
        }
        if (tran > 0) {
            const auto t = Filas(db, "SELECT ESTATRAN FROM CA_TRAN WHERE CODITRAN = ? AND CODIEMPR = ?",
                                 {P(vb::Variant(tran)), e});
            if (t.empty() || vb::UCase(vb::Trim(Txt(t[0][0]))) != "A")
                ctx.Fail(kErrorUsuario, "La transacción contable de la operación en tránsito no existe o está anulada.");
            Cuenta_Caja(ctx, tran, caja, V(prCAJACUFO));
        } else {
            db.Execute("INSERT INTO CA_TRAN (CODIEMPR, CODICAJA, CODIPRES, CODIORIG, NUMEDOCU, FECHTRAN, ESTATRAN, "
                       "TIPOTRAN, CODISUCU, ORIGTRAN) VALUES (?, ?, ?, ?, ?, ?, 'A', ?, ?, ?)",
                       {e, P(vb::Variant(caja)), pr, ac, P(vb::Variant(recibo)), P(fecha),
                        P(vb::Variant(vb::Left(clase, 2))), P(Codigo(V(prCA_CODSUC))),
                        P(vb::Variant(std::string(clase == "PR" ? "P" : "R")))});
            tran = Ent(db.LastIdentity());
        }

        db.Execute("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, NUMECUAD, FECHMOVI, ESTAMOVI, CODICAJE, "
                   "CODISUCU, CODIUSUA, CODIELEM, CODIORIG, CODITRAN, NUMEDOCU, MONTMOVI, TASACAJA, CAJACUFO, "
                   "FECHSERV, CODIRELA, NOTAMOVI) VALUES (?, ?, ?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {e, P(vb::Variant(caja)), P(vb::Variant(vb::Left(tipo, 4))), P(vb::Variant(Ent(V(prNUMECUAD)))),
                    P(fecha), P(Codigo(V(prCA_COCAJE))), P(Codigo(V(prCA_CODSUC))),
                    P(Usuario_Cajero(db, Ent(V(prCA_COCAJE)))), pr, ac, P(vb::Variant(tran)),
                    P(vb::Variant(recibo)), P(vb::Variant(R2(Num(V(prCA_MONTRA))))),
                    P(V(prTASATRAN).IsNull() || V(prTASATRAN).IsEmpty() ? vb::Variant(vb::Null)
                                                                        : vb::Variant(Num(V(prTASATRAN)))),
                    P(Codigo(V(prCAJACUFO))), P(vb::Variant(vb::Now())), P(Codigo(V(prCODIRELA))),
                    P(Texto(V(prNOTAMOVI)))});
        const int32_t mov = Ent(db.LastIdentity());
        Desglose(ctx, unic, empresa, mov, R2(Num(V(prCA_MONEFE))), R2(Num(V(prCA_MONCHE))),
                 R2(Num(V(prCA_MONTAR))), R2(Num(V(prCA_MONDEP))));
        const auto m = P(vb::Variant(mov));
        db.Execute("UPDATE PR_ACTI SET CODICMOV = ?, CODICAJA = ?, CODITRAN = ISNULL(CODITRAN, ?) WHERE CODIACTI = ?",
                   {m, P(vb::Variant(caja)), P(vb::Variant(tran)), ac});
        db.Execute("UPDATE CA_TRAN SET CODICMOV = ? WHERE CODITRAN = ?", {m, P(vb::Variant(tran))});
        ctx.Param(prCA_CODMOV).value = vb::Variant(mov);
    });
}

enum : size_t {
    rvCODIUNIC, rvCODIEMPR, rvCODITRAN, rvCAJACUFO, rvNUMECUAD, rvCA_CODSUC, rvCA_COCAJE, rvCA_COCAJA, rvCA_FECMOV,
    rvCA_MONTRA, rvCA_MONEFE, rvCA_MONCHE, rvCA_MONTAR, rvCA_CODMOV, rvCODIRELA, rvES_RECRET, rvTASATRAN,
    rvNOTAMOVI, rvCODITIMO, rvBALATARJ, rvCODIMTEX, rvCA_MONDEP, kParametrosRecibo
};

void Caja_ReciboVariosRegistra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(kParametrosRecibo - 1);

    const int32_t unic = Ent(V(rvCODIUNIC)), empresa = Ent(V(rvCODIEMPR)), tran = Ent(V(rvCODITRAN));
    const int32_t caja = Ent(V(rvCA_COCAJA)), relacion = Ent(V(rvCODIRELA));
    const bool egreso = Ent(V(rvES_RECRET)) != 0;
    const std::string clase = egreso ? "RR" : "RV";
    const vb::Variant fecha = Caja_Y_Fecha(ctx, empresa, caja, V(rvCA_FECMOV));
    const auto e = P(vb::Variant(empresa));
    const auto t = P(vb::Variant(tran));

    En_Transaccion(db, [&] {
        const auto f = Filas(db, "SELECT ESTATRAN, CODICMOV, TIPORECI, NUMEDOCU FROM CA_TRAN WHERE CODITRAN = ? AND "
                                 "CODIEMPR = ?",
                             {t, e});
        if (f.empty()) ctx.Fail(kErrorUsuario, "La transacción del recibo no existe.");
        if (vb::UCase(vb::Trim(Txt(f[0][0]))) != "A") ctx.Fail(kErrorUsuario, "La transacción del recibo está anulada.");
        if (Ent(f[0][1]) > 0) ctx.Fail(kErrorUsuario, "El recibo ya fue registrado en caja.");
        const std::string tipo_recibo = vb::UCase(vb::Trim(Txt(f[0][2])));
        if (!tipo_recibo.empty() && tipo_recibo != clase)
            ctx.Fail(kErrorUsuario, egreso ? "La transacción no es un recibo de egreso." :
                                             "La transacción no es un recibo de ingreso.");
        const std::string no_existe = egreso ? "El recibo de retiro no existe, verifique" :
                                               "El recibo vario no existe, verifique";
        if (relacion > 0) {
            const auto r = db.Execute("UPDATE CA_RELA SET ESTARELA = 'C' WHERE CODIRELA = ? AND CODIEMPR = ? AND "
                                      "CODIREGI = ? AND ESTARELA = 'A'",
                                      {P(vb::Variant(relacion)), e, t});
            if (r.recordsAffected < 1) ctx.Fail(kErrorUsuario, no_existe);
        } else {
            db.Execute("UPDATE CA_RELA SET ESTARELA = 'C' WHERE CODIEMPR = ? AND CODIREGI = ? AND TIPOTRAN = ? AND "
                       "ESTARELA = 'A'",
                       {e, t, P(vb::Variant(clase))});
        }
        Cuenta_Caja(ctx, tran, caja, V(rvCAJACUFO));

        const bool con_moneda = Ent(V(rvCODITIMO)) > 0;
        db.Execute("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, NUMECUAD, FECHMOVI, ESTAMOVI, CODITIMO, CODICAJE, "
                   "CODISUCU, CODIUSUA, CODIORIG, CODITRAN, NUMEDOCU, MONTMOVI, TASACAJA, CAJACUFO, FECHSERV, "
                   "CODIRELA, NOTAMOVI, CODIMTEX) VALUES (?, ?, ?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {e, P(vb::Variant(caja)), P(vb::Variant(clase + "RE")), P(vb::Variant(Ent(V(rvNUMECUAD)))),
                    P(fecha), P(con_moneda ? vb::Variant(Ent(V(rvCODITIMO))) : vb::Variant(vb::Null)),
                    P(Codigo(V(rvCA_COCAJE))), P(Codigo(V(rvCA_CODSUC))), P(Usuario_Cajero(db, Ent(V(rvCA_COCAJE)))),
                    t, t, P(vb::Variant(Ent(f[0][3]))), P(vb::Variant(R2(Num(V(rvCA_MONTRA))))),
                    P(V(rvTASATRAN).IsNull() || V(rvTASATRAN).IsEmpty() ? vb::Variant(vb::Null)
                                                                        : vb::Variant(Num(V(rvTASATRAN)))),
                    P(Codigo(V(rvCAJACUFO))), P(vb::Variant(vb::Now())), P(Codigo(V(rvCODIRELA))),
                    P(Texto(V(rvNOTAMOVI))), P(Codigo(V(rvCODIMTEX)))});
        const int32_t mov = Ent(db.LastIdentity());
        Desglose(ctx, unic, empresa, mov, R2(Num(V(rvCA_MONEFE))), R2(Num(V(rvCA_MONCHE))), R2(Num(V(rvCA_MONTAR))),
                 R2(Num(V(rvCA_MONDEP))));
        db.Execute("UPDATE CA_TRAN SET CODICMOV = ? WHERE CODITRAN = ?", {P(vb::Variant(mov)), t});
        ctx.Param(rvCA_CODMOV).value = vb::Variant(mov);
    });
}

}  // namespace

void Registra_Cashdesk_transito() {
    engine::RegisterProcedure("pa_Caja_PrestamoRegistra", &Caja_PrestamoRegistra);
    engine::RegisterProcedure("pa_Caja_ReciboVariosRegistra", &Caja_ReciboVariosRegistra);
}

}  // namespace server::procs
