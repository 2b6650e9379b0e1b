#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture;

// What differs on the screen from each of the latest frames drawn to the next, in Screen units, and so what a back
// buffer that still holds one of them lacks. It needs no graphics driver.
class Changes {
public:
    // Parts of the screen; none when it is all of it.
    using Areas = std::optional<std::vector<Rect>>;
    // A frame as it reaches the screen.
    struct Frame {
        const DrawList* List = nullptr;  // none before the first
        Color Background;
        Rect Viewport;
    };
    // Whether the texels of a picture changed since the last frame drawn.
    using Repainted = std::function<bool(const Texture&)>;

    // How many frames' changes are kept: a back buffer older than one more than that is painted whole.
    static constexpr std::size_t FramesKept = 3;
    // When the areas would add up to more than the screen, it is as well painted whole; past so many areas, the
    // next joins the one that it grows least.
    static constexpr std::size_t MostAreas = 96;

    // A pixel that no changed triangle covers, before or after, is painted by the same triangles in the same order,
    // leaving aside those that paint nothing.
    // All of it may change with the viewport (a resize) or the background.
    static Areas Between(const Frame& before, const Frame& after, const Repainted& repainted);

    static Rect AroundTriangle(const DrawList::Vertex* corners);
    // Whether the triangle leaves every pixel as it was.
    static bool PaintsNothing(const DrawList::Vertex* corners);

    // The next frame, which differs from the last by `changed`, goes on a back buffer that holds the frame drawn that
    // many frames before, or unknown pixels at 0. Gives what must be painted on it, and keeps `changed`.
    Areas ToRepaint(const Areas& changed, int backBufferAge);
    // Whether the frame last drawn counts as changed all over, so that every back buffer will be painted whole.
    bool AllChanged() const { return !latest_.empty() && !latest_.front(); }

private:
    std::vector<Areas> latest_;  // what each of the latest frames drawn changed, newest first
    std::size_t framesDrawn_ = 0;
};

}  // namespace engine
