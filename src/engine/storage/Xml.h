#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An element of an XmlDocument, good while the document lives.
// A value of the wrong form throws an Error that names the file, the entry and the value.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }

    std::string_view Name() const;
    std::string Text() const;  // the text directly inside it

    std::vector<XmlNode> Children() const;
    std::vector<XmlNode> Children(std::string_view name) const;
    XmlNode Child(std::string_view name) const;                     // the first, or an empty node
    std::vector<XmlNode> Descendants(std::string_view name) const;  // at any depth, in document order

    std::vector<std::pair<std::string, std::string>> Attributes() const;
    std::optional<std::string> Attribute(std::string_view name) const;
    bool Has(std::string_view attribute) const;
    std::string Required(std::string_view attribute) const;
    std::string String(std::string_view attribute, std::string_view fallback = {}) const;
    int Int(std::string_view attribute, int fallback = 0) const;
    float Float(std::string_view attribute, float fallback = 0) const;
    bool Bool(std::string_view attribute, bool fallback = false) const;

    // Such as `Data/Dungeons, line 12: <dungeon Name="Woods1"> <level>`, for messages. Each element is shown with
    // its ID or Name, or else its first attribute.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class XmlDocument;

    struct Origin;

    XmlNode(void* node, const Origin* origin) : node_(node), origin_(origin) {}

    void* node_ = nullptr;
    const Origin* origin_ = nullptr;
};

class XmlDocument {
public:
    // Nothing when there is no such resource. Both throw when the text is not XML.
    static std::optional<XmlDocument> Load(std::string_view resourcePath);
    static XmlDocument Parse(std::string_view text, std::string_view sourceName);

    XmlDocument(XmlDocument&&) noexcept;
    ~XmlDocument();

    XmlNode Root() const;

private:
    struct Tree;

    XmlDocument();

    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
