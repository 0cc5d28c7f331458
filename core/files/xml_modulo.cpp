#include "core/files/xml_modulo.h"

#include "core/errors/maneja_error.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace XMl {

std::string Lee_Nodo(const xml::Node& nodo, std::string_view ruta) {
    try {
        return nodo.selectSingleNode(ruta).text();
    } catch (...) {
        return {};
    }
}

std::string Lee_Nodo(const xml::Document& documento, std::string_view ruta) {
    return Lee_Nodo(documento.AsNode(), ruta);
}

std::string Lee_Etiqueta(const xml::Document& documento, std::string_view etiqueta, int32_t indice) {
    try {
        return documento.getElementsByTagName(etiqueta).item(indice).text();
    } catch (...) {
        return {};
    }
}

std::string Lee_Atributo(const xml::Document& documento, std::string_view etiqueta, int32_t atributo,
                         int32_t elemento) {
    try {
        return documento.getElementsByTagName(etiqueta).item(elemento).attributes().item(atributo).text();
    } catch (...) {
        return {};
    }
}

std::string Lee_AtributoElemento(const xml::Document& documento, std::string_view etiqueta, int32_t elemento,
                                 int32_t atributo) {
    std::string texto;
    Rutinas::Protege("Lee_AtributoElemento", [&] {
        texto = documento.getElementsByTagName(etiqueta).item(elemento).attributes().item(atributo).text();
    });
    return texto;
}

std::string Lee_Hijo(const xml::Document& documento, std::string_view etiqueta, int32_t elemento,
                     std::string_view hijo) {
    std::string texto;
    Rutinas::Protege("Lee_Hijo", [&] {
        const auto indice = int32_t(vb::Val(hijo));
        texto = documento.getElementsByTagName(etiqueta).item(elemento).childNodes().item(indice).text();
    });
    return texto;
}

void Agrega_Elemento(xml::Node& padre, std::string_view nombre, std::string_view valor) {
    Rutinas::Protege("Agrega_Elemento", [&] {
        xml::Document doc = padre.ownerDocument();
        xml::Node e = doc.createElement(nombre);
        e.setText(valor);
        padre.appendChild(e);
    });
}

void Agrega_SubElemento(const xml::Node& documento, xml::Node& padre, std::string_view nombre,
                        std::string_view valor) {
    Rutinas::Protege("Agrega_SubElemento", [&] {
        xml::Document doc = documento.ownerDocument();
        xml::Node e = doc.createElement(nombre);
        e.setText(valor);
        padre.appendChild(e);
    });
}

xml::Node Crea_Nodo(xml::Node& padre, std::string_view nombre, std::string_view atributo, std::string_view valor) {
    // One protected step per statement, so that a retry never appends twice.
    xml::Node nuevo;
    if (!Rutinas::Protege("Crea_Nodo", [&] {
            xml::Document doc = padre.ownerDocument();
            nuevo = doc.createElement(nombre);
        }))
        return {};
    if (!Rutinas::Protege("Crea_Nodo", [&] { padre.appendChild(nuevo); })) return {};
    if (!vb::Trim(atributo).empty() && !Rutinas::Protege("Crea_Nodo", [&] { nuevo.setAttribute(atributo, valor); }))
        return {};
    return nuevo;
}

}  // namespace XMl
