/*
 * Keeps the window's size in pixels and derives the game's width and the viewport from it, both
 * through the same clamped aspect.
 */
#include "engine/render/Screen.h"

namespace engine::Screen {
namespace {

constexpr float NarrowestAspect = 4 / 3.0f, WidestAspect = 21 / 9.0f;

Display device;

float Aspect() {
    return std::clamp(static_cast<float>(device.PixelWidth) / device.PixelHeight, NarrowestAspect, WidestAspect);
}

}  // namespace

float Width() { return std::round(Height() * Aspect()); }

const Display& Device() { return device; }

void SetDevice(Display display) {
    // A size with a zero is ignored and the last good one stays, since Aspect divides by the
    // height.
    if (display.PixelWidth > 0 && display.PixelHeight > 0) device = display;
}

Rect Viewport() {
    const Vector2 window{device.PixelWidth, device.PixelHeight};
    // A 1000 x 1000 window is clamped to 4:3: the picture is 1000 x 750, with bars of 125 below
    // and above.
    const Vector2 size = glm::min(window, glm::round(Vector2{window.y * Aspect(), window.x / Aspect()}));
    const Vector2 corner = glm::floor((window - size) / 2.0f);
    return Rect::Between(corner, corner + size);
}

}  // namespace engine::Screen
