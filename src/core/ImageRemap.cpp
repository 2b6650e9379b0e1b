/*
 * Turns remap text into a table keyed by full "Atlas,sprite" names, completing both sides of each
 * pair through WithAtlas so that short and full spellings of an image share one key.
 */
#include "core/ImageRemap.h"

#include "core/Prelude.h"

namespace QuillonAdventures {
namespace {

std::string WithAtlas(std::string_view image) {
    return (engine::Contains(image, ",") ? "" : "dararazoz_animation,") + std::string(image);
}

}  // namespace

ImageRemapEntry::ImageRemapEntry(std::string_view target) : RescaleToOne(target.starts_with('+')) {
    // The "+" is cut before the atlas is added, so "+hat" becomes "dararazoz_animation,hat".
    // WithAtlas ensures the comma that the second piece depends on.
    const std::vector<std::string> pieces = engine::Split(WithAtlas(target.substr(RescaleToOne ? 1 : 0)), ',');
    Atlas = pieces[0];
    Sprite = pieces[1];
}

ImageRemapTable ParseImageRemap(std::string_view text) {
    ImageRemapTable table;
    for (const std::string& piece : engine::SplitNonEmpty(text, ';')) {
        const std::vector<std::string> names = engine::Split(piece, '=');
        if (names.size() < 2) throw engine::Error("The image remap \"{}\" has no \"=\"", piece);
        // A source listed twice keeps its last target.
        table.insert_or_assign(WithAtlas(names[0]), ImageRemapEntry(names[1]));
    }
    return table;
}

}  // namespace QuillonAdventures
