#include "entorno.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/dialogs.h"

namespace prueba {

namespace {
std::vector<std::string> Esquemas(bool pagos) {
    std::vector<std::string> e{"AD", "GE", "CH", "SE", "CO", "MO", "EF", "CA"};
    if (pagos) e.insert(e.end(), {"CP", "TCP"});
    return e;
}
}  // namespace

Entorno::Entorno(ConPagos) : Entorno(true) {}

Entorno::Entorno() : Entorno(false) {}

Entorno::Entorno(bool pagos) : srv(Esquemas(pagos)) {
    Sesion::Codigo_Empresa = 1;
    Sesion::Tabla_Transacciones = "CO_TRAN";
    Sesion::Tabla_Asientos = "CO_ASIE";
}

Entorno::~Entorno() {}

std::vector<std::string> Entorno::Mensajes() const { return usuario->messageTexts(); }

void Entorno::Inserta(const std::string& tabla, const std::string& columnas, const std::string& valores) {
    fixture::Inserta_Con_Codigos(srv, tabla, columnas, valores);
}

}  // namespace prueba
