/*
 * Reads a bitmap font from a file of records and the picture beside it, then tells which glyph a
 * character gets and how much room a text takes. The constructor fills the line metrics and the
 * glyph table, which stay unchanged afterwards. Find shares fonts through one cache and Load
 * builds on it, while Check goes round it. Measure relies on LineWidth, which adds up the advances
 * that GlyphFor finds.
 */
#include "engine/render/Font.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Records.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr char32_t StandIn = U'?';
constexpr int LastCodePoint = 0x10FFFF;
constexpr int TallestLine = 768;  // in units: the whole screen

// A letter's area on the page and its offset from the pen, in texels, or the same of its outline.
Font::Image ReadGlyphImage(Records& records, const Texture& page, float scale, bool outline) {
    // A damaged page draws nothing, and tells no size to hold the areas to.
    const glm::ivec2 size = page.IsDamaged() ? glm::ivec2(Records::LargestPicture) : page.Texels();
    const float x = records.Whole(0, size.x, outline ? "outline's left edge" : "letter's left edge");
    const float y = records.Whole(0, size.y, outline ? "outline's top edge" : "letter's top edge");
    // The width may only fill what is left of the page: with 256 texels and a left edge at 200, at
    // most 56. Braces evaluate in order, so the width is read before the height.
    const Rect texels{x, y, records.Number(0, size.x - x, outline ? "outline's width" : "letter's width"),
                      records.Number(0, size.y - y, outline ? "outline's height" : "letter's height")};
    const char* offset = outline ? "outline's offset" : "letter's offset";
    const Vector2 shift{records.Number(-size.x, size.x, offset), records.Number(-size.y, size.y, offset)};
    // Offsets count downwards but areas upwards, hence the minus signs. An offset of -20 with
    // height 26 at scale 2 gives a bottom of -3 and a top of 10.
    const Vector2 bottomLeft = Vector2{shift.x, -shift.y - texels.height} / scale;
    return {Rect::Between(bottomLeft, bottomLeft + texels.Size() / scale), FractionOf(page.Texels(), texels)};
}

}  // namespace

Font::Font(const std::filesystem::path& file)
    : page_(&Texture::LoadFile(std::filesystem::path(file).replace_extension(".png"), 1)) {
    // Applies to the glyphs read after it, so a scale record must precede them; advances are not
    // divided by it.
    float scale = 1;
    Records records(file, Files::Kind::Font);
    for (std::string_view kind; !(kind = records.NextBeforeEnd()).empty();) {
        if (kind == "scale") {
            scale = records.Number(Records::LeastScale, Records::MostScale, "scale");
        } else if (kind == "line") {
            lineHeight_ = records.Whole(1, TallestLine, "line height");
            ascent_ = records.Whole(0, lineHeight_, "ascent");
        } else if (kind == "glyph") {
            records.SetEntry(kind, records.NextWord());
            // A code that comes twice keeps the later glyph.
            Glyph& glyph = glyphs_[records.Whole(0, LastCodePoint, "its code")];
            glyph.Advance = records.Whole(0, TallestLine, "advance");
            glyph.Letter = ReadGlyphImage(records, *page_, scale, false);
            glyph.Outline = ReadGlyphImage(records, *page_, scale, true);
        } else {
            records.FailUnknown(kind);
        }
    }
    if (lineHeight_ <= 0) throw Error("{} has no line height", records.Name());
    // GlyphFor falls back on this glyph with at(), which would throw without it.
    if (!glyphs_.contains(StandIn)) throw Error("{} has no question mark", records.Name());
}

void Font::Check(std::string_view resourcePath) {
    const auto file = Resources::Locate(resourcePath, ".font");
    if (!file) throw Error("There is no font \"{}\"", resourcePath);
    [[maybe_unused]] const Font font(*file);
}

const Font* Font::Find(std::string_view resourcePath) {
    static ResourceCache<Font> fonts;
    return fonts.Find(Resources::Key(resourcePath), [&] {
        const auto file = Resources::Locate(resourcePath, ".font");
        return file ? std::make_unique<Font>(*file) : nullptr;
    });
}

const Font& Font::Load(std::string_view resourcePath) {
    if (const Font* font = Find(resourcePath)) return *font;
    throw Error("There is no font \"{}\"", resourcePath);
}

const Font::Glyph& Font::GlyphFor(char32_t character) const {
    // Control characters, such as a tab, count as a space.
    const auto found = glyphs_.find(character < U' ' ? U' ' : character);
    return found != glyphs_.end() ? found->second : glyphs_.at(StandIn);
}

int Font::LineWidth(std::string_view line) const {
    int width = 0;
    while (!line.empty()) width += Advance(TakeCodePoint(line));
    return width;
}

Vector2 Font::Measure(std::string_view text) const {
    Vector2 size;
    // An empty line between two line feeds still adds a full line height.
    ForEachLine(text, [&](std::string_view line) {
        size = {std::max<float>(size.x, LineWidth(line)), size.y + lineHeight_};
    });
    return size;
}

}  // namespace engine
