#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Math.h"

struct stb_vorbis;

namespace engine {

// An Ogg Vorbis file being decoded. The file is read and checked whole before the decoder sees it, so that a damaged
// one is refused at once rather than heard as noise or halfway through.
class VorbisFile {
public:
    static constexpr int MostChannels = 8;  // the layouts that the format names
    static constexpr int LowestRate = 8000, HighestRate = 192000;

    explicit VorbisFile(const std::filesystem::path& file);  // throws when it is not one, or is damaged

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    std::size_t Frames() const;
    // Whole frames at the file's own channel count, as many as fit; fewer only at the end.
    std::size_t Read(std::span<std::int16_t> interleaved);
    void Rewind();

private:
    std::unique_ptr<const std::string> bytes_;  // the decoder reads from these, wherever the file is moved
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    int channels_ = 0;
    int rate_ = 0;
};

// One frame of a file's channels, in the order that the format gives them, as left and right.
Vector2 StereoOf(std::span<const std::int16_t> frame);

}  // namespace engine
