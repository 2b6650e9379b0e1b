#include "bake/art/Image.h"

#include <png.h>

#include <algorithm>

#include "bake/support/Text.h"

namespace bake {
namespace {

uint8_t ToMultiple(int value, int step) { return std::min(255, (value + step / 2) / step * step); }

// Fewer different values compress better, and the fainter a texel is, the less its colour matters.
Texel Rounded(Texel texel) {
    if (texel.A < 2) return {};
    const int step = texel.A < 128 ? 15 : 5;
    return {ToMultiple(texel.R, step), ToMultiple(texel.G, step), ToMultiple(texel.B, step), ToMultiple(texel.A, 3)};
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
    return rounded.ToPng();
}

std::string Image::ToPng() const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(Width),
                     .height = png_uint_32(Height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, Texels.data(), 0, nullptr)) {
        Fail("cannot make a PNG: {}", header.message);
    }
    png.resize(size);
    return png;
}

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
            At(x + column, y + row) =
                picture.At(std::clamp(column, 0, picture.Width - 1), std::clamp(row, 0, picture.Height - 1));
        }
    }
}

}  // namespace bake
