#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

// Calls `paint(piece, fractions)` for the nine pieces of a picture of `pictureSize` stretched over `area`.
// `kept` is the part of the picture that trimming left; `fractions` are of that part.
template <class Paint>
void ForEachSlice(Rect area, Vector2 pictureSize, Border borders, Rect kept, Paint paint) {
    const Vector2 low{borders.left, borders.bottom}, high{borders.right, borders.top};
    const Vector2 squeeze = glm::clamp(area.Size() / glm::max(low + high, 1e-3f), 0.0f, 1.0f);
    const std::array<Vector2, 4> edges{area.Min(), area.Min() + low * squeeze, area.Max() - high * squeeze, area.Max()};
    const std::array<Vector2, 4> cuts{Vector2{0, 0}, low / pictureSize, 1.0f - high / pictureSize, Vector2{1, 1}};
    const auto cell = [](const std::array<Vector2, 4>& lines, int column, int row) {
        return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source = cell(cuts, column, row), shown = source.Intersection(kept);
            if (shown.width <= 0 || shown.height <= 0) continue;
            paint(cell(edges, column, row).Portion(source.FractionsOf(shown)), kept.FractionsOf(shown));
        }
    }
}

}  // namespace engine
