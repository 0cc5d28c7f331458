#include "entorno.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/dialogs.h"

namespace prueba {

Entorno::Entorno() {
    Sesion::Reinicia();
    TDatCon::Reinicia();
    TDatCon::ConDat().Open(srv.MainConnectionString());
    Rutinas::Sentencias_Sesion(TDatCon::ConDat());
    Sesion::Codigo_Empresa = 1;
    Sesion::Tabla_Transacciones = "CO_TRAN";
    Sesion::Tabla_Asientos = "CO_ASIE";
    usuario = std::make_shared<forms::ScriptedUser>();
    forms::SetUser(usuario);
    forms::ClearShownMessages();
}

Entorno::~Entorno() {
    forms::SetUser(nullptr);
    TDatCon::Reinicia();
    Sesion::Reinicia();
}

std::vector<std::string> Entorno::Mensajes() const { return usuario->messageTexts(); }

void Entorno::Inserta(const std::string& tabla, const std::string& columnas, const std::string& valores) {
    srv.Exec("SET IDENTITY_INSERT " + tabla + " ON\nINSERT INTO " + tabla + " (" + columnas + ") VALUES " + valores +
             "\nSET IDENTITY_INSERT " + tabla + " OFF");
}

}  // namespace prueba
