// The movement concept of a deposit or withdrawal: a concept is accepted only
// when it belongs to the mode's module and matches the operation chosen.
#include "cashdesk/fcamenu.h"

#include "cashdesk/fcamenu_int.h"
#include "catalogs/tcongen.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "vb/strings.h"

using caja_int::N;

void Fcamenu::idecon_Change() {
    descon.Text("");
    idecon.Tag("");
    descon.Tag("");
    Autorizacion_Limpia();
    Pimpr.Visible(false);
}

void Fcamenu::idecon_LostFocus() {
    Rutinas::Protege("idecon_LostFocus", [&] {
        // A concept already accepted is not checked again.
        if (idecon.Text().empty() || !descon.Text().empty()) return;
        const std::string tecleado = idecon.Text();
        std::string ide = tecleado, desc, orig, tipo;
        int32_t codigo = 0, cltrcxpa = 0, cltrcxco = 0;
        vb::Variant cuenta, cargo;
        int16_t reticanc = 0, agenexte = 0, requauto = 0, actulibr = 0, tipoahor = 0, cheqreve = 0, desgcuen = 0,
                noiningr = 0, defecarg = 0, genecarg = 0, detacuen = 0, capringr = 0, desepres = 0, reteimpu = 0,
                tranbanc = 0, debicxpa = 0, debicxco = 0, canctran = 0;
        double porccarg = 0, montcarg = 0;
        TConGen gen;
        // An unknown identifier says nothing now: OK refuses it later.
        if (!gen.Concepto_BuscaIde(Sesion::Codigo_Empresa, ide, codigo, desc, orig, cuenta, tipo, reticanc, agenexte,
                                   requauto, actulibr, tipoahor, cheqreve, desgcuen, noiningr, defecarg, genecarg,
                                   porccarg, montcarg, cargo, detacuen, capringr, desepres, reteimpu, tranbanc,
                                   debicxpa, debicxco, cltrcxpa, cltrcxco, canctran))
            return;
        if (!Visible()) return;
        const std::string operacion = vb::Left(Coper.Text(), 2);
        if (Modo_Ventana == 0 && Sesion::Tipo_Sistema == 1 && tipo != "AP") {
            Rutinas::Muestra_Mensaje("El tipo de operación o concepto no pertenece a aportaciones");
            return;
        }
        if (Modo_Ventana == 1 || Modo_Ventana == 6) {
            if (tipo != "AH") {
                Rutinas::Muestra_Mensaje("El tipo de operación o concepto no pertenece a Ahorros / Débito");
                return;
            }
            if (Modo_Ventana == 1 && tipoahor == 2) {
                Rutinas::Pone_Foco(&idecon);
                Rutinas::Muestra_Mensaje("El concepto no aplica para ahorros");
                return;
            }
            if (Modo_Ventana == 6 && tipoahor == 1) {
                Rutinas::Pone_Foco(&idecon);
                Rutinas::Muestra_Mensaje("El concepto no aplica para débito");
                return;
            }
        }
        if ((orig == "CK" && operacion != "RE") || (orig != "CK" && orig != operacion)) {
            Rutinas::Pone_Foco(&idecon);
            Rutinas::Muestra_Mensaje("El tipo de operación o concepto no concuerda con la operación");
            return;
        }
        if (orig == "CK" && cksosucu_ != 1) {
            Rutinas::Pone_Foco(&idecon);
            Rutinas::Muestra_Mensaje("La sucursal no permite solicitud de cheques");
            return;
        }
        idecon.Text(tecleado);
        idecon.Tag(N(codigo));
        descon.Text(desc);
        std::string banderas;
        for (const std::string& campo : {tipo, orig, N(reticanc), N(requauto), N(actulibr)})
            banderas += Rutinas::Alinea_Izquierda(vb::Variant(campo), 10);
        descon.Tag(banderas);
    });
}
