#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/platform/BackBuffer.h"
#include "engine/render/PlantedFaults.h"

namespace engine {

// Buffers off the screen that stand in for each way in which a display may take frames, so that every way is tried
// on any machine: a chain of a few buffers swapped in and handed back in any order with their age, now and then
// with their pixels lost; or one back buffer whose painted parts are copied to the screen. Every frame, painted in
// part, whole or not at all, can then be held against the frame that the scene makes, painted whole with nothing left
// out.
class KeptBuffers : public BackBuffer {
public:
    enum class Way { Swaps, Copies };
    // More than the frames whose changes are kept, so that some come back older than those.
    static constexpr int Chained = 5;

    explicit KeptBuffers(Gpu& gpu) : gpu_(gpu) { gpu_.Plant(&Planted); }
    ~KeptBuffers() override { gpu_.Plant(nullptr); }
    KeptBuffers(const KeptBuffers&) = delete;
    KeptBuffers& operator=(const KeptBuffers&) = delete;

    // What a test plants in the frames drawn for these buffers, to see the comparison find it.
    PlantedFaults Planted;

    // From now on frames are taken that way, on buffers of unknown pixels.
    void Take(Way way);

    int Age() override;
    void Show(std::span<const PixelArea> drawn, bool whole) override;
    bool ShowsLastFrame() const override { return way_ == Way::Swaps || !swapped_; }

    // Where what the screen shows differs, in any byte of a pixel, from the frame that the scene makes, painted whole
    // and with nothing left out: the smallest area around the pixels that differ, from the top left of the window.
    std::optional<PixelArea> Mismatch();
    // The frame on the screen and the frame painted whole, at the last mismatch.
    Snapshot MismatchShown() const { return Snapshot::Of(shown_); }
    Snapshot MismatchWhole() const { return Snapshot::Of(whole_); }
    // How many frames were held against the whole, and how many of those were painted in part.
    int Compared() const { return compared_; }
    int PaintedInPart() const { return paintedInPart_; }

private:
    static constexpr int ScreenBuffer = Chained + 1, WholeBuffer = Chained + 2;  // the copies' screen; the whole frame

    Gpu& gpu_;
    Way way_ = Way::Swaps;
    int frame_ = 0;
    int back_ = 1, front_ = 1;
    std::array<int, Chained + 1> drawnAt_{};  // the frame that each buffer of the chain holds, from 1; 0 for none
    bool swapped_ = true;
    int compared_ = 0, paintedInPart_ = 0;
    std::vector<ColorBytes> shown_, whole_;
};

}  // namespace engine
