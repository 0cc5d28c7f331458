// Posting of a loan activity: pa_prestamo_acti_registra (54 parameters, the
// activity alone) and pa_Caja_ActiPrestamo_Registra (73 parameters, the
// activity with the teller's cash movement). Both run one server transaction
// of their own: everything below is written, or nothing is.
//
// What they read, all under the caller's batch number CODIUNIC (= its work
// number NUMEMAQU):
//   TACPRDE   "DC" one row per instalment paid, "CA" charges paid, "PA" the
//             posted payments the activity reverses (their activity code in
//             CODICARG), "CD" destinations of the amount and deposits
//   TCADETR   the teller's breakdown: "EF" cash by denomination, "CK" cheques,
//             "TC" cards, "TR" transfers and deposits (teller procedure only)
//   TCAASIE   the journal lines ("AC") of the payment with their branch ("AS")
//             and project ("AP") shares
//   TPRDEAS   journal lines of disbursement destinations
//   TEMP_PR_DPSC  insurance and charge payments per instalment
//   TPRACDE, TPRDEVX, TPRDEVA, TPRIDMO  accrual relation, snapshot, totals and
//             deferred-income movements, copied when the accrual tables exist
//
// What they write:
//   PR_ACTI   the activity (every ACT_* parameter in the column of the same
//             meaning; DES_NOTA in DESCACTI; the document number in CODIRECI:
//             the caller's, or drawn from the kind's series in the loan
//             settings PR_CONF (CO SECURPRE, NC SECUCRED, ND SECUDEBI, PR
//             SECUPREX; the branch's row when AD_CONF.SUCUPRES is 1, else the
//             company's first), raised in this transaction; a company without
//             loan settings numbers from its highest of the kind; the fiscal
//             number in COMPFISC/COMPFSEC unless NOGECOMP is 1 or the company
//             has no fiscal ranges; CODICMOV, CODICAJA and
//             CODITRAN of the cash movement and journal entry)
//             and, when AbonoCapital > 0, a second activity "NC" with
//             ACTIRELA = the collection, ACTICOBR 1, DEBICRED the amount and
//             its own credit-note number
//   PR_DEPA   one row per "DC" row: the paid and discounted amounts (plus
//             PAGIDEVE/PAGISUSP/PAGIINGR from TPRACDE of the same instalment)
//   PR_PRTA   each instalment of a "DC" row: paid columns raised by payment
//             and discount (PAGODEGE is the part of PAGOOTRO that paid the
//             generated debt; a discount settles what it forgives; DESCINTE
//             keeps the interest discount), DEBICRED by the capital note,
//             ESTACUOT "B" once anything is paid, "C" when nothing of its
//             capital, other capital, charges, insurance and late charge is
//             left and its interest and commission are paid or not yet due at
//             the document date (a line of credit's principal instalment not
//             yet due stays "B"); FCANCUOT, FECANCAP and FECHMORA stamped with
//             the document date. The prepayment lowers DEBICRED of the open
//             instalment the document date falls in
//   PR_CARG   each "CA" charge: PAGOACUM raised, BALACARG lowered, ESTACARG
//   PR_PRES   BALAACTU lowered by the capital paid and by a credit note's
//             capital (a debit note raises it),
//             BALAULPA, ULTIACTI, ANTIRECI/ANTICOBR; ESTAPRES "C" with
//             FECHCANC when both balances reach 0 (not a line of credit)
//   CA_TRAN + CA_ASIE/CA_ASIS/CA_ASIP  the journal entry of TCAASIE (always a
//             header for a teller posting, whose code is returned)
//   PR_DEAS, PR_DPSC, PR_DEVX, PR_DEVH, PR_IDMO  from their work tables
//   PR_ACRV   one row per "PA" row: the activity and the payment it reverses;
//             a payment not of the loan, not active or already reversed
//             refuses the posting
//   PR_ACDS   one row per "CD" row: kind, amount, destination, supplier,
//             currency, date, concept and deposit position, as staged, and in
//             CODIMOVI the movement it made (see Destinos below: AH_MOVI,
//             CE_MOVI with AH_CUEN/CE_CERT balances, CH_OPER; a destination
//             that cannot be moved refuses the posting)
//   CA_RELA   CONTACTU is the update counter the caller read: the loan's
//             (nothing more is written) or an active in-transit item's, which
//             is closed (ESTARELA "C"); a counter neither still holds refuses
//             the posting
//   the fiscal number is of kind "C" (credit note) when GENECFCR is 1; with
//   AsignaNota 1 the activity gets a note number CODINOTA, the company's
//   highest of its kind plus one; CAJACUFO is kept on the cash movement
//   CA_CMOV   the loan-receipt cash movement "RIPR" of the box, state "A", CODIELEM the
//             loan, CODIORIG the activity, NUMEDOCU the receipt number; the
//             large-cash record CODILAVA, when given, is linked to it
//             (CA_LAVA CODITRAN, ESTALAVA "I")
//   CA_CDEM   its payment totals; CA_CDEF cash lines, CA_CDEO cheques (under
//             the code the staging reserved), CA_CDET cards and transfers;
//             CA_CDTR transfers and deposits with their bank operations
// DEPOADMI 1 with a TOTADEPO above 0 (a deposit to CODICUEN) is refused: no
// movement of this posting places it.
// Outputs: CODIACTI, CODIOTMO (as received), and for the teller LASTCUOT (the
// last instalment of the detail), CodigoAbono, NUM_REC, CodigoMovCaja,
// CODITRAN. Errors: 50000 with a Spanish text for a missing loan or kind; any
// failed write rolls the whole posting back and is raised as it came.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "bancos.h"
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
using Filas_t = std::vector<std::vector<vb::Variant>>;

constexpr int32_t kErrorUsuario = 50000;

// An empty or zero code is stored as Null.
vb::Variant Codigo(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::String && vb::Trim(v.ToString()).empty()) return vb::Variant(vb::Null);
    return vb::Variant(Ent(v));
}
vb::Variant Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::String) {
        auto d = vb::ParseDate(vb::Trim(v.ToString()));
        return d ? vb::Variant(*d) : vb::Variant(vb::Null);
    }
    return vb::Variant(v.ToDate());
}

bool Existe_Tabla(engine::Session& db, const char* tabla) { return db.TableExists(tabla); }
int32_t Identidad(engine::Session& db) { return Ent(db.LastIdentity()); }

// Names equal but for case. Every posting looks its hundred parameters up
// by name: plain letters are compared in place, up to the first that
// differs; a name with anything else is compared as UCase has it.
bool Llano(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
bool Mismo_Nombre(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80) return vb::UCase(a) == vb::UCase(b);
        if ((x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y)) return false;
    }
    if (a.size() == b.size()) return true;
    // One is the other's beginning: only a rest that is not plain could still match.
    return !Llano(a.substr(n)) || !Llano(b.substr(n)) ? vb::UCase(a) == vb::UCase(b) : false;
}

// The parameters of one procedure, by the names its callers give them in
// order; a value is looked up by name so that both procedures share one body.
// Where each name of a procedure's list stands, the first of equal names
// winning, by its plain letters in capitals. The lists are the static tables
// below: each is indexed once.
struct Indice_Nombres {
    std::unordered_map<std::string, size_t> lugar;
    bool llanos = true;  // every name of the list plain: a plain name not indexed is not in it
};
const Indice_Nombres& Indice_De(std::span<const char* const> nombres) {
    static std::mutex m;
    static std::map<const char* const*, Indice_Nombres> indices;
    std::lock_guard<std::mutex> g(m);
    auto [it, nuevo] = indices.try_emplace(nombres.data());
    if (nuevo)
        for (size_t i = 0; i < nombres.size(); ++i) {
            it->second.lugar.emplace(vb::UCase(nombres[i]), i);
            it->second.llanos = it->second.llanos && Llano(nombres[i]);
        }
    return it->second;
}

struct Argumentos {
    ProcContext& ctx;
    std::span<const char* const> nombres;
    // The place of `n` in the list, nombres.size() when absent.
    size_t Lugar(std::string_view n) const {
        if (Llano(n)) {
            std::string clave(n);
            for (char& c : clave)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            const Indice_Nombres& ix = Indice_De(nombres);
            const auto it = ix.lugar.find(clave);
            if (it != ix.lugar.end() && it->second < nombres.size() && Mismo_Nombre(nombres[it->second], n))
                return it->second;
            if (it == ix.lugar.end() && ix.llanos) return nombres.size();
        }
        // Not plain, or not among the names as indexed: the list the long way.
        for (size_t i = 0; i < nombres.size(); ++i)
            if (Mismo_Nombre(nombres[i], n)) return i;
        return nombres.size();
    }
    bool Tiene(std::string_view n) const { return Lugar(n) < nombres.size(); }
    Parameter& operator[](std::string_view n) const {
        return ctx.Param(Lugar(n));  // not among them: the server's missing-parameter error
    }
    const vb::Variant& V(std::string_view n) const { return (*this)[n].value; }
    vb::Variant Opcional(std::string_view n) const { return Tiene(n) ? V(n) : vb::Variant(vb::Null); }
};

constexpr const char* kActividad[] = {
    "CODIUNIC", "CODIACTI", "CODIEMPR", "ACT_SUCU", "ACT_PRES", "ACT_RELA", "ACT_ESTA", "ACT_TIPO", "ACT_FECH",
    "ACT_FEFE", "ACT_DECR", "ACT_INTE", "ACT_COMI", "ACT_MORA", "ACT_OTRO", "ACT_CARG", "ACT_DESC", "ACT_NCUO",
    "ACT_NOTA", "ACT_CDEC", "ACT_CREC", "ACT_USUA", "ACT_SEGU", "ACT_BARE", "ACT_INPE", "ACT_MOPE", "ACT_COOR",
    "ACT_TIOR", "DES_NOTA", "ACT_CAVE", "ACT_CAMO", "ACT_INVE", "ACT_INMO", "ACT_OPER", "ACT_SADM", "CONTACTU",
    "ACT_ACCO", "ACT_IMPU", "NOGECOMP", "ACT_DEGE", "SOSPTRAN", "GENECFCR", "ACT_ADIC", "CAS_CAPI", "CAS_ADIC",
    "ACT_CONC", "DEPOADMI", "TOTADEPO", "CODICUEN", "ACTIRENE", "CODIOTMO", "PROCDESC", "ACT_ANRE", "ACT_ANCO"};

constexpr const char* kCaja[] = {
    "CODIUNIC", "CODIACTI", "CODIEMPR", "ACT_SUCU", "ACT_PRES", "ACT_RELA", "ACT_ESTA", "ACT_TIPO", "ACT_FECH",
    "ACT_FEFE", "ACT_DECR", "ACT_INTE", "ACT_COMI", "ACT_MORA", "ACT_OTRO", "ACT_CARG", "ACT_DESC", "ACT_NCUO",
    "ACT_CDEC", "ACT_CREC", "ACT_USUA", "ACT_SEGU", "ACT_BARE", "ACT_INPE", "ACT_MOPE", "ACT_COOR", "ACT_TIOR",
    "DES_NOTA", "ACT_CAVE", "ACT_CAMO", "ACT_INVE", "ACT_INMO", "ACT_OPER", "ACT_SADM", "CONTACTU", "ACT_ACCO",
    "ACT_IMPU", "NOGECOMP", "ACT_DEGE", "SOSPTRAN", "GENECFCR", "ACT_ADIC", "CAS_CAPI", "CAS_ADIC", "ACT_CONC",
    "DEPOADMI", "TOTADEPO", "CODICUEN", "ACTIRENE", "CODIOTMO", "RealizaCobro", "AbonoCapital", "AsignaNota",
    "Montocargo", "CAJACODI", "TransaccionSospechosa", "CODICAJE", "NUMECUAD", "MONTEFEC", "Totalcheques",
    "TotalTarjetas", "CAJACUFO", "CODILAVA", "TasaEquivalenteCaja", "LASTCUOT", "CodigoAbono", "NUM_REC",
    "CodigoMovCaja", "CODITRAN", "PROCDESC", "ACT_ANRE", "ACT_ANCO", "Totaldepositos"};

struct Prestamo {
    int32_t codigo = 0;
    int32_t cliente = 0;
    int32_t sucursal = 0;
    int32_t linea_credito = 0;
    int32_t moneda = 0;  // CODITIMO; 0 for the local currency
};

Prestamo Lee_Prestamo(ProcContext& ctx, int32_t empresa, int32_t codigo) {
    auto f = Filas(ctx.Db(), "SELECT CODIPRES, CODICLIE, CODISUCU, ISNULL(LINECRED, 0), ISNULL(CODITIMO, 0) FROM PR_PRES "
                   "WHERE CODIPRES = ?",
                   {P(vb::Variant(codigo))});
    if (f.empty()) ctx.Fail(kErrorUsuario, "El préstamo " + std::to_string(codigo) + " no existe.");
    (void)empresa;
    return {Ent(f[0][0]), Ent(f[0][1]), Ent(f[0][2]), Ent(f[0][3]), Ent(f[0][4])};
}

// The activity row; returns its code.
int32_t Inserta_Actividad(engine::Session& db, const Argumentos& a, int32_t empresa, const std::string& tipo,
                          int32_t recibo, const vb::Variant& fecha) {
    const auto& V = [&](const char* n) { return a.Opcional(n); };
    const auto num = [&](const char* n) { return P(vb::Variant(Num(V(n)))); };
    const auto ent16 = [&](const char* n) { return P(vb::Variant(static_cast<int16_t>(Ent(V(n))))); };
    std::vector<Parameter> ps = {
        P(vb::Variant(empresa)), P(Codigo(V("ACT_PRES"))), P(fecha), P(vb::Variant(tipo)),
        P(vb::Variant(Txt(V("ACT_ESTA")).empty() ? std::string("A") : Txt(V("ACT_ESTA")))), P(Codigo(V("ACT_RELA"))),
        P(Codigo(V("ACT_SUCU"))), P(Fecha(V("ACT_FEFE"))), num("ACT_DECR"), num("ACT_INTE"), num("ACT_COMI"),
        num("ACT_MORA"), num("ACT_OTRO"), num("ACT_CARG"), num("ACT_DESC"), ent16("ACT_NCUO"), num("ACT_SEGU"),
        P(Codigo(V("ACT_NOTA"))), P(Codigo(V("ACT_CDEC"))), P(Codigo(vb::Variant(recibo))), P(Codigo(V("ACT_USUA"))),
        num("ACT_INPE"), num("ACT_BARE"), P(Codigo(V("ACT_COOR"))), P(vb::Variant(Txt(V("ACT_TIOR")))),
        num("ACT_MOPE"), P(vb::Variant(vb::Left(Txt(V("DES_NOTA")), 1024))), num("ACT_CAVE"), num("ACT_CAMO"),
        num("ACT_INVE"), num("ACT_INMO"), ent16("ACT_OPER"), num("ACT_SADM"), ent16("ACT_ACCO"), num("ACT_IMPU"),
        num("ACT_DEGE"), ent16("ACT_ADIC"), P(vb::Variant(Txt(V("ACT_CONC")))), ent16("ACTIRENE"), num("ACT_ANRE"),
        num("ACT_ANCO"), ent16("SOSPTRAN"), num("CAS_CAPI"), num("CAS_ADIC"),
        P(vb::Variant(vb::Left(Txt(V("PROCDESC")), 40))), P(vb::Variant(vb::Now()))};
    for (auto* p : {&ps[8], &ps[9], &ps[10], &ps[11], &ps[12], &ps[13], &ps[14]}) p->value = vb::Variant(R2(Num(p->value)));
    db.Execute(
        "INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, TIPOACTI, ESTAACTI, ACTIRELA, CODISUCU, FECHEFEC, "
        "DEBICRED, MONTINTE, MONTCOMI, MONTMORA, MONTOTRO, OTROCARG, MONTDESC, NUMECUOT, MONTSEGU, CODINOTA, CODIDECO, "
        "CODIRECI, CODIUSUA, INTEPEND, BALARESU, CODIORIG, TIPOORIG, MORAPEND, DESCACTI, PCAPVENC, PCAPMORA, PINTVENC, "
        "PINTMORA, OPERACIO, SEGUADMI, ACTICOBR, MONTIMPU, MONTDEGE, DESEADIC, CONCRECI, ACTIRENE, MONTANRE, MONTANCO, "
        "SOSPTRAN, CASTCAPI, CASTADIC, PROCDESC, FECHSERV) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        ps);
    return Identidad(db);
}

struct Detalle {
    int32_t cuota = 0;
    double capi = 0, capo = 0, inte = 0, comi = 0, segu = 0, mora = 0, dint = 0, dcom = 0, dmor = 0, dseg = 0,
           decr = 0, otro = 0, dege = 0, dotr = 0, impu = 0;
};

std::vector<Detalle> Lee_Detalle(engine::Session& db, int32_t unic) {
    std::vector<Detalle> r;
    for (const auto& f : Filas(db,
                               "SELECT CODICUOT, PAGOCAPI, PAGOCAPO, PAGOINTE, PAGOCOMI, PAGOSEGU, PAGOMORA, DESCINTE, "
                               "DESCCOMI, DESCMORA, DESCSEGU, PAGODECR, PAGOOTRO, PAGODEGE, DESCOTRO, PAGOIMPU FROM "
                               "TACPRDE WHERE CODIUNIC = ? AND TIPOREGI = 'DC'",
                               {P(vb::Variant(unic))})) {
        Detalle d;
        d.cuota = Ent(f[0]);
        double* c[] = {&d.capi, &d.capo, &d.inte, &d.comi, &d.segu, &d.mora, &d.dint, &d.dcom,
                       &d.dmor, &d.dseg, &d.decr, &d.otro, &d.dege, &d.dotr, &d.impu};
        for (size_t i = 0; i < std::size(c); ++i) *c[i] = i + 1 == std::size(c) ? Num(f[i + 1]) : R2(Num(f[i + 1]));
        r.push_back(d);
    }
    return r;
}

// The instalment after its payment: paid columns, state and dates.
void Aplica_Cuota(engine::Session& db, const Detalle& d, int32_t prestamo, const vb::Variant& fecha, int32_t linea) {
    const auto v = [](double x) { return P(vb::Variant(x)); };
    db.Execute(
        "UPDATE PR_PRTA SET DCAPICUOT = ROUND(ISNULL(DCAPICUOT, 0) + ?, 2), DCAPIOTRO = ROUND(ISNULL(DCAPIOTRO, 0) + ?, 2), "
        "DINTECUOT = ROUND(ISNULL(DINTECUOT, 0) + ?, 2), DCOMICUOT = ROUND(ISNULL(DCOMICUOT, 0) + ?, 2), "
        "DSEGUCUOT = ROUND(ISNULL(DSEGUCUOT, 0) + ?, 2), DOTROCUOT = ROUND(ISNULL(DOTROCUOT, 0) + ?, 2), "
        "MORACUOT = ROUND(ISNULL(MORACUOT, 0) + ?, 2), DESCINTE = ROUND(ISNULL(DESCINTE, 0) + ?, 2), "
        "DEBICRED = ROUND(ISNULL(DEBICRED, 0) + ?, 2) WHERE CODICUOT = ? AND CODIPRES = ?",
        {v(d.capi), v(d.capo), v(R2(d.inte + d.dint)), v(R2(d.comi + d.dcom)), v(R2(d.segu + d.dseg)),
         v(R2(d.otro + d.dotr)), v(R2(d.mora + d.dmor)), v(d.dint), v(d.decr), P(vb::Variant(d.cuota)),
         P(vb::Variant(prestamo))});
    auto f = Filas(db,
                   "SELECT ISNULL(CAPICUOT,0) - ISNULL(DCAPICUOT,0), ISNULL(CAPIOTRO,0) - ISNULL(DCAPIOTRO,0), "
                   "ISNULL(OTROCUOT,0) - ISNULL(DOTROCUOT,0), ISNULL(SEGUCUOT,0) - ISNULL(DSEGUCUOT,0), "
                   "ISNULL(ACUMMORA,0) - ISNULL(MORACUOT,0), ISNULL(INTECUOT,0) - ISNULL(DINTECUOT,0), "
                   "ISNULL(COMICUOT,0) - ISNULL(DCOMICUOT,0), FECHCUOT, TIPOCUOT, ESTACUOT FROM PR_PRTA "
                   "WHERE CODICUOT = ? AND CODIPRES = ?",
                   {P(vb::Variant(d.cuota)), P(vb::Variant(prestamo))});
    if (f.empty()) return;  // a detail row of another loan changes nothing
    const auto& r = f[0];
    const double pagado = d.capi + d.capo + d.inte + d.comi + d.segu + d.mora + d.otro + d.dege + d.dint + d.dcom +
                          d.dmor + d.dseg + d.dotr;
    const bool capital_saldado = R2(Num(r[0])) <= 0;
    const bool fijo_saldado = capital_saldado && R2(Num(r[1])) <= 0 && R2(Num(r[2])) <= 0 && R2(Num(r[3])) <= 0 &&
                              std::round(Num(r[4]) * 100) <= 0;
    const vb::Variant vence = r[7];
    const double dia_doc = fecha.IsNull() ? 0 : vb::DateValue(fecha.ToDate()).serial;
    const bool por_vencer = !vence.IsNull() && vb::DateValue(vence.ToDate()).serial > dia_doc;
    const bool intereses_saldados = (R2(Num(r[5])) <= 0 && R2(Num(r[6])) <= 0) || por_vencer;
    std::string estado = Txt(r[9]);
    if (pagado > 0) estado = "B";
    const bool linea_no_vencida =
        linea == 1 && Txt(r[8]) == "P" && !vence.IsNull() && vb::DateValue(vence.ToDate()).serial >= dia_doc;
    if (pagado > 0 && fijo_saldado && intereses_saldados && !linea_no_vencida) estado = "C";
    db.Execute(
        "UPDATE PR_PRTA SET ESTACUOT = ?, FCANCUOT = CASE WHEN ? = 'C' THEN ? ELSE FCANCUOT END, "
        "FECANCAP = CASE WHEN ? = 1 AND FECANCAP IS NULL THEN ? ELSE FECANCAP END, "
        "FECHMORA = CASE WHEN ? > 0 THEN ? ELSE FECHMORA END WHERE CODICUOT = ?",
        {P(vb::Variant(estado)), P(vb::Variant(estado)), P(fecha),
         P(vb::Variant(static_cast<int32_t>(capital_saldado && d.capi > 0 ? 1 : 0))), P(fecha),
         P(vb::Variant(d.mora + d.dmor)), P(fecha), P(vb::Variant(d.cuota))});
}

void Inserta_Depa(engine::Session& db, const Detalle& d, int32_t actividad, int32_t prestamo, bool con_acde,
                  int32_t unic) {
    const auto v = [](double x) { return P(vb::Variant(x)); };
    db.Execute(
        "INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGOCAPI, PAGOCAPO, PAGOINTE, PAGOCOMI, PAGOSEGU, "
        "PAGOOTRO, PAGOMORA, DESCINTE, DESCCOMI, DESCMORA, DESCSEGU, DESCOTRO, PAGODECR, PAGODEGE, PAGOIMPU) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {P(vb::Variant(actividad)), P(vb::Variant(prestamo)), P(vb::Variant(d.cuota)), v(d.capi), v(d.capo),
         v(d.inte), v(d.comi), v(d.segu), v(d.otro), v(d.mora), v(d.dint), v(d.dcom), v(d.dmor), v(d.dseg), v(d.dotr),
         v(d.decr), v(d.dege), v(d.impu)});
    if (!con_acde) return;
    const int32_t depa = Identidad(db);
    db.Execute(
        "UPDATE PR_DEPA SET PAGIDEVE = (SELECT SUM(ISNULL(PAGIDEVE,0)) FROM TPRACDE WHERE NUMEMAQU = ? AND CODICUOT = ?), "
        "PAGISUSP = (SELECT SUM(ISNULL(PAGISUSP,0)) FROM TPRACDE WHERE NUMEMAQU = ? AND CODICUOT = ?), "
        "PAGIINGR = (SELECT SUM(ISNULL(PAGIINGR,0)) FROM TPRACDE WHERE NUMEMAQU = ? AND CODICUOT = ?) "
        "WHERE CODIDEPA = ?",
        {P(vb::Variant(unic)), P(vb::Variant(d.cuota)), P(vb::Variant(unic)), P(vb::Variant(d.cuota)),
         P(vb::Variant(unic)), P(vb::Variant(d.cuota)), P(vb::Variant(depa))});
}

void Aplica_Cargos(engine::Session& db, int32_t unic) {
    for (const auto& f : Filas(db,
                               "SELECT CODICARG, ISNULL(CACAPAGA, 0), ISNULL(CAMOPAGA, 0), ESTACARG FROM TACPRDE "
                               "WHERE CODIUNIC = ? AND TIPOREGI = 'CA'",
                               {P(vb::Variant(unic))})) {
        const double pago = R2(Num(f[1]) + Num(f[2]));
        db.Execute(
            "UPDATE PR_CARG SET PAGOACUM = ROUND(ISNULL(PAGOACUM, 0) + ?, 2), PAGOCARG = ?, "
            "BALACARG = ROUND(ISNULL(BALACARG, ISNULL(MONTCARG, 0)) - ?, 2), ESTACARG = ? WHERE CODICARG = ?",
            {P(vb::Variant(pago)), P(vb::Variant(pago)), P(vb::Variant(R2(Num(f[1])))),
             P(vb::Variant(Txt(f[3]).empty() ? std::string("B") : Txt(f[3]))), P(vb::Variant(Ent(f[0])))});
    }
}

// Principal balance and dates of the loan after the activity.
void Actualiza_Prestamo(engine::Session& db, const Prestamo& pr, double capital, const std::string& tipo,
                        const vb::Variant& fecha, double anre, double anco) {
    const double signo = tipo == "ND" ? 1.0 : -1.0;
    db.Execute(
        "UPDATE PR_PRES SET BALAACTU = ROUND(ISNULL(BALAACTU, 0) + ?, 2), ULTIACTI = ?, "
        "ANTIRECI = ROUND(ISNULL(ANTIRECI, 0) + ?, 2), ANTICOBR = ROUND(ISNULL(ANTICOBR, 0) + ?, 2) WHERE CODIPRES = ?",
        {P(vb::Variant(signo * capital)), P(fecha), P(vb::Variant(anre)), P(vb::Variant(anco)),
         P(vb::Variant(pr.codigo))});
    if (tipo == "CO")
        db.Execute("UPDATE PR_PRES SET BALAULPA = BALAACTU, FECHCOBR = ? WHERE CODIPRES = ?",
                   {P(fecha), P(vb::Variant(pr.codigo))});
    if (pr.linea_credito != 1)
        db.Execute(
            "UPDATE PR_PRES SET ESTAPRES = 'C', FECHCANC = ? WHERE CODIPRES = ? AND ESTAPRES = 'A' "
            "AND ROUND(ISNULL(BALAACTU, 0), 2) <= 0 AND ROUND(ISNULL(BALAMDIS, 0), 2) <= 0",
            {P(fecha), P(vb::Variant(pr.codigo))});
}

// The principal prepayment posted with a collection: its own credit note,
// lowering the capital of the open instalment the document date falls in.
int32_t Abono_Capital(engine::Session& db, const Argumentos& a, int32_t empresa, const Prestamo& pr, int32_t cobro,
                      double monto, const vb::Variant& fecha, int32_t nota_numero) {
    db.Execute(
        "INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, TIPOACTI, ESTAACTI, ACTIRELA, ACTICOBR, CODISUCU, "
        "FECHEFEC, DEBICRED, MONTINTE, MONTCOMI, MONTMORA, MONTOTRO, OTROCARG, MONTDESC, NUMECUOT, MONTSEGU, "
        "CODIUSUA, OPERACIO, CODIRECI, FECHSERV) VALUES (?, ?, ?, 'NC', 'A', ?, 1, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, ?, "
        "0, ?, ?)",
        {P(vb::Variant(empresa)), P(vb::Variant(pr.codigo)), P(fecha), P(vb::Variant(cobro)),
         P(Codigo(a.Opcional("ACT_SUCU"))), P(fecha), P(vb::Variant(monto)), P(Codigo(a.Opcional("ACT_USUA"))),
         P(vb::Variant(nota_numero)), P(vb::Variant(vb::Now()))});
    const int32_t nota = Identidad(db);
    auto c = Filas(db,
                   "SELECT TOP 1 CODICUOT FROM PR_PRTA WHERE CODIPRES = ? AND ISNULL(ESTACUOT, 'A') <> 'C' "
                   "AND FECHCUOT >= ? ORDER BY SECUPAGO",
                   {P(vb::Variant(pr.codigo)), P(fecha)});
    if (c.empty())
        c = Filas(db, "SELECT TOP 1 CODICUOT FROM PR_PRTA WHERE CODIPRES = ? ORDER BY SECUPAGO DESC",
                  {P(vb::Variant(pr.codigo))});
    if (!c.empty()) {
        db.Execute("UPDATE PR_PRTA SET DEBICRED = ROUND(ISNULL(DEBICRED, 0) - ?, 2), "
                   "ESTACUOT = CASE WHEN ESTACUOT = 'A' THEN 'B' ELSE ESTACUOT END WHERE CODICUOT = ?",
                   {P(vb::Variant(monto)), P(c[0][0])});
        db.Execute("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGODECR) VALUES (?, ?, ?, ?)",
                   {P(vb::Variant(nota)), P(vb::Variant(pr.codigo)), P(c[0][0]), P(vb::Variant(-monto))});
    }
    db.Execute("UPDATE PR_PRES SET BALAACTU = ROUND(ISNULL(BALAACTU, 0) - ?, 2) WHERE CODIPRES = ?",
               {P(vb::Variant(monto)), P(vb::Variant(pr.codigo))});
    return nota;
}

// The column of the loan settings (PR_CONF) that keeps the last number of a
// document kind's series; none for a kind without one.
const char* Columna_Serie(const std::string& tipo) {
    static constexpr std::pair<const char*, const char*> kSeries[] = {
        {"CO", "SECURPRE"}, {"NC", "SECUCRED"}, {"ND", "SECUDEBI"}, {"PR", "SECUPREX"}, {"PRAS", "SECURPRE2"}};
    for (const auto& [k, c] : kSeries)
        if (tipo == k) return c;
    return nullptr;
}

// The next document number of a kind's series: the row of the branch when the
// company keeps its loan settings per branch, else the company's first row.
// With `guarda` the series is raised by the same statement that draws it, on
// the caller's transaction, so two postings can never get one number. A
// company without loan settings numbers from its highest document of the
// kind. 0 for a kind without a series.
int32_t Numero_Serie(engine::Session& db, int32_t empresa, int32_t sucursal, const std::string& tipo, bool guarda) {
    const char* col = Columna_Serie(tipo);
    if (!col) return 0;
    const std::string c(col);
    const auto por_sucursal = Filas(db, "SELECT ISNULL(SUCUPRES, 0) FROM AD_CONF WHERE CODIEMPR = ?",
                                    {P(vb::Variant(empresa))});
    auto fila = !por_sucursal.empty() && Ent(por_sucursal[0][0]) == 1
                    ? Filas(db, "SELECT CODISUCU FROM PR_CONF WHERE CODIEMPR = ? AND CODISUCU = ?",
                            {P(vb::Variant(empresa)), P(vb::Variant(sucursal))})
                    : Filas(db, "SELECT TOP 1 CODISUCU FROM PR_CONF WHERE CODIEMPR = ? ORDER BY CODISUCU",
                            {P(vb::Variant(empresa))});
    if (fila.empty()) {
        const std::string kinds = tipo == "PRAS" ? "'CO'" : "'" + tipo + "'";
        return Ent(Filas(db, "SELECT ISNULL(MAX(CODIRECI), 0) + 1 FROM PR_ACTI WHERE CODIEMPR = ? AND TIPOACTI IN (" +
                                 kinds + ")",
                         {P(vb::Variant(empresa))})[0][0]);
    }
    const std::vector<Parameter> clave = {P(vb::Variant(empresa)), P(fila[0][0])};
    if (!guarda)
        return Ent(Filas(db, "SELECT ISNULL(" + c + ", 0) + 1 FROM PR_CONF WHERE CODIEMPR = ? AND CODISUCU = ?",
                         clave)[0][0]);
    db.Execute("UPDATE PR_CONF SET " + c + " = ISNULL(" + c + ", 0) + 1 WHERE CODIEMPR = ? AND CODISUCU = ?", clave);
    return Ent(Filas(db, "SELECT " + c + " FROM PR_CONF WHERE CODIEMPR = ? AND CODISUCU = ?", clave)[0][0]);
}

// The fiscal receipt number of the activity, drawn through the database's
// own drawing procedure when the company keeps fiscal ranges.
void Comprobante(ProcContext& ctx, int32_t empresa, const Prestamo& pr, int32_t actividad, bool credito) {
    engine::Session& db = ctx.Db();
    if (Filas(db, "SELECT 1 FROM A_COMFIS WHERE CODIEMPR = ?", {P(vb::Variant(empresa))}).empty()) return;
    std::vector<Parameter> ps(15);
    ps[0].value = vb::Variant(empresa);
    ps[1].value = vb::Variant(std::string(credito ? "C" : "F"));
    ps[2].value = vb::Variant(pr.sucursal);
    ps[3].value = vb::Variant(pr.cliente);
    ps[4].value = vb::Variant(std::string());
    ps[5].value = vb::Variant(std::string());
    ps[6].value = vb::Variant(static_cast<int16_t>(1));
    ps[7].value = vb::Variant(static_cast<int16_t>(0));
    ps[8].value = vb::Variant(std::string());
    ps[9].value = vb::Variant(std::string());
    ps[10].value = vb::Variant(0);
    ps[11].value = vb::Variant(static_cast<int16_t>(1));
    for (int i : {4, 5, 7, 8, 13, 14}) ps[static_cast<size_t>(i)].direction = engine::Direction::InputOutput;
    db.CallProcedure("pa_comprobante_fiscal", ps);
    db.Execute("UPDATE PR_ACTI SET COMPFISC = ?, COMPFSEC = ? WHERE CODIACTI = ?",
               {P(ps[4].value), P(ps[5].value), P(vb::Variant(actividad))});
}

// The journal entry of the payment staged in TCAASIE; a teller posting gets
// a header even without lines, so that its transaction code exists.
int32_t Asiento(engine::Session& db, int32_t unic, int32_t empresa, const Prestamo& pr, int32_t actividad,
                int32_t recibo, const vb::Variant& fecha, const vb::Variant& caja, const vb::Variant& usuario,
                bool siempre, double tasa) {
    auto lineas = Filas(db, "SELECT CODIASIE, CODICUEN, MONTASIE FROM TCAASIE WHERE NUMEMAQU = ? AND TIPODETA = 'AC' "
                            "ORDER BY CODIASIE",
                        {P(vb::Variant(unic))});
    if (lineas.empty() && !siempre) return 0;
    // A loan in another currency: the transaction is of that currency, at the rate it was taken at.
    const bool moneda = pr.moneda > 0;
    db.Execute("INSERT INTO CA_TRAN (CODIEMPR, CODICAJA, CODIPRES, CODIORIG, NUMEDOCU, FECHTRAN, ESTATRAN, TIPOTRAN, "
               "CODISUCU, CODIUSUA, CODITIMO, TASATRAN) VALUES (?, ?, ?, ?, ?, ?, 'A', 'PR', ?, ?, ?, ?)",
               {P(vb::Variant(empresa)), P(caja), P(vb::Variant(pr.codigo)), P(vb::Variant(actividad)),
                P(vb::Variant(recibo)), P(fecha), P(vb::Variant(pr.sucursal)), P(usuario),
                P(moneda ? vb::Variant(pr.moneda) : vb::Variant(vb::Null)),
                P(moneda && tasa > 0 ? vb::Variant(tasa) : vb::Variant(vb::Null))});
    const int32_t tran = Identidad(db);
    for (const auto& l : lineas) {
        db.Execute("INSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (?, ?, ?, ?)",
                   {P(vb::Variant(empresa)), P(vb::Variant(tran)), P(l[1]), P(vb::Variant(R2(Num(l[2]))))});
        const int32_t asie = Identidad(db);
        db.Execute("INSERT INTO CA_ASIS (CODIASIE, CODISUCU, MONTSUCU) SELECT ?, CODISUCU, MONTSUCU FROM TCAASIE "
                   "WHERE NUMEMAQU = ? AND TIPODETA = 'AS' AND CODIASPR = ?",
                   {P(vb::Variant(asie)), P(vb::Variant(unic)), P(l[0])});
        db.Execute("INSERT INTO CA_ASIP (CODIASIE, CODIPROY, MONTPROY) SELECT ?, CODIPROY, MONTPROY FROM TCAASIE "
                   "WHERE NUMEMAQU = ? AND TIPODETA = 'AP' AND CODIASPR = ?",
                   {P(vb::Variant(asie)), P(vb::Variant(unic)), P(l[0])});
    }
    db.Execute("UPDATE PR_ACTI SET CODITRAN = ? WHERE CODIACTI = ?", {P(vb::Variant(tran)), P(vb::Variant(actividad))});
    return tran;
}

// The staged rows of the accounting and accrual work tables that have a
// permanent home; the accrual tables are copied when the database has them.
void Copias_Contables(engine::Session& db, int32_t unic, int32_t actividad, int32_t prestamo) {
    const auto u = P(vb::Variant(unic));
    const auto act = P(vb::Variant(actividad));
    if (Existe_Tabla(db, "PR_DEAS"))
        db.Execute("INSERT INTO PR_DEAS (CODIACTI, CODICUEN, CODISUCU, MONTASIE) SELECT ?, CODICUEN, CODISUCU, MONTASIE "
                   "FROM TPRDEAS WHERE NUMEMAQU = ?",
                   {act, u});
    db.Execute("INSERT INTO PR_DPSC (CODIACTI, SECUPAGO, CODIPRSE, MONTPAGO) SELECT ?, C.SECUPAGO, D.CODIPRSE, "
               "D.MONTPAGO FROM TEMP_PR_DPSC D LEFT JOIN PR_PRTA C ON C.CODICUOT = D.CODICUOT WHERE D.NUMEMAQU = ?",
               {act, u});
    if (Existe_Tabla(db, "TPRDEVX") && Existe_Tabla(db, "PR_DEVX"))
        db.Execute("INSERT INTO PR_DEVX (CODIPRES, CODIACTI, TIPOACTI, LINEA, INTEDEVE0130, INTEDEVE3160, INTEDEVE6190, "
                   "INTEDEVE90MAS, INTESUSP0130, INTESUSP3160, INTESUSP6190, INTESUSP90MAS, MORADEVE0130, MORADEVE3160, "
                   "MORADEVE6190, MORADEVE90MAS, MORASUSP0130, MORASUSP3160, MORASUSP6190, MORASUSP90MAS, OTRODEVE0130, "
                   "OTRODEVE3160, OTRODEVE6190, OTRODEVE90MAS, OTROSUSP0130, OTROSUSP3160, OTROSUSP6190, OTROSUSP90MAS, "
                   "MONTCAPI_RAN1, MONTCAPI_RAN2, MONTCAPI_RAN3) SELECT ?, ?, TIPOACTI, LINEA, INTEDEVE0130, "
                   "INTEDEVE3160, INTEDEVE6190, INTEDEVE90MAS, INTESUSP0130, INTESUSP3160, INTESUSP6190, INTESUSP90MAS, "
                   "MORADEVE0130, MORADEVE3160, MORADEVE6190, MORADEVE90MAS, MORASUSP0130, MORASUSP3160, MORASUSP6190, "
                   "MORASUSP90MAS, OTRODEVE0130, OTRODEVE3160, OTRODEVE6190, OTRODEVE90MAS, OTROSUSP0130, OTROSUSP3160, "
                   "OTROSUSP6190, OTROSUSP90MAS, MONTCAPI_RAN1, MONTCAPI_RAN2, MONTCAPI_RAN3 FROM TPRDEVX "
                   "WHERE NUMEMAQU = ?",
                   {P(vb::Variant(prestamo)), act, u});
    if (Existe_Tabla(db, "TPRDEVA") && Existe_Tabla(db, "PR_DEVH"))
        db.Execute("INSERT INTO PR_DEVH (CODIACTI, FECHEVAL, INTEDEVE, INTEDEVE3190, INTEDEVE90MAS, INTESUSP, MORADEVE, "
                   "MORADEVE3190, MORADEVE90MAS, MORASUSP, OTRODEVE, OTRODEVE3190, OTRODEVE90MAS, OTROSUSP) "
                   "SELECT TOP 1 ?, FECHEVAL, INTEDEVE, INTEDEVE3190, INTEDEVE90MAS, INTESUSP, MORADEVE, MORADEVE3190, "
                   "MORADEVE90MAS, MORASUSP, OTRODEVE, OTRODEVE3190, OTRODEVE90MAS, OTROSUSP FROM TPRDEVA "
                   "WHERE NUMEMAQU = ?",
                   {act, u});
    if (Existe_Tabla(db, "TPRIDMO") && Existe_Tabla(db, "PR_IDMO")) {
        db.Execute("INSERT INTO PR_IDMO (CODIINDE, CODIACTI, MONTMOVI, CUOTCANC, CUENDEBI, CUENCRED, ESTAIDMO, FECHMOVI, "
                   "FECHSERV) SELECT CODIINDE, ?, MONTMOVI, CUOTCANC, COCUENDB, COCUENCR, 'A', ?, ? FROM TPRIDMO "
                   "WHERE NUMEMAQU = ?",
                   {act, P(vb::Variant(vb::Today())), P(vb::Variant(vb::Now())), u});
        db.Execute("UPDATE PR_INDE SET MONTPEND = ROUND(ISNULL(MONTPEND, 0) - (SELECT SUM(ISNULL(MONTMOVI, 0)) FROM "
                   "TPRIDMO T WHERE T.NUMEMAQU = ? AND T.CODIINDE = PR_INDE.CODIINDE), 2) WHERE CODIINDE IN "
                   "(SELECT CODIINDE FROM TPRIDMO WHERE NUMEMAQU = ?)",
                   {u, u});
    }
}

// The teller's cash movement and its breakdown from TCADETR.
int32_t Movimiento_Caja(engine::Session& db, const Argumentos& a, int32_t unic, int32_t empresa, const Prestamo& pr,
                        int32_t actividad, int32_t recibo, int32_t tran, const vb::Variant& fecha) {
    const double efectivo = R2(Num(a.V("MONTEFEC")));
    const double cheques = R2(Num(a.V("Totalcheques")));
    const double tarjetas = R2(Num(a.V("TotalTarjetas")));
    const double depositos = R2(Num(a.V("Totaldepositos")));
    db.Execute(
        "INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, NUMECUAD, FECHMOVI, ESTAMOVI, CODICAJE, CODISUCU, CODIUSUA, "
        "CODIELEM, CODIORIG, CODITRAN, NUMEDOCU, MONTMOVI, TASACAJA, CAJACUFO, CODILAVA, SOSPTRAN, PROCDESC, FECHSERV, "
        "CODITIMO) VALUES (?, ?, 'RIPR', ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {P(vb::Variant(empresa)), P(vb::Variant(Ent(a.V("CAJACODI")))), P(vb::Variant(Ent(a.V("NUMECUAD")))), P(fecha),
         P(vb::Variant(Ent(a.V("CODICAJE")))), P(Codigo(a.V("ACT_SUCU"))), P(Codigo(a.V("ACT_USUA"))),
         P(vb::Variant(pr.codigo)), P(vb::Variant(actividad)), P(vb::Variant(tran)), P(vb::Variant(recibo)),
         P(vb::Variant(R2(efectivo + cheques + tarjetas + depositos))), P(vb::Variant(Num(a.V("TasaEquivalenteCaja")))),
         P(vb::Variant(Ent(a.V("CAJACUFO")))), P(vb::Variant(Ent(a.V("CODILAVA")))),
         P(vb::Variant(static_cast<int16_t>(Ent(a.V("TransaccionSospechosa"))))),
         P(vb::Variant(vb::Left(Txt(a.V("PROCDESC")), 40))), P(vb::Variant(vb::Now())),
         P(pr.moneda > 0 ? vb::Variant(pr.moneda) : vb::Variant(vb::Null))});
    const int32_t mov = Identidad(db);
    const auto m = P(vb::Variant(mov));
    // The large-cash record captured for this payment belongs to its movement now.
    if (Ent(a.V("CODILAVA")) > 0)
        db.Execute("UPDATE CA_LAVA SET CODITRAN = ?, ESTALAVA = 'I' WHERE CODILAVA = ?",
                   {m, P(vb::Variant(Ent(a.V("CODILAVA"))))});
    Desglose_Movimiento_Registra(db, mov, unic, efectivo, cheques, tarjetas, depositos);
    db.Execute("UPDATE PR_ACTI SET CODICMOV = ?, CODICAJA = ? WHERE CODIACTI = ?",
               {m, P(vb::Variant(Ent(a.V("CAJACODI")))), P(vb::Variant(actividad))});
    // The transaction carries the cash the movement took, which the group
    // collection compares with what the collector brought.
    db.Execute("UPDATE CA_TRAN SET CODICMOV = ?, MONTTRAN = ? WHERE CODITRAN = ?",
               {m, P(vb::Variant(R2(efectivo + cheques + tarjetas + depositos))), P(vb::Variant(tran))});
    return mov;
}

// The posted payments this activity reverses: each must be an active
// activity of the loan that nothing reversed yet.
void Reversiones(ProcContext& ctx, int32_t unic, int32_t actividad, const Prestamo& pr) {
    engine::Session& db = ctx.Db();
    for (const auto& f : Filas(db, "SELECT CODICARG FROM TACPRDE WHERE CODIUNIC = ? AND TIPOREGI = 'PA'",
                               {P(vb::Variant(unic))})) {
        const int32_t pago = Ent(f[0]);
        const auto a = Filas(db, "SELECT 1 FROM PR_ACTI WHERE CODIACTI = ? AND CODIPRES = ? AND ESTAACTI = 'A'",
                             {P(vb::Variant(pago)), P(vb::Variant(pr.codigo))});
        if (a.empty() || pago == actividad)
            ctx.Fail(kErrorUsuario, "La actividad " + std::to_string(pago) + " no es un pago activo del préstamo " +
                                        std::to_string(pr.codigo) + ".");
        if (!Filas(db, "SELECT 1 FROM PR_ACRV WHERE ACTIREVE = ?", {P(vb::Variant(pago))}).empty())
            ctx.Fail(kErrorUsuario, "La actividad " + std::to_string(pago) + " ya fue reversada.");
        db.Execute("INSERT INTO PR_ACRV (CODIACTI, ACTIREVE, CODIPRES) VALUES (?, ?, ?)",
                   {P(vb::Variant(actividad)), P(vb::Variant(pago)), P(vb::Variant(pr.codigo))});
    }
}

// Where the money of a destination row goes, or where it comes from: an
// activity that pays into the loan (CO, NC) takes it from the destination;
// one that pays out of it (ND, PR) gives it to the destination. Each row
// moves what it names in this transaction and records the movement's code
// in PR_ACDS; a row that cannot be moved refuses the whole posting.
//   AH, DB, DE  savings or debit account CODIDEST: AH_MOVI "ND" (its
//               available balance must cover it) or "NC", AH_CUEN.BALAACTU
//   AP          contribution certificate CODIDEST: CE_MOVI "ND" (available
//               after what other loans hold of it) or "NC", CE_CERT.BALAACTU
//   TR          the institution's bank account CODIDEST (CH_BANC): CH_OPER
//               "CR" deposit or "DB" transfer, module "PRAC" with the activity;
//               a deposit of the teller's list (CODIDEPO) is the cash
//               movement's, whose bank operation is written with it
//   TJ          a card that paid the loan: charged outside, booked by the
//               caller's journal entry; nothing to move here (paying out to a
//               card is refused)
//   any other   (a supplier "PE"/"PI", a cheque, a concept …) refused: no
//               movement of this posting applies it
struct Destino {
    std::string tipo;
    double monto = 0;
    int32_t codigo = 0;
    vb::Variant fecha;
};

std::string Monto_Texto(double m) { return vb::Format(m, "#,##0.00"); }

int32_t Mueve_Cuenta(ProcContext& ctx, bool ahorro, bool entra, const Destino& d, int32_t empresa,
                     const Prestamo& pr, int32_t actividad, const vb::Variant& fecha) {
    engine::Session& db = ctx.Db();
    const std::string tabla = ahorro ? "AH_CUEN" : "CE_CERT", clave = ahorro ? "CODIAHOR" : "CODICERT";
    const std::string nombre = ahorro ? "La cuenta de ahorros " : "El certificado de aportación ";
    const auto cuenta = Filas(db, "SELECT ISNULL(" + std::string(ahorro ? "ESTAAHOR" : "ESTACERT") + ", '') FROM " +
                                      tabla + " WHERE CODIEMPR = ? AND " + clave + " = ?",
                              {P(vb::Variant(empresa)), P(vb::Variant(d.codigo))});
    if (cuenta.empty()) ctx.Fail(kErrorUsuario, nombre + std::to_string(d.codigo) + " del destino no existe.");
    const std::string estado = vb::UCase(vb::Trim(Txt(cuenta[0][0])));
    if (entra) {
        if (estado != "A") ctx.Fail(kErrorUsuario, nombre + std::to_string(d.codigo) + " no está activa.");
        std::vector<Parameter> ps(ahorro ? 10 : 13);
        ps[0].value = vb::Variant(empresa);
        ps[1].value = vb::Variant(d.codigo);
        for (size_t i : {2, 3, 4}) ps[i].direction = engine::Direction::InputOutput;
        if (ahorro) {
            ps[5].value = fecha;
            ps[6].value = vb::Variant(pr.codigo);
        } else {
            // What the other loans on the certificate hold of it stays there.
            ps[5].direction = engine::Direction::InputOutput;
            ps[5].value = vb::Variant(Num(Filas(db, "SELECT ISNULL(SUM(BALAACTU), 0) FROM PR_PRES WHERE CODIEMPR = ? "
                                                    "AND CODICERT = ? AND CODIPRES <> ? AND ESTAPRES = 'A' AND "
                                                    "BALAACTU > 0",
                                                {P(vb::Variant(empresa)), P(vb::Variant(d.codigo)),
                                                 P(vb::Variant(pr.codigo))})[0][0]));
            ps[6].value = fecha;
            ps[7].value = vb::Variant(pr.codigo);
            ps[8].direction = engine::Direction::InputOutput;
            ps[12].direction = engine::Direction::InputOutput;
        }
        db.CallProcedure(ahorro ? "pa_Ahorro_Balance" : "pa_Aportacion_Balance2", ps);
        const double disponible = R2(Num(ps[2].value));
        if (disponible < d.monto)
            ctx.Fail(kErrorUsuario, nombre + std::to_string(d.codigo) + " no tiene balance disponible para " +
                                        Monto_Texto(d.monto) + " (disponible " + Monto_Texto(disponible) + ").");
    } else if (estado == "C" || estado == "N") {
        ctx.Fail(kErrorUsuario, nombre + std::to_string(d.codigo) + " está cancelada.");
    }
    db.Execute("INSERT INTO " + std::string(ahorro ? "AH_MOVI" : "CE_MOVI") + " (CODIEMPR, " + clave +
                   ", FECHMOVI, TIPOMOVI, MONTMOVI, MONTTRAN, ESTAMOVI, TIPOORIG, CODIORIG, FECHMAQU) VALUES (?, ?, ?, ?, ?, "
                   "0, 'A', 'PRAC', ?, GETDATE())",
               {P(vb::Variant(empresa)), P(vb::Variant(d.codigo)), P(fecha),
                P(vb::Variant(std::string(entra ? "ND" : "NC"))), P(vb::Variant(d.monto)),
                P(vb::Variant(actividad))});
    const int32_t movimiento = Identidad(db);
    db.Execute("UPDATE " + tabla + " SET BALAACTU = ROUND(ISNULL(BALAACTU, 0) + ?, 2), ULTIACTI = ? WHERE CODIEMPR = ? "
               "AND " + clave + " = ?",
               {P(vb::Variant(entra ? -d.monto : d.monto)), P(fecha), P(vb::Variant(empresa)),
                P(vb::Variant(d.codigo))});
    return movimiento;
}

int32_t Mueve_Banco(ProcContext& ctx, bool entra, const Destino& d, int32_t empresa, int32_t actividad,
                    const vb::Variant& fecha) {
    engine::Session& db = ctx.Db();
    if (Filas(db, "SELECT 1 FROM CH_BANC WHERE CODIEMPR = ? AND CODIBANC = ?",
              {P(vb::Variant(empresa)), P(vb::Variant(d.codigo))}).empty())
        ctx.Fail(kErrorUsuario, "La cuenta de banco " + std::to_string(d.codigo) + " del destino no existe.");
    db.Execute("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER, DOCUOPER, FECHOPER, MONTOPER, MODUTRAN, "
               "CODIMODU) VALUES (?, ?, ?, 'A', ?, ?, ?, 'PRAC', ?)",
               {P(vb::Variant(empresa)), P(vb::Variant(d.codigo)), P(vb::Variant(std::string(entra ? "CR" : "DB"))),
                P(vb::Variant(std::to_string(actividad))), P(d.fecha.IsNull() ? fecha : d.fecha),
                P(vb::Variant(d.monto)), P(vb::Variant(actividad))});
    return Identidad(db);
}

void Destinos(ProcContext& ctx, int32_t unic, int32_t actividad, int32_t empresa, const Prestamo& pr,
              const std::string& tipo_actividad, const vb::Variant& fecha, bool caja) {
    engine::Session& db = ctx.Db();
    const auto filas = Filas(db, "SELECT CODIUNIC, UPPER(LTRIM(RTRIM(ISNULL(TIPODEST, '')))), ROUND(ISNULL(MONTDEST, "
                                 "0), 2), CODIDEST, FECHDEPO, MONTLETR, CODISUPL, CODITIMO, TIPOTRAN, CODICONC, "
                                 "CODIDEPO, PAGOIMPU FROM TACPRDE WHERE CODIUNIC = ? AND TIPOREGI = 'CD'",
                             {P(vb::Variant(unic))});
    if (filas.empty()) return;
    const bool entra = tipo_actividad == "CO" || tipo_actividad == "NC";
    const bool sale = tipo_actividad == "ND" || tipo_actividad == "PR";
    if (!entra && !sale)
        ctx.Fail(kErrorUsuario, "Una actividad de tipo " + tipo_actividad + " no admite destinos del monto.");
    for (const auto& f : filas) {
        Destino d{Txt(f[1]), Num(f[2]), Ent(f[3]), f[4].IsNull() ? vb::Variant(vb::Null) : vb::Variant(f[4].ToDate())};
        const std::string cual = "El destino " + (d.tipo.empty() ? std::string("sin tipo") : "«" + d.tipo + "»");
        if (d.monto <= 0) ctx.Fail(kErrorUsuario, cual + " tiene un monto que no es mayor que cero.");
        int32_t movimiento = 0;
        if (d.tipo == "AH" || d.tipo == "DB" || d.tipo == "DE" || d.tipo == "AP") {
            movimiento = Mueve_Cuenta(ctx, d.tipo != "AP", entra, d, empresa, pr, actividad, fecha);
        } else if (d.tipo == "TR" && caja && !f[10].IsNull()) {
            // A deposit of the teller's list: the cash movement writes its bank
            // operation with the rest of the breakdown.
        } else if (d.tipo == "TR") {
            movimiento = Mueve_Banco(ctx, entra, d, empresa, actividad, fecha);
        } else if (d.tipo != "TJ" || !entra) {
            ctx.Fail(kErrorUsuario, cual + " de " + Monto_Texto(d.monto) +
                                        " no tiene un movimiento que lo aplique; la actividad no se registró.");
        }
        db.Execute("INSERT INTO PR_ACDS (CODIACTI, TIPODEST, MONTDEST, CODIDEST, MONTLETR, FECHDEPO, CODISUPL, "
                   "CODITIMO, TIPOTRAN, CODICONC, CODIDEPO, PAGOIMPU, CODIMOVI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?)",
                   {P(vb::Variant(actividad)), P(vb::Variant(d.tipo)), P(vb::Variant(d.monto)), P(f[3]), P(f[5]),
                    P(f[4]), P(f[6]), P(f[7]), P(f[8]), P(f[9]), P(f[10]), P(f[11]),
                    P(movimiento > 0 ? vb::Variant(movimiento) : vb::Variant(vb::Null))});
    }
}

// The update counter the caller read: the loan's own (the teller's guard
// against a change made meanwhile by another station), or the in-transit
// item the activity settles, which is closed. Neither still holding it, the
// posting is refused.
void Verifica_Contador(ProcContext& ctx, const vb::Variant& contador, int32_t empresa, const Prestamo& pr) {
    if (contador.IsNull() || contador.IsEmpty()) return;
    if (contador.Type() == vb::VarType::String && contador.StringRef().empty()) return;
    engine::Session& db = ctx.Db();
    if (!Filas(db, "SELECT 1 FROM PR_PRES WHERE CODIPRES = ? AND CONTACTU = ?",
               {P(vb::Variant(pr.codigo)), P(contador)}).empty())
        return;
    const auto r = db.Execute("UPDATE CA_RELA SET ESTARELA = 'C' WHERE CONTACTU = ? AND CODIEMPR = ? AND "
                              "ESTARELA = 'A'",
                              {P(contador), P(vb::Variant(empresa))});
    if (r.recordsAffected < 1)
        ctx.Fail(kErrorUsuario, "El préstamo o la operación en tránsito cambió desde que se cargó; "
                                "cárguelo de nuevo.");
}

void Registra(ProcContext& ctx, std::span<const char* const> nombres, bool caja) {
    const Argumentos a{ctx, nombres};
    engine::Session& db = ctx.Db();
    const int32_t unic = Ent(a.V("CODIUNIC"));
    const int32_t empresa = Ent(a.V("CODIEMPR"));
    const std::string tipo = vb::UCase(vb::Trim(Txt(a.V("ACT_TIPO"))));
    if (tipo.empty()) ctx.Fail(kErrorUsuario, "Falta el tipo de la actividad de préstamo.");
    const vb::Variant fecha = Fecha(a.V("ACT_FECH"));
    if (fecha.IsNull()) ctx.Fail(kErrorUsuario, "Falta la fecha de la actividad de préstamo.");

    db.Execute("BEGIN TRANSACTION");
    try {
        const Prestamo pr = Lee_Prestamo(ctx, empresa, Ent(a.V("ACT_PRES")));
        int32_t recibo = Ent(a.Opcional("ACT_CREC"));
        const int32_t sucursal = Ent(a.V("ACT_SUCU")) > 0 ? Ent(a.V("ACT_SUCU")) : pr.sucursal;
        if (recibo <= 0) recibo = Numero_Serie(db, empresa, sucursal, tipo, true);
        const int32_t actividad = Inserta_Actividad(db, a, empresa, tipo, recibo, fecha);
        if (caja && Ent(a.V("AsignaNota")) == 1)
            db.Execute("UPDATE PR_ACTI SET CODINOTA = (SELECT ISNULL(MAX(CODINOTA), 0) + 1 FROM PR_ACTI WHERE "
                       "CODIEMPR = ? AND TIPOACTI = ?) WHERE CODIACTI = ?",
                       {P(vb::Variant(empresa)), P(vb::Variant(tipo)), P(vb::Variant(actividad))});
        Reversiones(ctx, unic, actividad, pr);
        Destinos(ctx, unic, actividad, empresa, pr, tipo, fecha, caja);
        // A deposit handed with the activity has nowhere to go in this posting:
        // taken silently, its money would be reported as placed.
        if (Ent(a.V("DEPOADMI")) == 1 && R2(Num(a.V("TOTADEPO"))) > 0)
            ctx.Fail(kErrorUsuario, "El depósito de " + Monto_Texto(R2(Num(a.V("TOTADEPO")))) + " a la cuenta " +
                                        std::to_string(Ent(a.V("CODICUEN"))) +
                                        " no se puede registrar con la actividad del préstamo.");
        Verifica_Contador(ctx, a.V("CONTACTU"), empresa, pr);

        const std::vector<Detalle> detalle = Lee_Detalle(db, unic);
        const bool con_acde = Existe_Tabla(db, "TPRACDE");
        double capital = 0;
        for (const Detalle& d : detalle) {
            Inserta_Depa(db, d, actividad, pr.codigo, con_acde, unic);
            Aplica_Cuota(db, d, pr.codigo, fecha, pr.linea_credito);
            capital += d.capi;
            // A capital note moves the balance by its own amount.
            if (tipo == "NC" || tipo == "ND") capital += std::abs(d.decr);
        }
        if (detalle.empty()) capital = Num(a.V("ACT_DECR"));
        Aplica_Cargos(db, unic);
        Actualiza_Prestamo(db, pr, R2(capital), tipo, fecha, R2(Num(a.V("ACT_ANRE"))), R2(Num(a.V("ACT_ANCO"))));

        int32_t abono = 0;
        if (caja && Num(a.V("AbonoCapital")) > 0)
            abono = Abono_Capital(db, a, empresa, pr, actividad, R2(Num(a.V("AbonoCapital"))), fecha,
                                  Numero_Serie(db, empresa, sucursal, "NC", true));
        if (Ent(a.V("NOGECOMP")) != 1) Comprobante(ctx, empresa, pr, actividad, Ent(a.V("GENECFCR")) == 1);
        const int32_t tran = Asiento(db, unic, empresa, pr, actividad, recibo, fecha,
                                     caja ? vb::Variant(Ent(a.V("CAJACODI"))) : vb::Variant(vb::Null),
                                     Codigo(a.V("ACT_USUA")), caja, caja ? Num(a.V("TasaEquivalenteCaja")) : 0.0);
        Copias_Contables(db, unic, actividad, pr.codigo);
        int32_t movimiento = 0;
        if (caja) {
            movimiento = Movimiento_Caja(db, a, unic, empresa, pr, actividad, recibo, tran, fecha);
            Depositos_Caja_Registra(ctx, unic, empresa, movimiento);
        }

        db.Execute("COMMIT TRANSACTION");
        a["CODIACTI"].value = vb::Variant(actividad);
        if (caja) {
            if (!detalle.empty()) a["LASTCUOT"].value = vb::Variant(detalle.back().cuota);
            a["CodigoAbono"].value = vb::Variant(abono);
            a["NUM_REC"].value = vb::Variant(recibo);
            a["CodigoMovCaja"].value = vb::Variant(movimiento);
            a["CODITRAN"].value = vb::Variant(tran);
        }
    } catch (...) {
        // Whatever failed, nothing of this posting stays: the caller's own
        // transaction, if it had one, goes with it, as the server does.
        try { db.Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); } catch (...) {}
        try { db.Execute("SET IDENTITY_INSERT CA_CDEO OFF"); } catch (...) {}
        throw;
    }
}

// (CODIEMPR, TIPOTRAN, PRESSUCU, ACT_SUCU, NumeroDeRecibo io, Actualizar, sinCommit): the next number of a
// document series for callers outside a posting; it runs on the caller's
// transaction when one is open, so `sinCommit` needs nothing more here.
void Actividad_Secuencia(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = Ent(ctx.Param(0).value);
    const std::string tipo = vb::UCase(vb::Trim(Txt(ctx.Param(1).value)));
    const int32_t sucursal = Ent(ctx.Param(3).value) > 0 ? Ent(ctx.Param(3).value) : Ent(ctx.Param(2).value);
    int32_t numero = 0;
    Atomico(db, [&] { numero = Numero_Serie(db, empresa, sucursal, tipo, Ent(ctx.Param(5).value) != 0); });
    ctx.Param(4).value = numero > 0 ? vb::Variant(numero) : vb::Variant(vb::Null);
}

}  // namespace

void Prestamo_Acti_Registra(ProcContext& ctx) { Registra(ctx, kActividad, false); }
void Caja_ActiPrestamo_Registra(ProcContext& ctx) { Registra(ctx, kCaja, true); }

void Registra_Loans_actividad() {
    engine::RegisterProcedure("pa_prestamo_acti_registra", &Prestamo_Acti_Registra);
    engine::RegisterProcedure("pa_Caja_ActiPrestamo_Registra", &Caja_ActiPrestamo_Registra);
    engine::RegisterProcedure("Pa_Prestamo_Actividad_Secuencia", &Actividad_Secuencia);
}

}  // namespace server::procs
