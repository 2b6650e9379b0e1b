/*
 * Runs single creatures through their special turns and deaths: offspring, bombs, burrowing,
 * throwing, pulling and auras. A test places its cast at chosen cells, often walls in the rest,
 * then alternates Kill, Pass and Move and counts what is on the map. Many checks come in pairs,
 * one just before the effect is due and one just after, so the number of turns passed is part of
 * what is tested. An actor that is held or dug in has no cell, and Where must not be called on it
 * then.
 */
#include "core/blueprints/ActorFactory.h"
#include "monsters/MonsterArena.h"

namespace QuillonAdventures {
namespace {

using CreatureTest = MonsterArena;

// Catches a missing animation, a misspelt setting, an unknown offspring or a turn that never ends.
TEST_F(CreatureTest, EveryMonsterTakesItsTurnsAndDies) {
    // Takes the monsters from the factory's list, so a new blueprint with a Brain and a name
    // ending in _SAVAGE is covered without a change here.
    for (const ActorBlueprint* blueprint : ActorFactory::Blueprints()) {
        if (!blueprint->Parts.Contains("Brain") || !blueprint->Name.ends_with("_SAVAGE")) continue;
        if (blueprint->Parts.Contains("BossDoor")) continue;
        SCOPED_TRACE(blueprint->Name);
        EXPECT_TRUE(blueprint->HasTag("Look"));
        // Puts the hero back in place with full health, since the previous monster may have moved
        // or wounded him.
        At(5, 5).AddActor(Hero());
        Hero().GetPart<Combat>()->SetHealthForced(HeroHealth);
        Actor& monster = Put(blueprint->Name, 8, 5);
        Pass(5);
        // Some monsters may not outlive their own five turns, and those need no second death.
        if (!monster.Dead) Kill(monster);
        EXPECT_TRUE(monster.bDestroyed);
        // Gives whatever the death left behind, such as a bomb or offspring, time to act as well.
        Pass(2);
        for (const Cell* cell : Run().CurrentMap->AllCells()) {
            // Iterates over a copy, because destroying an actor changes the cell's own list.
            for (Actor* leftover : std::vector(cell->Actors)) {
                if (!leftover->IsPlayer()) leftover->Destroy();
            }
        }
        Run().ItemQueue.clear();
    }
}

TEST_F(CreatureTest, DeathsLeaveWhatTheyPromise) {
    struct Case {
        std::string Monster, Remains;
        int Number;
    };
    // Naming Case once fixes the type of the list, so the other entries can be bare braces.
    for (const auto& [monster, remains, number] : {Case{"YellowSlime", "Slime", 1},
                                                   {"BigBlueSlime", "BlueSlimePuddle", 3},
                                                   {"BigYellowSlime_EASY", "BabyYellowSlime_EASY", 2},
                                                   {"GoatfolkBellringer_HARD", "GoatfolkMauler_HARD", 1}}) {
        Kill(Put(monster, 10, 5));
        EXPECT_EQ(Count(remains), number) << monster;
        // Clears the remains, so that the next case counts from zero.
        for (Actor* actor : All(remains)) actor->Destroy();
    }
}

TEST_F(CreatureTest, EggWaitsWhileStoodOnAndABlackSlimeReturnsPenniless) {
    Put("BlackSlimePuddle", 12, 9);
    Put("GreenSlimePuddle", 12, 2);
    // Stands on the green puddle while the black one lies free. Neither has hatched after six
    // turns. On the seventh the black one is due, and the green one follows at once when its cell
    // is cleared.
    Actor& squatter = PutIdle("MushroomGuy", 12, 2);
    Pass(6);
    EXPECT_EQ(Count("GreenSlime") + Count("BigBlackSlime_EASY"), 0);
    squatter.Destroy();
    Pass();
    EXPECT_EQ(Count("GreenSlime"), 1);
    ASSERT_EQ(Count("BigBlackSlime_EASY"), 1);
    EXPECT_TRUE(All("BigBlackSlime_EASY").front()->HasProperty("NoLoot"));
}

TEST_F(CreatureTest, FireBombLeavesOneStepThenChainsThroughItsKin) {
    const Actor& kin = PutIdle("BigRedSlime", 8, 8);
    const Actor& behindSky = PutIdle("BigBlackSlime", 11, 8);
    const Actor& behindTree = PutIdle("BigBlackSlime", 11, 5);
    // The two bystanders are alike and each stands three cells from a blast, one behind sky and
    // one behind a tree. Only the tree shields, so the one at (11, 5) must keep its full health.
    At(10, 8).Wall = WallTypes::Sky;
    At(10, 5).Wall = WallTypes::Tree;
    Kill(Put("BigRedSlime", 8, 5));
    Pass();
    EXPECT_FALSE(kin.Dead);
    // The hero is in the row of the first bomb, three cells away, and this step takes him out of
    // it. The same turn must also burst the kin at (8, 8) and its bomb.
    Move("S");
    EXPECT_TRUE(kin.bDestroyed);
    EXPECT_LT(HealthOf(behindSky), HealthOf(behindTree));
    EXPECT_EQ(HealthOf(behindTree), behindTree.GetPart<Combat>()->MaxHealth_);
    EXPECT_EQ(Count("RedSlimeBomb"), 0);
    EXPECT_EQ(Wounds(), 0);
}

TEST_F(CreatureTest, IceBombFreezesAndPoisonBombSparesSpiders) {
    const Actor& frozen = PutIdle("BigBlackSlime", 12, 9);
    const Actor& spider = PutIdle("PoisonSpider", 7, 4);
    const int health = HealthOf(spider);
    // The ice blast has to reach two cells, from (10, 9) to (12, 9). The poison goes off between
    // the hero and a spider, and only the hero may be hurt.
    Kill(Put("BigIceSlime", 10, 9));
    Kill(Put("PoisonSpider", 6, 4));
    Pass(2);
    EXPECT_TRUE(frozen.HasEffect<Frozen>());
    EXPECT_EQ(HealthOf(spider), health);
    EXPECT_THAT(Wounds(), testing::AllOf(testing::Ge(4), testing::Le(6)));
}

TEST_F(CreatureTest, NestOnlyBreedsNearTheHero) {
    Put("MushroomStump", 14, 5);
    Pass(6);
    EXPECT_EQ(Count("Sprout_EASY"), 0);
    // Brings the hero from nine cells away to seven, which is near enough for the stump to start.
    Move("EE");
    Pass(3);
    EXPECT_EQ(Count("Sprout_EASY"), 1);
}

TEST_F(CreatureTest, PackDigsInAndComesUpBesideTheHero) {
    const Actor& mate = PutIdle("OrangeCap", 12, 9);
    const Actor& stranger = PutIdle("OrangeCap_HARD", 12, 2);
    Kill(Put("OrangeCap", 10, 5));
    // The death sends the mate underground, and after six turns it still has no cell. On the
    // seventh it surfaces at (4, 4), diagonally beside the hero. The _HARD blueprint is not of the
    // pack and stays where it is.
    Pass(6);
    EXPECT_EQ(mate.CurrentCell(), nullptr);
    EXPECT_NE(stranger.CurrentCell(), nullptr);
    Pass();
    EXPECT_EQ(Where(mate), std::pair(4, 4));
    EXPECT_TRUE(mate.Visible());
}

TEST_F(CreatureTest, TwinsMustFallTogether) {
    Put("TwinFish", 11, 8);
    Pass();
    ASSERT_EQ(Count("TwinFish"), 2);
    // Killing one twin pays nothing, and a turn later there are two again. Gold comes only when
    // both die within the same turn.
    Kill(*All("TwinFish").front());
    EXPECT_EQ(Run().TotalGoldCollected, 0);
    Pass();
    ASSERT_EQ(Count("TwinFish"), 2);
    for (Actor* twin : All("TwinFish")) Kill(*twin);
    Pass();
    EXPECT_EQ(Count("TwinFish"), 0);
    EXPECT_GT(Run().TotalGoldCollected, 0);
}

TEST_F(CreatureTest, TwinWithoutRoomComesWhenThereIsSome) {
    Put("TwinFish", 6, 5);
    WallAllBut({&At(6, 5)});
    Pass(2);
    // The twin needs no cell beside its partner: opening (8, 8), away from the fish at (6, 5), is
    // enough.
    At(8, 8).Wall = WallTypes::Open;
    Pass();
    EXPECT_EQ(Count("TwinFish"), 2);
}

TEST_F(CreatureTest, FrogPullsAcrossAGapOnItsFifthTurn) {
    Brain& brain = *Put("Frog", 10, 5).GetPart<Brain>();
    brain.Behavior = "Default";  // so that it waits, and does not wander
    // Outlasts the five turns played here, so the frog stays at 10.
    brain.Waiting = 10;
    WallAllBut({&At(9, 5), &At(10, 5)});
    // Has to follow WallAllBut, which would turn these cells into trees. Sky lets the pull through
    // to the hero, who lands on 9, the cell before the frog.
    for (int x = 6; x <= 8; ++x) At(x, 5).Wall = WallTypes::Sky;
    Pass(4);
    EXPECT_EQ(Where(Hero()), std::pair(5, 5));
    Pass();
    EXPECT_EQ(Where(Hero()), std::pair(9, 5));
    EXPECT_EQ(Wounds(), 1);
}

TEST_F(CreatureTest, LargeVictimIsNotFlungWhereItDoesNotFit) {
    Actor& giant = PutIdle("Boss_BigIck", 8, 5);
    Actor& shroom = PutIdle("BlueCap", 7, 5);
    // The giant covers two by two cells, so the only other free ones, (11, 9) and (12, 9), are too
    // low for it. The hero fits either, hence the check of his row alone.
    WallAllBut({&At(7, 5), &At(8, 5), &At(9, 5), &At(8, 6), &At(9, 6), &At(11, 9), &At(12, 9)});
    shroom.pPhysics()->OnMeleeHit(giant);
    EXPECT_EQ(Where(giant), std::pair(8, 5));
    shroom.pPhysics()->OnMeleeHit(Hero());
    EXPECT_EQ(Hero().CurrentCell()->y, 9);
}

TEST_F(CreatureTest, VoiderSendsToALilypadInsteadOfBiting) {
    Put("LilypadWisp_EASY", 12, 9);
    Put("VoiderSpider", 6, 5);
    Pass();
    EXPECT_EQ(Where(Hero()), std::pair(12, 9));
    EXPECT_EQ(Wounds(), 0);
    EXPECT_GT(Count("Wisp_EASY"), 0);
}

TEST_F(CreatureTest, BlogheadThrowsPastItsFellows) {
    const Actor& fellow = PutIdle("BigBlackSlime", 8, 5);
    // Taken before the Bloghead arrives, to show that the throw from 9 to 5 passes over the fellow
    // at 8.
    const int health = HealthOf(fellow);
    Put("Bloghead", 9, 5);
    Pass();
    EXPECT_EQ(HealthOf(fellow), health);
    EXPECT_GT(Wounds(), 0);
    EXPECT_NE(Where(Hero()), std::pair(5, 5));
}

TEST_F(CreatureTest, YetiThrowsAtWhereTheHeroStood) {
    Put("Yeti", 11, 5);
    const Actor& ball = PutIdle("BigBlackSlime", 12, 5);
    const int health = HealthOf(ball);
    Pass();
    EXPECT_EQ(ball.CurrentCell(), nullptr);
    // The ball was aimed in the turn before, so it comes down on (5, 5) although the hero is gone,
    // and hurts itself in landing.
    Move("NN");
    EXPECT_EQ(Where(ball), std::pair(5, 5));
    EXPECT_LT(HealthOf(ball), health);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_EQ(Count("RangedTarget"), 0);
}

TEST_F(CreatureTest, YetiKeepsHoldingWithNowhereToThrowAndDropsOnDeath) {
    Actor& yeti = Put("Yeti", 14, 5);
    const Actor& ball = PutIdle("Snowling", 14, 6);
    WallAllBut({&At(14, 5), &At(14, 6)});
    Pass(4);
    EXPECT_EQ(ball.CurrentCell(), nullptr);
    Kill(yeti);
    EXPECT_EQ(Where(ball), std::pair(14, 5));
    // The drop must also give the ball its own turns back, not just its cell.
    EXPECT_EQ(ball.GetPart<Brain>()->Disabled, 0);
}

TEST_F(CreatureTest, TowerFiresThroughWallsEveryFourthTurn) {
    Put("MissileTower", 12, 5);
    WallAllBut({&At(12, 5)});
    Pass(3);
    EXPECT_EQ(Wounds(), 0);
    // Brings the total to eight turns, so shots on the fourth and the eighth make 4 wounds, 2 from
    // each.
    Pass(5);
    EXPECT_EQ(Wounds(), 4);
}

TEST_F(CreatureTest, AuraDrainsFriendAndFoe) {
    Actor& zenith = PutIdle("ZenithMushroomGuy", 6, 5);
    const Actor& fellow = PutIdle("BigBlackSlime", 7, 6);
    const int health = HealthOf(fellow);
    zenith.GetPart<Combat>()->SetHealthForced(5);
    Pass();
    EXPECT_EQ(Wounds(), 1);
    EXPECT_EQ(HealthOf(fellow), health - 1);
    // The aura takes 1 from the hero and 1 from the fellow and gives both to its owner: 5 + 2 = 7.
    // It works although the owner is idle.
    EXPECT_EQ(HealthOf(zenith), 7);
}

}  // namespace
}  // namespace QuillonAdventures
