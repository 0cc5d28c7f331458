#pragma once
// Reading and building the XML documents of the movement windows, the credit
// bureau's answers and the bank-operation details.
#include <cstdint>
#include <string>
#include <string_view>

#include "xml/xml.h"

namespace XMl {

// Text of the first node the path selects; "" on any error, never reported.
std::string Lee_Nodo(const xml::Node& nodo, std::string_view ruta);
std::string Lee_Nodo(const xml::Document& documento, std::string_view ruta);
// Text of element `indice` (from 0) among those of the tag name; "" on any error.
std::string Lee_Etiqueta(const xml::Document& documento, std::string_view etiqueta, int32_t indice);
// Text of attribute `atributo` (by position, from 0) of element `elemento`; "" on any error.
std::string Lee_Atributo(const xml::Document& documento, std::string_view etiqueta, int32_t atributo,
                         int32_t elemento);
// The same with the indexes the other way round; errors go to the shared handler ("" on leave).
std::string Lee_AtributoElemento(const xml::Document& documento, std::string_view etiqueta, int32_t elemento,
                                 int32_t atributo);
// Text of child `hijo` (a number written as text, from 0) of element `elemento`;
// errors go to the shared handler ("" on leave).
std::string Lee_Hijo(const xml::Document& documento, std::string_view etiqueta, int32_t elemento,
                     std::string_view hijo);
// Appends <nombre>valor</nombre> under the parent (document: the parent's own).
// Errors go to the shared handler.
void Agrega_Elemento(xml::Node& padre, std::string_view nombre, std::string_view valor);
// The same, with the document taken from `documento`.
void Agrega_SubElemento(const xml::Node& documento, xml::Node& padre, std::string_view nombre,
                        std::string_view valor);
// Appends an empty element, with the attribute when its name is not blank;
// returns it, or Nothing when an error made the routine leave.
xml::Node Crea_Nodo(xml::Node& padre, std::string_view nombre, std::string_view atributo,
                    std::string_view valor);

}  // namespace XMl
