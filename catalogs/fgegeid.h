#pragma once
// "General Con Id": keeps and picks the rows of a code table with a numeric
// code, an identifier and a description (the GenIden_* engine), per company
// unless SINEMPRESA; a few tables show their own extras (a branch's address
// and telephone and cash-desk switches, the spouse kinship, an issuer's RNC,
// the authorisation flag of the risk tables, the status of the alternate
// customer states). Picker callers read Selec (the identifier) and SelecCod.
#include <cstdint>
#include <string>

#include "catalogs/marco_catalogo.h"
#include "forms/data.h"
#include "forms/lists.h"

class Fgegeid : public MarcoCatalogo {
public:
    forms::ControlArray<forms::OptionButton> Opc{this, "Opc", 2};
    forms::DataControl Dgeid{this, "Dgeid"};
    forms::DataGrid Dbusca{this, "Dbusca"};
    forms::TextBox Codigo{this, "Codigo"};
    forms::Label Labeld{this, "Labeld"};
    forms::TextBox Iden{this, "Iden"};
    forms::Label Ldescri{this, "Ldescri"};
    forms::TextBox Descri{this, "Descri"};
    forms::Frame FSUCU{this, "FSUCU"};
    forms::Label Ldire{this, "Ldire"};
    forms::TextBox Tdire{this, "Tdire"};
    forms::Label Ltele{this, "Ltele"};
    forms::TextBox Ttele{this, "Ttele"};
    forms::CheckBox CKCONY{this, "CKCONY"};
    forms::CheckBox cksoli{this, "cksoli"};
    forms::CheckBox ENVCAJ{this, "ENVCAJ"};
    forms::CheckBox RecPeq{this, "RecPeq"};
    forms::Label lblOtro{this, "lblOtro"};
    forms::TextBox txtRNC{this, "txtRNC"};
    forms::Label Lestado{this, "Lestado"};
    forms::ComboBox cboEstado{this, "cboEstado"};

    // Set by the caller before showing.
    std::string GENETABL, GENECODI, GENEIDEN, GENEDESC;
    std::string GENETITU;   // caption, shown with the company's name
    std::string GENETITU2;  // banner
    std::string GENERPT;    // report file without ".rpt"
    int32_t MAXIDESC = 0;   // longest description when above 0
    int32_t MAXIIDEN = 0;   // longest identifier when above 0
    int32_t CANIDE = 0;     // digits of a proposed identifier (3 when 0 or less)
    int16_t NO_GENERA_IDEN = 0;  // non-zero: no identifier is proposed
    bool SINEMPRESA = false;     // the table has no company column
    bool FROMCLIENTE = false;    // only active rows
    // Read by pickers.
    std::string Selec;

    Fgegeid();

    void Nuevo_Regis() override;
    bool Valida_Panta() override;
    // True when the event type is in force for the company, with its description.
    bool Admautorizaciones_ValidaAplicaSolicitud(int32_t empresa, int32_t tipo, std::string& descripcion);
    // The company the window works for (0 without a company column).
    int32_t Empresa() const { return empresa_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;
    forms::DataControl& Datos() override { return Dgeid; }
    forms::DataGrid& Grilla() override { return Dbusca; }
    bool Busca() override;
    void Abre_Fila() override;
    bool Familia_Existe(const std::string& iden) override;
    bool Familia_Registra(int32_t& codigo) override;
    bool Familia_Borra(int32_t codigo) override;
    bool Puede_Borrar(int32_t codigo) override;
    void Prepara_Reporte() override;

private:
    void Columnas_Grilla();
    void Labeld_DblClick();
    int32_t empresa_ = 0;
    std::string condicion_;  // the load's extra search condition
};
