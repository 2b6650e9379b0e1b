#include <algorithm>

#include "engine/input/Input.h"
#include "ui/town/DungeonControl.h"
#include "ui/town/TownScreenTest.h"
#include "ui/town/TownView.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;

class TownWithControllerTest : public TownScreenTest {
protected:
    TownWithControllerTest() : TownScreenTest({.Input = Playtest::InputKind::Pad}) {}
    ~TownWithControllerTest() override { TownView::PointerMoved = false; }

    // Holds the right stick over for a moment.
    void Nudge() {
        engine::Input::Post(engine::Input::PadAxisEvent{3, -1});
        game.Wait(0.1f);
        engine::Input::Post(engine::Input::PadAxisEvent{3, 0});
        game.Wait(0.2f);
    }
};

TEST_F(TownWithControllerTest, AStillCursorFadesOnALaterVisitOnceTheStickHasBeenUsed) {
    Open("Town");
    Nudge();
    ASSERT_TRUE(TownView::PointerMoved);

    // The pause goes on counting across the visits, so it fades soon after the return.
    Open("WorldMap");
    Open("Town");
    const auto& town = static_cast<const TownView&>(Screen());
    ASSERT_TRUE(town.Cursor());
    EXPECT_FLOAT_EQ(town.Cursor().Alpha(), 1);
    game.Wait(3);
    EXPECT_LT(town.Cursor().Alpha(), 0.05f);

    Nudge();
    EXPECT_FLOAT_EQ(town.Cursor().Alpha(), 1);
}

using WorldMapTest = TownScreenTest;

TEST_F(WorldMapTest, TheTrailToTheHillsIsNumberedAlongItsCurve) {
    Open("WorldMap");
    const auto dotsOf = [](std::string_view node) {
        std::vector<std::string> dots;
        for (const auto& [id, child] : Screen().Child<DungeonControl>(node).Controls) {
            if (id.starts_with("Dot")) dots.push_back(id);
        }
        std::ranges::sort(dots);
        return dots;
    };
    EXPECT_THAT(dotsOf("Woods1"), ElementsAre("Dot1", "Dot2", "Dot3"));
    EXPECT_THAT(dotsOf("Hills1"), ElementsAre("Dot2", "Dot3", "Dot4", "Dot5", "Dot6", "Dot7", "Dot8", "Dot9"));
    EXPECT_THAT(dotsOf("Hills3"), ElementsAre("Dot1", "Dot2"));
}

// The nodes stand at -10, their trails just behind them, but for the curved one, which lies among them.
TEST_F(WorldMapTest, TrailsLieBehindTheNodesAndTheChestClearOfTheTitle) {
    Rules::SetWonDungeon("Woods1", "Farmer", false);
    Open("WorldMap");
    const float map = Screen().Panel->Position().z;
    for (const char* node : {"Woods1", "Woods2", "Swamp3", "Hills1", "Ice1"}) {
        const DungeonControl& control = Screen().Child<DungeonControl>(node);
        EXPECT_FLOAT_EQ(control.Position().z - map, -10) << node;
        const float trail = std::string_view(node) == "Hills1" ? -10 : -9;
        for (const auto& [id, child] : control.Controls) {
            if (!id.starts_with("Dot")) continue;
            EXPECT_FLOAT_EQ(child->Position().z - map, trail) << node << " " << id;
        }
    }
    const ViewControl& title = Screen()["Woods1"]["Label"];
    const ViewControl& chest = Screen()["Woods1"]["Icon"]["Chest"];
    // Beside the end of the title, and below the middle of its letters.
    EXPECT_GT(chest.Position().x + chest.Width / 2, title.Position().x + title.Width / 2);
    EXPECT_LE(chest.Position().y + chest.Height / 2, title.Position().y);
}

}  // namespace
}  // namespace QuillonAdventures
