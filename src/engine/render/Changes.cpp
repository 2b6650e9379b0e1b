#include "engine/render/Changes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_set>

#include "engine/render/Screen.h"

namespace engine {
namespace {

// Merges boxes into areas to paint, each in a pass of its own: a box joins an area that it overlaps or lies close to,
// so that what changes in many small spots, such as ripples along a river, is not painted as one large rectangle.
class Merger {
public:
    // Pixels, in Screen units, painted for nothing rather than in one more pass.
    static constexpr float JoinWaste = 16 * 16;

    void Add(Rect box) {
        covered_ += SizeOf(box);
        // Most often the box is a part of something already taken in, or where it stood a frame ago.
        if (const auto touched = std::ranges::find_if(areas_, [&](const Rect& area) { return Near(area, box); });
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
                    if (!Near(areas_[i], areas_[j])) continue;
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
    static bool Near(const Rect& a, const Rect& b) {
        return a.Overlaps(b) || SizeOf(Union(a, b)) - SizeOf(a) - SizeOf(b) <= JoinWaste;
    }

    std::vector<Rect> areas_;
    float covered_ = 0;
};

// The batch that paints each vertex, for vertices taken in their order.
class BatchCursor {
public:
    explicit BatchCursor(const DrawList& list) : list_(list) {}

    const DrawList::Batch& At(int vertex) {
        while (batch_ + 1 < list_.Batches.size() && list_.Batches[batch_ + 1].FirstVertex <= vertex) ++batch_;
        return list_.Batches[batch_];
    }

private:
    const DrawList& list_;
    std::size_t batch_ = 0;
};

int EndOfPiece(const DrawList& list, std::size_t piece) {
    return piece + 1 < list.Pieces.size() ? list.Pieces[piece + 1].FirstVertex : static_cast<int>(list.Vertices.size());
}

}  // namespace

// Clear corners add nothing to what lies beneath, and a flat triangle covers no pixel: such a triangle, as a ripple
// faded out or a glint shrunk to a point, changes nothing where it comes or goes.
bool Changes::PaintsNothing(const DrawList::Vertex* corners) {
    // Four bytes compared as one word: compared as arrays, they cost a call to the library each.
    const auto clear = [](const DrawList::Vertex& corner) { return std::bit_cast<std::uint32_t>(corner.Tint) == 0; };
    if (std::all_of(corners, corners + 3, clear)) return true;
    const Vector2 a{corners[0].X, corners[0].Y}, b{corners[1].X, corners[1].Y}, c{corners[2].X, corners[2].Y};
    return (b.x - a.x) * (c.y - a.y) == (b.y - a.y) * (c.x - a.x);
}

Rect Changes::AroundTriangle(const DrawList::Vertex* corners) {
    Vector2 low{corners[0].X, corners[0].Y}, high = low;
    for (int i = 1; i < 3; ++i) {
        low = glm::min(low, Vector2{corners[i].X, corners[i].Y});
        high = glm::max(high, Vector2{corners[i].X, corners[i].Y});
    }
    return Rect::Between(low, high);
}

// The two frames are compared drawable by drawable, in their order of painting: the pixels that no changed triangle
// covers are then painted by the triangles of the drawables that both frames paint alike, in the order that both keep.
// A drawable that comes, goes or changes places changes the pixels under it.
Changes::Areas Changes::Between(const Frame& before, const Frame& after, const Repainted& repainted) {
    if (!before.List || before.Viewport != after.Viewport || before.Background != after.Background) return std::nullopt;
    const DrawList &last = *before.List, &next = *after.List;
    Merger areas;
    const auto markPiece = [&](const DrawList& list, std::size_t piece) {
        for (int v = list.Pieces[piece].FirstVertex; v + 3 <= EndOfPiece(list, piece); v += 3) {
            if (!PaintsNothing(&list.Vertices[v])) areas.Add(AroundTriangle(&list.Vertices[v]));
        }
    };
    const auto showsRepaintedPicture = [&](const DrawList::Batch& batch) {
        return std::ranges::any_of(std::array{batch.Material.Image, batch.Material.Mask},
                                   [&](const Texture* texture) { return texture && repainted(*texture); });
    };
    BatchCursor earlier(last), later(next);
    // Whether the same corners look the same in the one batch as in the other, asked once for each pair of batches.
    const DrawList::Batch *thenAsked = nullptr, *nowAsked = nullptr;
    bool alike = false;
    const auto comparePieces = [&](std::size_t was, std::size_t is) {
        const int first = last.Pieces[was].FirstVertex, end = EndOfPiece(last, was);
        const int shift = next.Pieces[is].FirstVertex - first;
        if (EndOfPiece(next, is) - next.Pieces[is].FirstVertex != end - first) {
            markPiece(last, was);
            markPiece(next, is);
            return;
        }
        for (int v = first; v + 3 <= end; v += 3) {
            const DrawList::Batch &then = earlier.At(v), &now = later.At(v + shift);
            if (&then != thenAsked || &now != nowAsked) {
                thenAsked = &then;
                nowAsked = &now;
                alike = then.Material == now.Material && then.Grayscale == now.Grayscale && !showsRepaintedPicture(now);
            }
            const DrawList::Vertex *old = &last.Vertices[v], *fresh = &next.Vertices[v + shift];
            // The same bytes paint the same pixels; most triangles of most frames are so.
            if (alike && std::memcmp(old, fresh, 3 * sizeof(DrawList::Vertex)) == 0) continue;
            const bool wasSeen = !PaintsNothing(old), isSeen = !PaintsNothing(fresh);
            if (wasSeen) areas.Add(AroundTriangle(old));
            if (isSeen) areas.Add(AroundTriangle(fresh));
        }
    };

    // Most frames paint the same drawables in the same order; the serials on each side are gathered at the first
    // that does not.
    std::unordered_set<std::uint64_t> serialsBefore, serialsAfter;
    const auto gather = [](const DrawList& list, std::unordered_set<std::uint64_t>& serials) {
        if (!serials.empty()) return;
        for (const DrawList::Piece& piece : list.Pieces) serials.insert(piece.Serial);
    };
    std::size_t was = 0, is = 0;
    while (was < last.Pieces.size() && is < next.Pieces.size()) {
        if (last.Pieces[was].Serial == next.Pieces[is].Serial) {
            comparePieces(was++, is++);
            continue;
        }
        gather(last, serialsBefore);
        gather(next, serialsAfter);
        const bool gone = !serialsAfter.contains(last.Pieces[was].Serial);
        const bool come = !serialsBefore.contains(next.Pieces[is].Serial);
        if (gone) markPiece(last, was++);
        if (come) markPiece(next, is++);
        if (!gone && !come) {  // both are painted in both frames, in another order
            markPiece(last, was++);
            markPiece(next, is++);
        }
    }
    for (; was < last.Pieces.size(); ++was) markPiece(last, was);
    for (; is < next.Pieces.size(); ++is) markPiece(next, is);
    return std::move(areas).Merged();
}

// The back buffer lacks what changed in this frame and in each of those drawn since it was drawn itself. One of
// unknown pixels may have been lost with the others, which cannot be trusted either until they are painted again:
// for them this frame counts as changed all over.
Changes::Areas Changes::ToRepaint(const Areas& changed, int backBufferAge) {
    const auto since = static_cast<std::size_t>(std::max(backBufferAge, 0));
    Areas stale;
    if (since >= 1 && since <= std::min(framesDrawn_, FramesKept + 1)) {
        const std::span earlier = std::span(latest_).first(since - 1);
        if (changed && std::ranges::all_of(earlier, [](const Areas& change) { return change.has_value(); })) {
            Merger areas;
            for (const Rect& area : *changed) areas.Add(area);
            for (const Areas& change : earlier) {
                for (const Rect& area : *change) areas.Add(area);
            }
            stale = std::move(areas).Merged();
        }
    }
    latest_.insert(latest_.begin(), since == 0 ? std::nullopt : changed);
    if (latest_.size() > FramesKept) latest_.pop_back();
    ++framesDrawn_;
    return stale;
}

}  // namespace engine
