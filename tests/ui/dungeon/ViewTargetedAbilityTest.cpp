/*
 * Drives the aiming view that opens over the dungeon and checks which cells it marks and which it
 * reports as chosen. Most tests configure the view through Open, send it tile commands or bound
 * actions, and then read SelectedSquares or the cells gathered in Chosen. The last test reaches
 * the view by using a scroll, since it is about what leaving does to the item slot.
 */
#include "ui/dungeon/ViewTargetedAbility.h"

#include "dungeon/run/RunTest.h"
#include "ui/dungeon/TileNames.h"

namespace QuillonAdventures {
namespace {

class ViewTargetedAbilityTest : public RunTest {
protected:
    using Offsets = std::vector<std::pair<int, int>>;

    // Passes through the dungeon view before setting the shape, so a repeated call enters the
    // aiming view afresh with its new settings.
    ViewTargetedAbility& Open(TargetedAbilityShape shape, int range = 0, int radius = 0) {
        auto& view = *Dungeon().Views->GetView<ViewTargetedAbility>();
        Dungeon().Views->SetView("Dungeon");
        view.Shape = shape;
        view.Range = range;
        view.Radius = radius;
        view.OnSelected = [this](int x, int y) { Chosen.emplace_back(x - Middle.x, y - Middle.y); };
        Dungeon().Views->SetView("TargetedAbility");
        return view;
    }

    // Offsets from Middle, one entry for each call of OnSelected, so a repeated confirmation would
    // show up as an extra entry.
    Offsets Chosen;
};

TEST_F(ViewTargetedAbilityTest, LinesAndConesListTheirCellsFromTheHeroOutwards) {
    using enum TargetedAbilityShape;
    // The longer axis of the tap gives the direction: (-2, 3) points north, (-3, -1) west and (2,
    // -1) east. The cone widens from one cell at distance 1 to three at distance 2, and the
    // mirrored line alternates between the tapped side and the opposite one. The vectors are
    // compared whole, so order matters too.
    const struct {
        TargetedAbilityShape Shape;
        int Range, Radius;
        Vector2i Tapped;
        Offsets Cells;
    } cases[] = {
        {Cone, 2, 2, {-2, 3}, {{0, 1}, {-1, 2}, {0, 2}, {1, 2}}},
        {Line, 1, 1, {-3, -1}, {{-1, -1}, {-1, 0}, {-1, 1}}},
        {MirroredLine, 2, 0, {2, -1}, {{1, 0}, {-1, 0}, {2, 0}, {-2, 0}}},
    };
    for (const auto& c : cases) {
        Open(c.Shape, c.Range, c.Radius).OnCommand(TileCommand(At(c.Tapped.x, c.Tapped.y)));
        Offsets cells;
        for (const Vector2i cell : ViewTargetedAbility::SelectedSquares)
            cells.emplace_back(cell.x - Middle.x, cell.y - Middle.y);
        EXPECT_EQ(cells, c.Cells);
    }
}

TEST_F(ViewTargetedAbilityTest, ASecondTapConfirmsAnAreaOnce) {
    ViewTargetedAbility& view = Open(TargetedAbilityShape::Square, 0, 1);
    // The tap at 1 only marks, the first at 2 moves the mark, the second at 2 confirms, and the
    // last must add nothing.
    for (const int dx : {1, 2, 2, 2}) view.OnCommand(TileCommand(At(dx, 0)));
    EXPECT_EQ(Chosen, (Offsets{{2, 0}}));
}

TEST_F(ViewTargetedAbilityTest, KeysSteerASingleCellOverWhatHasBeenSeen) {
    At(1, 2).SetVisible(false);
    Open(TargetedAbilityShape::Cell);
    // No East is pressed, yet the result lies in column 1, so aiming starts there. The hidden cell
    // (1, 2) stops the northward move at (1, 1), and aiming goes on after the first choice.
    for (const char* action : {"North", "North", "Wait", "West", "Wait"}) game.Perform(action);
    EXPECT_EQ(Chosen, (Offsets{{1, 1}, {0, 1}}));
}

TEST_F(ViewTargetedAbilityTest, LeavingWithoutADirectionKeepsTheScroll) {
    Dungeon().SetItemSlot("FireballScroll");
    // The slot is filled once before the loop, so each pass also depends on the one before having
    // kept the scroll.
    for (const std::string_view way : {"Ok", "Target_", "Back"}) {
        game.Perform("Use Item");
        game.Press("Use");
        ASSERT_EQ(game.ViewID(), "TargetedAbility");
        Dungeon().Views->FireCommand(way);
        EXPECT_EQ(game.ViewID(), "Dungeon") << way;
        EXPECT_EQ(Dungeon().ItemSlot(), "FireballScroll") << way;
    }
}

}  // namespace
}  // namespace QuillonAdventures
