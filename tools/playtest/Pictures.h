#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Gpu.h"

namespace QuillonAdventures::Playtest {

// A picture of the screen in grey, about 160 pixels high, each pixel the mean brightness of the square of the screen's
// that it stands for. It is kept in 16 steps of brightness: small enough for the repository, and blind to the
// rounding in which one graphics driver differs from another.
struct Reduced {
    static constexpr int AboutHigh = 160, Step = 16;

    int Width = 0, Height = 0;
    int Factor = 1;                  // the side of the square of the screen's pixels that each stands for
    std::vector<std::uint8_t> Grey;  // top row first

    static int FactorFor(int screenHeight) { return std::max(1, (screenHeight + AboutHigh / 2) / AboutHigh); }
    static Reduced Of(const engine::Snapshot& shot);
    // As it is kept: each pixel at the foot of its step.
    Reduced Kept() const;
    // None if it is missing or unreadable. It stands for squares of `factor` pixels.
    static std::optional<Reduced> Load(const std::filesystem::path& file, int factor);
    void SavePng(const std::filesystem::path& file) const;
    bool operator==(const Reduced&) const = default;
};

// Where a picture differs most from one kept: the square of `Block` pixels (`Block` times `Factor` on the screen)
// where the mean of how far each pixel's brightness lies outside the step kept, out of 255, is the largest. A
// driver's rounding, a byte here and there or a flat area a byte brighter, stays far below `Tolerated`; a missing
// backdrop or a stale word, which change a few blocks much, do not.
struct Difference {
    static constexpr int Block = 6;
    static constexpr double Tolerated = 3;

    double Worst = 0;
    int X = 0, Y = 0;  // of the worst block, in the screen's pixels from the top left

    static Difference Between(const Reduced& kept, const Reduced& actual);
    // How far each pixel lies outside its step, four times as bright.
    static Reduced Shown(const Reduced& kept, const Reduced& actual);
};

// Pictures held against those kept in a folder, named alike; or, blessed, kept there in their place.
class StoredPictures {
public:
    // A picture that differs is written beside the run, in `failures`, as NAME.expected.png, NAME.actual.png and
    // NAME.difference.png.
    StoredPictures(std::filesystem::path folder, std::filesystem::path failures, bool bless);

    // Logs an error for a picture that differs from the one kept, or that none is kept for.
    void Hold(const engine::Snapshot& shot, std::string_view name);
    // Then for each picture kept that the run did not take; blessed, removes those.
    void Finish();

private:
    const std::filesystem::path folder_, failures_;
    const bool bless_;
    std::vector<std::string> held_;
};

}  // namespace QuillonAdventures::Playtest
