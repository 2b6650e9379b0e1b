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
using namespace std::literals;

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

// A file of 8-bit RGBA unless `form` gives another bit depth and colour type, with the chunks in `before` ahead of its
// stream, which is cut into chunks as the baker's is.
std::string Png(glm::ivec2 size, std::string_view stream, std::size_t chunkSize = 5000,
                std::string_view form = "\x08\x06",
                std::initializer_list<std::pair<const char*, std::string>> before = {}) {
    std::string png = "\x89PNG\r\n\x1a\n", header;
    AppendBigEndian(header, size.x);
    AppendBigEndian(header, size.y);
    header.append(form).append(3, '\0');
    AppendChunk(png, "IHDR", header);
    for (const auto& [type, data] : before) AppendChunk(png, type, data);
    for (std::size_t at = 0; at < stream.size(); at += chunkSize)
        AppendChunk(png, "IDAT", stream.substr(at, chunkSize));
    AppendChunk(png, "IEND", "");
    return png;
}

// Random texels, each row after the filter named in `filters` by its place, from the first again after the last.
std::string Rows(glm::ivec2 size, std::string_view filters, int bytesPerTexel = Bitmap::Channels) {
    std::uint32_t random = size.x * 7919 + size.y;
    const std::size_t width = size.x * bytesPerTexel + 1;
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

// Decoded as another decoder has it, into the very same bytes: every filter on the top row and below it, thin and odd
// sizes, bytes to spare after the last row, a baked page and one as large, and the forms that the baker does not write.
TEST_F(BitmapTest, APictureDecodesAsAnotherDecoderHasIt) {
    const auto generated = [](glm::ivec2 size, std::string_view filters, std::string_view spare = "") {
        return Png(size, Stored(Rows(size, filters).append(spare)));
    };
    const auto inForm = [](std::string_view form, int bytesPerTexel,
                           std::initializer_list<std::pair<const char*, std::string>> before = {}) {
        const glm::ivec2 size(13, 7);
        return Png(size, Stored(Rows(size, "01234", bytesPerTexel)), 5000, form, before);
    };
    std::string palette;
    for (int entry = 0; entry < 256 * 3; ++entry) palette += static_cast<char>(entry * 37 % 256);
    std::string opacity;
    for (int entry = 0; entry < 200; ++entry) opacity += static_cast<char>(entry * 91 % 256);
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
        {"2048 square", generated({2048, 2048}, "0123442130")},
        {"grey", inForm("\x08\x00"sv, 1)},
        {"grey and alpha", inForm("\x08\x04"sv, 2)},
        {"rgb", inForm("\x08\x02"sv, 3)},
        {"16-bit rgba", inForm("\x10\x06"sv, 8)},
        {"a palette", inForm("\x08\x03"sv, 1, {{"PLTE", palette}, {"tRNS", opacity}})},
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
        SCOPED_TRACE(name);
        const std::filesystem::path file = saves / fmt::format("{}.png", name);
        Files::Write(file, bytes);
        if (whole) {
            EXPECT_NO_THROW(Bitmap::CheckPng(bytes, std::string(name))) << name;
        } else {
            EXPECT_THROW(Bitmap::CheckPng(bytes, std::string(name)), Error) << name;
        }
        glm::ivec2 size;
        EXPECT_TRUE(Expected(file, size).empty()) << name;
        EXPECT_THROW(Bitmap::Decode(file), Error) << name;
    }
}

// A size that may not be decoded, or that is not the one expected, is refused from the header, before the texels are
// made: a header that claims a huge picture over a few bytes of stream is one message, not a gigabyte.
TEST_F(BitmapTest, APictureOfASizeThatMayNotBeOrIsNotExpectedIsRefusedFromItsHeader) {
    const auto claiming = [](glm::ivec2 size) { return Png(size, Stored(Rows({1, 1}, "0"))); };
    const struct {
        glm::ivec2 Size, Expected;
        const char* Message;
    } cases[] = {
        {{16384, 16384}, {0, 0}, "claims to be 16384x16384 texels, more than a picture may have"},
        {{16385, 1}, {0, 0}, "claims to be 16385x1 texels"},
        {{4097, 4096}, {0, 0}, "claims to be 4097x4096 texels"},
        {{0, 5}, {0, 0}, "is damaged: its header gives it no texels"},
        {{1, 1}, {2048, 2048}, "is 1x1 texels where 2048x2048 are expected"},
        {{16384, 16384}, {16384, 16384}, "claims to be 16384x16384 texels"},
    };
    for (const auto& [size, expected, message] : cases) {
        SCOPED_TRACE(message);
        const std::string bytes = claiming(size);
        EXPECT_THAT([&] { Bitmap::FromPng(bytes, "claiming.png", expected); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(fmt::format("claiming.png {}", message))));
        if (expected.x == 0) {
            EXPECT_THAT([&] { Bitmap::CheckPng(bytes, "claiming.png"); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
        }
    }
    EXPECT_EQ(Bitmap::FromPng(claiming({1, 1}), "fits.png", {1, 1}).Size(), glm::ivec2(1, 1));
}

// What a file costs to decode is held to what its picture can need, before the decoder sees it: no more chunks than
// its image data can be written in, and no more to inflate than the largest picture at eight bits a channel.
TEST_F(BitmapTest, APictureIsRefusedWhereItWouldCostMoreThanItsImageCanNeed) {
    // The image data cut into chunks of `chunkSize` bytes, after as many empty chunks of no known kind.
    const auto chunked = [&](glm::ivec2 size, std::size_t chunkSize, int empty) {
        std::string chunks;
        for (int i = 0; i < empty; ++i) AppendChunk(chunks, "abCd", "");
        return Png(size, Stored(Rows(size, "01234")), chunkSize).insert(33, chunks);
    };
    const glm::ivec2 small(64, 3), tall(1, 3000);
    // A header that claims more than the stream holds, which only the decoder would find.
    const auto claiming = [](glm::ivec2 claimed, std::string_view form, bool interlaced) {
        const std::string png = Png(claimed, Stored(Rows({1, 1}, "0")), 5000, form);
        std::string header = png.substr(16, 13), fixed = png.substr(0, 8);
        header[12] = interlaced;
        AppendChunk(fixed, "IHDR", header);
        return fixed + png.substr(33);
    };
    const struct {
        std::string_view Name;
        std::string Bytes;
        const char* Refusal;  // none where the file is whole
    } cases[] = {
        {"a chunk of image data for each byte", chunked(small, 1, 0),
         "costly.png is damaged: it holds more than the 67 chunks"},
        {"a million empty chunks", chunked(small, 5000, 1'000'000), "holds more than the 67 chunks"},
        {"empty chunks, one more than the decoder keeps", chunked(small, 5000, 65), "holds more than the 67 chunks"},
        {"as many empty chunks as the decoder keeps", chunked(small, 5000, 64), nullptr},
        {"a chunk of image data for each row", chunked(tall, 5, 0), nullptr},
        {"a chunk of image data for each half row", chunked(tall, 2, 0), "holds more than the 3078 chunks"},
        {"16-bit RGBA of the largest size", claiming({4096, 4096}, "\x10\x06", false),
         "costly.png is 4096x4096 texels of 64 bits, which inflate to 134221824 bytes, more than a picture may "
         "(67116544)"},
        {"16-bit RGBA of the largest size, interlaced", claiming({4096, 4096}, "\x10\x06", true),
         "which inflate to 134225408 bytes"},
        {"8-bit RGBA of the largest size, interlaced", claiming({4096, 4096}, "\x08\x06", true), nullptr},
        {"16-bit RGBA of half as many texels, interlaced", claiming({4096, 2048}, "\x10\x06", true), nullptr},
    };
    for (const auto& [name, bytes, refusal] : cases) {
        SCOPED_TRACE(name);
        if (!refusal) {
            EXPECT_NO_THROW(Bitmap::CheckPng(bytes, "costly.png"));
            continue;
        }
        const auto refused = testing::ThrowsMessage<Error>(testing::HasSubstr(refusal));
        EXPECT_THAT([&] { Bitmap::CheckPng(bytes, "costly.png"); }, refused);
        // A file changed after it was checked is held to the same, and the decoder never sees it.
        const std::uint64_t decodes = Bitmap::Decodes();
        EXPECT_THAT([&] { Bitmap::FromPng(bytes, "costly.png"); }, refused);
        EXPECT_EQ(Bitmap::Decodes(), decodes);
    }
    EXPECT_EQ(Bitmap::FromPng(chunked(small, 5000, 64), "costly.png").Size(), small);
    EXPECT_EQ(Bitmap::FromPng(chunked(tall, 5, 0), "costly.png").Size(), tall);
}

}  // namespace
}  // namespace engine
