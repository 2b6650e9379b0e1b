/*
 * Parses the SVG files under one folder, indexes their elements by id and turns textual references
 * into nodes. Loading fills the maps once, in the constructor; after that the lookups only read. A
 * reference first picks the file to start in, then Search widens outwards from the symbol that
 * holds the referring element. Nodes are light handles into the documents held in files_, so they
 * are good for as long as the library is.
 */
#include "bake/art/SvgLibrary.h"

#include <algorithm>

namespace bake {
namespace {

constexpr const char* SharedDefinitions = "defs.svg";

// Walks in document order, and a multimap keeps equal keys in the order of insertion, so among
// equal ids the first one written is tried first. The root itself is not indexed.
void IndexElements(SvgFile& file, Node parent) {
    for (const Node node : parent.children()) {
        const std::string_view tag = node.name();
        if (const auto id = node.attribute("id")) file.ById.emplace(id.value(), node);
        // A symbol directly inside defs is a shape for others to use and is not listed as a
        // drawing in its own right, though its id can still be found.
        if (tag == "symbol" && std::string_view(parent.name()) != "defs") file.Symbols.push_back(node);
        if (tag == "style") file.Styles.push_back(node);
        IndexElements(file, node);
    }
}

// A node counts as enclosing itself. If the climb passes the root, the result is the null node,
// which reads as false.
bool Encloses(Node outer, Node node) {
    while (node && node != outer) node = node.parent();
    return node;
}

Node SymbolAround(Node node) {
    while (node && std::string_view(node.name()) != "symbol") node = node.parent();
    return node;
}

// Parts have everyday names ("hand", "leaf") that must not hide the shared shapes they are drawn with.
bool IsPuppetPart(Node node) {
    // A mark on the element itself is enough, and so is being a direct child of a skin or variant.
    return node.attribute("data-pivot") || node.attribute("data-for") || node.parent().attribute("data-skin") ||
           node.parent().attribute("data-like");
}

template <class Predicate>
Node FindById(const SvgFile& file, Node from, std::string_view id, Predicate accepts) {
    for (auto [entry, end] = file.ById.equal_range(id); entry != end; ++entry) {
        // Elements around the referring one are skipped, so a "leaf" drawn with "#leaf" gets
        // another leaf instead of containing itself.
        if (!Encloses(entry->second, from) && accepts(entry->second)) return entry->second;
    }
    return {};
}

}  // namespace

void ParseXml(pugi::xml_document& document, const std::string& text, unsigned options) {
    const auto result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (result) return;
    const auto end = text.begin() + std::min<size_t>(result.offset, text.size());
    Fail("line {}: {}", 1 + std::count(text.begin(), end, '\n'), result.description());
}

SvgLibrary::SvgLibrary(const Path& folder, Problems& problems) : folder_(folder.lexically_normal()) {
    const Path css = folder_ / "palette.css";
    if (std::filesystem::exists(css)) palette_ = Palette(ReadFile(css));
    for (const auto& path : FindFiles(folder_, ".svg")) {
        // Load makes the map entry before it parses, so an entry whose load did not succeed has to
        // be taken out again.
        if (!problems.Try(path, [&] { Load(path); })) files_.erase(path);
    }
}

void SvgLibrary::Load(const Path& path) {
    SvgFile& file = files_[path];
    file.Location = path;
    ParseXml(file.Document, ReadFile(path));
    // Entries of a std::map stay where they are when others are added or erased, so this pointer
    // survives the loading of later files.
    byDocument_[file.Document] = &file;

    const Node root = file.Document.document_element();
    IndexElements(file, root);
    const auto drawn = [](Node child) { return std::string_view(child.name()) != "defs"; };
    // Without symbols the whole file is one drawing, provided that it has something besides defs
    // to draw.
    if (file.Symbols.empty() && path.filename() != SharedDefinitions && root.find_child(drawn)) {
        file.Symbols.push_back(root);
    }
}

Node SvgLibrary::Resolve(Node from, std::string_view reference) const {
    const SvgFile* start = &FileOf(from);
    std::string_view id = reference;
    // "#leaf" has its mark at 0 and stays in the same file; "trees.svg#leaf" moves to trees.svg
    // beside it; "leaf" is an id as it stands.
    if (const size_t mark = reference.find('#'); mark != reference.npos) {
        id = reference.substr(mark + 1);
        if (mark > 0) {
            const Path path = (start->Location.parent_path() / reference.substr(0, mark)).lexically_normal();
            const auto other = files_.find(path);
            if (other == files_.end()) Fail("cannot use {}", path.string());
            start = &other->second;
        }
    }
    if (const Node found = Search(from, *start, id)) return found;

    // The slash counts only after the whole id was not found. Searching from no element lets a
    // symbol name its own parts, and the part must be a direct child.
    const auto [symbol, part] = Cut(id, "/");
    const Node found = Search({}, *start, symbol).find_child_by_attribute("id", part.c_str());
    if (!found) Fail("nothing is called '{}'", reference);
    return found;
}

Node SvgLibrary::Search(Node from, const SvgFile& start, std::string_view id) const {
    const Node home = SymbolAround(from);
    const auto atHome = [&](Node node) { return home && Encloses(home, node); };
    const auto shapeAtHome = [&](Node node) { return atHome(node) && !IsPuppetPart(node); };

    if (const Node found = FindById(start, from, id, shapeAtHome)) return found;
    if (const Node found = SearchFile(start.Location, from, id)) return found;
    // From trees/oak.svg this tries trees/defs.svg and then the library folder's own defs.svg, so
    // the nearest definition wins.
    for (Path folder = start.Location; folder != folder_ && folder.has_relative_path();) {
        folder = folder.parent_path();
        if (const Node found = SearchFile(folder / SharedDefinitions, from, id)) return found;
    }
    // Puppet parts, and then the insides of other symbols, come last so that they cannot hide a
    // shared shape.
    if (const Node found = FindById(start, from, id, atHome)) return found;
    return FindById(start, from, id, [](Node) { return true; });
}

// Finds symbols and definitions, but nothing inside another sprite.
Node SvgLibrary::SearchFile(const Path& path, Node from, std::string_view id) const {
    const auto file = files_.find(path);
    if (file == files_.end()) return {};
    // The test starts at the parent, so a symbol itself is accepted while its contents are not.
    return FindById(file->second, from, id,
                    [](Node node) { return !SymbolAround(node.parent()) && !IsPuppetPart(node); });
}

Node SvgLibrary::Common(std::string_view id) const {
    const Node found = SearchFile(folder_ / SharedDefinitions, {}, id);
    if (!found) Fail("the palette needs '{}' in {}", id, SharedDefinitions);
    return found;
}

}  // namespace bake
