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

}  // namespace
}  // namespace QuillonAdventures
