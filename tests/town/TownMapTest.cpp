/*
 * Checks the town's grid: which cell lies under a point, where building is allowed, what a new
 * town looks like, and how buildings are saved and read back. Buildings live both on the map's
 * cells and as text entries in BuildingRecord, and the tests move, destroy and reload them to see
 * that the two stay in step. Some tests write a save by hand and then call Visit to have it read.
 */
#include "town/TownTest.h"
#include "town/map/BuildingRecord.h"

namespace QuillonAdventures {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using TownMapTest = TownTest;

// Adds up the actors tagged DestroyOnRemove on all cells. The tests compare this total before and
// after a change, as a new town has shadows of its own.
int EdgeShadowCount(const TownMap& map) {
    int count = 0;
    for (int x = 0; x < map.Width; ++x) {
        for (int y = 0; y < map.Height; ++y) count += map.GetCell(x, y)->GetActorWithTag("DestroyOnRemove").size();
    }
    return count;
}

TEST_F(TownMapTest, EveryTileIsPickedWhereItIsDrawn) {
    const TownMap& map = *Town().Map;
    for (int x = 1; x < map.Width; ++x) {
        for (int y = 0; y < map.Height - 1; ++y) {
            // Four points just inside the tips of the tile: bottom, top, left and right. Center is
            // the bottom tip, so the middle of the tile lies 16 above it.
            for (const Vector2& within : {Vector2(0, 3), Vector2(0, 29), Vector2(-27, 16), Vector2(27, 16)}) {
                // The right half of the last column is left out of the check.
                if (x == map.Width - 1 && within.x > 0) continue;
                ASSERT_EQ(map.CellAt(Vector2(At(x, y).Center) + within), (Vector2i{x, y})) << x << "," << y;
            }
        }
    }
    // A point far outside the map still yields a cell, the one at the edge, instead of none.
    EXPECT_EQ(map.CellAt({-500, 2000}), (Vector2i{0, 59}));
}

TEST_F(TownMapTest, NothingIsBuiltOnTheRiverTheRimOrABuilding) {
    for (const auto [x, y] :
         {Vector2i{17, 22}, {17, 31}, {18, 30}, {18, 39}, {1, 0}, {28, 1}, {1, 58}, {0, 20}, {10, 30}}) {
        EXPECT_FALSE(At(x, y).Kosher()) << x << "," << y;
    }
    // Close neighbours of the cells above, to pin down the borders: 17,22 is refused but 17,21 is
    // free, and 28,1 is refused but 28,2 is free.
    for (const auto [x, y] : {Vector2i{17, 21}, {17, 33}, {18, 29}, {28, 2}})
        EXPECT_TRUE(At(x, y).Kosher()) << x << "," << y;
}

TEST_F(TownMapTest, ANewTownHasItsPlotsToItselfAndIsTheSameAtTheNextVisit) {
    EXPECT_EQ(Town().BuildingMap.At("Rock1").size(), 21u);
    for (const char* site :
         {"Farm", "Cottage", "BuildForge", "BuildWoodmill", "BuildInn", "BuildTower", "BuildMansion", "BuildTrader"}) {
        for (const TownCell* cell : TownCell::Of(Find(site))->GetIsoBlock(3, 3)) {
            EXPECT_FALSE(cell->HasActorWithTag("Tree") || TownMap::InRiver(cell->x, cell->y)) << site;
        }
    }
    const auto buildings = BuildingRecord::Read();
    const std::string ground = Town().Map->Ground();
    const char* const comers[] = {"TownMiller", "TownSheep", "TownGranny", "TownHen"};
    for (const char* villager : comers) EXPECT_EQ(Town().FindVillager(villager), nullptr) << villager;

    RestartAndVisit();  // the farm and the cottage bring their people now
    EXPECT_EQ(BuildingRecord::Read(), buildings);
    EXPECT_EQ(Town().Map->BuildingsByID.size(), buildings.size());
    EXPECT_EQ(Town().Map->Ground(), ground);
    for (const char* villager : comers) EXPECT_NE(Town().FindVillager(villager), nullptr) << villager;
    const std::size_t villagers = Town().Villagers.size();
    RestartAndVisit();
    EXPECT_EQ(Town().Villagers.size(), villagers);
}

TEST_F(TownMapTest, ABuildingTakesItsFootprintShadowAndEntryWithIt) {
    const int shadows = EdgeShadowCount(*Town().Map);
    Actor& inn = Build("Inn", 20, 10);
    EXPECT_EQ(At(20, 14).Building, &inn);
    EXPECT_EQ(EdgeShadowCount(*Town().Map), shadows + 16);

    // Adding the actor to another cell moves it. The old footprint must be freed, and the shadow
    // count stays at 16 above the start because the old shadows go as the new ones come.
    At(23, 10).AddActor(inn);
    EXPECT_EQ(At(20, 14).Building, nullptr);
    EXPECT_EQ(EdgeShadowCount(*Town().Map), shadows + 16);
    // An entry reads x.y.blueprint.ID. The moved inn gets a new one at the end of the list, and
    // the old one is gone.
    EXPECT_EQ(BuildingRecord::Read().back(), "23.10.Inn." + inn.ID);
    EXPECT_THAT(BuildingRecord::Read(), Not(Contains("20.10.Inn." + inn.ID)));

    inn.Destroy();
    EXPECT_EQ(EdgeShadowCount(*Town().Map), shadows);
    EXPECT_EQ(Town().FindBuilding("Inn"), nullptr);
}

TEST_F(TownMapTest, SavedEntriesAreComparedWhole) {
    // The entry added below, 5.10.Oak.2, is the beginning of 5.10.Oak.21 and is also contained in
    // 15.10.Oak.23. Removing it by a search for its text would damage both.
    BuildingRecord::Write({"15.10.Oak.23", "5.10.Oak.21"});
    Visit();
    Actor* oak = Town().AddBuilding("Oak", 5, 10, "2", false);
    EXPECT_THAT(BuildingRecord::Read(), ElementsAre("15.10.Oak.23", "5.10.Oak.21", "5.10.Oak.2"));
    oak->Destroy();
    EXPECT_THAT(BuildingRecord::Read(), ElementsAre("15.10.Oak.23", "5.10.Oak.21"));
}

TEST_F(TownMapTest, ADamagedSaveLosesOnlyWhatIsDamaged) {
    // Six of the eight are refused: a place off the map, a letter for a number, missing fields, a
    // place in row 0, an unknown blueprint, and a second use of ID 5. The first owner of that ID
    // keeps it.
    BuildingRecord::Write(
        {"99.4.Oak.1", "x.4.Oak.2", "4.4", "4.0.Oak.3", "4.4.Nothing.4", "6.20.Oak.5", "8.20.Pine.5", "10.26.Farm.6"});
    // Far too short for the map. What is there must be kept and the rest filled up to 1800
    // characters.
    Rules::SetGamestateString("TownGround", "565");
    const Log::Recorder log;
    Visit();
    EXPECT_EQ(log.Errors.size(), 6u);
    EXPECT_THAT(Town().Map->BuildingsByID.Keys(), ElementsAre("5", "6"));
    EXPECT_EQ(Town().Map->Ground().size(), 1800u);
    EXPECT_TRUE(Town().Map->Ground().starts_with("565"));
}

}  // namespace
}  // namespace QuillonAdventures
