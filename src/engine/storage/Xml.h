#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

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
    // the first of the naming attributes that it has, or else its first attribute.
    std::string Where() const;
    // The attributes that name an entry in the game's files, most telling first; the game sets them at start-up.
    static void SetNamingAttributes(std::vector<std::string> attributes);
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
    // Elements nest no deeper than this in any file that is read, so that a walk that recurses, or a message that shows
    // an element with all that holds it, stays short. The game's own files nest six deep at most.
    static constexpr int DeepestNesting = 32;

    // Nothing when there is no such resource. Both throw when the text is not XML or nests too deep.
    static std::optional<XmlDocument> Load(std::string_view resourcePath);
    static XmlDocument Parse(std::string_view text, std::string_view sourceName);
    // The same for a reader that walks pugixml's tree itself, parsed with its `options`.
    static void Parse(pugi::xml_document& document, std::string_view text, std::string_view sourceName,
                      unsigned options);

    XmlDocument(XmlDocument&&) noexcept;
    ~XmlDocument();

    XmlNode Root() const;

private:
    struct Tree;

    XmlDocument();

    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
