#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

// A ribbon through points in world space, wherever its object stands. The texture's width runs once
// along it. It sorts by the mean z of its points.
class Line final : public Drawable {
public:
    explicit Line(engine::Material material = {}) : Material(material) {}

    engine::Material Material;
    std::vector<Vector3> Points;
    float StartWidth = 1, EndWidth = 1;
    Color StartColor, EndColor;

    Rect Bounds() const override;
    void Paint(Painter& painter) const override;
    float Depth(float objectZ) const override;
};

}  // namespace engine
