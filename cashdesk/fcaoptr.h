#pragma once
// Fcaoptr: the in-transit operations of the branch and the cash box, prepared
// elsewhere and waiting to be settled at a teller: the teller chooses one (the
// teller window then loads it), or presses one of the group buttons; a user of
// type 3 marks operations to annul them.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/variant.h"

class TConCaj;

class Fcaoptr : public forms::Form {
public:
    Fcaoptr();
    ~Fcaoptr() override;

    forms::Frame Foper{this, "Foper"};
    forms::ControlArray<forms::TextBox> txtOperBus{this, "txtOperBus", 3};
    forms::ControlArray<forms::ComboBox> cbxOperBus{this, "cbxOperBus", 2};
    forms::TextBox NomusuR{this, "NomusuR"};
    forms::Panel PanelRec{this, "PanelRec"};
    forms::ControlArray<forms::CommandButton> Bcogr{this, "Bcogr", 2};
    forms::CommandButton Refrescar{this, "Refrescar"};
    forms::CommandButton Anular{this, "Anular"};
    forms::ListBox Lreci{this, "Lreci"};
    forms::ControlArray<forms::Label> LabelTransito{this, "LabelTransito", {0, 1, 2, 4}};
    forms::ListBox List{this, "List"};

    // ---- Public members: in, set by the teller window before the show.
    int32_t CAJACODI = 0;
    std::string filtroMonedasCaja;
    int32_t USUAANTE = 0;
    int32_t Codi_OPTR = 0;
    // Out, read after the window closed.
    std::string LreciText;
    int32_t BcogrIndex = 0;
    bool cambiaUsua = false;
    vb::Variant CONTREVA = vb::Variant(0);
    // The teller window's box with its CAJ_* settings; when none is given the
    // window reads the box CAJACODI names.
    TConCaj* Caja = nullptr;

    void Limpia_Campos_Operaciones();
    // True when an active relation of the register exists whose activity
    // compares with `actividad` by `direccion` (0 =, 1 <, 2 >, 3 <=, 4 >=).
    bool Rela_Existe(int32_t registro, int32_t actividad, const std::string& tipo, int16_t direccion);
    // False, after naming the branch, when older active relations of the loan wait.
    bool RecTrans_ExistenAnteriores(int32_t registro, const std::string& tipo, int32_t relacion);
    void Lreci_DblClick();
    void Lreci_Click();
    void Lreci_KeyPress(int16_t& KeyAscii);
    void Bcogr_Click(int16_t Index);
    void Anular_Click();
    // Undoes what the operation prepared and closes its relation. False when
    // it could not; `mensaje` tells whether the reason was already shown.
    bool Cancelar_TranPendientes(int32_t registro, int32_t actividad, const std::string& tipo, int32_t relacion,
                                 bool& mensaje, int32_t razon, const std::string& nota);
    void Bcanaut_FO();

protected:
    void Form_Load() override;

private:
    TConCaj& Caja_En_Uso();
    // One marked line of an annulment run; false when the run must stop there.
    bool Anula_Linea(const std::string& linea);
    std::unique_ptr<TConCaj> caja_propia_;
};

namespace Caja_Ventanas {
// Registers the in-transit operations window by its name.
void Registra_Fcaoptr();
}  // namespace Caja_Ventanas
