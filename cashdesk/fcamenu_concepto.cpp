// The operation and the movement concept of a deposit or withdrawal: choosing
// the operation proposes the company's default concept for the mode; a
// concept is accepted only when it belongs to the mode's module and matches
// the operation chosen, and its flags are kept for the checks and the posting.
#include "cashdesk/fcamenu.h"

#include "cashdesk/fcamenu_int.h"
#include "catalogs/tconconc.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/acceso.h"
#include "core/ui/navegacion.h"
#include "vb/error.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

constexpr int32_t kColorDeposito = 128;       // dark red
constexpr int32_t kColorRetiro = 0x800000;    // dark blue

}  // namespace

void Fcamenu::Conecta_Concepto() {
    Command1.Caption("&Tipo Ope.");
    Coper.Click = [this] { Coper_Click(); };
    Coper.KeyPress = [this](int16_t& k) { Coper_KeyPress(k); };
    idecon.GotFocus = [this] { Rutinas::Selecciona_Texto(&idecon); };
    idecon.KeyPress = [this](int16_t& k) { idecon_KeyPress(k); };
    descon.KeyPress = [this](int16_t& k) {
        if (k == 13) idecon_KeyPress(k);
    };
    Command1.Click = [this] { Command1_Click(); };
    // The account type digit drops the account shown, as the other number boxes do.
    Idetip.Change = [this] {
        const bool cuenta = Modo_Ventana == 1 || Modo_Ventana == 6;
        if (cuenta) {
            Binfo.Visible(true);
            SSCommand1.Visible(true);
        }
        PanelClie.Visible(false);
        Orden_Pago_Activa = 0;
        Presenta_OrdenPago();
    };
    Idetip.KeyPress = [this](int16_t& k) {
        if (k == 13) idesuc_KeyPress(k);
    };
    MonOpe.KeyPress = [this](int16_t& k) {
        if (k != 13) return;
        k = 0;
        Bok_Click();
    };
}

void Fcamenu::Coper_Click() {
    Rutinas::Protege("Coper_Click", [&] {
        const std::string operacion = vb::UCase(vb::Left(Coper.Text(), 2));
        idecon.Text("");
        idecon_Change();  // the concept shown is dropped even when the box was already empty
        Presenta_OrdenPago();
        Fingr.ForeColor(operacion == "RE" ? kColorRetiro : kColorDeposito);

        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        const bool deposito = operacion == "DE", retiro = operacion == "RE";
        vb::Variant defecto;
        if (Modo_Ventana == 0 && Sesion::Tipo_Sistema == 1) defecto = deposito ? cfg.CEMP_CODA : cfg.CEMP_CORA;
        else if (Modo_Ventana == 1) defecto = deposito ? cfg.CEMP_CODH : cfg.CEMP_CORH;
        else if (Modo_Ventana == 6) defecto = deposito ? cfg.CEMP_CODD : cfg.CEMP_CORD;
        const int32_t codigo = (deposito || retiro) ? static_cast<int32_t>(LVelm::Valor_Numerico(defecto)) : 0;
        if (codigo > 0) {
            TConConc conc;
            std::string iden, desc, orig, tipo, estado;
            vb::Variant cuenta, cargo;
            int16_t reticanc = 0, agenexte = 0, requauto = 0, actulibr = 0, tipoahor = 0, cheqreve = 0, noingr = 0,
                    defecarg = 0, genecarg = 0, detacuen = 0, capringr = 0, compnode = 0, desepres = 0, reteimpu = 0,
                    tranbanc = 0, cuotadic = 0, capiadic = 0, codiadic = 0, prescast = 0, usardocu = 0, debicxpa = 0,
                    debicxco = 0, canctran = 0, solomodi = 0;
            bool desgcuen = false;
            double porccarg = 0, montcarg = 0;
            int32_t usacompf = 0, cuencxcc = 0, cueadjun = 0, cueadjdo = 0, cltrcxpa = 0, cltrcxco = 0;
            if (conc.Concepto_Busca(empresa, codigo, iden, desc, orig, cuenta, tipo, reticanc, agenexte, requauto,
                                    actulibr, tipoahor, cheqreve, desgcuen, estado, noingr, defecarg, genecarg,
                                    porccarg, montcarg, cargo, detacuen, usacompf, capringr, compnode, desepres,
                                    reteimpu, tranbanc, cuotadic, capiadic, codiadic, prescast, cuencxcc, cueadjun,
                                    cueadjdo, usardocu, debicxpa, debicxco, cltrcxpa, cltrcxco, canctran, solomodi)) {
                idecon.Text(iden);
                idecon_LostFocus();
            }
        }
        Presenta_Panel_Cheque(retiro);
    });
}

void Fcamenu::Coper_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13) Bok_Click();
}

void Fcamenu::idecon_Change() {
    descon.Text("");
    idecon.Tag("");
    descon.Tag("");
    Autorizacion_Limpia();
    Pimpr.Visible(false);
    Campo_libreta(false);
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
        if (Modo_Ventana == 0)
            Presenta_ImprimeLibretaAp();
        else
            Presenta_ImprimeLibreta();
    });
}

void Fcamenu::idecon_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != 13) return;
    idecon_LostFocus();
    if (!idecon.Tag().empty()) Bok_Click();
}

void Fcamenu::Command1_Click() {
    if (!idecon.Enabled()) return;
    Rutinas::Protege("Command1_Click", [&] {
        const std::string operacion = vb::UCase(vb::Left(Coper.Text(), 2));
        std::string filtro = " (ORIGCONC = '" + operacion + "' ";
        if (operacion == "RE" && cksosucu_ == 1) filtro += " OR ORIGCONC = 'CK' ";
        filtro += ") ";
        if (Modo_Ventana == 1) filtro += " AND (TIPOAHOR = 0 OR TIPOAHOR = 1)";
        else if (Modo_Ventana == 6) filtro += " AND ((TIPOAHOR = 0 AND ACTULIBR = 0) OR TIPOAHOR = 2)";
        auto picker = forms::Create("Fgeconc");
        picker->Member("BUSQUEDA", vb::Variant(true));
        picker->Member("FILOTR", vb::Variant(filtro));
        picker->Member("Quien", vb::Variant(std::string(Modo_Ventana == 0 ? "AP" : "AH")));
        picker->Tag(LVelm::Acceso_Opcion(Sesion::Codigo_Usuario, "SE_GENE", "Fgeconc"));
        picker->Show(forms::vbModal);
        Rutinas::Pone_Foco(&idecon);
        const std::string elegido = vb::Trim(picker->Member("SelecIde").ToString());
        if (!elegido.empty()) {
            idecon.Text(elegido);
            idecon.Tag(picker->Member("Selec").ToString());
            idecon_LostFocus();
            Rutinas::Pone_Foco(&MonOpe);
        }
        if (picker->IsLoaded()) forms::Unload(*picker);
    });
}

void Fcamenu::Busca_Datos_Cuenta() {
    // The checks of the operation against the account, its product and the
    // box come with the deposits and withdrawals posting; until then no
    // operation of the frame goes past this point.
    vb::Raise(5, "La validación de depósitos y retiros en caja no está disponible en este programa",
              "Busca_Datos_Cuenta");
}
