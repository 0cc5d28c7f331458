// The deferred printing after a loan posting: the loan receipt built into
// the report database's work tables, the receipts of the exchanges the
// movement originated, and the cash breakdown slip. Printing never undoes a
// posting: a failed print is said and the posting stands.
#include "cashdesk/fcamenu.h"

#include <string>

#include "ado/ado.h"
#include "cashdesk/tconcaj.h"
#include "cashdesk/tconrep2.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "forms/constants.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

// Destination flag of a receipt: the company's 1 shows it in the report
// window, anything else sends it to the printer.
int16_t Destino(int16_t en_ventana) { return en_ventana == 1 ? 0 : 1; }

}  // namespace

void Fcamenu::Timpre_Timer() {
    // The first tick ends the timer whatever happens, before anything that
    // lets events run could tick it again.
    Timpre.Enabled(false);
    MousePointer(forms::vbHourglass);
    const auto termina = [&] {
        Movimiento_Desglose = 0;
        Timpre.Enabled(false);
        MousePointer(forms::vbDefault);
    };
    Rutinas::Protege(
        "Timpre_Timer",
        [&] {
            const int32_t empresa = Sesion::Codigo_Empresa;
            TConCon cfg;
            int32_t e = empresa;
            cfg.Config_Emp_Busca(e);
            if (cfg.CEMP_IMT_PR == 1) {
                int32_t movimiento = 0;
                ado::Recordset t;
                Rutinas::Acceso_Datos(t, "SELECT CODIMOVI FROM TCAMOVI WHERE TCAMOVI.NUMEMAQU =" +
                                             N(Numero_Multimoneda), &TDatCon::ConRep());
                if (!t.Eof()) movimiento = catalogs::Entero(t, "CODIMOVI");
                catalogs::Cierra(t);
                ado::Recordset k = catalogs::Abre("SELECT RELACION, TRANSACCION FROM QCAVIMO1 WHERE CODICMOV =" +
                                                  N(movimiento));
                const bool debito = !k.Eof() && catalogs::Texto(k, "TRANSACCION") == "ND";
                catalogs::Cierra(k);
                TConRep2 rep;
                if (!rep.Rep_Recibo_Prestamo(Rutinas::Codigo_Cliente, debito ? "ND" : "CO", Numero_Multimoneda,
                                             Comprin[1].Text(), Destino(cfg.CEMP_IMRE_PR), 0, 0, "", "",
                                             debito ? "CAJA" : "", true, "", 0, CAJACODI, cfg.CEMP_COP_PR, *this, 0))
                    return;
                if (!Imprime_Recibos_Intercambio(Caja().CA_CODMOV))
                    Rutinas::Muestra_Mensaje("No se pudo generar el recibo de intercambio");
            }
            if (Movimiento_Desglose > 0 && !Proceso_Lote && CAJ_IMDE == 1 &&
                !vb::Trim(Caja_Ajustes.IMPRDESG).empty() && cfg.CEMP_ETDC != 1 &&
                Rutinas::Confirma_Mensaje("Impresión de desglose de efectivo pausada, desea continuar?"))
                Caja().CajaMovi_ImprimeDesglose(empresa, Numero_Multimoneda, Movimiento_Desglose,
                                                std::string(Rutinas::Codigo_Cliente) + "cadg2", Comprin[2].Text(),
                                                false, false, this);
        },
        termina);
    termina();
}

bool Fcamenu::Imprime_Recibos_Intercambio(int32_t movimiento) {
    bool ok = false;
    Rutinas::Protege("Imprime_Recibos_Intercambio", [&] {
        ok = false;
        const int32_t empresa = Sesion::Codigo_Empresa;
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        if (cfg.CEMP_IMPRINTC != 1) {
            ok = true;
            return;
        }
        TConCaj& caja = Caja();
        ado::Recordset rs = catalogs::Abre("SELECT CODICMOV FROM CA_CMOV WHERE ESTAMOVI = 'A' AND CMOVORIG = " +
                                           N(movimiento) + " AND TIPOMOVI = 'SC_R' ORDER BY CODICMOV ");
        for (; !rs.Eof(); rs.MoveNext()) {
            int32_t intercambio = catalogs::Entero(rs, "CODICMOV");
            std::string recibido, entregado, vista, operacion;
            double total_recibido = 0, total_entregado = 0;
            if (!caja.CajaMovi_Genera_Deta_Tran(empresa, intercambio, recibido, entregado, "", total_recibido,
                                                total_entregado)) {
                Rutinas::Muestra_Mensaje("No se pudo generar detalle del recibo");
                catalogs::Cierra(rs);
                return;
            }
            if (!caja.CajaMovi_Genera_Documento(empresa, Numero_Multimoneda, CAJACODI, intercambio, vista, operacion,
                                                Identificador_Cajero, recibido, entregado, 0, 0, 0, 0, total_recibido,
                                                total_entregado, 0, "", 0))
                Rutinas::Muestra_Mensaje("No se pudo generar documento correspondiente a este movimiento");
            TConRep2 rep;
            rep.Rep_Recibo_Servicios(Rutinas::Codigo_Cliente, "I", Numero_Multimoneda, Comprin[1].Text(),
                                     Destino(cfg.CEMP_IMRE_SE), 0, "", false, "", "", CAJACODI, cfg.CEMP_COP_SE,
                                     *this, 0);
        }
        catalogs::Cierra(rs);
        ok = true;
    });
    return ok;
}

void Fcamenu::Imprimir_Recibo(int32_t caracteristica) {
    if (!(Fingr.Visible() || Fserv.Visible() || Fpres.Visible())) return;
    Rutinas::Protege(
        "Imprimir_Recibo",
        [&] {
            const std::string operacion = vb::Left(Coper.Text(), 2);
            TConCon cfg;
            int32_t e = Sesion::Codigo_Empresa;
            cfg.Config_Emp_Busca(e);
            TConRep2 rep;
            if (Modo_Ventana == 0 || Modo_Ventana == 1 || Modo_Ventana == 6) {
                Evalua_AbonoCuota();
                // Contributions, savings and debit accounts each have their own settings.
                const int16_t imprime = Modo_Ventana == 0 ? cfg.CEMP_IMT_AP
                                        : Modo_Ventana == 1 ? cfg.CEMP_IMT_AH : cfg.CEMP_IMT_DE;
                const int16_t ventana = Modo_Ventana == 0 ? cfg.CEMP_IMRE_AP
                                        : Modo_Ventana == 1 ? cfg.CEMP_IMRE_AH : cfg.CEMP_IMRE_DE;
                const int32_t copias = Modo_Ventana == 0 ? cfg.CEMP_COP_AP
                                       : Modo_Ventana == 1 ? cfg.CEMP_COP_AH : cfg.CEMP_COP_DE;
                if (imprime == 1)
                    rep.Rep_Recibo_AhAp(Rutinas::Codigo_Cliente, operacion, Numero_Multimoneda, Comprin[1].Text(),
                                        Destino(ventana), 0, "", "", CAJACODI, copias, *this);
                return;
            }
            if (Fserv.Visible() && cfg.CEMP_IMT_SE == 1) {
                // No services posting of this program keeps a cheque request's
                // bank operation, so none is printed with the receipt.
                const std::string servicio = vb::Trim(vb::Mid(Cserv.Text(), 41, 10));
                rep.Rep_Recibo_Servicios(Rutinas::Codigo_Cliente, servicio, Numero_Multimoneda, Comprin[1].Text(),
                                         Destino(cfg.CEMP_IMRE_SE), 0, "", Fdesg.Visible(), operacion, "", CAJACODI,
                                         cfg.CEMP_COP_SE, *this, 0);
            }
            if (cfg.CEMP_IMT_PR != 1) return;
            const std::string clase = vb::UCase(vb::Trim(Tipo_Transito));
            const int16_t destino = Destino(cfg.CEMP_IMRE_PR);
            if (clase == "PR" || clase == "RE") {
                rep.Rep_Recibo_Prestamo(Rutinas::Codigo_Cliente, clase, Numero_Multimoneda, Comprin[1].Text(),
                                        destino, 0, 0, "", "", "", true, "", 0, CAJACODI, cfg.CEMP_COP_PR, *this,
                                        caracteristica);
            } else if (clase == "RV" || clase == "RR") {
                rep.Rep_Recibo_Varios(Rutinas::Codigo_Cliente, Numero_Multimoneda, Comprin[1].Text(), destino, "",
                                      clase == "RR", CAJACODI, cfg.CEMP_COP_PR, *this);
            }
        },
        [&] { MousePointer(forms::vbDefault); });
    MousePointer(forms::vbDefault);
}
