#pragma once
// The register window frame shared by the guarantee, insurance and staff
// windows: a browse panel with a grid filtered as the user types, a record
// editor (identifier and description, plus each window's own fields), a
// twelve-button toolbar, rights handed in through the Tag, and a search mode
// in which an opener only lets the user pick a record.
//
// A window derives from it, says in its `Ajustes` the texts and columns, and
// supplies its record family (consult, load, exists, save, delete) and its
// validation. Search mode, as an opener uses it: release any earlier
// instance, set BUSQUEDA, put LVelm::Acceso_Opcion(user, "SE_PRES", name)
// into the Tag, show it modally, read SelecIde (empty: nothing picked) and
// SelecCod, release it.
#include <cstdint>
#include <string>

#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/data.h"
#include "forms/form.h"

class Marco_Registro : public forms::Form {
public:
    forms::Panel PanelBusca{this, "PanelBusca"};
    forms::DataControl Data1{this, "Data1"};
    forms::DataGrid Dbusca{this, "Dbusca"};
    forms::Label Label44{this, "Label44"};
    forms::Panel SSPanel2{this, "SSPanel2"};
    forms::TextBox Codigo{this, "Codigo"};
    forms::Label Ltitulo{this, "Ltitulo"};
    forms::ControlArray<forms::OptionButton> Opc{this, "Opc", 2};
    forms::Label Lbuscar{this, "Lbuscar"};
    forms::TextBox Buscar{this, "Buscar"};
    forms::Frame Fdatos{this, "Fdatos"};
    forms::Label Liden{this, "Liden"};
    forms::TextBox Iden{this, "Iden"};
    forms::Label Ldescri{this, "Ldescri"};
    forms::TextBox Descri{this, "Descri"};
    forms::Toolbar ToolBar{this, "ToolBar"};
    forms::CommandButton Bsal{this, "Bsal"};

    bool BUSQUEDA = false;
    std::string SelecIde;
    std::string SelecCod;

    void Nuevo_Regis();
    void Registrar();
    void Borrar_Regis();
    void Reporte();
    void Salida();

    // True in browse mode (the browse panel shows), false while a record is edited.
    bool Modo_Busqueda() const;
    // The four rights of the last activation.
    bool Puede_Crear() const { return crea_; }
    bool Puede_Modificar() const { return modifica_; }
    bool Puede_Borrar() const { return borra_; }
    bool Tiene_Especial() const { return especial_; }

    struct Ajustes {
        std::string caption;         // the window's caption
        bool anexa_empresa = true;   // "  (" + company name + ")" after the caption
        std::string titulo;          // the search strip's title
        std::string columna_iden;    // identifier column (Opc(0), grid's "Identificador")
        std::string columna_desc;    // description column (Opc(1), grid's "Descripción")
        std::string columna_codigo;  // the row's code
        std::string titulo_reporte;  // the list's window title
        std::string archivo_reporte; // report file in the report folder
        int32_t largo_iden = 10;
        int32_t largo_desc = 100;
        // The frame's standard texts; a window may say its own.
        std::string mensaje_consulta = "No se pudo registrar los datos";  // the grid not loaded or filtered
        std::string mensaje_borrado = "No se pudo eliminar el registro";
    };

protected:
    Marco_Registro(std::string nombre, Ajustes ajustes);

    // The record family of the window, company the session's. Consulta binds
    // Data1 (the filter follows the company condition); Busca loads a record
    // and gives its identifier; Muestra puts the loaded record on screen.
    virtual bool Consulta(const std::string& filtro, const std::string& orden) = 0;
    virtual bool Busca(int32_t codigo, std::string& identificador) = 0;
    virtual void Muestra() = 0;
    virtual bool Existe(const std::string& identificador, const std::string& condicion) = 0;
    virtual bool Registra(int32_t& codigo) = 0;
    virtual bool Borra(int32_t codigo) = 0;
    virtual bool Valida_Panta() = 0;
    // The window's own fields emptied for a new record.
    virtual void Limpia_Otros() {}
    // The report's record selection, "" for none.
    virtual std::string Formula_Seleccion() { return {}; }
    // The search condition for the text typed in Buscar (quotes doubled):
    // "AND " + column + " LIKE '" + text + "%'", the column by Opc. A window
    // with more conditions or columns says its own; `orden` gets the column.
    virtual std::string Filtro_Busqueda(const std::string& texto, std::string& orden);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;

    // The values the snapshot compares (every input of the window).
    void Toma_Foto();

    const Ajustes ajustes_;

private:
    void ToolBar_ButtonClick(forms::ToolbarButton& b);
    void Navega(int16_t boton);
    void Abre_Registro();
    void Buscar_Change();
    void Buscar_GotFocus();
    void Buscar_KeyPress(int16_t& KeyAscii);
    void Opc_Click(int16_t Index);
    void Campo_KeyPress(int16_t& KeyAscii);

    std::string foto_;
    bool crea_ = false, modifica_ = false, borra_ = false, especial_ = false;
};
