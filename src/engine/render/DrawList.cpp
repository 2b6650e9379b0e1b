#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/PlantedFaults.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Adding is blending with a colour that covers nothing.
ColorBytes TintOf(Color color, bool additive) {
    ColorBytes bytes = Premultiplied(color);
    if (additive) bytes[3] = 0;
    return bytes;
}

// The farthest first, and at equal depth the older. Depth and serial make one number, which sorts fastest, while
// serials fit in its low half; past that the serials are compared whole.
struct Sighting {
    std::uint64_t Order;
    Node* Seen;

    bool operator<(const Sighting& other) const { return Order < other.Order; }
    static bool ByWholeSerial(const Sighting& a, const Sighting& b) {
        return std::pair(a.Order >> 32, a.Seen->Serial) < std::pair(b.Order >> 32, b.Seen->Serial);
    }
};

// Smaller for a larger depth, and the same for equal ones: adding zero makes minus zero zero.
std::uint64_t FarthestFirst(float depth) {
    const auto bits = std::bit_cast<std::uint32_t>(depth + 0.0f);
    return bits >> 31 ? bits : ~bits & 0x7fff'ffffU;
}

struct Viewpoint {
    const Camera* Eye;
    Rect Area;
    Affine WorldToScreen;
    std::vector<Sighting> Sightings;
    bool SeesSolid;  // something that may hide what lies behind it
};

// Says whether every serial seen fits in the low half of a sighting's order.
bool Look(std::span<Viewpoint> viewpoints) {
    std::uint64_t serials = 0;
    for (Node& node : World::Get().Nodes()) {
        const Drawable* drawable = node.Drawn;
        if (!drawable || !node.ActiveInTree || !drawable->Enabled || drawable->Alpha() <= 0) continue;
        const Placement& placement = node.InWorld();
        const Rect bounds = placement.Flat().Around(drawable->Bounds());
        if (drawable->Clip && !bounds.Overlaps(*drawable->Clip)) continue;
        serials |= node.Serial;
        for (Viewpoint& viewpoint : viewpoints) {
            if (!bounds.Overlaps(viewpoint.Area)) continue;
            const float depth = drawable->Depth(placement.Origin.z);
            if (std::isnan(depth)) continue;
            viewpoint.Sightings.push_back({FarthestFirst(depth) << 32 | (node.Serial & 0xffff'ffffU), &node});
            viewpoint.SeesSolid |= drawable->Solid();
        }
    }
    return serials >> 32 == 0;
}

// How many texels of the picture fall on a pixel, where it is drawn largest and where it is drawn smallest.
struct Density {
    float Least = std::numeric_limits<float>::infinity(), Most = 0;
};

// For the largest, a triangle counts in the direction in which it is least stretched, so that the long middle of a
// frame does not count; nor does a fill cut from a few texels, or one stretched far beyond any size that the picture
// is drawn at. For the smallest, which decides whether the card may read a mipmap, every triangle counts, in that same
// direction: a step across or up the screen, which the card measures, passes no more texels than a step along it.
Density TexelsPerPixel(std::span<const DrawList::Vertex> vertices, const Texture& image, Vector2 tiling) {
    constexpr float FewestTexels = 32 * 32, FurthestStretch = 3.2f;
    const Vector2 texels = Vector2(image.Texels()) * tiling;
    const float least = std::pow(image.Texels().x / image.Width() / FurthestStretch, 2.0f);
    float fewest = std::numeric_limits<float>::infinity(), most = 0;  // squared, per screen unit
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const DrawList::Vertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
        const glm::mat2 onScreen{b.X - a.X, b.Y - a.Y, c.X - a.X, c.Y - a.Y};
        const glm::mat2 onImage{(b.U - a.U) * texels.x, (b.V - a.V) * texels.y, (c.U - a.U) * texels.x,
                                (c.V - a.V) * texels.y};
        const float area = glm::determinant(onScreen), texelArea = glm::determinant(onImage);
        if (area == 0) continue;
        // The larger singular value of the map from the screen to the picture.
        const glm::mat2 toImage = onImage * glm::inverse(onScreen);
        const float sum = glm::dot(toImage[0], toImage[0]) + glm::dot(toImage[1], toImage[1]);
        const float scale = texelArea / area;
        const float density = (sum + std::sqrt(std::max(0.0f, sum * sum - 4 * scale * scale))) / 2;
        most = std::max(most, density);
        if (std::abs(area) < 1 || std::abs(texelArea) < FewestTexels) continue;
        if (density >= least) fewest = std::min(fewest, density);
    }
    const float perPixel = Screen::Height() / Screen::Viewport().height;
    return {std::sqrt(fewest) * perPixel, std::sqrt(most) * perPixel};
}

}  // namespace

void DrawList::PrepareTextures() const {
    // A picture is often painted in several batches: the one that shows it largest decides whether it is halved, the
    // one that shows it smallest whether it needs mipmaps.
    static std::vector<std::pair<Texture*, Density>> images;
    images.clear();
    for (std::size_t i = 0; i < Batches.size(); ++i) {
        const Batch& batch = Batches[i];
        // Stretched over the whole mesh, and so drawn at any size.
        if (Texture* mask = batch.Material.Mask) mask->Prepare(0, std::numeric_limits<float>::infinity());
        Texture* image = batch.Material.Image;
        if (!image || image->Prepared()) continue;
        const std::size_t end = i + 1 < Batches.size() ? Batches[i + 1].FirstVertex : Vertices.size();
        const Density density = TexelsPerPixel(std::span(Vertices).subspan(batch.FirstVertex, end - batch.FirstVertex),
                                               *image, batch.Material.Tiling);
        const auto seen = std::ranges::find(images, image, &std::pair<Texture*, Density>::first);
        if (seen == images.end()) {
            images.emplace_back(image, density);
        } else {
            seen->second = {std::min(seen->second.Least, density.Least), std::max(seen->second.Most, density.Most)};
        }
    }
    for (const auto& [image, density] : images) image->Prepare(density.Least, density.Most);
}

void Painter::Cut(const std::optional<Rect>& screenArea) {
    clip_ = screenArea;
    localClip_.reset();
    const bool upright = ToScreen.X.y == 0 && ToScreen.Y.x == 0;
    if (!clip_ || !upright) return;
    if (const std::optional<Affine> fromScreen = ToScreen.Inverse()) localClip_ = fromScreen->Around(*clip_);
}

void Painter::StartBatch(const Material& material) {
    list_.Batches.push_back({material, grayscale_, static_cast<int>(list_.Vertices.size())});
}

void Painter::Corner(Vector2 position, Vector2 coords, Color color) { Corner(position, coords, Tint(color)); }

void Painter::Corner(Vector2 position, Vector2 coords, ColorBytes tint) {
    const Vector2 at = ToScreen(position);
    list_.Vertices.push_back({at.x, at.y, coords.x, coords.y, tint});
}

ColorBytes Painter::Tint(Color color) const { return TintOf(color, additive_); }

void Painter::CutQuad(const Rect& shape, const Rect& texels, Color top, Color bottom) {
    if (!localClip_) return CutTurnedQuad(shape, texels, top, bottom);
    const Rect upright = Rect::Between(glm::min(shape.Min(), shape.Max()), glm::max(shape.Min(), shape.Max()));
    const Rect kept = upright.Intersection(*localClip_);
    if (kept.width <= 0 || kept.height <= 0) return;
    if (kept.Size() == upright.Size()) {
        AddQuad(shape, texels, top, bottom);
        return;
    }
    const Rect fractions = shape.FractionsOf(kept);
    if (top != bottom) {
        const auto blend = [&](float fraction) { return bottom + (top - bottom) * fraction; };
        const Color keptTop = blend(fractions.Max().y);
        bottom = blend(fractions.Min().y);
        top = keptTop;
    }
    AddQuad(shape.Portion(fractions), texels.Portion(fractions), top, bottom);
}

// A turned quad that crosses the edge of the cut is cut as a polygon on the screen and painted as a fan of triangles.
void Painter::CutTurnedQuad(const Rect& shape, const Rect& texels, Color top, Color bottom) {
    const Rect seen = ToScreen.Around(shape);
    if (!seen.Overlaps(*clip_)) return;
    if (clip_->Intersection(seen).Size() == seen.Size()) return AddQuad(shape, texels, top, bottom);

    struct Point {
        Vector2 at, fraction;  // of the shape, from its first corner
    };
    const Vector2 origin = ToScreen(shape.Min()), across = ToScreen.X * shape.width, up = ToScreen.Y * shape.height;
    std::vector<Point> polygon{
        {origin, {0, 0}}, {origin + across, {1, 0}}, {origin + across + up, {1, 1}}, {origin + up, {0, 1}}};
    std::vector<Point> kept;
    const auto keep = [&](int axis, float limit, float side) {
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point& a = polygon[i];
            const Point& b = polygon[(i + 1) % polygon.size()];
            const float inA = side * (a.at[axis] - limit), inB = side * (b.at[axis] - limit);
            if (inA >= 0) kept.push_back(a);
            if ((inA >= 0) != (inB >= 0)) {
                const float t = inA / (inA - inB);
                kept.push_back({a.at + (b.at - a.at) * t, a.fraction + (b.fraction - a.fraction) * t});
            }
        }
        std::swap(polygon, kept);
    };
    keep(0, clip_->x, 1);
    keep(0, clip_->Max().x, -1);
    keep(1, clip_->y, 1);
    keep(1, clip_->Max().y, -1);

    const auto vertex = [&](const Point& point) {
        const Vector2 coords = texels.At(point.fraction);
        const Color tint = bottom + (top - bottom) * point.fraction.y;
        list_.Vertices.push_back({point.at.x, point.at.y, coords.x, coords.y, TintOf(tint, additive_)});
    };
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        vertex(polygon[0]);
        vertex(polygon[i - 1]);
        vertex(polygon[i]);
    }
}

void Painter::AddQuad(const Rect& area, const Rect& coords, Color top, Color bottom) {
    const auto low = TintOf(bottom, additive_), high = top == bottom ? low : TintOf(top, additive_);
    const Vector2 origin = ToScreen(area.Min()), across = ToScreen.X * area.width, up = ToScreen.Y * area.height;
    const Vector2 from = coords.Min(), to = coords.Max();
    const auto vertex = [](Vector2 at, float u, float v, auto tint) {
        return DrawList::Vertex{at.x, at.y, u, v, tint};
    };
    const auto a = vertex(origin, from.x, from.y, low), b = vertex(origin + across, to.x, from.y, low);
    const auto c = vertex(origin + up, from.x, to.y, high), d = vertex(origin + across + up, to.x, to.y, high);
    list_.Vertices.insert(list_.Vertices.end(), {a, b, c, c, b, d});
}

namespace {

// The parts of the screen that no solid picture seen so far covers, as a few upright rectangles.
class Uncovered {
public:
    Uncovered(const Rect& screen, float pixel) : screen_(screen), pixel_(pixel) {
        parts_.clear();
        parts_.push_back(screen);
    }

    // Beyond a few parts, covering the rest is unlikely and not worth the counting.
    bool Worth() const { return parts_.size() <= MostParts; }

    // Takes the area away; true once nothing is left. An edge within the screen gives up two pixels, which the
    // picture's filtering may blend with what lies beside it in its page.
    bool Cover(Rect area) {
        const Vector2 low = area.Min(), high = area.Max();
        const Vector2 from{low.x > screen_.x ? low.x + Margin * pixel_ : low.x,
                           low.y > screen_.y ? low.y + Margin * pixel_ : low.y};
        const Vector2 to{high.x < screen_.x + screen_.width ? high.x - Margin * pixel_ : high.x,
                         high.y < screen_.y + screen_.height ? high.y - Margin * pixel_ : high.y};
        if (from.x >= to.x || from.y >= to.y) return parts_.empty();
        nextParts_.clear();
        for (const Rect& part : parts_) {
            const Vector2 min = part.Min(), max = part.Max();
            if (to.x <= min.x || from.x >= max.x || to.y <= min.y || from.y >= max.y) {
                nextParts_.push_back(part);
                continue;
            }
            // Below and above across the part's whole width, then left and right between them.
            const float bottom = std::max(min.y, from.y), top = std::min(max.y, to.y);
            if (from.y > min.y) nextParts_.push_back(Rect::Between(min, {max.x, from.y}));
            if (to.y < max.y) nextParts_.push_back(Rect::Between({min.x, to.y}, max));
            if (from.x > min.x) nextParts_.push_back(Rect::Between({min.x, bottom}, {from.x, top}));
            if (to.x < max.x) nextParts_.push_back(Rect::Between({to.x, bottom}, {max.x, top}));
        }
        std::swap(parts_, nextParts_);
        return parts_.empty();
    }

private:
    static constexpr std::size_t MostParts = 16;
    static constexpr float Margin = 2;

    static inline std::vector<Rect> parts_, nextParts_;  // kept for the sake of their memory
    Rect screen_;
    float pixel_;
};

}  // namespace

void PaintFrame(DrawList& list, Covered covered, const PlantedFaults* planted) {
    static std::array<Viewpoint, 2> viewpoints;  // kept for the sake of their memory
    viewpoints[0].Eye = &Camera::Main();
    viewpoints[1].Eye = &Camera::Interface();
    for (Viewpoint& viewpoint : viewpoints) {
        viewpoint.Area = viewpoint.Eye->VisibleArea();
        viewpoint.Sightings.clear();
        viewpoint.SeesSolid = false;
    }
    const bool shortSerials = Look(viewpoints);

    // What lies behind solid pictures that together cover the whole screen is painted over anyway, such as the
    // map under the interface's backdrop, or everything under the closed curtains while a scene is made ready.
    Uncovered uncovered(Rect{0, 0, Screen::Width(), Screen::Height()},
                        Screen::Height() / std::max(Screen::Viewport().height, 1.0f));
    std::array<std::size_t, 2> firstShown{};
    const bool leftOut = covered == Covered::LeftOut;
    // A loading screen over it all hides the scene being made ready beneath.
    if (leftOut && OverlayPass::Hides({0, 0, Screen::Width(), Screen::Height()})) {
        for (Viewpoint& viewpoint : viewpoints) viewpoint.Sightings.clear();
    }
    for (std::size_t eye = viewpoints.size(); eye-- > 0;) {
        Viewpoint& viewpoint = viewpoints[eye];
        if (shortSerials) {
            std::sort(viewpoint.Sightings.begin(), viewpoint.Sightings.end());
        } else {
            std::sort(viewpoint.Sightings.begin(), viewpoint.Sightings.end(), Sighting::ByWholeSerial);
        }
        viewpoint.WorldToScreen = viewpoint.Eye->ScreenToWorld().Inverse().value_or(Affine{});
        for (std::size_t i = leftOut && viewpoint.SeesSolid ? viewpoint.Sightings.size() : 0;
             i-- > 0 && uncovered.Worth();) {
            Node& seen = *viewpoint.Sightings[i].Seen;
            const Drawable& drawn = *seen.Drawn;
            if (!drawn.Solid() || drawn.Clip) continue;
            const std::optional<Rect> area = drawn.SolidArea(viewpoint.WorldToScreen * seen.InWorld().Flat());
            if (!area || !((planted && planted->SolidHidesAll) || uncovered.Cover(*area))) continue;
            firstShown[eye] = i;
            for (std::size_t behind = 0; behind < eye; ++behind) viewpoints[behind].Sightings.clear();
            break;
        }
    }

    list.Clear();
    for (std::size_t eye = 0; eye < viewpoints.size(); ++eye) {
        const Viewpoint& viewpoint = viewpoints[eye];
        Painter painter(list, Clamp01(viewpoint.Eye->Grayscale));
        for (const Sighting& sighting : std::span(viewpoint.Sightings).subspan(firstShown[eye])) {
            painter.ToScreen = viewpoint.WorldToScreen * sighting.Seen->InWorld().Flat();
            const std::optional<Rect>& clip = sighting.Seen->Drawn->Clip;
            painter.ClipTo(clip ? std::optional(viewpoint.WorldToScreen.Around(*clip)) : std::nullopt);
            list.Pieces.push_back({sighting.Seen->Serial, static_cast<int>(list.Vertices.size())});
            sighting.Seen->Drawn->Paint(painter);
        }
    }
    list.Pieces.push_back({0, static_cast<int>(list.Vertices.size())});
    Painter painter(list);
    OverlayPass::Paint(painter);
}

}  // namespace engine
