// The operation and the movement concept of the deposits and withdrawals
// frame: choosing the operation proposes the company's default concept for
// the mode; every concept entered is checked against the mode, the operation
// and the branch, and its flags are kept in the description's tag for the
// checks and the posting that follow.
#include "cashdesk/fcamenu.h"

#include "cashdesk/fcamenu_int.h"
#include "catalogs/tconconc.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "core/ui/acceso.h"
#include "vb/error.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

constexpr int32_t kColorDeposito = 128;       // dark red
constexpr int32_t kColorRetiro = 0x800000;    // dark blue

}  // namespace

void Fcamenu::Conecta_Concepto() {
    idecon.MaxLength(5);
    Command1.Caption("&Tipo Ope.");
    Coper.Click = [this] { Coper_Click(); };
    Coper.KeyPress = [this](int16_t& k) { Coper_KeyPress(k); };
    idecon.Change = [this] { idecon_Change(); };
    idecon.GotFocus = [this] { Rutinas::Selecciona_Texto(&idecon); };
    idecon.LostFocus = [this] { idecon_LostFocus(); };
    idecon.KeyPress = [this](int16_t& k) { idecon_KeyPress(k); };
    descon.Locked(true);
    descon.KeyPress = [this](int16_t& k) {
        if (k == 13) idecon_KeyPress(k);
    };
    Command1.Click = [this] { Command1_Click(); };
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
        // The cheque panel of the breakdown follows the operation once the
        // breakdown's cheque panels are part of this window.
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
}

void Fcamenu::idecon_LostFocus() {
    Rutinas::Protege("idecon_LostFocus", [&] {
        if (idecon.Text().empty() || !descon.Text().empty()) return;
        TConConc conc;
        std::string iden = idecon.Text(), desc, orig, tipo;
        int32_t codigo = 0, cltrcxpa = 0, cltrcxco = 0;
        vb::Variant cuenta, cargo;
        int16_t reticanc = 0, agenexte = 0, requauto = 0, actulibr = 0, tipoahor = 0, cheqreve = 0, desgcuen = 0,
                noingr = 0, defecarg = 0, genecarg = 0, detacuen = 0, capringr = 0, desepres = 0, reteimpu = 0,
                tranbanc = 0, debicxpa = 0, debicxco = 0, canctran = 0;
        double porccarg = 0, montcarg = 0;
        if (!conc.Concepto_BuscaIde(Sesion::Codigo_Empresa, iden, codigo, desc, orig, cuenta, tipo, reticanc,
                                    agenexte, requauto, actulibr, tipoahor, cheqreve, desgcuen, noingr, defecarg,
                                    genecarg, porccarg, montcarg, cargo, detacuen, capringr, desepres, reteimpu,
                                    tranbanc, debicxpa, debicxco, cltrcxpa, cltrcxco, canctran))
            return;  // the first OK says the concept does not exist
        if (!Visible()) return;
        tipo = vb::UCase(vb::Trim(tipo));
        orig = vb::UCase(vb::Trim(orig));
        const std::string operacion = vb::UCase(vb::Left(Coper.Text(), 2));
        auto rechaza = [&](const char* mensaje, bool enfoca) {
            if (enfoca) Rutinas::Pone_Foco(&idecon);
            Rutinas::Muestra_Mensaje(mensaje);
        };
        if (Modo_Ventana == 0 && Sesion::Tipo_Sistema == 1 && tipo != "AP")
            return rechaza("El tipo de operación o concepto no pertenece a aportaciones", false);
        if (Modo_Ventana == 1 || Modo_Ventana == 6) {
            if (tipo != "AH") return rechaza("El tipo de operación o concepto no pertenece a Ahorros / Débito", false);
            if (Modo_Ventana == 1 && tipoahor == 2) return rechaza("El concepto no aplica para ahorros", true);
            if (Modo_Ventana == 6 && tipoahor == 1) return rechaza("El concepto no aplica para débito", true);
        }
        if ((orig == "CK" && operacion != "RE") || (orig != "CK" && orig != operacion))
            return rechaza("El tipo de operación o concepto no concuerda con la operación", true);
        if (orig == "CK" && cksosucu_ != 1) return rechaza("La sucursal no permite solicitud de cheques", true);
        // Accepted: the Change handler runs first and must not wipe what is set here.
        idecon.Text(iden);
        idecon.Tag(N(codigo));
        descon.Text(desc);
        descon.Tag(Rutinas::Alinea_Izquierda(vb::Variant(tipo), 10) + Rutinas::Alinea_Izquierda(vb::Variant(orig), 10) +
                   Rutinas::Alinea_Izquierda(vb::Variant(reticanc), 10) +
                   Rutinas::Alinea_Izquierda(vb::Variant(requauto), 10) +
                   Rutinas::Alinea_Izquierda(vb::Variant(actulibr), 10));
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
