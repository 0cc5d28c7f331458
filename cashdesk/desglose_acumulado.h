#pragma once
// What the teller window asks of the breakdown window that holds a customer's
// accumulated payment (opened by name as "Fcadesg"): the window implements
// these operations besides being a form; its lists Lmone(0), Lcheq and Ldepo
// and its labels Ltota(0), Ltotche and Ltotdep are read by name.
#include <cstdint>

class Operaciones_Desglose {
public:
    virtual ~Operaciones_Desglose() = default;
    virtual void Moneda_Calcula_Total(int16_t Index) = 0;
    virtual void Calcula_Total_Cheque() = 0;
    virtual void Calcula_Total_Transferencia() = 0;
    virtual void LLamar_Ltota_Change(int16_t Index) = 0;
    // Shows (or clears) the bank operation the accumulated transfers are attached to.
    virtual void atachar(bool mostrar, int32_t CODIOPER) = 0;
};
