#include "engine/render/Bitmap.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Records.h"

namespace engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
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

std::uint32_t Crc32(std::string_view bytes) {
    return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
}

// What a picture's image data inflates to, a filter byte ahead of each row, in all the passes of its interlacing.
struct ImageData {
    std::uint64_t Bytes = 0, Rows = 0;
};

ImageData Inflated(glm::ivec2 size, int bitsPerTexel, bool interlaced) {
    const auto add = [&](ImageData& data, std::uint64_t columns, std::uint64_t rows) {
        if (columns == 0 || rows == 0) return;
        data.Rows += rows;
        data.Bytes += rows * (1 + (columns * bitsPerTexel + 7) / 8);
    };
    ImageData data;
    if (!interlaced) {
        add(data, size.x, size.y);
        return data;
    }
    // Each pass of the interlacing takes the texels from its first column and row on, a step apart.
    constexpr int Passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& [x, y, across, down] : Passes) {
        add(data, size.x > x ? (size.x - x + across - 1) / across : 0, size.y > y ? (size.y - y + down - 1) / down : 0);
    }
    return data;
}

// No file makes the decoder inflate more than the largest picture that may be, at the eight bits a channel that it
// is decoded to: a picture of more bits to a channel is refused beyond that, as it would cost twice the decoding for
// texels that come out the same.
const std::uint64_t MostInflated = Inflated({4096, 4096}, 8 * Bitmap::Channels, true).Bytes;

struct Header {
    glm::ivec2 Size;
    ImageData Data;
};

// A chunk costs the decoder its time even when empty, so a file holds no more than its image can need: its image
// data in a chunk for each of its rows or for each KiB it inflates to, and 64 more, as many as the decoder keeps.
std::uint64_t MostChunks(const Header& header) { return header.Data.Rows + header.Data.Bytes / 1024 + 64; }

// What libpng is handed, and what it hands back: it unwinds from an error with a long jump, past any destructor, so
// all that it touches lives here, held by the caller.
struct PngRead {
    std::string_view Bytes;
    std::size_t At = 0;
    glm::ivec2 Size{0};              // as the header gives it, already held to its bounds
    std::uint8_t* Texels = nullptr;  // from malloc
    char Message[160] = {};
};

void ReadFromBytes(png_structp png, png_bytep out, png_size_t length) {
    auto& read = *static_cast<PngRead*>(png_get_io_ptr(png));
    if (length > read.Bytes.size() - read.At) png_error(png, "the file is cut short");
    std::memcpy(out, read.Bytes.data() + read.At, length);
    read.At += length;
}

[[noreturn]] void Fail(png_structp png, png_const_charp message) {
    auto& read = *static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(read.Message, sizeof read.Message, "%s", message);
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

Error TooLarge(const std::string& name, glm::ivec2 size) {
    return Error("The picture {} claims to be {}x{} texels, more than a picture may have ({} in all)", name, size.x,
                 size.y, Bitmap::MostTexels);
}

// Decodes into `read`, or leaves it with no texels and a message. Every row is inflated straight into its place in
// the one buffer that becomes the bitmap.
void DecodePng(PngRead& read) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(read.Message, sizeof read.Message, "there is no memory to decode it");
        return;
    }
    if (setjmp(png_jmpbuf(png))) {
        std::free(read.Texels);
        read.Texels = nullptr;
        png_destroy_read_struct(&png, &info, nullptr);
        return;
    }
    png_set_read_fn(png, &read, ReadFromBytes);
    // What a file may make the decoder hold beside the picture: its sides (checked already, and again here), the
    // chunks it keeps and the largest of them, which bounds what an ancillary chunk inflates to.
    png_set_user_limits(png, Records::LargestPicture, Records::LargestPicture);
    png_set_chunk_cache_max(png, 64);
    png_set_chunk_malloc_max(png, 1 << 20);
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    // Each chunk's checksum already holds the stream to what was written, and the stream's own costs a tenth of the
    // decoding.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (glm::ivec2(png_get_image_width(png, info), png_get_image_height(png, info)) != read.Size) {
        png_error(png, "its header is not the one that was checked");
    }
    // Whatever its form, it becomes eight bits to each of red, green, blue and alpha, as stored, with no gamma.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t row = static_cast<std::size_t>(read.Size.x) * Bitmap::Channels;
    if (png_get_rowbytes(png, info) != row) png_error(png, "it does not decode to 8-bit RGBA");
    read.Texels = static_cast<std::uint8_t*>(std::malloc(row * read.Size.y));
    if (!read.Texels) png_error(png, "there is no memory to decode it");
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < read.Size.y; ++y) png_read_row(png, read.Texels + row * y, nullptr);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace

namespace {

Header ReadHeader(std::string_view bytes, const std::string& name) {
    if (!bytes.starts_with(PngSignature)) throw Error("The picture {} is damaged: it is no PNG file", name);
    const std::optional<Chunk> header = ChunkAt(bytes, PngSignature.size());
    if (!header || header->Type != "IHDR" || header->Data.size() != 13) {
        throw Error("The picture {} is damaged: it has no header", name);
    }
    const glm::ivec2 size(std::min<std::uint32_t>(BigEndian(header->Data, 0), INT_MAX),
                          std::min<std::uint32_t>(BigEndian(header->Data, 4), INT_MAX));
    if (size.x == 0 || size.y == 0) throw Error("The picture {} is damaged: its header gives it no texels", name);
    if (size.x > Records::LargestPicture || size.y > Records::LargestPicture ||
        static_cast<std::size_t>(size.x) * size.y > Bitmap::MostTexels) {
        throw TooLarge(name, size);
    }
    // The channels of each colour type, by its number; a form that there is not fails in the decoder.
    constexpr int Channels[7] = {1, 0, 3, 1, 2, 0, 4};
    const auto depth = static_cast<std::uint8_t>(header->Data[8]), form = static_cast<std::uint8_t>(header->Data[9]);
    const int bits = depth * (form < std::size(Channels) ? std::max(Channels[form], 1) : 1);
    const Header read{size, Inflated(size, bits, header->Data[12] != 0)};
    if (read.Data.Bytes > MostInflated) {
        throw Error(
            "The picture {} is {}x{} texels of {} bits, which inflate to {} bytes, more than a picture may ({})", name,
            size.x, size.y, bits, read.Data.Bytes, MostInflated);
    }
    return read;
}

// Walks the chunks up to the end, each held to its checksum where `checksums` holds, and no more than can be needed.
void CheckChunks(std::string_view bytes, const std::string& name, const Header& header, bool checksums) {
    const std::uint64_t most = MostChunks(header);
    std::uint64_t count = 0;
    for (std::optional<Chunk> chunk = ChunkAt(bytes, PngSignature.size()); chunk; chunk = ChunkAt(bytes, chunk->End)) {
        if (++count > most) {
            throw Error("The picture {} is damaged: it holds more than the {} chunks that a picture of its size needs",
                        name, most);
        }
        if (checksums && Crc32(chunk->TypeAndData()) != BigEndian(bytes, chunk->End - 4)) {
            throw Error("The picture {} is damaged: its {} chunk does not match its checksum", name,
                        Printable(chunk->Type));
        }
        if (chunk->Type == "IEND") return;
    }
    // The decoder says where a file cut short fails.
    if (checksums) throw Error("The picture {} is damaged: it is cut short", name);
}

std::atomic<std::uint64_t> decodes{0};

}  // namespace

glm::ivec2 Bitmap::PngSize(std::string_view bytes, const std::string& name) { return ReadHeader(bytes, name).Size; }

void Bitmap::CheckPng(std::string_view bytes, const std::string& name) {
    CheckChunks(bytes, name, ReadHeader(bytes, name), true);
}

std::uint64_t Bitmap::Decodes() { return decodes; }

// The size is held to its bounds and to what is expected before libpng is given the file.
Bitmap Bitmap::FromPng(std::string_view bytes, const std::string& name, glm::ivec2 expected, bool premultiply) {
    const Header header = ReadHeader(bytes, name);
    PngRead read{.Bytes = bytes, .Size = header.Size};
    if (expected.x != 0 && expected.y != 0 && read.Size != expected) {
        throw Error("The picture {} is {}x{} texels where {}x{} are expected", name, read.Size.x, read.Size.y,
                    expected.x, expected.y);
    }
    // The file may have changed since it was checked; the decoder holds each chunk to its checksum itself.
    CheckChunks(bytes, name, header, false);
    ++decodes;
    DecodePng(read);
    if (!read.Texels) throw Error("The picture {} is damaged: {}", name, read.Message);
    Bitmap bitmap;
    bitmap.size_ = read.Size;
    bitmap.texels_.reset(read.Texels);
    const std::uint8_t* const end = bitmap.Texel(0, bitmap.size_.y);
    bitmap.opaque_ = true;
    for (std::uint8_t* texel = bitmap.texels_.get(); texel != end; texel += Channels) {
        if (texel[3] == 255) continue;
        bitmap.opaque_ = false;
        if (!premultiply) continue;
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
    return bitmap;
}

Bitmap Bitmap::Decode(const std::filesystem::path& file, glm::ivec2 expected) {
    return FromPng(Files::Read(file, Files::Kind::Picture), file.string(), expected);
}

Bitmap Bitmap::Clear(glm::ivec2 size) {
    Bitmap clear;
    clear.size_ = glm::max(size, 1);
    clear.texels_.reset(static_cast<std::uint8_t*>(std::calloc(clear.Offset(0, clear.size_.y), 1)));
    if (!clear.texels_) throw std::bad_alloc();
    return clear;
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
