#pragma once

#include "engine/render/Gpu.h"

namespace QuillonAdventures {

// The pixels in which two pictures of the screen differ; every pixel, when they differ in size.
inline int PixelsThatDiffer(const engine::Snapshot& a, const engine::Snapshot& b) {
    if (a.Width != b.Width || a.Height != b.Height) return std::max(a.Width * a.Height, b.Width * b.Height);
    int differing = 0;
    for (int y = 0; y < a.Height; ++y) {
        for (int x = 0; x < a.Width; ++x) differing += a.At(x, y) != b.At(x, y);
    }
    return differing;
}

}  // namespace QuillonAdventures
