#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>

#include <array>
#include <new>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

}  // namespace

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

Bitmap Bitmap::Clear(glm::ivec2 size) {
    Bitmap clear;
    clear.size_ = glm::max(size, 1);
    clear.texels_.reset(static_cast<std::uint8_t*>(std::calloc(clear.Offset(0, clear.size_.y), 1)));
    if (!clear.texels_) throw std::bad_alloc();
    return clear;
}

// Each chunk is its length, its type, its data and a checksum of type and data; the last one is "IEND".
bool Bitmap::IsWholePng(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes || !bytes->starts_with(PngSignature)) return false;
    for (std::size_t at = PngSignature.size(); bytes->size() - at >= 12;) {
        const std::size_t length = BigEndian(*bytes, at);
        if (length > bytes->size() - at - 12) return false;
        const std::string_view typeAndData = std::string_view(*bytes).substr(at + 4, 4 + length);
        if (Crc32(typeAndData) != BigEndian(*bytes, at + 8 + length)) return false;
        if (typeAndData.starts_with("IEND")) return true;
        at += 12 + length;
    }
    return false;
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
