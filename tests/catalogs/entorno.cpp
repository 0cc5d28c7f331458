#include "entorno.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "vb/convert.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/data.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace prueba {

Entorno::Entorno() {}

namespace {
bool Recorder(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave, bool) {
    Entorno::Sincronizados().push_back(std::to_string(empresa) + "|" + std::string(tipo) + "|" +
                                       std::string(entidad) + "|" + vb::CStr(clave));
    return true;
}
}  // namespace

std::vector<std::string>& Entorno::Sincronizados() {
    static std::vector<std::string> v;
    return v;
}

void Entorno::Registra_Sincronizacion() {
    Sincronizados().clear();
    catalogs::Establece_Sincronizacion(&Recorder);
    Sesion::Usa_Sincronizacion = true;
}

void Entorno::Inserta(const std::string& tabla, const std::string& columnas, const std::string& valores) {
    fixture::Inserta_Con_Codigos(srv, tabla, columnas, valores);
}

Entorno::~Entorno() {
    catalogs::Establece_Sincronizacion(nullptr);
}

std::vector<std::string> Entorno::Mensajes() const { return usuario->messageTexts(); }

Controles::Controles()
    : f(std::make_shared<forms::Form>("Fprueba")),
      combo(std::make_unique<forms::ComboBox>(f.get(), "Combo")),
      lista(std::make_unique<forms::ListBox>(f.get(), "Lista")),
      datos(std::make_unique<forms::DataControl>(f.get(), "Datos")) {
    lista->MultiSelect(1);
}

Controles::~Controles() = default;

std::vector<std::string> Controles::Items() const {
    std::vector<std::string> v;
    for (int32_t i = 0; i < combo->ListCount(); ++i) v.push_back(combo->List(i));
    return v;
}

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

}  // namespace prueba
