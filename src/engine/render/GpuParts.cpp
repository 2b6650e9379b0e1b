// Painting a frame in parts: only the areas that changed, each from the background up, by the triangles that reach
// into it.

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/render/GpuDevice.h"
#include "engine/render/PlantedFaults.h"
#include "engine/render/Screen.h"

namespace engine {

std::vector<PixelArea> Gpu::PaintParts(const std::vector<Rect>& areas) {
    RoundToPixels(areas);
    if (parts_.empty()) return {};
    GatherReaching();
    FindSharedPixels();
    LayBackground();
    GatherTriangles();
    DrawParts();
    std::vector<PixelArea> drawn;
    drawn.reserve(parts_.size());
    for (const Part& part : parts_) drawn.push_back(part.Pixels);
    return drawn;
}

// Each area, as the whole pixels around it with one to spare for rounding, and those again in Screen units.
void Gpu::RoundToPixels(const std::vector<Rect>& areas) {
    parts_.clear();
    const Vector2 pixelsPerUnit = viewport_.Size() / Vector2{Screen::Width(), Screen::Height()};
    const glm::ivec2 corner(viewport_.Min()), size(viewport_.Size());
    for (const Rect& area : areas) {
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(area.Min() * pixelsPerUnit)) - 1, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(area.Max() * pixelsPerUnit)) + 1, size);
        if (high.x <= low.x || high.y <= low.y) continue;
        parts_.push_back({.Pixels = {corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y},
                          .Reach = Rect::Between(Vector2(low) / pixelsPerUnit, Vector2(high) / pixelsPerUnit)});
    }
}

// Most triangles lie outside every part, and those that paint nothing are as well left out.
void Gpu::GatherReaching() {
    inReach_.clear();
    Rect reach = parts_.front().Reach;
    for (const Part& part : parts_)
        reach = Rect::Between(glm::min(reach.Min(), part.Reach.Min()), glm::max(reach.Max(), part.Reach.Max()));
    for (std::size_t b = 0; b < list_.Batches.size(); ++b) {
        for (int v = list_.Batches[b].FirstVertex; v + 3 <= list_.EndOfBatch(b); v += 3) {
            const Rect bounds = Changes::AroundTriangle(&list_.Vertices[v]);
            if (bounds.Overlaps(reach) && !Changes::PaintsNothing(&list_.Vertices[v]))
                inReach_.push_back({bounds, v, b});
        }
    }
}

void Gpu::FindSharedPixels() {
    const auto overlaps = [](const PixelArea& a, const PixelArea& b) {
        return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
    };
    for (std::size_t a = 0; a < parts_.size(); ++a) {
        for (std::size_t b = a + 1; b < parts_.size(); ++b) {
            if (!overlaps(parts_[a].Pixels, parts_[b].Pixels)) continue;
            parts_[a].SharesPixels = parts_[b].SharesPixels = true;
        }
    }
    if (planted_ && planted_->PartsClearedTransparent) {
        for (Part& part : parts_) part.SharesPixels = true;
    }
}

// Each part starts from the background. A clear cut to a part costs the driver about what a draw does, so the
// background is painted for all of them in one draw, as a quad on the whole pixels of each, the first batch of the
// triangles that go to the card. A part that shares pixels with another is cleared at its turn instead, as what is
// painted there before would otherwise show through.
void Gpu::LayBackground() {
    part_.Clear();
    part_.Batches.push_back({Material{}, 0, 0});
    const ColorBytes background = BackgroundBytes(background_);
    for (const Part& part : parts_) {
        if (part.SharesPixels) continue;
        const Rect& area = part.Reach;
        const auto corner = [&](Vector2 at) { return DrawList::Vertex{at.x, at.y, 0, 0, background}; };
        const auto a = corner(area.Min()), b = corner({area.Max().x, area.y}), c = corner({area.x, area.Max().y});
        const auto d = corner(area.Max());
        part_.Vertices.insert(part_.Vertices.end(), {a, b, c, c, b, d});
    }
}

// Then the triangles that reach into each part, in their order, one part after another.
void Gpu::GatherTriangles() {
    for (Part& part : parts_) {
        part.FirstBatch = part_.Batches.size();
        std::size_t batch = list_.Batches.size();
        for (const auto& [bounds, vertex, of] : inReach_) {
            if (!bounds.Overlaps(part.Reach)) continue;
            if (of != batch) {
                batch = of;
                part_.Batches.push_back(list_.Batches[of]);
                part_.Batches.back().FirstVertex = static_cast<int>(part_.Vertices.size());
            }
            std::copy_n(&list_.Vertices[vertex], 3, std::back_inserter(part_.Vertices));
        }
    }
}

// All of them go to the card together; each part is then painted cut to its pixels.
void Gpu::DrawParts() {
    gl_->BufferData(GL_ARRAY_BUFFER, std::span(part_.Vertices).size_bytes(), part_.Vertices.data(), GL_STREAM_DRAW);
    if (part_.EndOfBatch(0) > 0) DrawBatch(part_.Batches.front(), part_.EndOfBatch(0));
    ColorBytes background = BackgroundBytes(background_);
    if (planted_ && planted_->PartsClearedTransparent) background[3] = 0;
    gl_->Enable(GL_SCISSOR_TEST);
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const PixelArea& pixels = parts_[p].Pixels;
        gl_->Scissor(pixels.X, pixels.Y, pixels.Width, pixels.Height);
        if (parts_[p].SharesPixels) gl_->ClearTo(background);
        DrawBatches(part_, parts_[p].FirstBatch,
                    p + 1 < parts_.size() ? parts_[p + 1].FirstBatch : part_.Batches.size());
    }
    gl_->Disable(GL_SCISSOR_TEST);
}

}  // namespace engine
