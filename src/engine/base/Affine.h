#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

// A transform of the plane: where the two axes point, and where the origin lands.
struct Affine {
    Vector2 X{1, 0}, Y{0, 1}, Origin;

    static Affine Placing(Vector2 origin, float scale, float degrees) {
        const float radians = degrees * (Pi / 180);
        const Vector2 x = Vector2{std::cos(radians), std::sin(radians)} * scale;
        return {x, {-x.y, x.x}, origin};
    }

    Vector2 Direction(Vector2 v) const { return X * v.x + Y * v.y; }
    Vector2 operator()(Vector2 point) const { return Direction(point) + Origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), (*this)(inner.Origin)};
    }

    // The upright rectangle around a transformed one.
    Rect Around(const Rect& area) const {
        const Vector2 center = (*this)(area.Center());
        const Vector2 half = (glm::abs(X * area.width) + glm::abs(Y * area.height)) * 0.5f;
        return Rect::Between(center - half, center + half);
    }

    // None when the plane is squashed to a line.
    std::optional<Affine> Inverse() const {
        const float determinant = X.x * Y.y - X.y * Y.x;
        if (std::abs(determinant) < 1e-12f) return std::nullopt;
        Affine inverse{Vector2{Y.y, -X.y} / determinant, Vector2{-Y.x, X.x} / determinant, {}};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
};

}  // namespace engine
