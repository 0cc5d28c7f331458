#pragma once
// "General": keeps and picks the rows of a code table with a numeric code and
// a description (the General_* engine), named by the caller before showing
// it; for a few tables also an identifier and one extra field (a GPS type and
// note, a brand, a superintendency identifier). Picker callers read Selec
// (the code as text; an occupation's description), CodSel, IdSelec and DescSelec.
#include <cstdint>
#include <string>

#include "catalogs/marco_catalogo.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/variant.h"

class Fgegene : public MarcoCatalogo {
public:
    forms::ControlArray<forms::OptionButton> Opt{this, "Opt", 2};
    forms::DataControl Dgene{this, "Dgene"};
    forms::ControlArray<forms::DataGrid> Dbusca{this, "Dbusca", 2};
    forms::TextBox Codigo{this, "Codigo"};
    forms::Label Liden{this, "Liden"};
    forms::TextBox Iden{this, "Iden"};
    forms::Label Ldescri{this, "Ldescri"};
    forms::TextBox Descri{this, "Descri"};
    forms::Label Lgene{this, "Lgene"};
    forms::ComboBox CboGene{this, "CboGene"};
    forms::CommandButton bntMarca{this, "bntMarca"};
    forms::Label Lnota{this, "Lnota"};
    forms::TextBox TUbiNota{this, "TUbiNota"};
    forms::Label lblIDENSUPE{this, "lblIDENSUPE"};
    forms::TextBox txtIDENSUPE{this, "txtIDENSUPE"};
    forms::CommandButton graba{this, "graba"};

    // Set by the caller before showing.
    std::string GENETABL, GENECODI, GENEDESC;
    std::string GENETITU;   // caption; the listing is "Listado de " and it
    std::string GENETITU2;  // banner; made from the caption when blank
    std::string GENERPT;    // report file without ".rpt"
    std::string GENEFILTR;  // extra condition without WHERE, joined with " AND "
    std::string direc;      // the listing's address formula
    int32_t MAXLEN = 0;     // longest description when above 0
    // Read by pickers.
    std::string Selec;
    int32_t CodSel = 0;
    vb::Variant IdSelec;
    std::string DescSelec;

    Fgegene();

    void Nuevo_Regis() override { Nuevo_Regis(false); }
    // With `primer_item` the first item of CboGene is chosen first.
    void Nuevo_Regis(bool primer_item);
    bool Valida_Panta() override;
    void Salida() override;
    bool Registra_TipoGps(const std::string& iden, const std::string& desc);
    bool Registra_UbicacionGps(int32_t tipo, const std::string& iden, const std::string& desc, const std::string& nota);
    bool UbicacionGps_Busca(int32_t codigo, forms::ListControl& tipos, std::string& desc, std::string& iden,
                            std::string& nota);
    bool Busca_TipoGps(int32_t codigo, std::string& iden, std::string& desc);

    // The identifier column of the tables that have one, "" for the others.
    static std::string Columna_Iden(const std::string& tabla);

protected:
    void Form_Load() override;
    forms::DataControl& Datos() override { return Dgene; }
    forms::DataGrid& Grilla() override;
    bool Busca() override;
    void Abre_Fila() override;
    bool Familia_Existe(const std::string& iden) override;
    bool Familia_Registra(int32_t& codigo) override;
    bool Familia_Borra(int32_t codigo) override;

private:
    void Dbusca_DblClick(int16_t Index);
    void bntMarca_Click();
    void Carga_Marcas(int32_t elegida);
    void Columnas_Grilla();
    int32_t Codigo_Combo() const;
    std::string iden_col_;
};
