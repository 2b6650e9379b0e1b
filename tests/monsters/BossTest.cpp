/*
 * Puts bosses into the swept room of MonsterArena, lets them act or hurts them through Combat, and
 * reads the outcome from actor counts, healths and cells. The hero waits at (5, 5) with 500
 * health, so he outlives the fights and Wounds gives the exact damage done to him. SetUp has
 * already entered an Easy dungeon; a test that needs another difficulty calls Enter again before
 * it places anything.
 */
#include "monsters/MonsterArena.h"

namespace QuillonAdventures {
namespace {

using BossTest = MonsterArena;

TEST_F(BossTest, EveryBossLeavesOneChestAndAnEmptyLevel) {
    for (const std::string boss : {"Boss_Icky", "Boss_Goatress", "TreeBoss", "Boss_Rumakko", "Boss_SpiderQueen",
                                   "Boss_Ignis", "Sapius1", "Sapius2", "Sapius3", "DemonBoss"}) {
        SCOPED_TRACE(boss);
        Enter("Easy");
        const std::string blueprint = boss + "_EASY";
        const Actor& follower = PutIdle("BigBlackSlime", 1, 11);
        Put(blueprint, 9, 5);
        // The turns give the boss time to act before it dies. The loop below then looks up the
        // remaining bosses anew for each kill, since a boss such as Sapius may leave copies, and
        // the chest must still be a single one.
        Pass(8);
        while (Count(blueprint) > 0) Kill(*All(blueprint).front());
        EXPECT_EQ(Count("GoldBossChest"), 1);
        EXPECT_TRUE(follower.bDestroyed);
    }
}

TEST_F(BossTest, OnSavageFollowersStayAndOnlyTheLastOfAPairLeavesTheChest) {
    Enter("Savage");
    const Actor& follower = Put("MushroomGuy", 1, 1);
    Actor& first = Put("TreeBoss_SAVAGE", 9, 2);
    Actor& second = Put("TreeBoss_SAVAGE", 9, 8);
    Kill(first);
    EXPECT_EQ(Count("GoldBossChest"), 0);
    Kill(second);
    EXPECT_EQ(Count("GoldBossChest"), 1);
    EXPECT_FALSE(follower.Dead);
}

TEST_F(BossTest, GreetsOnceAndNeverAfterItsDungeonIsWon) {
    // Tells whether the "Seen" event opened a chat, then backs out until the dungeon is in view
    // again, so that the next call starts from the same state.
    const auto speaks = [this](Actor& boss) {
        boss.FireEvent("Seen");
        const bool spoke = game.ViewID() == "Chat";
        game.Await("the end of the chat", [this] {
            if (game.ViewID() == "Chat") game.Perform("Back");
            return game.ViewID() == "Dungeon";
        });
        return spoke;
    };
    Actor& boss = Put("Boss_Rumakko_EASY", 9, 2);
    EXPECT_TRUE(speaks(boss));
    EXPECT_FALSE(speaks(boss));
    Rules::SetWonDungeon("Swamp1_Hard", "Farmer", false);
    // Needs a fresh boss, since the first one has already spoken and would be silent anyway. The
    // win counts although it was recorded for Hard and this run is on Easy.
    EXPECT_FALSE(speaks(Put("Boss_Rumakko_EASY", 9, 8)));
}

TEST_F(BossTest, SapiusSplitsInHalvesUntilTooWeak) {
    Put("Sapius1_EASY", 9, 5).GetPart<Combat>()->SetHealthForced(25);
    const auto hitStrongest = [] {
        const auto health = [](const Actor* copy) { return HealthOf(*copy); };
        // Picks the copy with the most health, the first one on a tie. At least one copy must be
        // alive, as the maximum of an empty range is undefined.
        std::ranges::max(All("Sapius1_EASY"), {}, health)->GetPart<Combat>()->Hurt(1);
    };
    const auto healths = [] {
        std::vector<int> all;
        for (const Actor* copy : All("Sapius1_EASY")) all.push_back(HealthOf(*copy));
        return all;
    };
    hitStrongest();
    EXPECT_THAT(healths(), testing::ElementsAre(12, 12));
    // Halves are rounded up: 12 - 1 = 11 gives 6 and 6, and the second hit does the same to the
    // other 12. The third takes a 6 to 5, which is too weak to split, so 6, 6, 6 and 5 remain.
    hitStrongest();
    hitStrongest();
    hitStrongest();
    EXPECT_THAT(healths(), testing::UnorderedElementsAre(6, 6, 6, 5));
}

TEST_F(BossTest, SapiusWithNoRoomNeitherJumpsNorSplits) {
    Actor& boss = Put("Sapius2_EASY", 6, 5);
    WallAllBut({&At(6, 5)});
    const int health = HealthOf(boss);
    Pass();
    boss.GetPart<Combat>()->Hurt(3);
    EXPECT_EQ(Where(boss), std::pair(6, 5));
    EXPECT_EQ(HealthOf(boss), health - 3);
}

TEST_F(BossTest, SapiusFiresEveryThirdTurn) {
    Put("Sapius1_EASY", 11, 5);
    Pass(2);
    EXPECT_EQ(Wounds(), 0);
    Pass();
    EXPECT_GE(Wounds(), 2);
}

TEST_F(BossTest, DemonStampsFromAfarAndTheShadowHurtsWhoeverStaysInIt) {
    Actor& demon = Put("DemonBoss_HARD", 11, 5);
    game.Await("a shadow", [this] {
        Pass();
        return Count("TursoFallingObject") > 0;
    });
    EXPECT_EQ(Where(demon), std::pair(11, 5));
    // With the demon gone, the wounds counted below can only come from the shadow.
    demon.Destroy();
    All("TursoFallingObject").front()->CurrentCell()->AddActor(Hero());
    Pass();
    EXPECT_GE(Wounds(), 4);
    EXPECT_EQ(Count("TursoFallingObject"), 0);
}

TEST_F(BossTest, FallingObjectWithNowhereToRestIsDropped) {
    // Leaves the hero's cell as the only open one, and that is where the object falls.
    WallAllBut({});
    Run().AddActiveActor(Put("TursoFallingObject", 5, 5), true);
    Pass();
    EXPECT_THAT(At(5, 5).Actors, testing::ElementsAre(&Hero()));
}

}  // namespace
}  // namespace QuillonAdventures
