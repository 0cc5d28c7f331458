// The anticipated part of a collection: of what a payment brings for each
// part of the selected instalments, what pays debt already due (or accrued)
// and what is paid ahead of time, kept on the loan as an accumulated prepayment.
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "loans/tconpre_int.h"
#include "vb/format.h"
#include "vb/strings.h"

using loans::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Col(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
double Pendiente(double x) { return x < 0 ? 0 : R(x); }
int64_t Serial(const std::string& t) {
    int64_t s = 0;
    return loans::Serial_Fecha(vb::Trim(t), s) ? s : 0;
}

// Caps an amount by what is left of a budget, spending the budget.
void Tope_Monto(double& disponible, double& monto) {
    if (disponible > 0 && monto > 0) {
        if (monto < disponible) {
            disponible = R(disponible - monto);
        } else {
            monto = disponible;
            disponible = 0;
        }
    } else {
        monto = 0;
    }
}

// One instalment appended to the paid or partly-paid text of its kind.
void Texto_CuotaCobro(ado::Recordset& rs, const TConCon& conf, int32_t cuotas, double aplicado, double total,
                      std::string& abon_norm, std::string& sald_norm, std::string& abon_irre, std::string& sald_irre) {
    const bool adicional = vb::Trim(LVelm::Valor_Texto(rs("TIPOCUOT").Value())) == "A";
    std::string etiqueta = N(static_cast<int64_t>(Col(rs, "NUMECUOT")));
    bool montos = false;
    if (adicional) {
        if (conf.CEMP_CACODE0 == 1) {
            ado::Recordset c;
            Rutinas::Acceso_Datos(c, "SELECT DESCCONC, CUADNOTA FROM QPRCUAD WHERE CODICUOT = " +
                                         N(static_cast<int64_t>(Col(rs, "CODICUOT"))));
            if (!c.Eof()) {
                const std::string desc = vb::Trim(LVelm::Valor_Texto(c("DESCCONC").Value()));
                const std::string nota = vb::Trim(LVelm::Valor_Texto(c("CUADNOTA").Value()));
                if (!desc.empty()) etiqueta = desc;
                else if (!nota.empty()) etiqueta = vb::Left(nota, 50);
            }
            c.Close();
        } else {
            etiqueta += "A";
        }
        montos = conf.CEMP_CACODE3 == 1;
    } else {
        if (conf.CEMP_CACODE6 == 1) etiqueta += "/" + N(cuotas);
        montos = conf.CEMP_CACODE7 == 1;
    }
    const bool saldada = aplicado >= total;
    std::string item = ", " + etiqueta;
    if (montos) {
        item += " $" + vb::Format(aplicado, "#,##0.00");
        if (!saldada) item += " RESTA $" + vb::Format(total - aplicado, "#,##0.00");
    }
    if (adicional) {
        (saldada ? sald_irre : abon_irre) += item;
    } else {
        (saldada ? sald_norm : abon_norm) += item;
    }
}

}  // namespace

bool TConPre2::DeterminaMontoAnticipo(int32_t prestamo, std::string_view FechProc, double balanceBase,
                                      const TConPre& pre, const TConCon& conf, forms::ListBox& Lcuot,
                                      double& capital, double& Interes, double& comision, double& mora,
                                      double& Seguro, double& otroCargos, double& montoAnticipo,
                                      double& montoOtroDestino, bool& CALCULANDO, bool desmarcar,
                                      std::string& fechaEfectiva, std::string& ABON_NORM, std::string& SALD_NORM,
                                      std::string& ABON_IRRE, std::string& SALD_IRRE, bool vieneDesdeCaja,
                                      double& MontoTotalCobrado) {
    fechaEfectiva.clear();
    if (conf.CEMP_TRABANTI == 0 || prestamo < 1) return true;
    if (conf.CEMP_NOANPRAM == 1 && (pre.PRE_TACU == "T" || pre.PRE_TACU == "C")) return true;
    bool ok = false;
    Rutinas::Protege("DeterminaMontoAnticipo", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT FINICALC AS FINICALC2,* FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) +
                                      " AND ESTACUOT <> 'C' ORDER BY SECUPAGO ");
        if (rs.Bof() && rs.Eof()) {
            rs.Close();
            Rutinas::Muestra_Mensaje("No hay cuotas pendientes.");
            return;
        }
        double presupuesto[6] = {capital, Interes, comision, mora, Seguro, otroCargos};
        double total[6] = {0, 0, 0, 0, 0, 0};
        const int64_t proceso = Serial(std::string(FechProc));
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            if (!Lcuot.Selected(i)) continue;
            const auto codigo = static_cast<int32_t>(LVelm::Valor_Subcadena(Lcuot.List(i), 101, 10));
            rs.MoveFirst();
            while (!rs.Eof() && static_cast<int32_t>(Col(rs, "CODICUOT")) != codigo) rs.MoveNext();
            if (rs.Eof()) continue;
            double inte = 0, comi = 0;
            bool para_act = true, cobro = true;
            LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, inte, comi, balanceBase, para_act, false, cobro);
            double m[6] = {Pendiente(Col(rs, "CAPICUOT") - Col(rs, "DCAPICUOT")),
                           Pendiente(inte - Col(rs, "DINTECUOT")),
                           Pendiente(comi - Col(rs, "DCOMICUOT")),
                           Pendiente(Col(rs, "ACUMMORA") - Col(rs, "MORACUOT")),
                           Pendiente(Col(rs, "SEGUCUOT") - Col(rs, "DSEGUCUOT")),
                           Pendiente(Col(rs, "OTROCUOT") - Col(rs, "DOTROCUOT"))};
            const double devengado_int = Pendiente(Col(rs, "ACUMINTE") - Col(rs, "DINTECUOT"));
            const double devengado_com = Pendiente(Col(rs, "ACUMCOMI") - Col(rs, "DCOMICUOT"));
            const double total_cuota = R(m[0] + m[1] + m[2] + m[3] + m[4] + m[5]);
            for (int k = 0; k < 6; ++k) Tope_Monto(presupuesto[k], m[k]);
            const std::string tipo = vb::Trim(LVelm::Valor_Texto(rs("TIPOCUOT").Value()));
            const std::string vence = loans::Texto_Fecha(rs("FECHCUOT").Value());
            const int64_t vencimiento = Serial(vence);
            const bool vencida = vieneDesdeCaja ? vencimiento < proceso : vencimiento <= proceso;
            const int64_t inicio = Serial(loans::Texto_Fecha(rs("FINICALC2").Value()));
            if (vencida || tipo == "A") {
                fechaEfectiva = vence;
            } else if (!vieneDesdeCaja && inicio < proceso && proceso < vencimiento) {
                const std::string ultimo = loans::Texto_Fecha(rs("ULTICALC").Value());
                fechaEfectiva = Serial(ultimo) > 0 && Serial(ultimo) < vencimiento ? ultimo : vence;
                montoAnticipo = R(montoAnticipo + m[0]);
                m[0] = 0;
                if (tipo != "I") {
                    if (m[1] > devengado_int) {
                        montoAnticipo = R(montoAnticipo + m[1] - devengado_int);
                        m[1] = devengado_int;
                    }
                    if (m[2] > devengado_com) {
                        montoAnticipo = R(montoAnticipo + m[2] - devengado_com);
                        m[2] = devengado_com;
                    }
                }
            } else {
                for (double& x : m) {
                    montoAnticipo = R(montoAnticipo + x);
                    x = 0;
                }
            }
            const double aplicado = R(m[0] + m[1] + m[2] + m[3] + m[4] + m[5]);
            if (aplicado <= 0 && desmarcar) {
                CALCULANDO = true;
                Lcuot.Selected(i, false);
                CALCULANDO = false;
            }
            for (int k = 0; k < 6; ++k) total[k] = R(total[k] + m[k]);
            if (aplicado > 0)
                Texto_CuotaCobro(rs, conf, pre.PRE_CMES, aplicado, total_cuota, ABON_NORM, SALD_NORM, ABON_IRRE,
                                 SALD_IRRE);
            MontoTotalCobrado = R(MontoTotalCobrado + total_cuota);
        }
        rs.Close();
        capital = total[0];
        Interes = total[1];
        comision = total[2];
        mora = total[3];
        Seguro = total[4];
        otroCargos = total[5];
        montoOtroDestino = R(total[0] + total[1] + total[2] + total[3] + total[4] + total[5]);
        ok = true;
    });
    return ok;
}
