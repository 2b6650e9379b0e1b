#include "engine/render/Bitmap.h"

#include <libdeflate.h>
#include <stb/stb_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr int LargestSide = 1 << 15;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

void Premultiply(std::uint8_t* texels, std::size_t bytes) {
    for (std::uint8_t* texel = texels; texel != texels + bytes; texel += Bitmap::Channels) {
        if (texel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
}

std::uint8_t Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    return static_cast<std::uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter in place; `up` is the finished row above, or null for the first.
void Unfilter(int filter, std::uint8_t* row, const std::uint8_t* up, std::size_t bytes) {
    constexpr std::size_t Left = Bitmap::Channels;
    switch (filter) {
        case 0: return;
        case 1:
            for (std::size_t i = Left; i < bytes; ++i) row[i] += row[i - Left];
            return;
        case 2:
            if (up) {
                for (std::size_t i = 0; i < bytes; ++i) row[i] += up[i];
            }
            return;
        case 3:
            for (std::size_t i = 0; i < bytes; ++i) row[i] += ((i >= Left ? row[i - Left] : 0) + (up ? up[i] : 0)) / 2;
            return;
        case 4:
            for (std::size_t i = 0; i < bytes; ++i) {
                const int left = i >= Left ? row[i - Left] : 0, above = up ? up[i] : 0;
                row[i] += Paeth(left, above, up && i >= Left ? up[i - Left] : 0);
            }
            return;
        default: throw Error("unknown row filter");
    }
}

struct Freed {
    void operator()(void* memory) const { std::free(memory); }
};
using Texels = std::unique_ptr<std::uint8_t, Freed>;

// The pictures that the game bakes are 8-bit RGBA and not interlaced; they are inflated here, several times quicker
// than by the general decoder, which reads every other kind. Gives null for another kind; throws when damaged.
Texels DecodeRgbaPng(std::span<const std::uint8_t> file, glm::ivec2& size) {
    if (file.size() < PngSignature.size() || std::memcmp(file.data(), PngSignature.data(), PngSignature.size()) != 0)
        return nullptr;
    std::vector<std::uint8_t> compressed;
    compressed.reserve(file.size());
    bool header = false;
    for (std::size_t at = PngSignature.size(); at + 12 <= file.size();) {
        const std::uint32_t length = BigEndian(&file[at]);
        if (length > file.size() - at - 12) throw Error("a chunk runs past the end");
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const std::uint8_t* data = &file[at + 8];
        at += length + 12;
        if (!header) {
            if (type != "IHDR" || length != 13) throw Error("no header");
            size = {static_cast<int>(BigEndian(data)), static_cast<int>(BigEndian(data + 4))};
            const bool rgba = data[8] == 8 && data[9] == 6 && data[10] == 0 && data[11] == 0 && data[12] == 0;
            if (!rgba || size.x <= 0 || size.y <= 0 || size.x > LargestSide || size.y > LargestSide) return nullptr;
            header = true;
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        }
    }
    if (!header) throw Error("no header");

    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * Bitmap::Channels;
    const std::size_t filteredBytes = (rowBytes + 1) * size.y;
    Texels texels(static_cast<std::uint8_t*>(std::malloc(filteredBytes)));
    if (!texels) throw std::bad_alloc();
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) throw std::bad_alloc();
    if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), texels.get(), filteredBytes,
                                   nullptr) != LIBDEFLATE_SUCCESS) {
        throw Error("the pixels do not inflate to the picture's size");
    }

    // Each row moves one byte further forward over the filter bytes before it; a row is premultiplied only once
    // the row below it, which may refer to it, is finished.
    std::uint8_t* const start = texels.get();
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* const row = start + y * rowBytes;
        const int filter = row[y];
        std::memmove(row, row + y + 1, rowBytes);
        Unfilter(filter, row, y > 0 ? row - rowBytes : nullptr, rowBytes);
        if (y > 0) Premultiply(row - rowBytes, rowBytes);
    }
    Premultiply(start + (size.y - 1) * rowBytes, rowBytes);
    return texels;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("The image {} cannot be read", path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

Bitmap Bitmap::Decode(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFile(file);
    Bitmap bitmap;
    try {
        bitmap.texels_.reset(DecodeRgbaPng(bytes, bitmap.size_).release());
    } catch (const Error& error) {
        throw Error("The image {} is damaged: {}", file.string(), error.what());
    }
    if (bitmap.texels_) return bitmap;

    bitmap.texels_.reset(stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &bitmap.size_.x,
                                               &bitmap.size_.y, nullptr, Channels));
    if (!bitmap.texels_) throw Error("The image {} is damaged", file.string());
    Premultiply(bitmap.texels_.get(), bitmap.Offset(0, bitmap.size_.y));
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
