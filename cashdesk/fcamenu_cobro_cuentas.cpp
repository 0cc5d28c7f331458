// The ledger accounts a loan collection will post to must exist before
// anything is posted: the loan's own accounts by the company's accounting
// method, and the accounts of the charges collected.
#include <string>
#include <vector>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "catalogs/tconconc.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "ledger/cuentas_sucursal.h"
#include "ledger/tconcue.h"
#include "loans/tconpre.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Dec(const std::string& t) { return Rutinas::Valor_Decimal(t, true); }

// An account that must exist: -1 does not apply, anything else (0 and Null
// included) is looked up in the company's chart.
bool Existe(const vb::Variant& cuenta) {
    const double c = LVelm::Valor_Numerico(cuenta);
    if (c == -1) return true;
    if (c == 0) return false;
    TConCue cue;
    return cue.Cuenta_Busca(Sesion::Codigo_Empresa, vb::Variant(static_cast<int32_t>(c)));
}

vb::Variant Por_Sucursal(const vb::Variant& cuenta, bool por_sucursal, int32_t sucursal) {
    if (!Sesion::Cuentas_Por_Sucursal || !por_sucursal) return cuenta;
    return LVelm::Cuenta_Sucursal(Sesion::Codigo_Empresa, cuenta, vb::Variant(sucursal));
}

}  // namespace

bool Concepto_Cobro::Busca(int32_t concepto) {
    TConConc c;
    std::string ide, orig, tipo, esta;
    int16_t i16[30] = {};
    double porc = 0, monto = 0;
    vb::Variant conccarg;
    int32_t usacompf = 0, cxcc = 0, adj = 0, adjdo = 0, cltrpa = 0, cltrco = 0;
    bool desg = false;
    encontrado = c.Concepto_Busca(Sesion::Codigo_Empresa, concepto, ide, DESCCONC, orig, CUENCONC, tipo, i16[0], i16[1],
                                  i16[2], i16[3], i16[4], i16[5], desg, esta, i16[6], i16[7], i16[8], porc, monto,
                                  conccarg, i16[9], usacompf, i16[10], i16[11], i16[12], i16[13], i16[14], i16[15],
                                  i16[16], i16[17], i16[18], cxcc, adj, adjdo, i16[19], i16[20], i16[21], cltrpa,
                                  cltrco, i16[22], i16[23]);
    DESGCUEN = desg;
    USACOMPF = usacompf;
    return encontrado;
}

bool Fcamenu::Valida_CuentasPrestamos() {
    bool ok = false;
    Rutinas::Protege("Valida_CuentasPrestamos", [&] {
        vb::Variant capital, intercambio;
        std::string fecha = Fecha_Efectiva;
        std::string cuota = Lcuot.ListCount() > 0 ? vb::Trim(LVelm::Subcadena(Lcuot.List(0), 5, 10)) : std::string();
        pre_->Prestamo_BuscaCuenta(Sesion::Codigo_Empresa, Prestamo_Actual, capital, fecha, cuota, intercambio);
        if (!Prestamo_BuscaDatosTipo(static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIPO)),
                                     static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TICL))))
            return;
        TConCon cfg;
        int32_t e = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(e);
        const TConPre& t = *pre_;
        struct Grupo {
            std::string descripcion;
            std::vector<vb::Variant> cuentas;
        };
        std::vector<Grupo> grupos{{"Cuenta del préstamo", {capital}}};
        if (Usa_Anticipo) grupos.push_back({"Cuenta de anticipo", {t.TIP_CUENANTI}});
        const bool interes = Dec(Linte.Text()) > 0;
        const bool mora = R(Dec(Lmora.Text()) - Descuento_Mora) > 0;
        const std::string metodo = cfg.CEMP_METO;
        if (metodo == "D") {
            if (interes) {
                grupos.push_back({"Cuenta de intereses ", {t.TIP_INT1, t.TIP_INT2, t.TIP_INT3}});
                grupos.push_back({"Cuenta de devengo ", {t.TIP_DEV1, t.TIP_DEV2, t.TIP_DEV3}});
                grupos.push_back({"Cuenta de proviciones ", {t.TIP_PRIN, t.TIP_PRID}});
                Grupo s{"Cuenta de suspenciones ", {t.TIP_ORI1, t.TIP_ORI2}};
                if (LVelm::Valor_Numerico(intercambio) > 0) s.cuentas.push_back(intercambio);
                grupos.push_back(s);
            }
            if (mora) {
                grupos.push_back({"Cuenta de mora ", {t.TIP_MOR1, t.TIP_MOR2, t.TIP_MOR3}});
                grupos.push_back({"Cuenta de devengo mora ", {t.TIP_DVM1, t.TIP_DVM2, t.TIP_DVM3}});
                grupos.push_back({"Cuenta de proviciones mora ", {t.TIP_PRMN, t.TIP_PRMD}});
                grupos.push_back({"Cuenta de suspenciones mora ", {t.TIP_ORM1, t.TIP_ORM2}});
            }
        }
        for (const Grupo& g : grupos)
            for (const vb::Variant& c : g.cuentas)
                if (!Existe(c)) {
                    Rutinas::Muestra_Mensaje(g.descripcion + " no existe");
                    return;
                }
        grupos.clear();
        if (metodo == "D" || metodo == "PC") {
            if (Dec(Lsegu.Caption()) > 0) {
                ado::Recordset rs;
                Rutinas::Acceso_Datos(
                    rs, "SELECT DISTINCT PR_EMSE.CUENEMSE, PR_EMSE.DETASUCU, PR_EMSE.DESCEMSE, PR_TISE.FONDCUST, "
                        "PR_EMSE.CUENFOCU, PR_TISE.CIERMENS, PR_EMSE.DESUFOCU FROM PR_PRSE INNER JOIN PR_TISE ON "
                        "PR_PRSE.CODITISE = PR_TISE.CODITISE LEFT OUTER JOIN PR_EMSE ON PR_PRSE.CODIEMSE = "
                        "PR_EMSE.CODIEMSE WHERE CODIPRES = " + N(Prestamo_Actual));
                for (; !rs.Eof(); rs.MoveNext()) {
                    auto num = [&](const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); };
                    const std::string desc = LVelm::Valor_Texto(rs("DESCEMSE").Value(), false);
                    grupos.push_back({"Cuenta x cobrar de empresa seguro:" + desc,
                                      {Por_Sucursal(rs("CUENEMSE").Value(), num("DETASUCU") == 1, pre_->PRE_SUCU)}});
                    if (num("FONDCUST") == 1 && num("CIERMENS") == 1 && num("CUENFOCU") > 0)
                        grupos.push_back({"Cuenta fondo de custodia de empresa seguro:" + desc,
                                          {Por_Sucursal(rs("CUENFOCU").Value(), num("DESUFOCU") == 1, pre_->PRE_SUCU)}});
                }
            }
            if (pre_->PRE_CAST == 1) {
                grupos.push_back({"Cuenta de castigo capital", {t.TIP_CASC}});
                grupos.push_back({"Cuenta de castigo otros", {t.TIP_CASO}});
            }
        }
        if (metodo == "PC") {
            if (interes) {
                grupos.push_back({"Cuenta de intereses ", {t.TIP_INT1, t.TIP_INT2}});
                if (LVelm::Valor_Numerico(t.TIP_ORI1) + LVelm::Valor_Numerico(t.TIP_ORI2) > 0)
                    grupos.push_back({"Cuenta de contabilización de los intereses ", {t.TIP_ORI1, t.TIP_ORI2}});
            }
            if (mora) grupos.push_back({"Cuenta de mora ", {t.TIP_MOR1, t.TIP_MOR2}});
        }
        if (metodo == "P") {
            if (interes) grupos.push_back({"Cuenta de intereses ", {t.TIP_INT1, t.TIP_INT2, t.TIP_INT3}});
            if (mora) grupos.push_back({"Cuenta de mora ", {t.TIP_MOR1, t.TIP_MOR2, t.TIP_MOR3}});
        }
        for (const Grupo& g : grupos)
            for (const vb::Variant& c : g.cuentas)
                if (!Existe(c)) {
                    Rutinas::Muestra_Mensaje(g.descripcion + " no existe");
                    return;
                }
        ok = true;
    });
    return ok;
}

bool Fcamenu::Valida_Cargo(int32_t CODISUCU) {
    bool ok = false;
    Rutinas::Protege("Valida_Cargo", [&] {
        if (!Prestamo_BuscaDatosTipo(static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIPO)),
                                     static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TICL))))
            return;
        const vb::Variant mora1 = pre_->TIP_MOR1;
        for (int32_t i = 0; i < Lcarg.ListCount(); ++i) {
            if (!Lcarg.Selected(i)) continue;
            const std::string l = Lcarg.List(i);
            auto rechaza = [&](const std::string& m) {
                Lcarg.ListIndex(i);
                Rutinas::Muestra_Mensaje(m);
                Abre_Cargos();
            };
            Concepto_Cobro c;
            if (!c.Busca(static_cast<int32_t>(LVelm::Valor_Subcadena(l, 111, 10))))
                return rechaza("No existe concepto para el cargo seleccionado");
            const std::string sin_cuenta =
                "No existe cuenta para el concepto del cargo seleccionado. Concepto del cargo: " + c.DESCCONC + ".";
            if (!Existe(Por_Sucursal(c.CUENCONC, c.DESGCUEN, CODISUCU))) return rechaza(sin_cuenta);
            if (R(LVelm::Valor_Subcadena(l, 176, 15)) > 0 &&
                LVelm::Valor_Subcadena(l, 151, 15) - LVelm::Valor_Subcadena(l, 221, 15) > 0) {
                ado::Recordset rs;
                Rutinas::Acceso_Datos(rs, "SELECT CUENABOG FROM PR_ABOG WHERE CODIABOG = " +
                                              N(static_cast<int64_t>(LVelm::Valor_Subcadena(l, 166, 10))) +
                                              " AND CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                              " AND ISNULL(CUENSOPA,0) = 1 AND ISNULL(CUENABOG,0) > 0");
                if (!rs.Eof() && !Existe(rs("CUENABOG").Value())) return rechaza(sin_cuenta);
            }
            if (LVelm::Valor_Subcadena(l, 191, 15) > 0) {
                if (LVelm::Valor_Numerico(mora1) <= 0)
                    return rechaza("No se ha configurado la cuenta de mora en la clasificación del préstamo");
                if (!Existe(mora1))
                    return rechaza("No existe cuenta para la mora de la clasificación del préstamo no existe");
            }
        }
        if (Prestamo_Actual > 0 && LVelm::Valor_Numerico(vb::Variant(Relacion_Transito)) < 1) {
            const double acumulado = R(Cargo_Cuotas + Monto_Cargos_Lista);
            const double cargo = Dec(Lcargo.Text());
            if (acumulado > 0 && acumulado > cargo) {
                Rutinas::Pone_Foco(&Lcargo);
                Rutinas::Muestra_Mensaje("El monto del cargo no debe ser menor que el monto de cargo acumulado: " +
                                         vb::Format(vb::Variant(acumulado), "#,##0.00"));
                return;
            }
            const double adicional = R(cargo - acumulado);
            if (adicional > 0 && Concepto_Cargo_Adicional > 0) {
                Concepto_Cobro c;
                auto rechaza = [&](const std::string& m) {
                    Rutinas::Pone_Foco(&Lcargo);
                    Rutinas::Muestra_Mensaje(m);
                };
                if (!c.Busca(Concepto_Cargo_Adicional)) return rechaza("No existe concepto para el cargo adicional");
                if (Cargo_Cuenta_Moneda == 1) {
                    if (!Existe(mora1)) return rechaza("No existe cuenta contable para la mora en cargo adicional");
                } else if (!Existe(Por_Sucursal(c.CUENCONC, c.DESGCUEN, CODISUCU))) {
                    return rechaza("No existe cuenta contable para el concepto del cargo adicional [" + c.DESCCONC +
                                   "].");
                }
            }
        }
        ok = true;
    });
    return ok;
}

// The charges window of the panel; a window that is not in this program
// fails with the forms layer's message, which the caller's handler reports.
void Fcamenu::Abre_Cargos() {
    if (Btabla[1].Click) Btabla[1].Click();
}
