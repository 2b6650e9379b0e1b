/*
 * Bakes a fixed set of characters into one PNG and a text index that tells where each picture
 * lies. MakeFont turns its settings from units into texels, then takes the characters one by one
 * through Typeface, whose Advance and Draw read whichever character Select loaded last. A
 * character yields two pictures, plain and then outlined. The index is written by walking the
 * packed spots in that same order, so the two loops must keep step.
 */
#include "bake/art/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <cmath>

#include "bake/art/Packer.h"

namespace bake {
namespace {

constexpr const char* FontFolder = "/usr/share/fonts";
constexpr float Subpixels = 64;  // FreeType counts in sixty-fourths
constexpr std::pair<char32_t, char32_t> Repertoire[] = {{U' ', U'~'}, {U'×', U'×'}, {U'é', U'é'},
                                                        {U'©', U'©'}, {U'–', U'—'}, {U'‘', U'’'},
                                                        {U'“', U'”'}, {U'•', U'•'}, {U'…', U'…'}};

// Top grows downwards, so a glyph that reaches 10 texels above the baseline has a Top of -11,
// clear rim included.
struct Letter {
    Image Picture;
    int Left, Top;  // from the pen on the baseline
};

class Typeface {
public:
    Typeface(const std::string& name, float size) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) Fail("FreeType does not start");
        // Handed over before the search, so that a throw further down still shuts FreeType down,
        // and an opened face with it.
        library_.reset(library);
        // The name is compared with the file's name without its extension, not with the family
        // name inside the font.
        for (const auto& path : FindFiles(FontFolder, ".ttf")) {
            if (!face_ && path.stem() == name) FT_New_Face(library, path.c_str(), 0, &face_);
        }
        if (!face_) Fail("the typeface {} is not installed", name);
        // Given no width and no resolution, FreeType takes equal sides and 72 dots an inch, so a
        // point is a texel: a size of 24 is passed as 1536.
        FT_Set_Char_Size(face_, 0, std::lround(size * Subpixels), 0, 0);
    }

    // Makes a character the current one; false if the face lacks it.
    bool Select(char32_t character) {
        // Index 0 means the face has no such character, while a load returns 0 on success.
        // Embedded bitmaps are refused because the stroker needs an outline.
        return FT_Get_Char_Index(face_, character) &&
               !FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    }

    float Advance() const { return face_->glyph->advance.x / Subpixels; }

    // The current character, moved right and with its edge pushed outwards. The stroke is laid over the letter, as a
    // stroked border alone has holes wherever the outline crosses itself.
    Letter Draw(float shift, float thickening) const {
        Letter letter = Rasterise(shift, thickening);
        const Letter inside = Rasterise(shift, 0);
        for (int y = 0; y < inside.Picture.Height; ++y) {
            for (int x = 0; x < inside.Picture.Width; ++x) {
                // Both pictures are placed from the same pen, so the difference of their offsets
                // leads from one to the other: with a Left of 1 inside and -1 for the stroked
                // letter, column 0 lands on column 2.
                auto& alpha = letter.Picture.At(x + inside.Left - letter.Left, y + inside.Top - letter.Top).A;
                // Without a stroke the two pictures are the same, and adding them would harden the
                // soft edges, 100 becoming 200.
                if (thickening > 0) alpha = std::min(255, alpha + inside.Picture.At(x, y).A);
            }
        }
        return letter;
    }

private:
    Letter Rasterise(float shift, float strokeRadius) const {
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face_->glyph, &glyph)) Fail("a glyph cannot be read");
        if (strokeRadius > 0) {
            FT_Stroker stroker = nullptr;
            FT_Stroker_New(library_.get(), &stroker);
            FT_Stroker_Set(stroker, std::lround(strokeRadius * Subpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // The result is a band on both sides of the outline, so the middle of a thick stem
            // stays empty until Draw fills it. The last argument frees the old glyph and puts the
            // new one in its place.
            FT_Glyph_Stroke(&glyph, stroker, true);
            FT_Stroker_Done(stroker);
        }
        FT_Vector origin{std::lround(shift * Subpixels), 0};
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true)) Fail("a glyph cannot be drawn");
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);

        // With a clear texel all round.
        Letter letter{Image(drawn.bitmap.width + 2, drawn.bitmap.rows + 2), drawn.left - 1, -drawn.top - 1};
        std::ranges::fill(letter.Picture.Texels, Texel{255, 255, 255, 0});
        for (unsigned y = 0; y < drawn.bitmap.rows; ++y) {
            for (unsigned x = 0; x < drawn.bitmap.width; ++x) {
                // The colour stays white and the coverage becomes the alpha. Rows are stepped by
                // the pitch, which may exceed the width.
                letter.Picture.At(x + 1, y + 1).A = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
            }
        }
        FT_Done_Glyph(glyph);
        return letter;
    }

    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // the library owns it
};

}  // namespace

Resources MakeFont(const std::string& name, const Attributes& settings) {
    const float scale = Number(Setting(settings, "scale", "2"));
    const float bold = Number(Setting(settings, "bold", "0")) * scale;
    const float outline = Number(Setting(settings, "outline")) * scale;
    Typeface face(Setting(settings, "face"), Number(Setting(settings, "size")) * scale);

    struct Entry {
        char32_t Character;
        long Advance;
        Letter Forms[2];  // plain and outlined
    };
    std::vector<Entry> entries;
    std::vector<Image> pictures;
    for (const auto& [first, last] : Repertoire) {
        for (char32_t character = first; character <= last; ++character) {
            if (!face.Select(character)) continue;
            // The advance is a whole number of units. At scale 2 without bold, 13.3 texels become
            // 7 units, or 14 texels, and the letter moves right by 0.35.
            const long advance = std::lround((face.Advance() + bold) / scale);
            const float shift = (advance * scale - face.Advance()) / 2;  // shares the rounding between both sides
            entries.push_back({character, advance, {face.Draw(shift, bold), face.Draw(shift, bold + outline)}});
            for (const auto& form : entries.back().Forms) pictures.push_back(form.Picture);
        }
    }

    const Packing packing = Pack(pictures);
    // The index has no field for a page, so all spots must lie on the first.
    if (packing.Pages.size() > 1) Fail("the font needs more than one page");
    std::string index =
        fmt::format("scale {}\nline {}\n", scale, fmt::join(Numbers(Setting(settings, "line"), 2), " "));
    auto spot = packing.Spots.begin();
    for (const auto& entry : entries) {
        // The advance is in units, but the sizes and offsets after it are in texels.
        index += fmt::format("glyph {} {}", uint32_t(entry.Character), entry.Advance);
        for (const auto& [picture, left, top] : entry.Forms) {
            index += fmt::format(" {} {} {} {} {} {}", spot->X, spot->Y, picture.Width, picture.Height, left, top);
            ++spot;
        }
        index += '\n';
    }
    index += "end\n";  // the game tells an index cut short at a line's end by its missing last line
    return {{name + ".font", index}, {name + ".png", packing.Pages.front().ToCompactPng()}};
}

}  // namespace bake
