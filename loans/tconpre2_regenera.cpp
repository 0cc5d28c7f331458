// The schedule rebuild: the open part of a loan's regular instalments
// computed again after its principal or terms changed.
#include "loans/tconpre2.h"

#include <algorithm>
#include <map>

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "vb/date.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t v) { return std::to_string(v); }
double R(double x) { return Rutinas::Redondea(x); }
double Col(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
std::string Txt(ado::Recordset& rs, const char* c) { return LVelm::Valor_Texto(rs(c).Value()); }
std::string Fecha_Texto(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return {};
    if (v.Type() == vb::VarType::String) return vb::Trim(v.ToString());
    return vb::DateText(vb::DateValue(v.ToDate()));
}
double Serial(std::string_view t) {
    auto d = vb::ParseDate(vb::Trim(t));
    return d ? vb::DateValue(*d).serial : 0;
}
vb::Variant Fecha(std::string_view t) {
    auto d = vb::ParseDate(vb::Trim(t));
    return d ? vb::Variant(vb::DateValue(*d)) : vb::Variant(vb::Null);
}
double Valor(const std::string& linea, int32_t inicio, int32_t ancho) {
    return LVelm::Valor_Subcadena(linea, inicio, ancho);
}
bool Busca_Secuencia(ado::Recordset& rs, int32_t secuencia) {
    if (rs.Bof() && rs.Eof()) return false;
    rs.MoveFirst();
    while (!rs.Eof() && static_cast<int32_t>(Col(rs, "SECUPAGO")) != secuencia) rs.MoveNext();
    return !rs.Eof();
}

}  // namespace

void TConPre2::Obtener_Cuota_Vista(forms::ListView& vista, double& monto, int32_t numero) {
    for (int32_t i = 1; i <= vista.ItemCount(); ++i) {
        const forms::ListItem& it = vista.Item(i);
        if (Esta_Entre(numero, vb::Val(it.SubItems(1)), vb::Val(it.SubItems(2)))) {
            monto = Rutinas::Valor_Decimal(it.SubItems(3));
            return;
        }
    }
}

void TConPre2::Obtener_Cuota(ado::Recordset* acuerdos, double& monto, int32_t numero, forms::ListView* vista) {
    if (numero < 1) return;
    if (vista && vista->ItemCount() > 0) {
        Obtener_Cuota_Vista(*vista, monto, numero);
        return;
    }
    if (!acuerdos || (acuerdos->Bof() && acuerdos->Eof())) return;
    for (acuerdos->MoveFirst(); !acuerdos->Eof(); acuerdos->MoveNext())
        if (Esta_Entre(numero, Col(*acuerdos, "PLAZINIC"), Col(*acuerdos, "PLAZFINA"))) {
            monto = Col(*acuerdos, "MONTCUOT");
            return;
        }
}

bool TConPre2::ReGenera_Tabla_ActualizaUltimaCuota(int32_t prestamo, bool actualiza, int32_t ultima) {
    if (!actualiza || ultima <= 0) return true;
    return Rutinas::Protege("ReGenera_Tabla_ActualizaUltimaCuota", [&] {
        TDatCon::ConDat().Execute(" EXEC pa_Prestamo_Reevalua_crecimiento_cantidad_cuotas " + N(prestamo));
    });
}

bool TConPre2::ReGenera_Tabla(int32_t empresa, int32_t prestamo, forms::ListBox& Ltabl, TConPre& pre,
                              const TConCon& conf, Regenera_Opciones& o) {
    ado::Connection con = TDatCon::ConDat();
    bool propia = false;
    bool hecho = false;
    const std::string pres = N(prestamo);
    const bool ok = Rutinas::Protege(
        "Regenera_Tabla",
        [&] {
            if (!o.NoPres) {
                int32_t c = prestamo;
                pre.Prestamo_Busca(empresa, c);
                o.NoPres = true;
            }
            // The loan type's first-day switches count in the interest of each instalment.
            if (int32_t tipo = static_cast<int32_t>(LVelm::Valor_Numerico(pre.PRE_TIPO)); tipo >= 1) {
                int32_t e = empresa;
                pre.Tipo_Busca(e, tipo);
            }
            o.FULTICUOT.clear();
            std::string P = Fecha_Texto(pre.PRE_FINI);
            double M = pre.PRE_MCUO;
            const int32_t lastcuot_entrada = o.LASTCUOT;
            {
                int32_t codigo = 0, secuencia = 0;
                std::string fecha;
                if (LVelm::BuscaUltima_Cuota_Activa(prestamo, codigo, secuencia, fecha)) {
                    o.UsLasC = true;
                    o.LASTCUOT = codigo;
                }
            }
            Ltabl.Clear();
            int32_t LS = 0;
            if (!pre.Prestamo_TablaCarga(empresa, prestamo, Ltabl, false, o.LASTCUOT, LS, true)) {
                Rutinas::Muestra_Mensaje("No se pudo cargar la tabla del préstamo");
                return;
            }
            const bool sin_tabla = Ltabl.ListCount() == 0;
            std::map<int32_t, std::string> inicios;
            for (int32_t i = 0; i < Ltabl.ListCount(); ++i) {
                const std::string l = Ltabl.List(i);
                const std::string f = vb::Trim(LVelm::Subcadena(l, 301, 10));
                if (Serial(f) > 0) inicios[static_cast<int32_t>(Valor(l, 1, 3))] = f;
            }
            const double hoy = Serial(conf.CEMP_FECH);
            const bool revolvente = pre.PRE_LICR == 1 && pre.PRE_TACU == "V";
            const bool linea_abierta = revolvente && Serial(Fecha_Texto(pre.PRE_FVEN)) > hoy;
            double original = 0;
            const double base = pre.Prestamo_BalanceBase(
                empresa, prestamo, static_cast<int32_t>(LVelm::Valor_Numerico(pre.PRE_CERT)), original);

            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + pres +
                                          " AND TIPOCUOT <> 'A' ORDER BY SECUPAGO");
            if (!(rs.Bof() && rs.Eof())) {
                rs.MoveFirst();
                if (!(Serial(Fecha_Texto(rs("ULTICALC").Value())) < Serial(P))) o.PRI_DIA = 0;
            }
            ado::Recordset acuerdos;
            if (pre.PRE_MACUECUO == 1)
                Rutinas::Acceso_Datos(acuerdos, "SELECT * FROM PR_PCUA WHERE CODIPRES = " + pres + " ORDER BY PLAZINIC");

            // Restart point: the kept lines stay; the first rebuilt one and all
            // after it leave the list.
            double B = 0;
            int32_t K = 0;
            std::string reinicio;
            double segu = 0, otro = 0;
            for (int32_t i = 0; i < Ltabl.ListCount();) {
                const std::string l = Ltabl.List(i);
                const int32_t sec = static_cast<int32_t>(Valor(l, 101, 10));
                const bool saldada = LVelm::Subcadena(l, 4, 1) == "*";
                if (sec == LS) {
                    if (saldada) {
                        B = Valor(l, 82, 12);
                        o.CAPPROG = Valor(l, 29, 12);
                    } else if (LS - 1 >= 0 && o.UsLasC) {
                        B = Busca_Secuencia(rs, LS - 1)
                                ? R(Col(rs, "BALACUOT") + Col(rs, "DEBICRED") - Col(rs, "CAPICUOT"))
                                : Valor(l, 17, 12);
                    } else {
                        B = Valor(l, 17, 12);
                    }
                }
                segu = Valor(l, 72, 9);
                otro = Valor(l, 63, 9);
                if (o.UsLasC ? sec >= LS : !saldada) {
                    Ltabl.RemoveItem(i);
                    break;
                }
                reinicio = l;
                o.MesCuot1 = o.AnoCuot1 = -1;
                K = static_cast<int32_t>(Valor(l, 1, 3));
                ++i;
            }
            if (!reinicio.empty()) {
                P = vb::Trim(LVelm::Subcadena(reinicio, 6, 10));
                const bool saldada = LVelm::Subcadena(reinicio, 4, 1) == "*";
                if (static_cast<int32_t>(Valor(reinicio, 111, 10)) == o.LASTCUOT) o.LASTCUOT = 0;
                if (!(saldada && o.LASTCUOT > 0)) B = Valor(reinicio, 82, 12);
            } else {
                B = R(pre.PRE_MPRE - pre.PRE_MCAD);
            }
            if (B <= 0 && o.LASTCUOT < 1) B = pre.PRE_BALA;

            if (!o.NOTRANSA) {
                con.Execute("BEGIN TRANSACTION");
                propia = true;
            }
            int32_t C = pre.PRE_CMES;
            if (K >= Ltabl.ListCount() - 1 && pre.PRE_CMES < K) C = K + 1;
            if (B > 0 && C < K + 1) C = K + 1;
            int32_t Nn = K + 1;
            // Interest carried by loans that pay it at the end.
            double I0 = 0;
            if (pre.PRE_TACU == "I" && !(rs.Bof() && rs.Eof()))
                for (rs.MoveFirst(); !rs.Eof() && Col(rs, "SECUPAGO") < Nn; rs.MoveNext())
                    I0 += std::max(0.0, Col(rs, "ACUMINTE") - Col(rs, "DINTECUOT")) +
                          std::max(0.0, Col(rs, "ACUMCOMI") - Col(rs, "DCOMICUOT"));
            I0 = R(I0);
            const double desembolsado =
                pre.PRE_TCAL == "N" ? pre.Prestamo_DesembTotal(empresa, prestamo, false) + o.DESMON : 0;
            // Generated debt: its charges are spread again from the first rebuilt instalment.
            int32_t F_cargos = 0;
            if (o.Verifica_DeudaGenerada) {
                ado::Recordset dg;
                Rutinas::Acceso_Datos(dg, "SELECT TOP 1 * FROM Qprdege WHERE CODIPRES = " + pres);
                if (dg.Eof())
                    o.Verifica_DeudaGenerada = false;
                else
                    F_cargos = Nn;
                dg.Close();
            }
            int32_t D = pre.PRE_DCUO;
            bool primera = LS == 1;
            double previo = 0;
            int32_t L = 0;
            double desmon = o.DESMON;

            while (Nn <= C) {
                if (B <= 0 && !revolvente) break;
                std::string S = P;
                if (auto it = inicios.find(Nn); it != inicios.end() && !o.EsdeReprogramacion) S = P = it->second;
                std::string F;
                bool mismo_mes = false;
                LVelm::Fecha_PrimeraCuota(P, F, 0, D, pre.PRE_FPAG, conf.CEMP_CDOM != 0, primera, mismo_mes,
                                          o.MesCuot1, o.AnoCuot1, pre.PRE_DCUO2, o.DESDE_REPRO ? conf.CEMP_FECH : "",
                                          false, pre.PRE_PRIQU, 0);
                if (Nn == pre.PRE_IAMO && pre.PRE_IAMO > 0 && Serial(Fecha_Texto(pre.PRE_FIAC)) > 0) {
                    F = Fecha_Texto(pre.PRE_FIAC);
                    D = 0;
                }
                const bool existe = Busca_Secuencia(rs, Nn);
                // An instalment whose insurance or charges were changed by hand
                // keeps its date and principal, and carries the change.
                bool historia = false;
                double cap_historia = 0, dif_segu = 0, dif_otro = 0;
                if (existe) {
                    const double p = Serial(P), f = Serial(F);
                    const auto mes = [](double s) { return vb::Month(vb::Date(s)) + 100 * vb::Year(vb::Date(s)); };
                    if ((!o.EsdeReprogramacion && hoy > p) ||
                        (o.TIPACT == "ND" && o.NO_CAP_CUOTAVENC && mes(f) == mes(p)))
                        F = Fecha_Texto(rs("FECHCUOT").Value());
                    ado::Recordset hc;
                    Rutinas::Acceso_Datos(hc, "SELECT TOP 1 SEGUCUOT,SEGUCUOT_NUEV,OTROCUOT,OTROCUOT_NUEV FROM "
                                              "PR_COVI_HIST WHERE CODIPRES=" + pres + " AND CODICUOT=" +
                                                  N(static_cast<int64_t>(Col(rs, "CODICUOT"))) + " AND CUOTPRIN='S' ");
                    if (!hc.Eof()) {
                        historia = true;
                        F = Fecha_Texto(rs("FECHCUOT").Value());
                        cap_historia = Col(rs, "CAPICUOT");
                        dif_segu = R(Col(hc, "SEGUCUOT_NUEV") - Col(hc, "SEGUCUOT"));
                        dif_otro = R(Col(hc, "OTROCUOT_NUEV") - Col(hc, "OTROCUOT"));
                    }
                    hc.Close();
                }
                o.FULTICUOT = F;
                // The interest and commission of a disbursement go onto the
                // existing first rebuilt instalment as accrued.
                bool anticipo_desembolso = o.DESEINTE + o.DESECOMI > 0;
                if (anticipo_desembolso && Busca_Secuencia(rs, Nn)) {
                    const bool anterior = Serial(Fecha_Texto(rs("ULTICALC").Value())) < Serial(Fecha_Texto(pre.PRE_FINI));
                    if (pre.PRE_LICR == 1 && anterior) {
                        if (Col(rs, "ACUMINTE") == 0) rs("ACUMINTE").Value(vb::Variant(Col(rs, "INTECUOT")));
                        if (Col(rs, "ACUMCOMI") == 0) rs("ACUMCOMI").Value(vb::Variant(Col(rs, "COMICUOT")));
                    }
                    rs("ACUMINTE").Value(vb::Variant(R(Col(rs, "ACUMINTE") + o.DESEINTE)));
                    rs("ACUMCOMI").Value(vb::Variant(R(Col(rs, "ACUMCOMI") + o.DESECOMI)));
                    o.DINTDESE = o.DESEINTE;
                    o.DCOMDESE = o.DESECOMI;
                    if (pre.PRE_LICR == 1 || Col(rs, "INTECUOT") < Col(rs, "ACUMINTE"))
                        rs("INTECUOT").Value(vb::Variant(Col(rs, "ACUMINTE")));
                    if (pre.PRE_LICR == 1 || Col(rs, "COMICUOT") < Col(rs, "ACUMCOMI"))
                        rs("COMICUOT").Value(vb::Variant(Col(rs, "ACUMCOMI")));
                    if (Txt(rs, "ESTACUOT") == "C" &&
                        R(Col(rs, "ACUMINTE") + Col(rs, "ACUMCOMI") - Col(rs, "DINTECUOT") - Col(rs, "DCOMICUOT")) > 0) {
                        const bool algo = Col(rs, "DCAPICUOT") + Col(rs, "DINTECUOT") + Col(rs, "DCOMICUOT") > 0;
                        rs("ESTACUOT").Value(vb::Variant(std::string(algo ? "B" : "A")));
                        rs("FCANCUOT").Value(vb::Variant(vb::Null));
                    }
                    rs.Update();
                    o.DESEINTE = o.DESECOMI = 0;
                }

                // Amounts of the instalment.
                double V = pre.PRE_TCAL == "N" ? pre.PRE_MPRE + desembolsado - pre.PRE_MCAD : B;
                bool sin_detalle = false;
                if (pre.PRE_RAST == 1 && (pre.PRE_TACU == "T" || pre.PRE_TACU == "C") && pre.PRE_TCAL == "S" &&
                    Serial(o.FREGTAB) > Serial(S) && V < pre.PRE_BALA) {
                    V = pre.PRE_BALA;
                    sin_detalle = true;
                }
                if (pre.PRE_TACU == "I") V += I0;
                double inte = 0, comi = 0, anotado = 0;
                std::string desde = S;
                LVelm::IntereCuota_Extra x;
                x.reinicia = o.REINIACUM;
                x.inicio_interes = o.Finiinte;
                x.cambio_tasa = o.desdeCambioDetasaReprogramacion;
                x.interes_anticipado = o.Tiene_IntXade2 || anticipo_desembolso;
                x.paga_interes = o.PAGAINTE;
                LVelm::IntereCuota(empresa, base, prestamo, conf, pre, V, desde, F, inte, comi, anotado, desmon,
                                   o.DESFEC, Nn, sin_tabla, o.PRI_DIA, o.noEvaluarUlticalc, sin_detalle, &x);
                if (pre.TIP_CPDIA == 1 && Nn == K + 1) {
                    o.DINTDESE = R(o.DINTDESE + x.inte_primer_dia);
                    o.DCOMDESE = R(o.DCOMDESE + x.comi_primer_dia);
                }
                if (Serial(o.DESFEC) > 0) {
                    if (o.DESEINTE > 0) inte = R(inte + o.DESEINTE);
                    if (o.DESECOMI > 0) comi = R(comi + o.DESECOMI);
                    o.DESEINTE = o.DESECOMI = 0;
                }
                double pagado_cap = 0, pagado_int = 0, balance_fila = -1;
                if (existe && Busca_Secuencia(rs, Nn)) {
                    balance_fila = R(Col(rs, "BALACUOT"));
                    pagado_cap = Col(rs, "DCAPICUOT");
                    pagado_int = Col(rs, "DINTECUOT") + Col(rs, "DCOMICUOT");
                    segu = Col(rs, "SEGUCUOT");
                    otro = Col(rs, "OTROCUOT");
                }
                if (pre.PRE_MACUECUO == 1) Obtener_Cuota(&acuerdos, M, Nn, o.lvAcuerdo);
                double capital = R(M - inte - comi);
                if (pre.PRE_TACU == "C") capital = pre.PRE_MACUECUO == 1 ? M : pre.PRE_CCAP;
                if (o.NO_CAP_CUOTAVENC && Serial(o.FREGTAB) > 0 && !(Nn >= pre.PRE_CMES && o.debeAutorenovar) &&
                    existe) {
                    if (Serial(Fecha_Texto(rs("FECHCUOT").Value())) <= Serial(o.FREGTAB)) {
                        capital = Col(rs, "CAPICUOT");
                    } else {
                        o.NO_CAP_CUOTAVENC = false;
                        if (pre.PRE_TACU != "C" && Col(rs, "CAPICUOT") > 0 &&
                            Col(rs, "DINTECUOT") + Col(rs, "DCOMICUOT") > 0) {
                            const double X = std::max(Col(rs, "DINTECUOT"), inte) + std::max(Col(rs, "DCOMICUOT"), comi);
                            if (capital > R(M - X)) capital = R(M - X);
                        }
                    }
                }
                I0 = std::max(0.0, R(I0 + inte + comi - pagado_int));
                if (capital < pagado_cap) capital = pagado_cap;
                if ((pre.PRE_TACU == "V" || pre.PRE_TACU == "I") && Nn < pre.PRE_CMES) capital = 0;
                // Scheduled principal payment of the instalment.
                const int32_t programada = Nn - pre.PRE_IAMO;
                if (o.Lprog) {
                    for (int32_t i = 0; i < o.Lprog->ListCount(); ++i)
                        if (static_cast<int32_t>(Valor(o.Lprog->List(i), 1, 13)) == programada) {
                            capital = R(capital + Valor(o.Lprog->List(i), 14, 18));
                            break;
                        }
                } else {
                    ado::Recordset ab;
                    Rutinas::Acceso_Datos(ab, "SELECT * FROM PR_PRAB WHERE CODIPRES = " + pres +
                                                  " AND NUMECUOT = " + N(programada));
                    if (!ab.Eof()) capital = R(capital + LVelm::Valor_Numerico(ab("MONTABON").Value()));
                    ab.Close();
                }
                if (pre.PRE_IAMO > 0 && Nn <= pre.PRE_IAMO) capital = 0;
                if (capital > B) capital = B;
                if (pre.PRE_AURE == 1 && Nn >= pre.PRE_CMES && R(B - capital + anotado) > 0 &&
                    (Serial(Fecha_Texto(pre.PRE_FVEN)) <= hoy || o.debeAutorenovar) &&
                    ((pre.PRE_TACU == "T" && M > inte + comi) || pre.PRE_TACU == "C")) {
                    pre.PRE_CMES = Nn + 1;
                    C = pre.PRE_CMES;
                }
                if (Nn >= pre.PRE_CMES || R(B - capital + anotado) <= 0) capital = R(B + anotado);
                if (capital < 0) capital = 0;
                if (historia) capital = cap_historia;
                const double balance_inicial = B;
                B = R(B - capital + anotado);
                // Insurance and other charges on the balance at the start of the instalment.
                const double Bs = R(balance_inicial);
                double tot_seg = 0, tot_car = 0;
                if (o.CAMBSEGU) {
                    if (Nn >= o.INICUOT) {
                        Regenera_Seguro_Cargo(prestamo, tot_seg, tot_car, Bs, o.Lsegu, 0, 0);
                        segu = tot_seg;
                    }
                } else if (pre.PRE_PSEGU == 1 && ((existe && balance_fila != Bs) || (LS > 0 && Nn <= LS))) {
                    Regenera_Seguro_Cargo(prestamo, tot_seg, tot_car, Bs, o.Lsegu, 0, 0);
                    segu = tot_seg;
                }
                if (pre.PRE_PCARG == 1 && existe && balance_fila != Bs) {
                    Regenera_Seguro_Cargo(prestamo, tot_seg, tot_car, Bs, o.Lsegu, 0, 0);
                    otro = tot_car;
                }
                const auto cargos_nuevos = [&] {
                    Regenera_Seguro_Cargo(prestamo, tot_seg, tot_car, Bs, o.Lsegu, Nn, capital);
                    double n = tot_car;
                    if (o.Lsegu)
                        for (int32_t i = 0; i < o.Lsegu->ListCount(); ++i) {
                            const std::string l = o.Lsegu->List(i);
                            const int32_t H = static_cast<int32_t>(Valor(l, 251, 10));
                            if (vb::Trim(LVelm::Subcadena(l, 201, 10)) != "S" && H > 0 && H < Nn)
                                n -= R(Valor(l, 49, 14));
                        }
                    return R(n);
                };
                if (o.CAMBCARG) {
                    if (Nn >= o.INICUOT) {
                        o.NUEVCARG = cargos_nuevos();
                        otro = std::max(0.0, o.NUEVCARG);
                    }
                } else if (o.Lsegu) {
                    o.NUEVCARG = cargos_nuevos();
                }
                if (o.CAMBSEGU) segu = R(segu + dif_segu);
                if (o.CAMBCARG) otro = R(otro + dif_otro);
                // The last level instalment evened out against the one before.
                if ((Nn >= pre.PRE_CMES || B == 0) && pre.PRE_TACU == "T" && pre.PRE_INTE != 0) {
                    const bool iguala = (pre.PRE_TCAL == "N" && conf.CEMP_RCUO == 1 && conf.CEMP_RCUOSREP == 1) ||
                                        (pre.PRE_TCAL == "S" && conf.CEMP_RCUI == 1 && conf.CEMP_RCUOIREP == 1);
                    if (previo > 0 && iguala) {
                        const double total = R(capital + inte + comi);
                        if (total <= previo) {
                            inte = R(inte + (previo - total));
                        } else if ((pre.PRE_TCAL == "N" && conf.CEMP_RCUOSIZ == 1) ||
                                   (pre.PRE_TCAL == "S" && conf.CEMP_RCUOIIZ == 1)) {
                            inte = R(inte - (total - previo));
                            if (inte < 0) comi = R(comi + inte);
                        }
                    }
                    if (inte < 0) inte = 0;
                    if (comi < 0) comi = 0;
                }
                previo = R(capital + inte + comi);

                // The row of the sequence.
                const bool hallada = Busca_Secuencia(rs, Nn);
                if (!(hallada && Txt(rs, "ESTACUOT") == "C")) {
                    const bool nueva = !hallada;
                    if (nueva && o.Verifica_DeudaGenerada) otro = 0;  // placed by the charge move below
                    if (nueva) {
                        rs.AddNew();
                        rs("CODIEMPR").Value(vb::Variant(empresa));
                        rs("CODIPRES").Value(vb::Variant(prestamo));
                        rs("ESTACUOT").Value(vb::Variant(std::string("A")));
                        rs("NUMECUOT").Value(vb::Variant(Nn));
                        rs("TIPOCUOT").Value(vb::Variant(std::string("P")));
                        rs("SECUPAGO").Value(vb::Variant(Nn));
                    }
                    if (Col(rs, "ACUMINTE") == 0 && Serial(Fecha_Texto(rs("FECHCUOT").Value())) != Serial(F))
                        rs("ULTICALC").Value(vb::Variant(vb::Date(Serial(P) - o.PRI_DIA)));
                    if (Serial(S) > 0) {
                        rs("FINICALC").Value(Fecha(S));
                        const double ulti = Serial(Fecha_Texto(rs("ULTICALC").Value()));
                        if (ulti == 0 || ulti < Serial(S)) {
                            rs("ULTICALC").Value(Fecha(S));
                            rs("FULTDEVE").Value(Fecha(S));
                        }
                    }
                    rs("FECHCUOT").Value(Fecha(F));
                    if (Serial(Fecha_Texto(rs("ULTICALC").Value())) == 0) rs("ULTICALC").Value(Fecha(P));
                    if (pre.PRE_LICR == 1 && (o.Tiene_IntXade2 || anticipo_desembolso) &&
                        Serial(Fecha_Texto(rs("ULTICALC").Value())) < Serial(Fecha_Texto(pre.PRE_FINI)))
                        rs("ULTICALC").Value(Fecha(Fecha_Texto(pre.PRE_FINI)));
                    rs("BALACUOT").Value(vb::Variant(R(balance_inicial)));
                    rs("CAPICUOT").Value(vb::Variant(R(capital)));
                    rs("CAPIOTRO").Value(vb::Variant(0.0));
                    rs("INTECUOT").Value(vb::Variant(R(inte)));
                    rs("COMICUOT").Value(vb::Variant(R(comi)));
                    if (o.REINIACUM) {
                        if (x.inte_recontado != -1) rs("ACUMINTE").Value(vb::Variant(R(x.inte_recontado)));
                        if (x.comi_recontado != -1) rs("ACUMCOMI").Value(vb::Variant(R(x.comi_recontado)));
                    }
                    if (pre.TIP_CPDIA == 1 && x.inte_primer_dia + x.comi_primer_dia > 0) {
                        rs("ACUMINTE").Value(vb::Variant(R(Col(rs, "ACUMINTE") + x.inte_primer_dia)));
                        rs("ACUMCOMI").Value(vb::Variant(R(Col(rs, "ACUMCOMI") + x.comi_primer_dia)));
                    }
                    rs("SEGUCUOT").Value(vb::Variant(R(segu)));
                    rs("OTROCUOT").Value(vb::Variant(R(otro)));
                    if (Txt(rs, "TIPOCUOT") == "I" && Col(rs, "BALACUOT") != 0)
                        rs("TIPOCUOT").Value(vb::Variant(std::string("P")));
                    if (Txt(rs, "ESTACUOT") != "C" && Txt(rs, "TIPOCUOT") != "I") {
                        const bool nada = R(Col(rs, "CAPICUOT") - Col(rs, "DCAPICUOT")) <= 0 &&
                                          R(Col(rs, "INTECUOT") - Col(rs, "DINTECUOT")) <= 0 &&
                                          R(Col(rs, "COMICUOT") - Col(rs, "DCOMICUOT")) <= 0 &&
                                          R(Col(rs, "ACUMMORA") - Col(rs, "MORACUOT")) <= 0 &&
                                          R(Col(rs, "OTROCUOT") - Col(rs, "DOTROCUOT")) <= 0 &&
                                          R(Col(rs, "SEGUCUOT") - Col(rs, "DSEGUCUOT")) <= 0;
                        if (nada) {
                            const double vence = Serial(F);
                            if (vence < hoy) {
                                rs("ESTACUOT").Value(vb::Variant(std::string("C")));
                                rs("FCANCUOT").Value(Fecha(conf.CEMP_FECH));
                            }
                            if (pre.PRE_LICR == 1 && vence >= hoy) {
                                const bool algo = Col(rs, "DCAPICUOT") + Col(rs, "DINTECUOT") > 0;
                                rs("ESTACUOT").Value(vb::Variant(std::string(algo ? "B" : "A")));
                                rs("FCANCUOT").Value(vb::Variant(vb::Null));
                            }
                        }
                    }
                    rs.Update();
                    if (Sesion::Usa_Sincronizacion)
                        catalogs::Sincroniza(empresa, nueva ? "NUE" : "MOD", "PR_PRTA", rs("CODICUOT").Value());
                }
                L = Nn;
                P = F;
                o.CAPPROG = 0;
                o.REINIACUM = false;
                primera = false;
                o.LASTCUOT = 0;
                o.PRI_DIA = 0;
                ++Nn;
            }
            rs.Close();
            if (acuerdos.State() != ado::adStateClosed) acuerdos.Close();

            if (revolvente && pre.PRE_BALA == 0 && lastcuot_entrada >= 1)
                con.Execute("UPDATE PR_PRTA SET ESTACUOT = 'B', FCANCUOT = NULL WHERE CODICUOT = " +
                            N(lastcuot_entrada));
            if (L > 0 && pre.PRE_CMES < L) con.Execute("UPDATE PR_PRES SET CANTCUOT = " + N(L) + " WHERE CODIPRES = " + pres);
            // Instalments beyond the new end: gone when nothing was paid or
            // accrued on them, else kept as interest-only with no principal.
            const std::string mas_alla = " WHERE CODIPRES = " + pres + " AND TIPOCUOT <> 'A' AND TIPOCUOT <> 'I' AND "
                                         "SECUPAGO > " + N(L) + " AND SECUPAGO <> 1";
            const std::string sin_nada = "ROUND(ISNULL(DCAPICUOT,0) + ISNULL(DINTECUOT,0) + ISNULL(MORACUOT,0) + "
                                         "ISNULL(ACUMINTE,0) + ISNULL(ACUMCOMI,0), 2) = 0";
            if (revolvente && !o.EsdeReprogramacion)
                con.Execute("UPDATE PR_PRTA SET BALACUOT = 0, CAPICUOT = 0, INTECUOT = 0, COMICUOT = 0, SEGUCUOT = 0, "
                            "OTROCUOT = 0, ACUMINTE = 0, ACUMCOMI = 0, ACUMMORA = 0, ESTACUOT = 'A', FCANCUOT = NULL" +
                            mas_alla + " AND " + sin_nada);
            else
                con.Execute("DELETE FROM PR_PRTA" + mas_alla + " AND " + sin_nada);
            con.Execute("UPDATE PR_PRTA SET TIPOCUOT = 'I', BALACUOT = 0, CAPICUOT = 0" + mas_alla + " AND NOT (" +
                        sin_nada + ")");
            if (linea_abierta && B <= 0)
                con.Execute("UPDATE PR_PRTA SET ESTACUOT = 'B', FCANCUOT = NULL WHERE CODIPRES = " + pres +
                            " AND SECUPAGO = " + N(L) + " AND ESTACUOT = 'C'");
            ReGenera_Tabla_ActualizaUltimaCuota(prestamo, true, L);
            if (o.Verifica_DeudaGenerada && F_cargos > 0)
                Prestamo_MueveCargo(empresa, prestamo, Sesion::Codigo_Usuario, F_cargos, o.TIENE_DEUDAGENERADA);
            // The additional instalments follow the new last regular one; a
            // failure here does not undo the rebuild.
            if (o.Ladic && o.Ladic->ListCount() > 0)
                Regenera_CuotaAdicional(empresa, prestamo, L, conf.CEMP_FECH, *o.Ladic, pre.PRE_TMOR, conf);
            else
                Rutinas::Protege("Regenera_Tabla", [&] { Regenera_CuotaAdicionalOrden(empresa, prestamo); });
            if (pre.PRE_TACU == "V" && Serial(Fecha_Texto(pre.PRE_FVEN)) > hoy)
                con.Execute("UPDATE D SET CAPICUOT=BALACUOT+DEBICRED FROM PR_PRTA AS D WHERE D.CODICUOT=(SELECT "
                            "ISNULL(MAX(CODICUOT),0) FROM PR_PRTA WHERE TIPOCUOT = 'P' AND CODIPRES = " + pres + ")");
            if (propia) {
                con.Execute("COMMIT TRANSACTION");
                propia = false;
            }
            hecho = true;
        },
        [&] {
            if (propia) con.Execute("ROLLBACK TRANSACTION");
            propia = false;
        });
    return ok && hecho;
}
