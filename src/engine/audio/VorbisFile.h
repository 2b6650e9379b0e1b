#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Math.h"

namespace engine {

// An Ogg Vorbis file being decoded. Its pages are read whole before the decoder sees them, and its headers checked for
// what they would make the decoder allocate, so that a damaged or hostile file is refused at once rather than heard
// as noise, halfway through, or after the memory has run out.
class VorbisFile {
public:
    static constexpr int MostChannels = 8;  // the layouts that the format names
    static constexpr int LowestRate = 8000, HighestRate = 192000;
    // What one decoder may hold, by what its headers declare; the game's own sounds are reckoned at under 1 MiB.
    static constexpr std::size_t MostBytes = 8 << 20;

    enum class Pages { Unchecked, Checked };

    // The whole file, held in memory: its pages are checked from the first to the last, unless they have been
    // already, and its headers always. Throws when it is not one, or is damaged; `name` is the file named in the
    // message.
    VorbisFile(std::shared_ptr<const std::string> bytes, std::string name, Pages pages = Pages::Unchecked);
    explicit VorbisFile(const std::filesystem::path& file);  // read through the file reader
    VorbisFile(VorbisFile&&) noexcept;
    VorbisFile& operator=(VorbisFile&&) noexcept;
    ~VorbisFile();

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    // What the decoder holds, at most, as its headers declare it.
    std::size_t Bytes() const { return bytes_; }
    // Whole frames at the file's own channel count, as many as fit; fewer only at the end. Throws where the stream
    // is found damaged.
    std::size_t Read(std::span<std::int16_t> interleaved);
    void Rewind();

private:
    struct Source;
    struct Decoder;

    void Open();

    std::string name_;
    std::unique_ptr<Source> source_;  // what the decoder reads, wherever this is moved
    std::unique_ptr<Decoder> decoder_;
    int channels_ = 0;
    int rate_ = 0;
    std::size_t bytes_ = 0;
};

// One frame of a file's channels, in the order that the format gives them, as left and right: the front centre and
// the surrounds go in at -3 dB, and the low-frequency channel is left out.
Vector2 StereoOf(std::span<const std::int16_t> frame);

}  // namespace engine
