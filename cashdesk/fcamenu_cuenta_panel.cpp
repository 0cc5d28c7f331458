// The information panel of the account loaded in the deposits and withdrawals
// frame: the grid, stepping through the holders, the printout of the
// standardised identifier, and the windows it opens by name (account search,
// notes, photos, linked employees).
#include "cashdesk/fcamenu.h"

#include <cmath>
#include <filesystem>
#include <string_view>

#include "cashdesk/fcamenu_int.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/constants.h"
#include "report/report.h"
#include "session/termina_sistema.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

// Shows a window by name modally and unloads it; the caller sets it up first.
void Muestra_Modal(forms::Form& ventana) {
    ventana.Show(forms::vbModal);
    if (ventana.IsLoaded()) forms::Unload(ventana);
}

}  // namespace

void Fcamenu::Fdata_Inicia() {
    Rutinas::Protege("Fdata_Inicia", [&] {
        static const char* const kEtiquetas[] = {"Cliente:",    "Id Cliente:", "Balance:",      "Tránsito:",
                                                 "Pignorado:",  "Disponible:", "Resultante:",   "Clasificación:",
                                                 "Ah. Prog:",   "Oficial:"};
        Fdata.Rows(10);
        Fdata.Cols(2);
        Fdata.ColAlignment(0, 1);
        Fdata.ColAlignment(1, 1);
        Fdata.ColWidth(1, static_cast<float>(std::lround(0.93 * Fdata.Width())));
        Fdata.ColWidth(0, static_cast<float>(std::lround(0.25 * Fdata.Width())));
        for (int32_t i = 0; i < 10; ++i) {
            Fdata.TextMatrix(i, 0, kEtiquetas[i]);
            Fdata.Row(i);
            Fdata.Col(1);
            Fdata.CellFontBold(true);
        }
    });
}

void Fcamenu::Nav_Click(int16_t Index) {
    Rutinas::Protege("Nav_Click", [&] {
        Lpers.Caption("Propietario");
        if (Index == 0) --Indice_Titular;
        const int16_t cuantos = static_cast<int16_t>(Lclie.ListCount());
        int32_t cliente = 0;
        auto Titular = [&](int16_t i) {
            const std::string linea = Lclie.List(i);
            cliente = static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 81, 10));
            std::string relacion = LVelm::Subcadena(linea, 44, 15, true);
            if (relacion == "Propietaria") relacion = "Co-Propietario";
            if (relacion.empty()) relacion = "Propietario";
            Lpers.Caption(relacion);
        };
        if (Indice_Titular >= 0 && Indice_Titular < cuantos) {
            Titular(Indice_Titular);
        } else if (Indice_Titular < 0) {
            Indice_Titular = 0;
            cliente = static_cast<int32_t>(
                LVelm::Valor_Numerico(Modo_Ventana == 0 ? Aportacion().CER_CLIE : Ahorro().AHO_CLIE));
        } else if (cuantos > 0) {
            Indice_Titular = static_cast<int16_t>(cuantos - 1);
            Titular(Indice_Titular);
        }
        TConCli cli;
        if (cli.Cliente_Busca(cliente)) {
            Fdata.TextMatrix(0, 1, cli.CLI_NOM + " " + cli.CLI_APE + " " + cli.CLI_APE2);
            Fdata.TextMatrix(1, 1, Formato_Identificacion(cli.CLI_CED, cli.CLI_RNC, cli.CLI_PAS));
            Cliente_Preseleccionado = cliente;
        }
        if (Index == 1 && Indice_Titular < cuantos - 1) ++Indice_Titular;
    });
}

void Fcamenu::Btran_Click(int16_t Index) {
    if (Index == 0) {
        // The information menu pops up beside the button.
        if (Modo_Ventana == 0 || Modo_Ventana == 1 || Modo_Ventana == 6) mnutra.Visible(true);
        return;
    }
    Rutinas::Protege("Btran_Click", [&] {
        const std::string buscada = vb::UCase(Caja_Ajustes.IMPRAHID);
        int32_t impresora = -1;
        for (int32_t i = 0; i < Comprin[3].ListCount() && impresora < 0; ++i)
            if (vb::InStr(vb::UCase(Comprin[3].List(i)), buscada) > 0) impresora = i;
        LVelm::Limpia_Reporte(false);
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle("Listado de Cuentas de Ahorros");
        r.Formulas(0, "HORA='" + vb::Format(vb::Now(), "hh:mm:ss AM/PM") + "'");
        r.Formulas(1, "EMPRESA='" + Sesion::Titulo_Sesion + "'");
        r.Formulas(2, "DIRECCION='Ahorros.- Sistema Dorvanesco'");
        r.Formulas(3, "LETR='LISTADO DE CUENTAS DE AHORROS'");
        r.SelectionFormula("{Qahcuen.CODIAHOR}=" + Btran[1].Tag());
        const std::string propio = Sesion::Ruta_Reportes + Caja_Ajustes.REPOAHID + ".rpt";
        r.ReportFileName(!Caja_Ajustes.REPOAHID.empty() && std::filesystem::exists(propio)
                             ? propio
                             : Sesion::Ruta_Reportes + "oficahid.rpt");
        if (impresora >= 0) {
            const std::string item = Comprin[3].List(impresora);
            r.PrinterName(LVelm::Subcadena(item, 1, 100, true));
            r.PrinterDriver(LVelm::Subcadena(item, 101, 50, true));
            r.PrinterPort(LVelm::Subcadena(item, 151, 50, true));
        }
        LVelm::Ejecuta_Reporte(*this);
    });
}

void Fcamenu::Btracer_Click() {
    Ptran.Visible(false);
    Ltran.Clear();
}

void Fcamenu::Bfoto_Click() {
    Rutinas::Protege("Bfoto_Click", [&] {
        Rutinas::Cierra_Formulario("Fcaclfo");
        auto foto = forms::Create("Fcaclfo");
        auto* lista = dynamic_cast<forms::ListControl*>(foto->FindControl("Lcodcli"));
        if (!lista) vb::Raise(424, "La ventana Fcaclfo no tiene la lista Lcodcli", "Bfoto_Click");
        const vb::Variant duenio = Modo_Ventana == 0 ? Aportacion().CER_CLIE : Ahorro().AHO_CLIE;
        lista->AddItem(N(static_cast<int64_t>(LVelm::Valor_Numerico(duenio))));
        int16_t inicio = 0;
        for (int32_t i = 0; i < Lclie.ListCount(); ++i) {
            const int32_t cliente = static_cast<int32_t>(LVelm::Valor_Subcadena(Lclie.List(i), 81, 10));
            lista->AddItem(N(cliente));
            if (cliente == Cliente_Preseleccionado) inicio = static_cast<int16_t>(i + 1);
        }
        foto->Member("I", vb::Variant(inicio));
        foto->Show(forms::vbModal);
    });
}

void Fcamenu::BVerNota2_Click() {
    Rutinas::Protege("BVerNota2_Click", [&] {
        const bool aportaciones = Modo_Ventana == 0;
        if (!aportaciones && Modo_Ventana != 1 && Modo_Ventana != 6) return;
        const int32_t codigo = aportaciones ? Aportacion().CER_CODI : Ahorro().AHO_CODI;
        if (codigo <= 0) {
            BVerNota2.Visible(false);
            return;
        }
        const char* nombre = aportaciones ? "Fcevino" : "Fahvino";
        Rutinas::Cierra_Formulario(nombre);
        auto notas = forms::Create(nombre);
        notas->Member(aportaciones ? "CODICERT" : "CODIAHOR", vb::Variant(codigo));
        notas->Show(forms::vbModal);
    });
}

// The account search window of the mode, by name; an account chosen there is
// split into the number boxes, whose changes look it up.
void Fcamenu::Busca_Cuenta(const char* ventana) {
    auto busca = forms::Create(ventana);
    const bool ahorros = std::string_view(ventana) == "Fahcons";
    if (ahorros) {
        busca->Member("Moneda_filtro", vb::Variant(Filtro_Monedas));
        busca->Member("TIPOCUEN", vb::Variant(Tipo_Cuenta));
    }
    busca->Member("NOBUNOAP", vb::Variant(Cajero_NOBUNOAP == 1));
    if (auto* opcion = dynamic_cast<forms::OptionButton*>(busca->FindControl("Opc", 0))) opcion->Value(true);
    busca->Show(forms::vbModal);
    const std::string elegida = busca->HasMember("SelecIde") ? busca->Member("SelecIde").ToString() : std::string();
    if (!vb::Trim(elegida).empty()) {
        numlib.Text("");
        verlib.Value(0);
        Rutinas::Descompone_Cuenta(elegida, idesuc, idedis, Idetip, idecue, digver);
        Muestra_Notas_Cliente();
    }
    if (busca->IsLoaded()) forms::Unload(*busca);
    Rutinas::Pone_Foco(&idesuc, &numlib);
    if (ahorros && (Modo_Ventana == 1 || Modo_Ventana == 6) && Ahorro().AHO_AUNI == 1) {
        CUMPLE[0].Caption("CTA. MANCOMUNADA");
        CUMPLE[0].Visible(true);
    }
}

void Fcamenu::SSCommand1_Click() {
    Rutinas::Protege("SSCommand1_Click", [&] { Busca_Cuenta("Fahcons"); });
}

void Fcamenu::SSCommand2_Click() {
    Rutinas::Protege("SSCommand2_Click", [&] { Busca_Cuenta("Fcecons"); });
}

void Fcamenu::Muestra_Notas_Cliente() {
    Rutinas::Protege("Muestra_Notas_Cliente", [&] {
        TConCli cli;
        int32_t codigo = 0;
        if (!cli.Cliente_BuscaIde(CodiAnte.Tag(), codigo)) {
            Rutinas::Muestra_Mensaje(!CodiAnte.Tag().empty()
                                         ? "No existe cliente con este identificador"
                                         : "Debe seleccionar una cuenta para poder ver las notas del cliente");
            return;
        }
        auto notas = forms::Create("Fgevino");
        notas->Member("CODICLIE", vb::Variant(codigo));
        Muestra_Modal(*notas);
    });
}

void Fcamenu::Presenta_Idenahor(bool Valor) {
    numlib.Visible(!Valor);
    Label3.Caption(Valor ? "Cuenta" : "Libreta");
    for (forms::TextBox* t : {&idesuc, &idedis, &Idetip, &idecue, &digver}) t->Visible(Valor);
    if (Valor) LVelm::Coloca_Campos_Cuenta(idesuc, idedis, Idetip, idecue, digver);
}

void Fcamenu::Presenta_Vinculado(int32_t CODICLIE, const std::string& Quien) {
    Rutinas::Sin_Reporte([&] {
        if (Posteo_Asignacion) return;
        TConCon cfg;
        cfg.Nomina_Busca(Sesion::Codigo_Empresa);
        const int16_t marca = Quien == "AP"   ? cfg.NOM_VICE
                              : Quien == "AH" ? cfg.NOM_VIAH
                              : Quien == "DE" ? cfg.NOM_VIDE
                              : Quien == "PR" ? cfg.NOM_VIPR
                              : Quien == "FO" ? cfg.NOM_VIIN
                                              : 0;
        if (marca != 1) return;
        auto vinculados = forms::Create("Fnopevi");
        vinculados->Member("CODICLIE", vb::Variant(CODICLIE));
        vinculados->Show(forms::vbModeless);
    });
}

void Fcamenu::VinculadoFocus() {
    Rutinas::Sin_Reporte([&] {
        for (forms::Form* f : forms::Forms()) {
            if (vb::UCase(f->Tag()) != "FNOPEVI") continue;
            f->SetFocus();
            f->ZOrder(0);
            return;
        }
    });
}

void Fcamenu::Limpia_Tarjeta() {
    Txttarjeta.Text("");
    TxtBalaTarj.Text("0");
    desser1[2].Text("");
}
