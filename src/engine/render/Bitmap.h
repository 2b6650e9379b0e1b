#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/base/Math.h"

namespace engine {

// Premultiplied RGBA texels in memory, top row first.
class Bitmap {
public:
    static constexpr int Channels = 4;

    static Bitmap Decode(const std::filesystem::path& file);  // throws when it is no image
    static Bitmap Clear(glm::ivec2 size);

    // Whether a PNG file has all its chunks, each as it was written. The decoder takes a cut file for a whole one.
    static bool IsWholePng(const std::filesystem::path& file);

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
