/*
 * Pins down how cells find their neighbours, occupants and sight, and how a map turns its cells
 * into sprites. The tests draw their maps with Sketch, whose first row is the northernmost, so
 * that cell (0, 0) is the first character of the last row. Those that need wall skeletons step
 * map.Create() to its end first; the others work on the sketch as it is. Orders and pictures are
 * compared as text, which Places and SpritesOf make.
 */
#include "dungeon/map/MapSketch.h"
#include "dungeon/map/tiles/Tiles.h"
#include "dungeon/run/AdventureController.h"
#include "engine/render/Sprite.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using CellTest = BareScene;

// Writes x and y side by side with a space after each cell, so expected strings end in a space,
// and only maps of up to ten cells a side read without doubt.
std::string Places(const std::vector<Cell*>& cells) {
    std::string text;
    for (const Cell* cell : cells) text += fmt::format("{}{} ", cell->x, cell->y);
    return text;
}

std::string SpritesOf(const std::vector<Tile>& tiles) {
    std::vector<std::string> names;
    // Keeps what follows the last comma, so that the expected names need not repeat the atlas; a
    // name without a comma stays whole.
    for (const Tile& tile : tiles) names.push_back(engine::Split(tile.Sprite, ',').back());
    return engine::Join(names, " ");
}

TEST_F(CellTest, NeighboursComeInOrderAndStopAtTheEdge) {
    const Map& map = Sketch({"....", "..#.", "...."});
    const Cell& corner = *map.GetCell(0, 0);
    // From the corner only north, east and north-east exist. The cell itself comes last, on
    // request. The order is part of what is tested, as the text would differ with any other.
    EXPECT_EQ(Places(corner.GetAdjacentCells(1, true)), "01 10 11 00 ");
    EXPECT_EQ(Places(corner.GetFullAdjacentCells()), "01 11 10 ");
    EXPECT_EQ(Places(map.GetCell(1, 1)->GetAdjacentCells()), "01 21 10 12 ");
    EXPECT_EQ(corner.GetCellFromDirection("SE"), nullptr);
    EXPECT_EQ(corner.GetCellFromDirection("Nowhere"), &corner);
    // The range of 8 is cut short by the edge: (1, 1) and (2, 2) exist, but (3, 3) lies above the
    // three rows.
    EXPECT_EQ(corner.GetCellFromDirection("NE", 8), map.GetCell(2, 2));
    // Going east from (0, 1), the search passes the open (1, 1) and stops at the tree on (2, 1),
    // well short of its range.
    EXPECT_EQ(map.GetCell(0, 1)->GetSolidCellFromDirection("E", 8), map.GetCell(2, 1));
    // Two cells east and one south is no true diagonal, yet it still counts as "SE".
    EXPECT_EQ(map.GetCell(1, 2)->GetDirectionFromCell(map.GetCell(3, 1)), "SE");
}

TEST_F(CellTest, RandomPicksTellWalkableFromEmpty) {
    const Map& map = Sketch({"s#f", "o.#", "###"});
    const Cell& middle = *map.GetCell(1, 1);
    // The neighbours without a tree are the statue at (0, 2), the fighter at (2, 2) and the pool
    // at (0, 1), so each answer tells what a pick accepts. This one takes the statue's cell, the
    // next two find nothing, and the open middle is given for radius 0 but not for radius 1.
    EXPECT_EQ(middle.GetEmptyCellWithin(1), map.GetCell(0, 2));
    EXPECT_EQ(middle.GetRandomAdjacentEmptyCell(1), nullptr);
    EXPECT_EQ(middle.GetReallyEmptyCellWithin(1), nullptr);
    EXPECT_EQ(middle.GetReallyEmptyCellWithin(0), &middle);
}

TEST_F(CellTest, OccupantsAreSiftedByWantedAndUnwantedParts) {
    Cell& cell = *Sketch({"."}).GetCell(0, 0);
    Actor* statue = cell.AddActor("Statue");
    Actor* fighter = cell.AddActor("Fighter");
    // The fighter has both wanted parts and is listed once for each, so the length of the result
    // is not a count of actors.
    EXPECT_THAT(cell.GetActorWithPartWithoutPart("ActorPhysics,Combat", ""), ElementsAre(statue, fighter, fighter));
    EXPECT_THAT(cell.GetActorWithPartWithoutPart("ActorPhysics", "Chest,Combat"), ElementsAre(statue));
}

TEST_F(CellTest, TheHerosStepIsAnnouncedToBothCells) {
    const Map& map = Sketch({".."});
    std::vector<std::string> heard;
    // The name is taken by value because the listener outlives this call; the list is shared by
    // reference, so that events from all three actors fall into one order.
    const auto listen = [&](Actor& actor, std::string who) {
        const std::vector<std::string> ids{"PlayerLeavingCell", "PlayerEnteredCell", "ActorEnteredCell", "EnteredCell"};
        actor.AddPart<Listener>(ids, [&heard, who](ActorEvent& event) {
            heard.push_back(who + event.ID);
            return true;
        });
    };
    // The hero is placed before anyone listens, so that only the push is heard and not this first
    // arrival.
    Actor& hero = *map.GetCell(0, 0)->AddActor(CreateHero());
    listen(*map.GetCell(0, 0)->AddActor("Jar"), "old ");
    listen(*map.GetCell(1, 0)->AddActor("Jar"), "new ");
    listen(hero, "hero ");

    EXPECT_TRUE(hero.Push("E"));
    // The hero now stands on the last column, so this push is refused, and the list below shows
    // that a refused push announces nothing.
    EXPECT_FALSE(hero.Push("E"));
    EXPECT_THAT(heard, ElementsAre("old PlayerLeavingCell", "new PlayerEnteredCell", "hero PlayerEnteredCell",
                                   "new ActorEnteredCell", "hero EnteredCell"));
}

TEST_F(CellTest, ALargeActorCoversFourCellsButIsOneEnemyAndStaysUnseenInTheFog) {
    const Map& map = Sketch({"....", "....", "...."});
    for (Cell* cell : map.AllCells()) cell->SetVisible(false);
    Actor& giant = *map.GetCell(1, 0)->AddActor("Giant");
    // The giant covers (1, 0), (2, 0), (1, 1) and (2, 1), and the map lists it once for each of
    // these cells, whereas the search for adjacent enemies names it once.
    EXPECT_EQ(map.GetActors("Giant").size(), 4u);
    EXPECT_THAT(map.GetCell(0, 0)->GetAdjacentEnemies(), ElementsAre(&giant));
    EXPECT_EQ(map.GetCell(0, 0)->GetRandomAdjacentEnemy(1), nullptr);
    EXPECT_FALSE(map.GetCell(2, 1)->Visible());

    // Seeing one covered cell is enough to show the giant and uncover the rest, such as (2, 1),
    // which was hidden just before.
    map.GetCell(1, 0)->SetVisible(true);
    EXPECT_TRUE(giant.Visible() && map.GetCell(2, 1)->Visible());
    // On the last column the giant's eastern half would fall off the map, so it covers only (3, 0)
    // and (3, 1).
    map.GetCell(3, 0)->AddActor(giant);
    EXPECT_EQ(map.GetActors("Giant").size(), 2u);
}

TEST_F(CellTest, SightCrossesSkyStopsAtWallsAndEndsAtItsRadius) {
    const Map& map = Sketch({"..#..:...."});
    for (Cell* cell : map.AllCells()) cell->SetVisible(false);
    // Set before the hero is placed, because the placing itself works out what is seen.
    AdventureController::Visibility = 4;
    map.GetCell(4, 0)->AddActor(CreateHero());
    std::string seen;
    for (const Cell* cell : map.AllCells()) seen += cell->Visible() ? 'y' : '-';
    // The hero is at 4. To the west the tree at 2 is seen but hides 1 and 0, though both 1 and 0
    // are within 4 cells; to the east the sky at 5 hides nothing, and sight ends at 4 + 4 = 8.
    EXPECT_EQ(seen, "--yyyyyyy-");
}

TEST_F(CellTest, CreationPlacesNamesAndHidesAllButTheSolidCells) {
    Map& map = Sketch({"####", ".###", "~###"});
    // Must be set before Create, which turns it into the actor found on the cell below.
    map.GetCell(0, 1)->StartupObject = "Jar";
    map.Simplify();
    for (engine::Routine steps = map.Create(); steps.Step();) {
    }

    const Cell& open = *map.GetCell(0, 1);
    EXPECT_EQ(open.Center, Vector3(-126, -7.5f, 201));
    EXPECT_EQ(open.WallSkeleton->BodyObject().Name(), "Tile_0,1");
    EXPECT_FALSE(open.Visible() || open.Actors.at(0)->Visible());
    EXPECT_EQ(map.GetCell(0, 0)->FootstepSound, "splash");
    // The tree at (1, 2) touches the open cell (0, 1) at a corner and keeps its wall; (2, 2) is
    // two columns away from anything open and gets no skeleton.
    EXPECT_EQ(map.GetCell(1, 2)->Wall, WallTypes::Tree);
    EXPECT_EQ(map.GetCell(2, 2)->WallSkeleton, nullptr);

    map.AddJars("9");
    // One jar came from StartupObject, so AddJars has added just one more.
    EXPECT_EQ(map.GetActors("Jar").size(), 2u);
}

// A faded sprite is shown whole again when its cell is seen, and a level's sprites leave the root together.
TEST_F(CellTest, AWallSkeletonHangsUnderTheTilesRootShowsWithItsCellAndGoesWithTheLevel) {
    Map& map = Sketch({"..", ".#"});
    for (engine::Routine steps = map.Create(); steps.Step();) {
    }
    const engine::Object root = Map::Tiles();
    EXPECT_EQ(root.Name(), "[Tiles]");
    EXPECT_EQ(root.Position(), Vector3());
    Cell& tree = *map.GetCell(1, 0);
    const std::vector<Bone*> bones = tree.WallSkeleton->Bones;
    ASSERT_EQ(bones.size(), 3u);
    std::size_t painted = 0;
    for (const Cell* cell : map.AllCells()) painted += cell->WallSkeleton->Bones.size();
    // The bones of all cells are direct children of the root, with none nested in another, so the
    // two counts must agree.
    EXPECT_EQ(root.Children().size(), painted);

    const auto sprite = [](const Bone* bone) -> engine::Sprite& { return bone->BoneObject.Require<engine::Sprite>(); };
    for (const Bone* bone : bones) {
        EXPECT_EQ(bone->BoneObject.Parent(), root);
        EXPECT_FALSE(sprite(bone).Enabled);
    }
    EXPECT_EQ(bones[0]->BoneObject.Name(), "Tile_1,0");
    EXPECT_EQ(bones[2]->BoneObject.Position(), Vector3(0, -63 - 0.75f * 63, 201 - 0.45f));
    sprite(bones[1]).SetAlpha(0.25f);
    tree.SetVisible(true);
    for (const Bone* bone : bones) EXPECT_TRUE(sprite(bone).Enabled && sprite(bone).Alpha() == 1);

    // The handle is taken while the skeleton still exists. After Destroy the cell's skeleton is
    // null, and the handle itself tests false.
    const engine::Object first = bones[0]->BoneObject;
    map.Destroy();
    EXPECT_FALSE(first);
    EXPECT_EQ(tree.WallSkeleton, nullptr);
    EXPECT_TRUE(root.Children().empty());
}

// Any cell of a large pool may be seen first, so its one picture stays drawn for the fog to hide.
TEST_F(CellTest, ALargePoolStaysDrawnUnseenWhereOtherCellsAreHidden) {
    Map& map = Sketch({"...."});
    map.GetCell(0, 0)->Floor = FloorTypes::Pool2;
    map.GetCell(1, 0)->Floor = FloorTypes::Pool3;
    map.GetCell(2, 0)->Floor = FloorTypes::Pool1;
    for (engine::Routine steps = map.Create(); steps.Step();) {
    }
    std::string drawn;
    for (const Cell* cell : map.AllCells()) {
        EXPECT_FALSE(cell->Visible());
        // Asks the sprite and not the cell: all four cells are unseen, yet the pools of size 2 and
        // 3 stay enabled, while the small pool and the plain floor are switched off.
        drawn += cell->WallSkeleton->Bones.at(0)->BoneObject.Require<engine::Sprite>().Enabled ? 'y' : '-';
    }
    EXPECT_EQ(drawn, "yy--");
}

TEST_F(CellTest, BanksAndCliffsFollowTheNeighbours) {
    const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
        {{"~~~", "~~~", "~~~"}, "water_middle"},
        {{".~.", ".~.", "..."}, "water_left_right_bottom"},
        {{"...", ".~.", ".~."}, "water_surrounded"},
        {{"...", ".~~", "..."}, "water_top_left_bottom"},
        {{"..~", ".~~", ".~."}, "water_top_emptysides"},
        {{"~..", "~~~", ".~."}, "water_top_emptyleft"},
        {{"...", "~~~", "..."}, "water_top_bottom water_top_emptysides"},
        {{"...", ".:.", "..."}, "sky_tile ubent_down"},
        {{"...", ":::", "..."}, "sky_tile side_down side_up"},
        {{"...", ".::", ".::"}, "sky_tile indent_right_down"},
        {{"::.", "::.", "..."}, "sky_tile side_left indent_left_up"},
        {{".:.", ":::", ".:."}, "sky_tile corner_left_down corner_right_down corner_right_up corner_left_up"},
    };
    // Only the middle cell is looked at. In the second case water lies just to the north, so the
    // tile has banks to the left, right and bottom. Diagonals count too: the last case has sky on
    // all four sides and ground at the four corners, which adds four corner tiles. The names are
    // joined in the order returned, so a changed order fails as well.
    for (const auto& [rows, sprites] : cases) {
        const Cell& middle = *Sketch(rows).GetCell(1, 1);
        EXPECT_EQ(SpritesOf(middle.Wall == WallTypes::Sky ? SkyTiles(middle) : GroundTiles(middle)), sprites);
    }
}

}  // namespace
}  // namespace QuillonAdventures
