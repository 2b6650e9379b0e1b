#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct stb_vorbis;

namespace engine {

// An Ogg Vorbis file being decoded.
class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& file);  // throws when it is not one

    std::size_t Frames() const;
    std::size_t Read(std::span<std::int16_t> interleaved, int channels);  // gives the frames read
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
};

}  // namespace engine
