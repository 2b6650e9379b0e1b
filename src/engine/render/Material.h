#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Texture;

// How a mesh or line is painted. A plain value: every user has its own copy.
struct Material {
    static Material Load(std::string_view resourcePath);  // throws when there is none
    // Reads the material afresh, as its file is now, and throws one error naming the file and the line when it is
    // missing or wrong, or names a picture that is not there.
    static void Check(std::string_view resourcePath);

    Texture* Image = nullptr;  // none paints plain white
    bool Repeat = false;
    bool Additive = false;
    Vector2 Tiling{1, 1};
    Vector2 Offset;

    // Its alpha multiplies the picture's. It is stretched once over texture coordinates 0..1, with its corner
    // texels exactly on the corners: n + 1 texels act like the vertex alphas of a grid of n quads.
    Texture* Mask = nullptr;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
