#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/art/Palette.h"
#include "bake/support/Files.h"
#include "bake/support/Problems.h"

namespace bake {

using Node = pugi::xml_node;

// Parses XML, failing with the line of the first error.
void ParseXml(pugi::xml_document& document, const std::string& text, unsigned options = pugi::parse_default);

struct SvgFile {
    Path Location;
    pugi::xml_document Document;
    std::multimap<std::string, Node, std::less<>> ById;
    std::vector<Node> Symbols;  // or the root, if the file is one drawing
    std::vector<Node> Styles;
};

// Every drawing of the art folder, parsed, and the rules by which one refers to another.
class SvgLibrary {
public:
    SvgLibrary(const Path& folder, Problems& problems);

    const std::map<Path, SvgFile>& Files() const { return files_; }
    const Palette& Colours() const { return palette_; }
    const SvgFile& FileOf(Node node) const { return *byDocument_.at(node.root()); }

    // What "id", "#id", "#symbol/part" or "file.svg#id" means to the element that says it.
    Node Resolve(Node from, std::string_view reference) const;

    // An id of the art folder's own defs.svg.
    Node Common(std::string_view id) const;

private:
    void Load(const Path& path);
    Node Search(Node from, const SvgFile& start, std::string_view id) const;
    Node SearchFile(const Path& path, Node from, std::string_view id) const;

    Path folder_;
    Palette palette_;
    std::map<Path, SvgFile> files_;
    std::map<Node, const SvgFile*> byDocument_;
};

}  // namespace bake
