#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {

class Texture;

// A bitmap font. Pointers to it are good for the whole run.
class Font {
public:
    struct Image {
        Rect Area;    // from the pen on the baseline, y up
        Rect Coords;  // on the page, 0..1 from the bottom left
    };
    struct Glyph {
        int Advance = 0;
        Image Letter;
        Image Outline;  // the same letter, thickened
    };

    static const Font* Find(std::string_view resourcePath);  // null when there is none
    static const Font& Load(std::string_view resourcePath);  // throws instead

    const Glyph& GlyphFor(char32_t character) const;  // "?" stands in for what the font lacks
    int Advance(char32_t character) const { return GlyphFor(character).Advance; }
    int LineWidth(std::string_view line) const;
    Vector2 Measure(std::string_view text) const;  // line feeds start new lines; the empty text is 0 x 0

    int LineHeight() const { return lineHeight_; }
    int Ascent() const { return ascent_; }
    Texture& Page() const { return *page_; }

private:
    explicit Font(std::string_view resourcePath);

    Texture* page_ = nullptr;
    int lineHeight_ = 0;
    int ascent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
