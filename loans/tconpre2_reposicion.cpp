// Reposition after a teller receipt under accrual method "D": once the
// oldest instalments are paid, what the loan still owes moves back from the
// over-90 sets (or the overdue set) to the sets of its new age: capital,
// accrued receivables with their provisions released, suspended amounts
// recognised as income, and the balance of flexible other charges.
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "forms/lists.h"
#include "loans/asientos_prestamo_int.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using loans::N;

namespace {

double V(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
std::string T(ado::Recordset& rs, const char* c) { return vb::Trim(LVelm::Valor_Texto(rs(c).Value())); }
std::string F(ado::Recordset& rs, const char* c) { return loans::Texto_Fecha(rs(c).Value()); }
int64_t Serial(const std::string& t) {
    int64_t s = 0;
    loans::Serial_Fecha(t, s);
    return s;
}
std::string Mdy(const std::string& t) { return vb::Format(vb::CDate(vb::Variant(t)), "mm/dd/yyyy"); }
int32_t Edad(const std::string& vence, const std::string& fecha, int32_t dia) {
    return std::max(0, Rutinas::Dias_Comerciales(vence, fecha, dia));
}

// The open instalments of the copy whose interest period has started, in payment order.
void Abiertas(ado::Recordset& rs, int32_t numemaqu, int32_t prestamo, const std::string& fecha) {
    Rutinas::Acceso_Datos(rs, "SELECT * FROM TPRPRTA2 WHERE NUMEMAQU = " + N(numemaqu) + " AND CODIPRES = " +
                                  N(prestamo) + " AND (ESTACUOT IS NULL OR ESTACUOT <> 'C') AND FINICALC <= '" +
                                  Mdy(fecha) + "' ORDER BY SECUPAGO");
}

}  // namespace

void TConPre2::Reposicion_Limpia() { Montos_Reposicion = {}; }

// The loan's accrual rows as they stand, under the work number, with their
// own keys: a receipt reads the accrual it repositions from the work copy.
void TConPre2::Devengo_CopiaTrabajo(int32_t numemaqu, int32_t prestamo) {
    ado::Connection con = TDatCon::ConDat();
    con.Execute("DELETE FROM TPRDEVE2 WHERE NUMEMAQU = " + N(numemaqu));
    con.Execute("INSERT INTO TPRDEVE2 (CODIDEVE, NUMEMAQU, CODIEMPR, CODIPRES, CODICUOT, FECHINIC, FECHDEVE, DIASPRES, "
                "MONTDEVE, MONTMORA, OTROCARG, TIPOPROC, CUOTDESM, INGRINTE, INGRINT2, INGRRECO, DATOACTU) SELECT "
                "CODIDEVE, " + N(numemaqu) + ", CODIEMPR, CODIPRES, CODICUOT, FECHINIC, FECHDEVE, DIASPRES, MONTDEVE, "
                "MONTMORA, OTROCARG, TIPOPROC, CUOTDESM, INGRINTE, INGRINTE, INGRRECO, 0 FROM PR_DEVE WHERE CODIPRES = " +
                N(prestamo));
}

bool TConPre2::Reposicion_Marco(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf,
                                const std::string& fecha, double capital_pagado, int32_t numemaqu,
                                forms::ListControl* detalle, bool rebaja_balance, int32_t& dia) {
    if (conf.CEMP_METO != "D") return false;
    if (!CopiaTablaAmortizacion(empresa, numemaqu, prestamo, detalle, capital_pagado, fecha, "CO", nullptr)) {
        Rutinas::Muestra_Mensaje("No se pudo copiar la tabla de amortización", true);
        return false;
    }
    int32_t codigo = prestamo;
    pre.Prestamo_Busca(empresa, codigo);
    if (rebaja_balance) pre.PRE_BALA = Rutinas::Redondea(pre.PRE_BALA - capital_pagado);
    dia = Rutinas::Dia_CuotaMayor(pre.PRE_DCUO, pre.PRE_DCUO2, pre.PRE_FPAG, conf.CEMP_TMES);
    return true;
}

void TConPre2::Reposicion_Capital(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf,
                                  forms::ListControl& Lcuen, const std::string& fecha, forms::ListControl& Lsucu,
                                  double capital_vigente_pagado, int32_t actividad, double capital_anticipado,
                                  double capital_pagado, int32_t numemaqu, forms::ListControl* detalle,
                                  int32_t dias_atraso, double& factor) {
    (void)actividad;
    if (factor <= 0) factor = 1;
    Rutinas::Protege("Reposicion_Capital", [&] {
        int32_t dia = 0;
        if (!Reposicion_Marco(empresa, prestamo, pre, conf, fecha, capital_pagado, numemaqu, detalle, true, dia)) return;
        const bool al_vencimiento = pre.PRE_TACU == "I" || pre.PRE_TACU == "V";
        const int64_t vence_prestamo = Serial(loans::Texto_Fecha(pre.PRE_FVEN));
        const int64_t documento = Serial(fecha);
        double vigente = 0, vencido = 0;
        int32_t primera = 0;
        bool mas_90 = false, detenido = false;
        std::string limite;
        ado::Recordset rs;
        Abiertas(rs, numemaqu, prestamo, fecha);
        while (!rs.Eof()) {
            const int32_t edad = Edad(F(rs, "FECHCUOT"), fecha, dia);
            if (primera < 1) primera = edad;
            if (mas_90 && Serial(F(rs, "FECHCUOT")) > Serial(limite)) {
                detenido = true;
                break;
            }
            if (edad > 90 && !mas_90) {
                mas_90 = true;
                limite = Fecha_CuotaPosterior(F(rs, "FECHCUOT"), 3, dia, conf.CEMP_FECH);
            }
            double capital = Rutinas::Redondea(V(rs, "CAPICUOT") - V(rs, "DCAPICUOT"));
            if (al_vencimiento && documento <= vence_prestamo) capital = 0;
            if (edad <= 30) vigente += capital;
            else if (edad <= 90) vencido += capital;
            rs.MoveNext();
        }
        rs.Close();
        if (!detenido && (!al_vencimiento || conf.CEMP_METO_SUS_CAP == "S" || vence_prestamo <= documento))
            vigente = pre.PRE_BALA + capital_vigente_pagado - vencido - capital_anticipado;
        const std::string plazo = loans::asientos::Plazo(pre, conf);
        vb::Variant origen, origen_i, cuenta1, cuenta1_i, cuenta2, cuenta2_i;
        loans::asientos::Cuenta_Capital(pre, plazo, 3, origen, origen_i);
        loans::asientos::Cuenta_Capital(pre, plazo, 1, cuenta1, cuenta1_i);
        loans::asientos::Cuenta_Capital(pre, plazo, 2, cuenta2, cuenta2_i);
        if (mas_90) return;  // capital stays in set 3 while an instalment is over 90 days late
        if (conf.CEMP_METO_SUS_CAP == "S") {
            if (primera <= 30) {
                vigente = pre.PRE_BALA;
                vencido = 0;
            } else if (primera < 90) {
                vigente = 0;
                vencido = pre.PRE_BALA;
            }
            if (dias_atraso <= 89) {
                origen = cuenta2;
                origen_i = cuenta2_i;
                if (vencido > 0) return;
            }
        }
        vigente = Prestamo_PorcPart(pre.PRE_COMP, pre.PRE_POCO, vigente);
        vencido = Prestamo_PorcPart(pre.PRE_COMP, pre.PRE_POCO, vencido);
        if (vigente + vencido <= 0) return;
        Agrega_Cuenta_Moneda(factor, origen_i, Lcuen, origen, -(vigente + vencido), Lsucu, pre.PRE_SUCU);
        Agrega_Cuenta_Moneda(factor, cuenta1_i, Lcuen, cuenta1, vigente, Lsucu, pre.PRE_SUCU);
        Agrega_Cuenta_Moneda(factor, cuenta2_i, Lcuen, cuenta2, vencido, Lsucu, pre.PRE_SUCU);
    });
}

void TConPre2::CambiaEstado_SuspensoCuotasPagadas(int32_t numemaqu, int32_t prestamo, forms::ListControl* detalle) {
    Rutinas::Protege("CambiaEstado_SuspensoCuotasPagadas", [&] {
        if (detalle == nullptr) return;
        std::string claves;
        for (int32_t i = 0; i < detalle->ListCount(); ++i) {
            const std::string c = N(static_cast<int64_t>(vb::Val(vb::Trim(vb::Mid(detalle->List(i), 1, 10)))));
            claves += (claves.empty() ? "" : ", ") + c;
        }
        if (claves.empty()) return;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT T.CODICUOT, D.CODIDEVE FROM TPRPRTA2 T INNER JOIN PR_DEVE D ON D.CODICUOT = "
                                  "T.CODICUOT WHERE T.NUMEMAQU = " + N(numemaqu) + " AND T.ESTACUOT = 'C' AND "
                                  "D.TIPOPROC = 'S' AND T.CODICUOT IN (" + claves + ") ORDER BY D.CODIDEVE");
        while (!rs.Eof()) {
            CambiaEstado_DevengoPendTMP(Sesion::Codigo_Empresa, numemaqu, prestamo,
                                        static_cast<int32_t>(V(rs, "CODICUOT")), static_cast<int32_t>(V(rs, "CODIDEVE")));
            rs.MoveNext();
        }
        rs.Close();
    });
}

void TConPre2::Reposicion_DevengoSuspenso(int32_t numemaqu, int32_t prestamo, int32_t cuota, const std::string& fecha,
                                          int32_t dia, int32_t edad, bool mas_90, const std::string& limite,
                                          int16_t CEMP_MDEV, double mora_pagada, double otros_pagados,
                                          double interes_pagado, Montos& m) {
    (void)edad;
    Rutinas::Protege("Reposicion_DevengoSuspenso", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qtprdeve WHERE CODIPRES = " + N(prestamo) + " AND CODICUOT = " +
                                      N(cuota) + " AND NUMEMAQU = " + N(numemaqu) + " ORDER BY TIPOPROC, CODIDEVE");
        auto consume = [](double& pagado, double& monto) {
            if (pagado > monto) {
                pagado -= monto;
                monto = 0;
            } else {
                monto -= pagado;
                pagado = 0;
            }
        };
        while (!rs.Eof()) {
            const int32_t dias = Rutinas::Dias_Comerciales(F(rs, "FECHDEVE"), fecha, dia);
            if (mas_90 && Serial(F(rs, "FECHDEVE")) > Serial(limite)) break;
            double mora = CEMP_MDEV == 0 ? 0 : V(rs, "MONTMORA");
            double otros = V(rs, "OTROCARG");
            double inte = V(rs, "MONTDEVE") + V(rs, "INGRINTE");
            consume(mora_pagada, mora);
            consume(otros_pagados, otros);
            consume(interes_pagado, inte);
            if (T(rs, "TIPOPROC") == "D") {
                if (dias >= 0 && dias <= 30) {
                    m.IntDevengado0130 += inte;
                    m.MoraDevengada0130 += mora;
                    m.OtrosDevengado0130 += otros;
                } else if (dias > 30 && dias <= 90) {
                    m.IntDevengado3190 += inte;
                    m.MoraDevengada3190 += mora;
                    m.OtrosDevengado3190 += otros;
                }
            } else if (T(rs, "CUOTDESM") == "N") {
                if (dias >= 0 && dias <= 30) {
                    m.IntSuspenso0130 += inte;
                    m.MoraSuspenso0130 += mora;
                    m.OtrosSuspenso0130 += otros;
                } else if (dias > 30) {
                    m.IntSuspenso31Mas += inte;
                    m.MoraSuspenso31Mas += mora;
                    m.OtrosSuspenso31Mas += otros;
                }
                CambiaEstado_DevengoPendTMP(Sesion::Codigo_Empresa, numemaqu, prestamo, cuota,
                                            static_cast<int32_t>(V(rs, "CODIDEVE")));
            }
            rs.MoveNext();
        }
        rs.Close();
    });
}

void TConPre2::Reposicion_Intereses(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf,
                                    forms::ListControl& Lcuen, const std::string& fecha, forms::ListControl& Lsucu,
                                    double capital_vigente_pagado, int32_t actividad, double capital_anticipado,
                                    double capital_pagado, int32_t numemaqu, forms::ListControl* detalle,
                                    double factor) {
    (void)capital_vigente_pagado;
    (void)actividad;
    (void)capital_anticipado;
    if (factor <= 0) factor = 1;
    Rutinas::Protege("Reposicion_Intereses", [&] {
        ado::Recordset asientos;
        Rutinas::Acceso_Datos(asientos, "SELECT * FROM TPRASIE WHERE 1 = 0");
        Reposicion_Limpia();
        int32_t dia = 0;
        if (!Reposicion_Marco(empresa, prestamo, pre, conf, fecha, capital_pagado, numemaqu, detalle, true, dia)) return;
        Devengo_CopiaTrabajo(numemaqu, prestamo);
        CambiaEstado_SuspensoCuotasPagadas(numemaqu, prestamo, detalle);
        bool mas_90 = false;
        std::string limite;
        ado::Recordset rs;
        Abiertas(rs, numemaqu, prestamo, fecha);
        while (!rs.Eof()) {
            const int32_t edad = Edad(F(rs, "FECHCUOT"), fecha, dia);
            if (mas_90 && Serial(F(rs, "FECHCUOT")) > Serial(limite)) break;
            if (edad > 90 && !mas_90) {
                mas_90 = true;
                limite = Fecha_CuotaPosterior(F(rs, "FECHCUOT"), 3, dia, conf.CEMP_FECH);
            }
            if (pre.PRE_TACU != "I")
                Reposicion_DevengoSuspenso(numemaqu, prestamo, static_cast<int32_t>(V(rs, "CODICUOT")), fecha, dia,
                                           edad, mas_90, limite, conf.CEMP_MDEV, V(rs, "MORACUOT"), V(rs, "DOTROCUOT"),
                                           V(rs, "DINTECUOT"), Montos_Reposicion);
            rs.MoveNext();
        }
        rs.Close();
        Montos& m = Montos_Reposicion;
        if (mas_90) {
            m.IntDevengado0130 = m.IntDevengado3190 = m.MoraDevengada0130 = m.MoraDevengada3190 = 0;
            m.OtrosDevengado0130 = m.OtrosDevengado3190 = 0;
            m.IntSuspenso31Mas += m.IntSuspenso0130;
            m.MoraSuspenso31Mas += m.MoraSuspenso0130;
            m.OtrosSuspenso31Mas += m.OtrosSuspenso0130;
            m.IntSuspenso0130 = m.MoraSuspenso0130 = m.OtrosSuspenso0130 = 0;
        }
        for (double* x : {&m.IntDevengado0130, &m.IntDevengado3190, &m.IntSuspenso0130, &m.IntSuspenso31Mas,
                          &m.MoraDevengada0130, &m.MoraDevengada3190, &m.MoraSuspenso0130, &m.MoraSuspenso31Mas,
                          &m.OtrosDevengado0130, &m.OtrosDevengado3190, &m.OtrosSuspenso0130, &m.OtrosSuspenso31Mas})
            *x = Prestamo_PorcPart(pre.PRE_COMP, pre.PRE_POCO, *x);
        auto linea = [&](const vb::Variant& cuenta, const vb::Variant* intercambio, double monto) {
            Agrega_Cuenta_Moneda(factor, intercambio ? *intercambio : vb::Variant(0), Lcuen, cuenta, monto, Lsucu,
                                 pre.PRE_SUCU);
        };
        struct Bloque {
            double d0130, d3190, s0130, s31;
            const vb::Variant *dev[3], *devi[3], *ing[3], *prov, *provi, *lib, *libi, *carga, *cargai;
        };
        const Bloque bloques[3] = {
            {m.IntDevengado0130, m.IntDevengado3190, m.IntSuspenso0130, m.IntSuspenso31Mas,
             {&pre.TIP_DEV1, &pre.TIP_DEV2, &pre.TIP_DEV3}, {&pre.TIP_DEV1i, &pre.TIP_DEV2i, &pre.TIP_DEV3i},
             {&pre.TIP_INT1, &pre.TIP_INT2, &pre.TIP_INT3}, &pre.TIP_PRIN, &pre.TIP_PRINi, &pre.TIP_PRID,
             &pre.TIP_PRIDi, &pre.TIP_PRII, &pre.TIP_PRIIi},
            {m.MoraDevengada0130, m.MoraDevengada3190, m.MoraSuspenso0130, m.MoraSuspenso31Mas,
             {&pre.TIP_DVM1, &pre.TIP_DVM2, &pre.TIP_DVM3}, {&pre.TIP_DVM1i, &pre.TIP_DVM2i, &pre.TIP_DVM3i},
             {&pre.TIP_MOR1, &pre.TIP_MOR2, &pre.TIP_MOR3}, &pre.TIP_PRMN, &pre.TIP_PRMNi, &pre.TIP_PRMD,
             &pre.TIP_PRMDi, &pre.TIP_PRMI, &pre.TIP_PRMIi},
            {m.OtrosDevengado0130, m.OtrosDevengado3190, m.OtrosSuspenso0130, m.OtrosSuspenso31Mas,
             {&pre.TIP_DVC1, &pre.TIP_DVC2, &pre.TIP_DVC3}, {&pre.TIP_DVC1i, &pre.TIP_DVC2i, &pre.TIP_DVC3i},
             {&pre.TIP_CAR1, &pre.TIP_CAR2, &pre.TIP_CAR3}, &pre.TIP_PRON, &pre.TIP_PRONi, &pre.TIP_PROD,
             &pre.TIP_PRODi, &pre.TIP_PROI, &pre.TIP_PROIi}};
        // Blocks A to C: accrued receivables back from set 3, provision released.
        for (const Bloque& b : bloques) {
            const double suma = b.d0130 + b.d3190;
            if (suma <= 0) continue;
            linea(*b.dev[2], b.devi[2], -suma);
            linea(*b.dev[0], b.devi[0], b.d0130);
            linea(*b.dev[1], b.devi[1], b.d3190);
            if (conf.CEMP_NODEPROV == 0) {
                linea(*b.prov, b.provi, suma);
                linea(*b.lib, b.libi, -suma);
            }
        }
        // Blocks D to F: suspended amounts recognised as accrued income.
        for (int k = 0; k < 3; ++k) {
            const Bloque& b = bloques[k];
            if (b.s0130 + b.s31 <= 0) continue;
            const int set = mas_90 ? 2 : 1;
            linea(*b.ing[0], nullptr, -b.s0130);
            linea(*b.dev[0], b.devi[0], b.s0130);
            if (k == 1) {  // the late charge posts its receivable first
                linea(*b.dev[set], b.devi[set], b.s31);
                linea(*b.ing[set], nullptr, -b.s31);
            } else {
                linea(*b.ing[set], nullptr, -b.s31);
                linea(*b.dev[set], b.devi[set], b.s31);
            }
            double r[12] = {};
            r[k * 4 + 0] = b.s0130;
            r[k * 4 + (mas_90 ? 2 : 1)] = b.s31;
            Devengo_AgregaAsientoRangos(numemaqu, asientos, prestamo, fecha, r[0], r[1], r[2], 0, r[4], r[5], r[6], 0,
                                        r[8], r[9], r[10], 0);
        }
        // Block G: the order accounts of what left suspense.
        if (m.IntSuspenso0130 + m.IntSuspenso31Mas + m.MoraSuspenso0130 + m.MoraSuspenso31Mas + m.OtrosSuspenso0130 +
                m.OtrosSuspenso31Mas > 0) {
            const std::pair<const vb::Variant*, const vb::Variant*> orden[3] = {
                {&pre.TIP_ORI1, &pre.TIP_ORI2}, {&pre.TIP_ORM1, &pre.TIP_ORM2}, {&pre.TIP_ORC1, &pre.TIP_ORC2}};
            for (int k = 0; k < 3; ++k) {
                const double t = bloques[k].s0130 + bloques[k].s31;
                linea(*orden[k].first, nullptr, -t);
                linea(*orden[k].second, nullptr, t);
            }
        }
        // Block H: recognised amounts of a loan still over 90 days are provisioned in full.
        if (mas_90)
            for (const Bloque& b : bloques)
                if (b.s31 > 0) {
                    linea(*b.prov, b.provi, -b.s31);
                    linea(*b.carga, b.cargai, b.s31);
                }
    });
}

void TConPre2::Reposicion_InteresesFlexibilizados(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf,
                                                  forms::ListControl& Lcuen, const std::string& fecha,
                                                  forms::ListControl& Lsucu, double capital_pagado, int32_t numemaqu,
                                                  forms::ListControl* detalle, double factor) {
    if (conf.CEMP_METO != "D") return;
    if (factor <= 0) factor = 1;
    Rutinas::Protege("Reposicion_InteresesFlexibilizados", [&] {
        int32_t codigo = prestamo;
        pre.Prestamo_Busca(empresa, codigo);
        double plan = 0, pagado = 0;
        const double R = Rutinas::Redondea(pre.BalanceOtrosCargos_Flexibiizados_Cobro(prestamo, plan, pagado) -
                                           pre.OtrosCargos_Flexibiizados_Pagados(prestamo, numemaqu, 0, 0));
        if (R <= 0) return;
        int32_t dia = 0;
        if (!Reposicion_Marco(empresa, prestamo, pre, conf, fecha, capital_pagado, numemaqu, detalle, false, dia)) return;
        CambiaEstado_SuspensoCuotasPagadas(numemaqu, prestamo, detalle);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT FECHCUOT FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) +
                                      " AND (ESTACUOT IS NULL OR ESTACUOT <> 'C') ORDER BY SECUPAGO");
        const int32_t antes = rs.Eof() ? 0 : Edad(F(rs, "FECHCUOT"), fecha, dia);
        rs.Close();
        Abiertas(rs, numemaqu, prestamo, fecha);
        const int32_t despues = rs.Eof() ? 0 : Edad(F(rs, "FECHCUOT"), fecha, dia);
        rs.Close();
        auto linea = [&](const vb::Variant& cuenta, const vb::Variant& intercambio, double monto) {
            Agrega_Cuenta_Moneda(factor, intercambio, Lcuen, cuenta, monto, Lsucu, pre.PRE_SUCU);
        };
        bool set3 = false;
        if (antes > 30 && antes <= 90 && despues <= 30) {
            linea(pre.TIP_DVC1, pre.TIP_DVC1i, R);
            linea(pre.TIP_DVC2, pre.TIP_DVC2i, -R);
        } else if (antes > 90 && despues > 30 && despues <= 90) {
            linea(pre.TIP_DVC2, pre.TIP_DVC2i, R);
            linea(pre.TIP_DVC3, pre.TIP_DVC3i, -R);
            set3 = true;
        } else if (antes > 90 && despues <= 30) {
            linea(pre.TIP_DVC1, pre.TIP_DVC1i, R);
            linea(pre.TIP_DVC3, pre.TIP_DVC3i, -R);
            set3 = true;
        }
        if (set3 && conf.CEMP_NODEPROV == 0) {
            linea(pre.TIP_PRON, pre.TIP_PRONi, R);
            linea(pre.TIP_PROD, pre.TIP_PRODi, -R);
        }
    });
}

void TConPre2::Reposicion_DevengoSuspensoFlexibilizados(int32_t numemaqu, int32_t prestamo, int32_t cuota,
                                                        const std::string& fecha, int32_t dia, int32_t, bool mas_90,
                                                        const std::string& limite, int16_t, double,
                                                        double flexibles_pagados, double, Montos& m) {
    Rutinas::Protege("Reposicion_DevengoSuspenso", [&] {
        TConPre pre;
        double plan = 0, pagado = 0;
        double B = pre.BalanceOtrosCargos_Flexibiizados_Cobro(prestamo, plan, pagado);
        if (B <= 0) return;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 CODICUOT FROM TPRPRTA2 WHERE NUMEMAQU = " + N(numemaqu) +
                                      " AND CODIPRES = " + N(prestamo) +
                                      " AND (ESTACUOT IS NULL OR ESTACUOT <> 'C') ORDER BY SECUPAGO");
        const bool otra = !rs.Eof() && static_cast<int32_t>(V(rs, "CODICUOT")) != cuota;
        rs.Close();
        if (otra) return;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM Qtprdeve WHERE CODIPRES = " + N(prestamo) +
                                      " AND CODICUOT = " + N(cuota) + " AND NUMEMAQU = " + N(numemaqu) +
                                      " ORDER BY CODIDEVE DESC");
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const int32_t dias = Rutinas::Dias_Comerciales(F(rs, "FECHDEVE"), fecha, dia);
        if (mas_90 && Serial(F(rs, "FECHDEVE")) > Serial(limite)) {
            rs.Close();
            return;
        }
        // One row holds the balance either accrued or suspended: what the
        // receipt pays of it leaves the rest.
        B = flexibles_pagados >= B ? 0 : B - flexibles_pagados;
        if (T(rs, "TIPOPROC") == "D") {
            if (dias >= 0 && dias <= 30)
                m.OtrosDevengado0130 += B;
            else if (dias > 30 && dias <= 90)
                m.OtrosDevengado3190 += B;
        } else if (T(rs, "CUOTDESM") == "N") {
            if (dias >= 0 && dias <= 30)
                m.OtrosSuspenso0130 += B;
            else if (dias > 30)
                m.OtrosSuspenso31Mas += B;
            CambiaEstado_DevengoPendTMP(Sesion::Codigo_Empresa, numemaqu, prestamo, cuota,
                                        static_cast<int32_t>(V(rs, "CODIDEVE")));
        }
        rs.Close();
    });
}
