// Reads the typed rows of a posting out of the list lines a window still
// keeps them in, each field at its fixed column as the window writes it.
#pragma once

#include "loans/tconpre2_filas.h"

namespace forms { class ListBox; class ListControl; }

namespace Lineas_Cobro {

// The charges selected in `Lcarg`, every line of `Ldeta`, the charges selected
// in `Lpago` and every destination of `Ldest` (null lists: none).
Distribucion_Cobro Distribucion(forms::ListBox& Lcarg, forms::ListControl& Ldeta, forms::ListBox* Lpago = nullptr,
                                forms::ListControl* Ldest = nullptr);
// Every transfer line, in its order (its place numbers a new deposit).
std::vector<Deposito_Cobro> Depositos(forms::ListControl* Ldepo);
// The cash received and given back, cheques, cards and transfers.
Desglose_Movimiento Desglose(forms::ListControl& recibido, forms::ListControl& entregado, forms::ListControl& cheque,
                       forms::ListControl& tarjeta, forms::ListControl* depositos);

}  // namespace Lineas_Cobro
