#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace engine {

class Texture;

// One picture of an atlas. Pointers to it are good for the whole run.
struct AtlasElement {
    std::string Name;
    Vector2 Size;  // untrimmed, in units
    Rect Trimmed;  // the part that was kept, as fractions of Size from the bottom left
    Rect Coords;   // where that part lies on the page, 0..1 from the bottom left
    Texture* Page = nullptr;
    bool Opaque = false;  // paints no clear or translucent texel
};

class Atlas {
public:
    // Without its pages, the elements have none.
    explicit Atlas(const std::filesystem::path& file, bool withPages = true);

    static const Atlas* Find(std::string_view resourcePath);  // such as "_Atlases/Tiles"; null when there is none
    // Reads the index as its file is now, and whole, but not its pages, and throws one error naming the file, with
    // the line where it has one, when it is missing, empty, cut short or wrong.
    static void Check(std::string_view resourcePath);
    // The same, but null when there is no such atlas: the names of its sprites, for checks of the files that name
    // them. An index is read once while its file stays as it was, and is good until the file changes.
    static const Atlas* ReadIndex(std::string_view resourcePath);

    const std::string& Name() const { return name_; }
    const std::vector<AtlasElement>& Elements() const { return elements_; }
    int IndexOf(std::string_view name) const;  // of the first element of that name, or -1
    const AtlasElement* Element(std::string_view name) const;

private:
    std::string name_;
    std::vector<AtlasElement> elements_;
    StringMap<int> indices_;
};

}  // namespace engine
