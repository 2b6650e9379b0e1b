#include "engine/render/Font.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Records.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr char32_t StandIn = U'?';

Font::Image ReadGlyphImage(Records& records, const Texture& page, float scale) {
    const Rect texels = records.Area();
    const Vector2 offset = records.Pair();
    const Vector2 bottomLeft = Vector2{offset.x, -offset.y - texels.height} / scale;
    return {Rect::Between(bottomLeft, bottomLeft + texels.Size() / scale), FractionOf(page.Texels(), texels)};
}

}  // namespace

Font::Font(const std::filesystem::path& file)
    : page_(&Texture::LoadFile(std::filesystem::path(file).replace_extension(".png"), 1)) {
    float scale = 1;
    Records records(file);
    const auto whole = [&] { return static_cast<int>(records.Number()); };
    for (std::string_view kind; !(kind = records.NextBeforeEnd()).empty();) {
        if (kind == "scale") {
            scale = records.Number();
        } else if (kind == "line") {
            lineHeight_ = whole();
            ascent_ = whole();
        } else if (kind == "glyph") {
            Glyph& glyph = glyphs_[whole()];
            glyph = {whole(), ReadGlyphImage(records, *page_, scale), ReadGlyphImage(records, *page_, scale)};
        } else {
            records.Fail(fmt::format("unknown setting \"{}\"", kind));
        }
    }
    if (lineHeight_ <= 0) throw Error("{} has no line height", records.Name());
    if (!glyphs_.contains(StandIn)) throw Error("{} has no question mark", records.Name());
}

void Font::Check(std::string_view resourcePath) {
    const auto file = Resources::Locate(resourcePath, ".font");
    if (!file) throw Error("There is no font \"{}\"", resourcePath);
    [[maybe_unused]] const Font font(*file);
}

const Font* Font::Find(std::string_view resourcePath) {
    static ResourceCache<Font> fonts;
    return fonts.Find(resourcePath, [&] {
        const auto file = Resources::Locate(resourcePath, ".font");
        return file ? std::make_unique<Font>(*file) : nullptr;
    });
}

const Font& Font::Load(std::string_view resourcePath) {
    if (const Font* font = Find(resourcePath)) return *font;
    throw Error("There is no font \"{}\"", resourcePath);
}

const Font::Glyph& Font::GlyphFor(char32_t character) const {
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
    ForEachLine(text, [&](std::string_view line) {
        size = {std::max<float>(size.x, LineWidth(line)), size.y + lineHeight_};
    });
    return size;
}

}  // namespace engine
