#include "entorno.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/dialogs.h"
#include "vb/convert.h"

namespace prueba {

Entorno::Entorno() {
    Sesion::Reinicia();
    TDatCon::Reinicia();
    TDatCon::ConDat().Open(srv.MainConnectionString());
    Rutinas::Sentencias_Sesion(TDatCon::ConDat());
    forms::ClearShownMessages();
    usuario = std::make_shared<forms::ScriptedUser>();
    forms::SetUser(usuario);
}

Entorno::~Entorno() {
    forms::SetUser(nullptr);
    TDatCon::Reinicia();
    Sesion::Reinicia();
}

std::string Muestra(const vb::Variant& v) {
    if (v.IsNull()) return "Null";
    if (v.IsEmpty()) return "Empty";
    return vb::CStr(v);
}

bool Igual(const vb::Variant& a, const vb::Variant& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsNumericType() && b.IsNumericType()) return a.ToDouble() == b.ToDouble();
    return Muestra(a) == Muestra(b);
}

}  // namespace prueba
