#include <algorithm>
#include <utility>

#include "engine/render/Screen.h"
#include "support/GameTest.h"

namespace QuillonAdventures::Playtest {
namespace {

// Whether frames are held against the frame painted whole.
class ResizedWindowTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    ResizedWindowTest() : GameTest({.CompareFrames = GetParam()}) {}
};

// The driver keeps one window and gives it another size in place, as a person resizes the game's: the pictures are of
// the new size and show the scene all across, and, compared, every frame after agrees with the frame painted whole.
TEST_P(ResizedWindowTest, AWindowResizedInPlaceShowsTheSceneAtItsNewSize) {
    game.Step(20);
    game.Capture();
    for (const auto& [width, height] : {std::pair{1792, 768}, {700, 768}, {1280, 800}, {2600, 1100}}) {
        game.Resize(width, height);
        game.Step(10);
        const engine::Snapshot shot = game.Capture();
        ASSERT_EQ(std::pair(shot.Width, shot.Height), std::pair(width, height));
        // The title's backdrop reaches the right edge, which a window's buffer left at its first size would not.
        const auto lit = [&](int x) {
            return std::ranges::any_of(std::vector<int>{height / 4, height / 2, 3 * height / 4}, [&](int y) {
                const engine::Color pixel = shot.At(x, y);
                return pixel.r + pixel.g + pixel.b > 0.05f;
            });
        };
        EXPECT_TRUE(lit(width - 3)) << width << "x" << height;
        EXPECT_TRUE(lit(3)) << width << "x" << height;
    }
    EXPECT_EQ(game.Resized(), 4);
    if (GetParam()) {
        EXPECT_GE(game.ComparedFrames(), 60);
    }
}

INSTANTIATE_TEST_SUITE_P(, ResizedWindowTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Compared" : "Offscreen"; });

}  // namespace
}  // namespace QuillonAdventures::Playtest
