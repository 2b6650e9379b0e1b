/*
 * Checks how a Brain chooses a monster's turn: chasing, fleeing, charging, bursting or sitting
 * still. Most cases put a monster in the hero's row, y = 5, play a known number of turns and
 * compare its cell, so the distances in the set-up decide the expected numbers. Scary and Rage
 * belong to the Brain class and not to one monster, so a test that raises them must put them back
 * to 0.
 */
#include "monsters/MonsterArena.h"

namespace QuillonAdventures {
namespace {

using BrainTest = MonsterArena;

TEST_F(BrainTest, ChasesThenAttacks) {
    const Actor& slime = Put("BabyYellowSlime", 8, 5);
    // One cell a turn takes the slime from 8 to 6, right beside the hero at 5, so its first attack
    // falls on the third turn.
    Pass(2);
    EXPECT_EQ(Where(slime), std::pair(6, 5));
    EXPECT_EQ(Wounds(), 0);
    Pass();
    EXPECT_GT(Wounds(), 0);
}

TEST_F(BrainTest, SitsOutExactlyTheTurnsItIsToldTo) {
    struct Case {
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*Hinder)(Brain&);
        int Turns;
    };
    for (const auto& [hinder, turns] :
         {Case{[](Brain& brain) { brain.SetMesmerized(3); }, 3}, Case{[](Brain& brain) { brain.Waiting = 2; }, 2},
          Case{[](Brain& brain) { brain.bAttackSurpressed = true; }, 1}}) {
        Actor& slime = Put("BabyYellowSlime", 9, 5);
        hinder(*slime.GetPart<Brain>());
        Pass(turns);
        EXPECT_EQ(Where(slime), std::pair(9, 5));
        // One more turn proves that the pause is not too long: SetMesmerized(3) holds the slime
        // for three turns, and on the fourth it steps from 9 to 8.
        Pass();
        EXPECT_EQ(Where(slime), std::pair(8, 5));
        slime.Destroy();
    }
}

TEST_F(BrainTest, AnAttackWakesTheMesmerized) {
    Brain& brain = *Put("MossTroll", 6, 5).GetPart<Brain>();
    brain.SetMesmerized(6);
    Move("E");
    EXPECT_EQ(brain.Mesmerized(), 0);
}

TEST_F(BrainTest, FearMovesAllButBossesAndTutorialFoes) {
    const Actor& slime = Put("BabyYellowSlime", 8, 5);
    const Actor& teacher = Put("TutorialSlime2", 5, 9);
    const Actor& boss = Put("Boss_Goatress_EASY", 2, 2);
    const int bossDistance = boss.CurrentCell()->SumDistanceTo(Hero().CurrentCell());
    Brain::Scary = 1;
    Pass(2);
    // Reset before the checks, while the monsters' cells still show what the two turns did.
    Brain::Scary = 0;
    EXPECT_EQ(Where(slime), std::pair(10, 5));
    // The slime flees from 8 to 10, but the teacher walks two cells towards the hero, from 9 to 7.
    // For the boss only a shorter distance is asked, not a certain cell.
    EXPECT_EQ(Where(teacher), std::pair(5, 7));
    EXPECT_LT(boss.CurrentCell()->SumDistanceTo(Hero().CurrentCell()), bossDistance);
}

TEST_F(BrainTest, RageSetsMonstersOnEachOther) {
    Put("MushroomGuy", 6, 5);
    const Actor& other = Put("BigBlackSlime", 7, 5);
    const int health = HealthOf(other);
    Brain::Rage = 1;
    Pass();
    Brain::Rage = 0;
    EXPECT_EQ(Wounds(), 0);
    EXPECT_LT(HealthOf(other), health);
}

TEST_F(BrainTest, ChargerWarnsThenRunsOnIntoWhateverIsThere) {
    const Actor& goat = Put("GoatfolkMauler", 10, 5);
    const Actor& bystander = PutIdle("BigBlackSlime", 2, 5);
    const int health = HealthOf(bystander);
    Pass();
    EXPECT_EQ(Where(goat), std::pair(10, 5));
    // The first turn was the warning. By stepping out of the row the hero lets the goat run on
    // from 10 to 3, where the bystander at 2 stops it and is hurt in his place.
    Move("N");
    EXPECT_EQ(Where(goat), std::pair(3, 5));
    EXPECT_LT(HealthOf(bystander), health);
    EXPECT_EQ(Wounds(), 0);
}

TEST_F(BrainTest, SavageChargerGivesNoWarning) {
    Enter("Savage");
    const Actor& goat = Put("GoatfolkMauler", 10, 5);
    Pass();
    EXPECT_EQ(Where(goat), std::pair(6, 5));
    EXPECT_GT(Wounds(), 0);
}

TEST_F(BrainTest, ChargerWithoutAnAnimationHitsTwice) {
    // A fixed damage of 3 makes the hits countable: 6 wounds are exactly two.
    Put("StormRam", 9, 5).GetPart<Combat>()->SetDamage("3-3");
    Pass(2);
    EXPECT_EQ(Wounds(), 6);
}

TEST_F(BrainTest, ChargeStopsAtTheMapsEdgeAndALargeChargerSparesItself) {
    // Opens the border column beside the room for both rows that the giant covers, so that only
    // the end of the map can stop it.
    for (int y = 5; y <= 6; ++y) At(0, y).Wall = WallTypes::Open;
    Actor& giant = Put("Boss_BigIck", 9, 5);
    Brain& brain = *giant.GetPart<Brain>();
    brain.Behavior = "Charger";
    const int health = HealthOf(giant);
    Pass();
    Move("S");
    EXPECT_EQ(Where(giant), std::pair(0, 5));
    EXPECT_EQ(HealthOf(giant), health);
}

TEST_F(BrainTest, ExploderBurstsEvenAfterTheHeroHasLeft) {
    const Actor& puffball = Put("Puffball", 7, 5);
    const Actor& neighbour = PutIdle("BigBlackSlime", 7, 6);
    const int health = HealthOf(neighbour);
    Pass();
    // The step takes the hero out of reach after the puffball has begun, yet the burst still costs
    // the neighbour 2.
    Move("W");
    EXPECT_TRUE(puffball.bDestroyed);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_EQ(HealthOf(neighbour), health - 2);
}

TEST_F(BrainTest, SheepKeepsAheadOfTheHero) {
    const Actor& sheep = Put("TutorialSheep", 8, 5);
    Pass();
    EXPECT_EQ(Where(sheep), std::pair(8, 5));
    Move("EE");
    // The sheep keeps a lead of three cells: it rests at 8 while the hero is at 5, and is at 10
    // once he reaches 7.
    EXPECT_EQ(Where(sheep), std::pair(10, 5));
}

}  // namespace
}  // namespace QuillonAdventures
