// What the database answers for a loan receipt: the expiry date of the fiscal
// receipt sequence a number belongs to, and how an amount would be
// distributed over the loan's open instalments.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::ProcContext;

// dbo.Comprobante_BuscaFechaVencimiento(company, branch, receipt): the expiry
// ("DD/MM/YYYY") of the sequence whose prefix the receipt number carries, the
// branch's own ranges first, then the company-wide row; Null when none.
vb::Variant Comprobante_BuscaFechaVencimiento(engine::Session& db, const std::vector<vb::Variant>& args) {
    if (args.size() != 3) vb::Raise(5, "Comprobante_BuscaFechaVencimiento espera tres argumentos.");
    if (args[2].IsNull() || args[2].IsEmpty()) return vb::Variant(vb::Null);
    const std::string numero = vb::Trim(Txt(args[2]));
    if (numero.empty()) return vb::Variant(vb::Null);
    static const char* const kClases[] = {"F", "D", "C", "V", "G", "P", "E", "B"};
    const int32_t sucursales[] = {Ent(args[1]), 0};
    for (int32_t sucursal : sucursales) {
        for (const char* k : kClases) {
            const std::string prefijo = std::string("COMP") + k + "NCF", vence = std::string("COMP") + k + "FVE";
            const auto filas = Filas(db,
                                     "SELECT " + prefijo + ", " + vence +
                                         " FROM A_COMFIS WHERE CODIEMPR = ? AND CODISUCU = ?",
                                     {P(vb::Variant(Ent(args[0]))), P(vb::Variant(sucursal))});
            for (const auto& f : filas) {
                const std::string p = vb::Trim(Txt(f[0]));
                if (p.empty() || numero.compare(0, p.size(), p) != 0) continue;
                if (f[1].IsNull() || !vb::IsDate(f[1])) return vb::Variant(vb::Null);
                return vb::Variant(vb::Format(vb::CDate(f[1]), "dd/mm/yyyy"));
            }
        }
        if (sucursal == 0) break;
    }
    return vb::Variant(vb::Null);
}

// What an amount would pay on a loan, instalment by instalment in due order,
// each instalment's late charge, interest, commission, insurance, other
// charges and principal in that order. `previo` is taken by the instalments
// first; what `monto` pays after it is the answer.
struct Reparto {
    double capital = 0, interes = 0, comision = 0, mora = 0, seguro = 0, otros = 0;
    std::vector<int32_t> saldadas, abonada;  // instalment numbers
    vb::Variant ultima_saldada{vb::Null}, ultima_abonada{vb::Null};
    std::string siguiente;  // the first instalment left owing, "number - DD/MM/YYYY"
};

double Pendiente(const vb::Variant& a, const vb::Variant& b) {
    const double d = R2(Num(a) - Num(b));
    return d > 0 ? d : 0;
}

Reparto Reparte(engine::Session& db, int32_t prestamo, double monto, double previo) {
    Reparto r;
    const auto cuotas = Filas(db,
                              "SELECT NUMECUOT, FECHCUOT, ACUMMORA, MORACUOT, ACUMINTE, DINTECUOT, ACUMCOMI, DCOMICUOT, "
                              "SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, CAPICUOT, DCAPICUOT, CAPIOTRO, DCAPIOTRO "
                              "FROM PR_PRTA WHERE CODIPRES = ? AND ESTACUOT <> 'C' AND ESTACUOT <> 'D' "
                              "ORDER BY FECHCUOT, SECUPAGO",
                              {P(vb::Variant(prestamo))});
    double antes = R2(previo > 0 ? previo : 0), resto = R2(monto > 0 ? monto : 0);
    for (const auto& c : cuotas) {
        const double debe[6] = {Pendiente(c[2], c[3]),  Pendiente(c[4], c[5]),   Pendiente(c[6], c[7]),
                                Pendiente(c[8], c[9]),  Pendiente(c[10], c[11]),
                                R2(Pendiente(c[12], c[13]) + Pendiente(c[14], c[15]))};
        double* destino[6] = {&r.mora, &r.interes, &r.comision, &r.seguro, &r.otros, &r.capital};
        bool tocada = false, queda = false;
        for (int i = 0; i < 6; ++i) {
            double d = debe[i];
            const double previo_toma = d < antes ? d : antes;
            antes = R2(antes - previo_toma);
            d = R2(d - previo_toma);
            const double toma = d < resto ? d : resto;
            if (toma > 0) tocada = true;
            *destino[i] = R2(*destino[i] + toma);
            resto = R2(resto - toma);
            if (R2(d - toma) > 0) queda = true;
        }
        const int32_t numero = Ent(c[0]);
        if (tocada && !queda) {
            r.saldadas.push_back(numero);
            r.ultima_saldada = c[1];
        } else if (tocada) {
            r.abonada.push_back(numero);
            r.ultima_abonada = c[1];
        }
        if (queda && r.siguiente.empty())
            r.siguiente = std::to_string(numero) + " - " +
                          (vb::IsDate(c[1]) ? vb::Format(vb::CDate(c[1]), "dd/mm/yyyy") : std::string());
        if (resto <= 0 && antes <= 0 && !r.siguiente.empty()) break;
    }
    return r;
}

std::string Lista(const std::vector<int32_t>& v) {
    std::string t;
    for (int32_t n : v) t += (t.empty() ? "" : ", ") + std::to_string(n);
    return t;
}

// "SALDO A CUOTA 1, 2 Y ABONO A CUOTA 3"; empty when nothing is paid.
std::string Concepto(const Reparto& r) {
    std::string t;
    if (!r.saldadas.empty()) t = "SALDO A CUOTA " + Lista(r.saldadas);
    if (!r.abonada.empty()) t += (t.empty() ? "" : " Y ") + std::string("ABONO A CUOTA ") + Lista(r.abonada);
    return t;
}

// (codigoPrestamo, montoDistribucion, the seven paid amounts io, conceptoCobro
// io, errorCodigo io, errorDescripcion io, a further amount taken first,
// ultimoMesPagado io, ultimoMesAbonado io, cantidadCuotasPagadas io)
void Prestamo_Proyeccion_Distribucion(ProcContext& ctx) {
    const int32_t prestamo = Ent(ctx.Param(0).value);
    if (Filas(ctx.Db(), "SELECT CODIPRES FROM PR_PRES WHERE CODIPRES = ?", {P(vb::Variant(prestamo))}).empty()) {
        ctx.Param(10).value = vb::Variant(std::string("1"));
        ctx.Param(11).value = vb::Variant(std::string("El préstamo no existe."));
        return;
    }
    const Reparto r = Reparte(ctx.Db(), prestamo, Num(ctx.Param(1).value), Num(ctx.Param(12).value));
    const double montos[7] = {r.capital, r.interes, r.comision, r.mora, r.seguro, r.otros, 0};
    for (int i = 0; i < 7; ++i) ctx.Param(2 + i).value = vb::Variant(montos[i]);
    ctx.Param(9).value = vb::Variant(Concepto(r));
    ctx.Param(13).value = r.ultima_saldada;
    ctx.Param(14).value = r.ultima_abonada;
    ctx.Param(15).value = vb::Variant(std::to_string(r.saldadas.size()));
}

// (CODIPRES, MONTAPLI, the seven paid amounts io, the concept io, the next
// instalment to pay io)
void Prestamo_AplicaCobroMonto_Valores(ProcContext& ctx) {
    const Reparto r = Reparte(ctx.Db(), Ent(ctx.Param(0).value), Num(ctx.Param(1).value), 0);
    const double montos[7] = {r.capital, r.interes, r.comision, r.mora, r.seguro, r.otros, 0};
    for (int i = 0; i < 7; ++i) ctx.Param(2 + i).value = vb::Variant(montos[i]);
    ctx.Param(9).value = vb::Variant(Concepto(r));
    ctx.Param(10).value = vb::Variant(r.siguiente);
}

}  // namespace

void Registra_Loans_recibo() {
    engine::RegisterProcedure("pa_Prestamo_Proyeccion_Distribucion", &Prestamo_Proyeccion_Distribucion);
    engine::RegisterProcedure("pa_Prestamo_AplicaCobroMonto_Valores", &Prestamo_AplicaCobroMonto_Valores);
    engine::RegisterQueryFunction("Comprobante_BuscaFechaVencimiento", &Comprobante_BuscaFechaVencimiento,
                                  engine::DataType::VarChar);
}

}  // namespace server::procs
