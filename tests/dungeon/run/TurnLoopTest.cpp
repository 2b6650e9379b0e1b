/*
 * Checks how stun, haste, ice, hiding and an open view change the passing of turns. Several tests
 * place a bystander whose probe hears EndTurn, so the size of Heard is the number of turns it has
 * ended. Act returns only when the hero may act again, by which time the monsters' turns in
 * between are over.
 */
#include "dungeon/run/RunTest.h"
#include "dungeon/run/StatusEffects.h"

namespace QuillonAdventures {
namespace {

class TurnLoopTest : public RunTest {
protected:
    // A monster that is awake, and counts its turns by doing nothing with them.
    const EventProbe& AddBystander() {
        Bystander = At(5, 5).AddActor("BabyYellowSlime");
        // Trees on all the cells around it keep the monster in its place and away from the hero.
        for (Cell* cell : At(5, 5).GetAdjacentCells()) cell->Wall = WallTypes::Tree;
        Dungeon().AddActiveActor(*Bystander, true);
        return *Bystander->AddPart<EventProbe>(Ids{"EndTurn"});
    }

    Actor* Bystander = nullptr;
};

TEST_F(TurnLoopTest, AStunSkipsThatManyTurns) {
    const EventProbe& turns = AddBystander();
    // The first two waits use up the stun, and the third gives the monster its first turn.
    Bystander->pPhysics()->Stun = 2;
    Act("Wait");
    Act("Wait");
    EXPECT_EQ(turns.Heard.size(), 0u);
    Act("Wait");
    EXPECT_EQ(turns.Heard.size(), 1u);
}

TEST_F(TurnLoopTest, HasteMakesStepsFreeButNotWaits) {
    const EventProbe& turns = AddBystander();
    Hero().ApplyEffect<Hasted>(5);
    Act("West");
    Act("West");
    EXPECT_EQ(turns.Heard.size(), 0u);
    // Each free step still uses up one of the effect's turns: 5 - 2 = 3.
    EXPECT_EQ(Hero().GetEffect<Hasted>()->Duration, 3);
    Act("Wait");
    EXPECT_EQ(turns.Heard.size(), 1u);
}

TEST_F(TurnLoopTest, AFrozenHeroLosesTurnsWithoutInput) {
    const EventProbe& turns = AddBystander();
    Hero().ApplyEffect<Frozen>(3);
    // Nothing is pressed here: three rounds go by on game time alone, one for each turn of ice.
    game.Wait(2);
    EXPECT_EQ(turns.Heard.size(), 3u);
    EXPECT_EQ(Hero().FreezeAnimation, 0);
    EXPECT_TRUE(Hero().AllowedToAct());
}

TEST_F(TurnLoopTest, IceHoldsAGreatFoeThreeTurnsInALargerBlockAndEachBlockThawsOnItsOwn) {
    Actor& boss = *At(4, 4).AddActor("Boss_BigIck");
    boss.ApplyEffect<Frozen>(5);
    Frozen& first = *boss.GetEffect<Frozen>();
    EXPECT_EQ(first.Duration, 3);
    EXPECT_EQ(first.Overlay, "dararazoz_animation,iceblock_large");
    EXPECT_EQ(first.OverlayOffset.y, -62);

    // A second block joins the first instead of replacing it, and FreezeAnimation counts the
    // blocks that remain.
    boss.ApplyEffect<Frozen>(2);
    EXPECT_EQ(boss.FreezeAnimation, 2);
    boss.RemoveEffect(&first);
    EXPECT_EQ(boss.FreezeAnimation, 1);
    boss.RemoveEffect<Frozen>();
    EXPECT_EQ(boss.FreezeAnimation, 0);
}

TEST_F(TurnLoopTest, HidingSurvivesStepsButNotBlows) {
    AddDummy(2, 0);
    Hero().ApplyEffect<Hidden>(9);
    // The dummy stands two cells away, so the first East is a step and the second a blow.
    Act("East");
    EXPECT_TRUE(Hero().HasEffect<Hidden>());
    Act("East");
    EXPECT_FALSE(Hero().HasEffect<Hidden>());
    EXPECT_EQ(Hero().pPhysics()->Opacity, 1);
}

TEST_F(TurnLoopTest, AnotherViewPausesMonstersAndLoot) {
    const EventProbe& turns = AddBystander();
    game.Perform("Inventory");
    // Ends the hero's turn by hand, so that a monster's turn and a queued item are both due while
    // the inventory is open. Neither may happen until it is closed.
    Hero().pPhysics()->SetbActed(true);
    Dungeon().ItemQueue.push_back("Consumable:HealthPotion");
    game.Wait(1);
    EXPECT_TRUE(turns.Heard.empty());
    EXPECT_EQ(Dungeon().ItemSlot(), "");

    game.Perform("Back");
    game.Wait(1);
    EXPECT_EQ(turns.Heard.size(), 1u);
    EXPECT_EQ(Dungeon().ItemSlot(), "HealthPotion");
}

}  // namespace
}  // namespace QuillonAdventures
