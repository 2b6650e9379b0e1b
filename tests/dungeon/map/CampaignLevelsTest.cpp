/*
 * Loads the levels of the campaign dungeons at three difficulties and with two random seeds, and
 * demands that the hero can reach the way on. The test parameter is a dungeon's name, to which the
 * test adds the difficulty to find the blueprint. ExpectAWayOn then loads one level into the
 * shared AdventureController, and ActorsInReach floods the map from the hero's cell to see whether
 * the stairs or the boss door are met.
 */
#include <set>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Random.h"
#include "support/GameTest.h"

namespace QuillonAdventures {
namespace {

// Everything that the hero can walk up to, fighting through monsters and taking any teleporting lilypad.
std::set<const Actor*> ActorsInReach(const Map& map, Cell& start) {
    std::set<const Actor*> actors;
    std::set<const Cell*> reached;
    for (std::vector<Cell*> frontier{&start}; !frontier.empty();) {
        const Cell* cell = frontier.back();
        frontier.pop_back();
        // A cell seen before is dropped here; without this the search would run for ever between
        // neighbours, and between pads that lead to each other.
        if (!reached.insert(cell).second) continue;
        actors.insert(cell->Actors.begin(), cell->Actors.end());
        // The actors were gathered before this check, so a door on a cell that can't be walked on
        // still counts as reached, while the search does not go on through it. Stairs end a path
        // in the same way.
        if (!cell->IsWalkable() || cell->HasStairs()) continue;
        std::ranges::copy(cell->GetAdjacentCells(), std::back_inserter(frontier));
        if (!cell->HasActor("LilypadTeleport")) continue;
        for (const Actor* pad : map.GetActors("LilypadTeleport")) frontier.push_back(pad->CurrentCell());
    }
    return actors;
}

class CampaignLevelsTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    static void ExpectAWayOn(const DungeonBlueprint& dungeon, int level) {
        AdventureController& run = *AdventureController::Controller();
        // The level is only whole once the routine has been stepped to its end, so nothing may be
        // checked before that.
        for (engine::Routine loading = run.LoadMap(dungeon.Name, level); loading.Step();) {
        }
        ASSERT_TRUE(run.CurrentMap && run.Player()->CurrentCell());

        // With levels 1 to 3, FindLevel(4) finds nothing, so level 3 is the last: it must have a
        // boss door and no stairs, and levels 1 and 2 the reverse.
        const bool last = !dungeon.FindLevel(level + 1);
        const Actor* stairs = run.CurrentMap->FindObjectWithPart("Stairs");
        const Actor* finalBoss = run.CurrentMap->FindObjectWithPart("BossDoor");
        EXPECT_EQ(last ? stairs : finalBoss, nullptr);
        EXPECT_TRUE(ActorsInReach(*run.CurrentMap, *run.Player()->CurrentCell()).contains(last ? finalBoss : stairs));
    }
};

TEST_P(CampaignLevelsTest, EveryLevelFillsWithoutErrorAndHasAWayOn) {
    constexpr int Seeds = 2;
    for (const std::string difficulty : {"Easy", "Hard", "Savage"}) {
        const DungeonBlueprint* dungeon = DungeonFactory::Find(GetParam() + "_" + difficulty);
        ASSERT_NE(dungeon, nullptr);
        game.NewGame(difficulty);
        Rules::SetGamestateInt(Rules::WinKey(dungeon->Name), 1);  // so that the bosses wait instead of making speeches
        game.EnterDungeon(dungeon->Name);
        for (const auto& [level, plan] : dungeon->LevelBlueprints) {
            for (int seed = 0; seed < Seeds; ++seed) {
                SCOPED_TRACE(fmt::format("{} level {} seed {}", dungeon->Name, level, seed));
                // Seeding comes before the loading, so that a failure can be repeated from the
                // seed in its trace.
                engine::SeedRandomStreams(seed);
                // A failed ASSERT inside the helper leaves only the helper, and the loop goes on
                // with the next seed and level.
                ExpectAWayOn(*dungeon, level);
                game.Step();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dungeons, CampaignLevelsTest, testing::ValuesIn(Rules::CampaignDungeons),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace QuillonAdventures
