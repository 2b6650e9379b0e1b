/*
 * Drives damage, healing, death and melee through the hero and a dummy, checking both the health
 * left and the events fired on the way. An EventProbe records the events it listens for in the
 * order heard, and its optional second argument names the one it refuses. Hurt and Heal act at
 * once, whereas a blow lands only as game time passes, so tests that strike must wait before they
 * read health.
 */
#include "dungeon/run/RunTest.h"
#include "dungeon/run/StatusEffects.h"

namespace QuillonAdventures {
namespace {

using CombatTest = RunTest;
using testing::ElementsAre;

TEST_F(CombatTest, StoneHealthGoesFirstAndOnlyTheRestIsAnnounced) {
    Combat& combat = CombatOf(Hero());
    const EventProbe& probe = *Hero().AddPart<EventProbe>(Ids{"BeforeTakeDamage"});
    const int full = combat.Health();
    combat.SetStoneHealth(5);

    combat.Hurt(2);
    EXPECT_EQ(combat.Health(), full);
    EXPECT_TRUE(probe.Heard.empty());
    // Stone is down to 3 after the first hit, so it takes 3 of these 5 points and the event
    // reports the other 2.
    combat.Hurt(5);
    EXPECT_EQ(combat.StoneHealth(), 0);
    EXPECT_EQ(combat.Health(), full - 2);
    EXPECT_EQ(probe.LastDamage, 2);
    combat.Heal(100);
    EXPECT_EQ(combat.Health(), full);
}

TEST_F(CombatTest, TheDeadNeitherDieAgainNorRise) {
    Actor& dummy = AddDummy(1, 0);
    CombatOf(dummy).Hurt(25);
    ASSERT_TRUE(dummy.Dead);
    const int gold = Dungeon().TotalGoldCollected;
    EXPECT_GT(gold, 0);

    // The dummy began with 20 health, so 25 damage left it at -5, and no change, not even zero or
    // a negative one, may move it or pay gold again.
    for (const int change : {0, 1, 50, -1}) CombatOf(dummy).Heal(change);
    EXPECT_EQ(Dungeon().TotalGoldCollected, gold);
    EXPECT_EQ(CombatOf(dummy).Health(), -5);
}

TEST_F(CombatTest, ARefusedDeathPaysItsLootAndCanBeHealed) {
    Actor& dummy = AddDummy(1, 0);
    dummy.AddPart<EventProbe>(Ids{"OnDeadlyDamage"}, "OnDeadlyDamage");
    CombatOf(dummy).Hurt(20);
    EXPECT_FALSE(dummy.Dead);
    EXPECT_GT(Dungeon().TotalGoldCollected, 0);
    // Damage of 20 brought health to exactly 0, so healing starts from there.
    CombatOf(dummy).Heal(4);
    EXPECT_EQ(CombatOf(dummy).Health(), 4);
}

TEST_F(CombatTest, RefusingTheCheckSkipsTheCeremonyButNotTheDeath) {
    Actor& dummy = AddDummy(1, 0);
    const auto& probe =
        *dummy.AddPart<EventProbe>(Ids{"CheckBeforeDeath", "BeforeDeath", "AfterDeath"}, "CheckBeforeDeath");
    CombatOf(dummy).Hurt(20);
    EXPECT_TRUE(dummy.Dead);
    EXPECT_THAT(probe.Heard, ElementsAre("CheckBeforeDeath"));
}

TEST_F(CombatTest, ABlowLandsAfterItsSwingWithItsEventsInOrder) {
    Actor& dummy = AddDummy(1, 0);
    const Ids order{"BeforeAttack",    "OnMeleeHit",  "BeforeDealDamage", "DealtDamage",
                    "AfterDealDamage", "AfterAttack", "EndTurn"};
    const auto& probe = *Hero().AddPart<EventProbe>(order);
    game.Perform("East");
    EXPECT_EQ(CombatOf(dummy).Health(), 20);
    // The command alone hurts nobody: the dummy still has its 20 until the swing has played out,
    // then loses 5 or 6.
    AwaitHeroTurn();
    EXPECT_EQ(probe.Heard, order);
    EXPECT_THAT(CombatOf(dummy).Health(), testing::AnyOf(14, 15));
    EXPECT_EQ(Hero().CurrentCell(), &At(0, 0));
}

TEST_F(CombatTest, ShieldsStopBlowsAndTheWallHitsBack) {
    Actor& dummy = AddDummy(1, 0);
    const int full = CombatOf(Hero()).Health();
    const auto strike = [&] {
        dummy.pPhysics()->AttackActor(&Hero(), "");
        game.Wait(1);
    };

    Hero().ApplyEffect<TemporaryShielded>(9, 2, 0.0f);
    for (int i = 0; i < 3; ++i) strike();
    EXPECT_EQ(CombatOf(Hero()).Health(), full - 3);

    Hero().ApplyEffect<Shielded>(3, 0.5f);
    strike();
    EXPECT_EQ(CombatOf(Hero()).Health(), full - 3);
    // The dummy has lost 1 of its 20 over all four strikes.
    EXPECT_EQ(CombatOf(dummy).Health(), 19);
}

TEST_F(CombatTest, PoisonsHurtAsOftenAsPromised) {
    const int full = CombatOf(Hero()).Health();
    Hero().ApplyEffect<Poisoned>(3, 2);
    Hero().ApplyEffect<EOTPoisoned>(9, 5);
    for (int i = 0; i < 5; ++i) Act("Wait");
    // Five waits cost 9 health in total and outlast both effects.
    EXPECT_EQ(CombatOf(Hero()).Health(), full - 2 * 2 - 5);
    EXPECT_TRUE(Hero().Effects().empty());
}

}  // namespace
}  // namespace QuillonAdventures
