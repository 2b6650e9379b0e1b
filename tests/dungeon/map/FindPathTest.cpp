/*
 * Checks the routes that FindPath takes over small sketched maps, written as compass letters. Each
 * test gives Route a map, a looker and perhaps options, and Route searches along the southern
 * edge, so what stands between the corners decides whether the way is straight, roundabout or
 * missing.
 */
#include "dungeon/map/FindPath.h"

#include "dungeon/map/MapSketch.h"
#include "dungeon/run/ActorPhysics.h"

namespace QuillonAdventures {
namespace {

using FindPathTest = BareScene;

// From the south-west corner to the south-east one; "none" when there is no way.
std::string Route(const Map& map, const Actor* looker, const PathOptions& options = {}) {
    const FindPath path(*map.GetCell(0, 0), *map.GetCell(map.Width - 1, 0), looker, options);
    // A found path also lists its starting cell: "NEES" has four directions and five steps.
    EXPECT_EQ(path.Steps.size(), path.Directions.size() + path.bFound);
    return path.bFound ? engine::Join(path.Directions, "") : "none";
}

TEST_F(FindPathTest, GoesRoundWhateverBlocksTheLooker) {
    const Actor& walker = Create("Fighter");
    for (const std::string_view obstacle : {".#.", ".o.", ".s.", ".f."}) {
        EXPECT_EQ(Route(Sketch({"...", obstacle}), &walker), "NEES") << obstacle;
    }
    // With no way round, the fighter no longer blocks, and the goal may itself be a tree.
    EXPECT_EQ(Route(Sketch({".f.#"}), &walker), "EEE");
    EXPECT_EQ(Route(Sketch({"#..", ".#."}), &walker), "none");
    // Start and goal are the same cell here, which counts as no path.
    EXPECT_EQ(Route(Sketch({"."}), &walker), "none");
    EXPECT_EQ(Route(Sketch({"...", "..."}), &walker, {.Avoid = {{1, 0}}}), "NEES");
}

TEST_F(FindPathTest, EachKindOfLookerHasItsOwnWay) {
    const Map& walled = Sketch({"..:..", "..:.."});
    const Actor& ghost = Create("Fighter");
    ghost.pPhysics()->Ghost = true;
    EXPECT_EQ(Route(walled, &Create("Fighter")), "none");
    EXPECT_EQ(Route(walled, &Create("Frog")), "EEEE");
    EXPECT_EQ(Route(walled, &ghost), "EEEE");
    // The gap under the trees is one cell high, too low for an actor two cells tall.
    EXPECT_EQ(Route(Sketch({"...#...", "...#...", "......."}), &Create("Giant"), {.Unlimited = true}), "none");
    EXPECT_EQ(Route(Sketch({"fff.", ".oo."}), FindPath::MagicArrow), "NEEES");
}

TEST_F(FindPathTest, OnlyAnUnlimitedSearchTakesALongDetour) {
    const Map& map = Sketch({"...", ".#.", ".#.", ".#.", ".#."});
    // The way round takes 4 + 2 + 4 = 10 steps, more than a search allows unless it is unlimited.
    EXPECT_EQ(Route(map, &Create("Fighter")), "none");
    EXPECT_EQ(Route(map, &Create("Fighter"), {.Unlimited = true}), "NNNNEESSSS");
}

}  // namespace
}  // namespace QuillonAdventures
