/*
 * Moves pictures between straight texels and cairo surfaces, which hold colours already multiplied
 * by alpha. Colours lose a little on the way: at alpha 128, a channel of 200 is stored as 100 and
 * read back as 199.
 */
#include "bake/art/Canvas.h"

#include <algorithm>

#include "bake/support/Text.h"

namespace bake {
namespace {

// Cairo's pixels are premultiplied ARGB words, and rows of them need no padding.
uint32_t* PixelsOf(cairo_surface_t* surface) {
    // Finishes pending drawing before the pixels are touched.
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

}  // namespace

Canvas::Canvas(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context_.reset(cairo_create(surface));
    // The context keeps its own reference to the surface.
    cairo_surface_destroy(surface);
    // A failed surface also puts its context in error, so one check covers both.
    if (cairo_status(Context()) != CAIRO_STATUS_SUCCESS) Fail("cannot make a picture of {} x {}", width, height);
}

Canvas::Canvas(const Image& image) : Canvas(image.Width, image.Height) {
    std::ranges::transform(image.Texels, PixelsOf(Surface()), [](Texel texel) {
        const auto faded = [&](uint32_t channel) { return (channel * texel.A + 127) / 255; };
        return uint32_t(texel.A) << 24 | faded(texel.R) << 16 | faded(texel.G) << 8 | faded(texel.B);
    });
    // Tells cairo that the pixels were changed without it.
    cairo_surface_mark_dirty(Surface());
}

Image Canvas::ToImage() const {
    Image image(cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface()));
    const uint32_t* pixels = PixelsOf(Surface());
    std::transform(pixels, pixels + image.Texels.size(), image.Texels.begin(), [](uint32_t pixel) {
        const uint32_t alpha = pixel >> 24;
        // Also avoids dividing by 0 below.
        if (alpha == 0) return Texel{};
        const auto straight = [&](int shift) {
            // A channel above its alpha would pass 255 and wrap: 101 at alpha 100 comes to 258.
            return uint8_t(std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        return Texel{straight(16), straight(8), straight(0), uint8_t(alpha)};
    });
    return image;
}

}  // namespace bake
