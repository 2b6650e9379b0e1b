/*
 * Shrinks a screenshot to two small pictures, one of brightness and one in colour, and holds each
 * against a PNG of its name in a folder. Hold passes both copies to HoldCopy, which loads the
 * stored one and asks Difference::Between for the block that differs most. An ordinary run logs
 * errors and writes what it compared to the failures folder; a blessed run rewrites the stored
 * file instead. Finish must come after the last Hold, since it takes stored pictures whose names
 * were not held for stale.
 */
#include "playtest/Pictures.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "core/Prelude.h"

namespace QuillonAdventures::Playtest {

namespace {

constexpr std::string_view ColourCopy = ".colour";  // after the picture's name, in the name of its copy in colour

// Each pixel the mean of a square of `factor` pixels of the screen's, in brightness or in each channel.
Reduced Reduce(const engine::Snapshot& shot, int factor, int channels) {
    // The division drops what does not fill a whole square at the right and bottom: 1366 pixels by
    // a factor of 5 give 273, and the last column goes unread.
    Reduced reduced{shot.Width / factor, shot.Height / factor, factor, channels};
    reduced.Pixels.resize(static_cast<std::size_t>(reduced.Width) * reduced.Height * channels);
    std::uint8_t* out = reduced.Pixels.data();
    for (int y = 0; y < reduced.Height; ++y) {
        for (int x = 0; x < reduced.Width; ++x) {
            int sums[3] = {};
            for (int dy = 0; dy < factor; ++dy) {
                const std::uint8_t* pixel =
                    &shot.Rgb[(static_cast<std::size_t>(y * factor + dy) * shot.Width + x * factor) * 3];
                for (int dx = 0; dx < factor; ++dx, pixel += 3) {
                    if (channels == 1) {
                        // brightness in 1/256ths of a byte, as red, green and blue add up to it
                        sums[0] += 77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2];
                    } else {
                        for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel];
                    }
                }
            }
            // The weights 77, 150 and 29 add up to 256, so dividing by 256 as well brings a white
            // square back to exactly 255.
            const int of = factor * factor * (channels == 1 ? 256 : 1);
            for (int channel = 0; channel < channels; ++channel) *out++ = static_cast<std::uint8_t>(sums[channel] / of);
        }
    }
    return reduced;
}

}  // namespace

// A screen 720 high gives (720 + 80) / 160 = 5, so 1280x720 becomes 256x144.
Reduced Reduced::Of(const engine::Snapshot& shot) { return Reduce(shot, FactorFor(shot.Height), 1); }

Reduced Reduced::InColour(const engine::Snapshot& shot) {
    return Reduce(shot, FactorFor(shot.Height) * ColourCoarser, 3);
}

Reduced Reduced::Kept() const {
    Reduced kept = *this;
    for (std::uint8_t& value : kept.Pixels) value = static_cast<std::uint8_t>(value / Step * Step);
    return kept;
}

// Asks stb for `channels` whatever the file holds, so that the bytes line up with the picture
// compared. The factor is not in the PNG, so the caller supplies it.
std::optional<Reduced> Reduced::Load(const std::filesystem::path& file, int factor, int channels) {
    int width = 0, height = 0, inFile = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, &inFile, channels), &stbi_image_free);
    if (!pixels) return std::nullopt;
    Reduced reduced{width, height, factor, channels};
    reduced.Pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * channels);
    return reduced;
}

void Reduced::SavePng(const std::filesystem::path& file) const {
    // A stride of 0 tells stb that the rows follow each other without padding.
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, Pixels.data(), 0))
        throw engine::Error("Could not write {}", file.string());
}

namespace {

// How far a value of `actual` lies outside the step that `kept` is the foot of.
int Outside(std::uint8_t kept, std::uint8_t actual) {
    // With 192 kept, 192 to 207 give 0, 190 gives 2 and 210 gives 3.
    return std::max({0, kept - actual, actual - (kept + Reduced::Step - 1)});
}

// Of the pixel that starts at `at`, how far its channel furthest outside lies.
int PixelOutside(const Reduced& kept, const Reduced& actual, std::size_t at) {
    int outside = 0;
    for (int channel = 0; channel < kept.Channels; ++channel)
        outside = std::max(outside, Outside(kept.Pixels[at + channel], actual.Pixels[at + channel]));
    return outside;
}

}  // namespace

// Both pictures must have the same size and channels, since one index serves both. Of equal blocks
// the first from the top left wins, and with nothing outside its step the result stays 0 at (0,
// 0).
Difference Difference::Between(const Reduced& kept, const Reduced& actual) {
    const int block = BlockOf(kept);
    Difference worst;
    for (int top = 0; top < kept.Height; top += block) {
        for (int left = 0; left < kept.Width; left += block) {
            // Blocks at the right and bottom edges may be cut short, so the mean divides by the
            // pixels really there: at 256 wide the last block of 6 has 4 columns.
            const int bottom = std::min(top + block, kept.Height), right = std::min(left + block, kept.Width);
            int sum = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x)
                    sum += PixelOutside(kept, actual, (static_cast<std::size_t>(y) * kept.Width + x) * kept.Channels);
            }
            const double mean = static_cast<double>(sum) / ((bottom - top) * (right - left));
            if (mean > worst.Worst) worst = {mean, left * actual.Factor, top * actual.Factor};
        }
    }
    return worst;
}

Reduced Difference::Shown(const Reduced& kept, const Reduced& actual) {
    Reduced shown = kept;
    // 10 outside shows as 40, and from 64 on the value is held at 255 so that the byte does not
    // wrap.
    for (std::size_t at = 0; at < shown.Pixels.size(); ++at)
        shown.Pixels[at] = static_cast<std::uint8_t>(std::min(255, 4 * Outside(kept.Pixels[at], actual.Pixels[at])));
    return shown;
}

StoredPictures::StoredPictures(std::filesystem::path folder, std::filesystem::path failures, bool bless)
    : folder_(std::move(folder)), failures_(std::move(failures)), bless_(bless) {
    if (bless_) std::filesystem::create_directories(folder_);
}

void StoredPictures::Hold(const engine::Snapshot& shot, std::string_view name) {
    // Noted before the comparison, so that Finish does not take a picture that fails for a stale
    // one.
    held_.emplace_back(name);
    HoldCopy(Reduced::Of(shot), std::string(name));
    HoldCopy(Reduced::InColour(shot), fmt::format("{}{}", name, ColourCopy));
}

void StoredPictures::HoldCopy(const Reduced& actual, const std::string& name) {
    const std::filesystem::path file = folder_ / fmt::format("{}.png", name);
    const std::optional<Reduced> expected = Reduced::Load(file, actual.Factor, actual.Channels);
    if (bless_) {
        // Only what the check would fail is written again, so that a driver's rounding does not churn the repository.
        const bool same = expected && expected->Width == actual.Width && expected->Height == actual.Height &&
                          Difference::Between(*expected, actual).Worst <= Difference::Tolerated;
        // Saved at the feet of the steps, which is what Outside expects of a kept value.
        if (!same) actual.Kept().SavePng(file);
        return;
    }
    const std::filesystem::path actualFile = failures_ / fmt::format("{}.actual.png", name);
    if (!expected) {
        actual.SavePng(actualFile);
        Log::Error("No picture {} is kept to hold this one to, {}. If it is new, bless it", file.string(),
                   actualFile.string());
        return;
    }
    // Must come before Between, which could otherwise read past the end of `actual`.
    if (expected->Width != actual.Width || expected->Height != actual.Height) {
        actual.SavePng(actualFile);
        Log::Error("The picture {} is {}x{} and the one kept, {}, is {}x{}", actualFile.string(), actual.Width,
                   actual.Height, file.string(), expected->Width, expected->Height);
        return;
    }
    const Difference difference = Difference::Between(*expected, actual);
    if (difference.Worst <= Difference::Tolerated) return;
    const std::filesystem::path expectedFile = failures_ / fmt::format("{}.expected.png", name);
    const std::filesystem::path differenceFile = failures_ / fmt::format("{}.difference.png", name);
    expected->SavePng(expectedFile);
    actual.SavePng(actualFile);
    Difference::Shown(*expected, actual).SavePng(differenceFile);
    // At a height of 720, this is 6 * 5 = 30 pixels in grey and 2 * 20 = 40 in colour.
    const int side = Difference::BlockOf(actual) * actual.Factor;
    Log::Error(
        "The picture {} differs from the one kept, {}, by {:.1f} on average in the {}x{} pixels at ({}, {}) "
        "from the top left, where at most {} is tolerated; reduced, they are {} and {}, their difference {}",
        name, file.string(), difference.Worst, side, side, difference.X, difference.Y, Difference::Tolerated,
        expectedFile.string(), actualFile.string(), differenceFile.string());
}

void StoredPictures::Finish() {
    const std::set<std::string> held(held_.begin(), held_.end());
    if (!std::filesystem::is_directory(folder_)) return;
    // Collected first, as removing files while the directory is being walked leaves it unspecified
    // what the walk still finds; the set also gives the errors a fixed order.
    std::set<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::filesystem::path& file = entry.path();
        std::string picture = file.stem().string();
        // Both copies answer to one held name: stem() turns town.colour.png into town.colour, and
        // this into town.
        if (picture.ends_with(ColourCopy)) picture.resize(picture.size() - ColourCopy.size());
        if (file.extension() == ".png" && !held.contains(picture)) stale.insert(file);
    }
    for (const std::filesystem::path& file : stale) {
        if (bless_) {
            std::filesystem::remove(file);
        } else {
            Log::Error("The picture {} is kept, but the run took none of that name. If it is gone, bless the run",
                       file.string());
        }
    }
}

}  // namespace QuillonAdventures::Playtest
