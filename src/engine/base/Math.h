/*
 * Gives the engine vectors, colours and rectangles on top of GLM. `GLM_FORCE_CTOR_INIT` has to
 * come before the GLM headers: it makes default vectors zero, which Affine's Origin relies on. A
 * Rect is stored as corner and size, but the methods that combine rectangles work on the Min and
 * Max corners and rebuild the result through Between.
 */
#pragma once

#define GLM_FORCE_CTOR_INIT
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>
#include <span>

namespace engine {

// x is right, y is up, and a smaller z is nearer.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `t` is not clamped, so values outside 0..1 extrapolate. Vectors and Color both fit, as only +, -
// and * by a float are needed.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    // Landing on `to` once it is within reach prevents overshoot: 10 away with a limit of 4 goes
    // to 4, 8, then 10. The test for 0 avoids a division by zero when the limit is negative.
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

// Straight (not premultiplied) colour. Channels outside 0..1 are clamped when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    // Alpha takes part and nothing is clamped: Lerp towards a darker colour needs the negative
    // differences.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

namespace Colors {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};
constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color Cyan{0, 1, 1, 1};
constexpr Color Magenta{1, 0, 1, 1};
}  // namespace Colors

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 At(Vector2 fraction) const { return Min() + Size() * fraction; }
    // {0.5, 0, 0.5, 1} of {10, 0, 20, 10} is its right half, {20, 0, 10, 10}.
    Rect Portion(const Rect& fractions) const { return Between(At(fractions.Min()), At(fractions.Max())); }
    // Undoes Portion. It divides by Size(), so neither width nor height may be 0.
    Rect FractionsOf(const Rect& part) const {
        return Between((part.Min() - Min()) / Size(), (part.Max() - Min()) / Size());
    }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Rectangles that lie apart give a negative width or height, so ask Overlaps first; it counts
    // touching edges, which give a zero one.
    Rect Intersection(const Rect& o) const { return Between(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
    bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

// Drops z; without points the result is a zero rectangle at the origin.
inline Rect RectAround(std::span<const Vector3> points) {
    if (points.empty()) return {};
    Vector3 min = points.front(), max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

// The widths of the four edges of a nine-slice picture.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The point of a picture or text that lies on its object's origin.
enum class Anchor {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// Where an anchor lies in its rectangle: (0, 0) is the bottom left, (1, 1) the top right.
inline Vector2 AnchorPoint(Anchor anchor) {
    // Depends on the enum's order, three to a row from the top: MiddleRight is 5, so column 2, row
    // 1 and the point (1, 0.5).
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

inline Rect AnchoredRect(Anchor anchor, Vector2 size) {
    // TopCenter with size (4, 2) gives the corner (-2, -2), so the top edge's middle falls on the
    // origin.
    const Vector2 corner = -AnchorPoint(anchor) * size;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace engine
