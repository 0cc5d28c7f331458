#include "support/sesion_prueba.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/dialogs.h"
#include "vb/convert.h"

namespace fixture {

SesionPrueba::SesionPrueba(TestServer& srv, bool abre_reportes) {
    Sesion::Reinicia();
    TDatCon::Reinicia();
    TDatCon::ConDat().Open(srv.MainConnectionString());
    Rutinas::Sentencias_Sesion(TDatCon::ConDat());
    if (abre_reportes) TDatCon::ConRep().Open(srv.ReportConnectionString());
    forms::ClearShownMessages();
    usuario = std::make_shared<forms::ScriptedUser>();
    forms::SetUser(usuario);
}

SesionPrueba::~SesionPrueba() {
    forms::SetUser(nullptr);
    TDatCon::Reinicia();
    Sesion::Reinicia();
}

std::vector<std::string> SesionPrueba::Mensajes() const { return usuario->messageTexts(); }

void Inserta_Con_Codigos(TestServer& srv, const std::string& tabla, const std::string& columnas,
                         const std::string& valores) {
    srv.Exec("SET IDENTITY_INSERT " + tabla + " ON\nINSERT INTO " + tabla + " (" + columnas + ") VALUES " + valores +
             "\nSET IDENTITY_INSERT " + tabla + " OFF");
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

}  // namespace fixture
