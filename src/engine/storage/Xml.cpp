/*
 * Parses XML text with pugixml and hands out light node handles for walking it and reading typed
 * attributes. A document holds the parsed tree together with its source name and line starts, and
 * the handles point into both. A typed read finds the attribute, converts its text and, if that
 * does not work, throws an error that tells the source, the line and the path of elements. Parsing
 * also limits how deep elements may nest, before any handle is given out.
 */
#include "engine/storage/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// Shared by all documents and read by Where(). While it is empty, each element is shown with its
// first attribute.
std::vector<std::string> namingAttributes;

// The header keeps the pointer as void* so that its users need not include pugixml. A null pointer
// gives pugixml's empty node, which answers with empty results, so the methods also work on an
// empty XmlNode.
pugi::xml_node Unwrap(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

// Null means that the attribute is absent, while an attribute with nothing in it gives an empty
// string. The callers rely on this difference. The text belongs to the tree and lasts as long as
// it does.
const char* FindAttribute(void* node, std::string_view name) {
    for (auto attribute = Unwrap(node).first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (attribute.name() == name) return attribute.value();
    }
    return nullptr;
}

template <class Value>
Value Converted(const XmlNode& node, std::string_view attribute, const char* text, Value fallback,
                std::optional<Value> (*parse)(std::string_view)) {
    // The fallback stands in only for an absent attribute. Text that is present but does not parse
    // is an error, and as Fail() never returns, no value is needed after it.
    if (!text) return fallback;
    if (const auto value = parse(text)) return *value;
    node.Fail(fmt::format("bad value \"{}\" for {}", Printable(text), attribute));
}

}  // namespace

std::string_view XmlNode::Name() const { return Unwrap(node_).name(); }

std::string XmlNode::Text() const { return Unwrap(node_).text().get(); }

std::vector<XmlNode> XmlNode::Children() const { return Children({}); }

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> children;
    for (auto child = Unwrap(node_).first_child(); child; child = child.next_sibling()) {
        // Comments and text are nodes to pugixml too, so the type is tested even when an empty
        // name asks for all children.
        if (child.type() == pugi::node_element && (name.empty() || child.name() == name)) {
            children.push_back({child.internal_object(), origin_});
        }
    }
    return children;
}

XmlNode XmlNode::Child(std::string_view name) const {
    // A predicate is used because a string_view need not end in a null character, as a name passed
    // to pugixml directly would have to.
    const auto named = [name](pugi::xml_node child) { return child.name() == name; };
    return {Unwrap(node_).find_child(named).internal_object(), origin_};
}

std::vector<XmlNode> XmlNode::Descendants(std::string_view name) const {
    std::vector<XmlNode> found;
    Unwrap(node_).find_node([&](pugi::xml_node node) {
        if (node.name() == name) found.push_back({node.internal_object(), origin_});
        // find_node() stops at the first true, so a constant false takes it through the whole
        // subtree in document order. The node itself is not among those visited.
        return false;
    });
    return found;
}

std::vector<std::pair<std::string, std::string>> XmlNode::Attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto attribute : Unwrap(node_).attributes()) all.emplace_back(attribute.name(), attribute.value());
    return all;
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    const char* text = FindAttribute(node_, name);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

bool XmlNode::Has(std::string_view attribute) const { return FindAttribute(node_, attribute) != nullptr; }

std::string XmlNode::Required(std::string_view attribute) const {
    // An empty value counts as present and is returned as it is.
    if (const char* text = FindAttribute(node_, attribute)) return text;
    Fail(fmt::format("{} is missing", attribute));
}

std::string XmlNode::String(std::string_view attribute, std::string_view fallback) const {
    const char* text = FindAttribute(node_, attribute);
    return std::string(text ? text : fallback);
}

int XmlNode::Int(std::string_view attribute, int fallback) const {
    return Converted(*this, attribute, FindAttribute(node_, attribute), fallback, TryParseInt);
}

float XmlNode::Float(std::string_view attribute, float fallback) const {
    return Converted(*this, attribute, FindAttribute(node_, attribute), fallback, TryParseFloat);
}

bool XmlNode::Bool(std::string_view attribute, bool fallback) const {
    return Converted(*this, attribute, FindAttribute(node_, attribute), fallback, TryParseBool);
}

struct XmlNode::Origin {
    std::string Name;
    std::vector<std::size_t> LineStarts;  // offsets in the text

    int LineAt(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::upper_bound(LineStarts, static_cast<std::size_t>(offset)) -
                                LineStarts.begin());
    }
};

std::string XmlNode::Where() const {
    std::string path;
    // Climbs from the node and puts each element in front of the path, so the outermost comes
    // first. It stops before the document's root element, which is therefore not shown; for the
    // root itself the path is empty.
    for (auto node = Unwrap(node_); node && node.parent() != node.root(); node = node.parent()) {
        pugi::xml_attribute id;
        // The order of the naming list decides, not the order in which the element holds its
        // attributes.
        for (auto naming = namingAttributes.begin(); !id && naming != namingAttributes.end(); ++naming) {
            id = node.attribute(naming->c_str());
        }
        if (!id) id = node.first_attribute();
        path = (id ? fmt::format(" <{} {}=\"{}\">", Printable(node.name()), Printable(id.name()), Printable(id.value()))
                   : fmt::format(" <{}>", Printable(node.name()))) +
               path;
    }
    if (!origin_) return fmt::format("?:{}", path);
    const std::ptrdiff_t offset = Unwrap(node_).offset_debug();
    // pugixml gives -1 when it has no offset for a node, and the message then goes without a line.
    if (offset < 0) return fmt::format("{}:{}", origin_->Name, path);
    return fmt::format("{}, line {}:{}", origin_->Name, origin_->LineAt(offset), path);
}

void XmlNode::SetNamingAttributes(std::vector<std::string> attributes) { namingAttributes = std::move(attributes); }

void XmlNode::Fail(std::string_view problem) const { throw Error("{}: {}", Where(), problem); }

// Kept on the heap so that moving an XmlDocument leaves the tree and its Source where they are;
// nodes already handed out hold pointers to both.
struct XmlDocument::Tree {
    pugi::xml_document Document;
    XmlNode::Origin Source;
};

// These are defined here, after Tree, because a unique_ptr needs the complete type to destroy it.
XmlDocument::XmlDocument() : tree_(std::make_unique<Tree>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Load(std::string_view resourcePath) {
    const auto text = Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;
    // The text may go once this returns, since load_buffer() parses a copy of its own.
    return Parse(*text, resourcePath);
}

XmlDocument XmlDocument::Parse(std::string_view text, std::string_view sourceName) {
    XmlDocument document;
    document.tree_->Source.Name = sourceName;
    std::vector<std::size_t>& starts = document.tree_->Source.LineStarts;
    starts.push_back(0);
    // Each line starts one past a newline: "a\nbc\n" gives 0, 2 and 5. The starts come out in
    // ascending order, which the binary search in LineAt() needs.
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) starts.push_back(at + 1);
    Parse(document.tree_->Document, text, sourceName, pugi::parse_default);
    return document;
}

void XmlDocument::Parse(pugi::xml_document& document, std::string_view text, std::string_view sourceName,
                        unsigned options) {
    const auto lineAt = [&](std::ptrdiff_t offset) {
        return std::ranges::count(text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n') + 1;
    };
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options);
    if (!result) throw Error("{}, line {}: {}", sourceName, lineAt(result.offset), result.description());

    // The walk is pugixml's own, which does not recurse.
    struct Nesting : pugi::xml_tree_walker {
        pugi::xml_node TooDeep;
        bool for_each(pugi::xml_node& node) override {
            // The root element is at depth 0, so depths 0 to 31 pass and an element on the 33rd
            // level is refused. Returning false ends the walk, so the error names the first such
            // element in document order.
            if (node.type() != pugi::node_element || depth() < DeepestNesting) return true;
            TooDeep = node;
            return false;
        }
    } nesting;
    document.traverse(nesting);
    if (nesting.TooDeep) {
        throw Error("{}, line {}: elements nest deeper than {}", sourceName, lineAt(nesting.TooDeep.offset_debug()),
                    DeepestNesting);
    }
}

XmlNode XmlDocument::Root() const { return {tree_->Document.document_element().internal_object(), &tree_->Source}; }

}  // namespace engine
