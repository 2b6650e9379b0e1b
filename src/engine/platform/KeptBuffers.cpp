#include "engine/platform/KeptBuffers.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

RandomStream handedBack("kept buffers");

// One time in this many a buffer comes back with its pixels lost.
constexpr int LostOneIn = 40;

}  // namespace

void KeptBuffers::Take(Way way) {
    way_ = way;
    drawnAt_.fill(0);
    swapped_ = true;
}

int KeptBuffers::Age() {
    if (way_ == Way::Copies) {
        back_ = 1;
        gpu_.DrawOn(back_);
        return swapped_ ? 0 : 1;
    }
    // Any buffer but the one on the screen.
    do {
        back_ = handedBack.Between(1, Chained);
    } while (back_ == front_);
    gpu_.DrawOn(back_);
    if (handedBack.Below(0, LostOneIn) == 0) {
        gpu_.PaintAsLost();
        drawnAt_[back_] = 0;
    }
    return drawnAt_[back_] == 0 ? 0 : frame_ + 1 - drawnAt_[back_];
}

void KeptBuffers::Show(std::span<const PixelArea> drawn, bool whole) {
    ++frame_;
    const Screen::Display& device = Screen::Device();
    const PixelArea all{0, 0, device.PixelWidth, device.PixelHeight};
    if (!std::ranges::equal(drawn, std::span(&all, 1))) ++paintedInPart_;
    if (way_ == Way::Swaps) {
        drawnAt_[back_] = frame_;
        front_ = back_;
        return;
    }
    // A swap leaves the back buffer unknown.
    swapped_ = whole;
    if (whole || !drawn.empty()) gpu_.CopyTo(ScreenBuffer, whole ? all : Around(drawn));
    if (swapped_) gpu_.PaintAsLost();
    front_ = ScreenBuffer;
}

// The screen is read whether the frame was painted or found unchanged: a frame wrongly found so leaves on the screen a
// frame that the scene no longer makes.
std::optional<PixelArea> KeptBuffers::Mismatch() {
    ++compared_;
    gpu_.DrawOn(front_);
    shown_ = gpu_.ReadPixels();
    // Not painted again, the reference is as it was when last read.
    if (gpu_.PaintReference(WholeBuffer) || whole_.empty()) {
        gpu_.DrawOn(WholeBuffer);
        whole_ = gpu_.ReadPixels();
    }
    gpu_.DrawOn(back_);
    if (shown_ == whole_) return std::nullopt;
    const std::vector<ColorBytes>&shown = shown_, &whole = whole_;
    const Screen::Display& device = Screen::Device();
    glm::ivec2 low{device.PixelWidth, device.PixelHeight}, high{-1, -1};
    for (int y = 0; y < device.PixelHeight; ++y) {
        for (int x = 0; x < device.PixelWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * device.PixelWidth + x;
            if (shown[at] == whole[at]) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    return PixelArea{low.x, device.PixelHeight - 1 - high.y, high.x - low.x + 1, high.y - low.y + 1};
}

}  // namespace engine
