#pragma once

#include "engine/base/Affine.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic view of the one space. Every scene has two, both at z 0; neither clips by depth.
class Camera final : public Component {
public:
    static constexpr bool Passive = true;
    static constexpr float InterfaceX = 20000;

    static Camera& Main();       // on the object "Main Camera", which starts at the origin
    static Camera& Interface();  // on "_UICamera" at (InterfaceX, 0, 0); draws second

    float Size = 384;                  // half the height of what it sees
    float Grayscale = 0;               // 0 is full colour, 1 is gray
    Color Background = Colors::Black;  // of the main camera only

    // Screen points are in Screen units, from the bottom left.
    Vector3 ScreenToWorld(Vector2 point) const;
    Vector2 WorldToScreen(Vector3 point) const;

    Rect VisibleArea() const;

    // For the engine.
    static void CreateBoth();
    Affine ScreenToWorld() const;
};

}  // namespace engine
