#include "engine/render/Gpu.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/render/GpuDevice.h"
#include "engine/render/PlantedFaults.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"

namespace engine {
namespace {

bool Shows(const DrawList& list, const Texture& texture) {
    return std::ranges::any_of(list.Batches, [&](const DrawList::Batch& batch) {
        return batch.Material.Image == &texture || batch.Material.Mask == &texture;
    });
}

}  // namespace

Gpu::Gpu() : gl_(std::make_unique<Device>()) {
    GLuint buffer = 0;
    gl_->GenBuffers(1, &buffer);
    gl_->BindBuffer(GL_ARRAY_BUFFER, buffer);
    gl_->Describe(PositionAttribute, 2, GL_FLOAT, offsetof(DrawList::Vertex, X));
    gl_->Describe(CoordsAttribute, 2, GL_FLOAT, offsetof(DrawList::Vertex, U));
    gl_->Describe(TintAttribute, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, Tint));
    gl_->Enable(GL_BLEND);
    gl_->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    current_ = this;
}

Gpu::~Gpu() {
    while (!resident_.empty()) Release(*resident_.back());
    DeleteStandIns();
    current_ = nullptr;
}

bool Gpu::Changed() {
    PaintFrame(next_);
    HoldWhatIsShown();
    const bool sharper = TakeSharperCopiesUnshown();
    const auto repainted = [](const Texture& texture) {
        return texture.gpuName_ == 0 || texture.endDirtyRow_ > texture.firstDirtyRow_;
    };
    changed_ = sharper ? std::nullopt
                       : Changes::Between({drawn_ ? &list_ : nullptr, background_, viewport_},
                                          {&next_, Camera::Main().Background, Screen::Viewport()}, repainted);
    const bool changed = !changed_ || !changed_->empty();
    if (changed && planted.ChangesDroppedOneIn > 0 && ++changedFrames_ % planted.ChangesDroppedOneIn == 0) {
        changed_ = std::vector<Rect>{};
        return false;
    }
    return changed;
}

// What the frame shows is held; of the rest, what the game let go of or no frame has shown for long goes.
void Gpu::HoldWhatIsShown() {
    for (const DrawList::Batch& batch : next_.Batches) {
        for (Texture* texture : {batch.Material.Image, batch.Material.Mask})
            if (texture) texture->drawn_ = true;
    }
    Texture::UnloadUnused();
}

// A sharper copy of a picture, read because it is drawn larger now, comes with a whole new frame once it is ready.
// One that the frame no longer shows is taken at once, which changes nothing on the screen. Says whether one that the
// frame shows waits.
bool Gpu::TakeSharperCopiesUnshown() {
    UploadRead(resident_, [&](const Texture& texture) { return !Shows(next_, texture); });
    return std::ranges::any_of(resident_, [](const Texture* texture) { return texture->IsReady(); });
}

std::vector<PixelArea> Gpu::Draw(int backBufferAge) {
    const Changes::Areas stale = changes_.ToRepaint(changed_, backBufferAge);
    // A sharper copy of a picture, read because the picture is now drawn larger, replaces the old one once it is ready,
    // though only before a frame changed all over: the parts not painted again, on this back buffer or an older one,
    // would keep the old one. Painted whole on an old back buffer is not enough.
    if (changes_.AllChanged()) UploadRead(resident_, [](const Texture&) { return true; });
    std::swap(list_, next_);
    return Paint(stale);
}

std::vector<PixelArea> Gpu::Paint(const Changes::Areas& areas) {
    list_.PrepareTextures();
    background_ = Camera::Main().Background;
    viewport_ = Screen::Viewport();
    drawn_ = true;
    gl_->Viewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    if (!areas) return {PaintWhole(list_, background_)};
    return PaintParts(*areas);
}

// The whole window, bands beside the viewport too.
PixelArea Gpu::PaintWhole(const DrawList& list, Color background) {
    // In the bytes that the background's quads paint, which the driver need not round alike.
    gl_->ClearTo(BackgroundBytes(background));
    gl_->BufferData(GL_ARRAY_BUFFER, std::span(list.Vertices).size_bytes(), list.Vertices.data(), GL_STREAM_DRAW);
    DrawBatches(list, 0, list.Batches.size());
    return {0, 0, Screen::Device().PixelWidth, Screen::Device().PixelHeight};
}

ColorBytes Gpu::BackgroundBytes(Color background) { return Premultiplied(background.WithAlpha(1)); }

bool Gpu::PaintReference(int buffer) {
    PaintFrame(reference_, Covered::Painted);
    const Screen::Display& device = Screen::Device();
    Reference now{
        {},          Camera::Main().Background, Screen::Viewport(), {device.PixelWidth, device.PixelHeight}, buffer,
        pixelsTaken_};
    // A picture not on the card yet, or whose pixels changed since they went, would be taken as it is painted.
    const bool allOnTheCard = std::ranges::none_of(reference_.Batches, [](const DrawList::Batch& batch) {
        return std::ranges::any_of(std::array{batch.Material.Image, batch.Material.Mask}, [](const Texture* texture) {
            return texture && (texture->gpuName_ == 0 || texture->endDirtyRow_ > texture->firstDirtyRow_);
        });
    });
    std::swap(now.List, reference_);
    const bool same = allOnTheCard && now == painted_;
    std::swap(now.List, reference_);
    if (same) return false;
    DrawOn(buffer);
    reference_.PrepareTextures();
    gl_->Viewport(now.Viewport.x, now.Viewport.y, now.Viewport.width, now.Viewport.height);
    PaintWhole(reference_, now.Background);
    painted_ = std::move(now);
    painted_.List = reference_;
    painted_.PixelsTaken = pixelsTaken_;
    return true;
}

}  // namespace engine
