#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Texel {
    uint8_t R = 0, G = 0, B = 0, A = 0;
};

struct Box {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// Straight-alpha pixels, top row first.
struct Image {
    int Width = 0, Height = 0;
    std::vector<Texel> Texels;

    Image() = default;
    Image(int width, int height) : Width(width), Height(height), Texels(size_t(width) * height) {}

    static Image FromPng(std::string_view png);
    std::string ToPng() const;
    // For shipping: much smaller, for a rounding of the colours that the eye cannot see.
    std::string ToCompactPng() const;

    Texel& At(int x, int y) { return Texels[size_t(y) * Width + x]; }
    const Texel& At(int x, int y) const { return Texels[size_t(y) * Width + x]; }

    // The smallest box around all that shows; of no size if nothing does.
    Box VisibleBox() const;
    Image Cropped(Box box) const;
    void Mirror();

    // Copies a picture in, repeating its edge texels `extrusion` times outwards.
    void Paste(const Image& picture, int x, int y, int extrusion);
};

}  // namespace bake
