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
    partly_ = false;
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
        gpu_.Spoil();
        drawnAt_[back_] = 0;
    }
    return drawnAt_[back_] == 0 ? 0 : frame_ + 1 - drawnAt_[back_];
}

void KeptBuffers::Show(std::span<const PixelArea> drawn, bool whole) {
    ++frame_;
    const Screen::Display& device = Screen::Device();
    const PixelArea all{0, 0, device.PixelWidth, device.PixelHeight};
    partly_ = !std::ranges::equal(drawn, std::span(&all, 1));
    if (way_ == Way::Swaps) {
        drawnAt_[back_] = frame_;
        front_ = back_;
        return;
    }
    // A swap leaves the back buffer unknown.
    swapped_ = whole;
    if (whole || !drawn.empty()) gpu_.CopyTo(ScreenBuffer, whole ? all : Around(drawn));
    if (swapped_) gpu_.Spoil();
    front_ = ScreenBuffer;
}

std::optional<PixelArea> KeptBuffers::Mismatch() {
    if (!std::exchange(partly_, false)) return std::nullopt;
    ++compared_;
    gpu_.DrawOn(front_);
    shown_ = gpu_.ReadPixels();
    gpu_.DrawOn(WholeBuffer);
    gpu_.PaintAgain();
    whole_ = gpu_.ReadPixels();
    gpu_.DrawOn(back_);
    if (shown_ == whole_) return std::nullopt;
    const std::vector<ColorBytes>&shown = shown_, &whole = whole_;
    const Screen::Display& device = Screen::Device();
    glm::ivec2 low{device.PixelWidth, device.PixelHeight}, high{-1, -1};
    for (int y = 0; y < device.PixelHeight; ++y) {
        for (int x = 0; x < device.PixelWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * device.PixelWidth + x;
            if (std::equal(shown[at].begin(), shown[at].begin() + 3, whole[at].begin())) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return std::nullopt;  // only in what no one sees
    return PixelArea{low.x, device.PixelHeight - 1 - high.y, high.x - low.x + 1, high.y - low.y + 1};
}

Snapshot KeptBuffers::Picture(const std::vector<ColorBytes>& pixels) {
    Snapshot picture{Screen::Device().PixelWidth, Screen::Device().PixelHeight};
    if (pixels.size() != static_cast<std::size_t>(picture.Width) * picture.Height) return {};
    picture.Rgb.reserve(pixels.size() * 3);
    for (int row = picture.Height; row-- > 0;) {
        for (const ColorBytes& pixel :
             std::span(pixels).subspan(static_cast<std::size_t>(row) * picture.Width, picture.Width))
            picture.Rgb.insert(picture.Rgb.end(), pixel.begin(), pixel.begin() + 3);
    }
    return picture;
}

}  // namespace engine
