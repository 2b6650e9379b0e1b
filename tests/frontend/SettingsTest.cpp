
#include "core/Rules.h"
#include "engine/input/Bindings.h"
#include "engine/render/Plate.h"
#include "engine/render/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "frontend/ViewSystem.h"
#include "frontend/debug/DebugConsole.h"
#include "support/GameTest.h"
#include "ui/framework/Controls.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/framework/views/SettingsPage.h"

namespace QuillonAdventures {
namespace {

class SettingsTest : public GameTest {
protected:
    explicit SettingsTest(Playtest::Options options = {}) : GameTest(std::move(options)) {
        game.NewGame("Easy");
        game.EnterDungeon("Woods1_Easy");
        ViewManager::Manager->SetView("System");
        game.Step();
    }

    static void Fire(std::string_view command) { ViewManager::Manager->FireCommand(command); }
};

TEST_F(SettingsTest, ChoicesAreStoredButTheDifficultyIsFixedInADungeon) {
    for (const char* command : {"BloodOff", "Compass5", "HandednessLeft", "MusicVolumeDown", "DifficultyS"}) {
        game.Press(command);
    }
    Fire("FormFactorSmall");
    game.Press("Back");

    EXPECT_EQ(game.ViewID(), "Dungeon");
    EXPECT_EQ(Rules::GetGamestateInt("Gore", 1), 0);
    EXPECT_EQ(engine::Settings::GetInt("CompassSize"), 5);
    EXPECT_EQ(Rules::GetHandedness(), "Left");
    EXPECT_EQ(engine::Settings::GetInt("GlobalMusicVolume"), 90);
    EXPECT_EQ(Rules::GetDifficulty(), "Easy");
    EXPECT_TRUE(Rules::IsSmallFormFactor());
}

// The chosen one is lit, the one under the controller's cursor half lit, the rest shaded but solid and lettered in
// cream; in a dungeon the difficulties not chosen are not shown at all.
TEST_F(SettingsTest, EachChoiceShowsWhetherItIsChosenPointedAtOrNeither) {
    engine::Settings::SetInt("CompassSize", 0);
    View& settings = *ViewManager::Manager->CurrentView;
    const struct {
        const char* Id;
        Color Caption, Plate;
        bool Rimmed;
    } looks[] = {{"C0", Colors::White, Colors::White, true},
                 {"C1", Colors::White, {0.75f, 0.75f, 0.75f, 1}, true},
                 {"C2", {0.94f, 0.9f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 1}, true},
                 {"DEasy", Colors::White, Colors::White, true},
                 {"DHard", Colors::Clear, Colors::Clear, false},
                 {"DSavage", Colors::Clear, Colors::Clear, false}};
    settings.Select(settings.Panel->FindPath("Settings,C1"), false);
    settings.ViewLayout(false);
    for (const auto& [id, caption, plate, rimmed] : looks) {
        const auto& button =
            static_cast<const ViewGenericButton&>(*settings.Panel->FindPath(fmt::format("Settings,{}", id)));
        EXPECT_EQ(button.Font().TopColor, caption) << id;
        EXPECT_EQ(button.Font().BottomColor, button.Font().TopColor) << id;
        EXPECT_EQ(button.Font().Outlined, rimmed) << id;
        EXPECT_EQ(button.Face().GetColor(), plate) << id;
    }
}

// The choices that only change a value still go on to the scene, which has nothing to do with them.
TEST_F(SettingsTest, OnlySomeChoicesCountAsHandled) {
    View& settings = *ViewManager::Manager->CurrentView;
    const std::pair<const char*, bool> inDungeon[] = {
        {"DifficultyS", true}, {"HandednessRight", true}, {"Compass12", true}, {"ControllerOn", false},
        {"BloodOn", false},    {"VolumeDown", true},      {"Unknown", false}};
    for (const auto& [command, handled] : inDungeon) EXPECT_EQ(settings.OnCommand(command), handled) << command;
    EXPECT_EQ(engine::Settings::GetInt("CompassSize"), 2);  // the last digit alone

    ViewSystem::Mode = "Town";
    EXPECT_FALSE(settings.OnCommand("DifficultyS"));
    EXPECT_EQ(Rules::GetDifficulty(), "Savage");
    ViewSystem::Mode = "Dungeon";
}

class PhoneSettingsTest : public SettingsTest {
protected:
    PhoneSettingsTest() : SettingsTest({.Phone = true, .Input = Playtest::InputKind::Touch}) {}
};

// On a phone the list is scrolled by a finger that mostly starts on a choice: the list moves and nothing is chosen,
// nor by a finger that slides off a choice. A tap still chooses.
TEST_F(PhoneSettingsTest, AScrollOrASlideThatStartsOnAChoiceChoosesNothing) {
    const ViewPanel& list = ViewManager::Manager->CurrentView->Child<ViewPanel>("Settings");
    const auto chosen = [] {
        return std::tuple(Rules::GetGamestateInt("Gore", 1), engine::Settings::GetInt("CompassSize"),
                          Rules::GetHandedness());
    };
    game.Wait(2);  // the curtains
    const auto before = chosen();
    const float top = list.Offset.y;
    const Vector2 blood = game.FindControl("BloodOff").value();
    game.Drag(blood, blood + Vector2(0, 300));  // far enough for the compass's choices to come into sight
    EXPECT_GT(list.Offset.y, top) << "the list did not scroll";
    for (const char* command : {"Compass0", "Compass5"}) {
        const Vector2 choice = game.FindControl(command).value();
        game.Drag(choice, choice + Vector2(-150, 0));
        game.Drag(choice, choice + Vector2(0, 100));
    }
    EXPECT_EQ(chosen(), before);
    game.Press("Compass5");
    EXPECT_EQ(engine::Settings::GetInt("CompassSize"), 5);
}

TEST_F(SettingsTest, EightPressesAtFullVolumeInOneVisitOpenTheConsole) {
    for (int i = 0; i < 7; ++i) Fire("VolumeUp");
    ViewManager::Manager->SetView("System");
    for (int i = 0; i < 7; ++i) Fire("VolumeUp");
    EXPECT_FALSE(DebugConsole::IsOpen());
    Fire("VolumeUp");
    EXPECT_TRUE(DebugConsole::IsOpen());
    EXPECT_EQ(engine::Settings::GetInt("GlobalSoundVolume"), 100);
}

TEST_F(SettingsTest, ACaptureTakesEscapeIgnoresASecondRequestAndSurvivesARestart) {
    game.Press("Keybinds");
    game.Press("Remap:1:0");
    Fire("Remap:2:3");
    game.PressKey(engine::Key::Escape);
    EXPECT_EQ(game.ViewID(), "Bindings");
    EXPECT_FALSE(ViewManager::Manager->CurrentView->HasChild("Scanning"));

    game.Restart();
    EXPECT_EQ(engine::Bindings::Text("North (1)", 1), "Escape");
    EXPECT_EQ(engine::Bindings::Text("South (1)", 2), "DownArrow");
}

TEST_F(SettingsTest, LeavingCancelsACaptureAndDefaultsUndoAChange) {
    game.Press("Keybinds");
    game.Press("Remap:1:0");
    game.PressKey(engine::Key::T);
    game.Press("Remap:2:0");
    game.Press("Back");
    EXPECT_FALSE(engine::Bindings::Capturing());

    for (const char* command : {"Keybinds", "Defaults"}) game.Press(command);
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Press("No");
    EXPECT_EQ(engine::Bindings::Text("North (1)", 1), "T");
    game.Press("Defaults");
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Press("Yes");
    EXPECT_EQ(engine::Bindings::Text("North (1)", 1), "W");
}

class SettingsByControllerTest : public SettingsTest {
protected:
    SettingsByControllerTest() : SettingsTest({.Input = Playtest::InputKind::Pad}) {}
};

// The question takes the controller, so the settings beneath it show no selection of their own until it is answered.
TEST_F(SettingsByControllerTest, TheSelectionGoesOutBeneathTheQuitQuestion) {
    View& settings = *ViewManager::Manager->CurrentView;
    auto& quit = static_cast<ViewGenericButton&>(*settings.Panel->FindPath("Settings,Quit"));
    const auto lit = [&] { return quit.Face().Picture()->Name == "genericbutton_highlight"; };
    settings.Select(&quit, false);
    ASSERT_TRUE(lit());
    game.Perform("Accept");
    ASSERT_EQ(game.ViewID(), "_DialogYesNo");
    EXPECT_FALSE(lit());
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Perform("Back");
    EXPECT_EQ(game.ViewID(), "System");
    EXPECT_TRUE(settings.CurrentlySelected);
    EXPECT_FALSE(game.HasQuit());
}

// A mark of the first start that is there but damaged is no first start, and an input that names nothing leaves its
// action on the default.
TEST(StoredBindingsTest, DamagedSettingsKeepWhatThePlayerBound) {
    Playtest::Driver game;
    const auto start = [&](std::string_view mark) {
        engine::Files::Write(engine::Files::SaveFolder() / "settings.json",
                             fmt::format(R"({{{}"Binding:North (1):1": "T", "Binding:Accept:1": "NoSuchKey"}})", mark));
        const Log::Recorder log;
        game.Restart();
        InputManager::ApplyDefaultsOnFirstStart();
        EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr("\"Binding:Accept:1\"")));
        EXPECT_EQ(engine::Settings::GetInt("AndroidControllerDefaults"), 1);
        EXPECT_EQ(engine::Bindings::Text("Accept", 1), "Space");
        return engine::Bindings::Text("North (1)", 1);
    };
    EXPECT_EQ(start(R"("AndroidControllerDefaults": "1", )"), "T");
    EXPECT_EQ(start(""), "W");
    EXPECT_TRUE(game.Logged.Errors.empty());
}

}  // namespace
}  // namespace QuillonAdventures
