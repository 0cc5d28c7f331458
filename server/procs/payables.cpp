// The payables side of the database: the history line of a payable
// transaction, the registration of a payment request (or of a purchase
// prepayment request) from the detail lines staged in TCPSODE, and the
// registration of the cheque that pays a request.
//
// Each procedure writes all it has to write or nothing: it runs in its own
// transaction (nested in the caller's when there is one) and any refusal or
// failure rolls it back.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

vb::Variant Nulo() { return vb::Variant(vb::Null); }
vb::Variant Entero_O_Nulo(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? Nulo() : vb::Variant(Ent(v)); }
vb::Variant Texto(const vb::Variant& v, int largo) {
    return v.IsNull() || v.IsEmpty() ? Nulo() : vb::Variant(vb::Left(Txt(v), largo));
}
// A date sent as a date or as DD/MM/YYYY text; anything else is Null.
vb::Variant Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return Nulo();
    if (v.Type() == vb::VarType::Date) return v;
    const auto d = vb::ParseDate(vb::Trim(Txt(v)));
    return d ? vb::Variant(*d) : Nulo();
}

void Historico(engine::Session& db, const vb::Variant& empresa, const vb::Variant& usuario, const std::string& tipo,
               const std::string& entidad, const std::string& clave, const std::string& nota) {
    db.Execute("INSERT INTO CP_HIST (CODIEMPR, CODIUSUA, TIPOHIST, ENTIHIST, CODIENTI, NOTAHIST, FECHHIST) "
               "VALUES (?, ?, ?, ?, ?, ?, GETDATE())",
               {P(empresa), P(usuario), P(vb::Variant(tipo)), P(vb::Variant(entidad)), P(vb::Variant(clave)),
                P(vb::Variant(nota))});
}

// (@CODIEMPR, @CODIUSUA, @TIPOHIST, @ENTIHIST, @CODIENTI, @NOTAHIST)
void Historico_Cxp(ProcContext& ctx) {
    ctx.Param(5);
    const std::string tipo = vb::UCase(vb::Trim(Txt(ctx.Param(2).value)));
    if (Ent(ctx.Param(0).value) < 1) ctx.Fail(kErrorUsuario, "Falta la empresa del histórico de cuentas por pagar.");
    if (tipo != "NUE" && tipo != "MOD" && tipo != "ANU")
        ctx.Fail(kErrorUsuario, "Tipo de histórico de cuentas por pagar no válido: " + tipo);
    Historico(ctx.Db(), vb::Variant(Ent(ctx.Param(0).value)), Entero_O_Nulo(ctx.Param(1).value), tipo,
              vb::Left(Txt(ctx.Param(3).value), 20), vb::Left(Txt(ctx.Param(4).value), 20),
              vb::Left(Txt(ctx.Param(5).value), 1024));
}

// The 35 parameters of a request's registration, by position.
enum : size_t {
    pCODIUNIC, pCODISOPA, pCODIEMPR, pCODISUPL, pNUMESOPA, pFECHSOPA, pDESCSOPA, pFORMPAGO, pTRANINTE, pCODIENTI,
    pCODIBANC, pESTASOPA, pCODIUSUA, pENTIPROV, pCUENPROV, pREFETRAN, pREFETRAN2, pENTIINTE, pCUENINTE, pNOTATRAN,
    pTASATRAN, pFECHAPLI, pCODITIMO, pDESCUENT, pTOTASOLI, pINSTESP1, pINSTESP2, pMONTCOMP, pCODISUCU, pCARGMONT,
    pCARGCONC, pCARGCRED, pCODICLTR, pUNIFCHEQ, pALAORDEN, kParametrosSolicitud
};

// The tables of a payment request or of a purchase prepayment request.
struct Tablas {
    const char* cabecera;  // CP_SOPA / IN_SOAC
    const char* detalle;   // CP_SODE / IN_SODE
    const char* codigo;    // CODISOPA / CODISOAC
    const char* sufijo;    // SOPA / SOAC: NUMExxxx, FECHxxxx, DESCxxxx, ESTAxxxx
    bool facturas;         // detail lines pay invoices of the supplier
};
constexpr Tablas kSolicitud{"CP_SOPA", "CP_SODE", "CODISOPA", "SOPA", true};
constexpr Tablas kAvance{"IN_SOAC", "IN_SODE", "CODISOAC", "SOAC", false};

void Registra_Solicitud(ProcContext& ctx, const Tablas& t) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(kParametrosSolicitud - 1);
    const int32_t empresa = Ent(V(pCODIEMPR));
    const int32_t lote = Ent(V(pCODIUNIC));
    int32_t codigo = Ent(V(pCODISOPA));
    if (empresa < 1) ctx.Fail(kErrorUsuario, "Falta la empresa de la solicitud.");
    const std::string sufijo = t.sufijo;
    const std::vector<Parameter> ps = {
        P(vb::Variant(empresa)),          P(Entero_O_Nulo(V(pCODISUPL))), P(Texto(V(pNUMESOPA), 10)),
        P(Fecha(V(pFECHSOPA))),           P(Texto(V(pDESCSOPA), 1024)),   P(Texto(V(pFORMPAGO), 2)),
        P(Entero_O_Nulo(V(pTRANINTE))),   P(Entero_O_Nulo(V(pCODIENTI))), P(Entero_O_Nulo(V(pCODIBANC))),
        P(Texto(V(pESTASOPA), 1)),        P(Entero_O_Nulo(V(pCODIUSUA))), P(Entero_O_Nulo(V(pENTIPROV))),
        P(Texto(V(pCUENPROV), 30)),       P(Texto(V(pREFETRAN), 50)),     P(Texto(V(pREFETRAN2), 50)),
        P(Entero_O_Nulo(V(pENTIINTE))),   P(Texto(V(pCUENINTE), 30)),     P(Texto(V(pNOTATRAN), 3000)),
        P(vb::Variant(Num(V(pTASATRAN)))), P(Fecha(V(pFECHAPLI))),        P(Entero_O_Nulo(V(pCODITIMO))),
        P(vb::Variant(Ent(V(pDESCUENT)))), P(vb::Variant(R2(Num(V(pTOTASOLI))))), P(Texto(V(pINSTESP1), 50)),
        P(Texto(V(pINSTESP2), 50)),       P(vb::Variant(R2(Num(V(pMONTCOMP))))), P(Entero_O_Nulo(V(pCODISUCU))),
        P(vb::Variant(R2(Num(V(pCARGMONT))))), P(Entero_O_Nulo(V(pCARGCONC))), P(Entero_O_Nulo(V(pCARGCRED))),
        P(Entero_O_Nulo(V(pCODICLTR))),   P(Entero_O_Nulo(V(pUNIFCHEQ))), P(Texto(V(pALAORDEN), 60)),
    };
    const std::string columnas = "CODIEMPR, CODISUPL, NUME" + sufijo + ", FECH" + sufijo + ", DESC" + sufijo +
                                 ", FORMPAGO, TRANINTE, CODIENTI, CODIBANC, ESTA" + sufijo +
                                 ", CODIUSUA, ENTIPROV, CUENPROV, REFETRAN, REFETRAN2, ENTIINTE, CUENINTE, NOTATRAN, "
                                 "TASATRAN, FECHAPLI, CODITIMO, DESCUENT, TOTASOLI, INSTESP1, INSTESP2, MONTCOMP, "
                                 "CODISUCU, CARGMONT, CARGCONC, CARGCRED, CODICLTR, UNIFCHEQ, ALAORDEN";
    const auto staged = Filas(db,
                              "SELECT CODITRAN, CODISUPL, MONTRETE, BALATRAN, MONTSOLI, MONTDESC, PROXACUE, ANTACUE "
                              "FROM TCPSODE WHERE NUMEMAQU = ? AND (CODIEMPR = ? OR CODIEMPR IS NULL)",
                              {P(vb::Variant(lote)), P(vb::Variant(empresa))});
    Atomico(db, [&] {
        if (codigo > 0) {
            const auto fila = Filas(db, std::string("SELECT CODIOPER FROM ") + t.cabecera + " WHERE CODIEMPR = ? AND " +
                                            t.codigo + " = ?",
                                    {P(vb::Variant(empresa)), P(vb::Variant(codigo))});
            if (fila.empty()) ctx.Fail(kErrorUsuario, "La solicitud " + std::to_string(codigo) + " no existe.");
            if (!fila[0][0].IsNull())
                ctx.Fail(kErrorUsuario, "La solicitud " + std::to_string(codigo) +
                                            " ya tiene su pago registrado y no puede modificarse.");
            std::string sets;
            for (const auto& c : vb::Split(columnas, ","))
                sets += (sets.empty() ? "" : ", ") + vb::Trim(c) + " = ?";
            std::vector<Parameter> todos = ps;
            todos.push_back(P(vb::Variant(codigo)));
            db.Execute(std::string("UPDATE ") + t.cabecera + " SET " + sets + " WHERE " + t.codigo + " = ?", todos);
            db.Execute(std::string("DELETE FROM ") + t.detalle + " WHERE CODIEMPR = ? AND " + t.codigo + " = ?",
                       {P(vb::Variant(empresa)), P(vb::Variant(codigo))});
        } else {
            std::string marcas;
            for (size_t i = 0; i < ps.size(); ++i) marcas += i ? ", ?" : "?";
            db.Execute(std::string("INSERT INTO ") + t.cabecera + " (" + columnas + ") VALUES (" + marcas + ")", ps);
            codigo = Ent(db.LastIdentity());
        }
        for (const auto& f : staged) {
            const int32_t factura = Ent(f[0]);
            const double pedido = R2(Num(f[4]));
            if (t.facturas) {
                const auto doc = Filas(db,
                                       "SELECT BALAPEND, TIPOTRAN, DOCUTRAN FROM CP_TRAN WHERE CODIEMPR = ? AND "
                                       "CODITRAN = ? AND ESTATRAN = 'A'",
                                       {P(vb::Variant(empresa)), P(vb::Variant(factura))});
                if (doc.empty())
                    ctx.Fail(kErrorUsuario, "La transacción " + std::to_string(factura) +
                                                " de la solicitud no existe o está anulada.");
                if (pedido < 0 || pedido > R2(Num(doc[0][0])))
                    ctx.Fail(kErrorUsuario, "El monto solicitado para la transacción " + vb::Trim(Txt(doc[0][2])) +
                                                " excede su balance pendiente.");
            }
            db.Execute(std::string("INSERT INTO ") + t.detalle + " (CODIEMPR, " + t.codigo +
                           ", CODITRAN, CODISUPL, MONTRETE, BALATRAN, MONTSOLI, MONTDESC, PROXACUE, ANTACUE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {P(vb::Variant(empresa)), P(vb::Variant(codigo)), P(vb::Variant(factura)),
                        P(Entero_O_Nulo(f[1])), P(vb::Variant(R2(Num(f[2])))), P(vb::Variant(R2(Num(f[3])))),
                        P(vb::Variant(pedido)), P(vb::Variant(R2(Num(f[5])))), P(Fecha(f[6])), P(Fecha(f[7]))});
        }
    });
    ctx.Param(pCODISOPA).value = vb::Variant(codigo);
}

void SolicPago_Registra(ProcContext& ctx) { Registra_Solicitud(ctx, kSolicitud); }
void InveSoliAvanceCompra_Registra(ProcContext& ctx) { Registra_Solicitud(ctx, kAvance); }

// (@CODIUNIC, @CODIEMPR, @CODISOPA, @CODIUSUA, @AVANCOMP): the bank operation
// that pays the request; for a payment request, one payment per invoice of
// its detail, applied to the invoice through a reference, recorded per
// cheque and in the request's detail line.
void SolicPago_ChequeReg(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    ctx.Param(4);
    const int32_t empresa = Ent(ctx.Param(1).value);
    const int32_t solicitud = Ent(ctx.Param(2).value);
    const vb::Variant usuario = Entero_O_Nulo(ctx.Param(3).value);
    const Tablas& t = Ent(ctx.Param(4).value) == 1 ? kAvance : kSolicitud;
    const std::string sufijo = t.sufijo;
    const auto cab = Filas(db,
                           std::string("SELECT CODIOPER, ESTA") + sufijo + ", CODISUPL, NUME" + sufijo +
                               ", FECHAPLI, FECH" + sufijo + ", CODIBANC, FORMPAGO, TOTASOLI, CODITIMO, TASATRAN, "
                               "CODICLTR, CODISUCU FROM " + t.cabecera + " WHERE CODIEMPR = ? AND " + t.codigo + " = ?",
                           {P(vb::Variant(empresa)), P(vb::Variant(solicitud))});
    if (cab.empty()) ctx.Fail(kErrorUsuario, "La solicitud " + std::to_string(solicitud) + " no existe.");
    const auto& s = cab[0];
    if (!s[0].IsNull()) ctx.Fail(kErrorUsuario, "La solicitud " + std::to_string(solicitud) + " ya tiene su pago registrado.");
    if (vb::UCase(vb::Trim(Txt(s[1]))) == "N")
        ctx.Fail(kErrorUsuario, "La solicitud " + std::to_string(solicitud) + " está anulada.");
    vb::Variant fecha = Fecha(s[4]);
    if (fecha.IsNull()) fecha = Fecha(s[5]);
    if (fecha.IsNull()) fecha = vb::Variant(vb::Today());
    const std::string numero = vb::Trim(Txt(s[3]));
    const auto lineas = Filas(db,
                              std::string("SELECT D.CODISODE, D.CODITRAN, D.MONTSOLI, D.MONTRETE, D.MONTDESC, "
                                          "D.PROXACUE FROM ") + t.detalle + " D WHERE D.CODIEMPR = ? AND D." +
                                  t.codigo + " = ? ORDER BY D.CODISODE",
                              {P(vb::Variant(empresa)), P(vb::Variant(solicitud))});
    double total = R2(Num(s[8]));
    if (total <= 0)
        for (const auto& l : lineas) total = R2(total + Num(l[2]));
    if (total <= 0) ctx.Fail(kErrorUsuario, "La solicitud " + std::to_string(solicitud) + " no tiene monto a pagar.");

    Atomico(db, [&] {
        db.Execute("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER, DOCUOPER, FECHOPER, MONTOPER) "
                   "VALUES (?, ?, ?, 'A', ?, ?, ?)",
                   {P(vb::Variant(empresa)), P(Entero_O_Nulo(s[6])), P(Texto(s[7], 2)), P(vb::Variant(numero)),
                    P(fecha), P(vb::Variant(total))});
        const vb::Variant operacion(Ent(db.LastIdentity()));
        if (t.facturas) {
            for (const auto& l : lineas) {
                const int32_t factura = Ent(l[1]);
                const double monto = R2(Num(l[2]));
                if (monto <= 0) continue;
                const auto doc = Filas(db,
                                       "SELECT BALAPEND, CODISUPL, DOCUTRAN, CODITIMO FROM CP_TRAN WHERE CODIEMPR = ? "
                                       "AND CODITRAN = ? AND ESTATRAN = 'A'",
                                       {P(vb::Variant(empresa)), P(vb::Variant(factura))});
                if (doc.empty())
                    ctx.Fail(kErrorUsuario, "La transacción " + std::to_string(factura) +
                                                " de la solicitud no existe o está anulada.");
                const double balance = R2(Num(doc[0][0]));
                const std::string documento = vb::Trim(Txt(doc[0][2]));
                if (monto > balance)
                    ctx.Fail(kErrorUsuario, "El pago de " + vb::Format(monto, "#,##0.00") + " excede el balance pendiente (" +
                                                vb::Format(balance, "#,##0.00") + ") de la transacción " + documento + ".");
                db.Execute("INSERT INTO CP_TRAN (CODIEMPR, CODISUPL, DOCUTRAN, FECHTRAN, TIPOTRAN, MONTTRAN, MONTOTRO, "
                           "DIASFACT, PRONPAGO, CODITIMO, TASATRAN, TRANCHEQ, ORIGTRAN, CODICLTR, CODISUCU, CODIUSUA, "
                           "ENCONTA, ESTATRAN) VALUES (?, ?, ?, ?, 'P', ?, 0, 0, 0, ?, ?, ?, 'A', ?, ?, ?, '', 'A')",
                           {P(vb::Variant(empresa)), P(doc[0][1]), P(vb::Variant(vb::Left("SP" + numero, 12))),
                            P(fecha), P(vb::Variant(monto)), P(Entero_O_Nulo(s[9])), P(vb::Variant(Num(s[10]))),
                            P(operacion), P(Entero_O_Nulo(s[11])), P(Entero_O_Nulo(s[12])), P(usuario)});
                const vb::Variant pago(Ent(db.LastIdentity()));
                Historico(db, vb::Variant(empresa), usuario, "NUE", "CP_TRAN", Txt(pago), "");
                db.Execute("INSERT INTO CP_REFE (CODIEMPR, CODISUPL, DOCUREFE, FECHREFE, CODITRAN, MONTREFE, REFECODI, "
                           "ESTAREFE) VALUES (?, ?, ?, ?, ?, ?, ?, 'A')",
                           {P(vb::Variant(empresa)), P(doc[0][1]), P(vb::Variant(vb::Left(documento, 15))), P(fecha),
                            P(pago), P(vb::Variant(monto)), P(vb::Variant(factura))});
                const double nuevo = R2(balance - monto);
                vb::Variant proxima = Fecha(l[5]);
                db.Execute("UPDATE CP_TRAN SET BALAPEND = ?, FCANTRAN = ?, FINIPLAN = CASE WHEN ? IS NULL THEN "
                           "FINIPLAN ELSE ? END WHERE CODIEMPR = ? AND CODITRAN = ?",
                           {P(vb::Variant(nuevo)), P(nuevo != 0 ? vb::Variant(vb::DateSerial(2079, 12, 31)) : fecha),
                            P(proxima), P(proxima), P(vb::Variant(empresa)), P(vb::Variant(factura))});
                db.Execute("UPDATE CP_SODE SET CTRAGEN = ? WHERE CODISODE = ?", {P(pago), P(l[0])});
                db.Execute("INSERT INTO CP_SOLI (CODIEMPR, CODISUPL, REFECODI, NUMEFACT, MONTSOLI, CODICHEQ, MONTDESC, "
                           "MONTRETE, CODICLTR, CODITIMO, PORCMONT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 100)",
                           {P(vb::Variant(empresa)), P(doc[0][1]), P(vb::Variant(factura)),
                            P(vb::Variant(vb::Left(documento, 15))), P(vb::Variant(monto)), P(operacion),
                            P(vb::Variant(R2(Num(l[4])))), P(vb::Variant(R2(Num(l[3])))), P(Entero_O_Nulo(s[11])),
                            P(Entero_O_Nulo(doc[0][3]))});
            }
        }
        db.Execute(std::string("UPDATE ") + t.cabecera + " SET CODIOPER = ? WHERE CODIEMPR = ? AND " + t.codigo + " = ?",
                   {P(operacion), P(vb::Variant(empresa)), P(vb::Variant(solicitud))});
    });
}

}  // namespace

void Registra_Payables() {
    engine::RegisterProcedure("pa_Historico_Cxp", &Historico_Cxp);
    engine::RegisterProcedure("pa_SolicPago_Registra", &SolicPago_Registra);
    engine::RegisterProcedure("pa_InveSoliAvanceCompra_Registra", &InveSoliAvanceCompra_Registra);
    engine::RegisterProcedure("pa_SolicPago_ChequeReg", &SolicPago_ChequeReg);
}

}  // namespace server::procs
