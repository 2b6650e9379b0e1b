#pragma once

#include "engine/base/Math.h"

// The screen as the game sees it: always 768 units high, and as wide as the window's shape gives.
// Sizes, pointers and the overlay all use these units.
namespace engine::Screen {

constexpr int TargetFrameRate = 60;

constexpr float Height() { return 768; }
float Width();  // a whole number from 1024 (4:3) to 1792 (21:9)
inline Vector2 Size() { return {Width(), Height()}; }

// The real display: only for the form factor and the choice of sharp or low-resolution art.
struct Display {
    int PixelWidth = 1280;
    int PixelHeight = 800;
    float Dpi = 0;  // 0 on a desktop, which counts as a large screen
};

const Display& Device();
void SetDevice(Display display);

// The pixels that the picture covers; a window of an extreme shape has bars beside it.
Rect Viewport();

}  // namespace engine::Screen
