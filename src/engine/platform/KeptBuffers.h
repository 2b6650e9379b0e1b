#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/platform/BackBuffer.h"

namespace engine {

// Buffers off the screen that stand in for each way in which a display may take frames, so that every way is tried
// on any machine: a chain of a few buffers swapped in and handed back in any order with their age, now and then
// with their pixels lost; or one back buffer whose painted parts are copied to the screen. A frame painted in part
// can then be held against the same frame painted whole.
class KeptBuffers : public BackBuffer {
public:
    enum class Way { Swaps, Copies };
    // More than the frames whose changes are kept, so that some come back older than those.
    static constexpr int Chained = 5;

    explicit KeptBuffers(Gpu& gpu) : gpu_(gpu) {}

    // From now on frames are taken that way, on buffers of unknown pixels.
    void Take(Way way);

    int Age() override;
    void Show(std::span<const PixelArea> drawn, bool whole) override;
    bool Settled() const override { return way_ == Way::Swaps || !swapped_; }

    // Where the screen differs from the last frame painted whole, when that frame was painted in part: the smallest
    // area around the pixels that differ, from the top left of the window.
    std::optional<PixelArea> Mismatch();
    // The frame on the screen and the frame painted whole, at the last mismatch.
    Snapshot MismatchShown() const { return Picture(shown_); }
    Snapshot MismatchWhole() const { return Picture(whole_); }
    // How many frames painted in part were held against the whole.
    int Compared() const { return compared_; }

private:
    static constexpr int ScreenBuffer = Chained + 1, WholeBuffer = Chained + 2;  // the copies' screen; the whole frame

    static Snapshot Picture(const std::vector<ColorBytes>& pixels);

    Gpu& gpu_;
    Way way_ = Way::Swaps;
    int frame_ = 0;
    int back_ = 1, front_ = 1;
    std::array<int, Chained + 1> drawnAt_{};  // the frame that each buffer of the chain holds, from 1; 0 for none
    bool swapped_ = true;
    bool partly_ = false;
    int compared_ = 0;
    std::vector<ColorBytes> shown_, whole_;
};

}  // namespace engine
