#pragma once

#include <map>
#include <string>
#include <string_view>

namespace QuillonAdventures {

// The sprite that an animation shows in place of one of its own.
struct ImageRemapEntry {
    std::string Atlas;
    std::string Sprite;
    bool RescaleToOne = false;

    // "Atlas,sprite", or "sprite" for one of the animation atlas. A leading "+" sets RescaleToOne.
    explicit ImageRemapEntry(std::string_view target);

    std::string FullSpritePath() const { return Atlas + "," + Sprite; }
};

// Replacements by the "Atlas,sprite" name of the image replaced.
using ImageRemapTable = std::map<std::string, ImageRemapEntry, std::less<>>;

// Reads "from=to;from=to". A name without an atlas is in the animation atlas.
ImageRemapTable ParseImageRemap(std::string_view text);

}  // namespace QuillonAdventures
