// Stored procedures of what a loan owes at a date: its values component by
// component, its overdue instalments and their ageing, its historical
// summary, and the generation of late-payment charges.
//
// They all read the schedule the way the client's overdue totals do:
// - an instalment is open at the date when it is not settled, or was settled
//   after the date;
// - what was paid of it is what its D* columns say, except at a date before
//   the company's business date, where only the payments of active
//   activities documented on or before that date count;
// - it owes its accrued interest and commission, or, with nothing accrued
//   yet, its scheduled ones; once due it owes at least its scheduled interest
//   and commission when the accrual has not reached its due date;
// - it is overdue when it fell due before the date (on the date too when the
//   caller asks it), and its age is the days from its due date to the date.
// Ageing buckets: 1–30, 31–60, 61–90 and 91 days or more; 121 days or more is
// also reported on its own (it is part of the 91-or-more bucket).
// Parameters are read by position; one sent with no value reads as Null.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::ProcContext;

bool Vacio(const vb::Variant& v) { return v.IsNull() || v.IsEmpty(); }
double Numero(const vb::Variant& v) { return Num(v); }
double Redondeo(double x) { return R2(x); }

std::optional<vb::Date> Fecha_De(const vb::Variant& v) {
    if (Vacio(v) || !vb::IsDate(v)) return std::nullopt;
    return vb::DateValue(v.ToDate());
}

// Parameters that a caller may have left out of a shorter call read as Null.
vb::Variant Entrada(ProcContext& ctx, size_t i) {
    return i < ctx.ParamCount() ? ctx.Param(i).value : vb::Variant(vb::Null);
}
int32_t Entero(ProcContext& ctx, size_t i) { return static_cast<int32_t>(Numero(Entrada(ctx, i))); }

vb::Date Fecha_Balance(ProcContext& ctx, size_t i) {
    const auto f = Fecha_De(Entrada(ctx, i));
    if (!f) ctx.Fail(50000, "La fecha de evaluación del préstamo no es válida.");
    return *f;
}

void Sale(ProcContext& ctx, size_t i, const vb::Variant& v) {
    if (i < ctx.ParamCount()) ctx.Param(i).value = v;
}
void Monto(ProcContext& ctx, size_t i, double v) { Sale(ctx, i, vb::Variant(Redondeo(v))); }
void Cuenta(ProcContext& ctx, size_t i, int64_t v) { Sale(ctx, i, vb::Variant(static_cast<int32_t>(v))); }
void Fecha(ProcContext& ctx, size_t i, const std::optional<vb::Date>& f) {
    Sale(ctx, i, f ? vb::Variant(*f) : vb::Variant(vb::Null));
}

struct Componentes {
    double cap = 0, inte = 0, comi = 0, mora = 0, segu = 0, otro = 0;
    double Total() const { return Redondeo(cap + inte + comi + mora + segu + otro); }
    void Suma(const Componentes& c) {
        cap = Redondeo(cap + c.cap);
        inte = Redondeo(inte + c.inte);
        comi = Redondeo(comi + c.comi);
        mora = Redondeo(mora + c.mora);
        segu = Redondeo(segu + c.segu);
        otro = Redondeo(otro + c.otro);
    }
};

struct Cuota {
    int32_t codigo = 0, numero = 0;
    std::string tipo;
    vb::Date vence;
    int64_t dias = 0;  // days overdue; 0 or less when not yet due
    bool vencida = false;
    Componentes debe;       // what it still owes at the date
    Componentes pagado;     // what was paid of it by the date
    double capital_total = 0;  // its capital and other capital
};

struct Evaluacion {
    bool existe = false;
    std::vector<Cuota> cuotas;  // the open instalments, in due-date order
    std::vector<const Cuota*> Vencidas() const {
        std::vector<const Cuota*> r;
        for (const Cuota& c : cuotas)
            if (c.vencida) r.push_back(&c);
        return r;
    }
};

struct Opciones {
    bool incluye_dia = false;            // due on the date counts as overdue
    std::optional<vb::Date> hasta;       // only instalments due on or before it
    bool sin_cero = true;                // an overdue instalment owing nothing is not counted
};

std::string Texto(const vb::Variant& v) { return Vacio(v) ? std::string() : vb::CStr(v); }

Evaluacion Evalua(engine::Session& db, int32_t prestamo, vb::Date E, const Opciones& o) {
    Evaluacion ev;
    auto p = Filas(db, "SELECT P.CODIEMPR, C.FECHPROC FROM PR_PRES P LEFT JOIN AD_CONF C ON C.CODIEMPR = P.CODIEMPR "
                       "WHERE P.CODIPRES = ?",
                   {P(vb::Variant(prestamo))});
    if (p.empty()) return ev;
    ev.existe = true;
    const auto negocio = Fecha_De(p[0][1]);
    const bool pasada = negocio && E < *negocio;
    auto filas = Filas(db,
                       "SELECT CODICUOT, NUMECUOT, TIPOCUOT, FECHCUOT, ULTICALC, CAPICUOT, CAPIOTRO, INTECUOT, "
                       "COMICUOT, SEGUCUOT, OTROCUOT, ACUMINTE, ACUMCOMI, ACUMMORA, DCAPICUOT, DCAPIOTRO, DINTECUOT, "
                       "DCOMICUOT, DSEGUCUOT, DOTROCUOT, MORACUOT FROM PR_PRTA WHERE CODIPRES = ? AND (ESTACUOT <> "
                       "'C' OR ESTACUOT IS NULL OR FCANCUOT IS NULL OR FCANCUOT > ?) ORDER BY FECHCUOT, SECUPAGO",
                       {P(vb::Variant(prestamo)), P(vb::Variant(E))});
    for (const auto& f : filas) {
        Cuota c;
        c.codigo = static_cast<int32_t>(Numero(f[0]));
        c.numero = static_cast<int32_t>(Numero(f[1]));
        c.tipo = Texto(f[2]);
        while (!c.tipo.empty() && c.tipo.back() == ' ') c.tipo.pop_back();
        const auto vence = Fecha_De(f[3]);
        if (!vence) continue;
        c.vence = *vence;
        if (o.hasta && c.vence > *o.hasta) continue;
        c.dias = static_cast<int64_t>(std::llround(E.serial - c.vence.serial));
        c.vencida = o.incluye_dia ? c.vence <= E : c.vence < E;
        double I = Numero(f[11]), K = Numero(f[12]);
        const auto ulticalc = Fecha_De(f[4]);
        if (I + K <= 0) {
            I = Numero(f[7]);
            K = Numero(f[8]);
        } else if (c.vencida && (!ulticalc || *ulticalc < c.vence)) {
            I = std::max(I, Numero(f[7]));
            K = std::max(K, Numero(f[8]));
        }
        Componentes& pg = c.pagado;
        if (pasada) {
            auto pagos = Filas(db,
                               "SELECT SUM(ISNULL(PAGOCAPI,0)), SUM(ISNULL(PAGOCAPO,0)), SUM(ISNULL(PAGOINTE,0)), "
                               "SUM(ISNULL(PAGOCOMI,0)), SUM(ISNULL(PAGOSEGU,0)), SUM(ISNULL(PAGOOTRO,0)), "
                               "SUM(ISNULL(PAGOMORA,0)) FROM Qprdepa2 WHERE CODIPRES = ? AND CODICUOT = ? AND "
                               "ESTAACTI = 'A' AND FECHDOCU <= ?",
                               {P(vb::Variant(prestamo)), P(vb::Variant(c.codigo)), P(vb::Variant(E))});
            if (!pagos.empty()) {
                pg.cap = Redondeo(Numero(pagos[0][0]) + Numero(pagos[0][1]));
                pg.inte = Redondeo(Numero(pagos[0][2]));
                pg.comi = Redondeo(Numero(pagos[0][3]));
                pg.segu = Redondeo(Numero(pagos[0][4]));
                pg.otro = Redondeo(Numero(pagos[0][5]));
                pg.mora = Redondeo(Numero(pagos[0][6]));
            }
        } else {
            pg.cap = Redondeo(Numero(f[14]) + Numero(f[15]));
            pg.inte = Numero(f[16]);
            pg.comi = Numero(f[17]);
            pg.segu = Numero(f[18]);
            pg.otro = Numero(f[19]);
            pg.mora = Numero(f[20]);
        }
        c.capital_total = Redondeo(Numero(f[5]) + Numero(f[6]));
        Componentes& d = c.debe;
        d.cap = Redondeo(c.capital_total - pg.cap);
        d.inte = Redondeo(std::max(0.0, I - pg.inte));
        d.comi = Redondeo(std::max(0.0, K - pg.comi));
        d.mora = Redondeo(std::max(0.0, Numero(f[13]) - pg.mora));
        d.segu = Redondeo(Numero(f[9]) - pg.segu);
        d.otro = Redondeo(Numero(f[10]) - pg.otro);
        if (c.vencida && o.sin_cero && d.Total() <= 0) continue;
        ev.cuotas.push_back(std::move(c));
    }
    return ev;
}

// Index of the bucket of an age among the upper limits given (the last one open).
template <size_t N>
size_t Tramo(int64_t dias, const std::array<int64_t, N>& limites) {
    for (size_t i = 0; i < N; ++i)
        if (dias <= limites[i]) return i;
    return N;
}
constexpr std::array<int64_t, 3> k4{30, 60, 90};

const char* const kMeses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

std::string Mes_Anio(vb::Date d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s/%04d", kMeses[vb::Month(d) - 1], vb::Year(d));
    return buf;
}

// (CODIEMPR, CODIPRES, MONTINTE io, MONTCOMI io, MONTMORA io, MONTSEGU io, CAPIVENC io, FECHBALA, PARACANC,
//  ATRAMESE io, PRICUOPE io, CUOTCOMP, CANTATRA io, CALMOR, MONTOTRO io, EVACFINI, CUOTVENC io, SIN_ADICIONALES,
//  BUSQINTI, FECUVENC io, DIASATPR io)
// What the overdue instalments owe; for a payoff (PARACANC 1) also the interest
// and commission the instalments not yet due have accrued. Late charges are
// those accrued on the rows (the late-charge batch keeps them current), so
// CALMOR changes nothing here; CUOTCOMP, EVACFINI and BUSQINTI are taken and
// not used. ATRAMESE lists the overdue months, PRICUOPE is the number of the
// first open instalment, CANTATRA counts the overdue instalments other than
// interest ones, FECUVENC and DIASATPR the oldest overdue due date and its age.
void Prestamo_ValoresAFecha(ProcContext& ctx) {
    const int32_t prestamo = Entero(ctx, 1);
    const vb::Date E = Fecha_Balance(ctx, 7);
    const bool cancela = Entero(ctx, 8) != 0;
    const Evaluacion ev = Evalua(ctx.Db(), prestamo, E, {});
    Componentes v;
    std::string meses;
    int32_t atrasadas = 0;
    std::optional<vb::Date> primera_vencida;
    for (const Cuota& c : ev.cuotas) {
        if (c.vencida) {
            v.Suma(c.debe);
            if (c.tipo != "I") ++atrasadas;
            if (!primera_vencida) primera_vencida = c.vence;
            meses += "  " + Mes_Anio(c.vence);
        } else if (cancela) {
            Componentes acumulado;
            acumulado.inte = c.debe.inte;
            acumulado.comi = c.debe.comi;
            v.Suma(acumulado);
        }
    }
    if (!ev.existe) return;  // an unknown loan leaves every output as sent
    Monto(ctx, 2, v.inte);
    Monto(ctx, 3, v.comi);
    Monto(ctx, 4, v.mora);
    Monto(ctx, 5, v.segu);
    Monto(ctx, 6, v.cap);
    Sale(ctx, 9, vb::Variant(meses));
    Sale(ctx, 10, ev.cuotas.empty() ? vb::Variant(vb::Null) : vb::Variant(ev.cuotas.front().numero));
    Cuenta(ctx, 12, atrasadas);
    Monto(ctx, 14, v.otro);
    Cuenta(ctx, 16, atrasadas);
    Fecha(ctx, 19, primera_vencida);
    Cuenta(ctx, 20, primera_vencida ? static_cast<int64_t>(std::llround(E.serial - primera_vencida->serial)) : 0);
}

// Per-bucket figures of a set of overdue instalments.
struct Tramos {
    std::vector<Componentes> m;
    std::vector<int64_t> cantidad, dias;
    std::vector<std::optional<vb::Date>> fecha;
    explicit Tramos(size_t n) : m(n), cantidad(n, 0), dias(n, 0), fecha(n) {}
    void Agrega(size_t i, const Cuota& c) {
        m[i].Suma(c.debe);
        ++cantidad[i];
        dias[i] = std::max(dias[i], c.dias);
        if (!fecha[i] || c.vence < *fecha[i]) fecha[i] = c.vence;
    }
};

Opciones Opciones_De(ProcContext& ctx, std::optional<size_t> evafcuo, std::optional<size_t> ffilcuot) {
    Opciones o;
    if (evafcuo) o.incluye_dia = Entero(ctx, *evafcuo) != 0;
    if (ffilcuot) o.hasta = Fecha_De(Entrada(ctx, *ffilcuot));
    return o;
}

struct Resumen {
    Componentes total;                 // overdue, all buckets
    Tramos t4{4};                      // 1–30, 31–60, 61–90, 91+
    Tramos t121{1};                    // 121+
    int64_t vencidas = 0;              // overdue instalments other than interest ones
    int32_t ultima = 0;                // number of the latest overdue instalment
    std::optional<vb::Date> ultima_fecha, proxima;
    int64_t vigentes = 0;              // open instalments not yet due
    Componentes vigente;               // what those owe
};

Resumen Resume(const Evaluacion& ev) {
    Resumen r;
    for (const Cuota& c : ev.cuotas) {
        if (!c.vencida) {
            ++r.vigentes;
            r.vigente.Suma(c.debe);
            if (!r.proxima) r.proxima = c.vence;
            continue;
        }
        r.total.Suma(c.debe);
        r.t4.Agrega(Tramo(c.dias, k4), c);
        if (c.dias >= 121) r.t121.Agrega(0, c);
        if (c.tipo != "I") ++r.vencidas;
        r.ultima = c.numero;
        r.ultima_fecha = c.vence;
    }
    return r;
}

// (CODIEMPR, CODIPRES, MONTINTE, MONTMORA, FECHBALA, ULTCUOVE, FPROCUOT, CUOTVENC, INT×4, MOR×4, CAP×4,
//  (CAN, DIA, FEC)×4, PROVCAN, PROVDIA, PROVFEC, PROVCAP, PROVINT, PROVMOR, METODEVE, EVAFCUO, CANTVIGE,
//  SUSPCAN, SUSPDIA, SUSPFEC, SUSPCAP, SUSPINT, SUSPMOR, MONTOTRO, OTR×4, PROVOTR, SUSPOTR, FFILCUOT,
//  CAP121MAS, INT121MAS, O121MAS, SEG121MAS, MOR121MAS, EVACAPIT, EVALUARDIACOMOCERRADO)
// The provision and suspense figures are both those of the instalments
// overdue 91 days or more: their interest is no longer income and is
// provisioned. METODEVE, EVACAPIT and EVALUARDIACOMOCERRADO are taken and not used.
void Prestamo_CuotaVencInt(ProcContext& ctx) {
    const vb::Date E = Fecha_Balance(ctx, 4);
    const Evaluacion ev = Evalua(ctx.Db(), Entero(ctx, 1), E, Opciones_De(ctx, 39, 54));
    if (!ev.existe) return;
    const Resumen r = Resume(ev);
    Monto(ctx, 2, r.total.inte);
    Monto(ctx, 3, r.total.mora);
    Cuenta(ctx, 5, r.ultima);
    Fecha(ctx, 6, r.proxima);
    Cuenta(ctx, 7, r.vencidas);
    for (size_t i = 0; i < 4; ++i) {
        Monto(ctx, 8 + i, r.t4.m[i].inte);
        Monto(ctx, 12 + i, r.t4.m[i].mora);
        Monto(ctx, 16 + i, r.t4.m[i].cap);
        Cuenta(ctx, 20 + 3 * i, r.t4.cantidad[i]);
        Cuenta(ctx, 21 + 3 * i, r.t4.dias[i]);
        Fecha(ctx, 22 + 3 * i, r.t4.fecha[i]);
        Monto(ctx, 48 + i, r.t4.m[i].otro);
    }
    for (size_t base : {size_t{32}, size_t{41}}) {  // provision, then suspense
        Cuenta(ctx, base, r.t4.cantidad[3]);
        Cuenta(ctx, base + 1, r.t4.dias[3]);
        Fecha(ctx, base + 2, r.t4.fecha[3]);
        Monto(ctx, base + 3, r.t4.m[3].cap);
        Monto(ctx, base + 4, r.t4.m[3].inte);
        Monto(ctx, base + 5, r.t4.m[3].mora);
    }
    Cuenta(ctx, 40, r.vigentes);
    Monto(ctx, 47, r.total.otro);
    Monto(ctx, 52, r.t4.m[3].otro);
    Monto(ctx, 53, r.t4.m[3].otro);
    Monto(ctx, 55, r.t121.m[0].cap);
    Monto(ctx, 56, r.t121.m[0].inte);
    Monto(ctx, 57, r.t121.m[0].otro);
    Monto(ctx, 58, r.t121.m[0].segu);
    Monto(ctx, 59, r.t121.m[0].mora);
}

// Positions 2 to 10, which pa_prestamo_cuotavencidas and its month form share.
void Totales_Vencidas(ProcContext& ctx, const Resumen& r) {
    Monto(ctx, 2, r.total.inte);
    Monto(ctx, 3, r.total.comi);
    Monto(ctx, 4, r.total.mora);
    Monto(ctx, 5, r.total.segu);
    Monto(ctx, 6, r.total.cap);
    Cuenta(ctx, 8, r.ultima);
    Fecha(ctx, 9, r.proxima);
    Cuenta(ctx, 10, r.vencidas);
}

// (CODIEMPR, CODIPRES, MONTINTE, MONTCOMI, MONTMORA, MONTSEGU, MONTCAPI, FECHBALA, ULTCUOVE, FPROCUOT, CUOTVENC,
//  M0130, M3160, M6190, M91MAS, EVAFCUO, MONTOTRO, SOLOSEGU, FFILCUOT, CAP×4, INT×4, SEG×4, OTR×4, MOR×4,
//  METODEVE, M121MAS, CAP121MAS, INT121MAS, O121MAS, SEG121MAS, MOR121MAS, EVACAPIT, evaluaMontoCero)
// With evaluaMontoCero 1 an overdue instalment that owes nothing still counts.
// SOLOSEGU, METODEVE and EVACAPIT are taken and not used.
void Prestamo_CuotaVencidas(ProcContext& ctx) {
    const vb::Date E = Fecha_Balance(ctx, 7);
    Opciones o = Opciones_De(ctx, 15, 18);
    o.sin_cero = Entero(ctx, 47) == 0;
    const Evaluacion ev = Evalua(ctx.Db(), Entero(ctx, 1), E, o);
    if (!ev.existe) return;
    const Resumen r = Resume(ev);
    Totales_Vencidas(ctx, r);
    for (size_t i = 0; i < 4; ++i) {
        const Componentes& m = r.t4.m[i];
        Monto(ctx, 11 + i, m.Total());
        Monto(ctx, 19 + i, m.cap);
        Monto(ctx, 23 + i, m.inte);
        Monto(ctx, 27 + i, m.segu);
        Monto(ctx, 31 + i, m.otro);
        Monto(ctx, 35 + i, m.mora);
    }
    Monto(ctx, 16, r.total.otro);
    const Componentes& m = r.t121.m[0];
    Monto(ctx, 40, m.Total());
    Monto(ctx, 41, m.cap);
    Monto(ctx, 42, m.inte);
    Monto(ctx, 43, m.otro);
    Monto(ctx, 44, m.segu);
    Monto(ctx, 45, m.mora);
}

// (CODIEMPR, CODIPRES, MONTINTE, MONTCOMI, MONTMORA, MONTSEGU, MONTCAPI, FECHBALA, ULTCUOVE, FPROCUOT, CUOTVENC,
//  EVAFCUO, MONTOTRO, SOLOSEGU, FFILCUOT, METODEVE, then CAP, INT, SEG, MOR, OTR and M (total) each over the
//  months 0–12, 12–24, 24–36, 36–48, 48–60 and over 60, a month counted as 30 days and each bucket closed above)
void Prestamo_CuotaVencidasMas(ProcContext& ctx) {
    const vb::Date E = Fecha_Balance(ctx, 7);
    const Evaluacion ev = Evalua(ctx.Db(), Entero(ctx, 1), E, Opciones_De(ctx, 11, 14));
    if (!ev.existe) return;
    const Resumen r = Resume(ev);
    Tramos t(6);
    for (const Cuota* c : ev.Vencidas()) t.Agrega(Tramo(c->dias, std::array<int64_t, 5>{360, 720, 1080, 1440, 1800}), *c);
    Totales_Vencidas(ctx, r);
    Monto(ctx, 12, r.total.otro);
    for (size_t i = 0; i < 6; ++i) {
        const Componentes& m = t.m[i];
        Monto(ctx, 16 + i, m.cap);
        Monto(ctx, 22 + i, m.inte);
        Monto(ctx, 28 + i, m.segu);
        Monto(ctx, 34 + i, m.mora);
        Monto(ctx, 40 + i, m.otro);
        Monto(ctx, 46 + i, m.Total());
    }
}

// (CODIEMPR, CODIPRES, FECHBALA, TIPOMESE, FORMPAGO, DOMINGO, TOTAINTE, TOTACOMI, TOTASEGU, TOTACAPI, MONTINTE,
//  MONTCOMI, MONTSEGU, MONTCAPI, ATRAINTE, ATRACOMI, ATRAMORA, ATRASEGU, ATRACAPI, ULTCUOVE, FEULCUVE, FPROCUOT,
//  CUOTVENC, seven buckets, FFILCUOT[, EVAFCUO])
// TOTA*: what every open instalment owes; MONT*: the overdue part; ATRA*: the
// overdue part of the instalments more than 30 days late. TIPOMESE, FORMPAGO
// and DOMINGO are taken and not used. `limites` closes the first six buckets.
void Siete_Tramos(ProcContext& ctx, const std::array<int64_t, 6>& limites, std::optional<size_t> evafcuo) {
    const vb::Date E = Fecha_Balance(ctx, 2);
    const Evaluacion ev = Evalua(ctx.Db(), Entero(ctx, 1), E, Opciones_De(ctx, evafcuo, 30));
    if (!ev.existe) return;
    const Resumen r = Resume(ev);
    Componentes total = r.total, atraso;
    total.Suma(r.vigente);
    Tramos t(7);
    for (const Cuota* c : ev.Vencidas()) {
        t.Agrega(Tramo(c->dias, limites), *c);
        if (c->dias > 30) atraso.Suma(c->debe);
    }
    Monto(ctx, 6, total.inte);
    Monto(ctx, 7, total.comi);
    Monto(ctx, 8, total.segu);
    Monto(ctx, 9, total.cap);
    Monto(ctx, 10, r.total.inte);
    Monto(ctx, 11, r.total.comi);
    Monto(ctx, 12, r.total.segu);
    Monto(ctx, 13, r.total.cap);
    Monto(ctx, 14, atraso.inte);
    Monto(ctx, 15, atraso.comi);
    Monto(ctx, 16, atraso.mora);
    Monto(ctx, 17, atraso.segu);
    Monto(ctx, 18, atraso.cap);
    Cuenta(ctx, 19, r.ultima);
    Fecha(ctx, 20, r.ultima_fecha);
    Fecha(ctx, 21, r.proxima);
    Cuenta(ctx, 22, r.vencidas);
    for (size_t i = 0; i < 7; ++i) Monto(ctx, 23 + i, t.m[i].Total());
}

void Prestamo_CuotaVencidas3(ProcContext& ctx) { Siete_Tramos(ctx, {29, 59, 89, 119, 149, 179}, 31); }
void Prestamo_Cicla(ProcContext& ctx) { Siete_Tramos(ctx, {30, 60, 90, 120, 150, 180}, std::nullopt); }

// (CODIEMPR, CODIPRES, MONTCAPI, FECHBALA, ULTCUOVE, FPROCUOT, CUOTVENC, M0130, M3160, M6190, M91MAS): capital only.
void Prestamo_CuotaVencCap(ProcContext& ctx) {
    const vb::Date E = Fecha_Balance(ctx, 3);
    const Evaluacion ev = Evalua(ctx.Db(), Entero(ctx, 1), E, {});
    if (!ev.existe) return;
    const Resumen r = Resume(ev);
    Monto(ctx, 2, r.total.cap);
    Cuenta(ctx, 4, r.ultima);
    Fecha(ctx, 5, r.proxima);
    Cuenta(ctx, 6, r.vencidas);
    for (size_t i = 0; i < 4; ++i) Monto(ctx, 7 + i, r.t4.m[i].cap);
}

// (CODIEMPR, CODIPRES, FECHBALA, then the summary's 138 figures in/out; see the caller)
// Figures this database does not keep (the debtor's classification, the
// provisions, the accrual state, the admissible guarantee and the second
// provision set) come back Null, which leaves the caller's value. The
// interest of the first bucket includes the current interest, as the readers expect.
void Prestamo_HistoricoResumen(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t prestamo = Entero(ctx, 1);
    const vb::Date E = Fecha_Balance(ctx, 2);
    auto p = Filas(db,
                   "SELECT CODITIPR, CODITIPO, CODITICL, MONTAPRO, MONTPRES, BALAMDIS, BALAACTU, FECHINIC, "
                   "ANTIRECI, ANTICOBR, INTEBASE, PORCINTE, PORCCOMI, PORCMORA, FECHREST FROM PR_PRES WHERE "
                   "CODIPRES = ?",
                   {P(vb::Variant(prestamo))});
    if (p.empty()) return;
    const auto& f = p[0];
    const Evaluacion ev = Evalua(db, prestamo, E, {});
    const Resumen r = Resume(ev);
    for (size_t i = 0; i < 3; ++i) Cuenta(ctx, 3 + i, static_cast<int64_t>(Numero(f[i])));
    Monto(ctx, 7, Numero(f[3]));
    Monto(ctx, 8, Numero(f[4]));
    Monto(ctx, 9, Numero(f[5]));
    // The balance at the date: today's, plus the principal that activities documented after it paid.
    double balance = 0;
    const auto inicio = Fecha_De(f[7]);
    if (!inicio || *inicio <= E) {
        auto d = Filas(db,
                       "SELECT SUM(ISNULL(D.PAGOCAPI, 0) + ISNULL(D.PAGOCAPO, 0)) FROM PR_DEPA D INNER JOIN PR_ACTI "
                       "A ON A.CODIACTI = D.CODIACTI WHERE D.CODIPRES = ? AND A.ESTAACTI = 'A' AND A.FECHDOCU > ?",
                       {P(vb::Variant(prestamo)), P(vb::Variant(E))});
        balance = Redondeo(Numero(f[6]) + (d.empty() ? 0.0 : Numero(d[0][0])));
    }
    Monto(ctx, 10, balance);
    Monto(ctx, 11, r.total.cap);
    Monto(ctx, 12, r.total.inte);
    Monto(ctx, 13, r.total.comi);
    Monto(ctx, 14, r.total.mora);
    Monto(ctx, 15, r.total.otro);
    Cuenta(ctx, 16, r.ultima);
    auto primera = Filas(db, "SELECT MIN(FECHCUOT) FROM PR_PRTA WHERE CODIPRES = ? AND TIPOCUOT <> 'A'",
                         {P(vb::Variant(prestamo))});
    Fecha(ctx, 17, primera.empty() ? std::nullopt : Fecha_De(primera[0][0]));
    Cuenta(ctx, 18, r.vencidas);
    Monto(ctx, 19, balance - r.total.cap);
    // Current interest: what the instalments not yet due have accrued.
    const double vigente = r.vigente.inte;
    for (size_t i = 0; i < 4; ++i) {
        const Componentes& m = r.t4.m[i];
        Monto(ctx, 20 + i, m.cap);
        Monto(ctx, 25 + i, m.inte + (i == 0 ? vigente : 0.0));
        Monto(ctx, 29 + i, m.mora);
        Monto(ctx, 33 + i, m.otro);
        Monto(ctx, 60 + i, m.segu);
    }
    Monto(ctx, 24, vigente);
    // Paid by the date.
    auto pg = Filas(db,
                    "SELECT SUM(ISNULL(PAGOCAPI,0) + ISNULL(PAGOCAPO,0)), SUM(ISNULL(PAGOINTE,0)), "
                    "SUM(ISNULL(PAGOCOMI,0)), SUM(ISNULL(PAGOMORA,0)), SUM(ISNULL(PAGOSEGU,0)), "
                    "SUM(ISNULL(PAGOOTRO,0)) FROM Qprdepa2 WHERE CODIPRES = ? AND ESTAACTI = 'A' AND FECHDOCU <= ?",
                    {P(vb::Variant(prestamo)), P(vb::Variant(E))});
    for (size_t i = 0; i < 6; ++i) Monto(ctx, 43 + i, pg.empty() ? 0.0 : Numero(pg[0][i]));
    Monto(ctx, 49, Numero(f[8]));
    Monto(ctx, 50, Numero(f[9]));
    for (size_t i = 0; i < 4; ++i) Monto(ctx, 51 + i, Numero(f[10 + i]));
    // Seven ranges.
    Tramos t(7);
    for (const Cuota* c : ev.Vencidas()) t.Agrega(Tramo(c->dias, std::array<int64_t, 6>{30, 60, 90, 120, 150, 180}), *c);
    for (size_t i = 0; i < 7; ++i) {
        const Componentes& m = t.m[i];
        Monto(ctx, 64 + i, m.cap);
        Monto(ctx, 71 + i, m.inte);
        Monto(ctx, 78 + i, m.comi);
        Monto(ctx, 85 + i, m.mora);
        Monto(ctx, 92 + i, m.otro);
        Monto(ctx, 99 + i, m.segu);
    }
    const auto vencidas = ev.Vencidas();
    Cuenta(ctx, 107, vencidas.empty() ? 0 : vencidas.front()->dias);
    Monto(ctx, 108, r.total.cap);
    // Accrued income and suspense: interest, late charges and other charges of
    // the instalments overdue up to 90 days are income, beyond that in suspense.
    Componentes ingreso, suspenso;
    for (size_t i = 0; i < 3; ++i) ingreso.Suma(r.t4.m[i]);
    suspenso = r.t4.m[3];
    Monto(ctx, 109, ingreso.inte + vigente);
    Monto(ctx, 110, suspenso.inte);
    Monto(ctx, 111, ingreso.mora);
    Monto(ctx, 112, suspenso.mora);
    Monto(ctx, 113, ingreso.otro);
    Monto(ctx, 114, suspenso.otro);
    Monto(ctx, 40, suspenso.inte);
    Monto(ctx, 41, suspenso.mora);
    Monto(ctx, 42, suspenso.otro);
    Monto(ctx, 116, r.vigente.segu);
    Monto(ctx, 117, r.vigente.otro);
    Monto(ctx, 118, r.total.segu + r.vigente.segu);
    Monto(ctx, 119, r.total.otro + r.vigente.otro);
    // The instalment in process: the first open one.
    if (!ev.cuotas.empty()) {
        Cuenta(ctx, 120, ev.cuotas.front().numero);
        Cuenta(ctx, 121, ev.cuotas.front().codigo);
        Fecha(ctx, 122, ev.cuotas.front().vence);
    }
    Cuenta(ctx, 126, r.t4.cantidad[3] > 0 ? 1 : 0);
    Fecha(ctx, 134, Fecha_De(f[14]));
    // Interest and commission by range: up to 30, 31–60, 61–90 days and over 90.
    for (size_t i = 0; i < 4; ++i) {
        Monto(ctx, 130 + i, r.t4.m[i].inte);
        Monto(ctx, 137 + i, r.t4.m[i].comi);
    }
}

// (CODIEMPR, CODIUSUA)
// For each active loan of the company whose type names a charge concept
// (PR_TIMO.GENECARG of its currency row) that generates charges, with an instalment overdue at
// the business date and no charge of that concept dated in the same month,
// registers one charge: the concept's amount, or its percentage of what is
// overdue. Everything is written or nothing.
void Prestamo_GeneraCargoPorAtraso(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = Entero(ctx, 0);
    auto conf = Filas(db, "SELECT FECHPROC FROM AD_CONF WHERE CODIEMPR = ?", {P(vb::Variant(empresa))});
    const auto hoy = conf.empty() ? std::nullopt : Fecha_De(conf[0][0]);
    if (!hoy) ctx.Fail(50000, "La empresa no tiene fecha de proceso para generar los cargos por atraso.");
    const vb::Date mes = vb::DateSerial(vb::Year(*hoy), vb::Month(*hoy), 1);
    // The concept of the type's row for the loan's currency (any row when the loan names none).
    auto prestamos = Filas(db,
                           "SELECT P.CODIPRES, MIN(C.CODICONC) FROM PR_PRES P INNER JOIN PR_TIMO M ON M.CODITIPO = "
                           "P.CODITIPO AND M.CODITIMO = ISNULL(P.CODITIMO, M.CODITIMO) INNER JOIN GE_CONC C ON "
                           "C.CODICONC = M.GENECARG WHERE P.CODIEMPR = ? AND P.ESTAPRES = 'A' AND ISNULL(C.GENECARG, "
                           "0) <> 0 GROUP BY P.CODIPRES ORDER BY P.CODIPRES",
                           {P(vb::Variant(empresa))});
    Atomico(db, [&] {
        for (const auto& p : prestamos) {
            const int32_t prestamo = static_cast<int32_t>(Numero(p[0]));
            const int32_t concepto = static_cast<int32_t>(Numero(p[1]));
            auto c = Filas(db, "SELECT MONTCARG, PORCCARG, DESCCONC FROM GE_CONC WHERE CODICONC = ?",
                           {P(vb::Variant(concepto))});
            auto ya = Filas(db,
                            "SELECT COUNT(*) FROM PR_CARG WHERE CODIPRES = ? AND CODICONC = ? AND ESTACARG <> 'N' AND "
                            "FECHCARG >= ?",
                            {P(vb::Variant(prestamo)), P(vb::Variant(concepto)), P(vb::Variant(mes))});
            if (!ya.empty() && Numero(ya[0][0]) > 0) continue;
            const Resumen r = Resume(Evalua(db, prestamo, *hoy, {}));
            const double vencido = r.total.Total();
            if (r.vencidas == 0 || vencido <= 0) continue;
            const double monto = Numero(c[0][0]) > 0 ? Redondeo(Numero(c[0][0])) : Redondeo(vencido * Numero(c[0][1]) / 100.0);
            if (monto <= 0) continue;
            db.Execute("INSERT INTO PR_CARG (CODIEMPR, CODIPRES, CODICONC, FECHCARG, FECPLANC, DESCCARG, MONTCARG, "
                       "BALACARG, MORAACUM, PAGOACUM, PAGOCARG, ESTACARG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, "
                       "'A')",
                       {P(vb::Variant(empresa)), P(vb::Variant(prestamo)), P(vb::Variant(concepto)),
                        P(vb::Variant(*hoy)), P(vb::Variant(*hoy)), P(vb::Variant(Texto(c[0][2]))),
                        P(vb::Variant(monto)), P(vb::Variant(monto))});
        }
    });
}

}  // namespace

void Registra_Loans_valores() {
    engine::RegisterProcedure("pa_prestamo_valoresafecha", &Prestamo_ValoresAFecha);
    engine::RegisterProcedure("pa_prestamo_cuotavenc_int", &Prestamo_CuotaVencInt);
    engine::RegisterProcedure("pa_prestamo_cuotavencidas", &Prestamo_CuotaVencidas);
    engine::RegisterProcedure("pa_prestamo_cuotavencidas_mas", &Prestamo_CuotaVencidasMas);
    engine::RegisterProcedure("pa_prestamo_cuotavencidas3", &Prestamo_CuotaVencidas3);
    engine::RegisterProcedure("pa_prestamo_cicla", &Prestamo_Cicla);
    engine::RegisterProcedure("pa_prestamo_cuotavenc_cap", &Prestamo_CuotaVencCap);
    engine::RegisterProcedure("pa_prestamo_historico_resumen", &Prestamo_HistoricoResumen);
    engine::RegisterProcedure("pa_prestamo_GeneraCargoPorAtraso", &Prestamo_GeneraCargoPorAtraso);
}

}  // namespace server::procs
