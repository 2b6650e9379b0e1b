/*
 * Checks how a screen is held against its stored picture: the shrunk copies must let roundings
 * pass yet catch a missing backdrop, a stale word or a wrong tint. The first tests build an
 * artificial town in memory, change it in a named way and hold the worst difference against
 * Difference::Tolerated, for the copy in grey and then for the one in colour. The last takes
 * StoredPictures through several runs over a temporary folder, each run building on the files that
 * the one before left.
 */
#include "playtest/Pictures.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "playtest/Driver.h"

namespace QuillonAdventures::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Wide = 1280, High = 800;  // as the desktop's tour, reduced by 5 to 256x160

// A picture of the screen of a town: a grass of two shades in a grid of 20 pixels, some tile of it at a byte that
// lies at the foot of a step once reduced, and a line of dark letters on a light plate.
engine::Snapshot Screen() {
    // Three bytes a pixel, row after row, so pixel (x, y) begins at (y * Wide + x) * 3.
    engine::Snapshot shot{Wide, High, std::vector<std::uint8_t>(Wide * High * 3)};
    for (int y = 0; y < High; ++y) {
        for (int x = 0; x < Wide; ++x) {
            // Tiles alternate like a chessboard: (0, 0) gives 96 and (20, 0) gives 1 + 0, which is
            // odd, so 112.
            const std::uint8_t grass = (x / 20 + y / 20) % 2 ? 112 : 96;
            const bool plate = x >= 400 && x < 900 && y >= 500 && y < 560;
            // Strokes 5 pixels wide with gaps of 7. A letter is always on the plate too, so the
            // line below must ask for the letter first.
            const bool letter = plate && y >= 510 && y < 530 && x % 12 < 5;
            const std::uint8_t grey = letter ? 60 : plate ? 230 : grass;
            std::fill_n(&shot.Rgb[(y * Wide + x) * 3], 3, grey);
        }
    }
    return shot;
}

// Hands `paint` the first channel alone and writes its answer to all three, so on a coloured
// picture it suits only a constant. The rectangle is not clipped and must lie within the picture.
void Paint(engine::Snapshot& shot, int left, int top, int width, int height,
           const std::function<std::uint8_t(int x, int y, std::uint8_t was)>& paint) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            std::uint8_t* pixel = &shot.Rgb[(y * shot.Width + x) * 3];
            std::fill_n(pixel, 3, paint(x, y, pixel[0]));
        }
    }
}

// The same town in colour: the grass green in its two shades, the plate a parchment and its letters brown.
engine::Snapshot ColouredScreen() {
    engine::Snapshot shot = Screen();
    for (std::size_t at = 0; at < shot.Rgb.size(); at += 3) {
        const std::uint8_t grey = shot.Rgb[at];
        // The four greys of Screen() serve as keys, and whatever is not grass or plate turns
        // brown, which is the letters' 60. A new grey in Screen() needs a branch of its own here.
        const std::array<std::uint8_t, 3> colour = grey == 96    ? std::array<std::uint8_t, 3>{70, 130, 50}
                                                   : grey == 112 ? std::array<std::uint8_t, 3>{80, 145, 60}
                                                   : grey == 230 ? std::array<std::uint8_t, 3>{235, 220, 180}
                                                                 : std::array<std::uint8_t, 3>{70, 45, 30};
        std::copy(colour.begin(), colour.end(), &shot.Rgb[at]);
    }
    return shot;
}

// Gives `paint` the pixel's own bytes, so that it can change one channel or copy from a neighbour.
// This rectangle is not clipped either.
void PaintInColour(engine::Snapshot& shot, int left, int top, int width, int height,
                   const std::function<void(std::uint8_t* rgb)>& paint) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) paint(&shot.Rgb[(y * shot.Width + x) * 3]);
    }
}

// As a batch drawn in grey is painted.
void TurnGrey(std::uint8_t* rgb) {
    // The grey is worked out from all three channels before fill_n overwrites them. The darker
    // grass of 70, 130, 50 gives 20.93 + 76.31 + 5.7 = 102.94, so 103.
    std::fill_n(rgb, 3, static_cast<std::uint8_t>(std::lround(0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2])));
}

// The arguments are not interchangeable: the first passes through Kept(), the form in which a
// picture is stored, while the second is compared as it was taken.
double Worst(const engine::Snapshot& kept, const engine::Snapshot& taken) {
    return Difference::Between(Reduced::Of(kept).Kept(), Reduced::Of(taken)).Worst;
}

double WorstInColour(const engine::Snapshot& kept, const engine::Snapshot& taken) {
    return Difference::Between(Reduced::InColour(kept).Kept(), Reduced::InColour(taken)).Worst;
}

TEST(PicturesTest, ARoundingPassesAndAMissingBackdropOrAStaleWordFails) {
    const engine::Snapshot kept = Screen();
    ASSERT_EQ(Reduced::Of(kept).Width, Wide / 5);
    ASSERT_EQ(Reduced::FactorFor(1080), 7);  // the phone's

    const struct {
        const char* Change;
        std::function<void(engine::Snapshot&)> Make;
        // The cases that must fail leave this out, and aggregate initialization then makes it
        // false.
        bool Passes;
    } cases[] = {
        {"none", [](engine::Snapshot&) {}, true},
        {"a byte of every pixel, one way or the other",
         [](engine::Snapshot& shot) {
             // Of every 7 bytes 3 rise, 3 fall and 1 stays, so the changes cancel out over an
             // area. The screen's bytes run from 60 to 230, so none wraps round.
             for (std::size_t at = 0; at < shot.Rgb.size(); ++at) shot.Rgb[at] += at % 7 < 3 ? 1 : at % 7 < 6 ? -1 : 0;
         },
         true},
        {"the whole grass a byte darker, below the foot of its step",
         [](engine::Snapshot& shot) {
             // The shades go from 96 and 112 to 95 and 111. The 480 rows end above the plate,
             // which begins at row 500.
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
             // The strokes move from remainders 0 to 4 of x % 12 to remainders 6 to 10: the one at
             // 600 to 604 now stands at 606 to 610. Old and new share no column, while the amount
             // of ink stays the same.
             Paint(shot, 600, 510, 60, 20,
                   [](int x, int, std::uint8_t) -> std::uint8_t { return (x + 6) % 12 < 5 ? 60 : 230; });
         }},
    };
    for (const auto& [change, make, passes] : cases) {
        engine::Snapshot taken = kept;
        make(taken);
        // A difference of exactly Tolerated still passes.
        EXPECT_EQ(Worst(kept, taken) <= Difference::Tolerated, passes) << change << ": " << Worst(kept, taken);
    }
}

// The copy in grey is blind to a change of colour alone, which the copy in colour, a quarter as wide, is held to.
TEST(PicturesTest, InColourARoundingPassesAndAPictureTurnedGreyOrAWrongTintFails) {
    const engine::Snapshot kept = ColouredScreen();
    // Reduced by 20, to 64 pixels across, which makes each tile of grass a single pixel of the
    // copy in colour.
    ASSERT_EQ(Reduced::InColour(kept).Width, Wide / 20);
    ASSERT_EQ(Reduced::InColour(kept).Channels, 3);

    const struct {
        const char* Change;
        std::function<void(engine::Snapshot&)> Make;
        // Each change is judged by both copies. The cases that pass in grey and fail in colour are
        // those that the second copy is there for.
        bool PassesInGrey, PassesInColour;
    } cases[] = {
        {"none", [](engine::Snapshot&) {}, true, true},
        {"a byte of every channel, one way or the other",
         [](engine::Snapshot& shot) {
             // A cycle of 5 does not line up with 3 channels, so neighbouring pixels shift
             // differently: the first by +1, +1, -1, the next by -1, 0, +1.
             for (std::size_t at = 0; at < shot.Rgb.size(); ++at) shot.Rgb[at] += at % 5 < 2 ? 1 : at % 5 < 4 ? -1 : 0;
         },
         true, true},
        {"the whole grass a byte darker in every channel",
         [](engine::Snapshot& shot) {
             PaintInColour(shot, 0, 0, Wide, 480, [](std::uint8_t* rgb) {
                 for (int channel = 0; channel < 3; ++channel) --rgb[channel];
             });
         },
         true, true},
        {"the plate's edge a pixel further out",
         [](engine::Snapshot& shot) {
             // as the plate's pixel beside it
             PaintInColour(shot, 399, 500, 1, 60, [](std::uint8_t* rgb) { std::copy_n(rgb + 3, 3, rgb); });
         },
         true, true},
        {"all of it turned grey", [](engine::Snapshot& shot) { PaintInColour(shot, 0, 0, Wide, High, TurnGrey); }, true,
         false},
        {"the plate a tenth less red",
         [](engine::Snapshot& shot) {
             // Integer arithmetic: the plate's red of 235 becomes 2115 / 10 = 211. By the weights
             // in TurnGrey those 24 levels are worth about 7 of grey, which the grey copy lets
             // pass.
             PaintInColour(shot, 400, 500, 500, 60, [](std::uint8_t* rgb) { rgb[0] = rgb[0] * 9 / 10; });
         },
         true, false},
        {"the grass gone",
         [](engine::Snapshot& shot) {
             PaintInColour(shot, 0, 0, Wide, 480, [](std::uint8_t* rgb) { std::fill_n(rgb, 3, 0); });
         },
         false, false},
    };
    for (const auto& [change, make, passesInGrey, passesInColour] : cases) {
        engine::Snapshot taken = kept;
        make(taken);
        EXPECT_EQ(Worst(kept, taken) <= Difference::Tolerated, passesInGrey) << change << ": " << Worst(kept, taken);
        EXPECT_EQ(WorstInColour(kept, taken) <= Difference::Tolerated, passesInColour)
            << change << ": " << WorstInColour(kept, taken);
    }
}

// Gives each test a temporary folder of its own, with the stored pictures in "kept" and the
// pictures written for a person to look at beside it.
class StoredPicturesTest : public testing::Test {
protected:
    ~StoredPicturesTest() override { std::filesystem::remove_all(folder_); }

    // Errors logged while `work` holds or blesses pictures.
    std::vector<std::string> Run(bool bless, const std::function<void(StoredPictures&)>& work) {
        // The recorder must be there before the pictures are opened, to hear every error up to the
        // end of Finish(). That call comes last because a stored picture that nobody held is known
        // only after the last Hold.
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
    const engine::Snapshot screen = ColouredScreen();
    engine::Snapshot blank = screen, grey = screen;
    Paint(blank, 0, 0, Wide, High, [](int, int, std::uint8_t) { return 0; });
    PaintInColour(grey, 0, 0, Wide, High, TurnGrey);

    // Nothing is stored yet, so the one picture is missed twice, once for each copy.
    EXPECT_THAT(Run(false, [&](StoredPictures& stored) { stored.Hold(screen, "001-Town"); }),
                ElementsAre(HasSubstr("No picture"), HasSubstr("No picture")));
    EXPECT_TRUE(std::filesystem::exists(Beside("001-Town.actual.png")));
    EXPECT_TRUE(std::filesystem::exists(Beside("001-Town.colour.actual.png")));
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
    // Real pictures under a name that no run holds, standing for a scene that has been dropped.
    std::filesystem::copy_file(Kept() / "001-Town.png", Kept() / "003-Gone.png");
    std::filesystem::copy_file(Kept() / "001-Town.colour.png", Kept() / "003-Gone.colour.png");
    const std::vector<std::string> errors = Run(false, secondRun);
    // Two for the copies of the changed shop and two for the pictures no longer taken. The checks
    // below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(errors.size(), 4);
    for (const auto& [error, copy] : {std::pair{0, "002-Shop"}, std::pair{1, "002-Shop.colour"}}) {
        for (const char* kind : {"expected", "actual", "difference"}) {
            const std::filesystem::path file = Beside(fmt::format("{}.{}.png", copy, kind));
            EXPECT_THAT(errors[error], HasSubstr(file.string()));
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
    }
    // The copy in colour comes first, as ".colour.png" sorts before ".png".
    EXPECT_THAT(errors[2], HasSubstr("003-Gone.colour.png"));
    EXPECT_THAT(errors[3], HasSubstr("003-Gone.png"));

    // Read before the next blessing, so that an equal time afterwards shows that the unchanged
    // town was left alone.
    const auto town = std::filesystem::last_write_time(Kept() / "001-Town.png");
    const auto townInColour = std::filesystem::last_write_time(Kept() / "001-Town.colour.png");
    // Blessing stores the blank shop and removes the two left-over files, after which the same
    // pictures pass unblessed.
    EXPECT_THAT(Run(true, secondRun), testing::IsEmpty());
    EXPECT_THAT(Run(false, secondRun), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Kept() / "003-Gone.png"));
    EXPECT_FALSE(std::filesystem::exists(Kept() / "003-Gone.colour.png"));
    EXPECT_EQ(std::filesystem::last_write_time(Kept() / "001-Town.png"), town) << "written again unchanged";
    EXPECT_EQ(std::filesystem::last_write_time(Kept() / "001-Town.colour.png"), townInColour);

    // The town turned grey fails in colour alone, and only its copy in colour is written again.
    const auto turnedGrey = [&](StoredPictures& stored) {
        stored.Hold(grey, "001-Town");
        // The shop is held again as it was blessed, or it would count as no longer taken and add
        // errors of its own.
        stored.Hold(blank, "002-Shop");
    };
    EXPECT_THAT(Run(false, turnedGrey), ElementsAre(HasSubstr("001-Town.colour.difference.png")));
    EXPECT_THAT(Run(true, turnedGrey), testing::IsEmpty());
    EXPECT_THAT(Run(false, turnedGrey), testing::IsEmpty());
    // TurnGrey changes colour but hardly brightness, so the grey copy still passes, and blessing
    // must not touch it.
    EXPECT_EQ(std::filesystem::last_write_time(Kept() / "001-Town.png"), town);
    // The file must read back as exactly what Kept() gives, so storing a picture loses nothing
    // more.
    const Reduced inColour = Reduced::InColour(grey).Kept();
    EXPECT_EQ(Reduced::Load(Kept() / "001-Town.colour.png", inColour.Factor, 3), inColour);
}

}  // namespace
}  // namespace QuillonAdventures::Playtest
