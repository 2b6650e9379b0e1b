/*
 * Builds a ribbon out of two triangles for each pair of neighbouring points. The points are in
 * world space, but Bounds and Paint answer in the object's own space, so both go through
 * WorldToOwn.
 */
#include "engine/render/Line.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// An object scaled to nothing has no inverse; its points then pass through unchanged.
Affine WorldToOwn(const Line& line) { return Node::Of(line).InWorld().Flat().Inverse().value_or(Affine{}); }

}  // namespace

Rect Line::Bounds() const {
    const Rect spine = RectAround(Points);
    const float margin = std::max(StartWidth, EndWidth);
    return WorldToOwn(*this).Around(Rect::Between(spine.Min() - margin, spine.Max() + margin));
}

float Line::Depth(float objectZ) const {
    float sum = 0;
    for (const Vector3& point : Points) sum += point.z;
    return Points.empty() ? objectZ : sum / Points.size();
}

void Line::Paint(Painter& painter) const {
    if (Points.size() < 2) return;
    const std::size_t last = Points.size() - 1;
    // Edge 0 is on the right of the way the line runs, edge 1 on the left.
    const auto corner = [&](std::size_t i, float edge) {
        const float t = static_cast<float>(i) / last;
        const Vector2 way = Points[std::min(i + 1, last)] - Points[i > 0 ? i - 1 : 0];
        // An inner point takes its direction from the previous point to the next, an end point
        // from its one segment. Where those points coincide, `left` is zero and the ribbon
        // pinches, instead of dividing by zero.
        const Vector2 left = Vector2{-way.y, way.x} / std::max(glm::length(way), 1e-4f);
        // With widths 2 and 4, the middle one of three points has t = 0.5 and width 3, so its
        // corners lie 1.5 to either side.
        painter.Corner(Vector2(Points[i]) + left * ((edge - 0.5f) * Lerp(StartWidth, EndWidth, t)), {t, edge},
                       Lerp(StartColor, EndColor, t) * GetColor());
    };
    painter.ToScreen = painter.ToScreen * WorldToOwn(*this);
    painter.Use(Material);
    for (std::size_t i = 0; i < last; ++i) {
        for (const auto& [step, edge] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}})
            corner(i + step, edge);
    }
}

}  // namespace engine
