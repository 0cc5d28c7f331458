#include "cashdesk/servicios/servicio_cobro.h"

#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace Lineas_Servicio {

namespace {
double Inicial(const std::string& linea, int32_t desde, int32_t largo) { return vb::Val(vb::Mid(linea, desde, largo)); }
std::string Recorte(const std::string& linea, int32_t desde, int32_t largo) {
    return vb::Trim(vb::Mid(linea, desde, largo));
}
}  // namespace

std::vector<Servicio_Cobro> Servicios(forms::ListControl& lista) {
    std::vector<Servicio_Cobro> v;
    for (int32_t i = 0; i < lista.ListCount(); ++i) {
        const std::string l = lista.List(i);
        Servicio_Cobro s;
        s.CODISERV = Inicial(l, 81, 10);
        s.DESCSER1 = Recorte(l, 101, 20);
        s.DESCSER2 = Recorte(l, 121, 20);
        s.DESCSER3 = Recorte(l, 141, 20);
        s.MONTSERV = Inicial(l, 60, 12);
        s.enlazado = Recorte(l, 181, 1) == "S";
        s.CODIINTE = Inicial(l, 161, 20);
        v.push_back(std::move(s));
    }
    return v;
}

}  // namespace Lineas_Servicio
