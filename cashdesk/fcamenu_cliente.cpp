// The client search panel: a client found by reference or identifier lists
// his products, and a product picked opens in its mode.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "loans/tconpre.h"
#include "vb/strings.h"

using caja_int::N;

void Fcamenu::CodiAnte_GotFocus() { Rutinas::Selecciona_Texto(&CodiAnte); }

void Fcamenu::CodiAnte_KeyPress(int16_t& KeyAscii) {
    Rutinas::Protege("CodiAnte_Keypress", [&] {
        PanelCliente.Tag("1");
        if (KeyAscii == '-' || KeyAscii == '+') KeyAscii = 0;
        if (KeyAscii != 13) return;
        const std::string referencia = CodiAnte.Text();
        const std::string identificador = nuevcodi.Text();
        if (Cliente_Actual == 0 && !Usa_Cliente_Preseleccionado && referencia.empty() && identificador.empty())
            return;
        const std::string columnas = "SELECT CODICLIE, IDENCLIE, APARCLIE FROM GE_CLIE WHERE ";
        ado::Recordset rs;
        // The account just loaded hands its holder in, to list his products.
        if (Usa_Cliente_Preseleccionado && Cliente_Preseleccionado > 0) {
            Usa_Cliente_Preseleccionado = false;
            rs = catalogs::Abre(columnas + "CODICLIE = " + N(Cliente_Preseleccionado));
        } else if (Cliente_Actual > 0) {
            rs = catalogs::Abre(columnas + "CODICLIE = " + N(Cliente_Actual));
        } else if (!vb::Trim(referencia).empty()) {
            CodiAnte_GotFocus();
            rs = catalogs::Abre(columnas + "APARCLIE = '" + Rutinas::Duplica_Comillas(referencia) + "'");
        } else {
            rs = catalogs::Abre(columnas + "IDENCLIE = '" + Rutinas::Duplica_Comillas(identificador) + "'");
        }
        if (!catalogs::Hay_Fila(rs)) {
            Cliente_Actual = 0;
            Ldata.Clear();
            return;
        }
        const int32_t cliente = catalogs::Entero(rs, "CODICLIE");
        const std::string idenclie = catalogs::Texto(rs, "IDENCLIE");
        const std::string aparclie = catalogs::Texto(rs, "APARCLIE");
        catalogs::Cierra(rs);
        if (Ldata.ListCount() > 0 && idenclie == CodiAnte.Tag()) return;
        if (!Omitir_Relacion) {
            if (!cli_) cli_ = std::make_unique<TConCli>();
            if (!cli_->Cliente_Datos_Relacion_Empresa(Sesion::Codigo_Empresa, cliente, Ldata, false, false, false,
                                                      false)) {
                if (CodiAnte.Visible()) Rutinas::Pone_Foco(&CodiAnte);
                Rutinas::Muestra_Mensaje("No se pudo buscar los datos de la relación de cliente con empresa");
            }
        }
        Omitir_Relacion = false;
        PanelCliente.Tag("");
        Cliente_Actual = cliente;
        CodiAnte.Text(vb::Trim(aparclie));
        nuevcodi.Text(vb::Trim(idenclie));
        CodiAnte.Tag(idenclie);
        if (PanelCliente.Visible()) Rutinas::Pone_Foco(&Ldata);
    });
}

void Fcamenu::nuevcodi_KeyPress(int16_t& KeyAscii) {
    PanelCliente.Tag("2");
    if (KeyAscii == 13) {
        int16_t enter = 13;
        CodiAnte_KeyPress(enter);
    }
}

namespace {
// A new search text forgets what the other box and the frame in view described.
void Olvida_Cliente(Fcamenu& f, forms::TextBox& otra) {
    if (f.Fingr.Visible()) f.Limpia_Campos_Ingreso();
    if (f.Fpres.Visible()) f.Limpia_Campos_Prestamo();
    f.PanelCliente.Tag("");
    otra.Text("");
    f.CodiAnte.Tag("");
    f.Ldata.Clear();
    f.Cliente_Actual = 0;
}
}  // namespace

void Fcamenu::CodiAnte_Change() {
    if (PanelCliente.Tag() == "1") Olvida_Cliente(*this, nuevcodi);
}

void Fcamenu::nuevcodi_Change() {
    if (PanelCliente.Tag() == "2") Olvida_Cliente(*this, CodiAnte);
}

void Fcamenu::Ldata_DblClick() {
    Rutinas::Sin_Reporte([&] {
        if (Ldata.ListIndex() < 0) return;
        const std::string linea = Ldata.List(Ldata.ListIndex());
        const std::string tipo = vb::Mid(linea, 3, 2);
        const int16_t modo = tipo == "AP" ? 0 : tipo == "AH" ? 1 : tipo == "PR" ? 2 : -1;
        if (modo < 0) return;
        Limpia_ReciboTran();
        Bactiva_Click(modo);
        const std::string numero = vb::Replace(vb::Trim(vb::Mid(linea, 6, 20)), "-", "");
        if (modo == 2) {
            if (!pre_) pre_ = std::make_unique<TConPre>();
            int32_t prestamo = static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10));
            if (!pre_->Prestamo_Busca(Sesion::Codigo_Empresa, prestamo)) return;
            const std::string tag = CtiprB.Tag();
            int32_t inicio = 41, largo = 10;
            if (tag == "S" || tag == "T") {
                Rutinas::Busca_ItemLista(tag == "S" ? vb::Variant(pre_->PRE_SUCU) : pre_->PRE_TIPR, CtiprB, inicio,
                                         largo);
                numconB.Text(N(static_cast<int64_t>(LVelm::Valor_Numerico(vb::Variant(vb::Right(pre_->PRE_NUME, 6))))));
            } else {
                numconB.Text(pre_->PRE_NUME);
            }
            // Enter in the loan number loads the loan through the OK button of the loans frame.
            if (numconB.KeyPress) {
                int16_t enter = 13;
                numconB.KeyPress(enter);
            }
            return;
        }
        Rutinas::Descompone_Cuenta(numero, idesuc, idedis, Idetip, idecue, digver);
        Rutinas::Pone_Foco(&Coper);
    });
}

void Fcamenu::Limpia_Busqueda_Cliente() {
    CodiAnte.Text("");
    nuevcodi.Text("");
    Ldata.Clear();
    PNotaAdic.Visible(false);
}

int32_t Fcamenu::Cliente_Operacion() {
    if (Fcaja.Visible()) return 0;
    switch (Modo_Ventana) {
        case 2: {
            // An in-transit investment or receipt names its client in the chosen line.
            const std::string clase = vb::UCase(vb::Trim(Tipo_Transito));
            if (clase == "FO" || clase == "RV" || clase == "RR")
                return static_cast<int32_t>(LVelm::Valor_Subcadena(Clave_Transito, 11, 10));
            return pre_ ? pre_->PRE_CLIE : 0;
        }
        case 3:
            return static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(clieserv.Tag())));
        case 8:
            return static_cast<int32_t>(LVelm::Valor_Subcadena(Clave_Transito, 11, 10));
        case 0:
            return ing_ ? static_cast<int32_t>(LVelm::Valor_Numerico(ing_->CER_CLIE)) : 0;
        case 1:
        case 6:
            return aho_ ? static_cast<int32_t>(LVelm::Valor_Numerico(aho_->AHO_CLIE)) : 0;
        default:
            return 0;
    }
}
