#pragma once
// What the administration link asks of the sales-financing window "Fvefina"
// beyond its public members (set by name through forms::Form::Member): the
// window class implements this beside forms::Form, and the link reaches it
// through the forms registry by name.
#include <cstdint>

class Ventana_Financiamiento {
public:
    virtual ~Ventana_Financiamiento() = default;
    // Refreshes the window's lists and fields after its members were set.
    virtual void Fvefina_Actualiza() = 0;
    // Loads the financing record; false after the window's own message.
    virtual bool Fvefina_Carga(int32_t codigo) = 0;
};
