#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using BitmapTest = QuillonAdventures::EngineTest;

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, data.size());
    const std::size_t start = png.size();
    png.append(type).append(data);
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            table[n] = n;
            for (int bit = 0; bit < 8; ++bit) table[n] = table[n] & 1 ? 0xedb88320u ^ (table[n] >> 1) : table[n] >> 1;
        }
        return table;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : std::string_view(png).substr(start)) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    AppendBigEndian(png, ~crc);
}

// Inflated rows in a zlib stream of stored blocks: inflated, they are just what the test made, filter bytes and all.
std::string Stored(std::string_view rows) {
    std::string stream = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t count = std::min<std::size_t>(rows.size() - at, 0xffff);
        const bool last = at + count == rows.size();
        for (const std::size_t byte : {std::size_t{last}, count, count >> 8, ~count, ~count >> 8}) {
            stream += static_cast<char>(byte);
        }
        stream.append(rows.substr(at, count));
        at += count;
    } while (at < rows.size());
    std::uint32_t low = 1, high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    AppendBigEndian(stream, high << 16 | low);
    return stream;
}

// An 8-bit RGBA file, its stream cut into chunks as the baker's are.
std::string Png(glm::ivec2 size, std::string_view stream, std::size_t chunkSize = 5000) {
    std::string png = "\x89PNG\r\n\x1a\n", header;
    AppendBigEndian(header, size.x);
    AppendBigEndian(header, size.y);
    header.append("\x08\x06\x00\x00\x00", 5);
    AppendChunk(png, "IHDR", header);
    for (std::size_t at = 0; at < stream.size(); at += chunkSize)
        AppendChunk(png, "IDAT", stream.substr(at, chunkSize));
    AppendChunk(png, "IEND", "");
    return png;
}

// Random texels, each row after the filter named in `filters` by its place, from the first again after the last.
std::string Rows(glm::ivec2 size, std::string_view filters) {
    std::uint32_t random = size.x * 7919 + size.y;
    const std::size_t width = size.x * Bitmap::Channels + 1;
    std::string rows(width * size.y, '\0');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        random = random * 1664525 + 1013904223;
        rows[i] = i % width == 0 ? filters[i / width % filters.size()] - '0' : static_cast<char>(random >> 24);
    }
    return rows;
}

// What the general decoder makes of the file, premultiplied.
std::vector<std::uint8_t> Expected(const std::filesystem::path& file, glm::ivec2& size) {
    const std::unique_ptr<stbi_uc, void (*)(void*)> texels(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, Bitmap::Channels), stbi_image_free);
    if (!texels) return {};
    std::vector<std::uint8_t> expected(texels.get(), texels.get() + static_cast<std::size_t>(size.x) * size.y * 4);
    for (std::size_t i = 0; i < expected.size(); i += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            expected[i + channel] = (expected[i + channel] * expected[i + 3] + 127) / 255;
        }
    }
    return expected;
}

// The baked pictures' own form is decoded apart from the general decoder, into the very same bytes: every filter on
// the top row and below it, thin and odd sizes, bytes to spare after the last row, a baked page and one as large.
TEST_F(BitmapTest, APlainRgbaPictureDecodesAsTheGeneralDecoderHasIt) {
    const auto generated = [](glm::ivec2 size, std::string_view filters, std::string_view spare = "") {
        return Png(size, Stored(Rows(size, filters).append(spare)));
    };
    const struct {
        std::string_view Name;
        std::string Bytes;
    } cases[] = {
        {"1x1 none", generated({1, 1}, "0")},
        {"1x1 sub", generated({1, 1}, "1")},
        {"1x1 up", generated({1, 1}, "2")},
        {"1x1 average", generated({1, 1}, "3")},
        {"1x1 paeth", generated({1, 1}, "4")},
        {"sub", generated({7, 5}, "1")},
        {"up", generated({7, 5}, "2")},
        {"average", generated({7, 5}, "3")},
        {"paeth", generated({7, 5}, "4")},
        {"each in turn", generated({13, 11}, "01234")},
        {"a column", generated({1, 17}, "42031")},
        {"a row", generated({17, 1}, "3")},
        {"bytes to spare", generated({5, 3}, "4", "spare")},
        {"baked", Files::Read(*Resources::Locate("Chat/Granny", "@2x.png"), Files::Kind::Picture)},
        {"a page", generated({2048, 2048}, "0123442130")},
    };
    for (const auto& [name, bytes] : cases) {
        const std::filesystem::path file = saves / fmt::format("{}.png", name);
        Files::Write(file, bytes);
        glm::ivec2 size;
        const std::vector<std::uint8_t> expected = Expected(file, size);
        ASSERT_FALSE(expected.empty()) << name;
        const Bitmap decoded = Bitmap::Decode(file);
        ASSERT_EQ(decoded.Size(), size) << name;
        const std::uint8_t* const texels = decoded.Texel(0, 0);
        if (std::memcmp(texels, expected.data(), expected.size()) != 0) {
            ADD_FAILURE() << name << ": from byte "
                          << std::mismatch(expected.begin(), expected.end(), texels).first - expected.begin();
        }
    }
}

// The next mipmap of a bitmap about to go is made over its texels, and is the same as one made beside them.
TEST_F(BitmapTest, AMipmapMadeInPlaceIsTheOneMadeBeside) {
    for (const glm::ivec2& size : {glm::ivec2(1, 1), {2, 2}, {7, 5}, {1, 9}, {9, 1}, {64, 48}}) {
        const std::filesystem::path file = saves / "picture.png";
        Files::Write(file, Png(size, Stored(Rows(size, "01234"))));
        const Bitmap half = Bitmap::Decode(file).Halved();
        const Bitmap original = Bitmap::Decode(file);
        const Bitmap beside = original.Halved();
        ASSERT_EQ(half.Size(), beside.Size());
        const std::size_t bytes = static_cast<std::size_t>(half.Size().x) * half.Size().y * Bitmap::Channels;
        EXPECT_EQ(std::memcmp(half.Texel(0, 0), beside.Texel(0, 0), bytes), 0) << size.x << 'x' << size.y;
    }
}

// Damage that the checksums do not show, and damage to the chunks: each fails as it does in the general decoder.
TEST_F(BitmapTest, ADamagedPlainRgbaPictureFailsToDecode) {
    const glm::ivec2 size(9, 6);
    const std::string rows = Rows(size, "01234");
    std::string badFilter = rows, badFirstFilter = rows;
    badFilter[4 * (size.x * 4 + 1)] = 5;
    badFirstFilter[0] = static_cast<char>(255);
    std::string pastTheEnd = Png(size, Stored(rows)), overTheEnd = Png(size, Stored(rows), 1 << 20);
    constexpr std::size_t FirstPixelData = 33;
    pastTheEnd.replace(FirstPixelData, 4, "\x7f\xff\xff\xff");
    ++overTheEnd[FirstPixelData + 3];  // swallows a byte of the end, so that there is none

    const struct {
        std::string_view Name;
        std::string Bytes;
        bool Whole;  // as far as the checksums tell
    } cases[] = {
        {"a row short", Png(size, Stored(std::string_view(rows).substr(0, rows.size() - 1))), true},
        {"the stream cut", Png(size, Stored(rows).substr(0, rows.size() / 2)), true},
        {"a sixth filter", Png(size, Stored(badFilter)), true},
        {"no filter at the top", Png(size, Stored(badFirstFilter)), true},
        {"no pixels", Png(size, ""), true},
        {"a length past the end", pastTheEnd, false},
        {"a length over the end", overTheEnd, false},
    };
    for (const auto& [name, bytes, whole] : cases) {
        const std::filesystem::path file = saves / fmt::format("{}.png", name);
        Files::Write(file, bytes);
        EXPECT_EQ(Bitmap::IsWholePng(file), whole) << name;
        glm::ivec2 size;
        EXPECT_TRUE(Expected(file, size).empty()) << name;
        EXPECT_THROW(Bitmap::Decode(file), Error) << name;
    }
}

}  // namespace
}  // namespace engine
