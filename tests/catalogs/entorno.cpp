#include "entorno.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"

namespace prueba {

Entorno::Entorno() {
    Sesion::Reinicia();
    TDatCon::Reinicia();
    TDatCon::ConDat().Open(srv.MainConnectionString());
    Rutinas::Sentencias_Sesion(TDatCon::ConDat());
    usuario = std::make_shared<forms::ScriptedUser>();
    forms::SetUser(usuario);
}

Entorno::~Entorno() {
    forms::SetUser(nullptr);
    TDatCon::Reinicia();
    Sesion::Reinicia();
}

std::vector<std::string> Entorno::Mensajes() const { return usuario->messageTexts(); }

}  // namespace prueba
