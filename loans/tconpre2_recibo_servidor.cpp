// What a loan receipt asks besides the activity itself: the loan's pending
// and overdue totals, the distribution the server projects for an amount (and
// the projection kept with the activity for its reprint), and what an amount
// received ahead would pay.
#include "loans/tconpre2.h"

#include <array>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Num(const ado::Recordset& rs, const char* c) { return catalogs::Numero(rs, c); }

bool Es_Fecha(const std::string& t) { return !vb::Trim(t).empty() && vb::IsDate(vb::Variant(vb::Trim(t))); }
// A DD/MM/YYYY text as a date value, Null when it is not one.
vb::Variant Fecha_O_Nulo(const std::string& t) {
    return Es_Fecha(t) ? vb::Variant(vb::CDate(vb::Variant(vb::Trim(t)))) : vb::Variant(vb::Null);
}
std::string Texto_Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return {};
    if (v.Type() == vb::VarType::String) return v.ToString();
    return vb::Format(vb::CDate(v), "dd/mm/yyyy");
}

void Suma(TConPre2::Totales_Pendientes& t, const double c[8]) {
    t.capital += c[0];
    t.capital_otro += c[1];
    t.interes += c[2];
    t.comision += c[3];
    t.seguro += c[4];
    t.otros += c[5];
    t.mora += c[6];
    t.total += c[7];
    ++t.cuotas;
}

}  // namespace

bool TConPre2::Prestamo_TotalesPendientes(int32_t empresa, int32_t prestamo, const std::string& fecha,
                                          Totales_Pendientes& vencido, Totales_Pendientes& pendiente) {
    bool hallado = false;
    const bool ok = Rutinas::Protege("Prestamo_TotalesPendientes", [&] {
        vencido = pendiente = Totales_Pendientes{};
        TConCon conf;
        int32_t e = empresa;
        conf.Config_Emp_Busca(e);
        TConPre pre;
        int32_t p = prestamo;
        if (!pre.Prestamo_Busca(empresa, p)) return;
        hallado = true;
        std::string negocio = conf.CEMP_FECH;
        if (!Es_Fecha(negocio)) negocio = vb::Format(vb::Now(), "dd/mm/yyyy");
        const vb::Date corte = vb::CDate(vb::Variant(Es_Fecha(fecha) ? vb::Trim(fecha) : negocio));
        const vb::Date limite = pre.PRE_FPAG == "D" ? vb::Date(corte.serial + 1) : corte;
        double original = 0;
        const double base = pre.Prestamo_BalanceBase(empresa, prestamo, static_cast<int32_t>(LVelm::Valor_Numerico(pre.PRE_CERT)), original);
        ado::Recordset rs = catalogs::Abre("SELECT * FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) +
                                           " AND ESTACUOT <> 'C' AND ESTACUOT <> 'D' ORDER BY FECHCUOT, SECUPAGO");
        for (; !rs.Eof(); rs.MoveNext()) {
            double interes = 0, comision = 0;
            bool actividades = false, cobro = false;
            LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, base, actividades, false, cobro, false);
            double c[8] = {R(Num(rs, "CAPICUOT") - Num(rs, "DCAPICUOT")), R(Num(rs, "CAPIOTRO") - Num(rs, "DCAPIOTRO")),
                           R(interes - Num(rs, "DINTECUOT")),         R(comision - Num(rs, "DCOMICUOT")),
                           R(Num(rs, "SEGUCUOT") - Num(rs, "DSEGUCUOT")), R(Num(rs, "OTROCUOT") - Num(rs, "DOTROCUOT")),
                           R(Num(rs, "ACUMMORA") - Num(rs, "MORACUOT")), 0};
            if (c[6] < 0) c[6] = 0;
            c[7] = R(c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6]);
            Suma(pendiente, c);
            const vb::Variant vence = rs("FECHCUOT").Value();
            if (vb::IsDate(vence) && vb::DateValue(vb::CDate(vence)) < limite) Suma(vencido, c);
        }
        catalogs::Cierra(rs);
    });
    return ok && hallado;
}

bool TConPre2::Prestamo_SPProyeccion_Distribucion(int32_t prestamo, double monto, Proyeccion& p,
                                                  std::string& error_codigo, std::string& error_descripcion,
                                                  double monto2) {
    using namespace ado;
    const std::string mes_pagado = p.mes_pagado, mes_abonado = p.mes_abonado, cuotas = p.cuotas_pagadas;
    p.capital = p.interes = p.comision = p.mora = p.seguro = p.otros = p.administrativos = 0;
    p.concepto.clear();
    std::vector<Rutinas::ParametroSP> sp = {
        {"codigoPrestamo", adInteger, adParamInput, 0, vb::Variant(prestamo)},
        {"montoDistribucion", adDouble, adParamInput, 0, vb::Variant(monto)},
        {"pagadoCapital", adDouble, adParamInputOutput, 0, vb::Variant(0.0)},
        {"pagadoInteres", adDouble, adParamInputOutput, 0, vb::Variant(0.0)},
        {"pagadoComision", adDouble, adParamInputOutput, 0, vb::Variant(0.0)},
        {"pagadoMora", adDouble, adParamInputOutput, 0, vb::Variant(0.0)},
        {"pagadoSeguro", adDouble, adParamInputOutput, 0, vb::Variant(0.0)},
        {"pagadoOtrosCargos", adDouble, adParamInputOutput, 0, vb::Variant(0.0)},
        {"pagadoCargosAdministrativos", adDouble, adParamInputOutput, 0, vb::Variant(0.0)},
        {"conceptoCobro", adVarChar, adParamInputOutput, 1000, vb::Variant(std::string())},
        {"errorCodigo", adVarChar, adParamInputOutput, 5, vb::Variant(error_codigo)},
        {"errorDescripcion", adVarChar, adParamInputOutput, 250, vb::Variant(error_descripcion)},
        {"montoDistribucion", adDouble, adParamInput, 0, vb::Variant(monto2)},
        {"ultimoMesPagado", adDBTimeStamp, adParamInputOutput, 0, Fecha_O_Nulo(mes_pagado)},
        {"ultimoMesAbonado", adDBTimeStamp, adParamInputOutput, 0, Fecha_O_Nulo(mes_abonado)},
        {"cantidadCuotasPagadas", adVarChar, adParamInputOutput, 50, vb::Variant(cuotas)},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Prestamo_Proyeccion_Distribucion", "Prestamo_SPProyeccion_Distribucion", sp, 2))
        return false;
    auto num = [&](size_t i, double& d) {
        if (!sp[i].valor.IsNull() && !sp[i].valor.IsEmpty()) d = LVelm::Valor_Numerico(sp[i].valor);
    };
    auto txt = [&](size_t i, std::string& t) {
        if (!sp[i].valor.IsNull() && !sp[i].valor.IsEmpty()) t = LVelm::Valor_Texto(sp[i].valor);
    };
    num(2, p.capital);
    num(3, p.interes);
    num(4, p.comision);
    num(5, p.mora);
    num(6, p.seguro);
    num(7, p.otros);
    num(8, p.administrativos);
    txt(9, p.concepto);
    txt(10, error_codigo);
    txt(11, error_descripcion);
    if (!sp[13].valor.IsNull() && !sp[13].valor.IsEmpty()) p.mes_pagado = Texto_Fecha(sp[13].valor);
    if (!sp[14].valor.IsNull() && !sp[14].valor.IsEmpty()) p.mes_abonado = Texto_Fecha(sp[14].valor);
    txt(15, p.cuotas_pagadas);
    return true;
}

bool TConPre2::Prestamo_SPProyeccion_DistribucionRecibo(bool leer, int32_t /*prestamo*/, int32_t actividad,
                                                        double& monto, Proyeccion& p, double& monto_total,
                                                        Proyeccion& total) {
    static const char* const kPrimera[] = {"PROYCAPI", "PROYINTE", "PROYCOMI", "PROYMORA",
                                           "PROYSEGU", "PROYOTCA", "PROYCAMI"};
    static const char* const kTotal[] = {"PROCAPIT", "PROINTET", "PROCOMIT", "PROMORAT",
                                         "PROSEGUT", "PROOTCAT", "PROCAMIT"};
    auto componentes = [](Proyeccion& x) {
        return std::array<double*, 7>{&x.capital, &x.interes, &x.comision, &x.mora,
                                      &x.seguro,  &x.otros,   &x.administrativos};
    };
    return Rutinas::Protege("Prestamo_SPProyeccion_DistribucionRecibo", [&] {
        if (leer) {
            ado::Recordset rs = catalogs::Abre("SELECT TOP 1 * FROM PR_PRAN WHERE CODIACTI = " + N(actividad));
            if (!rs.Eof()) {
                auto a = componentes(p);
                auto b = componentes(total);
                for (size_t i = 0; i < 7; ++i) {
                    *a[i] = LVelm::Valor_Numerico(rs(kPrimera[i]).Value());
                    *b[i] = LVelm::Valor_Numerico(rs(kTotal[i]).Value());
                }
                p.concepto = LVelm::Valor_Texto(rs("PROYCONC").Value());
                p.mes_pagado = Texto_Fecha(rs("PROYUMPA").Value());
                p.mes_abonado = Texto_Fecha(rs("PROYUMAB").Value());
            }
            catalogs::Cierra(rs);
            return;
        }
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 0 * FROM PR_PRAN ");
        rs.AddNew();
        rs("CODIACTI").Value(vb::Variant(actividad));
        rs("PROYMONT").Value(vb::Variant(monto));
        auto a = componentes(p);
        auto b = componentes(total);
        for (size_t i = 0; i < 7; ++i) {
            rs(kPrimera[i]).Value(vb::Variant(*a[i]));
            rs(kTotal[i]).Value(vb::Variant(*b[i]));
        }
        rs("PROYCONC").Value(vb::Variant(p.concepto));
        rs("PROYUMPA").Value(Fecha_O_Nulo(p.mes_pagado));
        rs("PROYUMAB").Value(Fecha_O_Nulo(p.mes_abonado));
        rs("PROMONTT").Value(vb::Variant(monto_total));
        rs.Update();
        catalogs::Cierra(rs);
    });
}

bool TConPre2::Prestamo_AplicaCobroMonto_Valores(int32_t prestamo, double monto, std::string& valores,
                                                 std::string& cuotas, std::string& siguiente) {
    using namespace ado;
    valores.clear();
    cuotas.clear();
    siguiente.clear();
    std::vector<Rutinas::ParametroSP> sp = {
        {"CODIPRES", adInteger, adParamInput, 0, vb::Variant(prestamo)},
        {"MONTAPLI", adDouble, adParamInput, 0, vb::Variant(monto)},
        {"@pagadoCapital", adDouble, adParamInputOutput, 0, vb::Variant()},
        {"@pagadoInteres", adDouble, adParamInputOutput, 0, vb::Variant()},
        {"@pagadoComision", adDouble, adParamInputOutput, 0, vb::Variant()},
        {"@pagadoMora", adDouble, adParamInputOutput, 0, vb::Variant()},
        {"@pagadoSeguro", adDouble, adParamInputOutput, 0, vb::Variant()},
        {"@pagadoOtrosCargos", adDouble, adParamInputOutput, 0, vb::Variant()},
        {"@pagadoCargosAdministrativos", adDouble, adParamInputOutput, 0, vb::Variant()},
        {"@conceptoCobro", adVarChar, adParamInputOutput, 1000, vb::Variant()},
        {"@siguienteCuotaPagar", adVarChar, adParamInputOutput, 100, vb::Variant()},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Prestamo_AplicaCobroMonto_Valores", "Prestamo_AplicaCobroMonto_Valores", sp,
                                   0))
        return false;
    cuotas = LVelm::Valor_Texto(sp[9].valor);
    const std::string proxima = vb::Trim(LVelm::Valor_Texto(sp[10].valor));
    if (!proxima.empty()) siguiente = "Siguiente Cuota pagar:" + proxima;
    static const char* const kEtiquetas[] = {"Capital: ", "Interes: ", "Comición: ", "Mora: ",
                                             "Seguro: ",  "Otros Cargos: ", "Cargos Administrativos: "};
    valores = "Pagado de ";
    bool primero = true;
    for (size_t i = 0; i < 7; ++i) {
        const double v = LVelm::Valor_Numerico(sp[2 + i].valor);
        if (v <= 0) continue;
        valores += (primero ? "" : ", ") + std::string(kEtiquetas[i]) + vb::Format(v, "#,###,##0.00");
        primero = false;
    }
    return true;
}
