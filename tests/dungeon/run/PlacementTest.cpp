#include <functional>
#include <optional>

#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/EncounterManager.h"
#include "dungeon/run/RunTest.h"
#include "engine/base/Random.h"

namespace QuillonAdventures {
namespace {

using PlacementTest = RunTest;

TEST_F(PlacementTest, NothingSolidIsPutWhereItCouldShutAPassage) {
    const struct {
        std::vector<const char*> Walls;
        bool Fits;
    } cases[] = {{{}, true},           {{"NW", "N", "NE"}, true}, {{"W", "SW", "S"}, true}, {{"N", "S"}, false},
                 {{"N", "SE"}, false}, {{"E", "NW"}, false},      {{"NE", "SE"}, false}};
    const Log::Recorder failures;
    Cell& spot = At(4, 4);
    const MapRoom onlyThere{{spot.x, spot.y}, {spot.x, spot.y}};
    for (const auto& [walls, fits] : cases) {
        for (Cell* cell : spot.GetAllAdjacentCells()) cell->Wall = WallTypes::Open;
        for (const char* side : walls) spot.GetCellFromDirection(side)->Wall = WallTypes::Tree;
        Actor* stairs = Dungeon().Place("Stairs", 1, &onlyThere);
        EXPECT_EQ(stairs != nullptr, fits) << testing::PrintToString(walls);
        if (stairs) stairs->Destroy();
    }
}

TEST_F(PlacementTest, WhatCannotBePlacedIsLoggedAndSkipped) {
    At(4, 4).AddActor("Stairs");
    for (Cell* cell : Dungeon().CurrentMap->AllCells()) cell->Wall = WallTypes::Tree;
    const Log::Recorder log;
    Dungeon().PlaceByStairs("Jar");
    Dungeon().PlaceStairs("Stairs");
    Dungeon().PlaceEncounter("NoSuchTable");
    EXPECT_FALSE(Dungeon().Place("Jar"));
    EXPECT_FALSE(Dungeon().Place("NoSuchThing"));
    EXPECT_EQ(log.Errors.size(), 5u);
}

// A thousand draws over a level miss its one free cell about once in fifty.
TEST_F(PlacementTest, TheLastCellThatFitsIsFoundOnAFullLevel) {
    const Vector2i free{At(3, 2).x, At(3, 2).y};
    SweepLevel(*Dungeon().CurrentMap, free, free);
    const Log::Recorder log;
    for (int seed = 0; seed < 200; ++seed) {
        engine::SeedRandomStreams(seed);
        Actor* jar = Dungeon().Place("Jar");
        ASSERT_TRUE(jar) << "seed " << seed;
        EXPECT_EQ(jar->CurrentCell(), &At(3, 2));
        jar->Destroy();
    }
    EXPECT_TRUE(log.Errors.empty());
    EXPECT_EQ(Dungeon().Place("Jar", 2)->CurrentCell(), &At(3, 2));
    EXPECT_EQ(log.Errors, std::vector<std::string>{"Failed adding Jar"});
}

// An encounter that rolls more than its level has room for says so once, naming what found none, where each thing
// once gave a line of its own.
TEST_F(PlacementTest, AnEncounterWithNoRoomIsToldInOneLine) {
    const Vector2i free{At(3, 2).x, At(3, 2).y};
    SweepLevel(*Dungeon().CurrentMap, free, free);
    EncounterManager::Load(R"(<t><encounter Name="Crowd"><object Blueprint="Jar" Number="100"/>
        <object Blueprint="Jar" Number="100"/></encounter></t>)");
    const Log::Recorder log;
    Dungeon().PlaceEncounter("Crowd");
    EncounterManager::Encounters.erase("Crowd");
    EXPECT_EQ(log.Errors, std::vector<std::string>{
                              "The encounter Crowd found no room on this level for 199 of its things: 199 Jar"});
    EXPECT_TRUE(At(3, 2).HasActor("Jar"));
}

TEST_F(PlacementTest, FaultyDataIsNamedWithItsFileAndEntry) {
    const Log::Recorder log;
    EncounterManager::Load(R"(<t><encounter Name="Stray"><object Number="1"/></encounter></t>)");
    Dungeon().PlaceEncounter("Stray");
    EncounterManager::Encounters.erase("Stray");
    EXPECT_TRUE(log.Saw("NULL blueprint: Data/Encounters: an object of the table Stray"));
    EXPECT_TRUE(log.Saw("Can't place unknown bluepritn:  (Data/Encounters: the table Stray)"));

    // An entry of a table that the level's table rolls is named with the inner table, where it is written.
    EncounterManager::Load(R"(<t><encounter Name="Outer"><table Name="Inner"/></encounter>
        <encounter Name="Inner"><object Blueprint="NoSuchThing"/></encounter></t>)");
    Dungeon().PlaceEncounter("Outer");
    EncounterManager::Encounters.erase("Outer");
    EncounterManager::Encounters.erase("Inner");
    EXPECT_TRUE(log.Saw("Can't place unknown bluepritn: NoSuchThing (Data/Encounters: the table Inner)"));

    auto& level = const_cast<DungeonLevelBlueprint&>(*Dungeon().CurrentDungeonLevel);
    const std::string builders = std::exchange(level.Builders, "");
    for (engine::Routine loading = Dungeon().LoadMap("Woods1_Easy", 1); loading.Step();) {
    }
    level.Builders = builders;
    EXPECT_TRUE(log.Saw(R"(Horrifying NULL map: Data/Dungeons: Woods1_Easy level 1 has the Builders "")"));
}

TEST_F(PlacementTest, NothingIsPutBehindARowOfSolidThings) {
    for (int y = 0; y < Dungeon().CurrentMap->Height; ++y) At(3, y - Middle.y).AddActor("Brazier");
    for (int i = 0; i < 20; ++i) {
        Dungeon().PlacePlayer();
        EXPECT_LT(Hero().CurrentCell()->x, At(3, 0).x);
        EXPECT_LT(Dungeon().Place("Stairs")->CurrentCell()->x, At(3, 0).x);
    }
}

TEST_F(PlacementTest, ALargeMonsterIsNotPutBehindAGapTooNarrowForIt) {
    for (int y = 0; y < Dungeon().CurrentMap->Height; ++y) {
        if (y != Middle.y) At(2, y - Middle.y).AddActor("Brazier");
    }
    for (int i = 0; i < 40; ++i) {
        Actor* giant = Dungeon().Place("MushroomBoss1_Easy");
        EXPECT_LT(giant->CurrentCell()->x, At(2, 0).x);
        giant->Destroy();
    }
}

// Placement keeps its last survey of open ground for as long as nothing that it reads has changed. Here the level is
// cut in three: the right, and the left halved by a column. Closing the column leaves the right the largest stretch,
// opening it again the left, and a jar goes to whichever is largest by a survey taken afresh.
TEST_F(PlacementTest, GroundIsSurveyedAfreshAfterEachChangeToWhereOneCanWalk) {
    const Map& level = *Dungeon().CurrentMap;
    const int rightSide = level.Width / 3 + 1, trees = level.Width - rightSide - 1, middle = trees / 2;
    ASSERT_NE(middle, Middle.x);
    std::vector<Cell*> column;
    for (int y = 0; y < level.Height; ++y) {
        level.GetCell(trees, y)->Wall = WallTypes::Tree;
        column.push_back(level.GetCell(middle, y));
    }
    const auto placesOnTheRight = [trees] {
        Actor* jar = Dungeon().Place("Jar");
        const bool right = jar && jar->CurrentCell()->x > trees;
        if (jar) jar->Destroy();
        return right;
    };
    using Change = std::function<void(Cell&)>;
    const struct {
        const char* Name;
        Change Close, Open;
    } cases[] = {
        {"walls", [](Cell& cell) { cell.Wall = WallTypes::Tree; }, [](Cell& cell) { cell.Wall = WallTypes::Open; }},
        {"floors", [](Cell& cell) { cell.Floor = FloorTypes::Pool1; },
         [](Cell& cell) { cell.Floor = FloorTypes::Floor; }},
        {"solid things destroyed", [](Cell& cell) { cell.AddActor("Brazier"); },
         [](Cell& cell) { cell.GetActorWithBlueprint("Brazier")->Destroy(); }},
        {"solid things carried into the trees", [](Cell& cell) { cell.AddActor("Brazier"); },
         [&](Cell& cell) {
             Actor& brazier = *cell.GetActorWithBlueprint("Brazier");
             cell.RemoveActor(brazier);
             level.GetCell(trees, cell.y)->AddActor(brazier);
         }},
        {"shrines, which leave sky where they stand", [](Cell& cell) { cell.AddActor("Shrine"); },
         [](Cell& cell) {
             cell.GetActorWithBlueprint("Shrine")->Destroy();
             cell.Wall = WallTypes::Open;
         }},
    };
    for (const auto& [name, close, open] : cases) {
        EXPECT_FALSE(placesOnTheRight()) << name;
        for (Cell* cell : column) close(*cell);
        EXPECT_TRUE(placesOnTheRight()) << name;
        EXPECT_TRUE(placesOnTheRight()) << name;
        for (Cell* cell : column) open(*cell);
        EXPECT_FALSE(placesOnTheRight()) << name;
    }
}

// Each map keeps its own surveys and counts only its own changes. Two maps of one size, each cut by a row of trees in
// as many changes, stand at the same count: neither may take the other's survey for its own. Nor may a map made where
// the last one stood, with the same count of changes.
TEST_F(PlacementTest, EachMapIsSurveyedForItselfAlone) {
    constexpr int Width = 12, Height = 6;
    Map* const level = Dungeon().CurrentMap;
    // Trees down a column leave more room on the far side of it, where every jar must go.
    const auto cut = [](Map& map, int trees) -> Map& {
        for (int y = 0; y < Height; ++y) map.GetCell(trees, y)->Wall = WallTypes::Tree;
        return map;
    };
    const auto jarGoesEast = [](Map& map, int trees) {
        Dungeon().CurrentMap = &map;
        Actor* jar = Dungeon().Place("Jar");
        const bool east = jar && jar->CurrentCell()->x > trees;
        if (jar) jar->Destroy();
        return east;
    };
    Map& west = cut(*Make<Map>(Width, Height), 3);
    Map& east = cut(*Make<Map>(Width, Height), 8);
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(jarGoesEast(west, 3)) << "round " << round;
        EXPECT_FALSE(jarGoesEast(east, 8)) << "round " << round;
    }
    // A change to one map's ground leaves the other's survey good.
    cut(east, 2);
    EXPECT_TRUE(jarGoesEast(east, 2));
    EXPECT_TRUE(jarGoesEast(west, 3));

    std::optional<Map> again;
    for (const int trees : {3, 8}) {
        again.emplace(Width, Height);
        EXPECT_EQ(jarGoesEast(cut(*again, trees), trees), trees == 3) << "trees at " << trees;
        again.reset();
    }
    Dungeon().CurrentMap = level;
}

TEST_F(PlacementTest, TheHeroStartsAwayFromFighters) {
    for (int dy = -6; dy <= 6; dy += 3) AddDummy(-2, dy);
    for (int i = 0; i < 20; ++i) {
        Dungeon().PlacePlayer();
        for (const Cell* near : Hero().CurrentCell()->GetAdjacentCells(3, false)) EXPECT_FALSE(near->CombatObject());
    }
}

}  // namespace
}  // namespace QuillonAdventures
