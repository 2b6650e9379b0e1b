#include <SDL.h>

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "frontend/title/MainMenuController.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/OtherCopy.h"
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

// A settings file that cannot be written is told of on the title too, once; Quit then asks first, and once the disk
// has room the settings are there without another change.
TEST_F(TitleTest, ASettingThatCannotBeWrittenIsToldAndQuitAsksFirst) {
    const Log::Recorder log;
    FullDisk full;
    engine::Settings::SetInt("GlobalMusicVolume", 30);
    game.AwaitView("_Dialog");
    EXPECT_EQ(ViewManager::Manager->GetView<ViewGenericDialog>()->Title(), "Game Not Saved");
    game.Perform("Accept");
    game.AwaitView("MainMenu");
    engine::Settings::SetInt("GlobalMusicVolume", 40);
    game.Wait(1);
    EXPECT_EQ(game.ViewID(), "MainMenu");
    Choose({"b3"});
    EXPECT_EQ(game.ViewID(), "_DialogYesNo");
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Press("No");
    EXPECT_FALSE(game.HasQuit());

    full.Free();
    game.Wait(1.5f);
    engine::Settings::Load();
    EXPECT_EQ(engine::Settings::GetInt("GlobalMusicVolume"), 40);
    Choose({"b3"});
    EXPECT_TRUE(game.HasQuit());
}

// A second copy of the game on a save folder that a running one holds says so in its window, writes nothing, and
// closes; once the first has ended, the folder is free.
TEST_F(TitleTest, ASecondCopyOnTheSameSaveFolderSaysSoAndCloses) {
    const std::filesystem::path folder = engine::Files::SaveFolder();
    std::filesystem::remove(folder / "settings.json");
    OtherCopy first(folder);
    game.Restart();
    game.AwaitView("_Dialog");
    EXPECT_EQ(ViewManager::Manager->GetView<ViewGenericDialog>()->Title(), "Already Running");
    engine::Settings::SetInt("GlobalMusicVolume", 30);
    game.Wait(1);
    game.Perform("Accept");
    EXPECT_TRUE(game.HasQuit());
    EXPECT_FALSE(Rules::AnySlotExists() || engine::Files::Exists(folder / "settings.json"));

    first.Kill();
    game.Restart();
    game.Wait(1);
    EXPECT_EQ(game.ViewID(), "MainMenu");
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
