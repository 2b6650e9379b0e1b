/*
 * Takes a run through its ways of ending, by death, quitting, retry, flight, a level that fails to
 * load and a win, and checks the purse, the saved counters and the scene that follows. An ending
 * that shows results is awaited as the DungeonComplete view, and leaving for another scene is
 * awaited with AwaitScene. Between two runs there is no controller, so Dungeon() may not be called
 * until the next run has begun.
 */
#include "dungeon/run/RunTest.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "heroes/ClassManager.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/framework/controls/ViewLabel.h"

namespace QuillonAdventures {
namespace {

class RunEndTest : public RunTest {
protected:
    void Die() {
        CombatOf(Hero()).Hurt(999);
        game.AwaitView("DungeonComplete");
    }

    void AwaitScene(std::string_view name) {
        // Waits for the old controller to go and not for the scene's name, since a retry leads to
        // an "Adventure" scene again. One more step then lets the new scene take over.
        game.Await("the curtains", [] { return !AdventureController::Controller(); });
        game.Step();
        EXPECT_EQ(engine::Scene::Name(), name);
    }
};

TEST_F(RunEndTest, DeathIsCountedOnceAndGoldInTheAirIsKept) {
    const int purse = Rules::GetResource("Gold");
    // There is no Wait between the loot and the death, so the gold is still on its way when the
    // hero falls.
    Dungeon().SpawnLoot(At(3, 0), 10, "Monster");
    Die();
    EXPECT_EQ(Rules::GetResource("Gold"), purse + Dungeon().TotalGoldCollected);
    EXPECT_EQ(engine::Time::Scale(), 1);

    game.Press("Return");
    // More keys arrive before the scene has changed; the death and the adventure must still be
    // counted once each.
    game.PressKey(engine::Key::Escape);
    game.PressKey(engine::Key::T);
    AwaitScene("Town");
    EXPECT_EQ(Rules::GetGamestateInt("N_Die"), 1);
    EXPECT_EQ(Rules::GetGamestateInt("N_Adv"), 1);
    EXPECT_FALSE(AdventureController::OriginalConsumable);
}

TEST_F(RunEndTest, QuittingWhileDyingRestoresTime) {
    CombatOf(Hero()).Hurt(999);
    game.Step(5);
    // Dying slows time. Without this check the last line could pass although nothing had needed
    // restoring.
    ASSERT_LT(engine::Time::Scale(), 1);
    Dungeon().Close("Main Menu");
    AwaitScene("Main Menu");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(RunEndTest, TryingAgainGivesBackTheFirstKit) {
    Dungeon().Equip("Pitchfork_Flaming", true);
    Die();
    game.Press("TryAgain");
    AwaitScene("Adventure");
    // The new run must be up before Hero() is asked for its parts.
    game.AwaitView("Dungeon");
    EXPECT_EQ(PickEquipmentView::Weapon, "Pitchfork");
    EXPECT_FALSE(Hero().HasPart("WeaponmodFlaming"));
    EXPECT_TRUE(Rules::ConsumableInventory().empty());
}

TEST_F(RunEndTest, TheDoorOfAFlightWinsNothing) {
    Dungeon().Views->FireCommand("Flee");
    Actor* door = Dungeon().CurrentMap->FindObject("ExitDoor");
    ASSERT_TRUE(door);
    // Puts the hero just west of the door, so that a single step east goes through it.
    door->CurrentCell()->GetCellFromDirection("W")->AddActor(Hero());
    // Perform is used because Act would wait for another hero's turn, which does not come once the
    // run is over.
    game.Perform("East");
    game.AwaitView("DungeonComplete");
    EXPECT_EQ(Rules::GetGamestateInt("N_Fled"), 1);
    EXPECT_FALSE(Rules::WonDungeon("Woods1"));
}

TEST_F(RunEndTest, ALevelThatCannotBeBuiltLeadsBackToTown) {
    const Log::Recorder log;
    // Loading the next map counts one up from here, so level 42 is asked for.
    AdventureController::SetCurrentLevel(41);
    Dungeon().bLoadNextMap = true;
    AwaitScene("Town");
    EXPECT_TRUE(log.Saw("has no level 42"));
}

TEST_F(RunEndTest, TheResultsShowTheGoldAwardedAndScrollWithinBounds) {
    // The two G awards are summed, 250 + 500 = 750, instead of taking a numbered tile each.
    Dungeon().AwardsCollected = {"G:250", "J", "I:Pitchfork_Flaming", "G:500"};
    Die();
    EXPECT_EQ(Dungeon().RewardGoldCollected, 750);

    View& results = *Dungeon().Views->CurrentView;
    const ViewControl& list = results["TilePanel"];
    EXPECT_TRUE(list.HasChild("AwardTile1") && !list.HasChild("AwardTile2"));
    const float firstPlace = list["AwardTile1"].Position().y;
    // The wheel turns far past the end. Scrolling must stop with the gold tile where AwardTile1
    // stood; middles are compared, as the tiles may differ in height.
    results.OnWheel(-10000);
    EXPECT_NEAR(list["GoldTile"].Position().y + list["GoldTile"].Height / 2, firstPlace + list["AwardTile1"].Height / 2,
                1);
}

// The first win pays a reward, and so does the win that has seen every class through the dungeon.
TEST_F(RunEndTest, AWinPaysIntoThePurseTheTotalThatTheResultsShow) {
    for (const auto& [heroClass, info] : ClassManager::Class) {
        SCOPED_TRACE(heroClass);
        ClassManager::UnlockClass(heroClass);
        EnterAs(heroClass);
        const int purse = Rules::GetResource("Gold");
        Dungeon().SpawnLoot(At(3, 0), 10, "Monster");
        Dungeon().SpawnLoot(At(3, 1), 4, "Jar");
        At(1, 0).AddActor("BossChest");
        // After the first move east the hero still gets a turn, so Act can wait for it; the second
        // ends the run.
        Act("East");
        game.Perform("East");
        game.AwaitView("DungeonComplete");

        const ViewControl& gold = (*Dungeon().Views->CurrentView)["TilePanel"]["GoldTile"];
        const int shown = engine::ParseInt(gold["Total"].Child<ViewLabel>("Amount").Text());
        // The total shown also holds the gold looted on the way, so it exceeds the reward alone.
        EXPECT_GT(shown, Dungeon().RewardGoldCollected);
        EXPECT_EQ(Rules::GetResource("Gold"), purse + shown);
        game.Press("Return");
        AwaitScene("Town");
        // Leaving the results must not pay the same gold again.
        EXPECT_EQ(Rules::GetResource("Gold"), purse + shown);
    }
}

}  // namespace
}  // namespace QuillonAdventures
