#include <gmock/gmock.h>

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/render/Gpu.h"
#include "playtest/Driver.h"
#include "support/Pictures.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/DungeonDetailsView.h"

namespace QuillonAdventures {
namespace {

struct ScrolledScreen {
    const char* Scene;  // "Title", "Town" or "Dungeon"
    const char* View;
    bool Phone = false;
};

// What a screen shows at the end of its list and a few seconds after it was opened, scrolled to that end and back
// meanwhile or left alone. The game runs the same in both, stirring figures and all, so that only the scrolling can
// tell them apart.
struct Pictures {
    engine::Snapshot AtTheEnd;
    engine::Snapshot Back;
};

Pictures PicturesOf(const ScrolledScreen& screen, bool scrolled) {
    Playtest::Driver game({.Phone = screen.Phone});
    game.NewGame();
    const std::string_view scene = screen.Scene;
    if (scene == "Town") {
        Rules::SetGamestateInt("TownTutorialStage", 9);  // waiting for the first reward: no chat comes between
        // More than the storage shows at once.
        for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
            if (item->Name.starts_with("Pitchfork_")) Rules::AddItem(item->Name);
        }
        game.EnterTown();
    } else if (scene == "Dungeon") {
        game.EnterDungeon("Woods1_Easy");
    }
    game.Wait(2);  // the curtains
    ViewManager::Manager->SetView(screen.View);
    game.Wait(1.5);
    View& view = *ViewManager::Manager->CurrentView;
    // A notch a frame, to the end of the list and back.
    constexpr int Notches = 60;
    Pictures pictures;
    for (const float notch : {-1.0f, 1.0f}) {
        for (int step = 0; step < Notches; ++step) {
            if (scrolled) view.OnWheel(10 * notch);
            game.Step();
        }
        if (notch < 0) pictures.AtTheEnd = game.Capture();
    }
    game.Wait(1);
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
    pictures.Back = game.Capture();
    return pictures;
}

// Scrolled to its end and back, a screen looks as it would have looked had it been left alone: no row comes back
// in another colour, shown where it was hidden, or cut where it was whole. At the end it looked otherwise, so it
// did scroll.
TEST(ScrolledScreensTest, AScreenScrolledAwayAndBackLooksAsItDid) {
    DungeonDetailsView::Dungeon = "Woods1";
    for (const ScrolledScreen& screen :
         {ScrolledScreen{"Dungeon", "System"}, ScrolledScreen{"Dungeon", "System", true},
          ScrolledScreen{"Dungeon", "Bindings"}, ScrolledScreen{"Dungeon", "Bindings", true},
          ScrolledScreen{"Town", "System"}, ScrolledScreen{"Town", "Shop"}, ScrolledScreen{"Town", "Storage"},
          ScrolledScreen{"Town", "DungeonDetails"}, ScrolledScreen{"Title", "Credits"}}) {
        SCOPED_TRACE(fmt::format("{} {}{}", screen.Scene, screen.View, screen.Phone ? " on a phone" : ""));
        const Pictures scrolled = PicturesOf(screen, true), still = PicturesOf(screen, false);
        EXPECT_GT(PixelsThatDiffer(scrolled.AtTheEnd, still.AtTheEnd), 0) << "it never scrolled";
        EXPECT_EQ(PixelsThatDiffer(scrolled.Back, still.Back), 0);
    }
}

}  // namespace
}  // namespace QuillonAdventures
