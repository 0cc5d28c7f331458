// The parts some distribution rules take from every instalment before the
// instalments are paid one by one: late charges, other charges, insurance,
// capital of the due instalments; and the interest day, which moves the
// collection's effective date to the day its interest pays up to.
#include <algorithm>
#include <cmath>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/fcamenu_prestamos_int.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/strings.h"

using caja_int::N;
using namespace cobro_int;

namespace {

// Interest and commission the positioned instalment owes at its date, less what it paid.
double Interes_Comision(ado::Recordset& rs, const TConPre& pre, const TConCon& cfg, double base) {
    double inte = 0, comi = 0;
    bool act = true, cobro = true;
    LVelm::Apagar_Acumulado_Cuota(rs, pre, cfg, inte, comi, base, act, false, cobro);
    return std::max(0.0, R(inte - Columna(rs, "DINTECUOT"))) + std::max(0.0, R(comi - Columna(rs, "DCOMICUOT")));
}

// Takes a part out of the money left: all of it when the money covers it,
// else the money left, which is then spent.
double Toma(double parte, double& monto) {
    if (parte <= 0) return 0;
    if (parte > monto) {
        const double tomado = std::max(0.0, monto);
        monto = 0;
        return tomado;
    }
    monto = R(monto - parte);
    return parte;
}

}  // namespace

// In period at the business date: its period started the day before or earlier, or it is due.
bool Fcamenu::En_Periodo(ado::Recordset& rs, const std::string& fecha) {
    TConPre2 act;
    const int32_t codigo = static_cast<int32_t>(Columna(rs, "CODICUOT"));
    std::string inicio = act.Cuotas_FechaInicio(Lista_Inicio_Cuotas, codigo);
    if (!caja_int::Es_Fecha(inicio)) {
        std::string fin;
        act.Determina_IniCuota(rs, loans::Texto_Fecha(pre_->PRE_FINI), inicio, fin);
    }
    const int64_t hoy = Serial(fecha);
    const int64_t desde = Serial(inicio);
    return (desde > 0 && desde + 1 <= hoy) || Serial(loans::Texto_Fecha(rs("FECHCUOT").Value())) <= hoy;
}

double Fcamenu::Calcula_mora(double& monto, bool& agotado, bool cuenta_interes) {
    double total = 0;
    agotado = false;
    Rutinas::Protege("Calcula_mora", [&] {
        const TConCon cfg = Configuracion();
        double comprometido = 0, intereses = 0;
        Ultima_Cuota_Mora = 0;
        bool primera = true;
        ado::Recordset& rs = *Tabla_Cuotas;
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            const std::string linea = Lcuot.List(i);
            if (monto <= 0 && !Lcuot.Selected(i) && !Incluye_Todas_Cuotas) continue;
            if (!Filtro_Linea(linea)) continue;
            if (DISTRIB.Value() == 1 && Es_Adicional(linea) && Monto_Adicional > 0) continue;
            if (!Ubica(rs, Codigo_Linea(linea))) continue;
            Ultima_Cuota_Mora = static_cast<int32_t>(Columna(rs, "NUMECUOT"));
            double mora = R(Columna(rs, "ACUMMORA") - Columna(rs, "MORACUOT"));
            if (mora < 0) mora = 0;
            const double libre = R(monto - comprometido);
            if (libre > 0 && libre < mora) mora = libre;
            total = R(total + mora);
            comprometido = R(comprometido + mora);
            const bool tiene = Columna(rs, "MORACUOT") > 0 || mora > 0;
            if (monto > 0) {
                if (cuenta_interes) {
                    const double ic = Interes_Comision(rs, *pre_, cfg, Balance_Base);
                    comprometido = R(comprometido + ic);
                    intereses = R(intereses + ic);
                    if (R(total + intereses) > R(monto)) {
                        agotado = true;
                        if (tiene) Lcuot.Selected(i, true);
                        return;
                    }
                } else if (total > monto) {
                    total = monto;
                    agotado = true;
                    if (!primera) {
                        --Ultima_Cuota_Mora;
                        const bool cargo_alcanzo = Ultima_Cuota_Cargo >= Ultima_Cuota_Mora && Ultima_Cuota_Cargo > 0;
                        if (!cargo_alcanzo && !Cuotas_Adicionales_Activas) Lcuot.Selected(i, false);
                    }
                    return;
                }
                if (tiene) Lcuot.Selected(i, true);
                if (!cuenta_interes && R(total) >= R(monto)) {
                    agotado = true;
                    return;
                }
            }
            primera = false;
        }
    });
    return total;
}

double Fcamenu::Calcula_Mora_MetodoCargoMoraInteresPrimero(double& monto, bool& agotado, double& cargos,
                                                            double& seguro) {
    double total_mora = 0;
    cargos = seguro = 0;
    agotado = false;
    Rutinas::Protege("Calcula_Mora_MetodoCargoMoraInteresPrimero", [&] {
        const TConCon cfg = Configuracion();
        const bool con_monto = monto > 0;
        ado::Recordset& rs = *Tabla_Cuotas;
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            const std::string linea = Lcuot.List(i);
            if (!con_monto && !Lcuot.Selected(i)) continue;
            if (!Filtro_Linea(linea) || !Ubica(rs, Codigo_Linea(linea))) continue;
            Ultima_Cuota_Mora = static_cast<int32_t>(Columna(rs, "NUMECUOT"));
            const bool periodo = En_Periodo(rs, cfg.CEMP_FECH);
            double cargo = periodo ? std::max(0.0, R(Columna(rs, "OTROCUOT") - Columna(rs, "DOTROCUOT"))) : 0;
            double mora = std::max(0.0, R(Columna(rs, "ACUMMORA") - Columna(rs, "MORACUOT")));
            const double segu = periodo ? std::max(0.0, R(Columna(rs, "SEGUCUOT") - Columna(rs, "DSEGUCUOT"))) : 0;
            const bool participa = (periodo && (Columna(rs, "DOTROCUOT") > 0 || cargo > 0)) ||
                                   Columna(rs, "MORACUOT") > 0 || mora > 0 ||
                                   (periodo && (Columna(rs, "DSEGUCUOT") > 0 || segu > 0));
            if (con_monto) {
                cargo = Toma(cargo, monto);
                mora = Toma(mora, monto);
                // Interest and commission only keep their place in the money here.
                if (monto > 0) Toma(Interes_Comision(rs, *pre_, cfg, Balance_Base), monto);
            }
            total_mora = R(total_mora + mora);
            cargos = R(cargos + cargo);
            seguro = R(seguro + segu);
            if (participa && con_monto) Lcuot.Selected(i, true);
            if (con_monto && monto <= 0) {
                agotado = true;
                return;
            }
        }
    });
    return total_mora;
}

bool Fcamenu::Calcula_Capital_Primero(double& monto, bool& agotado, double& capital) {
    capital = 0;
    agotado = false;
    Rutinas::Protege("Calcula_Capital_Primero", [&] {
        const TConCon cfg = Configuracion();
        const bool con_monto = monto > 0;
        const int64_t hoy = Serial(cfg.CEMP_FECH);
        ado::Recordset& rs = *Tabla_Cuotas;
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            const std::string linea = Lcuot.List(i);
            if (!con_monto && !Lcuot.Selected(i)) continue;
            if (!Filtro_Linea(linea) || !Ubica(rs, Codigo_Linea(linea))) continue;
            if (Serial(loans::Texto_Fecha(rs("FECHCUOT").Value())) > hoy) break;
            Ultima_Cuota_Mora = static_cast<int32_t>(Columna(rs, "NUMECUOT"));
            double debe = std::max(0.0, R(Columna(rs, "CAPICUOT") - Columna(rs, "DCAPICUOT")));
            if (con_monto) {
                Toma(Interes_Comision(rs, *pre_, cfg, Balance_Base), monto);
                debe = monto > 0 ? Toma(debe, monto) : 0;
            }
            capital = R(capital + debe);
            if (con_monto && (Columna(rs, "DCAPICUOT") > 0 || debe > 0)) Lcuot.Selected(i, true);
            if (con_monto && monto <= 0) {
                agotado = true;
                return;
            }
        }
    });
    return true;
}

double Fcamenu::Calcula_CargoCuota(double& monto, bool& agotado, const std::string& fecha, const std::string& inicio) {
    double total = 0;
    agotado = false;
    Rutinas::Protege("Calcula_CargoCuota", [&] {
        Ultima_Cuota_Cargo = 0;
        ado::Recordset& rs = *Tabla_Cuotas;
        auto cargo_de = [&] { return R(Columna(rs, "OTROCUOT") - Columna(rs, "DOTROCUOT")); };
        auto tiene_cargo = [&] { return Columna(rs, "DOTROCUOT") > 0 || cargo_de() > 0; };
        auto en_periodo = [&] {
            TConPre2 act;
            const int32_t codigo = static_cast<int32_t>(Columna(rs, "CODICUOT"));
            std::string desde = act.Cuotas_FechaInicio(Lista_Inicio_Cuotas, codigo);
            if (!caja_int::Es_Fecha(desde)) {
                if (Texto(rs, "TIPOCUOT") == "A") {
                    std::string fin;
                    act.Determina_IniCuota(rs, inicio, desde, fin);
                } else {
                    desde = LVelm::Prestamo_InicioCuota(Sesion::Codigo_Empresa, Prestamo_Actual,
                                                        static_cast<int32_t>(Columna(rs, "SECUPAGO")), inicio);
                }
            }
            const int64_t hoy = Serial(fecha);
            return (Serial(desde) > 0 && Serial(desde) + 1 <= hoy) ||
                   Serial(loans::Texto_Fecha(rs("FECHCUOT").Value())) <= hoy;
        };
        // The due date of the first instalment in period with charges limits which lines take part.
        int64_t limite = 0;
        for (int32_t i = 0; i < Lcuot.ListCount() && limite == 0; ++i) {
            const std::string linea = Lcuot.List(i);
            if (!Filtro_Linea(linea) || !Ubica(rs, Codigo_Linea(linea))) continue;
            if (en_periodo() && tiene_cargo()) limite = Serial(loans::Texto_Fecha(rs("FECHCUOT").Value()));
        }
        bool primera = true;
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            const std::string linea = Lcuot.List(i);
            if (monto <= 0 && !Lcuot.Selected(i)) continue;
            if (!Filtro_Linea(linea) || !Ubica(rs, Codigo_Linea(linea))) continue;
            Ultima_Cuota_Cargo = static_cast<int32_t>(Columna(rs, "NUMECUOT"));
            const double antes = total;
            const double cargo = std::max(0.0, cargo_de());
            total = R(total + cargo);
            if (!en_periodo()) {
                total = std::max(0.0, R(total - cargo));
                return;
            }
            const bool adicional = Es_Adicional(linea);
            const bool participa =
                tiene_cargo() || (limite > 0 && Serial(loans::Texto_Fecha(rs("FECHCUOT").Value())) <= limite) ||
                (adicional && (INCADI.Value() == 1 || SOLADI.Value() == 1));
            if (monto > 0 && monto < total) {
                total = monto;
                if (total == antes) {
                    if (!primera) {
                        Lcuot.Selected(i, false);
                        --Ultima_Cuota_Cargo;
                    }
                    return;
                }
                if (participa) Lcuot.Selected(i, true);
                agotado = true;
                return;
            }
            if (participa && monto > 0) Lcuot.Selected(i, true);
            primera = false;
        }
    });
    return total;
}

void Fcamenu::Busca_DiaInteres(int32_t prestamo, int32_t cuota, double interes) {
    Rutinas::Protege("Busca_DiaInteres", [&] {
        TConPre pre;
        int32_t codigo = prestamo;
        if (!pre.Prestamo_Busca(Sesion::Codigo_Empresa, codigo)) return;
        if (pre.PRE_TACU != "V" && pre.PRE_TACU != "I") return;
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        cfg.Config_Pre_Busca(empresa, 0);
        ado::Recordset rs = catalogs::Abre("SELECT * FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) +
                                           " ORDER BY FECHCUOT, SECUPAGO");
        if (!Ubica(rs, cuota)) return;
        TConPre2 act;
        std::string inicio, fin;
        act.Determina_IniCuota(rs, loans::Texto_Fecha(pre.PRE_FINI), inicio, fin);
        double pagado = 0;
        {
            ado::Recordset p = catalogs::Abre("SELECT SUM(PAGOINTE) AS PAGOINTE FROM Qprdepa2 WHERE CODIPRES = " +
                                              N(prestamo) + " AND ESTAACTI = 'A' AND CODICUOT = " + N(cuota));
            if (catalogs::Hay_Fila(p)) pagado = Columna(p, "PAGOINTE");
        }
        const int64_t hoy = Serial(cfg.CEMP_FECH);
        const int64_t vence = Serial(loans::Texto_Fecha(rs("FECHCUOT").Value()));
        double diario = 0;
        if (vence < hoy) {
            const int64_t largo = Serial(fin) - Serial(inicio);
            diario = largo > 0 ? Columna(rs, "ACUMINTE") / static_cast<double>(largo) : 0;
        } else {
            double base = pre.PRE_RAST == 1 || Texto(rs, "TIPOCUOT") == "I"
                              ? pre.PRE_BALA
                              : R(Columna(rs, "BALACUOT") + Columna(rs, "DEBICRED"));
            if (pre.PRE_TCAL == "N") base = pre.PRE_MPRE - pre.PRE_MCAD;
            if (pre.PRE_TACU == "I") {
                ado::Recordset a = catalogs::Abre(
                    "SELECT SUM(ACUMINTE) + SUM(ACUMCOMI) AS ACUM, SUM(DINTECUOT) + SUM(DCOMICUOT) AS PAGA FROM "
                    "PR_PRTA WHERE CODIEMPR = " + N(empresa) + " AND CODIPRES = " + N(prestamo) +
                    " AND SECUPAGO < " + N(static_cast<int64_t>(Columna(rs, "SECUPAGO"))));
                if (catalogs::Hay_Fila(a)) {
                    const double pendiente = Columna(a, "ACUM") - Columna(a, "PAGA");
                    if (pendiente > 0) base += pendiente;
                }
            }
            double inte = 0, comi = 0, un_dia = 0;
            const int32_t dia = Rutinas::Dia_CuotaMayor(pre.PRE_DCUO, pre.PRE_DCUO2, pre.PRE_FPAG, cfg.CEMP_TMES);
            LVelm::Intereses(Balance_Base, base, cfg.CEMP_FECH, loans::Fecha_De_Serial(hoy + 1), pre.PRE_INTB,
                             pre.PRE_INTE, pre.PRE_COMI, cfg.CEMP_DANO, inte, comi, cfg.CEMP_TMES, cfg.CEMP_CDOM == 1,
                             pre.PRE_FPAG, un_dia, dia);
            diario = inte;
        }
        if (diario <= 0) return;
        const auto dias = static_cast<int64_t>(std::trunc(R((interes + pagado) / diario)));
        const int64_t desde = Serial(inicio);
        if (desde > 0) FECEFE[0].Text(loans::Fecha_De_Serial(desde + dias));
    });
}
