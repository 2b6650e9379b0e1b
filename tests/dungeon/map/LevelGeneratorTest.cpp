/*
 * Tests generated levels mostly by what must hold for any layout: ground in one piece, pools
 * whole, islands apart. Generate turns builder words into a map, and GroundCount, IsOneRegion and
 * Cast boil that map down to something that can be compared. The story test sets progress and
 * difficulty in the game state before it generates again. The last two tests build no map but load
 * catalogue text into a table of their own and read the faults from a Log::Recorder.
 */
#include "dungeon/map/LevelGenerator.h"

#include <set>

#include "core/BareScene.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/Map.h"
#include "engine/base/Random.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;

class LevelGeneratorTest : public BareScene {
protected:
    // The result is dereferenced at once, so the words must name a level that can be built; for
    // others GenerateLevel returns null.
    static Map& Generate(std::string words, int size = 24) {
        return *GenerateLevel({.Width = size, .Height = size, .Builders = std::move(words)});
    }

    static int GroundCount(const Map& map) {
        return static_cast<int>(std::ranges::count_if(map.AllCells(), &Cell::IsGround));
    }

    // Floods from the first ground cell and compares the number reached with all the ground there
    // is. The map must have some ground, as the search result is dereferenced unchecked; the
    // caller asserts that first.
    static bool IsOneRegion(const Map& map) {
        std::vector<bool> reached(map.AllCells().size());
        std::vector<Cell*> frontier{*std::ranges::find_if(map.AllCells(), &Cell::IsGround)};
        while (!frontier.empty()) {
            const Cell* cell = frontier.back();
            frontier.pop_back();
            // Gives each cell its own index: in a map 24 high, (2, 3) is 2 * 24 + 3 = 51. Cells
            // that are not ground are never marked, so the final count holds ground alone.
            if (!cell->IsGround() || reached[cell->x * map.Height + cell->y]) continue;
            reached[cell->x * map.Height + cell->y] = true;
            std::ranges::copy(cell->GetAdjacentCells(), std::back_inserter(frontier));
        }
        return std::ranges::count(reached, true) == GroundCount(map);
    }

    static std::vector<std::string> Cast(const Map& map) {
        std::vector<std::string> cast;
        for (const Cell* cell : map.AllCells()) {
            if (!cell->StartupObject.empty())
                cast.push_back(fmt::format("{} {},{}", cell->StartupObject, cell->x, cell->y));
        }
        return cast;
    }
};

class RandomLevelTest : public LevelGeneratorTest, public testing::WithParamInterface<const char*> {};

TEST_P(RandomLevelTest, AllGroundIsOneRegionAtEverySizeAndSeed) {
    const Log::Recorder log;
    for (int seed = 0; seed < 1000; ++seed) {
        engine::SeedRandomStreams(seed);
        // Every tenth seed takes the largest side and the others run from 0 to 32: seed 40 gives
        // the largest, seed 45 gives 12 and seed 33 gives 0. Even a level of size 0 must come out
        // with ground.
        const Map& map = Generate(GetParam(), seed % 10 == 0 ? DungeonLevelBlueprint::LargestSide : seed % 33);
        ASSERT_GT(GroundCount(map), 0) << "seed " << seed;
        ASSERT_TRUE(IsOneRegion(map)) << "seed " << seed;
    }
    // Shows that the empty size was really tried; its message is expected and must not be logged
    // as an error.
    EXPECT_TRUE(log.Saw("No room fits in a level of 0x0"));
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Generators, RandomLevelTest,
                         testing::Values("WoodsMap", "SwampMap", "BogMap1", "HillsMap", "SlimelordMap", "GoatBossMap"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(LevelGeneratorTest, BuilderWordsChooseTheWallsAndTheFloor) {
    // Each case gives the words, a wall that must occur at least once and the exact floor image.
    // Where two words compete for the floor, as with BlueCave and RedCave, the expected image
    // shows which one wins.
    const std::tuple<const char*, int, std::string_view> cases[] = {
        {"TreeWoodsMap FallTrees", WallTypes::Tree, "DungeonAtlas1,tile_ground_grass2_red"},
        {"GoatWoodsMap", WallTypes::Tree, "cave_sand"},
        {"CaveMap BlueCave RedCave", WallTypes::Cave, "RedCaveAtlas,cave_sand_red"},
        {"AnyBossMap", WallTypes::Cave, "cave_sand"},
        {"FrogBossMap SwampCaveFloor", WallTypes::SwampCave, "DungeonAtlas3,swamp_cave_floor"},
        {"SwampMap Hakkipunki Ignis", WallTypes::SwampTree, "YellowSwampAtlas,yellow_ground_1"},
        {"BogMap3 Hakkipunki", WallTypes::BogTree, "BogAtlas1,ground2"},
        {"Ice2Map IceMap", WallTypes::DarkIce, "DungeonAtlasIce,blue_ice_floor"},
        {"YetiMap IceCave", WallTypes::IceCave, "DungeonAtlasIce,ice_cave_floor"},
        {"HillsWideMap Toiseksi", WallTypes::Sky, "RedHillsAtlas,red_grass_tile"},
        {"Tutorial2Map", WallTypes::Tree, "tile_ground_grass"},
    };
    for (const auto& [words, wall, floor] : cases) {
        const Map& map = Generate(words);
        EXPECT_GT(std::ranges::count(map.AllCells(), wall, &Cell::Wall), 0) << words;
        EXPECT_EQ(map.FloorImage, floor) << words;
    }
    // A word that only adds to a level, with none that builds one, gives null and not an empty
    // map.
    EXPECT_EQ(GenerateLevel({.Builders = "Darkness"}), nullptr);
}

TEST_F(LevelGeneratorTest, PoolsAreWholeAndApart) {
    std::set<int> sizes;
    for (int round = 0; round < 50; ++round) {
        const Map& map = Generate("BogMap1", 32);
        const auto isPool = [](const Cell* cell) { return cell->Floor > FloorTypes::Floor; };
        for (const Cell* anchor : map.AllCells()) {
            const int size = anchor->Floor;
            // Pool1 to Pool3 double as side lengths 1 to 3 and mark one anchor cell for each pool.
            // Other pool cells hold values outside that range and are passed over, so each pool is
            // checked once.
            if (size < FloorTypes::Pool1 || size > FloorTypes::Pool3) continue;
            // The anchor is on the pool's southern row. With whole-number division a pool of 2
            // starts at the anchor itself, and a pool of 3 starts one cell to its west.
            const int west = anchor->x - (size - 1) / 2;
            EXPECT_TRUE(std::ranges::all_of(map.GetBlock(west, anchor->y, size), isPool));
            // The block is one cell wider on each side and may hold no pool cells but this pool's
            // own: for size 3, exactly 9 of the 25. A neighbouring pool that touched it, even at a
            // corner, would raise the count.
            EXPECT_EQ(std::ranges::count_if(map.GetBlock(west - 1, anchor->y - 1, size + 2), isPool), size * size);
            sizes.insert(size);
        }
    }
    // Without this the checks above could pass on levels that never had a large pool.
    EXPECT_THAT(sizes, ElementsAre(1, 2, 3));
}

TEST_F(LevelGeneratorTest, IslandsStandApartAndEachHasItsPad) {
    for (int round = 0; round < 50; ++round) {
        const Map& map = Generate("HillsIslandMap IslandPads");
        EXPECT_EQ(Cast(map).size(), map.Rooms.size());
        for (const auto& [low, high] : map.Rooms) {
            const auto onShore = [low = low, high = high](const Cell* c) {
                return c->IsGround() && c->x >= low.x - 1 && c->x <= high.x + 1 && c->y >= low.y - 1 &&
                       c->y <= high.y + 1;
            };
            // Both corners belong to the room, hence the + 1: from (2, 2) to (4, 5) it is 3 * 4 =
            // 12 cells. The count also takes in a border one cell wide, so ground of another
            // island there would make it too high.
            EXPECT_EQ(std::ranges::count_if(map.AllCells(), onShore), (high.x - low.x + 1) * (high.y - low.y + 1));
        }
    }
}

TEST_F(LevelGeneratorTest, StoryLevelsAreCastByProgressAndDifficulty) {
    Actor& hero = CreateHero();
    EXPECT_THAT(Cast(Generate("SurmaMap")), ElementsAre("Oldcap 6,13", "DemonBoss_FROZEN 8,13"));
    EXPECT_THAT(Cast(Generate("TreeBossMap")),
                ElementsAre("MushroomElder4 7,15", "MushroomElder3 8,16", "MushroomElder1 9,15"));
    // Generating the elders' version of the level also gives the hero this part, so the hero has
    // to exist before the map.
    EXPECT_TRUE(hero.HasPart("CouncilSequenceManager"));

    // A new hero starts without the part, so the last check can show that the boss versions of the
    // level do not add it.
    Actor& veteran = CreateHero();
    // Both wins are set together, so the test does not tell which of them changes which level.
    for (const char* won : {"Woods3_Easy", "Ice1_Easy"}) Rules::SetGamestateInt(Rules::WinKey(won), 1);
    EXPECT_THAT(Cast(Generate("SurmaMap")), ElementsAre("DemonBoss_HARD 8,13"));
    EXPECT_THAT(Cast(Generate("TreeBossMap")), ElementsAre("TreeBoss_HARD 9,15"));
    Rules::SetGamestateString("Difficulty", "Savage");
    EXPECT_THAT(Cast(Generate("TreeBossMap")), ElementsAre("TreeBoss_SAVAGE 6,13", "TreeBoss_SAVAGE 9,13"));
    EXPECT_FALSE(veteran.HasPart("CouncilSequenceManager"));
}

TEST_F(LevelGeneratorTest, TheCatalogueFillsInDefaultsAndStopsAtABrokenEntry) {
    const Log::Recorder log;
    // B tries a repeated level, of which the first is kept, and sizes: level 1 takes 20 by 17 from
    // its dungeon, level 2 has its own. A has nothing but a name and gets the defaults. Broken
    // lacks the second number of its size, which ends the reading, so Unread is never loaded while
    // B and A stay.
    constexpr std::string_view Catalogue = R"(<dungeons>
        <dungeon Name="B" Size="20,17" WinJewel="1-3" GoldMultiplier="1.5">
          <level Level="1" Name="First"/><level Level="1" Name="Again"/><level Level="2" Size="19,18"/>
        </dungeon>
        <dungeon Name="A"/>
        <dungeon Name="Broken" Size="20"/>
        <dungeon Name="Unread"/>
    </dungeons>)";
    DungeonFactory::Table dungeons;
    DungeonFactory::LoadDungeons(Catalogue, dungeons);
    EXPECT_THAT(dungeons.Keys(), ElementsAre("B", "A"));
    EXPECT_THAT(log.Errors, ElementsAre(testing::ContainsRegex("Data/Dungeons.*Broken")));
    const DungeonBlueprint& b = dungeons.At("B");
    EXPECT_EQ(b.WinJewel.High, 3);
    EXPECT_EQ(b.FindLevel(1)->Name, "First");
    EXPECT_EQ(b.FindLevel(1)->Height, 17);
    EXPECT_EQ(b.FindLevel(2)->Width, 19);
    EXPECT_EQ(dungeons.At("A").WinJewel.Low, 2);
    EXPECT_EQ(dungeons.At("A").Width, 32);
}

TEST_F(LevelGeneratorTest, ARepeatedDungeonIsAFaultUnlessItMayReplaceTheFirst) {
    const Log::Recorder log;
    constexpr std::string_view Catalogue =
        R"(<dungeons><dungeon Name="A" Title="Old"/><dungeon Name="A" Title="New"/><dungeon Name="B"/></dungeons>)";
    DungeonFactory::Table dungeons;
    DungeonFactory::LoadDungeons(Catalogue, dungeons);
    // The second A is a fault that ends the reading, which is why B is missing and the old title
    // stays.
    EXPECT_THAT(dungeons.Keys(), ElementsAre("A"));
    EXPECT_EQ(dungeons.At("A").Title, "Old");

    // The table still holds A from the first load. The repeated name now overwrites it in its
    // place, and the reading goes on to B.
    DungeonFactory::LoadDungeons(Catalogue, dungeons, DungeonFactory::RepeatedName::Replaces);
    EXPECT_THAT(dungeons.Keys(), ElementsAre("A", "B"));
    EXPECT_EQ(dungeons.At("A").Title, "New");
    // The recorder spans both loads, so a single error means that the second one logged none.
    EXPECT_EQ(log.Errors.size(), 1u);
}

}  // namespace
}  // namespace QuillonAdventures
