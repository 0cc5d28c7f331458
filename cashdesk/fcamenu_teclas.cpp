// The teller works from the keyboard: the window hears every key before its
// controls, the function keys open modes and windows or act as buttons, the
// keypad's plus and minus move between fields and a few keys choose deposit
// or withdrawal.
#include "cashdesk/fcamenu.h"

#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "session/modulos.h"

namespace {
constexpr int16_t kMas = 107, kMenos = 109;  // the numeric keypad's "+" and "-"
}  // namespace

void Fcamenu::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
    if (Pauto2.Visible() || Proceso_Lote) return;
    // Loan numbers may carry a "-": typed in their box it is no move back.
    if (KeyCode == kMenos && numconB.Tag() == "*") return;
    Tecla_Funcion(KeyCode, Shift);
    int16_t adelante = kMas, atras = kMenos;
    Rutinas::Navega_Controles(KeyCode, *this, static_cast<int16_t>(Controls().size()), adelante, atras);
    if (KeyCode == 0) return;
    if ((Modo_Ventana == 0 || Modo_Ventana == 1 || Modo_Ventana == 6) && Coper.Visible() && Coper.Enabled()) {
        const bool mayuscula = (Shift & forms::vbShiftMask) != 0;
        const bool deposito = (mayuscula && (KeyCode == 'Z' || KeyCode == '1')) ||
                              (Shift == 0 && (KeyCode == forms::vbKeyHome || KeyCode == forms::vbKeyPageUp));
        const bool retiro = (mayuscula && (KeyCode == 'X' || KeyCode == '2')) ||
                            (Shift == 0 && (KeyCode == forms::vbKeyEnd || KeyCode == forms::vbKeyPageDown));
        if (deposito && Coper.ListCount() > 0) Coper.ListIndex(0);
        if (retiro && Coper.ListCount() > 1) Coper.ListIndex(1);
    }
}

void Fcamenu::Tecla_Funcion(int16_t KeyCode, int16_t Shift) {
    if (!Bok.Enabled()) return;
    const auto sin_acceso = [] { Rutinas::Muestra_Mensaje("Usuario no tiene acceso a esta opción"); };
    switch (KeyCode) {
        case forms::vbKeyF1:
        case forms::vbKeyF1 + 1:
        case forms::vbKeyF1 + 2:
        case forms::vbKeyF1 + 3:
            Bactiva[static_cast<int16_t>(KeyCode - forms::vbKeyF1)].Value(true);
            break;
        case forms::vbKeyF1 + 4: {
            // One accumulated-breakdown window for the life of the teller window.
            if (!Desglose_Acumulado || !Desglose_Acumulado->IsLoaded()) Desglose_Acumulado = forms::Create("Fcadesg");
            forms::Form& w = *Desglose_Acumulado;
            w.Member("PANTALLA", vb::Variant(int16_t{1}));
            w.Member("ORIGTRAN", vb::Variant(std::string("A")));
            w.Member("CODICAJA", vb::Variant(CAJACODI));
            w.Show(forms::vbModeless);
            break;
        }
        case forms::vbKeyF1 + 5:
            Bok.Value(true);
            break;
        case forms::vbKeyF1 + 6: {
            if (Caja().CAJ_VISUINFO == 1) return sin_acceso();
            auto estado = forms::Create("Fgeesta");
            estado->Member("cod", vb::Variant(CodiAnte.Tag()));
            estado->Member("Dcaja", vb::Variant(true));
            estado->Show(forms::vbModeless);
            break;
        }
        case forms::vbKeyF1 + 7: {
            if (Sesion::Tipo_Usuario == 2) return sin_acceso();
            auto historico = forms::Create("Fcavimh");
            historico->Member("FilCaj", vb::Variant(CAJACODI));
            historico->Member("FilSuc", vb::Variant(Sesion::Codigo_Sucursal));
            historico->Show(forms::vbModeless);
            break;
        }
        case forms::vbKeyF1 + 8:
            Blimpia.Value(true);
            break;
        case forms::vbKeyF1 + 9:
            BSalida.Value(true);
            break;
        case forms::vbKeyF1 + 10:
            if (CAJACODI > 0)
                LVelm::Ejecuta_Modulo_Telefono(Sesion::Codigo_Empresa, Sesion::Codigo_Sucursal, Sesion::Codigo_Usuario,
                                               Codigo_Cajero, CAJACODI, Numero_Cuadre, Caja_Ajustes.REPOPING,
                                               Caja_Ajustes.REPOPINH, Caja_Ajustes.REPOREXT, Caja_Ajustes.REPOREXH);
            break;
        case forms::vbKeyF12:
            if ((Shift & forms::vbCtrlMask) != 0) {
                Cambia_Forma_Distribucion();
            } else if (Fserv.Visible()) {
                LSospecha[1].Visible(false);
            } else {
                LSospecha[1].Visible(!LSospecha[1].Visible());
                Transaccion_Sospechosa = LSospecha[1].Visible();
            }
            break;
        default:
            break;
    }
}
