#include "xml/xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>

#include <mutex>

#include "vb/error.h"

namespace xml {

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }
std::string Take(xmlChar* s) {
    std::string out = S(s);
    xmlFree(s);
    return out;
}

void Silencio(void*, const char*, ...) {}
void SilencioEstructurado(void*, xmlErrorPtr) {}

// libxml2 would print every parse error on stderr; the caller reads parseError instead.
void Inicia() {
    static std::once_flag una;
    std::call_once(una, [] {
        xmlInitParser();
        xmlSetGenericErrorFunc(nullptr, Silencio);
        xmlSetStructuredErrorFunc(nullptr, SilencioEstructurado);
    });
}

// Never reach the network, never expand external entities or read a DTD.
constexpr int kOpciones = XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;

std::string Recorta(std::string s) {
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t a = 0, b = s.size();
    while (a < b && blanco(s[a])) ++a;
    while (b > a && blanco(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string NombreCalificado(const xmlNode* n) {
    std::string nombre = S(n->name);
    if (n->ns && n->ns->prefix && (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE))
        nombre = S(n->ns->prefix) + ":" + nombre;
    return nombre;
}

void Descendientes(xmlNode* padre, const std::string& nombre, std::vector<void*>& out) {
    for (xmlNode* c = padre->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (nombre == "*" || NombreCalificado(c) == nombre) out.push_back(c);
        Descendientes(c, nombre, out);
    }
}

}  // namespace

namespace detail {

struct Doc {
    xmlDocPtr doc = nullptr;
    std::vector<xmlDocPtr> retirados;  // earlier loads: handles may still point into them
    std::vector<xmlNodePtr> creados;   // created nodes, freed at the end unless placed in a tree
    ParseError error;

    Doc() {
        Inicia();
        doc = xmlNewDoc(X("1.0"));
    }
    ~Doc() {
        for (xmlNodePtr n : creados)
            if (n->parent == nullptr) xmlFreeNode(n);
        if (doc) xmlFreeDoc(doc);
        for (xmlDocPtr d : retirados) xmlFreeDoc(d);
    }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;

    bool Reemplaza(xmlDocPtr nuevo) {
        error = {};
        if (!nuevo) {
            const xmlError* e = xmlGetLastError();
            error.errorCode = e && e->code ? e->code : -1;
            error.reason = e && e->message ? Recorta(e->message) : "documento XML no válido";
            error.line = e ? e->line : 0;
            return false;
        }
        retirados.push_back(doc);
        doc = nuevo;
        return true;
    }

    NodeList XPath(xmlNodePtr contexto, std::string_view expr, const std::shared_ptr<Doc>& self);
};

}  // namespace detail

// ---- Node -----------------------------------------------------------------

void* Node::Check() const {
    if (!node_) vb::Raise(ErrObjetoNoAsignado, "Object variable or With block variable not set");
    return node_;
}

std::string Node::nodeName() const {
    auto* n = static_cast<xmlNodePtr>(Check());
    switch (n->type) {
        case XML_TEXT_NODE: return "#text";
        case XML_CDATA_SECTION_NODE: return "#cdata-section";
        case XML_COMMENT_NODE: return "#comment";
        case XML_DOCUMENT_NODE: return "#document";
        default: return NombreCalificado(n);
    }
}

int32_t Node::nodeType() const {
    auto* n = static_cast<xmlNodePtr>(Check());
    switch (n->type) {
        case XML_ELEMENT_NODE: return NODE_ELEMENT;
        case XML_ATTRIBUTE_NODE: return NODE_ATTRIBUTE;
        case XML_TEXT_NODE: return NODE_TEXT;
        case XML_CDATA_SECTION_NODE: return NODE_CDATA_SECTION;
        case XML_PI_NODE: return NODE_PROCESSING_INSTRUCTION;
        case XML_COMMENT_NODE: return NODE_COMMENT;
        case XML_DOCUMENT_NODE: return NODE_DOCUMENT;
        default: return int32_t(n->type);
    }
}

std::string Node::text() const {
    auto* n = static_cast<xmlNodePtr>(Check());
    return Recorta(Take(xmlNodeGetContent(n)));
}

void Node::setText(std::string_view value) {
    auto* n = static_cast<xmlNodePtr>(Check());
    const std::string v(value);
    if (n->type == XML_ELEMENT_NODE) {
        while (n->children) {
            xmlNodePtr c = n->children;
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        }
        xmlAddChild(n, xmlNewDocText(n->doc, X(v)));
    } else if (n->type == XML_ATTRIBUTE_NODE && n->parent) {
        xmlSetNsProp(n->parent, n->ns, n->name, X(v));
    } else {
        xmlNodeSetContentLen(n, nullptr, 0);
        xmlNodeAddContentLen(n, X(v), int(v.size()));
    }
}

std::string Node::xml() const {
    auto* n = static_cast<xmlNodePtr>(Check());
    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, n->doc, n, 0, 0);
    std::string out = S(xmlBufferContent(buf));
    xmlBufferFree(buf);
    return out;
}

NodeList Node::childNodes() const {
    auto* n = static_cast<xmlNodePtr>(Check());
    NodeList l;
    l.doc_ = doc_;
    if (n->type != XML_ATTRIBUTE_NODE)
        for (xmlNodePtr c = n->children; c; c = c->next)
            if (c->type != XML_DTD_NODE) l.nodes_.push_back(c);
    return l;
}

Node Node::firstChild() const {
    const NodeList l = childNodes();
    return l.item(0);
}

Node Node::parentNode() const {
    auto* n = static_cast<xmlNodePtr>(Check());
    if (n->type == XML_ATTRIBUTE_NODE) return {};
    return n->parent ? Node(doc_, n->parent) : Node();
}

AttributeMap Node::attributes() const {
    auto* n = static_cast<xmlNodePtr>(Check());
    AttributeMap m;
    m.doc_ = doc_;
    if (n->type == XML_ELEMENT_NODE)
        for (xmlAttrPtr a = n->properties; a; a = a->next) m.nodes_.push_back(a);
    return m;
}

Document Node::ownerDocument() const {
    Check();
    return Document(doc_);
}

Node Node::appendChild(const Node& child) {
    auto* n = static_cast<xmlNodePtr>(Check());
    auto* c = static_cast<xmlNodePtr>(child.Check());
    if (c->doc != n->doc) vb::Raise(vb::err::InvalidCall, "El nodo pertenece a otro documento XML");
    if (n->type == XML_DOCUMENT_NODE) return Document(doc_).appendChild(child);
    if (c->parent) xmlUnlinkNode(c);
    if (!xmlAddChild(n, c)) vb::Raise(vb::err::InvalidCall, "No se pudo agregar el nodo XML");
    return child;
}

Node Node::selectSingleNode(std::string_view xpath) const {
    return selectNodes(xpath).item(0);
}

NodeList Node::selectNodes(std::string_view xpath) const {
    auto* n = static_cast<xmlNodePtr>(Check());
    return doc_->XPath(n, xpath, doc_);
}

NodeList Node::getElementsByTagName(std::string_view name) const {
    auto* n = static_cast<xmlNodePtr>(Check());
    const std::string nombre(name);
    if (nombre.find('/') != std::string::npos) return selectNodes(".//" + nombre);
    NodeList l;
    l.doc_ = doc_;
    Descendientes(n, nombre, l.nodes_);
    return l;
}

std::string Node::getAttribute(std::string_view name) const {
    auto* n = static_cast<xmlNodePtr>(Check());
    if (n->type != XML_ELEMENT_NODE) return {};
    const std::string nombre(name);
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (NombreCalificado(reinterpret_cast<xmlNodePtr>(a)) == nombre)
            return Take(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a)));
    return {};
}

void Node::setAttribute(std::string_view name, std::string_view value) {
    auto* n = static_cast<xmlNodePtr>(Check());
    if (n->type != XML_ELEMENT_NODE) vb::Raise(vb::err::InvalidCall, "Solo un elemento XML lleva atributos");
    const std::string nombre(name), valor(value);
    if (xmlValidateName(X(nombre), 0) != 0) vb::Raise(vb::err::InvalidCall, "Nombre de atributo XML no válido: " + nombre);
    xmlSetProp(n, X(nombre), X(valor));
}

// ---- lists ----------------------------------------------------------------

Node NodeList::item(int32_t index) const {
    if (index < 0 || index >= length()) return {};
    return Node(doc_, nodes_[size_t(index)]);
}

Node AttributeMap::item(int32_t index) const {
    if (index < 0 || index >= length()) return {};
    return Node(doc_, nodes_[size_t(index)]);
}

Node AttributeMap::getNamedItem(std::string_view name) const {
    for (void* a : nodes_)
        if (NombreCalificado(static_cast<xmlNodePtr>(a)) == name) return Node(doc_, a);
    return {};
}

NodeList detail::Doc::XPath(xmlNodePtr contexto, std::string_view expr, const std::shared_ptr<Doc>& self) {
    NodeList l;
    l.doc_ = self;
    xmlXPathContextPtr ctx = xmlXPathNewContext(contexto->doc);
    if (!ctx) vb::Raise(7, "Out of memory");
    ctx->node = contexto;
    const std::string e(expr);
    xmlXPathObjectPtr r = xmlXPathEvalExpression(X(e), ctx);
    xmlXPathFreeContext(ctx);
    if (!r) vb::Raise(vb::err::InvalidCall, "Expresión XPath no válida: " + e);
    if (r->type == XPATH_NODESET && r->nodesetval)
        for (int i = 0; i < r->nodesetval->nodeNr; ++i)
            if (r->nodesetval->nodeTab[i]->type != XML_NAMESPACE_DECL) l.nodes_.push_back(r->nodesetval->nodeTab[i]);
    xmlXPathFreeObject(r);
    return l;
}

// ---- Document -------------------------------------------------------------

Document::Document() : d_(std::make_shared<detail::Doc>()) {}

bool Document::loadXML(std::string_view text) {
    xmlResetLastError();
    return d_->Reemplaza(xmlReadMemory(text.data(), int(text.size()), nullptr, "UTF-8", kOpciones));
}

bool Document::LoadBytes(std::string_view bytes) {
    xmlResetLastError();
    return d_->Reemplaza(xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, nullptr, kOpciones));
}

bool Document::load(const std::string& path) {
    xmlResetLastError();
    return d_->Reemplaza(xmlReadFile(path.c_str(), nullptr, kOpciones));
}

const ParseError& Document::parseError() const { return d_->error; }

void Document::save(const std::string& path) const {
    const char* enc = d_->doc->encoding ? reinterpret_cast<const char*>(d_->doc->encoding) : "UTF-8";
    if (xmlSaveFormatFileEnc(path.c_str(), d_->doc, enc, 0) < 0)
        vb::Raise(vb::err::PathFileAccess, "Path/File access error: " + path);
}

std::string Document::xml() const {
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(d_->doc, &mem, &size, "UTF-8", 0);
    std::string out(reinterpret_cast<const char*>(mem), size_t(size));
    xmlFree(mem);
    return out;
}

Node Document::documentElement() const {
    xmlNodePtr r = xmlDocGetRootElement(d_->doc);
    return r ? Node(d_, r) : Node();
}

Node Document::AsNode() const { return Node(d_, d_->doc); }

Node Document::createElement(std::string_view name) {
    const std::string nombre(name);
    if (xmlValidateName(X(nombre), 0) != 0) vb::Raise(vb::err::InvalidCall, "Nombre de elemento XML no válido: " + nombre);
    xmlNodePtr n = xmlNewDocNode(d_->doc, nullptr, X(nombre), nullptr);
    d_->creados.push_back(n);
    return Node(d_, n);
}

Node Document::createTextNode(std::string_view text) {
    xmlNodePtr n = xmlNewDocText(d_->doc, X(std::string(text)));
    d_->creados.push_back(n);
    return Node(d_, n);
}

Node Document::appendChild(const Node& child) {
    auto* c = static_cast<xmlNodePtr>(child.Check());
    if (c->doc != d_->doc) vb::Raise(vb::err::InvalidCall, "El nodo pertenece a otro documento XML");
    if (c->type == XML_ELEMENT_NODE) {
        if (xmlDocGetRootElement(d_->doc)) vb::Raise(vb::err::InvalidCall, "El documento XML ya tiene un elemento raíz");
        if (c->parent) xmlUnlinkNode(c);
        xmlDocSetRootElement(d_->doc, c);
    } else {
        if (c->parent) xmlUnlinkNode(c);
        xmlAddChild(reinterpret_cast<xmlNodePtr>(d_->doc), c);
    }
    return child;
}

NodeList Document::getElementsByTagName(std::string_view name) const { return AsNode().getElementsByTagName(name); }
Node Document::selectSingleNode(std::string_view xpath) const { return AsNode().selectSingleNode(xpath); }
NodeList Document::selectNodes(std::string_view xpath) const { return AsNode().selectNodes(xpath); }

}  // namespace xml
