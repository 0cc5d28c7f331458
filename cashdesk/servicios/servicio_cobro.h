// The services a teller collects in one movement, as typed rows, and the
// reading of them from the fixed-column lines of the services list.
#pragma once

#include <string>
#include <vector>

namespace forms { class ListControl; }

// One service line (TCASERV): the service, its three description lines, the
// amount and, when the line is linked to an element (an account, a loan),
// that element's code.
struct Servicio_Cobro {
    double CODISERV = 0;
    std::string DESCSER1, DESCSER2, DESCSER3;
    double MONTSERV = 0;
    bool enlazado = false;
    double CODIINTE = 0;
};

namespace Lineas_Servicio {
// Every line of the list: amount at 60, service at 81, descriptions at 101,
// 121 and 141, element at 161 and its mark "S" at 181.
std::vector<Servicio_Cobro> Servicios(forms::ListControl& lista);
}  // namespace Lineas_Servicio
