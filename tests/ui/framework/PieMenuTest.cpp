
/*
 * Shows a pie menu of two entries over the bench and tries the ways to leave it: a button, an
 * entry's key, a touch elsewhere, and the loss of the object that owns it. Commands chosen are
 * collected in a list, and the teardown holds each test to the same end state.
 */
#include "engine/render/Screen.h"
#include "ui/framework/BenchTest.h"
#include "ui/framework/PieMenu.h"

namespace QuillonAdventures {
namespace {

class PieMenuTest : public BenchTest {
protected:
    PieMenuTest() {
        menu.SetItems({{"Skins/icon_move", "Move", "Decorate Move"}, {"Skins/icon_delete", "Delete", ""}});
        pies.OnCommand.Add(this, [this](std::string_view command) { chosen.emplace_back(command); });
        pies.Show(&menu);
        game.Wait(0.2f);
    }

    // Everything ends with the menu gone, and no tap let through.
    void TearDown() override {
        // Closing takes a moment, so the manager is asked only after it.
        game.Wait(0.2f);
        EXPECT_FALSE(pies.bActive());
        EXPECT_THAT(bench.Heard, testing::IsEmpty());
        BenchTest::TearDown();
    }

    PieMenuManager& pies = PieMenuManager::Instance();
    PieMenu& menu = engine::Object::Create().Add<PieMenu>();
    std::vector<std::string> chosen;
};

TEST_F(PieMenuTest, AButtonChoosesItsEntry) {
    EXPECT_TRUE(pies.ShowingMenu());
    // The button's centre is an offset from the middle of the screen with y the other way up: (50,
    // 30) is tapped at the middle plus (50, -30).
    game.Tap(engine::Screen::Size() / 2.0f + PieMenuManager::ButtonArea(1, 2).Center() * Vector2(1, -1));
    EXPECT_THAT(chosen, testing::ElementsAre("Delete"));
}

TEST_F(PieMenuTest, AnEntrysActionChoosesItOnce) {
    game.PressKey(engine::Key::M);
    EXPECT_THAT(chosen, testing::ElementsAre("Move"));
}

TEST_F(PieMenuTest, ATouchElsewhereOnlyClosesIt) {
    game.Tap({10, 10});
    EXPECT_THAT(chosen, testing::IsEmpty());
}

TEST_F(PieMenuTest, ItGoesWithItsObject) {
    ASSERT_TRUE(pies.ShowingMenu());
    menu.Owner().Destroy();
    game.Step();
    EXPECT_FALSE(pies.ShowingMenu());
    game.PressKey(engine::Key::M);  // its entries' actions go with it
    EXPECT_THAT(chosen, testing::IsEmpty());
    EXPECT_FALSE(pies.bActive());
}

}  // namespace
}  // namespace QuillonAdventures
