/*
 * Turns the XML and text sources of the data folder into text resources. XML files are grouped by
 * the first step of their path below the folder, and each group is joined into one document after
 * its skin marks are filled in. Text files pass through unchanged under the same relative path. A
 * file that cannot be read or parsed is reported, and the rest of its group is still joined.
 */
#include <sstream>

#include "bake/Steps.h"
#include "bake/art/SvgLibrary.h"

namespace bake {
namespace {

// Replaces each {skin NAME} with its ImageRemap text. An unknown skin costs the look, not the whole file.
std::string WithSkins(const Kitchen& kitchen, const Path& path) {
    constexpr std::string_view Opening = "{skin ";
    std::string text = ReadFile(path);
    // The search resumes where the replacement begins, so a mark inside the remap text would be
    // expanded too.
    for (size_t start = 0; (start = text.find(Opening, start)) != text.npos;) {
        const size_t end = text.find('}', start);
        if (end == text.npos) Fail("a {{skin is not closed");
        const std::string skin = Trim(text.substr(start + Opening.size(), end - start - Opening.size()));
        std::string remap;
        kitchen.Faults.Try(path, [&] { remap = kitchen.Art.RemapFor(skin); });
        text.replace(start, end + 1 - start, remap);
    }
    return text;
}

std::string JoinXml(const Kitchen& kitchen, const std::vector<Path>& files) {
    pugi::xml_document joined;
    for (const auto& path : files) {
        kitchen.Faults.Try(path, [&] {
            pugi::xml_document document;
            ParseXml(document, WithSkins(kitchen, path));
            const Node root = document.document_element();
            Node joinedRoot = joined.document_element();
            // The first file that parses gives the root with its attributes; later ones add just
            // their children.
            if (!joinedRoot) {
                joined.append_copy(root);
                return;
            }
            if (std::string_view(root.name()) != joinedRoot.name()) Fail("the root must be <{}>", joinedRoot.name());
            for (const Node child : root.children()) joinedRoot.append_copy(child);
        });
    }
    std::ostringstream text;
    joined.save(text, " ");
    return std::move(text).str();
}

}  // namespace

void AddData(const Kitchen& kitchen) {
    const Path folder = kitchen.Content / "data";
    std::map<std::string, std::vector<Path>> documents;
    for (const auto& path : FindFiles(folder, ".xml")) {
        // Both "items.xml" and "items/rare.xml" fall under "items" and end up in Data/items.xml.
        documents[path.lexically_relative(folder).begin()->stem()].push_back(path);
    }
    for (const auto& [name, files] : documents) {
        kitchen.Output.AddText(files.front(), "Data/" + name + ".xml", JoinXml(kitchen, files));
    }
    for (const auto& path : FindFiles(folder, ".txt")) {
        kitchen.Output.AddText(path, "Data" / path.lexically_relative(folder), ReadFile(path));
    }
}

}  // namespace bake
