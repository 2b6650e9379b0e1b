#include "engine/render/Changes.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/Screen.h"

namespace engine {
namespace {

// Merges boxes into a few areas: a box joins an area that it overlaps, or else the one least grown by taking it in.
class Merger {
public:
    void Add(Rect box) {
        covered_ += SizeOf(box);
        // Most often the box is a part of something already taken in, or where it stood a frame ago.
        if (const auto touched = std::ranges::find_if(areas_, [&](const Rect& area) { return area.Overlaps(box); });
            touched != areas_.end()) {
            *touched = Union(*touched, box);
            return;
        }
        if (areas_.size() < Changes::MostAreas) {
            areas_.push_back(box);
            return;
        }
        const auto growth = [&](const Rect& area) { return SizeOf(Union(area, box)) - SizeOf(area); };
        Rect& nearest = *std::ranges::min_element(areas_, {}, growth);
        nearest = Union(nearest, box);
    }

    Changes::Areas Merged() && {
        if (covered_ > Screen::Width() * Screen::Height()) return std::nullopt;
        // Overlapping areas would be painted twice over their common part.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < areas_.size() && !merged; ++i) {
                for (std::size_t j = i + 1; j < areas_.size() && !merged; ++j) {
                    if (!areas_[i].Overlaps(areas_[j])) continue;
                    areas_[i] = Union(areas_[i], areas_[j]);
                    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
        return std::move(areas_);
    }

private:
    static float SizeOf(const Rect& area) { return area.width * area.height; }
    static Rect Union(const Rect& a, const Rect& b) {
        return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
    }

    std::vector<Rect> areas_;
    float covered_ = 0;
};

}  // namespace

Rect Changes::AroundTriangle(const DrawList::Vertex* corners) {
    Vector2 low{corners[0].X, corners[0].Y}, high = low;
    for (int i = 1; i < 3; ++i) {
        low = glm::min(low, Vector2{corners[i].X, corners[i].Y});
        high = glm::max(high, Vector2{corners[i].X, corners[i].Y});
    }
    return Rect::Between(low, high);
}

Changes::Areas Changes::Between(const Frame& before, const Frame& after, const Repainted& repainted) {
    if (!before.List || before.Viewport != after.Viewport || before.Background != after.Background) return std::nullopt;
    const DrawList &last = *before.List, &next = *after.List;
    if (next.Batches != last.Batches || next.Vertices.size() != last.Vertices.size()) return std::nullopt;
    Merger areas;
    for (std::size_t b = 0; b < next.Batches.size(); ++b) {
        const DrawList::Batch& batch = next.Batches[b];
        const std::size_t end = b + 1 < next.Batches.size() ? next.Batches[b + 1].FirstVertex : next.Vertices.size();
        const bool wholly = std::ranges::any_of(std::array{batch.Material.Image, batch.Material.Mask},
                                                [&](const Texture* texture) { return texture && repainted(*texture); });
        for (std::size_t v = batch.FirstVertex; v + 3 <= end; v += 3) {
            const DrawList::Vertex *was = &last.Vertices[v], *is = &next.Vertices[v];
            if (!wholly && std::equal(was, was + 3, is)) continue;
            areas.Add(AroundTriangle(was));
            areas.Add(AroundTriangle(is));
        }
    }
    return std::move(areas).Merged();
}

// The back buffer lacks what changed in this frame and in each of those drawn since it was drawn itself. One of
// unknown pixels may have been lost with the others, which cannot be trusted either until they are painted again:
// for them this frame counts as changed all over.
Changes::Areas Changes::Drawing(const Areas& changed, int backBufferAge) {
    const auto since = static_cast<std::size_t>(std::max(backBufferAge, 0));
    Areas stale;
    if (since >= 1 && since <= std::min(drawn_, Kept + 1)) {
        const std::span earlier = std::span(kept_).first(since - 1);
        if (changed && std::ranges::all_of(earlier, [](const Areas& change) { return change.has_value(); })) {
            Merger areas;
            for (const Rect& area : *changed) areas.Add(area);
            for (const Areas& change : earlier) {
                for (const Rect& area : *change) areas.Add(area);
            }
            stale = std::move(areas).Merged();
        }
    }
    kept_.insert(kept_.begin(), since == 0 ? std::nullopt : changed);
    if (kept_.size() > Kept) kept_.pop_back();
    ++drawn_;
    return stale;
}

}  // namespace engine
