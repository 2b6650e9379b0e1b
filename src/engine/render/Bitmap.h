#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// Premultiplied RGBA texels in memory, top row first, decoded from PNG files by libpng.
class Bitmap {
public:
    static constexpr int Channels = 4;

    // No file may make the game hold more than this at once for one picture: 64 MiB, a page of 4096 texels square.
    // The largest that the game ships has a third of that.
    static constexpr std::size_t MostTexels = std::size_t{4096} * 4096;

    // Each throws, naming the picture, when it is no PNG file, is damaged, holds more than MostTexels, or is not of
    // the `expected` size (where neither side is 0): refused before its texels are made.
    static Bitmap Decode(const std::filesystem::path& file, glm::ivec2 expected = {0, 0});
    static Bitmap FromPng(std::string_view bytes, const std::string& name, glm::ivec2 expected = {0, 0},
                          bool premultiply = true);
    static Bitmap Clear(glm::ivec2 size);

    // The size that a PNG file's header gives, or throws, naming the picture, for a size that may not be decoded.
    static glm::ivec2 PngSize(std::string_view bytes, const std::string& name);
    // Checks a PNG file without decoding it: its size and what its image data inflates to, and every chunk there and
    // as it was written, up to the end, and no more of them than its image can need.
    static void CheckPng(std::string_view bytes, const std::string& name);
    // How many files have been handed to the decoder in this run, each picture read being one.
    static std::uint64_t Decodes();

    glm::ivec2 Size() const { return size_; }
    bool IsOpaque() const { return opaque_; }  // whether every texel of a decoded file is
    const std::uint8_t* Texel(int x, int y) const { return texels_.get() + Offset(x, y); }

    // The next mipmap; made from a bitmap about to go, it takes that one's memory.
    Bitmap Halved() const&;
    Bitmap Halved() &&;

private:
    struct Free {
        void operator()(void* memory) const { std::free(memory); }
    };

    void HalveInto(std::uint8_t* out) const;
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * size_.x + x) * Channels; }

    glm::ivec2 size_;
    bool opaque_ = false;
    std::unique_ptr<std::uint8_t, Free> texels_;  // from malloc, as the decoder hands them over
};

}  // namespace engine
