// Which instalments a loan collection pays and how much of each: the
// teller's clicks on the instalment list, the automatic selection for a typed
// amount, the recomputation instalment after instalment, and writing the
// result into the panel's amount boxes and notes.
#include <algorithm>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/fcamenu_prestamos_int.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "loans/calendario_prestamo.h"
#include "loans/distribucion_pago.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "session/configuracion_usuario.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;
using namespace cobro_int;

namespace cobro_int {

double R(double x) { return Rutinas::Redondea(x); }
double Val(const std::string& t) { return LVelm::Valor_Numerico(vb::Variant(t)); }
std::string Dos(double x) { return vb::Format(x, "0.00"); }
int64_t Serial(const std::string& t) {
    int64_t s = 0;
    return loans::Serial_Fecha(vb::Trim(t), s) ? s : 0;
}
bool Es_Adicional(const std::string& linea) { return LVelm::Subcadena(linea, 4, 1) == "A"; }
int32_t Numero_Linea(const std::string& linea) {
    return static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(LVelm::Subcadena(linea, 1, 3))));
}
int32_t Codigo_Linea(const std::string& linea) { return static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10)); }
double Columna(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
std::string Texto(ado::Recordset& rs, const char* c) { return LVelm::Valor_Texto(rs(c).Value()); }
std::string Numero_Lista(ado::Recordset& rs) {
    return ", " + N(static_cast<int64_t>(Columna(rs, "NUMECUOT"))) + (Texto(rs, "TIPOCUOT") == "A" ? "A" : "");
}
int32_t Linea_Adicional(const Fcamenu& f, int32_t codigo, double& monto) {
    monto = 0;
    for (int32_t j = 0; j < f.Lcuot2.ListCount(); ++j) {
        const std::string l = f.Lcuot2.List(j);
        if (Codigo_Linea(l) != codigo) continue;
        const double m = R(LVelm::Valor_Subcadena(l, 31, 15));
        if (m <= 0) continue;
        monto = m;
        return j;
    }
    return -1;
}
void Anota_Adicional(Fcamenu& f, int32_t fila, const double v[7]) {
    const double partes[5] = {R(v[0]), R(v[2]), R(v[3]), R(v[6]), R(v[4])};
    f.Adicional_Capital = R(f.Adicional_Capital + partes[0]);
    f.Adicional_Interes = R(f.Adicional_Interes + partes[1]);
    f.Adicional_Comision = R(f.Adicional_Comision + partes[2]);
    f.Adicional_Mora = R(f.Adicional_Mora + partes[3]);
    f.Adicional_Cargos = R(f.Adicional_Cargos + partes[4]);
    std::string linea = Rutinas::Alinea_Izquierda(vb::Variant(f.Lcuot2.List(fila)), 200);
    for (double p : partes) linea += Rutinas::Alinea_Izquierda(vb::Variant(Dos(p)), 15);
    f.Lcuot2.List(fila, linea);
}
bool Ubica(ado::Recordset& rs, int32_t codigo) {
    if (rs.Bof() && rs.Eof()) return false;
    rs.MoveFirst();
    while (!rs.Eof() && static_cast<int32_t>(Columna(rs, "CODICUOT")) != codigo) rs.MoveNext();
    return !rs.Eof();
}
TConCon Configuracion() {
    TConCon cfg;
    int32_t empresa = Sesion::Codigo_Empresa;
    cfg.Config_Emp_Busca(empresa);
    return cfg;
}

}  // namespace cobro_int

bool Fcamenu::Filtro_Linea(const std::string& linea) {
    if (DISTRIB.Value() != 1) return true;
    if (Es_Adicional(linea)) return INCADI.Value() == 1 || SOLADI.Value() == 1;
    return SOLADI.Value() != 1;
}

void Fcamenu::Prepara_Seleccion() {
    Monto_Distribuir = Monto_Adicional = Adicional_Aplicado = 0;
    Adicional_Capital = Adicional_Interes = Adicional_Comision = Adicional_Mora = Adicional_Cargos = 0;
    Total_Mora = Total_Cargos = Total_Seguro = Total_Capital = Mora_Adeudada = 0;
    Cuota_Interes.clear();
    En_Calculo = Distribucion_En_Uso = Pago_Total = Detener_Seleccion = Guarda_Click = false;
    Segunda_Pasada_Interes = Anticipo_Diferido = Anticipo_Suspendido = Incluye_Todas_Cuotas = false;
    Mondis_Retenido = false;
    Recalcula_Al_Click = true;
    Ultima_Cuota_Mora = Ultima_Cuota_Cargo = 0;
    const TConCon cfg = Configuracion();
    Fecha_Cobro = !Fecha_Empresa.empty() ? Fecha_Empresa : cfg.CEMP_FECH;
    Fecha_Cuota_Actual = Fecha_Cobro;
    Abono_Cuota = cfg.CEMP_ABCU;
    Lista_Inicio_Cuotas.clear();
    TConPre2 act;
    act.Cuotas_GeneraListaFechaInicio(Prestamo_Actual, loans::Texto_Fecha(pre_->PRE_FINI), Lista_Inicio_Cuotas);
}

int32_t Fcamenu::Determina_UltimaCuotaCap() {
    int32_t codigo = 0;
    Rutinas::Protege("Determina_UltimaCuotaCap", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1 CODICUOT FROM PR_PRTA WHERE CODIPRES = " + N(Prestamo_Actual) +
                                           " AND TIPOCUOT IN ('P','A') ORDER BY FECHCUOT DESC");
        if (catalogs::Hay_Fila(rs)) codigo = static_cast<int32_t>(Columna(rs, "CODICUOT"));
    });
    return codigo;
}

void Fcamenu::Selecciona_Todas(bool valor, bool adicionales, bool todas) {
    for (int32_t i = 0; i < Lcuot.ListCount(); ++i)
        if (todas || Es_Adicional(Lcuot.List(i)) == adicionales) Lcuot.Selected(i, valor);
}

void Fcamenu::ActDes_Abocap(bool que, int16_t quien) {
    if (quien != 0 && quien != 2) return;
    abocap.Visible(que);
    if (!que) abocap.Text("");
    Label12[1].Caption(que ? "Fecha efectiva       Abono Cap." : "Fecha efectiva");
}

void Fcamenu::ActDes_Dist(bool que, int16_t quien) {
    if (Configuracion().CEMP_NMCT <= 0) return;
    if (quien == 0 || quien == 1) {
        Linte.Enabled(que);
        Lcomi.Enabled(que);
    }
    if (quien == 0 || quien == 2) Lmora.Enabled(que);
}

int16_t Fcamenu::Lee_Cuotas_Vencidas() {
    // A batch row asks the same count several times while its panel is
    // filled, with nothing written in between: the count is read again only
    // when a row of any table was written since (by this run or another
    // process), a transaction rolled back, or another loan or date is asked.
    Vencidas_Lote& v = vencidas_lote_;
    ado::Connection::ChangeMark marca;
    bool guarda = false;
    if (Proceso_Lote && Rutinas::Err().Number == 0) {
        try {
            ado::Connection& c = TDatCon::ConDat();
            if (!c.IsNothing() && c.State() == ado::adStateOpen) {
                marca = c.TableChangeMark("*");
                guarda = true;
            }
        } catch (const vb::Error&) {
            guarda = false;
        }
        if (guarda && v.hay && v.empresa == Sesion::Codigo_Empresa && v.prestamo == Prestamo_Actual &&
            v.fecha == Fecha_Cobro && v.sesion == marca.session && v.version == marca.version)
            return v.cuenta;
    }
    v.hay = false;
    TConPre pre;
    double capital = 0, interes = 0, comision = 0, mora = 0, seguro = 0, otros = 0;
    int32_t cuenta = 0, ncapi = 0, ninte = 0, nmora = 0;
    std::string cuotas, meses, meses2;
    pre.Total_Cuotas_Vencidas(Sesion::Codigo_Empresa, Prestamo_Actual, pre, capital, interes, comision, mora, seguro,
                              otros, cuenta, Fecha_Cobro, ncapi, ninte, nmora, cuotas, meses, "", meses2, 0, true,
                              false);
    // a count the handler interrupted is not kept
    if (guarda && Rutinas::Err().Number == 0)
        v = {true, Sesion::Codigo_Empresa, Prestamo_Actual, Fecha_Cobro, marca.session, marca.version,
             static_cast<int16_t>(cuenta)};
    return static_cast<int16_t>(cuenta);
}

void Fcamenu::Evaluar_Abonar_Inicio() {
    Rutinas::Protege("Evaluar_Abonar_Inicio", [&] {
        Cuotas_Vencidas = Lee_Cuotas_Vencidas();
        if (Configuracion().CEMP_NMCT >= Cuotas_Vencidas) ActDes_Abocap(true, 2);
    });
}

bool Fcamenu::Toma_Devengado(double v[7]) {
    TConPre2 act;
    double inte = 0, comi = 0;
    int16_t no_iniciada = 0;
    std::string ultimo;
    LVelm::Determina_IntHoy(*Tabla_Cuotas, *pre_, &act, inte, comi, no_iniciada, Fecha_Cobro, ultimo);
    if (no_iniciada) return false;
    if (caja_int::Es_Fecha(ultimo)) Fecha_Cuota_Actual = ultimo;
    v[0] = v[1] = v[5] = 0;
    v[2] = R(inte);
    v[3] = R(comi);
    return true;
}

bool Fcamenu::Regla_Devengo(int32_t numero_linea) {
    ado::Recordset& rs = *Tabla_Cuotas;
    const std::string tipo = Texto(rs, "TIPOCUOT");
    if (tipo == "A") return false;
    const TConCon cfg = Configuracion();
    const bool de_interes = tipo == "I";
    int16_t regla = pre_->TIP_ZACC;
    if (de_interes && pre_->TIP_CCIC != 1) regla = 0;
    if (regla == 1) {
        TConPre2 act;
        std::string inicio, fin;
        act.Determina_IniCuota(rs, loans::Texto_Fecha(pre_->PRE_FINI), inicio, fin);
        if (Serial(inicio) >= Serial(cfg.CEMP_FECH)) regla = 0;
    }
    if (pre_->TIP_ZACM > 0 && pre_->TIP_ZACM >= numero_linea) regla = 1;
    if (de_interes && pre_->TIP_CCIC != 1) regla = 0;
    return (Abono_Cuota == 1 && cfg.CEMP_EVFI == 0 && Distribucion_En_Uso && !(regla == 1 && Pago_Total)) ||
           (Pago_Total && regla == 0);
}

void Fcamenu::Aplica_Cargos_Monto(double& monto, bool devuelve) {
    if (Lcarg.ListCount() == 0) return;
    double resto = monto;
    if (!Aplica_Monto_Cargos(resto)) return;
    if (R(resto) == R(Val(mondis.Text()))) return;
    if (resto <= 0) resto = 0.0001;
    if (devuelve) {
        Lcarg.Tag("*");
        mondis.Text(Dos(resto));
        Lcarg.Tag("");
        Monto_Distribuir = resto;
    }
    monto = resto;
    Lcarg_Totaliza();
}

void Fcamenu::Lcuot_Click() {
    if (Guarda_Click) return;
    const int32_t fila = Lcuot.ListIndex();
    if (fila < 0) return;
    const bool marcada = Lcuot.Selected(fila);
    const bool adicional = Es_Adicional(Lcuot.List(fila));
    abocap.Locked(false);
    abocap.BackColor(0xFFFFFF);
    if (En_Calculo) return;
    Rutinas::Protege("Lcuot_Click", [&] {
        PNotaAdic.Visible(false);
        if (adicional) {
            ado::Recordset rs = catalogs::Abre("SELECT CUADNOTA, DESCCONC FROM QPRCUAD WHERE CODICUOT = " +
                                               N(Codigo_Linea(Lcuot.List(fila))));
            if (catalogs::Hay_Fila(rs)) {
                const std::string concepto = Texto(rs, "DESCCONC"), nota = Texto(rs, "CUADNOTA");
                if (!vb::Trim(concepto + nota).empty()) {
                    LAdicN.Caption((concepto.empty() ? std::string() : "Concepto: " + concepto + " ; ") + nota);
                    PNotaAdic.Visible(true);
                }
            }
        }
        const bool diferido = Anticipo_Diferido;
        Anticipo_Diferido = true;
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores valores;
        cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, valores);
        if (!(cous.COUS_SALTS == 1 && adicional)) {
            // The selection stays contiguous within each kind of instalment.
            Guarda_Click = true;
            const int32_t n = Lcuot.ListCount();
            if (marcada) {
                for (int32_t i = 0; i < fila; ++i)
                    if (Es_Adicional(Lcuot.List(i)) == adicional) Lcuot.Selected(i, true);
                int32_t hueco = -1;
                for (int32_t i = 0; i < n && hueco < 0; ++i)
                    if (Es_Adicional(Lcuot.List(i)) == adicional && !Lcuot.Selected(i)) hueco = i;
                if (hueco >= 0)
                    for (int32_t i = hueco + 1; i < n; ++i)
                        if (Es_Adicional(Lcuot.List(i)) == adicional) Lcuot.Selected(i, false);
            } else {
                int32_t hueco = -1;
                for (int32_t i = 0; i < n && hueco < 0; ++i)
                    if (Es_Adicional(Lcuot.List(i)) == adicional && !Lcuot.Selected(i)) hueco = i;
                if (hueco >= 0)
                    for (int32_t i = hueco + 1; i < n; ++i) Lcuot.Selected(i, false);
            }
            Guarda_Click = false;
        }
        // An instalment chosen out of order is recomputed too.
        if (Lcuot.ListCount() > 0 && Recalcula_Al_Click) Selecciona_Cuotas();
        ComprobanteFiscal_Busca(Prestamo_Actual, false);
        Guarda_Click = true;
        Lcuot.ListIndex(fila);
        Guarda_Click = false;
        if (!diferido) Anticipo_Diferido = false;
        Aplica_Anticipo_Prestamo(false, false);
    });
    Guarda_Click = false;
}

void Fcamenu::Selecciona_cuota_automa() {
    Detener_Seleccion = false;
    if (DISTRIB.Value() != 1) return;
    if (Val(mondis.Text()) <= 0 && Monto_Adicional == 0) {
        Rutinas::Muestra_Mensaje("Debe digitar el monto a distribuir");
        return;
    }
    if (Metodo_Distribucion() != 0 || Segunda_Pasada_Interes || (Reintento_Lote == 1 && Cobro_En_Lote)) {
        if (Segunda_Pasada_Interes) {
            Selecciona_Cuotas_PrimTipoI();
        } else {
            Selecciona_Cuotas_Prim();
        }
        return;
    }
    Rutinas::Protege("Selecciona_cuota_automa", [&] {
        double monto = Val(mondis.Text());
        Aplica_Cargos_Monto(monto, true);
        const double desde_adicional = Val(AdicInicia.Text());
        std::string fecha_previa;
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            const std::string linea = Lcuot.List(i);
            if (Lcuot.Selected(i)) continue;
            if (Es_Adicional(linea) && INCADI.Value() != 1 && SOLADI.Value() != 1) continue;
            if (!Es_Adicional(linea) && SOLADI.Value() == 1) continue;
            if (SOLADI.Value() == 1 && AdicInicia.Visible() && desde_adicional > 0 &&
                Numero_Linea(linea) < desde_adicional)
                continue;
            if (R(Val(mondis.Text()) + Monto_Adicional - Adicional_Aplicado) <= 0) break;
            const std::string antes = mondis.Text();
            const double aplicado = Adicional_Aplicado;
            En_Calculo = true;
            Lcuot.Selected(i, true);
            En_Calculo = false;
            Selecciona_Cuotas();
            if (R(Val(mondis.Text())) == R(Val(antes)) && Adicional_Aplicado == aplicado) {
                // The instalment took nothing: it is not part of the collection.
                En_Calculo = true;
                Lcuot.Selected(i, false);
                En_Calculo = false;
                if (caja_int::Es_Fecha(fecha_previa)) FECEFE[0].Text(fecha_previa);
                if (R(Val(Linte.Text()) + Val(Lcomi.Text())) <= 0 && caja_int::Es_Fecha(Fecha_Primera_Cuota))
                    FECEFE[0].Text(Fecha_Primera_Cuota);
            } else {
                fecha_previa = FECEFE[0].Text();
            }
            if (Detener_Seleccion) break;
        }
    });
    En_Calculo = false;
}

void Fcamenu::Selecciona_Cuotas() {
    if (En_Calculo) return;
    const bool completo = Rutinas::Protege("Selecciona_Cuotas", [&] {
        Notas.Text("");
        Notas.Tag("");
        ActDes_Abocap(false, 0);
        ActDes_Dist(false, 0);
        const int32_t ultima_capital = Determina_UltimaCuotaCap();
        const bool distribuye = DISTRIB.Value() == 1;
        if (distribuye) {
            Distribucion_En_Uso = true;
            for (int32_t i = Lcuot.ListIndex() + 1; i < Lcuot.ListCount(); ++i)
                if (i >= 0 && Lcuot.Selected(i)) {
                    mondis.Text(Dos(Monto_Distribuir));
                    return;
                }
        }
        double monto = Monto_Distribuir;
        Total_Mora = Total_Cargos = Total_Capital = 0;
        std::string enteras, parciales;
        En_Calculo = true;
        TConCon cfg = Configuracion();
        cfg.Config_Pre_Busca(Sesion::Codigo_Empresa, pre_->PRE_SUCU);
        const bool reintento = Reintento_Lote == 1 && Cobro_En_Lote;
        const bool mora_primero = Mora_Primero() == 1 || reintento;
        bool cargos_tomados = false, mora_tomada = false;
        if (Operacion_Prestamo == "CO") {
            bool agotado = false;
            bool cargos_antes = false;
            if (Cargos_Primero() == 1 && distribuye) {
                double m = monto;
                Total_Cargos = Calcula_CargoCuota(m, agotado, cfg.CEMP_FECH, loans::Texto_Fecha(pre_->PRE_FINI));
                Total_Mora = 0;
                cargos_antes = true;
            }
            if (mora_primero) {
                if (monto - Total_Cargos > 0 || !distribuye) {
                    double m = std::max(0.0, monto - Total_Cargos);
                    Total_Mora = Calcula_mora(m, agotado, false);
                }
            } else {
                double m = 0;
                Calcula_mora(m, agotado, false);
                Total_Mora = 0;
            }
            const double mora_antes = Total_Mora;
            if (mora_antes <= monto || (Total_Cargos > 0 && monto >= Total_Cargos) || !distribuye) {
                if (Abono_Cuota == 1) {
                    if (cargos_antes) {
                        monto = R(monto - Total_Cargos);
                        cargos_tomados = Total_Cargos > 0;
                    } else {
                        Total_Cargos = 0;
                    }
                    if (mora_primero) {
                        monto = R(monto - mora_antes);
                        mora_tomada = Total_Mora > 0;
                    } else {
                        Total_Mora = 0;
                    }
                } else {
                    Total_Cargos = Total_Mora = 0;
                }
            } else {
                Total_Mora = Total_Cargos = 0;
            }
            if (monto < 0) monto = 0;
        }
        Adicional_Aplicado = 0;
        Adicional_Capital = Adicional_Interes = Adicional_Comision = Adicional_Mora = Adicional_Cargos = 0;
        const bool especial = Monto_Adicional > 0;
        if (especial) {
            // The special distribution pays each instalment what it was given:
            // charges are not taken first, and the late charge only when the
            // typed amount covered it.
            if (cargos_tomados) monto = R(monto + Total_Cargos);
            cargos_tomados = false;
            Total_Cargos = 0;
            if (!(Total_Mora > 0 && monto > 0)) {
                if (mora_tomada) monto = R(monto + Total_Mora);
                Total_Mora = 0;
                mora_tomada = false;
            }
        }

        double t[7] = {0, 0, 0, 0, 0, 0, 0};  // capital, other, interest, commission, charges, insurance, mora
        double parcial_total = 0;
        TConPre2 act;
        ado::Recordset& rs = *Tabla_Cuotas;
        const double fecha_cobro = static_cast<double>(Serial(Fecha_Cobro));
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            const std::string linea = Lcuot.List(i);
            double monto_especial = 0;
            const int32_t fila_especial = especial ? Linea_Adicional(*this, Codigo_Linea(linea), monto_especial) : -1;
            const bool de_especial = fila_especial >= 0;
            if (!Lcuot.Selected(i)) {
                if (!especial || (!de_especial && monto <= 0)) continue;
                Lcuot.Selected(i, true);
            }
            const bool adicional = Es_Adicional(linea);
            std::string anterior, copia;
            double v[7];
            int16_t cobro = -1;
            if (!LVelm::Parte_Inicial(rs, *pre_, cfg, Lcuot, Fecha_Cuota_Actual, anterior, copia, i, v[0], v[1], v[2],
                                      v[3], v[4], v[5], 0, v[6], Balance_Base, ultima_capital, 0,
                                      distribuye ? -1 : 0, cobro))
                continue;
            // What was taken first for every instalment is not taken again here.
            if (mora_tomada && !adicional) v[6] = 0;
            if (mora_tomada && adicional && Filtro_Linea(linea) && !especial) v[6] = 0;
            const bool futura = Serial(Fecha_Cuota_Actual) > fecha_cobro;
            if (cargos_tomados && !(futura && procuo.Value() == 1)) v[4] = 0;
            // What the special distribution assigned is taken, due or not.
            if (futura && !de_especial && !(distribuye && procuo.Value() == 1)) {
                if (Regla_Devengo(Numero_Linea(linea))) {
                    if (!Toma_Devengado(v)) {
                        Lcuot.Selected(i, false);
                        break;
                    }
                } else {
                    if (pre_->PRE_LICR == 1) {
                        double inte = 0, comi = 0;
                        int16_t no_iniciada = 0;
                        std::string ultimo;
                        LVelm::Determina_IntHoy(rs, *pre_, &act, inte, comi, no_iniciada, Fecha_Cobro, ultimo);
                        v[2] = R(inte);
                        v[3] = R(comi);
                    }
                    if (distribuye) {
                        if (Abono_Cuota != 1) Detener_Seleccion = true;
                        Lcuot.Selected(i, false);
                        break;
                    }
                }
            }
            const double total_linea = R(v[0] + v[1] + v[2] + v[3] + v[4] + v[5] + v[6]);
            if (!futura && !de_especial && distribuye && Abono_Cuota != 1 && total_linea > monto) {
                Detener_Seleccion = true;
                Lcuot.Selected(i, false);
                break;
            }
            const double monto_previo = monto;
            if (de_especial) {
                monto = monto_especial;
                Adicional_Aplicado = R(Adicional_Aplicado + monto_especial);
                Lcuot2.ListIndex(fila_especial);
            } else if (especial && adicional) {
                Lcuot.Selected(i, false);
                continue;
            }
            double resto = monto, cifra = 0, parcial = 0;
            int16_t orden = Interes_Capital_Primero();
            LVelm::Segunda_Parte(distribuye ? 1 : 0, rs, *pre_, act, Abono_Cuota, resto, v[0], v[1], v[2], v[3], v[4],
                                 v[5], v[6], cifra, Fecha_Cuota_Actual, parcial, anterior, cfg, 0, 0,
                                 Codigo_Linea(linea) == ultima_capital ? 1 : 0, orden, 0);
            if (v[2] > 0) Cuota_Interes = Rutinas::Alinea_Izquierda(vb::Variant(N(Codigo_Linea(linea))), 10) +
                                          Rutinas::Alinea_Izquierda(vb::Variant(Dos(v[2])), 15);
            FECEFE[0].Text(Fecha_Cuota_Actual);
            if (v[0] <= 0 && v[1] <= 0 && v[2] <= 0 && v[3] <= 0 && v[4] <= 0 && v[5] <= 0 && v[6] <= 0) {
                if (monto <= 0 && distribuye) Lcuot.Selected(i, false);
                if (de_especial) monto = std::max(0.0, monto_previo);
                continue;
            }
            if (parcial > 0) {
                parciales += Numero_Lista(rs);
                parcial_total = parcial;
            } else {
                enteras += Numero_Lista(rs);
            }
            LVelm::Tercera_Parte("CO", rs, t[0], t[1], t[2], t[3], t[4], t[5], monto, v[0], v[1], v[2], v[3], v[4],
                                 v[5], v[6], t[6]);
            if (de_especial) {
                // The special amount is spent on this line alone.
                monto = std::max(0.0, monto_previo);
                Anota_Adicional(*this, fila_especial, v);
            }
            if (distribuye && R(monto + Monto_Adicional - Adicional_Aplicado) <= 0) {
                // Everything after this line stays out of the collection.
                for (int32_t j = i + 1; j < Lcuot.ListCount(); ++j) Lcuot.Selected(j, false);
                break;
            }
        }
        Total_Mora = R(Total_Mora + t[6]);
        Total_Cargos = R(Total_Cargos + t[4]);
        Muestra_Totales_Cobro(t[0], t[1], parcial_total, t[2], t[3], t[4], t[5], true, enteras, parciales, true,
                              false, false);
        En_Calculo = false;
        if (Ltotope.Change) Ltotope.Change();
    });
    if (!completo) En_Calculo = false;
    En_Calculo = false;
}

void Fcamenu::Muestra_Totales_Cobro(double capital, double otro_capital, double, double interes, double comision,
                                    double cargos, double seguro, bool mora_mostrada, const std::string& enteras,
                                    const std::string& parciales, bool cargos_contados, bool seguro_contado,
                                    bool capital_contado) {
    Rutinas::Protege("Muestra_Totales_Cobro", [&] {
        const TConCon cfg = Configuracion();
        if (R(pre_->PRE_BALA) < R(capital + otro_capital)) {
            capital = Val(Dos(pre_->PRE_BALA));
            otro_capital = 0;
        }
        FECEFE[0].Text(Fecha_Cuota_Actual);
        if (Operacion_Prestamo == "CO") {
            Notas.Text("");
            Notas.Tag("");
            Linte.Text(Rutinas::Redondea_Texto(interes, 2));
            Lcomi.Text(Rutinas::Redondea_Texto(comision, 2));
            // Other capital has no box of its own: it is paid with the capital.
            if (!capital_contado) {
                Total_Capital = R(capital + otro_capital);
                Lcapi.Text(Rutinas::Redondea_Texto(Total_Capital, 2));
            } else if (Total_Capital > 0 || Val(Lcapi.Text()) != 0) {
                Lcapi.Text(Total_Capital > 0 ? Rutinas::Redondea_Texto(Total_Capital, 2) : std::string());
            }
            Cargo_Cuotas = cargos_contados ? std::max(0.0, R(Total_Cargos)) : std::max(0.0, R(cargos));
            Lsegu.Caption("");
            Lsegu.Caption(Rutinas::Redondea_Texto(seguro_contado ? Total_Seguro : seguro, 2));
            if (mora_mostrada) Lmora.Text(Total_Mora > 0 ? Rutinas::Redondea_Texto(Total_Mora, 2) : std::string());
            Lcargo.Text(Rutinas::Blanco_Si_Cero(vb::Variant(R(Cargo_Cuotas + Monto_Cargos_Lista))));
            Cargo_Redondeo = 0;
            std::string notas;
            if (!enteras.empty()) notas = "Saldo de la(s) cuota(s): " + enteras.substr(2) + ".";
            if (!parciales.empty()) notas += " Abono a cuota(s): " + parciales.substr(1);
            if (cfg.CEMP_CACODE4 == 1 && Total_Mora > 0) {
                const std::string f = vb::Format(Total_Mora, "#,###,##0.00");
                if (cfg.CEMP_CACODE5 == 1) {
                    if (Val(Lmora.Text()) >= Mora_Adeudada) {
                        notas += ", Saldo Mora: " + f;
                    } else {
                        notas += ", Abono Mora: " + f + ", Pendiente: " +
                                 vb::Format(Mora_Adeudada - Val(Lmora.Text()), "#,###,##0.00");
                    }
                } else {
                    notas += ", Mora pagada: " + f;
                }
            }
            Notas.Text(notas);
            Notas.Tag(notas);
        }
        Calcula_TotalP();
        Cuotas_Vencidas = Lee_Cuotas_Vencidas();
        if (Serial(FECEFE[0].Text()) >= Serial(Fecha_Cobro) && pre_->PRE_BALA <= Val(Lcapi.Text()))
            ActDes_Abocap(true, 2);
        if (cfg.CEMP_NMCT >= Cuotas_Vencidas) ActDes_Abocap(true, 2);
        ActDes_Dist(true, 1);
        ActDes_Dist(true, 2);
        if (DISTRIB.Value() == 1) {
            abocap.Text("");
            Mondis_Retenido = true;
            const double lista = Metodo_Distribucion() == 0 ? Monto_Cargos_Lista : 0;
            mondis.Text(Dos(Monto_Distribuir + Adicional_Aplicado + lista -
                            Rutinas::Valor_Decimal(Ltotope.Caption(), true)));
            Mondis_Retenido = false;
        }
    });
    Mondis_Retenido = false;
}
