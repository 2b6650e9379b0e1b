#include "dungeon/run/RunTest.h"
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
    game.Wait(1.5f);
    EXPECT_LT(TitleAlpha(), 0.6f);
    game.Wait(1.6f);
    EXPECT_EQ(TitleAlpha(), 0);
}

}  // namespace
}  // namespace QuillonAdventures
