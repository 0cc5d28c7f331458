// The register window frame: browse and edit modes, rights, the record
// cycle and the question before typed data is lost.
#include "guarantees/marco_registro.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/numeros.h"
#include "core/ui/acceso.h"
#include "core/ui/estado_formulario.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "report/report.h"
#include "session/fabout.h"
#include "core/ui/mayusculas.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

constexpr int32_t kVerdeBusqueda = 0x00C0FFC0;
constexpr int32_t kGrisBloqueado = 0x00E0E0E0;
constexpr int32_t kBlanco = 0x00FFFFFF;

struct Boton {
    const char* texto;
    int32_t imagen;
    bool separador;
};
const Boton kBotones[12] = {{"Inicio", 8, false},    {"Anterior", 9, false}, {"Próximo", 10, false},
                            {"Final", 11, false},    {"", 0, true},          {"Nuevo", 5, false},
                            {"Registrar", 6, false}, {"Borrar", 3, false},   {"Listado", 4, false},
                            {"", 0, true},           {"Ayuda", 2, false},    {"Salida", 7, false}};

}  // namespace

Marco_Registro::Marco_Registro(std::string nombre, Ajustes ajustes) : Form(std::move(nombre)), ajustes_(std::move(ajustes)) {
    Caption(ajustes_.caption);
    Expose("BUSQUEDA", BUSQUEDA);
    Expose("SelecIde", SelecIde);
    Expose("SelecCod", SelecCod);

    for (forms::Control* c : std::initializer_list<forms::Control*>{&Codigo, &Ltitulo, &Opc[0], &Opc[1], &Lbuscar, &Buscar})
        c->Container(&SSPanel2);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Data1, &Dbusca, &Label44}) c->Container(&PanelBusca);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Liden, &Iden, &Ldescri, &Descri})
        c->Container(&Fdatos);
    Codigo.Visible(false);
    Ltitulo.Caption(ajustes_.titulo);
    Opc[0].Caption("&Identificador");
    Opc[0].ToolTipText("Búsqueda por identificador");
    Opc[1].Caption("Descripción");
    Opc[1].ToolTipText("Búsqueda por descripción");
    Opc[1].Value(true);
    Lbuscar.Caption("Buscar");
    Buscar.ToolTipText("Búsqueda Rápida");
    Buscar.Tag("BUS");
    Buscar.BackColor(kVerdeBusqueda);
    Data1.Visible(false);
    Dbusca.DataSource(&Data1);
    Label44.Caption("Doble Click -> Selecciona Registro");
    Liden.Caption("Identificador");
    Iden.MaxLength(ajustes_.largo_iden);
    Ldescri.Caption("Descripción");
    Descri.MaxLength(ajustes_.largo_desc);
    Bsal.Caption("Salida");
    for (const Boton& b : kBotones) {
        forms::ToolbarButton& t =
            ToolBar.AddButton(-1, "", b.texto, b.separador ? forms::tbrSeparator : forms::tbrDefault, b.imagen);
        t.ToolTipText = b.texto;
    }
    // Twips: the search strip, the list under it and the record below the list.
    Width(9720);
    Height(8400);
    SSPanel2.Move(60, 60, 9300, 1020);
    Ltitulo.Move(120, 90, 4000, 285);
    Codigo.Move(8800, 90, 300, 285);
    Opc[0].Move(120, 540, 1900, 315);
    Opc[1].Move(2100, 540, 1900, 315);
    Lbuscar.Move(4300, 570, 800, 285);
    Buscar.Move(5100, 540, 4080, 315);
    PanelBusca.Move(60, 1140, 9300, 4860);
    Dbusca.Move(120, 120, 9060, 4260);
    Label44.Move(120, 4440, 4500, 285);
    Data1.Move(6000, 4440, 1200, 285);
    Fdatos.Move(60, 6060, 9300, 1260);
    Liden.Move(120, 240, 1500, 285);
    Iden.Move(1700, 210, 2400, 315);
    Ldescri.Move(120, 720, 1500, 285);
    Descri.Move(1700, 690, 7480, 315);
    Bsal.Move(8100, 7440, 1260, 420);
    Buscar.TabIndex(0);
    Opc[0].TabIndex(1);
    Opc[1].TabIndex(2);
    Dbusca.TabIndex(3);
    Iden.TabIndex(4);
    Descri.TabIndex(5);
    Bsal.TabIndex(30);

    ToolBar.ButtonClick = [this](forms::ToolbarButton& b) { ToolBar_ButtonClick(b); };
    Bsal.Click = [this] { Salida(); };
    Dbusca.DblClick = [this] { Abre_Registro(); };
    Buscar.Change = [this] { Buscar_Change(); };
    Buscar.GotFocus = [this] { Buscar_GotFocus(); };
    Buscar.KeyPress = [this](int16_t& k) { Buscar_KeyPress(k); };
    Opc.Wire([this](forms::OptionButton& o, int16_t i) { o.Click = [this, i] { Opc_Click(i); }; });
    Iden.GotFocus = [this] { Rutinas::Selecciona_Texto(&Iden); };
    Descri.GotFocus = [this] { Rutinas::Selecciona_Texto(&Descri); };
    Iden.KeyPress = [this](int16_t& k) { Campo_KeyPress(k); };
    Descri.KeyPress = [this](int16_t& k) { Campo_KeyPress(k); };
}

bool Marco_Registro::Modo_Busqueda() const { return PanelBusca.Visible(); }

void Marco_Registro::Toma_Foto() { foto_ = LVelm::Valores_Formulario(*this); }

void Marco_Registro::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        if (ajustes_.anexa_empresa) Caption(ajustes_.caption + "  (" + Sesion::Nombre_Empresa + ")");
        if (forms::IsRegistered("Fabout")) {
            auto& about = static_cast<Fabout&>(forms::Default("Fabout"));
            ToolBar.ImageList(&about.Iconos);
        }
        Rutinas::Formato_Formulario(*this);
        if (!Consulta("", ajustes_.columna_desc)) Rutinas::Muestra_Mensaje(ajustes_.mensaje_consulta);
        Rutinas::Activa_Mayusculas();
    });
}

void Marco_Registro::Form_Activate() {
    LVelm::Habilita_Acceso(Tag(), &ToolBar.Buttons(6), &ToolBar.Buttons(8), nullptr, crea_, modifica_, borra_, especial_);
}

void Marco_Registro::Form_Unload(int16_t&) {
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs = Data1.Recordset();
        if (rs.State() != 0) rs.Close();
    });
    if (!BUSQUEDA) forms::Release(Name());
    BUSQUEDA = false;
}

void Marco_Registro::ToolBar_ButtonClick(forms::ToolbarButton& b) {
    switch (b.Index()) {
        case 1: case 2: case 3: case 4: Navega(b.Index()); break;
        case 6: Nuevo_Regis(); break;
        case 7: Registrar(); break;
        case 8: Borrar_Regis(); break;
        case 9: Reporte(); break;
        case 12: Salida(); break;
        default: break;
    }
}

void Marco_Registro::Navega(int16_t boton) {
    Rutinas::Protege("ToolBar_ButtonClick", [&] {
        if (!Modo_Busqueda()) Rutinas::Pone_Foco(&Buscar);
        ado::Recordset rs = Data1.Recordset();
        if (rs.State() == 0 || rs.RecordCount() == 0) return;
        switch (boton) {
            case 1:
                if (!rs.Bof()) rs.MoveFirst();
                break;
            case 2:
                if (rs.Bof()) break;
                rs.MovePrevious();
                if (rs.Bof()) rs.MoveFirst();
                break;
            case 3:
                if (rs.Eof()) break;
                rs.MoveNext();
                if (rs.Eof()) rs.MoveLast();
                break;
            case 4:
                if (!rs.Eof()) rs.MoveLast();
                break;
        }
    });
}

void Marco_Registro::Nuevo_Regis() {
    Rutinas::Protege("Nuevo_Regis", [&] {
        if (!crea_) {
            Rutinas::Pone_Foco(&Buscar);
            return;
        }
        Codigo.Text("");
        Iden.Text("");
        Descri.Text("");
        Limpia_Otros();
        Iden.Enabled(true);
        Iden.BackColor(kBlanco);
        PanelBusca.Visible(false);
        Buscar.Text("");
        Toma_Foto();
        Rutinas::Pone_Foco(&Iden);
    });
}

void Marco_Registro::Abre_Registro() {
    Rutinas::Protege("Dbusca_DblClick", [&] {
        ado::Recordset rs = Data1.Recordset();
        if (rs.State() == 0 || rs.Bof() || rs.Eof()) return;
        const vb::Variant codigo = rs(ajustes_.columna_codigo).Value();
        std::string identificador;
        if (!Busca(vb::CLng(vb::Variant(LVelm::Valor_Numerico(codigo))), identificador)) {
            Rutinas::Muestra_Mensaje("No se pudo buscar los datos del registro");
            return;
        }
        if (BUSQUEDA) {
            SelecIde = identificador;
            SelecCod = LVelm::Valor_Texto(codigo);
            forms::Unload(*this);
            return;
        }
        if (!modifica_ && !borra_) {
            Rutinas::Muestra_Mensaje("Usuario no tiene acceso a modificar");
            return;
        }
        Codigo.Text(LVelm::Valor_Texto(codigo));
        Muestra();
        Iden.Enabled(false);
        Iden.BackColor(kGrisBloqueado);
        Rutinas::Pone_Foco(&Descri);
        PanelBusca.Visible(false);
        Buscar.Text("");
        Toma_Foto();
    });
}

void Marco_Registro::Registrar() {
    Rutinas::Protege(
        "Registrar",
        [&] {
            if (Modo_Busqueda()) return;
            const bool nuevo = Codigo.Text().empty();
            if (nuevo && !crea_) {
                Rutinas::Pone_Foco(&Descri);
                Rutinas::Muestra_Mensaje("Usuario no tiene acceso a crear nuevos");
                return;
            }
            if (!nuevo && !modifica_) {
                Rutinas::Pone_Foco(&Descri);
                Rutinas::Muestra_Mensaje("Usuario no tiene acceso a modificar registros");
                return;
            }
            if (!Valida_Panta()) return;
            const int32_t codigo = vb::CLng(vb::Variant(LVelm::Valor_Numerico(vb::Variant(Codigo.Text()))));
            if (Existe(vb::Trim(Iden.Text()), ajustes_.columna_codigo + " <> " + std::to_string(codigo))) {
                Rutinas::Pone_Foco(&Iden);
                Rutinas::Muestra_Mensaje("Identificador ya existe");
                return;
            }
            Rutinas::Pone_Foco(&Descri);
            forms::Screen.MousePointer(forms::vbHourglass);
            int32_t guardado = codigo;
            if (!Registra(guardado)) {
                forms::Screen.MousePointer(forms::vbDefault);
                Rutinas::Muestra_Mensaje("No se pudo registrar los datos");
                return;
            }
            Rutinas::Reconecta_Datos(Data1);
            Toma_Foto();
            // Without the create right this only focuses Buscar: back to the list, nothing to ask.
            Nuevo_Regis();
            forms::Screen.MousePointer(forms::vbDefault);
        },
        [] { forms::Screen.MousePointer(forms::vbDefault); });
}

void Marco_Registro::Borrar_Regis() {
    Rutinas::Protege("Borrar_Regis", [&] {
        if (Modo_Busqueda() || Codigo.Text().empty()) return;
        if (!Rutinas::Confirma_Mensaje("Está seguro de borrar registro?", true)) return;
        if (!Borra(vb::CLng(vb::Variant(LVelm::Valor_Numerico(vb::Variant(Codigo.Text())))))) {
            Rutinas::Muestra_Mensaje(ajustes_.mensaje_borrado);
            return;
        }
        Rutinas::Reconecta_Datos(Data1);
        Toma_Foto();
        Rutinas::Pone_Foco(&Buscar);
    });
}

void Marco_Registro::Reporte() {
    Rutinas::Protege("Reporte", [&] {
        forms::DoEvents();
        LVelm::Limpia_Reporte(false);
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle(ajustes_.titulo_reporte);
        r.Formulas(0, "HORA='" + vb::Format(vb::Now(), "hh:mm:ss AM/PM") + "'");
        r.Formulas(1, "EMPRESA='" + Sesion::Nombre_Empresa + "'");
        r.Formulas(2, "DIRECCION='Préstamos.- Sistema Dorvanesco'");
        r.ReportFileName(Sesion::Ruta_Reportes + ajustes_.archivo_reporte);
        const std::string seleccion = Formula_Seleccion();
        if (!seleccion.empty()) r.SelectionFormula(seleccion);
        Rutinas::Pone_Foco(&Buscar);
        forms::DoEvents();
        LVelm::Ejecuta_Reporte(*this);
    });
}

void Marco_Registro::Salida() {
    if (Modo_Busqueda()) {
        forms::Unload(*this);
        return;
    }
    Rutinas::Pone_Foco(&Buscar);
}

void Marco_Registro::Buscar_GotFocus() {
    Rutinas::Protege("Buscar_GotFocus", [&] {
        if (Modo_Busqueda()) return;
        if (LVelm::Valores_Formulario(*this) != foto_ &&
            !Rutinas::Confirma_Mensaje("Se perderán los datos digitados. Desea Continuar?", true)) {
            Rutinas::Pone_Foco(&Descri);
            return;
        }
        PanelBusca.Visible(true);
        Buscar.Text("");
        Rutinas::Pone_Foco(&Buscar);
    });
}

void Marco_Registro::Buscar_Change() {
    Rutinas::Protege("Buscar_Change", [&] {
        std::string orden;
        const std::string filtro = Filtro_Busqueda(Buscar.Text(), orden);
        if (!Consulta(filtro, orden)) Rutinas::Muestra_Mensaje(ajustes_.mensaje_consulta);
    });
}

std::string Marco_Registro::Filtro_Busqueda(const std::string& texto, std::string& orden) {
    orden = Opc[0].Value() ? ajustes_.columna_iden : ajustes_.columna_desc;
    return "AND " + orden + " LIKE '" + Rutinas::Duplica_Comillas(texto) + "%'";
}

void Marco_Registro::Opc_Click(int16_t) {
    Buscar_Change();
    Rutinas::Pone_Foco(&Buscar);
}

void Marco_Registro::Buscar_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != 13) return;
    if (Buscar.Text().empty()) Nuevo_Regis();
    else Abre_Registro();
}

void Marco_Registro::Campo_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13) Registrar();
}
