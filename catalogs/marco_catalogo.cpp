#include "catalogs/marco_catalogo.h"

#include <string_view>

#include "ado/ado.h"
#include "catalogs/tcongen.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/numeros.h"
#include "core/ui/acceso.h"
#include "core/ui/estado_formulario.h"
#include "core/ui/mayusculas.h"
#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "forms/data.h"
#include "forms/dialogs.h"
#include "forms/grids.h"
#include "report/report.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

// The toolbar: key, caption and picture of the shared image list per
// button; 5 and 10 are separators, "Ayuda" has no command.
struct Boton {
    const char* clave;
    const char* caption;
    int32_t imagen;
};
constexpr Boton kBotones[] = {{"Inicio", "Inicio", 8},       {"Anterior", "Anterior", 9}, {"Proximo", "Próximo", 10},
                              {"Final", "Final", 11},        {"", "", 0},                 {"Nuevo", "Nuevo", 5},
                              {"Registrar", "Registrar", 6}, {"Borrar", "Borrar", 3},     {"Listado", "Listado", 4},
                              {"", "", 0},                   {"Ayuda", "Ayuda", 2},       {"Salida", "Salida", 7}};

// The button of that key, or nullptr when the window's bar has none.
forms::ToolbarButton* Boton_De(const forms::Toolbar& barra, std::string_view clave) {
    for (int16_t i = 1; i <= barra.ButtonCount(); ++i)
        if (barra.Buttons(i).Key == clave) return &barra.Buttons(i);
    return nullptr;
}

}  // namespace

MarcoCatalogo::MarcoCatalogo(std::string nombre) : Form(std::move(nombre)) {
    for (const Boton& b : kBotones) {
        forms::ToolbarButton& t =
            ToolBar.AddButton(-1, b.clave, b.caption, b.caption[0] ? forms::tbrDefault : forms::tbrSeparator, b.imagen);
        t.ToolTipText = b.caption;
    }
    Label3.Caption("Buscar");
    forms::LabelFor(Label3, Buscar);
    Buscar.ToolTipText("Búsqueda Rápida");
    label40.Container(&SSPanel2);
    Label3.Container(&SSPanel2);
    Buscar.Container(&SSPanel2);
    Label44.Container(&PanelBusca);
    Label44.Caption("Doble Click -> Selecciona Registro");
    Bsal.Caption("Salida");
    // The search strip has its places: wide enough for the whole toolbar.
    SSPanel2.Move(0, 0, 10500, 1140);
    label40.Move(120, 60, 6000, 285);
    Label3.Move(120, 450, 700, 285);
    Buscar.Move(900, 420, 5400, 315);
    Expose("BUSQUEDA", BUSQUEDA);
    Expose("SelecIde", SelecIde);
    Expose("SelecCod", SelecCod);
    ToolBar.ButtonClick = [this](forms::ToolbarButton& b) { ToolBar_ButtonClick(b); };
    Bsal.Click = [this] { Salida(); };
    Buscar.GotFocus = [this] { Buscar_GotFocus(); };
    Buscar.KeyPress = [this](int16_t& k) { Buscar_KeyPress(k); };
    Buscar.Change = [this] { Ejecuta_Busqueda(); };
}

MarcoCatalogo::~MarcoCatalogo() = default;

TConGen& MarcoCatalogo::Gen() {
    if (!gen_) gen_ = std::make_unique<TConGen>();
    return *gen_;
}

void MarcoCatalogo::Marco_Grilla(forms::DataGrid& grilla) {
    grilla.Container(&PanelBusca);
    grilla.Height(3600);
    // The hint reads under the grid, across the panel.
    forms::TabAfter(Label44, grilla);
}

void MarcoCatalogo::Marco_Opciones(forms::OptionButton& identificador, forms::OptionButton& descripcion) {
    identificador.Container(&SSPanel2);
    descripcion.Container(&SSPanel2);
    identificador.Move(6500, 420, 1900, 315);
    descripcion.Move(8450, 420, 1900, 315);
}

void MarcoCatalogo::Marco_Campos(forms::TextBox* codigo, forms::TextBox* iden, forms::TextBox* descri) {
    codigo_ = codigo;
    iden_ = iden;
    descri_ = descri;
    if (codigo_) codigo_->Visible(false);
    for (forms::TextBox* t : {codigo_, iden_, descri_}) {
        if (!t) continue;
        t->KeyPress = [this](int16_t& k) { Campo_KeyPress(k); };
    }
    for (forms::TextBox* t : {iden_, descri_}) {
        if (t) t->GotFocus = [t] { Rutinas::Selecciona_Texto(t); };
    }
}

void MarcoCatalogo::Marco_Load() {
    Rutinas::Formato_Formulario(*this);
    Rutinas::Activa_Mayusculas();
    Muestra_Busqueda(true);
}

// ---- faces and snapshot -----------------------------------------------------

void MarcoCatalogo::Toma_Instantanea() { instantanea_ = LVelm::Valores_Formulario(*this); }

bool MarcoCatalogo::Datos_Cambiados() const { return LVelm::Valores_Formulario(*this) != instantanea_; }

void MarcoCatalogo::Muestra_Busqueda(bool si) {
    PanelBusca.Visible(si);
    if (si) PanelBusca.ZOrder(0);
}

void MarcoCatalogo::Ejecuta_Busqueda() {
    if (!IsLoaded()) return;
    if (!Busca()) Rutinas::Muestra_Mensaje(textos.cargar);
}

void MarcoCatalogo::Columna_Click() {
    Ejecuta_Busqueda();
    Rutinas::Pone_Foco(&Buscar);
}

bool MarcoCatalogo::Hay_Fila_Actual() {
    ado::Recordset rs = Datos().Recordset();
    return !rs.IsNothing() && rs.State() != 0 && !rs.Eof() && !rs.Bof();
}

void MarcoCatalogo::Reconecta() { Rutinas::Reconecta_Datos(Datos()); }

bool MarcoCatalogo::Puede_Abrir() {
    if (modifica_ || borra_) return true;
    Rutinas::Muestra_Mensaje("Usuario no tiene acceso a modificar");
    return false;
}

void MarcoCatalogo::Muestra_Registro() {
    Muestra_Busqueda(false);
    Buscar.Text("");
    Rutinas::Pone_Foco(descri_);
    Toma_Instantanea();
}

void MarcoCatalogo::Elige(const std::string& iden, const std::string& codigo) {
    SelecIde = iden;
    SelecCod = codigo;
    forms::Unload(*this);
}

// ---- events -------------------------------------------------------------------

void MarcoCatalogo::Form_Activate() {
    LVelm::Habilita_Acceso(Tag(), Boton_De(ToolBar, "Nuevo"), Boton_De(ToolBar, "Borrar"), nullptr, crea_, modifica_,
                           borra_, especial_);
}

void MarcoCatalogo::Form_Unload(int16_t& /*Cancel*/) {
    Rutinas::Protege("Form_Unload", [&] {
        ado::Recordset rs = Datos().Recordset();
        if (!rs.IsNothing() && rs.State() != 0) rs.Close();
    });
    // A window opened for maintenance starts fresh next time; a picker's
    // instance stays until its caller has read the choice and releases it.
    // (Only when no other open window of the name could be that instance.)
    bool otra_abierta = false;
    for (forms::Form* f : forms::Forms())
        if (f != this && f->Name() == Name()) otra_abierta = true;
    if (!BUSQUEDA && !otra_abierta) forms::Release(Name());
    BUSQUEDA = false;
}

// By key, so that a window with a shorter bar keeps the same commands.
void MarcoCatalogo::ToolBar_ButtonClick(forms::ToolbarButton& b) {
    const std::string& k = b.Key;
    if (k == "Inicio") Mueve_Inicio();
    else if (k == "Anterior") Mueve_Anterior();
    else if (k == "Proximo") Mueve_Proximo();
    else if (k == "Final") Mueve_Final();
    else if (k == "Nuevo") Nuevo_Regis();
    else if (k == "Registrar") Registrar();
    else if (k == "Borrar") Borrar_Regis();
    else if (k == "Listado") Reporte();
    else if (k == "Salida") Salida();
}

void MarcoCatalogo::Buscar_GotFocus() {
    Rutinas::Protege("Buscar_GotFocus", [&] {
        if (En_Busqueda()) return;
        Entra_Busqueda();
    });
}

void MarcoCatalogo::Entra_Busqueda() {
    Rutinas::Protege("Buscar_GotFocus", [&] {
        if (Datos_Cambiados() &&
            !Rutinas::Confirma_Mensaje("Se perderán los datos digitados. Desea Continuar?", true)) {
            Rutinas::Pone_Foco(descri_);
            return;
        }
        Muestra_Busqueda(true);
        Buscar.Text("");
        Rutinas::Pone_Foco(&Buscar);
    });
}

void MarcoCatalogo::Buscar_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != forms::vbKeyReturn) return;
    KeyAscii = 0;
    Buscar_Enter();
}

void MarcoCatalogo::Buscar_Enter() {
    if (Buscar.Text().empty()) Nuevo_Regis();
    else Abre_Fila();
}

void MarcoCatalogo::Campo_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != forms::vbKeyReturn) return;
    KeyAscii = 0;
    Registrar();
}

// ---- navigation ---------------------------------------------------------------

void MarcoCatalogo::Mueve_Inicio() {
    Rutinas::Protege("Mueve_Inicio", [&] {
        if (!En_Busqueda()) Rutinas::Pone_Foco(&Buscar);
        ado::Recordset rs = Datos().Recordset();
        if (rs.IsNothing() || rs.State() == 0) return;
        if (!rs.Bof()) rs.MoveFirst();
    });
}

void MarcoCatalogo::Mueve_Anterior() {
    Rutinas::Protege("Mueve_Anterior", [&] {
        if (!En_Busqueda()) Rutinas::Pone_Foco(&Buscar);
        ado::Recordset rs = Datos().Recordset();
        if (rs.IsNothing() || rs.State() == 0 || rs.Bof()) return;
        rs.MovePrevious();
        if (rs.Bof()) rs.MoveFirst();
    });
}

void MarcoCatalogo::Mueve_Proximo() {
    Rutinas::Protege("Mueve_Proximo", [&] {
        if (!En_Busqueda()) Rutinas::Pone_Foco(&Buscar);
        ado::Recordset rs = Datos().Recordset();
        if (rs.IsNothing() || rs.State() == 0 || rs.Eof()) return;
        rs.MoveNext();
        if (rs.Eof()) rs.MoveLast();
    });
}

void MarcoCatalogo::Mueve_Final() {
    Rutinas::Protege("Mueve_Final", [&] {
        if (!En_Busqueda()) Rutinas::Pone_Foco(&Buscar);
        ado::Recordset rs = Datos().Recordset();
        if (rs.IsNothing() || rs.State() == 0) return;
        if (!rs.Eof()) rs.MoveLast();
    });
}

// ---- the commands -------------------------------------------------------------

void MarcoCatalogo::Nuevo_Regis() {
    Rutinas::Protege("Nuevo_Regis", [&] {
        if (!crea_) {
            Rutinas::Pone_Foco(&Buscar);
            return;
        }
        for (forms::TextBox* t : {codigo_, iden_, descri_})
            if (t) t->Text("");
        if (iden_) {
            iden_->Enabled(true);
            iden_->Locked(false);
            iden_->BackColor(Rutinas::Color_Blanco);
        }
        Limpia_Extras();
        Muestra_Busqueda(false);
        Buscar.Text("");
        Rutinas::Pone_Foco(iden_, descri_);
        Toma_Instantanea();
    });
}

bool MarcoCatalogo::Valida_Panta() {
    if (iden_ && iden_->Text().empty()) {
        Rutinas::Pone_Foco(iden_);
        Rutinas::Muestra_Mensaje(textos.iden_blanco);
        return false;
    }
    if (descri_ && descri_->Text().empty()) {
        Rutinas::Pone_Foco(descri_);
        Rutinas::Muestra_Mensaje(textos.desc_blanco);
        return false;
    }
    return true;
}

void MarcoCatalogo::Registrar() {
    const int16_t puntero = forms::Screen.MousePointer();
    Rutinas::Protege(
        "Registrar",
        [&] {
            if (En_Busqueda()) return;
            const bool nuevo = !codigo_ || codigo_->Text().empty();
            if (nuevo && !crea_) {
                Rutinas::Pone_Foco(descri_);
                Rutinas::Muestra_Mensaje(textos.crear);
                return;
            }
            if (!nuevo && !modifica_) {
                Rutinas::Pone_Foco(descri_);
                Rutinas::Muestra_Mensaje(textos.modificar);
                return;
            }
            if (!Valida_Panta()) return;
            if (nuevo && iden_ && Familia_Existe(iden_->Text())) {
                Rutinas::Pone_Foco(iden_);
                Rutinas::Muestra_Mensaje(textos.iden_existe);
                return;
            }
            Rutinas::Pone_Foco(descri_);
            forms::Screen.MousePointer(forms::vbHourglass);
            int32_t codigo = nuevo ? 0 : static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(codigo_->Text())));
            const bool bien = Familia_Registra(codigo);
            forms::Screen.MousePointer(puntero);
            if (!bien) {
                Rutinas::Muestra_Mensaje(textos.registrar);
                return;
            }
            Reconecta();
            Nuevo_Regis();
        },
        [&] { forms::Screen.MousePointer(puntero); });
    forms::Screen.MousePointer(puntero);
}

void MarcoCatalogo::Borrar_Regis() {
    Rutinas::Protege("Borrar_Regis", [&] {
        if (En_Busqueda() || !codigo_ || codigo_->Text().empty()) return;
        const auto codigo = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(codigo_->Text())));
        if (!Puede_Borrar(codigo)) return;
        if (!Rutinas::Confirma_Mensaje("Está seguro de borrar registro?", true)) return;
        if (!Familia_Borra(codigo)) {
            Rutinas::Muestra_Mensaje(textos.borrar);
            return;
        }
        Reconecta();
        Toma_Instantanea();
        Rutinas::Pone_Foco(&Buscar);
    });
}

void MarcoCatalogo::Salida() {
    Rutinas::Protege("Salida", [&] {
        if (!En_Busqueda()) Rutinas::Pone_Foco(&Buscar);
        else forms::Unload(*this);
    });
}

void MarcoCatalogo::Reporte() {
    Rutinas::Protege("Reporte", [&] {
        forms::DoEvents();
        LVelm::Limpia_Reporte(false);
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle(textos.titulo_reporte);
        // Texts go into the formulas as the report language's literals, so a
        // company name with a quote keeps the formula whole.
        r.Formulas(0, "HORA=" + Rutinas::Texto_Formula(vb::Variant(vb::Format(vb::Now(), "hh:mm:ss AM/PM"))));
        r.Formulas(1, "EMPRESA=" + Rutinas::Texto_Formula(vb::Variant(Sesion::Nombre_Empresa)));
        r.Formulas(2, "DIRECCION=" + Rutinas::Texto_Formula(vb::Variant(textos.direccion)));
        r.ReportFileName(Sesion::Ruta_Reportes + textos.archivo_reporte);
        Prepara_Reporte();
        Rutinas::Pone_Foco(&Buscar);
        forms::DoEvents();
        LVelm::Ejecuta_Reporte(*this);
    });
}
