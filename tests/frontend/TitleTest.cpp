#include <SDL.h>

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/storage/Files.h"
#include "frontend/title/MainMenuController.h"
#include "support/GameTest.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/Dialogs.h"

namespace QuillonAdventures {
namespace {

class TitleTest : public GameTest {
protected:
    // At the pace of a player, who reads a question before answering it.
    void Choose(std::initializer_list<std::string_view> commands) {
        for (const std::string_view command : commands) {
            game.Wait(ViewGenericYesNo::SettleSeconds);
            game.Press(command);
        }
    }

    void AwaitScene(std::string_view scene) {
        game.Await(scene, [&] { return engine::Scene::Name() == scene; });
    }

    void SaveAGameWithGold() {
        Rules::currentGameSlot = 0;
        game.NewGame("Savage");
        Rules::SetResource("Gold", 77);
        game.Restart();
    }
};

TEST_F(TitleTest, ANewGameStartsTheTutorialAtItsFirstLevel) {
    AdventureController::SetCurrentLevel(3);
    Choose({"b2", "b3", "b2"});
    AwaitScene("Adventure");
    EXPECT_TRUE(Rules::GameExists(2));
    EXPECT_FALSE(Rules::GameExists(0));
    EXPECT_EQ(Rules::GetDifficulty(), "Hard");
    EXPECT_EQ(AdventureController::CurrentDungeon(), "Tutorial1");
    EXPECT_EQ(AdventureController::CurrentLevel(), 1);
}

TEST_F(TitleTest, RefusingToOverwriteKeepsTheSaveForContinuing) {
    SaveAGameWithGold();
    Choose({"b2", "b1", "b1", "No", "b4", "b1", "b2", "b1"});
    AwaitScene("Town");
    EXPECT_EQ(Rules::GetResource("Gold"), 77);
}

TEST_F(TitleTest, AgreeingToOverwriteStartsAfresh) {
    SaveAGameWithGold();
    Choose({"b2", "b1", "b1", "Yes"});
    AwaitScene("Adventure");
    EXPECT_EQ(Rules::GetDifficulty(), "Easy");
    EXPECT_NE(Rules::GetResource("Gold"), 77);
}

// A click that slides off Yes, or that drags from it, overwrites nothing; a click on it does.
TEST_F(TitleTest, OnlyAClickThatEndsOnYesOverwrites) {
    SaveAGameWithGold();
    Choose({"b2", "b1", "b1"});
    game.Wait(ViewGenericYesNo::SettleSeconds);  // so that only the gestures keep the question up
    const Vector2 yes = game.FindControl("Yes").value();
    game.Drag(yes, game.FindControl("No").value());
    game.Drag(yes, yes + Vector2(0, 300));
    game.Hold(yes);
    game.MoveTo(yes + Vector2(-150, 0));
    game.MoveTo(yes);
    game.LetGo(yes);
    game.Wait(1);
    EXPECT_EQ(game.ViewID(), "_DialogYesNo");
    game.Press("Yes");
    AwaitScene("Adventure");
    EXPECT_EQ(Rules::GetDifficulty(), "Easy");
}

// Without a game to continue, its line is empty: the keys never stop on it, where Space would do nothing.
TEST_F(TitleTest, TheKeysPassOverTheEmptyContinueLine) {
    game.Wait(1);
    const View& title = *ViewManager::Manager->CurrentView;
    std::vector<std::string> stops;
    for (int press = 0; press < 10; ++press) {
        game.PressKey(engine::Key::DownArrow);
        ASSERT_NE(title.CurrentlySelected, nullptr);
        stops.push_back(title.CurrentlySelected->ID);
    }
    EXPECT_THAT(stops, testing::Not(testing::Contains("b1")));
    EXPECT_THAT(stops, testing::IsSupersetOf({"b2", "b3", "b4", "mute"}));
}

TEST_F(TitleTest, ADamagedSaveIsReportedAndTheMenuWorksOn) {
    engine::Files::Write(engine::Files::SaveFolder() / "saveslot0.json", "{ torn");
    game.Restart();
    {
        Log::Recorder expected;
        Choose({"b1", "b1"});
        game.AwaitView("_Dialog");
    }
    EXPECT_THAT(ViewManager::Manager->GetView<ViewGenericDialog>()->Text(), testing::HasSubstr(".lastgood"));
    EXPECT_FALSE(MainMenuController::Controller->bLoading);
    game.Perform("Accept");
    Choose({"b4", "b4"});
    EXPECT_EQ(game.ViewID(), "Credits");
}

TEST_F(TitleTest, AControllerThatArrivesLateReachesTheCreditsAndQuits) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    engine::Window window("test", 64, 64, engine::Window::Kind::Offscreen);
    engine::EventPump events(window);
    const auto frame = [&] {
        events.Pump();
        game.Step();
    };
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    frame();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    const auto press = [&](SDL_GameControllerButton button) {
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(pad, button, state);
            frame();
        }
    };

    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // from "new game"
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game.ViewID(), "Credits");
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(game.ViewID(), "MainMenu");
    EXPECT_FALSE(game.HasQuit());
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(game.HasQuit());
    SDL_JoystickDetachVirtual(device);
}

}  // namespace
}  // namespace QuillonAdventures
