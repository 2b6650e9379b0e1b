/*
 * Tries the things that stand in a room and answer to being stepped on or bumped into: jars, webs,
 * leaves, puddles, pads, shrines and doors. Most tests place them east of the hero and send him
 * there with Move, which returns only when he can act again, so the effects have been played by
 * then. Some results take running time as well as turns, and those tests also call game.Wait.
 * Where chance would blur a result, the settings are fixed first.
 */
#include "core/PartRegistry.h"
#include "monsters/MonsterArena.h"
#include "monsters/features/Leaves.h"
#include "monsters/features/Prayers.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {
namespace {

using FeatureTest = MonsterArena;

TEST_F(FeatureTest, JarBreaksOnlyUnderTheHero) {
    const Actor& jar = Put("Jar", 6, 5);
    Actor& slime = Put("BabyYellowSlime", 7, 5);
    Pass();
    ASSERT_EQ(Where(slime), std::pair(6, 5));
    // Frees the jar's cell, so that the hero walks into the jar and not into the slime.
    slime.Destroy();
    EXPECT_FALSE(jar.Dead);
    Move("E");
    EXPECT_TRUE(jar.bDestroyed);
    EXPECT_EQ(Where(Hero()), std::pair(6, 5));
    EXPECT_GT(Run().JarGoldCollected, 0);
}

TEST_F(FeatureTest, WebJarTakesFourBumps) {
    const Actor& jar = Put("WebJar", 6, 5);
    Move("EEE");
    EXPECT_EQ(Where(Hero()), std::pair(5, 5));
    EXPECT_GE(Count("TinySpider"), 6);
    // The first three bumps leave the hero at 5 and let spiders out; only the fourth breaks the
    // jar.
    Move("E");
    EXPECT_TRUE(jar.bDestroyed);
}

TEST_F(FeatureTest, WebCostsATurnToAllButSpiders) {
    Put("Web", 6, 5);
    Put("Web", 13, 5);
    const Actor& spider = Put("BabySpider", 14, 5);
    Move("E");
    // One command of the hero took two turns: the spider went from 14 to 12 meanwhile. It crossed
    // its web without tearing it, so that is the one still counted.
    EXPECT_EQ(Where(spider), std::pair(12, 5));
    EXPECT_EQ(Count("Web"), 1);
    EXPECT_EQ(Hero().FreezeAnimation, 0);
}

TEST_F(FeatureTest, LeavesHideAmbushesOnlyOnceTheFirstDungeonIsWon) {
    const auto pile = [](int x) {
        Leaves& leaves = *Put("Leaves", x, 5).GetPart<Leaves>();
        // No loot and a certain ambush take chance out of the pile.
        leaves.LootChance = 0;
        leaves.SpawnChance = 100;
    };
    pile(6);
    pile(7);
    Move("E");
    EXPECT_EQ(Count("MushroomGuy"), 0);
    Rules::SetWonDungeon("Woods1_Easy", "Farmer", false);
    Move("E");
    EXPECT_GE(Count("MushroomGuy"), 2);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_EQ(Count("Leaves"), 0);
}

TEST_F(FeatureTest, PurplePuddlesSetEachOtherOffOnce) {
    WallAllBut({&At(6, 5), &At(7, 5), &At(8, 5)});
    // WallAllBut spares the hero's cell, so it is closed by hand, which leaves just the three
    // cells from 6 to 8 open.
    At(5, 5).Wall = WallTypes::Tree;
    Put("PurpleSlimePuddle", 6, 5);
    Put("PurpleSlimePuddle", 8, 5);
    At(6, 5).AddActor(Hero());
    EXPECT_EQ(Count("PurpleSlimePuddle"), 0);
    // The upper bound matters as much as the lower: puddles that kept setting each other off would
    // go beyond 8.
    EXPECT_THAT(Wounds(), testing::AllOf(testing::Ge(6), testing::Le(8)));
}

TEST_F(FeatureTest, PurpleBoltOfNoLengthReachesNobody) {
    IPart& puddle = *Put("PurpleSlimePuddle", 6, 5).GetPart("PurpleSlimePuddle");
    const auto& fields = PartRegistry::Find("PurpleSlimePuddle")->Fields;
    // Writes the setting by name and as text through the registry, as the puddle is only known
    // here as an IPart. The name must exist, since the result of the search is used unchecked.
    std::ranges::find(fields, "EasyLength", &PartSetting::Name)->Write(puddle, "0");
    Move("E");
    EXPECT_EQ(Count("PurpleSlimePuddle"), 0);
    EXPECT_EQ(Wounds(), 0);
}

TEST_F(FeatureTest, WebJarTearsItsOuterLayersFirst) {
    const Actor& jar = Put("WebJar", 6, 5);
    const auto layersLeft = [&] {
        std::string left;
        for (const std::string_view layer : {"Web1", "Web2", "Web3"}) {
            if (jar.GetSkeleton().HasNamedBone(layer)) left += layer;
        }
        return left;
    };
    EXPECT_EQ(layersLeft(), "Web1Web2Web3");
    // One layer goes with each bump: Web3 first, then Web1, and Web2 last.
    for (const std::string_view after : {"Web1Web2", "Web2", ""}) {
        Move("E");
        EXPECT_EQ(layersLeft(), after);
    }
}

TEST_F(FeatureTest, GoatDoorRunsOutOrIsBumpedShut) {
    const Actor& bumped = Put("GoatDoor", 6, 5);
    Move("E");
    EXPECT_TRUE(At(6, 5).Actors.empty());
    const Actor& door = Put("GoatDoor", 12, 9);
    // The first door was shut by a bump and lets nobody in, so the three guests come from this
    // one, which then closes by itself.
    Pass(13);
    game.Wait(1);
    EXPECT_EQ(Count("GoatfolkGuest_EASY"), 3);
    EXPECT_TRUE(bumped.bDestroyed);
    EXPECT_TRUE(door.bDestroyed);
    EXPECT_EQ(Count("GoatDoorShimmer"), 0);
}

TEST_F(FeatureTest, TeleportPadsSwapTheirOccupantsOnce) {
    const Actor& other = PutIdle("MushroomGuy", 12, 9);
    Put("LilypadTeleport", 6, 5);
    Put("LilypadTeleport", 12, 9);
    Move("E");
    // Both end up on a pad again, and that must not send them back.
    EXPECT_EQ(Where(Hero()), std::pair(12, 9));
    EXPECT_EQ(Where(other), std::pair(6, 5));
}

TEST_F(FeatureTest, FireLilySparesWhoeverStepsOnIt) {
    Put("LilypadFire", 6, 5);
    const Actor& inLine = PutIdle("BigBlackSlime", 6, 9);
    const int health = HealthOf(inLine);
    Move("E");
    EXPECT_EQ(Wounds(), 0);
    EXPECT_LE(HealthOf(inLine), health - 4);
}

TEST_F(FeatureTest, CheeseHealsOnceAndItsSmellHurtsEveryTurn) {
    Hero().GetPart<Combat>()->SetHealthForced(HeroHealth - 10);
    Put("GoatCheeseHealing", 6, 5);
    Put("GoatCheeseCloud", 7, 5);
    Move("E");
    // The hero starts with 10 wounds and the cheese brings them to 8. The next two turns add 2,
    // which shows that the cheese does not heal again.
    EXPECT_EQ(Wounds(), 8);
    Move("E");
    Pass();
    EXPECT_EQ(Wounds(), 10);
}

TEST_F(FeatureTest, BraziersNeverCloseAHallBetweenThem) {
    for (Cell* cell : Run().CurrentMap->AllCells()) {
        if (cell->y != 5 && cell->y != 6) cell->Wall = WallTypes::Tree;
    }
    {
        const Log::Recorder roomRunsOut;
        // Asks for twenty braziers in a hall of 28 cells, far more than can stand there without
        // blocking it.
        Run().Place("Brazier", 20);
    }
    const auto open = [](int x, int y) { return At(x, y).IsWalkable(); };
    for (int x = 2; x < RoomWidth - 1; ++x) {
        // Neighbouring columns must share an open row. If one step uses row 5 and the next row 6,
        // both cells of the column between them are open, so the hero can change rows there and
        // the whole hall is passable.
        EXPECT_TRUE((open(x, 5) && open(x + 1, 5)) || (open(x, 6) && open(x + 1, 6))) << x;
    }
}

TEST_F(FeatureTest, HeartShrineBlocksItsCellAndHealsOnce) {
    Hero().GetPart<Combat>()->SetHealthForced(HeroHealth - 100);
    Put("HeartShrine1", 6, 5);
    // Two bumps, but one healing: of 100 wounds 10 to 15 may go, and no more.
    Move("EE");
    EXPECT_EQ(Where(Hero()), std::pair(5, 5));
    EXPECT_THAT(Wounds(), testing::AllOf(testing::Ge(85), testing::Le(90)));
}

TEST_F(FeatureTest, GodKeyEarnsASecondPrayer) {
    Hero().AddPart("AccessorymodGodKey");
    Actor& shrine = Put("Shrine", 6, 5);
    shrine.FireEvent("PlayerBumpingCell");
    // With the key the first prayer leaves the shrine usable, and the second one spends it. The
    // third must not even start an action.
    EXPECT_FALSE(shrine.HasProperty("FreezeIdle"));
    shrine.FireEvent("PlayerBumpingCell");
    EXPECT_TRUE(shrine.HasProperty("FreezeIdle"));
    game.Wait(1);
    shrine.FireEvent("PlayerBumpingCell");
    EXPECT_FALSE(Hero().HasPendingAction());
}

TEST_F(FeatureTest, EveryAnswerToPrayerPlaysOutAndSparesTheHero) {
    Put("Shrine", 6, 5);
    // Calls the answers one after another instead of praying, so none is left to chance. The
    // checks below hold for their sum.
    for (const Prayers::Answer answer : Prayers::Answers()) {
        answer(At(6, 5));
        game.Wait(1.5f);
    }
    EXPECT_EQ(HealthOf(Hero()), Hero().GetPart<Combat>()->MaxHealth_);
    EXPECT_GT(Run().TotalGoldCollected, 0);
    EXPECT_GE(Run().XP, 110);
    EXPECT_EQ(Count("Chest"), 1);
}

}  // namespace
}  // namespace QuillonAdventures
