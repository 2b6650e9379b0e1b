
/*
 * Checks how directions move the selection over a view's NavGrid, and which glyph or key name is
 * given for an input. The fixture puts three controls on the bench, one with a child, and each
 * navigation test lays its own grid over them, selects a start and reads the selection after each
 * move. The glyph tests leave the grid alone and ask InputManager directly.
 */
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "ui/framework/BenchTest.h"

namespace QuillonAdventures {
namespace {

class NavigationTest : public BenchTest {
protected:
    NavigationTest() {
        for (const char* id : {"A", "B", "C"}) bench.Add<ViewControl>(id);
        bench["A"].Add<ViewControl>("Child");
        for (const char* id : {"A", "B", "C"}) bench[id].Enable();  // on show, as the view is
    }

    // Performs one direction and gives the ID of what is selected afterwards, or an empty string
    // if nothing is.
    std::string Go(std::string_view direction) {
        game.Perform(direction);
        return bench.CurrentlySelected ? bench.CurrentlySelected->ID : "";
    }
};

TEST_F(NavigationTest, WrapsSkipsGapsAndFollowsAliases) {
    // East from B passes over "Missing" to C. North of C is an alias that leads to the first cell,
    // so Child is selected, and South goes on from that cell, not from C's column, to B. West from
    // B wraps round to C.
    bench.NavGrid = {{"A,Child", "@0,0", "@0,0"}, {"B", "Missing", "C"}};
    bench.Select("B", false);
    EXPECT_EQ(Go("East"), "C");
    EXPECT_EQ(Go("North"), "Child");
    EXPECT_EQ(Go("South"), "B");
    EXPECT_EQ(Go("West"), "C");
}

// The highlight would land on nothing to be seen.
TEST_F(NavigationTest, AHiddenControlOrOneNotOnShowIsNoStop) {
    bench.Add<ViewControl>("NotOnShow");  // added while its view is on show, and never shown
    bench["B"].SetHidden(true);
    bench.NavGrid = {{"A"}, {"B"}, {"NotOnShow"}, {"C"}};
    bench.Select("A", false);
    // One press passes over both B and NotOnShow; the next wraps from the last row to the first.
    EXPECT_EQ(Go("South"), "C");
    EXPECT_EQ(Go("South"), "A");
}

// The search has to end though no cell yields a control, and B stays selected without being in the
// grid itself.
TEST_F(NavigationTest, AGridWithNothingToFindKeepsTheSelection) {
    bench.NavGrid = {{"", "Missing"}, {"", ""}};
    bench.Select("B", false);
    EXPECT_EQ(Go("South"), "B");
}

TEST_F(NavigationTest, AHeldDirectionRepeatsAfterAPause) {
    bench.NavGrid = {{"A"}, {"B"}, {"C"}};
    bench.Select("A", false);
    // Only the press is posted, never a release, so the key counts as held through both waits.
    // After 0.7 s it has moved one step, and the second step comes within the next 0.1 s.
    engine::Input::Post(engine::Input::KeyEvent{engine::Key::S, true});
    game.Wait(0.7f);
    EXPECT_EQ(bench.CurrentlySelected->ID, "B");
    game.Wait(0.1f);
    EXPECT_EQ(bench.CurrentlySelected->ID, "C");
}

TEST_F(NavigationTest, HintsFollowTheControllerAndItsSwitch) {
    EXPECT_EQ(InputManager::GetControllerSpriteForInput("Accept"), "");
    engine::Input::Post(engine::Input::PadConnectionEvent{true});
    game.Step();
    EXPECT_EQ(InputManager::GetControllerSpriteForInput("Accept"), "BaseAtlas1,button_a");
    EXPECT_EQ(InputManager::GetControllerSpriteForInput("System"), "BaseAtlas1,button_start");
    EXPECT_EQ(InputManager::GetControllerSpriteForInput("Wait"), "BaseAtlas1,trigger_left");
    EXPECT_EQ(InputManager::GetKeyText("Accept"), "Space");
    EXPECT_EQ(InputManager::GetKeyText("Back"), "Escape");
    EXPECT_EQ(InputManager::GetControllerSpriteForInput("Back"), "BaseAtlas1,button_b");

    // Takes effect at the next query, with no frame in between, though the controller is still
    // connected.
    engine::Settings::SetInt("DisableController", 1);
    EXPECT_EQ(InputManager::GetControllerSpriteForInput("Accept"), "");
}

// The key-binding screen draws a glyph for each binding that has one: every controller input has, and no key.
TEST_F(NavigationTest, EveryDefaultBindingOfAControllerHasAGlyphAndNoKeyHas) {
    for (int action = 0; action < engine::Bindings::Count(); ++action) {
        for (const int slot : {1, 2}) {
            const std::string binding = engine::Bindings::Text(action, slot);
            if (binding == "None") continue;
            const bool pad = binding.starts_with("Joy");
            // Compares two truths: a binding that starts with "Joy" must give a glyph, any other
            // must give none. Unbound slots were passed over above, as they are neither.
            EXPECT_EQ(InputManager::GetControllerSpriteForBinding(binding).empty(), !pad)
                << engine::Bindings::Text(action, 0) << ": " << binding;
        }
    }
}

}  // namespace
}  // namespace QuillonAdventures
