/*
 * Owns a cairo context, and through it the surface drawn on, and converts to and from an Image.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "bake/art/Image.h"

namespace bake {

// A cairo surface and its context.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Image& image);

    cairo_t* Context() const { return context_.get(); }
    // Borrowed, so the caller must not destroy it.
    cairo_surface_t* Surface() const { return cairo_get_target(Context()); }
    Image ToImage() const;

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_{nullptr, cairo_destroy};
};

}  // namespace bake
