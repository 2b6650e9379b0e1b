#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>

#include <new>

#include "engine/base/Log.h"

namespace engine {

Bitmap Bitmap::Decode(const std::filesystem::path& file) {
    Bitmap bitmap;
    bitmap.texels_.reset(stbi_load(file.c_str(), &bitmap.size_.x, &bitmap.size_.y, nullptr, Channels));
    if (!bitmap.texels_) throw Error("The image {} is damaged", file.string());
    const std::uint8_t* const end = bitmap.Texel(0, bitmap.size_.y);
    for (std::uint8_t* texel = bitmap.texels_.get(); texel != end; texel += Channels) {
        if (texel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half;
    half.size_ = glm::max(size_ / 2, 1);
    half.texels_.reset(static_cast<std::uint8_t*>(std::malloc(half.Offset(0, half.size_.y))));
    if (!half.texels_) throw std::bad_alloc();
    const std::size_t right = Offset(size_.x > 1, 0), below = Offset(0, size_.y > 1);
    std::uint8_t* out = half.texels_.get();
    for (int y = 0; y < half.size_.y; ++y) {
        for (int x = 0; x < half.size_.x; ++x) {
            const std::uint8_t* in = Texel(2 * x, 2 * y);
            for (int channel = 0; channel < Channels; ++channel, ++in) {
                *out++ = (in[0] + in[right] + in[below] + in[below + right] + 2) / 4;
            }
        }
    }
    return half;
}

}  // namespace engine
