#include "core/GameController.h"
#include "dungeon/run/RunTest.h"

namespace QuillonAdventures {
namespace {

class BossFramingTest : public RunTest {
protected:
    void SetUp() override { PickEquipmentView::ChooseStarterKit("Farmer"); }

    // How far the camera stands north of the hero, once the hero stands on the cell.
    static float LeadWithTheHeroAt(int x, int y) {
        Dungeon().CurrentMap->GetCell(x, y)->AddActor(Hero());
        Hero().pPhysics()->HurryWalk();
        Hero().CenterCamera();
        const GameController& game = *GameController::CurrentController();
        return game.MapCamera->Owner().Position().y - Hero().pPhysics()->Position().y - 0.5f;
    }
};

TEST_F(BossFramingTest, TheCameraLeadsTheHeroTowardsAFarBossOnlyOnItsLevel) {
    game.EnterDungeon("Ice1_Easy", "Farmer", 6);  // the frozen demon stands at (8, 13)
    const float halfHeight = GameController::CurrentController()->MapCamera->Size;
    const float far = LeadWithTheHeroAt(8, 4);
    EXPECT_GT(far, 0);
    EXPECT_LE(far, halfHeight / 2);
    EXPECT_LT(LeadWithTheHeroAt(8, 10), far);
    EXPECT_EQ(LeadWithTheHeroAt(8, 12), 0);

    game.EnterDungeon("Woods1_Easy");
    EXPECT_EQ(LeadWithTheHeroAt(Middle.x, Middle.y), 0);
}

}  // namespace
}  // namespace QuillonAdventures
