#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>

#include <array>
#include <climits>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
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

// After its signature, a PNG file is chunks: each is its length, its type, its data and a checksum of type and data.
struct Chunk {
    std::string_view Type, Data;
    std::size_t End;  // where the next one starts

    std::string_view TypeAndData() const { return {Type.data(), 4 + Data.size()}; }
};

// Nothing where the file ends before the chunk does.
std::optional<Chunk> ChunkAt(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 12) return std::nullopt;
    const std::size_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    return Chunk{bytes.substr(at + 4, 4), bytes.substr(at + 8, length), at + 12 + length};
}

// The form of every picture the game bakes: eight bits to each of red, green, blue and alpha, the rows in order, and
// no chunks but the header, the pixel data and the end. Gives the size, or nothing for any other form or a file cut
// short, both left to the general decoder.
std::optional<glm::ivec2> PlainRgbaSize(std::string_view bytes) {
    if (!bytes.starts_with(PngSignature)) return std::nullopt;
    const std::optional<Chunk> header = ChunkAt(bytes, PngSignature.size());
    if (!header || header->Type != "IHDR" || header->Data.size() != 13) return std::nullopt;
    constexpr std::string_view EightBitRgbaInRows("\x08\x06\x00\x00\x00", 5);
    if (header->Data.substr(8) != EightBitRgbaInRows) return std::nullopt;
    const std::uint64_t width = BigEndian(header->Data, 0), height = BigEndian(header->Data, 4);
    // The inflater counts in int.
    constexpr std::uint64_t Largest = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width * Bitmap::Channels + 1 > Largest / height || bytes.size() > Largest) {
        return std::nullopt;
    }
    bool pixels = false;
    for (std::optional<Chunk> chunk = ChunkAt(bytes, header->End); chunk; chunk = ChunkAt(bytes, chunk->End)) {
        if (chunk->Type == "IEND") return pixels ? std::optional(glm::ivec2(width, height)) : std::nullopt;
        if (chunk->Type != "IDAT") return std::nullopt;
        pixels = true;
    }
    return std::nullopt;
}

std::uint8_t PaethGuess(int left, int above, int aboveLeft) {
    const int guess = left + above - aboveLeft;
    const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above);
    const int toAboveLeft = std::abs(guess - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
    return toAbove <= toAboveLeft ? above : aboveLeft;
}

// Undoes each row's filter where the row lies, and moves it over the filter bytes before it. Row y starts y + 1 bytes
// later in the inflated data than in the bitmap, so each byte is read before it is written over; the filters read the
// texel to the left and the row above, both undone and in place by then. False at a filter that is none of the five.
bool Unfilter(std::uint8_t* rows, glm::ivec2 size) {
    constexpr std::size_t Left = Bitmap::Channels;
    const std::size_t width = static_cast<std::size_t>(size.x) * Bitmap::Channels;
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* const out = rows + y * width;
        const std::uint8_t* const in = out + y + 1;
        const std::uint8_t* const above = y > 0 ? out - width : nullptr;
        enum { None, Sub, Up, Average, Paeth, AverageFirst };
        int filter = in[-1];
        if (filter > Paeth) return false;
        // Above the top row lie zeros: there Up adds nothing, Average half the left texel, Paeth the left texel.
        if (y == 0 && filter >= Up) filter = std::array{None, AverageFirst, Sub}[filter - Up];
        const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
        switch (filter) {
            case None: std::memmove(out, in, width); break;
            case Sub:
                for (std::size_t i = 0; i < Left; ++i) out[i] = in[i];
                for (std::size_t i = Left; i < width; ++i) out[i] = byte(in[i] + out[i - Left]);
                break;
            case Up:
                for (std::size_t i = 0; i < width; ++i) out[i] = byte(in[i] + above[i]);
                break;
            case Average:
                for (std::size_t i = 0; i < Left; ++i) out[i] = byte(in[i] + (above[i] >> 1));
                for (std::size_t i = Left; i < width; ++i) out[i] = byte(in[i] + ((above[i] + out[i - Left]) >> 1));
                break;
            case Paeth:
                for (std::size_t i = 0; i < Left; ++i) out[i] = byte(in[i] + above[i]);
                for (std::size_t i = Left; i < width; ++i) {
                    out[i] = byte(in[i] + PaethGuess(out[i - Left], above[i], above[i - Left]));
                }
                break;
            case AverageFirst:
                for (std::size_t i = 0; i < Left; ++i) out[i] = in[i];
                for (std::size_t i = Left; i < width; ++i) out[i] = byte(in[i] + (out[i - Left] >> 1));
                break;
        }
    }
    return true;
}

}  // namespace

// The general decoder would hold the inflated rows and a copy of them as large at once: here the rows, with their
// filters undone where they lie, become the bitmap. The rows are inflated into a buffer of just their size.
Bitmap Bitmap::Decode(const std::filesystem::path& file) {
    Bitmap bitmap;
    std::optional<std::string> bytes = Files::Read(file, Files::Kind::Picture);
    if (const std::optional<glm::ivec2> size = PlainRgbaSize(*bytes)) {
        // The pixel data, which may be cut into many chunks, is gathered at the front of the file's bytes.
        std::size_t gathered = 0;
        for (std::optional<Chunk> chunk = ChunkAt(*bytes, PngSignature.size()); chunk->Type != "IEND";
             chunk = ChunkAt(*bytes, chunk->End)) {
            if (chunk->Type != "IDAT") continue;
            std::memmove(bytes->data() + gathered, chunk->Data.data(), chunk->Data.size());
            gathered += chunk->Data.size();
        }
        const int rowsSize = (size->x * Channels + 1) * size->y;
        int inflated = 0;
        std::unique_ptr<std::uint8_t, Free> rows(
            reinterpret_cast<std::uint8_t*>(stbi_zlib_decode_malloc_guesssize_headerflag(
                bytes->data(), static_cast<int>(gathered), rowsSize, &inflated, true)));
        bytes.reset();
        if (!rows || inflated < rowsSize || !Unfilter(rows.get(), *size)) {
            throw Error("The image {} is damaged", file.string());
        }
        bitmap.size_ = *size;
        // Only the filter bytes at the end go; should the allocator keep them, the rows stay where they are.
        void* const fitted = std::realloc(rows.get(), bitmap.Offset(0, size->y));
        bitmap.texels_.reset(static_cast<std::uint8_t*>(fitted ? fitted : rows.get()));
        rows.release();
    } else {
        bitmap.texels_.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                                   static_cast<int>(std::min<std::size_t>(bytes->size(), INT_MAX)),
                                                   &bitmap.size_.x, &bitmap.size_.y, nullptr, Channels));
        if (!bitmap.texels_) throw Error("The image {} is damaged", file.string());
    }
    const std::uint8_t* const end = bitmap.Texel(0, bitmap.size_.y);
    bitmap.opaque_ = true;
    for (std::uint8_t* texel = bitmap.texels_.get(); texel != end; texel += Channels) {
        if (texel[3] == 255) continue;
        bitmap.opaque_ = false;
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

bool Bitmap::IsWholePng(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(file, Files::Kind::Picture);
    } catch (const Files::Unreadable&) {
        return false;
    }
    if (!bytes->starts_with(PngSignature)) return false;
    for (std::optional<Chunk> chunk = ChunkAt(*bytes, PngSignature.size()); chunk;
         chunk = ChunkAt(*bytes, chunk->End)) {
        if (Crc32(chunk->TypeAndData()) != BigEndian(*bytes, chunk->End - 4)) return false;
        if (chunk->Type == "IEND") return true;
    }
    return false;
}

Bitmap Bitmap::Halved() const& {
    Bitmap half;
    half.size_ = glm::max(size_ / 2, 1);
    half.opaque_ = opaque_;
    half.texels_.reset(static_cast<std::uint8_t*>(std::malloc(half.Offset(0, half.size_.y))));
    if (!half.texels_) throw std::bad_alloc();
    HalveInto(half.texels_.get());
    return half;
}

Bitmap Bitmap::Halved() && {
    HalveInto(texels_.get());
    size_ = glm::max(size_ / 2, 1);
    if (void* const fitted = std::realloc(texels_.get(), Offset(0, size_.y))) {
        texels_.release();
        texels_.reset(static_cast<std::uint8_t*>(fitted));
    }
    return std::move(*this);
}

// Each texel of the half lies no later in memory than the first of the four it is made from, which are read before it
// is written: so `out` may be this bitmap's own texels.
void Bitmap::HalveInto(std::uint8_t* out) const {
    const glm::ivec2 half = glm::max(size_ / 2, 1);
    const std::size_t right = Offset(size_.x > 1, 0), below = Offset(0, size_.y > 1);
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const std::uint8_t* in = Texel(2 * x, 2 * y);
            for (int channel = 0; channel < Channels; ++channel, ++in) {
                *out++ = (in[0] + in[right] + in[below] + in[below + right] + 2) / 4;
            }
        }
    }
}

}  // namespace engine
