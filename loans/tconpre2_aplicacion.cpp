// A collection or a capital note laid over the loan's instalment rows, the
// split of a payment on a loan with generated debt, and the early payoff by
// the loan type's ranges.
#include "loans/tconpre2.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "forms/lists.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t v) { return std::to_string(v); }
double R(double x) { return Rutinas::Redondea(x); }
double Col(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
std::string Txt(ado::Recordset& rs, const char* c) { return LVelm::Valor_Texto(rs(c).Value()); }
void Pon(ado::Recordset& rs, const char* c, double v) { rs(c).Value(vb::Variant(v)); }
void Pon(ado::Recordset& rs, const char* c, const std::string& v) { rs(c).Value(vb::Variant(v)); }

std::string Fecha_Texto(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return {};
    if (v.Type() == vb::VarType::String) return v.ToString();
    return vb::DateText(vb::DateValue(v.ToDate()));
}
double Serial(std::string_view t) {
    auto d = vb::ParseDate(vb::Trim(t));
    return d ? vb::DateValue(*d).serial : 0;
}
double Serial_Fecha(const vb::Variant& v) { return Serial(std::string_view(Fecha_Texto(v))); }

std::string Izq(const std::string& s, size_t ancho) {
    return s.size() >= ancho ? s.substr(0, ancho) : s + std::string(ancho - s.size(), ' ');
}
std::string Der(const std::string& s, size_t ancho) {
    return s.size() >= ancho ? s : std::string(ancho - s.size(), ' ') + s;
}
std::string Monto(double v, size_t ancho) { return Der(vb::Format(v, "0.0#"), ancho); }

void Sincroniza_Cuota(int32_t empresa, ado::Recordset& rs) {
    if (!Sesion::Usa_Sincronizacion) return;
    catalogs::Sincroniza(empresa, "MOD", "PR_PRTA", rs("CODICUOT").Value());
}

// Moves the set to the row of the instalment code; false past its end.
bool Busca_Cuota(ado::Recordset& rs, int32_t codigo) {
    if (rs.Bof() && rs.Eof()) return false;
    rs.MoveFirst();
    while (!rs.Eof() && static_cast<int32_t>(Col(rs, "CODICUOT")) != codigo) rs.MoveNext();
    return !rs.Eof();
}

int32_t Codigo_Linea(const std::string& linea) { return static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10)); }

}  // namespace

void TConPre2::Actividad_TablaActual(int32_t empresa, ado::Recordset& rs, forms::ListBox& Lcuot,
                                     forms::ListBox& Ldeta, const TConPre& PresC, const TConCon& ConfC,
                                     std::string_view TIPACT, Cobro_Tabla& c, forms::ListBox* Lcuot2) {
    // The accounting routines take the records they read as their own; the
    // caller's objects are not changed by this application.
    TConPre& Pres = const_cast<TConPre&>(PresC);
    TConCon& Conf = const_cast<TConCon&>(ConfC);
    const std::string maquina = N(c.NUMEMAQU);
    const std::string tipo_actividad(TIPACT);
    if (!Rutinas::Protege("Actividad_TablaActual",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM TEMP_PR_DPSC WHERE NUMEMAQU = " + maquina); }))
        return;
    // The accrual relation rows belong to the loan accounting, which refills them.
    Rutinas::Sin_Reporte([&] { TDatCon::ConDat().Execute("DELETE FROM TPRACDE WHERE NUMEMAQU = " + maquina); });

    Rutinas::Protege("Actividad_TablaActual", [&] {
        // The loan accounting books each amount as it is applied.
        const bool asienta = c.Lcuen != nullptr && c.Lsucu != nullptr;
        const bool pc = Conf.CEMP_METO == "PC";
        const bool castigado = Pres.PRE_CAST != 0;
        ado::Recordset asientos;
        if (asienta) Rutinas::Acceso_Datos(asientos, "SELECT TOP  0 * FROM TPRASIE");
        if (Conf.CEMP_METO == "D") c.DIS_CAPVEN = c.DIS_CAPMOR = c.DIS_INTVEN = c.DIS_INTMOR = 0;
        if (c.factor <= 0) c.factor = 1;
        c.SEGA_ACTI = 0;
        std::string vence_primera;
        const auto interes = [&](double monto, const char* campo) {
            if (pc) {
                double devengado = 0;
                ContabilizaIntereses_Distribuye_Cuentas(empresa, rs, Conf, Pres, *c.Lcuen, *c.Lsucu, c.Lotcu, c.Fecdoc,
                                                        c.factor, monto, campo, devengado, c.NC_COBRO, c.MONT_NO_CODIF,
                                                        c.esParaCastigo);
            } else {
                Distribuye_Cuentas(empresa, rs, Conf, Pres, *c.Lcuen, monto, campo, c.Fecdoc, *c.Lsucu, c.Lotcu,
                                   c.factor, c.PRE_SUSP_INT, c.NC_COBRO, c.esParaCastigo, c.MONT_NO_CODIF,
                                   c.ReversarMontosSuspensos, c.MONT_NO_CODIF_SUS, c.CapiinteReestruReenganche,
                                   c.NUMEMAQU, asientos, c.DIS_INTVEN, c.DIS_INTMOR);
            }
        };
        const auto capital = [&](double monto) {
            if (pc) {
                ContabilizaIntereses_Distribuye_Capital(empresa, rs, Conf, Pres, *c.Lcuen, *c.Lsucu, c.Lotcu, c.Fecdoc,
                                                        c.factor, monto, c.DIS_CAPMOR);
            } else {
                Distribuye_Capital(empresa, rs, Conf, Pres, *c.Lcuen, monto, c.Fecdoc, *c.Lsucu, c.PRE_SUSP_CAP,
                                   c.DIS_CAPVEN, c.DIS_CAPMOR, c.Lotcu, vence_primera, c.factor);
            }
        };
        const auto mora = [&](double monto) {
            if (pc)
                ContabilizaIntereses_Distribuye_CuentasMora(empresa, rs, Conf, Pres, *c.Lcuen, *c.Lsucu, c.Lotcu,
                                                            c.Fecdoc, c.factor, monto, c.NC_COBRO, c.MONT_NO_CODIF,
                                                            c.esParaCastigo);
            else
                Distribuye_CuentasMora(empresa, rs, Conf, Pres, *c.Lcuen, monto, c.Fecdoc, *c.Lsucu, c.Lotcu, c.factor,
                                       c.PRE_SUSP_INT, c.NC_COBRO, c.esParaCastigo, c.MONT_NO_CODIF,
                                       c.CapiinteReestruReenganche, c.NUMEMAQU, asientos);
        };
        int32_t pendientes = 0;
        const auto montos_lista2 = [&](int32_t i, double m[5]) {
            const std::string l = Lcuot2->List(i);
            for (int k = 0; k < 5; ++k) m[k] = LVelm::Valor_Subcadena(l, 201 + 15 * k, 15);
        };
        if (Lcuot2)
            for (int32_t i = 0; i < Lcuot2->ListCount(); ++i) {
                double m[5];
                montos_lista2(i, m);
                if (m[0] + m[1] + m[2] + m[3] + m[4] > 0) ++pendientes;
            }
        if (Conf.CEMP_METO != "P" && (c.esParaCastigo || c.NC_COBRO)) c.MONT_NO_CODIF = R(c.MONT_NO_CODIF + c.CAROTRn);
        c.DEBCREn = R(c.DEBCREn - c.DIST_C_ADIC_CAP);
        c.INTACTn = R(c.INTACTn - c.DIST_C_ADIC_INT);
        c.COMACTn = R(c.COMACTn - c.DIST_C_ADIC_COM);
        c.MORACTn = R(c.MORACTn - c.DIST_C_ADIC_MOR);
        c.OTRCARn = R(c.OTRCARn - c.DIST_C_ADIC_OTR);
        c.LASTCUOT = 0;
        c.TMORA = c.MORACTn;
        c.sald.clear();
        c.abon.clear();
        c.CANT_CUOTAS_CANC_tipoP = 0;
        Ldeta.Clear();
        const double mora_inicial = c.MORACTn;
        const double fecha_doc = Serial(c.Fecdoc);
        const double hoy = Serial(Conf.CEMP_FECH);

        // Selected instalments first, in list order, then the others.
        int32_t ultimo = -1;
        bool marcadas = true;
        const auto ubica = [&]() -> bool {
            for (;;) {
                int32_t i = ultimo + 1;
                while (i < Lcuot.ListCount() && Lcuot.Selected(i) != marcadas) ++i;
                if (i >= Lcuot.ListCount()) {
                    if (!marcadas) return false;
                    marcadas = false;
                    ultimo = -1;
                    continue;
                }
                ultimo = i;
                return Busca_Cuota(rs, Codigo_Linea(Lcuot.List(i)));
            }
        };
        if (!ubica()) return;
        vence_primera = Fecha_Texto(rs("FECHCUOT").Value());

        static constexpr const char* kDebido[] = {"CAPICUOT", "CAPIOTRO", nullptr, nullptr, "OTROCUOT", "SEGUCUOT",
                                                  "ACUMMORA"};
        static constexpr const char* kPagado[] = {"DCAPICUOT", "DCAPIOTRO", "DINTECUOT", "DCOMICUOT",
                                                  "DOTROCUOT", "DSEGUCUOT", "MORACUOT"};
        bool primera = true;
        double base = 0;
        for (;;) {
            const int32_t codigo = static_cast<int32_t>(Col(rs, "CODICUOT"));
            double a[7];
            bool de_lista2 = false;
            if (Lcuot2)
                for (int32_t j = 0; j < Lcuot2->ListCount(); ++j) {
                    if (Codigo_Linea(Lcuot2->List(j)) != codigo) continue;
                    Lcuot2->Selected(j, true);
                    --pendientes;
                    double m[5];
                    montos_lista2(j, m);
                    a[0] = m[0], a[2] = m[1], a[3] = m[2], a[6] = m[3], a[4] = m[4];
                    de_lista2 = true;
                    break;
                }
            if (!de_lista2) a[0] = c.DEBCREn, a[2] = c.INTACTn, a[3] = c.COMACTn, a[6] = c.MORACTn, a[4] = c.OTRCARn;
            a[1] = c.CAPOTRn;
            a[5] = c.SEGACTn;
            if (primera) {
                c.LASTCUOT = codigo;
                c.DIAS_EN_ATRASO = 0;
                if (mora_inicial == 0) {
                    double original = 0;
                    base = Pres.Prestamo_BalanceBase(
                        empresa, static_cast<int32_t>(Col(rs, "CODIPRES")),
                        static_cast<int32_t>(LVelm::Valor_Numerico(Pres.PRE_CERT)), original);
                }
            }
            bool detenido = false;
            if (!(primera && mora_inicial > 0)) {
                double suma = pendientes;
                for (double x : a) suma += x;
                detenido = !(ultimo >= 0 && suma > 0);
            }
            if (detenido) {
                // Late charge paid by instalment number: stamp the selected ones it reaches.
                if (mora_inicial > 0 && Conf.CEMP_PINT != 0)
                    for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
                        if (!Lcuot.Selected(i)) continue;
                        if (!Busca_Cuota(rs, Codigo_Linea(Lcuot.List(i)))) break;
                        if (Col(rs, "NUMECUOT") <= c.RES_ULTMOR && Conf.CEMP_MDIR != 1) {
                            rs("FECHMORA").Value(vb::Variant(vb::Date(fecha_doc)));
                            rs.Update();
                            Sincroniza_Cuota(empresa, rs);
                        }
                    }
                return;
            }
            c.LASTCUOT = codigo;
            const vb::Variant vence = rs("FECHCUOT").Value();
            if (primera) {
                const int32_t dia = Rutinas::Dia_CuotaMayor(Pres.PRE_DCUO, Pres.PRE_DCUO2, Pres.PRE_FPAG, Conf.CEMP_TMES);
                c.DIAS_EN_ATRASO = Rutinas::Dias_Comerciales(Fecha_Texto(vence), Conf.CEMP_FECH, dia);
                if (c.DIAS_EN_ATRASO > 90) c.PRE_SUSP_INT = true;
            }
            double int_debe = 0, com_debe = 0;
            bool para_act = true, para_cobro = false;
            LVelm::Apagar_Acumulado_Cuota(rs, Pres, Conf, int_debe, com_debe, base, para_act, false, para_cobro);

            double antes[7];
            std::copy(a, a + 7, antes);
            for (int k = 0; k < 7; ++k) {
                double debido = k == 2 ? int_debe : k == 3 ? com_debe : Col(rs, kDebido[k]);
                if (k == 4) debido = R(debido + c.MONTDEGE);
                const double pagado = Col(rs, kPagado[k]);
                if (!(a[k] > 0 && pagado < debido)) continue;
                Pon(rs, "ESTACUOT", std::string("B"));
                const double falta = R(debido - pagado);
                if (a[k] > falta) {
                    a[k] = R(a[k] - falta);
                    Pon(rs, kPagado[k], debido);
                } else {
                    Pon(rs, kPagado[k], R(pagado + a[k]));
                    a[k] = 0;
                }
                rs.Update();
                if (!asienta || castigado) continue;
                const double aplicado = R(antes[k] - a[k]);
                if (k == 0) capital(aplicado);
                if (k == 2) interes(aplicado, "INTECUOT");
                if (k == 3) interes(aplicado, "COMICUOT");
                if (k == 6) mora(aplicado);
                if (k == 0 || k == 2 || k == 3 || k == 6)
                    if (c.DEBCREn < 0 && !pc) capital(0);
            }

            double pendiente = 0, pagos = 0;
            for (int k = 0; k < 7; ++k) {
                const double debido = k == 2 ? int_debe : k == 3 ? com_debe : Col(rs, kDebido[k]);
                pendiente += debido - Col(rs, kPagado[k]);
                if (k < 6) pagos += Col(rs, kPagado[k]);
            }
            pendiente = R(pendiente);
            const bool adicional = Txt(rs, "TIPOCUOT") == "A";
            const std::string marca = vb::Format(Col(rs, "NUMECUOT"), "00") + (adicional ? "A" : "") + " ";
            bool saldada = false;
            if (pendiente != 0) {
                if (R(pagos) > 0) {
                    Pon(rs, "ESTACUOT", std::string("B"));
                    c.abon += marca;
                }
            } else if (Txt(rs, "TIPOCUOT") == "P" && Pres.PRE_LICR == 1 && Serial_Fecha(vence) >= hoy) {
                Pon(rs, "ESTACUOT", std::string("B"));
                c.abon += marca;
            } else {
                Pon(rs, "ESTACUOT", std::string("C"));
                c.sald += marca;
                if (Txt(rs, "TIPOCUOT") == "P") ++c.CANT_CUOTAS_CANC_tipoP;
                saldada = true;
            }
            if (mora_inicial > 0 && (Col(rs, "NUMECUOT") <= c.RES_ULTMOR || Conf.CEMP_PINT == 0) &&
                Conf.CEMP_MDIR != 1)
                rs("FECHMORA").Value(vb::Variant(vb::Date(fecha_doc)));
            rs.Update();
            Sincroniza_Cuota(empresa, rs);

            double aplicado[7], suma_aplicada = 0;
            for (int k = 0; k < 7; ++k) suma_aplicada += aplicado[k] = R(antes[k] - a[k]);
            // Discounts of interest, commission, late charge, insurance and
            // other charges: what the instalment cannot take goes on.
            double* descuento[5] = {&c.DESINTn, &c.DESCOMn, &c.DESMORn, &c.DESSEGn, &c.DESOTRn};
            static constexpr int kComponente[5] = {2, 3, 6, 5, 4};
            double desc_aplicado[5] = {0, 0, 0, 0, 0};
            if (saldada || suma_aplicada > 0) {
                for (int k = 0; k < 5; ++k) {
                    const double queda = a[kComponente[k]];
                    const double d = *descuento[k];
                    double pasa = d;
                    if (queda < d || queda == 0) pasa = d > aplicado[kComponente[k]] ? queda : 0;
                    desc_aplicado[k] = R(d - pasa);
                    *descuento[k] = pasa;
                }
                if (asienta && !castigado) {
                    double di = desc_aplicado[0], dc = desc_aplicado[1], dm = desc_aplicado[2];
                    if (pc)
                        ContabilizaIntereses_Distribuye_CuentasDesc(empresa, rs, Conf, Pres, *c.Lcuen, *c.Lsucu,
                                                                    c.Fecdoc, c.factor, di, dc, dm);
                    else
                        Distribuye_CuentasDesc(empresa, rs, Conf, Pres, *c.Lcuen, di, dc, dm, c.Fecdoc, *c.Lsucu,
                                               c.factor);
                }
                Ldeta.AddItem(Izq(N(codigo), 10) + Monto(aplicado[0], 20) + Monto(aplicado[1], 10) +
                              Monto(aplicado[2], 10) + Monto(aplicado[3], 10) + Monto(aplicado[5], 10) +
                              Monto(aplicado[6], 10) + Monto(desc_aplicado[0], 10) + Monto(desc_aplicado[1], 10) +
                              Monto(desc_aplicado[2], 10) + Monto(desc_aplicado[3], 10) + std::string(20, ' ') +
                              Monto(aplicado[4], 10) + Monto(primera ? c.MONTDEGE : 0, 10) +
                              Monto(desc_aplicado[4], 10));
            }
            // Insurance and other charges are booked by instalment, net of
            // their discounts.
            if (asienta && !Conf.CEMP_METO.empty()) {
                const bool vencida = Serial_Fecha(vence) < hoy;
                const double seguro = R(aplicado[5] - desc_aplicado[3]);
                const double otros = R(aplicado[4] - desc_aplicado[4]);
                if (!castigado && seguro > 0)
                    Distribuye_CuentasSegu(empresa, rs, seguro, Pres, Conf, *c.Lcuen, *c.Lsucu, c.NC_COBRO,
                                           c.MONT_NO_CODIF, c.esParaCastigo, c.factor, c.NUMEMAQU,
                                           c.CapiinteReestruReenganche, c.SEGA_ACTI, vencida);
                if (otros > 0 && !(castigado && c.Renegociacion)) {
                    if (!adicional) {
                        Distribuye_CuentasCargos(empresa, rs, otros, Pres, Conf, *c.Lcuen, *c.Lsucu, c.NC_COBRO,
                                                 c.MONT_NO_CODIF, c.esParaCastigo, c.factor, c.NUMEMAQU,
                                                 c.CapiinteReestruReenganche, c.esParaCancelar, c.PRE_SUSP_INT,
                                                 c.Fecdoc, c.Lotcu, asientos);
                    } else if (Conf.CEMP_METO != "P") {
                        double m = otros;
                        Codifica_OtrosCargosAdicional(m, codigo, *c.Lcuen, *c.Lsucu, Pres.PRE_SUCU, tipo_actividad,
                                                      Pres, false, c.factor);
                    }
                }
            }
            c.CAPOTRn = a[1];
            c.SEGACTn = a[5];
            c.OTRCARn = a[4];
            c.MONTDEGE = 0;
            if (!de_lista2) c.DEBCREn = a[0], c.INTACTn = a[2], c.COMACTn = a[3], c.MORACTn = a[6];
            c.FechEfe = Fecha_Texto(vence);
            primera = false;
            if (!ubica()) {
                // Interest beyond everything owed is booked on the table's last row.
                if (asienta && a[2] > 0 && !(rs.Bof() && rs.Eof())) {
                    rs.MoveLast();
                    interes(a[2], "INTECUOT");
                }
                return;
            }
        }
    });
}

bool TConPre2::Actividad_TablaActual_OTR(ado::Recordset& rs, const vb::Variant& PRE_FINI, int32_t& LASTCUOT,
                                         forms::ListBox& Lcuot, forms::ListBox& Ldeta, std::string_view TIPACT,
                                         double DEBCREn, double CAPOTRn, std::string_view Fecdoc, bool UsarUltimo,
                                         bool esdeConciliacion, bool AjusteEspecialMigracion) {
    (void)Lcuot;
    return Rutinas::Protege("Actividad_TablaActual_OTR", [&] {
        if (!AjusteEspecialMigracion) LASTCUOT = 0;
        const double doc = Serial(Fecdoc);
        const std::string inicio_prestamo = Fecha_Texto(PRE_FINI);
        int32_t principal_pasada = 0;
        if (!(rs.Bof() && rs.Eof())) rs.MoveFirst();
        while (!rs.Eof()) {
            std::string inicio, fin;
            Determina_IniCuota2(static_cast<int32_t>(Col(rs, "CODIPRES")), static_cast<int32_t>(Col(rs, "SECUPAGO")),
                                inicio_prestamo, inicio, fin);
            const double desde = Serial(inicio), vence = Serial_Fecha(rs("FECHCUOT").Value());
            rs.MoveNext();
            const bool ultima = rs.Eof();
            rs.MovePrevious();
            if (Txt(rs, "ESTACUOT") != "C" &&
                ((doc >= desde && doc <= vence) || desde > doc || (UsarUltimo && ultima))) {
                LASTCUOT = static_cast<int32_t>(Col(rs, "CODICUOT"));
                break;
            }
            if (Txt(rs, "TIPOCUOT") == "P") principal_pasada = static_cast<int32_t>(Col(rs, "CODICUOT"));
            rs.MoveNext();
        }
        if (esdeConciliacion && principal_pasada > 0) {
            LASTCUOT = principal_pasada;
            Busca_Cuota(rs, principal_pasada);
        }
        Ldeta.Clear();
        const double signo = TIPACT == "NC" ? -1 : 1;
        if (DEBCREn == 0 || LASTCUOT < 1) return;
        Pon(rs, "DEBICRED", R(Col(rs, "DEBICRED") + signo * DEBCREn));
        Pon(rs, "CAPIOTRO", R(Col(rs, "CAPIOTRO") + signo * CAPOTRn));
        if (TIPACT != "ND" && Col(rs, "DEBICRED") != 0 && Txt(rs, "ESTACUOT") == "A") Pon(rs, "ESTACUOT", std::string("B"));
        Ldeta.AddItem(Izq(N(LASTCUOT), 10) + std::string(20, ' ') + Der(vb::Format(CAPOTRn, "0.00"), 10) +
                      std::string(80, ' ') + Der(vb::Format(signo * DEBCREn, "0.00"), 20));
        if (TIPACT == "ND" && Txt(rs, "TIPOCUOT") != "A" && R(Col(rs, "CAPICUOT")) == R(Col(rs, "BALACUOT"))) {
            const std::string prestamo = N(static_cast<int64_t>(Col(rs, "CODIPRES")));
            ado::Recordset u;
            Rutinas::Acceso_Datos(u, "SELECT TOP 1 CODICUOT FROM PR_PRTA WHERE CODIPRES = " + prestamo +
                                         " AND TIPOCUOT = 'P' AND ESTACUOT <> 'C' ORDER BY SECUPAGO DESC");
            if (!u.Eof() && static_cast<int32_t>(LVelm::Valor_Numerico(u("CODICUOT").Value())) == LASTCUOT)
                TDatCon::ConDat().Execute("UPDATE PR_PRTA SET CAPICUOT = DBO.FNR(CAPICUOT + " +
                                          LVelm::Valor_Texto(vb::Variant(DEBCREn)) + ") WHERE CODICUOT = " +
                                          N(LASTCUOT));
            u.Close();
        }
        rs.Update();
        Sincroniza_Cuota(static_cast<int32_t>(Col(rs, "CODIEMPR")), rs);
    });
}

bool TConPre2::Actividad_AbonoDeudaGenerada(int32_t empresa, int32_t prestamo, double monto, double& parte_prestamo,
                                            double& parte_cargos) {
    parte_prestamo = monto;
    parte_cargos = 0;
    bool r = false;
    Rutinas::Protege("Actividad_AbonoDeudaGenerada", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM AD_CONF WHERE CODIEMPR = " + N(empresa));
        if (rs.Eof()) return;
        const bool activo = LVelm::Valor_Numerico(rs("ABONDEGE").Value()) != 0;
        rs.Close();
        r = true;
        if (!activo) return;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM Qprdege WHERE CODIPRES = " + N(prestamo));
        if (rs.Eof()) return;
        const double unidad = LVelm::Valor_Numerico(rs("MONTSEGU").Value());
        rs.Close();
        Rutinas::Acceso_Datos(rs, "SELECT SUM(CAPICUOT - DCAPICUOT) AS MONTCAPI, SUM(OTROCUOT - DOTROCUOT) AS MONTOTRO "
                                  "FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) + " AND ESTACUOT <> 'C' ");
        const double capital = LVelm::Valor_Numerico(rs("MONTCAPI").Value());
        const double otros = LVelm::Valor_Numerico(rs("MONTOTRO").Value());
        rs.Close();
        double proporcion = 0;
        if (capital + otros > 0) proporcion = R(monto) * otros / (capital + otros);
        if (unidad == 0) vb::Raise(11, "División por cero");
        const double unidades = std::trunc(proporcion / unidad);
        parte_cargos = unidades >= 1 ? unidad * unidades : proporcion;
        parte_prestamo = vb::Val(vb::Format(monto - parte_cargos, "0.0000"));
    });
    return r;
}

double TConPre2::Cancelacion_Anticipada(int32_t prestamo, int32_t& USELE, const TConPre& pre, const TConCon& conf,
                                        double BALBAS, double& MONTDESC, double& INTE_MAS, double& COMI_MAS) {
    MONTDESC = INTE_MAS = COMI_MAS = 0;
    double resultado = 0;
    double cobra_int = 0, cobra_com = 0;
    const std::string tipo = N(static_cast<int64_t>(LVelm::Valor_Numerico(pre.PRE_TIPO)));
    const std::string pres = N(prestamo);

    // Pending interest and commission of each later instalment.
    struct Cuota {
        int32_t secuencia;
        double inte, comi, intecuot, comicuot;
    };
    const auto posteriores = [&](const std::string& top) {
        std::vector<Cuota> v;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT " + top + "* FROM PR_PRTA WHERE CODIPRES = " + pres +
                                      " AND ESTACUOT <> 'C' AND SECUPAGO > " + N(USELE) +
                                      " AND TIPOCUOT <> 'A' ORDER BY SECUPAGO");
        for (; !rs.Eof(); rs.MoveNext()) {
            double i = 0, c = 0;
            bool act = true, cobro = false;
            LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, i, c, BALBAS, act, false, cobro);
            v.push_back({static_cast<int32_t>(Col(rs, "SECUPAGO")), std::max(0.0, R(i - Col(rs, "DINTECUOT"))),
                         std::max(0.0, R(c - Col(rs, "DCOMICUOT"))), Col(rs, "INTECUOT"), Col(rs, "COMICUOT")});
        }
        rs.Close();
        return v;
    };
    const auto rango = [&](double valor) {
        ado::Recordset rs;
        const std::string v = LVelm::Valor_Texto(vb::Variant(valor));
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TICA WHERE CODITIPO=" + tipo + " AND " + v + ">=RANGINIC AND " +
                                      v + " <=RANGFINA ");
        const double p = rs.Eof() ? 0 : LVelm::Valor_Numerico(rs("PORCRANG").Value());
        rs.Close();
        return p;
    };

    bool salida = false;  // one of the rule's own exits (−1)
    Rutinas::Protege("Cancelacion_Anticipada", [&] {
        const std::vector<Cuota> cuotas = posteriores("");
        bool termina = false;
        if (pre.TIP_PORCINPA > 0) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT SUM(INTECUOT) + SUM(COMICUOT) AS PROG, SUM(DINTECUOT) + SUM(DCOMICUOT) "
                                      "AS PAGA FROM PR_PRTA WHERE CODIPRES = " + pres);
            const double programado = Col(rs, "PROG"), pagado = Col(rs, "PAGA");
            rs.Close();
            const double parte = programado == 0 ? 0 : pagado / programado;
            bool alcanzado = false;
            if (parte <= pre.TIP_PORCINPA / 100) {
                const double falta = (pre.TIP_PORCINPA / 100 - parte) * programado;
                Rutinas::Acceso_Datos(rs, "SELECT SUM(ACUMINTE) AS CACUMINTE, SUM(ACUMCOMI) AS CACUMCOMI  FROM PR_PRTA "
                                          "WHERE ESTACUOT <> 'C' AND ACUMINTE > 0 AND DINTECUOT =0 AND CODIPRES =" +
                                              pres);
                const double acum_int = Col(rs, "CACUMINTE"), acum_com = Col(rs, "CACUMCOMI");
                rs.Close();
                for (const Cuota& q : cuotas) {
                    if (cobra_int + cobra_com + q.intecuot + q.comicuot < falta) {
                        cobra_int += q.intecuot;
                        cobra_com += q.comicuot;
                        continue;
                    }
                    const double resto = falta - (cobra_int + cobra_com);
                    if (q.intecuot >= resto) cobra_int += resto;
                    else if (q.comicuot >= resto) cobra_com += resto;
                    else cobra_int += q.intecuot, cobra_com += resto - q.intecuot;
                    cobra_int -= acum_int;
                    cobra_com -= acum_com;
                    alcanzado = true;
                    break;
                }
            }
            if (alcanzado || !(pre.TIP_ZACM > 0 || pre.TIP_ZATI > 0)) termina = true;
        }
        if (termina) return;

        double p = 0, d = 0;
        const double repagado = pre.PRE_MPRE == 0 ? 0 : R((pre.PRE_MPRE - pre.PRE_BALA) / pre.PRE_MPRE * 100);
        switch (pre.TIP_ZTID) {
            case 1: {
                const double base = R(pre.PRE_INTE / 12.0);
                p = pre.TIP_ZECI == 1 ? base : 0;
                d = base - p;
                break;
            }
            case 2:
                p = pre.TIP_ZADE;
                d = pre.TIP_ZADM - pre.TIP_ZADE;
                break;
            case 3:
                p = rango(static_cast<double>(cuotas.size()));
                if (p == 0) return void(salida = true);
                break;
            case 4:
                p = rango(repagado);
                if (p == 0) return void(salida = true);
                break;
            case 5:
                p = rango(repagado);
                INTE_MAS = R(pre.PRE_BALA * p / 100);
                salida = true;
                return;
            case 6: {
                p = rango(pre.PRE_CMES);
                if (p == 0) return void(salida = true);
                if (USELE < 1) {
                    ado::Recordset rs;
                    Rutinas::Acceso_Datos(rs, "SELECT COUNT(*) AS CANT FROM PR_PRTA WHERE CODIPRES = " + pres +
                                                  " AND ESTACUOT = 'C' AND TIPOCUOT <> 'A'");
                    const int32_t canceladas = static_cast<int32_t>(Col(rs, "CANT"));
                    rs.Close();
                    if (canceladas > 0) USELE = canceladas;
                }
                if (p > USELE) {
                    const auto primeras = posteriores("TOP " + N(static_cast<int64_t>(p - USELE)) + " ");
                    if (!primeras.empty()) {
                        for (const Cuota& q : primeras) cobra_int += q.inte, cobra_com += q.comi;
                        INTE_MAS = cobra_int;
                        COMI_MAS = cobra_com;
                        salida = true;
                    }
                }
                return;
            }
            default: break;
        }
        const auto parcial = [&](const Cuota& q, double r) {
            const double di = R(q.inte * r / 100), dc = R(q.comi * r / 100);
            MONTDESC = R(MONTDESC + std::min(di, q.inte));
            MONTDESC = R(MONTDESC + std::min(dc, q.comi));
            cobra_int += std::max(0.0, R(q.inte - di));
            cobra_com += std::max(0.0, R(q.comi - dc));
        };
        for (const Cuota& q : cuotas) {
            if (pre.TIP_ZTID == 3 || pre.TIP_ZTID == 4) {
                parcial(q, p);
                continue;
            }
            if (q.secuencia <= pre.TIP_ZACM) {
                cobra_int += q.inte;
                cobra_com += q.comi;
                continue;
            }
            d += p;
            if (d >= 100) {
                MONTDESC = R(MONTDESC + q.inte + q.comi);
                continue;
            }
            if (!pre.TIP_ZATI) break;
            parcial(q, d);
        }
    });
    if (salida) return -1;
    if (cobra_int + cobra_com > 0) resultado = R(cobra_int + cobra_com);
    if (cobra_int > 0) INTE_MAS = R(cobra_int);
    if (cobra_com > 0) COMI_MAS = R(cobra_com);
    return resultado;
}
