#pragma once

#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace engine {

class Texture;

// A bitmap font. Pointers to it are good for the whole run.
class Font {
public:
    struct Image {
        Rect Area;    // from the pen on the baseline, y up
        Rect Coords;  // on the page, 0..1 from the bottom left

        Rect At(Vector2 pen) const { return {Area.x + pen.x, Area.y + pen.y, Area.width, Area.height}; }
    };
    struct Glyph {
        int Advance = 0;
        Image Letter;
        Image Outline;  // the same letter, thickened
    };

    explicit Font(const std::filesystem::path& file);

    static const Font* Find(std::string_view resourcePath);  // null when there is none
    static const Font& Load(std::string_view resourcePath);  // throws instead
    // Reads the font afresh, as its file is now, and whole, and throws one error naming the file, with the line where
    // it has one, when it is missing, empty, cut short or wrong. Its page is opened as for any font, and kept.
    static void Check(std::string_view resourcePath);

    const Glyph& GlyphFor(char32_t character) const;  // "?" stands in for what the font lacks
    int Advance(char32_t character) const { return GlyphFor(character).Advance; }
    int LineWidth(std::string_view line) const;
    Vector2 Measure(std::string_view text) const;  // line feeds start new lines; the empty text is 0 x 0

    int LineHeight() const { return lineHeight_; }
    Texture& Page() const { return *page_; }

    // Calls `place(glyph, pen)` for each letter of a text set in `area` from the top. `align` is 0 for lines that
    // start at the left edge and 1 for lines that end at the right.
    template <class Place>
    void Typeset(std::string_view text, Rect area, float align, Place place) const {
        float baseline = area.Max().y - ascent_;
        ForEachLine(text, [&](std::string_view line) {
            float x = area.x + (area.width - LineWidth(line)) * align;
            while (!line.empty()) {
                const Glyph& glyph = GlyphFor(TakeCodePoint(line));
                if (glyph.Letter.Area.width > 0) place(glyph, Vector2{x, baseline});
                x += glyph.Advance;
            }
            baseline -= lineHeight_;
        });
    }

private:
    // Word wrapping leaves blanks at the ends of lines and a line feed at the end of the text; neither takes room.
    template <class Visit>
    static void ForEachLine(std::string_view text, Visit visit) {
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            visit(line.substr(0, line.find_last_not_of(' ') + 1));
            text.remove_prefix(std::min(text.size(), line.size() + 1));
        }
    }

    Texture* page_ = nullptr;
    int lineHeight_ = 0;
    int ascent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
