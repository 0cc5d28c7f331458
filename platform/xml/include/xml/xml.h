#pragma once
// XML documents as the business code uses them: a document, its nodes, node
// lists and attribute maps, with the DOM's operation names. Nodes are
// handles: copying one copies the reference, and a node keeps its document
// alive. An empty handle stands for Nothing; using it raises error 91.
//
// Texts are UTF-8. loadXML takes text already in memory (its declared
// encoding is not looked at); load and LoadBytes read bytes and honour the
// declaration, Windows-1252 included. Whitespace-only text between elements
// is dropped, as the DOM does by default, and no external entity or DTD is
// ever fetched.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

namespace detail { struct Doc; }
class Document;
class NodeList;
class AttributeMap;

// DOM node types.
enum NodeType : int32_t {
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
};

// Raised when a Nothing handle is used.
constexpr int32_t ErrObjetoNoAsignado = 91;

class Node {
public:
    Node() = default;
    bool IsNothing() const noexcept { return node_ == nullptr; }
    explicit operator bool() const noexcept { return node_ != nullptr; }
    friend bool operator==(const Node& a, const Node& b) noexcept { return a.node_ == b.node_; }

    std::string nodeName() const;   // qualified name; "#text", "#document" …
    int32_t nodeType() const;
    // Text of the node and its descendants, blanks at both ends trimmed.
    std::string text() const;
    // Replaces the content by one text node (no markup is interpreted).
    void setText(std::string_view value);
    std::string xml() const;        // the node as markup
    NodeList childNodes() const;
    Node firstChild() const;
    Node parentNode() const;
    AttributeMap attributes() const;
    Document ownerDocument() const;
    // Moves `child` (created by this node's document) under this node; returns it.
    Node appendChild(const Node& child);

    // XPath 1.0 from this node; an invalid expression raises error 5.
    Node selectSingleNode(std::string_view xpath) const;
    NodeList selectNodes(std::string_view xpath) const;
    // Descendant elements in document order by qualified name ("*" for all);
    // a name with "/" is taken as a path found anywhere below.
    NodeList getElementsByTagName(std::string_view name) const;

    // Elements.
    std::string getAttribute(std::string_view name) const;  // empty when absent
    void setAttribute(std::string_view name, std::string_view value);

private:
    friend class Document;
    friend class NodeList;
    friend class AttributeMap;
    friend struct detail::Doc;
    Node(std::shared_ptr<detail::Doc> doc, void* node) : doc_(std::move(doc)), node_(node) {}
    void* Check() const;
    std::shared_ptr<detail::Doc> doc_;
    void* node_ = nullptr;
};

class NodeList {
public:
    int32_t length() const noexcept { return int32_t(nodes_.size()); }
    Node item(int32_t index) const;  // Nothing outside 0 .. length − 1

private:
    friend class Node;
    friend class Document;
    friend struct detail::Doc;
    std::shared_ptr<detail::Doc> doc_;
    std::vector<void*> nodes_;
};

class AttributeMap {
public:
    int32_t length() const noexcept { return int32_t(nodes_.size()); }
    Node item(int32_t index) const;  // Nothing outside the range
    Node getNamedItem(std::string_view name) const;

private:
    friend class Node;
    std::shared_ptr<detail::Doc> doc_;
    std::vector<void*> nodes_;
};

struct ParseError {
    int32_t errorCode = 0;  // 0 when the last load succeeded
    std::string reason;
    int32_t line = 0;
};

class Document {
public:
    Document();  // a new, empty document

    bool loadXML(std::string_view text);
    bool load(const std::string& path);
    bool LoadBytes(std::string_view bytes);
    const ParseError& parseError() const;
    // Written in the encoding the document declares (UTF-8 when none). Raises 75 on failure.
    void save(const std::string& path) const;
    std::string xml() const;  // as UTF-8 text

    Node documentElement() const;
    Node AsNode() const;  // the document node itself
    Node createElement(std::string_view name);  // a bad name raises error 5
    Node createTextNode(std::string_view text);
    Node appendChild(const Node& child);  // sets the root element
    NodeList getElementsByTagName(std::string_view name) const;
    Node selectSingleNode(std::string_view xpath) const;
    NodeList selectNodes(std::string_view xpath) const;

private:
    friend class Node;
    explicit Document(std::shared_ptr<detail::Doc> d) : d_(std::move(d)) {}
    std::shared_ptr<detail::Doc> d_;
};

}  // namespace xml
