#include "playtest/Pictures.h"

#include <gmock/gmock.h>

#include "playtest/Driver.h"

namespace QuillonAdventures::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Wide = 1280, High = 800;  // as the desktop's tour, reduced by 5 to 256x160

// A picture of the screen of a town: a grass of two shades in a grid of 20 pixels, some tile of it at a byte that
// lies at the foot of a step once reduced, and a line of dark letters on a light plate.
engine::Snapshot Screen() {
    engine::Snapshot shot{Wide, High, std::vector<std::uint8_t>(Wide * High * 3)};
    for (int y = 0; y < High; ++y) {
        for (int x = 0; x < Wide; ++x) {
            const std::uint8_t grass = (x / 20 + y / 20) % 2 ? 112 : 96;
            const bool plate = x >= 400 && x < 900 && y >= 500 && y < 560;
            const bool letter = plate && y >= 510 && y < 530 && x % 12 < 5;
            const std::uint8_t grey = letter ? 60 : plate ? 230 : grass;
            std::fill_n(&shot.Rgb[(y * Wide + x) * 3], 3, grey);
        }
    }
    return shot;
}

void Paint(engine::Snapshot& shot, int left, int top, int width, int height,
           const std::function<std::uint8_t(int x, int y, std::uint8_t was)>& paint) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            std::uint8_t* pixel = &shot.Rgb[(y * shot.Width + x) * 3];
            std::fill_n(pixel, 3, paint(x, y, pixel[0]));
        }
    }
}

double Worst(const engine::Snapshot& kept, const engine::Snapshot& taken) {
    return Difference::Between(Reduced::Of(kept).Kept(), Reduced::Of(taken)).Worst;
}

TEST(PicturesTest, ARoundingPassesAndAMissingBackdropOrAStaleWordFails) {
    const engine::Snapshot kept = Screen();
    ASSERT_EQ(Reduced::Of(kept).Width, Wide / 5);
    ASSERT_EQ(Reduced::FactorFor(1080), 7);  // the phone's

    const struct {
        const char* Change;
        std::function<void(engine::Snapshot&)> Make;
        bool Passes;
    } cases[] = {
        {"none", [](engine::Snapshot&) {}, true},
        {"a byte of every pixel, one way or the other",
         [](engine::Snapshot& shot) {
             for (std::size_t at = 0; at < shot.Rgb.size(); ++at) shot.Rgb[at] += at % 7 < 3 ? 1 : at % 7 < 6 ? -1 : 0;
         },
         true},
        {"the whole grass a byte darker, below the foot of its step",
         [](engine::Snapshot& shot) {
             Paint(shot, 0, 0, Wide, 480, [](int, int, std::uint8_t was) { return was - 1; });
         },
         true},
        {"the plate's edge a pixel further out",
         [](engine::Snapshot& shot) { Paint(shot, 399, 500, 1, 60, [](int, int, std::uint8_t) { return 230; }); },
         true},
        {"the grass gone",
         [](engine::Snapshot& shot) { Paint(shot, 0, 0, Wide, 480, [](int, int, std::uint8_t) { return 0; }); }},
        {"a word of 20 pixels stale: its letters stand elsewhere",
         [](engine::Snapshot& shot) {
             Paint(shot, 600, 510, 60, 20,
                   [](int x, int, std::uint8_t) -> std::uint8_t { return (x + 6) % 12 < 5 ? 60 : 230; });
         }},
    };
    for (const auto& [change, make, passes] : cases) {
        engine::Snapshot taken = kept;
        make(taken);
        EXPECT_EQ(Worst(kept, taken) <= Difference::Tolerated, passes) << change << ": " << Worst(kept, taken);
    }
}

class StoredPicturesTest : public testing::Test {
protected:
    ~StoredPicturesTest() override { std::filesystem::remove_all(folder_); }

    // Errors logged while `work` holds or blesses pictures.
    std::vector<std::string> Run(bool bless, const std::function<void(StoredPictures&)>& work) {
        const Log::Recorder log;
        StoredPictures stored(Kept(), folder_, bless);
        work(stored);
        stored.Finish();
        return log.Errors;
    }

    std::filesystem::path Kept() const { return folder_ / "kept"; }
    std::filesystem::path Beside(std::string_view file) const { return folder_ / file; }

    const std::filesystem::path folder_ = MakeTemporaryFolder();
};

TEST_F(StoredPicturesTest, FailsOnWhatDiffersOrIsNotKeptAndIsBlessedInOneRun) {
    const engine::Snapshot screen = Screen();
    engine::Snapshot blank = screen;
    Paint(blank, 0, 0, Wide, High, [](int, int, std::uint8_t) { return 0; });

    EXPECT_THAT(Run(false, [&](StoredPictures& stored) { stored.Hold(screen, "001-Town"); }),
                ElementsAre(HasSubstr("No picture")));
    EXPECT_TRUE(std::filesystem::exists(Beside("001-Town.actual.png")));
    EXPECT_THAT(Run(true,
                    [&](StoredPictures& stored) {
                        stored.Hold(screen, "001-Town");
                        stored.Hold(screen, "002-Shop");
                    }),
                testing::IsEmpty());

    // The shop, now blank, and a picture that the run no longer takes.
    const auto secondRun = [&](StoredPictures& stored) {
        stored.Hold(screen, "001-Town");
        stored.Hold(blank, "002-Shop");
    };
    std::filesystem::copy_file(Kept() / "001-Town.png", Kept() / "003-Gone.png");
    const std::vector<std::string> errors = Run(false, secondRun);
    ASSERT_EQ(errors.size(), 2);
    for (const char* file : {"002-Shop.expected.png", "002-Shop.actual.png", "002-Shop.difference.png"}) {
        EXPECT_THAT(errors[0], HasSubstr(Beside(file).string()));
        EXPECT_TRUE(std::filesystem::exists(Beside(file))) << file;
    }
    EXPECT_THAT(errors[1], HasSubstr("003-Gone.png"));

    const auto town = std::filesystem::last_write_time(Kept() / "001-Town.png");
    EXPECT_THAT(Run(true, secondRun), testing::IsEmpty());
    EXPECT_THAT(Run(false, secondRun), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Kept() / "003-Gone.png"));
    EXPECT_EQ(std::filesystem::last_write_time(Kept() / "001-Town.png"), town) << "written again unchanged";
}

}  // namespace
}  // namespace QuillonAdventures::Playtest
