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
}
