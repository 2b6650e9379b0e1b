#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Gpu.h"

namespace QuillonAdventures::Playtest {

// A picture of the screen reduced, each pixel the mean of the square of the screen's that it stands for, and kept in
// 16 steps in each channel: small enough for the repository, and blind to the rounding in which one graphics driver
// differs from another. In grey, about 160 pixels high, it holds the shapes; in colour, red, green and blue, a quarter
// as wide and as high, it holds what brightness alone does not, a scene drawn grey or a panel in a wrong tint.
struct Reduced {
    static constexpr int AboutHigh = 160, Step = 16;
    static constexpr int ColourCoarser = 4;  // how many times wider the squares in colour are than those in grey

    int Width = 0, Height = 0;
    int Factor = 1;                    // the side of the square of the screen's pixels that each stands for
    int Channels = 1;                  // 1 in grey, 3 in colour
    std::vector<std::uint8_t> Pixels;  // top row first, the channels of a pixel side by side

    static int FactorFor(int screenHeight) { return std::max(1, (screenHeight + AboutHigh / 2) / AboutHigh); }
    static Reduced Of(const engine::Snapshot& shot);
    static Reduced InColour(const engine::Snapshot& shot);
    // As it is kept: each channel of each pixel at the foot of its step.
    Reduced Kept() const;
    // None if it is missing or unreadable. It stands for squares of `factor` pixels.
    static std::optional<Reduced> Load(const std::filesystem::path& file, int factor, int channels);
    void SavePng(const std::filesystem::path& file) const;
    bool operator==(const Reduced&) const = default;
};

// Where a picture differs most from one kept: the square of `BlockOf` pixels (times `Factor` on the screen) where the
// mean of how far each pixel lies outside the step kept, out of 255, is the largest; in colour, of how far its channel
// furthest outside lies. The blocks in colour, of 2 by 2 of its pixels, are about as large on the screen as those of 6
// by 6 in grey. A driver's rounding, a byte here and there or a flat area a byte brighter, stays far below `Tolerated`;
// a missing backdrop or a stale word, which change a few blocks much, do not, nor in colour a scene turned grey.
struct Difference {
    static constexpr int Block = 6, ColourBlock = 2;
    static constexpr double Tolerated = 3;

    double Worst = 0;
    int X = 0, Y = 0;  // of the worst block, in the screen's pixels from the top left

    static int BlockOf(const Reduced& reduced) { return reduced.Channels == 1 ? Block : ColourBlock; }
    static Difference Between(const Reduced& kept, const Reduced& actual);
    // How far each channel of each pixel lies outside its step, four times as bright.
    static Reduced Shown(const Reduced& kept, const Reduced& actual);
};

// Pictures held against those kept in a folder, named alike, each as NAME.png in grey and NAME.colour.png in colour;
// or, blessed, kept there in their place.
class StoredPictures {
public:
    // A copy that differs is written beside the run, in `failures`, as NAME.expected.png, NAME.actual.png and
    // NAME.difference.png in grey, and NAME.colour.expected.png and so on in colour.
    StoredPictures(std::filesystem::path folder, std::filesystem::path failures, bool bless);

    // Logs an error for each copy, in grey and in colour, that differs from the one kept, or that none is kept for.
    void Hold(const engine::Snapshot& shot, std::string_view name);
    // Then for each copy kept of a picture that the run did not take; blessed, removes those.
    void Finish();

private:
    // `name` is the picture's, with ".colour" for its copy in colour.
    void HoldCopy(const Reduced& actual, const std::string& name);

    const std::filesystem::path folder_, failures_;
    const bool bless_;
    std::vector<std::string> held_;
};

}  // namespace QuillonAdventures::Playtest
