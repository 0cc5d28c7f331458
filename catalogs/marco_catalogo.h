#pragma once
// The frame every small catalog window shares: a search face (the search
// panel with its grid over the table) and a record face (the fields of one
// record) on one surface, the toolbar, the rights of the window's Tag and
// the picker mode in which another window opens it to choose a row.
//
// A window derives from MarcoCatalogo, declares its own fields, data control
// and grid, and tells the frame in its constructor which boxes hold the code,
// the identifier and the description (Marco_Campos). It gives the frame its
// search, its grid double-click and its family's lookups; New, Save, Delete,
// Exit, the listing and the navigation are the frame's unless the window
// has differences of its own (it overrides the public procedure then).
//
// Messages: the frame's texts are those of most catalog windows; a window
// with others sets them in `textos` in its constructor.
//
// Toolbar commands go by the button's key ("Inicio", "Anterior", "Proximo",
// "Final", "Nuevo", "Registrar", "Borrar", "Listado", "Ayuda", "Salida"): a
// window with a shorter bar clears ToolBar and adds its own buttons under
// those keys; the rights enable "Nuevo" and "Borrar" where the bar has them.
// A window whose return to the search face differs (no question, a new
// record instead) overrides Entra_Busqueda.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace forms {
class DataControl;
class DataGrid;
}  // namespace forms
class TConGen;

class MarcoCatalogo : public forms::Form {
public:
    forms::Toolbar ToolBar{this, "ToolBar"};
    forms::Panel SSPanel2{this, "SSPanel2"};
    forms::Label label40{this, "label40"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Buscar{this, "Buscar"};
    forms::Panel PanelBusca{this, "PanelBusca"};
    forms::Label Label44{this, "Label44"};
    forms::CommandButton Bsal{this, "Bsal"};

    // Picker mode: set by the caller before showing, false again at unload.
    bool BUSQUEDA = false;
    std::string SelecIde;  // identifier of the row picked
    std::string SelecCod;  // internal code of the row picked, as text

    // The public procedures of every catalog window.
    virtual void Borrar_Regis();
    virtual void Nuevo_Regis();
    // True when the record may be saved; otherwise it has put the focus on
    // the field and shown its message.
    virtual bool Valida_Panta();
    virtual void Registrar();
    virtual void Reporte();
    virtual void Salida();

    // Toolbar 1 to 4: the grid's current row, on the search face.
    void Mueve_Inicio();
    void Mueve_Anterior();
    void Mueve_Proximo();
    void Mueve_Final();

    // The rights the last activation read from the Tag.
    bool Crea() const { return crea_; }
    bool Modifica() const { return modifica_; }
    bool Borra() const { return borra_; }
    bool Especial() const { return especial_; }
    // True while the search face is shown.
    bool En_Busqueda() const { return PanelBusca.Visible(); }

protected:
    explicit MarcoCatalogo(std::string nombre);
    ~MarcoCatalogo() override;

    // The boxes of the record face the frame works with; `codigo` holds the
    // internal code (empty for a new record).
    void Marco_Campos(forms::TextBox* codigo, forms::TextBox* iden, forms::TextBox* descri);
    // The two search-column options, placed in the search strip.
    void Marco_Opciones(forms::OptionButton& identificador, forms::OptionButton& descripcion);
    // A grid of the search panel (the window binds it to its data control).
    void Marco_Grilla(forms::DataGrid& grilla);

    struct Textos {
        std::string crear = "Usuario no tiene acceso a crear nuevos";
        std::string modificar = "Usuario no tiene acceso a modificar registros";
        std::string iden_blanco = "Identificador no puede estar en blanco";
        std::string desc_blanco = "Descripción no puede estar en blanco";
        std::string iden_existe = "Identificador ya existe";
        std::string registrar = "Error al registrar datos";
        std::string borrar = "Error al tratar de eliminar registro";
        std::string cargar = "Error al tratar de cargar datos";
        std::string archivo_reporte;  // without the report folder
        std::string titulo_reporte;
        std::string direccion = "General.- Sistema Dorvanesco";
    } textos;

    // ---- What each window gives the frame.
    // The data control and the grid the search face shows now.
    virtual forms::DataControl& Datos() = 0;
    virtual forms::DataGrid& Grilla() = 0;
    // Runs the search with the text of Buscar; false when the query failed
    // (the frame then shows textos.cargar).
    virtual bool Busca() = 0;
    // The grid double-click (and Enter in a search box with text).
    virtual void Abre_Fila() = 0;
    // Clears the window's own fields for a new record.
    virtual void Limpia_Extras() {}
    // The family's identifier test for a new record, its save (code 0 adds a
    // row) and its delete.
    virtual bool Familia_Existe(const std::string& iden) = 0;
    virtual bool Familia_Registra(int32_t& codigo) = 0;
    virtual bool Familia_Borra(int32_t codigo) = 0;
    // A check before the delete question (a row still in use); false stops.
    virtual bool Puede_Borrar(int32_t codigo) { (void)codigo; return true; }
    // Extra formulas or a selection of the listing, after the frame's three.
    virtual void Prepara_Reporte() {}

    // ---- Shared steps for the windows.
    // The load's common part: colours, toolbar, Caps Lock, search face.
    void Marco_Load();
    // The entry snapshot, and whether the values differ from it.
    void Toma_Instantanea();
    bool Datos_Cambiados() const;
    // Entering Buscar from the record face: the question when the user has
    // typed, then the search face with an empty search box.
    virtual void Entra_Busqueda();
    // Search face shown or hidden.
    void Muestra_Busqueda(bool si);
    // Runs Busca and tells the user when it failed.
    void Ejecuta_Busqueda();
    // A click on a search-column option: the search again, the focus in Buscar.
    void Columna_Click();
    // True when the grid has a current row.
    bool Hay_Fila_Actual();
    // Enter in the search box: New when empty, else the grid's row.
    void Buscar_Enter();
    // Opening a row for editing needs the modify or the delete right; false
    // (with its message) when the user has neither.
    bool Puede_Abrir();
    // After a row was loaded into the fields: the record face, the focus in
    // the description, the entry snapshot last.
    void Muestra_Registro();
    // The picker's choice is kept; the window closes.
    void Elige(const std::string& iden, const std::string& codigo);
    // Requeries the grid's disconnected rows.
    void Reconecta();
    // The window's catalog object, made on first use.
    TConGen& Gen();

    forms::TextBox* codigo_ = nullptr;
    forms::TextBox* iden_ = nullptr;
    forms::TextBox* descri_ = nullptr;

    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void ToolBar_ButtonClick(forms::ToolbarButton& b);
    void Buscar_GotFocus();
    void Buscar_KeyPress(int16_t& KeyAscii);
    void Campo_KeyPress(int16_t& KeyAscii);

    bool crea_ = false, modifica_ = false, borra_ = false, especial_ = false;
    std::string instantanea_;
    std::unique_ptr<TConGen> gen_;
};
