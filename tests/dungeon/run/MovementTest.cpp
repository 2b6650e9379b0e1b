/*
 * Moves the hero and monsters one step at a time into walls, actors, slime, stairs and the boss
 * chest, checking where they end up and what the step costs. The hero is driven by game commands,
 * the monsters by firing CommandMove at them directly. Cells given to At are offsets from Middle,
 * so negative ones reach the map's edges.
 */
#include "dungeon/run/RunTest.h"
#include "monsters/Brain.h"
#include "ui/dungeon/DungeonCompleteView.h"

namespace QuillonAdventures {
namespace {

using MovementTest = RunTest;

TEST_F(MovementTest, WallsAndTheMapsEdgeCostTheHeroNothingButAMonsterItsTurn) {
    At(0, 1).Wall = WallTypes::Tree;
    const auto turn = Dungeon().CurrentTurn;
    Act("North");
    // This offset lands on column 0, so the next step west would leave the map.
    At(-Middle.x, 0).AddActor(Hero());
    Act("West");
    EXPECT_EQ(Hero().CurrentCell()->x, 0);
    EXPECT_EQ(Dungeon().CurrentTurn, turn);

    Actor& dummy = AddDummy(0, -Middle.y);
    dummy.FireEvent("CommandMove", "Direction", "S");
    EXPECT_EQ(dummy.CurrentCell()->y, 0);
    // Unlike the hero, a monster that is blocked has still acted.
    EXPECT_TRUE(dummy.pPhysics()->bActed());
}

TEST_F(MovementTest, WhoAttacksWhom) {
    const struct {
        const char* Case;
        bool MoverFriendly, AtHero;
        int Scary, Rage;
        bool Hurts;
    } cases[] = {
        {"a foe hits the hero", false, true, 0, 0, true},     {"not under a scarecrow", false, true, 1, 0, false},
        {"nor under a ragecrow", false, true, 0, 1, false},   {"an ally spares the hero", true, true, 0, 0, false},
        {"foes spare each other", false, false, 0, 0, false}, {"except in a rage", false, false, 0, 1, true},
        {"an ally hits a foe", true, false, 0, 0, true}};
    Actor& mover = AddDummy(1, 0);
    const Actor& neighbour = AddDummy(2, 0);
    // The mover stands between the hero to its west and the neighbour to its east, and must stay
    // there in every case, whether it hits or not. Scary and Rage are static and outlive the test:
    // the last case sets both to 0, so a case added after it should do the same.
    for (const auto& c : cases) {
        mover.SetHostile(!c.MoverFriendly);
        Brain::Scary = c.Scary;
        Brain::Rage = c.Rage;
        const Combat& target = CombatOf(c.AtHero ? Hero() : neighbour);
        // Health is read afresh for each case because earlier hits are not healed.
        const int before = target.Health();
        mover.FireEvent("CommandMove", "Direction", c.AtHero ? "W" : "E");
        game.Wait(1);
        EXPECT_EQ(target.Health() < before, c.Hurts) << c.Case;
        EXPECT_EQ(mover.CurrentCell(), &At(1, 0)) << c.Case;
    }
}

TEST_F(MovementTest, TheHeroSwapsPlacesWithAnAlly) {
    Actor& ally = AddDummy(1, 0);
    ally.SetHostile(false);
    Act("East");
    EXPECT_EQ(At(1, 0).CombatObject(), &Hero());
    EXPECT_EQ(At(0, 0).CombatObject(), &ally);
}

TEST_F(MovementTest, SlimeSlidesOnInOneTurnAndIsUsedUp) {
    At(1, 0).AddActor("Slime");
    At(2, 0).AddActor("Slime");
    const auto turn = Dungeon().CurrentTurn;
    Act("East");
    // The step reaches the first slime, which passes the hero to the second and that one to the
    // open cell beyond, all for a single turn.
    EXPECT_EQ(Hero().CurrentCell(), &At(3, 0));
    EXPECT_EQ(Dungeon().CurrentTurn, turn + 1);
    EXPECT_FALSE(At(1, 0).HasActor("Slime") || At(2, 0).HasActor("Slime"));
}

TEST_F(MovementTest, StairsLeadToTheNextLevel) {
    At(1, 0).AddActor("Stairs");
    game.Perform("East");
    // The level number alone isn't enough to wait for: bStarted must be true as well before the
    // hero's new cell is read.
    game.Await("level 2", [] { return Dungeon().CurrentLevel() == 2 && Dungeon().bStarted; });
    EXPECT_EQ(Hero().CurrentCell()->ParentMap, Dungeon().CurrentMap);
    EXPECT_EQ(game.ViewID(), "Dungeon");
}

TEST_F(MovementTest, TheBossChestBecomesTheDoorThatWinsTheDungeon) {
    At(1, 0).AddActor("BossChest");
    // The first step only turns the chest into a door and leaves the hero in place; the second
    // goes through and wins.
    Act("East");
    EXPECT_EQ(Hero().CurrentCell(), &At(0, 0));
    game.Perform("East");
    game.AwaitView("DungeonComplete");
    EXPECT_EQ(Dungeon().Views->GetView<DungeonCompleteView>()->bWon, DungeonFinishState::Won);
    EXPECT_TRUE(Rules::WonDungeonWithClass("Woods1_Easy", "Farmer"));
    EXPECT_FALSE(game.FindControl("TryAgain"));
}

}  // namespace
}  // namespace QuillonAdventures
