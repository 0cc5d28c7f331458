#pragma once
// Fprdiad: a loan payment split between the loan's irregular (additional)
// instalments and the ordinary distribution. The teller types the total,
// assigns parts of it to irregular instalments by hand (optionally component
// by component) or automatically in the company's order of components, and
// confirms; the opener then reads the rows of Lcuot (amount assigned at
// 31-45), MONDIS(1) (assigned to irregular instalments) and MONDIS(0) (left
// for the ordinary distribution). Nothing is written to the database.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

class TConCon;
class TConPre;

class Fprdiad : public forms::Form {
public:
    Fprdiad();
    ~Fprdiad() override;

    forms::ListBox Lcuot{this, "Lcuot"};  // "Cuotas Irregulares", a check list
    // 2 total to pay, 1 assigned to irregular instalments, 0 left for the loan.
    forms::ControlArray<forms::TextBox> MONDIS{this, "MONDIS", 3};
    forms::ControlArray<forms::Frame> Fmondis{this, "Fmondis", 3};
    forms::CheckBox procuo{this, "procuo"};
    forms::CheckBox ckNoEvaluarCargoAdm{this, "ckNoEvaluarCargoAdm"};
    forms::ControlArray<forms::CommandButton> Bproyinte{this, "Bproyinte", 1};
    forms::Frame Pdistcuot{this, "Pdistcuot"};
    forms::TextBox disdeta{this, "disdeta"};
    forms::CheckBox MODDIS{this, "MODDIS"};
    // Components of one instalment: 0 late charge, 1 interest, 2 others, 3 capital.
    forms::ControlArray<forms::TextBox> MONDEB{this, "MONDEB", 4};
    forms::ControlArray<forms::Label> LMONDEB{this, "LMONDEB", 4};
    forms::CommandButton Bproyinte_una{this, "Bproyinte_una"};
    forms::ControlArray<forms::CommandButton> Bok{this, "Bok", 2};
    forms::ControlArray<forms::CommandButton> Cancelar{this, "Cancelar", 2};
    // Loan, customer, date, maturity, amount, balance, instalment.
    forms::ControlArray<forms::Label> LblInfogara{this, "LblInfogara", 7};
    forms::Label Linfo{this, "Linfo"};
    forms::Panel PNotaAdic{this, "PNotaAdic"};
    forms::Label LAdicN{this, "LAdicN"};
    forms::ControlArray<forms::CommandButton> CierraNotaAdic{this, "CierraNotaAdic", 2};

    // ---- Set by the opener before the show, read back after it (0 when cancelled).
    int32_t CODIPRES = 0;
    int32_t CODICLIE = 0;
    int16_t esCaja = 0;
    // The distribution form of this operation (the company's unless U_USAR).
    int16_t U_PINT = 0;
    int16_t U_PMOR = 0;
    int16_t U_PCAR = 0;
    int16_t U_PINCA = 0;
    int16_t U_USAR = 0;
    int16_t U_NOINCADM = 0;

    void Lcuot_Click();
    void Lcuot_ItemCheck(int16_t Item);
    void Bproyinte_Click(int16_t Index);
    void Bproyinte_una_Click();
    void Bok_Click(int16_t Index);
    void Cancelar_Click(int16_t Index);
    void MODDIS_Click();
    // F3: the distribution form of this operation, for a user with the right.
    void Cambia_Forma_Distribucion();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

private:
    void Distribuye_Pantalla();
    void Carga_Prestamo();
    // The company's distribution form, unless this operation has its own.
    void Forma_Empresa();
    void Totaliza();
    void Calcula_Resto();
    void Cierra_Panel();
    void Desmarca(int32_t fila);
    bool Confirma_Cuota();
    double Monto(int16_t i) const;
    double Componente(int16_t i) const;

    int16_t incluye_proyeccion_ = 0;
    int32_t trabajo_ = 0;         // work number of the window
    double debe_[7] = {};         // what the instalment last clicked owes, by component
    double limite_[4] = {};       // the panel's component limits, in MONDEB order
    bool mudo_ = false;           // the window itself is rewriting the list
    bool activada_ = false;
    std::unique_ptr<TConPre> pre_;
    std::unique_ptr<TConCon> cfg_;
};
