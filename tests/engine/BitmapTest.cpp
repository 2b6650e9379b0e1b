#include <gmock/gmock.h>
#include <libdeflate.h>
#include <stb/stb_image_write.h>

#include <array>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "playtest/Driver.h"

namespace engine {
namespace {

constexpr int Width = 5, Height = 4;
constexpr int UnknownFilter = 5;

// Straight-alpha texels, some of them faint, so that premultiplying shows.
std::array<std::uint8_t, 4> TexelAt(int x, int y) {
    return {static_cast<std::uint8_t>(40 * x + 7 * y), static_cast<std::uint8_t>(250 - 30 * y),
            static_cast<std::uint8_t>(x * y * 11), static_cast<std::uint8_t>(x == 2 ? 255 : 60 * y + x)};
}

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out += type;
    out += data;
    Put32(out, 0);  // the reader does not check sums
}

int Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int a = std::abs(guess - left), b = std::abs(guess - up), c = std::abs(guess - upLeft);
    return a <= b && a <= c ? left : b <= c ? up : upLeft;
}

// A picture whose rows use these filters in turn, as any PNG writer may choose them.
std::string RgbaPng(std::array<int, Height> filters, int colourType = 6) {
    std::string raw;
    const auto at = [](int x, int y, int channel) { return x < 0 || y < 0 ? 0 : TexelAt(x, y)[channel]; };
    for (int y = 0; y < Height; ++y) {
        raw += static_cast<char>(filters[y]);
        for (int x = 0; x < Width; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int left = at(x - 1, y, c), up = at(x, y - 1, c), upLeft = at(x - 1, y - 1, c);
                const std::array predictions{0, left, up, (left + up) / 2, Paeth(left, up, upLeft), 0};
                const int predicted = predictions.at(filters[y]);
                raw += static_cast<char>(at(x, y, c) - predicted);
            }
        }
    }
    std::string compressed(raw.size() + 64, '\0');
    libdeflate_compressor* squeezer = libdeflate_alloc_compressor(6);
    compressed.resize(libdeflate_zlib_compress(squeezer, raw.data(), raw.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(squeezer);

    std::string header;
    Put32(header, Width);
    Put32(header, Height);
    header += {8, static_cast<char>(colourType), 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", compressed.substr(0, compressed.size() / 2));
    PutChunk(png, "IDAT", compressed.substr(compressed.size() / 2));
    PutChunk(png, "IEND", "");
    return png;
}

class BitmapTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::string& bytes) {
        const std::filesystem::path file = folder_ / "picture.png";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    static void ExpectPremultipliedPicture(const Bitmap& bitmap) {
        ASSERT_EQ(bitmap.Size(), glm::ivec2(Width, Height));
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const auto texel = TexelAt(x, y);
                for (int c = 0; c < 3; ++c) {
                    EXPECT_EQ(bitmap.Texel(x, y)[c], (texel[c] * texel[3] + 127) / 255) << x << ',' << y << ':' << c;
                }
                EXPECT_EQ(bitmap.Texel(x, y)[3], texel[3]);
            }
        }
    }

private:
    std::filesystem::path folder_ = QuillonAdventures::Playtest::MakeTemporaryFolder();
};

TEST_F(BitmapTest, EveryRowFilterDecodesToThePremultipliedPicture) {
    for (const auto filters : {std::array{0, 0, 0, 0},
                               {1, 1, 1, 1},
                               {2, 2, 2, 2},
                               {3, 3, 3, 3},
                               {4, 4, 4, 4},
                               std::array{4, 3, 2, 1},
                               std::array{2, 4, 0, 3}}) {
        SCOPED_TRACE(testing::PrintToString(filters));
        ExpectPremultipliedPicture(Bitmap::Decode(Write(RgbaPng(filters))));
    }
}

TEST_F(BitmapTest, OtherKindsOfPictureDecodeToo) {
    std::array<std::uint8_t, Width * Height * 3> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 9);
    const std::filesystem::path file = Write("");
    ASSERT_TRUE(stbi_write_png(file.c_str(), Width, Height, 3, rgb.data(), Width * 3));
    const Bitmap bitmap = Bitmap::Decode(file);
    ASSERT_EQ(bitmap.Size(), glm::ivec2(Width, Height));
    EXPECT_THAT(std::vector(bitmap.Texel(1, 2), bitmap.Texel(2, 2)),
                testing::ElementsAre(rgb[33], rgb[34], rgb[35], 255));
}

TEST_F(BitmapTest, ADamagedPictureThrowsInsteadOfReadingPastItsEnd) {
    const std::string good = RgbaPng({0, 1, 2, 4});
    std::string tooTall = good;
    tooTall[23] = Height + 1;  // the last byte of the header's height
    for (const std::string& bytes :
         {good.substr(0, good.size() - 30), good.substr(0, 40), tooTall, RgbaPng({0, 1, UnknownFilter, 4})}) {
        EXPECT_THROW(Bitmap::Decode(Write(bytes)), Error);
    }
}

}  // namespace
}  // namespace engine
