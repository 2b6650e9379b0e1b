/*
 * Checks how a level's opening title holds back the hero's input, how it fades and how its ribbon
 * is laid out. The fixture enters a real dungeon, clears the whole level and puts the hero on a
 * known cell, leaving the title up. Each test then reads the title's alpha or bounds from
 * Dungeon().LevelText.
 */
#include "dungeon/run/RunTest.h"
#include "engine/render/Plate.h"
#include "engine/render/Text.h"

namespace QuillonAdventures {
namespace {

// The level has just begun, and its title is still up.
class LevelTitleTest : public RunTest {
protected:
    void SetUp() override {
        PickEquipmentView::ChooseStarterKit("Farmer");
        game.EnterDungeon("Woods1_Easy");
        const Map& level = *Dungeon().CurrentMap;
        SweepLevel(level, {0, 0}, {level.Width - 1, level.Height - 1});
        At(0, 0).AddActor(Hero());
    }

    static float TitleAlpha() { return Dungeon().LevelText.Require<engine::Text>().Alpha(); }
};

TEST_F(LevelTitleTest, KeysWaitForTheTitleToStartFading) {
    ASSERT_TRUE(Hero().HasPendingAction());
    game.Perform("East");
    EXPECT_EQ(Hero().CurrentCell(), &At(0, 0));
    EXPECT_EQ(TitleAlpha(), 1);

    // The hero ends one cell east, not two, so the key pressed under the title was dropped and not
    // saved for later.
    game.Wait(1.5f);
    EXPECT_FALSE(Hero().HasPendingAction());
    Act("East");
    EXPECT_EQ(Hero().CurrentCell(), &At(1, 0));
    EXPECT_LT(TitleAlpha(), 1);
    EXPECT_GT(TitleAlpha(), 0);
}

TEST_F(LevelTitleTest, ACompassCommandStartsTheFadeAndMovesAtOnce) {
    Dungeon().Views_OnCommand("CommandMoveE");
    EXPECT_EQ(Hero().CurrentCell(), &At(1, 0));
    // Timing runs from the command: partly faded after 1.5 seconds, wholly gone by 3.1.
    game.Wait(1.5f);
    EXPECT_LT(TitleAlpha(), 0.6f);
    game.Wait(1.6f);
    EXPECT_EQ(TitleAlpha(), 0);
}

// The camera centres the hero on the title's point: words and ribbon hang below it, the ribbon round the words.
TEST_F(LevelTitleTest, TheRibbonHangsUnderTheHeroAndHoldsItsWords) {
    constexpr float HeroClearance = 10;
    const engine::Object title = Dungeon().LevelText;
    const Rect words = title.Require<engine::Text>().Bounds();
    ASSERT_EQ(title.Children().size(), 1u);
    const engine::Object ribbon = title.Children().front();
    Rect band = ribbon.Require<engine::Plate>().Bounds();
    // The ribbon's bounds are relative to itself, so its local position is added to bring them
    // into the title's space, where the words are measured.
    band.x += ribbon.LocalPosition().x;
    band.y += ribbon.LocalPosition().y;
    EXPECT_LE(band.Max().y, HeroClearance);
    EXPECT_LE(words.Max().y, 0);
    EXPECT_LT(band.Min().x, words.Min().x);
    EXPECT_GT(band.Max().x, words.Max().x);
    EXPECT_LT(band.Min().y, words.Min().y);
    EXPECT_GT(band.Max().y, words.Max().y);
    EXPECT_GT(ribbon.Position().z, title.Position().z);
}

}  // namespace
}  // namespace QuillonAdventures
