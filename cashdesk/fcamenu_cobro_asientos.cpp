// The journal entry of a loan collection, composed just before the posting:
// how the money came in (cash, cheques in transit, transfers), the lines the
// distribution left in the account lists, the charges, extra capital,
// prepayments, inter-branch charges and pledges released, sorted and written
// to the work tables the posting procedure reads.
#include <cmath>
#include <string>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "deposits/tconaho.h"
#include "deposits/tconfon.h"
#include "ledger/cuentas_sucursal.h"
#include "ledger/tconche.h"
#include "ledger/tconcue.h"
#include "ledger/tcontra.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Dec(const std::string& t) { return Rutinas::Valor_Decimal(t, true); }
int32_t Cuenta(const vb::Variant& v) { return static_cast<int32_t>(LVelm::Valor_Numerico(v)); }

std::string Izq(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }
std::string Num2(double x) { return vb::Format(vb::Variant(R(x)), "0.00"); }

// A financial entity of the cheque lines (GE_ENTI): internal, and kept out of transit.
bool Entidad(int32_t codigo, int16_t& interna, int16_t& sin_transito) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT INTIENTI, ENTINOTR FROM GE_ENTI WHERE CODIENTI = " + N(codigo));
    if (rs.Eof()) return false;
    interna = static_cast<int16_t>(LVelm::Valor_Numerico(rs("INTIENTI").Value()));
    sin_transito = static_cast<int16_t>(LVelm::Valor_Numerico(rs("ENTINOTR").Value()));
    return true;
}

}  // namespace

void Fcamenu::Inserta_Ldeta2_Destino(int32_t cuenta, double monto, const std::string& tipo, int32_t origen,
                                     int32_t sucursal) {
    Ldeta2[1].AddItem(Izq(N(cuenta), 10) + Izq(Num2(monto), 14) + Izq(tipo, 10) + Izq(N(origen), 10) +
                      Izq(N(sucursal), 10));
}

void Fcamenu::Inserta_Ldeta2_DestinoMoneda(double factor, int32_t intercambio, int32_t cuenta, double monto,
                                           const std::string& tipo, int32_t origen, int32_t sucursal) {
    if (factor <= 0) factor = 1;
    const double local = monto * factor;
    if (intercambio > 0 || intercambio == -2) {
        Inserta_Ldeta2_Destino(cuenta, monto, tipo, origen, sucursal);
        const double diferencia = R(local - monto);
        if (diferencia != 0) Inserta_Ldeta2_Destino(intercambio, diferencia, tipo, origen, sucursal);
        return;
    }
    Inserta_Ldeta2_Destino(cuenta, local, tipo, origen, sucursal);
}

bool Fcamenu::Genera_Asientos_Contables(int32_t maquina, int32_t& sucursal, int32_t cuotas) {
    bool ok = false;
    Rutinas::Protege("Genera_Asientos_Contables", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const int32_t teller = Sesion::Codigo_Sucursal;
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        TConCon emp;
        emp.Empresa_Busca(vb::Variant(empresa));
        TConTra tra;
        const double capital = Dec(Lcapi.Text()), abono = Dec(abocap.Text());
        double total = R(capital + Dec(Linte.Text()));
        total = R(total + Dec(Lcomi.Text()));
        total = R(total + Dec(Lmora.Text()));
        total = R(total + Dec(Lsegu.Caption()));
        total = R(total + abono);
        total = R(total + Dec(Lcargo.Text()));
        total = R(total + Anticipo_Recibido - Anticipo_Usado);
        total = R(total - R(Descuento_Interes + Descuento_Comision + Descuento_Seguro + Descuento_Mora));
        if (sucursal < 1) sucursal = teller;
        for (forms::ListBox* l : {&Ldeta2[0], &Ldeta2[1], &Ldecu[0], &Ldecu[1], &Ldato[0], &Ldato[1],
                                  &LctaSucursales[0], &LctaSucursales[1]})
            l->Clear();

        const int32_t moneda = Moneda_Operacion();
        double factor = Factor_Cambio();
        vb::Variant intercambio_v;
        const int32_t caja_cuenta = Cuenta(Busca_Cuenta_Caja(moneda, &intercambio_v));
        const int32_t intercambio = Cuenta(intercambio_v);
        const int32_t prestamo_sucu = pre_->PRE_SUCU;

        auto linea = [&](int32_t cuenta, double deb, double cre, int32_t suc, int32_t inter) {
            std::string ide;
            tra.Transa_ListLlenaSucMoneda(-1, cuenta, ide, "", deb, cre, suc, inter, factor, Ldeta2[0], Ldecu[0],
                                          Ldato[0], Ldecu[1], Ldato[1], "");
        };
        auto entre_sucursales = [&](int32_t cobra, int32_t paga, double monto) {
            tra.Asiento_CargoEntreSucursales(emp.EMPR_COCAAS, LctaSucursales[0], LctaSucursales[1], cobra, paga, monto,
                                             Cobro_En_Lote);
        };

        double internos = 0, externos = 0;
        for (int32_t i = 0; i < Lcheq.ListCount(); ++i) {
            const std::string l = Lcheq.List(i);
            int16_t interna = 0, sin_transito = 0;
            if (!Entidad(static_cast<int32_t>(LVelm::Valor_Subcadena(l, 111, 10)), interna, sin_transito)) continue;
            if ((interna == 1 || cfg.CEMP_MECH == 1) && sin_transito == 0) {
                const double m = LVelm::Valor_Subcadena(l, 23, 15);
                if (interna == 1) internos = R(internos + m);
                else externos = R(externos + m);
            }
        }
        double depositos = 0;
        for (int32_t i = 0; i < Ldepo.ListCount(); ++i) depositos = R(depositos + LVelm::Valor_Subcadena(Ldepo.List(i), 63, 12));

        const double efectivo = R(total - internos - externos - depositos);
        if (efectivo != 0) {
            linea(caja_cuenta, efectivo > 0 ? efectivo : 0, efectivo < 0 ? -efectivo : 0, teller, intercambio);
            Inserta_Ldeta2_DestinoMoneda(factor, intercambio, caja_cuenta, efectivo > 0 ? efectivo : 0, "CA", CAJACODI,
                                         teller);
            if (efectivo > 0) entre_sucursales(prestamo_sucu, teller, std::fabs(efectivo));
            else entre_sucursales(teller, prestamo_sucu, std::fabs(efectivo));
        }
        if (pre_->PRE_LICR == 1 && pre_->TIP_CDPO == 1 && Cuenta(pre_->TIP_DPO1) > 0 && Cuenta(pre_->TIP_DPO2) > 0 &&
            R(capital + abono) > 0) {
            linea(Cuenta(pre_->TIP_DPO1), R(capital + abono), 0, teller, intercambio);
            linea(Cuenta(pre_->TIP_DPO2), 0, R(capital + abono), teller, intercambio);
        }
        if (internos > 0) {
            const int32_t c = Cuenta(Busca_CuentaTransito_Interna(moneda));
            linea(c, internos, 0, teller, 0);
            Inserta_Ldeta2_DestinoMoneda(factor, 0, c, internos, "TN", CAJACODI, teller);
            entre_sucursales(prestamo_sucu, teller, internos);
        }
        if (externos > 0) {
            linea(Cuenta(Busca_CuentaTransito_Externa(moneda)), externos, 0, teller, 0);
            entre_sucursales(prestamo_sucu, teller, externos);
        }
        if (depositos > 0)
            for (int32_t i = 0; i < Ldepo.ListCount(); ++i) {
                const std::string l = Ldepo.List(i);
                TConChe banco;
                if (!banco.Banco_Busca(empresa, vb::Variant(static_cast<int32_t>(LVelm::Valor_Subcadena(l, 101, 10)))))
                    continue;
                const double m = LVelm::Valor_Subcadena(l, 63, 12);
                linea(banco.BAN_CUE, m, 0, Cuenta(banco.BAN_SUC), 0);
                entre_sucursales(Cuenta(banco.BAN_SUC), teller, m);
            }
        TConPre2 p2;
        const int32_t anticipo = Cuenta(pre_->TIP_CUENANTI);
        if (Usa_Anticipo && Operacion_Prestamo != "ND" && anticipo > 0) {
            auto llena = [&](double deb, double cre) {
                Ldecu[0].Clear();
                if (prestamo_sucu > 0)
                    tra.Transa_ListLlenaSuc(-1, anticipo, "", "", deb, cre, prestamo_sucu, Ldeta2[0], Ldecu[0],
                                            Ldato[0], Ldecu[1], Ldato[1], "");
                else {
                    int32_t i = -1;
                    tra.Transa_ListLlena(i, anticipo, "", "", deb, cre, Ldeta2[0], &Ldecu[0], Ldato[0], &Ldecu[1],
                                         Ldato[1], "");
                }
            };
            if (Anticipo_Usado > 0) {
                llena(Anticipo_Usado, 0);
                Inserta_Ldeta2_DestinoMoneda(factor, 0, anticipo, Anticipo_Usado, "AC", 0, prestamo_sucu);
            }
            if (Anticipo_Recibido > 0) llena(0, Anticipo_Recibido);
        }

        vb::Variant cuenta_capital, intercambio_capital;
        {
            std::string fecha = Fecha_Caja.empty() ? cfg.CEMP_FECH : Fecha_Caja;
            std::string cuota = Lcuot.ListCount() > 0 ? vb::Trim(LVelm::Subcadena(Lcuot.List(0), 5, 10)) : std::string();
            pre_->Prestamo_BuscaCuenta(empresa, Prestamo_Actual, cuenta_capital, fecha, cuota, intercambio_capital);
        }
        if (Monto_Cargos_Lista != 0)
            for (int32_t i = 0; i < Lcarg.ListCount(); ++i) {
                if (!Lcarg.Selected(i)) continue;
                const std::string l = Lcarg.List(i);
                Concepto_Cobro c;
                vb::Variant cuenta;
                double x = LVelm::Valor_Subcadena(l, 176, 15);
                if (c.Busca(static_cast<int32_t>(LVelm::Valor_Subcadena(l, 111, 10)))) {
                    cuenta = (Sesion::Cuentas_Por_Sucursal && c.DESGCUEN)
                                 ? LVelm::Cuenta_Sucursal(empresa, c.CUENCONC, vb::Variant(sucursal))
                                 : c.CUENCONC;
                    const double abogado = LVelm::Valor_Subcadena(l, 151, 15) - LVelm::Valor_Subcadena(l, 221, 15);
                    if (x > 0 && abogado > 0) {
                        ado::Recordset rs;
                        Rutinas::Acceso_Datos(rs, "SELECT CUENABOG FROM PR_ABOG WHERE CODIABOG = " +
                                                      N(static_cast<int64_t>(LVelm::Valor_Subcadena(l, 166, 15))) +
                                                      " AND CODIEMPR = " + N(empresa) +
                                                      " AND ISNULL(CUENSOPA, 0) = 1 AND ISNULL(CUENABOG, 0) > 0");
                        if (!rs.Eof()) {
                            double parte = x > abogado ? abogado : x;
                            x = R(x - parte);
                            p2.Agrega_Cuenta_Moneda(factor, vb::Variant(), Lcuen, rs("CUENABOG").Value(), -parte, Lsucu,
                                                    prestamo_sucu);
                        }
                    }
                    if (Cuenta(cuenta) > 0 && x > 0)
                        p2.Agrega_Cuenta_Moneda(factor, vb::Variant(), Lcuen, cuenta, -x, Lsucu, sucursal);
                }
                const double mora = LVelm::Valor_Subcadena(l, 191, 15);
                if (mora > 0 && Cuenta(pre_->TIP_MOR1) > 0)
                    p2.Agrega_Cuenta_Moneda(factor, vb::Variant(), Lcuen, pre_->TIP_MOR1, -mora, Lsucu, sucursal);
            }
        const double adicional = std::max(0.0, R(Dec(Lcargo.Text()) - Cargo_Cuotas - Monto_Cargos_Lista));
        if (adicional != 0 && Concepto_Cargo_Adicional > 0) {
            Concepto_Cobro c;
            if (c.Busca(Concepto_Cargo_Adicional)) {
                vb::Variant cuenta;
                if (Cargo_Cuenta_Moneda == 1)
                    cuenta = Cuenta(pre_->TIP_MOR1) > 0 ? pre_->TIP_MOR1 : c.CUENCONC;
                else
                    cuenta = (Sesion::Cuentas_Por_Sucursal && c.DESGCUEN)
                                 ? LVelm::Cuenta_Sucursal(empresa, c.CUENCONC, vb::Variant(sucursal))
                                 : c.CUENCONC;
                if (Cuenta(cuenta) > 0) p2.Agrega_Cuenta_Moneda(factor, vb::Variant(), Lcuen, cuenta, -adicional, Lsucu, sucursal);
            }
        }
        double extra = R(abono - Abono_Deuda_Generada);
        if (extra > 0 && (cfg.CEMP_METO == "D" || cfg.CEMP_METO == "PC")) {
            extra = std::fabs(extra);
            p2.Distribuye_PresCompartido(Prestamo_Actual, "CUENCAPI", extra, &Lotcu);
            p2.Agrega_Cuenta_Moneda(factor, intercambio_capital, Lcuen, cuenta_capital, -extra, Lsucu, sucursal);
        }
        tra.Asiento_CargoEntreSucursales_AgregaDetalle(LctaSucursales[0], LctaSucursales[1], Ldeta2[0], Ldecu[0],
                                                       Ldato[0], Ldecu[1], Ldato[1], Cobro_En_Lote, true);
        for (int32_t i = 0; i < Lcuen.ListCount(); ++i) {
            const std::string l = Lcuen.List(i);
            if (vb::Trim(l).empty()) continue;
            const int32_t cuenta = static_cast<int32_t>(LVelm::Valor_Subcadena(l, 1, 10));
            const double monto = LVelm::Valor_Subcadena(l, 11, 20);
            Ldecu[0].Clear();
            for (int32_t k = 0; k < Lsucu.ListCount(); ++k) {
                const std::string s = Lsucu.List(k);
                if (static_cast<int32_t>(LVelm::Valor_Subcadena(s, 1, 10)) != i) continue;
                // The ledger's split item: the amount in 26-38, the branch from 51.
                Ldecu[0].AddItem(Izq(std::string(25, ' ') +
                                         Rutinas::Alinea_Derecha(
                                             vb::Variant(Num2(std::fabs(LVelm::Valor_Subcadena(s, 21, 15)))), 13),
                                     50) +
                                 N(static_cast<int32_t>(LVelm::Valor_Subcadena(s, 11, 10))));
            }
            int32_t indice = -1;
            if (!tra.Transa_ListLlena(indice, cuenta, "", "", monto > 0 ? monto : 0, monto > 0 ? 0 : std::fabs(monto),
                                      Ldeta2[0], &Ldecu[0], Ldato[0], &Ldecu[1], Ldato[1], ""))
                Rutinas::Muestra_Mensaje("No se pudo cargar los datos al listbox");
        }
        {
            double diferido = 0;
            pre_->Prestamo_IngresoDiferido_asientoContable(tra, cuotas, Prestamo_Actual, maquina, Ldeta2[0], Ldecu[0],
                                                           Ldecu[1], Ldato[0], Ldato[1], cfg.CEMP_FECH, diferido, 0);
        }
        for (int32_t i = 0; i < Lotcu.ListCount(); ++i) {
            const std::string l = Lotcu.List(i);
            const double monto = LVelm::Valor_Subcadena(l, 11, 15);
            if (monto == 0) continue;
            tra.Transa_ListLlenaSuc(-1, static_cast<int32_t>(LVelm::Valor_Subcadena(l, 1, 10)), "", "",
                                    monto < 0 ? std::fabs(monto) : 0, monto > 0 ? monto : 0, sucursal, Ldeta2[0],
                                    Ldecu[0], Ldato[0], Ldecu[1], Ldato[1], "");
        }
        if (!Pignoracion_Libera(R(capital + abono))) return;
        if (!tra.Transa_ListOrdena(empresa, Ldeta2[0], Ldato[0], Ldato[1])) {
            Rutinas::Muestra_Mensaje("No se pudo ordenar el detalle de la transacción");
            return;
        }
        if (moneda != 0) {
            int32_t cuadrada = 0, posicion = -1;
            double monto = 0, diferencia = 0;
            if (p2.Valida_Cuadre_Db_Cr(Ldeta2[0], cuadrada, monto, diferencia, posicion, Operacion_Prestamo == "ND")) {
                p2.Cuadra_Asientos_Sucursal_Proyectos(Ldato[0], posicion, diferencia);
                p2.Cuadra_Asientos_Sucursal_Proyectos(Ldato[1], posicion, diferencia);
                p2.Cuadra_Asientos_Detalle(Ldeta2[1], cuadrada, monto);
            }
        }
        if (!tra.TransaTemporal_DetaRegis(empresa, maquina, Ldeta2[0], sucursal, Ldato[0], Ldato[1], &Ldeta2[1])) {
            Rutinas::Muestra_Mensaje("No se pudo registrar el detalle de la transacción Temporal");
            return;
        }
        ok = true;
    });
    return ok;
}

// Pledges released by the capital paid: the savings or investment account
// credited and its pledge account debited, both at the loan's branch. The
// pledge records themselves are released after the posting, all of the
// loan's at once and only when its certificate covers the balance left; the
// entry moves a pledge only when the records will release it, and then the
// whole of it, so that the ledger's pledge accounts and the pledges agree.
bool Fcamenu::Pignoracion_Libera(double capital) {
    Ldeta2[3].Clear();
    Ldeta2[4].Clear();
    Pignoracion_Liberada = false;
    const double abono = Dec(abocap.Text());
    const bool saldo = R(Dec(Lcapi.Text()) + abono - Abono_Deuda_Generada) >= R(pre_->PRE_BALA) &&
                       R(Dec(Lcargo.Text())) >= R(pre_->PRE_BMDI) && Lcapi.Tag().empty();
    const bool tipos = pre_->TIP_LPAH + pre_->TIP_LPFO >= 1;
    if (!(capital > 0 && (Operacion_Prestamo == "CO" || Operacion_Prestamo == "NC") && (tipos || saldo))) return true;
    const std::string p = N(Prestamo_Actual);
    ado::Recordset g;
    Rutinas::Acceso_Datos(g, "SELECT SUM(MONTGARA)as MONTPIGN FROM PR_ASOC WHERE CODIPRES = " + p);
    const double garantizado = g.Eof() ? 0 : LVelm::Valor_Numerico(g("MONTPIGN").Value());
    g.Close();
    if (R(pre_->PRE_BALA - capital) > garantizado) return true;
    std::string fecha;
    if (!pre_->Prestamo_GarantizadosLiberables(Sesion::Codigo_Empresa, Prestamo_Actual, fecha,
                                               R(pre_->PRE_BALA - capital)))
        return true;
    Pignoracion_Liberada = true;
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT CODIASOC, TIPOASOC, MONTGARA, CINTPUB FROM PR_ASOC WHERE CODIPRES = " + p +
                                  " AND TIPOASOC IN('AH','FO')");
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string clase = vb::Trim(LVelm::Valor_Texto(rs("TIPOASOC").Value(), true));
        const std::string cuenta = N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODIASOC").Value())));
        ado::Recordset pg;
        if (clase == "AH")
            Rutinas::Acceso_Datos(pg, "SELECT CODIPIGN, MONTPIGN, ISNULL(MONTDESC,0)AS MONTDESC FROM AH_PIGN WHERE "
                                      "CODIPRES = " + p + " AND CODIAHOR=" + cuenta + " AND ESTAPIGN='A'");
        else
            Rutinas::Acceso_Datos(pg, "SELECT CINTPUB AS CODIPIGN, MONTPIGN, ISNULL(MONTDESC,0)AS MONTDESC FROM FO_PIGN "
                                      "WHERE CODIPRES = " + p + " AND CODIINVE = " + cuenta + " AND ESTAPIGN='A'");
        if (pg.Eof()) continue;
        double libre = LVelm::Valor_Numerico(pg("MONTPIGN").Value());
        if (clase == "AH") libre -= LVelm::Valor_Numerico(pg("MONTDESC").Value());
        pg.Close();
        if (libre > 0) {
            const double x = R(libre);
            Ldeta2[3].AddItem(Izq(clase, 60) + Izq(cuenta, 10) +
                              Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(-x), "0.00")), 13));
        }
    }
    rs.Close();

    const int32_t empresa = Sesion::Codigo_Empresa;
    const bool extranjera = Moneda_Operacion() != 0;
    const double factor = Factor_Cambio();
    const int32_t sucursal = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(pre_->PRE_SUCU)));
    auto linea = [&](int32_t cuenta, double monto) {
        Ldeta2[4].AddItem(Izq(N(cuenta), 10) + Izq(N(sucursal), 10) +
                          Izq(vb::Format(vb::Variant(R(monto)), "0.00"), 13));
    };
    // The amount in the operation's currency on the account, the exchange
    // difference on its companion when it has one.
    auto lineas = [&](int32_t cuenta, int32_t companera, double n, double signo) {
        double l = R(n * factor), diferencia = 0;
        if (companera > 0 && extranjera) {
            diferencia = R(l - n);
            l = n;
        }
        linea(cuenta, signo * l);
        if (diferencia != 0) linea(companera, signo * diferencia);
    };
    for (int32_t i = 0; i < Ldeta2[3].ListCount(); ++i) {
        const std::string l = Ldeta2[3].List(i);
        const std::string clase = vb::Trim(vb::Left(l, 60));
        const int32_t cuenta = static_cast<int32_t>(LVelm::Valor_Subcadena(l, 61, 10));
        const double n = LVelm::Valor_Subcadena(l, 71, 13);
        int32_t P = 0, Pi = 0, Q = 0, Qi = 0;
        if (clase == "AH") {
            TConAho aho;
            int32_t interes = 0;
            P = static_cast<int32_t>(LVelm::Valor_Numerico(
                aho.Ahorro_CuentaContable(empresa, cuenta, nullptr, true, nullptr, nullptr, interes, false)));
            Pi = aho.TIP_AHO_iCUENAHOR;
            Q = aho.TIP_AHO_CUEPIG;
            Qi = aho.TIP_AHO_iCUENPIGN;
        } else {
            TConFon fon;
            TConFon::Cuentas c;
            fon.Inversion_CuentaContable(empresa, cuenta, c);
            P = c.capital;
            Pi = c.capital_i;
            Q = c.pignoracion;
            Qi = c.pignoracion_i;
        }
        if (Q == 0) continue;
        lineas(P, Pi, n, 1);
        lineas(Q, Qi, n, -1);
    }
    Pignoracion_AgregaDetalle();
    return true;
}

void Fcamenu::Pignoracion_AgregaDetalle() {
    TConTra tra;
    for (int32_t i = 0; i < Ldeta2[4].ListCount(); ++i) {
        const std::string l = Ldeta2[4].List(i);
        const double m = R(LVelm::Valor_Subcadena(l, 21, 13));
        if (!tra.Transa_ListLlenaSuc(-1, static_cast<int32_t>(LVelm::Valor_Subcadena(l, 1, 10)), "", "",
                                     m > 0 ? m : 0, m > 0 ? 0 : std::fabs(m),
                                     static_cast<int32_t>(LVelm::Valor_Subcadena(l, 11, 10)), Ldeta2[0], Ldecu[0],
                                     Ldato[0], Ldecu[1], Ldato[1], ""))
            Rutinas::Muestra_Mensaje("No se pudo cargar datos al listbox");
    }
    Ldeta2[4].Clear();
}

double Fcamenu::Factor_Cambio() {
    if (Moneda_Prestamo == 0) return 1;
    TConCue cue;
    double tasa = 0, calc = 0;
    const std::string fecha = Fecha_Caja.empty() ? Fecha_Empresa : Fecha_Caja;
    if (cue.Moneda_BuscaTasa(Moneda_Prestamo, fecha, tasa, calc) && tasa > 0) return tasa;
    return 1;
}
