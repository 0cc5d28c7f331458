#include "entorno.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/dialogs.h"

namespace prueba {

Entorno::Entorno() {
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
