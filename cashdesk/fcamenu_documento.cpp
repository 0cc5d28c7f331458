// What the teller window does right after a posting: the receipt document of
// the new movement, and the large-cash record of the operation linked to it.
#include "cashdesk/fcamenu.h"

#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/reports/reporte.h"
#include "forms/dialogs.h"
#include "report/report.h"
#include "vb/format.h"
#include "vb/strings.h"
#include <vector>

using caja_int::N;

void Fcamenu::Genera_Documento_Movimiento(double efectivo, bool sin_enlace) {
    Rutinas::Protege("Genera_Documento_Movimiento", [&] {
        TConCaj& caja = Caja();
        // A batch prints its receipts only when the cashier asked for them.
        if (!Proceso_Lote || Imprime_Recibos_Lote) {
            Recibo_Detalle_Recibido.clear();
            Recibo_Detalle_Entregado.clear();
            Recibo_Total_Recibido = Recibo_Total_Entregado = 0;
            int32_t movimiento = caja.CA_CODMOV;
            std::string vista, operacion;
            // Without its detail there is no receipt, but the posted movement
            // still gets its large-cash record below.
            if (!caja.CajaMovi_Genera_Deta_Tran(Sesion::Codigo_Empresa, caja.CA_CODMOV, Recibo_Detalle_Recibido,
                                                Recibo_Detalle_Entregado, "", Recibo_Total_Recibido,
                                                Recibo_Total_Entregado))
                Rutinas::Muestra_Mensaje("No se pudo generar el detalle del recibo");
            else if (!caja.CajaMovi_Genera_Documento(
                    Sesion::Codigo_Empresa, Numero_Multimoneda, CAJACODI, movimiento, vista, operacion,
                    Identificador_Cajero, Recibo_Detalle_Recibido, Recibo_Detalle_Entregado, Lcheq.ListCount(),
                    efectivo, Rutinas::Redondea(Rutinas::Valor_Decimal(Ltottar.Caption(), true)),
                    Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotche.Caption(), true)), Recibo_Total_Recibido,
                    Recibo_Total_Entregado, 0, "", Ldepo.ListCount()))
                Rutinas::Muestra_Mensaje("No se pudo generar documento correspondiente a este movimiento");
        }
        if (Codigo_Lavado > 0 && !sin_enlace)
            TDatCon::ConDat().Execute("UPDATE CA_LAVA SET CODITRAN = " + N(caja.CA_CODMOV) +
                                      ", ESTALAVA = 'I' WHERE CODILAVA = " + N(Codigo_Lavado));
    });
    if (Codigo_Lavado > 0) Genera_Reporte_Lavado();
}

// The large-cash form of the window's record: the threshold form always, the
// suspicious-operation form too when the record is both; each in the main
// variant, the analysis variant, or both, as the cash-desk settings say.
void Fcamenu::Genera_Reporte_Lavado() {
    if (Codigo_Lavado <= 0) return;
    TConCaj& caja = Caja();
    if (!caja.Lavado_Genera_Docu(Codigo_Lavado, Numero_Multimoneda)) return;
    forms::DoEvents();
    Rutinas::Protege("Genera_Reporte_Lavado", [&] {
        TConCon cfg;
        cfg.Config_Caj_Busca(Sesion::Codigo_Empresa);
        LVelm::Limpia_Reporte(true);
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle("Documento lavado activos");
        r.Formulas(0, "HORA='" + vb::Format(vb::Now(), "hh:mm:ss AM/PM") + "'");
        r.Formulas(1, "EMPRESA='" + Sesion::Titulo_Sesion + "'");
        r.Formulas(2, "DIRECCION='Caja.- Sistema Dorvanesco'");
        const std::string impresora = Comprin[3].Text();
        if (!impresora.empty()) {
            r.PrinterName(vb::Trim(vb::Mid(impresora, 1, 100)));
            r.PrinterDriver(vb::Trim(vb::Mid(impresora, 101, 50)));
            r.PrinterPort(vb::Trim(vb::Mid(impresora, 151, 50)));
        }
        r.SelectionFormula("{TCALAVA.NUMEMAQU}=" + N(Numero_Multimoneda));
        auto variantes = [](int16_t principal, int16_t analisis, const char* uno, const char* otro) {
            std::vector<std::string> v;
            v.push_back(principal == 0 && analisis == 1 ? otro : uno);
            if (principal == 1 && analisis == 1) v.push_back(otro);
            return v;
        };
        std::vector<std::string> archivos = variantes(cfg.CAJ_RELASUPE, cfg.CAJ_RELAANFI, "lava.rpt", "lava_rte.rpt");
        ado::Recordset l;
        Rutinas::Acceso_Datos(l, "SELECT SOSPECHA, PASAMONT FROM CA_LAVA WHERE CODILAVA = " + N(Codigo_Lavado));
        if (!l.Eof() && LVelm::Valor_Numerico(l("SOSPECHA").Value()) == 1 &&
            LVelm::Valor_Numerico(l("PASAMONT").Value()) == 1)
            for (const std::string& a : variantes(cfg.CAJ_RESOSUPE, cfg.CAJ_RESOANFI, "lavaS.rpt", "lava_ros.rpt"))
                archivos.push_back(a);
        l.Close();
        for (const std::string& a : archivos) {
            r.ReportFileName(Sesion::Ruta_Reportes + Rutinas::Codigo_Cliente + a);
            forms::DoEvents();
            LVelm::Ejecuta_Reporte(*this);
        }
    });
}
