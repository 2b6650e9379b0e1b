#include "playtest/Route.h"

#include "dungeon/map/MapSketch.h"

namespace QuillonAdventures::Playtest {
namespace {

using RouteTest = BareScene;

// Rows as in a sketch, with '?' for a floor cell still in the fog.
Map& Explored(const std::vector<std::string_view>& rows) {
    std::vector<std::string> plain(rows.begin(), rows.end());
    for (std::string& row : plain) std::ranges::replace(row, '?', '.');
    Map& map = Sketch({plain.begin(), plain.end()});
    for (Cell* cell : map.AllCells()) cell->SetVisible(rows[map.Height - 1 - cell->y][cell->x] != '?');
    return map;
}

// The first step and the cost from the south-west corner to the goal, or "none".
std::string Walk(const Map& map, const std::function<bool(const Cell&)>& isGoal) {
    const std::optional<Route> route = FindRoute(*map.GetCell(0, 0), isGoal);
    return route ? fmt::format("{} {} to {},{}", route->FirstStep, route->Cost, route->Goal->x, route->Goal->y)
                 : "none";
}

TEST_F(RouteTest, WalksOnlyWhereTheHeroHasSeen) {
    const auto eastCorner = [](const Cell& cell) { return cell.x == 4 && cell.y == 0; };
    const struct {
        std::vector<std::string_view> Rows;
        std::string Expected;
    } cases[] = {
        {{".....", ".###.", "....."}, "E 4 to 4,0"},
        {{".....", ".###.", ".???."}, "N 8 to 4,0"},  // the short way lies in the fog
        {{"..?..", ".###.", ".???."}, "none"},        // and so does the long one
        {{".....", ".###.", "....?"}, "E 4 to 4,0"},  // the goal itself may be in it
    };
    for (const auto& [rows, expected] : cases) {
        EXPECT_EQ(Walk(Explored(rows), eastCorner), expected) << rows.back();
    }
}

TEST_F(RouteTest, ACellInTheFogIsReachedAtTheEdgeOfWhatIsSeen) {
    const auto unseen = [](const Cell& cell) { return !cell.Visible(); };
    EXPECT_EQ(Walk(Explored({"....", "...?"}), unseen), "E 3 to 3,0");
    EXPECT_EQ(Walk(Explored({"?#..", ".#.?"}), unseen), "N 1 to 0,1");
    EXPECT_EQ(Walk(Explored({".#??", ".#.?"}), unseen), "none");
}

}  // namespace
}  // namespace QuillonAdventures::Playtest
