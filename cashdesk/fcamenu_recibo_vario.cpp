// Miscellaneous income receipts of the teller window: an amount collected on a
// loan that is not applied to it becomes an accounting cash transaction of
// kind "RV" under the company's concept for handheld charges, with its entry
// lines and its in-transit item, left for a teller's box to take.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "forms/lists.h"
#include "ledger/tconcue.h"
#include "ledger/tcontra.h"
#include "loans/tconpre2.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

#include <memory>

using caja_int::N;

namespace {

std::string Izq(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }
std::string Texto(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? std::string() : vb::Trim(v.ToString()); }

}  // namespace

void Fcamenu::ReciboVario_Registra(double monto, int32_t& CODIPRES, std::string& mensaje,
                                   const std::string& referencia, const std::string& pagador, int32_t& CODITRAN,
                                   int16_t nulo) {
    (void)mensaje;  // the caller marks its row with its own reason
    CODITRAN = 0;
    const bool anulado = nulo == 1 && trabajaViaSmartPhone;
    TConCaj& caja = Caja();
    int32_t codigo = 0;
    Rutinas::Protege("ReciboVario_Registra", [&] {
        // A batch reads the company's configuration once for all its rows.
        std::shared_ptr<TConCon> leida = config_lote_;
        if (!leida) {
            leida = std::make_shared<TConCon>();
            leida->Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
            int32_t e = Sesion::Codigo_Empresa;
            leida->Config_Emp_Busca(e);
        }
        const TConCon& con = *leida;
        caja.TransConta_Limpia();
        // Entry lines left by an earlier operation never travel with this one.
        Detalle.Clear();
        Ldecu[2].Clear();
        Ldecu[3].Clear();
        Ldato[2].Clear();
        Ldato[3].Clear();

        // A receipt of a loan in another currency is of that currency, at the
        // rate of the box's day; its journal lines are in the local currency.
        int32_t moneda = 0;
        double tasa = 0, factor = 1;
        {
            ado::Recordset m;
            Rutinas::Acceso_Datos(m, "SELECT CODITIMO FROM PR_PRES WHERE CODIPRES = " + N(CODIPRES));
            if (!m.Eof()) moneda = static_cast<int32_t>(LVelm::Valor_Numerico(m("CODITIMO").Value()));
        }
        if (moneda > 0) {
            TConCue cue;
            double calculo = 0;
            if (!cue.Moneda_BuscaTasa(moneda, Fecha_Caja, tasa, calculo) || tasa <= 0)
                vb::Raise(5, "No existe tasa de la moneda " + N(moneda) + " para el recibo vario del préstamo " +
                                 N(CODIPRES), "ReciboVario_Registra");
            factor = calculo;
        }
        const double local = Rutinas::Redondea(monto * factor);

        std::string item;
        vb::Variant concepto(vb::Null);
        const double cod_concepto = LVelm::Valor_Numerico(con.CEMP_COCAPDA);
        ado::Recordset c;
        Rutinas::Acceso_Datos(c, "SELECT * FROM GE_CONC WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                     " AND CODICONC = " + N(static_cast<int64_t>(cod_concepto)));
        if (!c.Eof()) {
            item = Izq(Texto(c("TIPOCONC").Value()) + " - ", 5) + Izq(Texto(c("DESCCONC").Value()), 40) +
                   Izq(Texto(c("CODICONC").Value()), 10) + Izq(Texto(c("TIPOCONC").Value()), 10) +
                   Izq(Texto(c("ORIGCONC").Value()), 10);
            concepto = c("CODICONC").Value();
            Detalle.AddItem("CAJA");
            const vb::Variant cuenta = c("CUENCONC").Value();
            if (!cuenta.IsNull() && LVelm::Valor_Numerico(c("DESGCUEN").Value()) != 1) {
                TConTra tra;
                int32_t linea = 0;
                tra.Transa_ListLlena(linea, 0, "CAJA", "55", local, 0, Detalle, &Ldecu[2], Ldato[2], &Ldecu[3],
                                     Ldato[3], "");
                linea = -1;
                tra.Transa_ListLlena(linea, static_cast<int32_t>(LVelm::Valor_Numerico(cuenta)), "", "", 0, local,
                                     Detalle, &Ldecu[2], Ldato[2], &Ldecu[3], Ldato[3], "");
            }
        }

        caja.TRA_PRES = vb::Variant(CODIPRES);
        caja.TRA_SUCU = caja.TRA_SCON = vb::Variant(Sesion::Codigo_Sucursal);
        caja.TRA_CORI = vb::Variant(vb::Null);
        caja.TRA_DESC = vb::Trim(vb::Mid(item, 6, 40));
        caja.TRA_CONC = concepto;
        caja.TRA_ESTA = vb::Variant(std::string(anulado ? "N" : "A"));
        caja.TRA_MONT = Rutinas::Redondea(monto);
        caja.TRA_FECH = Columnas::Fecha_O_Nulo(vb::Variant(Fecha_Caja));
        caja.TRA_TORI = vb::Trim(vb::Mid(item, 56, 10));
        caja.TRA_DOCU = "0";
        caja.TRA_TIRE = "RV";
        caja.TRA_DEOT.clear();
        caja.TRA_ORDE = pagador;
        if (moneda > 0) {
            caja.TRA_TIMO = vb::Variant(moneda);
            caja.TRA_TASA = vb::Variant(tasa);
        }

        int32_t cliente = 0;
        ado::Recordset p;
        Rutinas::Acceso_Datos(p, "SELECT NUMECONT, NOMBCLIE, APELCLI1, APELCLI2, PR_PRES.CODICLIE FROM PR_PRES "
                                 "INNER JOIN GE_CLIE ON PR_PRES.CODICLIE = GE_CLIE.CODICLIE WHERE CODIPRES = " +
                                     N(CODIPRES));
        if (!p.Eof()) {
            const std::string contrato = Texto(p("NUMECONT").Value());
            caja.TRA_ORDE = Texto(p("NOMBCLIE").Value()) + " " + Texto(p("APELCLI1").Value()) + " " +
                            Texto(p("APELCLI2").Value());
            caja.TRA_DEOT = "No. Préstamo: " + contrato + " ; Cliente: " + caja.TRA_ORDE +
                            " ; Referencia de Pda: " + referencia;
            cliente = static_cast<int32_t>(LVelm::Valor_Numerico(p("CODICLIE").Value()));
            caja.TRA_CLIE = vb::Variant(cliente);
            if (trabajaViaSmartPhone) {
                caja.TRA_PRES = vb::Variant(CODIPRES);
                caja.TRA_DESC = "PAGO CUOTA, PRESTAMO NO. " + contrato;
            }
        }
        if (caja.TRA_DEOT.empty()) caja.TRA_DEOT = " Referencia Pda: " + referencia;

        int32_t tran = 0;
        if (!caja.TransConta_Registra(Sesion::Codigo_Empresa, tran, recibo_en_transaccion_, false, false, false, 0)) {
            Rutinas::Muestra_Mensaje("Error al tratar de registrar transacción");
            return;
        }
        TConTra tra;
        if (!tra.Transa_DetaRegis(Sesion::Codigo_Empresa, tran, "CA_ASIE", Detalle, 0,
                                  static_cast<int32_t>(LVelm::Valor_Numerico(caja.TRA_SCON)), Ldato[2], Ldato[3])) {
            Rutinas::Muestra_Mensaje("Error al tratar de registrar detalle transacción");
            return;
        }
        TConPre2 p2;
        if (!p2.Recibo_CajaRegistra(Sesion::Codigo_Empresa, "RV", Sesion::Codigo_Sucursal, 0, tran, tran,
                                    vb::Variant(vb::Null), vb::Format(vb::Variant(vb::Today()), "dd/MM/yyyy"),
                                    monto, Sesion::Codigo_Usuario, caja.TRA_ORDE, 0, "", tran, moneda,
                                    anulado ? 1 : 0))
            return;
        if (!caja.TransConta_ActualizaCaja(tran, vb::Variant(-1))) return;
        codigo = tran;
    });
    CODITRAN = codigo;
}

bool Fcamenu::Valida_ReciboIngEgr() {
    bool ok = false;
    Rutinas::Protege("Valida_ReciboIngEgr", [&] {
        const auto R = [](const forms::Label& l) { return Rutinas::Valor_Decimal(l.Caption()); };
        const auto rechaza = [](forms::Control* foco, const std::string& mensaje) {
            if (foco) Rutinas::Pone_Foco(foco);
            Rutinas::Muestra_Mensaje(mensaje);
        };
        Verificar_Dist_NoSignificativa();
        const double operacion = R(Ltotope), recibido = R(Ltotrec), entregado = R(Ltotent);
        const double neto = Rutinas::Redondea(recibido - entregado);
        if (Panel_EnUso(0)) {
            if (R(Ltotche) > operacion && Caja_Ajustes.DEVEFCHK == 0) {
                Tabche.Tab(0);
                return rechaza(&docche, "Total de cheque (" + Ltotche.Caption() +
                                            ") no puede ser mayor que el monto de la operación (" + Ltotope.Caption() +
                                            ")");
            }
            if (Tabche.TabEnabled(1) && R(Ltottar) > operacion) {
                Tabche.Tab(1);
                return rechaza(nullptr, "Total de pago con tarjeta de crédito (" + Ltottar.Caption() +
                                            ") no puede ser mayor que el monto de la operación (" + Ltotope.Caption() +
                                            ")");
            }
            if (neto < operacion) return rechaza(&idemon[0], "Monto recibido es menor que monto de la operación");
            if (neto > operacion) return rechaza(&idemon[0], "Monto recibido es mayor que el monto de la operación");
        } else {
            if (entregado < operacion) return rechaza(&idemon[1], "Monto entregado es menor que monto de la operación");
            if (entregado > operacion) return rechaza(&idemon[1], "Monto entregado es mayor que el monto de la operación");
        }
        if (Panel_EnUso(0) && Panel_EnUso(1)) {
            if (trabajaViaSmartPhone) Calcula_Totales(true);
            const double devolver = R(Ltotdevo);
            if (devolver != 0 && devolver != R(Ltotent))
                return rechaza(&idemon[1], "Tiene monto pendiente por devolver.");
        }
        if (Posteo_Asignacion) {
            ok = true;
            return;
        }
        if (caja_->CAJ_CONFREGI == 1 &&
            !Rutinas::Confirma_Mensaje("TIPO OPERACIÓN : " + Fpres.Caption() + "\nMONTO: " +
                                       vb::Format(operacion, "#,###,##0.00") + "\nCLIENTE : " +
                                       vb::Trim(FdataP.TextMatrix(0, 1)) + "\n¿Desea registrar la transacción?"))
            return;
        ok = true;
    });
    return ok;
}
