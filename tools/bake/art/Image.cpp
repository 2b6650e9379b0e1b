/*
 * Converts between PNG and plain RGBA texels, and finds, cuts, flips and pastes rectangles of
 * them. ToPng keeps the texels exact and compresses quickly, while ToCompactPng rounds a copy
 * first and compresses harder. Coordinates are not checked, so callers must pass boxes and
 * positions that lie inside the image.
 */
#include "bake/art/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "bake/support/Text.h"

namespace bake {
namespace {

// Goes to the nearest multiple: with a step of 15, 7 gives 0 and 8 gives 15. The steps in use all
// divide 255, so white and full opacity stay exact.
uint8_t ToMultiple(int value, int step) { return std::min(255, (value + step / 2) / step * step); }

// Fewer different values compress better, and the fainter a texel is, the less its colour matters.
Texel Rounded(Texel texel) {
    // Alpha 2 still rounds to 3, so nothing but alpha 0 and 1 vanishes.
    if (texel.A < 2) return {};
    const int step = texel.A < 128 ? 15 : 5;
    return {ToMultiple(texel.R, step), ToMultiple(texel.G, step), ToMultiple(texel.B, step), ToMultiple(texel.A, 3)};
}

constexpr int QuickCompression = 3;  // zlib's levels
constexpr int TightCompression = 7;

// Rows are left unfiltered, which suits flat colours best.
std::string Encoded(const Image& image, int compression) {
    std::string png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // A null writer gives a null info, so the first test covers both and is made before the jump
    // buffer is touched. Later libpng errors jump back here, among them the refusal of an image
    // without width or height.
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        Fail("cannot make a PNG of {} by {}", image.Width, image.Height);
    }
    const auto append = [](png_structp from, png_bytep bytes, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(from))->append(bytes, bytes + count);
    };
    // The empty flush is needed: given null, libpng would use its own, which takes the string for
    // a FILE.
    png_set_write_fn(writer, &png, append, [](png_structp) {});
    png_set_IHDR(writer, info, image.Width, image.Height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, compression);
    png_write_info(writer, info);
    // Texels go out as raw bytes, so the fields of Texel must stay in the order R, G, B, A.
    for (int y = 0; y < image.Height; ++y) png_write_row(writer, reinterpret_cast<png_const_bytep>(&image.At(0, y)));
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return png;
}

}  // namespace

Image Image::FromPng(std::string_view png) {
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) Fail("bad PNG: {}", header.message);
    header.format = PNG_FORMAT_RGBA;
    Image image(header.width, header.height);
    if (!png_image_finish_read(&header, nullptr, image.Texels.data(), 0, nullptr)) Fail("bad PNG: {}", header.message);
    return image;
}

std::string Image::ToCompactPng() const {
    Image rounded = *this;
    for (Texel& texel : rounded.Texels) texel = Rounded(texel);
    return Encoded(rounded, TightCompression);
}

std::string Image::ToPng() const { return Encoded(*this, QuickCompression); }

// Right and bottom lie one past the last visible texel, so a single one at (3, 5) gives a box of 1
// by 1. If none is visible, right stays 0 and the box is empty.
Box Image::VisibleBox() const {
    int left = Width, top = Height, right = 0, bottom = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (At(x, y).A == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Box{left, top, right - left, bottom - top} : Box{};
}

Image Image::Cropped(Box box) const {
    Image cropped(box.Width, box.Height);
    for (int y = 0; y < box.Height; ++y) std::copy_n(&At(box.X, box.Y + y), box.Width, &cropped.At(0, y));
    return cropped;
}

void Image::Mirror() {
    for (int y = 0; y < Height; ++y) std::reverse(&At(0, y), &At(0, y) + Width);
}

void Image::Paste(const Image& picture, int x, int y, int extrusion) {
    for (int row = -extrusion; row < picture.Height + extrusion; ++row) {
        for (int column = -extrusion; column < picture.Width + extrusion; ++column) {
            // Clamping repeats the edge: for a width of 10 and an extrusion of 4, columns -4 to -1
            // read column 0, and 10 to 13 read column 9.
            At(x + column, y + row) =
                picture.At(std::clamp(column, 0, picture.Width - 1), std::clamp(row, 0, picture.Height - 1));
        }
    }
}

}  // namespace bake
