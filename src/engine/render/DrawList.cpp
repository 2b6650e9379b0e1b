#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/render/OverlayPass.h"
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

struct Sighting {
    float Depth;
    std::uint64_t Serial;
    Node* Seen;

    bool operator<(const Sighting& other) const {
        return Depth != other.Depth ? Depth > other.Depth : Serial < other.Serial;
    }
};

struct Viewpoint {
    const Camera* Eye;
    Rect Area;
    Affine WorldToScreen;
    std::vector<Sighting> Sightings;
    bool SeesSolid;  // something that may hide what lies behind it
};

void Look(std::span<Viewpoint> viewpoints) {
    for (Node& node : World::Get().Nodes()) {
        const Drawable* drawable = node.Drawn;
        if (!drawable || !node.ActiveInTree || !drawable->Enabled || drawable->Alpha() <= 0) continue;
        const Placement& placement = node.InWorld();
        const Rect bounds = placement.Flat().Around(drawable->Bounds());
        if (drawable->Clip && !bounds.Overlaps(*drawable->Clip)) continue;
        for (Viewpoint& viewpoint : viewpoints) {
            if (!bounds.Overlaps(viewpoint.Area)) continue;
            const float depth = drawable->Depth(placement.Origin.z);
            if (std::isnan(depth)) continue;
            viewpoint.Sightings.push_back({depth, node.Serial, &node});
            viewpoint.SeesSolid |= drawable->Solid;
        }
    }
}

}  // namespace

void DrawList::PrepareTextures() const {
    for (const Batch& batch : Batches) {
        for (Texture* texture : {batch.Material.Image, batch.Material.Mask}) {
            if (texture) texture->Prepare();
        }
    }
}

void Painter::ClipTo(std::optional<Rect> screenArea) {
    clip_ = screenArea;
    localClip_.reset();
    const bool upright = ToScreen.X.y == 0 && ToScreen.Y.x == 0;
    if (!clip_ || !upright) return;
    if (const std::optional<Affine> fromScreen = ToScreen.Inverse()) localClip_ = fromScreen->Around(*clip_);
}

void Painter::Use(const Material& material) {
    additive_ = material.Additive;
    const DrawList::Batch* last = list_.Batches.empty() ? nullptr : &list_.Batches.back();
    if (last && last->Material == material && last->Grayscale == grayscale_) return;
    list_.Batches.push_back({material, grayscale_, static_cast<int>(list_.Vertices.size())});
}

void Painter::Corner(Vector2 position, Vector2 coords, Color color) {
    const Vector2 at = ToScreen(position);
    list_.Vertices.push_back({at.x, at.y, coords.x, coords.y, TintOf(color, additive_)});
}

void Painter::Quad(const Rect& shape, const Rect& texels, Color top, Color bottom) {
    Rect area = shape, coords = texels;
    if (localClip_) {
        const Rect upright = Rect::Between(glm::min(area.Min(), area.Max()), glm::max(area.Min(), area.Max()));
        const Rect kept = upright.Intersection(*localClip_);
        if (kept.width <= 0 || kept.height <= 0) return;
        if (kept.Size() != upright.Size()) {
            const Rect fractions = area.FractionsOf(kept);
            coords = coords.Portion(fractions);
            area = area.Portion(fractions);
            if (top != bottom) {
                const auto blend = [&](float fraction) { return bottom + (top - bottom) * fraction; };
                const Color keptTop = blend(fractions.Max().y);
                bottom = blend(fractions.Min().y);
                top = keptTop;
            }
        }
    } else if (clip_ && !ToScreen.Around(area).Overlaps(*clip_)) {
        return;
    }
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

void PaintFrame(DrawList& list) {
    static std::array<Viewpoint, 2> viewpoints;  // kept for the sake of their memory
    viewpoints[0].Eye = &Camera::Main();
    viewpoints[1].Eye = &Camera::Interface();
    for (Viewpoint& viewpoint : viewpoints) {
        viewpoint.Area = viewpoint.Eye->VisibleArea();
        viewpoint.Sightings.clear();
        viewpoint.SeesSolid = false;
    }
    Look(viewpoints);

    // What lies behind a solid picture over the whole screen is painted over anyway, the map under the interface too.
    const Rect screen{0, 0, Screen::Width(), Screen::Height()};
    std::array<std::size_t, 2> firstShown{};
    for (std::size_t eye = viewpoints.size(); eye-- > 0;) {
        Viewpoint& viewpoint = viewpoints[eye];
        std::sort(viewpoint.Sightings.begin(), viewpoint.Sightings.end());
        viewpoint.WorldToScreen = viewpoint.Eye->ScreenToWorld().Inverse().value_or(Affine{});
        for (std::size_t i = viewpoint.SeesSolid ? viewpoint.Sightings.size() : 0; i-- > 0;) {
            Node& seen = *viewpoint.Sightings[i].Seen;
            const Drawable& drawn = *seen.Drawn;
            if (!drawn.Solid || drawn.Clip || !drawn.Hides(viewpoint.WorldToScreen * seen.InWorld().Flat(), screen)) {
                continue;
            }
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
            sighting.Seen->Drawn->Paint(painter);
        }
    }
    Painter painter(list);
    OverlayPass::Paint(painter);
}

}  // namespace engine
